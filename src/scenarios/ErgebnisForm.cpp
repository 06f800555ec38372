// The results window: construction of its controls, menu, hints and wiring.
#include "scenarios/ErgebnisForm.h"

#include "analysis/Calculator.h"

#include "platform/Geometry.h"
#include "platform/Zoom.h"

#include <QChart>
#include <QChartView>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>

#include <functional>

namespace scenarios {

using namespace platform;

namespace {

// Colours are written blue, green, red from the high byte down: 0x0000C0 is a red of 192 without
// green or blue, and 0x00FFFF is full green plus full red, hence yellow.
constexpr OleColor Dunkelrot = 0x0000C0;
constexpr OleColor Gruen = 0x008000;
constexpr OleColor Weiss = 0xFFFFFF;
constexpr OleColor Hellgelb = 0x80FFFF;
constexpr OleColor Hellorange = 0xC0E0FF;
constexpr OleColor Gelb = 0x00FFFF;
// Rows 2 to 5: the four sources of the new BAV.
constexpr OleColor Quellenfarben[4] = {0xC0FFC0, 0xFFFFC0, 0xC0E0FF, 0xC0C0FF};

// Columns: row captions, S0 ... S3, right-hand column.
constexpr int Beschriftung = 120;
// The columns stand 1560 apart: 1440 for the cell and a gap of 120, which takes the plus signs
// between the headings. A change of the cell width has to keep that gap.
constexpr int Spalte[5] = {2580, 4140, 5700, 7260, 8820};
constexpr int Spaltenbreite = 1440;
constexpr int ZeilenTop = 2100;
constexpr int Zeilenhoehe = 255;
constexpr int Zellenhoehe = 240;

// Rows are 255 apart and 240 high, which leaves 15 between them. The last row, 19, starts at 2100
// + 19 * 255 = 6945 and ends at 7185, just above the net effect line at 7290.
int zeileTop(int i) {
    return ZeilenTop + i * Zeilenhoehe;
}

// Gives a value cell its common look. The caller passes only the place and, where it matters, the
// colour.
void zelle(Label& l, int left, int top, OleColor farbe = Weiss) {
    l.move(left, top, Spaltenbreite, Zellenhoehe);
    l.setAlignment(AlignRight);
    l.setBackColor(farbe);
    l.setBorderStyle(1);
}

void fett(Label& l) {
    l.setFontBold(true);
}

// The chart view passes a double click to the window.
class Diagrammansicht : public QChartView {
public:
    using QChartView::QChartView;
    // Both hooks may stay empty; the event handlers test them before the call.
    std::function<void()> onDblClick;
    std::function<void()> onMouseMove;

protected:
    // The event is accepted and not handed to QChartView, so the double click has no effect beyond
    // the hook.
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        e->accept();
        if (onDblClick) onDblClick();
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (onMouseMove) onMouseMove();
        // Unlike the double click, the movement still reaches the base class, so the chart's own
        // handling of the mouse goes on.
        QChartView::mouseMoveEvent(e);
    }
};

// Keeps the chart view as large as its box.
class Fuellfilter : public QObject {
public:
    // `eltern` owns the filter, while `kind` is only watched. The QPointer turns null when the
    // chart view is destroyed first, and a later resize then does nothing.
    Fuellfilter(QWidget* kind, QObject* eltern) : QObject(eltern), kind_(kind) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        // The cast requires that the filter is installed on a widget. The child takes the
        // rectangle of that widget in its own coordinates, so it starts at 0, 0.
        if (e->type() == QEvent::Resize && kind_) kind_->setGeometry(static_cast<QWidget*>(o)->rect());
        // False lets the box handle its resize itself as well.
        return false;
    }

private:
    QPointer<QWidget> kind_;
};

} // namespace

// The order matters: hinweiseSetzen and verdrahten use the buttons and option fields that
// aufbauenTabelle and aufbauenUnten have added. Wiring comes after all captions, checks and sizes
// are set, so the setup does not run the handlers. The last move keeps the position and sets only
// the size.
ErgebnisForm::ErgebnisForm(QWidget* parent) : Form(parent) {
    setCaption(QStringLiteral(" - Ergebnis "));
    setBorderStyle(1);
    aufbauenKopf();
    aufbauenTabelle();
    aufbauenUnten();
    menueAufbauen();
    hinweiseSetzen();
    verdrahten();
    move(left(), top(), 10590, 11610);
}

