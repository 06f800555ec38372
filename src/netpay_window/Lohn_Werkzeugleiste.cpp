// The toolbar of the net-pay window: 26 picture buttons that each start one
// command, their hints in the status line, and the switches that hide and
// show the toolbar and the status line. Menu items and panel clicks that
// repeat a toolbar command press its button, so the dispatch below is the
// one place where those commands start.
#include "engine/Lohnwerte.h"
#include "netpay_window/Form2.h"
#include "netpay_window/Lohn.h"
#include "netpay_window/Lohnstart.h"
#include "netpay_window/Vergleichsergebnisse.h"
#include "platform/Dialoge.h"
#include "platform/Programmzustand.h"
#include "rules/Grundwerte.h"
#include "rules/Jahrescodes.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

namespace netpay_window {

namespace {

// The comparisons that extrapolate run only up to this monthly gross.
constexpr double HochrechnungBruttoGrenze = 30000.0;

// A little narrower than the 360 twips between two buttons, so that they do
// not touch when the window is scaled.
constexpr int KnopfBreite = 345;
constexpr int KnopfHoehe = 330;
// Top and height add up to 375 and so fit the toolbar's height of 390; the last button ends at
// 9150 + 345 = 9495, inside its width of 9660.
constexpr int KnopfOben = 45;

// The index is the command number and ties a button to its hint, its picture and its case in
// Button_Click; it says nothing about the position. The fifth button from the left, for instance,
// has index 17.
struct Knopf {
    int index;
    int links; // twips
};

// Left to right as the buttons stand.
constexpr Knopf Knoepfe[] = {{10, 30},   {0, 390},   {1, 750},   {2, 1110},  {17, 1470}, {3, 1830},  {4, 2190},
                             {5, 2550},  {6, 2910},  {14, 3270}, {13, 3630}, {20, 3990}, {19, 4350}, {8, 4710},
                             {21, 5070}, {15, 5490}, {18, 5850}, {23, 6210}, {22, 6570}, {25, 6930}, {24, 7350},
                             {16, 7710}, {7, 8070},  {11, 8430}, {12, 8790}, {9, 9150}};

// The tax-class choice for married couples, the hourly-wage calculator and
// the scaled-contribution calculation are not part of this program: their
// buttons are not created.
bool knopfVorhanden(int index) {
    // The positions in Knoepfe are fixed, so the places of these three stay empty and the other
    // buttons do not move up.
    return index != 7 && index != 8 && index != 15;
}

// Read by button index, not by position. The entries for the buttons that are not created must
// stay, or all later hints would shift by one.
const char* const Hinweise[26] = {
    "Erstellen eines neuen Einkommens-Profils",
    "Öffnen eines vorhandenen Einkommens-Profils",
    "Speichern eines Einkommens-Profils",
    "Einstellungen der Sozialversicherungen",
    "Einmalzahlungen/Sonderzahlungen (Weihnachtsgeld, Urlaubsgeld)",
    "Einstellung der Kirchensteuer",
    "Einstellung der vermögenswirksamen Leistungen",
    "Steuerklassenwahl bei Eheleuten: 3/5, 5/3 oder 4/4?",
    "Eingabe über Stundenlohnrechner",
    "Nutzungsbedingungen, Programm-Dateien",
    "Beenden des Programms!",
    "Berechnet Brutto aus Netto unter Verwendung der aktuellen Einstellungen (z. B. bei "
    "Nettolohnvereinbarung)",
    "Ruft den Windows-Taschenrechner auf",
    "Eingabe von Versorgungsbezügen bzw. Berechnung von Altersentlastungsbetrag",
    "Eingabe eines auf der Lohnsteuerkarte eingetragenen Freibetrages",
    "Staffelberechnung Altersvorsorge: Darstellung der Ergebnisse für 3 Werte",
    "Entwicklung des Nettoeinkommens mit Inflation und Lohnentwicklung 1992 bis 2007",
    "Alle Eingabedaten werden als Report gedruckt",
    "Vorher/Nachher-Berechnung zur Altersvorsorge",
    "BAV, Weitere Be- und Abzüge, Kindergeld",
    "geldwerter Vorteil, Kammerbeitrag, AG, Personalkosten usw.",
    "Anzeigen oder Drucken der Lohnsteuertabellen (Tag, Woche, Monat, Jahr)",
    "Vergleich von Varianten der Altersvorsorge Brutto-Einzahlung als Eingabe",
    "Vergleich von Varianten der Altersvorsorge (U-Kasse netto) Nettoverzicht als Eingabe",
    "Vergleich der Abgaben bei Lohnerhöhungen",
    "Vergleich mit Lebensarbeitszeitkonto (LAZ)",
};

// A small picture: Qt's own icon where one fits, else a short sign drawn on
// a coloured plate.
QPixmap knopfbild(int index) {
    // The index must lie within 0 to 25, because the table of signs is read without a check; the
    // toolbar passes only indexes from Knoepfe.
    constexpr int groesse = 18;
    QStyle* stil = QApplication::style();
    auto standard = [&](QStyle::StandardPixmap p) { return stil->standardIcon(p).pixmap(groesse, groesse); };
    switch (index) {
    case 0:
        return standard(QStyle::SP_FileIcon);
    case 1:
        return standard(QStyle::SP_DialogOpenButton);
    case 2:
        return standard(QStyle::SP_DialogSaveButton);
    case 9:
        return standard(QStyle::SP_MessageBoxInformation);
    case 10:
        return standard(QStyle::SP_DialogCloseButton);
    default:
        break;
    }
    struct Zeichen {
        const char* text;
        QColor farbe;
    };
    // The empty entries belong to the five buttons that have already returned with a Qt icon; they
    // keep the table aligned with the button index.
    static const Zeichen zeichen[26] = {
        {"", {}},          {"", {}},          {"", {}},           {"SV", {40, 110, 180}}, {"EZ", {60, 140, 60}},
        {"KiSt", {120, 60, 140}}, {"VL", {180, 120, 20}}, {"3/5", {90, 90, 90}},  {"h", {90, 90, 90}},
        {"", {}},          {"", {}},          {"B←N", {170, 40, 40}}, {"+−", {70, 70, 70}}, {"AE", {40, 110, 180}},
        {"FB", {60, 140, 60}}, {"St", {90, 90, 90}}, {"92", {120, 60, 140}}, {"Dr", {70, 70, 70}},
        {"V/N", {20, 120, 130}}, {"BAV", {180, 120, 20}}, {"GV", {120, 60, 140}}, {"Tab", {40, 110, 180}},
        {"Vgl", {20, 120, 130}}, {"UK", {20, 120, 130}}, {"+%", {170, 40, 40}}, {"LAZ", {20, 120, 130}},
    };
    QPixmap bild(groesse, groesse);
    // A new pixmap has undefined contents, so the corners outside the rounded plate would
    // otherwise show random pixels.
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(zeichen[index].farbe.darker(130));
    p.setBrush(zeichen[index].farbe);
    // The half-pixel offset puts the one-pixel outline on whole pixels: the plate runs from 0.5 to
    // 17.5 and its border fills 0 to 18.
    p.drawRoundedRect(QRectF(0.5, 0.5, groesse - 1, groesse - 1), 3, 3);
    QFont schrift = QApplication::font();
    const QString text = QString::fromUtf8(zeichen[index].text);
    // The length is taken from the converted text, so it counts characters and not UTF-8 bytes. A
    // sign of two characters gets 9 pixels, a longer one 7 so that it fits the plate.
    schrift.setPixelSize(text.size() > 2 ? 7 : 9);
    schrift.setBold(true);
    p.setFont(schrift);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, groesse, groesse), Qt::AlignCenter, text);
    return bild;
}

} // namespace

