/*
 * Prints through PrinterCanvas and then examines what came out: words with their places in
 * millimetres, page texts, rendered pixels, and the font and picture lists of the PDF. Setting a
 * position or font prepares the page, the first print opens a job, endDoc completes the file and
 * killDoc drops it, so a test reads the PDF after the job has ended. Most tests share a fixture
 * with its own folder and canvas. One works on the program-wide printer(), and the last draws on a
 * QImage and looks at its pixels. Some checks run the command-line tools pdftoppm, pdffonts and
 * pdfimages, which have to be installed.
 */
#include "platform/Printer.h"

#include "platform/Errors.h"
#include "support/Logopruefung.h"
#include "support/PdfPrinter.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

using xvktest::findWord;
using xvktest::pdfText;
using xvktest::pdfWords;
using xvktest::PrintedWord;

// GoogleTest builds a new fixture for each test, so no scale, font or open job passes from one to
// the next.
class PrinterTest : public ::testing::Test {
protected:
    // The order of the members matters: pdf is made from dir, and the canvas, declared last, is
    // destroyed first, while the folder still exists.
    QTemporaryDir dir;
    QString pdf = dir.filePath(QStringLiteral("druck.pdf"));
    PrinterCanvas canvas;
    void SetUp() override { canvas.setPdfOutput(pdf); }
};

TEST_F(PrinterTest, PrintableAreaOfTheA4Page) {
    // With output to a PDF file no device is selected, so the name is empty.
    EXPECT_TRUE(canvas.deviceName().isEmpty());
    canvas.setScaleMode(ScaleMode::Millimeters);
    EXPECT_NEAR(canvas.scaleWidth(), 210, 0.5);
    EXPECT_NEAR(canvas.scaleHeight(), 297, 0.5);
    canvas.setScaleMode(ScaleMode::Twips);
    // An inch is 1440 twips or 25.4 mm, so 210 mm are about 11906 twips; the 20 allowed are some
    // 0.35 mm.
    EXPECT_NEAR(canvas.scaleWidth(), 210 / 25.4 * 1440, 20);
}

TEST_F(PrinterTest, PositionsFollowTheScale) {
    canvas.setScaleMode(ScaleMode::Millimeters);
    canvas.setCurrentX(25.4);
    canvas.setCurrentY(50.8);
    // Changing the scale keeps the place on the page and converts the numbers: 25.4 mm is one
    // inch, thus 1440 twips, and 50.8 mm is 2880.
    canvas.setScaleMode(ScaleMode::Twips);
    EXPECT_NEAR(canvas.currentX(), 1440, 1e-6);
    EXPECT_NEAR(canvas.currentY(), 2880, 1e-6);
    EXPECT_FALSE(canvas.jobOpen()); // moving prints nothing
}

TEST_F(PrinterTest, CourierNewHasTheWidthsOfTheOldFont) {
    canvas.setScaleMode(ScaleMode::Millimeters);
    canvas.setFontName(QStringLiteral("Courier New"));
    canvas.setFontSize(10);
    // Fixed pitch: 0.6 em per character, 10 pt = 3.528 mm.
    EXPECT_NEAR(canvas.textWidth(QStringLiteral("ABCDEFGHIJ")), 10 * 0.6 * 10 * 25.4 / 72, 0.1);
    // In a fixed pitch the narrowest and the widest letters take the same room. Arial below must
    // differ, which also shows that a change of font reaches the measuring.
    EXPECT_NEAR(canvas.textWidth(QStringLiteral("iiiii")), canvas.textWidth(QStringLiteral("WWWWW")), 1e-9);
    canvas.setFontName(QStringLiteral("Arial"));
    EXPECT_LT(canvas.textWidth(QStringLiteral("iiiii")), canvas.textWidth(QStringLiteral("WWWWW")));
    // A line is higher than the font size itself, 3.53 mm at 10 pt, because it includes the space
    // between lines.
    EXPECT_GT(canvas.textHeight(), 10 * 25.4 / 72);
    // Carriage return and line feed together are one line break, so this text has two lines, not
    // three.
    EXPECT_NEAR(canvas.textHeight(QStringLiteral("a\r\nb")), 2 * canvas.textHeight(), 1e-9);
}

