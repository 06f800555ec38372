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

// Starts the desktop's calculator program (the first one installed of the
// usual ones); false when none is found or it does not start.
bool startCalculator();

// Replaces the desktop for tests (they record instead of launching);
// an empty function goes back to the desktop. Returns the previous one.
using UrlOpener = std::function<bool(const QUrl&)>;
UrlOpener setUrlOpener(UrlOpener opener);
// The same for programs started: it gets the program's path.
using ProgramStarter = std::function<bool(const QString&)>;
ProgramStarter setProgramStarter(ProgramStarter starter);

} // namespace platform
