// The net-pay window's print command on the shown window: the choice of
// target, the preview window and the printed page read back from its PDF,
// the printing error, the printer choice, and pictures of both windows.
#include "LohnBerichtFall.h"

#include "engine/Lohnwerte.h"
#include "netpay_window/Druckzielwahl.h"
#include "netpay_window/Lohndatei.h"
#include "netpay_window/Lohnstart.h"
#include "netpay_window/vorform.h"
#include "platform/EventLoop.h"
#include "platform/Fonts.h"
#include "platform/Printer.h"
#include "support/Layoutpruefung.h"
#include "support/PdfPrinter.h"
#include "support/Testordner.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <functional>

using netpay_window::Druckzielwahl;
using netpay_window::lohndateiwerte;
using netpay_window::lohnstartwerte;
using netpay_window::vorform;

namespace lohntest {
namespace {

constexpr int DruckenItem = 5;

class LohnDruck : public LohnBerichtFall {
protected:
    void SetUp() override {
        LohnBerichtFall::SetUp();
        platform::installFontSubstitutes();
        lohn->showForm();
        fall(2025, 3, 3456.78);
        lohndateiwerte().Kopfzeile1 = QStringLiteral("Gehaltsabrechnung Muster");
        lohndateiwerte().Kopfzeile2 = QStringLiteral("Stand März");
        auto& st = lohnstartwerte();
        st.Fusszeilenschalter = QStringLiteral("1");
        st.Fusszeilentext = QStringLiteral("Bruvanta");
        st.Fusszeilen = {QStringLiteral("Kanzlei Muster"), QString(), QString(), QString()};
        platform::setModalHook([this](platform::Form& f) { gezeigt(f); });
    }
    void TearDown() override {
        platform::setModalHook(nullptr);
        lohn->hideForm();
        LohnBerichtFall::TearDown();
    }
    // What the user does in each modal window.
    std::function<void(Druckzielwahl&)> wahl;
    std::function<void(vorform&)> vorschau;
    int vorschauen = 0;

    void gezeigt(platform::Form& f) {
        if (auto* w = dynamic_cast<Druckzielwahl*>(&f)) {
            ASSERT_TRUE(wahl) << "print choice not expected";
            wahl(*w);
        } else if (auto* v = dynamic_cast<vorform*>(&f)) {
            ++vorschauen;
            ASSERT_TRUE(vorschau) << "preview not expected";
            vorschau(*v);
        } else {
            ADD_FAILURE() << "unexpected window " << f.caption().toStdString();
        }
    }
    void drucken() { lohn->mnuDat[DruckenItem].trigger(); }

    xvktest::PdfPrinter pdf;
};

QString bildpfad(const QString& name) {
    return xvktest::testdatei(name);
}

// Straight to the printer: one page with the heading, every body row and the
// footer 260 mm down, in the fonts of the report.
TEST_F(LohnDruck, PrintedPageReadBack) {
    wahl = [](Druckzielwahl& w) { w.Drucken.click(); };
    drucken();
    const QString text = pdf.text();
    ASSERT_FALSE(text.isEmpty());
    EXPECT_EQ(pdf.pages().size(), 1);
    for (const char* stueck :
         {"Gehaltsabrechnung Muster", "Stand März",
          "allgemeine Lohnsteuertabelle, gesetzliche Krankenversicherung",
          "Einkommen und Abgaben:", "Monatseinkommen (Brutto):         3.456,78 €",
          "Grenzsteuersatz:", "Bruvanta für Steuerjahr 2025 gedruckt am", "Kanzlei Muster"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(stueck))) << stueck << "\n" << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Auszahlung                        ") +
                              lohn->NettoE.caption().replace(QStringLiteral("  €"), QStringLiteral(" €"))))
        << text.toStdString();

    const auto woerter = pdf.words();
    ASSERT_EQ(woerter.size(), 1u);
    const auto& seite = woerter[0];
    const auto* kopf = xvktest::findWord(seite, QStringLiteral("Gehaltsabrechnung"));
    const auto* fuss = xvktest::findWord(seite, QStringLiteral("Steuerjahr"));
    const auto* koerper = xvktest::findWord(seite, QStringLiteral("Einkommen"));
    const auto* kanzlei = xvktest::findWord(seite, QStringLiteral("Kanzlei"));
    ASSERT_TRUE(kopf && fuss && koerper && kanzlei);
    EXPECT_NEAR(kopf->xMm, 20, 1.0);
    EXPECT_NEAR(kopf->yMm, 5, 1.5);
    EXPECT_NEAR(fuss->yMm, 260, 1.5);
    // Six footer lines of Arial 6 (about 2.4 mm each): the fourth text two
    // lines below the footer line.
    EXPECT_NEAR(kanzlei->yMm - fuss->yMm, 2 * 2.4, 0.8);
    // The body starts 10 mm below the top margin; row 0 (a line end) leaves
    // two empty lines of Courier New 11 (about 4,4 mm each) before row 1.
    const auto* tabelle = xvktest::findWord(seite, QStringLiteral("allgemeine"));
    ASSERT_NE(tabelle, nullptr);
    EXPECT_NEAR(tabelle->yMm, 15 + 2 * 4.4, 1.2);
    EXPECT_NEAR(tabelle->xMm, 20, 1.0);
    EXPECT_LT(koerper->yMm, fuss->yMm);
    EXPECT_EQ(vorschauen, 0);
    EXPECT_FALSE(platform::windows().isLoaded<Druckzielwahl>());
}

