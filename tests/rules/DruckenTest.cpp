/*
 * Checks the printing rules from the split of a single line up to whole text blocks, page breaks,
 * the error message and the choice of a printer. The block tests draw through the one global
 * platform::printer() into a PDF in a temporary folder, then end the document and let pdftotext
 * read it back, so they need that program on the machine. Cursor position and page number are read
 * from the printer before the document ends. Because the printer is shared, tests that use it
 * start from a fresh PrinterCanvas and leave one behind.
 */
#include "rules/Drucken.h"

#include "platform/Dialoge.h"
#include "platform/Errors.h"
#include "platform/Printer.h"
#include "support/ScriptedDialogs.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

using namespace rules;

namespace {

// Both strings are changed in place: zeile holds what fitted on the line, rest what was cut off
// behind it. The part of zeile after its last break character moves to the front of rest, so
// "Hallo We" and "lt" become "Hallo " and "Welt". Joined together they still give the same text,
// except in the row with leading blanks, where the two blanks are dropped.
TEST(ZeilenumbruchTeilen, MovesTheCutWordIntoTheRest) {
    struct Case {
        // The fields stand in the order of the call, rest before zeile, which is the reverse of
        // the reading order.
        const char16_t *rest, *zeile, *restDanach, *zeileDanach;
    } cases[] = {
        {u"Welt", u"Hallo ", u"Welt", u"Hallo "}, // cut already at a blank
        {u"lt", u"Hallo We", u"Welt", u"Hallo "}, // broken word goes back
        {u"", u"Hallo", u"", u"Hallo"},           // nothing cut
        {u".x", u"Hallo", u".x", u"Hallo"},       // rest starts with a break character
        {u"del", u"Haus-Mo", u"Model", u"Haus-"}, // hyphen stays at the line's end
        {u"rt", u"Wo", u"Wort", u""},             // no break character at all
        {u"b", u"  a", u"ab", u""},               // leading blanks go with the word
        {u"z", u"x y", u"yz", u"x "},
    };
    for (const auto& c : cases) {
        QString rest = QString::fromUtf16(c.rest), zeile = QString::fromUtf16(c.zeile);
        ZeilenumbruchTeilen(rest, zeile);
        // The message shows the line from the table, because the local zeile has already been
        // overwritten by the call.
        EXPECT_EQ(rest, QString::fromUtf16(c.restDanach)) << QString::fromUtf16(c.zeile).toStdString();
        EXPECT_EQ(zeile, QString::fromUtf16(c.zeileDanach)) << QString::fromUtf16(c.zeile).toStdString();
    }
}

TEST(ZeilenumbruchTeilen, EveryBreakCharacterEndsTheLine) {
    // Each of these ten characters must stay at the end of the line it closes, and the letters
    // behind it move on: "ab;cd" and "ef" become "ab;" and "cdef".
    for (QChar c : QStringLiteral(" .;:-_!?/+")) {
        SCOPED_TRACE(QString(c).toStdString());
        QString rest = QStringLiteral("ef");
        QString zeile = QStringLiteral("ab") + c + QStringLiteral("cd");
        ZeilenumbruchTeilen(rest, zeile);
        EXPECT_EQ(zeile, QStringLiteral("ab") + c) << QString(c).toStdString();
        EXPECT_EQ(rest, QStringLiteral("cdef"));
    }
    // Any other character is part of a word.
    QString rest = QStringLiteral("ef");
    // A comma does not break, so numbers such as 3,25 hold together. With no break character in
    // the line all of "ab,cd" moves on and the line is left empty.
    QString zeile = QStringLiteral("ab,cd");
    ZeilenumbruchTeilen(rest, zeile);
    EXPECT_EQ(zeile, QString());
    EXPECT_EQ(rest, QStringLiteral("ab,cdef"));
}

// Prints into a PDF in twips with a monospaced font, so widths count characters.
class TextblockTest : public ::testing::Test {
protected:
    // Scale mode, font and size come before the two measurements, since text width and height
    // depend on them. A test that changed the font later would have to measure again.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        pdf = dir.filePath(QStringLiteral("block.pdf"));
        platform::printer() = platform::PrinterCanvas();
        p().setPdfOutput(pdf);
        p().setScaleMode(platform::ScaleMode::Twips);
        p().setFontName(QStringLiteral("Courier New"));
        p().setFontSize(10);
        // With a monospaced font one letter stands for every character, which lets the tests give
        // widths as a number of characters.
        zeichen = p().textWidth(QStringLiteral("x"));
        zeile = p().textHeight(QStringLiteral("Ag"));
    }
    void TearDown() override { platform::printer() = platform::PrinterCanvas(); }
    static platform::PrinterCanvas& p() { return platform::printer(); }
    // Width of n characters and a half, so rounding never decides.
    int breite(int n) const { return static_cast<int>((n + 0.5) * zeichen); }

