// The shown net-pay window as the user sees it: the chart's legend and the
// clock after the switch to the 1.5x size, captions that come and go with
// their panels, the employer view.
#include "LohnLoadFall.h"

#include "engine/Lohnwerte.h"
#include "netpay_window/Lohnstart.h"
#include "platform/Fonts.h"
#include "rules/Betragstexte.h"

#include <QChart>
#include <QChartView>
#include <QFontMetrics>
#include <QImage>
#include <QLegend>
#include <QMenu>
#include <QWidget>

namespace lohntest {
namespace {

class LohnAnsicht : public LohnLaden {
protected:
    void SetUp() override {
        LohnLaden::SetUp();
        netpay_window::lohnstartwerte().OhneWarnungenVorgabe = -1;
        lohn = &laden();
        platform::installFontSubstitutes();
        lohn->showForm();
    }
    void TearDown() override {
        if (lohn->mnuFenstergross.isChecked()) lohn->mnuFenstergross_Click();
        lohn->hideForm();
        LohnLaden::TearDown();
    }
    bool gezeigt(const platform::Control& c) const { return c.widget()->isVisibleTo(lohn); }
    netpay_window::Lohn* lohn = nullptr;
};

// Right after the switch, with no event run in between, the legend has its
// place beside the pie and room for all eleven entries in the larger font.
TEST_F(LohnAnsicht, LegendLaidOutRightAfterEnlarging) {
    lohn->GeldEingabe.setValue(3000);
    lohn->mnuFenstergross_Click();
    ASSERT_TRUE(lohn->mnuFenstergross.isChecked());
    const QChart* chart = lohn->RMChartX1->chart();
    const QLegend* legende = chart->legend();
    ASSERT_TRUE(legende->isVisible());
    const QRectF platz = legende->geometry();
    const QFontMetrics fm(legende->font());
    EXPECT_GE(platz.height(), 11 * fm.height()) << platz.height();
    EXPECT_GE(platz.width(), fm.horizontalAdvance(QStringLiteral("Auszahlung"))) << platz.width();
    EXPECT_TRUE(QRectF(QPointF(0, 0), chart->size()).contains(platz));
}

// The view menu's item enlarges the window and shrinks it back: the menu bar
// keeps its height, the area below it grows by half and holds the layout.
TEST_F(LohnAnsicht, ViewMenuEnlargesTheAreaBelowTheMenuBar) {
    ASSERT_NE(lohn->mnuansicht, nullptr);
    EXPECT_EQ(lohn->mnuansicht->title(), QStringLiteral("&Ansicht"));
    EXPECT_TRUE(lohn->mnuansicht->actions().contains(&lohn->mnuFenstergross));
    const int leiste = lohn->menuBarHeight(), innen = lohn->scaleHeight();
    ASSERT_GT(leiste, 0);
    lohn->mnuFenstergross.trigger();
    ASSERT_TRUE(lohn->mnuFenstergross.isChecked());
    EXPECT_EQ(lohn->menuBarHeight(), leiste);
    EXPECT_NEAR(lohn->scaleHeight(), innen * 1.5, 30);
    EXPECT_EQ(lohn->Jahresrahmen.widget()->y(), leiste + 3);
    EXPECT_LE(lohn->lblStatus.top() + lohn->lblStatus.height(), lohn->scaleHeight());
    lohn->mnuFenstergross.trigger();
    EXPECT_FALSE(lohn->mnuFenstergross.isChecked());
    EXPECT_EQ(lohn->height(), netpay_window::lohnstartwerte().Lohnfensterhoehe);
    EXPECT_EQ(lohn->menuBarHeight(), leiste);
    EXPECT_EQ(lohn->Jahresrahmen.widget()->y(), leiste + 2);
    EXPECT_LE(lohn->lblStatus.top() + lohn->lblStatus.height(), lohn->scaleHeight());
}

// The dial is drawn for the clock's new size at once: its nine o'clock mark
// sits at the left edge of the larger box, and the six o'clock mark of the
// old size is gone.
TEST_F(LohnAnsicht, ClockRedrawnRightAfterEnlarging) {
    const QSize vorher = lohn->HG.widget()->size();
    lohn->mnuFenstergross_Click();
    const QSize jetzt = lohn->HG.widget()->size();
    ASSERT_GT(jetzt.height(), vorher.height() + 20);
    for (int i = 0; i <= 2; ++i)
        lohn->LINIE[i].setVisible(false);
    const QImage bild = lohn->HG.image();
    EXPECT_LT(qGray(bild.pixel(2, jetzt.height() / 2)), 100);
    EXPECT_GT(qGray(bild.pixel(vorher.width() / 2, vorher.height() - 3)), 150);
}

// The captions of the employer's VWL share and of the one-off payment are
// shown exactly while their panels are.
TEST_F(LohnAnsicht, CaptionsFollowTheirPanels) {
    lohn->GeldEingabe.setValue(3000);
    EXPECT_FALSE(gezeigt(lohn->VL));
    EXPECT_FALSE(gezeigt(lohn->VLBeschriftung));
    EXPECT_FALSE(gezeigt(lohn->Einmal[0]));
    EXPECT_FALSE(gezeigt(lohn->EinmalText));

    lohn->VL.setVisible(true);
    EXPECT_TRUE(gezeigt(lohn->VLBeschriftung));
    lohn->VL.setVisible(false);
    EXPECT_FALSE(gezeigt(lohn->VLBeschriftung));

    // A one-off payment: the recalculation shows its panels, and the caption with them.
    engine::lohneingaben().Einmalzahlung = platform::CCur(1000);
    lohn->GeldEingabe.setValue(3001);
    EXPECT_TRUE(gezeigt(lohn->Einmal[0]));
    EXPECT_TRUE(gezeigt(lohn->EinmalText));
    engine::lohneingaben().Einmalzahlung = platform::CCur(0);
    lohn->GeldEingabe.setValue(3000);
    EXPECT_FALSE(gezeigt(lohn->Einmal[0]));
    EXPECT_FALSE(gezeigt(lohn->EinmalText));
}

// Payout and personnel costs share one place and one caption; the button
// switches between them and back.
TEST_F(LohnAnsicht, EmployerButtonSwitchesPayoutAndPersonnelCosts) {
    lohn->GeldEingabe.setValue(3000);
    EXPECT_EQ(lohn->NettoP.widget()->geometry(), lohn->NettoE.widget()->geometry());
    EXPECT_EQ(lohn->Bezeichnung16.caption(), QStringLiteral("Auszahlung:"));
    EXPECT_EQ(lohn->Bezeichnung36.caption(), QStringLiteral("zusätzlich geldwerter Vorteil:"));
    EXPECT_TRUE(gezeigt(lohn->NettoE));
    EXPECT_FALSE(gezeigt(lohn->NettoP));

    lohn->Command1.click();
    EXPECT_EQ(lohn->Command1.caption(), QStringLiteral("Arbeitnehmer"));
    EXPECT_EQ(lohn->Bezeichnung16.caption(), QStringLiteral("Personalkosten:"));
    EXPECT_TRUE(gezeigt(lohn->NettoP));
    EXPECT_FALSE(gezeigt(lohn->NettoE));
    EXPECT_GT(rules::BetragLesen(lohn->NettoP.caption()), 3000.0);

    lohn->Command1.click();
    EXPECT_EQ(lohn->Command1.caption(), QStringLiteral("Arbeitgeber"));
    EXPECT_EQ(lohn->Bezeichnung16.caption(), QStringLiteral("Auszahlung:"));
    EXPECT_TRUE(gezeigt(lohn->NettoE));
    EXPECT_FALSE(gezeigt(lohn->NettoP));
}

} // namespace
} // namespace lohntest
