#pragma once
// Helpers shared by the writers and readers of record files (data files,
// profiles, fine-print files).
#include <QByteArray>
#include <QString>

namespace platform {
class RecordWriter;
}

#include <vector>

namespace storage {

// A double quote cannot stand inside a quoted field of the record format (it
// would end the field early and shift every later field), so it is written
// as an apostrophe.
inline QString satzfeldText(QString text) {
    return text.replace(QLatin1Char('"'), QLatin1Char('\''));
}

// Control characters other than line ends, tabs and the old end-of-file mark
// do not occur in a record file; a file holding them is of some other kind and
// its bytes mean nothing to the user.
bool binaereDaten(const QByteArray& bytes);

// The number of fields of each record (line) of the file, counting commas
// outside quotes; blank lines are passed over.
std::vector<int> felderJeSatz(const QByteArray& bytes);

// Creates or replaces the file with the writer's records; the old file stays
// when writing fails. Returns an empty text on success, else a German message
// naming the file.
QString satzdateiSpeichern(const platform::RecordWriter& w, const QString& pfad);

} // namespace storage
