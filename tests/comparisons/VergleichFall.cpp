/*
 * Puts one payroll case through the net-pay window, runs the comparison on it and can check that
 * the case was left as found. SetUp gives each test its own settings folder and scripted dialogs
 * before it asks for the window and binds the facade to it. fall enters the case, then vergleichen
 * calls the registered entry point and works inside the modal window through a hook. Fallstand
 * copies the shared engine inputs, rates and window fields when it is built, and pruefen compares
 * them with the current ones, so it has to be built before the command under test.
 */
#include "VergleichFall.h"

#include "platform/ProfileFile.h"
#include "platform/TextCodec.h"
#include "platform/Windows.h"
#include "rules/Beitraege.h"
#include "rules/Betragstexte.h"
#include "rules/Grundwerte.h"
#include "rules/Hilfsroutinen.h"

#include <QDir>
#include <QFile>

namespace vergleichtest {

double wert(const QString& geldtext) {
    return rules::BetragLesen(geldtext);
}

// The engine inputs are copied whole into e, so later changes to the shared ones do not reach the
// snapshot. Gross, surcharge and payout are read from the window's controls.
Fallstand::Fallstand()
    : e(engine::lohneingaben()), jahr(rules::grundwerte().Rechenjahr), kvSatz(rules::beitragswerte().KVSatz),
      kvZusatz(rules::beitragswerte().KVZusatzsatz) {
    auto& lohn = platform::form<netpay_window::Lohn>();
    geld = lohn.GeldEingabe.value();
    pfg = lohn.PfgEingabe.value();
    kvPlus = lohn.KVPLUSCmb.text();
    netto = lohn.NettoE.caption();
}

void Fallstand::pruefen(const QStringList& bleibt) const {
    const auto& jetzt = engine::lohneingaben();
    // Values are compared exactly, without tolerance. A name listed in bleibt skips its check, and
    // a mismatch is reported under that name while the remaining checks still run.
    auto gleich = [&](const char* name, double vorher, double nachher) {
        if (!bleibt.contains(QString::fromLatin1(name))) {
            EXPECT_EQ(nachher, vorher) << name;
        }
    };
    using L = engine::Lohneingaben;
    const std::pair<const char*, platform::Currency L::*> betraege[] = {
        {"DirektVersBetrag", &L::DirektVersBetrag},
        {"PKPauschalteil", &L::PKPauschalteil},
        {"SteuerfreiBAV", &L::SteuerfreiBAV},
        {"SteuerfreiDV", &L::SteuerfreiDV},
        {"BAVSVFrei", &L::BAVSVFrei},
        {"SVFreiBetrag3", &L::SVFreiBetrag3},
        {"AGZuschussBAV", &L::AGZuschussBAV},
        {"VLUeberweisung", &L::VLUeberweisung},
        {"VLArbeitgeberanteil", &L::VLArbeitgeberanteil},
    };
    for (const auto& [name, feld] : betraege)
        gleich(name, (e.*feld).toDouble(), (jetzt.*feld).toDouble());
    const std::pair<const char*, std::int16_t L::*> kurz[] = {
        {"DVZahlart", &L::DVZahlart},
        {"DVBegrenzt", &L::DVBegrenzt},
        {"Pauschal40bGrenze", &L::Pauschal40bGrenze},
        {"BAVWeg", &L::BAVWeg},
        {"ZusageNach2004", &L::ZusageNach2004},
        {"Serienlauf", &L::Serienlauf},
        {"VWLEnthalten", &L::VWLEnthalten},
        {"NettoEinmalAktiv", &L::NettoEinmalAktiv},
        {"BAVNurSteuerfrei", &L::BAVNurSteuerfrei},
        {"PKPFNurSteuerfrei", &L::PKPFNurSteuerfrei},
    };
    for (const auto& [name, feld] : kurz)
        gleich(name, e.*feld, jetzt.*feld);
    // Entry 1 has a name of its own, so a test can except it alone; entries 0 and 2 share the
    // other name and are excepted together.
    for (int i = 0; i < 3; ++i)
        gleich(i == 1 ? "NettoBeAbzuege1" : "NettoBeAbzuege", e.NettoBeAbzuege[i].toDouble(),
               jetzt.NettoBeAbzuege[i].toDouble());
    gleich("Bruttowert", e.Bruttowert, jetzt.Bruttowert);
    gleich("Einmalzahlung", e.Einmalzahlung.toDouble(), jetzt.Einmalzahlung.toDouble());
    gleich("VLUeberweisung", e.VLUeberweisung.toDouble(), jetzt.VLUeberweisung.toDouble());
    gleich("VLArbeitgeberanteil", e.VLArbeitgeberanteil.toDouble(), jetzt.VLArbeitgeberanteil.toDouble());
    if (!bleibt.contains(QStringLiteral("Texte"))) {
        EXPECT_EQ(jetzt.SteuerfreiText, e.SteuerfreiText);
        EXPECT_EQ(jetzt.NettoAbzug2Text, e.NettoAbzug2Text);
    }
    EXPECT_EQ(rules::grundwerte().Rechenjahr, jahr);
    EXPECT_EQ(rules::beitragswerte().KVSatz, kvSatz);
    EXPECT_EQ(rules::beitragswerte().KVZusatzsatz, kvZusatz);
    auto& lohn = platform::form<netpay_window::Lohn>();
    EXPECT_EQ(lohn.KVPLUSCmb.text(), kvPlus);
    // Excepting Bruttowert also excepts the two gross controls, because they show the same gross
    // in the window. Year, rates and KVPLUSCmb have no exception.
    if (!bleibt.contains(QStringLiteral("Bruttowert"))) {
        EXPECT_EQ(lohn.GeldEingabe.value(), geld);
        EXPECT_EQ(lohn.PfgEingabe.value(), pfg);
    }
    if (!bleibt.contains(QStringLiteral("Netto"))) {
        EXPECT_EQ(lohn.NettoE.caption(), netto);
    }
}

QString VergleichFall::iniPfad() const {
    return ordner.path() + QStringLiteral("/Bruvanta/bruvanta.ini");
}

void VergleichFall::einstellung(const QString& abschnitt, const QString& schluessel, const QString& wert) {
    ASSERT_TRUE(platform::writeProfileString(iniPfad(), abschnitt, schluessel, wert));
}

void VergleichFall::SetUp() {
    ASSERT_TRUE(ordner.isValid());
    // The old value is kept for TearDown, since the environment belongs to the whole process and
    // outlives this test.
    alterXdg = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", ordner.path().toLocal8Bit());
    QDir().mkpath(ordner.path() + QStringLiteral("/Bruvanta"));
    QFile f(iniPfad());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file starts without a VorNach section, so a comparison finds no stored route until a
    // test writes one.
    f.write(platform::encodeWindows1252(QStringLiteral("[Warnungen]\r\nWarnen=0\r\n")));
    f.close();

    auto& a = netpay_window::lohnanbindung();
    a.OpVerstecktLaden = [] {};
    a.OpBAVSeiteZeigen = [] {};
    a.ProgrammBeenden = [] {};
    // A fixed height keeps the window independent of the screen the tests run on.
    a.Bildschirmhoehe = [] { return 30000; };
    comparisons::VergleicheAnLohnAnbinden();
    netpay_window::lohnstartwerte().OhneWarnungenVorgabe = -1;
    rules::BundeslaenderFuellen();
    dialoge = std::make_unique<xvktest::ScriptedDialogs>();
    lohn = &platform::form<netpay_window::Lohn>();
    // The facade takes a reference to the window, so it can only be made once lohn points to one.
    steuerung.emplace(*lohn);
}

// The windows are unloaded while the scripted dialogs still exist, so a message raised during
// unloading still meets them.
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
        // A failed assertion leaves only this hook, so gezeigt stays false and imFenster is never
        // handed a null window.
        ASSERT_NE(f, nullptr);
        gezeigt = true;
        if (imFenster) imFenster(*f);
        if (!f->unloaded()) f->Befehl1[0].click();
    });
    netpay_window::lohnanbindung().VornachmitVWL();
    // The hook refers to locals of this call and must be gone before the call returns.
    platform::setModalHook(nullptr);
    platform::windows().flushUnloaded();
    return gezeigt;
}

} // namespace vergleichtest
