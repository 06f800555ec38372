#pragma once
// The contribution stages on the clean state every test starts from, with the
// year rules of a chosen month in force, and no net-pay window registered.
#include "engine/EinmalAnzeigen.h"
#include "engine/LohnFenster.h"
#include "engine/Lohnwerte.h"
#include "engine/Sozialversicherung.h"
#include "platform/Currency.h"
#include "rules/Beitraege.h"
#include "rules/Grundwerte.h"
#include "rules/Jahrestabellen.h"
#include "rules/Lohnsteuer.h"
#include "rules/Rechenjahr.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace svtest {

class SVTest : public ::testing::Test {
protected:
    void SetUp() override {
        fenster = engine::lohnFenster();
        engine::setLohnFenster(nullptr);
    }
    void TearDown() override { engine::setLohnFenster(fenster); }

    // The year rules of `jahr` (four digits) and `monat` as a recalculation
    // sets them, with a general health rate of 14.6 and the additional rate
    // `zusatz`; the period switches as the year switch leaves them.
    static void monat(int jahr, int monat, float zusatz = 0) {
        auto& g = rules::grundwerte();
        g.Rechenjahr = static_cast<std::int16_t>(jahr - 1900);
        g.Rechenmonat = static_cast<std::int16_t>(monat);
        rules::SVWerteLaden();
        // twice: before 2003 the compulsory-insurance limit follows the ceiling
        rules::Rechenjahrsetzen(g.Rechenjahr);
        rules::Rechenjahrsetzen(g.Rechenjahr);
        auto& bw = rules::beitragswerte();
        const int y = g.Rechenjahr;
        bw.KVSatz = 14.6f;
        bw.KVZusatzsatz = zusatz;
        bw.Ab2005 = y >= 105 ? 1 : 0;
        bw.VorJahr2015 = y < 115 ? 1 : 0;
        bw.KVSonderbeitrag = rules::abMonat(105, 7) ? 1 : 0;
        bw.PVZuschlagAn = rules::abMonat(123, 7) ? 1 : 0;
    }

    // The taxable pay of the month as the tax stages leave it.
    static void lohn(double betrag) { engine::lohnergebnisse().StpflMonatslohn = platform::CCur(betrag); }

    static double sv() { return engine::lohnergebnisse().SVBruttoMonat.toDouble(); }

    engine::LohnFenster* fenster = nullptr;
};

} // namespace svtest
