#include "platform/Desktop.h"

#include "platform/Folders.h"

#include <QDesktopServices>

namespace platform {

namespace {
UrlOpener& opener() {
    static UrlOpener o;
    return o;
}

bool open(const QUrl& url) {
    if (!url.isValid() || url.isEmpty()) return false;
    if (opener()) return opener()(url);
    return QDesktopServices::openUrl(url);
}
} // namespace

bool openWebPage(const QString& url) {
    QUrl u = QUrl::fromUserInput(url.trimmed());
    return open(u);
}

bool openDocument(const QString& path) {
    if (path.isEmpty()) return false;
    return open(QUrl::fromLocalFile(fileSystemPath(path)));
}

UrlOpener setUrlOpener(UrlOpener o) {
    UrlOpener previous = std::move(opener());
    opener() = std::move(o);
    return previous;
}

} // namespace platform
