#include "rules/Jahrestabellen.h"
#include "platform/Programmzustand.h"

#include "rules/Grundwerte.h"

namespace rules {

namespace {

// One year of built-in figures; ceilings and limits in DM to 2001, in euro
// from 2002. The values of the months before a change within the year.
struct Jahreszeile {
    std::int16_t pauschsteuer;
    float rv, av, pv, knapp;
    float rvWest, rvOst, knWest, knOst; // pension ceilings, general and Knappschaft
    float kvWest, kvOst;
    float gWest, gOst, gKnWest, gKnOst; // low-earner limits
};

constexpr Jahreszeile kZeilen[TabellenJahre] = {
    // 1991
    {15, 17.7f, 6.8f, 0, 5.75f, 6500, 3400, 8000, 3400, 4875, 2250, 610, 320, 750, 400},
    {15, 17.7f, 6.3f, 0, 5.75f, 6800, 4800, 8400, 5900, 5100, 3600, 610, 370, 750, 450},
    {15, 17.5f, 6.5f, 0, 5.75f, 7200, 5300, 8900, 6500, 5400, 3975, 610, 450, 750, 560},
    {15, 19.2f, 6.5f, 0, 6.3f, 7600, 5900, 9400, 7300, 5700, 4425, 610, 480, 750, 590},
    {15, 18.6f, 6.5f, 1, 6.1f, 7800, 6400, 9600, 7800, 5850, 4800, 610, 500, 750, 610},
    // 1996
    {20, 19.2f, 6.5f, 1.7f, 6.3f, 8000, 6800, 9800, 8400, 6000, 5100, 610, 520, 750, 640},
    {20, 20.3f, 6.5f, 1.7f, 6.6f, 8200, 7100, 10100, 8700, 6150, 5325, 610, 520, 750, 640},
    {20, 20.3f, 6.5f, 1.7f, 6.6f, 8400, 7000, 10300, 8600, 6300, 5250, 620, 520, 750, 630},
    {20, 20.3f, 6.5f, 1.7f, 6.6f, 8500, 7200, 10400, 8800, 6375, 5400, 630, 530, 750, 640},
    {20, 19.3f, 6.5f, 1.7f, 6.3f, 8600, 7100, 10600, 8700, 6450, 5325, 630, 630, 750, 750},
    // 2001
    {20, 19.1f, 6.5f, 1.7f, 6.3f, 8700, 7300, 10700, 9000, 6525, 6525, 630, 630, 750, 750},
    {20, 19.1f, 6.5f, 1.7f, 6.3f, 4500, 3750, 5550, 4650, 3375, 3375, 325, 325, 385, 385},
    {20, 19.5f, 6.5f, 1.7f, 6.4f, 5100, 4250, 6250, 5250, 3450, 3450, 325, 325, 385, 385},
    {20, 19.5f, 6.5f, 1.7f, 6.4f, 5150, 4350, 6350, 5350, 3487.5f, 3487.5f, 400, 400, 400, 400},
    {20, 19.5f, 6.5f, 1.7f, 6.4f, 5200, 4400, 6400, 5400, 3525, 3525, 400, 400, 400, 400},
    // 2006
    {20, 19.5f, 6.5f, 1.7f, 6.4f, 5250, 4400, 6450, 5400, 3562.5f, 3562.5f, 400, 400, 400, 400},
    {20, 19.9f, 4.2f, 1.7f, 6.5f, 5250, 4550, 6450, 5550, 3562.5f, 3562.5f, 400, 400, 400, 400},
    {20, 19.9f, 3.3f, 1.7f, 6.5f, 5300, 4500, 6550, 5550, 3600, 3600, 400, 400, 400, 400},
    {20, 19.9f, 2.8f, 1.95f, 6.5f, 5400, 4550, 6650, 5600, 3675, 3675, 400, 400, 400, 400},
    {20, 19.9f, 2.8f, 1.95f, 6.5f, 5500, 4650, 6800, 5700, 3750, 3750, 400, 400, 400, 400},
    // 2011
    {20, 19.9f, 3, 1.95f, 6.5f, 5500, 4800, 6750, 5900, 3712.5f, 3712.5f, 400, 400, 400, 400},
    {20, 19.6f, 3, 1.95f, 6.4f, 5600, 4800, 6900, 5900, 3825, 3825, 400, 400, 400, 400},
    {20, 18.9f, 3, 2.05f, 6.2f, 5800, 4900, 7100, 6050, 3937.5f, 3937.5f, 450, 450, 450, 450},
    {20, 18.9f, 3, 2.05f, 6.2f, 5950, 5000, 7300, 6150, 4050, 4050, 450, 450, 450, 450},
    {20, 18.7f, 3, 2.35f, 6.1f, 6050, 5200, 7450, 6350, 4125, 4125, 450, 450, 450, 450},
    // 2016
    {20, 18.7f, 3, 2.35f, 6.1f, 6200, 5400, 7650, 6650, 4237.5f, 4237.5f, 450, 450, 450, 450},
    {20, 18.7f, 3, 2.55f, 6.1f, 6350, 5700, 7850, 7000, 4350, 4350, 450, 450, 450, 450},
    {20, 18.6f, 3, 2.55f, 6.1f, 6500, 5800, 8000, 7150, 4425, 4425, 450, 450, 450, 450},
    {20, 18.6f, 2.5f, 3.05f, 6.1f, 6700, 6150, 8200, 7600, 4537.5f, 4537.5f, 450, 450, 450, 450},
    {20, 18.6f, 2.4f, 3.05f, 6.1f, 6900, 6450, 8450, 7900, 4687.5f, 4687.5f, 450, 450, 450, 450},
    // 2021
    {20, 18.6f, 2.4f, 3.05f, 6.1f, 7100, 6700, 8700, 8250, 4837.5f, 4837.5f, 450, 450, 450, 450},
    {20, 18.6f, 2.4f, 3.05f, 6.1f, 7050, 6750, 8650, 8350, 4837.5f, 4837.5f, 450, 450, 450, 450},
    {20, 18.6f, 2.6f, 3.05f, 6.1f, 7300, 7100, 8950, 8700, 4987.5f, 4987.5f, 520, 520, 520, 520},
    {20, 18.6f, 2.6f, 3.4f, 6.1f, 7550, 7450, 9300, 9200, 5175, 5175, 538, 538, 538, 538},
    {20, 18.6f, 2.6f, 3.6f, 6.1f, 8050, 8050, 9900, 9900, 5512.5f, 5512.5f, 556, 556, 556, 556},
    // 2026
    {20, 18.6f, 2.6f, 3.6f, 6.1f, 8450, 8450, 10400, 10400, 5812.5f, 5812.5f, 603, 603, 603, 603},
};

constexpr int index(int jahr) {
    return jahr - ErsterTabellenjahr;
}

} // namespace

Jahrestabellen& jahrestabellen() {
    static Jahrestabellen t;
    return t;
}
[[maybe_unused]] const bool jahrestabellenRegistriert =
    platform::zustandBeimStart("rules::jahrestabellen", jahrestabellen);

namespace {

void fuellen(Jahrestabellen& t, int monat) {
    for (int i = 0; i < TabellenJahre; ++i) {
        const Jahreszeile& z = kZeilen[i];
        t.PauschsteuerTabelle(i) = z.pauschsteuer;
        t.RVSatzTabelle(i) = z.rv;
        t.AVSatzTabelle(i) = z.av;
        t.PVSatzTabelle(i) = z.pv;
        t.KnappZuschlagTabelle(i) = z.knapp;
        t.BBGRentenTabelle(i, 0, 0) = z.rvWest;
        t.BBGRentenTabelle(i, 1, 0) = z.rvOst;
        t.BBGRentenTabelle(i, 0, 1) = z.knWest;
        t.BBGRentenTabelle(i, 1, 1) = z.knOst;
        t.BBGKrankenTabelle(i, 0) = z.kvWest;
        t.BBGKrankenTabelle(i, 1) = z.kvOst;
        t.GeringGrenzeTabelle(i, 0, 0) = z.gWest;
        t.GeringGrenzeTabelle(i, 1, 0) = z.gOst;
        t.GeringGrenzeTabelle(i, 0, 1) = z.gKnWest;
        t.GeringGrenzeTabelle(i, 1, 1) = z.gKnOst;
        // Unemployment follows the general pension ceiling; the care ceiling
        // exists from 1995 and follows the health ceiling.
        for (int r = 0; r < 2; ++r) {
            t.BBGArbeitslosTabelle(i, r) = t.BBGRentenTabelle(i, r, 0);
            t.BBGPflegeTabelle(i, r) = i >= index(1995) ? t.BBGKrankenTabelle(i, r) : 0.0f;
        }
    }

    // Changes within a year: the month counts from the month of the change on,
    // so a month of 0 gives the values of the start of the year.
    if (monat >= 4) {
        t.RVSatzTabelle(index(1999)) = 19.5f;
        t.KnappZuschlagTabelle(index(1999)) = 6.4f;
        t.GeringGrenzeTabelle(index(1999), 1, 0) = 630;
        t.GeringGrenzeTabelle(index(1999), 1, 1) = 750;
    }
    if (monat >= 7) {
        t.PVSatzTabelle(index(2008)) = 1.95f;
        t.PVSatzTabelle(index(2023)) = 3.4f;
    }
    if (monat >= 10) {
        for (int r = 0; r < 2; ++r)
            for (int k = 0; k < 2; ++k)
                t.GeringGrenzeTabelle(index(2022), r, k) = 520;
    }
}

// The built-in tables differ only by the quarter a change within the year
// falls in; each is made once and copied whole, which leaves the cells the
// figures do not fill at zero as before.
const Jahrestabellen& vorlage(int monat) {
    static const std::array<Jahrestabellen, 4> vorlagen = [] {
        std::array<Jahrestabellen, 4> v{};
        const int ersterMonat[4] = {1, 4, 7, 10};
        for (int q = 0; q < 4; ++q)
            fuellen(v[q], ersterMonat[q]);
        return v;
    }();
    return vorlagen[monat >= 10 ? 3 : monat >= 7 ? 2 : monat >= 4 ? 1 : 0];
}

} // namespace

void SVWerteLaden() {
    jahrestabellen() = vorlage(grundwerte().Rechenmonat);
}

const Jahrestabellen& JahrestabellenDesMonats(int monat) {
    return vorlage(monat);
}

} // namespace rules
