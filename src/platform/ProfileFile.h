#pragma once
// Settings files of sections and keys ("[Section]", "Key=Value") read and
// written with the rules of the old profile functions:
// - sections and keys are found without regard to letter case; the first
//   match counts; lines starting with ';' are comments;
// - the default is taken only when the file, section or key is missing; a key
//   present with an empty value gives the empty text;
// - blanks around the value are trimmed, then one pair of enclosing quotes
//   (double or single) is removed, then the text is cut to bufferLength - 1
//   characters; trailing blanks of the default are dropped too;
// - a write replaces the value in place, appends a new key after the last
//   entry of its section, or appends a new section at the end of the file;
//   comments, blank lines and the order of everything else stay;
// - the file is Windows-1252 text with CR LF line ends; a file that holds a
//   character the code page lacks (a path with "Ł") is written as UTF-8
//   with a byte-order mark instead; a file an editor saved as UTF-8 (with
//   its mark, or without one when it holds more than ASCII) or as UTF-16
//   after its byte-order mark (either byte order) is read and written back
//   as such;
// - a missing file is created by the first write (its folder must exist).
// The parsed file is kept between calls and read again as soon as the file on
// disk changes; every write has reached the disk when the call returns, and
// a failed write leaves the file as it was. A write that changes nothing
// (the file holds the value already) leaves the file untouched, without
// taking the lock.
//
// Only a regular file within platform::SettingsFileLimit whose text can be
// decoded (see decodeText) is read; any other is read as a missing one, and
// is never written over. No write makes the file larger than the limit.
#include <QString>
#include <QStringList>

#include <vector>

namespace platform {

QString readProfileString(const QString& file, const QString& section, const QString& key, const QString& def,
                          int bufferLength);

// True when the file has the key in the section (even with an empty value).
bool profileKeyExists(const QString& file, const QString& section, const QString& key);

// Why the file cannot be read ("keine gewöhnliche Datei", "zu groß …");
// empty when it is readable or missing.
QString profileUnreadableReason(const QString& file);

// The value a reader gets for a key written with `value`.
QString profileValueAsRead(const QString& value, int bufferLength);

// Writes Key=value (value written as given, also when empty). False when the
// file could not be read or written; `reason` then gets the German reason.
// The file is read, changed and written under a lock file beside it
// ("<file>.lock"), so two instances writing at once lose no key.
//
// A lock file whose program on this computer has ended, or one older than
// 30 seconds that nobody here holds, is removed without a question where the
// program may open it for writing (Qt's rule for stale locks). Any other lock
// file that no running program on this computer holds (an empty one, one from
// another computer, a link that points nowhere, a write-protected file,
// another user's file) is put to the user after a short wait, naming what it
// is: where the program can remove it (it may write the folder), "Wiederholen"
// removes it and tries again and "Abbrechen" gives up the write with
// profileWriteDeclined() as the reason; where it cannot, one message says why
// and the write is given up with the same reason. Anything else
// at the lock file's name (a folder, a FIFO, a socket) is never opened nor
// removed: the write is given up at once, with one message naming it and the
// same reason.
bool writeProfileString(const QString& file, const QString& section, const QString& key, const QString& value,
                        QString* reason = nullptr);

struct ProfileEntry {
    QString section;
    QString key;
    QString value;
};
// The entries written in order as by writeProfileString, but with one lock,
// one read-modify-write and one replacement of the file.
bool writeProfileStrings(const QString& file, const std::vector<ProfileEntry>& entries,
                         QString* reason = nullptr);

// The reason of a write the user gave up at the lock-file question; the user
// needs no further message about it.
QString profileWriteDeclined();

// Removes the key's line; true also when there was nothing to remove.
bool deleteProfileKey(const QString& file, const QString& section, const QString& key);
// Removes the section with all its lines.
bool deleteProfileSection(const QString& file, const QString& section);

} // namespace platform
