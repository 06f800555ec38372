#pragma once
// Replacing a file so that it is always either the whole old file or the
// whole new one: the new content goes into a temporary file beside the
// target ("<name>.XXXXXX"), every write, the sync and the close are checked,
// and only then is it renamed over the target. On any failure the temporary
// file is removed and the old file stays byte for byte.
//
// A process killed between writing and renaming leaves its temporary file
// behind; the next replacement of the same target removes such leftovers
// (only names of exactly this pattern for that target, only files no live
// writer holds).
#include <QByteArray>
#include <QString>

class QImage;

namespace platform {

// The German reason for a failed file operation with this errno value
// ("Datenträger voll", "keine Schreibberechtigung", ...).
QString fileErrorReason(int errnum);

class FileReplacement {
public:
    explicit FileReplacement(const QString& path);
    ~FileReplacement(); // not committed: the temporary file goes
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Creates the temporary file; 0 or the errno of the failing step. A
    // target that exists and may not be written, or is a folder, fails here.
    int open();
    // Writes the bytes, syncs and renames over the target; 0 or the errno.
    // The replacement is finished either way.
    int commit(const QByteArray& bytes);
    // Removes the temporary file; the target stays as it was.
    void discard();

    // The file that is replaced (a link is followed to its file).
    QString target() const { return target_; }

private:
    QString target_;
    QByteArray tempPath_;
    int fd_ = -1;
};

// The whole replacement in one call: 0 or the errno of the failing step.
int replaceFile(const QString& path, const QByteArray& bytes);

// A picture as a file of the format ("BMP", "PNG"), replaced the same way.
// False on failure; `reason` then gets the German reason.
bool saveImageFile(const QImage& image, const QString& path, const char* format, QString* reason = nullptr);

} // namespace platform
