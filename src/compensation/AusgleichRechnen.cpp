/*
 * Projects a monthly contribution to the pension start and weighs it against the statutory pension
 * lost on the way. The years from `LaufzeitBerechnen` feed the capital formula, and the capital
 * feeds the pension estimate, which reads fitted annuity values per 1000 of capital. The statutory
 * loss takes its own path, in whole numbers, from the drop in pay through yearly points to cents.
 * Amounts are rounded to cents between the steps, so a later figure can be recomputed from the
 * ones shown. The functions keep no state of their own; results that must last go into the one
 * record behind `ausgleichsergebnis`.
 */
#include "compensation/AusgleichRechnen.h"

#include "platform/Numbers.h"
#include "platform/Programmzustand.h"
#include "rules/Betragstexte.h"
#include "rules/Rentenregeln.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace compensation {

using platform::CCur;
using platform::Currency;

Ausgleichsergebnis& ausgleichsergebnis() {
    static Ausgleichsergebnis e;
    return e;
}
// The constant exists only to make the registration run during static initialisation; its value is
// not read here.
[[maybe_unused]] const bool ausgleichsergebnisRegistriert =
    platform::zustandBeimStart("compensation::ausgleichsergebnis", ausgleichsergebnis);

Laufzeit LaufzeitBerechnen(int startalter, int geburtsjahr, int analysejahr, int renteneintrittsalter,
                           Currency monatsbeitrag, Currency nettoaufwand) {
    Laufzeit l;
    l.RenteAbJahr = startalter + geburtsjahr;
    l.JahreBisBAVRente = std::int16_t(std::max(0, l.RenteAbJahr - analysejahr));
    // The age reached in the analysis year is taken off the retirement age: born 1970, analysed in
    // 2024, retiring at 67 gives 67 - 54 = 13 years.
    l.JahreBisGesetzRente = std::int16_t(std::max(0, renteneintrittsalter - (analysejahr - geburtsjahr)));
    l.Einzahlungssumme = monatsbeitrag * std::int64_t(l.JahreBisBAVRente * 12);
    l.NettoEinzahlungen = nettoaufwand * std::int64_t(l.JahreBisBAVRente * 12);
    return l;
}

// `zinsFaktor` is a fraction, not per cent. The 6.5 is (12 + 11 + ... + 1) / 12, the year's simple
// interest on twelve payments made at the start of each month. With 100 a month, 0.02 and 2 years:
// 100 x 12.13 x 2.02 = 2450.26.
Currency KapitalBerechnen(Currency monatsbeitrag, float zinsFaktor, int jahre, Currency einzahlungssumme) {
    const double r = zinsFaktor;
    if (!(r > 0)) return einzahlungssumme;
    // To cents as shown: the pension is estimated from the shown capital.
    return rules::Centbetrag(monatsbeitrag.toDouble() * (12 + 6.5 * r) * (std::pow(1 + r, jahre) - 1) / r);
}

namespace {

// Fitted annuity values: per row a cubic in the start age (a3 ... a0) times a
// cubic in the birth year (b3 ... b0). Rows 0-7 men, 8-15 women, each block
// for the payout rates 2.0, 2.5 ... 5.5 %. The birth-year cubic cancels
// heavily, so every digit counts and the sums run in double.
constexpr std::array<std::array<double, 8>, 16> Rententafel{{
    {4.81607e-5, -5.35985e-3, 0.22781, 0.944357, 1.01166e-8, -4.11346e-5, 4.1569e-2, 1.00584},
    {4.75954e-5, -5.43933e-3, 0.235989, 0.942719, 1.0203e-8, -4.14752e-5, 4.19243e-2, 1.00616},
    {4.72018e-5, -5.53169e-3, 0.244293, 0.941282, 1.02784e-8, -4.17699e-5, 4.22317e-2, 1.00652},
    {4.69632e-5, -5.63504e-3, 0.253022, 0.939347, 1.03063e-8, -4.18695e-5, 4.23384e-2, 1.00686},
    {4.6364e-5, -5.68462e-3, 0.258837, 0.937904, 1.04221e-8, -4.23283e-5, 4.2815e-2, 1.00697},
    {4.63384e-5, -5.7997e-3, 0.267399, 0.935867, 1.04312e-8, -4.23509e-5, 4.28434e-2, 1.0073},
    {4.64477e-5, -5.926e-3, 0.276575, 0.933581, 1.03826e-8, -4.21388e-5, 4.26311e-2, 1.00768},
    {4.60806e-5, -5.98359e-3, 0.282462, 0.932159, 1.04083e-8, -4.22304e-5, 4.27326e-2, 1.00798},
    {5.39818e-5, -6.21939e-3, 0.280428, 0.932062, 5.92433e-9, -2.40639e-5, 2.4133e-2, 1.00795},
    {3.65115e-5, -4.2472e-3, 0.1917, 0.94772, 8.44249e-9, -3.43892e-5, 3.48217e-2, 1.0024},
    {3.64224e-5, -4.35995e-3, 0.200158, 0.946261, 8.4452e-9, -3.4391e-5, 3.48369e-2, 1.00267},
    {3.6247e-5, -4.45407e-3, 0.207667, 0.94482, 8.44907e-9, -3.43967e-5, 3.48562e-2, 1.00284},
    {3.62957e-5, -4.56948e-3, 0.215923, 0.943268, 8.41357e-9, -3.42405e-5, 3.47081e-2, 1.00312},
    {3.62806e-5, -4.66947e-3, 0.223125, 0.941774, 8.40018e-9, -3.41752e-5, 3.46547e-2, 1.0033},
    {3.66595e-5, -4.81708e-3, 0.232828, 0.939726, 8.27525e-9, -3.36533e-5, 3.41296e-2, 1.00362},
    {3.63748e-5, -4.86903e-3, 0.237803, 0.938656, 8.26472e-9, -3.36009e-5, 3.4092e-2, 1.00378},
}};

} // namespace

