#include "rules/Kindergeld.h"

#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "rules/Grundwerte.h"

#include <algorithm>

namespace rules {

namespace {

struct Kindergeldzeile {
    int bisJahr; // last year code of the row
    double erstes, zweites, drittes, weiteres;
};

// DM to 2001, euro from 2002. 2019 changes in July (own rows below).
constexpr Kindergeldzeile kKindergeld[] = {
    {95, 70, 130, 220, 240},
    {96, 200, 200, 300, 350},
    {98, 220, 220, 300, 350},
    {99, 250, 250, 300, 350},
    {101, 270, 270, 300, 350},
    {108, 154, 154, 154, 179},
    {109, 164, 164, 170, 195},
    {114, 184, 184, 190, 215},
    {115, 188, 188, 194, 219},
    {116, 190, 190, 196, 221},
    {117, 192, 192, 198, 223},
    {118, 194, 194, 200, 225},
    {120, 204, 204, 210, 235},
    {122, 219, 219, 225, 250},
    {124, 250, 250, 250, 250},
    // § 66 EStG: 255 euro in 2025, 259 euro from 2026 for every child
    {125, 255, 255, 255, 255},
    {126, 259, 259, 259, 259},
};
constexpr Kindergeldzeile kKindergeld2019Januar = {119, 194, 194, 200, 225};

const Kindergeldzeile& kindergeldZeile(int jahr) {
    if (jahr == 119 && grundwerte().Rechenmonat < 7) return kKindergeld2019Januar;
    for (const auto& z : kKindergeld)
        if (jahr <= z.bisJahr) return z;
    return kKindergeld[std::size(kKindergeld) - 1];
}

// Old-age relief from 2005, row 1 = 2005 (and earlier) ... 22 = 2026.
struct Entlastungszeile {
    double vfbAnteil, vfbHoechst, zuschlag, aebAnteil, aebHoechst;
};
constexpr Entlastungszeile kEntlastung[] = {
    {0.400, 3000, 900, 0.400, 1900}, {0.384, 2880, 864, 0.384, 1824}, {0.368, 2760, 828, 0.368, 1748},
    {0.352, 2640, 792, 0.352, 1672}, {0.336, 2520, 756, 0.336, 1596}, {0.320, 2400, 720, 0.320, 1520},
    {0.304, 2280, 684, 0.304, 1444}, {0.288, 2160, 648, 0.288, 1368}, {0.272, 2040, 612, 0.272, 1292},
    {0.256, 1920, 576, 0.256, 1216}, {0.240, 1800, 540, 0.240, 1140}, {0.224, 1680, 504, 0.224, 1064},
    {0.208, 1560, 468, 0.208, 988},  {0.192, 1440, 432, 0.192, 912},  {0.176, 1320, 396, 0.176, 836},
    {0.160, 1200, 360, 0.160, 760},  {0.152, 1140, 342, 0.152, 722},  {0.144, 1080, 324, 0.144, 684},
    {0.140, 1050, 315, 0.140, 665},  {0.136, 1020, 306, 0.136, 646},  {0.132, 990, 297, 0.132, 627},
    {0.128, 960, 288, 0.128, 608},
};

const Entlastungszeile& entlastungZeile(int index) {
    const int zeile = index <= 1 ? 1 : index; // "vor 2005" counts as 2005
    if (index < 0 || zeile > static_cast<int>(std::size(kEntlastung)))
        platform::raiseError(platform::ErrSubscript);
    return kEntlastung[zeile - 1];
}

// An amount given in cents, rounded up to the cent as the pension allowances are.
double centAufgerundet(double cent) {
    return platform::Int(cent + 0.99) / 100;
}

} // namespace

double KindergeldBetrag(float kinder, std::int16_t berechtigt, std::int16_t jahr) {
    const double n = platform::Int(static_cast<double>(kinder) + 0.5);
    if (berechtigt != -1 || n <= 0) return 0.0;
    const Kindergeldzeile& z = kindergeldZeile(jahr);
    double betrag = z.erstes;
    if (n >= 2) betrag += z.zweites;
    if (n >= 3) betrag += z.drittes;
    if (n > 3) betrag += (n - 3) * z.weiteres;
    return betrag;
}

double Versorgungsfreibetrag(std::int16_t jahr, std::int16_t ueber64, float versorgungsbezug,
                             platform::Currency lohnbasis, std::int16_t beginnIndex,
                             std::int16_t geburtsjahrIndex, platform::Currency sonderVersorgung,
                             platform::Currency januarVersorgung) {
    const double bezug = static_cast<double>(versorgungsbezug);
    if (jahr < 105) {
        // monthly amounts, 40 % each up to the DM or euro maximum
        double f = 0;
        if (bezug != 0) f = std::min(centAufgerundet(bezug * 100 * 0.4), jahr < 102 ? 500.0 : 256.0);
        double a = 0;
        if (ueber64 != 0)
            a = std::min(centAufgerundet((lohnbasis.toDouble() - bezug) * 100 * 0.4),
                         jahr < 102 ? 310.0 : 159.0);
        return a + f;
    }

    const Entlastungszeile& v = entlastungZeile(beginnIndex);
    const double basis = (januarVersorgung * 12 + sonderVersorgung).toDouble();
    const double f = std::min(centAufgerundet(v.vfbAnteil * basis * 100), v.vfbHoechst);
    const double z = std::min(v.zuschlag, basis - f);
    double a = 0;
    if (ueber64 != 0) {
        const Entlastungszeile& g = entlastungZeile(geburtsjahrIndex);
        a = std::min(platform::Int(g.aebAnteil * 12 * (lohnbasis.toDouble() - bezug) + 0.99), g.aebHoechst);
    }
    return (a + z + f) / 12;
}

} // namespace rules
