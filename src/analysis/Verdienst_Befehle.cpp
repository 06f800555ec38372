// The input window's buttons and frame: the check of the case and the
// hand-over to the module window, the reset to a new case, the quit
// question, the about box, the calculator, the insurer list and the
// background window. The module window lives in a later folder and is
// reached only through analysis::modulanbindung().
#include "analysis/Verdienst.h"

#include "analysis/Dateibefehle.h"
#include "analysis/XVKEinst.h"

#include "analysis/Analysewerte.h"
#include "analysis/Calculator.h"
#include "analysis/Form1.h"
#include "analysis/Hintergrund.h"
#include "analysis/InfoXVK.h"
#include "analysis/Modulanbindung.h"
#include "analysis/Rahmenfenster.h"
#include "engine/Lohnwerte.h"
#include "platform/Dialoge.h"
#include "platform/Errors.h"
#include "platform/Geometry.h"
#include "platform/Numbers.h"
#include "rules/Beitraege.h"
#include "rules/Betragstexte.h"
#include "rules/Grundwerte.h"
#include "rules/Jahrescodes.h"
#include "rules/Lohnsteuer.h"
#include "rules/Rechenjahr.h"

#include <QPainter>

namespace analysis {

using namespace platform;

namespace {

constexpr int Beenden = 0;
constexpr int Uebergeben = 1;
constexpr int Loeschen = 2;

// The general health rate of every year from 2011, and with it of the year
// the reset chooses.
constexpr float AllgemeinerKVSatz = 14.6f;

template <class F> void schritt(F&& f) {
    skipOnError(std::forward<F>(f));
}

// A box's text as a number; an unreadable text gives nothing.
std::optional<double> zahlAus(const TextBox& box) {
    return parseNumber(box.text());
}

// The small calculator picture of the "Rech" button: a body, a display and
// a grid of keys.
QPixmap Rechnersymbol(int breite, int hoehe) {
    QPixmap bild(breite, hoehe);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = std::min(breite, hoehe) * 0.7, h = w * 1.25;
    const QRectF koerper((breite - w) / 2, (hoehe - h) / 2, w, h);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(225, 225, 225));
    p.drawRoundedRect(koerper, w / 8, w / 8);
    const double rand = w / 8;
    p.setBrush(QColor(200, 230, 200));
    p.drawRect(QRectF(koerper.left() + rand, koerper.top() + rand, w - 2 * rand, h / 4));
    const double taste = (w - 2 * rand) / 3;
    const double oben = koerper.top() + 2 * rand + h / 4;
    p.setPen(Qt::NoPen);
    for (int zeile = 0; zeile < 3; ++zeile)
        for (int spalte = 0; spalte < 3; ++spalte) {
            p.setBrush(spalte == 2 && zeile == 2 ? QColor(200, 60, 40) : QColor(80, 80, 80));
            p.drawRect(QRectF(koerper.left() + rand + spalte * taste + taste * 0.15,
                              oben + zeile * taste * 0.85, taste * 0.7, taste * 0.6));
        }
    return bild;
}

} // namespace

void Verdienst::verdrahtenRahmen() {
    Command1.onClick = [this](int i) { Command1_Click(i); };
    const std::pair<int, const char*> knopfhinweise[] = {
        {Beenden, "Programm beenden"},
        {Uebergeben, "Eingaben zum Aufwand für BAV"},
        {Loeschen, "Die Einträge werden gelöscht, Zustand bei Programmstart."},
    };
    for (auto [i, text] : knopfhinweise)
        Command1[i].setHint(QString::fromUtf8(text));
    Image1.setHint(Versionstext() + QStringLiteral("   -   Klick für Info"));
    lblStatus.setHint(Versionstext());
    Rech.setHint(QStringLiteral("Taschenrechner"));
    Rech.setPicture(Rechnersymbol(toPixels(Rech.width()), toPixels(Rech.height())));

    platform::connectMenuCommand(mnuUeber, this, [this] { mnuUeber_Click(); });
    platform::connectMenuCommand(mnuLaden, this, [this] { BerechnungsfallLaden(*this); });
    platform::connectMenuCommand(mnuSpeichern, this, [this] { BerechnungsfallSpeichernEingabe(*this); });
    platform::connectMenuCommand(mnuImpNet, this, [this] { DateiImportieren(*this); });
    platform::connectMenuCommand(mnuEinst, this, [this] { mnuEinst_Click(); });
    Image1.onClick = [this] { Image1_Click(); };
    Rech.onClick = [this] { Rech_Click(); };
    Label6.onClick = [this] { Label6_Click(); };
    GKVName.onDblClick = [this] { GKVName_DblClick(); };
    SatzKrankK.onClick = [this] { SatzKrankK_Click(); };
}

