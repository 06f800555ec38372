// Pie chart, colour schemes, clock and LAZ items of the net-pay window.
#include "LohnInputsFall.h"

#include "engine/Lohnwerte.h"
#include "platform/Numbers.h"
#include "platform/ProfileFile.h"
#include "rules/Grundwerte.h"

#include <QChart>
#include <QChartView>
#include <QDir>
#include <QLegendMarker>
#include <QPieSeries>
#include <QPieSlice>
#include <QTemporaryDir>
#include <cmath>

namespace lohntest {
namespace {

using netpay_window::lohnfensterwerte;
using platform::OleColor;

// Drives the net-pay window by setting its controls and then reads back what was drawn or
// coloured. A new amount in GeldEingabe sets off the recalculation, which redraws the chart and
// applies the chosen colour scheme; other tests call the drawing, colour, clock or LAZ method
// directly. Switches such as Serienlauf, Farbschema and LAZAnzeige lie in state outside the window
// object, so they must be set before the call that reads them. The helper fetches the chart's
// first series and gives null when there is none or it is no pie, so callers assert on it before
// use.
QPieSeries* torte(netpay_window::Lohn& l) {
    const auto serien = l.RMChartX1->chart()->series();
    return serien.isEmpty() ? nullptr : qobject_cast<QPieSeries*>(serien.first());
}

TEST_F(LohnFenster, TorteNichtWaehrendSerienlauf) {
    auto& e = engine::lohneingaben();
    // Drawings are counted relative to this start value, because the window may have drawn before
    // the test began.
    const int vorher = lohn->Chartzeichnungen;
    lohn->GeldEingabe.setValue(3100);
    EXPECT_EQ(lohn->Chartzeichnungen, vorher + 1); // the recalculation redraws it

    e.Serienlauf = 1;
    // Zeroed so that the size found below can only come from the calls that follow, not from the
    // drawing at 3100.
    lohnfensterwerte().Diagrammgroesse = {0, 0};
    lohn->GeldEingabe.setValue(3200);
    lohn->Chart_Zeigen();
    EXPECT_EQ(lohn->Chartzeichnungen, vorher + 1);
    // The size is still worked out.
    EXPECT_EQ(lohnfensterwerte().Diagrammgroesse, (std::array<int, 2>{308, 250}));

    e.Serienlauf = 0;
    // With the flag cleared, one new amount brings exactly one more drawing; those left out during
    // the series run are not made up for.
    lohn->GeldEingabe.setValue(3300);
    EXPECT_EQ(lohn->Chartzeichnungen, vorher + 2);

    // Hidden chart: the recalculation leaves it alone.
    lohn->RMChartX1->hide();
    lohn->GeldEingabe.setValue(3400);
    EXPECT_EQ(lohn->Chartzeichnungen, vorher + 2);
}

// The slices' texts are set only when they change, and not at all during a
// series run; the legend keeps the names of the parts throughout.
TEST_F(LohnFenster, TortentexteNurWennSieSichAendern) {
    auto& e = engine::lohneingaben();
    lohn->GeldEingabe.setValue(3100);
    QPieSeries* s = torte(*lohn);
    ASSERT_NE(s, nullptr);
    int textwechsel = 0;
    // Connected only after the first drawing, so the initial texts are not counted. The counter
    // sees later changes only as long as the chart keeps these same slice objects.
    for (QPieSlice* p : s->slices())
        QObject::connect(p, &QPieSlice::labelChanged, [&] { ++textwechsel; });

    lohn->Chart_Zeigen(); // the same values again
    EXPECT_EQ(textwechsel, 0);

    e.Serienlauf = 1;
    // The amount really changes here, unlike in the step before, so a count of 0 shows that the
    // series run itself holds the texts back.
    lohn->GeldEingabe.setValue(4200);
    lohn->Chart_Zeigen();
    EXPECT_EQ(textwechsel, 0);
    e.Serienlauf = 0;

    lohn->GeldEingabe.setValue(4300);
    // How many texts change depends on which parts the new amount alters, so only "at least one"
    // is asked for.
    EXPECT_GT(textwechsel, 0);
    ASSERT_EQ(torte(*lohn), s); // one series, brought up to date
    const auto& werte = engine::lohnergebnisse().Tortenwerte;
    EXPECT_EQ(s->slices()[10]->label(), platform::formatFixed(platform::val(werte[10]), 2, true));
    EXPECT_DOUBLE_EQ(s->slices()[0]->value(), platform::val(werte[0]));
    // The slice labels carry amounts, so the names have to be read from the legend markers.
    const auto marker = lohn->RMChartX1->chart()->legend()->markers(s);
    ASSERT_EQ(marker.size(), 11);
    EXPECT_EQ(marker[0]->label(), QStringLiteral("LSt"));
    EXPECT_EQ(marker[10]->label(), QStringLiteral("Auszahlung"));
}

TEST_F(LohnFenster, TorteMitFestenFarbenUndBeschriftung) {
    lohn->GeldEingabe.setValue(3500);
    QPieSeries* s = torte(*lohn);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->count(), 11);
    // Written as 0xAARRGGBB with full opacity. The position is the same in the colours, the names,
    // the slices and Tortenwerte: 0 is LSt in red, 10 is Auszahlung in green.
    const QRgb farben[11] = {0xFFFF0000, 0xFFFFCC00, 0xFF000000, 0xFFD2691E, 0xFFFF00FF, 0xFF0000FF,
                             0xFF6699FF, 0xFFC71585, 0xFFFDF5E6, 0xFFFFFF00, 0xFF32CD32};
    const char* namen[11] = {"LSt", "Soli", "KiSt", "pSt",    "KV",        "RV",
                             "AV",  "PV",   "VWL",  "sonst.", "Auszahlung"};
    const auto marker = lohn->RMChartX1->chart()->legend()->markers(s);
    ASSERT_EQ(marker.size(), 11);
    const auto& werte = engine::lohnergebnisse().Tortenwerte;
    for (int i = 0; i < 11; ++i) {
        SCOPED_TRACE(testing::Message() << "i " << i);
        EXPECT_EQ(s->slices()[i]->color().rgba(), farben[i]) << i;
        EXPECT_EQ(marker[i]->label(), QString::fromLatin1(namen[i]));
        EXPECT_DOUBLE_EQ(s->slices()[i]->value(), platform::val(werte[i])) << i;
    }
    // Payout as a value, then as a percentage of the whole.
    EXPECT_EQ(s->slices()[10]->label(), platform::formatFixed(platform::val(werte[10]), 2, true));
    lohn->Check1.setValue(1);
    // Fetched again after the switch, so the checks don't rely on the earlier pointer still being
    // the chart's series.
    s = torte(*lohn);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->slices()[10]->label().endsWith(QLatin1Char('%')));
    // percentage() gives a share from 0 to 1: 0.625 becomes 62.5 before it is formatted with one
    // decimal.
    EXPECT_EQ(s->slices()[10]->label(),
              platform::formatFixed(s->slices()[10]->percentage() * 100.0, 1, false) + QStringLiteral("%"));
    EXPECT_EQ(lohn->RMChartX1->chart()->backgroundBrush().color().rgba(), 0xFFFFF8DCu);

