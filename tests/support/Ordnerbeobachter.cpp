/*
 * Puts an inotify watch on one folder and sorts its events into counts by file name. The events
 * wait in the kernel's queue until a count is asked for; each query empties the queue first, so no
 * event loop or thread is needed.
 */
#include "support/Ordnerbeobachter.h"

#include <QFile>

#include <cerrno>
#include <sys/inotify.h>
#include <unistd.h>

namespace xvktest {

Ordnerbeobachter::Ordnerbeobachter(const QString& ordner) {
    fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd_ < 0) return;
    if (::inotify_add_watch(fd_, QFile::encodeName(ordner).constData(), IN_CREATE | IN_MOVED_TO | IN_MODIFY) <
        0) {
        ::close(fd_);
        // Marks the watch as failed: gueltig() is false and the counts stay 0.
        fd_ = -1;
    }
}

Ordnerbeobachter::~Ordnerbeobachter() {
    if (fd_ >= 0) ::close(fd_);
}

const Ordnerbeobachter::Zaehler& Ordnerbeobachter::zaehler(const QString& name) {
    // Takes in every event that has happened so far.
    alignas(struct inotify_event) char puffer[16384];
    for (;;) {
        // The descriptor is non-blocking, so an empty queue gives -1 and ends the loop instead of
        // waiting.
        const ssize_t n = fd_ < 0 ? -1 : ::read(fd_, puffer, sizeof puffer);
        if (n <= 0) break;
        for (ssize_t i = 0; i < n;) {
            const auto* e = reinterpret_cast<const struct inotify_event*>(puffer + i);
            if (e->len > 0) {
                Zaehler& z = zaehler_[QFile::decodeName(e->name)];
                if (e->mask & IN_MOVED_TO) ++z.ersetzt;
                if (e->mask & IN_CREATE) ++z.angelegt;
                if (e->mask & IN_MODIFY) ++z.geschrieben;
            }
            // Records vary in length, as e->len bytes of name follow the fixed part.
            i += ssize_t(sizeof(struct inotify_event)) + e->len;
        }
    }
    // A name without events gets an entry of zeros.
    return zaehler_[name];
}

int Ordnerbeobachter::ersetzt(const QString& name) {
    return zaehler(name).ersetzt;
}
int Ordnerbeobachter::angelegt(const QString& name) {
    return zaehler(name).angelegt;
}
int Ordnerbeobachter::geschrieben(const QString& name) {
    return zaehler(name).geschrieben;
}

} // namespace xvktest