ErgebnisForm::~ErgebnisForm() = default;

void ErgebnisForm::aufbauenKopf() {
    Label9.move(120, 60, 540, 600);
    Label9.setFontName(QStringLiteral("Arial"));
    Label9.setFontSize(28);
    Label9.setFontBold(true);
    Label9.setForeColor(Dunkelrot);
    Label9.setAlignment(AlignCenter);
    KundenName.move(780, 90, 7500, 300);
    KundenName.setFontName(QStringLiteral("Arial"));
    KundenName.setFontSize(10);
    fett(KundenName);
    StKlasse.move(780, 450, 2400, 240);
    GKVsatz.move(3240, 450, 3900, 240);
    MonatStaff.move(7200, 450, 1380, 240);
    Kirchsatz.move(780, 720, 2400, 240);
    Bundland.move(3240, 720, 3900, 240);
    StFrLbl.move(780, 990, 3000, 240);
    StFreibetrVV.move(3840, 990, 3000, 240);
    GeldWLbl.move(6900, 990, 3000, 240);
    // These lines and the AltLbl row below start hidden, so that the header shows no bare caption
    // before there is a value to go with it.
    for (Label* l : {&StFrLbl, &StFreibetrVV, &GeldWLbl})
        l->setVisible(false);
    const char* alt[3] = {"es besteht bereits:", "AltBAV", "Beitrag:"};
    const int altLeft[3] = {780, 2340, 6000};
    const int altBreite[3] = {1500, 3600, 4000};
    for (int i = 0; i < 3; ++i) {
        Label& l = AltLbl.add(i, Parent(this), QString::fromUtf8(alt[i]));
        l.move(altLeft[i], 1260, altBreite[i], 240);
        l.setVisible(false);
    }
    Image4.move(8595, 60, 1875, 645);
    Image4.setBorderStyle(0);
    Image4.setVisible(false);
}

