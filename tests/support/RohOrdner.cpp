/*
 * Creates a temporary folder with mkdtemp and deletes whole trees by the raw bytes of their names.
 * baumEntfernen deals with a missing path, a file or a link by itself and passes an opened folder
 * to leeren, which calls itself for subfolders and addresses entries relative to the open
 * descriptor. A failed deletion turns the result false but does not stop the walk, so as much as
 * possible goes.
 */
#include "support/RohOrdner.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace xvktest {

namespace {

// Empties the folder open as `fd` (which it closes).
bool leeren(int fd) {
    DIR* d = ::fdopendir(fd);
    if (!d) {
        ::close(fd);
        return false;
    }
    bool ganz = true;
    // A folder the test made read-only would refuse every unlink.
    ::fchmod(fd, S_IRWXU);
    while (const dirent* e = ::readdir(d)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
        if (::unlinkat(fd, e->d_name, 0) == 0) continue;
        // Without AT_REMOVEDIR a folder is refused with EISDIR on Linux and EPERM under POSIX;
        // other errors cannot mean a folder.
        if (errno != EISDIR && errno != EPERM) {
            ganz = false;
            continue;
        }
        const int unter = ::openat(fd, e->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (unter < 0 || !leeren(unter) || ::unlinkat(fd, e->d_name, AT_REMOVEDIR) != 0) ganz = false;
    }
    ::closedir(d);
    return ganz;
}

} // namespace

bool baumEntfernen(const QByteArray& pfad) {
    if (pfad.isEmpty()) return false;
    struct stat st;
    if (::lstat(pfad.constData(), &st) != 0) return errno == ENOENT;
    if (!S_ISDIR(st.st_mode)) return ::unlink(pfad.constData()) == 0;
    const int fd = ::open(pfad.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    const bool leer = leeren(fd);
    return ::rmdir(pfad.constData()) == 0 && leer;
}

RohOrdner::RohOrdner() {
    QByteArray muster = QFile::encodeName(QDir::tempPath()) + "/xvk-roh-XXXXXX";
    // mkdtemp fills in the X's in place; on failure pfad_ stays empty and the destructor removes
    // nothing.
    if (::mkdtemp(muster.data())) pfad_ = muster;
}

RohOrdner::~RohOrdner() {
    if (isValid()) baumEntfernen(pfad_);
}

QString RohOrdner::path() const {
    return QFile::decodeName(pfad_);
}

QString RohOrdner::filePath(const QString& name) const {
    return path() + QLatin1Char('/') + name;
}

} // namespace xvktest
