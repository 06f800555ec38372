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
using xvktest::LohnsteuerReferenz;

namespace lohntest {
namespace {

struct Ergebnis {
    double lohnsteuer = 0, soli = 0, kirchensteuer = 0, bemessung = 0;
};

// Known differences of the program's own rules from the official flow
// (the same rows as in the engine's own reference test).
enum class Abweichung {
    Keine,
    // January to May 2022: the program keeps the first 2022 values (basic
    // allowance 9984, employee allowance 1000); the official flow applies
    // the raised values to the whole year.
    Jahr2022VorJuni,
    // The program's own rounding of the annual amounts: one euro a year.
    EinEuroImJahr,
};

Abweichung bekannteAbweichung(int zeile) {
    switch (zeile) {
    case 14:
    case 20:
    case 25:
    case 35:
    case 172:
    case 188:
    case 207:
        return Abweichung::Jahr2022VorJuni;
    case 57: // 4/2020 class IV: Vorsorgepauschale rounded up as soon as a tenth of a cent is left
    case 50: // 10/2023 class V: the single-precision rate 0.42 cuts one step of the class V rule a euro lower
        return Abweichung::EinEuroImJahr;
    default:
        return Abweichung::Keine;
    }
}

bool gleich(const Ergebnis& e, const LohnsteuerReferenz& r) {
    return std::abs(e.lohnsteuer - r.lohnsteuer) < 0.005 && std::abs(e.soli - r.soli) < 0.005 &&
           std::abs(e.kirchensteuer - r.kirchensteuer9) < 0.005 &&
           (!r.kirche || std::abs(e.bemessung - r.kistBemessung) < 0.005);
}

std::string beschreibung(const LohnsteuerReferenz& r, const Ergebnis& e) {
    return QStringLiteral("Zeile %1: %2/%3 Klasse %4 Brutto %5 Kinder %6 kinderlos %7 KV+ %8 Kirche %9")
               .arg(r.zeile)
               .arg(r.monat)
               .arg(r.jahr)
               .arg(r.klasse)
               .arg(r.brutto, 0, 'f', 2)
               .arg(r.kinderfreibetraege)
               .arg(r.kinderlos)
               .arg(r.kvZusatz)
               .arg(r.kirche)
               .toStdString() +
           "\n  LSt " + std::to_string(e.lohnsteuer) + " / " + std::to_string(r.lohnsteuer) + ", Soli " +
           std::to_string(e.soli) + " / " + std::to_string(r.soli) + ", KiSt " +
           std::to_string(e.kirchensteuer) + " / " + std::to_string(r.kirchensteuer9) + ", Basis " +
           std::to_string(e.bemessung) + " / " + std::to_string(r.kistBemessung);
}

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
    Ergebnis rechne(const LohnsteuerReferenz& r, int monat) {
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
        const Ergebnis e = rechne(r, r.monat);
        const std::string text = beschreibung(r, e);
        // What the window shows is what it took: the gross and the month.
        EXPECT_NEAR(rules::BetragLesen(lohn->BruttoEinkommen.caption()), r.brutto, 0.001) << text;
        EXPECT_EQ(lohn->Monat.caption(), QStringLiteral("%1-%2").arg(r.monat).arg(r.jahr)) << text;
        EXPECT_TRUE(lohn->Steuern.caption().endsWith(QStringLiteral("  €"))) << text;
        EXPECT_EQ(rules::steuerwerte().LStKlasse, r.klasse) << text;
        EXPECT_FLOAT_EQ(engine::lohneingaben().Kinderzahl, r.klasse <= 4 ? float(r.kinderfreibetraege) : 0.0f)
            << text;
        switch (bekannteAbweichung(r.zeile)) {
        case Abweichung::Keine:
            EXPECT_TRUE(gleich(e, r)) << text;
            break;
        case Abweichung::Jahr2022VorJuni:
            // The same case in June, with the raised values, agrees to the cent.
            EXPECT_FALSE(gleich(e, r)) << "no longer differs: " << text;
            EXPECT_TRUE(gleich(rechne(r, 6), r)) << "June 2022: " << text;
            break;
        case Abweichung::EinEuroImJahr:
            // One euro of annual tax: 8 or 9 cents a month.
            EXPECT_NEAR(e.lohnsteuer, r.lohnsteuer, 0.09) << text;
            EXPECT_FALSE(gleich(e, r)) << "no longer differs: " << text;
            break;
        }
    }
}

} // namespace
} // namespace lohntest
