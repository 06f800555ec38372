#include "platform/ProfileFile.h"

#include "platform/Dialoge.h"
#include "platform/FileReplacement.h"
#include "platform/Folders.h"
#include "platform/TextCodec.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QThread>
#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include <cerrno>
#include <csignal>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <time.h>
#include <unistd.h>

namespace platform {

namespace {

// How long a write waits for another instance on this computer that is
// writing the file: a write takes milliseconds, so this is generous.
constexpr int LockWaitMs = 10000;
// How long it waits before it asks about a lock file that no running
// program on this computer holds.
constexpr int ForeignLockWaitMs = 2000;
// How often the lock is tried meanwhile.
constexpr int LockPollMs = 20;

enum class LineKind { Blank, Comment, Section, Entry };

struct Line {
    LineKind kind = LineKind::Blank;
    QString name;  // section name or key, trimmed
    QString value; // entry value, trimmed
};

Line classify(const QString& raw) {
    Line l;
    const QString t = raw.trimmed();
    if (t.isEmpty()) return l;
    if (t.startsWith(QLatin1Char(';'))) {
        l.kind = LineKind::Comment;
    } else if (t.startsWith(QLatin1Char('['))) {
        l.kind = LineKind::Section;
        const qsizetype close = t.indexOf(QLatin1Char(']'));
        l.name = (close < 0 ? t.mid(1) : t.mid(1, close - 1)).trimmed();
    } else {
        // A line without "=" is a key without a value.
        l.kind = LineKind::Entry;
        const qsizetype eq = t.indexOf(QLatin1Char('='));
        l.name = (eq < 0 ? t : t.left(eq)).trimmed();
        l.value = eq < 0 ? QString() : t.mid(eq + 1).trimmed();
    }
    return l;
}

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The lines of a settings file: its text split into lines, each classified.
struct Profile {
    QStringList raw;
    std::vector<Line> lines;
    TextEncoding encoding = TextEncoding::Windows1252OrUtf8; // kept by every write

