#include "rules/Kirchensteuer.h"
#include "platform/Programmzustand.h"

#include "rules/Betragstexte.h"
#include "rules/Grundwerte.h"
#include "rules/Jahrescodes.h"
#include "rules/Rechenjahr.h"

#include <cmath>

namespace rules {

namespace {

// Minimum church tax per month: DM years, 2002-2014, from 2015.
struct Mindestzeile {
    std::int16_t rechtskreis;
    std::int16_t land;
    float dm, bis2014, ab2015;
};
constexpr Mindestzeile kMindest[] = {
    {0, 0, 0.6f, 0.3f, 0},      // Baden-Württemberg
    {0, 4, 0.6f, 0.3f, 0.3f},   // Hamburg
    {0, 5, 0.3f, 0.15f, 0.15f}, // Hessen
    {0, 6, 0.6f, 0.3f, 0},      // Niedersachsen
    {0, 10, 0.6f, 0.3f, 0.3f},  // Schleswig-Holstein
    {1, 2, 0, 0.3f, 0.3f},      // Mecklenburg-Vorpommern
    {1, 3, 0.6f, 0.3f, 0.3f},   // Sachsen
    {1, 4, 0, 0.3f, 0.3f},      // Sachsen-Anhalt
    {1, 5, 0.6f, 0.3f, 0.3f},   // Thüringen
};

constexpr std::int16_t kSchleswigHolstein = 10;

} // namespace

Steuerpauschalen& steuerpauschalen() {
    static Steuerpauschalen s;
    return s;
}
[[maybe_unused]] const bool steuerpauschalenRegistriert =
    platform::zustandBeimStart("rules::steuerpauschalen", steuerpauschalen);

void Kirchenminipassung() {
    const auto& e = jahreseingaben();
    if (e.Rechtskreis != 0 && e.Rechtskreis != 1) return;
    const int jahr = grundwerte().Rechenjahr;
    auto& s = steuerpauschalen();

    float mindest = 0;
    for (const auto& z : kMindest)
        if (z.rechtskreis == e.Rechtskreis && z.land == e.Landnummer)
            mindest = jahr < 102 ? z.dm : (jahr < 115 ? z.bis2014 : z.ab2015);
    s.MindestKirchensteuer = mindest;

    if (e.Rechtskreis == 0 && e.Landnummer == kSchleswigHolstein)
        s.MiniKirWert = jahr < 102 ? 0.6 : 0.3;
    else
        s.MiniKirWert = 0;
}

LandKirchensteuer KirchensteuerDesLandes(std::int16_t rechtskreis, std::int16_t landnummer,
                                         std::int16_t jahr) {
    // east: Berlin, Brandenburg, Mecklenburg-Vorpommern, Sachsen, Sachsen-Anhalt, Thüringen
    static constexpr LandKirchensteuer ost[] = {
        {9, 3.0f, 5, 0},    {9, 3.0f, 5, 0},    {9, 3.0f, 5, 0.3f},
        {9, 3.5f, 5, 0.3f}, {9, 3.5f, 5, 0.3f}, {9, 3.5f, 5, 0.3f},
    };
    // west: Baden-Württemberg ... Schleswig-Holstein
    static constexpr LandKirchensteuer west[] = {
        {8, 3.5f, 0, 0.3f}, {8, 0, 7, 0},        {9, 3.0f, 5, 0},    {9, 3.5f, 7, 0},
        {9, 3.0f, 4, 0.3f}, {9, 4.0f, 7, 0.15f}, {9, 3.5f, 6, 0.3f}, {9, 4.0f, 7, 0},
        {9, 4.0f, 7, 0},    {9, 4.0f, 7, 0},     {9, 3.0f, 6, 0.3f},
    };
    constexpr std::int16_t badenWuerttemberg = 0;
    if (rechtskreis == 1 && landnummer >= 0 && landnummer < 6) return ost[landnummer];
    if (rechtskreis != 0 || landnummer < 0 || landnummer > 10) return {};
    LandKirchensteuer k = west[landnummer];
    // Baden-Württemberg lowered its flat-rate church tax twice.
    if (landnummer == badenWuerttemberg)
        k.PauschKiStSatz = jahr < jahr2011 ? 6.5f : (jahr < jahr2018 ? 6.0f : 5.5f);
    return k;
}

double KirchensteuerKappung(float kappungSatz, float zvE) {
    // In whole numbers, so that binary noise cannot cost a cap of exactly
    // x,xx0 a cent: the rate in ten-thousandths of a point, the income taken
    // to cents in ten-thousandths of a euro. In cents the cap is
    // satz / 10^4 x einkommen / 10^4 / 12.
    const __int128 satz = std::llround(static_cast<double>(kappungSatz) * 10000.0);
    const __int128 einkommen = Centbetrag(static_cast<double>(zvE)).raw();
    constexpr __int128 nenner = 1'200'000'000;
    const __int128 produkt = satz * einkommen;
    __int128 cent = produkt / nenner;
    if (produkt % nenner != 0 && produkt < 0) --cent;
    return static_cast<double>(cent) / 100.0;
}

void Werbungskostensetzen(std::int16_t LStKlasse, float Versorgungsbezug,
                          platform::Currency SteuerbruttoMonat, std::int16_t KonstSteuersatzAn) {
    auto& s = steuerpauschalen();
    const int jahr = grundwerte().Rechenjahr;

    if (LStKlasse == 6) {
        s.WKPauschbetrag = 0;
    } else {
        float basis;
        if (jahr < 102)
            basis = 2000;
        else if (jahr < 104)
            basis = 1044;
        else if (jahr < 112)
            basis = 920;
        else if (jahr < 122)
            basis = 1000;
        else if (jahr == 122)
            basis = grundwerte().Rechenmonat < 6 ? 1000 : 1200;
        else
            basis = 1230;

        if (jahr < 105) {
            s.WKPauschbetrag = basis;
        } else {
            // From 2005 pension payments carry their own allowance of 102; a
            // gross below the pension payments leaves the allowance as it was.
            const float t = static_cast<float>(SteuerbruttoMonat.toDouble());
            const float v = Versorgungsbezug > 0 ? 102.0f : 0.0f;
            if (t > Versorgungsbezug) s.WKPauschbetrag = v + basis;
            if (t == Versorgungsbezug) s.WKPauschbetrag = v;
            if (Versorgungsbezug == 0) s.WKPauschbetrag = basis;
        }
    }
    if (KonstSteuersatzAn != 0) s.WKPauschbetrag = 0;

    if (auto* anzeige = lohnRegelAnzeige())
        anzeige->WerbungskostenZeigen(BetragGanzFormat(static_cast<double>(s.WKPauschbetrag)));
}

} // namespace rules
