// The input window's load step: it prepares the whole program before the
// first window is seen. The order is binding: many steps set a control, which
// runs that control's handler, and the handlers read what the steps before
// them set. Statements that fail are passed over, one by one.
#include "analysis/Verdienst.h"

#include "analysis/Analysewerte.h"
#include "analysis/Einstellungsbereiche.h"
#include "analysis/Rahmenfenster.h"
#include "analysis/Uebergabedatei.h"
#include "engine/Lohnwerte.h"
#include "netpay_window/Lohnstart.h"
#include "platform/Dialoge.h"
#include "platform/Errors.h"
#include "platform/EventLoop.h"
#include "platform/Folders.h"
#include "platform/Numbers.h"
#include "platform/Zoom.h"
#include "rules/Beitraege.h"
#include "rules/Grundwerte.h"
#include "rules/Hilfsroutinen.h"
#include "rules/Jahrescodes.h"
#include "rules/Rechenjahr.h"
#include "rules/Versicherungsregeln.h"
#include "storage/Einstellungsdatei.h"

#include <QDir>

namespace analysis {

using namespace platform;
namespace ini = storage::ini;

namespace {

constexpr int Ladehoehe = 7650;
constexpr int Mindestbildschirmhoehe = 760;
constexpr int ErstesListenjahr = rules::jahr2006;
// The clock may stand before the first year the window offers, or after the last.
constexpr std::int16_t ErstesJahr = rules::jahr2009;
constexpr std::int16_t LetztesJahr = rules::jahr2026;

template <class F> void schritt(F&& f) {
    skipOnError(std::forward<F>(f));
}

// The enlargement step of the input window's menu: a step the menu does not
// offer takes the smallest.
constexpr std::int16_t HoechsteZoomstufe = 2;

// A key read as a number; an unconvertible value leaves the target. A key
// the settings window writes goes through that window's check instead: a
// value the window could not have stored takes the default, and the user
// hears of it.
template <class T> void lesen(const storage::Schluessel& s, T& ziel) {
    schritt([&] { ziel = T(einstellungGeprueft(storage::Einstellungsdatei(), s)); });
}

} // namespace

void Verdienst::formLoad() {
    // The steps write keys the file lacks and settings the start corrects,
    // most often values the file holds already: what changes goes into the
    // file in one write at the end.
    storage::Schreibsammlung einstellungen(
        storage::Einstellungsdatei(storage::iniPfadIn(storage::benutzerEinstellungsordner())));
    rahmenAnbinden();
    ladenFensterUndPruefungen();
    if (abgebrochen_) return;
    ladenStartwerte();
    ladenEinstellungsordner();
    ladenEinstellungen();
    ladenLandUndJahr();
    ladenKrankenversicherung();
    ladenUebergabe();
    ladenLogoUndKleingedrucktes();
    ladenZoom();
    // What the start set is no change of the case.
    programmwerte().FallGeaendert = false;
}

// Steps 2 to 9: size, screen and locale checks, caption, chart scale.
void Verdienst::ladenFensterUndPruefungen() {
    auto& pw = programmwerte();
    schritt([&] {
        rules::FormZentrieren(*this);
        setHeight(Ladehoehe);
    });

    const QSize bildschirm = bildschirmPixel();
    if (bildschirm.height() < Mindestbildschirmhoehe)
        MsgBox(QStringLiteral(
                   "Die Auflösung Ihres Monitors ist mit einer Höhe von %1 Pixeln und einer Breite von "
                   "%2 Pixeln für die Darstellung der Ergebnisseite nicht ausreichend! Bitte nutzen Sie "
                   "eine Auflösung von mindestens 768 Pixeln Höhe!")
                   .arg(bildschirm.height())
                   .arg(bildschirm.width()),
               vbInformation, pw.Programmtitel);

    auto& a = ausgleichswerte();
    a.RenteSchaetzen = 1;
    a.GrenzsteuerIndex = 0;
    Image1.setPicture(windowIcon().isNull() ? Programmbild(32, 32) : windowIcon().pixmap(32, 32));

    if (!trennzeichenPruefen()) {
        abgebrochen_ = true;
        return;
    }

    pw.Titeldatei = QStringLiteral("[neu]");
    pw.Titelvorspann = pw.Programmtitel + QStringLiteral(" - Verdienst ");
    setCaption(pw.Titelvorspann + pw.Titeldatei);
    pw.Grafikfaktor = rules::Bildschirm96dpi() ? 1.0f : 1.25f;
}

// Step 7. The user's regional settings are only read: the program keeps its
// own number format and writes nothing back.
bool Verdienst::trennzeichenPruefen() {
    const auto& u = startumgebung();
    const auto [dezimal, tausender] =
        u.Trennzeichen ? u.Trennzeichen() : std::pair{QString(decimalSeparator()), QString(groupSeparator())};
    netpay_window::lohnstartwerte().Dezimalzeichen = dezimal;
    if (dezimal != tausender) return true;
    const QString q = QStringLiteral("\"");
    MsgBox(QStringLiteral("Die Ländereinstellungen Ihres Betriebssystems weisen falsche Einstellungen auf!\n"
                          "Ihre Einstellung für das Dezimaltrennzeichen ist ") +
               q + dezimal + q +
               QStringLiteral("\nIhre Einstellung für das 1000er Gruppierungssymbol ist auch ") + q +
               tausender + q +
               QStringLiteral(
                   "\nBitte korrigieren Sie diese Einstellung über Start/Einstellungen/Systemsteuerung "
                   "in den\nLänder"
                   "einstellungen. Die falsche Einstellung kann auch in anderen Programmen stören!\n\n"
                   "Dezimaltrennzeichen muß Komma sein, und\nSymbol für Zifferngruppierung der Punkt!"
                   "\n\nDas Programm wird abgebrochen!"),
           vbCritical, QStringLiteral("Abbruch"));
    return false;
}

// Steps 10 to 16: first values of the analysis and of the later windows.
void Verdienst::ladenStartwerte() {
    auto& pw = programmwerte();
    auto& f = falleingaben();
    auto& m = modulwerte();
    // 10
    pw.ZusatzbeitragHinweisAn = 1;
    f.Falljahr = std::min<std::int16_t>(std::int16_t(heute().year() - 1900), LetztesJahr);
    // 11
    schritt([&] {
        PflegeKinderCmb.clear();
        for (int i = 0; i <= 5; ++i)
            PflegeKinderCmb.addItem(QString::number(i));
        PflegeKinderCmb.setText(QStringLiteral("0"));
        PflegeKinderCmb.setVisible(false);
    });
    // 12
    f.FallPVElternflag = 1;
    f.FallKinderlos = 0;
    f.PVKinderzahl = 0;
    f.FallPVKinderCode = 1;
    pw.Tabzeichen = QStringLiteral("\t");
    mnuende.setText(QStringLiteral("&Beenden") + pw.Tabzeichen + QStringLiteral("Alt+F4"));
    m.AGZuschussBasis = 0;
    m.VWLUebertragArt = 0;
    // No route chosen, as the module window shows it and as the reset leaves it.
    m.BAVWegNeu = -1;
    pw.LandSpeichern = 1;
    f.AltBAVArt = -1;
    f.AltBAVPauschAN = 1;
    f.AltBAVBetrag = Currency{};
    f.AltBAVZuschuss = Currency{};
    m.VWLGesamt = Currency{};
    m.VWLAGZuschuss = Currency{};
    pw.KassenlisteVonEingabe = 1;
    // 13
    schritt([&] { StatusCash.setListIndex(0); });
    // 14
    m.UmwandlungAktiv = 0;
    m.UmwandlungBetrag = Currency{};
    m.UmwandlungBrutto = 0;
    m.AGZuschussAktiv = 0;
    m.AGZuschussFix = Currency{};
    pw.ErgebnisTop = -1;
    m.VWLModulAktiv = 0;
    f.PauschKiStFest = 1;
    // 15
    schritt([&] { Combo4.setListIndex(1); });
    // 16
    f.Geschlecht = 1;
    netpay_window::lohnstartwerte().OhneWarnungenVorgabe = -1;
    f.Berufsstatus = 0;
    f.ZuschussAuto = 1;
    f.FallKVArt = 3;
    f.FallFaktor = 1.0;
    pw.VWLKostLeft = pw.VWLKostTop = -1000;
    rahmenwerte().RechnerLeft = rahmenwerte().RechnerTop = -1000;
}

// Steps 17 and 18: the settings folder, prepared at the first start.
void Verdienst::ladenEinstellungsordner() {
    schritt([] { storage::einstellungenVorbereiten(); });
    auto& g = rules::grundwerte();
    g.IniDatei = storage::iniPfadIn(g.Einstellungsordner);
    g.Datenordner = storage::datenordnerIn(g.Einstellungsordner);
    programmwerte().Dateiordner = Falldateiordner();
}

// Steps 19 to 21: the analysis settings, the next period and the chamber
// levy, region and Land of the last use.
void Verdienst::ladenEinstellungen() {
    auto& x = xvkEinstellungen();
    auto& a = ausgleichswerte();
    const storage::Einstellungsdatei datei;
    // 19: rows 1 to 10
    lesen(ini::Zeichen, rules::grundwerte().EuroAlsText);
    lesen(ini::Hintergrund, x.HintergrundAn);
    lesen(ini::Kleinspezial, x.KleinStandardAn);
    lesen(ini::BAVprozente, x.StandardKapitalzins);
    a.KapitalZins = x.StandardKapitalzins;
    lesen(ini::BAVRenteProz, x.StandardRentenzins);
    a.RentenZins = x.StandardRentenzins;
    schritt([&] { x.Firmenzeile = datei.text(ini::Firmenangabe); });
    lesen(ini::Klein, x.Kleinschriftgrad);
    schritt([&] {
        x.RentMinVorgabe = std::int16_t(einstellungGeprueft(datei, ini::VorgabeMin));
        a.RentMinIndex = x.RentMinVorgabe;
        a.RentMinAbschlag = float(a.RentMinIndex * 0.0025);
    });
    lesen(ini::AGanteilfix, modulwerte().AGAnteilProzent);
    lesen(ini::GSGF, x.GSGFTabelle);
    ladenHintergrund();
    // rows 11 to 22
    lesen(ini::Vordergrund, x.VordergrundAn);
    lesen(ini::FarbZeigen, x.FarbZeigenAn);
    lesen(ini::Hintfarbe, x.Hintergrundfarbe);
    schritt([&] {
        x.Werteordnerpfad = datei.text(ini::Werteordner, programmwerte().Dateiordner);
        // The data folder the first start writes is no folder the user picked.
        if (QDir::cleanPath(platform::fileSystemPath(x.Werteordnerpfad)) ==
            QDir::cleanPath(rules::grundwerte().Datenordner))
            x.Werteordnerpfad = programmwerte().Dateiordner;
    });
    schritt([&] {
        x.Druckueberschrift = datei.text(ini::Ueberschrift);
        if (x.Druckueberschrift.isEmpty()) x.Druckueberschrift = programmwerte().Programmtitel;
    });
    lesen(ini::Logomax, x.LogoMaximum);
    lesen(ini::Logodruck, x.LogoDruckAn);
    lesen(ini::Logozeig, x.LogoZeigAn);
    lesen(ini::Ausgleich, x.AusgleichAn);
    lesen(ini::UniSexMann, x.UnisexMannProzent);
    x.UnisexFrauProzent = std::int16_t(100 - x.UnisexMannProzent);
    lesen(ini::UniSexModell, x.UnisexAn);
    lesen(ini::Ordnerspeichern, x.OrdnerSpeichernAn);
    // The insurers' rates are read where they are shown (the insurer list,
    // the settings window), through the same check; one the settings window
    // could not have stored is said now, not only when it is picked.
    for (const storage::Schluessel& beitrag : ini::Beitrag)
        schritt([&] { einstellungstextGeprueft(datei, beitrag); });
    hintergrundFaerben();

    // 20
    schritt([] { rules::KommendesJahrLesen(); });
    // 21: through the shared start-settings list, an empty value taken as "0".
    auto& je = rules::jahreseingaben();
    auto& iw = netpay_window::lohnstartwerte().IniWerte;
    schritt([&] {
        iw[3] = datei.text(ini::NeulandVerdienst);
        je.Rechtskreis = CInt(iw[3]);
    });
    schritt([&] {
        iw[4] = datei.text(ini::LandVerdienst);
        je.Landnummer = CInt(iw[4]);
    });
    // Only the two regions exist; anything else in the file is the west.
    if (je.Rechtskreis != 1) je.Rechtskreis = 0;
}

// Steps 22 to 24: region and Land, year and month from the clock.
void Verdienst::ladenLandUndJahr() {
    auto& f = falleingaben();
    auto& g = rules::grundwerte();
    auto& je = rules::jahreseingaben();
    const auto& pw = programmwerte();
    // 22
    mnuende.setText(QStringLiteral("&Beenden") + pw.Tabzeichen + QStringLiteral("Alt+F4"));
    rules::BundeslaenderFuellen();
    schritt([&] { LaenderListeFuellen(); });
    const int r = je.Rechtskreis;
    schritt([&] { Landgruppe[0].setValue(true); });
    schritt([&] { Landgruppe[r].setValue(true); });
    schritt([&] { Landgruppe_Click(je.Rechtskreis); });
    schritt([&] { Kombi1.setListIndex(je.Landnummer); });
    schritt([&] { WerteCashOrdnen(f.Falljahr); });
    f.FallLandgruppe = je.Rechtskreis;
    f.FallLand = je.Landnummer;
    startRechtskreis_ = je.Rechtskreis;
    startLandnummer_ = je.Landnummer;

    // 23
    const QDate tag = heute();
    int y = tag.year();
    if (y > 1900 + LetztesJahr) {
        MsgBox(QStringLiteral(
                   "Es wird für das Jahr 2026 gerechnet! Berechnung für spätere Jahre nicht möglich!"),
               vbOKOnly, pw.Programmtitel);
        y = 1900 + LetztesJahr;
    }
    // A clock before the first year offered starts with that year.
    y = std::max(y, 1900 + ErstesJahr);
    g.Rechenjahr = std::int16_t(y - 1900);
    f.Falljahr = g.Rechenjahr;
    startJahr_ = g.Rechenjahr;
    schritt([&] { JahrCombo.setListIndex(g.Rechenjahr - ErstesListenjahr); });
    Aufstockung63Setzen(g.Rechenjahr);

    // 24
    g.Rechenmonat = std::int16_t(tag.month());
    if (g.Rechenjahr == rules::jahr2015 && g.Rechenmonat == 12) {
        Dez2015Hinweis(true);
        g.Rechenmonat = 11;
    }
    schritt([&] { MonatCombo.setListIndex(g.Rechenmonat - 1); });
}

// Steps 25 and 26: the health rate of the year and the controls by year.
void Verdienst::ladenKrankenversicherung() {
    auto& f = falleingaben();
    const auto& g = rules::grundwerte();
    if (g.Rechenjahr >= rules::jahr2009) {
        f.FallKVSatz = rules::KVStandardsatz(g.Rechenjahr, g.Rechenmonat, false);
        schritt([&] { HBildlauf1.setValue(int(f.FallKVSatz * 10 + 0.5f)); });
        // A new case pays the average additional rate of its year.
        if (g.Rechenjahr >= rules::jahr2015) {
            f.FallKVZusatz = rules::DurchschnittlicherZusatzbeitragssatz(g.Rechenjahr);
            schritt([&] { ZusKVCmb.setText(str(f.FallKVZusatz)); });
        }
        SatzKrankK.setCaption(formatFixed(f.FallKVSatz, 1, false));
    }
    SatzKrankK.setLeft(1700);
    HBildlauf1.setVisible(false);
    if (g.Rechenjahr < rules::jahr2015) {
        Null9.move(ZusKVCmb.left(), int(ZusKVCmb.top() * 1.01) + 30);
        ZusKVCmb.setVisible(false);
        Label4.setVisible(false);
    } else {
        Null9.setVisible(false);
        ZusKVCmb.setVisible(true);
        Label4.setVisible(true);
    }
    // 26
    KVSatzFenster = f.FallKVSatz;
    f.FallKinderFB = 0;
    f.FallKinderlos = 0;
    schritt([&] { WerteCashOrdnen(f.Falljahr); });
    f.ZuschussAuto = 1;
    schritt([&] { PKVZuschussRechnen(1); });
    schritt([&] { Kombi1_Click(); });
}

// Steps 27 to 29: start folder of the dialogs, the hand-over, the year values again.
void Verdienst::ladenUebergabe() {
    auto& pw = programmwerte();
    auto& f = falleingaben();
    if (xvkEinstellungen().OrdnerSpeichernAn == 1) pw.Dateiordner = xvkEinstellungen().Werteordnerpfad;
    doEvents();
    if (!pw.Uebergabedatei.isEmpty()) {
        doEvents();
        uebergabeUebernehmen(*this, pw.Uebergabedatei);
    }
    schritt([&] { WerteCashOrdnen(f.Falljahr); });
    schritt([&] { PKVZuschussRechnen(f.ZuschussAuto); });
}

// Steps 30 and 31: logo, fine print, the special-calculation label.
void Verdienst::ladenLogoUndKleingedrucktes() {
    auto& x = xvkEinstellungen();
    const QString xmlLogo = uebergabe().XMLLogodatei;
    bool logoAusSettings = true;
    if (!xmlLogo.isEmpty()) {
        if (rules::DateiVorhanden(xmlLogo)) {
            x.Logodatei = xmlLogo;
            logoAusSettings = false;
        } else {
            MsgBox(QStringLiteral("Der in der XML-Datei übergebene Pfad zur Logo-Datei existiert nicht,\n"
                                  "verwende die lokale Datei!"),
                   vbOKOnly, programmwerte().Programmtitel);
        }
    }
    if (logoAusSettings) {
        doEvents();
        schritt([&] { x.Logodatei = storage::Einstellungsdatei().text(ini::Logo); });
    }

    x.Kleintext = storage::kleintextLesen(storage::kleinPfad());
    x.Zusatzkleintext = rules::DateiVorhanden(storage::klein2Pfad())
                            ? storage::kleintextLesen(storage::klein2Pfad())
                            : QString();
    Label10Setzen();
    x.Kleingedrucktes = x.KleinStandardAn != 0 ? storage::kleingedrucktesStandard() : x.Kleintext;
}

// Step 32: the enlargement settings, then the final size.
void Verdienst::ladenZoom() {
    auto& pw = programmwerte();
    lesen(ini::Fenstergross, pw.Fenstergross);
    lesen(ini::Mass, pw.Zoomstufe);
    if (pw.Zoomstufe < 0 || pw.Zoomstufe > HoechsteZoomstufe) pw.Zoomstufe = 0;
    for (int i = 0; i < 3; ++i)
        mnuvergr[i].setChecked(pw.Zoomstufe == i);
    const double faktor = (pw.Zoomstufe + 5) / 4.0;
    if (faktor * height() > bildschirmHoeheTwips() && pw.Fenstergross == -1) {
        MsgBox(QStringLiteral(
                   "Die Höhe des Fensters würde die Displayhöhe überschreiten, daher ist die Vergrößerung "
                   "nicht sinnvoll und wird nicht ausgeführt! Bitte eine andere Zoomstufe wählen!"),
               vbOKOnly, pw.Programmtitel);
        mnuFenster.setChecked(false);
        pw.Fenstergross = 0;
        storage::Einstellungsdatei().schreibenZahl(ini::Fenstergross, 0);
    } else {
        mnuFenster.setChecked(pw.Fenstergross != -1);
        mnuFenster_Click();
    }
    if (pw.Fenstergross != 0) {
        doEvents();
        mnuFenster.setChecked(true);
        doEvents();
        Fenstervergroessern();
        rules::FormZentrieren(*this);
    } else {
        setHeight(Normalhoehe);
        setWidth(Normalbreite);
        doEvents();
        rules::FormZentrieren(*this);
        mnuFenster.setChecked(false);
    }
    if (ActiveResize1) ActiveResize1->setEnabled(false);
}

} // namespace analysis
