// An SV-free managing director pays no social insurance, neither his share
// nor the employer's, whichever wage-tax table the setting chooses: the
// setting chooses the table only. The status from a hand-over file sets what
// the choice in the input window's box sets.
#include "ErgebnisFall.h"

#include "analysis/Analysewerte.h"
#include "analysis/Uebergabedatei.h"
#include "engine/Lohnwerte.h"
#include "platform/Numbers.h"
#include "platform/Windows.h"
#include "scenarios/Szenarioergebnisse.h"
#include "support/TestEnvironment.h"
#include "support/Testnamen.h"

#include <QComboBox>

#include <ostream>

using namespace szenariotest;
using scenarios::ErgebnisForm;

namespace {

struct GFWeg {
    const char* name;
    bool sondertabelle; // "Bei SV-freiem GS/GF die besondere Lohnsteuertabelle anwenden"
    bool uebergabe;     // the status from a hand-over file instead of the box
    int gruppe, land;
    double brutto;
    // the current pay's wage tax, surcharge, church tax (9 %) and payout; 0: not checked
    double lohnsteuer, soli, kirchensteuer, auszahlung;
};

void PrintTo(const GFWeg& w, std::ostream* os) {
    *os << w.name;
}

constexpr int Saarland = 9, Sachsen = 3;

class SVFreierGeschaeftsfuehrer : public ErgebnisFall, public ::testing::WithParamInterface<GFWeg> {
protected:
    // March 2025, class 1, church tax, the status "SV-freier GS/GF" chosen in
    // the box or taken from a hand-over file without insurance amounts.
    void statusSetzen(const GFWeg& w) {
        if (w.uebergabe) {
            ASSERT_FALSE(analysis::uebergabedateiLesen(xvktest::fixture(QStringLiteral("uebergabe.xml"))));
            auto& x = analysis::uebergabe().XMLWerte;
            const std::pair<int, QString> werte[] = {
                {0, QStringLiteral("2")},
                {4, platform::str(w.brutto)},
                {5, QStringLiteral("0")},
                {6, QStringLiteral("0")},
                {7, QStringLiteral("1")},
                {8, QStringLiteral("0")},
                {9, QStringLiteral("0")},
                {10, QString::number(w.gruppe)},
                {11, QString::number(w.land)},
                {12, QStringLiteral("1")},
                {13, QStringLiteral("0")},
                {14, QString()},
                {15, QStringLiteral("0")},
                {16, QStringLiteral("0")},
                {18, QStringLiteral("0")},
                {19, QStringLiteral("0")},
                {20, QString()},
                {21, QString()},
                {22, QString()},
                {23, QString()},
                {24, QStringLiteral("0")},
                {25, QStringLiteral("0")},
                {26, QStringLiteral("3")},
                {27, QStringLiteral("2025")},
                {31, QStringLiteral("1")},
                {32, QStringLiteral("0")},
                {33, QStringLiteral("0")},
            };
            for (const auto& [k, text] : werte)
                x[std::size_t(k)] = text;
            dialoge->allowUnqueued();
            v->XMLNehmen();
        } else {
            v->Landgruppe[w.gruppe].setValue(true);
            v->Kombi1.setListIndex(w.land);
            auto* jahre = static_cast<QComboBox*>(v->JahrCombo.widget());
            v->JahrCombo.setListIndex(jahre->findText(QStringLiteral("2025")));
            v->MonatCombo.setListIndex(2);
            v->Check1.setValue(1);
            v->StatusCash.setListIndex(2);
        }
    }
};

TEST_P(SVFreierGeschaeftsfuehrer, ZahltKeineSozialversicherung) {
    const GFWeg w = GetParam();
    if (!w.sondertabelle) einstellungen(QStringLiteral("[XVK]\nGSGF=0\n"));
    laden();
    statusSetzen(w);
    ASSERT_EQ(analysis::falleingaben().Berufsstatus, 2);
    EXPECT_EQ(v->Check4.value(), 1);
    EXPECT_EQ(v->privatchk.value(), 1);
    // a direct insurance of 300 € by gross conversion
    eingeben({.name = w.name,
              .brutto = w.brutto,
              .umwandlung = true,
              .umwandlungBetrag = 300,
              .brutto1 = 1,
              .weg = 0});
    ErgebnisForm* e = nochmal();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->GKVsatz.caption().startsWith(QStringLiteral("nicht SV-pfl.")))
        << e->GKVsatz.caption().toStdString();
    platform::ControlArray<platform::Label>* spalten[] = {&e->Label2, &e->Label3, &e->Label4, &e->Label5};
    // health, pension, unemployment and care: the employee's shares, then the employer's
    for (int sicht = 0; sicht < 2; ++sicht) {
        for (auto* spalte : spalten)
            for (int zeile = 13; zeile <= 16; ++zeile)
                EXPECT_EQ(wert((*spalte)[zeile].caption()), 0) << "view " << sicht << " row " << zeile;
        if (sicht == 0) e->Command1[3].click();
    }
    e->Command1[3].click();
    if (w.lohnsteuer == 0) return;
    EXPECT_DOUBLE_EQ(wert(e->Label2[9].caption()), w.lohnsteuer);
    EXPECT_DOUBLE_EQ(wert(e->Label2[11].caption()), w.soli);
    EXPECT_DOUBLE_EQ(wert(e->Label2[12].caption()), w.kirchensteuer);
    EXPECT_DOUBLE_EQ(wert(e->Label2[19].caption()), w.auszahlung);
}

// 8000 € in the Saarland: the special table gives 2339,83 € wage tax, the
// general one (whose Vorsorgepauschale counts a pension share) 2027,33 €; the
// payout is the gross less the taxes alone. In Sachsen neither the employer's
// half of the additional health rate nor a care share of the Saxon split is
// left, below the ceilings or above them.
INSTANTIATE_TEST_SUITE_P(
    Wege, SVFreierGeschaeftsfuehrer,
    ::testing::Values(
        GFWeg{"Auswahl besondere Tabelle", true, false, 0, Saarland, 8000, 2339.83, 80.60, 210.58, 5368.99},
        GFWeg{"Auswahl allgemeine Tabelle", false, false, 0, Saarland, 8000, 2027.33, 43.41, 182.45, 5746.81},
        GFWeg{"Uebergabe besondere Tabelle", true, true, 0, Saarland, 8000, 2339.83, 80.60, 210.58, 5368.99},
        GFWeg{"Uebergabe allgemeine Tabelle", false, true, 0, Saarland, 8000, 2027.33, 43.41, 182.45,
              5746.81},
        GFWeg{"Sachsen unter den Grenzen allgemeine Tabelle", false, false, 1, Sachsen, 4000, 0, 0, 0, 0},
        GFWeg{"Sachsen ueber den Grenzen Uebergabe", true, true, 1, Sachsen, 8000, 0, 0, 0, 0},
        // in the transition zone: no zone share on either side
        GFWeg{"Zone allgemeine Tabelle", false, false, 0, Saarland, 1500, 0, 0, 0, 0},
        GFWeg{"Zone Sachsen besondere Tabelle", true, false, 1, Sachsen, 1200, 0, 0, 0, 0}),
    xvktest::NachName());

} // namespace