    // The printed pages as text lines (trailing blanks and empty lines dropped).
    std::vector<QStringList> seiten() {
        // The PDF must be finished before pdftotext opens it, so a test calls this after its last
        // print call and after reading currentY() or page().
        p().endDoc();
        QProcess proc;
        // -layout keeps what stands side by side on one text line, and the final "-" sends the
        // text to standard output instead of a file.
        proc.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        // An ASSERT cannot be used in a function that returns a value. After a timeout the
        // function goes on, and the caller's check of the page count fails as well.
        EXPECT_TRUE(proc.waitForFinished(30000));
        const QString text = QString::fromUtf8(proc.readAllStandardOutput());
        std::vector<QStringList> out;
        QStringList pages = text.split(u'\f');
        // pdftotext closes each page with a form feed, so the split leaves an empty piece at the
        // end. Just one piece is removed, so a page that was really printed blank still counts.
        if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
        for (const QString& page : pages) {
            QStringList lines;
            for (const QString& l : page.split(u'\n'))
                if (!l.trimmed().isEmpty()) lines << l.trimmed();
            out.push_back(lines);
        }
        return out;
    }
    // Right edges (points) of the printed lines, from pdftotext's word boxes.
    std::vector<double> rechteRaender() {
        p().endDoc();
        QProcess proc;
        proc.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox-layout"), pdf, QStringLiteral("-")});
        EXPECT_TRUE(proc.waitForFinished(30000));
        const QString html = QString::fromUtf8(proc.readAllStandardOutput());
        std::vector<double> out;
        // Takes the xMax of each line element. The word elements inside do not match, so a line of
        // several words gives one number.
        static const QRegularExpression re(
            QStringLiteral("<line xMin=\"[0-9.]+\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\""));
        // The edges come in the order of the output, without a mark where a new page starts.
        for (auto it = re.globalMatch(html); it.hasNext();)
            out.push_back(it.next().captured(1).toDouble());
        return out;
    }

    QTemporaryDir dir;
    QString pdf;
    // Width of one character and height of one line, both in twips.
    double zeichen = 0, zeile = 0;
};

TEST_F(TextblockTest, WrapsAtWordBordersWithinTheWidth) {
    // The arguments are text, left edge, top, width, height, page break and alignment, and 1440
    // twips are one inch. At 20 characters "Die Beiträge zur" takes 16, and the next word with its
    // 18 letters no longer fits behind it.
    TextblockDrucken(QStringLiteral("Die Beiträge zur Rentenversicherung werden monatlich berechnet."), 1440,
                     1440, breite(20), 0, false, AusrichtungLinks);
    const auto s = seiten();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0], (QStringList{QStringLiteral("Die Beiträge zur"), QStringLiteral("Rentenversicherung"),
                                 QStringLiteral("werden monatlich"), QStringLiteral("berechnet.")}));
}

