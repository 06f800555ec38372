// The health contribution of a case of an earlier year uses that year's
// average additional rate, whether the year was switched in the input window
// or came with a hand-over file that names no rate.
#include "ErgebnisFall.h"

#include "analysis/Analysewerte.h"
#include "analysis/Uebergabedatei.h"
#include "platform/Windows.h"
#include "support/TestEnvironment.h"

#include <QComboBox>

using namespace szenariotest;
using scenarios::ErgebnisForm;

namespace {

using ZusatzbeitragDesJahres = ErgebnisFall;

// Bayern, above the health ceiling and below the compulsory-insurance limit,
// class 1, no BAV: the employee pays half the general rate and half the
// year's average additional rate on the ceiling.
TEST_F(ZusatzbeitragDesJahres, KrankenversicherungAnDerGrenze) {
    struct Fall {
        const char* jahr;
        bool uebergabe;
        double brutto, kv;
    } const faelle[] = {
        {"2019", false, 5000, 351.66}, // 4537,50 x (7,3 + 0,45) % = 351,656
        {"2024", false, 5500, 421.76}, // 5175,00 x (7,3 + 0,85) % = 421,763
        {"2019", true, 5000, 351.66},
        {"2024", true, 5500, 421.76},
    };
    constexpr int Bayern = 1;
    laden();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.jahr) + (f.uebergabe ? " Übergabe" : " Auswahl"));
        if (f.uebergabe) {
            ASSERT_FALSE(analysis::uebergabedateiLesen(xvktest::fixture(QStringLiteral("uebergabe.xml"))));
            auto& x = analysis::uebergabe().XMLWerte;
            const std::pair<int, const char*> werte[] = {
                {5, "0"},  {6, "0"},  {7, "1"},  {9, "0"},  {10, "0"}, {11, "1"}, {13, "0"}, {14, ""},
                {15, "0"}, {16, "0"}, {18, "0"}, {24, "0"}, {25, "0"}, {26, "5"}, {32, "0"}, {33, "0"},
            };
            for (auto [k, text] : werte)
                x[std::size_t(k)] = QString::fromUtf8(text);
            x[27] = QString::fromLatin1(f.jahr);
            dialoge->allowUnqueued();
            v->XMLNehmen();
        } else {
            v->Landgruppe[0].setValue(true);
            v->Kombi1.setListIndex(Bayern);
            auto* jahre = static_cast<QComboBox*>(v->JahrCombo.widget());
            v->JahrCombo.setListIndex(jahre->findText(QString::fromLatin1(f.jahr)));
            v->MonatCombo.setListIndex(4);
        }
        eingeben({.name = f.jahr, .brutto = f.brutto, .weg = -1});
        ErgebnisForm* e = nochmal();
        ASSERT_NE(e, nullptr);
        EXPECT_DOUBLE_EQ(wert(e->Label2[13].caption()), f.kv);
        e->Command1[0].click();
        platform::windows().flushUnloaded();
    }
}

} // namespace
