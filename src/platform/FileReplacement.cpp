#include "platform/FileReplacement.h"

#include "platform/Folders.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

QString fileErrorReason(int errnum, FileAccess access) {
    const bool reading = access == FileAccess::Read;
    switch (errnum) {
    case 0:
        return {};
    case ErrNotRegularFile:
        return QStringLiteral("keine gewöhnliche Datei");
    case ErrTargetChanged:
        return QStringLiteral("die Datei wurde während des Schreibens ersetzt, verschoben oder angelegt");
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
        return QStringLiteral("Datenträger voll");
    case EACCES:
    case EPERM:
        return reading ? QStringLiteral("keine Leseberechtigung")
                       : QStringLiteral("keine Schreibberechtigung");
    case EROFS:
        return QStringLiteral("keine Schreibberechtigung");
    case ENOENT:
    case ENOTDIR:
        // A writer makes a missing file: only its folder can be missing.
        return reading ? QStringLiteral("Datei nicht gefunden") : QStringLiteral("Ordner nicht gefunden");
    case EISDIR:
        return QStringLiteral("ist ein Ordner");
    case ENAMETOOLONG:
        return QStringLiteral("Dateiname zu lang");
    case EIO:
        return QStringLiteral("Ein-/Ausgabefehler des Datenträgers");
    case EBUSY:
    case ETXTBSY:
    case EWOULDBLOCK:
        return QStringLiteral("die Datei wird gerade von einem anderen Programm benutzt");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("zu viele offene Dateien");
    case ELOOP:
        return QStringLiteral("zu viele verschachtelte Verknüpfungen");
    case ENOMEM:
        return QStringLiteral("zu wenig Arbeitsspeicher");
    default:
        return QStringLiteral("Systemfehler %1").arg(errnum);
    }
}

namespace {

// ".bruvanta-" + six letters or digits + ".tmp": hidden, short, and a name no
// user gives a file of their own.
constexpr char TempPrefix[] = ".bruvanta-";
constexpr char TempSuffix[] = ".tmp";
constexpr int RandomLength = 6;
// A writer renames its file within seconds; one this old was left by a
// process that died. The lock below covers the rest.
constexpr time_t StaleSeconds = 10 * 60;
// As many links as the system itself follows in one path.
constexpr int MaxLinks = 40;

bool isAlnum(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

bool ourTemporaryName(const QByteArray& name) {
    const qsizetype prefix = qsizetype(sizeof TempPrefix - 1), suffix = qsizetype(sizeof TempSuffix - 1);
    if (name.size() != prefix + RandomLength + suffix || !name.startsWith(TempPrefix) ||
        !name.endsWith(TempSuffix))
        return false;
    const QByteArray random = name.mid(prefix, RandomLength);
    return std::all_of(random.begin(), random.end(), isAlnum);
}

QByteArray temporaryName() {
    static const char chars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray s(TempPrefix);
    for (int i = 0; i < RandomLength; ++i)
        s.append(chars[QRandomGenerator::system()->bounded(int(sizeof chars - 1))]);
    return s + TempSuffix;
}

QByteArray folderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) return QByteArrayLiteral(".");
    if (slash == 0) return QByteArrayLiteral("/");
    return path.left(slash);
}

// Follows the links of `path` to the name of the file they end at; a link to
// nothing ends at the name of the file it would make. 0 or the errno.
int followLinks(QByteArray& path) {
    for (int links = 0; links <= MaxLinks; ++links) {
        struct stat st;
        if (::lstat(path.constData(), &st) != 0) return errno == ENOENT ? 0 : errno;
        if (!S_ISLNK(st.st_mode)) return 0;
        QByteArray to(PATH_MAX + 1, Qt::Uninitialized);
        const ssize_t n = ::readlink(path.constData(), to.data(), size_t(to.size()));
        if (n < 0) return errno;
        if (n >= to.size()) return ENAMETOOLONG;
        to.truncate(n);
        path = to.startsWith('/') ? to : folderOf(path) + '/' + to;
    }
    return ELOOP;
}

// 0 when the name stands for nothing or for a regular file the user may
// write; else why it may not be replaced.
int replaceableStatus(const QByteArray& target, bool* exists = nullptr, mode_t* mode = nullptr) {
    struct stat st;
    if (::stat(target.constData(), &st) != 0) {
        if (exists) *exists = false;
        return errno == ENOENT ? 0 : errno;
    }
    if (exists) *exists = true;
    if (mode) *mode = st.st_mode & 07777;
    if (S_ISDIR(st.st_mode)) return EISDIR;
    if (!S_ISREG(st.st_mode)) return ErrNotRegularFile;
    // A write-protected file stays as it is, even in a writable folder.
    if (::access(target.constData(), W_OK) != 0) return errno;
    return 0;
}