    void load(const QString& text) {
        raw = splitLines(text);
        lines.clear();
        for (const QString& r : raw)
            lines.push_back(classify(r));
    }
    // Index of the section's header, -1 when missing.
    qsizetype findSection(const QString& section) const {
        for (qsizetype i = 0; i < qsizetype(lines.size()); ++i)
            if (lines[i].kind == LineKind::Section && sameName(lines[i].name, section)) return i;
        return -1;
    }
    // One past the section's last line.
    qsizetype sectionEnd(qsizetype header) const {
        qsizetype i = header + 1;
        while (i < qsizetype(lines.size()) && lines[i].kind != LineKind::Section)
            ++i;
        return i;
    }
    qsizetype findKey(qsizetype header, const QString& key) const {
        const qsizetype end = sectionEnd(header);
        for (qsizetype i = header + 1; i < end; ++i)
            if (lines[i].kind == LineKind::Entry && sameName(lines[i].name, key)) return i;
        return -1;
    }
    void insert(qsizetype at, const QString& text) {
        raw.insert(at, text);
        lines.insert(lines.begin() + at, classify(text));
    }
    void remove(qsizetype from, qsizetype to) {
        raw.remove(from, to - from);
        lines.erase(lines.begin() + from, lines.begin() + to);
    }
};

// What identifies one state of a file on disk. Every write replaces the file
// through a rename, so even two writes within one clock tick differ.
struct FileStamp {
    bool exists = false;
    qint64 size = 0;
    qint64 inode = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    bool operator==(const FileStamp&) const = default;
};

FileStamp stampOf(const QString& path) {
    FileStamp st;
    struct stat sb;
    if (::stat(QFile::encodeName(path).constData(), &sb) != 0 || !S_ISREG(sb.st_mode)) return st;
    st.exists = true;
    st.size = qint64(sb.st_size);
    st.inode = qint64(sb.st_ino);
    st.modifiedNs = qint64(sb.st_mtim.tv_sec) * 1000000000 + sb.st_mtim.tv_nsec;
    st.changedNs = qint64(sb.st_ctim.tv_sec) * 1000000000 + sb.st_ctim.tv_nsec;
    return st;
}

// The program reads and writes dozens of keys at start: the parsed file is
// kept and taken again while the file on disk is the one it was parsed from.
struct CachedProfile {
    FileStamp stamp;
    QByteArray bytes; // as on disk
    Profile profile;
};

std::map<QString, CachedProfile>& cache() {
    static std::map<QString, CachedProfile> c;
    return c;
}

// File times tick in steps of a few milliseconds, so a change of the same
// size within the same step leaves the stamp as it was: a file changed that
// recently is compared byte for byte.
bool recentlyChanged(const FileStamp& stamp) {
    struct timespec now;
    ::clock_gettime(CLOCK_REALTIME, &now);
    const qint64 nowNs = qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
    return nowNs - std::max(stamp.modifiedNs, stamp.changedNs) < 2000000000;
}

CachedProfile& remember(const QString& path, const FileStamp& stamp, const QByteArray& bytes) {
    auto& c = cache();
    if (c.size() >= 16 && !c.count(path)) c.clear(); // a handful of files at most
    CachedProfile& entry = c[path];
    entry.stamp = stamp;
    entry.bytes = bytes;
    return entry;
}

bool missing(const QString& path) {
    struct stat sb;
    return ::stat(QFile::encodeName(path).constData(), &sb) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

// The parsed file, read afresh when it changed on disk. Nullptr when it is
// missing or cannot be read; `unreadable` then gets the reason of the latter.
Profile* parsed(const QString& file, QString* unreadable = nullptr) {
    if (unreadable) unreadable->clear();
    const QString path = fileSystemPath(file);
    const FileStamp stamp = stampOf(path);
    auto& c = cache();
    const auto it = c.find(path);
    if (stamp.exists && it != c.end() && it->second.stamp == stamp && !recentlyChanged(stamp))
        return &it->second.profile;
    QString why;
    const auto bytes = readFileBytes(file, SettingsFileLimit, &why);
    if (!bytes) {
        if (it != c.end()) c.erase(it);
        if (unreadable && !missing(path)) *unreadable = why;
        return nullptr;
    }
    if (it != c.end() && it->second.bytes == *bytes) {
        it->second.stamp = stamp;
        return &it->second.profile;
    }
    // Text that cannot be decoded is unreadable: a write would spoil it.
    TextEncoding encoding;
    const auto text = decodeText(*bytes, &encoding, &why);
    if (!text) {
        if (it != c.end()) c.erase(it);
        if (unreadable) *unreadable = why;
        return nullptr;
    }
    CachedProfile& entry = remember(path, stamp, *bytes);
    entry.profile.load(*text);
    entry.profile.encoding = encoding;
    return &entry.profile;
}

// Why the lock beside the file could not be taken.
QString lockFailure(QLockFile::LockError error, const QString& path) {
    switch (error) {
    case QLockFile::PermissionError:
        return fileErrorReason(EACCES);
    case QLockFile::LockFailedError:
        return fileErrorReason(EWOULDBLOCK);
    default: {
        // The lock file could not be made or filled.
        const QString dir = QFileInfo(path).absolutePath();
        if (!QFileInfo(dir).isDir()) return fileErrorReason(ENOENT);
        struct statvfs fs;
        if (::statvfs(QFile::encodeName(dir).constData(), &fs) == 0 && fs.f_bavail == 0)
            return fileErrorReason(ENOSPC);
        return fileErrorReason(EIO);
    }
    }
}

QString lockPathOf(const QString& path) {
    return path + QStringLiteral(".lock");
}

// What stands at the lock file's name when it is no regular file (also
// behind a link): EISDIR or ErrNotRegularFile; 0 for a regular file or
// nothing. Such a name is never opened: reading a FIFO waits for a writer for
// good, and nothing there can be taken for a stale lock and removed.
int lockNameKind(const QString& path) {
    struct stat sb;
    if (::stat(QFile::encodeName(lockPathOf(path)).constData(), &sb) != 0) return 0;
    if (S_ISDIR(sb.st_mode)) return EISDIR;
    return S_ISREG(sb.st_mode) ? 0 : ErrNotRegularFile;
}

// The message when something else stands at the lock file's name. The
// program made none of these and removes none; the user has to.
QString lockNameMessage(const QString& path, int kind) {
    return QStringLiteral("Die Einstellung kann nicht gespeichert werden: Die Sperrdatei „%1“ %2.\n\n"
                          "Die Einstellungsdatei „%3“ bleibt unverändert. Entfernen oder verschieben Sie "
                          "„%1“, damit Einstellungen wieder gespeichert werden können.")
        .arg(QDir::toNativeSeparators(lockPathOf(path)),
             kind == EISDIR ? QStringLiteral("ist ein Ordner")
                            : QStringLiteral("ist keine gewöhnliche Datei"),
             QDir::toNativeSeparators(path));
}

// Who holds the lock file, as far as it says; read only after its name was
// seen to be a regular file.
struct LockOwner {
    bool known = false; // the file names its program
    qint64 pid = 0;
    QString host;
};

LockOwner lockOwner(const QLockFile& lock) {
    LockOwner o;
    QString app;
    o.known = lock.getLockInfo(&o.pid, &o.host, &app);
    return o;
}

bool madeHere(const LockOwner& owner) {
    return owner.known && (owner.host.isEmpty() || owner.host == QSysInfo::machineHostName());
}

// A lock file that a running program on this computer holds. Qt has already
// taken away those whose program is gone, where it could open them.
bool heldHere(const LockOwner& owner) {
    return madeHere(owner) && owner.pid > 0 && (::kill(pid_t(owner.pid), 0) == 0 || errno == EPERM);
}

// What stands at a lock file's name that nobody here holds, as said after
// "Die Sperrdatei „…“": the reason it was left, or why Qt could not take
// it away (a link, or a file this user may not open for writing).
QString unheldLockDescription(const QString& lockPath, const struct stat& st, const LockOwner& owner) {
    const QByteArray name = QFile::encodeName(lockPath);
    if (S_ISLNK(st.st_mode)) {
        QByteArray target(4096, '\0');
        const ssize_t n = ::readlink(name.constData(), target.data(), std::size_t(target.size()));
        target.truncate(n > 0 ? n : 0);
        struct stat end;
        if (::stat(name.constData(), &end) != 0)
            return QStringLiteral("ist ein Verweis, der ins Leere zeigt („%1“ gibt es nicht)")
                .arg(QFile::decodeName(target));
        return QStringLiteral("ist ein Verweis auf „%1“").arg(QFile::decodeName(target));
    }
    if (st.st_uid != ::geteuid()) {
        if (const struct passwd* pw = ::getpwuid(st.st_uid))
            return QStringLiteral("gehört dem Benutzer „%1“").arg(QString::fromLocal8Bit(pw->pw_name));
        return QStringLiteral("gehört einem anderen Benutzer (Benutzernummer %1)").arg(st.st_uid);
    }
    if (::access(name.constData(), W_OK) != 0) return QStringLiteral("ist schreibgeschützt");
    if (st.st_size == 0) return QStringLiteral("ist leer");
    if (owner.known && !madeHere(owner))
        return QStringLiteral("wurde auf dem Rechner „%1“ angelegt").arg(owner.host);
    if (owner.known) return QStringLiteral("stammt von einem Programm, das nicht mehr läuft");
    return QStringLiteral("enthält keine Angaben über das Programm, das sie angelegt hat");
}

// Why this process cannot remove the name from its folder; empty when it
// can. Removing a name needs the right to write the folder, not the file;
// in a folder with the sticky bit (as /tmp) only the owner of the file or of
// the folder may.
QString whyNotRemovable(const QString& lockPath, const struct stat& st) {
    const QString dir = QFileInfo(lockPath).absolutePath();
    const QString shown = QDir::toNativeSeparators(dir);
    const QByteArray d = QFile::encodeName(dir);
    if (::access(d.constData(), W_OK | X_OK) != 0) {
        if (errno == EROFS)
            return QStringLiteral("der Ordner „%1“ liegt auf einem schreibgeschützten Datenträger")
                .arg(shown);
        return QStringLiteral("im Ordner „%1“ fehlt die Schreibberechtigung").arg(shown);
    }
    struct stat ds;
    const uid_t me = ::geteuid();
    if (::stat(d.constData(), &ds) == 0 && (ds.st_mode & S_ISVTX) && me != 0 && st.st_uid != me &&
        ds.st_uid != me)
        return QStringLiteral(
                   "im Ordner „%1“ dürfen nur die Besitzer der Datei und des Ordners sie entfernen")
            .arg(shown);
    return {};
}

QString unheldLockQuestion(const QString& path, const QString& what) {
    return QStringLiteral(
               "Die Einstellungsdatei „%1“ ist gesperrt: Die Sperrdatei „%2“ %3; kein Programm, das "
               "auf diesem Rechner läuft, hält sie.\n\n"
               "Wenn gerade kein anderes Programm diese Einstellungen speichert, ist die "
               "Sperrdatei übrig geblieben. „Wiederholen“ entfernt sie und speichert die "
               "Einstellung, „Abbrechen“ fährt fort, ohne die Einstellung zu speichern.")
        .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(lockPathOf(path)), what);
}

// The message when the program cannot take the lock file away: who can.
QString lockNotRemovableMessage(const QString& path, const QString& what, const QString& blocked) {
    const QString lockPath = QDir::toNativeSeparators(lockPathOf(path));
    return QStringLiteral("Die Einstellung kann nicht gespeichert werden: Die Sperrdatei „%1“ %2; kein "
                          "Programm, das auf diesem Rechner läuft, hält sie. Das Programm kann sie nicht "
                          "entfernen: %3.\n\n"
                          "Die Einstellungsdatei „%4“ bleibt unverändert. Lassen Sie „%1“ von jemandem "
                          "entfernen, der das darf (etwa dem Administrator), damit Einstellungen wieder "
                          "gespeichert werden können.")
        .arg(lockPath, what, blocked, QDir::toNativeSeparators(path));
}

QString lockRemovalFailedMessage(const QString& path, int error) {
    const QString lockPath = QDir::toNativeSeparators(lockPathOf(path));
    return QStringLiteral("Die Einstellung kann nicht gespeichert werden: Die Sperrdatei „%1“ lässt sich "
                          "nicht entfernen (%2).\n\n"
                          "Die Einstellungsdatei „%3“ bleibt unverändert. Entfernen Sie „%1“, damit "
                          "Einstellungen wieder gespeichert werden können.")
        .arg(lockPath, fileErrorReason(error), QDir::toNativeSeparators(path));
}

// Removes the name the user agreed to, itself (a link, not its end), and
// only while it is still what was asked about; 0 when it is gone now, else
// the errno.
int removeLockName(const QString& lockPath, const struct stat& asked) {
    const QByteArray name = QFile::encodeName(lockPath);
    struct stat now;
    if (::lstat(name.constData(), &now) != 0) return 0;
    if (now.st_dev != asked.st_dev || now.st_ino != asked.st_ino) return 0; // something new: look again
    if (::unlink(name.constData()) != 0 && errno != ENOENT) return errno;
    return 0;
}

// Takes the lock beside the file. Another instance on this computer is
// waited for; a lock file nobody here holds is put to the user, with
// "Wiederholen" only where the program can remove it. Each attempt looks at
// the lock file's name first, since the lock reads a lock file it finds.
bool lockProfile(QLockFile& lock, const QString& path, QString* why) {
    const QString lockPath = lockPathOf(path);
    // How long it has waited, and since when the lock file has seemed to
    // belong to nobody here: a lock file another instance has only just
    // made is empty for a moment.
    QElapsedTimer waited, unheld;
    waited.start();
    unheld.start();
    for (;;) {
        if (const int kind = lockNameKind(path)) {
            MsgBox(lockNameMessage(path, kind), vbOKOnly + vbExclamation, QStringLiteral("Einstellungen"));
            *why = profileWriteDeclined();
            return false;
        }
        if (lock.tryLock(0)) return true;
        if (lock.error() != QLockFile::LockFailedError) {
            *why = lockFailure(lock.error(), path);
            return false;
        }
        if (lockNameKind(path)) continue; // said above
        struct stat st;
        if (::lstat(QFile::encodeName(lockPath).constData(), &st) != 0) {
            if (errno == ENOENT) continue; // gone meanwhile
            *why = fileErrorReason(errno);
            return false;
        }
        const LockOwner owner = lockOwner(lock);
        if (heldHere(owner)) {
            unheld.restart();
            if (waited.elapsed() >= LockWaitMs) {
                *why = lockFailure(lock.error(), path);
                return false;
            }
        } else if (unheld.elapsed() >= ForeignLockWaitMs) {
            const QString what = unheldLockDescription(lockPath, st, owner);
            if (const QString blocked = whyNotRemovable(lockPath, st); !blocked.isEmpty()) {
                MsgBox(lockNotRemovableMessage(path, what, blocked), vbOKOnly + vbExclamation,
                       QStringLiteral("Einstellungen"));
                *why = profileWriteDeclined();
                return false;
            }
            if (MsgBox(unheldLockQuestion(path, what), vbRetryCancel + vbExclamation,
                       QStringLiteral("Einstellungen")) != vbRetry) {
                *why = profileWriteDeclined();
                return false;
            }
            if (const int error = removeLockName(lockPath, st)) {
                MsgBox(lockRemovalFailedMessage(path, error), vbOKOnly + vbExclamation,
                       QStringLiteral("Einstellungen"));
                *why = profileWriteDeclined();
                return false;
            }
            waited.restart();
            unheld.restart();
            continue;
        }
        QThread::msleep(LockPollMs);
    }
}

// Runs a change on the parsed file and writes it to disk before returning.
// A missing file is an empty one. The change returns whether it changed
// anything; a change that would change nothing in the file as it is now
// neither takes the lock nor writes. False when the file exists and cannot
// be read, or when it cannot be written (then the kept copy is dropped, so
// the next call reads the disk again, and `reason` says why).
template <class Change> bool changeProfile(const QString& file, QString* reason, Change change) {
    const QString path = fileSystemPath(file);
    if (reason) reason->clear();
    auto fail = [&](const QString& why) {
        if (reason) *reason = why;
        cache().erase(path);
        return false;
    };
    QString unreadable;
    {
        const Profile* now = parsed(file, &unreadable);
        Profile probe = now ? *now : Profile();
        if (unreadable.isEmpty() && !change(probe)) return true;
    }
    // Two instances of the program may write the file at the same moment:
    // each reads, changes and writes it under the lock, so no key is lost.
    QLockFile lock(lockPathOf(path));
    QString why;
    if (!lockProfile(lock, path, &why)) return fail(why);
    Profile* p = parsed(file, &unreadable);
    Profile empty;
    if (!p) {
        // A file that cannot be read is never written over: what it holds
        // would be lost.
        if (!unreadable.isEmpty())
            return fail(QStringLiteral("die Datei kann nicht gelesen werden (%1)").arg(unreadable));
        p = &empty;
    }
    if (!change(*p)) return true; // nothing to change
    QString text;
    for (const QString& l : p->raw) {
        text += l;
        text += QLatin1String("\r\n");
    }
    // The file keeps its encoding; a name the code page lacks turns it to
    // UTF-8 with its mark, which the file then keeps as if read so.
    TextEncoding written;
    const QByteArray bytes = encodeText(text, p->encoding, &written);
    // A file the reader would refuse is not written: the settings would be
    // lost at the next start.
    if (bytes.size() > SettingsFileLimit)
        return fail(QStringLiteral("die Datei würde zu groß werden (mehr als %1)")
                        .arg(fileSizeLimitText(SettingsFileLimit)));
    if (!writeFileBytes(file, bytes, &why)) return fail(why);
    Profile changed = std::move(*p);
    changed.encoding = written;
    remember(path, stampOf(path), bytes).profile = std::move(changed);
    return true;
}

// A trimmed value without one pair of enclosing quotes, as readers take it.
QString unquoted(const QString& v) {
    if (v.size() >= 2 && (v[0] == QLatin1Char('"') || v[0] == QLatin1Char('\'')) && v.back() == v[0])
        return v.mid(1, v.size() - 2);
    return v;
}

// Sets the key; false when it holds the value already (as a reader sees it).
bool setEntry(Profile& p, const ProfileEntry& e) {
    const qsizetype header = p.findSection(e.section);
    if (header < 0) {
        p.insert(p.raw.size(), QLatin1Char('[') + e.section + QLatin1Char(']'));
        p.insert(p.raw.size(), e.key + QLatin1Char('=') + e.value);
    } else if (const qsizetype at = p.findKey(header, e.key); at >= 0) {
        if (unquoted(p.lines[at].value) == unquoted(e.value.trimmed())) return false;
        // The key keeps the spelling it has in the file.
        p.raw[at] = p.lines[at].name + QLatin1Char('=') + e.value;
        p.lines[at].value = e.value.trimmed();
    } else {
        // After the section's last entry or comment, before blank lines
        // that separate it from the next section.
        qsizetype after = p.sectionEnd(header);
        while (after > header + 1 && p.lines[after - 1].kind == LineKind::Blank)
            --after;
        p.insert(after, e.key + QLatin1Char('=') + e.value);
    }
    return true;
}

QString cut(const QString& s, int bufferLength) {
    if (bufferLength <= 0) return {};
    return s.left(bufferLength - 1);
}

QString withoutTrailingBlanks(QString s) {
    qsizetype n = s.size();
    while (n > 0 && s[n - 1].isSpace())
        --n;
    s.truncate(n);
    return s;
}

// The trimmed value of the key; empty optional when file, section or key is missing.
std::optional<QString> findValue(const QString& file, const QString& section, const QString& key) {
    const Profile* p = parsed(file);
    if (!p) return std::nullopt;
    const qsizetype header = p->findSection(section);
    if (header < 0) return std::nullopt;
    const qsizetype at = p->findKey(header, key);
    if (at < 0) return std::nullopt;
    return p->lines[at].value;
}

} // namespace

QString profileValueAsRead(const QString& value, int bufferLength) {
    return cut(unquoted(value.trimmed()), bufferLength);
}

QString readProfileString(const QString& file, const QString& section, const QString& key, const QString& def,
                          int bufferLength) {
    const auto found = findValue(file, section, key);
    if (!found) return cut(withoutTrailingBlanks(def), bufferLength);
    return profileValueAsRead(*found, bufferLength);
}

bool profileKeyExists(const QString& file, const QString& section, const QString& key) {
    return findValue(file, section, key).has_value();
}

QString profileUnreadableReason(const QString& file) {
    QString why;
    parsed(file, &why);
    return why;
}

QString profileWriteDeclined() {
    return QStringLiteral("die Sperrdatei ist noch vorhanden, das Speichern wurde abgebrochen");
}

bool writeProfileString(const QString& file, const QString& section, const QString& key, const QString& value,
                        QString* reason) {
    return writeProfileStrings(file, {{section, key, value}}, reason);
}

bool writeProfileStrings(const QString& file, const std::vector<ProfileEntry>& entries, QString* reason) {
    return changeProfile(file, reason, [&](Profile& p) {
        // A key may be set more than once, back to what it was.
        const QStringList before = p.raw;
        bool changed = false;
        for (const ProfileEntry& e : entries)
            changed |= setEntry(p, e);
        return changed && p.raw != before;
    });
}

bool deleteProfileKey(const QString& file, const QString& section, const QString& key) {
    return changeProfile(file, nullptr, [&](Profile& p) {
        const qsizetype header = p.findSection(section);
        if (header < 0) return false;
        const qsizetype at = p.findKey(header, key);
        if (at < 0) return false;
        p.remove(at, at + 1);
        return true;
    });
}

bool deleteProfileSection(const QString& file, const QString& section) {
    return changeProfile(file, nullptr, [&](Profile& p) {
        const qsizetype header = p.findSection(section);
        if (header < 0) return false;
        p.remove(header, p.sectionEnd(header));
        return true;
    });
}

} // namespace platform
