/*
 * Shows comparison results side by side in one of four layouts: routes, pay raises, working-time
 * account or yearly statistics. The panels of every row type are created hidden in the
 * constructor, so the collectors can write captions into them before the window is shown. Opening
 * a view copies the stored columns where the layout uses the store, chooses headings and rows, and
 * then positions and reveals just the panels needed. Size, zoom and centring follow in that order,
 * since each depends on the one before. The window is then shown modally, and its button unloads
 * it.
 */
#include "netpay_window/Vergleichsfenster.h"

#include "engine/Lohnwerte.h"
#include "netpay_window/Lohn.h"
#include "netpay_window/Lohnstart.h"
#include "netpay_window/Vergleichsergebnisse.h"
#include "platform/Geometry.h"
#include "platform/Zoom.h"
#include "rules/BAVGrenzen.h"
#include "rules/Betragstexte.h"
#include "rules/Grundwerte.h"
#include "rules/Hilfsroutinen.h"
#include "rules/Jahrescodes.h"

namespace netpay_window {

using namespace platform;

namespace {

// Lengths are in twips; platzieren divides by 15 to get the pixels of the window size.
constexpr int Rand = 120;
constexpr int Beschriftungsbreite = 2040;
constexpr int Spaltenbreite = 1425;
constexpr int Spaltenabstand = 30;
constexpr int Zeilenhoehe = 285;
constexpr int Zeilenabstand = 30;
constexpr int Kopfhoehe = 450; // two-line column headings
constexpr int Anfang = 540;    // below the gross
constexpr int SpaltenProBlock = 8;
constexpr OleColor Dunkelblau = 0xC00000;

// The remainder makes a second block start again at the left. Column 9 gets 120 + 2040 + 1 * 1455
// = 3615, the same position as column 1.
int spaltenLinks(int c) {
    return Rand + Beschriftungsbreite + (c % SpaltenProBlock) * (Spaltenbreite + Spaltenabstand);
}

} // namespace

Vergleichsfenster::Vergleichsfenster(QWidget* parent) : Form(parent) {
    setCaption(QStringLiteral("Vergleich"));
    // Every array gets its full set of panels whatever view is opened later, because the view is
    // not known yet when the collectors fill the window.
    for (auto* a : alleSpalten())
        for (int c = 0; c < Spaltenzahl; ++c) {
            Panel3D& p = a->add(c, Parent(this));
            p.setBevelOuter(Panel3D::BevelInset);
            p.setAlignment(Panel3D::RightMiddle);
            p.setBackColor(ColorWhite);
            p.setVisible(false);
        }
    for (int c = 0; c < Spaltenzahl; ++c) {
        Label& k = Spaltenkopf.add(c, Parent(this));
        k.setAlignment(AlignCenter);
        k.setWordWrap(true);
        k.setFontBold(true);
        k.setVisible(false);
    }
    Bezeichnung4.setFontBold(true);
    BruttoEinkommen.setBevelOuter(Panel3D::BevelInset);
    BruttoEinkommen.setAlignment(Panel3D::RightMiddle);
    BruttoEinkommen.setBackColor(ColorWhite);
    BruttoEinkommen.setFontBold(true);
    Grenzung.setWordWrap(true);
    Grenzung.setForeColor(Dunkelblau);
    Befehl1.setCancel(true);
    Befehl1.onClick = [this] { Befehl1_Click(); };
}

Vergleichsfenster::~Vergleichsfenster() = default;

void Vergleichsfenster::formLoad() {
    if (windows().isLoaded<Lohn>()) setWindowIcon(form<Lohn>().windowIcon());
}

// The constructor creates panels for the arrays listed here and platzieren hides them. An array
// missing from the list would have no panels to fill, and one used in zeilen must therefore appear
// here too.
std::vector<ControlArray<Panel3D>*> Vergleichsfenster::alleSpalten() {
    return {&Steuern,       &SoliBei,    &KirchSteuer,   &PauschAnz, &KrankBei, &RentBei,
            &ArbeitslosBei, &PflegeBei,  &SonstigZuegli, &NettoE,    &NettoP,   &Effektiv,
            &NettoMehr,     &NettoPMehr, &Brutto,        &Kindergeld};
}

// Returns the rows of a view from top to bottom, each with its label and the array that supplies
// its panels. The pointers refer to members of this window, so the result must not outlive it. One
// array can carry different meanings: Effektiv is the gross in the raise layout and the net cost
// elsewhere, and NettoP is the total paid in for the LAZ layout. The labels have to match what
// spaltenrestFuellen writes in the corresponding mode.
std::vector<Vergleichsfenster::Zeile> Vergleichsfenster::zeilen(Vergleichsansicht ansicht) {
    const std::vector<Zeile> abzuege = {
        {QStringLiteral("Lohnsteuer"), &Steuern},
        {QStringLiteral("Solidaritätszuschlag"), &SoliBei},
        {QStringLiteral("Kirchensteuer"), &KirchSteuer},
        {QStringLiteral("Pauschalsteuern"), &PauschAnz},
        {QStringLiteral("Krankenversicherung"), &KrankBei},
        {QStringLiteral("Rentenversicherung"), &RentBei},
        {QStringLiteral("Arbeitslosenversicherung"), &ArbeitslosBei},
        {QStringLiteral("Pflegeversicherung"), &PflegeBei},
    };
    std::vector<Zeile> z;
    auto dazu = [&z](std::vector<Zeile> teil) { z.insert(z.end(), teil.begin(), teil.end()); };
    switch (ansicht) {
    case Vergleichsansicht::Wege:
        dazu(abzuege);
        dazu({{QStringLiteral("Vorsorgebeitrag"), &SonstigZuegli},
              {QStringLiteral("Nettoauszahlung"), &NettoE},
              {QStringLiteral("Vorteil gegenüber Netto"), &NettoMehr},
              {QStringLiteral("Nettoaufwand"), &Effektiv},
              {QStringLiteral("Personalkosten"), &NettoP},
              {QStringLiteral("Personalkosten-Differenz"), &NettoPMehr}});
        break;
    case Vergleichsansicht::Lohnerhoehung:
        dazu({{QStringLiteral("Bruttoentgelt"), &Effektiv}, {QStringLiteral("Erhöhung"), &SonstigZuegli}});
        dazu(abzuege);
        dazu({{QStringLiteral("Nettoauszahlung"), &NettoE}, {QStringLiteral("Personalkosten"), &NettoP}});
        break;
    case Vergleichsansicht::LAZ:
        dazu(abzuege);
        dazu({{QStringLiteral("Einzahlung"), &SonstigZuegli},
              {QStringLiteral("Nettoauszahlung"), &NettoE},
              {QStringLiteral("Nettoaufwand"), &Effektiv},
              {QStringLiteral("Einzahlung gesamt"), &NettoP}});
        break;
    case Vergleichsansicht::Statistik:
        z.push_back({QStringLiteral("Bruttoentgelt"), &Brutto});
        dazu(abzuege);
        dazu({{QStringLiteral("Nettoauszahlung"), &NettoE},
              {QStringLiteral("Personalkosten"), &NettoP},
              {QStringLiteral("Kindergeld"), &Kindergeld}});
        break;
    }
    return z;
}

// The taxes and contributions of store column k in window column c.
void Vergleichsfenster::abzuegeFuellen(int c, std::size_t k) {
    // Window and store column are separate arguments because the route layout is shifted by one,
    // while the statistics use the same number for both.
    const auto& e = vergleichswerte().Vergleichsergebnisse;
    Steuern[c].setCaption(e.Steuern.at(k));
    SoliBei[c].setCaption(e.SoliBei.at(k));
    KirchSteuer[c].setCaption(e.KirchSteuer.at(k));
    PauschAnz[c].setCaption(e.PauschAnz.at(k));
    KrankBei[c].setCaption(e.KrankBei.at(k));
    RentBei[c].setCaption(e.RentBei.at(k));
    ArbeitslosBei[c].setCaption(e.ArbeitslosBei.at(k));
    PflegeBei[c].setCaption(e.PflegeBei.at(k));
}

// The route columns and the years come from the store; column 0 of the route
// layout is the reference the collectors wrote into the window itself.
void Vergleichsfenster::ausSpeicherFuellen(Vergleichsansicht ansicht) {
    const auto& e = vergleichswerte().Vergleichsergebnisse;
    // The raise and LAZ layouts match neither branch: their captions were written straight into
    // the window by the collectors and must not be overwritten.
    if (ansicht == Vergleichsansicht::Wege) {
        // Window column 1 takes store column 0, and so on up to window column 7 from store column
        // 6. Store column 7 is not copied, since the reference already stands in window column 0.
        for (int c = 1; c < 8; ++c) {
            const auto k = std::size_t(c - 1);
            abzuegeFuellen(c, k);
            SonstigZuegli[c].setCaption(e.Beitrag[k]);
            NettoE[c].setCaption(e.NettoE[k]);
            NettoMehr[c].setCaption(e.NettoMehr[k]);
            Effektiv[c].setCaption(e.Effektiv[k]);
            NettoP[c].setCaption(e.NettoP[k]);
            NettoPMehr[c].setCaption(e.NettoPMehr[k]);
        }
    } else if (ansicht == Vergleichsansicht::Statistik) {
        // Spaltenzahl may not exceed the 17 entries of the store arrays, because the index
        // operator used here does not check its range.
        for (int c = 0; c < Spaltenzahl; ++c) {
            const auto k = std::size_t(c);
            Brutto[c].setCaption(e.Brutto[k]);
            abzuegeFuellen(c, k);
            NettoE[c].setCaption(e.NettoE[k]);
            NettoP[c].setCaption(e.NettoP[k]);
            Kindergeld[c].setCaption(e.Kindergeld[k]);
        }
    }
}

void Vergleichsfenster::grenzungSetzen() {
    const std::int16_t y = rules::grundwerte().Rechenjahr;
    // The limits follow the calculation year, so the note must be rebuilt whenever a view is
    // opened.
    const double vier = rules::BAVVierProzentGanz(y);
    QString text = QStringLiteral("Steuer- und sozialversicherungsfrei sind bei Unterstützungskasse, "
                                  "Pensionskasse, Pensionsfonds und DV §3 Nr. 63 monatlich bis zu ") +
                   rules::BetragGanzFormat(vier) +
                   QStringLiteral(" (4% der Beitragsbemessungsgrenze der "
                                  "Rentenversicherung West)");
    // The additional tax-free amount is mentioned from 2005 on; for earlier years the sentence
    // ends after the 4% limit. The full stop is added last so that it fits both forms.
    if (y >= rules::jahr2005)
        text += QStringLiteral(", steuerfrei zusätzlich bis zu ") +
                rules::BetragGanzFormat(double(rules::Aufstockung63Monat(y)));
    Grenzung.setCaption(text + QStringLiteral("."));
}

// Lays out the given rows in one or more blocks stacked vertically, each with its own headings and
// row labels, and fits the window around them. The column count must be divisible by the number of
// blocks and give at most eight per block, or columns would be lost or placed on top of each
// other.
void Vergleichsfenster::platzieren(const std::vector<Zeile>& z, const QStringList& koepfe, int spalten,
                                   int bloecke) {
    // Everything is hidden first, so panels and labels of a previously built view do not show
    // through the new one.
    for (auto* a : alleSpalten())
        a->forEach([](int, Panel3D& p) { p.setVisible(false); });
    Spaltenkopf.forEach([](int, Label& l) { l.setVisible(false); });
    Zeilentext.forEach([](int, Label& l) { l.setVisible(false); });

    Bezeichnung4.move(Rand, Rand + 30, Beschriftungsbreite - 60, 255);
    BruttoEinkommen.move(spaltenLinks(0), Rand, Spaltenbreite, Zeilenhoehe);

    const int proBlock = spalten / bloecke;
    // The statistics have 12 rows: 450 + 12 * 315 + 150 = 4380. Their second block therefore
    // starts at 540 + 4380 = 4920.
    const int blockhoehe = Kopfhoehe + int(z.size()) * (Zeilenhoehe + Zeilenabstand) + 150;
    for (int b = 0; b < bloecke; ++b) {
        const int oben = Anfang + b * blockhoehe;
        for (int c = b * proBlock; c < (b + 1) * proBlock; ++c) {
            Label& k = Spaltenkopf[c];
            // value() returns an empty text when the list has fewer headings than there are
            // columns.
            k.setCaption(koepfe.value(c));
            k.move(spaltenLinks(c), oben, Spaltenbreite, Kopfhoehe - 45);
            k.setVisible(true);
        }
        for (std::size_t r = 0; r < z.size(); ++r) {
            const int top = oben + Kopfhoehe + int(r) * (Zeilenhoehe + Zeilenabstand);
            // Row labels are numbered across the blocks, so that the second block gets labels of
            // its own: with 12 rows its first label is number 12.
            const int n = b * int(z.size()) + int(r);
            Label& l = Zeilentext.add(n, Parent(this));
            l.setCaption(z[r].text);
            l.move(Rand, top + 30, Beschriftungsbreite - 60, 255);
            l.setVisible(true);
            for (int c = b * proBlock; c < (b + 1) * proBlock; ++c) {
                Panel3D& p = (*z[r].spalte)[c];
                p.move(spaltenLinks(c), top, Spaltenbreite, Zeilenhoehe);
                p.setVisible(true);
            }
        }
    }
    // The width comes from the last column of a block. Eight columns give 12345 + 1425 + 120 =
    // 13890 twips, or 926 pixels; four give 8070 twips, or 538 pixels.
    const int breite = spaltenLinks(proBlock - 1) + Spaltenbreite + Rand;
    int unten = Anfang + bloecke * blockhoehe;
    // Room for the note is added only when it is visible, so its visibility must be settled before
    // this method is called. The 750 consist of its height of 690 and a gap of 60.
    if (Grenzung.visible()) {
        // three lines in the narrow layouts
        Grenzung.move(Rand, unten, breite - 2 * Rand, 690);
        unten += 750;
    }
    Befehl1.move(breite - Rand - 1215, unten, 1215, 360);
    resize(breite / 15, (unten + 360 + Rand) / 15);
    setBorderStyle(3);
}

// Prepares the view without showing it. Stored texts are filled in first; headings, caption and
// the visibility of the note are settled next, because platzieren relies on them for the layout.
void Vergleichsfenster::ansichtAufbauen(Vergleichsansicht ansicht) {
    ansicht_ = ansicht;
    ausSpeicherFuellen(ansicht);
    QStringList koepfe;
    int spalten = 4;
    int bloecke = 1;
    switch (ansicht) {
    case Vergleichsansicht::Wege:
        koepfe = {QStringLiteral("aus dem Netto"),      QStringLiteral("DV §40b"),
                  QStringLiteral("DV §40b aus Brutto"), QStringLiteral("U-Kasse"),
                  QStringLiteral("Pensionskasse"),      QStringLiteral("Pensionsfonds"),
                  QStringLiteral("LAZ-Konto"),          QStringLiteral("DV §3 Nr. 63")};
        spalten = 8;
        // The caption is replaced only while it is still the constructor's default, so a title set
        // before opening is kept.
        if (caption() == QStringLiteral("Vergleich"))
            setCaption(QStringLiteral("Vergleich der Durchführungswege"));
        break;
    case Vergleichsansicht::Lohnerhoehung:
        koepfe = {QStringLiteral("Ausgangslohn"), QStringLiteral("1. Erhöhung"),
                  QStringLiteral("2. Erhöhung"), QStringLiteral("3. Erhöhung")};
        Grenzung.setVisible(false);
        if (caption() == QStringLiteral("Vergleich")) setCaption(QStringLiteral("Lohnerhöhungen"));
        break;
    case Vergleichsansicht::LAZ:
        koepfe = {QStringLiteral("aus dem Netto"), QStringLiteral("DV §40b"), QStringLiteral("LAZ-Konto"),
                  QStringLiteral("U-Kasse")};
        if (caption() == QStringLiteral("Vergleich"))
            setCaption(QStringLiteral("Vergleich Lebensarbeitszeitkonto"));
        break;
    case Vergleichsansicht::Statistik:
        // One heading per year gives 16 entries, which must agree with the column count below; j -
        // 1992 is the store column.
        for (int j = 1992; j <= 2007; ++j)
            koepfe << QString::number(j);
        spalten = 16;
        // Sixteen columns are split into two blocks of eight: 1992 to 1999 above, 2000 to 2007
        // below.
        bloecke = 2;
        Grenzung.setVisible(false);
        if (caption() == QStringLiteral("Vergleich")) setCaption(QStringLiteral("Statistik 1992 bis 2007"));
        break;
    }
    if (Grenzung.visible()) grenzungSetzen();
    // The gross of the statistics differs by year: it stands in its row.
    const bool brutto = ansicht != Vergleichsansicht::Statistik;
    Bezeichnung4.setVisible(brutto);
    BruttoEinkommen.setVisible(brutto);
    platzieren(zeilen(ansicht), koepfe, spalten, bloecke);

    // The net-pay window's enlarged view enlarges this window too, when it fits.
    if (windows().isLoaded<Lohn>() && form<Lohn>().mnuFenstergross.isChecked()) {
        const auto& a = lohnanbindung();
        // A screen height supplied through the binding takes precedence; without one the real
        // screen is measured.
        const int bildschirm = a.Bildschirmhoehe ? a.Bildschirmhoehe() : screenHeightTwips();
        // Only the client area grows, while title bar and borders keep their size. With 6000
        // inside and 400 of frame the enlarged window needs 400 + 9000 = 9400 twips, and it stays
        // at normal size unless that is less than the screen height.
        if (height() - scaleHeight() + int(1.5 * scaleHeight()) < bildschirm) zoomForm(*this, 1.5);
    }
    // Centring comes last because both the layout and the zoom change the window's size.
    rules::FormZentrieren(*this);
}

void Vergleichsfenster::anzeigen(Vergleichsansicht ansicht) {
    ansichtAufbauen(ansicht);
    // Called before the modal display begins; Befehl1_Click makes the matching call LohnObenHalten
    // when the window is closed by its button.
    rules::LohnNichtOben();
    showModal();
}

// Picks the layout from the same Vergleichsmodus that the collectors used, so the mode must not
// change between filling and showing. The statistics have no mode and need the overload with an
// explicit view; any other value falls back to the routes.
void Vergleichsfenster::anzeigen() {
    switch (vergleichswerte().Vergleichsmodus) {
    case VergleichsmodusLohnerhoehung:
        anzeigen(Vergleichsansicht::Lohnerhoehung);
        break;
    case VergleichsmodusLAZ:
        anzeigen(Vergleichsansicht::LAZ);
        break;
    default:
        anzeigen(Vergleichsansicht::Wege);
        break;
    }
}

void Vergleichsfenster::Befehl1_Click() {
    // After unloading, no member of the window is used any more; the remaining call is a free
    // function.
    unload();
    rules::LohnObenHalten();
}

} // namespace netpay_window
