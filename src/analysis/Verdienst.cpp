// The input window's controls: layout, designer state, wiring of the
// handlers, key filters and status-line hints.
#include "analysis/Verdienst.h"

#include "analysis/Analysewerte.h"
#include "analysis/Fallaenderungen.h"
#include "platform/Geometry.h"
#include "platform/Numbers.h"
#include "platform/Zoom.h"
#include "rules/Grundwerte.h"
#include "rules/Hilfsroutinen.h"
#include "rules/Jahrescodes.h"

#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <tuple>

namespace analysis {

using namespace platform;

namespace {

constexpr int H = 315;       // height of a combo box or a plain text box
constexpr int HBetrag = 330; // height of an amount box in 12-point figures

constexpr OleColor Dunkelrot = rgb(128, 0, 0);
constexpr OleColor Hellgelb = rgb(255, 255, 192);
constexpr OleColor Hellgruen = rgb(192, 255, 192);

Label& beschriftung(Label& l, int left, int top, int width, int height = 255) {
    l.move(left, top + 30, width, height);
    return l;
}

// The pay fields: bold dark-red figures on light yellow, right-aligned.
TextBox& betragsfeld(TextBox& t, int left, int top, int width, OleColor hintergrund, bool gross) {
    t.move(left, top, width, gross ? HBetrag : H);
    t.setAlignment(AlignRight);
    t.setFontBold(true);
    if (gross) {
        t.setFontSize(12);
        t.setForeColor(Dunkelrot);
    }
    t.setBackColor(hintergrund);
    return t;
}

} // namespace

Verdienst::Verdienst(QWidget* parent) : Form(parent) {
    aufbauen();
    verdrahten();
    verdrahtenVersicherung();
    hinweiseSetzen();
    aenderungenVerfolgen();
}

Verdienst::~Verdienst() = default;

void Verdienst::aufbauen() {
    setBorderStyle(1);
    setWidth(9165);
    setHeight(7665);
    resize(toPixels(9045), toPixels(7155));
    setStatusPanel(&lblStatus);

    Image1.move(120, 60, 480, 480);
    Image1.setBorderStyle(0);
    Kopfzeile.move(720, 200, 7560, 285);
    Kopfzeile.setForeColor(ColorBlue);
    Kopfzeile.setFontBold(true);
    Kopfzeile.setFontSize(9.75);

    lblStatus.move(120, 6930, 8805, 315);
    lblStatus.setBevelOuter(Panel3D::BevelInset);
    lblStatus.setAlignment(Panel3D::LeftMiddle);
    lblStatus.setTag(QStringLiteral("DBTTip:Bitte auch diese Hinweise beachten, die bei Bewegung der Maus "
                                    "über einzelnen Bereichen erscheinen!"));

    aufbauenPerson();
    aufbauenVerdienst();
    aufbauenSteuer();
    aufbauenVersicherung();
    aufbauenBAV();
    aufbauenKnoepfe();
    menueAufbauen();

    // Names for messages about the layout and for the profile code.
    const std::pair<Control*, const char*> namen[] = {
        {&Image1, "Image1"},
        {&Kopfzeile, "Kopfzeile"},
        {&lblStatus, "lblStatus"},
        {&Label5, "Label5"},
        {&Combo4, "Combo4"},
        {&KundenName, "KundenName"},
        {&GeburtsdatumLbl, "GeburtsdatumLbl"},
        {&Geburtsdatum, "Geburtsdatum"},
        {&BruVer, "BruVer"},
        {&Label28, "Label28"},
        {&FrZuschl, "FrZuschl"},
        {&GeldWerterV, "GeldWerterV"},
        {&Text3, "Text3"},
        {&StatusCash, "StatusCash"},
        {&Combo1, "Combo1"},
        {&Combo2, "Combo2"},
        {&FaktorLbl, "FaktorLbl"},
        {&FaktorTxt, "FaktorTxt"},
        {&Check1, "Check1"},
        {&MonatCombo, "MonatCombo"},
        {&JahrCombo, "JahrCombo"},
        {&Label10, "Label10"},
        {&Kombi1, "Kombi1"},
        {&Label6, "Label6"},
        {&SatzKrankK, "SatzKrankK"},
        {&HBildlauf1, "HBildlauf1"},
        {&Null9, "Null9"},
        {&Label4, "Label4"},
        {&ZusKVCmb, "ZusKVCmb"},
        {&GKVName, "GKVName"},
        {&PVP, "PVP"},
        {&PflegeKinderCmb, "PflegeKinderCmb"},
        {&Label24, "Label24"},
        {&Label21, "Label21"},
        {&Label18, "Label18"},
        {&Frame3D1, "Frame3D1"},
        {&Label13, "Label13"},
        {&Bezeichnung15, "Bezeichnung15"},
        {&Bezeichnung16, "Bezeichnung16"},
        {&FreiBeitrag, "FreiBeitrag"},
        {&Erstatt, "Erstatt"},
        {&FreiPflege, "FreiPflege"},
        {&ErstPflege, "ErstPflege"},
        {&Check4, "Check4"},
        {&Check5, "Check5"},
        {&privatchk, "privatchk"},
        {&GesamtPVtxt, "GesamtPVtxt"},
        {&GesamtPKPV, "GesamtPKPV"},
        {&Combo3, "Combo3"},
        {&BAValtges, "BAValtges"},
        {&BAValtAG, "BAValtAG"},
        {&Check2, "Check2"},
        {&PauKirCheck, "PauKirCheck"},
        {&Rech, "Rech"},
    };
    for (auto [control, name] : namen)
        control->setName(QString::fromLatin1(name));
}

void Verdienst::aufbauenPerson() {
    beschriftung(Label5, 120, 630, 1140);
    Combo4.move(1260, 600, 900, H);
    Combo4.addItem(QStringLiteral("Frau"));
    Combo4.addItem(QStringLiteral("Herr"));
    KundenName.move(2280, 600, 3060, H);
    KundenName.setBorderStyle(0);
    KundenName.setFontBold(true);
    beschriftung(GeburtsdatumLbl, 5400, 630, 1140).setAlignment(AlignRight);
    Geburtsdatum.move(6600, 600, 1260, H);
    Geburtsdatum.setAlignment(AlignCenter);
}

void Verdienst::aufbauenVerdienst() {
    Verdienstrahmen.move(120, 960, 4380, 2100);
    const int x = 2640, b = 1560;
    beschriftung(BruVerLbl, 120, 300, 2460);
    betragsfeld(BruVer, x, 270, b, Hellgelb, true);
    beschriftung(Label28, 120, 660, 2460);
    betragsfeld(FrZuschl, x, 630, b, Hellgelb, true);
    beschriftung(GeldWerterVLbl, 120, 1020, 2460);
    betragsfeld(GeldWerterV, x, 990, b, Hellgelb, true);
    beschriftung(Text3Lbl, 120, 1380, 2460);
    betragsfeld(Text3, x, 1350, b, Hellgelb, true);
    beschriftung(StatusCashLbl, 120, 1740, 1260);
    StatusCash.move(1440, 1710, 2760, H);
    StatusCash.addItem(QStringLiteral("Arbeiter / Angestellte"));
    StatusCash.addItem(QStringLiteral("Auszubildende"));
    StatusCash.addItem(QStringLiteral("SV-freier GS/GF"));
}

void Verdienst::aufbauenSteuer() {
    Steuerrahmen.move(4620, 960, 4305, 2100);
    beschriftung(Combo1Lbl, 120, 300, 1080);
    Combo1.move(1260, 270, 720, H);
    for (int k = 1; k <= 6; ++k)
        Combo1.addItem(QString::number(k));
    beschriftung(Combo2Lbl, 2100, 300, 1140);
    Combo2.move(3300, 270, 840, H);
    for (int i = 0; i <= 14; ++i)
        Combo2.addItem(i % 2 == 0 ? QString::number(i / 2) : QStringLiteral("%1,5").arg(i / 2));
    Combo2.setText(QStringLiteral("0"));
    beschriftung(FaktorLbl, 120, 660, 1080);
    FaktorTxt.move(1260, 630, 720, H);
    FaktorTxt.setAlignment(AlignRight);
    FaktorTxt.setEnabled(false);
    Check1.move(2100, 645, 2100, 285);

    MonatCombo.move(120, 990, 1800, H);
    for (int m = 1; m <= 12; ++m)
        MonatCombo.addItem(rules::Monatsname(m));
    JahrCombo.move(2040, 990, 900, H);
    for (int j = 2006; j <= 2026; ++j)
        JahrCombo.addItem(QString::number(j));
    Label10.move(3060, 930, 1140, 420);
    Label10.setWordWrap(true);
    Label10.setAlignment(AlignCenter);
    Label10.setForeColor(ColorRed);
    Label10.setFontBold(true);
    Label10.setVisible(false);

    Landgruppe.add(0, Parent(Steuerrahmen), QStringLiteral("alte Länder")).move(120, 1365, 1800, 285);
    Landgruppe.add(1, Parent(Steuerrahmen), QStringLiteral("neue Länder")).move(2040, 1365, 1800, 285);
    Landgruppe[0].setName(QStringLiteral("Landgruppe(0)"));
    Landgruppe[1].setName(QStringLiteral("Landgruppe(1)"));
    Kombi1.move(120, 1710, 4020, H);
}

void Verdienst::aufbauenVersicherung() {
    Versicherungsrahmen.move(120, 3120, 4380, 2130);
    beschriftung(Label6, 120, 270, 1500);
    SatzKrankK.move(1700, 255, 700, 285);
    SatzKrankK.setBevelOuter(Panel3D::BevelInset);
    SatzKrankK.setAlignment(Panel3D::CenterMiddle);
    SatzKrankK.setFontBold(true);
    HBildlauf1.move(1700, 600, 1500, 240);
    HBildlauf1.setMin(100);
    HBildlauf1.setMax(200);
    HBildlauf1.setLargeChange(10);
    HBildlauf1.setValue(120);
    HBildlauf1.setVisible(false);
    beschriftung(Label4, 2430, 270, 150);
    ZusKVCmb.move(2580, 240, 840, H);
    ZusKVCmb.setText(QStringLiteral("0"));
    for (int i = 0; i <= 45; ++i)
        ZusKVCmb.addItem(QStringLiteral("%1,%2").arg(i / 10).arg(i % 10));
    beschriftung(Null9, 2580, 270, 600);
    beschriftung(ProzentLbl, 3480, 270, 240);

    beschriftung(GKVNameLbl, 120, 615, 1500);
    GKVName.move(1700, 585, 2540, H);
    PVP.move(120, 945, 2700, 285);
    PflegeKinderCmb.move(2940, 930, 720, H);

    const struct {
        Label& text;
        Label& wert;
        int top;
    } grenzen[] = {{Label24Lbl, Label24, 1290}, {Label21Lbl, Label21, 1545}, {Label18Lbl, Label18, 1800}};
    for (auto& g : grenzen) {
        beschriftung(g.text, 120, g.top, 2460);
        beschriftung(g.wert, 2640, g.top, 1560);
        g.wert.setAlignment(AlignRight);
        g.wert.setBackStyle(0);
    }

    Frame3D1.move(4620, 3120, 4305, 2130);
    Label13.move(120, 120, 4065, 255);
    Label13.setFontBold(true);
    beschriftung(Bezeichnung15, 420, 360, 1260).setAlignment(AlignCenter);
    beschriftung(Bezeichnung16, 1680, 360, 1260).setAlignment(AlignCenter);
    beschriftung(Bezeichnung19.add(0, Parent(Frame3D1), QStringLiteral("KV")), 120, 690, 300);
    beschriftung(Bezeichnung20.add(0, Parent(Frame3D1), QStringLiteral("PV")), 120, 1050, 300);
    for (auto [t, x, y] : {std::tuple{&FreiBeitrag, 480, 660}, std::tuple{&Erstatt, 1740, 660},
                           std::tuple{&FreiPflege, 480, 1020}, std::tuple{&ErstPflege, 1740, 1020}}) {
        t->move(x, y, 1140, H);
        t->setAlignment(AlignRight);
        t->setEnabled(false);
    }
    Check4.move(3000, 675, 1200, 285);
    Check5.move(3000, 1035, 1200, 285);
    privatchk.move(3000, 1395, 1200, 285);
    // Both belong to the typed amounts of "individuell", which starts unticked.
    Check5.setEnabled(false);
    privatchk.setVisible(false);
    GesamtPVtxt.move(120, 1380, 1560, 540);
    GesamtPVtxt.setWordWrap(true);
    GesamtPKPV.move(1740, 1380, 1140, H);
    GesamtPKPV.setAlignment(AlignRight);
    GesamtPKPV.setVisible(false);
}

void Verdienst::aufbauenBAV() {
    BAVrahmen.move(120, 5310, 8805, 1170);
    beschriftung(Combo3Lbl, 120, 270, 2460);
    Combo3.move(2640, 240, 2640, H);
    Combo3.setFontBold(true);
    Combo3.setBackColor(Hellgruen);
    Combo3.setText(QStringLiteral("bestehende BAV auswählen"));
    for (const char* weg : {"Direktvers. (alt) §40b", "Direktversicherung §3 Nr. 63",
                            "Pensionskasse §3 Nr. 63", "Pensionsfonds §3 Nr. 63", "Unterstützungskasse"})
        Combo3.addItem(QString::fromUtf8(weg));
    beschriftung(BAValtgesLbl, 5520, 270, 1200);
    betragsfeld(BAValtges, 6840, 240, 1200, Hellgruen, false);
    beschriftung(BAValtAGLbl, 5520, 615, 1200);
    betragsfeld(BAValtAG, 6840, 585, 1200, Hellgruen, false);
    Check2.move(120, 570, 2700, 285);
    Check2.setVisible(false);
    PauKirCheck.move(120, 825, 4200, 285);
    PauKirCheck.setVisible(false);
}

// The three buttons along the bottom and the calculator button at the top right.
void Verdienst::aufbauenKnoepfe() {
    const struct {
        int index, left, width;
        const char* caption;
        const char* name;
    } knoepfe[] = {
        {0, 120, 1560, "&Beenden", "Command1(0)"},
        {2, 1800, 2160, "Einträge &Löschen", "Command1(2)"},
        {1, 5325, 3600, "Eingabe der &Aufwendungen -->", "Command1(1)"},
    };
    for (const auto& k : knoepfe) {
        auto& knopf = Command1.add(k.index, Parent(this), QString::fromUtf8(k.caption));
        knopf.move(k.left, 6525, k.width, 360);
        knopf.setName(QString::fromLatin1(k.name));
    }
    Rech.move(8460, 90, 465, 420);
}

void Verdienst::menueAufbauen() {
    QMenuBar* leiste = menuBar();
    QMenu* datei = leiste->addMenu(QStringLiteral("&Datei"));
    mnuLaden.setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    mnuSpeichern.setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    mnuImpNet.setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    datei->addAction(&mnuLaden);
    datei->addAction(&mnuSpeichern);
    datei->addSeparator();
    datei->addAction(&mnuImpNet);
    datei->addSeparator();
    datei->addAction(&mnuende);
    QMenu* ansicht = leiste->addMenu(QStringLiteral("&Ansicht"));
    mnuFenster.setCheckable(true);
    ansicht->addAction(&mnuFenster);
    ansicht->addSeparator();
    const char* stufen[3] = {"1,25fach &5/4", "1,50fach &6/4", "1,75fach &7/4"};
    for (int i = 0; i < 3; ++i) {
        mnuvergr[i].setText(QString::fromUtf8(stufen[i]));
        mnuvergr[i].setCheckable(true);
        ansicht->addAction(&mnuvergr[i]);
    }
    mnuvergr[1].setChecked(true);
    QMenu* info = leiste->addMenu(QStringLiteral("&Info"));
    mnuEinst.setShortcut(QKeySequence(QStringLiteral("Ctrl+E")));
    info->addAction(&mnuEinst);
    info->addSeparator();
    mnuUeber.setShortcut(QKeySequence(QStringLiteral("Ctrl+I")));
    info->addAction(&mnuUeber);
}

void Verdienst::verdrahten() {
    onActivate = [this] { Form_Activate(); };
    onMouseMove = [this](int, int, float, float) { Form_MouseMove(); };
    onQueryUnload = [this](int& cancel, int mode) { Form_QueryUnload(cancel, mode); };
    onUnload = [this](int&) { Form_Unload(); };
    platform::connectMenuCommand(mnuende, this, [this] { mnuende_Click(); });
    // A menu's tick changes before its handler runs; the handler inverts it
    // itself, so the click first puts it back.
    platform::connectMenuCommand(mnuFenster, this, [this] {
        mnuFenster.setChecked(!mnuFenster.isChecked());
        mnuFenster_Click();
    });
    for (int i = 0; i < 3; ++i)
        platform::connectMenuCommand(mnuvergr[i], this, [this, i] { mnuvergr_Click(i); });
    verdrahtenRahmen();

    // Pay, tax and personal inputs.
    BruVer.onChange = [this] { BruVer_Change(); };
    FrZuschl.onChange = [this] { FrZuschl_Change(); };
    GeldWerterV.onChange = [this] { GeldWerterV_Change(); };
    Text3.onChange = [this] { Text3_Change(); };
    Combo1.onChange = [this] { Combo1_Change(); };
    Combo1.onClick = [this] { Combo1_Click(); };
    Combo1.onLostFocus = [this] { Combo1_LostFocus(); };
    Combo2.onChange = [this] { Combo2_Change(); };
    Combo2.onClick = [this] { Combo2_Click(); };
    FaktorTxt.onChange = [this] { FaktorTxt_Change(); };
    FaktorTxt.onLostFocus = [this] { FaktorTxt_LostFocus(); };
    Check1.onClick = [this] { Check1_Click(); };
    StatusCash.onChange = [this] { StatusCash_Change(); };
    StatusCash.onClick = [this] { StatusCash_Click(); };
    Combo3.onChange = [this] { Combo3_Change(); };
    Combo3.onClick = [this] { Combo3_Click(); };
    BAValtges.onChange = [this] { BAValtges_Change(); };
    BAValtAG.onChange = [this] { BAValtAG_Change(); };
    Check2.onClick = [this] { Check2_Click(); };
    PauKirCheck.onClick = [this] { PauKirCheck_Click(); };
    Combo4.onClick = [this] { Combo4_Click(); };
    KundenName.onKeyDown = [this](int&, int) { KundenName_KeyDown(); };
    Geburtsdatum.onChange = [this] { Geburtsdatum_Change(); };
    Geburtsdatum.onLostFocus = [this] { Geburtsdatum_LostFocus(); };

    for (TextBox* t : {&BruVer, &FrZuschl, &GeldWerterV, &Text3, &FaktorTxt, &BAValtges, &BAValtAG})
        t->onGotFocus = [t] { rules::TextMarkieren(*t); };
    zahlfelderEinrichten();

    // Year, month and Land.
    JahrCombo.onClick = [this] { JahrCombo_Click(); };
    MonatCombo.onClick = [this] { MonatCombo_Click(); };
    Landgruppe.onClick = [this](int i) { Landgruppe_Click(i); };
    Kombi1.onClick = [this] { Kombi1_Click(); };
}

void Verdienst::hinweiseSetzen() {
    const std::pair<Control*, const char*> hinweise[] = {
        {&BruVer,
         "Monatlicher Bruttoverdienst (laufender Bezug). Sonderzahlungen lassen sich nicht berechnen!"},
        {&FrZuschl, "Im Bruttoverdienst enthaltene steuerfreie Zuschläge z.B. für Nacht- u. Feiertagsarbeit"},
        {&Label28, "Im Bruttoverdienst enthaltene steuerfreien Zuschläge z.B. für Nacht- u. Feiertagsarbeit"},
        {&GeldWerterV, "Steuer- und SV-pflichtiger geldwerter Vorteil (z.B. Firmenwagen)"},
        {&Text3, "Auf der Lohnsteuerkarte für den Monat eingetragener Steuerfreibetrag!"},
        {&FaktorTxt,
         "Faktor laut Lohnsteuerkarte für optionales Faktorverfahren in Lohnsteuerklassenkombination "
         "IV/IV"},
        {&PauKirCheck, "Häkchen: Bei KiStPflicht Pauschalsteuer ist KiSt-Hebesatz; Ohne KiSt-Pflicht: keine "
                       "PauschKiSt"},
        {&BAValtges, "Gesamtzahlung in ausgewählten Durchführungsweg für betriebliche Altersvorsorge"},
        {&BAValtAG,
         "Zuschuss des AG zur betrieblichen Altersvorsorge, ist im angegebenen Bruttoentgelt nicht "
         "enthalten!"},
        {&Check2, "Arbeitgeber trägt die Pauschalsteuern!"},
        {&KundenName, "Möglichkeit zur Individualisierung der Beratung und des Ausdrucks."},
        {&Geburtsdatum, "Geburtsdatum"},
        {&Bezeichnung15, "Beitrag, der über den AG abgeführt wird, falls nicht, Null setzen!"},
        {&FreiBeitrag, "Beitrag, der über den AG abgeführt wird, falls nicht, Null setzen!"},
        {&FreiPflege, "Beitrag, der über den AG abgeführt wird, falls nicht, Null setzen!"},
        {&Check4,
         "Es wird oberhalb der Beitragsbemessungsgrenze konstant mit den eingegebenen Werten gerechnet."},
        {&Check5, "Auch unterhalb der Beitragsbemessungsgrenze wird mit den eingegegeben festen Werten "
                  "gerechnet!"},
        {&GesamtPKPV,
         "Betrag erscheint nicht auf Lohnabrechnung, ggf. zur Lohnsteuerberechnung erforderlich"},
        {&GesamtPVtxt, "Von der PKV bescheinigter steuerlich relevanter Gesamtbetrag zur Grundsicherung!"},
    };
    for (auto [control, text] : hinweise)
        control->setHint(QString::fromUtf8(text));
    // Moving onto the frame's free area clears the line.
    Frame3D1.onMouseMove = [this](int, int, float, float) { showStatus(QString()); };
    // Hints that depend on the year and the care inputs.
    SatzKrankK.onMouseMove = [this](int, int, float, float) {
        if (rules::grundwerte().Rechenjahr >= rules::jahr2015)
            showStatus(QStringLiteral("Klick Krankenkassen-Beitragsinfo"));
    };
    Label6.onMouseMove = [this](int, int, float, float) {
        Label6.setForeColor(ColorBlue);
        kvHinweise();
    };
    GKVName.onMouseMove = [this](int, int, float, float) {
        Label6.setForeColor(SysButtonText);
        const auto& g = rules::grundwerte();
        const bool neu =
            g.Rechenjahr > rules::jahr2009 || (g.Rechenjahr == rules::jahr2009 && g.Rechenmonat >= 7);
        showStatus(neu ? QStringLiteral("Doppelklick Krankenkassen-Beitragsinfo")
                       : QStringLiteral("Doppelklick für Beitragssatzübersicht von 8 voreingestellten "
                                        "Krankenkassen"));
    };
    PVP.onMouseMove = [this](int, int, float, float) { pvpHinweis(); };
}

// Every value control of the window marks the case changed when its change
// or click handler runs, whoever set it; the start, "Einträge Löschen", load
// and save clear the mark (FallGeaendert).
void Verdienst::aenderungenVerfolgen() {
    FallAenderungenVerfolgen(controls());
}

} // namespace analysis
