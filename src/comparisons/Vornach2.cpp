/*
 * Shows one month's pay before and after a salary conversion, taking the figures from the store
 * behind vergleichswerte(). The constructor lays out the controls and attaches the handlers,
 * formLoad sets texts, colours and size, and anzeigen picks the starting route before the modal
 * loop. From then on Vergleichsweg and ZusageWahl decide which store column fills the after side,
 * while the tag of AGANschalt tells which of the two views is on. Some amounts are read back from
 * panel captions, so the store and the input panels must be filled before anzeigen is called.
 */
#include "comparisons/Vornach2.h"

#include "engine/Lohnwerte.h"
#include "netpay_window/LohnSteuerung.h"
#include "netpay_window/Lohndatei.h"
#include "netpay_window/Lohnstart.h"
#include "netpay_window/Vergleichsergebnisse.h"
#include "platform/Clipboard.h"
#include "platform/Dialoge.h"
#include "platform/Errors.h"
#include "platform/EventLoop.h"
#include "platform/Geometry.h"
#include "platform/Numbers.h"
#include "platform/Zoom.h"
#include "rules/BAVGrenzen.h"
#include "rules/Beitraege.h"
#include "rules/Betragstexte.h"
#include "rules/Grundwerte.h"
#include "rules/Hilfsroutinen.h"
#include "rules/Jahrescodes.h"
#include "rules/Lohnsteuer.h"
#include "rules/Rechenjahr.h"
#include "storage/Einstellungsdatei.h"

#include <QImage>