TEST_F(PrinterTest, PrintMovesDownOneLineAndBackToTheLeft) {
    canvas.setScaleMode(ScaleMode::Millimeters);
    canvas.setFontName(QStringLiteral("Arial"));
    canvas.setFontSize(11);
    canvas.setCurrentX(25);
    canvas.setCurrentY(30);
    canvas.printNoNewline(QStringLiteral("Brutto: "));
    // Without a line break the position stays on the line, right behind the text, so that the next
    // print continues there.
    EXPECT_NEAR(canvas.currentX(), 25 + canvas.textWidth(QStringLiteral("Brutto: ")), 1e-6);
    EXPECT_NEAR(canvas.currentY(), 30, 1e-9);
    canvas.print(QStringLiteral("3.000,00"));
    // print returns to the left edge of the page, not to the 25 mm where the line began; a caller
    // with a margin must set CurrentX again for each line.
    EXPECT_NEAR(canvas.currentX(), 0, 1e-9);
    EXPECT_NEAR(canvas.currentY(), 30 + canvas.textHeight(), 1e-6);
    canvas.print(QStringLiteral("a\r\nb"));
    // One line from the amount and two from this text make three. The break inside the text moves
    // down as far as the one at its end.
    EXPECT_NEAR(canvas.currentY(), 30 + 3 * canvas.textHeight(), 1e-6);
    canvas.killDoc();
}

TEST_F(PrinterTest, TwoPagesReadBackAtTheirPlaces) {
    canvas.setScaleMode(ScaleMode::Millimeters);
    canvas.setFontName(QStringLiteral("Arial"));
    canvas.setFontSize(12);
    canvas.setFontBold(true);
    canvas.setCurrentX(25);
    canvas.setCurrentY(20);
    canvas.print(QStringLiteral("Überschrift Entgeltumwandlung"));
    // Kept to check the file later: the distance between the two lines in the PDF must equal the
    // step the canvas reported.
    const double secondLine = canvas.currentY();
    canvas.setCurrentX(25);
    canvas.setFontBold(false);
    canvas.print(QStringLiteral("Zweite Zeile"));
    canvas.setFontName(QStringLiteral("Courier New"));
    canvas.setFontSize(9);
    canvas.setCurrentX(100);
    canvas.setCurrentY(150);
    canvas.printNoNewline(QStringLiteral("links"));
    canvas.print(QStringLiteral("Rechts"));
    canvas.line(25, 160, 185, 160);
    // Like line, box takes two opposite corners, here 35 by 10 mm, and then a colour with red in
    // the lowest byte.
    canvas.box(25, 170, 60, 180, 0xC0);
    EXPECT_EQ(canvas.page(), 1);
    canvas.newPage();
    EXPECT_EQ(canvas.page(), 2);
    // A new page starts at its upper edge; the height reached on the page before does not carry
    // over.
    EXPECT_EQ(canvas.currentY(), 0);
    canvas.setCurrentX(40);
    canvas.setCurrentY(100);
    canvas.print(QStringLiteral("Seite zwei €"));
    canvas.endDoc();
    EXPECT_FALSE(canvas.jobOpen());
    // The page count belongs to the job and is back at 1 once the job has ended.
    EXPECT_EQ(canvas.page(), 1);

    const auto pages = pdfWords(pdf);
    ASSERT_EQ(pages.size(), 2u);
    const PrintedWord* head = findWord(pages[0], QStringLiteral("Überschrift"));
    ASSERT_NE(head, nullptr);
    EXPECT_NEAR(head->xMm, 25, 1.0);
    EXPECT_NEAR(head->yMm, 20, 1.5);
    const PrintedWord* second = findWord(pages[0], QStringLiteral("Zweite"));
    ASSERT_NE(second, nullptr);
    EXPECT_NEAR(second->xMm, 25, 1.0);
    EXPECT_NEAR(second->yMm - head->yMm, secondLine - 20, 1.0);
    // "links" and "Rechts" were printed on one line, one after the other.
    const PrintedWord* links = findWord(pages[0], QStringLiteral("links"));
    const PrintedWord* rechts = findWord(pages[0], QStringLiteral("linksRechts"));
    // Text extraction may return the two pieces as separate words or joined into one, so either
    // form will do; both start at 100 mm.
    ASSERT_TRUE(links || rechts);
    EXPECT_NEAR((links ? links : rechts)->xMm, 100, 1.0);
    // Text printed after newPage must not turn up on the page before it.
    EXPECT_EQ(findWord(pages[0], QStringLiteral("zwei")), nullptr);
    const PrintedWord* two = findWord(pages[1], QStringLiteral("zwei"));
    ASSERT_NE(two, nullptr);
    EXPECT_NEAR(findWord(pages[1], QStringLiteral("Seite"))->xMm, 40, 1.0);
    EXPECT_NEAR(two->yMm, 100, 1.5);

    const QString text = pdfText(pdf);
    // Form feeds separate the pages. One at the very end leaves an empty last part, hence at least
    // two parts and not exactly two.
    const QStringList pageTexts = text.split(QLatin1Char('\f'));
    ASSERT_GE(pageTexts.size(), 2);
    EXPECT_TRUE(pageTexts[0].contains(QStringLiteral("Überschrift Entgeltumwandlung")));
    EXPECT_TRUE(pageTexts[1].contains(QStringLiteral("Seite zwei €")));
}

