// The printer choice: the installed printers in the system's order with the
// current one selected, OK and cancel, no printer at all, and the opener.
#include "RahmenFall.h"

#include "analysis/Form7.h"
#include "platform/Geometry.h"
#include "platform/Printer.h"

using analysis::Form7;
using namespace xvktest;

namespace {

class Form7Fall : public RahmenFall {
protected:
    void SetUp() override {
        RahmenFall::SetUp();
        pdfVorher = platform::printer().pdfOutput();
        druckerVorher = platform::printer().deviceName();
    }
    void TearDown() override {
        RahmenFall::TearDown();
        // Back to the test program's PDF output, without a stand-in printer.
        platform::setInstalledPrinters(nullptr);
        platform::printer().setPdfOutput(pdfVorher);
        if (!druckerVorher.isEmpty()) platform::printer().selectPrinter(druckerVorher);
    }
    // The machine's printers for this test.
    static void drucker(const QStringList& namen) {
        platform::setInstalledPrinters([namen] { return namen; });
    }
    static QStringList eintraege(const Form7& f) {
        QStringList r;
        for (int i = 0; i < f.cmbPrinters.listCount(); ++i)
            r << f.cmbPrinters.list(i);
        return r;
    }
    QString pdfVorher, druckerVorher;
};

const QStringList Drei = {QStringLiteral("Laser Büro"), QStringLiteral("Tinte Empfang"),
                          QStringLiteral("Laser Büro")};

TEST_F(Form7Fall, ListsThePrintersAndSelectsTheCurrentOneTheLaterOfTwoNames) {
    drucker(Drei);
    ASSERT_TRUE(platform::printer().selectPrinter(QStringLiteral("Laser Büro")));
    Form7& f = platform::form<Form7>();
    EXPECT_EQ(f.caption(), QStringLiteral("Druckerauswahl"));
    EXPECT_EQ(eintraege(f), Drei);
    EXPECT_EQ(f.cmbPrinters.listIndex(), 2);
}

TEST_F(Form7Fall, OKTakesTheChosenPrinterAbbrechenKeepsTheCurrent) {
    drucker(Drei);
    ASSERT_TRUE(platform::printer().selectPrinter(QStringLiteral("Laser Büro")));
    struct Fall {
        bool ok;
        QString erwartet;
    };
    for (const Fall& c :
         {Fall{false, QStringLiteral("Laser Büro")}, Fall{true, QStringLiteral("Tinte Empfang")}}) {
        SCOPED_TRACE(c.ok);
        naechstesFenster<Form7>([&](Form7& f) {
            f.cmbPrinters.setListIndex(1);
            (c.ok ? f.Command1 : f.Command2).click();
        });
        analysis::Form7Zeigen(3, nullptr);
        EXPECT_EQ(gesehen, 1);
        EXPECT_FALSE(platform::windows().isLoaded<Form7>());
        EXPECT_EQ(platform::printer().deviceName(), c.erwartet);
        gesehen = 0;
    }
}

// Without a printer there is nothing to choose: the note comes once and no
// empty choice follows, whichever window asked; the PDF output stays.
TEST_F(Form7Fall, NoPrinterInstalledIsReportedOnceAndNoChoiceOpens) {
    drucker({});
    for (int aufruf : {0, 3, 4, 6}) {
        SCOPED_TRACE(aufruf);
        ScriptedDialogs dialoge;
        dialoge.answer(platform::vbOK);
        platform::Form aufrufer;
        naechstesFenster<Form7>([](Form7& f) { f.Command2.click(); });
        analysis::Form7Zeigen(aufruf, &aufrufer);
        EXPECT_EQ(gesehen, 0);
        EXPECT_FALSE(platform::windows().isLoaded<Form7>());
        ASSERT_EQ(dialoge.messages().size(), 1u);
        const platform::DialogRequest m = dialoge.messages()[0];
        EXPECT_EQ(m.title, QStringLiteral("Druckerauswahl"));
        EXPECT_EQ(m.icon, platform::vbInformation);
        EXPECT_TRUE(m.text.startsWith(QStringLiteral("Auf diesem Rechner ist kein Drucker eingerichtet.")));
        EXPECT_TRUE(m.text.endsWith(pdfVorher));
        EXPECT_TRUE(platform::printer().deviceName().isEmpty());
        EXPECT_EQ(platform::printer().pdfOutput(), pdfVorher);
    }
}

// This machine's own printers, as the system lists them (none on CI: then
// only the note).
TEST_F(Form7Fall, ListsTheMachinesOwnPrinters) {
    const QStringList system = platform::PrinterCanvas::installedPrinters();
    ScriptedDialogs dialoge;
    if (system.isEmpty()) dialoge.answer(platform::vbOK);
    naechstesFenster<Form7>([&](Form7& f) {
        EXPECT_EQ(eintraege(f), system);
        f.Command2.click();
    });
    analysis::Form7Zeigen(3, nullptr);
    EXPECT_EQ(gesehen, system.isEmpty() ? 0 : 1);
    EXPECT_EQ(dialoge.messages().size(), system.isEmpty() ? 1u : 0u);
}

// Over the opener for the codes of the analysis windows; the results, VWL
// cost and compensation windows come back when it closes.
TEST_F(Form7Fall, PlacedOverItsOpenerAndShowsTheLaterWindowsAgain) {
    drucker(Drei);
    struct Fall {
        int aufruf;
        bool ueberAufrufer, wiederGezeigt;
    };
    const Fall faelle[] = {{1, true, false}, {2, true, false}, {3, true, true},
                           {4, true, true},  {6, true, true},  {5, false, false}};
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.aufruf);
        platform::Form aufrufer;
        aufrufer.move(2400, 1200, 9165, 7665);
        QPoint mitte;
        naechstesFenster<Form7>([&](Form7& f) {
            mitte = QPoint(f.left() + f.width() / 2, f.top() + f.height() / 2);
            f.Command2.click();
        });
        analysis::Form7Zeigen(c.aufruf, &aufrufer);
        EXPECT_EQ(aufrufer.isVisible(), c.wiederGezeigt);
        const QPoint erwartet =
            c.ueberAufrufer ? QPoint(2400 + 9165 / 2, 1200 + 7665 / 2)
                            : QPoint(platform::screenWidthTwips() / 2, platform::screenHeightTwips() / 2);
        EXPECT_NEAR(mitte.x(), erwartet.x(), 30);
        EXPECT_NEAR(mitte.y(), erwartet.y(), 30);
    }
}

TEST_F(Form7Fall, LooksRight) {
    drucker(Drei);
    ASSERT_TRUE(platform::printer().selectPrinter(QStringLiteral("Tinte Empfang")));
    Form7& f = platform::form<Form7>();
    ansehen(f, QStringLiteral("form7"));
}

} // namespace
