/*
 * Fills, lays out and reads back a modal window with the insurance, tax and zone choices for
 * low-paid jobs. On loading, the engine's wage inputs are copied into the controls, then the
 * calculation period decides captions, enabled states and visibility, and the visible rest is
 * stacked from top to bottom. This order matters: one caption depends on a box's value, and the
 * layout skips hidden boxes. Accepting writes the choices straight back into the same engine
 * inputs, while cancelling only unloads the window.
 */
#include "settings_window/MiniJobOptionen.h"

#include "engine/Lohnwerte.h"
#include "rules/Betragstexte.h"
#include "rules/Grundwerte.h"
#include "rules/Hilfsroutinen.h"
#include "rules/Jahrestabellen.h"
#include "settings_window/OpHilfen.h"

namespace settings_window {

using namespace platform;

namespace {

// Fifteen twips make one pixel, so 7200 becomes a width of 480 pixels in anordnen().
constexpr int Breite = 7200; // inner width in twips
constexpr int Rand = 120;
constexpr int Zeile = 300;  // one row of options or boxes
constexpr int ZeileH = 255; // height of a caption row
constexpr int KnopfB = 1215;
constexpr int KnopfH = 375;

// The 2012 rule for pay between 800 and 850 only exists from 2013 to June 2019.
bool gleitzoneAltJahre() {
    // Years count from 1900: 113 is 2013 and 119 is 2019. June 2019 still passes, July 2019 fails
    // the second test.
    return rules::abMonat(113, 1) && !rules::abMonat(119, 7);
}

// A ticked box keeps a switch that is already on (1 or -1), an unticked one
// turns it off; new switches are -1 as the rest of the program sets them.
std::int16_t schalter(const CheckBox& box, std::int16_t bisher) {
    // With bisher 1 a ticked box returns 1 again, with bisher 0 it returns -1. Accepting without a
    // change therefore leaves a stored switch exactly as it was.
    if (box.value() == 0) return 0;
    return bisher != 0 ? bisher : std::int16_t(-1);
}

} // namespace

MiniJobOptionen::MiniJobOptionen(QWidget* parent) : Form(parent) {
    setBorderStyle(3);
    // The frames are the parents, so the two groups are chosen independently and positions inside
    // them are relative to the frame.
    for (int i = 0; i < 6; ++i)
        SVArt.add(i, Parent(SVArtRahmen));
    for (int i = 0; i < 3; ++i)
        SteuerArt.add(i, Parent(SteuerArtRahmen));
    OK.setDefault(true);
    Abbrechen.setCancel(true);
    OK.onClick = [this] { OK_Click(); };
    Abbrechen.onClick = [this] { Abbrechen_Click(); };
    // The zone's upper limit follows the 2012 rule box at once.
    GleitzoneAltChk.onClick = [this] { beschriften(); };
}

MiniJobOptionen::~MiniJobOptionen() = default;

void MiniJobOptionen::formLoad() {
    const auto& e = engine::lohneingaben();
    // A stored number outside the range selects nothing instead of addressing a button that does
    // not exist. If the user also picks nothing, gewaehlt() yields -1 and OK keeps the stored
    // number.
    if (e.MiniJobSVArt >= 0 && e.MiniJobSVArt <= 5) SVArt[e.MiniJobSVArt].setValue(true);
    if (e.MiniJobSteuerArt >= 0 && e.MiniJobSteuerArt <= 2) SteuerArt[e.MiniJobSteuerArt].setValue(true);
    // Switches may hold 1 or -1, but a box takes 0 or 1, so every nonzero value becomes 1.
    MiniJobRegelChk.setValue(e.MiniJobRegel != 0 ? 1 : 0);
    GleitzoneRegelChk.setValue(e.GleitzoneRegel != 0 ? 1 : 0);
    RVAufstockenChk.setValue(e.RVAufstocken != 0 ? 1 : 0);
    GleitzoneAltChk.setValue(e.GleitzoneAlt != 0 ? 1 : 0);
    beschriften();
    anordnen();
    rules::FormZentrieren(*this);
}

// Captions and the choices the period offers; kinds that the program's year
// rules replace anyway (SV-frei from April 2003, the 20 % tax from 1999, ...)
// are shown but cannot be chosen.
void MiniJobOptionen::beschriften() {
    const auto& g = rules::grundwerte();
    // Counted from 1900 as well, so 99 below means 1999 and 120 means 2020. The GleitzoneAltChk
    // click runs this method again; it needs no new layout, as visibility depends on the period
    // alone.
    const int Y = g.Rechenjahr;
    const bool ab1999 = Y >= 99;
    const bool ab2003April = rules::abMonat(103, 4);
    const bool ab2006Juli = rules::abMonat(106, 7);
    const bool ab2020 = Y >= 120;
    const bool ab2022Oktober = rules::abMonat(122, 10);
    const QString zone = ab2020 ? QStringLiteral("Übergangsbereich") : QStringLiteral("Gleitzone");

    setCaption(ab2003April ? QStringLiteral("Optionen: Mini-Job & Gleitzone")
                           : QStringLiteral("Geringfügigkeitsoptionen"));
    const QString grenze = rules::BetragGanzFormat(double(rules::jahresparameter().Geringfuegigkeitsgrenze));
    Grenzen.setCaption(
        (ab2003April ? QStringLiteral("Mini-Job bis ") : QStringLiteral("Geringfügige Beschäftigung bis ")) +
        grenze);
    float obergrenze = gleitzoneObergrenze();
    // Only in these years does the box decide: ticked gives 800, unticked 850. Otherwise the value
    // of gleitzoneObergrenze() stands.
    if (gleitzoneAltJahre()) obergrenze = GleitzoneAltChk.value() != 0 ? 800.0f : 850.0f;
    Zonengrenze.setCaption(zone + QStringLiteral(" bis ") + rules::BetragGanzFormat(double(obergrenze)));
    Zonengrenze.setVisible(ab2003April);

    SVArtRahmen.setCaption(ab2003April
                               ? QStringLiteral("Sozialversicherung beim Mini-Job")
                               : QStringLiteral("Sozialversicherung bei geringfügiger Beschäftigung"));
    SVArt[0].setCaption(ab2006Juli    ? QStringLiteral("pauschale Abgaben KV 13% RV 15% durch AG")
                        : ab2003April ? QStringLiteral("pauschale Abgaben KV 11% RV 12% durch AG")
                                      : QStringLiteral("pauschale Abgaben KV 10% RV 12% durch AG"));
    SVArt[1].setCaption(ab2006Juli ? QStringLiteral("pauschale Abgaben RV 15% durch AG")
                                   : QStringLiteral("pauschale Abgaben RV 12% durch AG"));
    SVArt[2].setCaption(QStringLiteral("keine pauschalen Abgaben (normale Beiträge, ohne AV)"));
    SVArt[3].setCaption(QStringLiteral("Geringverdiener (AG übernimmt 100% SV-Beiträge)"));
    SVArt[4].setCaption(QStringLiteral("SV-frei"));
    SVArt[5].setCaption(QStringLiteral("pauschale Abgaben KV 5% RV 5% durch AG"));
    // Before 1999 only 3 and 4 can be chosen, until March 2003 only 0 to 3, and afterwards
    // everything but 4. February 2003, for example, disables 4 and 5.
    for (int i = 0; i < 6; ++i) {
        bool moeglich;
        if (!ab1999)
            moeglich = i == 3 || i == 4;
        else if (!ab2003April)
            moeglich = i <= 3;
        else
            moeglich = i != 4;
        // Disabling does not clear a selection from formLoad(); gewaehlt() looks at the value
        // alone, so such a choice is written back unchanged.
        SVArt[i].setEnabled(moeglich);
    }

    SteuerArtRahmen.setCaption(ab2003April ? QStringLiteral("Lohnsteuer beim Mini-Job")
                                           : QStringLiteral("Lohnsteuer bei geringfügiger Beschäftigung"));
    SteuerArt[0].setCaption(ab2003April ? QStringLiteral("Pauschalsteuer 2% (AG)")
                                        : QStringLiteral("steuerfrei"));
    SteuerArt[1].setCaption(QStringLiteral("Lohnsteuer nach Steuerklasse"));
    SteuerArt[2].setCaption(QStringLiteral("Pauschalsteuer 20% (AG)"));
    // The two conditions exclude each other, so together with the tax-class option two of the
    // three kinds are open in every period.
    SteuerArt[0].setEnabled(ab1999);
    SteuerArt[2].setEnabled(!ab1999);

    MiniJobRegelChk.setCaption(ab2003April
                                   ? QStringLiteral("Mini-Job-Regelung anwenden")
                                   : QStringLiteral("Regelung für geringfügige Beschäftigung anwenden"));
    GleitzoneRegelChk.setCaption(ab2020 ? QStringLiteral("Regelung für den Übergangsbereich anwenden")
                                        : QStringLiteral("Gleitzonenregelung anwenden"));
    GleitzoneRegelChk.setVisible(ab2003April);
    // From October 2022 the top-up no longer touches the transition zone.
    RVAufstockenChk.setCaption(
        !ab2003April || ab2022Oktober
            ? QStringLiteral("RV-Beitrag beim ") +
                  (ab2003April ? QStringLiteral("Mini-Job") : QStringLiteral("geringfügig Beschäftigten")) +
                  QStringLiteral(" aufstocken")
            : QStringLiteral("RV-Beitrag aufstocken (Mini-Job und ") + zone + QStringLiteral(")"));
    GleitzoneAltChk.setCaption(
        QStringLiteral("In der Gleitzone zwischen 800 und 850 nach Recht von 2012 (normale Beiträge)"));
    GleitzoneAltChk.setVisible(gleitzoneAltJahre());
}

// One column from the top; boxes the period does not offer leave no gap.
void MiniJobOptionen::anordnen() {
    // The inner width is 6960. The two limits are 3420 wide each, from 120 to 3540 and from 3660
    // to 7080, which leaves a gap of 120.
    const int innen = Breite - 2 * Rand;
    int y = Rand;
    Grenzen.move(Rand, y, innen / 2 - 60, ZeileH);
    Zonengrenze.move(Rand + innen / 2 + 60, y, innen / 2 - 60, ZeileH);
    y += Zeile + 120;

    // One row for the frame's title, six for the options and 90 below them: 300 + 1800 + 90 =
    // 2190.
    SVArtRahmen.move(Rand, y, innen, Zeile + 6 * Zeile + 90);
    for (int i = 0; i < 6; ++i)
        SVArt[i].move(240, Zeile + i * Zeile, innen - 360, ZeileH);
    y += SVArtRahmen.height() + 120;

    SteuerArtRahmen.move(Rand, y, innen, Zeile + 3 * Zeile + 90);
    for (int i = 0; i < 3; ++i)
        SteuerArt[i].move(240, Zeile + i * Zeile, innen - 360, ZeileH);
    y += SteuerArtRahmen.height() + 180;

    for (CheckBox* b : {&MiniJobRegelChk, &GleitzoneRegelChk, &RVAufstockenChk, &GleitzoneAltChk}) {
        // A skipped box does not advance y, so the buttons and the window's lower edge move up
        // too. Before April 2003 both zone boxes are hidden, which saves 600 twips.
        if (!b->visible()) continue;
        b->move(Rand + 120, y, innen - 120, ZeileH);
        y += Zeile;
    }
    y += 180;

    Abbrechen.move(Breite - Rand - KnopfB, y, KnopfB, KnopfH);
    OK.move(Abbrechen.left() - 120 - KnopfB, y, KnopfB, KnopfH);
    y += KnopfH + Rand;
    // A fixed border keeps the size; only a fixed size can set it.
    setFixedSize(Breite / 15, y / 15);
}

int MiniJobOptionen::gewaehlt(const ControlArray<OptionButton>& optionen) {
    for (int i : optionen.indexes())
        if (optionen[i].value()) return i;
    return -1;
}

void MiniJobOptionen::OK_Click() {
    auto& e = engine::lohneingaben();
    if (const int sv = gewaehlt(SVArt); sv >= 0) e.MiniJobSVArt = std::int16_t(sv);
    if (const int st = gewaehlt(SteuerArt); st >= 0) e.MiniJobSteuerArt = std::int16_t(st);
    e.MiniJobRegel = schalter(MiniJobRegelChk, e.MiniJobRegel);
    // A hidden box leaves its engine value alone, so accepting in a period without the zone does
    // not lose the setting.
    if (GleitzoneRegelChk.visible()) e.GleitzoneRegel = schalter(GleitzoneRegelChk, e.GleitzoneRegel);
    e.RVAufstocken = schalter(RVAufstockenChk, e.RVAufstocken);
    // The recalculation takes 850 - 50 x GleitzoneAlt, so the rule is exactly 1.
    if (GleitzoneAltChk.visible()) e.GleitzoneAlt = GleitzoneAltChk.value() != 0 ? 1 : 0;
    unload();
}

void MiniJobOptionen::Abbrechen_Click() {
    unload();
}

void MiniJobOptionenZeigen() {
    MiniJobOptionen& f = platform::form<MiniJobOptionen>();
    // Blocks until the window closes. OK and Abbrechen have unloaded it by then, hence the test
    // before unloading again.
    f.showModal();
    // Closed by its title bar the window stays loaded; the next opening starts afresh.
    if (!f.unloaded()) f.unload();
}

} // namespace settings_window
