// The euro information display of the DM years and the chart style switch
// of the net-pay window, on the shown window with its own settings file.
#include "LohnBerichtFall.h"

#include "engine/Lohnwerte.h"
#include "netpay_window/Lohnstart.h"
#include "platform/Fonts.h"
#include "platform/Numbers.h"
#include "platform/UserInput.h"
#include "rules/Betragstexte.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QMenuBar>
#include <QPieSeries>

namespace lohntest {
namespace {

class LohnEuro : public LohnBerichtFall {
protected:
    void SetUp() override {
        LohnBerichtFall::SetUp();
        platform::installFontSubstitutes();
        lohn->showForm();
    }
    void TearDown() override {
        lohn->hideForm();
        LohnBerichtFall::TearDown();
    }
    std::vector<platform::Panel3D*> felder() {
        auto& l = *lohn;
        return {&l.BruttoEinkommen, &l.VorteilsGeld,  &l.Steuern,   &l.SoliBei,       &l.KirchSteuer,
                &l.PauschAnz,       &l.KrankBei,      &l.RentBei,   &l.ArbeitslosBei, &l.PflegeBei,
                &l.VermLeistu,      &l.SonstigZuegli, &l.NettoE,    &l.NettoP,        &l.Einmal[0],
                &l.Einmal[1],       &l.Einmal[2],     &l.Einmal[3], &l.Einmal[4],     &l.Einmal[5],
                &l.Einmal[6],       &l.Einmal[7],     &l.VL};
    }
    QStringList texte() {
        QStringList t;
        for (auto* f : felder())
            t << f->caption();
        return t;
    }
    // The inputs that recalculate, each with its name for a failure.
    std::vector<std::pair<const char*, platform::Control*>> eingaben() {
        auto& l = *lohn;
        std::vector<std::pair<const char*, platform::Control*>> e = {
            {"Kinderfreibetraegewahl", &l.Kinderfreibetraegewahl},
            {"Steuerklassenwahl", &l.Steuerklassenwahl},
            {"GeldEingabe", &l.GeldEingabe},
            {"PfgEingabe", &l.PfgEingabe},
            {"Kindgeldwahl", &l.Kindgeldwahl},
            {"picToolbar", &l.picToolbar},
            {"HBildlauf1", &l.HBildlauf1},
            {"Sorge", &l.Sorge},
            {"ZTAB", &l.ZTAB},
            {"Monatsgeber", &l.Monatsgeber},
            {"KVPLUSCmb", &l.KVPLUSCmb},
            {"PflegeKinderCmb", &l.PflegeKinderCmb},
            {"PVP", &l.PVP},
            {"Faktorverf", &l.Faktorverf},
            {"OhnSol", &l.OhnSol},
            {"MehrKind", &l.MehrKind}};
        for (int i = 0; i <= 34; ++i)
            e.emplace_back("Option3D1", &l.Option3D1[i]);
        return e;
    }
};

// On: the 23 captions in euro, the inputs and menus locked, the button not.
// Off: every caption back as it was, the inputs open again.
TEST_F(LohnEuro, DisplayConvertsAndPutsBackEveryCaption) {
    fall(1998, 3, 1000);
    auto& e = engine::lohneingaben();
    e.Einmalzahlung = platform::CCur(1000);
    e.VLArbeitgeberanteil = platform::Currency::fromUnits(26);
    e.VWLEnthalten = 1;
    bruttoNeu(5000);
    // as the file commands show a share paid on top
    lohn->VL.setCaption(QStringLiteral("26,00+"));
    ASSERT_TRUE(lohn->EURO_Knopf.visible());
    ASSERT_TRUE(lohn->Einmal[0].caption().endsWith(QStringLiteral(" +")));
    const QStringList vorher = texte();

    lohn->EURO_Knopf.setValue(true);
    EXPECT_EQ(e.EuroInfoAn, -1);
    EXPECT_EQ(lohn->BruttoEinkommen.caption(), QStringLiteral("2.556,46  €")); // 5000 DM / 1,95583
    EXPECT_EQ(lohn->NettoE.caption(), rules::DMinEuroFormat(vorher[12]));
    EXPECT_EQ(lohn->Einmal[0].caption(), QStringLiteral("511,29 +"));
    EXPECT_EQ(lohn->VL.caption(), QStringLiteral("13,29+"));
    for (int i = 1; i <= 7; ++i)
        EXPECT_NEAR(platform::toDouble(lohn->Einmal[i].caption()),
                    platform::toDouble(vorher[14 + i]) / 1.95583, 0.0051)
            << i;
    for (const auto& [name, c] : eingaben())
        EXPECT_FALSE(c->enabled()) << name;
    for (QAction* menue : lohn->menuBar()->actions())
        EXPECT_FALSE(menue->isEnabled()) << menue->text().toStdString();
    // Their items too, so no shortcut runs meanwhile.
    EXPECT_FALSE(lohn->mnuDat[0].isEnabled());
    EXPECT_FALSE(lohn->mnuDat[5].isEnabled());
    EXPECT_FALSE(lohn->mnuFenstergross.isEnabled());
    EXPECT_TRUE(lohn->EURO_Knopf.enabled());

    lohn->EURO_Knopf.setValue(false);
    EXPECT_EQ(e.EuroInfoAn, 0);
    EXPECT_EQ(texte(), vorher);
    for (const auto& [name, c] : eingaben())
        EXPECT_TRUE(c->enabled()) << name;
    for (QAction* menue : lohn->menuBar()->actions())
        EXPECT_TRUE(menue->isEnabled());
    EXPECT_TRUE(lohn->mnuDat[0].isEnabled());
    // "&Speichern" waits for a file name, as before.
    EXPECT_FALSE(lohn->mnuDat[2].isEnabled());
}

// A VL share in parentheses is rebuilt from the amount, not from the
// caption; the hidden one-off panels come back as they were.
TEST_F(LohnEuro, HiddenPanelsAndTheVWLShareInParentheses) {
    fall(1995, 6, 4000);
    engine::lohneingaben().VLArbeitgeberanteil = platform::Currency::fromUnits(39);
    lohn->VL.setCaption(QStringLiteral("(nicht lesbar)"));
    ASSERT_FALSE(lohn->Einmal[0].visible());
    const QStringList vorher = texte();
    lohn->EURO_Knopf.click();
    EXPECT_EQ(lohn->VL.caption(), QStringLiteral("(19,94)"));
    lohn->EURO_Knopf.click();
    EXPECT_EQ(texte(), vorher);
}

TEST_F(LohnEuro, ButtonHintAndTooltip) {
    EXPECT_EQ(lohn->EURO_Knopf.hint(),
              QStringLiteral("Anzeige in Euro: NUR ZUR INFORMATION (Rundungsabweichungen)"));
    EXPECT_EQ(lohn->EURO_Knopf.toolTipText(),
              QStringLiteral("Umschalten auf Anzeige in Euro (NUR ZUR INFORMATION)"));
}

// --- chart style ---------------------------------------------------------------------

class LohnGrafikstil : public LohnLaden {};

// Four double clicks bring the style round to where it started and leave it
// in the settings file, which the next load reads; from 3 the next is 0.
TEST_F(LohnGrafikstil, DoubleClicksCycleTheStyleAndTheNextLoadKeepsIt) {
    einstellungen(QStringLiteral("[Starteinstellungen]\nForm=2\n"));
    auto* lohn = &laden();
    platform::installFontSubstitutes();
    lohn->showForm();
    lohn->GeldEingabe.setValue(3000);
    auto& stil = netpay_window::lohnfensterwerte().Grafikstil;
    ASSERT_EQ(stil, 2);
    QWidget* flaeche = lohn->RMChartX1->viewport();
    xvktest::mouseMove(flaeche, QPoint(20, 20));
    EXPECT_EQ(lohn->lblStatus.caption(), QStringLiteral("Doppelklick zum Variieren der Grafik."));

    const auto lochgroesse = [&] {
        const auto serien = lohn->RMChartX1->chart()->series();
        return serien.isEmpty() ? -1.0 : static_cast<QPieSeries*>(serien[0])->holeSize();
    };
    std::vector<int> folge;
    std::vector<double> loecher;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(testing::Message() << "i " << i);
        xvktest::mouseDoubleClick(flaeche);
        folge.push_back(stil);
        loecher.push_back(lochgroesse());
        if (stil == 0) {
            EXPECT_TRUE(einstellungsdatei().contains(QStringLiteral("Form=0\r\n")));
        }
    }
    EXPECT_EQ(folge, (std::vector<int>{3, 0, 1, 2}));
    // Styles 1 and 3 are rings.
    EXPECT_GT(loecher[0], 0);
    EXPECT_EQ(loecher[1], 0);
    EXPECT_GT(loecher[2], 0);
    EXPECT_TRUE(einstellungsdatei().contains(QStringLiteral("Form=2\r\n")));

    xvktest::mouseDoubleClick(flaeche);
    lohn->hideForm();
    platform::windows().unload<netpay_window::Lohn>();
    platform::windows().flushUnloaded();
    stil = 0;
    laden();
    EXPECT_EQ(stil, 3);
}

} // namespace
} // namespace lohntest
