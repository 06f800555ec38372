#include "rules/Jahreswechsel.h"

#include "platform/Numbers.h"
#include "rules/Beitraege.h"
#include "rules/Jahrescodes.h"

namespace rules {

bool Eurojahr(int jahr) {
    return jahr >= ersterEuroJahr;
}

bool KVSatzGesetzlich(int jahr) {
    return jahr >= jahr2009;
}

float FesterKVSatz(int jahr, int monat, bool rentner) {
    // 15.5 % from January 2009, 14.9 % from July 2009 (economic stimulus),
    // 15.5 % again from 2011; the reduced rate is 0.6 points lower.
    if (jahr == jahr2009 && monat <= 6) return rentner ? 14.0f : 14.6f;
    if (jahr == jahr2009 || jahr == jahr2010) return rentner ? 13.4f : 14.0f;
    return rentner ? 14.0f : 14.6f;
}

bool KVSonderbeitragImSatz(int jahr, int monat) {
    const bool ab = jahr > jahr2005 || (jahr == jahr2005 && monat >= 7);
    return ab && jahr < jahr2015;
}

bool KVZusatzbeitragEinzeln(int jahr) {
    return jahr >= jahr2015;
}

bool PVKinderAbschlag(int jahr, int monat) {
    return jahr > jahr2023 || (jahr == jahr2023 && monat >= 7);
}

float PVZuschlagKinderlos(int jahr) {
    if (jahr < jahr2005) return 0;
    return jahr <= jahr2021 ? 0.25f : 0.35f;
}

float PVSatz2008(int monat) {
    return monat <= 6 ? 1.7f : 1.95f;
}

float PVSatz1996(int monat) {
    return monat <= 6 ? 1.0f : 1.7f;
}

bool RVFruehjahr1999(int monat) {
    return monat <= 3;
}

float RVSatz1999(int monat) {
    return RVFruehjahr1999(monat) ? 20.3f : 19.5f;
}

float GeringGrenzeOst1999(int monat, bool knappschaft) {
    if (knappschaft) return RVFruehjahr1999(monat) ? 640.0f : 750.0f;
    return RVFruehjahr1999(monat) ? 530.0f : 630.0f;
}

bool AlteMinijobRegeln(int jahr, int monat) {
    return jahr < jahr1999 || (jahr == jahr1999 && monat <= 3);
}

bool MinijobreformAb(int jahr, int monat) {
    return jahr > jahr2003 || (jahr == jahr2003 && monat >= 4);
}

float Geringfuegigkeitsgrenze2003(int monat) {
    return monat <= 3 ? 325.0f : 400.0f;
}

float SoliSatz1992(int monat) {
    return monat <= 6 ? 7.5f : 0.0f;
}

float BGGrenze(int jahr, float einstellung) {
    return jahr >= ersterEuroJahr ? einstellung : 144000.0f;
}

float KirchensteuersatzBremenHamburg(int jahr) {
    return jahr >= jahr2001 ? 9.0f : 8.0f;
}

float PauschKiStSatzWest(int landnummer, int jahr, float bisher) {
    switch (landnummer) {
    case 4: // Hamburg
        return jahr >= jahr2001 ? 4.0f : 4.5f;
    case 10: // Schleswig-Holstein
        return jahr >= jahr2001 ? 6.0f : 7.0f;
    case 0: // Baden-Württemberg
        if (jahr < jahr2005) return 7.0f;
        if (jahr < jahr2011) return 6.5f;
        return jahr < jahr2018 ? 6.0f : 5.5f;
    default:
        return bisher;
    }
}

float KonstSteuersatzVorgabe(int jahr) {
    if (jahr < jahr1996) return 0.19f;
    if (jahr < jahr1999) return 0.259f;
    if (jahr == jahr1999) return 0.239f;
    if (jahr == jahr2000) return 0.229f;
    if (jahr < jahr2004) return 0.199f;
    if (jahr == jahr2004) return 0.16f;
    if (jahr < jahr2009) return 0.15f;
    return 0.14f;
}

float BAVVierProzent(int jahr) {
    return BAVBezugsgrenze(static_cast<std::int16_t>(jahr)) * 0.04f;
}

float Aufstockung63Jahr(int jahr) {
    if (jahr < jahr2018) return 1800.0f;
    const double betrag = 12 * 0.04 * BAVBezugsgrenze(static_cast<std::int16_t>(jahr));
    return static_cast<float>(platform::toDouble(platform::formatWhole(betrag)));
}

} // namespace rules
