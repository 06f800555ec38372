// The 240 reference cases of the official wage-tax program flow (2015-2026),
// run through the whole recalculation on the hidden net-pay window.
#include "LohnrechnenFall.h"
#include "support/LohnsteuerReferenz.h"

#include "engine/Lohnrechnen.h"
#include "engine/Lohnwerte.h"

namespace enginetest {
namespace {

using xvktest::LohnsteuerErgebnis;
using xvktest::LohnsteuerReferenz;

// The row's case in calculation month `monat`.
Fall fallAus(const LohnsteuerReferenz& r, int monat) {
    Fall f;
    f.jahr = r.jahr;
    f.monat = monat;
    f.klasse = r.klasse;
    f.brutto = r.brutto;
    f.kinder = float(r.kinderfreibetraege);
    f.kinderlos = r.kinderlos;
    f.kvZusatz = float(r.kvZusatz);
    f.kirche = r.kirche ? 9.0f : 0.0f;
    return f;
}

class ReferenzLohnsteuer : public LohnFixture {
protected:
    LohnsteuerErgebnis berechne(const Fall& fall) {
        xvktest::rechenwerteZuruecksetzen();
        // As in a series of recalculations: the figures, no pie chart.
        engine::lohneingaben().Serienlauf = 1;
        rechne(fall);
        return {betrag(lohn->Steuern.caption()), betrag(lohn->SoliBei.caption()),
                betrag(lohn->KirchSteuer.caption()), engine::lohnergebnisse().Massstabsteuer};
    }
};

TEST_F(ReferenzLohnsteuer, AlleFaelleCentgenau) {
    const auto faelle = xvktest::lohnsteuerReferenz();
    ASSERT_EQ(faelle.size(), 240u) << "reference file missing or incomplete";
    for (const auto& r : faelle)
        xvktest::referenzPruefen(r, berechne(fallAus(r, r.monat)),
                                 [&](int monat) { return berechne(fallAus(r, monat)); });
}

} // namespace
} // namespace enginetest
