#pragma once
// Replacing a file so that it is always either the whole old file or the
// whole new one: the new content goes into a temporary file in the target's
// folder, every write, the sync and the close are checked, and only then is
// it renamed over the target. On any failure the temporary file is removed
// and the old file stays byte for byte. Only a regular file is replaced: a
// name (or the end of its links) that stands for a FIFO, a device or a socket
// is left alone.
//
// The temporary file has a short hidden name of its own (".bruvanta-XXXXXX.tmp"),
// so that any name the file system holds can be written and no user file
// beside the target looks like one of ours. A process killed between writing
// and renaming leaves its temporary file behind; a later replacement in the
// same folder removes such leftovers: only names of exactly this pattern,
// only files at least ten minutes old that no live writer holds.
#include <QByteArray>
#include <QString>

class QImage;

namespace platform {

// A file that exists but is no regular file (FIFO, device, socket); no errno
// value says that.
inline constexpr int ErrNotRegularFile = -2;
// The name stands for another file (or none, or one now) than when the
// replacement was opened.
inline constexpr int ErrTargetChanged = -3;

enum class FileAccess { Read, Write };

// The German reason for a failed file operation with this errno value (or
// ErrNotRegularFile), for readers and writers alike ("Datenträger voll",
// "keine Schreibberechtigung", "keine gewöhnliche Datei", ...). Only where
// the reading and the writing side mean different things do the texts
// differ (a missing file or folder, the missing permission).
QString fileErrorReason(int errnum, FileAccess access = FileAccess::Write);

class FileReplacement {
public:
    explicit FileReplacement(const QString& path);
    ~FileReplacement(); // not committed: the temporary file goes
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Creates the temporary file; 0 or the errno of the failing step. A
    // target that exists and may not be written, is a folder or is no
    // regular file (ErrNotRegularFile) fails here.
    int open();
    // Writes the bytes, syncs and renames over the target; 0 or the errno.
    // The replacement is finished either way. When the target's name no
    // longer stands for what it did at open() (a link put there, the file
    // replaced, removed or made meanwhile), nothing is renamed:
    // ErrTargetChanged.
    int commit(const QByteArray& bytes);
    // Removes the temporary file; the target stays as it was.
    void discard();

    // The file that is replaced (links are followed to their file).
    QString target() const { return target_; }

private:
    int unchanged() const; // 0 or ErrTargetChanged (or the errno of looking)

    QString target_;
    QByteArray targetName_; // target_ for the system calls
    int followError_ = 0;   // following the links failed
    // What the name stood for at open(), links not followed.
    bool existed_ = false;
    unsigned long long device_ = 0, inode_ = 0;
    unsigned mode_ = 0; // kind of file
    QByteArray tempPath_;
    int fd_ = -1;
};

// The whole replacement in one call: 0, the errno of the failing step or
// ErrNotRegularFile.
int replaceFile(const QString& path, const QByteArray& bytes);

// A picture as a file of the format ("BMP", "PNG"), replaced the same way.
// False on failure; `reason` then gets the German reason.
bool saveImageFile(const QImage& image, const QString& path, const char* format, QString* reason = nullptr);

} // namespace platform
