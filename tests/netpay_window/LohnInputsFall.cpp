#include "LohnInputsFall.h"

#include "rules/Beitraege.h"
#include "rules/Grundwerte.h"
#include "rules/Rechenjahr.h"
#include "support/Rechenwerte.h"

namespace lohntest {

void alleWerteZuruecksetzen() {
    xvktest::rechenwerteZuruecksetzen();
    netpay_window::lohnfensterwerte() = {};
}

void LohnFenster::SetUp() {
    alleWerteZuruecksetzen();
    rules::jahreseingaben().Landnummer = 7;
    dialoge = std::make_unique<xvktest::ScriptedDialogs>();
    lohn = std::make_unique<netpay_window::Lohn>();
    jahrMonat(2025, 1);
    lohn->GeldEingabe.setValue(3000);
    neueLaeufe();
}

void LohnFenster::TearDown() {
    lohn.reset();
    dialoge.reset();
    alleWerteZuruecksetzen();
}

void LohnFenster::jahrMonat(int jahr, int monat) {
    auto& g = rules::grundwerte();
    g.Rechenjahr = std::int16_t(jahr - 1900);
    g.Rechenmonat = std::int16_t(monat);
    rules::beitragswerte().KVSatz = jahr >= 2015 ? 14.6f : 14.9f;
}

int LohnFenster::neueLaeufe() {
    const int n = lohn->Rechenlaeufe - gezaehlt_;
    gezaehlt_ = lohn->Rechenlaeufe;
    return n;
}

} // namespace lohntest
