/*
 * Builds the settings window, fills it from the shared settings, the current case and the settings
 * file, and writes it back when the user closes with "&Schließen". The constructor places the
 * controls and then connects the handlers; formLoad copies the values in. Until the store step the
 * controls themselves hold what was entered, so the chosen folder, colour and logo path live in a
 * caption or a fill colour. Closing first checks the number boxes and fine prints, then asks about
 * unsaved insurers, and only then stores; "&Abbrechen" skips all three steps. The insurer rows can
 * also be stored alone by their own button, and a copy of the rows last loaded or stored tells
 * whether any are still unsaved.
 */
#include "analysis/XVKEinst.h"

#include "analysis/Analysewerte.h"
#include "analysis/Einstellungsbereiche.h"
#include "analysis/Form1.h"
#include "analysis/Hintergrund.h"
#include "analysis/Rahmenfenster.h"
#include "platform/Dialoge.h"
#include "platform/EventLoop.h"
#include "platform/Numbers.h"
#include "platform/TextCodec.h"
#include "platform/Zoom.h"
#include "rules/Dialoghilfen.h"
#include "rules/Eingabefelder.h"
#include "rules/Grundwerte.h"
#include "rules/Hilfsroutinen.h"
#include "rules/Jahrescodes.h"
#include "storage/Einstellungsdatei.h"
#include "storage/Satzformat.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <memory>
#include <tuple>