    // Enlarged window: legend font 13.
    lohn->mnuFenstergross.setChecked(true);
    lohn->Chart_Zeigen();
    EXPECT_EQ(lohn->RMChartX1->chart()->legend()->font().pointSizeF(), 13.0);
    lohn->mnuFenstergross.setChecked(false);
    lohn->Chart_Zeigen();
    EXPECT_EQ(lohn->RMChartX1->chart()->legend()->font().pointSizeF(), 7.0);
}

// --- colour schemes ------------------------------------------------------------------------

TEST_F(LohnFenster, FarbschemaWinter) {
    lohn->Farben_zuweisen(4);
    EXPECT_EQ(lohn->Steuern.backColor(), 0xFFFFFF);
    EXPECT_EQ(lohn->NettoE.backColor(), 0xFFFFFF);
    EXPECT_EQ(lohn->Steuern.foreColor(), 0);
    EXPECT_EQ(lohn->KrankBei.foreColor(), 0);
    // OLE colours are 0xBBGGRR, with red in the lowest byte, so 0x80 is a dark red. Element 11 of
    // the table holds the same limit colour.
    EXPECT_EQ(lohn->Grenzfarbe, 0x80);
    EXPECT_EQ(lohn->Farbtabelle[11], 0x80);
    // The personal net field is inverted in this scheme: white text on black.
    EXPECT_EQ(lohn->NettoP.backColor(), 0);
    EXPECT_EQ(lohn->NettoP.foreColor(), 0xFFFFFF);
}