void ErgebnisForm::aufbauenTabelle() {
    SichtText.move(Beschriftung, 1680, 2400, 240);
    SichtText.setForeColor(Gruen);
    fett(SichtText);
    SichtText.setFontSize(9.75);

    // One wrapped caption of 480 in height stands level with the pairs of 240 each in the next
    // three columns.
    KopfLbl.move(Spalte[0], 1560, Spaltenbreite, 480);
    KopfLbl.setWordWrap(true);
    const std::pair<Label*, Label*> koepfe[] = {
        {&Label6a, &Label23}, {&Label8, &Label22}, {&NettoKopfLbl, &Label7}};
    // Column 0 already has KopfLbl, so pair k belongs to column k + 1: the upper label at 1560,
    // the lower one at 1800.
    for (int k = 0; k < 3; ++k) {
        koepfe[k].first->move(Spalte[k + 1], 1560, Spaltenbreite, 240);
        koepfe[k].second->move(Spalte[k + 1], 1800, Spaltenbreite, 240);
    }
    Label10.move(Spalte[4], 1680, Spaltenbreite, 240);
    for (Label* l : {&KopfLbl, &Label6a, &Label23, &Label8, &Label22, &NettoKopfLbl, &Label7, &Label10}) {
        l->setAlignment(AlignCenter);
        fett(*l);
    }
    // Each sign fills the gap of 120 to the left of its column. Label11 gets its elements 1 and 2
    // in aufbauenUnten.
    Label11.add(0, Parent(this), QStringLiteral("+")).move(Spalte[2] - 120, 1680, 120, 240);
    Label12.add(0, Parent(this), QStringLiteral("+")).move(Spalte[3] - 120, 1680, 120, 240);
    Label13.add(0, Parent(this), QStringLiteral("+")).move(Spalte[4] - 120, 1680, 120, 240);

    // The position in this list is the row index used throughout the window. ansichtUmschalten
    // exchanges rows 9 to 19 and renames 17 to 19, and the status texts read rows 2 and 3, so a
    // row inserted here shifts all of these.
    const char* zeilen[20] = {"Bruttoentgelt:",         "AG-VWL-Zuschuss:",
                              "Beitrag aus VWL-AG:",    "Beitrag aus VWL-AN:",
                              "Beitrag aus Verzicht:",  "Beitrag als AG-Zuschuss:",
                              "Gesamtbrutto:",          "steuerpfl. Brutto:",
                              "SV-pflichtiges Brutto:", "Lohnsteuer:",
                              "AN-Pauschalsteuern:",    "Solidaritätszuschlag:",
                              "Kirchensteuer:",         "Krankenversicherung:",
                              "Rentenversicherung:",    "Arbeitslosenversicherung:",
                              "Pflegeversicherung:",    "Nettoentgelt:",
                              "Überweisung VWL:",       "Nettoauszahlung:"};
    ControlArray<Label>* spalten[4] = {&Label2, &Label3, &Label4, &Label5};
    for (int i = 0; i < 20; ++i) {
        // Rows 2 to 5 take the colour of their source, for example row 3 the entry 1. The other
        // rows stay white.
        const OleColor farbe = i >= 2 && i <= 5 ? Quellenfarben[i - 2] : Weiss;
        Label& b = Label1.add(i, Parent(this), QString::fromUtf8(zeilen[i]));
        b.move(Beschriftung, zeileTop(i), 2400, Zellenhoehe);
        // Captions are coloured only in the source rows; elsewhere they keep the window's own
        // background, whereas the value cells turn white.
        if (i >= 2 && i <= 5) b.setBackColor(farbe);
        if (i == 0 || i == 17 || i == 19) fett(b);
        for (int s = 0; s < 4; ++s) {
            Label& z = spalten[s]->add(i, Parent(this));
            zelle(z, Spalte[s], zeileTop(i), farbe);
            if (i == 19) fett(z);
        }
    }
    Label* rechts[4] = {&BeiVWLAG, &BeiVWLAN, &BeiVerzicht, &BeiAGZusch};
    // The right-hand cells repeat sources 0 to 3 beside rows 2 to 5 in the same colours, so the
    // total below them falls on row 6.
    for (int k = 0; k < 4; ++k)
        zelle(*rechts[k], Spalte[4], zeileTop(k + 2), Quellenfarben[k]);
    // Row 6 starts at 2100 + 6 * 255 = 3630. The sum line lies at 3615 in the gap above it, the
    // cell ends at 3870, and the double line follows at 3900 and 3945.
    const int summeTop = zeileTop(6);
    Line1.setPoints(Spalte[4], summeTop - 15, Spalte[4] + Spaltenbreite, summeTop - 15);
    zelle(AllesVVL, Spalte[4], summeTop, Hellgelb);
    fett(AllesVVL);
    Line2.setPoints(Spalte[4], summeTop + 270, Spalte[4] + Spaltenbreite, summeTop + 270);
    Line2b.setPoints(Spalte[4], summeTop + 315, Spalte[4] + Spaltenbreite, summeTop + 315);

    LabelVerz.move(Beschriftung, 7290, 2400, Zellenhoehe);
    fett(LabelVerz);
    zelle(NettVerzi, Spalte[3], 7290, Hellorange);
    fett(NettVerzi);

    // The chart covers columns 2 and 3 when shown.
    RMChartX1.move(GrafikLinks, 1500, 3120, 6500);
    RMChartX1.setBorderStyle(0);
    // The chart view is a child of the box and is deleted with it; Diagramm only points to it.
    auto* ansicht = new Diagrammansicht(RMChartX1.widget());
    ansicht->setRenderHint(QPainter::Antialiasing);
    ansicht->setFrameShape(QFrame::NoFrame);
    ansicht->onDblClick = [this] { RMChartX1_DblClick(); };
    ansicht->onMouseMove = [this] { showStatus(QStringLiteral("Doppelklick zum Ändern des Grafikstils.")); };
    ansicht->setMouseTracking(true);
    RMChartX1.widget()->installEventFilter(new Fuellfilter(ansicht, RMChartX1.widget()));
    // The filter reacts to later resizes only, so the first size is set by hand.
    ansicht->setGeometry(RMChartX1.widget()->rect());
    Diagramm = ansicht;
    RMChartX1.setVisible(false);
}

