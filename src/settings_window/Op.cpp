// The frame of the settings window: controls, layout, designer state, the
// tab click and the hidden load used by the net-pay window.
#include "settings_window/Op.h"

#include "netpay_window/Lohn.h"
#include "netpay_window/Lohnstart.h"
#include "platform/Zoom.h"
#include "rules/Betragstexte.h"
#include "settings_window/OpHilfen.h"

namespace settings_window {

using namespace platform;

namespace {

// With a margin of 60 on both sides this fills the tab control's width: 60 + 9240 + 60 = 9360.
constexpr int SeiteBreite = 9240;
constexpr int SeiteHoehe = 5280;
constexpr int H = 285; // height of a row of text

// The text starts 30 lower and is 30 shorter than a row, so a caption at 1500 runs from 1530 to
// 1785 and ends level with a field placed at the same top. The label is returned so that a call
// can wrap the add() of a control array, as seite4() does.
Label& beschriftung(Label& l, int left, int top, int width, int height = H - 30) {
    l.move(left, top + 30, width, height);
    return l;
}

TextBox& zahlfeld(TextBox& t, int left, int top, int width) {
    t.move(left, top, width, H);
    t.setAlignment(AlignRight);
    return t;
}

// Takes the same height as zahlfeld(), so shown and typed values line up in one table. Being a
// label, it cannot be typed into.
Label& anzeigefeld(Label& l, int left, int top, int width) {
    l.move(left, top, width, H);
    l.setBorderStyle(1);
    l.setAlignment(AlignRight);
    return l;
}

// A plain container: it keeps option groups apart and draws nothing. A
// borderless frame would do the same but dresses every control inside it
// with a style sheet, which makes building the window several times slower.
Panel3D& ohneRand(Panel3D& p) {
    p.setBevelOuter(Panel3D::BevelNone);
    p.setBevelInner(Panel3D::BevelNone);
    return p;
}

} // namespace

Op::Op(QWidget* parent) : Form(parent) {
    // Hover hints go into the net-pay window's status line.
    if (windows().isLoaded<netpay_window::Lohn>()) setStatusPanel(&lohn().lblStatus);
    // The order is fixed. The default selections are made while building, before verdrahten()
    // attaches its handlers, so they cannot start one on a half-built window. The hints come last
    // because they address array elements such as FreiKrank[0] and Umschulung[i], which exist only
    // after aufbauen().
    aufbauen();
    verdrahten();
    hinweiseSetzen();
}

Op::~Op() = default;

// Makes the page's panel on the first request and returns the same one afterwards. Controls that
// are members of the window ask for their page before the constructor's body runs, so Soz and
// SSTab1 must be declared ahead of them in the class.
Parent Op::seite(int i) {
    if (!Soz.exists(i)) ohneRand(Soz.add(i, Parent(SSTab1.page(i))));
    return Parent(Soz[i]);
}

void Op::aufbauen() {
    setCaption(QStringLiteral("Einstellungen"));
    setBorderStyle(3);
    // Width and height are given in twips, whereas the resize() below takes pixels: 9600 / 15 =
    // 640 and 7080 / 15 = 472.
    setWidth(9720 + 120);
    setHeight(7500);
    // Inner area 9600 x 7080 twips.
    resize(9600 / 15, 7080 / 15);

    Anzeige1.move(120, 60, 480, 480);
    Anzeige1.setBorderStyle(0);
    Bezeichnung12.move(720, 180, 6000, H);
    Bezeichnung12.setForeColor(ColorBlue);
    Bezeichnung12.setFontBold(true);
    // A notice below the tabs that starts hidden. SSTab1_Click() hides it again, so it does not
    // outlast a change of page.
    Label27.move(120, 6600, 7500, H);
    Label27.setForeColor(ColorRed);
    Label27.setVisible(false);

    SSTab1.move(120, 600, 9360, 5820);
    const char* reiter[7] = {"SV", "Einmal", "Kirche", "Vermögen", "Versorg.", "Sonst1", "Sonst2/BAV"};
    // The indexes 0 to 6 tie several places together: these captions, the functions seite0() to
    // seite6(), the titles in SSTab1_Click() and the numbers passed to setTab(). A page that is
    // inserted or moved has to be changed in all of them.
    for (int i = 0; i < 7; ++i) {
        SSTab1.setTabCaption(i, QString::fromUtf8(reiter[i]));
        // The pages' controls, members of the window, have made their page already.
        seite(i);
        Soz[i].move(60, SSTab1.tabHeight() + 120, SeiteBreite, SeiteHoehe);
    }

    Befehl1.move(7800, 6540, 1680, 420);
    Befehl1.setTag(QStringLiteral("DBTTip:Alle Änderungen werden in der Berechnung berücksichtigt!"));

    // The loop above must have run, because seite0(), seite4() and seite6() take their panel from
    // Soz directly and use it as the parent of the array elements they add.
    seite0();
    seite1();
    seite2();
    seite3();
    seite4();
    seite5();
    seite6();
}

// --- page 0: social insurance ------------------------------------------------
void Op::seite0() {
    // Needed only as the parent of the two Umschulung buttons.
    Panel3D& s = Soz[0];
    Kombi1.move(120, 120, 2880, 315);
    Kombi1.setTag(
        QStringLiteral("DBTTip:Auswahl des Bundeslandes ist wichtig für Kirchensteuer sowie "
                       "Pflegeversicherung in Sachsen und KV-PV-Bemessungsgrenze im Ostteil Berlins ab "
                       "1995!"));
    beschriftung(Bezeichnung7, 3120, 150, 900);
    Bezeichnung7.setFontBold(true);
    Bezeichnung7.setTag(QStringLiteral("DBTTip:Das aktuell gewählte Berechnungsjahr!"));

    NeueLaender.move(120, 540, 2880, H);
    Knappsch.move(120, 840, 2880, H);
    Knappsch.setTag(QStringLiteral("DBTTip:Erhöhte BBG der Rentenversicherung und erhöhter AG-Beitragssatz, "
                                   "angehobene Geringverdienergrenze."));
    Feiertagskompensation.move(120, 1140, 2880, H);
    Feiertagskompensation.setTag(QStringLiteral(
        "DBTTip:Berücksichtigt, daß außer in SACHSEN, der Buß- und Bettag zur Kompensation des "
        "Arbeitgeberanteils an der Pflegeversicherung von 0,5% gestrichen wurde! Wird automatisch "
        "eingestellt! Bitte NICHT ändern!"));

    // The table of ceilings and rates.
    const int xBem = 2220, xSatz = 3540, xUm = 4260, xRechts = 4500;
    // Right-aligned so that it ends with the column of ceilings below it: 1920 + 1560 = 3480, the
    // same edge as 2220 + 1260.
    beschriftung(Bezeichnung4, xBem - 300, 1500, 1560);
    Bezeichnung4.setAlignment(AlignRight);
    beschriftung(Bezeichnung6, xBem - 960, 1500, 600);
    Bezeichnung6.setAlignment(AlignRight);
    beschriftung(Bezeichnung5, xSatz, 1500, 1200);
    beschriftung(Bezeichnung8, xSatz + 780, 1500, 200);
    Bezeichnung8.setVisible(false);
    struct Zeile {
        Label& kopf;
        const char* text;
        Label& bem;
        Label& satz;
    } zeilen[4] = {{Bezeichnung1, "Krankenversi.", BemKrank, SatzKrank},
                   {Bezeichnung9, "Pflegeversicherung", BemPflege, SatzPflege},
                   {Bezeichnung2, "Rentenversicherung", BemRente, SatzRente},
                   {Bezeichnung3, "Arbeitslosenversicherung", BemArbeitslos, SatzArbeitslos}};
    // The rows start at 1800, 2160, 2520 and 2880. Their order is relied on below, where SatzReKna
    // and the Umschulung buttons are placed by row number.
    for (int i = 0; i < 4; ++i) {
        const int y = 1800 + i * 360;
        zeilen[i].kopf.setCaption(QString::fromUtf8(zeilen[i].text));
        beschriftung(zeilen[i].kopf, 120, y, 2040);
        anzeigefeld(zeilen[i].bem, xBem, y, 1260);
        anzeigefeld(zeilen[i].satz, xSatz, y, 660);
    }
    // Lies exactly over SatzRente in row 2, at 2520, and starts hidden. Only one of the two may be
    // visible, or the rates overprint each other.
    anzeigefeld(SatzReKna, xSatz, 1800 + 2 * 360, 660);
    SatzReKna.setVisible(false);
    SatzReKna.setTag(
        QStringLiteral("DBTTip:Die Differenz zum erhöhten Beitragsstz wird allein vom Arbeitgeber "
                       "getragen!"));
    // Each button spans two rows. The first runs from 1800 to 2445, beside health and care
    // insurance, the second from 2520 to 3165, beside pension and unemployment insurance.
    for (int i = 0; i < 2; ++i) {
        CommandButton& b = Umschulung.add(i, Parent(s));
        b.move(xUm, 1800 + i * 720, 180, 645);
        b.setTag(QStringLiteral(
            "DBTTip:Sie können auf die Bemessungsgrenze der anderen Ländergruppe umschalten!"));
    }
    KVP.move(xRechts, 1800, 1020, H);
    KVP.setVisible(false);
    beschriftung(Pendelwort, xRechts, 2160, 900);
    Pendelwort.setForeColor(ColorRed);
    Pendelwort.setVisible(false);

    beschriftung(Bezeichnung13, 120, 3300, 1900);
    anzeigefeld(GerSV, xBem, 3300, 1260);
    beschriftung(Label20, 120, 3660, 3000);
    beschriftung(Label21, 3180, 3660, 1200);
    Befehl2.move(120, 4080, 3000, 375);

    // Voluntary or private insurance.
    Frame3D1.move(4620, 2460, 4560, 2760);
    Frame3D1.setTag(QStringLiteral("DBTTip:Werte, mit denen das Programm oberhalb der BBG rechnet!"));
    // The four buttons share Frame3D1 and so form one choice although they stand in two rows. By
    // their hints, 0 uses the typed amounts, while 1 to 3 calculate the contribution with
    // different rounding.
    FreiKrank.add(0, Parent(Frame3D1), QStringLiteral("individuell")).move(120, 300, 1260, H);
    immerDa.move(1440, 300, 900, H);
    immerDa.setVisible(false);
    immerDa.setTag(QStringLiteral("DBTTip:Bei privater oder freiwilliger Versicherung auch unterhalb der "
                                  "Bemessungsgrenze, Einmalzahlungen werden daher SV-frei gerechnet!!"));
    PrivKVchk.move(2520, 300, 1000, H);
    beschriftung(Bezeichnung33, 120, 660, 1020);
    FreiKrank.add(1, Parent(Frame3D1), QStringLiteral("1")).move(1200, 660, 540, H);
    FreiKrank.add(2, Parent(Frame3D1), QStringLiteral("2")).move(1800, 660, 540, H);
    FreiKrank.add(3, Parent(Frame3D1), QStringLiteral("norm.")).move(2400, 660, 900, H);
    // The exact value without rounding up is the choice until another one is set.
    FreiKrank[3].setValue(true);
    FreiKrank[0].setTag(QStringLiteral(
        "DBTTip:Muß gewählt werden, wenn OBERHALB der Beitragsbemessungsgrenze bei freiwilliger Versicherung "
        "die "
        "Beiträge nicht vom AG abgeführt werden, oder bei privater Versicherung die Werte abweichen von den "
        "automatisch berechneten!"));
    FreiKrank[1].setTag(QStringLiteral(
        "DBTTip:Automatische Berechnung der freiwilligen Beiträge nach drei Rundungsschemata!"));
    beschriftung(Bezeichnung15, 600, 1080, 1300);
    beschriftung(Bezeichnung16, 2040, 1080, 2400);
    beschriftung(KVBeitragText, 120, 1380, 420);
    beschriftung(PVBeitragText, 120, 1740, 420);
    zahlfeld(FreiBeitrag, 600, 1380, 1260);
    zahlfeld(Erstatt, 2040, 1380, 1260);
    zahlfeld(FreiPflege, 600, 1740, 1260);
    zahlfeld(ErstPflege, 2040, 1740, 1260);
    FreiBeitrag.setTag(
        QStringLiteral("DBTTip:Wenn der Arbeitgeber bei freiwillig oder privat Versicherten den "
                       "Beitrag nicht abführt, muß hier 0 (Null) stehen!"));
    Erstatt.setTag(QStringLiteral(
        "DBTTip:Die gesetzlich vorgeschriebene hälftige Erstattung der Beiträge durch den Arbeitgeber."));
    beschriftung(GesamtPVtxt, 120, 2160, 3400);
    zahlfeld(GesamtPKPV, 600, 2460, 1260);
    // Copies the text that FreiBeitrag received above, so this line has to stay after that
    // setTag().
    GesamtPKPV.setTag(FreiBeitrag.tag());
    GesamtPVtxt.setVisible(false);
    GesamtPKPV.setVisible(false);
}

// --- page 1: one-off payments ------------------------------------------------
void Op::seite1() {
    beschriftung(Bezeichnung10, 120, 120, 4740);
    zahlfeld(EinMalZahl, 4920, 120, 1020);
    EinMalZahl.setForeColor(ColorBlue);
    beschriftung(B39, 6060, 120, 3120);

    beschriftung(B37, 120, 540, 1560);
    zahlfeld(Monat, 1740, 540, 540);
    Monat.setTag(QStringLiteral("DBTTip:Dient der Hochrechnung des Jahreseinkommens im aktuellen Jahr!"));
    beschriftung(Label2, 2640, 540, 2760);
    // The panel without borders makes the two buttons a group of their own. Positions inside it
    // start at 0, so they appear at 5460 and 6360 on the page.
    ohneRand(VarianteRahmen);
    VarianteRahmen.move(5460, 540, 1860, H);
    variante.add(0, Parent(VarianteRahmen), QStringLiteral("auto")).move(0, 0, 780, H);
    variante.add(1, Parent(VarianteRahmen), QStringLiteral("genau")).move(900, 0, 900, H);
    // Belongs together with the loop at the end of this method, which hides the fields of the
    // other variant. Changing the default here means changing that loop as well.
    variante[0].setValue(true);
    variante[0].setTag(QStringLiteral(
        "DBTTip:Sinnvoll, wenn die notwendigen Angaben für eine genaue Berechnung nicht bekannt sind!"));
    variante[1].setTag(
        QStringLiteral("DBTTip:Ein Doppelklick nach Eingabe des Monats stellt die Werte wie für die "
                       "automatische Berechnung ein!"));
    Bezeichnung25.move(7500, 540, 1500, H);
    Bezeichnung25.setValue(1);
    Bezeichnung25.setTag(QStringLiteral("DBTTip:Bei Märzklausel wird die Einmalzahlung auf den letzten "
                                        "Lohnzahlungszeitraum des Vorjahres zu den Bedingungen des Vorjahres "
                                        "verrechnet!"));

    // The note covers 1020 to 1500 across the page, the same area as the first rows of the "genau"
    // group. The two can share it only while one of them is hidden.
    B36.move(120, 1020, 9000, 480);
    B36.setWordWrap(true);
    B36.setForeColor(ColorRed);

    // Three columns of 1260 with gaps of 180, hence the step of 1440 from 3480 to 4920 and 6360.
    // The captions in the row at 2160 use the same positions as the fields below them.
    const int lx = 120, lw = 3240, x1 = 3480, x2 = 4920, x3 = 6360, bw = 1260;
    beschriftung(Label12, lx, 1020, lw);
    zahlfeld(EZbisher, x1, 1020, bw);
    EZbisher.setTag(
        QStringLiteral("DBTTip:Die bisherigen Einmalzahlungen in diesem Jahr. Wegen der Progression "
                       "erhöht sich für die aktuelle EZ die Steuer!"));
    beschriftung(Label4, lx, 1380, lw);
    zahlfeld(SteuBisher, x1, 1380, bw);
    beschriftung(Label6, lx, 1740, lw);
    zahlfeld(SVtage, x1, 1740, 720);
    beschriftung(Bezeichnung11, x2, 1380, 2400);
    zahlfeld(AltKV, x3 + 1080, 1380, 720);
    AltKV.setTag(QStringLiteral("DBTTip:Beitragssatz zur Krankenversicherung im Dezember des Vorjahres! Die "
                                "anderen Beitragssätze der SV sind dem Programm bekannt!"));
    // The rate of the previous December and its caption are hidden one by one, as they are not in
    // the list of the "genau" group below.
    Bezeichnung11.setVisible(false);
    AltKV.setVisible(false);
    beschriftung(Label19, x2, 1740, 2400);
    Label19.setForeColor(ColorRed);
    Label19.setVisible(false);

    beschriftung(Label15, x1, 2160, bw);
    beschriftung(Label16, x2, 2160, bw);
    beschriftung(Label17, x3, 2160, bw);
    for (Label* l : {&Label15, &Label16, &Label17})
        l->setAlignment(AlignCenter);
    beschriftung(Label5, lx, 2460, lw);
    zahlfeld(SVBisher, x1, 2460, bw);
    zahlfeld(SVbisherAV, x2, 2460, bw);
    zahlfeld(SVbisherRV, x3, 2460, bw);
    beschriftung(Label3, lx, 2820, lw);
    anzeigefeld(svpflichtigKV, x1, 2820, bw);
    anzeigefeld(svpflichtigAV, x2, 2820, bw);
    anzeigefeld(svpflichtigRV, x3, 2820, bw);
    svpflichtigKV.setTag(QStringLiteral("DBTTip:Zeigt den SV-pflichtigen Anteil der Einmalzahlung, wenn nach "
                                        "Schließen dieses Fenster wieder geöffnet wird!"));
    // The "genau" group starts hidden: "auto" is selected at design.
    for (Control* c :
         std::initializer_list<Control*>{&Label3, &Label4, &Label5, &Label6, &Label12, &Label15, &Label16,
                                         &Label17, &SteuBisher, &SVBisher, &SVbisherAV, &SVbisherRV, &SVtage,
                                         &EZbisher, &svpflichtigKV, &svpflichtigAV, &svpflichtigRV})
        c->setVisible(false);
}

// --- page 2: church tax ---------------------------------------------------------
void Op::seite2() {
    Kirchensteuerpflichtig.move(120, 120, 3000, H);

    Rahmen1.move(120, 540, 4200, 720);
    Acht.move(240, 330, 900, H);
    Neun.move(1320, 330, 900, H);

    Rahmen2.move(120, 1440, 4200, 720);
    Rahmen2.setTag(
        QStringLiteral("DBTTip:Es ist möglich, daß Ihr Arbeitgeber bei der Lohnsteuerberechnung den "
                       "Kappungssatz nicht berücksicht! Dies erfolgt dann erst im Rahmen der "
                       "Veranlagung zur Einkommensteuer!"));
    Option1.move(240, 330, 1000, H);
    Option2.move(1320, 330, 720, H);
    Option3.move(2160, 330, 840, H);
    Option4.move(3120, 330, 720, H);

    Frame3D4.move(4560, 540, 4560, 1620);
    Frame3D4.setTag(
        QStringLiteral("DBTTip:Muß evtl. angepaßt werden, falls in einer Gruppe teilweise Freistellung "
                       "von pauschaler Kirchensteuer!"));
    const char* pk[10] = {"4,5%", "5%", "5,5%", "6%", "6,5%", "7%", "8%", "8%", "8%", "9%"};
    // Column and row for each index. Indexes 6 and 7 share one cell, and so do 8 and 9, so ten
    // buttons take eight places. Index 4, for example, has column 1 and row 1 and lands at 1680,
    // 720.
    const int platz[10][2] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {0, 2}, {1, 2}, {1, 2}};
    for (int i = 0; i < 10; ++i) {
        OptionButton& o = PauKir.add(i, Parent(Frame3D4), QString::fromUtf8(pk[i]));
        o.move(240 + platz[i][0] * 1440, 330 + platz[i][1] * 390, 1200, H);
        // Hides one button of each shared cell, which leaves 7 with 8% and 9 with 9% in view. The
        // hidden ones still occupy their indexes, so the numbers of the others do not shift.
        if (i == 6 || i == 8) o.setVisible(false);
    }