// The wage-tax table prints in twips.
TEST_F(PrinterTest, TwipsPlaceTextLikeMillimetres) {
    canvas.setScaleMode(ScaleMode::Twips);
    canvas.setFontName(QStringLiteral("Arial"));
    canvas.setFontSize(12);
    canvas.setCurrentX(1000);
    canvas.setCurrentY(300);
    canvas.print(QStringLiteral("Monats-Lohnsteuertabelle"));
    // Just the horizontal position is set again. The vertical one is where print left it, and that
    // step is measured at the end of the test.
    canvas.setCurrentX(1000);
    canvas.print(QStringLiteral("Zweiter"));
    canvas.endDoc();
    const auto pages = pdfWords(pdf);
    ASSERT_EQ(pages.size(), 1u);
    const PrintedWord* first = findWord(pages[0], QStringLiteral("Monats-Lohnsteuertabelle"));
    const PrintedWord* second = findWord(pages[0], QStringLiteral("Zweiter"));
    ASSERT_TRUE(first && second);
    // 1000 twips are 17.6 mm and the 300 from above are 5.3 mm; the words of the PDF come in
    // millimetres whatever scale was used to print.
    EXPECT_NEAR(first->xMm, 1000 / 1440.0 * 25.4, 1.0);
    EXPECT_NEAR(first->yMm, 300 / 1440.0 * 25.4, 1.5);
    // One line of Arial 12: 1.15 em, as the old TextHeight gave it.
    EXPECT_NEAR(second->yMm - first->yMm, 12 * 1.15 * 25.4 / 72, 0.3);
}

// Lines, boxes and colours land where they were drawn, in the colours given
// as &HBBGGRR.
TEST_F(PrinterTest, LinesAndFilledBoxes) {
    canvas.setScaleMode(ScaleMode::Millimeters);
    canvas.box(20, 20, 60, 40, 0x0000C0); // dark red
    canvas.setForeColor(0xFF0000);        // blue
    // The width does not follow the scale: in millimetres 40 would cover the box and more.
    canvas.setDrawWidth(40);              // 1.7 mm
    canvas.line(20, 100, 180, 100);
    EXPECT_NEAR(canvas.currentX(), 180, 1e-9); // a line leaves the position at its end
    EXPECT_NEAR(canvas.currentY(), 100, 1e-9);
    canvas.endDoc();
    const QString png = dir.filePath(QStringLiteral("seite"));
    QProcess p;
    // pdftoppm adds .png to the name it is given, and with -singlefile it adds no page number, so
    // the picture is found under a known name.
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("50.8"), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), pdf, png});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QImage page(png + QStringLiteral(".png"));
    ASSERT_FALSE(page.isNull());
    // 50.8 dpi: two pixels per millimetre.
    const auto at = [&](double xMm, double yMm) { return QColor(page.pixel(int(xMm * 2), int(yMm * 2))); };
    EXPECT_EQ(at(40, 30), QColor(0xC0, 0, 0));
    // This point also settles the meaning of the arguments: were 60 and 40 a width and a height,
    // the box would reach to 80 mm and this point would be red.
    EXPECT_EQ(at(70, 30), QColor(Qt::white));
    EXPECT_EQ(at(100, 100), QColor(0, 0, 0xFF));
    // Five millimetres below the line is well outside its thickness, which reaches less than 1 mm
    // to either side.
    EXPECT_EQ(at(100, 105), QColor(Qt::white));
}