// Leftovers of writers that died between writing and renaming. A live writer
// holds a lock on its temporary file until it is renamed, and a file is only
// taken when it is old; the name is checked again to be the file that was
// examined.
void removeStaleTemporaries(const QByteArray& dir) {
    DIR* d = ::opendir(dir.constData());
    if (!d) return;
    const time_t now = ::time(nullptr);
    while (const dirent* e = ::readdir(d)) {
        const QByteArray name(e->d_name);
        if (!ourTemporaryName(name)) continue;
        const QByteArray path = dir + '/' + name;
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat held, named;
        if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && held.st_uid == ::geteuid() &&
            now - held.st_mtime >= StaleSeconds && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::lstat(path.constData(), &named) == 0 && named.st_dev == held.st_dev &&
            named.st_ino == held.st_ino)
            ::unlink(path.constData());
        ::close(fd);
    }
    ::closedir(d);
}

int writeAll(int fd, const QByteArray& bytes) {
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return EIO;
        p += n;
        left -= n;
    }
    return 0;
}

} // namespace

FileReplacement::FileReplacement(const QString& path) {
    targetName_ = QFile::encodeName(fileSystemPath(path));
    // A link keeps pointing at its file, which gets the new content.
    followError_ = followLinks(targetName_);
    target_ = QFile::decodeName(targetName_);
}

FileReplacement::~FileReplacement() {
    discard();
}

int FileReplacement::open() {
    discard();
    if (followError_ != 0) return followError_;
    const QByteArray& target = targetName_;
    if (target.isEmpty() || target.endsWith('/')) return EISDIR;
    const QByteArray dir = folderOf(target);

    bool keepMode = false;
    mode_t mode = 0;
    if (const int err = replaceableStatus(target, &keepMode, &mode)) return err;

    // Taken after the checks: a replacement that opened stands for this.
    struct stat named;
    existed_ = ::lstat(target.constData(), &named) == 0;
    if (!existed_ && errno != ENOENT) return errno;
    if (existed_ && S_ISLNK(named.st_mode)) return ErrTargetChanged; // made since the links were followed
    device_ = existed_ ? named.st_dev : 0;
    inode_ = existed_ ? named.st_ino : 0;
    mode_ = existed_ ? (named.st_mode & S_IFMT) : 0;

    removeStaleTemporaries(dir);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray temp = dir + '/' + temporaryName();
        const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return errno;
        }
        // Held until the rename: a cleaner of another process leaves it alone.
        // Should a cleaner have taken the name in the moment before the lock,
        // the file has no name any more and another is made.
        struct stat own;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(fd, &own) != 0 || own.st_nlink == 0) {
            ::close(fd);
            continue;
        }
        if (keepMode) (void)::fchmod(fd, mode); // file systems without modes refuse; the content counts
        fd_ = fd;
        tempPath_ = temp;
        return 0;
    }
    return EEXIST;
}

int FileReplacement::commit(const QByteArray& bytes) {
    if (fd_ < 0) {
        const int err = open();
        if (err != 0) return err;
    }
    int err = writeAll(fd_, bytes);
    // Only the sync shows whether the blocks reached the disk. A file system
    // that cannot sync (EINVAL) has nothing more to write.
    if (err == 0 && ::fsync(fd_) != 0 && errno != EINVAL) err = errno;
    // The duplicate keeps the lock while the checked close runs.
    const int keeper = err == 0 ? ::dup(fd_) : -1;
    if (err == 0 && keeper < 0) err = errno;
    if (err == 0) {
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) err = errno;
        // A printout holds its replacement open for long: what stands at the
        // name now counts, and it must be what stood there at the start. A
        // link put there meanwhile is not followed: it would be replaced by
        // a file, and its target would not get the content.
        if (err == 0) err = unchanged();
        if (err == 0) err = replaceableStatus(targetName_);
        if (err == 0 && ::rename(tempPath_.constData(), targetName_.constData()) != 0) err = errno;
    }
    if (err == 0) {
        // The new name is on the disk too.
        const int dirFd = ::open(folderOf(targetName_).constData(), O_RDONLY | O_CLOEXEC);
        if (dirFd >= 0) {
            (void)::fsync(dirFd);
            ::close(dirFd);
        }
        tempPath_.clear();
    }
    if (keeper >= 0) ::close(keeper);
    discard();
    return err;
}

int FileReplacement::unchanged() const {
    struct stat named;
    if (::lstat(targetName_.constData(), &named) != 0) {
        if (errno != ENOENT) return errno;
        return existed_ ? ErrTargetChanged : 0;
    }
    if (!existed_ || (named.st_mode & S_IFMT) != mode_ || named.st_dev != device_ || named.st_ino != inode_)
        return ErrTargetChanged;
    return 0;
}

void FileReplacement::discard() {
    if (!tempPath_.isEmpty()) ::unlink(tempPath_.constData());
    tempPath_.clear();
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

int replaceFile(const QString& path, const QByteArray& bytes) {
    FileReplacement r(path);
    return r.commit(bytes);
}

bool saveImageFile(const QImage& image, const QString& path, const char* format, QString* reason) {
    // Encoded in memory first: the picture writer does not report a failed
    // write of a file.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format)) {
        if (reason) *reason = QStringLiteral("das Bild kann nicht umgewandelt werden");
        return false;
    }
    const int err = replaceFile(path, bytes);
    if (reason) *reason = fileErrorReason(err);
    return err == 0;
}

} // namespace platform
