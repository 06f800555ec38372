// A Knappschaft member in the transition zone through the results window:
// the employer's pension share carries the Knappschaft rate, so that it runs
// on without a jump into the normal rules at the zone's upper limit.
#include "ErgebnisFall.h"

#include "platform/Windows.h"

#include <QComboBox>

using namespace szenariotest;
using scenarios::ErgebnisForm;

namespace {

using KnappschaftImErgebnis = ErgebnisFall;

// 5/2023, Nordrhein-Westfalen, 14,6 % + 1,6 %, class 1, no BAV. The employee
// pays 9,3 % as in the general insurance; the employer at 2000,00 € (the last
// zone amount, BE = AE) 2 x 247,00 - 186,00 = 308,00 €, at 2000,01 € 15,4 %
// = 308,0015 €.
TEST_F(KnappschaftImErgebnis, ArbeitgeberanteilRenteOhneSprungAnDerZonengrenze) {
    einstellungen(QStringLiteral("[Starteinstellungen]\nKnappschaft=1\n"));
    laden();
    v->Landgruppe[0].setValue(true);
    v->Kombi1.setListIndex(7);
    auto* jahre = static_cast<QComboBox*>(v->JahrCombo.widget());
    v->JahrCombo.setListIndex(jahre->findText(QStringLiteral("2023")));
    v->MonatCombo.setListIndex(4);
    v->ZusKVCmb.setText(QStringLiteral("1,6"));
    for (double brutto : {2000.00, 2000.01}) {
        SCOPED_TRACE(brutto);
        eingeben({.name = "Knappschaft", .brutto = brutto, .weg = -1});
        ErgebnisForm* e = nochmal();
        ASSERT_NE(e, nullptr);
        EXPECT_DOUBLE_EQ(wert(e->Label2[14].caption()), 186.00);
        e->Command1[3].click(); // employer view
        EXPECT_DOUBLE_EQ(wert(e->Label2[14].caption()), 308.00);
        e->Command1[0].click();
        platform::windows().flushUnloaded();
    }
}

} // namespace
