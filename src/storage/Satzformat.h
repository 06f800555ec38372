#pragma once
// Helpers shared by the writers and readers of record files (data files,
// profiles, fine-print files).
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace platform {
class RecordWriter;
}

#include <vector>

namespace storage {

// Control characters other than line ends, tabs and the old end-of-file mark
// do not occur in a record file; a file holding them is of some other kind and
// its bytes mean nothing to the user.
inline bool satzfremdesZeichen(char16_t c) {
    return c < 0x20 && c != u'\r' && c != u'\n' && c != u'\t' && c != 0x1A;
}

// A text as a field of a record file. A double quote cannot stand inside a
// quoted field (it would end the field early and shift every later field), so
// it is written as an apostrophe; a control character the readers refuse
// (pasted into a box, say) as a blank, so that the file can be read again.
inline QString satzfeldText(QString text) {
    for (QChar& c : text) {
        if (c == QLatin1Char('"'))
            c = QLatin1Char('\'');
        else if (satzfremdesZeichen(c.unicode()))
            c = QLatin1Char(' ');
    }
    return text;
}

// The message for a file that could not be read at all: its name and the
// reason the reader gave ("Datei nicht gefunden", "zu groß …").
inline QString dateiNichtLesbar(const QString& name, const QString& grund) {
    return QStringLiteral("Die Datei \"%1\" kann nicht geöffnet werden (%2)!").arg(name, grund);
}

// The question before saving texts a record file cannot hold as typed:
// characters outside Windows-1252 (stored as "?"), the double quote (stored
// as an apostrophe) and control characters (stored as blanks), each named
// once with what it becomes. Empty when every text is stored as it is.
QString zeichenverlustFrage(const QStringList& texte);

// True when the bytes hold such a character.
bool binaereDaten(const QByteArray& bytes);

// The number of fields of each record (line) of the file as the record
// reader takes them: a quote opens a text only at the start of a field. A
// blank line inside the file is a record of one empty field; blank lines at
// the end are passed over.
std::vector<int> felderJeSatz(const QByteArray& bytes);

// A message that a file could not be written, with the reason on a line of
// its own ("Grund: Datenträger voll").
QString mitGrund(const QString& meldung, const QString& grund);

// Creates or replaces the file with the writer's records; the old file stays
// when writing fails. Returns an empty text on success, else a German message
// naming the file and the reason.
QString satzdateiSpeichern(const platform::RecordWriter& w, const QString& pfad);

} // namespace storage
