#include "AusgleichFall.h"

#include "analysis/Analysewerte.h"
#include "analysis/Rahmenfenster.h"
#include "compensation/LeistungsVergleich.h"
#include "platform/Windows.h"
#include "rules/Grundwerte.h"
#include "rules/Hilfsroutinen.h"
#include "rules/Rechenjahr.h"
#include "support/Layoutpruefung.h"
#include "support/Testordner.h"

#include <QDir>

namespace ausgleichtest {

using platform::CCur;

void AusgleichFall::SetUp() {
    dialoge = std::make_unique<xvktest::ScriptedDialogs>();
    auto& u = analysis::startumgebung();
    u.Heute = [] { return QDate(2026, 3, 20); };
    u.Bildschirm = [] { return QSize(1920, 1200); };
    analysis::rahmenanbindung().Ansicht = [] {
        const auto& pw = analysis::programmwerte();
        return analysis::Fensteransicht{pw.Fenstergross, pw.Zoomstufe, 0, 0};
    };
    auto& pw = analysis::programmwerte();
    pw.Programmtitel = QStringLiteral("XVK-Analyse");
    pw.Titeldatei = QStringLiteral("[neu]");
    rules::BundeslaenderFuellen();
    auto& g = rules::grundwerte();
    g.Rechenjahr = 126;
    g.Rechenmonat = 3;
    auto& je = rules::jahreseingaben();
    je.Rechtskreis = 0;
    je.Landnummer = 1; // Bayern
    auto& f = analysis::falleingaben();
    f.Geburtsdatumtext = QStringLiteral("15.03.1970");
    f.Geschlecht = 1;
    f.Falljahr = 126;
    f.FallStKlasse = 1;
    f.FallKinderFB = 0.5f;
    f.FallKVSatz = 14.6f;
    f.FallKVZusatz = 2.5f;
    f.FallKinderlos = 0;
    f.Kirchensteuerpflicht = 1;
    auto& lv = compensation::leistungsvergleich();
    lv.SVEntgeltVorher = CCur(4200);
    lv.SVEntgeltNachher = CCur(4000);
    lv.SVEntgeltMinderung = CCur(200);
    lv.KVEntgeltMinderung = CCur(200);
    lv.BAVMonatsbeitrag = CCur(200);
    lv.NettoAufwand = CCur(104.37);
    lv.ALGTagVorher = CCur(62.15);
    lv.ALGTagNachher = CCur(60.64);
    lv.ALGMonatVerlust = CCur(45.3);
    lv.KGZahlTagVorher = CCur(98.4);
    lv.KGZahlTagNachher = CCur(95.71);
    lv.KGTagVerlust = CCur(2.69);
    lv.ElterngeldVorher = CCur(1800);
    lv.ElterngeldNachher = CCur(1712.3456);
    auto& w = analysis::ausgleichswerte();
    w.KapitalZins = 3;
    w.RentenZins = 2.5f;
    w.RenteMitIndex = 5;
    w.RenteSchaetzen = 1;
    w.RentMinAbschlag = 0.01f;
    w.GrenzsteuerIndex = 5;
    w.ProduktKapital = CCur(21000);
    w.ProduktRenteMonat = CCur(95.5);
    w.Ueberschussbeteiligung = CCur(12.25);
    w.Produkttext = QStringLiteral("Tarif Vorsorge Plus");
    auto& x = analysis::xvkEinstellungen();
    x.StandardKapitalzins = 4;
    x.StandardRentenzins = 3;
    x.Zusatzkleintext = QStringLiteral("Alle Angaben ohne Gewähr. Maßgeblich sind allein die Unterlagen des "
                                       "Versorgungsträgers.");
    x.Kleinschriftgrad = 7;
    x.Firmenzeile = QStringLiteral("Beratung Muster GmbH");
    using K = compensation::Ergebnisanzeige::Kopf;
    ergebnis.kopf[K::KundenName] = QStringLiteral("Herr Max Mustermann");
    ergebnis.kopf[K::GKVsatz] = QStringLiteral("GKV-Beitragssatz: 14,6% + 2,5%");
    ergebnis.kopf[K::Kirchsatz] = QStringLiteral("Kirchensteuersatz: 8%");
    ergebnis.kopf[K::StFrLbl] = QStringLiteral("steuerfreie Bezüge: 50,00  €");
    ergebnis.kopf[K::StFreibetrVV] = QStringLiteral("Steuerfreibetrag:  100,00  €");
    ergebnis.kopf[K::GeldWLbl] = QStringLiteral("geldw. Vorteil: 300,00  €");
    ergebnis.sichtbar = false; // the results window hid itself
}

void AusgleichFall::TearDown() {
    platform::setModalHook(nullptr);
    platform::windows().unloadAll();
    platform::windows().flushUnloaded();
    dialoge.reset();
}

compensation::Ausgleich& AusgleichFall::oeffnen() {
    compensation::AusgleichZeigen(ergebnis);
    a = &platform::form<compensation::Ausgleich>();
    return *a;
}

compensation::Ausgleich& AusgleichFall::neuOeffnen() {
    a->Command1[0].click();
    platform::windows().flushUnloaded();
    return oeffnen();
}

void AusgleichFall::ansehen(platform::Form& fenster, const QString& name) {
    const QString ablage = xvktest::testdatei(QStringLiteral("xvk-ausgleich-bilder"));
    QDir().mkpath(ablage);
    ASSERT_TRUE(fenster.isVisible());
    ASSERT_TRUE(fenster.grabToPng(QDir(ablage).filePath(name + QStringLiteral(".png"))));
    const QStringList fehler = testsupport::layoutFehler(fenster);
    EXPECT_TRUE(fehler.isEmpty()) << name.toStdString() << ":\n" << fehler.join(u'\n').toStdString();
}

} // namespace ausgleichtest