TEST_F(PrinterTest, FontsAreTheLiberationStandIns) {
    canvas.setFontName(QStringLiteral("Arial"));
    canvas.print(QStringLiteral("Arial"));
    canvas.setFontName(QStringLiteral("Courier New"));
    canvas.print(QStringLiteral("Courier"));
    canvas.endDoc();
    QProcess p;
    // pdffonts lists the fonts by name. An embedded subset has a prefix before its name, so the
    // test looks for the name within the output.
    p.start(QStringLiteral("pdffonts"), {pdf});
    p.waitForFinished(30000);
    const QString fonts = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationSans"))) << fonts.toStdString();
    EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationMono"))) << fonts.toStdString();
}

TEST_F(PrinterTest, PictureIsDrawnWithoutMovingThePosition) {
    canvas.setScaleMode(ScaleMode::Millimeters);
    canvas.setCurrentX(10);
    canvas.setCurrentY(10);
    QImage logo(300, 100, QImage::Format_RGB32);
    logo.fill(Qt::red);
    // Corner, then width and height: 36 by 12 mm keeps the 3:1 of the 300 by 100 pixels.
    canvas.paintPicture(logo, 149, 20, 36, 12);
    EXPECT_NEAR(canvas.currentX(), 10, 1e-9);
    EXPECT_NEAR(canvas.currentY(), 10, 1e-9);
    canvas.endDoc();
    QProcess p;
    p.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    p.waitForFinished(30000);
    const QString list = QString::fromUtf8(p.readAllStandardOutput());
    // The row reads page 1, number 0, type image, then width and height in pixels. The picture
    // thus goes into the file at its own resolution and is not first scaled to its place on the
    // page.
    EXPECT_TRUE(list.contains(QRegularExpression(QStringLiteral("\\n\\s+1\\s+0\\s+image\\s+300\\s+100"))))
        << list.toStdString();
}

// A picture put into free space is drawn when its page is done: as large as
// the page's text leaves room for at its corner, in its proportions; on a
// page of its own at full size; and not at all in a job that is cancelled.
TEST_F(PrinterTest, PictureInFreeSpaceLeavesEveryTextClear) {
    // A colour that nothing else on the page has, so that the picture's area can be found in the
    // rendered page.
    const QColor farbe(255, 0, 255);
    const QImage logo = xvktest::logobild(200, 100, farbe);
    canvas.setScaleMode(ScaleMode::Millimeters);
    canvas.setCurrentX(25);
    canvas.setCurrentY(10);
    // 185 and 20 are the upper right corner and 60 by 30 the largest size. At full size the
    // picture would cover 125 to 185 mm across and 20 to 50 mm down.
    canvas.paintPictureInFreeSpace(logo, 185, 20, 60, 30);
    EXPECT_NEAR(canvas.currentX(), 25, 1e-9);
    EXPECT_NEAR(canvas.currentY(), 10, 1e-9);
    // Printed after the picture was asked for, and running under its corner.
    canvas.setCurrentY(40);
    canvas.setFontSize(12);
    // At 40 mm this line runs through the lower part of that area. The picture has to wait for it:
    // drawn at once, it would have taken the full size and lain under the text.
    canvas.print(QStringLiteral("Eine Zeile, die bis weit unter die rechte obere Ecke der Seite reicht"));
    canvas.newPage();
    canvas.paintPictureInFreeSpace(logo, 185, 20, 60, 30);
    canvas.setCurrentY(100);
    canvas.print(QStringLiteral("Weiter unten"));
    canvas.endDoc();
    // Page 1: above the line, 2:1 (the line's box from the PDF itself).
    EXPECT_TRUE(xvktest::logoFrei(pdf, farbe, 0.5, 60));
    const auto woerter = pdfWords(pdf);
    ASSERT_EQ(woerter.size(), 2u);
    const auto* eine = findWord(woerter[0], QStringLiteral("Eine"));
    ASSERT_NE(eine, nullptr);
    const auto seite1 = xvktest::farbflaeche(xvktest::seiteGerendert(pdf, 1), farbe);
    ASSERT_TRUE(seite1);
    EXPECT_LT(seite1->bottom(), eine->yMm);
    // Between 20 mm and the line at about 40 mm there are at most some 20 mm of height, which at
    // 2:1 allows less than 40 mm of width.
    EXPECT_LT(seite1->width(), 40);
    // Page 2: nothing in the way.
    const auto seite2 = xvktest::farbflaeche(xvktest::seiteGerendert(pdf, 2), farbe);
    ASSERT_TRUE(seite2);
    // The full size, measured from the right edge: 185 - 60 = 125, and downwards 20 + 30 = 50.
    EXPECT_NEAR(seite2->left(), 125, 0.3);
    EXPECT_NEAR(seite2->right(), 185, 0.3);
    EXPECT_NEAR(seite2->top(), 20, 0.3);
    EXPECT_NEAR(seite2->bottom(), 50, 0.3);

    // Cancelled: the next job draws no picture left from it.
    canvas.paintPictureInFreeSpace(logo, 185, 20, 60, 30);
    canvas.killDoc();
    // This text makes a new job that writes the same file again, so the image list below belongs
    // to this job and not to the two pages before.
    canvas.print(QStringLiteral("neu"));
    canvas.endDoc();
    QProcess p;
    p.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    p.waitForFinished(30000);
    EXPECT_FALSE(QString::fromUtf8(p.readAllStandardOutput()).contains(QStringLiteral("image")));
}

