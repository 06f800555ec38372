#pragma once
// The calculation year and month and the money-display values that nearly
// every routine reads.
#include <QString>

#include <cstdint>

namespace rules {

struct Grundwerte {
    std::int16_t Rechenjahr = 126; // year - 1900: 92 = 1992 ... 126 = 2026; below 102 DM
    std::int16_t Rechenmonat = 1;  // 1 ... 12
    std::int16_t EuroAlsText = 0;  // 0: suffix "  €", otherwise "EUR"
    float Eurokurs = 1.95583f;     // DM per euro
    QString Einstellungsordner;    // the user's settings folder
    QString IniDatei;              // the settings file in it
    QString Datenordner;           // the data folder
};

Grundwerte& grundwerte();

// True when a rule that starts in `jahr` (year - 1900) at month `monat`
// applies to the calculation year and month.
bool abMonat(int jahr, int monat);

} // namespace rules