    beschriftung(Bezeichnung26, 120, 2460, 2880);
    zahlfeld(MiniBeKir, 3060, 2460, 900);
    beschriftung(Label1, 120, 2820, 2880);
    zahlfeld(MiniKir, 3060, 2820, 900);
    // This second pair starts hidden, while MiniBeKir above it is visible from the start.
    Label1.setVisible(false);
    MiniKir.setVisible(false);
    beschriftung(Bezeichnung36, 120, 3300, 8000);
    Bezeichnung36.setForeColor(ColorBlue);
}

// --- page 3: VWL -----------------------------------------------------------------
void Op::seite3() {
    // Builds one column of eight options. Both columns use the same amounts and differ in frame,
    // array, left edge and the text of option 0, which replaces the null entry in texte. The
    // function is called only within this method, so capturing by reference is harmless.
    auto spalte = [&](Frame& rahmen, ControlArray<OptionButton>& opts, const char* null, int left) {
        rahmen.move(left, 60, 4440, 3000);
        const char* texte[8] = {null, "13", "26", "39", "52", "65", "78", "anderer Wert"};
        for (int i = 0; i < 8; ++i)
            opts.add(i, Parent(rahmen), QString::fromUtf8(texte[i])).move(240, 300 + i * 320, 1560, H);
        opts[0].setValue(true);
    };
    spalte(VerGes, VermLeist, "keine", 120);
    VermLeist[7].setVisible(false);
    // Uses the top of option 7, 300 + 7 * 320 = 2540, so the field stands beside "anderer Wert".
    // If the step of 320 changes, all four places with this expression have to follow.
    zahlfeld(AndVerm, 1920, 300 + 7 * 320, 1080);
    beschriftung(Bezeichnung39, 3060, 300 + 7 * 320, 600);
    AndVerm.setVisible(false);
    Bezeichnung39.setVisible(false);

    // Here option 7 stays visible and only its field and unit start hidden, whereas in the first
    // column the option is hidden as well.
    spalte(Rahmen4, ArbGebTeil, "nichts", 4680);
    zahlfeld(Text1, 1920, 300 + 7 * 320, 1080);
    beschriftung(Bezeichnung14, 3060, 300 + 7 * 320, 600);
    Text1.setVisible(false);
    Bezeichnung14.setVisible(false);

    Frame3D3.move(4680, 3240, 4440, 720);
    Enthalten.add(0, Parent(Frame3D3), QStringLiteral("ja")).move(240, 330, 900, H);
    Enthalten.add(1, Parent(Frame3D3), QStringLiteral("nein")).move(1320, 330, 900, H);
    // The group has a valid selection even while its frame is hidden, so reading it never finds
    // both buttons off at the start.
    Enthalten[0].setValue(true);
    Frame3D3.setVisible(false);

    FoerdergrenzenCmd.move(120, 3300, 4440, 420);
}

