#include "platform/FileReplacement.h"

#include "platform/Folders.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRandomGenerator>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

QString fileErrorReason(int errnum) {
    switch (errnum) {
    case 0:
        return {};
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
        return QStringLiteral("Datenträger voll");
    case EACCES:
    case EPERM:
    case EROFS:
        return QStringLiteral("keine Schreibberechtigung");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("Ordner nicht gefunden");
    case EISDIR:
        return QStringLiteral("an dieser Stelle steht ein Ordner");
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
        return QStringLiteral("zu viele geöffnete Dateien");
    case ELOOP:
        return QStringLiteral("zu viele Verknüpfungen im Pfad");
    default:
        return QStringLiteral("Schreibfehler (Systemfehler %1)").arg(errnum);
    }
}

namespace {

constexpr int SuffixLength = 6;

bool isUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool isLower(char c) {
    return c >= 'a' && c <= 'z';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The six characters always mix capitals, small letters and digits, so a
// user's own "fall.xvk.backup" never looks like one of ours.
bool ourSuffix(const QByteArray& s) {
    if (s.size() != SuffixLength) return false;
    bool upper = false, lower = false, digit = false;
    for (const char c : s) {
        upper |= isUpper(c);
        lower |= isLower(c);
        digit |= isDigit(c);
        if (!isUpper(c) && !isLower(c) && !isDigit(c)) return false;
    }
    return upper && lower && digit;
}

QByteArray randomSuffix() {
    static const char chars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray s;
    do {
        s.clear();
        for (int i = 0; i < SuffixLength; ++i)
            s.append(chars[QRandomGenerator::system()->bounded(int(sizeof chars - 1))]);
    } while (!ourSuffix(s));
    return s;
}

// Leftovers of a writer that died between writing and renaming. A live
// writer holds a lock on its temporary file until it is renamed, so only
// files nobody holds are taken; the name is checked again to be the file
// that was examined.
void removeStaleTemporaries(const QByteArray& dir, const QByteArray& base) {
    DIR* d = ::opendir(dir.constData());
    if (!d) return;
    const QByteArray prefix = base + '.';
    while (const dirent* e = ::readdir(d)) {
        const QByteArray name(e->d_name);
        if (!name.startsWith(prefix) || !ourSuffix(name.mid(prefix.size()))) continue;
        const QByteArray path = dir + '/' + name;
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat held, named;
        if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && held.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(path.constData(), &named) == 0 &&
            named.st_dev == held.st_dev && named.st_ino == held.st_ino)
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
    target_ = fileSystemPath(path);
    const QFileInfo fi(target_);
    // A link keeps pointing at its file, which gets the new content.
    if (fi.isSymLink()) target_ = fi.symLinkTarget();
}

FileReplacement::~FileReplacement() {
    discard();
}

int FileReplacement::open() {
    discard();
    const QByteArray target = QFile::encodeName(target_);
    const QFileInfo fi(target_);
    const QByteArray dir = QFile::encodeName(fi.absolutePath());
    const QByteArray base = QFile::encodeName(fi.fileName());
    if (base.isEmpty()) return EISDIR;

    struct stat st;
    bool keepMode = false;
    mode_t mode = 0;
    if (::stat(target.constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return EISDIR;
        // A write-protected file stays as it is, even in a writable folder.
        if (::access(target.constData(), W_OK) != 0) return errno;
        keepMode = true;
        mode = st.st_mode & 07777;
    } else if (errno != ENOENT) {
        return errno;
    }

    removeStaleTemporaries(dir, base);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray temp = dir + '/' + base + '.' + randomSuffix();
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
        if (err == 0 && ::rename(tempPath_.constData(), QFile::encodeName(target_).constData()) != 0)
            err = errno;
    }
    if (err == 0) {
        // The new name is on the disk too.
        const int dirFd =
            ::open(QFile::encodeName(QFileInfo(target_).absolutePath()).constData(), O_RDONLY | O_CLOEXEC);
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
