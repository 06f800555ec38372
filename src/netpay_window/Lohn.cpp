#include "netpay_window/Lohn.h"

#include "engine/LohnFenster.h"
#include "platform/Numbers.h"
#include "platform/Windows.h"
#include "rules/Hilfsroutinen.h"

#include <QEvent>
#include <QLabel>
#include <QPointer>

#include <initializer_list>

namespace netpay_window {

namespace {

constexpr int Zeile = 330; // row pitch in twips
constexpr int Hoehe = 285; // height of a panel row
constexpr int Fensterbreite = 9660;

// A caption on the left and its panel on the right of one row.
void zeile(platform::Label& text, platform::Control& feld, int left, int top, int textBreite,
           int feldBreite) {
    text.move(left, top + 30, textBreite, Hoehe - 30);
    feld.move(left + textBreite, top, feldBreite, Hoehe);
}

void ergebnisfeld(platform::Panel3D& p) {
    p.setBevelOuter(platform::Panel3D::BevelInset);
    p.setAlignment(platform::Panel3D::RightMiddle);
}

// Shows a caption exactly while the panel it names is shown, whoever shows
// or hides the panel (the recalculation, the reset, the file commands).
class Beschriftung : public QObject {
public:
    Beschriftung(platform::Label& text, platform::Control& feld)
        : QObject(feld.widget()), text_(text), textWidget_(text.widget()) {
        text.setVisible(feld.visible());
        feld.widget()->installEventFilter(this);
    }
    bool eventFilter(QObject* /*feld*/, QEvent* e) override {
        if (textWidget_ && (e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent))
            text_.setVisible(e->type() == QEvent::ShowToParent);
        return false;
    }

private:
    platform::Label& text_;
    QPointer<QWidget> textWidget_;
};

void beschriftungFolgt(platform::Label& text, platform::Control& feld) {
    new Beschriftung(text, feld);
}

} // namespace

Lohn::Lohn(QWidget* parent) : platform::Form(parent) {
    aufbauen();
    fenster_.reset(new engine::LohnFenster{GeldEingabe,
                                           PfgEingabe,
                                           KVPLUSCmb,
                                           Faktorverf,
                                           OhnSol,
                                           VermLeistu,
                                           VL,
                                           Kinderfreibetraege,
                                           AlterWert,
                                           Vorsorgepauschale,
                                           SummeFreibetraege,
                                           Grundfreibetrag,
                                           Haushaltsfreibetrag,
                                           Steuern,
                                           KirchSteuer,
                                           Prozent,
                                           niftometer11,
                                           SteuernDDE,
                                           DDEKi,
                                           DDESoli,
                                           Bezeichnung7,
                                           Bezeichnung8,
                                           Bezeichnung11,
                                           Bezeichnung21,
                                           Gleittext,
                                           Gleitshape,
                                           Einmal,
                                           KrankBei,
                                           RentBei,
                                           ArbeitslosBei,
                                           PflegeBei,
                                           SoliBei,
                                           PauschAnz,
                                           SonstigZuegli,
                                           NettoE,
                                           NettoP,
                                           niftometer22,
                                           {},
                                           {},
                                           {},
                                           {}});
    fenster_->ChartSichtbar = [] { return false; };
    fenster_->Grenzfarbe = [this] { return Farbtabelle[11]; };
    engine::setLohnFenster(fenster_.get());
    rules::setLohnRegelAnzeige(this);
    eingabenVerbinden();
    ergebnisseVerbinden();
    anzeigenAufbauen();
    dateiBefehleVerbinden();
    menueleisteAufbauen();
    druckUndAnzeigeVerbinden();
    hinweiseVerbinden();
}

Lohn::~Lohn() {
    if (engine::lohnFenster() == fenster_.get()) engine::setLohnFenster(nullptr);
    if (rules::lohnRegelAnzeige() == this) rules::setLohnRegelAnzeige(nullptr);
}

void Lohn::Bezeichnung21Schwarz() {
    Bezeichnung21.setForeColor(platform::ColorBlack);
}

void Lohn::WerbungskostenZeigen(const QString& caption) {
    Werbungskosten.setCaption(caption);
}

void Lohn::aufbauen() {
    setCaption(QStringLiteral("Bruvanta"));
    setWidth(Fensterbreite);
    setHeight(8200);
    Farbtabelle[11] = platform::ColorRed;

    // Year options in two rows: 92 ... 09 and 10 ... 26.
    Jahresrahmen.move(60, 30, 9480, 900);
    for (int i = 0; i <= 34; ++i) {
        const int jahr = (92 + i) % 100;
        // In their own frame, so that choosing a year leaves the other option groups alone.
        auto& o = Option3D1.add(i, Jahresrahmen, QStringLiteral("%1").arg(jahr, 2, 10, QLatin1Char('0')));
        const int reihe = i < 18 ? 0 : 1;
        const int spalte = i < 18 ? i : i - 18;
        o.move(90 + spalte * 515, 300 + reihe * 270, 500, 255);
    }

    // Inputs, left column.
    const int lx = 60;
    int y = 1020;
    Eingaberahmen.move(lx, y, 3060, 3780);
    y += 240;
    // The gross's caption on a row of its own, the gross across the frame below it.
    Bezeichnung4.move(lx + 120, y + 30, 2820, Hoehe - 30);
    y += Zeile - 30;
    BruttoEinkommen.move(lx + 120, y, 2820, Hoehe);
    ergebnisfeld(BruttoEinkommen);
    y += Zeile;
    GeldEingabe.move(lx + 120, y, 2820, 255);
    GeldEingabe.setMin(0);
    GeldEingabe.setMax(30000);
    GeldEingabe.setLargeChange(100);
    y += Zeile - 30;
    PfgEingabe.move(lx + 120, y, 2820, 255);
    PfgEingabe.setMin(0);
    PfgEingabe.setMax(99);
    PfgEingabe.setLargeChange(10);
    y += Zeile;
    zeile(KrankText, SatzKrankK, lx + 120, y, 1680, 1140);
    SatzKrankK.setAlignment(platform::AlignRight);
    y += Zeile - 30;
    HBildlauf1.move(lx + 120, y, 2820, 255);
    HBildlauf1.setMin(0);
    HBildlauf1.setMax(300);
    y += Zeile;
    zeile(KVPlusText, KVPLUSCmb, lx + 120, y, 1680, 1140);
    for (const char* satz : {"0", "0,9", "1,0", "1,1", "1,3", "1,7", "2,5", "2,9"})
        KVPLUSCmb.addItem(QString::fromLatin1(satz));
    KVPLUSCmb.setText(QStringLiteral("0"));
    y += Zeile;
    PVP.move(lx + 120, y, 2820, Hoehe);
    y += Zeile;
    zeile(PflegeKinderText, PflegeKinderCmb, lx + 120, y, 1680, 1140);
    y += Zeile;
    zeile(Bezeichnung19, Monatsanzeige, lx + 120, y, 1260, 1560);
    y += Zeile;
    Monatsgeber.move(lx + 120, y, 2820, 255);
    Monatsgeber.setMin(1);
    Monatsgeber.setMax(12);
    Monatsgeber.setValue(1);
    // created before the frame, so brought in front of it
    for (platform::Control* c :
         std::initializer_list<platform::Control*>{&Bezeichnung19, &Monatsanzeige, &Monatsgeber})
        c->zOrder(0);

    // Tax class below the inputs.
    y = 4860;
    Steuerklassenwahl.move(lx, y, 3060, 1260);
    static const char* klassen[] = {"I", "II", "III", "IV", "V", "VI"};
    // I to III in the left column, IV above the factor; V and VI follow the
    // year (Steuerklassenrahmensetzen).
    for (int k = 1; k <= 6; ++k) {
        auto& o = Steuerklasse.add(k, Steuerklassenwahl, QString::fromLatin1(klassen[k - 1]));
        // I to III end where V begins from 2010.
        o.move(k <= 3 ? 120 : 780, k <= 3 ? 270 + (k - 1) * 300 : 270 + (k - 4) * 300,
               k >= 5 ? 435 : (k <= 3 ? 450 : 600), 270);
    }
    // V and VI share the frame's last row from 2010: a closer caption keeps "VI" whole.
    for (int k : {5, 6})
        Steuerklasse[k].widget()->setStyleSheet(QStringLiteral("QRadioButton { spacing: 2px; }"));
    Steuerklassenwahl.setHeight(1200);
    Faktorverf.move(lx + 780, y + 570, 600, 285);
    Faktorverf.setAlignment(platform::AlignRight);
    OhnSol.move(lx + 1560, y + 270, 1440, 270);

    // Results, middle column.
    const int mx = 3180;
    y = 1020;
    Ergebnisrahmen.move(mx, y, 3180, 5550);
    y += 240;
    struct Reihe {
        platform::Label& text;
        platform::Panel3D& feld;
    };
    const Reihe ergebnisse[] = {
        {Bezeichnung2, Steuern},
        {Bezeichnung22, SoliBei},
        {Bezeichnung14, KirchSteuer},
        {Bezeichnung38, PauschAnz},
        {Bezeichnung7, KrankBei},
        {Bezeichnung8, RentBei},
        {Bezeichnung11, ArbeitslosBei},
        {Bezeichnung21, PflegeBei},
        {Bezeichnung35, VermLeistu},
        {Bezeichnung37, SonstigZuegli},
        {Bezeichnung36, VorteilsGeld},
        {Bezeichnung16, NettoE},
        {Bezeichnung6, Prozent},
        // last: while it is hidden its row adds to the space above the bars
        {VLBeschriftung, VL},
    };
    for (const auto& r : ergebnisse) {
        zeile(r.text, r.feld, mx + 90, y, 2010, 1050);
        ergebnisfeld(r.feld);
        y += Zeile;
    }
    // The longest captions of the column take room from their panels, which
    // hold no more than a four-digit amount; the VWL caption, longer still,
    // is set a little smaller.
    Bezeichnung36.move(mx + 60, Bezeichnung36.top(), 2190, Bezeichnung36.height());
    VorteilsGeld.move(mx + 2250, VorteilsGeld.top(), 900, VorteilsGeld.height());
    Bezeichnung35.setFontSize(7.5);
    Bezeichnung35.move(mx + 30, Bezeichnung35.top(), 2280, Bezeichnung35.height());
    VermLeistu.move(mx + 2310, VermLeistu.top(), 840, VermLeistu.height());
    NettoP.move(NettoE.left(), NettoE.top(), NettoE.width(), NettoE.height());
    ergebnisfeld(NettoP);
    NettoP.setVisible(false);
    for (platform::Control* c : std::initializer_list<platform::Control*>{&NettoE, &NettoP, &Bezeichnung16})
        c->setFontBold(true);
    beschriftungFolgt(VLBeschriftung, VL);
    zeile(Bezeichnung3, niftometer11, mx + 90, y, 2010, 1050);
    niftometer11.setFloodType(1);
    niftometer11.setBevelOuter(platform::Panel3D::BevelInset);
    y += Zeile;
    zeile(Bezeichnung18, niftometer22, mx + 90, y, 2010, 1050);
    niftometer22.setFloodType(1);
    niftometer22.setBevelOuter(platform::Panel3D::BevelInset);

    // Allowances and one-off payment, right column.
    const int rx = 6480;
    y = 1020;
    // Rows of two lines: some captions of the years are long.
    constexpr int Freibetragszeile = 390;
    Freibetragsrahmen.move(rx, y, 3060, 240 + 7 * Freibetragszeile + 60);
    y += 240;
    const Reihe freibetraege[] = {
        {Bezeichnung10, Werbungskosten},    {Bezeichnung28, Kinderfreibetraege},
        {Bezeichnung13, AlterWert},         {Bezeichnung5, Vorsorgepauschale},
        {Bezeichnung15, Grundfreibetrag},   {Bezeichnung12, Haushaltsfreibetrag},
        {Bezeichnung17, SummeFreibetraege},
    };
    for (const auto& r : freibetraege) {
        r.text.move(rx + 120, y, 1560, Freibetragszeile);
        r.text.setWordWrap(true);
        static_cast<QLabel*>(r.text.widget())->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        r.feld.move(rx + 1680, y + (Freibetragszeile - Hoehe) / 2, 1260, Hoehe);
        ergebnisfeld(r.feld);
        y += Freibetragszeile;
    }
    y = Freibetragsrahmen.top() + Freibetragsrahmen.height() + 90;
    EinmalText.move(rx + 120, y, 2820, 255);
    y += 270;
    for (int i = 0; i <= 7; ++i) {
        auto& p = Einmal.add(i, this);
        p.move(rx + 120 + (i % 2) * 1440, y + (i / 2) * 300, 1380, 285);
        ergebnisfeld(p);
        p.setVisible(false);
    }
    beschriftungFolgt(EinmalText, Einmal[0]);
    Gleitshape.move(rx + 120, 5700, 2820, 375);
    Gleitshape.setShape(platform::Shape::RoundedRectangle);
    Gleitshape.setVisible(false);
    Gleittext.move(rx + 180, 5760, 2700, 255);
    Gleittext.setAlignment(platform::AlignCenter);
    Gleittext.setBackStyle(0);
    Gleittext.setVisible(false);

    // Link boxes for remote readers: never shown.
    for (platform::TextBox* t : {&SteuernDDE, &DDEKi, &DDESoli}) {
        t->move(0, 0, 100, 100);
        t->setVisible(false);
    }

    lblStatus.move(60, 7560, 9480, 300);
    lblStatus.setBevelOuter(platform::Panel3D::BevelInset);
    lblStatus.setAlignment(platform::Panel3D::LeftMiddle);
    setStatusPanel(&lblStatus);
}

void LohnObenAnbinden() {
    rules::LohnObenSetzerRegistrieren([](bool oben) { platform::form<Lohn>().setTopmost(oben); });
}

} // namespace netpay_window