// --- page 4: pensions and old-age relief ------------------------------------------
void Op::seite4() {
    Panel3D& s = Soz[4];
    Command4.move(120, 60, 2280, 375);
    const int lw = 6180, xb = 6420, bw = 1260, xw = 7740;
    struct Zeile {
        int index;
        const char* text;
        int top;
    } zeilen[] = {{0, "Im Bruttoeinkommen enthaltene Versorgungsbezüge pro Monat:", 600},
                  {5, "Versorgungsbezug im Januar 2005 bzw. für den ersten vollen Monat:", 960},
                  {3, "voraussichtliche Sonderzahlung von Versorgungsbezügen. im Kalenderjahr:", 1320},
                  {2, "Jahr der erstmaligen Gewährung von Versorgungsbezügen:", 1680}};
    // The indexes follow neither the order on screen nor the order of creation, which is why the
    // table names them. Indexes 1, 4 and 6 are added further down. The tops 600 to 1680 are
    // repeated for the fields, so a moved row needs both changes.
    for (const auto& z : zeilen)
        beschriftung(Bezeichnung17.add(z.index, Parent(s), QString::fromUtf8(z.text)), 120, z.top, lw);
    zahlfeld(Versorgung, xb, 600, bw);
    beschriftung(Label13, xw, 600, 600);
    zahlfeld(JanVBezug, xb, 960, bw);
    beschriftung(Label29, xw, 960, 600);
    zahlfeld(SonderVBezug, xb, 1320, bw);
    beschriftung(Label28, xw, 1320, 600);
    Combo2.move(xb, 1680, bw, 315);
    // This entry takes position 0, so position n stands for the year 2004 + n: 2005 is at 1 and
    // 2026 at 22. Extending the list at its end keeps the existing positions.
    Combo2.addItem(QStringLiteral("vor 2005"));
    // Every year of the calculation, 2026 included.
    for (int j = 2005; j <= 2026; ++j)
        Combo2.addItem(QString::number(j));

    Label& hinweis = Bezeichnung17.add(
        1, Parent(s),
        QStringLiteral(
            "Werden Versorgungsbezüge erhalten, kann die Anwendung der besonderen Tabelle erforderlich "
            "sein! Wenn Versorgungsbezüge sozialversicherungsfrei sind, muß abweichendes SV-Brutto "
            "eingetragen werden (Option Sonst1)!"));
    hinweis.move(120, 2160, 9000, 480);
    hinweis.setWordWrap(true);

    Jahr64.move(120, 2820, 3960, H);
    Jahr64.setTag(
        QStringLiteral("DBTTip:Alters entlastungsbetrag wird berücksichtigt, Beitrag zur Arbeitslosen- "
                       "und Rentenversicherung des Arbeitnehmers Null."));
    beschriftung(Bezeichnung18, 4080, 2820, 3600);
    beschriftung(Bezeichnung17.add(4, Parent(s), QStringLiteral("Geburtsjahr:")), 120, 3240, 1140);
    Combo3.move(1320, 3240, 1260, 315);
    // The same pattern with another base: position n stands for 1939 + n, so 1940 is at 1 and 1963
    // at 24.
    Combo3.addItem(QStringLiteral("vor 1940"));
    for (int j = 1940; j <= 1963; ++j)
        Combo3.addItem(QString::number(j));
    AltersrenteChk.move(2880, 3240, 3000, H);
    // The reference is kept because the label is coloured and hidden below; Bezeichnung17[6] would
    // reach the same control.
    Label& tabelle = beschriftung(
        Bezeichnung17.add(6, Parent(s), QStringLiteral("Besondere Lohnsteuertabelle!")), 6120, 3240, 3000);
    tabelle.setForeColor(ColorRed);
    for (Control* c : std::initializer_list<Control*>{&Bezeichnung17[4], &Combo3, &AltersrenteChk, &tabelle})
        c->setVisible(false);
}

