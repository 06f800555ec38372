// The levy overview behind the levy panels of the net-pay window, and the
// allowances and levies texts of the menu "&Kopieren", on the shown window.
#include "LohnBerichtFall.h"

#include "engine/Lohnwerte.h"
#include "netpay_window/Abgabenfenster.h"
#include "netpay_window/Lohnstart.h"
#include "platform/Clipboard.h"
#include "platform/Fonts.h"
#include "platform/Numbers.h"
#include "platform/UserInput.h"
#include "rules/Betragstexte.h"
#include "rules/Rechenjahr.h"
#include "support/Layoutpruefung.h"

#include <QCoreApplication>
#include <QTimer>

#include <functional>

namespace lohntest {
namespace {

using netpay_window::Abgabenfenster;

// What the overview showed while it was open.
struct Uebersicht {
    bool gezeigt = false;
    bool modal = false;
    QStringList MAN, JAN, SAN, MAG, JAG, SAG, Gigant;
    QString ALLM, ALLJ, ALLS;
};

double betrag(const QString& text) {
    return rules::BetragLesen(text);
}

class LohnAbgaben : public LohnBerichtFall {
protected:
    void SetUp() override {
        LohnBerichtFall::SetUp();
        // Op's captions as Op shows them at design.
        netpay_window::lohnanbindung().OpBeschriftungen = [] {
            return std::array<QString, 3>{
                QStringLiteral("abweichendes Sozialversicherungsbrutto (z. B. ZVK)"),
                QStringLiteral("Kammerbeitrag:"), QStringLiteral("Beitrag zu einer Direktversicherung:")};
        };
        platform::installFontSubstitutes();
        lohn->showForm();
    }
    void TearDown() override {
        lohn->hideForm();
        LohnBerichtFall::TearDown();
    }

    // Presses `knopf` on the panel; an overview that opens is read and closed.
    Uebersicht klicken(platform::Control& panel, Qt::MouseButton knopf = Qt::RightButton) {
        Uebersicht u;
        bool erledigt = false;
        QTimer::singleShot(0, [&] {
            erledigt = true;
            if (!platform::windows().isLoaded<Abgabenfenster>()) return;
            auto& f = platform::form<Abgabenfenster>();
            u.gezeigt = true;
            u.modal = f.isModalShown();
            auto lesen = [](const platform::ControlArray<platform::Label>& a, int n) {
                QStringList t;
                for (int i = 0; i < n; ++i)
                    t << a[i].caption();
                return t;
            };
            u.MAN = lesen(f.MAN, 11);
            u.JAN = lesen(f.JAN, 11);
            u.SAN = lesen(f.SAN, 11);
            u.MAG = lesen(f.MAG, 10);
            u.JAG = lesen(f.JAG, 10);
            u.SAG = lesen(f.SAG, 10);
            u.Gigant = lesen(f.Gigant, 5);
            u.ALLM = f.ALLM.caption();
            u.ALLJ = f.ALLJ.caption();
            u.ALLS = f.ALLS.caption();
            f.Schliessen.click();
        });
        xvktest::mouseClick(panel.widget(), QPoint(-1, -1), knopf);
        while (!erledigt)
            QCoreApplication::processEvents();
        platform::windows().flushUnloaded();
        EXPECT_FALSE(platform::windows().isLoaded<Abgabenfenster>());
        return u;
    }

    QString zwischenablage(QAction& eintrag) {
        platform::setClipboardText(QStringLiteral("vorher"));
        eintrag.trigger();
        return platform::clipboardText();
    }