QString Lohn::Knopfhinweis(int index) {
    // An index outside the table gives an empty text, which the mouse handler takes as a reason to
    // leave the status line alone.
    if (index < 0 || index > 25) return {};
    return QString::fromUtf8(Hinweise[index]);
}

void Lohn::werkzeugleisteAufbauen() {
    // The toolbar runs across the whole window above the status line; the
    // window grows by it.
    picToolbar.setBorderStyle(0);
    // The toolbar is placed from the old position of the status line, so it must come before that
    // line is moved. With the status line at 6000, the toolbar covers 5820 to 6210 and the line
    // moves to 6240. Running this twice would shift everything again.
    picToolbar.move(0, lblStatus.top() - 180, 9660, 390);
    lblStatus.setTop(lblStatus.top() + 240);
    setHeight(height() + 240);
    for (const Knopf& k : Knoepfe) {
        if (!knopfVorhanden(k.index)) continue;
        auto& b = Button.add(k.index, picToolbar);
        b.move(k.links, KnopfOben, KnopfBreite, KnopfHoehe);
        // As a toggle the button stays pressed while its command runs; Button_Click releases it at
        // the end.
        b.setToggle(true);
        b.setPicture(knopfbild(k.index));
        b.setCaption(QString());
    }
    // The handler passes on the button's current state, so that Button_Click can tell a press from
    // a release.
    Button.onClick = [this](int i) { Button_Click(i, Button[i].value()); };
    Button.onMouseMove = [this](int i, int, int, float, float) {
        const QString text = Knopfhinweis(i);
        if (!text.isEmpty()) lblStatus.setCaption(text);
    };
    picToolbar.onMouseMove = [this](int, int, float, float) {
        lblStatus.setCaption(QStringLiteral("Doppelklicken zum Abschalten der Symbolleiste"));
    };
    // The text is cleared after switching because the hint about double-clicking, set by the mouse
    // movement before, no longer applies.
    picToolbar.onDblClick = [this] {
        SymbolleisteUmschalten();
        lblStatus.setCaption(QString());
    };
    lblStatus.setTag(QStringLiteral("DBTTip:Bitte auch diese Hinweise beachten, die bei Bewegung der Maus über "
                                    "einzelnen Bereichen erscheinen!"));
    lblStatus.onMouseMove = [this](int, int, float, float) {
        lblStatus.setCaption(QStringLiteral("Doppelklicken zum Abschalten der Erläuterungszeile"));
    };
    lblStatus.onDblClick = [this] { mnuStatus_Click(); };
    Linie1.setBorderColor(platform::OleColor(0x808080));
}