// The payment block reads from top to bottom as total = employer part + employee part, which is
// why the equals sign stands above the plus sign.
void ErgebnisForm::aufbauenUnten() {
    Label15.move(Beschriftung, 8100, 900, 240);
    Label16.move(1020, 8100, 3600, 240);
    fett(Label16);
    Label14.move(5340, 8100, 1860, 240);
    Label11.add(2, Parent(this), QStringLiteral("=")).move(5160, 8370, 150, 240);
    Label18.move(5340, 8370, 1860, 240);
    Label11.add(1, Parent(this), QStringLiteral("+")).move(5160, 8640, 150, 240);
    Label19.move(5340, 8640, 1860, 240);
    for (Label* l : {&Label14, &Label18, &Label19})
        l->setAlignment(AlignRight);
    // Row 20 exists only in Label2, Label3 and Label4, one element for each line of the block, all
    // under S3. Label5 has none, so a loop over the four columns has to stop at 19.
    zelle(Label2.add(20, Parent(this)), Spalte[3], 8100, Hellgelb);
    fett(Label2[20]);
    zelle(Label3.add(20, Parent(this)), Spalte[3], 8370);
    zelle(Label4.add(20, Parent(this)), Spalte[3], 8640);

    Frame1.move(Spalte[4], 7980, 1650, 600);
    const char* optionen[3] = {"aus", "1", "2"};
    const int optLeft[3] = {90, 720, 1170};
    const int optBreite[3] = {600, 420, 420};
    // The options are children of Frame1, so their positions count from its corner. Their index is
    // the chart choice that SSOption1_Click stores: 0 for no chart, 1 or 2 for one of the two.
    for (int i = 0; i < 3; ++i)
        SSOption1.add(i, Parent(Frame1), QString::fromLatin1(optionen[i]))
            .move(optLeft[i], 250, optBreite[i], 270);
    FuellerGF.move(Spalte[4], 8640, 1650, 270);

    GeburtstagLbl.move(Beschriftung, 8640, 1000, 240);
    Geburtsdatum.move(1140, 8600, 1300, 300);
    GeburtstagLbl.setVisible(false);
    Geburtsdatum.setVisible(false);

    Label6.move(Beschriftung, 8970, 10350, 480);
    Label6.setWordWrap(true);
    Label6.setForeColor(Gelb);
    Label6.setBackColor(0x000080);
    fett(Label6);
    Label6.setVisible(false);

    KleinLbl.setMultiLine(true);
    KleinLbl.setLocked(true);
    KleinLbl.setBackColor(0xE0FFFF);
    KleinLbl.setFontSize(7);
    KleinLbl.move(Beschriftung, 9510, 10350, 540);
    // Several lines, wrapped at the box's width, with a vertical scroll bar.
    if (auto* feld = qobject_cast<QPlainTextEdit*>(KleinLbl.widget())) {
        feld->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        feld->setWordWrapMode(QTextOption::WordWrap);
        feld->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // A bar that is always there keeps the wrapping width the same for short and long texts.
        feld->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }

    // The index is the case number in Command1_Click and the place in the hint list of
    // hinweiseSetzen. All three have to change together.
    const char* knoepfe[7] = {"<-- &Eingaben", "&Beenden",          "&Drucken",        "AG-&Sicht",
                              "&VWL-Kosten",   "&Tabelle kopieren", "&Grafik kopieren"};
    for (int i = 0; i < 7; ++i)
        Command1.add(i, Parent(this), QString::fromUtf8(knoepfe[i]));
    const int knopfTop = 10110;
    int x = Beschriftung;
    // Sets the buttons from left to right with 45 between them, so the order of the calls is the
    // order on screen. The first one runs from 120 to 1500 and the calculator starts at 1545. The
    // last one ends at 10470, level with the text box above, so a wider button needs a narrower
    // one elsewhere.
    auto setzen = [&](Control& c, int breite) {
        c.move(x, knopfTop, breite, 420);
        x += breite + 45;
    };
    setzen(Command1[0], 1380);
    setzen(Rech, 450);
    for (int i = 1; i <= 3; ++i)
        setzen(Command1[i], 960);
    setzen(Command1[4], 1200);
    setzen(Command1[5], 1500);
    setzen(Command1[6], 1440);
    setzen(Command2, 1140);
    Rech.setPicture(analysis::Rechnerknopfbild());
    // The tag holds the view on display: "1" for the employee, "0" for the employer.
    // ansichtUmschalten does nothing with any other value.
    Command1[3].setTag(QStringLiteral("1"));
    Command1[4].setEnabled(false);

    // Label17 is a child of this frame and is hidden with it. At 435 by 435 the frame ends above
    // the label's top of 1800, so it has to grow before the text can be seen.
    Gehtnichtframe.move(60, 1500, 435, 435);
    Gehtnichtframe.setVisible(false);
    Label17.move(300, 1800, 9800, 3600);
    Label17.setForeColor(0x0000FF);
    Label17.setFontSize(12);
    Label17.setFontBold(true);
    Label17.setAlignment(AlignCenter);
    Label17.setWordWrap(true);
    Label17.setBackStyle(0);

    lblStatus.move(0, 10590, 10590, 300);
    lblStatus.setAlignment(Panel3D::LeftMiddle);
    lblStatus.setTag(
        QStringLiteral("DBTTip:Bitte auch diese Hinweise beachten, die bei Bewegung der Maus über "
                       "einzelnen Bereichen erscheinen!"));
    setStatusPanel(&lblStatus);
}