// --- start: the frame windows ------------------------------------------------------

// The frame windows read the view settings through this registration, and
// the background window brings this window back while it is loaded.
void Verdienst::rahmenAnbinden() {
    rahmenanbindung().Ansicht = [] {
        const auto& pw = programmwerte();
        const auto& x = xvkEinstellungen();
        return Fensteransicht{pw.Fenstergross, pw.Zoomstufe, x.VordergrundAn, x.HintergrundAn};
    };
    hintergrundanbindung().Verdienst = geladenesFenster<Verdienst>;
}

// The background window is created in any case and shown only when the
// setting asks for it.
void Verdienst::ladenHintergrund() {
    schritt([] { form<Hintergrund>().setVisible(xvkEinstellungen().HintergrundAn == 1); });
}

void Verdienst::hintergrundFaerben() {
    const auto& x = xvkEinstellungen();
    schritt(
        [&] { form<Hintergrund>().setBackColor(x.FarbZeigenAn == 1 ? x.Hintergrundfarbe : SysButtonFace); });
}

// --- menus and frame ------------------------------------------------------------------

// The analysis settings, opened from here; the settings window shows this
// window again when it closes.
void Verdienst::mnuEinst_Click() {
    XVKEinstZeigen(*this, 1);
}

void Verdienst::mnuUeber_Click() {
    InfoXVKZeigen(1, this);
}

void Verdienst::Image1_Click() {
    InfoXVKZeigen(1, this);
}

void Verdienst::Rech_Click() {
    CalculatorZeigen();
}

// --- insurer list -----------------------------------------------------------------------

// A row chosen in the list brings its rate and the insurer's name; the
// combo's change handler checks and stores the rate.
void Verdienst::kassenlisteZeigen() {
    Form1Zeigen(*this, [this](float satz, const QString& name) {
        ZusatzsatzDesFallsSetzen(satz);
        GKVName.setText(name);
    });
}

void Verdienst::Label6_Click() {
    kassenlisteZeigen();
}

void Verdienst::GKVName_DblClick() {
    if (rules::grundwerte().Rechenjahr >= rules::jahr2010) schritt([this] { kassenlisteZeigen(); });
}

void Verdienst::SatzKrankK_Click() {
    if (rules::grundwerte().Rechenjahr >= rules::jahr2015) schritt([this] { kassenlisteZeigen(); });
}

// --- buttons --------------------------------------------------------------------------------

void Verdienst::Command1_Click(int index) {
    switch (index) {
    case Beenden:
        if (beendenBestaetigt()) unload(UnloadFromCode);
        break;
    case Uebergeben:
        if (eingabenPruefen()) anModulUebergeben();
        break;
    case Loeschen:
        if (MsgBox(QStringLiteral("Möchten Sie sämtliche Einträge löschen?"),
                   vbYesNo + vbQuestion + vbDefaultButton2, QStringLiteral("Achtung!")) == vbYes)
            eintraegeLoeschen();
        break;
    default:
        break;
    }
}

// The checks in their order; the first that fails shows its message and
// leaves every input as it is. A text that is no number fails its check.
bool Verdienst::eingabenPruefen() {
    const auto& g = rules::grundwerte();
    const auto& f = falleingaben();
    const auto melden = [this](const QString& text) { MsgBox(text, vbOKOnly, programmtitel()); };

    if (g.Rechenjahr == rules::jahr2024 && g.Rechenmonat == 12)
        MsgBox(
            QStringLiteral("Die Berechnungen erfolgen mit dem rückwirkend festgesetzen Steuertarif mit "
                           "Anhebung des Grundfreibetrages und der Kinderfreibeträge. Die Differenzen aus "
                           "den Monaten Januar bis November 2024 werden im Dezember 2024 verrechnet! Daher "
                           "ist eine Aussage zu zukünftigen Effekten von bAV nicht aussagefähig! Bitte "
                           "verwenden Sie einen Monat des Jahres 2025!"),
            vbInformation, QStringLiteral("Rückwirkende Korrektur des Steuertarifs!"));

    const auto bavGesamt = zahlAus(BAValtges);
    if ((!bavGesamt || *bavGesamt > 0) && Combo3.listIndex() == -1) {
        melden(QStringLiteral("Bitte Durchführungsweg für bestehende BAV angeben!"));
        return false;
    }
    if (!steuerklassePruefen()) return false;
    const auto brutto = zahlAus(BruVer);
    if (!brutto || *brutto == 0) {
        melden(QStringLiteral("Bitte Monatsbrutto angeben!"));
        return false;
    }
    if (f.AltBAVZuschuss > f.AltBAVBetrag) {
        melden(QStringLiteral("AG-Zuschuss zur BAV kann nicht größer als Gesamtbetrag sein!"));
        return false;
    }
    if (MonatCombo.listIndex() == -1) {
        melden(QStringLiteral("Bitte wählen Sie den Monat korrekt aus!"));
        return false;
    }
    if (JahrCombo.listIndex() == -1) {
        melden(QStringLiteral("Bitte wählen Sie das Jahr korrekt aus!"));
        return false;
    }
    return niedriglohnPruefen();
}

