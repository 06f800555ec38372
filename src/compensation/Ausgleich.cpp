// The compensation window: construction, load, input handlers, buttons,
// menu and hover hints.
#include "compensation/Ausgleich.h"

#include "analysis/Analysewerte.h"
#include "analysis/Calculator.h"
#include "analysis/Dateibefehle.h"
#include "analysis/Fallaenderungen.h"
#include "analysis/Form7.h"
#include "analysis/Verdienst.h"
#include "compensation/AusgleichRechnen.h"
#include "compensation/Detailfenster.h"
#include "compensation/Ergebnisanzeige.h"
#include "compensation/LeistungsVergleich.h"
#include "compensation/NettoRent.h"
#include "compensation/RentLuecke.h"
#include "platform/Dialoge.h"
#include "platform/EventLoop.h"
#include "platform/Numbers.h"
#include "platform/Programmzustand.h"
#include "platform/Zoom.h"
#include "rules/Betragstexte.h"
#include "rules/Eingabefelder.h"
#include "rules/Grundwerte.h"
#include "rules/Hilfsroutinen.h"
#include "rules/Rechenjahr.h"
#include "rules/Rentenregeln.h"
#include "scenarios/Fallkopf.h"

#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <cmath>
#include <optional>

namespace compensation {

using namespace platform;

namespace {
// Positions and sizes are in twips, the unit in which fensterGroesseSetzen compares Normalhoehe
// with the screen. A strip of 11250 starting at 120 ends at 11370, which leaves 240 of the outer
// width of 11610 for the right margin and the window frame.
constexpr int Normalbreite = 11610;
constexpr int Normalhoehe = 10590;
constexpr int Rand = 120;
constexpr int Streifenbreite = 11250;
// The colour values hold blue in the high byte and red in the low one, the reverse of the usual
// RRGGBB: 0xFF0000 is blue and 0x0000C0 a dark red.
constexpr OleColor Hellgelb = 0xC0FFFF;
constexpr OleColor Markiert = 0xC0E0FF;
constexpr OleColor Blau = 0xFF0000;
constexpr OleColor Dunkelrot = 0x0000C0;
constexpr OleColor Grau = 0x808080;

// The results window the next load takes its place and header from.
struct Ausgleichanbindung {
    // Not owned. AusgleichZeigen sets it before the window is created, and formLoad copies it into
    // ergebnis_. The results window has to outlive this one, because Form_Unload still calls it.
    Ergebnisanzeige* Ergebnis = nullptr;
};

// The static inside the function is created on first use, so the registration below can reach it
// during program start, whatever the order in which globals are initialised.
Ausgleichanbindung& ausgleichanbindung() {
    static Ausgleichanbindung a;
    return a;
}
// Exists for the call in its initialiser. Nothing reads the constant, hence maybe_unused.
[[maybe_unused]] const bool ausgleichanbindungRegistriert =
    platform::zustandBeimStart("compensation::ausgleichanbindung", ausgleichanbindung);

void zeile(Label& l, int left, int top, int width, int height = 255) {
    l.move(left, top, width, height);
}

void umbrochen(Label& l, int left, int top, int width, int height) {
    l.move(left, top, width, height);
    l.setWordWrap(true);
}

void ueberschrift(Label& l, int left, int top, int width) {
    l.move(left, top, width, 285);
    l.setFontBold(true);
}

// A figure the window computes: light yellow, black, not typed into.
void ergebnisfeld(TextBox& f, int left, int top, int width = 1400) {
    f.move(left, top, width, 315);
    f.setAlignment(AlignRight);
    f.setLocked(true);
    f.setBackColor(Hellgelb);
    f.setForeColor(ColorBlack);
}

// Sets place and alignment and leaves lock and colours alone, so the field stays open for typing,
// unlike one from ergebnisfeld.
void eingabefeld(TextBox& f, int left, int top, int width = 1400) {
    f.move(left, top, width, 315);
    f.setAlignment(AlignRight);
}

void fragezeichen(CommandButton& k, int left, int top) {
    k.move(left, top, 330, 315);
    k.setFontBold(true);
}

// A plain message box under the program's title.
void meldung(const QString& text) {
    MsgBox(text, vbOKOnly, analysis::programmwerte().Programmtitel);
}

} // namespace

// The build steps run before verdrahten attaches the handlers, so values preset on the way, such
// as HochArtChk.setValue(1), do not reach HochArtChk_Click and change the stored case. The closing
// move gives the normal size, from which fensterGroesseSetzen later works.
Ausgleich::Ausgleich(QWidget* parent) : Form(parent) {
    setCaption(QStringLiteral(" - Versorgungsausgleich"));
    setBorderStyle(1);
    aufbauenKopf();
    aufbauenPlan();
    aufbauenRente();
    aufbauenWirkungen();
    aufbauenFuss();
    menueAufbauen();
    hinweiseSetzen();
    verdrahten();
    move(left(), top(), Normalbreite, Normalhoehe);
}

Ausgleich::~Ausgleich() = default;

void Ausgleich::aufbauenKopf() {
    Label9.move(Rand, 60, 540, 720);
    Label9.setFontName(QStringLiteral("Arial"));
    Label9.setFontSize(28);
    Label9.setFontBold(true);
    Label9.setForeColor(Dunkelrot);
    Label9.setAlignment(AlignCenter);
    KundenName.move(780, 60, 9780, 255);
    KundenName.setFontBold(true);
    // A red frame round the start of the KundenName line. It stays hidden until the hint of
    // Command4 shows it, and Normalfarben hides it again.
    Sex.move(720, 30, 1560, 315);
    Sex.setBorderColor(ColorRed);
    Sex.setBorderWidth(2);
    Sex.setVisible(false);
    zeile(MonatStaff, 780, 330, 3300);
    zeile(Bundland, 780, 600, 3300);
    zeile(StKlasse, 780, 870, 3300);
    zeile(GKVsatz, 4200, 330, 3600);
    zeile(Kirchsatz, 4200, 600, 3600);
    zeile(StFrLbl, 4200, 870, 3600);
    zeile(StFreibetrVV, 7920, 600, 3450);
    zeile(GeldWLbl, 7920, 870, 3450);
    // Hidden at first; kopfFuellen shows those of the three whose amount in the case is above
    // zero.
    for (Label* l : {&StFrLbl, &StFreibetrVV, &GeldWLbl})
        l->setVisible(false);
    Rech.move(10560, 60, 480, 420);
    Rech.setPicture(analysis::Rechnerknopfbild());
    Rech.setHint(QStringLiteral("Taschenrechner"));
    Line3.setPoints(Rand, 1170, Rand + Streifenbreite, 1170);
    Line3.setBorderColor(Grau);
    Label1.move(Rand, 1230, 8000, 330);
    Label1.setFontName(QStringLiteral("Arial"));
    Label1.setFontSize(12);
    Label1.setFontBold(true);
}

void Ausgleich::aufbauenPlan() {
    // The numbers given to Label2.add are keys and do not follow the position on the screen.
    // modusZeigen addresses labels 1, 10 and 17 by them, so renumbering a label here has to be
    // carried over there.
    zeile(Label2.add(20, Parent(this),
                     QStringLiteral("Das sozialversicherungspflichtige Entgelt wird durch Entgeltumwandlung "
                                    "verändert:")),
          Rand, 1650, 6210);
    ergebnisfeld(AllesEffektTxt, 6360, 1620, 1320);
    zeile(Label2.add(29, Parent(this), QStringLiteral("RV+AV")), 7740, 1650, 720);
    ergebnisfeld(KrankenEffektTxt, 8520, 1620, 1440);
    zeile(Label2.add(30, Parent(this), QStringLiteral("KV+PV")), 10080, 1650, 720);

    zeile(Label2.add(0, Parent(this), QStringLiteral("Anlagebetrag monatlich")), Rand, 2070, 2000);
    ergebnisfeld(BAVgesTxt, 2160, 2040, 1335);
    zeile(Label2.add(4, Parent(this), QStringLiteral("BAV-Rente mit")), 3720, 2070, 1300);
    RenteMitCmb.move(5040, 2025, 780, 315);
    zeile(Label2.add(5, Parent(this), QStringLiteral("Jahren")), 5880, 2070, 700);
    zeile(Label2.add(18, Parent(this), QStringLiteral("Geburtsjahr")), 8040, 2070, 1100);
    ergebnisfeld(GebJahrTxt, 9660, 2040, 800);

    zeile(Label2.add(1, Parent(this), QStringLiteral("Zinssatz der Anlage")), Rand, 2460, 2000);
    eingabefeld(KapitalPro, 2160, 2430, 1335);
    zeile(Label2.add(2, Parent(this), QStringLiteral("Laufzeit ")), 3720, 2460, 800);
    ergebnisfeld(LaufzeitTxt, 4560, 2430, 600);
    zeile(Label2.add(3, Parent(this), QStringLiteral("Jahre, BAV-Rente ab:")), 5220, 2460, 1920);
    ergebnisfeld(RenteAbJahrTxt, 7140, 2430, 800);
    zeile(Label2.add(31, Parent(this), QStringLiteral("Gesetzl.Rente ab:")), 8040, 2460, 1560);
    ergebnisfeld(GesetzRenteTxT, 9660, 2430, 800);

    SSTab1.move(Rand, 2880, Streifenbreite, 4080);
    SSTab1.setTabCaption(0, QStringLiteral("&Rente"));
    SSTab1.setTabCaption(1, QStringLiteral("Aus&wirkungen"));
    SSTab1.setTab(0);
}

void Ausgleich::aufbauenRente() {
    // Controls created with this parent lie on the first tab page, and their coordinates count
    // from the page, not from the window.
    const Parent s(seite(0));
    ueberschrift(Label3, 240, 480, 5000);
    zeile(Label10, 5400, 510, 3000);
    HochArtChk.move(240, 840, 4500, 285);
    HochArtChk.setValue(1);

    zeile(Label2.add(6, s, QStringLiteral("Kapital")), 240, 1350, 1860);
    ergebnisfeld(KapitalTxt, 2160, 1320);
    // Shares its place with KapitalTxt, as UeberBeteilTxT does with BAVRenteTxt further down,
    // while ProduktRenteTxT and Produkttext cover the row of the pension-phase rate. modusZeigen
    // must keep one of the two sets hidden, or the boxes would lie on top of each other.
    eingabefeld(ProduktKapitalTxT, 2160, 1320);
    fragezeichen(Command3, 3600, 1320);
    zeile(Label2.add(7, s, QStringLiteral("Einzahlungen")), 240, 1770, 1860);
    ergebnisfeld(EinzahlungenTxt, 2160, 1740);
    zeile(Label2.add(21, s, QStringLiteral("Netto-Einzahlungen")), 240, 2190, 1860);
    ergebnisfeld(NettoReinTxt, 2160, 2160);

    zeile(Label2.add(17, s, QStringLiteral("Verzinsung in der Rentenphase")), 4080, 1350, 3660);
    eingabefeld(KapitZinsTxt, 7800, 1320);
    eingabefeld(ProduktRenteTxT, 4080, 1320, 1400);
    Produkttext.move(5580, 1320, 4680, 315);
    // A prompt, not a name: it is shown while the box is empty and never stored or printed.
    Produkttext.setPlaceholderText(QStringLiteral("Benennung einer produktspezifischen Rente hier eingeben"));
    zeile(Label2.add(10, s, QStringLiteral("Monatliche BAV-Rente")), 4080, 1770, 3660);
    ergebnisfeld(BAVRenteTxt, 7800, 1740);
    eingabefeld(UeberBeteilTxT, 7800, 1740);
    fragezeichen(Command4, 9240, 1740);
    zeile(Label2.add(9, s, QStringLiteral("Rentenlücke, Arbeit bis und ges. Rente ab:")), 4080, 2190, 3660);
    ergebnisfeld(RentLueckTxt, 7800, 2160);
    fragezeichen(ReLue, 9240, 2160);
    ergebnisfeld(sevText8, 9660, 2160, 600);
    zeile(Label2.add(27, s, QStringLiteral("noch")), 4080, 2580, 480);
    ergebnisfeld(GesetzJahre, 4560, 2550, 600);
    zeile(Label2.add(19, s, QStringLiteral("Jahre")), 5220, 2580, 600);
    zeile(Label2.add(28, s, QStringLiteral("zur ges. Rente")), 5820, 2580, 1500);
    zeile(Label2.add(8, s, QStringLiteral("Mehr-Rente, brutto")), 4080, 3000, 3660);
    ergebnisfeld(MehrRenteTxt, 7800, 2970);
    zeile(Label2.add(26, s, QStringLiteral("ca. Mehr-Rente, netto")), 4080, 3420, 3660);
    ergebnisfeld(MehrRentNetto, 7800, 3390);
    fragezeichen(Command7, 9240, 3390);
    // Matches the preset value 1 of HochArtChk, the estimate. formLoad calls modusZeigen with the
    // stored mode afterwards.
    for (TextBox* f : {&ProduktKapitalTxT, &ProduktRenteTxT, &Produkttext, &UeberBeteilTxT})
        f->setVisible(false);
}

void Ausgleich::aufbauenWirkungen() {
    // The numbers in the sevText names do not follow the layout: 2 and 4 belong to the
    // unemployment benefit, 5 and 6 to the sick pay, 1 and 3 to the parental allowance. In each
    // pair the first is the loss per month or day and the second the loss over the longer period.
    // Short-time work has a text without figures.
    const Parent s(seite(1));
    const int r = 5760; // right column
    ueberschrift(Label4, 240, 480, 4800);
    fragezeichen(ALGZeig, 5160, 450);
    umbrochen(
        Label2.add(11, s,
                   QStringLiteral("Im Leistungsfall erhalten Sie monatlich weniger Arbeitslosengeld I.")),
        240, 810, 5200, 450);
    ergebnisfeld(sevText2, 240, 1320, 1300);
    zeile(Label2.add(12, s, QStringLiteral("monatlich weniger Arbeitslosengeld I.")), 1620, 1350, 3820);
    ergebnisfeld(sevText4, 240, 1740, 1300);
    umbrochen(Label2.add(13, s, QStringLiteral("weniger Arbeitslosengeld im Zeitraum von 12 Monaten")), 1620,
              1770, 3820, 450);

    ueberschrift(Label5, r, 480, 4800);
    fragezeichen(Command2, r + 4920, 450);
    umbrochen(Label2.add(14, s,
                         QStringLiteral("Krankengeld wird nach 6 Wochen fortlaufender Arbeitsunfähigkeit "
                                        "gezahlt, davor erfolgt die Lohnfortzahlung durch den Arbeitgeber.")),
              r, 810, 5280, 660);
    ergebnisfeld(sevText5, r, 1530, 1300);
    zeile(Label2.add(15, s, QStringLiteral("täglich weniger Krankentagegeld")), r + 1380, 1560, 3900);
    ergebnisfeld(sevText6, r, 1950, 1300);
    umbrochen(Label2.add(16, s, QStringLiteral("weniger Krankentagegeld im Zeitraum von 30 Tagen")), r + 1380,
              1980, 3900, 450);

    ueberschrift(Label6, 240, 2520, 5200);
    umbrochen(
        Label2.add(22, s,
                   QStringLiteral("Im Leistungsfall erhalten Sie monatlich weniger Kurzarbeitergeld. Da "
                                  "dies jedoch vom Grad der Kurzarbeit abhängt, kann dies hier nicht "
                                  "detailliert dargestellt werden. Bei der sog. Kurzarbeit Null entsprechen "
                                  "die Auswirkungen etwa denen beim Arbeitslosengeld I.")),
        240, 2850, 5200, 1080);

    ueberschrift(Label7, r, 2520, 4800);
    fragezeichen(Command6, r + 4920, 2490);
    zeile(Label2.add(25, s, QStringLiteral("Im Leistungsfall erhalten Sie monatlich weniger Elterngeld.")), r,
          2850, 5280);
    ergebnisfeld(sevText1, r, 3180, 1300);
    zeile(Label2.add(24, s, QStringLiteral("monatlich weniger Elterngeld")), r + 1380, 3210, 3900);
    ergebnisfeld(sevText3, r, 3570, 1300);
    umbrochen(Label2.add(23, s, QStringLiteral("weniger Elterngeld im Zeitraum von 12 Monaten")), r + 1380,
              3600, 3900, 450);
}

void Ausgleich::aufbauenFuss() {
    KleinLbl2.setMultiLine(true);
    KleinLbl2.setLocked(true);
    KleinLbl2.setBackColor(Hellgelb);
    KleinLbl2.move(Rand, 7080, Streifenbreite, 900);
    // The heights of the foot are provisional. fensterGroesseSetzen moves the buttons, the fine
    // print and the status line once the inner height of the window is known.
    const int knopfTop = 8280;
    Command1.add(0, Parent(this), QStringLiteral("<-- &Ergebnis")).move(Rand, knopfTop, 2200, 450);
    Command1.add(1, Parent(this), QStringLiteral("&Drucken Fließtext")).move(2460, knopfTop, 2200, 450);
    Command1.add(2, Parent(this), QStringLiteral("Drucken - &Tabelle")).move(4800, knopfTop, 2200, 450);
    Command5.move(Rand + Streifenbreite - 2400, knopfTop, 2400, 450);
    lblStatus.move(0, 8880, Normalbreite - 120, 330);
    lblStatus.setAlignment(Panel3D::LeftMiddle);
    lblStatus.setTag(
        QStringLiteral("DBTTip:Bitte auch diese Hinweise beachten, die bei Bewegung der Maus über "
                       "einzelnen Bereichen erscheinen!"));
    setStatusPanel(&lblStatus);
}

void Ausgleich::menueAufbauen() {
    // The menu belongs to the menu bar, but the actions are members of the window: addAction does
    // not take ownership of them. Their commands are connected in verdrahten.
    QMenu* datei = menuBar()->addMenu(QStringLiteral("Datei"));
    mnuSpeichern.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    datei->addAction(&mnuSpeichern);
    datei->addSeparator();
    datei->addAction(&mnuDrucker);
    datei->addSeparator();
    datei->addAction(&mnuSchliessen);
}

void Ausgleich::hinweiseSetzen() {
    // These texts belong to controls without a highlight of their own. The buttons that also
    // colour the figures they explain get their sentence in verdrahten.
    HochArtChk.setHint(QStringLiteral(
        "Sie können zwischen einer Schätzung und der Eingabe eines speziellen Produktes wählen!"));
    BAVRenteTxt.setHint(QStringLiteral("Geschätzte BAV-Rente"));
    KapitalPro.setHint(QStringLiteral("Mit diesem Zinssatz werden die laufenden Zahlungen kapitalisiert."));
    KapitZinsTxt.setHint(QStringLiteral(
        "Verzinsung des Rentenkapitals in der Auszahlungsphase, hier zwischen 2% und 5,5% möglich."));
    RenteMitCmb.setHint(QStringLiteral(
        "Im Gegensatz zur gesetzlichen Rente können Sie den Zahlungsbeginn der BAV-Rente frei wählen."));
    GebJahrTxt.setHint(QStringLiteral(
        "Das Geburtsjahr beeinflusst die geschätzte BAV-Rente über die statistische Lebenserwartung."));
    RentLueckTxt.setHint(QStringLiteral("Verringerter monatlicher Rentenanspruch durch geringere "
                                        "Beitragszahlung in die gesetzliche Rentenversicherung"));
    MehrRenteTxt.setHint(
        QStringLiteral("Durch die BAV-Rente erhalten Sie diesen Mehr-Betrag als Bruttorente. "
                       "Steuer- und ggf. Beitragspflicht beachten!"));
    MehrRentNetto.setHint(QStringLiteral(
        "Geschätzte Netto-Mehrrente bei plausiblen Annahmen für Grenzsteuersatz und KV-Beitragshöhe."));
    ProduktKapitalTxT.setHint(
        QStringLiteral("Geben Sie hier das angesammelte Kapital für das benannte Produkt ein!"));
    ProduktRenteTxT.setHint(QStringLiteral("Geben Sie hier die garantierte Rente des Produktes ein!"));
    UeberBeteilTxT.setHint(
        QStringLiteral("Geben Sie hier die eventuelle Überschussbeteiligung für das benannte Produkt ein!"));
    Produkttext.setHint(
        QStringLiteral("Geben Sie hier die Bennennung des angebotenen Produktes ein, davor den "
                       "Betrag und auch das Kapital."));
}

// The highlight of a hover hint: another back colour, blue text for the
// figure the hint explains.
void Ausgleich::markieren(Control& c, bool blau) {
    // Nothing here remembers the former colours; Normalfarben puts them back from fixed lists. A
    // control passed to this method must therefore stand in its first list, and with blau set in
    // the second one too, or it stays coloured.
    c.setBackColor(Markiert);
    if (blau) c.setForeColor(Blau);
}

void Ausgleich::verdrahten() {
    onActivate = [this] { Form_Activate(); };
    onUnload = [this](int& cancel) { Form_Unload(cancel); };
    onMouseMove = [this](int, int, float, float) { Normalfarben(); };
    // A click on the bare window moves the focus to Rech, so an entry field that was being edited
    // loses it.
    onClick = [this] { Rech.setFocus(); };
    SSTab1.onMouseMove = [this](int, int, float, float) { Normalfarben(); };
    // Qt reports mouse moves without a pressed button just for widgets with tracking on. Without
    // it, a highlight would remain when the mouse leaves a button for the empty area of a tab
    // page.
    for (int i : {0, 1})
        seite(i)->setMouseTracking(true);
    Label2.onMouseMove = [this](int, int, int, float, float) { Normalfarben(); };

    Command1.onClick = [this](int i) { Command1_Click(i); };
    Command5.onClick = [this] { Command5_Click(); };
    Rech.onClick = [this] { Rech_Click(); };
    HochArtChk.onClick = [this] { HochArtChk_Click(); };
    KapitalPro.onChange = [this] { KapitalPro_Change(); };
    KapitZinsTxt.onChange = [this] { KapitZinsTxt_Change(); };
    RenteMitCmb.onClick = [this] { RenteMitCmb_Click(); };
    ProduktKapitalTxT.onChange = [this] { ProduktKapitalTxT_Change(); };
    ProduktRenteTxT.onChange = [this] { ProduktRenteTxT_Change(); };
    UeberBeteilTxT.onChange = [this] { UeberBeteilTxT_Change(); };
    Produkttext.onChange = [this] { Produkttext_Change(); };
    // Rate fields take digits and the comma, product amounts also a euro sign.
    const QString komma = QString(decimalSeparator());
    // The lambda copies the pointer f, because the loop variable is gone when the handler runs.
    // The field it points to is a member and lives as long as the window.
    for (TextBox* f : {&KapitalPro, &KapitZinsTxt})
        rules::Zahlfeld(
            *f, komma, [this, f] { Zahlfeld_Ablehnen(*f); }, u'%');
    for (TextBox* f : {&ProduktKapitalTxT, &ProduktRenteTxT, &UeberBeteilTxT})
        rules::Zahlfeld(
            *f, komma + u'€', [this, f] { Zahlfeld_Ablehnen(*f); }, u'€');
    for (TextBox* f : {&KapitalPro, &KapitZinsTxt, &ProduktKapitalTxT, &ProduktRenteTxT, &UeberBeteilTxT})
        f->onGotFocus = [f] { rules::TextMarkieren(*f); };
    // One handler serves these buttons and tells them apart by address. A new detail button has to
    // be added both to this list and to the chain in Detail_Click.
    for (CommandButton* k : {&ALGZeig, &Command2, &Command3, &Command4, &Command6, &ReLue, &Command7})
        k->onClick = [this, k] { Detail_Click(*k); };
    // The pension start, the estimate or the product and the rates are part
    // of the case file.
    analysis::FallAenderungenVerfolgen({&HochArtChk, &KapitalPro, &KapitZinsTxt, &RenteMitCmb,
                                        &ProduktKapitalTxT, &ProduktRenteTxT, &UeberBeteilTxT, &Produkttext});

    // Hover hints with highlights.
    auto hinweis = [this](Control& c, QString satz, std::function<void()> markierung) {
        c.onMouseMove = [this, satz, markierung](int, int, float, float) {
            // The order matters. Normalfarben first removes the highlight of the previous control,
            // but it also empties the status line, so the sentence has to be shown after it. The
            // text and the marking function are captured by copy because the handler outlives the
            // call that set it up.
            Normalfarben();
            if (markierung) markierung();
            showStatus(satz);
        };
    };
    hinweis(ALGZeig, QStringLiteral("Darstellung der Änderungen beim Arbeitslosengeld I."), [this] {
        markieren(sevText2);
        markieren(sevText4, true);
        markieren(AllesEffektTxt);
    });
    hinweis(Command2, QStringLiteral("Darstellung der Änderungen beim Krankengeld."), [this] {
        markieren(sevText5);
        markieren(sevText6, true);
        markieren(KrankenEffektTxt);
    });
    hinweis(Command6, QStringLiteral("Darstellung der Auswirkungen beim Elterngeld."), [this] {
        markieren(sevText1);
        markieren(sevText3, true);
        markieren(AllesEffektTxt);
        markieren(KrankenEffektTxt);
    });
    hinweis(Command3, QStringLiteral("Berechnung für die Schätzung des angesparten Kapitals."), [this] {
        markieren(BAVgesTxt);
        markieren(LaufzeitTxt);
        markieren(KapitalPro);
        markieren(KapitalTxt, true);
    });
    hinweis(Command4, QStringLiteral("Erläuterung der Berechnung zur Schätzung der BAV-Rente."), [this] {
        markieren(BAVRenteTxt, true);
        markieren(KapitalTxt);
        markieren(KapitZinsTxt);
        markieren(RenteMitCmb);
        markieren(GebJahrTxt);
        Sex.setVisible(true);
    });
    hinweis(
        Command5,
        QStringLiteral("Der Zinssatz der Anlage und der Zinssatz der Rente werden auf die Vorgaben gesetzt."),
        [this] {
            markieren(KapitalPro);
            markieren(KapitZinsTxt);
        });
    hinweis(
        Command7,
        QStringLiteral("Darstellung der geschätzte Netto-Mehrrente unter plausiblen Annahmen von Steuer- und "
                       "Beitragspflicht."),
        [this] {
            markieren(BAVRenteTxt);
            markieren(RentLueckTxt);
            RentLueckTxt.setForeColor(ColorBlack);
            markieren(UeberBeteilTxT);
            markieren(ProduktRenteTxT);
            markieren(MehrRentNetto, true);
            AllesEffektTxt.setBackColor(Hellgelb);
            GesetzJahre.setBackColor(Hellgelb);
        });
    hinweis(ReLue, QStringLiteral("Darstellung der Ermittlung der Rentenlücke in der gesetzlichen Rente."),
            [this] {
                markieren(AllesEffektTxt);
                markieren(RentLueckTxt, true);
                markieren(GesetzJahre);
                for (TextBox* f : {&UeberBeteilTxT, &ProduktRenteTxT, &BAVRenteTxt, &MehrRentNetto}) {
                    f->setBackColor(Hellgelb);
                    f->setForeColor(ColorBlack);
                }
            });
    // RentenalterHinweis is read at the moment of the hover, since renteneintrittSetzen fills it
    // during loading, after this handler has been attached.
    for (TextBox* f : {&sevText8, &GesetzRenteTxT})
        f->onMouseMove = [this](int, int, float, float) { showStatus(RentenalterHinweis); };

    platform::connectMenuCommand(mnuSpeichern, this, [this] { mnuSpeichern_Click(); });
    platform::connectMenuCommand(mnuDrucker, this, [this] { mnuDrucker_Click(); });
    platform::connectMenuCommand(mnuSchliessen, this, [this] { unload(); });
}

// --- load ----------------------------------------------------------------------------

void Ausgleich::formLoad() {
    // While this flag is set, the change handlers store their values but do not start
    // Kapitalrechnen, which would otherwise run repeatedly on a half-filled window. It is cleared
    // once the fields are set, and one Kapitalrechnen then follows for all of them.
    laedt_ = true;
    ergebnis_ = ausgleichanbindung().Ergebnis;
    auto& a = analysis::ausgleichswerte();
    const auto& pw = analysis::programmwerte();
    const auto& f = analysis::falleingaben();
    const auto& lv = leistungsvergleich();
    auto& e = ausgleichsergebnis();
    // Showing the case's values changes nothing in the case.
    std::optional<analysis::FallAenderungUebergehen> fallBleibt(std::in_place);
    // 1
    if (windows().isLoaded<analysis::Verdienst>()) setWindowIcon(form<analysis::Verdienst>().windowIcon());
    setCaption(pw.Programmtitel + QStringLiteral(" - Versorgungsausgleich ") + pw.Titeldatei);
    // Takes over the place of the results window. Form_Unload does the reverse and hands this
    // window's last position back to it.
    if (ergebnis_) move(ergebnis_->links(), ergebnis_->oben(), width(), height());
    // 2
    for (int alter = 60; alter <= 67; ++alter)
        RenteMitCmb.addItem(QString::number(alter));
    // The list holds the ages 60 to 67 at the indices 0 to 7, so the fallback index 5 means 65. It
    // is used when the stored index lies outside the list.
    RenteMitCmb.setListIndex(a.RenteMitIndex >= 0 && a.RenteMitIndex < 8 ? a.RenteMitIndex : 5);
    // 3, 4 (the product fields lie at the places of the estimate's)
    HochArtChk.setValue(a.RenteSchaetzen == 1 ? 1 : 0);
    // Called directly and not left to HochArtChk_Click, because the check box already holds 1 from
    // the construction and setting the same value again need not raise a click.
    modusZeigen(a.RenteSchaetzen == 1);
    // 5
    const auto& x = analysis::xvkEinstellungen();
    // Appends the shares to the label's own caption, with the men's share first. With the unisex
    // setting they come from the settings; otherwise Geschlecht decides: 1 gives 100/0 and 0 gives
    // 0/100.
    if (x.UnisexAn == 1)
        Label10.setCaption(Label10.caption() + QString::number(x.UnisexMannProzent) + QStringLiteral("/") +
                           QString::number(x.UnisexFrauProzent));
    else
        Label10.setCaption(Label10.caption() + QString::number(f.Geschlecht * 100) + QStringLiteral("/") +
                           QString::number(100 - f.Geschlecht * 100));
    // 6
    ProduktKapitalTxT.setText(str(a.ProduktKapital.toDouble()));
    ProduktRenteTxT.setText(str(a.ProduktRenteMonat.toDouble()));
    UeberBeteilTxT.setText(str(a.Ueberschussbeteiligung.toDouble()));
    Produkttext.setText(a.Produkttext);
    // 7
    GebJahrTxt.setText(QString::number(geburtsjahrNehmen()));
    MonatStaff.setCaption(scenarios::Monatstext());
    // 8
    kopfFuellen();
    // 9, 10
    renteneintrittSetzen();
    sevText8.setText(QString::number(e.RentenEintrittsalter));
    BAVgesTxt.setText(rules::BetragFormat(lv.BAVMonatsbeitrag));
    KleinLbl2.setText(x.Zusatzkleintext);
    // 11
    AllesEffektTxt.setText(rules::BetragFormat(-lv.SVEntgeltMinderung));
    KrankenEffektTxt.setText(rules::BetragFormat(-lv.KVEntgeltMinderung));
    // 12
    Jahreeinsetzen();
    // 13, 14
    renteneLueckeRechnen();
    // 15 (the rate fields' handlers store the rates; figures follow in 19)
    KapitalPro.setText(str(a.KapitalZins));
    // Set here as well, because KapitalPro_Change can return before its own assignment. The rate
    // is read again after setText, so that a stored rate which the handler has cut to 10 enters
    // the factor as 0.1.
    KapitalZinsFaktor = a.KapitalZins / 100;
    KapitZinsTxt.setText(str(a.RentenZins));
    // 16, 18
    leistungenZeigen();
    // 17
    if (auto v = rules::Feldzahl(KapitZinsTxt.text(), RentenzinsHoechstens, u'%')) a.RentenZins = float(*v);
    // 19
    laedt_ = false;
    Kapitalrechnen();
    fallBleibt.reset();
    // 20 to 22
    fensterGroesseSetzen();
    doEvents();
    rules::FormZentrieren(*this);
}

void Ausgleich::kopfFuellen() {
    const auto& f = analysis::falleingaben();
    using K = Ergebnisanzeige::Kopf;
    // Without a results window these three labels keep the captions they were built with.
    if (ergebnis_) {
        KundenName.setCaption(ergebnis_->kopfzeile(K::KundenName));
        GKVsatz.setCaption(ergebnis_->kopfzeile(K::GKVsatz));
        Kirchsatz.setCaption(ergebnis_->kopfzeile(K::Kirchsatz));
    }
    Bundland.setCaption(scenarios::Bundeslandname(Bundland.caption()));
    // Extends the caption already present, so the method may run just once for a window; a second
    // call would append the tax class and children again.
    StKlasse.setCaption(StKlasse.caption() + QString::number(f.FallStKlasse) + QStringLiteral("/") +
                        str(f.FallKinderFB));
    // Copies a header line of the results window and makes its label visible. If the amount is
    // zero or there is no results window, the label stays hidden as aufbauenKopf left it.
    auto kopie = [this](Label& l, K k, bool zeigen) {
        if (!zeigen || !ergebnis_) return;
        l.setCaption(ergebnis_->kopfzeile(k));
        l.setVisible(true);
    };
    kopie(StFrLbl, K::StFrLbl, f.SteuerfreieBezuege > Currency{});
    kopie(StFreibetrVV, K::StFreibetrVV, f.MonatsFreibetrag > Currency{});
    kopie(GeldWLbl, K::GeldWLbl, analysis::falleingaben().FallGeldvorteil > Currency{});
}

void Ausgleich::renteneintrittSetzen() {
    // One lookup by year of birth gives both the age and the hint text, so the two cannot
    // disagree. Geburtsjahr has to be set beforehand.
    const rules::Renteneintritt r = rules::RenteneintrittNachJahrgang(Geburtsjahr);
    ausgleichsergebnis().RentenEintrittsalter = std::int16_t(r.alter);
    RentenalterHinweis = r.hinweis;
}

// The pension gap: the pension points the lower pay loses a year, worth one
// point's value each, over the years to the statutory pension.
void Ausgleich::renteneLueckeRechnen() {
    // Uses JahreBisGesetzRente as it stands, so the years must be up to date before the call. The
    // result goes into the shared record as well as into the field.
    auto& e = ausgleichsergebnis();
    e.Rentenluecke = RentenlueckeBerechnen(leistungsvergleich().SVEntgeltMinderung, JahreBisGesetzRente,
                                           rules::jahreseingaben().Rechtskreis);
    GesetzJahre.setText(QString::number(JahreBisGesetzRente));
    // Falljahr counts from 1900: a value of 119 with 8 years to go gives 119 + 1900 + 8 = 2027.
    GesetzRenteTxT.setText(QString::number(analysis::falleingaben().Falljahr + 1900 + JahreBisGesetzRente));
    RentLueckTxt.setText(rules::BetragFormat(e.Rentenluecke));
}

void Ausgleich::leistungenZeigen() {
    const auto& lv = leistungsvergleich();
    // The loss is rounded before it is multiplied, so the yearly figure is exactly twelve times
    // the monthly one on the screen. A loss of 45.678 shows as 45.68 and 548.16; multiplying first
    // would give 548.14, which a reader could not reproduce. Sick pay with its 30 days and the
    // parental allowance follow the same rule.
    const double alg = rules::Runden(lv.ALGMonatVerlust, 2);
    sevText2.setText(rules::BetragFormat(alg));
    sevText4.setText(rules::BetragFormat(alg * 12));
    const double kg = rules::Runden(lv.KGTagVerlust, 2);
    sevText5.setText(rules::BetragFormat(kg));
    sevText6.setText(rules::BetragFormat(kg * 30));
    // Unlike the other two losses, this one is not taken ready-made from the record but formed
    // here from the amounts before and after.
    const double eg = rules::Runden(lv.ElterngeldVorher - lv.ElterngeldNachher, 2);
    sevText1.setText(rules::BetragFormat(eg));
    sevText3.setText(rules::BetragFormat(eg * 12));
}

// With the enlarged view the inner area grows by (Zoomstufe + 5) / 4; the
// step goes down (not below 0) while the window would be higher than the
// screen.
void Ausgleich::fensterGroesseSetzen() {
    // Returns to the normal size first, because the positions below are worked out from the inner
    // height that results from it.
    move(left(), top(), Normalbreite, Normalhoehe);
    // The status line across the bottom of the inner area, the buttons and
    // the fine print above it, the tabs filling the room up to them.
    const int status = scaleHeight() - lblStatus.height();
    lblStatus.move(0, status, scaleWidth(), lblStatus.height());
    const int knopfTop = status - 570;
    Command1.forEach([knopfTop](int, CommandButton& k) { k.setTop(knopfTop); });
    Command5.setTop(knopfTop);
    KleinLbl2.setTop(knopfTop - 120 - KleinLbl2.height());
    SSTab1.setHeight(KleinLbl2.top() - 120 - SSTab1.top());
    const auto& pw = analysis::programmwerte();
    // The value -1 stands for the enlarged view. With any other value the window keeps its normal
    // size, and no scaler is created.
    if (pw.Fenstergross != -1) return;
    // A step too large for the screen is lowered for this window alone: the
    // chosen step stays in force for the others and in the menu.
    int stufe = pw.Zoomstufe;
    // Step 2 means a factor of 1.75 and a height of 18532 twips. On a screen of 15360 twips, step
    // 1 with 15885 is still too high, while step 0 with 13237 fits. Step 0 still enlarges by a
    // quarter. The loop ends after three reductions at the latest.
    for (int k = 0; k < 3 && stufe > 0 && (stufe + 5) / 4.0 * Normalhoehe > analysis::bildschirmHoeheTwips();
         ++k)
        --stufe;
    // Created once and kept for later calls. It is enabled before the width and height change, so
    // that it is in force when they do.
    if (!ActiveResize1) ActiveResize1 = std::make_unique<ResizeScaler>(*this);
    ActiveResize1->setEnabled(true);
    const double f = (stufe + 5) / 4.0;
    // The factor applies to the inner area alone, and the frame is added unscaled. With 11610
    // outside, 11490 inside and a factor of 1.25, the result is 14362.5 + 120, cut to 14482.
    setWidth(int(f * scaleWidth() + (width() - scaleWidth())));
    setHeight(int(f * scaleHeight() + (height() - scaleHeight())));
}

// --- handlers ------------------------------------------------------------------------

void Ausgleich::Form_Activate() {
    const auto& x = analysis::xvkEinstellungen();
    // Either setting is enough to keep the window on top, and the check is repeated whenever the
    // window is activated.
    if (x.VordergrundAn == 1 || x.HintergrundAn == 1) setTopmost(true);
}

void Ausgleich::Form_Unload(int&) {
    // Hides this window before the results window appears at its position, so the two are not seen
    // stacked. Without a results window nothing else is shown.
    hideForm();
    if (ergebnis_) ergebnis_->zeigenBei(left(), top());
}

void Ausgleich::Command1_Click(int index) {
    switch (index) {
    case 0:
        // The way back leads through unload(), because Form_Unload is what brings the results
        // window up again. The menu's close command uses the same path.
        hideForm();
        unload();
        break;
    case 1:
        AusgleichDrucken();
        break;
    case 2:
        meldung(QStringLiteral("Leider noch nicht implementiert! Bitte späteres Update abwarten!"));
        break;
    default:
        break;
    }
}

void Ausgleich::Command5_Click() {
    const auto& x = analysis::xvkEinstellungen();
    // The rates reach the record through the change handlers that these calls set off, not
    // directly. Those handlers read the number with its percent sign, apply their limits and
    // recalculate.
    KapitalPro.setText(str(x.StandardKapitalzins) + QStringLiteral(" %"));
    KapitZinsTxt.setText(str(x.StandardRentenzins) + QStringLiteral(" %"));
}

void Ausgleich::modusZeigen(bool schaetzen) {
    // Switches visibility alone, so the figures of the hidden set are kept and reappear on
    // switching back. Command5 belongs to the estimate because it resets the two rates, which the
    // product mode does not show.
    for (Control* c :
         std::initializer_list<Control*>{&Label2[1], &KapitalPro, &Label2[17], &KapitZinsTxt, &BAVRenteTxt,
                                         &KapitalTxt, &Command3, &Command4, &Command5})
        c->setVisible(schaetzen);
    for (Control* c :
         std::initializer_list<Control*>{&ProduktKapitalTxT, &ProduktRenteTxT, &UeberBeteilTxT, &Produkttext})
        c->setVisible(!schaetzen);
    // Label 10 stays visible in both modes, since the box beside it is either BAVRenteTxt or
    // UeberBeteilTxT; its caption has to follow the mode.
    Label2[10].setCaption(schaetzen ? QStringLiteral("Monatliche BAV-Rente")
                                    : QStringLiteral("ggf. Überschussbeteiligung"));
    Label2[10].setFontBold(schaetzen);
}

void Ausgleich::HochArtChk_Click() {
    // The mode is stored before Kapitalrechnen runs, so the calculation finds the new choice in
    // the record.
    analysis::ausgleichswerte().RenteSchaetzen = std::int16_t(HochArtChk.value() == 1 ? 1 : 0);
    if (!laedt_) Kapitalrechnen();
    modusZeigen(HochArtChk.value() == 1);
}

void Ausgleich::KapitalPro_Change() {
    auto& a = analysis::ausgleichswerte();
    // For an emptied box this call ends here and leaves the stored rate alone.
    if (rules::LeerNull(KapitalPro)) return;
    const QString t = KapitalPro.text();
    // No upper limit is set at this point, so that a number such as 12 gets past the check for
    // unreadable text and reaches the separate message about rates above 10.
    const auto v = rules::Feldzahl(t, HUGE_VAL, u'%');
    if (!v) {
        Zahlfeld_Ablehnen(KapitalPro);
        return;
    }
    if (*v > 10) {
        const QString zuHoch =
            QStringLiteral("Dies ist ein unrealistisch hoher Wert! Maximal sind 10% akzeptabel!");
        // What the user typed is refused; a rate from the settings is cut to 10.
        if (KapitalPro.changedByUser()) {
            rules::EingabeAblehnen(KapitalPro, zuHoch, analysis::programmwerte().Programmtitel);
            return;
        }
        meldung(zuHoch);
        // The replaced text runs this handler again with 10.
        KapitalPro.setText(t.trimmed().endsWith(u'%') ? QStringLiteral("10,00 %") : QStringLiteral("10"));
        return;
    }
    a.KapitalZins = float(*v);
    // The percentage is also kept as a fraction: 3.5 gives 0.035. The two must change together.
    KapitalZinsFaktor = a.KapitalZins / 100;
    if (!laedt_) Kapitalrechnen();
}

// A rate outside the table's: the user's entry is refused, a stored rate
// (a negative one too) gives 2 % with one message.
void Ausgleich::KapitZinsTxt_Change() {
    auto& a = analysis::ausgleichswerte();
    if (rules::LeerNull(KapitZinsTxt)) return;
    // The last argument is the lower limit of 2, so a typed 1,5 is refused while the record keeps
    // its former rate.
    const auto v = rules::Feldzahl(KapitZinsTxt.text(), RentenzinsHoechstens, u'%', 2);
    if (!v) {
        if (KapitZinsTxt.changedByUser()) {
            Zahlfeld_Ablehnen(KapitZinsTxt);
            return;
        }
        meldung(QStringLiteral("Zinssatz muss zwischen 2% und 5,5% liegen!"));
        // This text passes the check above, so the handler run it sets off shows no further
        // message and, outside loading, recalculates with 2.
        KapitZinsTxt.setText(QStringLiteral("2,00%"));
        a.RentenZins = 2;
        return;
    }
    a.RentenZins = float(*v);
    if (!laedt_) Kapitalrechnen();
}

void Ausgleich::Zahlfeld_Ablehnen(TextBox& feld) {
    const QString titel = analysis::programmwerte().Programmtitel;
    // Picks the message by the address of the field. It is reached both from the refusals of
    // rules::Zahlfeld and from the change handlers. A field without a branch here would be turned
    // down without any message, so a new number field needs one.
    if (&feld == &KapitalPro)
        rules::EingabeAblehnen(feld, rules::ProzentfeldMeldung(QStringLiteral("den Zinssatz der Anlage"), 10),
                               titel);
    else if (&feld == &KapitZinsTxt)
        rules::EingabeAblehnen(feld, QStringLiteral("Zinssatz muss zwischen 2% und 5,5% liegen!"), titel);
    else if (&feld == &ProduktKapitalTxT)
        rules::EingabeAblehnen(feld, rules::BetragsfeldMeldung(QStringLiteral("das Kapital des Produkts")),
                               titel);
    else if (&feld == &ProduktRenteTxT)
        rules::EingabeAblehnen(
            feld, rules::BetragsfeldMeldung(QStringLiteral("die garantierte Rente des Produkts")), titel);
    else if (&feld == &UeberBeteilTxT)
        rules::EingabeAblehnen(feld, rules::BetragsfeldMeldung(QStringLiteral("die Überschussbeteiligung")),
                               titel);
}

void Ausgleich::RenteMitCmb_Click() {
    // The index is stored even while loading, but the calculation waits. Afterwards the years have
    // to be set before the capital is worked out, because the estimate rests on the term; formLoad
    // keeps the same order.
    analysis::ausgleichswerte().RenteMitIndex = std::int16_t(RenteMitCmb.listIndex());
    if (laedt_) return;
    Jahreeinsetzen();
    Kapitalrechnen();
}

// The product's amounts: an emptied box shows 0, a text that is no amount
// from 0 to rules::Hoechstbetrag is refused and the text from before the
// edit shown again. True when `feld` now holds a new amount in `ziel`.
bool Ausgleich::produktbetrag(TextBox& feld, Currency& ziel) {
    // Both early returns leave ziel untouched, so the record keeps the last accepted amount, and
    // the callers skip their calculation.
    if (rules::LeerNull(feld)) return false;
    const auto v = rules::Feldzahl(feld.text(), rules::Hoechstbetrag, u'€');
    if (!v) {
        Zahlfeld_Ablehnen(feld);
        return false;
    }
    ziel = CCur(*v);
    return true;
}

void Ausgleich::ProduktKapitalTxT_Change() {
    // The capital is just stored. Unlike the other two product amounts it starts no calculation,
    // so the result of produktbetrag is not needed.
    produktbetrag(ProduktKapitalTxT, analysis::ausgleichswerte().ProduktKapital);
}

void Ausgleich::ProduktRenteTxT_Change() {
    // produktbetrag has to stand on the left of the &&: it stores the amount, which must happen
    // while loading too. With laedt_ tested first, the amount would not be taken over then.
    if (produktbetrag(ProduktRenteTxT, analysis::ausgleichswerte().ProduktRenteMonat) && !laedt_)
        Kapitalrechnen();
}

void Ausgleich::UeberBeteilTxT_Change() {
    if (produktbetrag(UeberBeteilTxT, analysis::ausgleichswerte().Ueberschussbeteiligung) && !laedt_)
        Kapitalrechnen();
}

void Ausgleich::Produkttext_Change() {
    // Taken over on each change, an empty text included. The placeholder is not part of text() and
    // so does not get into the record.
    analysis::ausgleichswerte().Produkttext = Produkttext.text();
}

void Ausgleich::Detail_Click(CommandButton& k) {
    // Compares addresses, since the buttons are separate members and not an array with indices. A
    // button missing from this chain does nothing when clicked.
    if (&k == &ALGZeig)
        ALGZeigfensterZeigen(*this);
    else if (&k == &Command2)
        KrankenFensterZeigen(*this);
    else if (&k == &Command3)
        KapitalfensterZeigen(*this);
    else if (&k == &Command4)
        RentenFensterZeigen(*this);
    else if (&k == &Command6)
        ElternFstZeigen(*this);
    else if (&k == &ReLue)
        RentLueckeZeigen(*this);
    else if (&k == &Command7)
        NettoRentZeigen(*this);
}

void Ausgleich::Rech_Click() {
    analysis::CalculatorZeigen();
}

void Ausgleich::mnuSpeichern_Click() {
    analysis::BerechnungsfallSpeichernDialog(*this);
}

void Ausgleich::mnuDrucker_Click() {
    analysis::Form7Zeigen(6, this);
}

void Ausgleich::Normalfarben() {
    // Resets the whole set, whichever control was highlighted, because no record of the last
    // highlight is kept. This runs on nearly every mouse move over the window, so it should stay
    // cheap.
    for (Control* c : std::initializer_list<Control*>{
             &BAVgesTxt,      &LaufzeitTxt,     &KapitalPro,     &KapitalTxt,       &sevText1,
             &sevText2,       &sevText3,        &sevText4,       &sevText5,         &sevText6,
             &UeberBeteilTxT, &ProduktRenteTxT, &AllesEffektTxt, &KrankenEffektTxt, &BAVRenteTxt,
             &KapitZinsTxt,   &RenteMitCmb,     &GebJahrTxt,     &RentLueckTxt,     &GesetzJahre,
             &MehrRentNetto})
        c->setBackColor(Hellgelb);
    // These are the fields whose text may have turned blue; the other highlighted controls need
    // their background reset and nothing more.
    for (Control* c :
         std::initializer_list<Control*>{&KapitalTxt, &sevText1, &sevText2, &sevText3, &sevText4, &sevText5,
                                         &sevText6, &BAVRenteTxt, &RentLueckTxt, &MehrRentNetto})
        c->setForeColor(ColorBlack);
    Sex.setVisible(false);
    showStatus(QString());
}

void AusgleichZeigen(Ergebnisanzeige& ergebnis) {
    // A window that is already open is brought to the front as it is. The results window passed in
    // is then ignored, formLoad does not run again, and the figures stay those of the first load.
    if (windows().isLoaded<Ausgleich>()) {
        Ausgleich& a = form<Ausgleich>();
        a.showForm();
        a.raise();
        a.activateWindow();
        return;
    }
    // Has to be set before form<Ausgleich>() creates the window, because formLoad reads it for the
    // position and the header.
    ausgleichanbindung().Ergebnis = &ergebnis;
    form<Ausgleich>().showForm();
}

} // namespace compensation
