#pragma once
// Opening a web page or a document with the desktop's own program; never
// through a shell command line.
#include <QString>
#include <QUrl>
#include <functional>

namespace platform {

// False when the desktop could not open it.
bool openWebPage(const QString& url);
bool openDocument(const QString& path);

// Replaces the desktop for tests (they record instead of launching);
// an empty function goes back to the desktop. Returns the previous one.
using UrlOpener = std::function<bool(const QUrl&)>;
UrlOpener setUrlOpener(UrlOpener opener);

} // namespace platform