// --- page 5: benefit in kind, differing SV gross, employer -----------------------
void Op::seite5() {
    beschriftung(Bezeichnung22, 120, 120, 3720);
    zahlfeld(GeldVorteil, 3900, 120, 1260);
    beschriftung(Label14, 5220, 120, 600);
    // The button is taller than a row and starts 45 higher, so both have their middle at about 262
    // and the button looks centred on the line.
    Command2.move(6120, 75, 1680, 375);
    Command2.setTag(
        QStringLiteral("DBTTip:Berechnung nach der 1%, 0,03%, 0,002% Regel aus Bruttolistenpreis und "
                       "Entfernung!"));

    beschriftung(Label7, 120, 660, 8400);
    beschriftung(Label8, 120, 1020, 420);
    zahlfeld(U1Text, 540, 1020, 720);
    beschriftung(Label9, 1500, 1020, 420);
    zahlfeld(U2Text, 1920, 1020, 720);
    beschriftung(Label10, 2880, 1020, 960);
    zahlfeld(BGText, 3840, 1020, 720);
    BGText.setTag(
        QStringLiteral("DBTTip:Die gesetzliche Unfallversicherung trägt allein der Arbeitgeber. Die Höhe "
                       "hängt u. a. von der Art der Tätigkeit ab!"));
    beschriftung(Label11, 4800, 1020, 1800);
    InsoChk.move(120, 1380, 3000, H);
    InsoChk.setVisible(false);

    beschriftung(Bezeichnung27, 120, 1860, 1320);
    zahlfeld(KammBei, 1440, 1860, 720);
    KammBei.setTag(QStringLiteral("DBTTip:Betrifft nur die Bundesländer Breemen und Saarland!"));
    beschriftung(Bezeichnung28, 2220, 1860, 240);
    beschriftung(Bezeichnung29, 2640, 1860, 300);
    zahlfeld(Kammab, 2940, 1860, 1080);
    beschriftung(Bezeichnung30, 4080, 1860, 480);
    beschriftung(Bezeichnung32, 4680, 1860, 480);
    // A 0 means that there is no upper limit, as the hint from hinweiseSetzen() tells the user; it
    // is not a limit of zero.
    zahlfeld(Kammmax, 5160, 1860, 1080);
    beschriftung(Bezeichnung31, 6300, 1860, 480);

    Kurzfrist.move(120, 2400, 6000, H);
    Kurzfrist.setTag(QStringLiteral("DBTTip:SV-Beiträge werden auf Null gesetzt!"));
    Check3D2.move(120, 2820, 4920, H);
    zahlfeld(SVbrutto, 5160, 2820, 1260);
    // The field stands beside Check3D2 and starts hidden, so at first only the box and its text
    // are seen.
    SVbrutto.setVisible(false);

    beschriftung(Bezeichnung38, 120, 3360, 3720);
    anzeigefeld(EURFak, 3900, 3360, 1500);
}