// The actions are members of the window and the menus only list them, so the handlers can reach
// them directly.
void ErgebnisForm::menueAufbauen() {
    QMenu* datei = menuBar()->addMenu(QStringLiteral("&Datei"));
    mnuSpeich.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    datei->addAction(&mnuSpeich);
    datei->addAction(&mnuDrW);
    QMenu* format = datei->addMenu(QStringLiteral("&Grafik verwenden als"));
    mnuBMP[0].setText(QStringLiteral("Bitmap (BMP) Format"));
    mnuBMP[1].setText(QStringLiteral("Windows-&Metafile-Format"));
    for (int i = 0; i < 2; ++i) {
        // The two formats form no exclusive group. mnuBMP_Click keeps exactly one of them checked.
        mnuBMP[i].setCheckable(true);
        format->addAction(&mnuBMP[i]);
    }
    mnuBMP[1].setChecked(true);
    datei->addSeparator();
    datei->addAction(&mnuEnde);
}

void ErgebnisForm::hinweiseSetzen() {
    const char* texte[7] = {"Zurück zum Fenster Eingaben/Verdienst",
                            "Programm beenden",
                            "Diese Übersicht drucken",
                            "Umschalten zwischen AG- und AN-Sicht",
                            "Darstellung der Auswirkung von VWL-Zahlungen",
                            "Tabelle wird als Text kopiert z.B. zum Einfügen in anderen Anwendungen.",
                            "Die Grafik wird kopiert, um sie in anderen Anwendungen einfügen zu können."};
    for (int i = 0; i < 7; ++i)
        Command1[i].setHint(QString::fromUtf8(texte[i]));
    FuellerGF.setHint(
        QStringLiteral("Füllmuster empfehlen sich beim Druck auf Schwarzweißdrucker zur Unterscheidung!"));
    Rech.setHint(QStringLiteral("Taschenrechner"));
}

void ErgebnisForm::verdrahten() {
    // Each lambda captures the window itself. The query and unload handlers get `cancel` by
    // reference, which is how they can stop the closing.
    onActivate = [this] { Form_Activate(); };
    onQueryUnload = [this](int& cancel, int mode) { Form_QueryUnload(cancel, mode); };
    onUnload = [this](int& cancel) { Form_Unload(cancel); };
    // Movement over the bare window clears the status text that a cell or the chart has left
    // there.
    onMouseMove = [this](int, int, float, float) { showStatus(QString()); };
    Command1.onClick = [this](int i) { Command1_Click(i); };
    Command2.onClick = [this] { Command2_Click(); };
    SSOption1.onClick = [this](int i) { SSOption1_Click(i); };
    FuellerGF.onClick = [this] { FuellerGF_Click(); };
    Rech.onClick = [this] { Rech_Click(); };
    Geburtsdatum.onChange = [this] { Geburtsdatum_Change(); };
    Geburtsdatum.onLostFocus = [this] { Geburtsdatum_LostFocus(); };
    Label3.onMouseMove = [this](int i, int, int, float, float) { Label3_MouseMove(i); };
    Label5.onMouseMove = [this](int i, int, int, float, float) { Label5_MouseMove(i); };
    // The index is captured by value because the loop variable is gone by the time the command
    // runs.
    for (int i = 0; i < 2; ++i)
        platform::connectMenuCommand(mnuBMP[std::size_t(i)], this, [this, i] { mnuBMP_Click(i); });
    platform::connectMenuCommand(mnuSpeich, this, [this] { mnuSpeich_Click(); });
    platform::connectMenuCommand(mnuDrW, this, [this] { mnuDrW_Click(); });
    platform::connectMenuCommand(mnuEnde, this, [this] { mnuende_Click(); });
}

} // namespace scenarios