// The preview: the page drawn in the window; "&Drucken" there prints it,
// "&Schließen" prints nothing. Each preview starts with a fresh window.
TEST_F(LohnDruck, PreviewThenPrintOrClose) {
    wahl = [](Druckzielwahl& w) { w.Vorschau.click(); };
    engine::lohneingaben().ProfilGeaendert = 1;
    vorform* erstes = nullptr;
    vorschau = [&](vorform& v) {
        erstes = &v;
        EXPECT_EQ(v.caption(), QStringLiteral("Druckvorschau"));
        EXPECT_TRUE(v.isModalShown());
        // Text on the page: dark pixels in the body's first rows, white at the right.
        const QImage seite = v.printervor.picture().toImage();
        ASSERT_FALSE(seite.isNull());
        int dunkel = 0;
        for (int y = 0; y < seite.height() / 3; ++y)
            for (int x = 0; x < seite.width() / 2; ++x)
                dunkel += qGray(seite.pixel(x, y)) < 128;
        EXPECT_GT(dunkel, 500);
        EXPECT_EQ(qGray(seite.pixel(seite.width() - 2, 2)), 255);
        v.Command2.click();
    };
    drucken();
    EXPECT_EQ(vorschauen, 1);
    EXPECT_NE(erstes, nullptr);
    EXPECT_EQ(lohndateiwerte().DruckenAusVorschau, 0);
    EXPECT_TRUE(pdf.text().contains(QStringLiteral("Einkommen und Abgaben:")));
    // The preview leaves the profile's change mark as it found it.
    EXPECT_EQ(engine::lohneingaben().ProfilGeaendert, 1);
    EXPECT_FALSE(platform::windows().isLoaded<vorform>());

    QFile::remove(pdf.path());
    vorschau = [](vorform& v) { v.Command1.click(); };
    drucken();
    EXPECT_EQ(vorschauen, 2);
    EXPECT_FALSE(QFile::exists(pdf.path()));
}

// "Abbrechen" and the close box of the choice print nothing.
TEST_F(LohnDruck, CancelledChoicePrintsNothing) {
    wahl = [](Druckzielwahl& w) { w.Abbrechen.click(); };
    drucken();
    wahl = [](Druckzielwahl& w) { w.unload(platform::UnloadFormControlMenu); };
    drucken();
    EXPECT_EQ(lohndateiwerte().Druckziel, 0);
    EXPECT_FALSE(QFile::exists(pdf.path()));
    EXPECT_EQ(vorschauen, 0);
}

// A row that cannot be composed: the printout shows the printer message with
// its own last line and cancels the job; the preview says so and goes on.
TEST_F(LohnDruck, ErrorCancelsThePrintAndThePreviewGoesOn) {
    lohn->SonstFreiBetrag.setCaption(QStringLiteral("frei"));
    dialoge->answer(platform::vbOK);
    wahl = [](Druckzielwahl& w) { w.Drucken.click(); };
    drucken();
    ASSERT_EQ(dialoge->messages().size(), 1u);
    const auto m = dialoge->messages()[0];
    EXPECT_EQ(m.title, QStringLiteral("Druckerproblem"));
    EXPECT_EQ(m.icon, platform::vbExclamation);
    EXPECT_TRUE(
        m.text.startsWith(QStringLiteral("Druck kann nicht korrekt ausgeführt werden, Fehlernummer: 13\n")))
        << m.text.toStdString();
    EXPECT_TRUE(
        m.text.endsWith(QStringLiteral("\n\nDruck wird möglicherweise abgebrochen oder ist defekt!")));
    EXPECT_FALSE(QFile::exists(pdf.path()));
    EXPECT_FALSE(platform::printer().jobOpen());

    dialoge->answer(platform::vbOK);
    wahl = [](Druckzielwahl& w) { w.Vorschau.click(); };
    vorschau = [](vorform& v) { v.Command1.click(); };
    drucken();
    ASSERT_EQ(dialoge->messages().size(), 2u);
    EXPECT_EQ(dialoge->messages()[1].text,
              QStringLiteral("Bei der Erstellung der Ansicht ist ein Fehler aufgetreten.\n"
                             "Sind die Schriften Arial und Courier New korrekt installiert?\n"
                             "Möglicherweise ist die Anzeige nicht korrekt!"));
    EXPECT_EQ(vorschauen, 1);
    // Only row 4 failed: the rows after it were composed.
    EXPECT_TRUE(lohndateiwerte().Druckzeilen[4].isEmpty());
    EXPECT_FALSE(lohndateiwerte().Druckzeilen[5].isEmpty());
}