// --- page 6: BAV, tax-free items and other net items -------------------------------
void Op::seite6() {
    Panel3D& s = Soz[6];
    Frame1.move(120, 0, 4560, 1020);
    AltNeu.add(0, Parent(Frame1), QStringLiteral("§40b  bis 2004")).move(120, 300, 1920, H);
    AltNeu.add(1, Parent(Frame1), QStringLiteral("§3 Nr. 63 ab 2005")).move(120, 630, 1920, H);
    zahlfeld(DirektVers, 2160, 450, 1260);
    // The colours show which amounts belong together. Light cyan marks direct insurance here and
    // in Steuerfrei3 and SVFrei3; light yellow marks the four button routes and their fields
    // SteuerFrei2 and SVFrei2.
    DirektVers.setBackColor(Hellcyan);
    beschriftung(Label18, 3480, 450, 600);

    DVBegrenzung.move(4800, 90, 255, H);
    // The box has no text of its own, because the wording in Bezeichnung35 beside it wraps onto a
    // second line. That is why hinweiseSetzen() gives both controls the same hint.
    DVBegrenzung.setValue(1);
    Bezeichnung35.move(5100, 90, 4080, 450);
    Bezeichnung35.setWordWrap(true);
    FreiCheck.add(0, Parent(s), QStringLiteral("nur steuerfrei (max. 150) ")).move(4800, 660, 2880, H);

    // A group of its own, so that choosing how the amount is paid does not switch off the choice
    // between the two paragraphs in Frame1.
    ohneRand(DirektArtRahmen);
    DirektArtRahmen.move(120, 1110, 9000, H);
    DirektArt.add(0, Parent(DirektArtRahmen), QStringLiteral("monatl zusätzlich ODER aus Einmalz. (SV-frei)"))
        .move(0, 0, 4440, H);
    DirektArt.add(1, Parent(DirektArtRahmen), QStringLiteral("Entgeltverzicht")).move(4680, 0, 2400, H);
    DirektArt[1].setValue(true);
    DirektArt[0].setTag(
        QStringLiteral("DBTTip:Monatlich zusätzlich zum Lohn oder Verrechnung mit Einmalzahlung!"));
    DirektArt[1].setTag(QStringLiteral("DBTTip:Bei monatlicher oder quartalsweiser Zahlung hier klicken!"));

    beschriftung(Bezeichnung24, 120, 1440, 6000);
    KirchFrei.move(120, 1740, 4440, H);
    AGUebernahme.move(4680, 1740, 4440, H);
    // Covers the row of KirchFrei and AGUebernahme and starts hidden. Showing it needs those two
    // hidden, or the texts overlap.
    Label23.move(120, 1740, 9000, 450);
    Label23.setWordWrap(true);
    Label23.setForeColor(ColorRed);
    Label23.setVisible(false);

    // The light-yellow areas of the routes of the four buttons.
    Shape1.move(4620, 2220, 4560, 840);
    // Both areas end at 3060, and the buttons from 2700 to 3030 lie inside them. The border gets
    // the same colour as the filling so that no outline is seen.
    Shape2.move(120, 2640, 4440, 420);
    for (Shape* sh : {&Shape1, &Shape2}) {
        sh->setBackStyle(1);
        sh->setBackColor(Hellgelb);
        sh->setBorderColor(Hellgelb);
    }
    beschriftung(Label22, 120, 2280, 1020);
    Command3.move(1200, 2250, 480, 315);
    // Its notes are not part of this program: no button that does nothing.
    Command3.setVisible(false);
    FreiCheck.add(1, Parent(s), QStringLiteral("nur steuerfrei (max. 150) ")).move(4680, 2280, 2880, H);
    FreiCheck[1].setBackColor(Hellgelb);
    // Has the same place as FreiCheck[1], so only one of them can be shown at a time. The label is
    // transparent and lets the yellow through, while the boxes are given the colour themselves.
    beschriftung(Label25, 4680, 2280, 2880);
    Label25.setBackStyle(0);
    Neu05.move(7680, 2280, 1380, H);
    Neu05.setBackColor(Hellgelb);
    // The ampersand marks the access key. U, L, K and F differ, so each button can be reached from
    // the keyboard.
    const char* routen[4] = {"AN-fin. &U-Kasse", "&LAZ-Konto", "Pensions&kasse", "Pensions&fonds"};
    // The index is the route number that BAVBetragOeffnen() expects, so the order must not change.
    // The first two buttons touch, 180 + 2160 = 2340, and the last two are 120 apart.
    const int routenX[4] = {180, 2340, 4680, 6960};
    for (int i = 0; i < 4; ++i) {
        CommandButton& b = Befehl3.add(i, Parent(s), QString::fromUtf8(routen[i]));
        b.move(routenX[i], 2700, 2160, 330);
        b.setEnabled(false);
    }

    Linie1.setPoints(120, 3180, 9120, 3180);
    Linie1.setBorderColor(SysButtonShadow);

    const int xn = 120, nw = 2880, x1 = 3120, x2 = 4680, x3 = 6240, bw = 1260;
    SteuFreiBen.move(xn, 3300, nw, H);
    SteuFreiBen.setTag(QStringLiteral(
        "DBTTip:Kann mit der korrekten Benennung der steuerfreien Bezüge überschrieben werden!"));
    zahlfeld(SteuerFrei, x1, 3300, bw);
    beschriftung(Label26, x1 + bw + 60, 3300, 240);
    zahlfeld(SteuerFrei2, x2, 3300, bw);
    beschriftung(Label24, x2 + bw + 60, 3300, 240);
    zahlfeld(Steuerfrei3, x3, 3300, bw);
    SteuerFrei2.setBackColor(Hellgelb);
    Steuerfrei3.setBackColor(Hellcyan);

    SVTextung.move(xn, 3660, nw, H);
    // The general pair starts locked, unlike SVFrei2 and SVFrei3 in the same row, which keep
    // accepting input.
    SVTextung.setEnabled(false);
    zahlfeld(SVfreiallg, x1, 3660, bw);
    SVfreiallg.setEnabled(false);
    zahlfeld(SVFrei2, x2, 3660, bw);
    zahlfeld(SVFrei3, x3, 3660, bw);
    SVFrei2.setBackColor(Hellgelb);
    SVFrei3.setBackColor(Hellcyan);
    const QString steuerfreiTip = QStringLiteral(
        "DBTTip:Wert kann auch mit dem Stundenlohnrechner aus steuerfreien Zuschlägen errechnet werden "
        "(wird dann hier automatisch eingetragen)!");
    for (TextBox* t : {&SteuerFrei, &SteuerFrei2, &Steuerfrei3, &SVfreiallg, &SVFrei2, &SVFrei3})
        t->setTag(steuerfreiTip);
    // Kindstell spans 4680 to 7080 and so lies over SVFrei2 and part of SVFrei3; Bezeichnung34
    // lies over SVFrei3 too. Both start hidden, and showing them requires hiding the fields below.
    Kindstell.move(x2, 3660, 2400, H);
    Kindstell.setTag(QStringLiteral(
        "DBTTip:Müssen Sie den automatischen Wert korrigieren, NICHT ankreuzen und von Hand eingeben!"));
    Kindstell.setVisible(false);
    beschriftung(Bezeichnung34, x3 + 120, 3660, 2880);
    Bezeichnung34.setVisible(false);

    // Three rows at 4140, 4500 and 4860 with a free description and an amount. The amount stands
    // in the second column, because the first is taken by Command1 and Combo1.
    for (int i = 0; i < 3; ++i) {
        const int y = 4140 + i * 360;
        BenennungAbzug.add(i, Parent(s)).move(xn, y, nw, H);
        zahlfeld(SonstAbzug.add(i, Parent(s), QStringLiteral("0")), x2, y, bw);
    }
    Command1.move(x1, 4140, bw, H + 15);
    Command1.setTag(QStringLiteral("DBTTip:Berechnung des pfändbaren Betrags aus dem aktuellen Nettolohn!"));
    // The garnishment calculation is not part of this program.
    Command1.setVisible(false);
    // The extra 180 makes the list 1440 wide. It ends at 4560, still clear of the amounts that
    // begin at 4680.
    Combo1.move(x1, 4500, bw + 180, 315);
    // "normal" takes position 0, so the four routes stand one higher than their button index:
    // U-Kasse is button 0 but entry 1.
    for (const char* r : {"normal", "U-Kasse", "LAZ-Konto", "Pensionskasse", "Pensionsfonds"})
        Combo1.addItem(QString::fromUtf8(r));
}