TEST_F(PrinterTest, CancelledJobLeavesNoOutput) {
    canvas.print(QStringLiteral("wird verworfen"));
    // Printing opens the job by itself; there is no separate call to start one.
    EXPECT_TRUE(canvas.jobOpen());
    canvas.killDoc();
    EXPECT_FALSE(canvas.jobOpen());
    EXPECT_FALSE(QFile::exists(pdf));
    canvas.endDoc(); // nothing open: nothing happens
    EXPECT_FALSE(QFile::exists(pdf));
    // The next job starts afresh.
    canvas.print(QStringLiteral("neu"));
    canvas.endDoc();
    EXPECT_TRUE(pdfText(pdf).contains(QStringLiteral("neu")));
}

TEST_F(PrinterTest, UnknownPrinterIsNotSelected) {
    const QString before = canvas.deviceName();
    EXPECT_FALSE(canvas.selectPrinter(QStringLiteral("Kein Drucker dieses Namens")));
    // A failed choice must leave the former one in force, so that a mistyped name does not
    // redirect later output.
    EXPECT_EQ(canvas.deviceName(), before);
    // On a system without printers this loop does nothing. Names that are the same in capitals are
    // passed over, since asking for them would be a correct request.
    for (const QString& name : PrinterCanvas::installedPrinters()) {
        SCOPED_TRACE(name.toStdString());
        // The name must match exactly, letter case included.
        if (name.toUpper() != name) {
            EXPECT_FALSE(canvas.selectPrinter(name.toUpper()));
        }
    }
}

// A PDF file that cannot be made is said before anything is printed, with
// its name and the cause, not as a printer fault.
TEST_F(PrinterTest, OutputThatCannotBeOpenedNamesTheFileAndTheCause) {
    // No folder or file can be created at such a place under /proc, not even by a user with all
    // rights.
    canvas.setPdfOutput(QStringLiteral("/proc/kein/ordner/druck.pdf"));
    try {
        canvas.print(QStringLiteral("x"));
        // Reached when print returns normally. Without it the test would pass if no error came,
        // since the checks stand in the catch block.
        ADD_FAILURE() << "no error raised";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), ErrPathFileAccess);
        EXPECT_TRUE(e.description().contains(QStringLiteral("druck.pdf"))) << e.description().toStdString();
        EXPECT_TRUE(e.description().contains(QStringLiteral("Grund: "))) << e.description().toStdString();
    }
    // The failed start must not leave a job half open, or later calls would go on printing into
    // it.
    EXPECT_FALSE(canvas.jobOpen());
}

// A cancelled or failed job over an older PDF file leaves that file whole.
TEST_F(PrinterTest, CancelledJobKeepsAnOlderFile) {
    canvas.print(QStringLiteral("alt"));
    canvas.endDoc();
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray alt = f.readAll();
    // The same QFile is opened again below, which fails while it is still open.
    f.close();
    canvas.print(QStringLiteral("wird verworfen"));
    // The second page makes sure that more than one started page is thrown away.
    canvas.newPage();
    canvas.killDoc();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), alt);
    // The folder must hold nothing but the older file: a cancelled job may not leave a partial or
    // temporary file beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("druck.pdf")});
}