namespace comparisons {

using namespace platform;
using netpay_window::vergleichswerte;

namespace {

// Measures are in twips, 15 to the pixel: the inner area of 5670 by 8325 becomes 378 by 555 pixels
// in aufbauen.
constexpr int Innenbreite = 5670;
constexpr int Innenhoehe = 8325;
constexpr int Panelbreite = 1845;
constexpr int Panelhoehe = 300;
constexpr int Spalte0 = 1770;
constexpr int Spalte1 = 3720;
constexpr int Beschriftungsbreite = 1650;
// Colour values hold blue in the high byte and red in the low one, so 0xC00000 is a dark blue and
// 0x0000C0 a dark red.
constexpr OleColor Dunkelblau = 0xC00000;
constexpr OleColor Hellblau = 0xFFFFC0;
constexpr OleColor Grau = 0xE0E0E0;
constexpr OleColor Rotbraun = 0x0000C0;
constexpr const char* Arbeitnehmersicht = "A r b e i t n e h m e r s i c h t";
constexpr const char* Arbeitgebersicht = "A r b e i t g e b e r s i c h t";

// A panel's amount, 0 when it shows none (a window not yet filled).
double panelwert(const Panel3D& p) {
    // The last three characters are cut off unread, so a caption must carry exactly three
    // characters after the amount; with fewer, digits would be lost. Text that doesn't parse
    // counts as 0, just like a caption that is too short.
    const QString t = p.caption();
    if (t.size() < 3) return 0;
    return parseNumber(t.left(t.size() - 3)).value_or(0.0);
}

QString fmt(double wert) {
    return rules::BetragFormat(wert);
}

QString fmt(Currency wert) {
    return rules::BetragFormat(wert);
}

// The view is kept in the button's tag: "1" is the employer's view, and anything else, even text
// that is no number, counts as the employee's.
bool arbeitgeberansicht(const CommandButton& schalter) {
    return parseNumber(schalter.tag()).value_or(0.0) == 1.0;
}

} // namespace

double Zusagegrenze(std::int16_t rechenjahr) {
    return rules::BAVVierProzent(rechenjahr);
}

// The title set here is provisional; ladenJahrUndTexte replaces it with one that ends in the
// calculation year.
Vornach2::Vornach2(QWidget* parent) : Form(parent) {
    setCaption(QStringLiteral("Vorher-Nachher-Vergleich mit VWL-Auflösung"));
    aufbauen();
}

Vornach2::~Vornach2() = default;

// Places every control and creates the elements of the control arrays, which don't exist before
// their add call; indexing one earlier would fail. The handlers are attached at the very end, so
// no step of the layout can run them.
void Vornach2::aufbauen() {
    resize(Innenbreite / 15, Innenhoehe / 15);
    setBorderStyle(3);

    KopfText.move(90, 60, 5475, 315);
    KopfText.setAlignment(AlignCenter);
    KopfText.setFontBold(true);
    Label2.move(90, 480, Beschriftungsbreite, 255);
    NamePers.move(Spalte0, 450, 3795, 315);
    NamePers.setFontBold(true);
    MerkNamVergl.move(1800, 810, 3405, 225);
    Bezeichnung4.move(90, 1080, Beschriftungsbreite, 255);
    BruttoEinkommen.move(Spalte0, 1050, Panelbreite, Panelhoehe);
    Label3.move(3690, 1110, 600, 195);
    Zusag.add(0, Parent(this), QStringLiteral("<")).move(4320, 1110, 435, 195);
    Zusag.add(1, Parent(this), QStringLiteral("=> 2005")).move(4770, 1110, 870, 195);
    Zusag[0].setTag(QStringLiteral(
        "DBTTip:Aktivieren, falls Zusage vor 2005 erfolgte oder bereits eine DV nach §40b EStG "
        "besteht!"));
    Zusag[1].setTag(QStringLiteral(
        "DBTTip:Aktivieren, wenn Zusage nach 1.1.2005 erfolgte und keine DV nach §40b EStG besteht!"));
    Label5.move(90, 1410, Beschriftungsbreite, 255);
    AGVWLZu.move(Spalte0, 1380, Panelbreite, Panelhoehe);
    AGZUBAV.move(Spalte1, 1380, Panelbreite, Panelhoehe);

    Shape1.move(30, 1740, 3615, 975);
    Shape1.setBackStyle(1);
    Shape1.setBackColor(Grau);
    Shape1.setBorderColor(Grau);
    StKlasse.move(90, 1830, 1695, 255);
    GKVsatz.move(1800, 1830, 1815, 255);
    Kirchsatz.move(90, 2130, 1695, 255);
    Bundland.move(1800, 2130, 1815, 255);
    Umw.move(90, 2430, 3525, 255);
    // These labels lie on the grey box: a transparent background lets its colour show through, and
    // the z-order call keeps them in front of it.
    for (Label* l : {&StKlasse, &GKVsatz, &Kirchsatz, &Bundland, &Umw}) {
        l->setBackStyle(0);
        l->zOrder(0);
    }
    Label1.move(Spalte1, 1770, Panelbreite, 255);
    Combo1.move(Spalte1, 2010, Panelbreite, 315);
    // Stays hidden until ladenJahrUndTexte has filled the list for the calculation year.
    Combo1.setVisible(false);
    // Only element 1 is created, as there is no conversion amount before the conversion. Effektiv
    // and NettoMehr below are built the same way, so index 0 must not be used on these three.
    SonstigZuegli.add(1, Parent(this)).move(Spalte1, 2400, Panelbreite, Panelhoehe);

    Label7.move(Spalte0, 2790, 3795, 315);
    Label7.setAlignment(AlignCenter);
    Label7.setFontBold(true);
    GKVText.move(90, 3180, Beschriftungsbreite, 255);
    Label6.move(Spalte0, 3180, 600, 255);
    GKVvor.move(2400, 3180, 1215, 255);
    Label8.move(Spalte1, 3180, 600, 255);
    GKVnach.move(4350, 3180, 1215, 255);
    for (Label* l : {&Label6, &Label8})
        l->setForeColor(ColorBlue);
    for (Label* l : {&GKVvor, &GKVnach}) {
        l->setForeColor(Rotbraun);
        l->setAlignment(AlignRight);
    }
    for (Label* l : {&GKVText, &GKVvor, &GKVnach})
        l->setVisible(false);

    struct Reihe {
        Label* beschriftung;
        ControlArray<Panel3D>* spalten;
        int oben;
    };
    // One entry for each row of the comparison, with its top edge in twips. The loop gives each
    // array element 0 for the before column and element 1 for the after column, which is the
    // meaning of these indexes throughout the class.
    const Reihe reihen[] = {
        {&Bezeichnung2, &Steuern, 3480},
        {&Bezeichnung22, &SoliBei, 3810},
        {&Bezeichnung14, &KirchSteuer, 4140},
        {&Bezeichnung38, &PauschAnz, 4470},
        {&Bezeichnung7, &KrankBei, 4800},
        {&Bezeichnung8, &RentBei, 5130},
        {&Bezeichnung11, &ArbeitslosBei, 5460},
        {&Bezeichnung21, &PflegeBei, 5790},
        {&Label4, &VWL, 6120},
        {&Bezeichnung16, &NettoE, 6480},
    };
    for (const Reihe& r : reihen) {
        r.beschriftung->move(90, r.oben + 30, Beschriftungsbreite, 255);
        r.spalten->add(0, Parent(this)).move(Spalte0, r.oben, Panelbreite, Panelhoehe);
        r.spalten->add(1, Parent(this)).move(Spalte1, r.oben, Panelbreite, Panelhoehe);
    }
    Bezeichnung16.setFontBold(true);
    // Two lines for the long captions of the employer's view.
    Netauf.move(90, 6780, 3570, 405);
    Netauf.setBackStyle(0);
    Netauf.setWordWrap(true);
    Effektiv.add(1, Parent(this)).move(Spalte1, 6810, Panelbreite, Panelhoehe);
    Eff.move(2625, 7200, 1000, 255);
    NettoMehr.add(1, Parent(this)).move(Spalte1, 7140, Panelbreite, Panelhoehe);
    for (Panel3D* p : {&Effektiv[1], &NettoMehr[1]}) {
        p->setFontBold(true);
        p->setForeColor(Dunkelblau);
        p->setBackColor(ColorWhite);
    }
    auto rechts = [](int, Panel3D& p) {
        p.setAlignment(Panel3D::RightMiddle);
        p.setBevelOuter(Panel3D::BevelInset);
    };
    for (auto* a : {&Steuern, &SoliBei, &KirchSteuer, &PauschAnz, &KrankBei, &RentBei, &ArbeitslosBei,
                    &PflegeBei, &VWL, &NettoE, &Effektiv, &NettoMehr, &SonstigZuegli})
        a->forEach(rechts);
    for (Panel3D* p : {&BruttoEinkommen, &AGVWLZu, &AGZUBAV}) {
        p->setAlignment(Panel3D::RightMiddle);
        p->setBevelOuter(Panel3D::BevelInset);
    }

    // The index, not the position, decides what a button does in Befehl1_Click; from left to right
    // the indexes run 2, 3, 1, 0.
    Befehl1.add(2, Parent(this), QStringLiteral("&Drucken")).move(120, 7500, 900, 345);
    Befehl1.add(3, Parent(this), QStringLiteral("&Fensterbild kopieren")).move(1080, 7500, 1750, 345);
    Befehl1.add(1, Parent(this), QStringLiteral("&Tabellentext kopieren")).move(2880, 7500, 1750, 345);
    Befehl1.add(0, Parent(this), QStringLiteral("&Schließen")).move(4680, 7500, 900, 345);
    AGANschalt.move(120, 7920, 5460, 345);
    // Starts in the employee's view; the tag and the colours set next have to agree with the
    // starting caption of Label7.
    AGANschalt.setTag(QStringLiteral("0"));
    ansichtsfarben(Dunkelblau, Hellblau);

    Combo1.onClick = [this] { Combo1_Click(); };
    Zusag.onClick = [this](int i) { Zusag_Click(i); };
    AGANschalt.onClick = [this] { AGANschalt_Click(); };
    Befehl1.onClick = [this](int i) { Befehl1_Click(i); };
    MerkNamVergl.onClick = [this] { MerkNamVergl_Click(); };
    onUnload = [this](int& cancel) { Form_Unload(cancel); };
}

// --- load ---------------------------------------------------------------------------

void Vornach2::formLoad() {
    // Form_Unload holds the counterpart of this call. ladenGroesse comes last because
    // ladenJahrUndTexte may still shorten the window, and the scaling works from the final height.
    rules::LohnNichtOben();
    rules::FormZentrieren(*this);
    setWindowIcon(netpay_window::lohnSteuerung().symbol());
    ladenJahrUndTexte();
    ladenFarben();
    ladenGroesse();
}

void Vornach2::ladenJahrUndTexte() {
    const auto& g = rules::grundwerte();
    const auto& s = netpay_window::lohnstartwerte();
    const auto& e = engine::lohneingaben();
    const auto& v = vergleichswerte();
    const std::int16_t y = g.Rechenjahr;

    // Rechenjahr counts from 1900: 117 puts 2017 over the before column and 2018 over the after
    // column. Without the change to the following year both labels stay empty and hidden.
    const bool folgejahr = s.FolgejahrAbfrage == -1 && y < rules::jahr2021;
    Label6.setCaption(folgejahr ? QString::number(y + 1900) : QString());
    Label8.setCaption(folgejahr ? QString::number(y + 1901) : QString());
    Label6.setVisible(folgejahr);
    Label8.setVisible(folgejahr);

    // Without the view button its 345 twips at the bottom are dropped as well, which leaves (8325
    // - 345) / 15 = 532 pixels of height.
    if (s.AGEffektAus == 1) {
        AGANschalt.setVisible(false);
        resize(QWidget::width(), (Innenhoehe - 345) / 15);
        setBorderStyle(3);
    }
    KopfText.setText(v.OhneVWLAufloesung == 0 && e.VLUeberweisung != Currency{}
                         ? QStringLiteral("Aufwendungen zur Entgeltumwandlung bei VWL-Auflösung")
                         : QStringLiteral("Aufwendungen zur Entgeltumwandlung"));

    // The order must match the Weg constants, since the list index is used directly as the route
    // and as the store column. The sixth entry exists only for years after 2004, so index 5 is not
    // valid before that.
    for (const char* weg :
         {"DV §40b", "Unterstützungskasse", "Pensionskasse", "Pensionsfonds", "Lebensarbeitszeitkonto"})
        Combo1.addItem(QString::fromUtf8(weg));
    if (y > rules::jahr2004) Combo1.addItem(QStringLiteral("DV §3 Nr. 63"));
    Combo1.setVisible(true);

    // A stored route that is no whole number of the list gives the first route.
    const QString wahl = storage::Einstellungsdatei().text(storage::ini::Wahl);
    // Text such as "2,5", a negative number or one above 5 ends up as route 0. A stored 5 passes
    // here even when the list has only five entries; Form_Activate puts that right once the year
    // is checked.
    const auto zahl = parseNumber(wahl);
    Vergleichsweg = zahl && *zahl == Int(*zahl) && *zahl >= 0 && *zahl <= WegDV363 ? std::int16_t(*zahl) : 0;

    bundlandSetzen();
    const auto& bw = rules::beitragswerte();
    const QString satz = formatFixed(bw.KVSatz, 1, false);
    // After 2014 the caption is written anew with the additional rate of the year. The two older
    // branches, like Kirchsatz below, append to the caption the label was created with, so they
    // rely on running once per window. The fixed 0,9 % starts with July 2005: month 6 of that year
    // goes without it, month 7 has it.
    if (y > rules::jahr2014)
        GKVsatz.setCaption(QStringLiteral("GKV-Satz: ") + satz + QStringLiteral("%+") + str(bw.KVZusatzsatz) +
                           QStringLiteral("%"));
    else if ((y == rules::jahr2005 && g.Rechenmonat > 6) || y > rules::jahr2005)
        GKVsatz.setCaption(GKVsatz.caption() + satz + QStringLiteral("%+0,9%"));
    else
        GKVsatz.setCaption(GKVsatz.caption() + satz + QStringLiteral("%"));
    Kirchsatz.setCaption(Kirchsatz.caption() + formatFixed(e.Kirchensteuersatz, 0, false) +
                         QStringLiteral("%"));

    const QString titel = v.OhneVWLAufloesung != 0
                              ? QStringLiteral("Vorher-Nachher-Vergleich")
                              : QStringLiteral("Vorher-Nachher-Vergleich mit VWL-Auflösung");
    setCaption(titel + QStringLiteral(" - ") + QString::number(y + 1900));
}

// Runs after aufbauen and so replaces the colours NettoE received there, while Label7 keeps them.
// Effektiv and NettoMehr are left out and stay dark blue on white.
void Vornach2::ladenFarben() {
    const auto s = netpay_window::lohnSteuerung();
    auto farben = [&s](Panel3D& p, int grund, int text) {
        p.setBackColor(s.farbe(grund));
        p.setForeColor(s.farbe(text));
    };
    farben(BruttoEinkommen, 0, 2);
    farben(SonstigZuegli[1], 0, 3);
    farben(AGVWLZu, 0, 1);
    farben(AGZUBAV, 0, 1);
    for (auto* a : {&Steuern, &SoliBei, &KirchSteuer, &PauschAnz, &KrankBei, &RentBei, &ArbeitslosBei,
                    &PflegeBei, &VWL, &NettoE})
        for (int i : {0, 1})
            farben((*a)[i], 0, 1);
}

void Vornach2::ladenGroesse() {
    const auto& a = netpay_window::lohnanbindung();
    const int bildschirm = a.Bildschirmhoehe ? a.Bildschirmhoehe() : screenHeightTwips();
    // Only the inner area grows by half; title bar and frame keep their size. With a height of
    // 9000 and an inner height of 8400 this gives 600 + 12600 = 13200 twips. The test below uses
    // the stricter 1.5 * 9000 = 13500, so a screen of 14400 allows the enlargement.
    const double gross = (height() - scaleHeight()) + 1.5 * scaleHeight();
    if (1.5 * height() <= bildschirm) {
        if (gross >= bildschirm) return;
        if (netpay_window::lohnSteuerung().vergroessert()) {
            // The border is made sizable and the scaler is created and enabled before width and
            // height change. The scaler is built only once and kept for later calls.
            setBorderStyle(2);
            if (!ActiveResize1) ActiveResize1 = std::make_shared<ResizeScaler>(*this);
            ActiveResize1->setEnabled(true);
            setWidth(int(width() - scaleWidth() + 1.5 * scaleWidth()));
            setHeight(int(gross));
        }
    }
    rules::FormZentrieren(*this);
}

QString Vornach2::bundlandSetzen() {
    const auto& je = rules::jahreseingaben();
    const QStringList& laender = rules::hilfswerte().Bundeslaender;
    // The list of Länder is addressed with an offset of 6 when Rechtskreis is 0: Landnummer 2 then
    // reads entry 8, otherwise entry 2. An index outside the list gives an empty caption instead
    // of a failure.
    const int i = je.Rechtskreis != 0 ? je.Landnummer : je.Landnummer + 6;
    Bundland.setCaption(laender.value(i));
    return Bundland.caption();
}

// --- showing -------------------------------------------------------------------------

void Vornach2::anzeigen() {
    // Called directly so that route, columns and headings are set before the window appears;
    // showModal then holds the caller until it is closed.
    Form_Activate();
    showModal();
}

void Vornach2::Form_Activate() {
    const auto& g = rules::grundwerte();
    const auto& s = netpay_window::lohnstartwerte();
    auto& d = netpay_window::lohndateiwerte();
    const auto& v = vergleichswerte();
    doEvents();
    // Tax class 6 allows only the Unterstützungskasse and the Lebensarbeitszeitkonto here. The
    // correction has to come before the list is set, so that list, columns and Vergleichsweg start
    // from the same route.
    if (rules::steuerwerte().LStKlasse == 6 && Vergleichsweg != WegUKasse && Vergleichsweg != WegLAZ) {
        MsgBox(QStringLiteral("Bei Steuerklasse 6 keine BAV über Direktversicherung, Pensionskasse oder\r"
                              "Pensionsfonds möglich (kein erstes Dienstverhältnis)!"),
               vbCritical, QStringLiteral("Berechnung nicht zulässig!"));
        MsgBox(QStringLiteral("Es wird auf U-Kasse geschaltet!"), vbCritical, QStringLiteral("Korrektur!"));
        Vergleichsweg = WegUKasse;
    }
    // The list has no entry above WegLAZ before 2005, so a remembered route 5 falls back to the
    // first one.
    if (g.Rechenjahr < rules::jahr2005 && Vergleichsweg > WegLAZ) Vergleichsweg = WegDV40b;
    Combo1.setListIndex(Vergleichsweg);
    // Each activation starts with a commitment from 2005 on. With that choice the store column
    // equals the route, which is why Vergleichsweg can be passed to spalteNachherZeigen directly.
    Zusag[1].setValue(true);
    ZusageWahl = 1;
    label_anzeigen(Vergleichsweg);
    spalteNachherZeigen(Vergleichsweg);
    if (d.VergleichKopfMerken == 1) {
        if (d.VergleichKopftext.isEmpty())
            d.VergleichKopftext = QStringLiteral("Aufwandsbetrachtung zur Entgeltumwandlung");
        KopfText.setText(d.VergleichKopftext);
        NamePers.setText(d.VergleichName);
        MerkNamVergl.setValue(d.VergleichKopfMerken);
    }
    // With no amount to invest, the window shows merely the effect of the change of year, and all
    // controls about route and conversion amount disappear. The heading is set after the
    // remembered one and therefore wins over it: Rechenjahr 117 gives "Jahreswechseleffekt 2017
    // auf 2018".
    const bool jahreswechsel =
        v.VergleichAnlagebetrag == 0 && s.FolgejahrAbfrage == -1 && g.Rechenjahr <= rules::jahr2018;
    for (Control* c : std::initializer_list<Control*>{&Netauf, &Label1, &SonstigZuegli[1], &Combo1, &Umw})
        c->setVisible(!jahreswechsel);
    if (jahreswechsel) {
        const int jahr = g.Rechenjahr + 1900;
        KopfText.setText(QStringLiteral("Jahreswechseleffekt ") + QString::number(jahr) +
                         QStringLiteral(" auf ") + QString::number(jahr + 1));
    }
    // The employer's view overwrites both VWL panels with 0, and the store columns used here hold
    // no VWL text. These copies are what zurArbeitnehmersicht restores, so the panels must already
    // be filled at this point.
    VWLVorherText = VWL[0].caption();
    VWLNachherText = VWL[1].caption();
    doEvents();
    NamePers.setFocus();
}

// --- route, commitment and columns ------------------------------------------------------

int Vornach2::nachherSpalte() const {
    // The commitment counts on three routes only. Route 2 with ZusageWahl 0 gives column 7 and
    // with ZusageWahl 1 column 2; route 1 gives column 1 either way.
    const bool zusageRoute =
        Vergleichsweg == WegPensionskasse || Vergleichsweg == WegPensionsfonds || Vergleichsweg == WegDV363;
    return zusageRoute && ZusageWahl == 0 ? SpalteZusageVor2005 : Vergleichsweg;
}

// Copies ready-made texts without calculating. The column must not be negative, because the
// conversion to size_t would turn -1 into a huge index. VWL[1] is not touched, as it doesn't
// depend on the route.
void Vornach2::spalteNachherZeigen(int spalte) {
    const auto& e = vergleichswerte().Vergleichsergebnisse;
    const auto k = std::size_t(spalte);
    Steuern[1].setCaption(e.Steuern.at(k));
    SoliBei[1].setCaption(e.SoliBei.at(k));
    KirchSteuer[1].setCaption(e.KirchSteuer.at(k));
    PauschAnz[1].setCaption(e.PauschAnz.at(k));
    KrankBei[1].setCaption(e.KrankBei.at(k));
    RentBei[1].setCaption(e.RentBei.at(k));
    ArbeitslosBei[1].setCaption(e.ArbeitslosBei.at(k));
    PflegeBei[1].setCaption(e.PflegeBei.at(k));
    Effektiv[1].setCaption(e.Effektiv.at(k));
    NettoE[1].setCaption(e.NettoE.at(k));
    NettoMehr[1].setCaption(e.NettoMehr.at(k));
}

void Vornach2::label_anzeigen(int weg) {
    const std::int16_t y = rules::grundwerte().Rechenjahr;
    const bool zusageRoute = weg == WegPensionskasse || weg == WegPensionsfonds || weg == WegDV363;
    // The amount is read from the panel and has to exceed the limit: with a limit of 208, an
    // amount of 208 hides the options and 208.01 shows them. Hiding them leaves ZusageWahl as it
    // is.
    const bool zeigen = panelwert(SonstigZuegli[1]) > Zusagegrenze(y) && zusageRoute && y > rules::jahr2004;
    Zusag[ZusageWahl].setValue(true);
    Label3.setVisible(zeigen);
    Zusag[0].setVisible(zeigen);
    Zusag[1].setVisible(zeigen);
}

// Route DV §3 Nr. 63 knows no commitment before 2005.
void Vornach2::zusageOptionenSchalten() {
    // Leaving route DV §3 Nr. 63 only makes the first option available again; a choice of "<" made
    // earlier is not brought back.
    if (Vergleichsweg == WegDV363) {
        if (ZusageWahl == 0) Zusag[1].setValue(true);
        Zusag[0].setEnabled(false);
    } else {
        Zusag[0].setEnabled(true);
    }
}

void Vornach2::Combo1_Click() {
    // Runs for the employee's view, since the list is disabled while the employer's view is on.
    // That is why it may fill the after column from the store without asking for the view.
    if (rules::steuerwerte().LStKlasse == 6 && Combo1.listIndex() != WegLAZ &&
        Combo1.listIndex() != WegUKasse) {
        MsgBox(QStringLiteral("Bei Steuerklasse 6 keine BAV über Direktversicherung, Pensionskasse oder\r"
                              "Pensionsfonds möglich (kein erstes Dienstverhältnis)!"),
               vbCritical, QStringLiteral("Berechnung nicht zulässig!"));
        MsgBox(QStringLiteral("Es wird auf U-Kasse geschaltet!"), vbCritical, QStringLiteral("Korrektur!"));
        Combo1.setListIndex(WegUKasse);
    }
    // Both captions and Vergleichsweg are taken from the list after the correction for tax class
    // 6, so they name the route really in use. The column is chosen after zusageOptionenSchalten,
    // because the commitment has a say in it.
    Umw.setCaption(QStringLiteral("Anlagebetrag in ") + Combo1.text());
    Netauf.setCaption(QStringLiteral("Nettoaufwand für ") + Combo1.text());
    Vergleichsweg = std::int16_t(Combo1.listIndex());
    zusageOptionenSchalten();
    spalteNachherZeigen(nachherSpalte());
    label_anzeigen(Vergleichsweg);
}

void Vornach2::Zusag_Click(int index) {
    ZusageWahl = std::int16_t(index);
    // Vergleichsweg comes from the list index, which is negative when nothing is selected. Both
    // branches below use it to address the store, so it needs a valid value first.
    if (Vergleichsweg < 0) {
        MsgBox(QStringLiteral("SuperGAU"), vbOKOnly);
        Vergleichsweg = WegPensionskasse;
    }
    if (!arbeitgeberansicht(AGANschalt))
        spalteNachherZeigen(nachherSpalte());
    else
        arbeitgeberSummenZeigen();
}

// --- the two views ------------------------------------------------------------------------

void Vornach2::ansichtsfarben(OleColor text, OleColor grund) {
    // The two views swap the same pair of colours: dark blue on light blue for the employee, light
    // blue on dark blue for the employer.
    for (Control* c : std::initializer_list<Control*>{&Label7, &NettoE[0], &NettoE[1]}) {
        c->setForeColor(text);
        c->setBackColor(grund);
    }
}

// The employer's figures of the route shown: contributions, flat-rate taxes
// where the pay stays a mini job, and the personnel costs before and after
// with the flat-rate taxes. They come from the route's own column whatever
// commitment is chosen.
void Vornach2::arbeitgeberSummenZeigen() {
    const auto& e = engine::lohneingaben();
    const auto& v = vergleichswerte();
    const auto& ag = v.VergleichAGAnteile;
    const auto& vor = v.VorherWerte;
    const auto w = std::size_t(Vergleichsweg);
    const double G = panelwert(BruttoEinkommen);
    const double A = panelwert(SonstigZuegli[1]);

    Steuern[1].setCaption(fmt(0.0));
    SoliBei[1].setCaption(fmt(0.0));
    KirchSteuer[1].setCaption(fmt(0.0));
    // The mini-job test uses the pay left after the conversion, but deducts no more than 4 % of
    // the ceiling. With a gross of 600, an amount of 300 and a ceiling of 5000, c is 200 and 400
    // remain; a limit of 400 is still met, as equality counts.
    const double c = std::min(A, 0.04 * double(rules::BAVBezugsgrenze(rules::grundwerte().Rechenjahr)));
    const bool minijob = G - c <= double(rules::jahresparameter().Geringfuegigkeitsgrenze) &&
                         e.MiniJobSVArt != 3 && e.MiniJobRegel != 0;
    const Currency pauschalNach = minijob ? ag.Pauschal.at(w) : Currency{};
    PauschAnz[1].setCaption(fmt(pauschalNach));
    KrankBei[1].setCaption(fmt(ag.KV.at(w)));
    RentBei[1].setCaption(fmt(ag.RV.at(w)));
    ArbeitslosBei[1].setCaption(fmt(ag.AV.at(w)));
    PflegeBei[1].setCaption(fmt(ag.PV.at(w)));

    // The full gross stands in both sums, since a converted amount still costs the employer money.
    // VWLEnthalten works as a factor: 0 leaves the employer's VWL share out.
    const Currency basis = CCur(G) + e.VLArbeitgeberanteil * e.VWLEnthalten;
    const Currency nachher =
        basis + e.AGZuschussBAV + ag.KV.at(w) + ag.RV.at(w) + ag.AV.at(w) + ag.PV.at(w) + ag.Pauschal.at(w);
    const Currency vorher = basis + vor.AGKV + vor.AGRV + vor.AGAV + vor.AGPV + vor.AGPauschal;
    // The net pay panels carry the personnel costs in this view, and Effektiv their change. With a
    // basis of 3000, a subsidy of 20, contributions of 600 before and 560 after and no flat-rate
    // tax, 3580 stands against 3600 and Effektiv shows -20, a saving.
    NettoE[1].setCaption(fmt(nachher));
    NettoE[0].setCaption(fmt(vorher));
    Effektiv[1].setCaption(fmt(nachher - vorher));
}

void Vornach2::AGANschalt_Click() {
    // Each of the two functions writes the tag the other one waits for, so the button toggles. A
    // tag other than these two does nothing.
    if (AGANschalt.tag() == QStringLiteral("0"))
        zurArbeitgebersicht();
    else if (AGANschalt.tag() == QStringLiteral("1"))
        zurArbeitnehmersicht();
}

void Vornach2::zurArbeitgebersicht() {
    const auto& e = engine::lohneingaben();
    const auto& vor = vergleichswerte().VorherWerte;
    Label7.setCaption(QString::fromUtf8(Arbeitgebersicht));
    ansichtsfarben(Hellblau, Dunkelblau);
    AGANschalt.setCaption(QStringLiteral("&") + QString::fromUtf8(Arbeitnehmersicht));
    Bezeichnung16.setCaption(QStringLiteral("Personalkosten"));
    Combo1.setEnabled(false);
    Eff.setVisible(false);
    NettoMehr[1].setVisible(false);
    Vergleichsweg = std::int16_t(Combo1.listIndex());
    Netauf.setCaption(QStringLiteral("Personalkostenänderung ") + Combo1.text());
    // The commitment goes back to 2005 or later on every change to this view. It has to happen
    // before arbeitgeberSummenZeigen, which then writes the final figures of the after column.
    Zusag[1].setValue(true);
    ZusageWahl = 1;
    label_anzeigen(Vergleichsweg);

    // Fills the after column and also NettoE[0]; the lines below supply the remaining before
    // panels. The employee's deductions and VWL are shown as 0 here because they are no cost of
    // the employer's own.
    arbeitgeberSummenZeigen();
    VWL[1].setCaption(fmt(0.0));
    Steuern[0].setCaption(fmt(0.0));
    SoliBei[0].setCaption(fmt(0.0));
    KirchSteuer[0].setCaption(fmt(0.0));
    const double G = panelwert(BruttoEinkommen);
    // The before column tests the whole gross, without deducting a conversion amount. Above the
    // limit, or without a mini-job rule, the text stored for the before column is shown unchanged.
    if (e.MiniJobRegel != 0 && G <= double(rules::jahresparameter().Geringfuegigkeitsgrenze))
        PauschAnz[0].setCaption(fmt(vor.AGPauschal));
    else
        PauschAnz[0].setCaption(vor.PauschAnz);
    VWL[0].setCaption(fmt(0.0));
    KrankBei[0].setCaption(fmt(vor.AGKV));
    RentBei[0].setCaption(fmt(vor.AGRV));
    ArbeitslosBei[0].setCaption(fmt(vor.AGAV));
    PflegeBei[0].setCaption(fmt(vor.AGPV));
    // Set last: until this point a Zusag_Click would still be treated as one in the employee's
    // view.
    AGANschalt.setTag(QStringLiteral("1"));
}

void Vornach2::vorherAusMerkwerten() {
    // Undoes what the employer's view wrote into the before column. The store keeps these texts
    // unchanged, so switching to and fro loses nothing; VWL is missing here because the form
    // restores it from its own copies.
    const auto& vor = vergleichswerte().VorherWerte;
    Steuern[0].setCaption(vor.Steuern);
    SoliBei[0].setCaption(vor.SoliBei);
    KirchSteuer[0].setCaption(vor.KirchSteuer);
    PauschAnz[0].setCaption(vor.PauschAnz);
    KrankBei[0].setCaption(vor.KrankBei);
    RentBei[0].setCaption(vor.RentBei);
    ArbeitslosBei[0].setCaption(vor.ArbeitslosBei);
    PflegeBei[0].setCaption(vor.PflegeBei);
    NettoE[0].setCaption(vor.NettoE);
}

// Returns from the employer's view by refilling both columns rather than recalculating. The tag is
// reset before zusageOptionenSchalten may change an option, so a Zusag_Click from there takes the
// employee's branch. ZusageWahl is kept from the employer's view, and nachherSpalte picks the
// column accordingly.
void Vornach2::zurArbeitnehmersicht() {
    Label7.setCaption(QString::fromUtf8(Arbeitnehmersicht));
    ansichtsfarben(Dunkelblau, Hellblau);
    AGANschalt.setCaption(QStringLiteral("&") + QString::fromUtf8(Arbeitgebersicht));
    Bezeichnung16.setCaption(QStringLiteral("Nettoentgelt"));
    AGANschalt.setTag(QStringLiteral("0"));
    Combo1.setEnabled(true);
    Eff.setVisible(true);
    NettoMehr[1].setVisible(true);
    Umw.setCaption(QStringLiteral("Anlagebetrag in ") + Combo1.text());
    Netauf.setCaption(QStringLiteral("Nettoaufwand für ") + Combo1.text());
    Vergleichsweg = std::int16_t(Combo1.listIndex());
    zusageOptionenSchalten();
    spalteNachherZeigen(nachherSpalte());
    vorherAusMerkwerten();
    VWL[0].setCaption(VWLVorherText);
    VWL[1].setCaption(VWLNachherText);
    label_anzeigen(Vergleichsweg);
}

// --- buttons ------------------------------------------------------------------------------------

void Vornach2::Befehl1_Click(int index) {
    switch (index) {
    case 0: {
        // A route without a selection is replaced before saving, so that the stored number is one
        // ladenJahrUndTexte accepts at the next start.
        if (Vergleichsweg < 0) Vergleichsweg = WegPensionskasse;
        storage::Einstellungsdatei().schreibenZahl(storage::ini::Wahl, Vergleichsweg);
        auto& d = netpay_window::lohndateiwerte();
        // Heading and name are taken from the text boxes at this moment, before the window is
        // unloaded, and only if the check box asks for it; Form_Activate puts them back the next
        // time.
        if (d.VergleichKopfMerken == 1) {
            d.VergleichKopftext = KopfText.text();
            d.VergleichName = NamePers.text();
        }
        unload();
        break;
    }
    case 1:
        // Only a RuntimeError is reported here; any other exception leaves the handler. The
        // clipboard is cleared after the text has been built, never before.
        try {
            TabelleZAVWL();
        } catch (const RuntimeError& f) {
            // The clipboard keeps what it held.
            MsgBox(QStringLiteral("Der Tabellentext konnte nicht erstellt werden.\r") + f.description(),
                   vbCritical, QStringLiteral("Fehler"));
            return;
        }
        clearClipboard();
        setClipboardText(Tabellentext);
        break;
    case 2:
        Fein_DruckenVWL();
        break;
    case 3:
        fensterbildKopieren();
        break;
    default:
        break;
    }
}

// The switches stay out of the picture.
void Vornach2::fensterbildKopieren() {
    // The visibility found is put back afterwards instead of simply switching both on, because
    // AGANschalt may have been hidden for good when the window was loaded.
    const bool merk = MerkNamVergl.visible();
    const bool schalter = AGANschalt.visible();
    MerkNamVergl.setVisible(false);
    AGANschalt.setVisible(false);
    doEvents();
    setClipboardImage(grab().toImage());
    doEvents();
    MerkNamVergl.setVisible(merk);
    AGANschalt.setVisible(schalter);
}

void Vornach2::MerkNamVergl_Click() {
    // Records just the wish to remember; the texts themselves are collected when the close button
    // is pressed.
    netpay_window::lohndateiwerte().VergleichKopfMerken = std::int16_t(MerkNamVergl.value());
}

void Vornach2::Form_Unload(int&) {
    // Never cancels the closing and saves nothing: route, heading and name are stored by the close
    // button in Befehl1_Click.
    hideForm();
    if (rules::hilfswerte().LohnImVordergrund != 0) rules::LohnObenHalten();
}

} // namespace comparisons
