/*
 * Hands URLs and program paths to the desktop, or to a replacement function kept in one
 * process-wide slot for each kind. Web pages and documents meet in open(), which refuses an empty
 * or invalid URL before either receiver is asked.
 */
#include "platform/Desktop.h"

#include "platform/Folders.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

namespace platform {

namespace {
UrlOpener& opener() {
    static UrlOpener o;
    return o;
}

ProgramStarter& starter() {
    static ProgramStarter s;
    return s;
}

bool open(const QUrl& url) {
    if (!url.isValid() || url.isEmpty()) return false;
    if (opener()) return opener()(url);
    return QDesktopServices::openUrl(url);
}
} // namespace

bool openWebPage(const QString& url) {
    // fromUserInput completes loosely typed text, such as a host name without a scheme.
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

bool startCalculator() {
    for (const char* name :
         {"gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk", "xcalc"}) {
        const QString pfad = QStandardPaths::findExecutable(QString::fromLatin1(name));
        // The first program found decides: its start result is returned, and later names are not
        // tried even if it fails.
        if (pfad.isEmpty()) continue;
        if (starter()) return starter()(pfad);
        return QProcess::startDetached(pfad, {});
    }
    return false;
}

ProgramStarter setProgramStarter(ProgramStarter s) {
    ProgramStarter previous = std::move(starter());
    starter() = std::move(s);
    return previous;
}

} // namespace platform
