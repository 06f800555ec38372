#include "rules/Rentnerbeitraege.h"

#include "rules/Beitraege.h"
#include "rules/Jahrescodes.h"
#include "rules/Versicherungsregeln.h"

namespace rules {

double VersorgungsbezugFreibetrag(std::int16_t jahr) {
    // monthly reference amount west: 3 185 (2020), 3 290 (2021, 2022),
    // 3 395 (2023), 3 535 (2024), 3 745 (2025), 3 955 (2026)
    switch (jahr) {
    case jahr2020:
        return 159.25;
    case jahr2021:
    case jahr2022:
        return 164.50;
    case jahr2023:
        return 169.75;
    case jahr2024:
        return 176.75;
    case jahr2025:
        return 187.25;
    case jahr2026:
        return 197.75;
    default:
        return 0;
    }
}

Rentnerbeitragssaetze RentnerBeitragssaetze(std::int16_t jahr, std::int16_t monat, float kvSatzFall,
                                            float kvZusatz, bool kinderlos) {
    Rentnerbeitragssaetze s;
    s.KVAllgemein = (jahr < jahr2009 && kvSatzFall > 0) ? kvSatzFall : KVStandardsatz(jahr, monat, false);
    const bool sonder = (jahr > jahr2005 || (jahr == jahr2005 && monat >= 7)) && jahr <= jahr2014;
    s.KVSonder = sonder ? 0.9f : 0.0f;
    s.KVZusatz = kvZusatz;
    // The care rate rose to 1.95 in July 2008; every other change within a
    // year is in the analysis rates.
    const PVAnalysesaetze pv = PVSaetzeAnalyse(jahr, monat, 0);
    s.PVSatz = jahr == jahr2008 ? (monat < 7 ? 1.7f : 1.95f) : pv.PVSatz;
    s.PVZuschlag = kinderlos ? pv.PVKinderlosSatz : 0.0f;

    s.KVZusatzRente = jahr < jahr2019 ? s.KVZusatz : s.KVZusatz / 2;
    s.KVRente = s.KVAllgemein / 2 + s.KVSonder + s.KVZusatzRente;
    s.PVRente = s.PVSatz + s.PVZuschlag;
    s.KVVersorgung = s.KVAllgemein + s.KVSonder + s.KVZusatz;
    s.PVVersorgung = s.PVSatz + s.PVZuschlag;
    s.Freibetrag = VersorgungsbezugFreibetrag(jahr);
    return s;
}

} // namespace rules
