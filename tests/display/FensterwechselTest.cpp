// Windows of a real case in a real X display, where the window system
// decides which window is active: a dialog opened and closed over a window,
// then the window closed; the input window's focus after a message box.
#include "ErgebnisFall.h"

#include "analysis/Analysewerte.h"
#include "analysis/Dateibefehle.h"
#include "analysis/Verdienst.h"
#include "compensation/Ausgleich.h"
#include "compensation/Ergebnisadapter.h"
#include "compensation/RentLuecke.h"
#include "platform/Currency.h"
#include "platform/Dialoge.h"
#include "platform/Numbers.h"
#include "platform/Printer.h"
#include "platform/Windows.h"
#include "rules/Hilfsroutinen.h"
#include "scenarios/VWLKost.h"
#include "support/Layoutpruefung.h"
#include "support/Testordner.h"
#include "support/Warten.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using scenarios::VWLKost;

using xvktest::warten;

// Lets the event queue run for `ms` (window-system events included).
void laufenLassen(int ms) {
    warten([] { return false; }, ms);
}

// Runs `schritte` as the program runs a handler, from an event of the
// program's event loop, and lets the loop go on for `ms` afterwards.
void imProgrammlauf(const std::function<void()>& schritte, int ms) {
    QTimer::singleShot(0, [&] {
        schritte();
        QTimer::singleShot(ms, [] { QCoreApplication::exit(0); });
    });
    QApplication::exec();
}

bool aktiv(QWidget& fenster) {
    return warten([&] { return QApplication::activeWindow() == &fenster; });
}

// Real dialogs for its lifetime instead of the scripted ones: each modal
// dialog is handed to `bedienen` once it is on the screen and active.
class EchteDialoge {
public:
    explicit EchteDialoge(std::function<void(QDialog&)> bedienen) : bedienen_(std::move(bedienen)) {
        vorher_ = platform::setDialogResponder(nullptr);
        QObject::connect(&uhr_, &QTimer::timeout, [this] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible() || !d->windowHandle() || !d->windowHandle()->isExposed() ||
                QApplication::activeWindow() != d)
                return;
            ++bedient_;
            bedienen_(*d);
        });
        uhr_.start(50);
    }
    ~EchteDialoge() { platform::setDialogResponder(vorher_); }
    int bedient() const { return bedient_; }

private:
    std::function<void(QDialog&)> bedienen_;
    platform::DialogResponder* vorher_ = nullptr;
    QTimer uhr_;
    int bedient_ = 0;
};

// A click of the left button on a control of a window that is not active,
// as the window system delivers it without a window manager: the press asks
// for the window's activation, and the release arrives while the window
// becomes active.
class KlickMitAktivierung : public QObject {
public:
    KlickMitAktivierung(QWidget& fenster, QWidget& knopf) : fenster_(&fenster), knopf_(&knopf) {
        fenster.installEventFilter(this);
        QCoreApplication::postEvent(&knopf, maus(QEvent::MouseButtonPress, Qt::LeftButton));
        fenster.windowHandle()->requestActivate();
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == fenster_ && e->type() == QEvent::ActivationChange && fenster_->isActiveWindow() && knopf_) {
            QCoreApplication::postEvent(knopf_, maus(QEvent::MouseButtonRelease, Qt::NoButton));
            knopf_ = nullptr;
        }
        return false;
    }

private:
    QMouseEvent* maus(QEvent::Type art, Qt::MouseButtons gedrueckt) const {
        const QPointF mitte(knopf_->width() / 2.0, knopf_->height() / 2.0);
        return new QMouseEvent(art, mitte, knopf_->mapToGlobal(mitte), Qt::LeftButton, gedrueckt,
                               Qt::NoModifier);
    }
    QPointer<QWidget> fenster_;
    QPointer<QWidget> knopf_;
};

