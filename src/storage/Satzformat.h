#pragma once
// Helpers shared by the writers of record files (data files, profiles,
// fine-print files).
#include <QString>

namespace storage {

// A double quote cannot stand inside a quoted field of the record format (it
// would end the field early and shift every later field), so it is written
// as an apostrophe.
inline QString satzfeldText(QString text) {
    return text.replace(QLatin1Char('"'), QLatin1Char('\''));
}

} // namespace storage