bool Lohn::bruttoGrenzeUeberschritten() {
    // A gross of exactly 30,000 still passes. True means that the message has been shown and the
    // caller must not start its comparison.
    if (engine::lohneingaben().Bruttowert <= HochrechnungBruttoGrenze) return false;
    platform::MsgBox(
        QStringLiteral("Diese Hochrechnung ist leider nur bis zu einem Monatsbrutto von 30.000 möglich!"),
        platform::vbExclamation, QStringLiteral("Abbruch"));
    return true;
}

// The two notices of a tax tariff changed afterwards: 2015 for the class
// choice, December 2024 for the BAV comparisons.
void Lohn::tarifHinweis(int index) {
    const auto& g = rules::grundwerte();
    // One setting silences both notices. They only inform, and the command that called goes on
    // afterwards.
    if (engine::lohneingaben().OhneWarnungen != 0) return;
    if (index == 7 && g.Rechenjahr == rules::jahr2015) {
        platform::MsgBox(QStringLiteral("Die Berechnungen erfolgen mit dem Mitte 2015 rückwirkend "
                                        "festgesetzen Steuertarif mit Anhebung des Grundfreibetrages. "
                                        "Darum weichen die Werte von den Einzelberechnungen im "
                                        "Hauptfenster des Programmes ab!"),
                         platform::vbInformation, QStringLiteral("Vergleich mit rückwirkendem Steuertarif!"));
    }
    // The month counts here, unlike in the first notice: only December 2024 carries the correction
    // for the earlier months.
    if ((index == 15 || index == 18) && g.Rechenjahr == rules::jahr2024 && g.Rechenmonat == 12) {
        platform::MsgBox(QStringLiteral("Die Berechnungen erfolgen mit dem rückwirkend "
                                        "festgesetzen Steuertarif mit Anhebung des Grundfreibetrages und der "
                                        "Kinderfreibeträge. "
                                        "Die Differenzen aus den Monaten Januar bis November 2024 werden im "
                                        "Dezember 2024 verrechnet! Daher ist eine Aussage zu zukünftigen "
                                        "Effekten von bAV nicht aussagefähig! Bitte verwenden Sie einen Monat "
                                        "des Jahres 2025!"),
                         platform::vbInformation, QStringLiteral("Rückwirkende Korrektur des Steuertarifs!"));
    }
}

// Op on one of its tabs, shown modally; the window recalculates afterwards,
// also when nothing was changed.
void Lohn::opSeite(const QString& titel, int seite) {
    // The recalculation must wait until the settings window has returned, otherwise it would use
    // the old inputs.
    platform::aufrufen(lohnanbindung().OpSeiteZeigen, "Lohnanbindung.OpSeiteZeigen", titel, seite);
    Lohnrechnen();
}

