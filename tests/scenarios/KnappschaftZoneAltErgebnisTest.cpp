// A Knappschaft member in the transition zone before October 2022 through the
// results window: he pays what the general insurance would ask of him, the
// employer the rest of the Knappschaft contribution on the reduced base.
#include "ErgebnisFall.h"

#include "platform/Windows.h"

#include <QComboBox>

using namespace szenariotest;
using scenarios::ErgebnisForm;

namespace {

using KnappschaftImAltenUebergangsbereich = ErgebnisFall;

// 5/2018, Nordrhein-Westfalen, class 1, no BAV, 450,01 €: reduced base
// 0,7547 x 450 + (2,125 - 1,125 x 0,7547) x 0,01 = 339,63 €. The employee
// pays 2 x 31,59 - 41,85 = 21,33 €; the whole Knappschaft contribution is
// 2 x round(339,63 x 12,35 %) = 83,88 €, so the employer pays 62,55 €.
TEST_F(KnappschaftImAltenUebergangsbereich, ArbeitgeberTraegtDenRestDesKnappschaftsbeitrags) {
    einstellungen(QStringLiteral("[Starteinstellungen]\nKnappschaft=1\n"));
    laden();
    v->Landgruppe[0].setValue(true);
    v->Kombi1.setListIndex(7);
    auto* jahre = static_cast<QComboBox*>(v->JahrCombo.widget());
    const int jahr = jahre->findText(QStringLiteral("2018"));
    ASSERT_GE(jahr, 0);
    v->JahrCombo.setListIndex(jahr);
    v->MonatCombo.setListIndex(4);
    eingeben({.name = "Knappschaft", .brutto = 450.01, .weg = -1});
    ErgebnisForm* e = nochmal();
    ASSERT_NE(e, nullptr);
    EXPECT_DOUBLE_EQ(wert(e->Label2[14].caption()), 21.33);
    e->Command1[3].click(); // employer view
    EXPECT_DOUBLE_EQ(wert(e->Label2[14].caption()), 62.55);
    e->Command1[0].click();
    platform::windows().flushUnloaded();
}

} // namespace