void Op::verdrahten() {
    SSTab1.onClick = [this] { SSTab1_Click(); };
    Befehl1.onClick = [this] { Befehl1_Click(); };
    // Over a page's background the status line is cleared.
    Soz.onMouseMove = [this](int, int, int, float, float) { showStatus(QString()); };
    // The panels cover only the pages, so the window needs its own handler for the area around
    // them. Without the two, the hint of the last control would stay in the status line.
    onMouseMove = [this](int, int, float, float) { showStatus(QString()); };
    // The handlers of the pages are attached by subject. All these functions expect the controls
    // and array elements from aufbauen() to exist.
    verdrahtenSV();
    verdrahtenEinmal();
    verdrahtenKirche();
    verdrahtenVWL();
    verdrahtenVersorgung();
    verdrahtenAG();
    verdrahtenBAV();
}

void Op::SSTab1_Click() {
    Label27.setVisible(false);
    static const char* titel[7] = {"Sozialversicherungen",
                                   "Einmalzahlungen",
                                   "Kirchensteuer",
                                   "Vermögensbildung",
                                   "Versorgung",
                                   "geldwerter Vorteil /  abw. SV-Brutto / AG",
                                   "BAV / Steuerfreies / Sonstiges"};
    // The test keeps an index outside the seven titles from reading past the array; the caption
    // then stays as it was.
    const int t = SSTab1.tab();
    if (t >= 0 && t < 7) setCaption(QString::fromUtf8(titel[t]));
}

