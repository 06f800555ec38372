// The loaded, hidden net-pay window driven for every year from 1992 to 2026
// through its year, tax-class and gross controls, and read back from its
// result panels as the other windows read them.
#include "LohnLoadFall.h"

#include "engine/Lohnwerte.h"
#include "netpay_window/LohnSteuerung.h"
#include "netpay_window/Lohnstart.h"
#include "platform/Fonts.h"
#include "rules/Betragstexte.h"
#include "rules/Grundwerte.h"
#include "rules/Lohnsteuer.h"
#include "support/Layoutpruefung.h"
#include "support/Testordner.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>

#include <cmath>
#include <map>
#include <optional>
#include <ostream>
#include <string>

using netpay_window::Lohn;
using netpay_window::LohnFeld;

namespace lohntest {
namespace {

class LohnJahre : public LohnGesteuert {
protected:
    // Whole units less one, the cents, the whole units: the window
    // recalculates even when the whole units stay.
    void brutto(double betrag) {
        steuerung->bruttoSetzen(platform::CCur(betrag), netpay_window::Bruttolauf::Weiterer);
    }
};

struct Jahre {
    int von, bis;
};

void PrintTo(const Jahre& j, std::ostream* os) {
    *os << j.von << "-" << j.bis;
}

// The years in ranges, so each test stays short.
class LohnJahreBereich : public LohnJahre, public ::testing::WithParamInterface<Jahre> {};

TEST_F(LohnJahre, CareChildrenListHoldsEachCountOnce) {
    QStringList eintraege;
    for (int i = 0; i < lohn->PflegeKinderCmb.listCount(); ++i)
        eintraege << lohn->PflegeKinderCmb.list(i);
    EXPECT_EQ(eintraege, (QStringList{"0", "1", "2", "3", "4", "5"}));
}

// Each year, three tax classes and two grosses (one above every ceiling):
// all money panels carry the year's currency, the gross shown is the one
// set, the net pay is the gross less what the panels deduct, and class III
// pays no more wage tax than class I, class I no more than class V. Driven as
// the other windows drive the hidden window: a series, without the chart.
TEST_P(LohnJahreBereich, EveryYearClassAndGrossReadsBack) {
    const double grosse[] = {2500.37, 9000.00};
    const int klassen[] = {3, 1, 5};
    steuerung->serieBeginnen();
    for (int j = GetParam().von; j <= GetParam().bis; ++j) {
        steuerung->jahrSetzen(j);
        ASSERT_EQ(rules::grundwerte().Rechenjahr, j - 1900);
        const QString suffix = j < 2002 ? QStringLiteral(" DM") : QStringLiteral("  €");
        for (double b : grosse) {
            std::map<int, double> lohnsteuer;
            for (int k : klassen) {
                SCOPED_TRACE(testing::Message() << j << " Klasse " << k << " Brutto " << b);
                steuerung->steuerklasseWaehlen(k);
                brutto(b);
                ASSERT_EQ(rules::steuerwerte().LStKlasse, k);

                std::map<const char*, double> wert;
                const std::pair<const char*, LohnFeld> panels[] = {{"Brutto", LohnFeld::BruttoEinkommen},
                                                                   {"LSt", LohnFeld::Steuern},
                                                                   {"Soli", LohnFeld::SoliBei},
                                                                   {"KiSt", LohnFeld::KirchSteuer},
                                                                   {"Pausch", LohnFeld::PauschAnz},
                                                                   {"KV", LohnFeld::KrankBei},
                                                                   {"RV", LohnFeld::RentBei},
                                                                   {"AV", LohnFeld::ArbeitslosBei},
                                                                   {"PV", LohnFeld::PflegeBei},
                                                                   {"Sonst", LohnFeld::SonstigZuegli},
                                                                   {"Netto", LohnFeld::NettoE},
                                                                   {"Personal", LohnFeld::NettoP}};
                for (const auto& [name, feld] : panels) {
                    const QString text = steuerung->text(feld);
                    EXPECT_TRUE(text.endsWith(suffix)) << name << ": " << text.toStdString();
                    bool ok = false;
                    QLocale(QLocale::German).toDouble(text.left(text.size() - 3).trimmed(), &ok);
                    EXPECT_TRUE(ok) << name << ": " << text.toStdString();
                    wert[name] = steuerung->betrag(feld);
                }
                EXPECT_NEAR(wert["Brutto"], b, 0.001);
                EXPECT_GT(wert["LSt"] + wert["KV"] + wert["RV"], 0.0);
                const double abzuege = wert["LSt"] + wert["Soli"] + wert["KiSt"] + wert["Pausch"] +
                                       wert["KV"] + wert["RV"] + wert["AV"] + wert["PV"];
                EXPECT_NEAR(wert["Netto"], wert["Brutto"] + wert["Sonst"] - abzuege, 0.005);
                // The employer's shares come on top of the gross.
                EXPECT_GT(wert["Personal"], wert["Brutto"]);
                lohnsteuer[k] = wert["LSt"];
            }
            EXPECT_LE(lohnsteuer[3], lohnsteuer[1]) << j << " " << b;
            EXPECT_LT(lohnsteuer[1], lohnsteuer[5]) << j << " " << b;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Jahre, LohnJahreBereich,
                         ::testing::Values(Jahre{1992, 2003}, Jahre{2004, 2015}, Jahre{2016, 2026}),
                         [](const ::testing::TestParamInfo<Jahre>& i) {
                             return "J" + std::to_string(i.param.von) + "bis" + std::to_string(i.param.bis);
                         });

} // namespace
} // namespace lohntest

namespace lohntest {
namespace {

// The shown window, a euro and a DM year, at normal and 1.5x size: no
// clipped caption, no controls on top of each other; pictures for looking at.
TEST_F(LohnJahre, ShownWindowReadsCleanly) {
    platform::installFontSubstitutes();
    lohn->showForm();
    for (int j : {2025, 1995}) {
        lohn->Option3D1[j - 1992].setValue(true);
        lohn->Steuerklasse[4].setValue(true);
        lohn->Kinder[3].setValue(true);
        brutto(3456.78);
        for (bool gross : {false, true}) {
            SCOPED_TRACE(testing::Message() << j << (gross ? " 1.5x" : " normal"));
            if (gross) {
                lohn->mnuFenstergross_Click();
                ASSERT_TRUE(lohn->mnuFenstergross.isChecked());
            }
            const QString datei = QStringLiteral("lohn-%1-%2.png").arg(j).arg(gross ? "gross" : "normal");
            ASSERT_TRUE(lohn->grabToPng(xvktest::testdatei(datei)));
            const QStringList fehler =
                testsupport::layoutFehler(*lohn, {lohn->Bild1.widget(), lohn->picToolbar.widget()});
            EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('\n')).toStdString();
        }
        lohn->mnuFenstergross_Click();
    }
    lohn->hideForm();
}

} // namespace
} // namespace lohntest