// "Drucker &wählen" opens the printer choice of the analysis folder.
TEST_F(LohnDruck, PrinterChoiceThroughItsRegistration) {
    int gewaehlt = 0;
    netpay_window::lohnanbindung().Druckerwahl = [&] { ++gewaehlt; };
    lohn->mnuDat[6].trigger();
    EXPECT_EQ(gewaehlt, 1);
    EXPECT_EQ(lohn->mnuDat[5].shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    // The export window is not part of this program: its item is not in the menu.
    EXPECT_FALSE(lohn->MnuDatei->actions().contains(&lohn->mnuDat[8]));
    EXPECT_TRUE(lohn->MnuDatei->actions().contains(&lohn->mnuDat[6]));
}

// Pictures of the choice and of the preview at normal size and with the
// enlarged net-pay window: nothing clipped, nothing on top of another, the
// page reachable to its foot by the scroll bar.
TEST_F(LohnDruck, WindowsReadCleanly) {
    for (bool gross : {false, true}) {
        SCOPED_TRACE(gross ? "1.5x" : "normal");
        if (gross) lohn->mnuFenstergross_Click();
        const QString zusatz = gross ? QStringLiteral("gross") : QStringLiteral("normal");
        wahl = [&](Druckzielwahl& w) {
            ASSERT_TRUE(w.grabToPng(bildpfad(QStringLiteral("druckziel-%1.png").arg(zusatz))));
            EXPECT_TRUE(testsupport::layoutFehler(w).isEmpty())
                << testsupport::layoutFehler(w).join(QLatin1Char('\n')).toStdString();
            w.Vorschau.click();
        };
        vorschau = [&](vorform& v) {
            // On screen, as the modal showing puts it there.
            v.show();
            platform::doEvents();
            const double f = gross ? 1.5 : 1.0;
            EXPECT_NEAR(v.scaleWidth(), 9675 * f, 40);
            EXPECT_NEAR(v.printervor.width(), 13000 * f, 40);
            EXPECT_EQ(v.VScroll1.value(), 100);
            ASSERT_TRUE(v.grabToPng(bildpfad(QStringLiteral("vorform-%1.png").arg(zusatz))));
            const QStringList fehler = testsupport::layoutFehler(v, {v.printervor.widget()});
            EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('\n')).toStdString();
            // Scrolled to the end, the footer's last line (about 290 of the
            // page's 318 mm) is in the window.
            v.VScroll1.setValue(v.VScroll1.max());
            EXPECT_LE(v.printervor.top() + v.printervor.height() * 292 / 318, v.scaleHeight());
            v.HScroll1.setValue(v.HScroll1.max());
            EXPECT_LE(v.printervor.left() + v.printervor.width(), v.scaleWidth() + 10);
            v.grabToPng(bildpfad(QStringLiteral("vorform-%1-ende.png").arg(zusatz)));
            // Back at the top the page lies under the top bar's height less 100.
            v.VScroll1.setValue(100);
            EXPECT_EQ(v.printervor.top(), v.HScroll1.height() - 100);
            v.Command1.click();
        };
        drucken();
        EXPECT_EQ(vorschauen, gross ? 2 : 1);
    }
}

} // namespace
} // namespace lohntest

namespace lohntest {
namespace {

// The print settings as the settings file gives them: the footer only with
// "Fusszeile=1", the euro information with "Euro=1" in a DM year.
class LohnDruckEinstellungen : public LohnLaden {};

TEST_F(LohnDruckEinstellungen, FooterAndEuroInformationFromTheSettingsFile) {
    platform::installFontSubstitutes();
    platform::setModalHook([](platform::Form& f) {
        if (auto* w = dynamic_cast<Druckzielwahl*>(&f)) w->Drucken.click();
    });
    for (const char* wert : {"1", "0", "-1"}) {
        SCOPED_TRACE(wert);
        einstellungen(QStringLiteral("[Randeinstellung]\nFusszeile=%1\nAnfangstext=Kanzleidruck\n"
                                     "Zeile1=Kanzlei Muster\nEuro=1\n")
                          .arg(QString::fromLatin1(wert)));
        auto& lohn = laden();
        lohn.showForm();
        lohn.Option3D1[1998 - 1992].setValue(true);
        lohn.GeldEingabe.setValue(5000);
        xvktest::PdfPrinter pdf;
        lohn.mnuDat[DruckenItem].trigger();
        const QString text = pdf.text();
        EXPECT_TRUE(text.contains(QStringLiteral("Einkommen und Abgaben (Angaben in Euro zur Information):")))
            << text.toStdString();
        const bool fuss = QString::fromLatin1(wert) == QStringLiteral("1");
        EXPECT_EQ(text.contains(QStringLiteral("Kanzleidruck für Steuerjahr 1998 gedruckt am")), fuss);
        EXPECT_EQ(text.contains(QStringLiteral("Kanzlei Muster")), fuss);
        lohn.hideForm();
        platform::windows().unload<netpay_window::Lohn>();
        platform::windows().flushUnloaded();
    }
    platform::setModalHook(nullptr);
}

} // namespace
} // namespace lohntest