    engine::Lohneingaben& e = engine::lohneingaben();
};

// --- the overview --------------------------------------------------------------------

struct Uebersichtsfall {
    const char* name;
    int jahr, monat;
    // sets the case's inputs; returns the gross
    std::function<double(engine::Lohneingaben&)> setzen;
    // the checks that belong to this case
    std::function<void(const Uebersicht&)> pruefen;
};

void PrintTo(const Uebersichtsfall& x, std::ostream* os) {
    *os << x.name;
}

const Uebersichtsfall uebersichtsfaelle[] = {
    {"OhneEinmalzahlung", 2025, 3, [](engine::Lohneingaben&) { return 3500.0; },
     [](const Uebersicht& u) {
         // Without a one-off payment every one-off share is 0 and the month is the total.
         for (int i = 0; i < 11; ++i) {
             EXPECT_EQ(betrag(u.JAN[i]), 0.0) << i;
             EXPECT_EQ(u.MAN[i], u.SAN[i]) << i;
         }
         for (int i = 0; i < 10; ++i)
             EXPECT_EQ(betrag(u.JAG[i]), 0.0) << i;
         EXPECT_GT(betrag(u.SAN[0]), 0.0);
         EXPECT_GT(betrag(u.SAG[4]), 0.0);
     }},
    {"MitEinmalzahlung", 2025, 11,
     [](engine::Lohneingaben& e) {
         e.Einmalzahlung = platform::CCur(2000);
         return 3500.0;
     },
     [](const Uebersicht& u) {
         for (int i : {0, 4, 5, 6, 7, 8})
             EXPECT_GT(betrag(u.JAN[i]), 0.0) << i;
         for (int i : {0, 1, 2, 3, 4})
             EXPECT_GT(betrag(u.JAG[i]), 0.0) << i;
         EXPECT_GT(betrag(u.ALLJ), 0.0);
     }},
    {"Lebensarbeitszeitkonto", 2025, 3,
     [](engine::Lohneingaben& e) {
         e.BAVWeg = 2;
         e.NettoBeAbzuege[1] = platform::CCur(-300);
         return 4000.0;
     },
     [](const Uebersicht& u) {
         const double laz = engine::lohnergebnisse().LAZKosten;
         ASSERT_GT(laz, 0.0);
         // The account's costs stand in the month's flat-rate row, not in its total.
         EXPECT_NEAR(betrag(u.MAG[5]) - betrag(u.SAG[5]), laz, 0.011);
     }},
    {"Rentner2019", 2019, 11,
     [](engine::Lohneingaben& e) {
         e.Ueber64 = 1;
         e.AltersrentenBezieher = 1;
         e.Einmalzahlung = platform::CCur(2000);
         return 3000.0;
     },
     [](const Uebersicht& u) {
         // The employer pays no AV for him, also not on the one-off payment,
         // though the share before that rule is there.
         ASSERT_GT(engine::lohnergebnisse().AGEinmalAV, 0.0f);
         EXPECT_EQ(betrag(u.JAG[2]), 0.0);
         EXPECT_EQ(betrag(u.SAG[2]), 0.0);
         EXPECT_EQ(betrag(u.MAG[2]), 0.0);
     }},
};

class Uebersichtsfaelle : public LohnAbgaben, public ::testing::WithParamInterface<Uebersichtsfall> {};

// Every row: the month and the one-off share add up to the total, the totals
// are the panels' amounts, and the employer's three totals agree.
TEST_P(Uebersichtsfaelle, RowsAddUp) {
    const auto& p = GetParam();
    fall(p.jahr, p.monat, 1000);
    const double brutto = p.setzen(e);
    bruttoNeu(brutto);
    const auto& r = engine::lohnergebnisse();
    const Uebersicht u = klicken(lohn->KirchSteuer);
    ASSERT_TRUE(u.gezeigt);
    EXPECT_TRUE(u.modal);
    for (int i = 0; i < 11; ++i)
        EXPECT_NEAR(betrag(u.MAN[i]) + betrag(u.JAN[i]), betrag(u.SAN[i]), 0.011) << "AN " << i;
    for (int i = 0; i < 10; ++i)
        EXPECT_NEAR(betrag(u.MAG[i]) + betrag(u.JAG[i]), betrag(u.SAG[i]) + (i == 5 ? r.LAZKosten : 0.0),
                    0.011)
            << "AG " << i;
    const std::pair<int, const platform::Panel3D*> panels[] = {
        {0, &lohn->Steuern}, {1, &lohn->SoliBei},       {2, &lohn->KirchSteuer}, {4, &lohn->KrankBei},
        {5, &lohn->RentBei}, {6, &lohn->ArbeitslosBei}, {7, &lohn->PflegeBei},   {9, &lohn->PauschAnz}};
    for (const auto& [i, panel] : panels)
        EXPECT_NEAR(betrag(u.SAN[i]), betrag(panel->caption()), 0.006) << i;
    // taxes together and contributions together
    EXPECT_NEAR(betrag(u.SAN[3]), betrag(u.SAN[0]) + betrag(u.SAN[1]) + betrag(u.SAN[2]) + betrag(u.SAN[9]),
                0.02);
    EXPECT_NEAR(betrag(u.SAN[8]), betrag(u.SAN[4]) + betrag(u.SAN[5]) + betrag(u.SAN[6]) + betrag(u.SAN[7]),
                0.02);
    // both sides: two decimals without a currency
    for (int i = 0; i < 5; ++i) {
        const int an = i < 4 ? 4 + i : 8;
        EXPECT_NEAR(platform::toDouble(u.Gigant[i]), betrag(u.SAG[i]) + betrag(u.SAN[an]), 0.011) << i;
        EXPECT_EQ(u.Gigant[i], platform::formatFixed(platform::toDouble(u.Gigant[i]), 2, false)) << i;
    }
    double jag = 0, sag = r.LAZKosten, mag = 0;
    for (int i = 4; i < 10; ++i) {
        jag += betrag(u.JAG[i]);
        sag += betrag(u.SAG[i]);
        mag += betrag(u.MAG[i]);
    }
    EXPECT_NEAR(betrag(u.ALLJ), jag, 0.03);
    EXPECT_NEAR(betrag(u.ALLS), sag, 0.03);
    EXPECT_NEAR(betrag(u.ALLM), mag, 0.03);
    EXPECT_NEAR(betrag(u.ALLM) + betrag(u.ALLJ), betrag(u.ALLS), 0.011);
    p.pruefen(u);
}

INSTANTIATE_TEST_SUITE_P(Fall, Uebersichtsfaelle, ::testing::ValuesIn(uebersichtsfaelle),
                         [](const ::testing::TestParamInfo<Uebersichtsfall>& i) { return i.param.name; });

// A pay at the mini-job limit has no regular month of its own: the month's
// total takes the one-off shares and the flat taxes on the one-off payment.
// One cent above, the month and the one-off payment add up to the total.
TEST_F(LohnAbgaben, MiniJobLimit) {
    fall(2025, 11, 1000);
    const double grenze = rules::jahresparameter().Geringfuegigkeitsgrenze;
    ASSERT_GT(grenze, 0);
    e.Einmalzahlung = platform::CCur(100);
    bruttoNeu(grenze);
    ASSERT_LE(engine::lohnergebnisse().SVBruttoMonat.toDouble(), grenze);
    Uebersicht u = klicken(lohn->ArbeitslosBei);
    ASSERT_TRUE(u.gezeigt);
    const double umlagenEinmal = betrag(u.JAG[6]) + betrag(u.JAG[7]) + betrag(u.JAG[8]) + betrag(u.JAG[9]);
    EXPECT_NEAR(betrag(u.ALLM), betrag(u.ALLS) - umlagenEinmal, 0.011);
    EXPECT_GT(betrag(u.ALLM), 0.0);

    bruttoNeu(grenze + 0.01);
    ASSERT_GT(engine::lohnergebnisse().SVBruttoMonat.toDouble(), grenze);
    u = klicken(lohn->ArbeitslosBei);
    EXPECT_NEAR(betrag(u.ALLM) + betrag(u.ALLJ), betrag(u.ALLS), 0.011);
}

// The employee's flat-rate taxes stand in the month when the direct
// insurance is paid with the pay, else with the one-off payment.
TEST_F(LohnAbgaben, FlatTaxesByHowTheDirectInsuranceIsPaid) {
    for (int zahlart : {0, 1}) {
        fall(2004, 11, 1000);
        e.DirektVersBetrag = platform::CCur(100);
        e.PauschsteuerAN = 1;
        e.DVZahlart = std::int16_t(zahlart);
        e.Einmalzahlung = platform::Currency::fromUnits(zahlart == 0 ? 1200 : 0);
        bruttoNeu(3000);
        ASSERT_GT(engine::lohnergebnisse().PauschsteuerANBetrag, 0.0f) << zahlart;
        const Uebersicht u = klicken(lohn->RentBei);
        const QStringList& mit = zahlart == 1 ? u.MAN : u.JAN;
        const QStringList& ohne = zahlart == 1 ? u.JAN : u.MAN;
        EXPECT_EQ(mit[9], u.SAN[9]) << zahlart;
        EXPECT_EQ(betrag(ohne[9]), 0.0) << zahlart;
        EXPECT_NEAR(betrag(mit[3]) - betrag(mit[0]) - betrag(mit[1]) - betrag(mit[2]), betrag(u.SAN[9]),
                    0.011)
            << zahlart;
    }
}

// Only the right button opens the overview; the euro display blocks it.
TEST_F(LohnAbgaben, OnlyTheRightButtonOpensIt) {
    fall(1999, 3, 4000);
    for (platform::Panel3D* p : {&lohn->Steuern, &lohn->SoliBei, &lohn->KirchSteuer, &lohn->PauschAnz,
                                 &lohn->KrankBei, &lohn->RentBei, &lohn->ArbeitslosBei, &lohn->PflegeBei}) {
        EXPECT_TRUE(klicken(*p).gezeigt);
        EXPECT_FALSE(klicken(*p, Qt::MiddleButton).gezeigt);
    }
    EXPECT_FALSE(klicken(lohn->Steuern, Qt::LeftButton).gezeigt);
    lohn->EURO_Knopf.setValue(true);
    ASSERT_EQ(e.EuroInfoAn, -1);
    EXPECT_FALSE(klicken(lohn->Steuern).gezeigt);
    EXPECT_FALSE(klicken(lohn->KrankBei).gezeigt);
    lohn->EURO_Knopf.setValue(false);
}

// Bracketed one-off panels (a net one-off payment) switch the employer side
// to their amounts before it is computed again.
TEST_F(LohnAbgaben, BracketedOneOffPanels) {
    fall(2025, 6, 3000);
    e.NettoEinmalAktiv = 0;
    // Unbracketed panels leave the switch alone.
    klicken(lohn->Steuern);
    EXPECT_EQ(e.NettoEinmalAktiv, 0);
    lohn->Einmal[0].setVisible(true);
    lohn->Einmal[0].setCaption(QStringLiteral("(800,00)"));
    const double werte[7] = {101.5, 5.25, 8.75, 66.4, 74.4, 10.4, 13.6};
    for (int i = 1; i <= 7; ++i)
        lohn->Einmal[i].setCaption(QStringLiteral("(") + platform::formatFixed(werte[i - 1], 2, false) +
                                   QStringLiteral(")"));
    const Uebersicht u = klicken(lohn->Steuern);
    EXPECT_EQ(e.NettoEinmalAktiv, -1);
    const int zeilen[7] = {0, 1, 2, 4, 5, 6, 7};
    for (int j = 0; j < 7; ++j)
        EXPECT_EQ(u.JAN[zeilen[j]], rules::BetragFormat(werte[j])) << j;
    // the employer's KV share on it is taken from the employee's bracket
    EXPECT_EQ(u.JAG[0], rules::BetragFormat(werte[3]));
}

// The overview at normal size and with the net-pay window enlarged.
TEST_F(LohnAbgaben, LayoutAtBothSizes) {
    fall(2025, 11, 3500);
    for (bool gross : {false, true}) {
        SCOPED_TRACE(testing::Message() << "gross " << gross);
        if (gross) lohn->mnuFenstergross_Click();
        lohn->Abgabenuebersichtfuellen();
        auto& f = platform::form<Abgabenfenster>();
        f.showForm();
        EXPECT_EQ(testsupport::layoutFehler(f).join(QLatin1Char('\n')).toStdString(), "") << gross;
        EXPECT_EQ(f.borderStyle(), gross ? 2 : 3);
        if (!qEnvironmentVariableIsEmpty("XVK_BILDER"))
            f.grabToPng(qEnvironmentVariable("XVK_BILDER") + QStringLiteral("/abgaben%1.png").arg(gross));
        platform::windows().unload<Abgabenfenster>();
        platform::windows().flushUnloaded();
    }
    lohn->mnuFenstergross_Click();
}

// --- the clipboard texts -----------------------------------------------------------------

// The allowances: a line end first, nine lines of label, tab and panel, no
// line end after the last.
TEST_F(LohnAbgaben, AllowancesText) {
    fall(2025, 3, 3000);
    const QString text = zwischenablage(lohn->mnuFrei);
    ASSERT_TRUE(text.startsWith(QStringLiteral("\r\n")));
    EXPECT_FALSE(text.endsWith(QStringLiteral("\r\n")));
    const QStringList zeilen = text.mid(2).split(QStringLiteral("\r\n"));
    ASSERT_EQ(zeilen.size(), 9);
    const std::pair<const platform::Label*, const platform::Panel3D*> paare[] = {
        {&lohn->Bezeichnung28, &lohn->Kinderfreibetraege},  {&lohn->Bezeichnung5, &lohn->Vorsorgepauschale},
        {&lohn->Bezeichnung9, &lohn->Sonderausgaben},       {&lohn->Bezeichnung10, &lohn->Werbungskosten},
        {&lohn->Bezeichnung12, &lohn->Haushaltsfreibetrag}, {&lohn->Bezeichnung13, &lohn->AlterWert},
        {&lohn->Bezeichnung15, &lohn->Grundfreibetrag},     {&lohn->Bezeichnung34, &lohn->SonstFreiBetrag},
        {&lohn->Bezeichnung17, &lohn->SummeFreibetraege}};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(zeilen[i], paare[i].first->caption() + QStringLiteral("\t") + paare[i].second->caption())
            << i;
    EXPECT_TRUE(zeilen[8].startsWith(QStringLiteral("Summe der Freibeträge\t")));
    EXPECT_FALSE(lohn->Grundfreibetrag.caption().isEmpty());
}

// The levies: 22 lines, each as the window shows it; a net deduction with
// its sign; the employer view ends with the personnel costs.
TEST_F(LohnAbgaben, LeviesText) {
    fall(2025, 3, 3000);
    steuerung->steuerklasseWaehlen(4);
    lohn->Kinder[1].setValue(true); // 0,5
    e.NettoBeAbzuege[0] = platform::CCur(-50);
    steuerung->rechnen();
    const QString text = zwischenablage(lohn->mnuAbgabe);
    EXPECT_FALSE(text.endsWith(QStringLiteral("\r\n")));
    const QStringList z = text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(z.size(), 22);
    EXPECT_EQ(z[0], QStringLiteral("Steuerklasse: 4\tKinderfreibeträge: 0,5"));
    EXPECT_EQ(z[1], lohn->VorPausch[0].caption() + QStringLiteral(" ") + lohn->Sorge.caption());
    // no employer VWL share ever shown: the gross alone after the tab
    ASSERT_TRUE(lohn->VL.caption().isEmpty());
    EXPECT_EQ(z[2], QStringLiteral("Monatseinkommen (Brutto):\t") + lohn->BruttoEinkommen.caption());
    EXPECT_EQ(z[15], QStringLiteral("Vermögenswirksame Leistungen:\t") + lohn->VermLeistu.caption());
    EXPECT_EQ(z[5], QStringLiteral("Lohnsteuer:\t") + lohn->Steuern.caption());
    EXPECT_EQ(z[9], QStringLiteral("abweichendes Sozialversicherungsbrutto (z. B. ZVK)\t") +
                        rules::BetragFormat(0.0));
    EXPECT_EQ(z[10], lohn->Bezeichnung7.caption() + QStringLiteral("\t") + lohn->KrankBei.caption());
    EXPECT_EQ(z[13], QStringLiteral("Kammerbeitrag:\t") + rules::BetragFormat(0.0));
    EXPECT_EQ(z[16], QStringLiteral("Beitrag zu einer Direktversicherung:\t") + rules::BetragFormat(0.0));
    EXPECT_EQ(z[17], e.NettoAbzug1Text + QStringLiteral("\t") + rules::BetragFormat(-50.0));
    EXPECT_TRUE(z[17].contains(QStringLiteral("\t-50,00")));
    EXPECT_EQ(z[18], e.NettoAbzug2Text + QStringLiteral("\t") + rules::BetragFormat(0.0));
    EXPECT_EQ(z[20], QStringLiteral("Abzug geldwerter Vorteil:\t-") + lohn->VorteilsGeld.caption());
    EXPECT_EQ(z[21], QStringLiteral("Auszahlung:\t") + lohn->NettoE.caption());

    lohn->Command1_Click();
    ASSERT_EQ(lohn->Bezeichnung16.caption(), QStringLiteral("Personalkosten:"));
    const QStringList ag = zwischenablage(lohn->mnuAbgabe).split(QStringLiteral("\r\n"));
    EXPECT_EQ(ag[21], QStringLiteral("Personalkosten:\t") + lohn->NettoP.caption());
    lohn->Command1_Click();

    // Both: the levies, then the allowances starting on a line of their own.
    const QString abgaben = zwischenablage(lohn->mnuAbgabe);
    const QString frei = zwischenablage(lohn->mnuFrei);
    EXPECT_EQ(zwischenablage(lohn->mnuBeides), abgaben + frei);
}

// Gross and net, the net, the gross and the wage tax, in a DM and a euro year.
TEST_F(LohnAbgaben, AmountsOnTheClipboard) {
    for (int jahr : {1999, 2025}) {
        fall(jahr, 3, 3000);
        const QString brutto = lohn->BruttoEinkommen.caption();
        const QString netto = lohn->NettoE.caption();
        EXPECT_TRUE(brutto.endsWith(jahr < 2002 ? QStringLiteral("DM") : QStringLiteral("€"))) << jahr;
        EXPECT_EQ(zwischenablage(lohn->mnuBR), brutto + QStringLiteral("\r\n") + netto) << jahr;
        EXPECT_EQ(zwischenablage(lohn->mnunet), netto) << jahr;
        EXPECT_EQ(zwischenablage(lohn->mnuBW), brutto) << jahr;
        const QString steuer = zwischenablage(lohn->mnulohnsteu);
        EXPECT_NEAR(platform::toDouble(steuer), engine::lohnergebnisse().LohnsteuerWert, 1e-9) << jahr;
        EXPECT_NEAR(platform::toDouble(steuer), betrag(lohn->Steuern.caption()), 0.006) << jahr;
        EXPECT_FALSE(steuer.contains(QStringLiteral("DM")) || steuer.contains(QStringLiteral("€"))) << jahr;
    }
}

} // namespace
} // namespace lohntest
