#include "rules/Tarif.h"

#include "rules/Grundwerte.h"

#include <algorithm>
#include <cmath>

namespace rules {

namespace {

// How a zone's formula is evaluated. The cut forms reproduce the tax tables,
// which cut the intermediate products to three decimals.
enum class Form : std::uint8_t { Linear, Plain, Truncating, HalfTruncating };

// Where a fractional income between n - 1 and n falls when n starts a zone:
// the older routines test x > n - 1 (upper zone), the newer ones x >= n.
enum class Grenze : std::uint8_t { UeberVorgaenger, AbErstem };

struct Zone {
    double ab = 0; // first whole amount of the zone
    Form form = Form::Plain;
    double offset = 0; // subtracted from x before dividing by 10 000
    double a = 0, b = 0, c = 0;
    double a1000 = 0; // 1000 * a (linear: 1000 * rate), the constant of the cut forms
    // The same constants as whole numbers (a and c in hundredths) for the exact
    // evaluation; false where a1000 is not whole (single-precision years).
    bool ganzzahlig = true;
    std::int64_t a100 = 0, bGanz = 0, c100 = 0, a1000Ganz = 0, offsetGanz = 0;
};

struct Version {
    int anzahl = 0;
    Zone zonen[4];
};

Zone zone(double ab, Form form, double offset, double a, double b, double c, double a1000, bool ganzzahlig) {
    Zone z{ab, form, offset, a, b, c, a1000, ganzzahlig};
    z.a100 = std::llround(a * 100);
    z.bGanz = std::llround(b);
    z.c100 = std::llround(c * 100);
    z.a1000Ganz = std::llround(a1000);
    z.offsetGanz = std::llround(offset);
    return z;
}

Zone quad(double ab, double offset, double a, double b, double c, Form form) {
    return zone(ab, form, offset, a, b, c, std::round(a * 1000.0), true);
}

// 1996-1998 held their leading coefficients in single precision and scaled
// them by 1000 before the cut, so the constant is not quite whole.
Zone quadSingle(double ab, double offset, float a, double b, double c) {
    return zone(ab, Form::Truncating, offset, double(a), b, c, double(a) * 1000.0, false);
}

Zone linear(double ab, double rate1000, double k) {
    return zone(ab, Form::Linear, 0, 0, 0, k, rate1000, true);
}

Version version(std::initializer_list<Zone> zonen) {
    Version v;
    for (const Zone& z : zonen)
        v.zonen[v.anzahl++] = z;
    return v;
}

// The layout shared by every tariff from 2005: zone 2 from G + 1, zone 3
// from Z3, 42 % from Z4 and (from 2007) 45 % from Z5.
Version version2005(double G, double A, double B, double Z3, double C, double E, double Z4, double K4,
                    double Z5 = 0, double K5 = 0) {
    Version v = version({quad(G + 1, G, A, B, 0, Form::Plain), quad(Z3, Z3 - 1, C, 2397, E, Form::Plain),
                         linear(Z4, 420, K4)});
    if (Z5 > 0) v.zonen[v.anzahl++] = linear(Z5, 450, K5);
    return v;
}

const Version V1992 = version({linear(5617, 190, 1067), quad(8154, 8100, 151.94, 1900, 472, Form::Truncating),
                               linear(120042, 530, 22842)});
const Version V1996 = version({quadSingle(12096, 12042, 86.63f, 2590, 0),
                               quadSingle(55728, 55674, 151.91f, 3346, 12949), linear(120042, 530, 22842)});
const Version V1998 = version({quadSingle(12366, 12312, 91.19f, 2590, 0),
                               quadSingle(58644, 58590, 151.96f, 3434, 13938), linear(120042, 530, 22843)});
const Version V1999 =
    version({quad(13068, 13014, 350.35, 2390, 0, Form::Truncating),
             quad(17064, 17010, 101.31, 2670, 1011, Form::Truncating),
             quad(66366, 66312, 151.93, 3669, 16637, Form::Truncating), linear(120042, 530, 22886)});
const Version V2000 =
    version({quad(13500, 13446, 262.76, 2290, 0, Form::HalfTruncating),
             quad(17496, 17442, 133.74, 2500, 957, Form::Truncating), linear(114696, 510, 20575)});
const Version V2001 =
    version({quad(14094, 14040, 387.89, 1990, 0, Form::Truncating),
             quad(18090, 18036, 142.49, 2300, 857, Form::Truncating), linear(107568, 485, 19299)});
const Version V2002 = version({quad(7236, 7200, 768.85, 1990, 0, Form::Plain),
                               quad(9252, 9216, 278.65, 2300, 432, Form::Plain), linear(55008, 485, 9872)});
const Version V2004 =
    version({quad(7665, 7664, 793.10, 1600, 0, Form::Truncating),
             quad(12740, 12739, 265.78, 2405, 1016, Form::Plain), linear(52152, 450, 8845)});
const Version V2005 = version2005(7664, 883.74, 1500, 12740, 228.74, 989, 52152, 7914);
const Version V2007 = version2005(7664, 883.74, 1500, 12740, 228.74, 989, 52152, 7914, 250001, 15414);
// Tarif2007 tests the 45 % zone with x > 250 001; both zones give the same tax there.
const Version V2007Funktion = version2005(7664, 883.74, 1500, 12740, 228.74, 989, 52152, 7914, 250002, 15414);
const Version V2009 = version2005(7834, 939.68, 1400, 13140, 228.74, 1007, 52552, 8064, 250401, 15576);
const Version V2010 = version2005(8004, 912.17, 1400, 13470, 228.74, 1038, 52882, 8172, 250731, 15694);
const Version V2013 = version2005(8130, 933.70, 1400, 13470, 228.74, 1014, 52882, 8196, 250731, 15718);
const Version V2014 = version2005(8354, 974.58, 1400, 13470, 228.74, 971, 52882, 8239, 250731, 15761);
const Version V2015 =
    version2005(8472, 997.60, 1400, 13470, 228.74, 948.68, 52882, 8261.29, 250731, 15783.19);
const Version V2016 =
    version2005(8652, 993.62, 1400, 13670, 225.40, 952.48, 53666, 8394.14, 254447, 16027.52);
const Version V2017 =
    version2005(8820, 1007.27, 1400, 13770, 223.76, 939.57, 54058, 8475.44, 256304, 16164.53);
const Version V2018 =
    version2005(9000, 997.80, 1400, 13997, 220.13, 948.49, 54950, 8621.75, 260533, 16437.70);
const Version V2019 =
    version2005(9168, 980.14, 1400, 14255, 216.16, 965.58, 55961, 8780.90, 265327, 16740.68);
const Version V2020 =
    version2005(9408, 972.87, 1400, 14533, 212.02, 972.79, 57052, 8963.74, 270501, 17078.74);
const Version V2021 =
    version2005(9744, 995.21, 1400, 14754, 208.85, 950.96, 57919, 9136.63, 274613, 17374.99);
const Version V2022 =
    version2005(9984, 1008.70, 1400, 14927, 206.43, 938.24, 58597, 9267.53, 277826, 17602.28);
const Version V2022neu =
    version2005(10347, 1088.67, 1400, 14927, 206.43, 869.32, 58597, 9336.45, 277826, 17671.20);
const Version V2023 =
    version2005(10908, 979.18, 1400, 16000, 192.59, 966.53, 62810, 9972.98, 277826, 18307.73);
const Version V2024 =
    version2005(11604, 922.98, 1400, 17006, 181.19, 1025.38, 66761, 10602.13, 277826, 18936.88);
const Version V2024neu =
    version2005(11784, 954.80, 1400, 17006, 181.19, 991.21, 66761, 10636.31, 277826, 18971.06);
const Version V2025 =
    version2005(12096, 932.30, 1400, 17444, 176.64, 1015.13, 68481, 10911.92, 277826, 19246.67);
const Version V2026 =
    version2005(12348, 914.51, 1400, 17800, 173.10, 1034.87, 69879, 11135.63, 277826, 19470.38);

bool imZonenbereich(double x, double ab, Grenze grenze) {
    return grenze == Grenze::UeberVorgaenger ? x > ab - 1 : x >= ab;
}

std::int64_t floorDiv(std::int64_t n, std::int64_t d) {
    const std::int64_t q = n / d;
    return (n % d != 0 && (n < 0) != (d < 0)) ? q - 1 : q;
}

// Whole incomes are evaluated exactly in integers: every constant has at most
// two decimals and u = (x - offset) / 10 000, so a binary floating-point
// evaluation could land one unit low where the tax is exactly whole.
double zonensteuerGanz(const Zone& z, Form form, std::int64_t x) {
    if (form == Form::Linear) return double(floorDiv(x * z.a1000Ganz * 100 - z.c100 * 1000, 100000));
    const std::int64_t d = x - z.offsetGanz;
    switch (form) {
    case Form::Plain:
        return double(floorDiv(z.a100 * d * d + z.bGanz * d * 1000000 + z.c100 * 100000000, 10000000000));
    case Form::Truncating: {
        const std::int64_t p = floorDiv(d * z.a1000Ganz, 10000); // thousandths
        const std::int64_t q = floorDiv((p + 1000 * z.bGanz) * d, 10000);
        return double(floorDiv(q * 100 + z.c100 * 1000, 100000));
    }
    case Form::HalfTruncating: {
        const std::int64_t p = floorDiv(d * z.a1000Ganz, 10000);
        return double(floorDiv((p + 1000 * z.bGanz) * d + z.c100 * 100000, 10000000));
    }
    case Form::Linear:
        break;
    }
    return 0;
}

double zonensteuerReell(const Zone& z, Form form, double x) {
    if (form == Form::Linear) return std::floor(std::floor(x * z.a1000) / 1000 - z.c);
    const double u = (x - z.offset) / 10000;
    switch (form) {
    case Form::Plain:
        return std::floor((z.a * u + z.b) * u + z.c);
    case Form::Truncating: {
        const double p = std::floor(u * z.a1000) / 1000;
        return std::floor(std::floor((p + z.b) * 1000 * u) / 1000 + z.c);
    }
    case Form::HalfTruncating:
        return std::floor((std::floor(u * z.a1000) / 1000 + z.b) * u + z.c);
    case Form::Linear:
        break;
    }
    return 0;
}

// The tax of the zone that x falls into, rounded down; 0 in the tax-free zone.
// `immerAbschneiden` evaluates every quadratic zone in the truncating form.
double zonenwert(const Version& v, double x, Grenze grenze, bool immerAbschneiden) {
    int i = -1;
    while (i + 1 < v.anzahl && imZonenbereich(x, v.zonen[i + 1].ab, grenze))
        ++i;
    if (i < 0) return 0;
    const Zone& z = v.zonen[i];
    Form form = z.form;
    if (immerAbschneiden && form != Form::Linear) form = Form::Truncating;
    if (z.ganzzahlig && x == std::floor(x) && x < 1e9) return zonensteuerGanz(z, form, std::int64_t(x));
    return zonensteuerReell(z, form, x);
}

// The factor of the class IV method has at most three decimals; taken as a
// six-decimal number the product is exact, where binary floating point drops
// whole products such as 5 130 x 0.7 = 3 591 one unit low.
double mitFaktor(double steuer, double faktor) {
    const double millionstel = std::round(faktor * 1e6);
    if (std::abs(faktor * 1e6 - millionstel) < 1e-6 && steuer < 1e12)
        return double(floorDiv(std::int64_t(steuer) * std::int64_t(millionstel), 1000000));
    return std::floor(steuer * faktor);
}

bool ersteVersion2022() {
    return grundwerte().Rechenmonat < 6;
}

const Version* versionDesJahres(std::int16_t jahr) {
    if (jahr >= 92 && jahr <= 95) return &V1992;
    if (jahr == 96 || jahr == 97) return &V1996;
    if (jahr == 98) return &V1998;
    if (jahr == 99) return &V1999;
    if (jahr == 100) return &V2000;
    if (jahr == 101) return &V2001;
    if (jahr == 102 || jahr == 103) return &V2002;
    if (jahr == 104) return &V2004;
    if (jahr == 105 || jahr == 106) return &V2005;
    if (jahr == 107 || jahr == 108) return &V2007;
    if (jahr == 109) return &V2009;
    if (jahr >= 110 && jahr <= 112) return &V2010;
    switch (jahr) {
    case 113:
        return &V2013;
    case 114:
        return &V2014;
    case 115:
        return &V2015;
    case 116:
        return &V2016;
    case 117:
        return &V2017;
    case 118:
        return &V2018;
    case 119:
        return &V2019;
    case 120:
        return &V2020;
    case 121:
        return &V2021;
    case 122:
        return ersteVersion2022() ? &V2022 : &V2022neu;
    case 123:
        return &V2023;
    case 124:
        return &V2024;
    case 125:
        return &V2025;
    case 126:
        return &V2026;
    default:
        return nullptr;
    }
}

// A yearly tariff function: 0 up to G, otherwise the truncating form cut to
// whole units.
double tariffunktion(const Version& v, double x, Grenze grenze) {
    const double xs = static_cast<float>(x);
    if (xs <= v.zonen[0].ab - 1) return 0;
    return std::max(zonenwert(v, xs, grenze, true), 0.0);
}

double faktorTarif2024(const Version& v, double x, double faktor) {
    const double xs = static_cast<float>(x);
    if (xs < v.zonen[0].ab) return 0;
    return mitFaktor(std::max(zonenwert(v, xs, Grenze::AbErstem, false), 0.0), faktor);
}

// The 1994/1995 additional table: below the upper limit the tax climbs steeply
// from 0 so that the subsistence minimum stays free.
double zusatztabelle(double t, double x, std::int16_t jahr) {
    const bool j94 = jahr == 94;
    const double oben = j94 ? 13607 : 15173;
    if (x > oben) return t;
    const double unten = j94 ? 11069 : 11555;
    if (x <= unten) return 0;
    const double T = std::floor(std::max(t, 0.0));
    return j94 ? std::floor((T - 1038) * 3) : std::floor((T - 1135) * 2.5);
}

} // namespace

double Grundtarif(double x, std::int16_t jahr, std::int16_t flag, double& faktor) {
    if (jahr < 110) faktor = 1.0;
    double xs = static_cast<float>(x);
    // 2001-2003: the middle of the table step to which the wage tax cut the income.
    if (jahr == 101)
        xs += 27;
    else if (jahr == 102 || jahr == 103)
        xs += 18;

    const Version* v = versionDesJahres(jahr);
    if (!v) return 0;
    const Grenze grenze = jahr <= 113 ? Grenze::UeberVorgaenger : Grenze::AbErstem;

    double t;
    if (jahr == 124 && grundwerte().Rechenmonat == 12) {
        // December 2024: the year's tax on the raised tariff less what eleven
        // months already withheld too much under the first one.
        if (xs < 11605) return 0;
        const double t1 = zonenwert(V2024, xs, grenze, false);
        const double t2 = zonenwert(V2024neu, xs, grenze, false);
        t = t2 - 11 * (t1 - t2);
    } else {
        t = zonenwert(*v, xs, grenze, false);
    }

    if ((jahr == 94 || jahr == 95) && flag == 0) t = zusatztabelle(t, xs, jahr);
    if (jahr <= 95) return std::floor(t);
    return mitFaktor(std::max(std::floor(t), 0.0), faktor);
}

double Tarif2001(double x) {
    return tariffunktion(V2001, x, Grenze::UeberVorgaenger);
}
double Tarif2002(double x) {
    return tariffunktion(V2002, x, Grenze::UeberVorgaenger);
}
double Tarif2004(double x) {
    return tariffunktion(V2004, x, Grenze::UeberVorgaenger);
}
double Tarif2005(double x) {
    return tariffunktion(V2005, x, Grenze::UeberVorgaenger);
}
double Tarif2007(double x) {
    return tariffunktion(V2007Funktion, x, Grenze::UeberVorgaenger);
}
double Tarif2009(double x) {
    return tariffunktion(V2009, x, Grenze::UeberVorgaenger);
}
double Tarif2010(double x) {
    return tariffunktion(V2010, x, Grenze::AbErstem);
}
double Tarif2013(double x) {
    return tariffunktion(V2013, x, Grenze::AbErstem);
}
double Tarif2014(double x) {
    return tariffunktion(V2014, x, Grenze::AbErstem);
}
double Tarif2015(double x) {
    return tariffunktion(V2015, x, Grenze::AbErstem);
}
double Tarif2016(double x) {
    return tariffunktion(V2016, x, Grenze::AbErstem);
}
double Tarif2017(double x) {
    return tariffunktion(V2017, x, Grenze::AbErstem);
}
double Tarif2018(double x) {
    return tariffunktion(V2018, x, Grenze::AbErstem);
}
double Tarif2019(double x) {
    return tariffunktion(V2019, x, Grenze::AbErstem);
}
double Tarif2020(double x) {
    return tariffunktion(V2020, x, Grenze::AbErstem);
}
double Tarif2021(double x) {
    return tariffunktion(V2021, x, Grenze::AbErstem);
}
double Tarif2022(double x) {
    return tariffunktion(ersteVersion2022() ? V2022 : V2022neu, x, Grenze::AbErstem);
}
double Tarif2023(double x) {
    return tariffunktion(V2023, x, Grenze::AbErstem);
}
double Tarif2024(double x) {
    return tariffunktion(V2024, x, Grenze::AbErstem);
}
double Tarif2024neu(double x) {
    return tariffunktion(V2024neu, x, Grenze::AbErstem);
}
double Tarif2025(double x) {
    return tariffunktion(V2025, x, Grenze::AbErstem);
}
double Tarif2026(double x) {
    return tariffunktion(V2026, x, Grenze::AbErstem);
}

double TarifDesJahres(double x, std::int16_t jahr) {
    switch (jahr) {
    case 101:
        return Tarif2001(x);
    case 102:
    case 103:
        return Tarif2002(x);
    case 104:
        return Tarif2004(x);
    case 105:
    case 106:
        return Tarif2005(x);
    case 107:
    case 108:
        return Tarif2007(x);
    case 109:
        return Tarif2009(x);
    case 110:
    case 111:
    case 112:
        return Tarif2010(x);
    case 113:
        return Tarif2013(x);
    case 114:
        return Tarif2014(x);
    case 115:
        return Tarif2015(x);
    case 116:
        return Tarif2016(x);
    case 117:
        return Tarif2017(x);
    case 118:
        return Tarif2018(x);
    case 119:
        return Tarif2019(x);
    case 120:
        return Tarif2020(x);
    case 121:
        return Tarif2021(x);
    case 122:
        return Tarif2022(x);
    case 123:
        return Tarif2023(x);
    case 124:
        return Tarif2024(x);
    case 125:
        return Tarif2025(x);
    case 126:
        return Tarif2026(x);
    default:
        return 0;
    }
}

double Tarif2024Faktor(double x, std::int16_t, std::int16_t, double faktor) {
    return faktorTarif2024(V2024, x, faktor);
}

double Tarif2024neuFaktor(double x, std::int16_t, std::int16_t, double faktor) {
    return faktorTarif2024(V2024neu, x, faktor);
}

} // namespace rules