void Op::hinweiseSetzen() {
    // Fixed texts go through setHint(). Where a text depends on a current value, the control gets
    // a mouse handler instead, which builds it each time the pointer moves over it.
    auto hinweis = [](Control* c, const char* text) { c->setHint(QString::fromUtf8(text)); };
    hinweis(&Bezeichnung15, "Beitrag über die Lohnabrechnung! Bei privater KV Null!");
    hinweis(&Erstatt,
            "Der Anteil Ihrer freiwilligen / privaten Krankenversicherung, der vom Arbeitgeber erstattet "
            "wird.");
    hinweis(&FreiBeitrag,
            "Ihr freiwilliger oder privater über den Arbeitgeber gezahlter Gesamtbeitrag an die "
            "Krankenversicherung.");
    hinweis(&FreiKrank[0],
            "Bitte genaue Werte eingeben, falls Programm nicht wie Ihre KV rundet oder Sie privat "
            "versichert sind.");
    hinweis(&FreiKrank[1], "Programm rundet auf ganze EUR/DM auf, AG-Beitrag 50% des genauen Wertes.");
    hinweis(&FreiKrank[2], "Programm rundet auf ganze EUR/DM auf, AG-Beitrag davon 50%.");
    hinweis(&FreiKrank[3], "Ohne Aufrundung (genauer Wert), AG-Beitrag davon 50%.");
    hinweis(&GesamtPKPV, "Von PKV als steuerlich relevant bescheinigter Betrag! Erscheint nicht auf der "
                         "Lohnabrechnung!");
    hinweis(&GesamtPVtxt,
            "Dem AG mitgeteilter Gesamtbeitrag zur privaten Kranken- und Pflegeversicherung (für "
            "Grundsicherung!)");
    hinweis(&immerDa,
            "Mit den individuellen Einstellungen wird auch unterhalb der Bemessungsgrenze gerechnet.");
    hinweis(&KVP, "Ab 1.7.2005 AN-Zuschlag von 0,9% - Bitte den Beitragssatz anpassen!");
    hinweis(&NeueLaender, "Schaltet zwischen Werten für den Zeitraum um, nur nachträgliche Änderungen werden "
                          "übernommen!");
    for (int i : {0, 1})
        hinweis(&Umschulung[i], "Bemessungsgrenze auf andere Ländergruppe umschalten (Ost-West-Pendler)!");
    // The pointer l is captured by value, because the loop variable is gone when the handler runs.
    // The labels are members of the window and remain valid.
    for (Label* l : {&SatzKrank, &SatzPflege, &SatzRente, &SatzReKna, &SatzArbeitslos})
        l->onMouseMove = [this, l](int, int, float, float) {
            // The caption tells the state: exactly "0" offers the way back to the standard rate,
            // any other text offers zero. A zero written differently, such as "0,0", would count
            // as a rate.
            showStatus(l->caption() == QStringLiteral("0")
                           ? QStringLiteral("Doppelklick setzt Beitragssatz auf Standard zurück!")
                           : QStringLiteral("Doppelklick setzt Beitragssatz auf Null!"));
        };
    // Befehl2Hinweis() is asked on each movement, so the text can follow settings changed while
    // the window is open.
    Befehl2.onMouseMove = [this](int, int, float, float) { showStatus(Befehl2Hinweis()); };

    hinweis(&B39, "z. B. Weihnachtsgeld, Urlaubsgeld, Prämie");
    hinweis(&Monat,
            "Monatszahl bei Zahlung, bis März: Märzklausel beachten! - genau: Basis für Hochrechnung auf "
            "Jahr!");
    hinweis(&SVBisher, "ACHTUNG: Einschließlich der Anteile eventueller früherer Einmalzahlungen!");
    hinweis(&SVtage, "Sämtliche SV-Tage bis Ende des Berechnungsmonats (voller Monat mit je 30 Tagen)!");
    hinweis(&variante[0],
            "z. B. Weihnachtsgeld; Steuer nach Jahrestabelle; als Jahreseinkommen wird 12x Monatslohn "
            "angenommen!!!");
    hinweis(&variante[1], "Doppelklick für Automatik-Werte zur Ansicht");

    hinweis(&Rahmen2, "Höchstsatz der Kirchensteuer vom zu versteuernden Einkommen");
    hinweis(&Frame3D4, "Wird auf Pauschalsteuer bei Direktversicherung abgeführt!");

    hinweis(&Bezeichnung22, "Zum Beispiel die Nutzung eines Firmenwagens; Betrag ist in angegebener Höhe "
                            "steuerpflichtig.");
    hinweis(&U1Text, "Umlagepflichtig sind Unternehmen mit bis zu 30 AN; Träger AOK und IKK.");
    hinweis(&U2Text, "Umlagepflichtig sind Unternehmen mit bis zu 30 AN; Träger AOK und IKK.");
    hinweis(&BGText, "Gesetzliche Unfallpflichtversicherung durch den Arbeitgeber");
    hinweis(&Kammmax, "Ohne Obergrenze bitte 0 (Null) eingeben!");
    hinweis(&Check3D2,
            "Als Vorgabe werden steuerfreie Einnahmen bereits abgezogen: nur falls davon abweichend bitte "
            "korrigieren!");

    hinweis(&DirektVers, "Falls aus Einmalbezug das Häkchen entfernen und auf SV-frei schalten (ist kein "
                         "Gehaltsverzicht)!");
    hinweis(&DVBegrenzung, "Bei Direktversicherung aus Einmalbezug das Häkchen entfernen!");
    hinweis(&Bezeichnung35, "Bei Direktversicherung aus Einmalbezug das Häkchen entfernen!");
    hinweis(&DirektArt[0], "Bei ZUSÄTZLICHER monatl. Zahlung oder bei Verrechnung mit Einmalzahlungen!");
    // The rate is read when the hint is shown and not when the window is built, so a changed year
    // gives the matching percentage. Neu05 below does the same with its amount.
    DirektArt[1].onMouseMove = [this](int, int, float, float) {
        showStatus(QStringLiteral("Hierbei nutzen Sie nur den günstigeren Pauschalsteuersatz von ") +
                   QString::number(rules::jahresparameter().Pauschsteuersatz) + QStringLiteral("%."));
    };
    for (int i : {0, 1})
        hinweis(&FreiCheck[i],
                "Falls Versorgungszus. nach dem 31.12.2004 erteilt ggf. noch zusätzlich zu anderer "
                "BAV nach §3 Nr. 63 EStG");
    Neu05.onMouseMove = [this](int, int, float, float) {
        showStatus(QStringLiteral("Versorgungszusage wurde nach dem 31.12.2004 erteilt (dann ") +
                   rules::BetragGanzFormat(double(aufstockung63())) +
                   QStringLiteral(" zusätzlich steuerfrei)!"));
    };
    hinweis(&KirchFrei,
            "Wenn Nicht-Mitgliedschaft in einer der beiden großen Kirchen nachgewiesen werden kann.");
    hinweis(&AGUebernahme, "Manche Arbeitgeber tun dies! Entspricht etwa den eingesparten Sozialabgaben des "
                           "Arbeitgebers!");
    hinweis(&Bezeichnung24, "Bundesland hat Einfluß auf pauschale Kirchensteuer!");
    hinweis(&SteuerFrei,
            "Zuschläge für Nacht- u. Sonntagsarbeit; Kindergarten-, Fahrtkostenzuschuss (auch als SV-frei "
            "berechnet)");
    hinweis(&SteuerFrei2, "Steuerfrei für gelb hinterlegte Durchführungswege.");
    hinweis(&Steuerfrei3, "Steuerfrei wegen Direktversicherung (für SV-frei Häkchen entfernen!)");
    hinweis(&SteuFreiBen, "Steuerfreie Beträge (weißes Feld: allgemeines)");
    for (int i = 0; i < 3; ++i)
        hinweis(&BenennungAbzug[i], "Vorschuß bzw. Rückzahlung, Pfändung, Abtretung u. a.");
    // One handler serves all four buttons and receives the index, from which Befehl3Hinweis()
    // chooses the text.
    Befehl3.onMouseMove = [this](int i, int, int, float, float) { showStatus(Befehl3Hinweis(i)); };
}

