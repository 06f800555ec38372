#include "VergleichFall.h"

#include "platform/ProfileFile.h"
#include "platform/TextCodec.h"
#include "platform/Windows.h"
#include "rules/Betragstexte.h"
#include "rules/Hilfsroutinen.h"

#include <QDir>
#include <QFile>

namespace vergleichtest {

double wert(const QString& geldtext) {
    return rules::BetragLesen(geldtext);
}

QString VergleichFall::iniPfad() const {
    return ordner.path() + QStringLiteral("/Bruvanta/bruvanta.ini");
}

void VergleichFall::einstellung(const QString& abschnitt, const QString& schluessel, const QString& wert) {
    ASSERT_TRUE(platform::writeProfileString(iniPfad(), abschnitt, schluessel, wert));
}

void VergleichFall::SetUp() {
    ASSERT_TRUE(ordner.isValid());
    alterXdg = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", ordner.path().toLocal8Bit());
    QDir().mkpath(ordner.path() + QStringLiteral("/Bruvanta"));
    QFile f(iniPfad());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(platform::encodeWindows1252(QStringLiteral("[Warnungen]\r\nWarnen=0\r\n")));
    f.close();

    auto& a = netpay_window::lohnanbindung();
    a.OpVerstecktLaden = [] {};
    a.OpBAVSeiteZeigen = [] {};
    a.ProgrammBeenden = [] {};
    a.Bildschirmhoehe = [] { return 30000; };
    comparisons::VergleicheAnLohnAnbinden();
    netpay_window::lohnstartwerte().OhneWarnungenVorgabe = -1;
    rules::BundeslaenderFuellen();
    dialoge = std::make_unique<xvktest::ScriptedDialogs>();
    lohn = &platform::form<netpay_window::Lohn>();
    steuerung.emplace(*lohn);
}

void VergleichFall::TearDown() {
    platform::setModalHook(nullptr);
    platform::windows().unloadAll();
    platform::windows().flushUnloaded();
    dialoge.reset();
    qputenv("XDG_CONFIG_HOME", alterXdg);
}

void VergleichFall::fall(const Fall& f) {
    steuerung->fallUebergeben(
        {.kvSatz = f.kvSatz, .jahr = f.jahr, .monat = f.monat, .faktor = 1, .kvZusatz = f.kvZusatz});
    steuerung->steuerklasseWaehlen(f.klasse);
    steuerung->bruttoSetzen(platform::CCur(f.brutto), netpay_window::Bruttolauf::Weiterer);
}

bool VergleichFall::vergleichen(const std::function<void(comparisons::Vornach2&)>& imFenster) {
    bool gezeigt = false;
    platform::setModalHook([&](platform::Form& form) {
        auto* f = dynamic_cast<comparisons::Vornach2*>(&form);
        ASSERT_NE(f, nullptr);
        gezeigt = true;
        if (imFenster) imFenster(*f);
        if (!f->unloaded()) f->Befehl1[0].click();
    });
    netpay_window::lohnanbindung().VornachmitVWL();
    platform::setModalHook(nullptr);
    platform::windows().flushUnloaded();
    return gezeigt;
}

} // namespace vergleichtest
