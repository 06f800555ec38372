// The 240 reference cases of the official wage-tax program flow (2015-2026),
// handed to the loaded, hidden net-pay window only through its controls, in
// the order the scenario run uses, and read back from its result panels.
#include "LohnLoadFall.h"
#include "support/LohnsteuerReferenz.h"

#include "engine/Lohnwerte.h"
#include "netpay_window/Lohnstart.h"
#include "platform/Numbers.h"
#include "rules/Betragstexte.h"
#include "rules/Grundwerte.h"
#include "rules/Lohnsteuer.h"
#include "rules/Rechenjahr.h"

#include <cmath>
#include <string>

using netpay_window::Lohn;
using xvktest::LohnsteuerErgebnis;
using xvktest::LohnsteuerReferenz;

namespace lohntest {
namespace {

class LohnReferenz : public LohnLaden {
protected:
    void SetUp() override {
        LohnLaden::SetUp();
        // The analysis program switches the warnings off before the load.
        netpay_window::lohnstartwerte().OhneWarnungenVorgabe = -1;
        lohn = &laden();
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
        lohn->Steuerklasse[r.klasse].setValue(true);
        if (r.klasse <= 4) lohn->Kinder[int(std::lround(r.kinderfreibetraege * 2))].setValue(true);

        lohn->HBildlauf1.setValue(146);
        lohn->Option3D1[r.jahr - 1992].setValue(true);
        lohn->Monatsgeber.setValue(monat);
        lohn->Faktorverf.setText(QStringLiteral("1"));
        lohn->PVP.setValue(r.kinderlos ? 1 : 0);
        // Not childless: one child under 25.
        lohn->PflegeKinderCmb.setText(r.kinderlos ? QStringLiteral("0") : QStringLiteral("1"));
        lohn->KVPLUSCmb.setText(platform::formatFixed(r.kvZusatz, 1, false));

        // The gross: whole units, cents; after the first case whole units less
        // one first, so that the window recalculates even for the same units.
        const double ganz = std::floor(r.brutto + 1e-9);
        const int cent = int(std::lround((r.brutto - ganz) * 100.0));
        if (!ersterFall_) lohn->GeldEingabe.setValue(int(ganz) - 1);
        ersterFall_ = false;
        lohn->PfgEingabe.setValue(cent);
        lohn->GeldEingabe.setValue(int(ganz));
        e.ProfilGeaendert = 0;

        return {rules::BetragLesen(lohn->Steuern.caption()), rules::BetragLesen(lohn->SoliBei.caption()),
                rules::BetragLesen(lohn->KirchSteuer.caption()), engine::lohnergebnisse().Massstabsteuer};
    }

    Lohn* lohn = nullptr;

private:
    bool ersterFall_ = true;
};

TEST_F(LohnReferenz, AlleFaelleUeberDieSteuerelemente) {
    const auto faelle = xvktest::lohnsteuerReferenz();
    ASSERT_EQ(faelle.size(), 240u) << "reference file missing or incomplete";
    for (const auto& r : faelle) {
        const LohnsteuerErgebnis e = rechne(r, r.monat);
        const std::string text = xvktest::beschreibung(r, e);
        // What the window shows is what it took: the gross and the month.
        EXPECT_NEAR(rules::BetragLesen(lohn->BruttoEinkommen.caption()), r.brutto, 0.001) << text;
        EXPECT_EQ(lohn->Monat.caption(), QStringLiteral("%1-%2").arg(r.monat).arg(r.jahr)) << text;
        EXPECT_TRUE(lohn->Steuern.caption().endsWith(QStringLiteral("  €"))) << text;
        EXPECT_EQ(rules::steuerwerte().LStKlasse, r.klasse) << text;
        EXPECT_FLOAT_EQ(engine::lohneingaben().Kinderzahl, r.klasse <= 4 ? float(r.kinderfreibetraege) : 0.0f)
            << text;
        xvktest::referenzPruefen(r, e, [&](int monat) { return rechne(r, monat); });
    }
}

} // namespace
} // namespace lohntest