// Creates the window without showing it and removes it at once, so that only the effects of
// loading and unloading remain. The reference op must not be used after the unload.
void OpVerstecktLaden() {
    auto& reg = platform::windows();
    Op& op = platform::form<Op>();
    op.setVisible(false);
    reg.unload<Op>();
}

// Puts this window's entry points into the net-pay window's table of functions, so that window can
// call them without knowing Op. It has to run before the first of them is used.
void OpAnLohnAnbinden() {
    auto& a = netpay_window::lohnanbindung();
    a.OpVerstecktLaden = [] { OpVerstecktLaden(); };
    a.OpBAVSeiteZeigen = [] {
        Op& op = platform::form<Op>();
        // The page is chosen before showModal(), which returns only after the window has closed; a
        // later setTab() would have no visible effect.
        op.SSTab1.setTab(6);
        op.showModal();
    };
    a.OpBeschriftungen = [] {
        // form() supplies the window even if it is not open, so the captions can be read without
        // showing it. The caller relies on their order in the array: SV gross, chamber
        // contribution, direct insurance.
        Op& op = platform::form<Op>();
        return std::array<QString, 3>{op.Check3D2.caption(), op.Bezeichnung27.caption(), op.Frame1.caption()};
    };
    a.OpSeiteZeigen = [](const QString& titel, int seite) {
        Op& op = platform::form<Op>();
        // The caller's title and page are both set before the modal call. The page number is the
        // tab index from 0 to 6.
        op.setCaption(titel);
        op.SSTab1.setTab(seite);
        op.showModal();
    };
}

} // namespace settings_window
