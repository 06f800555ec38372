/*
 * Computes contribution shares, picks the care and health rates in force for a period, and works
 * out the health and care amounts of voluntarily or privately insured employees. The rates of the
 * current case sit in one shared object, next to the year parameters and basic values read from
 * elsewhere. PflegeBeitragRechnen reads them and writes its four amounts back into the same
 * object, so the inputs must be set before it runs. Nearly all shares pass through
 * SVBeitragsanteil, which halves the rate it is given; callers therefore hand over total rates.
 */
#include "rules/Beitraege.h"
#include "platform/Programmzustand.h"

#include "platform/Numbers.h"
#include "rules/Betragstexte.h"
#include "rules/Grundwerte.h"
#include "rules/Jahrescodes.h"
#include "rules/Jahrestabellen.h"
#include "rules/Rechenjahr.h"

#include <cmath>
#include <cstdint>

namespace rules {

// The object is created on the first call, so the registration below can use it during static
// initialisation whatever the order of the translation units. Callers share this one mutable
// instance.
Beitragswerte& beitragswerte() {
    static Beitragswerte b;
    return b;
}
[[maybe_unused]] const bool beitragswerteRegistriert =
    platform::zustandBeimStart("rules::beitragswerte", beitragswerte);

namespace {

// A rate as meant: rates are given to at most four decimals of a point, and a
// single carries binary noise around them (3.05 is held as 3.0499999...).
std::int64_t zehntausendstel(float satz) {
    // 3.05 held as 3.0499999 becomes 30499.9995 and rounds to 30500, which removes the noise
    // before the exact arithmetic starts.
    return std::llround(static_cast<double>(satz) * 10000.0);
}

// Floor of a / b for b > 0.
__int128 abgerundet(__int128 a, __int128 b) {
    // C++ division cuts toward zero, so a negative quotient with a remainder has to go one lower:
    // -7 / 2 gives -3 and becomes -4.
    const __int128 q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

} // namespace

double SVBeitragsanteil(platform::Currency lohn, float grenze, float satz) {
    const std::int64_t s = zehntausendstel(satz);
    if (s == 0) return 0.0;
    const platform::Currency basis =
        lohn.toDouble() < static_cast<double>(grenze) ? lohn : platform::CCur(static_cast<double>(grenze));
    // basis x satz / 200 exactly, in cents: raw / 10^4 x s / 10^4 / 200 x 100,
    // rounded once, half up. A negative rate gives the magnitude of its share.
    constexpr __int128 nenner = 200'000'000;
    // A wage of 5000 with a ceiling of 4987.50 and a rate of 3.05 gives 49,875,000 x 30,500 /
    // 200,000,000 = 7605.94, rounded to 7606 cents or 76.06. The 128-bit type keeps the product
    // from overflowing for large amounts.
    const __int128 cent = abgerundet(__int128(basis.raw()) * s + nenner / 2, nenner);
    const double gerundet = static_cast<double>(cent) / 100.0;
    return s > 0 ? gerundet : -gerundet;
}

double ProzentVonGrenze(platform::Currency betrag, float grenze, float satz) {
    double x;
    if (betrag.toDouble() < static_cast<double>(grenze)) {
        // Amount times per cent is already the result in cents, so dropping the fraction here cuts
        // to the cent: 1000.55 x 1.3 = 1300.715 gives 13.00.
        x = platform::Int(betrag.toDouble() * static_cast<double>(satz)) / 100.0;
    } else {
        // on the ceiling the product stays in single precision
        const float produkt = grenze * satz;
        x = static_cast<float>(static_cast<float>(platform::Int(produkt)) / 100.0f);
    }
    return x < 0 ? 0.0 : x;
}

// The tests run from the newest period to the oldest and the first match wins. January to June
// 2023 fails the month test and so takes the 2022 pair, 3.05 and 0.35.
PVAnalysesaetze PVSaetzeAnalyse(std::int16_t jahr, std::int16_t monat, std::int16_t kinderCode) {
    // From July 2023 the surcharge or discount of the children code; from 2024
    // with the care rate of the year tables.
    if (jahr >= jahr2024) return {jahrestabellen().PVSatzTabelle(jahr - 91), PVKinderFaktor(kinderCode)};
    if (jahr == jahr2023 && monat >= 7) return {3.4f, PVKinderFaktor(kinderCode)};
    if (jahr >= jahr2022) return {3.05f, 0.35f};
    if (jahr >= jahr2019) return {3.05f, 0.25f};
    if (jahr >= jahr2017) return {2.55f, 0.25f};
    if (jahr >= jahr2015) return {2.35f, 0.25f};
    if (jahr >= jahr2013) return {2.05f, 0.25f};
    if (jahr >= jahr2009) return {1.95f, 0.25f};
    return {1.7f, 0.25f};
}

float PVZuschlagDesArbeitnehmers(std::int16_t jahr, std::int16_t monat, bool kinderlos,
                                 std::int16_t kinderCode) {
    if (jahr < jahr2005) return 0.0f;
    // Once this holds, `kinderlos` no longer matters and the children code alone decides: code 3
    // gives -0.25 in July 2023, but 0 in June unless the employee is childless.
    const bool fuerJeden = jahr > jahr2023 || (jahr == jahr2023 && monat >= 7);
    if (!fuerJeden && !kinderlos) return 0.0f;
    return PVSaetzeAnalyse(jahr, monat, kinderCode).PVKinderlosSatz;
}

float PVSatzDesJahres(std::int16_t jahr, std::int16_t monat) {
    // The rate changed within 2008, and the table lookup takes no month.
    if (jahr == jahr2008) return monat < 7 ? 1.7f : 1.95f;
    return jahrestabellen().PVSatzTabelle(jahr - 91);
}

// The code is the number of children under 25 plus 1, so the discount starts at code 3, two
// children. Codes 1 and 2 fall to the default.
float PVKinderFaktor(std::int16_t code) {
    switch (code) {
    case 0:
        return 0.6f;
    case 3:
        return -0.25f;
    case 4:
        return -0.5f;
    case 5:
        return -0.75f;
    case 6:
        return -1.0f;
    default:
        return 0.0f;
    }
}

QString PVKinderText(float wert, std::int16_t jahr, std::int16_t monat) {
    if (jahr < 123) return {};
    // a single prints with at most seven significant digits
    const QString zahl = platform::str(QString::number(static_cast<double>(wert), 'g', 7).toDouble());
    // A surcharge is printed from January 2023, a discount only from July 2023.
    const bool abJuli2023 = jahr > 123 || monat >= 7;
    if (wert > 0) return QStringLiteral(" PV-AN: + ") + zahl + QStringLiteral("%");
    if (wert < 0 && abJuli2023) return QStringLiteral(" PV-AN: ") + zahl + QStringLiteral("%");
    return {};
}

void PflegeBeitragRechnen(std::int16_t modus) {
    // Amounts entered by hand must stay as they are.
    if (modus == 0) return;
    auto& b = beitragswerte();
    const auto& p = jahresparameter();
    const platform::Currency bbg = platform::CCur(static_cast<double>(p.BBGKranken));

    if (modus >= 1 && modus <= 3) {
        // From 2019 the employer also pays half of the additional rate.
        const int e = grundwerte().Rechenjahr > 118 ? 1 : 0;
        // h1 is the rate the employer's subsidy is based on, h2 the rate of the whole
        // contribution. In 2016, with 14.6 and an additional 1.1, h1 is 14.6 and h2 is 15.7; from
        // 2019 both include the additional rate.
        const float h1 = b.KVSatz + static_cast<float>(e) * b.KVZusatzsatz;
        const float h2 =
            static_cast<float>(static_cast<double>(b.KVSatz) + 0.9 * b.VorJahr2015 * b.KVSonderbeitrag +
                               static_cast<double>(1 - b.VorJahr2015) * b.KVZusatzsatz);
        const double s1 = SVBeitragsanteil(bbg, p.BBGKranken, h1);
        const double s2 = SVBeitragsanteil(bbg, p.BBGKranken, h2);
        // Rounds a cent amount up to whole units: 845.30 becomes 846, while 845.00 stays 845.
        const auto aufgerundet = [](double x) { return platform::Int(x + 0.99); };
        switch (modus) {
        case 1:
            b.KVErstattung = platform::CCur(s1);
            b.FreiKVBeitrag = platform::CCur(aufgerundet(2 * s2));
            break;
        case 2:
            b.KVErstattung = platform::CCur(aufgerundet(2 * s1) / 2);
            b.FreiKVBeitrag = platform::CCur(aufgerundet(2 * s2));
            break;
        default:
            // Subsidy and the member's own share each rounded once; the
            // member's share bears what the subsidy leaves of the total rate.
            b.KVErstattung = platform::CCur(s1);
            // Since the share is halved, 2 x 15.7 - 14.6 = 16.8 charges the member 8.4, which is
            // 7.3 plus the full additional 1.1.
            b.FreiKVBeitrag =
                b.KVErstattung + platform::CCur(SVBeitragsanteil(bbg, p.BBGKranken, 2 * h2 - h1));
            break;
        }
        // The additional rate alone would still yield amounts, so both are cleared without a
        // general rate.
        if (b.KVSatz == 0) b.KVErstattung = b.FreiKVBeitrag = {};
    }

    // With a care rate of 3.4 the employer bears 1.7, under the Saxon split (3.4 - 1) / 2 = 1.2.
    const float agSatz = p.PVSatz - static_cast<float>(b.PVAufteilung) + 1;
    b.PVErstattung = platform::CCur(SVBeitragsanteil(bbg, p.BBGKranken, agSatz));
    // The surcharge is doubled because the share is halved afterwards: 3.4 + 2 x 0.6 = 4.6 charges
    // 2.3, under the Saxon split 2.8.
    const float anSatz = p.PVSatz + static_cast<float>(b.PVAufteilung - 1) +
                         static_cast<float>(2 * b.PVZuschlagAn * b.Ab2005) * b.PVZuschlag;
    const double anTeil = SVBeitragsanteil(bbg, p.BBGPflege, anSatz);
    b.FreiPVBeitrag = b.PVErstattung + platform::CCur(anTeil);
    // without care insurance the Saxon split leaves no subsidy either
    if (p.PVSatz == 0) b.FreiPVBeitrag = b.PVErstattung = {};
}

namespace {

struct Zusatzbeitrag {
    std::int16_t jahr;
    float satz;
};

// The average additional rates announced by the Federal Ministry of Health.
constexpr Zusatzbeitrag kDurchschnittlicheZusatzbeitraege[] = {
    {jahr2015, 0.9f}, {jahr2016, 1.1f}, {jahr2017, 1.1f}, {jahr2018, 1.0f},
    {jahr2019, 0.9f}, {jahr2020, 1.1f}, {jahr2021, 1.3f}, {jahr2022, 1.3f},
    {jahr2023, 1.6f}, {jahr2024, 1.7f}, {jahr2025, 2.5f}, {jahr2026, 2.9f},
};

} // namespace

float DurchschnittlicherZusatzbeitragssatz(std::int16_t jahr) {
    for (const auto& z : kDurchschnittlicheZusatzbeitraege)
        if (z.jahr == jahr) return z.satz;
    return 0.0f;
}

float GeringverdienerKVSatz(float kvSatz) {
    if (kvSatz == 0) return 0.0f;
    const std::int16_t jahr = grundwerte().Rechenjahr;
    // This test must come first, as years from 2015 also pass the July 2005 test and would get the
    // 0.9 points.
    if (jahr >= jahr2015) return kvSatz + DurchschnittlicherZusatzbeitragssatz(jahr);
    if (abMonat(jahr2005, 7)) return kvSatz + 0.9f;
    return kvSatz;
}

float KVZusatzsatzInKraft() {
    const auto& b = beitragswerte();
    return b.KVSatz == 0 ? 0.0f : b.KVZusatzsatz;
}

float KnappZuschlagInKraft() {
    const auto& p = jahresparameter();
    return p.RVSatz == 0 ? 0.0f : p.KnappZuschlag;
}

bool OhneSozialversicherung() {
    return jahreseingaben().SVPflicht == 0;
}

float PVSatzArbeitgeber() {
    const float satz = jahresparameter().PVSatz;
    // Without the test for 0 the Saxon split would turn a switched-off insurance into a rate of
    // -1.
    return satz == 0 ? 0.0f : satz - static_cast<float>(beitragswerte().PVAufteilung) + 1;
}

float PVKinderlosenzuschlag() {
    const auto& b = beitragswerte();
    // A discount for children is negative and counts as no surcharge here.
    if (b.Ab2005 == 0 || b.PVZuschlagAn == 0 || b.PVZuschlag <= 0) return 0.0f;
    return b.PVZuschlag;
}

float GeringverdienerPVSatz() {
    const float pvSatz = jahresparameter().PVSatz;
    if (pvSatz == 0) return 0.0f;
    return pvSatz + PVKinderlosenzuschlag();
}

float BAVBezugsgrenze(std::int16_t rechenjahr) {
    return jahrestabellen().BBGRentenTabelle(rechenjahr - 91, 0, 0);
}

} // namespace rules