// Keys as the window system delivers them without a window manager: to the
// window under the pointer and there to its focus control, also while the
// window is not active (after a message box none is).
void tippen(QWidget& fenster, const QString& text) {
    for (const QChar c : text)
        QTest::keyClick(fenster.windowHandle(), c.toLatin1());
}

// A click into `ziel` of a window that is not active: the press puts the
// window's focus there, asks for the window's activation, and the release
// follows once the window is active.
bool klickMitAktivierung(QWidget& fenster, QWidget& ziel) {
    const QPoint mitte = ziel.rect().center();
    QTest::mousePress(&ziel, Qt::LeftButton, {}, mitte);
    fenster.windowHandle()->requestActivate();
    const bool aktiviert = warten([&] { return QApplication::activeWindow() == &fenster; });
    QTest::mouseRelease(&ziel, Qt::LeftButton, {}, mitte);
    laufenLassen(100);
    return aktiviert;
}

class FensterwechselUnterX : public szenariotest::ErgebnisFall {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        ErgebnisFall::SetUp();
    }
    void TearDown() override {
        ErgebnisFall::TearDown();
        platform::printer() = platform::PrinterCanvas();
    }

    // The VWL cost window of a real case, shown and active.
    VWLKost* vwlFenster() {
        e = anzeigen(szenariotest::vollerFall());
        if (!e) return nullptr;
        e->Command1[4].click();
        if (!platform::windows().isLoaded<VWLKost>()) return nullptr;
        VWLKost* k = &platform::form<VWLKost>();
        k->activateWindow();
        return aktiv(*k) ? k : nullptr;
    }

    scenarios::ErgebnisForm* e = nullptr;
};

// "Drucken" without a printer asks for the PDF file; the save dialog is
// cancelled or its file taken, then "Schließen": the results come back, the
// program goes on.
TEST_F(FensterwechselUnterX, VWLFensterSchliessenNachDemSpeicherdialog) {
    for (const bool speichern : {false, true}) {
        SCOPED_TRACE(speichern ? "gespeichert" : "abgebrochen");
        platform::printer() = platform::PrinterCanvas();
        ASSERT_TRUE(platform::printer().asksForPdfFile()) << "a printer is set up on this machine";
        VWLKost* k = vwlFenster();
        ASSERT_NE(k, nullptr);
        QString datei;
        QPointer<VWLKost> fenster(k);
        std::unique_ptr<KlickMitAktivierung> klick;
        {
            EchteDialoge dialoge([&](QDialog& d) {
                auto* f = qobject_cast<QFileDialog*>(&d);
                ASSERT_NE(f, nullptr);
                if (speichern) {
                    // The proposed name, in the test's folder.
                    f->setDirectory(ordner.path());
                    datei = f->selectedFiles().value(0);
                    d.accept();
                } else {
                    d.reject();
                }
                // The dialog has gone, no window is active: the user clicks
                // "Schließen" while the printout is still being written.
                klick = std::make_unique<KlickMitAktivierung>(*k, *k->Command1[0].widget());
            });
            imProgrammlauf([&] { k->Command1[1].click(); }, 1500);
            EXPECT_EQ(dialoge.bedient(), 1);
        }
        EXPECT_EQ(!datei.isEmpty() && datei.startsWith(ordner.path()) && QFile::exists(datei), speichern);
        EXPECT_FALSE(platform::windows().isLoaded<VWLKost>());
        EXPECT_TRUE(fenster.isNull());
        ASSERT_TRUE(platform::windows().isLoaded<scenarios::ErgebnisForm>());
        EXPECT_TRUE(e->isVisible());
        QFile::remove(datei);
    }
}

