// The loaded, hidden net-pay window driven for every year from 1992 to 2026
// through its year, tax-class and gross controls, and read back from its
// result panels as the other windows read them.
#include "LohnLoadFall.h"

#include "engine/Lohnwerte.h"
#include "netpay_window/Lohnstart.h"
#include "rules/Betragstexte.h"
#include "rules/Grundwerte.h"
#include "rules/Lohnsteuer.h"

#include <QStringList>

#include <cmath>
#include <map>

using netpay_window::Lohn;

namespace lohntest {
namespace {

class LohnJahre : public LohnLaden {
protected:
    void SetUp() override {
        LohnLaden::SetUp();
        netpay_window::lohnstartwerte().OhneWarnungenVorgabe = -1;
        lohn = &laden();
    }
    // Whole units less one, the cents, the whole units: the window
    // recalculates even when the whole units stay.
    void brutto(double betrag) {
        const int ganz = int(std::floor(betrag));
        lohn->GeldEingabe.setValue(ganz - 1);
        lohn->PfgEingabe.setValue(int(std::lround((betrag - ganz) * 100)));
        lohn->GeldEingabe.setValue(ganz);
    }
    Lohn* lohn = nullptr;
};

TEST_F(LohnJahre, CareChildrenListHoldsEachCountOnce) {
    QStringList eintraege;
    for (int i = 0; i < lohn->PflegeKinderCmb.listCount(); ++i)
        eintraege << lohn->PflegeKinderCmb.list(i);
    EXPECT_EQ(eintraege, (QStringList{"0", "1", "2", "3", "4", "5"}));
}

// Each year, three tax classes and two grosses (one above every ceiling):
// all money panels carry the year's currency, the gross shown is the one
// set, the net pay is the gross less what the panels deduct, and class III
// pays no more wage tax than class I, class I no more than class V.
TEST_F(LohnJahre, EveryYearClassAndGrossReadsBack) {
    const double grosse[] = {2500.37, 9000.00};
    const int klassen[] = {3, 1, 5};
    for (int j = 1992; j <= 2026; ++j) {
        lohn->Option3D1[j - 1992].setValue(true);
        ASSERT_EQ(rules::grundwerte().Rechenjahr, j - 1900);
        const QString suffix = j < 2002 ? QStringLiteral(" DM") : QStringLiteral("  €");
        for (double b : grosse) {
            std::map<int, double> lohnsteuer;
            for (int k : klassen) {
                SCOPED_TRACE(testing::Message() << j << " Klasse " << k << " Brutto " << b);
                lohn->Steuerklasse[k].setValue(true);
                brutto(b);
                ASSERT_EQ(rules::steuerwerte().LStKlasse, k);

                std::map<const char*, double> wert;
                const std::pair<const char*, platform::Panel3D*> panels[] = {
                    {"Brutto", &lohn->BruttoEinkommen},
                    {"LSt", &lohn->Steuern},
                    {"Soli", &lohn->SoliBei},
                    {"KiSt", &lohn->KirchSteuer},
                    {"Pausch", &lohn->PauschAnz},
                    {"KV", &lohn->KrankBei},
                    {"RV", &lohn->RentBei},
                    {"AV", &lohn->ArbeitslosBei},
                    {"PV", &lohn->PflegeBei},
                    {"Sonst", &lohn->SonstigZügli},
                    {"Netto", &lohn->NettoE},
                    {"Personal", &lohn->NettoP}};
                for (const auto& [name, panel] : panels) {
                    const QString text = panel->caption();
                    EXPECT_TRUE(text.endsWith(suffix)) << name << ": " << text.toStdString();
                    bool ok = false;
                    QLocale(QLocale::German).toDouble(text.left(text.size() - 3).trimmed(), &ok);
                    EXPECT_TRUE(ok) << name << ": " << text.toStdString();
                    wert[name] = rules::BetragLesen(text);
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

} // namespace
} // namespace lohntest
