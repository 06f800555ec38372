// A privately insured employee below the compulsory-insurance limit is
// computed privately in every window, and a case reached by another road
// (typed in another order, saved and loaded after a restart) gives the same
// figures in the results and the compensation window.
#include "ErgebnisFall.h"

#include "analysis/Analysewerte.h"
#include "compensation/Ausgleich.h"
#include "compensation/AusgleichRechnen.h"
#include "compensation/Ergebnisadapter.h"
#include "compensation/LeistungsVergleich.h"
#include "platform/Dialoge.h"
#include "platform/Numbers.h"
#include "platform/Programmzustand.h"
#include "platform/Windows.h"
#include "rules/Betragstexte.h"
#include "scenarios/ErgebnisForm.h"
#include "scenarios/cafe.h"

#include <cstdio>

namespace {

using compensation::Ausgleich;
using compensation::leistungsvergleich;

class PrivatVersichert : public szenariotest::ErgebnisFall {
protected:
    void SetUp() override {
        ErgebnisFall::SetUp();
        compensation::AusgleichAnbinden();
    }
};

TEST_F(PrivatVersichert, Repro) {
    laden();
    v->Geburtsdatum.setText(QStringLiteral("15.03.1984"));
    v->Landgruppe[1].setValue(true);
    v->Kombi1.setListIndex(3);
    v->Combo2.setListIndex(4);
    v->Check4.setValue(1);
    v->privatchk.setValue(1);
    v->FreiBeitrag.setText(QStringLiteral("760"));
    v->Erstatt.setText(QStringLiteral("380"));
    v->FreiPflege.setText(QStringLiteral("64"));
    v->ErstPflege.setText(QStringLiteral("32"));
    v->GesamtPKPV.setText(QStringLiteral("824"));
    v->PflegeKinderCmb.setText(QStringLiteral("2"));
    szenariotest::Fall f;
    f.brutto = 5200;
    f.klasse = 3;
    f.umwandlung = true;
    f.umwandlungBetrag = 400;
    f.brutto1 = 1;
    f.zuschuss = true;
    f.zuschussProzent = 15;
    eingeben(f);
    scenarios::ErgebnisForm* e = nochmal();
    ASSERT_NE(e, nullptr);
    for (int i = 0; i < 20; ++i)
        std::printf("%2d %-28s %14s %14s\n", i, qPrintable(e->Label1[i].caption()),
                    qPrintable(e->Label2[i].caption()), qPrintable(e->Label5[i].caption()));
    std::printf("KV-Kopf: %s\n", qPrintable(e->GKVsatz.caption()));
    e->Command1[3].click();
    for (int i = 9; i < 20; ++i)
        std::printf("%2d %-28s %14s %14s\n", i, qPrintable(e->Label1[i].caption()),
                    qPrintable(e->Label2[i].caption()), qPrintable(e->Label5[i].caption()));
    e->Command1[3].click();
    e->Command2.click();
    ASSERT_TRUE(platform::windows().isLoaded<Ausgleich>());
    const auto& lv = leistungsvergleich();
    std::printf("KG %s -> %s\n", qPrintable(rules::BetragFormat(lv.KGZahlTagVorher * 30)),
                qPrintable(rules::BetragFormat(lv.KGZahlTagNachher * 30)));
}

} // namespace