// The input window sets its start focus when it is first shown; after
// that a message box over it, or another window, leaves the focus in the
// field the user was in, and the keys typed there never reach the month.
TEST_F(FensterwechselUnterX, EingabefensterBehaeltDasFeldNachEinerMeldung) {
    analysis::Verdienst& v = platform::form<analysis::Verdienst>();
    v.showForm();
    v.activateWindow();
    ASSERT_TRUE(aktiv(v));
    EXPECT_TRUE(warten([&] { return v.MonatCombo.hasFocus(); }));
    v.MonatCombo.setListIndex(11);
    auto tasten = [](std::initializer_list<Qt::Key> keys) {
        for (Qt::Key key : keys) {
            SCOPED_TRACE(testing::Message() << "Taste " << int(key));
            QWidget* ziel = QApplication::focusWidget();
            ASSERT_NE(ziel, nullptr);
            QKeyEvent druck(QEvent::KeyPress, key, Qt::NoModifier);
            QCoreApplication::sendEvent(ziel, &druck);
            QKeyEvent los(QEvent::KeyRelease, key, Qt::NoModifier);
            QCoreApplication::sendEvent(ziel, &los);
        }
    };

    // The birth-date check puts the focus back into its field.
    v.Geburtsdatum.setFocus();
    ASSERT_TRUE(warten([&] { return v.Geburtsdatum.hasFocus(); }));
    v.Geburtsdatum.setText(QStringLiteral("15.3.84"));
    {
        EchteDialoge dialoge([](QDialog& d) { d.accept(); });
        v.KundenName.setFocus();
        EXPECT_EQ(dialoge.bedient(), 1);
        laufenLassen(500);
    }
    // Without a window manager no window is active after the box: the
    // user's click activates the input window again.
    v.activateWindow();
    EXPECT_TRUE(aktiv(v));
    EXPECT_TRUE(warten([&] { return v.Geburtsdatum.hasFocus(); }));
    EXPECT_EQ(QApplication::focusWidget(), v.Geburtsdatum.widget());

    // A message box shown and closed over the gross pay field (the date
    // corrected first, so leaving its field asks nothing).
    v.Geburtsdatum.setText(QStringLiteral("15.03.1984"));
    v.BruVer.setFocus();
    ASSERT_TRUE(warten([&] { return v.BruVer.hasFocus(); }));
    {
        EchteDialoge dialoge([](QDialog& d) { d.accept(); });
        platform::MsgBox(QStringLiteral("Hinweis"), platform::vbOKOnly);
        EXPECT_EQ(dialoge.bedient(), 1);
        laufenLassen(500);
    }
    v.activateWindow();
    EXPECT_TRUE(aktiv(v));
    EXPECT_TRUE(warten([&] { return v.BruVer.hasFocus(); }));
    tasten({Qt::Key_Home, Qt::Key_PageUp});
    EXPECT_EQ(v.MonatCombo.listIndex(), 11);
    EXPECT_TRUE(v.BruVer.hasFocus());

    // A loaded case is shown anew: its start focus is set once more.
    dialoge->allowUnqueued();
    analysis::BerechnungsfallLaden(v, QStringLiteral(XVK_FIXTURES "/"), QStringLiteral("profil.xvk"));
    EXPECT_TRUE(warten([&] { return v.MonatCombo.hasFocus(); }));
    v.BruVer.setFocus();
    {
        EchteDialoge dialoge([](QDialog& d) { d.accept(); });
        platform::MsgBox(QStringLiteral("Hinweis"), platform::vbOKOnly);
        laufenLassen(300);
    }
    v.activateWindow();
    EXPECT_TRUE(aktiv(v));
    EXPECT_TRUE(warten([&] { return v.BruVer.hasFocus(); }));
}

