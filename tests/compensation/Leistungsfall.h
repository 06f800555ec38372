#pragma once
// A case for the benefit losses: the year values as the scenario run leaves
// them, and the results window's rows as typed captions.
#include "ErgebnisVorlage.h"
#include "analysis/Analysewerte.h"
#include "rules/Betragstexte.h"
#include "rules/Grundwerte.h"
#include "rules/Jahrestabellen.h"
#include "rules/Rechenjahr.h"

namespace testsupport {

// The calculation year (full year) and month, a birth date and class I.
inline void leistungsjahr(int jahr, int monat = 1) {
    rules::grundwerte().Rechenmonat = static_cast<std::int16_t>(monat);
    rules::SVWerteLaden();
    rules::Rechenjahrsetzen(static_cast<std::int16_t>(jahr - 1900));
    auto& f = analysis::falleingaben();
    f.Falljahr = static_cast<std::int16_t>(jahr - 1900);
    f.Geburtsdatumtext = QStringLiteral("01.02.1985");
    f.FallStKlasse = 1;
    f.FallFaktor = 1; // as the input window loads it
}

// Rows 8 (pay liable to insurance) and 17 (net pay) before and after, the
// BAV payment and the net effect.
inline void leistungszeilen(ErgebnisVorlage& e, double svVorher, double nettoVorher, double svNachher,
                            double nettoNachher, double bav = 100, double nettowirkung = -45.5) {
    e.bisher[8] = rules::BetragFormat(svVorher);
    e.bisher[17] = rules::BetragFormat(nettoVorher);
    e.neu[8] = rules::BetragFormat(svNachher);
    e.neu[17] = rules::BetragFormat(nettoNachher);
    e.bisher[20] = rules::BetragFormat(bav);
    e.netto = rules::BetragFormat(nettowirkung);
}

} // namespace testsupport
