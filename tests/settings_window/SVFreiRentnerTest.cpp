// Free of social insurance (the SV-free managing director, a short-term
// employment): the age relief and the old-age pension ticked or unticked in
// the settings window choose a health rate for the insured, but such a
// person owes no contribution on either side whatever rate they choose.
#include "settings_window/OpFall.h"

#include "engine/Lohnrechnen.h"
#include "platform/UserInput.h"

#include <ostream>

using namespace xvktest;
using settings_window::Op;

namespace {

enum class Frei { Geschaeftsfuehrer, Kurzfristig };

struct Weg {
    const char* name;
    Frei frei;
    double brutto;
    bool ueber64, rente; // what stays ticked at the end
    bool abwaehlen;      // "über 64" ticked first and unticked again
};

void PrintTo(const Weg& w, std::ostream* os) {
    *os << w.name;
}

class SVFreiRentner : public OpFall, public ::testing::WithParamInterface<Weg> {};

TEST_P(SVFreiRentner, KeinBeitragAufKeinerSeite) {
    const Weg w = GetParam();
    netpay_window::Lohn& l = settings_window::lohn();
    l.GeldEingabe.setValue(static_cast<int>(w.brutto));
    if (w.frei == Frei::Geschaeftsfuehrer) l.VorPausch_MouseDown(0, platform::RightButton);
    Op& op = laden();
    if (w.frei == Frei::Kurzfristig) xvktest::mouseClick(op.Kurzfrist.widget());
    if (w.abwaehlen) {
        op.Jahr64.setValue(1);
        op.AltersrenteChk.setValue(1);
        op.Jahr64.setValue(0);
    }
    if (w.ueber64) op.Jahr64.setValue(1);
    if (w.rente) op.AltersrenteChk.setValue(1);
    op.Befehl1.click(); // "&Schließen"
    platform::windows().flushUnloaded();
    ASSERT_FALSE(geladen());

    l.GeldEingabe.setValue(static_cast<int>(w.brutto) + 1);
    l.GeldEingabe.setValue(static_cast<int>(w.brutto));
    const auto& r = engine::lohnergebnisse();
    EXPECT_EQ(r.KVBeitragAN, 0);
    EXPECT_EQ(r.PVBeitragAN, 0);
    EXPECT_EQ(r.RVBeitragAN, 0);
    EXPECT_EQ(r.AVBeitragAN, 0);
    EXPECT_EQ(r.ANAnteilSumme, 0);
    EXPECT_EQ(r.AGAnteilKV, 0);
    EXPECT_EQ(r.AGAnteilRV, 0);
    EXPECT_EQ(r.AGAnteilAV, 0);
    EXPECT_EQ(r.AGAnteilPV, 0);
    EXPECT_EQ(r.AGAnteilSumme, 0);
    EXPECT_EQ(l.KrankBei.caption(), QStringLiteral("0,00  €"));
}

// 1/2024 (the fixture's period): 3 000 € outside the zone, 1 500 € in it
// (538,01 to 2 000), 500 € a mini job. Statutorily insured, the health rate
// 14,6 chosen by the pensioner boxes would cost each side 7,3 %: 219,00 €,
// 109,50 € and, as the mini job's flat levy, 13 % of 500 €: 65,00 €.
INSTANTIATE_TEST_SUITE_P(
    , SVFreiRentner,
    ::testing::Values(Weg{"GFUeber64Abgewaehlt", Frei::Geschaeftsfuehrer, 3000, false, false, true},
                      Weg{"GFUeber64AbgewaehltZone", Frei::Geschaeftsfuehrer, 1500, false, false, true},
                      Weg{"GFUeber64AbgewaehltMinijob", Frei::Geschaeftsfuehrer, 500, false, false, true},
                      Weg{"GFRentner", Frei::Geschaeftsfuehrer, 3000, true, true, false},
                      Weg{"KurzfristigUeber64", Frei::Kurzfristig, 3000, true, false, false},
                      Weg{"KurzfristigRentnerZone", Frei::Kurzfristig, 1500, true, true, false},
                      Weg{"KurzfristigUeber64Abgewaehlt", Frei::Kurzfristig, 3000, false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
