#include "LohnInputsFall.h"

#include "netpay_window/Lohndatei.h"
#include "netpay_window/Lohnstart.h"
#include "rules/Beitraege.h"
#include "rules/Grundwerte.h"
#include "rules/Rechenjahr.h"

namespace lohntest {

void LohnFenster::SetUp() {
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

void LohnImOrdner::SetUp() {
    ASSERT_TRUE(ordner.isValid());
    rules::grundwerte().Einstellungsordner = ordner.path();
    rules::grundwerte().IniDatei = ordner.filePath(QStringLiteral("bruvanta.ini"));
    dialoge = std::make_unique<xvktest::ScriptedDialogs>();
    // The window's own tests go without the settings window Op.
    netpay_window::lohnanbindung().OpVerstecktLaden = [] {};
    lohn = std::make_unique<netpay_window::Lohn>();
    // The window's own load wires its year options and reads its settings.
    lohn->formLoad();
    // The load found the program's own settings folder: back to this test's.
    rules::grundwerte().Einstellungsordner = ordner.path();
    rules::grundwerte().IniDatei = ordner.filePath(QStringLiteral("bruvanta.ini"));
    netpay_window::lohnstartwerte().Dateiliste = {};
    netpay_window::lohnstartwerte().Titelzusatz = QStringLiteral("TQ  Bruvanta ");
    rules::folgezeitraum().FolgeKVSatz = QStringLiteral("14,6");
}

void LohnImOrdner::TearDown() {
    lohn.reset();
    dialoge.reset();
}

} // namespace lohntest