// At every width an amount stays whole on one line with its unit, and
// nothing of the text is lost.
TEST_F(TextblockTest, AmountsAreNeverCut) {
    // Two blanks stand before each euro sign on purpose: an amount must hold together across both
    // of them, not just across a single one.
    const QString text = QStringLiteral("Es sinkt von ca. 1.660,13  \u20AC um -26,68  \u20AC, "
                                        "verzinst mit 3,25 % oder 1.000 DM.");
    const QStringList betraege = {QStringLiteral("1.660,13 \u20AC"), QStringLiteral("-26,68 \u20AC"),
                                  QStringLiteral("3,25 %"), QStringLiteral("1.000 DM.")};
    // The longest amount, "1.660,13  €", has 11 characters with its two blanks, so it fits even at
    // the smallest width of 12. Below that it could not stay whole.
    const int breiten[] = {12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 24, 27, 30};
    for (int n : breiten) {
        // Each width gets its own page, so page i of the result belongs to breiten[i]. The first
        // width uses the page the document begins with.
        if (n != breiten[0]) p().newPage();
        TextblockDrucken(text, 1440, 1440, breite(n), 0, true, AusrichtungLinks);
    }
    const auto s = seiten();
    ASSERT_EQ(s.size(), std::size(breiten));
    for (std::size_t i = 0; i < s.size(); ++i) {
        SCOPED_TRACE(breiten[i]);
        QStringList zeilen;
        for (const QString& z : s[i])
            zeilen << z.simplified();
        // Blanks may disappear where a line ends, so both sides are compared without them. Lost,
        // doubled or reordered characters still show.
        EXPECT_EQ(QString(zeilen.join(QString())).remove(u' '), QString(text).remove(u' '));
        // The amount must be found inside one single line. One split over two lines fails here,
        // though the joined text above would still be equal.
        for (const QString& b : betraege)
            EXPECT_TRUE(
                std::any_of(zeilen.begin(), zeilen.end(), [&](const QString& z) { return z.contains(b); }))
                << b.toStdString() << " in " << zeilen.join(u'|').toStdString();
    }
}

TEST_F(TextblockTest, ParagraphsAndEmptyParagraphsEachTakeALine) {
    TextblockDrucken(QStringLiteral("Erster Absatz\r\n\r\nDritter Absatz"), 1440, 1440, 0, 0, false,
                     AusrichtungLinks);
    // Three lines of height prove that the empty paragraph took its place. The text read back
    // cannot show it, because seiten() drops empty lines.
    EXPECT_NEAR(p().currentY(), 1440 + 3 * zeile, 1e-6);
    const auto s = seiten();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0], (QStringList{QStringLiteral("Erster Absatz"), QStringLiteral("Dritter Absatz")}));
}

// The word has no break character, so moving it back as a whole would leave an empty line and make
// no progress. It is cut by width instead: 34 letters at 10 per line give 10, 10, 10 and 4.
TEST_F(TextblockTest, WordWiderThanTheLineIsCutAndTheBlockEnds) {
    TextblockDrucken(QStringLiteral("Donaudampfschifffahrtsgesellschaft"), 1440, 1440, breite(10), 0, false,
                     AusrichtungLinks);
    const auto s = seiten();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0], (QStringList{QStringLiteral("Donaudampf"), QStringLiteral("schifffahr"),
                                 QStringLiteral("tsgesellsc"), QStringLiteral("haft")}));
}

// At a width of one twip not even one letter fits, yet each line still takes one. So "abc" needs
// three lines and the loop comes to an end.
TEST_F(TextblockTest, WidthBelowOneCharacterStillEnds) {
    TextblockDrucken(QStringLiteral("abc"), 1440, 1440, 1, 0, false, AusrichtungLinks);
    EXPECT_NEAR(p().currentY(), 1440 + 3 * zeile, 1e-6);
}

TEST_F(TextblockTest, WithoutPageBreakStopsAtTheFirstLineThatDoesNotFit) {
    // Room for two and a half lines: two fit and the third does not. The half line keeps the cut
    // to whole twips from deciding the result.
    const int y = static_cast<int>(p().scaleHeight() - 2.5 * zeile);
    TextblockDrucken(QStringLiteral("Zeile 1\r\nZeile 2\r\nZeile 3\r\nZeile 4"), 1440, y, 0, 0, false,
                     AusrichtungLinks);
    const auto s = seiten();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0], (QStringList{QStringLiteral("Zeile 1"), QStringLiteral("Zeile 2")}));
}

TEST_F(TextblockTest, WithPageBreakContinuesOnANewPage) {
    // The same start as without page break, but now the third paragraph opens page 2. It wraps
    // there at the same 20 characters, and the fourth paragraph follows on that page.
    const int y = static_cast<int>(p().scaleHeight() - 2.5 * zeile);
    TextblockDrucken(
        QStringLiteral("Zeile 1\r\nZeile 2\r\nZeile 3 ist lang genug zum Umbrechen hier\r\nZeile 4"), 1440, y,
        breite(20), 0, true, AusrichtungLinks);
    EXPECT_EQ(p().page(), 2);
    const auto s = seiten();
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0], (QStringList{QStringLiteral("Zeile 1"), QStringLiteral("Zeile 2")}));
    EXPECT_EQ(s[1], (QStringList{QStringLiteral("Zeile 3 ist lang"), QStringLiteral("genug zum Umbrechen"),
                                 QStringLiteral("hier"), QStringLiteral("Zeile 4")}));
}