namespace analysis {

using namespace platform;
namespace ini = storage::ini;

namespace {

// Inner area of the window; with the frame of the classic platform it is
// 8700 x 7230 twips outside.
constexpr int Innenbreite = 8580;
constexpr int Innenhoehe = 6840;
constexpr int Rand = 120; // left edge of the controls on a page
constexpr int Seitenbreite = 8220;
// Rows of the insurer list. The value indexes the control arrays GKVKass and GKVBei as well as the
// key arrays ini::Kasse and ini::Beitrag, so a larger number needs more keys too.
constexpr int Kassen = 8;
// Page indexes count from 0 in the order of the captions set in the constructor: "&Optionen" is
// the fourth caption, so 3, and "&Logo" is 4. pruefenFeld uses them to bring up the page of a
// refused box, so moving a page means changing them too.
constexpr int TabOptionen = 3;
constexpr int TabLogo = 4;

// The position of an entry is its value: the index is what gets stored, and speichernWerte
// multiplies it by 0.0025. "-1%" stands at index 4, which gives 0.01. New entries may only go at
// the end, and only in the same steps; anything else changes the meaning of indexes already
// stored.
const char* const Minderungen[] = {"0 %",    "-0,25%", "-0,5%",  "-0,75%", "-1%",    "-1,25%", "-1,5%",
                                   "-1,75%", "-2%",    "-2,25%", "-2,5%",  "-2,75%", "-3%"};
constexpr int MinderungAnzahl = int(std::size(Minderungen));

// A stored index without an entry shows the nearest one.
int naechsterEintrag(int index, int anzahl) {
    // With 13 entries a stored 15 becomes 12 and a stored -1 becomes 0. anzahl must be at least 1,
    // since std::clamp needs a lower bound that is not above the upper one.
    return std::clamp(index, 0, anzahl - 1);
}

// Decides what the second page shows: the eight editable rows from the 2014 year code on, the two
// fixed explanations before it.
bool rechenjahrMitKassenliste() {
    return rules::grundwerte().Rechenjahr >= rules::jahr2014;
}

// The interest boxes show "3,00 %"; their value is the number before " %".
QString zinsText(double wert) {
    return formatFixed(wert, 2, false) + QStringLiteral(" %");
}
std::optional<double> zinsWert(const QString& text) {
    // The infinite bounds switch the range check off, so an empty result means only that the text
    // is no number. Whether the number is allowed is asked separately through imBereich.
    return rules::Feldzahl(text, HUGE_VAL, u'%', -HUGE_VAL);
}

// A number box entered selects its whole text, by Tab as by a click: the
// click's own cursor would set the digits typed next inside "3,00 %". The
// focus comes within the click's press; a later click places the cursor.
void betretenMarkiert(TextBox& box) {
    // Both flags outlive this call and are shared between the handlers, hence the shared pointers.
    // The box is captured by reference and so has to live as long as its handlers.
    auto frisch = std::make_shared<bool>(false);
    auto klick = std::make_shared<bool>(false);
    box.onGotFocus = [&box, frisch] {
        rules::TextMarkieren(box);
        *frisch = true;
        // The zero timer runs once the event loop has control again, after a press that brought
        // the focus has been handled. Focus gained by Tab therefore leaves no flag behind for a
        // click made later. With the widget as context the timer is dropped when the widget is
        // destroyed.
        QTimer::singleShot(0, box.widget(), [frisch] { *frisch = false; });
    };
    // Passes the mark on from the focus to this one press, so that only the release belonging to
    // it selects the text again.
    box.onMouseDown = [frisch, klick](int, int, float, float) {
        *klick = *frisch;
        *frisch = false;
    };
    // The selection made on focus is lost when the press sets its cursor, so it is made again on
    // release. A click into a box that already had the focus finds klick false and keeps its
    // cursor.
    box.onMouseUp = [&box, klick](int, int, float, float) {
        if (*klick) rules::TextMarkieren(box);
        *klick = false;
    };
}

// A fine print as its one-field file holds it and the next start reads it.
QString wieGespeichert(const QString& text) {
    return decodeWindows1252(encodeWindows1252(storage::satzfeldText(text)));
}

} // namespace

// Builds only what does not depend on values; those come in formLoad. The pages have to be built
// before verdrahten, because it indexes the GKVKass and GKVBei entries that aufbauenKassen adds.
XVKEinst::XVKEinst(QWidget* parent) : Form(parent) {
    setCaption(QStringLiteral(" - Einstellungen"));
    setBorderStyle(3);
    Kleintex.move(60, 60, Innenbreite - 120, 6000);
    const char* const reiter[] = {"&Vorgaben", "&GKV-Beiträge", "&Drucktexte 1",
                                  "&Optionen", "&Logo",         "Druck&texte 2"};
    // The order of the captions fixes the page numbers used by Kleintex.page, setTab and the Tab
    // constants.
    for (int i = 0; i < 6; ++i)
        Kleintex.setTabCaption(i, QString::fromUtf8(reiter[i]));
    lblStatus.move(60, 6090, Innenbreite - 120, 300);
    lblStatus.setBevelOuter(Panel3D::BevelInset);
    lblStatus.setTag(
        QStringLiteral("DBTTip:Bitte auch diese Hinweise beachten, die bei Bewegung der Maus über "
                       "einzelnen Bereichen erscheinen!"));
    setStatusPanel(&lblStatus);
    CommandButton& schliessen = Command1.add(0, Parent(this));
    schliessen.setCaption(QStringLiteral("&Schließen"));
    // The buttons are placed from the right edge: "&Schließen" starts at 5520 and ends at 6960,
    // "&Abbrechen" follows after a gap of 120 at 7080 and ends at 8520, leaving the same 60 as at
    // the left of the tabs.
    schliessen.move(Innenbreite - 60 - 2 * 1440 - 120, 6435, 1440, 360);
    CommandButton& abbrechen = Command1.add(1, Parent(this));
    abbrechen.setCaption(QStringLiteral("&Abbrechen"));
    abbrechen.move(Innenbreite - 60 - 1440, 6435, 1440, 360);
    // Never shown, but still in use: formLoad puts LandSpeichern into it and speichernWerte reads
    // it back, so the setting passes through the window unchanged.
    Check3.setVisible(false);

    aufbauenVorgaben();
    aufbauenKassen();
    aufbauenDrucktexte();
    aufbauenOptionen();
    aufbauenLogo();
    Label12.move(Rand, 480, Seitenbreite, 255);
    Kleintext2.setMultiLine(true);
    Kleintext2.setFontName(QStringLiteral("Arial"));
    Kleintext2.setFontSize(9);
    Kleintext2.move(Rand, 780, Seitenbreite, 4500);
    Command7.move(Rand, 5400, 1800, 375);
    verdrahten();
    hinweiseSetzen();
}

XVKEinst::~XVKEinst() = default;

// Label7 and Shape1 are more than display. They hold the folder and the colour chosen in this
// window until speichernWerte reads them back, so nothing else may be written into them.
void XVKEinst::aufbauenVorgaben() {
    Label1.move(Rand, 540, Seitenbreite, 255);
    Label7.move(Rand, 840, Seitenbreite, 300);
    Label7.setBackColor(ColorWhite);
    Label7.setBorderStyle(1);
    Command2.move(Rand, 1260, 2400, 375);
    Check4.move(Rand, 1740, Seitenbreite, 300);
    HintFarbChk.move(Rand, 2340, Seitenbreite, 300);
    Shape1.move(Rand, 2760, 1200, 600);
    Shape1.setFillStyle(0);
    Command4.move(1560, 2872, 1800, 375);
    FarbZeig.move(3600, 2910, 2400, 300);
    VorGrundChk.move(Rand, 3600, Seitenbreite, 300);
}

// Both versions of the page are created on top of each other, the two explanations and the insurer
// list; ladenWerte makes one of them visible according to the calculation year.
void XVKEinst::aufbauenKassen() {
    const char* const texte[] = {
        "Mit Einführung des Gesundheitsfonds zum 1.1.2009 wurde ein einheitlicher Beitragssatz für alle "
        "gesetzlichen Krankenversicherungen von 15,5% eingeführt (ab 1.7.2009 14,9%, ab 1.1.2011 wieder "
        "15,5%). Davon trägt der Arbeitnehmer 8,2% (7,9%/8,2%) und der Arbeitgeber 7,3% (7,0%/7,3%).",
        "Die gesetzlichen Krankenversicherungen können einen Zusatzbeitrag erheben oder einen Betrag zurück "
        "erstatten. Dies erfolgt jedoch auf direktem Wege zwischen der gesetzlichen Krankenversicherung und "
        "dem Versicherten und spielt in der Lohnabrechnung keine Rolle!"};
    // The texts start at 540 and 3180. With a height of 2520 the first ends at 3060, which leaves
    // 120 between them.
    for (int i = 0; i < 2; ++i) {
        Label& l = Label2.add(i, Parent(Kleintex.page(1)));
        l.setCaption(QString::fromUtf8(texte[i]));
        l.setFontBold(true);
        l.setFontSize(12);
        l.setWordWrap(true);
        l.move(Rand, 540 + i * 2640, Seitenbreite, 2520);
    }
    Label8.setWordWrap(true);
    Label8.move(Rand, 540, Seitenbreite, 720);
    for (int i = 0; i < Kassen; ++i) {
        // Rows are 390 apart and 330 high, so 60 stay free between them. The last row starts at
        // 4110, and the button below the list at 4620.
        const int top = 1380 + i * 390;
        TextBox& name = GKVKass.add(i, Parent(Kleintex.page(1)));
        name.move(Rand, top, 5400, 330);
        name.setMaxLength(39);
        TextBox& satz = GKVBei.add(i, Parent(Kleintex.page(1)));
        satz.move(Rand + 5520, top, 1200, 330);
        satz.setAlignment(AlignRight);
        satz.setMaxLength(39);
    }
    Command3.move(Rand, 1380 + Kassen * 390 + 120, 2640, 375);
}

void XVKEinst::aufbauenDrucktexte() {
    UeberLbl.move(Rand, 480, Seitenbreite, 255);
    UeberDruck1.move(Rand, 750, Seitenbreite, 330);
    UeberDruck1.setMaxLength(255);
    Label3.move(Rand, 1230, Seitenbreite, 255);
    Kleintext1.setMultiLine(true);
    Kleintext1.setFontName(QStringLiteral("Arial"));
    Kleintext1.setFontSize(9);
    Kleintext1.move(Rand, 1500, Seitenbreite, 2640);
    StandTextChk.move(Rand, 4260, 3000, 300);
    Label5.move(4440, 4290, 1200, 255);
    kleingross.move(5700, 4230, 900, 315);
    // The list index plus 6 is the font size, so index 1 stands for 7. ladenWerte and
    // speichernWerte convert with that 6; a different first entry has to change both.
    for (const char* g : {"6", "7", "8"})
        kleingross.addItem(QString::fromLatin1(g));
    Label4.move(Rand, 4740, Seitenbreite, 255);
    FirmaText.move(Rand, 5010, Seitenbreite, 330);
    FirmaText.setMaxLength(129);
}

void XVKEinst::aufbauenOptionen() {
    GSGFCheck.move(Rand, 480, Seitenbreite, 300);
    GleitstockChk.move(Rand, 810, Seitenbreite, 300);
    MiniGleitAltChk.move(Rand, 1140, Seitenbreite, 300);
    AnsichtZeig.move(Rand, 1470, Seitenbreite, 300);
    Label13.setWordWrap(true);
    Label13.move(Rand, 1890, 6300, 720);
    RentMinCmb.move(6600, 1980, 1200, 315);
    Label14.setWordWrap(true);
    Label14.move(Rand, 2730, 6300, 480);
    VorgabeRentmin.move(6600, 2760, 1200, 315);
    // Both boxes get the same entries in the same order. Command8_Click depends on this when it
    // copies the index from one to the other.
    for (const char* m : Minderungen) {
        RentMinCmb.addItem(QString::fromUtf8(m));
        VorgabeRentmin.addItem(QString::fromUtf8(m));
    }
    Command8.move(6600, 3180, 1620, 375);
    Label19.move(Rand, 3720, Seitenbreite, 255);
    Label17.move(Rand, 4050, 1500, 255);
    BAVproTxt.move(1680, 4005, 1200, 330);
    BAVproTxt.setAlignment(AlignRight);
    Label18.move(3240, 4050, 1200, 255);
    BAVRenProz.move(4500, 4005, 1200, 330);
    BAVRenProz.setAlignment(AlignRight);
    UnisexanwendenChk.move(Rand, 4620, 3600, 300);
    UniSexMannTxT.move(3840, 4605, 600, 330);
    // Three characters are enough for 100, the largest share that leaves the women's share at 0 or
    // above.
    UniSexMannTxT.setMaxLength(3);
    UniSexMannTxT.setAlignment(AlignRight);
    Label37.move(4500, 4650, 1200, 255);
    UniSexFrauTxT.move(5820, 4605, 600, 330);
    UniSexFrauTxT.setMaxLength(3);
    UniSexFrauTxT.setAlignment(AlignRight);
    // The women's share is worked out as 100 minus the men's share and cannot be typed, so the two
    // always add up when the handlers set them.
    UniSexFrauTxT.setLocked(true);
    Label38.move(6480, 4650, 1200, 255);
}

void XVKEinst::aufbauenLogo() {
    Label9.setWordWrap(true);
    Label9.move(Rand, 450, Seitenbreite, 480);
    Label10.move(Rand, 990, 5640, 300);
    Label10.setBackColor(ColorWhite);
    Label10.setBorderStyle(1);
    Command5.move(5880, 960, 2460, 360);
    Command6.move(5880, 1380, 2460, 360);
    LogoDruChk.move(Rand, 1365, 1800, 255);
    LogoZeigeChk.move(2040, 1365, 3600, 255);
    Label11.move(Rand, 1680, 3240, 240);
    LogomaxTxt.move(3480, 1635, 600, 300);
    LogomaxTxt.setMaxLength(3);
    Image1.move(Rand, 1950, LogoRahmenBreite, LogoRahmenHoehe);
    Image1.setBorderStyle(0);
}

// Connects every control to its handler once, in the constructor. The handlers are thus already in
// place when formLoad sets the values, which is why several of them ask changedByUser before they
// refuse anything.
void XVKEinst::verdrahten() {
    Command1.onClick = [this](int i) { Command1_Click(i); };
    Command2.onClick = [this] { Command2_Click(); };
    Check4.onClick = [this] { Check4_Click(); };
    Command4.onClick = [this] { Command4_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    const QString komma = QString(decimalSeparator());
    for (int i = 0; i < Kassen; ++i) {
        // The pointer is copied into the lambdas below. Capturing the local variable by reference
        // would leave them with a dangling reference after this turn of the loop.
        TextBox* satz = &GKVBei[i];
        GKVKass[i].onChange = [this, i] { GKVKass_Change(i); };
        GKVBei[i].onChange = [this, i] { GKVBei_Change(i); };
        // The percent sign given here has to agree with the one imBereich hands to Feldzahl;
        // otherwise typing and checking would follow different rules for the same box.
        rules::Zahlfeld(
            *satz, komma, [this, satz] { Zahlfeld_Ablehnen(*satz); }, u'%');
        GKVKass[i].onGotFocus = [this, i] { rules::TextMarkieren(GKVKass[i]); };
        betretenMarkiert(GKVBei[i]);
    }
    StandTextChk.onClick = [this] { StandTextChk_Click(); };
    Command8.onClick = [this] { Command8_Click(); };
    UnisexanwendenChk.onClick = [this] { UnisexanwendenChk_Click(); };
    UniSexMannTxT.onChange = [this] { UniSexMannTxT_Change(); };
    // No decimal separator is passed, since the share is kept as a whole percentage.
    rules::Zahlfeld(UniSexMannTxT, {}, [this] { Zahlfeld_Ablehnen(UniSexMannTxT); });
    betretenMarkiert(UniSexMannTxT);
    // The interest boxes take digits and the comma; on leaving they show the
    // value with two decimals and " %".
    for (TextBox* zins : {&BAVproTxt, &BAVRenProz}) {
        zins->setMaxLength(10); // 8 characters and " %"
        rules::Zahlfeld(
            *zins, komma, [this, zins] { Zahlfeld_Ablehnen(*zins); }, u'%');
        zins->onChange = [this, zins] { Zinsfeld_Change(*zins); };
        betretenMarkiert(*zins);
        zins->onLostFocus = [this, zins] { Zinsfeld_LostFocus(*zins); };
    }
    Command5.onClick = [this] { Command5_Click(); };
    Command6.onClick = [this] { Command6_Click(); };
    // The size is checked when the box is left: a warning at the second
    // digit would take the third key.
    rules::Zahlfeld(LogomaxTxt, {}, [this] { Zahlfeld_Ablehnen(LogomaxTxt); });
    betretenMarkiert(LogomaxTxt);
    LogomaxTxt.onLostFocus = [this] { LogomaxTxt_LostFocus(); };
    Command7.onClick = [this] { Command7_Click(); };
    onActivate = [this] { Form_Activate(); };
    onUnload = [this](int& cancel) { Form_Unload(cancel); };
}

void XVKEinst::hinweiseSetzen() {
    Check4.setHint(
        QStringLiteral("Wurde beim Speichern der Ordner gewechselt, kann der neue beibehalten werden!"));
    Command5.setHint(QStringLiteral(
        "Wählen Sie ein Logo (BMP oder JPG) aus, das auf dem Ausdruck oben rechts gedruckt werden soll"));
    Command6.setHint(QStringLiteral("Die Logodatei wird gelöscht und es wird kein Logo gedruckt!"));
    const QString umbruch = QStringLiteral("Beim Druck erfolgt ein automatischer Zeilenumbruch!");
    Kleintext1.setHint(umbruch);
    StandTextChk.setHint(umbruch);
    Label10.setHint(QStringLiteral("Ort der Logo-Datei auf Ihrer Festplatte"));
    Label11.setHint(QStringLiteral("Das Logo wird mit dieser Breite oder Höhe gedruckt, je nach Format."));
    Label7.setHint(QStringLiteral("Dateien werden zur Zeit in diesem Ordner gespeichert!"));
}

// ---- load step ------------------------------------------------------------------

void XVKEinst::formLoad() {
    // The order of the steps matters: ladenLogo switches the "Übernehmen" button off again and so
    // has to follow ladenKassen, whose texts can switch it on through the change handlers. Size
    // and place come last, when the controls have their contents.
    setCaption(programmwerte().Programmtitel + QStringLiteral(" - Einstellungen"));
    ladenWerte();
    ladenKassen();
    ladenLogo();
    auto& x = xvkEinstellungen();
    Check3.setValue(programmwerte().LandSpeichern);
    Check4.setValue(x.OrdnerSpeichernAn);
    // Called directly so that the folder button gets its state even when setting the value does
    // not change the check box.
    Check4_Click();
    Label7.setCaption(programmwerte().Dateiordner);
    GleitstockChk.setValue(falleingaben().FallRVAufstocken);
    ladenGroesseUndOrt();
}

// Fills the boxes from three places: the program settings, the values of the current case
// (FallGleitzoneAlt, Geschlecht) and the compensation values (RentMinIndex). speichernWerte has to
// write each one back to where it came from.
void XVKEinst::ladenWerte() {
    const auto& x = xvkEinstellungen();
    const auto& a = ausgleichswerte();
    UnisexanwendenChk.setValue(x.UnisexAn);
    if (x.UnisexAn != 0) {
        // Only the men's share is set here; the women's share follows in UniSexMannTxT_Change.
        UniSexMannTxT.setText(QString::number(x.UnisexMannProzent));
    } else {
        // Without the unisex setting the shares follow from the person: Geschlecht 1 shows 100 and
        // 0, Geschlecht 0 shows 0 and 100. These numbers are display only, as speichernWerte
        // stores the share only while the box is checked.
        const int mann = falleingaben().Geschlecht * 100;
        UniSexMannTxT.setText(QString::number(mann));
        UniSexFrauTxT.setText(QString::number(100 - mann));
    }
    Kleintex.setTab(0);
    StandTextChk.setValue(x.KleinStandardAn);
    AnsichtZeig.setValue(x.AusgleichAn);
    BAVproTxt.setText(zinsText(x.StandardKapitalzins));
    BAVRenProz.setText(zinsText(x.StandardRentenzins));
    Kleintext2.setText(x.Zusatzkleintext);
    GSGFCheck.setValue(x.GSGFTabelle);
    RentMinCmb.setListIndex(naechsterEintrag(a.RentMinIndex, MinderungAnzahl));
    MiniGleitAltChk.setValue(falleingaben().FallGleitzoneAlt);
    VorgabeRentmin.setListIndex(naechsterEintrag(x.RentMinVorgabe, MinderungAnzahl));
    // Size 7 gives index 1. A stored 0 would give -6 and is shown as the first entry, "6".
    kleingross.setListIndex(naechsterEintrag(x.Kleinschriftgrad - 6, 3));
    // Kleintext1 gets its text and its lock only in this handler, so it is called here whatever
    // the check box did when it was set.
    StandTextChk_Click();
    FirmaText.setText(x.Firmenzeile);

    const bool liste = rechenjahrMitKassenliste();
    for (int i = 0; i < 2; ++i)
        Label2[i].setVisible(!liste);
    Label8.setVisible(liste);
    Command3.setVisible(liste);
    for (int i = 0; i < Kassen; ++i) {
        GKVKass[i].setVisible(liste);
        GKVBei[i].setVisible(liste);
    }

    Shape1.setFillColor(x.Hintergrundfarbe);
    FarbZeig.setValue(x.FarbZeigenAn);
    HintFarbChk.setValue(x.HintergrundAn);
    VorGrundChk.setValue(x.VordergrundAn);
    UeberDruck1.setText(x.Druckueberschrift);
}

// Names and rates pair by pair; a missing key leaves its box empty.
void XVKEinst::ladenKassen() {
    const storage::Einstellungsdatei datei;
    for (int i = 0; i < Kassen; ++i) {
        const QString name = datei.text(ini::Kasse[i]);
        const QString satz = datei.text(ini::Beitrag[i]);
        if (!name.isEmpty()) GKVKass[i].setText(name);
        if (!satz.isEmpty()) GKVBei[i].setText(satz);
    }
    // Taken from the boxes and not from the file, so that kassenFragen later compares text from
    // the same source and sees only what changed after loading.
    kassenGespeichert_ = kassenZeilen();
}

void XVKEinst::ladenLogo() {
    auto& x = xvkEinstellungen();
    LogoDruChk.setValue(x.LogoDruckAn);
    LogoZeigeChk.setValue(x.LogoZeigAn);
    const QString xmlLogo = uebergabe().XMLLogodatei;
    // With a logo handed over by XMLLogodatei the buttons and the path disappear, so the user
    // cannot choose another one here. The picture itself still comes from x.Logodatei below.
    if (!xmlLogo.isEmpty() && rules::DateiVorhanden(xmlLogo)) {
        Command5.setVisible(false);
        Command6.setVisible(false);
        Label10.setVisible(false);
        Label9.setCaption(QStringLiteral("Dieses Logo kann auf dem Ausdruck oben rechts gedruckt werden:"));
    }
    // Has to come before logoEinpassen, which takes the path from this caption and not from the
    // settings.
    Label10.setCaption(x.Logodatei);
    if (rules::DateiVorhanden(x.Logodatei)) {
        logoEinpassen();
    } else if (!x.Logodatei.isEmpty()) {
        MsgBox(QStringLiteral("Die Logodatei existiert am angegebenen Ort nicht mehr!"), vbOKOnly);
        x.Logodatei.clear();
    }
    Image1.setVisible(true);
    LogomaxTxt.setText(QString::number(x.LogoMaximum));
    // Filling the rows may have enabled the button through the change handlers, but at this point
    // nothing differs from the file yet.
    Command3.setEnabled(false);
    doEvents();
}

void XVKEinst::ladenGroesseUndOrt() {
    // The constants describe the inner area, so the frame of the running platform is added: a
    // frame 120 wide turns 8580 into 8700. The size is set before dialogVergroessern and the
    // centring, which both work on the window as it then stands.
    move(left(), top(), Innenbreite + (width() - scaleWidth()), Innenhoehe + (height() - scaleHeight()));
    dialogVergroessern(*this, ActiveResize1);
    doEvents();
    const auto& r = rahmenwerte();
    // Only the call codes 1 and 2 use the caller as the reference for centring. Form_Unload
    // applies the same condition when it shows the caller again, so a new code has to be added in
    // both places.
    ueberAufruferZentrieren(*this,
                            r.AufrufFenster == 1 || r.AufrufFenster == 2 ? r.Aufrufer.data() : nullptr);
}

// The picture fills the frame in one direction and keeps its proportions.
bool XVKEinst::logoEinpassen() {
    // Hidden while picture and size change, so no half-fitted state appears; each way out of the
    // method shows it again.
    Image1.setVisible(false);
    // Only a regular file goes to the image reader: a FIFO would block it.
    const bool lesbar = fileUnreadableReason(Label10.caption(), PictureFileLimit).isEmpty();
    // An unreadable path gives the reader an empty name, so the file is not opened at all.
    QImageReader leser(lesbar ? Label10.caption() : QString());
    // The size is asked for before the picture is loaded. An empty size, with a width or height of
    // 0 or less, is refused below, which also keeps the division by the width away from zero.
    const QSize groesse = leser.size();
    if (!lesbar || !leser.canRead() || groesse.isEmpty() || !Image1.loadPicture(Label10.caption())) {
        MsgBox(QStringLiteral("Das Format der Logodatei ist ungeeignet, bitte wählen Sie eine Datei in einem "
                              "geeigneten Format aus!"),
               vbOKOnly);
        // Emptying the caption also drops the path: it is what speichernWerte stores, so after
        // "&Schließen" no logo is set.
        Label10.setCaption(QString());
        Image1.loadPicture(QString());
        Image1.setVisible(true);
        return false;
    }
    auto& x = xvkEinstellungen();
    x.LogoVerhaeltnis = float(groesse.height()) / float(groesse.width());
    // A picture of 800 x 200 has the ratio 0.25: it takes the full width, and its height becomes a
    // quarter of that. One of 400 x 400 has the ratio 1 and takes the full height, with a width
    // equal to it. The limit of 0.5 keeps both cases inside the frame only while the frame is
    // twice as wide as high. Adding 0.5 rounds to the nearest whole unit.
    if (x.LogoVerhaeltnis <= 0.5f) {
        Image1.setWidth(LogoRahmenBreite);
        Image1.setHeight(int(LogoRahmenBreite * double(x.LogoVerhaeltnis) + 0.5));
    } else {
        Image1.setHeight(LogoRahmenHoehe);
        Image1.setWidth(int(LogoRahmenHoehe / double(x.LogoVerhaeltnis) + 0.5));
    }
    Image1.setVisible(true);
    return true;
}

// ---- handlers --------------------------------------------------------------------

// "&Schließen" stays open while a value is refused or the fine print's
// characters are not confirmed.
void XVKEinst::Command1_Click(int index) {
    // Index 0 is "&Schließen", 1 is "&Abbrechen". Both questions come before speichern, so a
    // refusal at either one leaves the settings and the files as they were.
    if (index == 0) {
        if (!pruefen()) return;
        bool mitKassen = false;
        if (!kassenFragen(mitKassen)) return;
        speichern(mitKassen);
    }
    hideForm();
    unload();
}

// The folder takes effect on "&Schließen".
void XVKEinst::Command2_Click() {
    Label7.setCaption(Falldateiordner());
}

void XVKEinst::Check4_Click() {
    // A folder can be chosen by hand only while the check box is off.
    Command2.setEnabled(Check4.value() == 0);
}

void XVKEinst::hintergrundFaerben(bool mitFarbe) {
    // Called from the store step only. Without colour the background window goes back to the
    // system's button face, so switching the option off is visible at once.
    if (!platform::windows().isLoaded<Hintergrund>()) return;
    platform::form<Hintergrund>().setBackColor(mitFarbe ? Shape1.fillColor() : SysButtonFace);
}

// The dialog starts at the colour shown; the sample takes the choice, the
// settings and the background window follow on "&Schließen".
void XVKEinst::Command4_Click() {
    std::int32_t farbe = Shape1.fillColor();
    if (!rules::FarbeWaehlen(this, farbe)) return;
    Shape1.setFillColor(farbe);
}

// "Übernehmen" stays available when the insurers could not be stored.
void XVKEinst::Command3_Click() {
    // Stores only the insurer rows; everything else in the window waits for "&Schließen". The
    // rates are checked first, so a refused one keeps the whole list out of the file.
    if (!kassenPruefen()) return;
    const storage::Einstellungsdatei datei;
    // Has to exist before the first write. Nothing hands it a result; it is only asked afterwards
    // whether a write failed and whether the user has already been told.
    const storage::Einstellungsschreibfehler fehler;
    // All rows go into the file in one write, so a refused write is told once.
    storage::Schreibsammlung sammlung(datei);
    kassenSchreiben(datei);
    // Finishes the collected write. The failure can be asked for only after this, since the rows
    // reach the file here.
    sammlung.abschliessen();
    if (fehler.fehlgeschlagen()) {
        if (!fehler.schonGemeldet())
            MsgBox(QStringLiteral("Daten können nicht gespeichert werden!\r\n\r\n") +
                       storage::Einstellungsschreibfehler::meldung(datei.pfad(), fehler.grund()),
                   vbExclamation, QStringLiteral("Fehler"));
        return;
    }
    // The stored rows become the new reference, so "&Schließen" does not ask about them again.
    kassenGespeichert_ = kassenZeilen();
    Command3.setEnabled(false);
}

// ---- insurer list ---------------------------------------------------------------------

QStringList XVKEinst::kassenZeilen() const {
    // A flat list of name, rate, name, rate, 16 texts in all. Comparing two such lists finds a
    // change in any box, including a name moved to another row.
    QStringList zeilen;
    for (int i = 0; i < Kassen; ++i)
        zeilen << GKVKass[i].text() << GKVBei[i].text();
    return zeilen;
}

// A rate outside the range (from an edited file) is stored by no one.
bool XVKEinst::kassenPruefen() {
    // An empty rate is allowed, so rows may be left blank. The check stops at the first refused
    // rate, with its message shown and page 1 in front.
    for (int i = 0; i < Kassen; ++i)
        if (!GKVBei[i].text().isEmpty() && !pruefenFeld(GKVBei[i], 1)) return false;
    return true;
}

// Pair by pair, the rates as typed.
bool XVKEinst::kassenSchreiben(const storage::Einstellungsdatei& datei) {
    // The results are joined with &=, which does not stop early: a failed row does not keep the
    // following ones from being written.
    bool ok = true;
    for (int i = 0; i < Kassen; ++i) {
        ok &= datei.schreibenText(ini::Kasse[i], storage::satzfeldText(GKVKass[i].text()));
        ok &= datei.schreibenText(ini::Beitrag[i], GKVBei[i].text());
    }
    return ok;
}

// Insurers typed but not stored by their own button are not lost silently on
// "&Schließen": "Ja" stores them with the other settings (once their rates
// pass the button's check), "Nein" drops them, "Abbrechen" keeps the window.
bool XVKEinst::kassenFragen(bool& speichern) {
    speichern = false;
    // Compares contents, not the act of typing: a rate changed and typed back to its old value
    // raises no question.
    if (kassenZeilen() == kassenGespeichert_) return true;
    const int antwort = MsgBox(QStringLiteral("Die Änderungen an den Krankenkassen und ihren Beitragssätzen "
                                              "sind nicht gespeichert.\r\nBeitragssätze jetzt speichern?"),
                               vbYesNoCancel + vbQuestion,
                               programmwerte().Programmtitel + QStringLiteral(" - Einstellungen"));
    if (antwort == vbNo) return true;
    // Any answer other than "Ja" or "Nein" counts as cancelling. speichern becomes true only after
    // the rates have passed, so the caller never gets the order to write unchecked rows.
    if (antwort != vbYes || !kassenPruefen()) return false;
    speichern = true;
    return true;
}

void XVKEinst::GKVKass_Change(int) {
    Command3.setEnabled(true);
}

void XVKEinst::GKVBei_Change(int index) {
    Command3.setEnabled(true);
    TextBox& satz = GKVBei[index];
    // An emptied box is dealt with by LeerNull and gets no range check, so clearing a rate in
    // order to retype it raises no message.
    if (rules::LeerNull(satz)) return;
    // Only typed values are refused here. One loaded from the file stays as it is until
    // kassenPruefen looks at it before storing.
    if (satz.changedByUser() && !imBereich(satz)) Zahlfeld_Ablehnen(satz);
}

void XVKEinst::StandTextChk_Click() {
    // The standard text is shown locked, because only an own text is written to the fine-print
    // file. Unchecking fetches the own text from the settings, so it shows the one last stored and
    // not what was typed before the box was checked.
    if (StandTextChk.value() == 1) {
        Kleintext1.setText(storage::kleingedrucktesStandard());
        Kleintext1.setLocked(true);
    } else {
        Kleintext1.setText(xvkEinstellungen().Kleintext);
        Kleintext1.setLocked(false);
    }
}

void XVKEinst::Command8_Click() {
    // Takes the default reduction over into the one for the current case. Nothing is stored until
    // "&Schließen".
    RentMinCmb.setListIndex(VorgabeRentmin.listIndex());
}

void XVKEinst::UnisexanwendenChk_Click() {
    // Checking the box brings back the share from the settings: 60 for men shows 40 for women.
    // Unchecking shows the share that follows from Geschlecht, and the settings keep their own.
    if (UnisexanwendenChk.value() == 1) {
        const int mann = xvkEinstellungen().UnisexMannProzent;
        UniSexMannTxT.setText(QString::number(mann));
        UniSexFrauTxT.setText(QString::number(100 - mann));
    } else {
        const int mann = falleingaben().Geschlecht * 100;
        UniSexMannTxT.setText(QString::number(mann));
        UniSexFrauTxT.setText(QString::number(100 - mann));
    }
}

// An emptied men's share shows 0, so the women's share is 100.
void XVKEinst::UniSexMannTxT_Change() {
    if (rules::LeerNull(UniSexMannTxT)) return;
    // While the share is out of range the women's share stays at its last value, so it cannot
    // become negative. A message comes only for what the user typed.
    if (!imBereich(UniSexMannTxT)) {
        if (UniSexMannTxT.changedByUser()) Zahlfeld_Ablehnen(UniSexMannTxT);
        return;
    }
    const int mann = int(parseNumber(UniSexMannTxT.text()).value_or(0));
    UniSexFrauTxT.setText(QString::number(100 - mann));
}

// A value outside the range set from the settings stays shown for
// "&Schließen" to name; what the user enters is refused at once.
void XVKEinst::Zinsfeld_Change(TextBox& feld) {
    if (rules::LeerNull(feld)) return;
    if (feld.changedByUser() && !imBereich(feld)) Zahlfeld_Ablehnen(feld);
}

// The message refusing an entry takes the focus too: the refused text stays
// as typed until the one from before is back.
void XVKEinst::Zinsfeld_LostFocus(TextBox& feld) {
    if (rules::WirdAbgelehnt(feld)) return;
    // "3,5" becomes "3,50 %" with a comma as decimal separator. Text that is no number stays as it
    // is and is refused by pruefen on "&Schließen".
    if (const auto wert = zinsWert(feld.text())) feld.setText(zinsText(*wert));
}

void XVKEinst::Command5_Click() {
    // A copy, because the dialog gives back only the file name and the folder is read from this
    // variable afterwards. Choosing a logo elsewhere so leaves the folder for case files alone.
    QString ordner = programmwerte().Dateiordner;
    const QString name = rules::DateiOeffnenDialog(
        this, QStringLiteral("Logodatei auswählen"), ordner, QString(),
        QStringLiteral("JPEG-Dateien (*.jpg , *.jpeg)|*.jpg;*.jpeg|Bitmap-Dateien (*.bmp)|*.bmp|"),
        QStringLiteral("jpg"));
    if (name.isEmpty()) return;
    // Folder and name are simply joined, so exactly one slash has to stand between them:
    // "C:/Bilder" and "logo.jpg" become "C:/Bilder/logo.jpg".
    if (!ordner.endsWith(QLatin1Char('/'))) ordner += QLatin1Char('/');
    Label10.setCaption(ordner + name);
    // Reads the caption set just above, and empties it again when the picture cannot be used.
    logoEinpassen();
}

void XVKEinst::Command6_Click() {
    // Removes only the path and the picture from the window; the file on the disk is not touched.
    // The settings follow on "&Schließen", when the empty caption is stored.
    Label10.setCaption(QString());
    Image1.loadPicture(QString());
}

// A size the user has not changed is left to "&Schließen".
void XVKEinst::LogomaxTxt_LostFocus() {
    if (LogomaxTxt.text() != LogomaxTxt.textBeforeEdit() && !imBereich(LogomaxTxt))
        Zahlfeld_Ablehnen(LogomaxTxt);
}

void XVKEinst::Command7_Click() {
    // Replaces whatever stands in the box without asking. The old text is still in the settings
    // until "&Schließen".
    Kleintext2.setText(Textvorschlag());
}

void XVKEinst::Form_Activate() {
    obenHalten(*this);
}

void XVKEinst::Form_Unload(int&) {
    // Hides this window before the caller reappears, so the two are not shown together. cancel is
    // left alone, so this handler does not stop the closing.
    hideForm();
    const auto& r = rahmenwerte();
    if ((r.AufrufFenster == 1 || r.AufrufFenster == 2) && r.Aufrufer) r.Aufrufer->setVisible(true);
}

// ---- number boxes --------------------------------------------------------------------

// The ranges and messages are those the start checks the stored values with.
XVKEinst::Zahlbereich XVKEinst::bereich(const TextBox& feld) const {
    // The rates of all insurers share the range of the first one, which is also the fallback. A
    // new number box needs its own line here, or it is checked and refused as a contribution rate.
    const storage::Schluessel* s = &ini::Beitrag[0];
    if (&feld == &BAVproTxt) s = &ini::BAVprozente;
    if (&feld == &BAVRenProz) s = &ini::BAVRenteProz;
    if (&feld == &UniSexMannTxT) s = &ini::UniSexMann;
    if (&feld == &LogomaxTxt) s = &ini::Logomax;
    // The result is dereferenced without a test, so each key chosen above must have an entry among
    // the settings ranges.
    const Einstellungsbereich& b = *einstellungsbereich(*s);
    // The message is chosen by the value now in the box. Text that is no number is passed as NaN,
    // which compares as neither below nor above any limit.
    const Einstellungsmeldung m = b.meldung(parseNumber(feld.text()).value_or(std::nan("")));
    return {b.von, b.bis, m.text, m.titel, m.symbol};
}

bool XVKEinst::imBereich(TextBox& feld) const {
    const Zahlbereich b = bereich(feld);
    // The contribution rates and the interest boxes may carry a percent sign. The logo size and
    // the men's share are plain numbers, for which no sign is passed.
    const bool prozent = &feld != &LogomaxTxt && &feld != &UniSexMannTxT;
    return rules::Feldzahl(feld.text(), b.hoechstens, prozent ? u'%' : QChar(), b.mindestens).has_value();
}

// Used while the user is typing or leaving a box: the entry is undone and the earlier text
// returns. pruefenFeld is the counterpart for closing and storing.
void XVKEinst::Zahlfeld_Ablehnen(TextBox& feld) {
    const Zahlbereich b = bereich(feld);
    rules::EingabeAblehnen(feld, b.meldung, b.titel, b.symbol);
}

// Leaves the refused text in place and takes the user to it, since here the value may come from
// the settings and there is no earlier entry to return to.
bool XVKEinst::pruefenFeld(TextBox& feld, int tab) {
    if (imBereich(feld)) return true;
    const Zahlbereich b = bereich(feld);
    MsgBox(b.meldung, b.symbol, b.titel);
    // The page has to be in front before the box is given the focus, as a control on a hidden page
    // cannot take it.
    Kleintex.setTab(tab);
    feld.setFocus();
    rules::TextMarkieren(feld);
    return false;
}

// ---- store step of "&Schließen" ----------------------------------------------------

// Every value in range, and characters the fine-print files cannot hold
// confirmed as for case files ("Abbrechen" stores nothing).
bool XVKEinst::pruefen() {
    // Each check returns at the first refusal, so the user gets one message at a time with its box
    // marked.
    for (TextBox* zins : {&BAVproTxt, &BAVRenProz})
        if (!pruefenFeld(*zins, TabOptionen)) return false;
    // Without the unisex setting the share is not stored and so needs no check.
    if (UnisexanwendenChk.value() == 1 && !pruefenFeld(UniSexMannTxT, TabOptionen)) return false;
    if (!pruefenFeld(LogomaxTxt, TabLogo)) return false;
    QStringList texte;
    // The standard text does not go into the fine-print file, so its characters are not asked
    // about. The second fine print is always written and always included.
    if (StandTextChk.value() == 0) texte << Kleintext1.text();
    texte << Kleintext2.text();
    const QString frage = storage::zeichenverlustFrage(texte);
    return frage.isEmpty() ||
           MsgBox(frage, vbOKCancel + vbExclamation,
                  programmwerte().Programmtitel + QStringLiteral(" - Einstellungen")) == vbOK;
}

// Every variable and every write of "&Schließen" in one place; a part that
// cannot be stored is named in one message at the end, the others are
// stored all the same.
void XVKEinst::speichern(bool mitKassen) {
    // A few of these settings belong to the case and go into its file.
    auto fallwerte = [] {
        const auto& x = xvkEinstellungen();
        const auto& f = falleingaben();
        return std::tuple(x.UnisexAn, x.UnisexMannProzent, f.FallGleitzoneAlt, f.FallRVAufstocken,
                          ausgleichswerte().RentMinIndex);
    };
    // The tuple holds copies, not references, so it still has the old values after speichernWerte
    // has changed the settings. A setting that goes into the case file has to be added to the
    // lambda, or changing it will not mark the case as changed.
    const auto vorher = fallwerte();
    speichernWerte(mitKassen);
    // Only ever set to true here: a case already changed elsewhere stays marked when nothing
    // differs.
    if (fallwerte() != vorher) programmwerte().FallGeaendert = true;
}

void XVKEinst::speichernWerte(bool mitKassen) {
    auto& x = xvkEinstellungen();
    auto& pw = programmwerte();
    const storage::Einstellungsdatei datei;
    // Like in Command3_Click, created before the first write so that it can be asked about all of
    // them at the end.
    const storage::Einstellungsschreibfehler schreibfehler;
    // Every key of the window goes into the file in one write.
    storage::Schreibsammlung sammlung(datei);
    QStringList fehler;
    bool ok = true;
    // Both helpers keep a failure in ok and go on, so one refused key does not hold back the rest.
    auto zahl = [&](const storage::Schluessel& s, std::int32_t wert) { ok &= datei.schreibenZahl(s, wert); };
    auto text = [&](const storage::Schluessel& s, const QString& wert) {
        ok &= datei.schreibenText(s, wert);
    };

    x.HintergrundAn = std::int16_t(HintFarbChk.value());
    x.VordergrundAn = std::int16_t(VorGrundChk.value());
    x.UnisexAn = std::int16_t(UnisexanwendenChk.value());
    zahl(ini::UniSexModell, x.UnisexAn);
    // With the option off the stored share stays untouched, both in memory and in the file, so
    // checking the box later brings the last one back. With a share of 60 the other becomes 40.
    if (x.UnisexAn == 1) {
        x.UnisexMannProzent = std::int16_t(parseNumber(UniSexMannTxT.text()).value_or(0));
        x.UnisexFrauProzent = std::int16_t(100 - x.UnisexMannProzent);
        zahl(ini::UniSexMann, x.UnisexMannProzent);
    }
    // The value shown, two decimals.
    x.StandardKapitalzins = float(roundFixed(zinsWert(BAVproTxt.text()).value_or(0), 2));
    ok &= datei.schreibenDezimal(ini::BAVprozente, x.StandardKapitalzins);
    x.StandardRentenzins = float(roundFixed(zinsWert(BAVRenProz.text()).value_or(0), 2));
    ok &= datei.schreibenDezimal(ini::BAVRenteProz, x.StandardRentenzins);
    x.Kleingedrucktes = wieGespeichert(Kleintext1.text());
    zahl(ini::Kleinspezial, StandTextChk.value());
    x.KleinStandardAn = std::int16_t(StandTextChk.value());
    falleingaben().FallGleitzoneAlt = std::int16_t(MiniGleitAltChk.value());
    // Kleingedrucktes is the text in use, standard or own; Kleintext is the own one. Updating it
    // only while the standard text is off keeps the own text for the day the user switches back.
    if (x.KleinStandardAn == 0) x.Kleintext = x.Kleingedrucktes;
    x.Firmenzeile = FirmaText.text();
    text(ini::Firmenangabe, x.Firmenzeile);
    x.Kleinschriftgrad = std::int16_t(kleingross.listIndex() + 6);
    zahl(ini::Klein, x.Kleinschriftgrad);
    x.RentMinVorgabe = std::int16_t(VorgabeRentmin.listIndex());
    zahl(ini::VorgabeMin, x.RentMinVorgabe);

    // The fine-print files; the data folder is created when it is missing.
    QDir().mkpath(rules::grundwerte().Datenordner);
    // A failure here is noted with the file's name and its reason, separately from ok, and the
    // remaining parts are still stored.
    auto kleintext = [&](const QString& pfad, const QString& inhalt) {
        QString grund;
        if (!storage::kleintextSchreiben(pfad, inhalt, &grund))
            fehler << storage::mitGrund(QStringLiteral("Die Datei „%1“ kann nicht gespeichert werden!")
                                            .arg(QDir::toNativeSeparators(pfad)),
                                        grund);
    };
    // With the standard text chosen the file is not written, so the own text saved earlier remains
    // in it.
    if (StandTextChk.value() == 0) kleintext(storage::kleinPfad(), Kleintext1.text());
    x.Zusatzkleintext = wieGespeichert(Kleintext2.text());
    kleintext(storage::klein2Pfad(), Kleintext2.text());

    pw.LandSpeichern = std::int16_t(Check3.value());
    zahl(ini::XVKLand, pw.LandSpeichern);
    x.Hintergrundfarbe = Shape1.fillColor();
    x.FarbZeigenAn = std::int16_t(FarbZeig.value());
    zahl(ini::Hintergrund, x.HintergrundAn);
    zahl(ini::Vordergrund, x.VordergrundAn);
    zahl(ini::Hintfarbe, x.Hintergrundfarbe);
    zahl(ini::FarbZeigen, x.FarbZeigenAn);
    // Needs FarbZeigenAn as just read from the window, so it may not move above that line.
    hintergrundFaerben(x.FarbZeigenAn == 1);
    x.Druckueberschrift = UeberDruck1.text();
    text(ini::Ueberschrift, x.Druckueberschrift);
    x.GSGFTabelle = std::int16_t(GSGFCheck.value());
    zahl(ini::GSGF, x.GSGFTabelle);
    // The key is written only when the option has changed.
    if (Check4.value() != x.OrdnerSpeichernAn) {
        x.OrdnerSpeichernAn = std::int16_t(Check4.value());
        zahl(ini::Ordnerspeichern, x.OrdnerSpeichernAn);
    }
    pw.Dateiordner = Label7.caption();
    x.Werteordnerpfad = pw.Dateiordner;
    x.Logodatei = Label10.caption();
    text(ini::Logo, x.Logodatei);
    x.LogoMaximum = CInt(parseNumber(LogomaxTxt.text()).value_or(0));
    zahl(ini::Logomax, x.LogoMaximum);
    x.LogoDruckAn = std::int16_t(LogoDruChk.value());
    zahl(ini::Logodruck, x.LogoDruckAn);
    x.LogoZeigAn = std::int16_t(LogoZeigeChk.value());
    zahl(ini::Logozeig, x.LogoZeigAn);
    x.AusgleichAn = std::int16_t(AnsichtZeig.value());
    zahl(ini::Ausgleich, x.AusgleichAn);
    falleingaben().FallRVAufstocken = std::int16_t(GleitstockChk.value());
    auto& a = ausgleichswerte();
    a.RentMinIndex = std::int16_t(RentMinCmb.listIndex());
    // Turns the list position into a fraction in steps of a quarter of a percent: index 4 gives
    // 0.01 and the last, 12, gives 0.03. It has to be worked out again whenever RentMinIndex
    // changes.
    a.RentMinAbschlag = float(a.RentMinIndex * 0.0025);
    // Runs before the collected write is finished, so the insurer rows go into the file together
    // with the other keys.
    if (mitKassen) ok &= kassenSchreiben(datei);

    // The keys reach the file here, so ok is complete only after this line.
    ok &= sammlung.abschliessen();
    // A failure the user has already been told about is not repeated. Otherwise it goes to the
    // front of the list, ahead of the fine-print files, so one message names everything.
    if (!ok && !schreibfehler.schonGemeldet())
        fehler.prepend(storage::Einstellungsschreibfehler::meldung(datei.pfad(), schreibfehler.grund()));
    if (fehler.isEmpty()) return;
    MsgBox(QStringLiteral("Daten können nicht gespeichert werden!\r\n\r\n") +
               fehler.join(QStringLiteral("\r\n")),
           vbExclamation, QStringLiteral("Fehler"));
}

QString XVKEinst::Textvorschlag() {
    // Three paragraphs separated by blank lines. The period of law named in the second is part of
    // the fixed text and does not follow Rechenjahr, so it has to be kept up to date by hand.
    return QStringLiteral(
               "Eine Prognose der zukünftigen Steuersätze und Krankenversicherungsbeiträge ist rein "
               "spekulativ. "
               "Die nicht garantierte Hochrechnung mit dem angegebenen Zinssatz ist geschätzt und damit "
               "unverbindlich. Die Rentenlücke der gesetzliche Rente wird als Rente mit 67 hochgerechnet. "
               "Die "
               "Auszahlungen sind nach den gesetzlichen Regelungen zu versteuern und zu verbeitragen. Der "
               "dargestellte Wert ist der Wert vor dem Abzug dieser Abgaben. Es gelten ausschließlich die "
               "von "
               "dieser Darstellung möglicherweise abweichenenden verbindlichen Angebote Ihres "
               "Versicherers!") +
           QStringLiteral("\r\n\r\n") +
           QStringLiteral(
               "Die hier dargestellte Zusammenfassung gibt einen ersten Überblick und ist damit "
               "wahrscheinlich "
               "unvollständig. Bitte beachten Sie die zugehörigen Erläuterungen und Gehalts- bzw. "
               "Lohnabrechnungen. Die obige Darstellung ist musterhaft und kann nicht alle Besonderheiten "
               "der "
               "sozialversicherungsrechtlichen Gesetzgebung berücksichtigen. Die Berechnung der Minderung "
               "der "
               "sozialen Leistungen ist abhängig von Faktoren, die teilweise unbekannt sind. Daher können "
               "die "
               "Angaben nur Näherungswerte sein. Die Berechnung erfolgt nach den im Dezember 2016 geltenden "
               "Regeln ab 1.1.2017. Für Berechnungsfehler oder Änderungen der Gesetzgebung kann weder der "
               "Programmautor noch der Anwender oder seine Beauftragten eine Haftung übernehmen. Diese wird "
               "hiermit ausdrücklich ausgeschlossen.") +
           QStringLiteral("\r\n\r\n") +
           QStringLiteral(
               "Es obliegt dem Empfänger, sich über die Anwendbarkeit dieser Berechnungen für seine "
               "persönliche Situation zu entscheiden und sich, falls notwendig, eigenständig "
               "rechtlichen Rat einzuholen.");
}

void XVKEinstZeigen(platform::Form& aufrufer, std::int16_t aufrufFenster) {
    // The caller and its code have to be set before the window is opened: formLoad reads them to
    // centre it, and Form_Unload to show the caller again, which happens only for the codes 1 and
    // 2.
    auto& r = rahmenwerte();
    r.AufrufFenster = aufrufFenster;
    r.Aufrufer = &aufrufer;
    platform::form<XVKEinst>().showModal();
}

} // namespace analysis
