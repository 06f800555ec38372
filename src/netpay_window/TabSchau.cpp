#include "netpay_window/TabSchau.h"

#include "netpay_window/Lohn.h"
#include "netpay_window/Lohnstart.h"
#include "platform/Dialoge.h"
#include "platform/EventLoop.h"
#include "platform/Geometry.h"
#include "platform/Hints.h"
#include "platform/MousePointer.h"
#include "platform/Numbers.h"
#include "platform/Zoom.h"
#include "rules/Beitraege.h"
#include "rules/Grundwerte.h"
#include "rules/Hilfsroutinen.h"
#include "rules/Jahrescodes.h"
#include "rules/Kirchensteuer.h"
#include "rules/Lohnsteuer.h"
#include "rules/Rechenjahr.h"

#include <cmath>

namespace netpay_window {

namespace {

// Wider than the table needs, so that the long captions of the table kind
// and the period options keep one line each beside their neighbours.
constexpr int Fensterbreite = 7500;
constexpr int Innenhoehe = 6765;
constexpr int Gitteroben = 1650;
constexpr int Spalte0 = 1100;

Lohn* lohnfenster() {
    return platform::windows().isLoaded<Lohn>() ? &platform::form<Lohn>() : nullptr;
}

// The net-pay window's status line, which this window writes its hints into.
void status(const QString& text) {
    if (Lohn* l = lohnfenster()) l->lblStatus.setCaption(text);
}

std::int16_t rechenjahr() {
    return rules::grundwerte().Rechenjahr;
}

} // namespace

TabSchau::TabSchau(QWidget* parent) : platform::Form(parent) {
    aufbauen();
}

TabSchau::~TabSchau() = default;

platform::Parent TabSchau::rahmen(int seite) {
    if (!Frame.exists(seite)) Frame.add(seite, platform::Parent(SSTab1.page(seite)));
    return platform::Parent(Frame[seite]);
}

void TabSchau::aufbauen() {
    setBorderStyle(3);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWidth(Fensterbreite);
    setHeight(Innenhoehe);

    // Three pages; each holds one frame.
    SSTab1.move(30, 60, Fensterbreite - 180, 1395);
    static const char* reiter[] = {"Darstellung", "Werte", "Drucken"};
    static const char* rahmentitel[] = {"Darstellung", "Wertebereich", "Überschrift"};
    for (int i = 0; i < 3; ++i) {
        SSTab1.setTabCaption(i, QString::fromUtf8(reiter[i]));
        rahmen(i);
        Frame[i].setCaption(QString::fromUtf8(rahmentitel[i]));
        Frame[i].move(60, 390, Fensterbreite - 300, 990);
    }

    // Page "Darstellung": the table kind, the class of the children table, the period.
    Wahl.add(0, rahmen(0), QStringLiteral("Lohnsteuer (alle Steuerklassen)")).move(120, 300, 2880, 255);
    Wahl.add(1, rahmen(0), QStringLiteral("Solizuschlag und KirchenSt bei Kindern in Klasse:"))
        .move(120, 660, 5280, 255);
    Wahl[0].setValue(true);
    Frame3D1.move(3240, 120, 3840, 480);
    static const struct {
        int index;
        const char* text;
        int left, width;
    } zeitraeume[] = {
        {2, "Tages", 120, 840}, {3, "Wochen", 1020, 960}, {0, "Monats", 2040, 900}, {1, "Jahres", 2970, 840}};
    for (const auto& z : zeitraeume)
        Zeitraum.add(z.index, Frame3D1, QString::fromLatin1(z.text)).move(z.left, 210, z.width, 240);
    Zeitraum[0].setValue(true);
    WahlKlasse.setBorderStyle(0);
    WahlKlasse.move(5400, 660, 1720, 255);
    WahlKlasse.setVisible(false);
    for (int i = 0; i < 4; ++i)
        KlasseN.add(i, WahlKlasse, QString::number(i + 1)).move(i * 430, 0, 420, 255);
    KlasseN[2].setValue(true);

    // Page "Werte": special table, the value shown, range and steps.
    BesTab.move(120, 240, 1020, 255);
    static const char* werte[] = {"Steuer", "Soli-Z.", "KiSt 8%", "KiSt 9%"};
    for (int i = 0; i < 4; ++i)
        ZeigSoli.add(i, rahmen(1), QString::fromLatin1(werte[i])).move(1260 + i * 1140, 240, 1080, 255);
    ZeigSoli[0].setValue(true);
    Bezeichnung1.move(120, 640, 780, 255);
    StartWert.move(900, 600, 1000, 300);
    StartWert.setAlignment(platform::AlignRight);
    Bezeichnung2.move(2040, 640, 620, 255);
    Sprung.move(2670, 600, 900, 300);
    Sprung.setAlignment(platform::AlignRight);
    bis.move(3720, 640, 300, 255);
    EndWert.move(4050, 600, 1000, 300);
    EndWert.setAlignment(platform::AlignRight);
    EndWert.setEnabled(false);
    Check3D1.move(5280, 620, 1200, 255);
    Check3D1.setValue(1);
    Tipp2010.move(5880, 200, 1200, 330);

    // Page "Drucken": the two title lines.
    Tabtitel.move(120, 250, 5600, 300);
    TabTitel2.move(120, 620, 5600, 300);
    Befehl2.move(5880, 230, 1200, 375);

    Gitter1.move(0, Gitteroben, Fensterbreite - 120, 4575);
    Gitter1.setFontName(QStringLiteral("Arial"));
    Gitter1.setFontSize(8.25);
    Gitter1.setRows(52);
    Gitter1.setCols(6);

    const int y = Gitteroben + 4575 + 75;
    Befehl5.move(60, y, 750, 375);
    Befehl4.move(870, y, 750, 375);
    Befehl1.move(3300, y, 1300, 375);
    CopyGrid.move(4680, y, 1300, 375);
    Befehl3.move(6060, y, 1320, 375);

    // Handlers.
    Befehl1.onClick = [this] { Befehl1_Click(); };
    Befehl2.onClick = [this] { Befehl2_Click(); };
    Befehl3.onClick = [this] { Befehl3_Click(); };
    Befehl4.onClick = [this] { Befehl4_Click(); };
    Befehl5.onClick = [this] { Befehl5_Click(); };
    CopyGrid.onClick = [this] { CopyGrid_Click(); };
    Tipp2010.onClick = [this] { Tipp2010_Click(); };
    Zeitraum.onClick = [this](int i) {
        if (Zeitraum[i].value()) Zeitraum_Click(i);
    };
    Wahl.onClick = [this](int i) {
        if (Wahl[i].value()) Wahl_Click(i);
    };
    KlasseN.onClick = [this](int i) {
        if (KlasseN[i].value()) KlasseN_Click(i);
    };
    ZeigSoli.onClick = [this](int i) {
        if (ZeigSoli[i].value()) ZeigSoli_Click(i);
    };
    BesTab.onClick = [this] { BesTab_Click(); };
    Check3D1.onClick = [this] { Check3D1_Click(); };
    StartWert.onKeyPress = [this](int& k) { StartWert_KeyPress(k); };
    Sprung.onKeyPress = [this](int& k) { Sprung_KeyPress(k); };
    StartWert.onChange = [this] { StartWert_Change(); };
    Sprung.onChange = [this] { Sprung_Change(); };
    StartWert.onGotFocus = [this] { rules::TextMarkieren(StartWert); };
    Sprung.onGotFocus = [this] { rules::TextMarkieren(Sprung); };
    StartWert.onLostFocus = [this] { StartWert_LostFocus(); };
    SSTab1.onClick = [this] { UntertitelSetzen(); };
    onUnload = [this](int&) { zurueckstellen(); };
}

// Tooltips and the sentences of the net-pay window's status line.
void TabSchau::hinweiseSetzen() {
    const std::int16_t y = rechenjahr();
    BesTab.setTag(QStringLiteral("DBTTip:Ankreuzen für besondere Lohnsteuertabelle!"));
    ZeigSoli[1].setTag(QStringLiteral("DBTTip:Solidaritätszuschlag für "));
    ZeigSoli[2].setTag(QStringLiteral("DBTTip:Kirchensteuer 8% für "));
    ZeigSoli[3].setTag(QStringLiteral("DBTTip:Kirchensteuer 9% für "));
    Check3D1.setTag(QStringLiteral("DBTTip:Wenn angekreuzt, die gesetzlich festgelegte Stufung. Zur "
                                   "Übersichtsdarstellung abschaltbar, um Tabellenwerte in größerer Stufung "
                                   "darzustellen."));
    Wahl[1].setTag(QStringLiteral("DBTTip:Angezeigt wird Soli oder Kirchensteuer, oder Lohnsteuer (bis 1995) "
                                  "bzw. Maßstabsteuer für Soli+ Kirchensteuer (ab 1996)!"));
    Gitter1.setTag(QStringLiteral("DBTTip:Felder oder Tabelle nach Markieren in Zwischenablage kopierbar "
                                  "(Button \"Ablage\")!"));

    Befehl4.setHint(QStringLiteral("In der Tabelle um 50 Zeilen weiter (letzte Zeile wird erste)."));
    Befehl5.setHint(QStringLiteral("In der Tabelle um 50 Zeilen zurück"));
    Check3D1.setHint(
        QStringLiteral("Tabelle mit der amtlichen Stufung der maximalen Werte des Bruttolohns für "
                       "die angegebene Lohnsteuer."));
    CopyGrid.setHint(
        QStringLiteral("Kopiert markierten Bereich in die Zwischenablage, vorher aufs linke obere "
                       "Feld geklickt, die ganze Tabelle!"));
    Frame[1].setHint(
        QStringLiteral("Sie können die Art der Tabelle wählen, ihren Anfangswert und ihre Stufung"));
    Frame[2].setHint(
        QStringLiteral("Als erste Zeile der Tabelle erscheint als Titel immer 'Lohnsteuertabelle'."));
    Gitter1.setHint(QStringLiteral("Diese Tabelle können Sie mit 51 Zeilen pro Seite drucken!"));
    StartWert.setHint(QStringLiteral("Mit der [enter]-Taste startet die Berechnung"));
    Tipp2010.setHint(QStringLiteral("Wichtiger Hinweis zur Berechnung der Tabelle für das Steuerjahr ") +
                     jahrestext() + QStringLiteral("!"));
    if (y >= rules::jahr1996)
        ZeigSoli[0].setHint(
            QStringLiteral("Nicht die Lohnsteuer, sondern Berechnungsgrundlage für Solibeitrag "
                           "und Kirchensteuer!"));
    ZeigSoli[1].setHint(QStringLiteral("Angezeigt wird Solidaritätszuschleg"));
    ZeigSoli[2].setHint(QStringLiteral("Angezeigt wird Kirchensteuer zu 8% bzw. 9%"));
    ZeigSoli[3].setHint(ZeigSoli[2].hint());
    // These clear the status line.
    onMouseMove = [](int, int, float, float) { status(QString()); };
    Frame[0].onMouseMove = [](int, int, float, float) { status(QString()); };
    if (y < rules::jahr1996) ZeigSoli[0].onMouseMove = [](int, int, float, float) { status(QString()); };
}

QString TabSchau::jahrestext() const {
    return QString::number(1900 + rechenjahr());
}

void TabSchau::formLoad() {
    auto& st = rules::steuerwerte();
    auto& jp = rules::jahresparameter();
    auto& sp = rules::steuerpauschalen();
    const auto& bw = rules::beitragswerte();
    const auto& g = rules::grundwerte();
    const std::int16_t y = g.Rechenjahr;
    Lohn* lohn = lohnfenster();
    if (lohn) setStatusPanel(&lohn->lblStatus);
    lohnanbindung().TabSchauEntladen = [] { TabSchauEntladen(); };
    laedt_ = true;

    // 1 to 4: this window's year allowances; what it changes is kept first.
    rules::LohnNichtOben();
    Tabellenart = 0;
    CentGenau = 1;
    Nachkommastellen = 1;
    Tabellengespeichert = {
        st.PrivatKV,      st.PrivatKVPVBeitrag,    bw.PVErstattung,         st.PVKinderlos,   st.LStKlasse,
        st.FaktorKlasse4, st.EntlastungsbetragKl2, jp.SonderausgabenPausch, sp.WKPauschbetrag};
    const auto f = rules::TabellenfreibetraegeDesJahres(y, g.Rechenmonat);
    st.EntlastungsbetragKl2 = f.EntlastungsbetragKl2;
    jp.SonderausgabenPausch = f.SonderausgabenPausch;
    sp.WKPauschbetrag = f.WKPauschbetrag;
    st.FaktorKlasse4 = 1.0;
    st.LStKlasse = 0;

    // 5 to 11: note, steps and titles of the year's monthly table.
    Tipp2010.setEnabled(y >= rules::jahr2010);
    Tipp2010.setCaption(QStringLiteral("! ") + jahrestext() + QStringLiteral(" !"));
    Sprung.setEnabled(false);
    const auto z = rules::ZeitraumwerteDesJahres(rules::ZeitraumMonat, y);
    Startvorgabe = z.Startvorgabe;
    Sprungvorgabe = z.Sprungvorgabe;
    Bruttozuschlag = z.Bruttozuschlag;
    if (y >= rules::jahr2004) {
        // From 2004 the official step is 1 euro a year: the user chooses the step.
        Gitter1.setTextMatrix(0, 0, QStringLiteral("bei"));
        Check3D1.setValue(0);
        Check3D1.setEnabled(false);
        Sprung.setEnabled(true);
    }
    StartWert.setText(platform::str(Startvorgabe));
    Sprung.setText(platform::str(Sprungvorgabe));
    Zeitraumfaktor = 12;
    Wahl[1].setCaption(y < rules::jahr1996
                           ? QStringLiteral("Steuer Solizuschlag und KirchenSt bei Kindern in Klasse:")
                           : QStringLiteral("Solizuschlag und KirchenSt bei Kindern in Klasse:"));
    Tabellenwahl = 0;
    setCaption(QStringLiteral("Monats-Lohnsteuertabelle ") + jahrestext());
    hinweiseSetzen();

    // 12 to 15: the grid and the first table.
    Tabellentyp = 0;
    Zeilenzahl = 52;
    Gitter1.setWidth(width() - 120);
    Gitter1.setCols(6);
    Gitter1.setRows(Zeilenzahl);
    Gitter1.setColWidth(0, Spalte0);
    spaltenbreiten();
    KinderKlasse = 3;
    klassenKopfzeile();
    Tabtitel.setText(Wahl[0].caption());
    AllgemeinTitel = Titelwort = QStringLiteral("allgemeine Tabelle");
    TabTitel2.setText(AllgemeinTitel);
    laedt_ = false;
    EndwertSetzen();
    Befehl1_Click();

    // 16: the enlarged layout of the net-pay window holds here too.
    if (lohn && lohn->mnuFenstergross.isChecked()) vergroessern();
    rules::FormZentrieren(*this);
}

// Half as large again, when that fits on the screen: controls and fonts
// grow with the window, the grid's columns and rows with it.
void TabSchau::vergroessern() {
    auto& a = lohnanbindung();
    const int schirm = a.Bildschirmhoehe ? a.Bildschirmhoehe() : platform::screenHeightTwips();
    if (height() * 1.5 > schirm) return;
    setBorderStyle(2);
    ActiveResize1 = std::make_unique<platform::ResizeScaler>(*this);
    ActiveResize1->setEnabled(true);
    setWidth(int(width() - scaleWidth() + scaleWidth() * 1.5));
    setHeight(int(height() - scaleHeight() + scaleHeight() * 1.5));
    Gitter1.setColWidth(0, int(Spalte0 * 1.5));
    for (int r = 0; r < Gitter1.rows(); ++r)
        Gitter1.setRowHeight(r, 360);
    spaltenbreiten();
}

void TabSchau::spaltenbreiten() {
    const int spalten = Gitter1.cols();
    const int breite = int(std::lround(double(Gitter1.width() - Gitter1.colWidth(0) - 360) / (spalten - 1)));
    for (int j = 1; j < spalten; ++j)
        Gitter1.setColWidth(j, breite);
}

void TabSchau::eckeSetzen(const QString& text) {
    Gitter1.setTextMatrix(0, 0, text);
}

void TabSchau::klassenKopfzeile() {
    eckeSetzen(rechenjahr() < rules::jahr2004 ? QStringLiteral("bis") : QStringLiteral("bei"));
    static const char* kopf[] = {"Stkl. 1+4", "Stkl. 2", "Stkl. 3", "Stkl. 5", "Stkl. 6"};
    for (int j = 1; j <= 5; ++j)
        Gitter1.setTextMatrix(0, j, QString::fromLatin1(kopf[j - 1]));
}

void TabSchau::kinderKopfzeile() {
    for (int j = 1; j <= 6; ++j)
        Gitter1.setTextMatrix(0, j, platform::formatFixed(j * 0.5, 1, false));
}

void TabSchau::klasseEintragen() {
    eckeSetzen(QStringLiteral("Stkl. ") + QString::number(KinderKlasse));
}

// --- the table -----------------------------------------------------------------------

double TabSchau::zahl(const platform::TextBox& feld) const {
    // "-" or "3.8" on the way to "3.800" is no number yet: the number typed
    // before it counts ("3"), never "3.8" read as anything else.
    QString zahl = feld.text();
    while (!zahl.isEmpty() && !platform::parseNumber(zahl))
        zahl.chop(1);
    return platform::parseNumber(zahl).value_or(0.0);
}

void TabSchau::Befehl1_Click() {
    if (laedt_) return;
    platform::HourglassScope sanduhr;
    rules::Tabellenvorgaben v;
    v.Jahr = rechenjahr();
    v.Startwert = zahl(StartWert);
    v.Sprung = zahl(Sprung);
    v.Zeilenzahl = Zeilenzahl;
    v.Tabellenart = Tabellenart;
    v.KinderKlasse = KinderKlasse;
    v.Tabellentyp = Tabellentyp;
    v.Tabellenwahl = Tabellenwahl;
    v.Zeitraum.Zeitraumfaktor = Zeitraumfaktor;
    v.Zeitraum.Bruttozuschlag = Bruttozuschlag;
    v.Zeitraum.CentGenau = CentGenau;
    v.Zeitraum.Nachkommastellen = Nachkommastellen;
    v.Freibetraege = {rules::steuerwerte().EntlastungsbetragKl2,
                      rules::jahresparameter().SonderausgabenPausch,
                      rules::steuerpauschalen().WKPauschbetrag};
    v.PVKinderlos = Tabellengespeichert.PVKinderlos;
    const auto zeilen = rules::LohnsteuertabelleBerechnen(v);
    const int spalten = Gitter1.cols();
    for (int r = 1; r < Zeilenzahl && r <= int(zeilen.size()); ++r) {
        const auto& zeile = zeilen[std::size_t(r - 1)];
        for (int j = 0; j < spalten && j < int(zeile.size()); ++j)
            Gitter1.setTextMatrix(r, j, zeile[std::size_t(j)]);
    }
    for (int j = 1; j < spalten; ++j) {
        Gitter1.setFixedAlignment(j, platform::AlignCenter);
        Gitter1.setColAlignment(j, platform::AlignRight);
    }
    Gitter1.setColAlignment(0, platform::AlignRight);
    Gitter1.setFixedAlignment(0, platform::AlignRight);
}

void TabSchau::Zeitraum_Click(int index) {
    const std::int16_t y = rechenjahr();
    setCaption(Zeitraum[index].caption() + QStringLiteral("-Lohnsteuertabelle ") + jahrestext());
    const auto z = rules::ZeitraumwerteDesJahres(index, y);
    Nachkommastellen = z.Nachkommastellen;
    Startvorgabe = z.Startvorgabe;
    Sprungvorgabe = z.Sprungvorgabe;
    CentGenau = z.CentGenau;
    Zeitraumfaktor = z.Zeitraumfaktor;
    Bruttozuschlag = z.Bruttozuschlag;
    StartWert.setText(platform::str(Startvorgabe));
    Sprung.setText(platform::str(Sprungvorgabe));
    EndwertSetzen();
    Befehl1_Click();
}

void TabSchau::Wahl_Click(int index) {
    Tabellenart = std::int16_t(index);
    Tabtitel.setText(Wahl[index].caption());
    if (index == 0) {
        ZeigSoli[0].setTag(QString());
        WahlKlasse.setVisible(false);
        Gitter1.setCols(6);
        spaltenbreiten();
        klassenKopfzeile();
        Gitter1.setRow(0);
        Gitter1.setCol(0);
        ZeigSoli[0].setCaption(QStringLiteral("Steuer"));
    } else {
        WahlKlasse.setVisible(true);
        Gitter1.setCols(7);
        spaltenbreiten();
        kinderKopfzeile();
        klasseEintragen();
        if (rechenjahr() >= rules::jahr1996) ZeigSoli[0].setCaption(QStringLiteral("BemSt."));
        Tabtitel.setText(Wahl[1].caption() + QStringLiteral(" ") + QString::number(KinderKlasse));
    }
    eckeSetzen(Check3D1.value() == 1 ? QStringLiteral("bis") : QStringLiteral("bei"));
    Befehl1_Click();
}

void TabSchau::KlasseN_Click(int index) {
    KinderKlasse = std::int16_t(index + 1);
    klasseEintragen();
    Tabtitel.setText(Wahl[1].caption() + QStringLiteral(" ") + QString::number(KinderKlasse));
    Befehl1_Click();
}

void TabSchau::ZeigSoli_Click(int index) {
    Tabellenwahl = std::int16_t(index);
    UntertitelSetzen();
    Befehl1_Click();
}

// The special table: an employee without statutory pension insurance,
// privately insured, who has reported no contributions to the employer.
void TabSchau::BesTab_Click() {
    auto& st = rules::steuerwerte();
    auto& bw = rules::beitragswerte();
    if (BesTab.value() == 1) {
        Tabellentyp = 1;
        st.PrivatKVPVBeitrag = 0;
        st.PrivatKV = 1;
        bw.PVErstattung = {};
    } else {
        Tabellentyp = 0;
        st.PrivatKVPVBeitrag = Tabellengespeichert.PrivatKVPVBeitrag;
        st.PrivatKV = Tabellengespeichert.PrivatKV;
        bw.PVErstattung = Tabellengespeichert.PVErstattung;
    }
    UntertitelSetzen();
    Befehl1_Click();
}

void TabSchau::Check3D1_Click() {
    if (Check3D1.value() == 1) {
        if (Tabellenart == 0) eckeSetzen(QStringLiteral("bis"));
        Sprung.setText(platform::str(Sprungvorgabe));
        StartwertStufen();
        EndwertSetzen();
        Sprung.setEnabled(false);
    } else {
        if (Tabellenart == 0) eckeSetzen(QStringLiteral("bei"));
        Sprung.setEnabled(true);
    }
    Befehl1_Click();
}

// Puts the first gross on the official step grid of the year.
void TabSchau::StartwertStufen() {
    const double sprung = zahl(Sprung);
    // A step of 0 has no grid: the start stays as it is.
    if (sprung == 0) return;
    const std::int16_t y = rechenjahr();
    const double start = zahl(StartWert);
    double wert;
    if (y <= rules::jahr2000)
        wert = sprung * platform::Int((start - Startvorgabe) / sprung) + Startvorgabe;
    else if (Check3D1.value() == 1 || y >= rules::jahr2004)
        wert = sprung * platform::Int(start / sprung);
    else
        wert = sprung * platform::Int(start / sprung) + 0.01;
    wert = platform::roundFixed(wert, 2);
    if (wert < Startvorgabe)
        StartWert.setText(platform::str(Startvorgabe));
    else
        StartWert.setText(platform::formatFixed(wert, 2, false));
}

void TabSchau::EndwertSetzen() {
    EndWert.setText(platform::formatFixed(zahl(StartWert) + zahl(Sprung) * (Zeilenzahl - 2), 2, false));
}

namespace {

// Digits, Backspace, the comma, the point and Enter pass.
bool zahlentaste(int k) {
    return (k >= '0' && k <= '9') || k == 8 || k == ',' || k == '.' || k == 13;
}

} // namespace

// Only number keys pass; Enter puts the start on the step grid when
// `stufen` holds and computes the table.
void TabSchau::zahlenfeldTaste(int& keyAscii, bool stufen) {
    if (!zahlentaste(keyAscii)) {
        keyAscii = 0;
        return;
    }
    if (keyAscii != 13) return;
    keyAscii = 0;
    if (stufen) StartwertStufen();
    Befehl1_Click();
}

void TabSchau::StartWert_KeyPress(int& keyAscii) {
    zahlenfeldTaste(keyAscii, rechenjahr() >= rules::jahr2001 || Check3D1.value() == 1);
}

void TabSchau::Sprung_KeyPress(int& keyAscii) {
    zahlenfeldTaste(keyAscii, Check3D1.value() == 1);
}

// An emptied box reads 0; a character that makes no number goes again.
void TabSchau::zahlenfeldAendern(platform::TextBox& feld) {
    const QString t = feld.text();
    if (t.isEmpty() || t == QStringLiteral(".") || t == QStringLiteral(",")) {
        feld.setText(QStringLiteral("0"));
    } else if (!platform::numberBeingTyped(t)) {
        feld.setText(t.left(t.size() - 1));
        feld.setSelStart(int(feld.text().size()));
    }
    platform::doEvents();
    EndwertSetzen();
}

void TabSchau::StartWert_Change() {
    zahlenfeldAendern(StartWert);
}

void TabSchau::Sprung_Change() {
    zahlenfeldAendern(Sprung);
}

void TabSchau::StartWert_LostFocus() {
    if (Check3D1.value() == 1) StartwertStufen();
}

// The last row becomes the first.
void TabSchau::Befehl4_Click() {
    StartWert.setText(EndWert.text());
    Befehl1_Click();
}

void TabSchau::Befehl5_Click() {
    const double wert = zahl(StartWert) - zahl(Sprung) * (Zeilenzahl - 2);
    if (platform::roundFixed(wert, 2) > 0)
        StartWert.setText(platform::formatFixed(wert, 2, false));
    else
        StartWert.setText(Check3D1.value() == 1 ? platform::str(Startvorgabe) : QStringLiteral("0"));
    EndwertSetzen();
    Befehl1_Click();
}

// The second title line: what is shown and for which table.
void TabSchau::UntertitelSetzen() {
    Titelwort = Tabellentyp == 1 ? BesTab.caption() : AllgemeinTitel;
    QString was;
    if (ZeigSoli.exists(Tabellenwahl)) was = platform::tooltipFromTag(ZeigSoli[Tabellenwahl].tag());
    TabTitel2.setText(was + Titelwort);
}

void TabSchau::Tipp2010_Click() {
    platform::MsgBox(
        QStringLiteral(
            "Ab 2010 hängt die Lohnsteuer auch von den Abgaben für die Kranken- und Pflegeversicherung "
            "sowie der Beitragsbemessungsgrenze der Rentenversicherung (Ost- oder West) ab. Das Programm "
            "verwendet die aktuellen Einstellungen für das Bundesland sowie ggf. den Zuschlag  in der "
            "Pflegeversicherung. Bei der besonderen Lohnsteuer wird die Lohnsteuer für einen nicht "
            "SV-pflichtigen Arbeitnehmer dargestellt, der privat kranken- und pflegeversichert ist sowie "
            "dem AG keine Versicherungsbeiträge mitgeteilt hat!"),
        platform::vbInformation, QStringLiteral("Wichtiger Hinweis zur Lohnsteuertabelle"));
}

// --- closing -------------------------------------------------------------------------

void TabSchau::Befehl3_Click() {
    unload();
}

// Every program-wide value the window changed goes back, the year
// allowances included, however the window is closed.
void TabSchau::zurueckstellen() {
    if (zurueckgestellt_) return;
    zurueckgestellt_ = true;
    auto& st = rules::steuerwerte();
    auto& bw = rules::beitragswerte();
    const auto& k = Tabellengespeichert;
    st.PrivatKV = k.PrivatKV;
    st.PrivatKVPVBeitrag = k.PrivatKVPVBeitrag;
    bw.PVErstattung = k.PVErstattung;
    st.PVKinderlos = k.PVKinderlos;
    st.LStKlasse = k.LStKlasse;
    st.FaktorKlasse4 = k.FaktorKlasse4;
    st.EntlastungsbetragKl2 = k.EntlastungsbetragKl2;
    rules::jahresparameter().SonderausgabenPausch = k.SonderausgabenPausch;
    rules::steuerpauschalen().WKPauschbetrag = k.WKPauschbetrag;
    rules::LohnObenHalten();
}

void TabSchauEntladen() {
    platform::windows().unload<TabSchau>();
}

} // namespace netpay_window
