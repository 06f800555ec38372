// The 240 reference cases of the official wage-tax program flow (2015-2026),
// handed to the loaded, hidden net-pay window only through its controls, in
// the order the scenario run uses, and read back from its result panels.
// One test per range of years, so each stays short.
#include "LohnLoadFall.h"
#include "support/LohnsteuerReferenz.h"

#include "engine/Lohnwerte.h"
#include "netpay_window/LohnSteuerung.h"
#include "netpay_window/Lohnstart.h"
#include "rules/Grundwerte.h"
#include "rules/Lohnsteuer.h"
#include "rules/Rechenjahr.h"

#include <optional>
#include <ostream>
#include <string>

using netpay_window::LohnFeld;
using xvktest::LohnsteuerErgebnis;
using xvktest::LohnsteuerReferenz;

namespace lohntest {
namespace {

struct Jahre {
    int von, bis;
    bool enthaelt(int jahr) const { return jahr >= von && jahr <= bis; }
};

void PrintTo(const Jahre& j, std::ostream* os) {
    *os << j.von << "-" << j.bis;
}

// The ranges the tests below cover; together every year of the file once.
const Jahre jahresbereiche[] = {{2015, 2018}, {2019, 2022}, {2023, 2026}};

class LohnReferenz : public LohnGesteuert, public ::testing::WithParamInterface<Jahre> {
protected:
    void SetUp() override {
        LohnGesteuert::SetUp();
        steuerung->serieBeginnen();
    }

    // One case as the scenario run hands it over: a few program-wide values,
    // then the window's controls, each of which runs its handler.
    LohnsteuerErgebnis rechne(const LohnsteuerReferenz& r, int monat) {
        auto& g = rules::grundwerte();
        auto& je = rules::jahreseingaben();
        auto& e = engine::lohneingaben();
        g.Rechenjahr = std::int16_t(r.jahr - 1900);
        g.Rechenmonat = std::int16_t(monat);
        je.Landnummer = 7; // Nordrhein-Westfalen
        je.Rechtskreis = 0;
        e.Kirchensteuersatz = r.kirche ? 9.0f : 0.0f;
        e.OhneWarnungen = -1;

        // Tax class and child allowances through their options.
        steuerung->steuerklasseWaehlen(r.klasse);
        if (r.klasse <= 4) steuerung->kinderfreibetraegeWaehlen(r.kinderfreibetraege);

        // Not childless: one child under 25.
        steuerung->fallUebergeben({.kvSatz = 14.6f,
                                   .jahr = r.jahr,
                                   .monat = monat,
                                   .faktor = 1,
                                   .kinderlos = r.kinderlos,
                                   .pflegeKinder = r.kinderlos ? 0 : 1,
                                   .kvZusatz = float(r.kvZusatz)});
        steuerung->bruttoSetzen(platform::CCur(r.brutto), ersterFall_ ? netpay_window::Bruttolauf::Erster
                                                                      : netpay_window::Bruttolauf::Weiterer);
        ersterFall_ = false;

        return {steuerung->betrag(LohnFeld::Steuern), steuerung->betrag(LohnFeld::SoliBei),
                steuerung->betrag(LohnFeld::KirchSteuer), engine::lohnergebnisse().Massstabsteuer};
    }

private:
    bool ersterFall_ = true;
};

TEST_P(LohnReferenz, AlleFaelleUeberDieSteuerelemente) {
    const auto faelle = xvktest::lohnsteuerReferenz();
    ASSERT_EQ(faelle.size(), 240u) << "reference file missing or incomplete";
    int gerechnet = 0;
    for (const auto& r : faelle) {
        if (!GetParam().enthaelt(r.jahr)) continue;
        ++gerechnet;
        const LohnsteuerErgebnis e = rechne(r, r.monat);
        const std::string text = xvktest::beschreibung(r, e);
        // What the window shows is what it took: the gross and the month.
        EXPECT_NEAR(steuerung->betrag(LohnFeld::BruttoEinkommen), r.brutto, 0.001) << text;
        EXPECT_EQ(steuerung->text(LohnFeld::Monat), QStringLiteral("%1-%2").arg(r.monat).arg(r.jahr)) << text;
        EXPECT_TRUE(steuerung->text(LohnFeld::Steuern).endsWith(QStringLiteral("  €"))) << text;
        EXPECT_EQ(rules::steuerwerte().LStKlasse, r.klasse) << text;
        EXPECT_FLOAT_EQ(engine::lohneingaben().Kinderzahl, r.klasse <= 4 ? float(r.kinderfreibetraege) : 0.0f)
            << text;
        xvktest::referenzPruefen(r, e, [&](int monat) { return rechne(r, monat); });
    }
    EXPECT_GT(gerechnet, 0) << "no reference case in these years";
}

INSTANTIATE_TEST_SUITE_P(Jahre, LohnReferenz, ::testing::ValuesIn(jahresbereiche),
                         [](const ::testing::TestParamInfo<Jahre>& i) {
                             return "J" + std::to_string(i.param.von) + "bis" + std::to_string(i.param.bis);
                         });

// The ranges above leave no case of the file out and take none twice.
TEST(LohnReferenzJahre, BereicheDeckenJedenFallEinmal) {
    const auto faelle = xvktest::lohnsteuerReferenz();
    ASSERT_EQ(faelle.size(), 240u);
    for (const auto& r : faelle) {
        int treffer = 0;
        for (const Jahre& j : jahresbereiche)
            treffer += j.enthaelt(r.jahr) ? 1 : 0;
        EXPECT_EQ(treffer, 1) << "line " << r.zeile << " year " << r.jahr;
    }
}

} // namespace
} // namespace lohntest