TEST_F(LohnFenster, FarbschemataTabelle) {
    // One row per scheme, in OLE order 0xBBGGRR: 0xFF0000 is blue and 0xFF is red. Each colour is
    // checked on one or two sample fields.
    struct Fall {
        int index;
        OleColor hintergrund, abzug, brutto, vl, netto, grenze;
    } faelle[] = {
        {0, 0x80FFFF, 0xFF, 0xFF0000, 0x8000, 0xFF0000, 0xFF},
        {1, 0xC0FFC0, 0x40C0, 0x8000, 0xC000, 0x8000, 0x8000},
        {2, 0xC5EFFC, 0xFF, 0x4000, 0x8000, 0x4000, 0x8000},
        {3, 0xCAFFFF, 0xC0, 0x800080, 0x8000, 0x800080, 0x40C0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.index);
        lohn->Farben_zuweisen(f.index);
        EXPECT_EQ(lohn->KirchSteuer.backColor(), f.hintergrund);
        EXPECT_EQ(lohn->SummeFreibetraege.backColor(), f.hintergrund);
        EXPECT_EQ(lohn->PflegeBei.foreColor(), f.abzug);
        EXPECT_EQ(lohn->BruttoEinkommen.foreColor(), f.brutto);
        EXPECT_EQ(lohn->VermLeistu.foreColor(), f.vl);
        EXPECT_EQ(lohn->NettoE.foreColor(), f.netto);
        EXPECT_EQ(lohn->Grenzfarbe, f.grenze);
    }
    // Any other index applies the table as it stands.
    const auto vorher = lohn->Farbtabelle;
    // A foreign colour is put on one field, so its return to element 0 proves that index 6 still
    // repaints from the table, here the one left by scheme 3.
    lohn->Steuern.setBackColor(0x123456);
    lohn->Farben_zuweisen(6);
    EXPECT_EQ(lohn->Farbtabelle, vorher);
    EXPECT_EQ(lohn->Steuern.backColor(), vorher[0]);
}

TEST_F(LohnFenster, EigenesFarbschemaAusDenEinstellungen) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    // Must be set before scheme 5 is applied: that call works out the path of the settings file
    // from this folder, as checked below.
    rules::grundwerte().Einstellungsordner = ordner.path();
    // No section: the default colours (element 4 unlike the standard scheme).
    lohn->Farben_zuweisen(5);
    const OleColor vorgabe[12] = {0x80FFFF, 0xFF,   0xFF0000, 0x8000, 0xE0E0E0, 0x808080,
                                  0,        0xFFFF, 0xFF0000, 0xFF00, 0xFF,     0xFF};
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(lohn->Farbtabelle[k], vorgabe[k]) << k;
    EXPECT_EQ(rules::grundwerte().IniDatei, QDir(ordner.path()).filePath(QStringLiteral("bruvanta.ini")));

    // Whole numbers and hex are taken; a text that is no colour keeps the default.
    const QString ini = rules::grundwerte().IniDatei;
    // The key is the element number in the colour table, so "0" replaces the background.
    ASSERT_TRUE(platform::writeProfileString(ini, QStringLiteral("Farben"), QStringLiteral("0"),
                                             QStringLiteral("255")));
    ASSERT_TRUE(platform::writeProfileString(ini, QStringLiteral("Farben"), QStringLiteral("1"),
                                             QStringLiteral("&HFF00")));
    ASSERT_TRUE(platform::writeProfileString(ini, QStringLiteral("Farben"), QStringLiteral("11"),
                                             QStringLiteral("rot")));
    // The file is read again on this call; writing the entries alone changes no colour.
    lohn->Farben_zuweisen(5);
    EXPECT_EQ(lohn->Farbtabelle[0], 255);
    EXPECT_EQ(lohn->Steuern.backColor(), 255);
    // The hex text is taken as 65280. Visual Basic itself would read &HFF00 as the 16-bit number
    // -256, which is no usable colour.
    EXPECT_EQ(lohn->Farbtabelle[1], 0xFF00);
    EXPECT_EQ(lohn->Farbtabelle[11], 0xFF);
}