void Lohn::Button_Click(int index, bool value) {
    // Only a press starts a command. The release at the end of this method brings the value false,
    // which must neither run the command again nor raise the counter.
    if (!value) return;
    // Counted before the command runs, so a press also counts when the command is then refused or
    // cancelled.
    ++Befehlsdruecke;
    const auto& g = rules::grundwerte();
    auto& v = vergleichswerte();
    switch (index) {
    case 0:
        mnuDat_Click(0);
        break;
    case 1:
        mnuDat_Click(1);
        break;
    case 2:
        // The window title decides between the two menu entries. The marker is exactly 12
        // characters long, and the length passed to right() must change with it.
        mnuDat_Click(caption().right(12) == QStringLiteral("[Neue Datei]") ? 3 : 2);
        break;
    case 3:
        // The last argument is the tab of the settings window and does not follow the button
        // numbers: button 19 opens tab 6, and button 20 opens tab 5.
        opSeite(QStringLiteral("Sozialversicherungen"), 0);
        break;
    case 4:
        opSeite(QStringLiteral("Einmalzahlungen ") + QString::number(g.Rechenjahr + 1900), 1);
        break;
    case 5:
        opSeite(QStringLiteral("Kirchensteuer"), 2);
        break;
    case 6:
        opSeite(QStringLiteral("Vermögenswirksame Leistungen"), 3);
        break;
    case 9:
        mnuInfo_Click();
        break;
    case 10:
        mnuDat_Click(10);
        break;
    case 11:
        mnuVorweg_Click();
        break;
    case 12:
        mnuRechner_Click();
        break;
    case 13:
        opSeite(QStringLiteral("Altersentlastung und Versorgungsbezüge"), 4);
        break;
    case 14:
        SonstFreiBetrag_Click();
        break;
    case 16:
        mnuStatistik_Click();
        break;
    case 17:
        mnuDat_Click(5);
        break;
    case 18:
        // The notice comes first, so the user has read it before the comparison asks its own
        // questions.
        tarifHinweis(index);
        mnuvornach_Click();
        break;
    case 19:
        opSeite(QStringLiteral("BAV, Weitere Be- und Abzüge, Kindergeld"), 6);
        break;
    case 20:
        opSeite(QStringLiteral("geldwerter Vorteil usw."), 5);
        break;
    case 21:
        mnuTabelle_Click();
        break;
    case 22:
        // The limit is checked before the mode is set, so a refusal leaves the mode of the last
        // comparison in place. It leaves with break and not return, because the button still has
        // to be released below.
        if (bruttoGrenzeUeberschritten()) break;
        v.Vergleichsmodus = VergleichsmodusWege;
        mnualterver_Click();
        break;
    case 23:
        if (bruttoGrenzeUeberschritten()) break;
        v.Vergleichsmodus = VergleichsmodusWege;
        platform::aufrufen(lohnanbindung().Hochrech_nackig, "Lohnanbindung.Hochrech_nackig");
        break;
    case 24:
        mnuerhoh_Click();
        break;
    case 25:
        if (bruttoGrenzeUeberschritten()) break;
        // This is the only command here that chooses the LAZ mode; it must be set before the
        // comparison starts.
        v.Vergleichsmodus = VergleichsmodusLAZ;
        mnuLebensAZ_Click();
        break;
    default:
        // 7, 8 and 15 start windows this program does not have.
        break;
    }
    // Released when the command (and any window it showed) has returned; the
    // window may be gone when the command ended the program.
    if (Button.exists(index) && Button[index].value()) Button[index].setValue(false);
}

void Lohn::knopfDruecken(int index) {
    // Pressing relies on the button's click handler to start the command, so menu and toolbar
    // share one path. For an index without a button, such as 7, 8 or 15, nothing happens.
    if (Button.exists(index)) Button[index].setValue(true);
}

void Lohn::SymbolleisteUmschalten() {
    // The check mark is the stored state of the toolbar; it is flipped first so that the layout is
    // adjusted to the new state.
    mnu0Toolbar.setChecked(!mnu0Toolbar.isChecked());
    Leistenanpassen();
}

void Lohn::mnuStatus_Click() {
    // The mark is flipped before it is tested, so the branch follows the new state. The
    // double-click on the status line comes through here too, which keeps menu and display in
    // agreement.
    mnuStatus.setChecked(!mnuStatus.isChecked());
    if (mnuStatus.isChecked())
        StatuszeileZeigen();
    else
        StatuszeileVerbergen();
}

void Lohn::StatuszeileZeigen() {
    // Showing and hiding run the same layout step; the difference lies only in the check mark, so
    // a caller must set it beforehand.
    Leistenanpassen();
}

void Lohn::StatuszeileVerbergen() {
    Leistenanpassen();
}

} // namespace netpay_window