TEST_F(TextblockTest, NegativeHeightKeepsRoomFreeAtTheBottom) {
    // A negative height is kept free at the bottom of the page. After the top inch and this strip
    // three and a half lines remain, so A, B and C fit and D does not.
    const int frei = static_cast<int>(p().scaleHeight() - 1440 - 3.5 * zeile);
    TextblockDrucken(QStringLiteral("A\r\nB\r\nC\r\nD\r\nE"), 1440, 1440, 0, -frei, false, AusrichtungLinks);
    const auto s = seiten();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0], (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
}

// The page break flag is true here, yet a positive height wins: the block is two and a half lines
// high, ends after B, and C and D are not printed.
TEST_F(TextblockTest, PositiveHeightIsAFixedBlockWithoutNewPage) {
    TextblockDrucken(QStringLiteral("A\r\nB\r\nC\r\nD"), 1440, 1440, 0, static_cast<int>(2.5 * zeile), true,
                     AusrichtungLinks);
    EXPECT_EQ(p().page(), 1);
    const auto s = seiten();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0], (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
}

// Aligned left, "kurz" and "etwas länger" would end eight characters apart, far more than the
// tolerance of half a point.
TEST_F(TextblockTest, RightAlignedLinesEndAtTheSameEdge) {
    TextblockDrucken(QStringLiteral("kurz\r\netwas länger\r\nx"), 1440, 1440, breite(30), 0, false,
                     AusrichtungRechts);
    const auto r = rechteRaender();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_NEAR(r[0], r[1], 0.5);
    EXPECT_NEAR(r[1], r[2], 0.5);
}

TEST_F(TextblockTest, CentredLinesShareTheirMiddle) {
    // "ab" and "abcdef" centred in the same width: their right edges differ by
    // half of the four extra characters.
    TextblockDrucken(QStringLiteral("ab\r\nabcdef"), 1440, 1440, breite(30), 0, false, AusrichtungZentriert);
    const auto r = rechteRaender();
    ASSERT_EQ(r.size(), 2u);
    // zeichen is in twips and the edges are in points, 20 twips each, hence the division. Two of
    // the four extra characters lie on the right side.
    EXPECT_NEAR(r[1] - r[0], 2 * zeichen / 20.0, 0.5);
}

TEST_F(TextblockTest, XZeroTakesTheCurrentPositionAndWidthZeroRunsToTheEdge) {
    // The position must be set before the first call, which passes 0 for x and for the width. The
    // second call spells out the same 2880 and the remaining width, so both texts must end at one
    // edge.
    p().setCurrentX(2880);
    TextblockDrucken(QStringLiteral("rechts"), 0, 1440, 0, 0, false, AusrichtungRechts);
    TextblockDrucken(QStringLiteral("auch rechts"), 2880, 0, static_cast<int>(p().scaleWidth()) - 2880, 0,
                     false, AusrichtungRechts);
    const auto r = rechteRaender();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_NEAR(r[0], r[1], 0.5);
}

TEST(SeitenumbruchPruefen, HeightModeAndFlagDecideAboutANewPage) {
    QTemporaryDir dir;
    platform::printer() = platform::PrinterCanvas();
    auto& p = platform::printer();
    p.setPdfOutput(dir.filePath(QStringLiteral("s.pdf")));
    p.setScaleMode(platform::ScaleMode::Twips);
    const double h = p.textHeight(QStringLiteral("x"));
    double y = 100, rest = h * 1.5;
    // y and rest are changed by the call. One line is taken from the room of one and a half, which
    // leaves half a line, too little for the next call; a refusal leaves rest as it is.
    EXPECT_TRUE(SeitenumbruchPruefen(QStringLiteral("x"), y, rest, 0, false));
    EXPECT_NEAR(rest, h * 0.5, 1e-9);
    EXPECT_FALSE(SeitenumbruchPruefen(QStringLiteral("x"), y, rest, 0, false));
    EXPECT_FALSE(
        SeitenumbruchPruefen(QStringLiteral("x"), y, rest, 5, true)); // fixed block: never a new page
    EXPECT_NEAR(rest, h * 0.5, 1e-9);
    EXPECT_EQ(p.page(), 1);
    // Negative height and the flag together allow a new page. y then holds the printer's position
    // there, and rest is the page below it less the 300 kept free and less the line just granted.
    EXPECT_TRUE(SeitenumbruchPruefen(QStringLiteral("x"), y, rest, -300, true));
    EXPECT_EQ(p.page(), 2);
    EXPECT_NEAR(y, p.currentY(), 1e-9);
    EXPECT_NEAR(rest, p.scaleHeight() - y - 300 - h, 1e-6);
    // Nothing of this document is read back, so it is discarded instead of finished.
    p.killDoc();
    platform::printer() = platform::PrinterCanvas();
}

