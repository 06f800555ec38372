/*
 * Lays out three stacked frames in the constructor: employee, employer and both sides together.
 * Positions follow from a few grid constants, and each frame starts below the one before, so a
 * change in row count moves what follows and the window's height. Labels are created empty in
 * control arrays whose index is the row, which is how the caller reaches a cell. formLoad then
 * scales and centres the finished window.
 */
#include "netpay_window/Abgabenfenster.h"

#include "netpay_window/Lohn.h"
#include "platform/Zoom.h"
#include "rules/Hilfsroutinen.h"

#include <algorithm>

namespace netpay_window {

namespace {

// Twips: the row label column and three amount columns.
constexpr int Zeilenhoehe = 270;
// Starting at 120, the text column ends at 2940, which leaves 60 before the first amount column.
constexpr int Textbreite = 2820;
constexpr int Spaltenbreite = 1440;
constexpr int Spalte0 = 3000;
constexpr int KopfOben = 240;
constexpr int ErsteZeile = 540;
// Three columns from 3000 end at 7320, so 240 remain on the right; a wider column needs a wider
// frame.
constexpr int Rahmenbreite = 7560;

const char* const Spaltenkoepfe[3] = {"laufender Monat", "Einmalzahlung", "gesamt"};

// The position in this list is the row index of the amounts too, so reordering the texts means
// changing the code that fills the cells.
const char* const ANZeilen[11] = {"Lohnsteuer",
                                  "Solidaritätszuschlag",
                                  "Kirchensteuer",
                                  "Steuern zusammen",
                                  "Krankenversicherung",
                                  "Rentenversicherung",
                                  "Arbeitslosenversicherung",
                                  "Pflegeversicherung",
                                  "Beiträge zusammen",
                                  "Pauschalierte Steuern",
                                  "Kammerbeitrag"};

// The first ten texts go through the common table builder, the eleventh is placed separately.
const char* const AGZeilen[11] = {
    "Krankenversicherung",   "Rentenversicherung",       "Arbeitslosenversicherung",
    "Pflegeversicherung",    "Beiträge zusammen",        "Pauschalsteuern, LAZ-Kosten",
    "Umlage U1 (Krankheit)", "Umlage U2 (Mutterschaft)", "Unfallversicherung (BG)",
    "Insolvenzgeldumlage",   "Arbeitgeber gesamt"};

const char* const GesamtKoepfe[5] = {"Krankenv.", "Rentenv.", "Arbeitslosenv.", "Pflegev.", "zusammen"};

// Column 1, row 2 lands at left 4440 and top 1080. The 60 taken off the width separates
// neighbouring amounts.
void betragsfeld(platform::Label& l, int spalte, int zeile, bool fett) {
    l.move(Spalte0 + spalte * Spaltenbreite, ErsteZeile + zeile * Zeilenhoehe, Spaltenbreite - 60, 255);
    l.setAlignment(platform::AlignRight);
    l.setBackStyle(0);
    l.setFontBold(fett);
}

// Takes position and width instead of a column number, because the lowest frame divides its width
// differently.
void kopf(platform::Label& l, int links, int breite) {
    l.move(links, KopfOben, breite, 255);
    l.setAlignment(platform::AlignRight);
    l.setBackStyle(0);
    l.setFontBold(true);
}

} // namespace

Abgabenfenster::Abgabenfenster(QWidget* parent) : platform::Form(parent) {
    setCaption(QStringLiteral("Übersicht der Abgaben von Arbeitgeber und Arbeitnehmer"));
    setBorderStyle(3);
    // Builds one frame with headings, row texts and amount cells. The indices in summen mark the
    // bold rows.
    auto tabelle = [&](platform::Frame& rahmen, int oben, platform::ControlArray<platform::Label>& texte,
                       const char* const* zeilen, int anzahl,
                       platform::ControlArray<platform::Label>* spalten[3],
                       std::initializer_list<int> summen) {
        // The height follows from the row count: eleven rows give 540 + 11 * 270 + 60 = 3570.
        rahmen.move(60, oben, Rahmenbreite, ErsteZeile + anzahl * Zeilenhoehe + 60);
        for (int s = 0; s < 3; ++s) {
            // Headings share the array with the row texts; indices from 100 keep them clear of the
            // row numbers.
            auto& k = texte.add(100 + s, rahmen, QString::fromUtf8(Spaltenkoepfe[s]));
            kopf(k, Spalte0 + s * Spaltenbreite, Spaltenbreite - 60);
        }
        for (int i = 0; i < anzahl; ++i) {
            const bool fett = std::find(summen.begin(), summen.end(), i) != summen.end();
            auto& t = texte.add(i, rahmen, QString::fromUtf8(zeilen[i]));
            t.move(120, ErsteZeile + i * Zeilenhoehe, Textbreite, 255);
            t.setBackStyle(0);
            t.setFontBold(fett);
            // A null entry in spalten leaves that column without cells.
            for (int s = 0; s < 3; ++s)
                if (spalten[s]) betragsfeld(spalten[s]->add(i, rahmen), s, i, fett);
        }
    };
    platform::ControlArray<platform::Label>* an[3] = {&MAN, &JAN, &SAN};
    tabelle(Arbeitnehmerrahmen, 60, ANZeile, ANZeilen, 11, an, {3, 8});
    platform::ControlArray<platform::Label>* ag[3] = {&MAG, &JAG, &SAG};
    // The employer's total row holds ALLM, ALLJ, ALLS instead of a fourth array.
    tabelle(Arbeitgeberrahmen, Arbeitnehmerrahmen.top() + Arbeitnehmerrahmen.height() + 90, AGZeile, AGZeilen,
            10, ag, {4});
    {
        auto& t = AGZeile.add(10, Arbeitgeberrahmen, QString::fromUtf8(AGZeilen[10]));
        t.move(120, ErsteZeile + 10 * Zeilenhoehe, Textbreite, 255);
        t.setBackStyle(0);
        t.setFontBold(true);
        platform::Label* summe[3] = {&ALLM, &ALLJ, &ALLS};
        for (int s = 0; s < 3; ++s)
            betragsfeld(*summe[s], s, 10, true);
        // The builder sized the frame for ten rows, so the total row needs one more. This must
        // precede the next frame's position, which reads the height.
        Arbeitgeberrahmen.setHeight(Arbeitgeberrahmen.height() + Zeilenhoehe);
    }
    const int gesamtOben = Arbeitgeberrahmen.top() + Arbeitgeberrahmen.height() + 90;
    Gesamtrahmen.move(60, gesamtOben, Rahmenbreite, ErsteZeile + Zeilenhoehe + 90);
    // Leaves 120 on either side: 7320 / 5 = 1464 per column.
    const int gesamtBreite = (Rahmenbreite - 240) / 5;
    for (int i = 0; i < 5; ++i) {
        auto& k = GesamtKopf.add(i, Gesamtrahmen, QString::fromUtf8(GesamtKoepfe[i]));
        kopf(k, 120 + i * gesamtBreite, gesamtBreite - 60);
        auto& g = Gigant.add(i, Gesamtrahmen);
        g.move(120 + i * gesamtBreite, ErsteZeile, gesamtBreite - 60, 255);
        g.setAlignment(platform::AlignRight);
        g.setBackStyle(0);
        g.setFontBold(i == 4);
    }
    const int knopfOben = Gesamtrahmen.top() + Gesamtrahmen.height() + 120;
    Schliessen.move((Rahmenbreite + 120 - 1800) / 2, knopfOben, 1800, 390);
    // Enter and Escape both close the window through the same button.
    Schliessen.setDefault(true);
    Schliessen.setCancel(true);
    Schliessen.onClick = [this] { unload(); };
    // Outer size minus inner size is the border and title bar; adding it keeps the whole layout
    // inside the client area.
    move(0, 0, Rahmenbreite + 120 + (width() - scaleWidth()),
         knopfOben + 390 + 120 + (height() - scaleHeight()));
}

// Defined here because the header only declares ResizeScaler, and unique_ptr needs the complete
// type to delete it.
Abgabenfenster::~Abgabenfenster() = default;

void Abgabenfenster::formLoad() {
    rules::LohnNichtOben();
    // The scaler is kept as a member so that it lives as long as the window. Centring follows
    // because it depends on the final size.
    ActiveResize1 = mitLohnVergroessern(*this);
    rules::FormZentrieren(*this);
}

} // namespace netpay_window