TEST(PrinterGlobal, FreshCanvasReplacesTheProgramPrinter) {
    xvktest::PdfPrinter pdf;
    printer().setScaleMode(ScaleMode::Millimeters);
    printer().setCurrentX(30);
    printer().setCurrentY(40);
    printer().print(QStringLiteral("offen"));
    printer().newPage();
    printer().print(QStringLiteral("zwei"));
    // Read before the assignment below, since the fresh canvas does not keep the old settings.
    const QString path = printer().pdfOutput();
    printer() = PrinterCanvas(); // the open job is ended
    // Gives the fresh canvas a name of its own. The pages checked below come from the job that the
    // assignment ended.
    printer().setPdfOutput(path + QStringLiteral(".nicht"));
    // Twips is the scale a new canvas starts with; the millimetres set above went with the old
    // one.
    EXPECT_EQ(printer().scaleMode(), ScaleMode::Twips);
    const QStringList pages = pdf.pages();
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("offen")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("zwei")));
    const auto words = pdf.words();
    ASSERT_EQ(words.size(), 2u);
    const PrintedWord* w = findWord(words[0], QStringLiteral("offen"));
    ASSERT_NE(w, nullptr);
    EXPECT_NEAR(w->xMm, 30, 1.0);
    EXPECT_NEAR(w->yMm, 40, 1.5);
}

} // namespace

namespace {

// The same page calls on a picture: the scale follows the picture's
// resolution, text lands at its millimetres, the end of the job keeps the
// drawing and a new page starts white. The PDF output is untouched.
TEST(PrinterBild, PageCallsDrawOnAPicture) {
    QImage blatt(800, 1000, QImage::Format_RGB32);
    blatt.fill(Qt::white);
    // QImage stores its resolution in whole dots per metre. 100 / 0.0254 is 3937.008; adding a
    // half before cutting rounds it to 3937.
    const int proMeter = int(100 / 0.0254 + 0.5); // 100 dpi
    blatt.setDotsPerMeterX(proMeter);
    blatt.setDotsPerMeterY(proMeter);
    PrinterCanvas seite;
    const QString pdfVorher = seite.pdfOutput();
    // The canvas draws straight onto the picture behind the pointer. blatt is declared before
    // seite and therefore outlives it.
    seite.setImageOutput(&blatt);
    seite.setScaleMode(ScaleMode::Millimeters);
    // 800 pixels at 100 dpi are 8 inches or 203.2 mm, and 1000 pixels are 254 mm.
    EXPECT_NEAR(seite.scaleWidth(), 800 / 100.0 * 25.4, 0.1);
    EXPECT_NEAR(seite.scaleHeight(), 1000 / 100.0 * 25.4, 0.1);

    seite.setFontName(QStringLiteral("Courier New"));
    seite.setFontSize(12);
    seite.setCurrentX(50.8); // 2 inches: pixel 200
    seite.setCurrentY(25.4);
    seite.print(QStringLiteral("XXXXXXXX"));
    EXPECT_TRUE(seite.jobOpen());
    EXPECT_NEAR(seite.currentY(), 25.4 + seite.textHeight(), 0.01);
    seite.endDoc();
    EXPECT_FALSE(seite.jobOpen());

    // Dark pixels only right of x 200 and below y 100, within one line.
    int links = 10000, oben = 10000, unten = -1;
    // Finds the smallest area holding all dark pixels. The limit of 100 ignores the pale edges
    // that smoothing gives the letters.
    for (int y = 0; y < blatt.height(); ++y)
        for (int x = 0; x < blatt.width(); ++x)
            if (qGray(blatt.pixel(x, y)) < 100) {
                links = std::min(links, x);
                oben = std::min(oben, y);
                unten = std::max(unten, y);
            }
    EXPECT_GE(links, 199);
    // If nothing was drawn, links still has its starting value 10000 and fails here. The few
    // pixels allowed take in the blank margin before the first letter.
    EXPECT_LE(links, 205);
    EXPECT_GE(oben, 100);
    // 12 pt at 100 dpi are 16 pixels in whole-number division, so with two to spare the text must
    // end by row 118.
    EXPECT_LE(unten, 100 + 12 * 100 / 72 + 2);

    // The earlier job has ended and its text is still on the picture, so the white seen below must
    // come from newPage.
    seite.newPage();
    seite.endDoc();
    // Looks at every seventh pixel in both directions; the eight letters spread over far more than
    // that, so leftover text would be met.
    for (int y = 0; y < blatt.height(); y += 7)
        for (int x = 0; x < blatt.width(); x += 7)
            ASSERT_EQ(qGray(blatt.pixel(x, y)), 255) << x << "," << y;
    EXPECT_EQ(seite.pdfOutput(), pdfVorher);
}

} // namespace