std::optional<double> RentWert(std::int16_t startalter, std::int16_t geburtsjahr, float& zins,
                               std::int16_t geschlecht) {
    std::array<double, 8> v{};
    if (geschlecht == 0 || geschlecht == 1) {
        // Row order of `Rententafel`: men start at 0, women at 8. Any other code skips the sums
        // and leaves `v` at zero.
        const int block = geschlecht == 1 ? 0 : 8;
        const double a = startalter, y = geburtsjahr;
        for (int j = 0; j < 8; ++j) {
            const auto& k = Rententafel[block + j];
            v[j] = (k[0] * a * a * a + k[1] * a * a + k[2] * a + k[3]) *
                   (k[4] * y * y * y + k[5] * y * y + k[6] * y + k[7]);
        }
    }
    if (!(zins > 2)) zins = 2;
    if (zins > RentenzinsHoechstens) return std::nullopt;
    // The 0.01 keeps a rate stored just under a half step on its own row. A rate of 3.2 gives row
    // 2 (3.0 %), and f = 0.2 / 0.5 = 0.4 of the way to row 3. At 5.5 the row is 7 and d is 0, so
    // the return below comes before `v[i + 1]` could be read past the end.
    const int i = int(platform::Int(2.0 * zins - 4 + 0.01));
    const double p = 2 + 0.5 * i;
    const double d = zins - p;
    if (d < 0.01) return v[i];
    const double f = d / 0.5;
    if (f <= 0.99) return v[i] + f * (v[i + 1] - v[i]);
    return v[i + 1];
}

QString RentenzinsZuHochMeldung(float zins) {
    return QStringLiteral("Für einen Zins in der Rentenphase von ") + platform::str(zins) +
           QStringLiteral(
               " % gibt es keine Rentenwerte (höchstens 5,5 %)! Die BAV-Rente wird nicht geschätzt.");
}

std::optional<Currency> BAVRenteSchaetzen(Currency kapital, const Schaetzung& s, float& zins) {
    std::int16_t alter = s.startalter, jahr = s.geburtsjahr;
    if (!s.unisex) {
        const auto v = RentWert(alter, jahr, zins, s.geschlecht);
        if (!v) return std::nullopt;
        return rules::Centbetrag(kapital.toDouble() * ((1 - s.abschlag) * *v) / 1000);
    }
    // Both calls share `zins`, so a rate raised to 2 by the first is what the second sees. The
    // weights are not scaled here and must add up to 100: values of 4.2 and 3.8 at 50 each give
    // 4.0.
    const auto vm = RentWert(alter, jahr, zins, 1);
    const auto vf = RentWert(alter, jahr, zins, 0);
    if (!vm || !vf) return std::nullopt;
    return rules::Centbetrag(kapital.toDouble() *
                             ((s.frauProzent * *vf / 100 + s.mannProzent * *vm / 100) * (1 - s.abschlag)) /
                             1000);
}

namespace {
// n / d rounded to a whole number, halves away from zero (d > 0).
std::int64_t gerundet(std::int64_t n, std::int64_t d) {
    // Division truncates towards zero and the remainder takes the sign of `n`, hence the absolute
    // value: -7 / 2 gives q = -3, r = -1 and rounds to -4.
    const std::int64_t q = n / d, r = n % d;
    return 2 * (r < 0 ? -r : r) >= d ? q + (n < 0 ? -1 : 1) : q;
}
} // namespace

std::int64_t RentenpunkteJahr(Currency svMinderung) {
    // 12 x drop / average pay in 10^-5 points; the drop in 10^-4 euro.
    const auto durchschnitt = std::int64_t(rules::Durchschnittsentgelt);
    return gerundet(svMinderung.raw() * 12 * 10, durchschnitt);
}

Currency RentenlueckeBerechnen(Currency svMinderung, int jahre, int rechtskreis) {
    // The points as the pension-gap window shows them, the point's value in
    // cents, exactly: the gap is what those shown figures give.
    const std::int64_t wertCent = std::llround(double(rules::Rentenpunktwert(rechtskreis)) * 100);
    // Multiplying first and dividing once keeps the product exact. With 2667 hundred-thousandths,
    // 4000 cents and 10 years: 106680000 / 100000 = 1066.8, so 1067 cents.
    const std::int64_t cent = gerundet(RentenpunkteJahr(svMinderung) * wertCent * jahre, 100000);
    return Currency::fromRaw(cent * (Currency::Scale / 100));
}

} // namespace compensation