TEST(DruckfehlerMelden, ShowsTheWarningWithNumberAndDescription) {
    xvktest::ScriptedDialogs dialoge;
    // The answer has to be queued before the message appears.
    dialoge.answer(platform::vbOK);
    DruckfehlerMelden(platform::RuntimeError(482, QStringLiteral("Druckerfehler")));
    ASSERT_EQ(dialoge.messages().size(), 1u);
    const auto m = dialoge.messages()[0];
    EXPECT_EQ(m.title, QStringLiteral("Druckerproblem"));
    EXPECT_EQ(m.icon, platform::vbExclamation);
    EXPECT_EQ(m.buttonSet, platform::vbOKOnly);
    EXPECT_EQ(m.text,
              QStringLiteral("Druck kann nicht korrekt ausgeführt werden, Fehlernummer: 482\n"
                             "Druckerfehler,\n"
                             "weil eine Schriftart (Courier New, Arial) nicht installiert oder defekt ist,\n"
                             "weil Drucken auf einen Netzwerkdrucker nicht möglich ist,\n"
                             "weil Drucken auf einen Drucker am USB-Port nicht möglich ist\n"
                             "oder wegen anderer Probleme!\n\n"
                             "Eventuell können Sie das Problem dadurch lösen, dass Sie den\n"
                             "Druckertreiber aktualisieren (Homepage des Herstellers)!\n\n"
                             "Druck wird abgebrochen!"));
}

// A match sets the global printer and returns true; without one the function returns false and
// leaves the printer alone.
TEST(DruckerWaehlen, OnlyAnExactDeviceNameIsChosen) {
    platform::printer() = platform::PrinterCanvas();
    // The machine's printers for this test, whatever this one has installed.
    platform::setInstalledPrinters([] {
        return QStringList{QStringLiteral("Bürodrucker"), QStringLiteral("HP LaserJet 4")};
    });
    const QString vorher = platform::printer().deviceName();
    // Near misses: other letter case, also of the umlaut, the mere start of a name, and a blank
    // before or behind it.
    for (const char* name : {"Kein Drucker dieses Namens", "", "bürodrucker", "BÜRODRUCKER", "HP LaserJet",
                             "HP LaserJet 4 ", " Bürodrucker"}) {
        EXPECT_FALSE(DruckerWaehlen(QString::fromUtf8(name))) << name;
        EXPECT_EQ(platform::printer().deviceName(), vorher) << name;
    }
    EXPECT_TRUE(DruckerWaehlen(QStringLiteral("HP LaserJet 4")));
    EXPECT_EQ(platform::printer().deviceName(), QStringLiteral("HP LaserJet 4"));
    EXPECT_TRUE(DruckerWaehlen(QStringLiteral("Bürodrucker")));
    EXPECT_EQ(platform::printer().deviceName(), QStringLiteral("Bürodrucker"));
    // A name in other letters keeps the printer chosen before.
    EXPECT_FALSE(DruckerWaehlen(QStringLiteral("hp laserjet 4")));
    EXPECT_EQ(platform::printer().deviceName(), QStringLiteral("Bürodrucker"));
    // No printer installed: nothing is chosen.
    platform::setInstalledPrinters([] { return QStringList(); });
    EXPECT_FALSE(DruckerWaehlen(QStringLiteral("Bürodrucker")));
    // The list of printers is global like the printer itself. Without this step later tests would
    // go on seeing a machine with no printer.
    platform::setInstalledPrinters(nullptr);
    platform::printer() = platform::PrinterCanvas();
}

} // namespace