// The pension-gap window with the fonts of the display, at normal size and
// enlarged 1,5fach: every line of its explanation readable, nothing cut.
TEST_F(FensterwechselUnterX, RentenlueckeOhneAbgeschnitteneZeilen) {
    compensation::AusgleichAnbinden();
    laden();
    auto& pw = analysis::programmwerte();
    v->mnuvergr[1].trigger();
    v->Geburtsdatum.setText(QStringLiteral("15.03.1984"));
    szenariotest::Fall f;
    f.brutto = 3500;
    f.umwandlung = true;
    f.umwandlungBetrag = 200;
    eingeben(f);
    const QString ablage = xvktest::testdatei(QStringLiteral("xvk-anzeige-bilder"));
    QDir().mkpath(ablage);
    for (const bool gross : {false, true}) {
        SCOPED_TRACE(gross ? "1,5fach" : "normal");
        if (v->mnuFenster.isChecked() != gross) v->mnuFenster.trigger();
        ASSERT_EQ(pw.Fenstergross, gross ? -1 : 0);
        e = nochmal();
        ASSERT_NE(e, nullptr);
        e->Command2.click();
        ASSERT_TRUE(platform::windows().isLoaded<compensation::Ausgleich>());
        auto& a = platform::form<compensation::Ausgleich>();
        int gezeigt = 0;
        platform::setModalHook([&](platform::Form& fenster) {
            auto* r = dynamic_cast<compensation::RentLuecke*>(&fenster);
            ASSERT_NE(r, nullptr);
            ++gezeigt;
            r->showForm();
            warten([&] { return r->windowHandle() && r->windowHandle()->isExposed(); });
            laufenLassen(200);
            r->grabToPng(QDir(ablage).filePath(gross ? QStringLiteral("rentenluecke-gross.png")
                                                     : QStringLiteral("rentenluecke.png")));
            EXPECT_EQ(testsupport::layoutFehler(*r), QStringList());
            // The explanation holds its text with room for one line more
            // (fonts that come out a little wider wrap into it), and ends
            // above the button.
            const auto* text = qobject_cast<const QLabel*>(r->Label5.widget());
            ASSERT_NE(text, nullptr);
            EXPECT_LE(text->heightForWidth(text->width()) + text->fontMetrics().lineSpacing(),
                      text->height());
            EXPECT_LE(text->geometry().bottom(), r->Command1.widget()->geometry().top());
            r->Command1.click();
        });
        a.ReLue.click();
        platform::setModalHook(nullptr);
        EXPECT_EQ(gezeigt, 1);
        a.Command1[0].click();
        platform::windows().flushUnloaded();
        e->Command1[0].click();
        platform::windows().flushUnloaded();
    }
}