// A typed class is taken over here (class 5 clears the child allowances);
// class 6 is refused however it was entered, and no run goes without a class.
bool Verdienst::steuerklassePruefen() {
    auto& f = falleingaben();
    const auto melden = [this](const QString& text) { MsgBox(text, vbOKOnly, programmtitel()); };
    const QString fehlt = QStringLiteral("Bitte Steuerklasse angeben!");
    if (Combo1.listIndex() == -1) {
        const QString text = Combo1.text();
        if (text.isEmpty() || text == QStringLiteral("0")) {
            melden(fehlt);
            return false;
        }
        const auto klasse = parseNumber(text);
        if (klasse && *klasse < 7) {
            f.FallStKlasse = CInt(text);
            if (f.FallStKlasse == 5) {
                Combo2.setListIndex(0);
                f.FallKinderFB = 0;
            }
        }
    }
    // "00" and the like are no class either.
    if (f.FallStKlasse < 1) {
        melden(fehlt);
        return false;
    }
    if (f.FallStKlasse > 5) {
        melden(f.FallStKlasse == 6 ? QStringLiteral("Berechnung für Steuerklasse 6 nicht zulässig!")
                                   : QStringLiteral("Eine Steuerklasse über 6 gibt es nicht!"));
        return false;
    }
    return true;
}

// The contribution gross must lie above the mini-job limit of the year.
bool Verdienst::niedriglohnPruefen() {
    const auto& f = falleingaben();
    const Currency grenze = CCur(double(rules::jahresparameter().Geringfuegigkeitsgrenze));
    const Currency svBrutto = f.FallBrutto + modulwerte().VWLAGZuschuss + f.AltBAVZuschuss - f.AltBAVBetrag;
    if (svBrutto > grenze) return true;
    MsgBox(QStringLiteral("Das Programm ist für Berechnungen im Niedriglohnbereich nicht vorgesehen!\n"
                          "Das Sozialversicherungsbrutto muß über der MiniJob-Grenze von ") +
               rules::BetragGanzFormat(grenze) +
               QStringLiteral(" liegen!\nMit Ihren Einstellungen liegt es bei ") +
               rules::BetragFormat(svBrutto),
           vbOKOnly, programmtitel());
    return false;
}

// The module window takes this window's place. Without a module window the
// input window stays, so the program never ends up without a visible window.
void Verdienst::anModulUebergeben() {
    const auto& zeigen = modulanbindung().Zeigen;
    if (!zeigen) return;
    if (!skipOnError([&] { zeigen(left(), top()); })) return;
    hideForm();
}

// --- reset ----------------------------------------------------------------------------------------
// Each control set here runs its handler, so the case and the module window's
// values follow the controls; the order matters (the month before the year,
// the year before the tax class, the VWL amounts before the conversion).

void Verdienst::eintraegeLoeschen() {
    loeschenFallUndAusgleich();
    loeschenZeitraumUndSteuer();
    loeschenVersicherung();
    // 18
    if (const auto& leeren = modulanbindung().VWLLeeren) schritt(leeren);
    loeschenBAVUndLand();
    // 24
    if (const auto& leeren = modulanbindung().NeueBAVLeeren) schritt(leeren);
    startfokusVormerken();
    programmwerte().FallGeaendert = false;
}

// The year the start chose; without a start the last of the list.
std::int16_t Verdienst::neuesFalljahr() const {
    if (startJahr_ >= rules::jahr2009) return startJahr_;
    return std::int16_t(rules::jahr2006 + JahrCombo.listCount() - 1);
}