TEST_F(LohnFenster, RecalculationAppliesTheChosenScheme) {
    engine::lohneingaben().Farbschema = 4;
    // Farben_zuweisen is not called here; the new amount alone must bring the scheme to the
    // fields.
    lohn->GeldEingabe.setValue(2222);
    EXPECT_EQ(lohn->Steuern.backColor(), 0xFFFFFF);
    EXPECT_EQ(lohn->Grenzfarbe, 0x80);
}

// --- clock and LAZ items ------------------------------------------------------------------------

TEST_F(LohnFenster, StundenzeigerInFuenfMinutenSchritten) {
    auto spitze = [&](int h, int m) {
        lohn->UhrStellen(h, m, 0);
        return std::pair{lohn->LINIE[0].x2(), lohn->LINIE[0].y2()};
    };
    // Minutes are rounded down to a multiple of five: 34 gives 30, so both tips are identical,
    // while 35 begins the next step.
    EXPECT_EQ(spitze(12, 34), spitze(12, 30));
    EXPECT_NE(spitze(12, 35), spitze(12, 30));
    // Noon: hour hand straight up from the centre, three fifths of the radius.
    lohn->UhrStellen(12, 0, 15);
    const auto& h = lohn->LINIE[0];
    // The radius is half the shorter side of the clock face, so the hands fit a face that is not
    // square.
    const double r = std::min(lohn->HG.scaleWidth(), lohn->HG.scaleHeight()) / 2.0;
    // pi is taken as 3.14159, so the hand is off the vertical by less than a twip.
    EXPECT_NEAR(h.x1(), h.x2(), 1.0);
    // y grows downwards, so an upright hand has its tip at the smaller y. With a radius of 500 it
    // would be 300 long.
    EXPECT_NEAR(h.y1() - h.y2(), 3.0 * r / 5.0, 1.0);
    // Second hand at 15 s points to three o'clock, full radius.
    const auto& s = lohn->LINIE[2];
    EXPECT_NEAR(s.x2() - s.x1(), r, 1.0);
    EXPECT_NEAR(s.y2(), s.y1(), 1.0);
    lohn->Zeit_Timer();
    // Only the length is checked, eight characters as in hh:mm:ss.
    EXPECT_EQ(lohn->DigZeit.caption().size(), 8);
}

TEST_F(LohnFenster, LAZEintraege) {
    // These elements are added before the call, since the checks below address the buttons by
    // index.
    for (int i : {15, 18, 22, 23, 25})
        lohn->Button.add(i, lohn.get());
    struct Fall {
        int anzeige;
        bool sichtbar;
        // Left edge of button 15: it moves 165 to the right when the items are hidden. The last
        // row, 2 after 9, checks that the items reappear and the button moves back.
        int links15;
    } faelle[] = {{0, true, 5490}, {1, false, 5655}, {9, false, 5655}, {2, true, 5490}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << "Fall " << (&f - &faelle[0]));
        lohnfensterwerte().LAZAnzeige = std::int16_t(f.anzeige);
        lohn->LAZausblendentun();
        EXPECT_EQ(lohn->mnuLebensAZ.isVisible(), f.sichtbar) << f.anzeige;
        EXPECT_EQ(lohn->mnuLAZnetto.isVisible(), f.sichtbar);
        EXPECT_EQ(lohn->mnuukasse[1].isVisible(), f.sichtbar);
        EXPECT_EQ(lohn->Button[25].visible(), f.sichtbar);
        EXPECT_EQ(lohn->Button[15].left(), f.links15);
        // Button 22 closes up as well, but by 160 instead of 165.
        EXPECT_EQ(lohn->Button[22].left(), f.sichtbar ? 6570 : 6730);
    }
}

} // namespace
} // namespace lohntest
