// The module window: construction, load, activation, menus and hints.
#include "scenarios/cafe.h"

#include "analysis/Analysewerte.h"
#include "analysis/Calculator.h"
#include "analysis/Fallaenderungen.h"
#include "analysis/InfoXVK.h"
#include "analysis/Rahmenfenster.h"
#include "analysis/Verdienst.h"
#include "platform/Errors.h"
#include "platform/EventLoop.h"
#include "platform/Numbers.h"
#include "platform/Programmzustand.h"
#include "platform/Zoom.h"
#include "rules/BAVFoerderung.h"
#include "rules/Dialoghilfen.h"
#include "rules/Eingabefelder.h"
#include "rules/Hilfsroutinen.h"
#include "scenarios/Szenarioergebnisse.h"

#include <QColor>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>

namespace scenarios {

using namespace platform;

namespace {
// Outer design size of the window in twips; fensterGroesseSetzen starts from it and tests the
// enlarged height against the screen.
constexpr int Normalbreite = 9165;
constexpr int Normalhoehe = 7665;
constexpr int Rand = 120;
// Gives 8805, so content that starts at Rand ends at 8925. Many widths below are written as a
// difference from this value to keep their right edges in line.
constexpr int Innenbreite = 9045 - 2 * Rand; // inner width less the margins
// OLE colours keep red in the lowest byte, so this value is a dark red and not a blue.
constexpr OleColor Dunkelrot = 0x0000C0;

// Common look of the amount boxes. The fixed height of 360 is what the label offsets in the build
// methods rely on.
void betragsfeld(TextBox& feld, int left, int top, int width = 1335) {
    feld.move(left, top, width, 360);
    feld.setAlignment(AlignRight);
    feld.setFontName(QStringLiteral("Arial"));
    feld.setFontSize(12);
    feld.setFontBold(true);
    feld.setForeColor(Dunkelrot);
}

void beschreibung(Label& l, int left, int top, int width, int height) {
    l.move(left, top, width, height);
    l.setWordWrap(true);
}
} // namespace

// The build methods come first because hints and wiring address elements of the control arrays,
// which exist only after their add calls. Wiring comes last, so the preselected options and the
// prompt in Combo3 are set before the window's handlers are attached.
cafe::cafe(QWidget* parent) : Form(parent) {
    setCaption(QStringLiteral(" - Entgeltumwandlung"));
    setBorderStyle(1);
    aufbauenRahmen();
    aufbauenNettoverzicht();
    aufbauenVWL();
    aufbauenZuschuss();
    menueAufbauen();
    hinweiseSetzen();
    verdrahten();
    move(left(), top(), Normalbreite, Normalhoehe);
}

cafe::~cafe() = default;

void cafe::aufbauenRahmen() {
    Label7.move(Rand, 60, 540, 600);
    Label7.setFontName(QStringLiteral("Arial"));
    Label7.setFontSize(28);
    Label7.setFontBold(true);
    Label7.setForeColor(Dunkelrot);
    Label7.setAlignment(AlignCenter);
    // The width is reduced by 660 because the label starts 660 to the right of Rand; its right
    // edge is then 8925, like that of the tab control.
    beschreibung(Label2, 780, 60, Innenbreite - 660, 480);
    Label2.setFontBold(true);
    Label12.move(780, 600, Innenbreite - 660, 270);
    Label6.move(Rand, 1020, 2040, 270);
    Combo3.move(2220, 975, 3900, 315);
    Combo3.addItem(QStringLiteral("Direktversicherung §3 Nr. 63"));
    Combo3.addItem(QStringLiteral("Pensionskasse §3 Nr. 63"));
    Combo3.addItem(QStringLiteral("Pensionsfonds §3 Nr. 63"));
    Combo3.addItem(QStringLiteral("Unterstützungskasse"));
    // This prompt is not one of the four list entries, so code that reads the text of Combo3 must
    // expect it as long as nothing has been chosen.
    Combo3.setText(QStringLiteral("neue BAV auswählen"));

    SSTab1.move(Rand, 1395, Innenbreite, 4665);
    SSTab1.setTabCaption(0, QStringLiteral("   &Nettoverzicht   "));
    SSTab1.setTabCaption(1, QStringLiteral("   &VWL   "));
    SSTab1.setTabCaption(2, QStringLiteral("   &AG-Zuschuß   "));
    SSTab1.setTab(0);

    const int knopfTop = 6195;
    Command1.add(0, Parent(this), QStringLiteral("<-- &Eingaben zum Verdienst"))
        .move(Rand, knopfTop, 2775, 480);
    Rech.move(Rand + 2895, knopfTop, 600, 480);
    Rech.setPicture(analysis::Rechnerknopfbild());
    Command1.add(1, Parent(this), QStringLiteral("&Beenden")).move(3960, knopfTop, 1650, 480);
    // Placed from the right: 8925 less the width of 2775 gives a left edge of 6150, so the button
    // ends flush with the tab control.
    Command1.add(2, Parent(this), QStringLiteral("Ergebnis&darstellung -->"))
        .move(Rand + Innenbreite - 2775, knopfTop, 2775, 480);
    // Only a provisional place across the full inner width of 9045; formLoad moves the line to the
    // bottom once the final window size is known.
    lblStatus.move(0, 6480, Innenbreite + 2 * Rand, 330);
    lblStatus.setAlignment(AlignLeft);
    lblStatus.setTag(
        QStringLiteral("DBTTip:Bitte auch diese Hinweise beachten, die bei Bewegung der Maus über "
                       "einzelnen Bereichen erscheinen!"));
    setStatusPanel(&lblStatus);
}

void cafe::aufbauenNettoverzicht() {
    WandlungChk.move(240, 540, 4080, 300);
    Label5.move(480, 1005, 1740, 270);
    betragsfeld(Text3, 2280, 960);
    // The amount box, the frame and both options start disabled; the tick for the module is set
    // later in formLoad from the case.
    Text3.setEnabled(false);
    Label1.move(3675, 1005, 300, 270);
    Frame1.move(240, 1500, Innenbreite - 480, 1005);
    Frame1.setEnabled(false);
    VerzichtOpt
        .add(0, Parent(Frame1),
             QStringLiteral("Ne&ttoverzicht (Bei VWL muß dann \"Auffüllen\" gewählt werden)"))
        .move(120, 285, Innenbreite - 720, 300);
    VerzichtOpt.add(1, Parent(Frame1), QStringLiteral("B&ruttoverzicht"))
        .move(120, 615, Innenbreite - 720, 300);
    // One option is selected from the start, so the group has a defined choice even while it is
    // disabled.
    VerzichtOpt[0].setValue(true);
    for (int i = 0; i < 2; ++i)
        VerzichtOpt[i].setEnabled(false);
    beschreibung(VerzichtLbl, 240, 2700, Innenbreite - 480, 1560);
}

void cafe::aufbauenVWL() {
    Label17.move(240, 510, 3600, 270);
    Label17.setFontBold(true);
    VWLChk.move(240, 840, 5400, 300);
    // Pairs each label with its box so that the three rows share one spacing. Their tops are 1290,
    // 1710 and 2130.
    const std::pair<Label*, TextBox*> zeilen[] = {{&Label10, &Text1}, {&Label11, &Text2}, {&Label3, &Text4}};
    for (int i = 0; i < 3; ++i) {
        const int top = 1290 + i * 420;
        // A label is 270 high and a box 360, so an offset of 45 centres the label on its box.
        zeilen[i].first->move(240, top + 45, 1440, 270);
        betragsfeld(*zeilen[i].second, 1740, top, 1200);
        // The currency labels are created on the second tab page, which has index 1, and not on
        // the window itself; otherwise they would not belong to the page that holds their boxes.
        Label4.add(i, Parent(seite(1)), QStringLiteral("€")).move(2985, top + 45, 300, 270);
    }
    // Text4 only displays a value. It is locked and grey, and verdrahten leaves it out of the
    // number checks and the change tracking.
    Text4.setLocked(true);
    Text4.setBackColor(0xE0E0E0);
    // The width resolves to 5325, which puts the right edge at 8685. The options inside are 240
    // narrower than the frame, leaving 120 on either side.
    Frame3.move(3360, 1230, Rand + Innenbreite - 3600, 1230);
    VWLArt
        .add(0, Parent(Frame3),
             QStringLiteral("Auffüllen mit BAV-Entgeltumwandlung durch AN bei Nettoerhalt"))
        .move(120, 330, Rand + Innenbreite - 3840, 300);
    VWLArt.add(1, Parent(Frame3), QStringLiteral("Nur Übertrag der Zahlung von VWL in BAV"))
        .move(120, 720, Rand + Innenbreite - 3840, 300);
    VWLArt[0].setValue(true);
    for (int i = 0; i < 2; ++i)
        VWLArt[i].setEnabled(false);
    beschreibung(VWLLbl, 240, 2700, Innenbreite - 480, 1560);
}

void cafe::aufbauenZuschuss() {
    AGZuschChk.move(240, 510, 4500, 300);
    Label8.move(240, 975, 1740, 270);
    betragsfeld(Text5, 2040, 930);
    Text5.setEnabled(false);
    Label9.move(3435, 975, 300, 270);
    // The percentage box does not use betragsfeld: it is narrower, has a smaller font and keeps
    // its default text colour.
    Text7.move(3900, 945, 600, 330);
    Text7.setAlignment(AlignRight);
    Text7.setFontName(QStringLiteral("Arial"));
    Text7.setFontSize(9.75);
    Text7.setFontBold(true);
    Text7.setEnabled(false);
    Label15.move(4560, 975, 1200, 270);
    Label15.setEnabled(false);
    Command2.move(5820, 915, 2745, 390);
    Command2.setEnabled(false);
    Label13.move(240, 1410, 1200, 270);
    Label13.setFontItalic(true);
    betragsfeld(Text6, 1800, 1800, 1200);
    Text6.setEnabled(false);
    Label14.move(3045, 1845, 300, 270);
    // Starts further right than Frame3 but is narrower by the same 60, so both frames end at 8685.
    Frame2.move(3420, 1410, Rand + Innenbreite - 3660, 1125);
    ZuArt.add(0, Parent(Frame2), QStringLiteral("des Umwandlungsbetrages ohne den obigen fixen Zuschuss"))
        .move(120, 300, Rand + Innenbreite - 3900, 330);
    ZuArt.add(1, Parent(Frame2), QStringLiteral("nur des Arbeitnehmer-Entgelt- umwandlungsbetrages"))
        .move(120, 690, Rand + Innenbreite - 3900, 330);
    // The first basis for the percentage is preselected before the options are disabled, so a
    // basis is defined even if the user never touches the group.
    ZuArt[0].setValue(true);
    for (int i = 0; i < 2; ++i)
        ZuArt[i].setEnabled(false);
    beschreibung(Label16, 240, 2670, 5340, 720);
    Command3.move(5700, 2760, 2865, 450);
    Command3.setFontName(QStringLiteral("Arial"));
    Command3.setFontSize(9.75);
    Command3.setFontBold(true);
    Command3.setEnabled(false);
    beschreibung(AGZuLbl, 240, 3480, Innenbreite - 480, 780);
}

// The actions are members of the window and are passed by address. Qt menus do not take ownership
// of actions added this way, so they must live as long as the menus show them.
void cafe::menueAufbauen() {
    QMenuBar* leiste = menuBar();
    QMenu* datei = leiste->addMenu(QStringLiteral("&Datei"));
    mnuDatenspeichern.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    datei->addAction(&mnuDatenspeichern);
    datei->addSeparator();
    datei->addAction(&mnuEnde);
    QMenu* info = leiste->addMenu(QStringLiteral("&Info"));
    info->addAction(&mnuEinst);
    info->addSeparator();
    info->addAction(&mnuUeber2);
}

// Needs the elements of Command1, VerzichtOpt, VWLArt and ZuArt to exist, so it has to follow the
// build methods. A new element in one of these arrays needs its own line here to get a hint.
void cafe::hinweiseSetzen() {
    Command1[0].setHint(QStringLiteral("Angaben zum Verdienst ändern"));
    Command1[1].setHint(QStringLiteral("Programm beenden"));
    Command1[2].setHint(QStringLiteral("Anzeige des Ergebnisses"));
    Rech.setHint(QStringLiteral("Taschenrechner"));
    WandlungChk.setHint(QStringLiteral(
        "Arbeitnehmer verzichtet zugunsten betrieblicher Altersversorgung auf Teil seines Einkommens."));
    VerzichtOpt[0].setHint(QStringLiteral(
        "Nettoverzicht bedeutet, dass in dieser Höhe auf verfügbares Einkommen verzichtet wird."));
    VerzichtOpt[1].setHint(QStringLiteral("Bruttoverzicht bedeutet, dass dieser Betrag eingezahlt wird."));
    VWLChk.setHint(QStringLiteral("Aktivieren, wenn VWL-Vertrag beendet werden oder ruhen soll."));
    Text1.setHint(QStringLiteral("Gesamtbetrag der Zahlungen nach dem Vermögensbildungsgesetz (VWL)."));
    Text2.setHint(QStringLiteral("Arbeitgeberzuschuss zu vermögenswirksamen Leistungen (VWL)."));
    Text4.setHint(QStringLiteral("Arbeitnehmeranteil an VWL."));
    VWLArt[0].setHint(QStringLiteral("Die steuerfreie BAV-Entgeltumwandlung wird so eingestellt, dass die "
                                     "Auszahlung unverändert bleibt."));
    VWLArt[1].setHint(QStringLiteral(
        "Die VWL-Beträge werden nun in gleicher Höhe in die BAV gezahlt, die Auszahlung erhöht sich etwas."));
    AGZuschChk.setHint(QStringLiteral("Freiwilliger Zuschuss des Arbeitgebers, auch nach 2008 SV-frei."));
    Text5.setHint(QStringLiteral("Fester Zuschuss der Arbeitgebers."));
    Text6.setHint(
        QStringLiteral("Prozentsatz bezogen auf die Höhe der Entgeltumwandlung durch den Arbeitnehmer."));
    ZuArt[0].setHint(QStringLiteral(
        "Prozentualer Zuschuss der Arbeitgebers ohne den fixen Zuschuss aber incl. ehem. VWL-AG-Anteil"));
    ZuArt[1].setHint(QStringLiteral(
        "Prozentualer Zuschuss der Arbeitgebers ohne den fixen Zuschuss und ohne ehem. VWL-AG-Anteil"));
}

// Connects controls and menus with the methods of the window. The handlers capture this, and the
// loops capture the box pointer by value because the loop variable is gone when a handler runs.
void cafe::verdrahten() {
    onActivate = [this] { Form_Activate(); };
    onQueryUnload = [this](int& cancel, int mode) { Form_QueryUnload(cancel, mode); };
    onUnload = [this](int& cancel) { Form_Unload(cancel); };
    // The window's background and the tab control's free area clear the status line.
    onMouseMove = [this](int, int, float, float) { showStatus(QString()); };
    SSTab1.onMouseMove = [this](int, int, float, float) { showStatus(QString()); };

    Command1.onClick = [this](int i) { Command1_Click(i); };
    Command2.onClick = [this] { Command2_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    Rech.onClick = [this] { Rech_Click(); };
    WandlungChk.onClick = [this] { WandlungChk_Click(); };
    VWLChk.onClick = [this] { VWLChk_Click(); };
    AGZuschChk.onClick = [this] { AGZuschChk_Click(); };
    VerzichtOpt.onClick = [this](int i) { VerzichtOpt_Click(i); };
    VWLArt.onClick = [this](int i) { VWLArt_Click(i); };
    ZuArt.onClick = [this](int i) { ZuArt_Click(i); };
    // Typing into the box and picking from its list end in the same handler, so that handler can
    // be called for either event and must cope with both.
    Combo3.onChange = [this] { Combo3_Change(); };
    Combo3.onClick = [this] { Combo3_Change(); };
    // The boxes for input get the number check with the decimal separator of the platform and a
    // unit sign, percent or euro as prozentfeld decides. A new input box has to be added here, and
    // to the lists below if it belongs to the case.
    for (TextBox* feld : {&Text1, &Text2, &Text3, &Text5, &Text6, &Text7}) {
        rules::Zahlfeld(
            *feld, QString(platform::decimalSeparator()), [this, feld] { Zahlfeld_Ablehnen(*feld); },
            prozentfeld(*feld) ? u'%' : u'€');
        feld->onChange = [this, feld] { Zahlfeld_Change(*feld); };
    }
    // The amount boxes select their text when entered; the percentage of the gross does not.
    for (TextBox* feld : {&Text1, &Text2, &Text3, &Text5, &Text6})
        feld->onGotFocus = [feld] { rules::TextMarkieren(*feld); };

    // The modules and the route are part of the case file; the share of the
    // gross (Text7) is a setting of its own.
    std::vector<Control*> fallwerte{&Text1,       &Text2,  &Text3,      &Text5, &Text6,
                                    &WandlungChk, &VWLChk, &AGZuschChk, &Combo3};
    // Adds the six option buttons to the nine controls above. The groups must be filled by now, as
    // forEach can only reach elements that have been added.
    for (auto* gruppe : {&VerzichtOpt, &VWLArt, &ZuArt})
        gruppe->forEach([&](int, OptionButton& o) { fallwerte.push_back(&o); });
    analysis::FallAenderungenVerfolgen(fallwerte);

    platform::connectMenuCommand(mnuDatenspeichern, this, [this] { mnuDatenspeichern_Click(); });
    // The menu entry goes through the handler of the exit button, so both ways of ending the
    // program run the same code.
    platform::connectMenuCommand(mnuEnde, this, [this] { Command1_Click(1); });
    platform::connectMenuCommand(mnuEinst, this, [this] { mnuEinst_Click(); });
    platform::connectMenuCommand(mnuUeber2, this, [this] { mnuUeber2_Click(); });
}

void cafe::formLoad() {
    auto& m = analysis::modulwerte();
    // 1
    mnuEnde.setText(QStringLiteral("&Beenden") + analysis::programmwerte().Tabzeichen +
                    QStringLiteral("Alt+F4"));
    // The icon is borrowed from the Verdienst window if that is loaded; otherwise the window keeps
    // the icon it has.
    if (windows().isLoaded<analysis::Verdienst>()) setWindowIcon(form<analysis::Verdienst>().windowIcon());
    // 2
    VerzichtLbl.setCaption(QStringLiteral(
        "Das Modul Nettoverzicht legt quasi die Eigenleistung des Arbeitnehmers fest. "
        "Beim Nettoverzicht wird klar auf einen bestimmten Betrag des verfügbaren Einkommens verzichtet. "
        "Daraus ergibt sich wegen der Steuer- und SV-Freiheit ein höherer Einzahlungsbetrag in die BAV. "
        "Beim Bruttoverzicht wird ein bestimmter Betrag per Entgeltumwandlung in die BAV eingezahlt, "
        "da dieser Betrag steuerfrei ist, mindert der Zahlbetrag das verfügbare Einkommen nur teilweise."));
    VWLLbl.setCaption(QStringLiteral(
        "Das Modul VWL legt quasi eine Umwidmung von VWL-Zahlungen in BAV-Zahlungen fest. "
        "Da VWL-Zahlungen steuerpflichtig sind, ergibt sich daraus ein höherer Zahlbetrag in eine BAV. "
        "Vielfach sind die Einkommensgrenzen für die kleine Arbeitnehmersparzulage sogar schon "
        "überschritten. "
        "Die Einkommensanalyse berechnet auf Wunsch dieses Zahlungsmodul neutral auf das verfügbare "
        "Einkommen, "
        "ermittelt also den steuerfreien BAV-Zahlbeitrag so, dass das Nettoeinkommen sich nicht ändert."));
    AGZuLbl.setCaption(QStringLiteral(
        "Das Modul AG-Zuschuss erfasst einen zusätzlich zum bisherigen Lohn gezahlten Zuschuss "
        "des Arbeitgebers in die BAV des Arbeitnehmers. Bei VWL-Auflösung zählt dieser Zuschuss zusätzlich "
        "zum früheren VWL-Zuschuss!\n"
        "Durch die prozentuale Angabe kann eine SV-Ersparnis des AG "
        "pauschal dem Arbeitnehmer zusätzlich zugeschossen werden."));
    // 3, 4: the boxes show the case's amounts before the ticks, whose
    // handlers read the boxes back; a case loaded before this window existed
    // would otherwise lose its amounts to the boxes' first "0". Showing the
    // case changes nothing in it.
    {
        // The guard lasts until the closing brace of this block. A setText or setValue moved
        // behind that brace would run without it and could count as a change made by the user.
        const analysis::FallAenderungUebergehen fallBleibt;
        Text1.setText(str(m.VWLGesamt.toDouble()));
        Text2.setText(str(m.VWLAGZuschuss.toDouble()));
        Text3.setText(str(m.UmwandlungBetrag.toDouble()));
        Text5.setText(str(m.AGZuschussFix.toDouble()));
        Text6.setText(str(m.AGZuschussProzent));
        WandlungChk.setValue(m.UmwandlungAktiv);
        VWLChk.setValue(m.VWLModulAktiv);
        AGZuschChk.setValue(m.AGZuschussAktiv);
        // Inside the guarded block as well, although Text7 is not among the tracked controls.
        Text7.setText(str(m.AGAnteilProzent));
    }
    // 5, 6
    fensterGroesseSetzen();
    // The status line across the bottom of the inner area.
    lblStatus.move(0, scaleHeight() - lblStatus.height(), scaleWidth(), lblStatus.height());
    // Lets pending events run before the window is centred. Handlers may therefore run at this
    // point, when the boxes and ticks already show the case.
    doEvents();
    rules::FormZentrieren(*this);
}

// With the enlarged view the inner area grows by (Zoomstufe + 5) / 4, the
// step lowered while the window would not fit the screen.
void cafe::fensterGroesseSetzen() {
    const auto& pw = analysis::programmwerte();
    // The factor stays 1 unless the enlarged view is switched on, so switching it off brings the
    // window back to its design size on the next call.
    double f = 1;
    if (pw.Fenstergross == -1) {
        // With level 3 the height would be 2.0 times 7665, or 15330. On a screen 14400 twips high
        // the loop drops to level 2, whose 13413.75 fits, and the factor becomes 1.75. Only the
        // height is tested. The loop stops at level 0, whose factor of 1.25 is used without a
        // further test.
        int stufe = pw.Zoomstufe;
        for (int k = 0;
             k < 3 && stufe > 0 && (stufe + 5) / 4.0 * Normalhoehe > analysis::bildschirmHoeheTwips(); ++k)
            --stufe;
        f = (stufe + 5) / 4.0;
    }
    // An exact comparison works here, since the factors are 1 or whole quarters, which floating
    // point holds without rounding.
    if (f == zoomfaktor_) return;
    if (zoomfaktor_ == 0) {
        // The design size, the controls at their design places.
        move(left(), top(), Normalbreite, Normalhoehe);
        // The inner design size is measured once, while zoomfaktor_ is still 0. Later calls scale
        // from these values and not from the current size, so repeated changes do not build up.
        innenBreite_ = scaleWidth();
        innenHoehe_ = scaleHeight();
        zoomfaktor_ = 1;
        if (f == 1) return;
    }
    // The controls follow the inner area, which takes the factor over the
    // design size; the border stays.
    if (!ActiveResize1) ActiveResize1 = std::make_unique<ResizeScaler>(*this);
    // Switched on only around the two size changes, so that other changes to the window size do
    // not move or stretch the controls.
    ActiveResize1->setEnabled(true);
    // Only the inner size is multiplied; the border is added unscaled. An inner width of 9045 with
    // a border of 120 gives 13687 at factor 1.5, the fraction being cut off.
    setWidth(int(f * innenBreite_ + (width() - scaleWidth())));
    setHeight(int(f * innenHoehe_ + (height() - scaleHeight())));
    ActiveResize1->setEnabled(false);
    zoomfaktor_ = f;
}

// Runs again on each activation, so title, customer line and employer percentage follow changes
// made in other windows in the meantime.
void cafe::Form_Activate() {
    auto& m = analysis::modulwerte();
    const auto& f = analysis::falleingaben();
    // Each step on its own: a failing one leaves its target as it was.
    skipOnError([&] {
        const auto& x = analysis::xvkEinstellungen();
        // Either setting is enough to keep the window on top. Nothing in this method takes that
        // state back once both are off.
        if (x.VordergrundAn == 1 || x.HintergrundAn == 1) setTopmost(true);
    });
    skipOnError([&] {
        // Leaves only this step. The remaining ones still run, and Label12 keeps its previous
        // text.
        if (!windows().isLoaded<analysis::Verdienst>()) return;
        const auto& v = form<analysis::Verdienst>();
        Label12.setCaption(v.Label5.caption() + QStringLiteral("  ") + v.Combo4.text() + QStringLiteral(" ") +
                           v.KundenName.text());
    });
    skipOnError([&] {
        const auto& pw = analysis::programmwerte();
        // Replaces the provisional caption from the constructor, now with the program title in
        // front and the file part behind.
        setCaption(pw.Programmtitel + QStringLiteral(" - Entgeltumwandlung ") + pw.Titeldatei);
    });
    // The case year, not the net-pay window's: a run loads that window at the
    // year of the clock, and this window may come to the front meanwhile.
    skipOnError([&] {
        // The SV-free director saves his employer nothing; the privately
        // insured no health or care contribution.
        m.AGSVAnteilProzent =
            f.Berufsstatus == 2 ? 0.0f
                                : rules::AGSVAnteilProzent(f.Falljahr, f.FallKVSatz, f.FallKVZusatz,
                                                           f.FallLandgruppe, f.FallLand, f.FallPrivatKV != 1);
    });
    // Read outside the guarded step, so both captions are refreshed even if the calculation
    // failed; they then show the previous percentage. For Berufsstatus 2 they show 0.
    const QString anteil = str(m.AGSVAnteilProzent);
    Label16.setCaption(QStringLiteral("AG-SV-Anteil beträgt ") + anteil +
                       QStringLiteral("%! Für komplette Übernahme der AG-SV-Ersparnis unterhalb der "
                                      "KV-Beitragsbemessungs- grenze diesen Wert eintragen!"));
    // The button repeats the percentage of Label16. Both use the same string, so the two texts
    // cannot differ.
    Command3.setCaption(anteil + QStringLiteral("% einsetzen --->"));
}

void cafe::mnuEinst_Click() {
    // The settings window of the analysis is not part of the program yet.
    analysis::rahmenwerte().AufrufFenster = 2;
    platform::aufrufen(szenarioanbindung().Einstellungen, "Szenarioanbindung.Einstellungen");
}

void cafe::mnuUeber2_Click() {
    analysis::InfoXVKZeigen(2, this);
}

void cafe::Rech_Click() {
    analysis::CalculatorZeigen();
}

} // namespace scenarios