// A refused entry brings back the value in force when the edit began, also
// when the edit before it ended while the window was not active (its Tab
// moved the focus without telling the box) and the new one begins with a
// click that activates the window.
TEST_F(FensterwechselUnterX, AbgelehnteEingabeBringtDenWertVomBeginnDerBearbeitung) {
    analysis::Verdienst& v = platform::form<analysis::Verdienst>();
    v.showForm();
    v.activateWindow();
    ASSERT_TRUE(aktiv(v));
    auto& f = analysis::falleingaben();
    struct Fall {
        const char* name;
        platform::ComboBox& feld;
        QString vorher;
        QString getippt; // the second character is refused
        QString danach;
        std::function<double()> wert;
    };
    const Fall faelle[] = {
        {"Steuerklasse", v.Combo1, QStringLiteral("4"), QStringLiteral("2,6"), QStringLiteral("6"),
         [&] { return double(f.FallStKlasse); }},
        {"Kinderfreibeträge", v.Combo2, QStringLiteral("5"), QStringLiteral("0.0,5"), QStringLiteral("0,5"),
         [&] { return double(f.FallKinderFB); }},
        {"Zusatzbeitrag", v.ZusKVCmb, QStringLiteral("5"), QStringLiteral("2x2,9"), QStringLiteral("2,9"),
         [&] { return double(f.FallKVZusatz); }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        ASSERT_TRUE(fall.feld.visible() && fall.feld.enabled());
        fall.feld.setText(fall.vorher);
        fall.feld.setFocus();
        ASSERT_TRUE(warten([&] { return fall.feld.hasFocus(); }));
        rules::TextMarkieren(fall.feld);
        {
            EchteDialoge dialoge([](QDialog& d) { d.accept(); });
            tippen(v, fall.getippt.left(2));
            EXPECT_EQ(dialoge.bedient(), 1);
        }
        EXPECT_EQ(fall.feld.text(), fall.vorher);
        // The box is not told of the keys that follow, nor of the Tab.
        ASSERT_NE(QApplication::activeWindow(), &v);
        tippen(v, fall.getippt.mid(2));
        QTest::keyClick(v.windowHandle(), Qt::Key_Tab);
        EXPECT_EQ(fall.feld.text(), fall.danach);
        const double inKraft = fall.wert();
        EXPECT_FLOAT_EQ(float(inKraft), float(platform::parseNumber(fall.danach).value_or(-1)));

        ASSERT_TRUE(klickMitAktivierung(v, *fall.feld.widget()));
        EXPECT_TRUE(fall.feld.hasFocus());
        {
            EchteDialoge dialoge([](QDialog& d) { d.accept(); });
            tippen(v, QStringLiteral("a"));
            EXPECT_EQ(dialoge.bedient(), 1);
        }
        EXPECT_EQ(fall.feld.text(), fall.danach);
        EXPECT_DOUBLE_EQ(fall.wert(), inKraft);
        v.activateWindow();
        ASSERT_TRUE(aktiv(v));
    }
}

// A case loaded while the input window is not active (the file dialog has
// just gone): the user's click that activates the window keeps its field, and
// what is typed goes there, not into the month.
TEST_F(FensterwechselUnterX, ErsterKlickNachDemLadenBleibtImFeld) {
    analysis::Verdienst& v = platform::form<analysis::Verdienst>();
    v.showForm();
    v.activateWindow();
    ASSERT_TRUE(aktiv(v));
    dialoge->allowUnqueued();
    {
        EchteDialoge dialoge([](QDialog& d) { d.accept(); });
        platform::MsgBox(QStringLiteral("Hinweis"), platform::vbOKOnly);
    }
    // Without a window manager no window is active once the box is gone.
    ASSERT_TRUE(warten([] { return QApplication::activeWindow() == nullptr; }));
    analysis::BerechnungsfallLaden(v, QStringLiteral(XVK_FIXTURES "/"), QStringLiteral("profil.xvk"));
    // The loaded case is shown anew: the window's start focus is the month.
    ASSERT_TRUE(warten([&] { return v.focusWidget() == v.MonatCombo.widget(); }));
    ASSERT_NE(QApplication::activeWindow(), &v);
    const int monat = v.MonatCombo.listIndex();
    ASSERT_GE(monat, 0);

    ASSERT_TRUE(klickMitAktivierung(v, *v.GKVName.widget()));
    EXPECT_TRUE(v.GKVName.hasFocus());
    tippen(v, QStringLiteral("Mobil"));
    EXPECT_EQ(v.GKVName.text(), QStringLiteral("Mobil"));
    EXPECT_EQ(v.MonatCombo.listIndex(), monat);

    QTest::mouseClick(v.BruVer.widget(), Qt::LeftButton, {}, v.BruVer.widget()->rect().center());
    EXPECT_TRUE(v.BruVer.hasFocus());
    rules::TextMarkieren(v.BruVer);
    tippen(v, QStringLiteral("4300"));
    EXPECT_EQ(v.BruVer.text(), QStringLiteral("4300"));
    EXPECT_EQ(analysis::falleingaben().FallBrutto, platform::CCur(4300));
    EXPECT_EQ(v.MonatCombo.listIndex(), monat);

    // A case loaded while the window is hidden gets its start focus when the
    // window is shown again, before any activation.
    v.hideForm();
    analysis::BerechnungsfallLaden(v, QStringLiteral(XVK_FIXTURES "/"), QStringLiteral("profil.xvk"));
    v.showForm();
    ASSERT_TRUE(warten([&] { return v.windowHandle()->isExposed(); }));
    EXPECT_EQ(v.focusWidget(), v.MonatCombo.widget());
}

} // namespace