// Steps 2 to 8: caption, compensation values, rates, amounts, the name.
void Verdienst::loeschenFallUndAusgleich() {
    auto& pw = programmwerte();
    auto& f = falleingaben();
    auto& a = ausgleichswerte();
    pw.Titeldatei = QStringLiteral("[neu]");
    setCaption(pw.Titelvorspann + pw.Titeldatei);
    a.RenteSchaetzen = 1;
    a.ProduktKapital = Currency{};
    a.ProduktRenteMonat = Currency{};
    a.Ueberschussbeteiligung = Currency{};
    a.Produkttext = QString();
    a.GrenzsteuerIndex = 0;
    // The average additional rate of the year the reset chooses.
    zusatzsatzDesFalls_ = false;
    f.FallKVZusatz = rules::DurchschnittlicherZusatzbeitragssatz(neuesFalljahr());
    schritt([&] { ZusKVCmb.setText(str(f.FallKVZusatz)); });
    f.FallFaktor = 1;
    schritt([&] { FaktorTxt.setText(formatFixed(1, 3, false)); });
    schritt([&] { GesamtPKPV.setText(QStringLiteral("0")); });
    rules::steuerwerte().PrivatKVPVBeitrag = 0;
    schritt([&] { GeldWerterV.setText(QStringLiteral("0")); });
    engine::lohneingaben().GeldvorteilWert = {};
    schritt([&] { KundenName.setText(QString()); });
}

// Steps 9 to 14: month of today, the last year, pay, tax, person.
void Verdienst::loeschenZeitraumUndSteuer() {
    auto& f = falleingaben();
    auto& g = rules::grundwerte();
    g.Rechenmonat = std::int16_t(heute().month());
    schritt([&] { MonatCombo.setListIndex(g.Rechenmonat - 1); });
    schritt([&] { JahrCombo.setListIndex(neuesFalljahr() - rules::jahr2006); });
    for (TextBox* t : {&BruVer, &FrZuschl, &Text3})
        schritt([&] { t->setText(QStringLiteral("0")); });
    schritt([&] { Combo1.setListIndex(-1); });
    schritt([&] { Combo2.setListIndex(0); });
    schritt([&] { Check1.setValue(0); });
    schritt([&] { StatusCash.setListIndex(0); });
    schritt([&] { PVP.setValue(0); });
    schritt([&] { PauKirCheck.setValue(0); });
    f.PauschKiStFest = 1;
    schritt([&] { Geburtsdatum.setText(QString()); });
    schritt([&] { Combo4.setListIndex(1); });
    f.Geschlecht = 1;
}

// Steps 15 to 17: compensation defaults, the general health rate, care.
void Verdienst::loeschenVersicherung() {
    auto& f = falleingaben();
    auto& a = ausgleichswerte();
    const auto& x = xvkEinstellungen();
    a.RenteMitIndex = 5;
    a.RentMinIndex = x.RentMinVorgabe;
    a.RentMinAbschlag = float(x.RentMinVorgabe * 0.0025);
    a.KapitalZins = x.StandardKapitalzins;
    a.RentenZins = x.StandardRentenzins;
    f.FallKVSatz = AllgemeinerKVSatz;
    schritt([&] { HBildlauf1.setValue(146); });
    SatzKrankK.setCaption(formatFixed(f.FallKVSatz, 1, false));
    schritt([&] { PVP.setValue(0); });
    f.FallPVElternflag = 1;
    f.FallKinderlos = 0;
    PflegeKinderCmb.setVisible(true);
    schritt([&] { PflegeKinderCmb.setText(QStringLiteral("0")); });
    f.PVKinderzahl = 0;
    f.FallPVKinderCode = 1;
    f.FallRVAufstocken = 0;
}

// Steps 19 to 23: existing BAV, insurer, Land, the subsidy frame.
void Verdienst::loeschenBAVUndLand() {
    auto& f = falleingaben();
    auto& je = rules::jahreseingaben();
    schritt([&] { Combo3.setListIndex(-1); });
    schritt([&] { Combo3.setText(QStringLiteral("bestehende BAV auswählen")); });
    schritt([&] { BAValtges.setText(QStringLiteral("0")); });
    schritt([&] { BAValtAG.setText(QStringLiteral("0")); });
    schritt([&] { Check2.setValue(0); });
    f.AltBAVPauschAN = 1;
    schritt([&] { GKVName.setText(QString()); });
    // Region and Land of the start, which the settings file had from the last use.
    schritt([&] { Landgruppe[startRechtskreis_].setValue(true); });
    je.Landnummer = startLandnummer_;
    f.FallLand = startLandnummer_;
    je.Rechtskreis = startRechtskreis_;
    f.FallLandgruppe = startRechtskreis_;
    schritt([&] { Kombi1.setListIndex(startLandnummer_); });
    schritt([&] { Check4.setValue(0); });
    schritt([&] { Check5.setValue(0); });
    schritt([&] { privatchk.setValue(0); });
}

} // namespace analysis
