#include "LohnrechnenFall.h"

#include "engine/Lohnrechnen.h"
#include "platform/Numbers.h"
#include "rules/Beitraege.h"
#include "rules/Betragstexte.h"
#include "rules/Grundwerte.h"
#include "rules/Jahrestabellen.h"
#include "rules/Kirchensteuer.h"
#include "rules/Lohnsteuer.h"
#include "rules/Rechenjahr.h"

namespace enginetest {

namespace {

// The health rate both sides share, as the year switch stores it: from July
// 2005 to 2014 the employee alone pays 0.9 points on top, which the engine
// adds (§ 241 SGB V: 15.5 % from January 2009, 14.9 % from July 2009, 15.5 %
// again from 2011; 14.6 % from 2015). Before 2009 each fund set its own rate;
// 14.9 % stands for one fund.
float allgemeinerKVSatz(int jahr, int monat) {
    if (jahr < 2009) return 14.9f;
    if (jahr == 2009 && monat <= 6) return 14.6f;
    if (jahr <= 2010) return 14.0f;
    return 14.6f;
}

} // namespace

void LohnFixture::SetUp() {
    lohn = std::make_unique<netpay_window::Lohn>();
}

void LohnFixture::TearDown() {
    lohn.reset();
}

void LohnFixture::setze(const Fall& fall) {
    auto& g = rules::grundwerte();
    g.Rechenjahr = std::int16_t(fall.jahr - 1900);
    g.Rechenmonat = std::int16_t(fall.monat);
    auto& je = rules::jahreseingaben();
    je.Rechtskreis = std::int16_t(fall.rechtskreis);
    je.RechtskreisKV = je.Rechtskreis;
    je.RechtskreisRV = je.Rechtskreis;
    je.Landnummer = std::int16_t(fall.land);

    auto& st = rules::steuerwerte();
    st.LStKlasse = std::int16_t(fall.klasse);
    st.PVKinderlos = fall.kinderlos ? 1 : 0;

    // What the year switch and the care-insurance inputs leave behind.
    auto& bw = rules::beitragswerte();
    bw.KVSatz = allgemeinerKVSatz(fall.jahr, fall.monat);
    bw.PVKinderCode = fall.kinderlos ? 0 : 2;
    const int y = fall.jahr - 1900;
    if (y < 105)
        bw.PVZuschlag = 0;
    else if (y <= 121)
        bw.PVZuschlag = 0.25f;
    else if (y == 122 || (y == 123 && fall.monat <= 6))
        bw.PVZuschlag = 0.35f;
    else
        bw.PVZuschlag = rules::PVKinderFaktor(bw.PVKinderCode);
    bw.Ab2005 = y >= 105 ? 1 : 0;
    bw.VorJahr2015 = y < 115 ? 1 : 0;
    rules::Kirchenminipassung();

    auto& e = engine::lohneingaben();
    e.Kinderzahl = fall.kinder;
    e.Kirchensteuersatz = fall.kirche;
    e.Pauschal40bGrenze = y < 102 ? 3408 / 12 : 146;
    e.AlteMinijobRegeln = (y < 99) ? 1 : 0;
    e.Bruttowert = fall.brutto;

    lohn->KVPLUSCmb.setText(platform::formatFixed(fall.kvZusatz, 2, false));
    lohn->Faktorverf.setText(QStringLiteral("1"));
    const double ganz = platform::Int(fall.brutto + 1e-9);
    const int cent = int(platform::Int((fall.brutto - ganz) * 100.0 + 0.5));
    lohn->GeldEingabe.setValue(int(ganz));
    lohn->PfgEingabe.setValue(cent);
}

void LohnFixture::rechne(const Fall& fall) {
    setze(fall);
    engine::Lohnrechnen();
}

double LohnFixture::betrag(const QString& caption) {
    return rules::BetragLesen(caption);
}

} // namespace enginetest
