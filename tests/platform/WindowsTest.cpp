// Windows: the registry, twips geometry, unload, modal showing, default and
// cancel buttons, hover hints, zoom, yielding and timers.
#include "UserInput.h"

#include "platform/Controls.h"
#include "platform/EventLoop.h"
#include "platform/Geometry.h"
#include "platform/Hints.h"
#include "platform/Windows.h"
#include "platform/Zoom.h"
#include "support/Bildschirmflaeche.h"
#include "support/Testordner.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

using namespace platform;

namespace {

// A small window as the program's windows are built: controls as members,
// a status panel, set-up in formLoad.
class Probe : public Form {
public:
    Panel3D lblStatus{this};
    TextBox Eingabe{this};
    Label Bezeichnung{this, "Brutto:"};
    CommandButton Ok{this, "OK"};
    CommandButton Abbrechen{this, "Abbrechen"};
    inline static int loads = 0;
    int selfSeen = 0;

    Probe() {
        setStatusPanel(&lblStatus);
        lblStatus.move(0, 2700, 4800, 300);
        Bezeichnung.move(120, 120, 1200, 255);
        Eingabe.move(1440, 120, 1500, 315);
        Ok.move(120, 600, 1200, 375);
        Abbrechen.move(1440, 600, 1200, 375);
        Ok.setDefault(true);
        Abbrechen.setCancel(true);
    }
    void formLoad() override {
        ++loads;
        // Referring to the window while it loads gives this very window.
        selfSeen = &form<Probe>() == this;
        setCaption("Probe");
    }
};

class Other : public Form {};

class Windows : public ::testing::Test {
protected:
    void SetUp() override { Probe::loads = 0; }
    void TearDown() override {
        windows().unloadAll();
        windows().flushUnloaded();
        setModalHook(nullptr);
    }
};

TEST_F(Windows, CreatedAndLoadedOnFirstUseDestroyedOnUnload) {
    EXPECT_FALSE(windows().isLoaded<Probe>());
    Probe& p = form<Probe>();
    EXPECT_EQ(&form<Probe>(), &p);
    EXPECT_EQ(Probe::loads, 1);
    EXPECT_EQ(p.selfSeen, 1);
    EXPECT_EQ(p.caption(), "Probe");
    EXPECT_FALSE(p.isVisible()); // loading does not show

    QPointer<Probe> old(&p);
    EXPECT_TRUE(p.unload());
    EXPECT_FALSE(windows().isLoaded<Probe>());
    EXPECT_TRUE(old); // code after the unload may still use it
    windows().flushUnloaded();
    EXPECT_FALSE(old);

    Probe& again = form<Probe>(); // a new window, loaded anew
    EXPECT_EQ(Probe::loads, 2);
    EXPECT_TRUE(again.lblStatusPanel() == &again.lblStatus);
}

// A window unloaded by a handler that runs within a yield of another
// handler (or of a dialog's loop) outlives the yield: the handler that
// yielded, and Qt's delivery of its event, go on with the window. It goes
// once the queue runs at its top again; its name loads a fresh one at once.
TEST_F(Windows, UnloadWithinAYieldDestroysOnlyAtTheTopOfTheQueue) {
    Probe& p = form<Probe>();
    QPointer<Probe> alt(&p);
    QObject ctx;
    bool entladen = false;
    QTimer::singleShot(0, &ctx, [&] { entladen = p.unload(); });
    QElapsedTimer t;
    t.start();
    struct Yields : QObject {
        std::function<void()> run;
        bool event(QEvent* e) override {
            if (e->type() != QEvent::User) return QObject::event(e);
            run();
            return true;
        }
    } handler;
    // The outer handler yields until the inner one has unloaded its window,
    // and a while longer; the window is still there for it.
    bool lebteNochImHandler = false;
    handler.run = [&] {
        while ((!entladen || t.elapsed() < 200) && t.elapsed() < 3000) {
            doEvents();
            QThread::msleep(5);
        }
        lebteNochImHandler = !alt.isNull();
    };
    QCoreApplication::postEvent(&handler, new QEvent(QEvent::User));
    QCoreApplication::sendPostedEvents(&handler, QEvent::User);
    EXPECT_TRUE(entladen);
    EXPECT_TRUE(lebteNochImHandler);
    EXPECT_FALSE(windows().isLoaded<Probe>());
    Probe& neu = form<Probe>();
    EXPECT_NE(&neu, alt.data());
    EXPECT_EQ(Probe::loads, 2);
    // Back at the top of the queue the old one goes.
    t.restart();
    while (alt && t.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(alt.isNull());
    EXPECT_TRUE(windows().isLoaded<Probe>());
}

TEST_F(Windows, QueryUnloadMayKeepTheWindowUnlessTheProgramEnds) {
    Probe& p = form<Probe>();
    std::vector<int> modes;
    p.onQueryUnload = [&](int& cancel, int mode) {
        modes.push_back(mode);
        cancel = 1;
    };
    EXPECT_FALSE(p.unload());
    EXPECT_TRUE(windows().isLoaded<Probe>());
    p.close(); // the close box asks too
    EXPECT_TRUE(windows().isLoaded<Probe>());
    form<Other>();
    windows().unloadAll();
    EXPECT_FALSE(windows().isLoaded<Probe>());
    EXPECT_FALSE(windows().isLoaded<Other>());
    EXPECT_EQ(modes, (std::vector<int>{UnloadFromCode, UnloadFormControlMenu, UnloadAppWindows}));
}

TEST_F(Windows, GeometryInTwips) {
    Probe& p = form<Probe>();
    p.move(1500, 750, 6000, 4500);
    EXPECT_EQ(p.left(), 1500);
    EXPECT_EQ(p.top(), 750);
    EXPECT_EQ(p.width(), 6000);
    EXPECT_EQ(p.height(), 4500);
    EXPECT_EQ(p.QWidget::width(), 400);
    EXPECT_EQ(p.Eingabe.widget()->geometry(), QRect(96, 8, 100, 21));
    EXPECT_EQ(toPixels(7), 0);
    EXPECT_EQ(toPixels(8), 1);
    // A fixed border keeps the size the program sets.
    p.setBorderStyle(1);
    p.setWidth(9660);
    EXPECT_EQ(p.width(), 9660);
}

// A window is shifted the least that brings it wholly onto the area; one
// larger than the area keeps its top-left corner on it.
TEST(KeepWithin, ShiftsTheLeastDistanceOntoTheArea) {
    const QRect flaeche(0, 0, 1600, 1000);
    struct Fall {
        QRect fenster, erwartet;
    } faelle[] = {
        {{413, 147, 883, 963}, {413, 37, 883, 963}},    // below the bottom edge
        {{1000, 20, 800, 600}, {800, 20, 800, 600}},    // past the right edge
        {{-50, -30, 400, 300}, {0, 0, 400, 300}},       // above and left of it
        {{100, 100, 400, 300}, {100, 100, 400, 300}},   // on it: stays
        {{900, 500, 1700, 1100}, {0, 0, 1700, 1100}},   // larger than the area
        {{1200, 900, 400, 100}, {1200, 900, 400, 100}}, // touching both edges
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(keepWithin(f.fenster, flaeche), f.erwartet) << f.fenster.x() << "," << f.fenster.y();
    // An area that does not start at the origin (a panel at the top, a second screen).
    EXPECT_EQ(keepWithin(QRect(1500, 10, 400, 300), QRect(1600, 32, 1280, 992)), QRect(1600, 32, 400, 300));
}

// A remembered place is taken as far as the available screen allows.
TEST_F(Windows, RememberedPlaceStaysOnTheScreen) {
    testsupport::Bildschirmflaeche bildschirm(QRect(0, 0, 1600, 1000));
    Probe& p = form<Probe>();
    p.move(0, 0, 883 * 15, 963 * 15);
    p.moveOnScreen(413 * 15, 147 * 15);
    const QRect rahmen = p.frameGeometry();
    EXPECT_EQ(rahmen.left(), 413);
    EXPECT_TRUE(QRect(0, 0, 1600, 1000).contains(rahmen)) << rahmen.y() << " " << rahmen.height();
    // A place that fits is kept exactly.
    p.move(0, 0, 6000, 4500);
    p.moveOnScreen(2400, 300);
    EXPECT_EQ(p.left(), 2400);
    EXPECT_EQ(p.top(), 300);
}

// A hidden window placed partly off the screen opens wholly on it (the
// results window opened where the enlarged compensation window stood); one
// larger than the screen opens at its top left; a place that fits is kept.
TEST_F(Windows, OpensWhollyOnTheScreen) {
    const QRect flaeche(0, 0, 1600, 1000);
    testsupport::Bildschirmflaeche bildschirm(flaeche);
    struct Fall {
        QRect ort; // outer place and size in pixels
        bool passt;
    };
    const Fall faelle[] = {
        {{700, 61, 883, 963}, false},    // the bottom below the screen
        {{1200, 100, 600, 400}, false},  // the right edge beyond
        {{-50, -30, 600, 400}, false},   // left and top beyond
        {{300, 200, 1700, 1100}, false}, // larger than the screen
        {{100, 120, 600, 400}, true},
    };
    Probe& p = form<Probe>();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.ort.y());
        p.hideForm();
        p.move(f.ort.x() * 15, f.ort.y() * 15, f.ort.width() * 15, f.ort.height() * 15);
        p.showForm();
        const QRect rahmen = p.frameGeometry();
        if (f.passt)
            EXPECT_EQ(rahmen.topLeft(), f.ort.topLeft());
        else if (f.ort.height() > flaeche.height())
            EXPECT_EQ(rahmen.topLeft(), flaeche.topLeft());
        else
            EXPECT_TRUE(flaeche.contains(rahmen)) << rahmen.x() << "," << rahmen.y();
    }
    // A shown window the program moves stays where it is put.
    p.move(700 * 15, 61 * 15);
    p.showForm();
    EXPECT_EQ(p.frameGeometry().topLeft(), QPoint(700, 61));
}

TEST_F(Windows, ModalShowReturnsWhenTheWindowIsHidden) {
    Probe& p = form<Probe>();
    // Without a hook: a real modal loop that a queued close ends.
    QTimer::singleShot(0, &p, [&] { p.hideForm(); });
    p.showModal();
    EXPECT_FALSE(p.isVisible());

    int driven = 0;
    setModalHook([&](Form& f) {
        ++driven;
        EXPECT_TRUE(f.isModalShown());
        static_cast<Probe&>(f).Eingabe.setText("42");
        f.unload();
    });
    p.showModal();
    EXPECT_EQ(driven, 1);
    EXPECT_FALSE(windows().isLoaded<Probe>());
}

TEST_F(Windows, EnterPressesTheDefaultButtonEscapeTheCancelButton) {
    Probe& p = form<Probe>();
    int ok = 0, cancel = 0;
    p.Ok.onClick = [&] { ++ok; };
    p.Abbrechen.onClick = [&] { ++cancel; };
    xvktest::pressKey(p.Eingabe.widget(), Qt::Key_Return, "\r");
    xvktest::pressKey(p.Eingabe.widget(), Qt::Key_Escape, QString(QChar(27)));
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(cancel, 1);
    p.Ok.setEnabled(false);
    xvktest::pressKey(p.Eingabe.widget(), Qt::Key_Return, "\r");
    EXPECT_EQ(ok, 1);
}

TEST_F(Windows, KeyPreviewSeesKeysFirstAndMayEatThem) {
    Probe& p = form<Probe>();
    p.setKeyPreview(true);
    std::vector<int> codes;
    p.onKeyDown = [&](int& code, int shift) {
        codes.push_back(code);
        if (code == KeyF1 + 4) code = 0; // F5 is the window's
    };
    int boxKeys = 0;
    p.Eingabe.onKeyDown = [&](int&, int) { ++boxKeys; };
    xvktest::pressKey(p.Eingabe.widget(), Qt::Key_F5);
    xvktest::pressKey(p.Eingabe.widget(), Qt::Key_F6);
    EXPECT_EQ(codes, (std::vector<int>{116, 117}));
    EXPECT_EQ(boxKeys, 1);
}

TEST_F(Windows, GrabWritesAPicture) {
    Probe& p = form<Probe>();
    p.Eingabe.setText("1.234,56");
    const QString path = xvktest::testdatei("xvk_probe_window.png");
    ASSERT_TRUE(p.grabToPng(path));
    QImage img(path);
    EXPECT_EQ(img.width(), p.QWidget::width() * img.devicePixelRatio());
    QFile::remove(path);
}

// ---------------------------------------------------------------- hints

TEST_F(Windows, HoverWritesTheHintAndAMouseMoveHandlerHasTheLastWord) {
    Probe& p = form<Probe>();
    p.Eingabe.setHint("Geben Sie hier das monatliche Bruttogehalt ein.");
    xvktest::mouseEnter(p.Eingabe.widget());
    EXPECT_EQ(p.lblStatus.caption(), "Geben Sie hier das monatliche Bruttogehalt ein.");

    p.Bezeichnung.setHint("Bezeichnung");
    p.Bezeichnung.onMouseMove = [&](int, int, float x, float) {
        p.lblStatus.setCaption(QString("eigener Text bei %1").arg(x));
    };
    xvktest::mouseMove(p.Bezeichnung.widget(), QPoint(4, 3));
    EXPECT_EQ(p.lblStatus.caption(), "eigener Text bei 60"); // twips

    // No hint: the status line keeps its text.
    xvktest::mouseEnter(p.Ok.widget());
    EXPECT_EQ(p.lblStatus.caption(), "eigener Text bei 60");
    EXPECT_FALSE(showHint(p.Ok));
}

// A label leaves mouse events unhandled; they must not reach the form's own
// handlers, which hear the window's free area only.
TEST_F(Windows, FormMouseEventsComeFromItsFreeAreaOnly) {
    Probe& p = form<Probe>();
    p.showForm();
    int bewegt = 0, gedrueckt = 0, geklickt = 0, ueberLabel = 0;
    p.onMouseMove = [&](int, int, float, float) { ++bewegt; };
    p.onMouseDown = [&](int, int, float, float) { ++gedrueckt; };
    p.onClick = [&] { ++geklickt; };
    p.Bezeichnung.onMouseMove = [&](int, int, float, float) { ++ueberLabel; };
    xvktest::mouseMove(p.Bezeichnung.widget(), QPoint(4, 3));
    xvktest::mouseClick(p.Bezeichnung.widget());
    EXPECT_EQ(ueberLabel, 1);
    EXPECT_EQ(bewegt + gedrueckt + geklickt, 0);
    const QPoint frei(300, 100);
    ASSERT_EQ(p.childAt(frei), nullptr);
    xvktest::mouseMove(&p, frei);
    xvktest::mouseClick(&p, frei);
    EXPECT_EQ(bewegt, 1);
    EXPECT_EQ(gedrueckt, 1);
    EXPECT_EQ(geklickt, 1);
}

TEST(Hints, TooltipTags) {
    EXPECT_EQ(tooltipFromTag("DBTTip:Kinderfreibeträge"), "Kinderfreibeträge");
    EXPECT_EQ(tooltipFromTag("DBTTip:"), "");
    EXPECT_EQ(tooltipFromTag("dbttip:x"), "");
    EXPECT_EQ(tooltipFromTag("7"), "");
    QWidget host;
    Label l(&host);
    l.setTag("12");
    EXPECT_EQ(l.toolTipText(), "");
    l.setTag("DBTTip:Steuerklasse");
    EXPECT_EQ(l.toolTipText(), "Steuerklasse");
    EXPECT_EQ(l.tag(), "DBTTip:Steuerklasse");
}

// ---------------------------------------------------------------- zoom

TEST_F(Windows, ZoomScalesPositionsSizesAndFonts) {
    Probe& p = form<Probe>();
    p.move(0, 0, 4800, 3600);
    p.Eingabe.setFontSize(8);
    Line hand(&p);
    hand.setPoints(100, 200, 300, 400);
    zoomForm(p, 1.5);
    EXPECT_EQ(hand.x1(), 150);
    EXPECT_EQ(hand.y2(), 600);
    EXPECT_EQ(p.Eingabe.left(), 2160);
    EXPECT_EQ(p.Eingabe.top(), 180);
    EXPECT_EQ(p.Eingabe.width(), 2250);
    EXPECT_EQ(p.Eingabe.height(), 473); // 472.5 rounds half away from zero
    EXPECT_DOUBLE_EQ(p.Eingabe.fontSize(), 12);
    EXPECT_EQ(p.lblStatus.top(), 4050);
    EXPECT_EQ(p.scaleWidth(), 7200);
}

TEST_F(Windows, ScalerFollowsTheWindowOnlyWhileSwitchedOn) {
    Probe& p = form<Probe>();
    p.move(0, 0, 4800, 3600);
    ResizeScaler scaler(p);
    p.move(0, 0, 9600, 7200); // off: nothing moves
    EXPECT_EQ(p.Ok.top(), 600);
    p.move(0, 0, 4800, 3600);

    Line hand(&p);
    hand.setPoints(100, 200, 300, 400);
    scaler.setEnabled(true);
    p.move(0, 0, 7200, 5400);
    EXPECT_EQ(hand.x2(), 450);
    EXPECT_EQ(hand.y1(), 300);
    EXPECT_EQ(p.Ok.top(), 900);
    EXPECT_EQ(p.Ok.width(), 1800);
    EXPECT_DOUBLE_EQ(p.Ok.fontSize(), 8.25 * 1.5);

    // Switched off, a control is placed by hand; switched on again, that
    // layout is the new base.
    scaler.setEnabled(false);
    p.lblStatus.setTop(4500);
    scaler.setEnabled(true);
    p.move(0, 0, 4800, 3600);
    EXPECT_EQ(p.lblStatus.top(), 3000);
    EXPECT_EQ(p.Ok.top(), 600);
}

// ---------------------------------------------------------------- menu bar

TEST_F(Windows, MenuBarLiesAboveTheControlsWithinTheOuterHeight) {
    Probe& p = form<Probe>();
    p.move(0, 0, 4800, 3600);
    Line strich(&p);
    strich.setPoints(100, 200, 300, 400);
    const QRect feld = p.Eingabe.widget()->geometry(), linie = strich.widget()->geometry();
    QMenuBar* bar = p.menuBar();
    EXPECT_EQ(bar, p.menuBar());
    // Without a menu the bar takes no room.
    EXPECT_EQ(p.menuBarHeight(), 0);
    EXPECT_EQ(p.scaleHeight(), 3600);
    int neu = 0;
    QMenu* datei = bar->addMenu("&Datei");
    QObject::connect(datei->addAction("&Neu"), &QAction::triggered, [&] { ++neu; });
    const int h = p.menuBarHeight();
    ASSERT_GT(h, 10);
    EXPECT_TRUE(bar->isVisibleTo(&p));
    EXPECT_EQ(bar->geometry(), QRect(0, 0, 320, h));
    // The controls keep their twips and move below the bar, as does a
    // control placed later.
    EXPECT_EQ(p.Eingabe.left(), 1440);
    EXPECT_EQ(p.Eingabe.top(), 120);
    EXPECT_EQ(p.Eingabe.widget()->geometry(), feld.translated(0, h));
    EXPECT_EQ(strich.widget()->geometry(), linie.translated(0, h));
    p.Ok.move(120, 0, 1200, 375);
    EXPECT_EQ(p.Ok.widget()->y(), h);
    // The outer height includes the bar, the inner area does not.
    EXPECT_EQ(p.height(), 3600);
    EXPECT_EQ(p.scaleHeight(), 3600 - toTwips(h));
    p.showForm();
    const int rahmen = p.frameGeometry().height() - p.geometry().height();
    EXPECT_EQ(p.height() - p.scaleHeight(), toTwips(h + rahmen));
    p.hideForm();
    // Mouse positions on the window count from the inner area.
    float y = -1;
    p.onMouseDown = [&](int, int, float, float at) { y = at; };
    xvktest::mouseClick(&p, QPoint(250, h + 10));
    EXPECT_EQ(y, 150);
    datei->actions().at(0)->trigger();
    EXPECT_EQ(neu, 1);

    // Zoom and scaler enlarge the inner area; the bar keeps its height.
    const int innen = p.clientSize().height();
    zoomForm(p, 1.5);
    EXPECT_EQ(p.clientSize().height(), int(std::lround(innen * 1.5)));
    EXPECT_EQ(p.QWidget::height(), p.clientSize().height() + h);
    EXPECT_EQ(p.Eingabe.top(), 180);
    EXPECT_EQ(p.Eingabe.widget()->y(), 12 + h);
    ResizeScaler scaler(p);
    scaler.setEnabled(true);
    p.setWidth(p.width() + p.scaleWidth());
    p.setHeight(p.height() + p.scaleHeight());
    EXPECT_EQ(p.Eingabe.top(), 360);
    EXPECT_EQ(p.Eingabe.width(), 2250 * 2);

    // A bar whose menus are all hidden gives its room back.
    datei->menuAction()->setVisible(false);
    EXPECT_EQ(p.menuBarHeight(), 0);
    EXPECT_FALSE(bar->isVisibleTo(&p));
    EXPECT_EQ(p.Eingabe.widget()->y(), 24);
}

// ---------------------------------------------------------------- yielding, timers

TEST(DoEvents, NeverEntersTheEventQueueTwice) {
    std::vector<bool> inner;
    QObject ctx;
    QTimer::singleShot(0, &ctx, [&] { inner.push_back(doEvents()); });
    EXPECT_FALSE(inDoEvents());
    QElapsedTimer t;
    t.start();
    while (inner.empty() && t.elapsed() < 2000)
        EXPECT_TRUE(doEvents());
    EXPECT_EQ(inner, std::vector<bool>{false});
    EXPECT_FALSE(inDoEvents());
}

// Recalculations yield twice each; yields in quick succession must still run
// what is waiting, and a posted event that yields must not enter the queue again.
TEST(DoEvents, PostedEventsRunAtEveryYield) {
    struct Receiver : QObject {
        std::vector<bool> innerResults;
        int handled = 0;
        bool event(QEvent* e) override {
            if (e->type() != QEvent::User) return QObject::event(e);
            ++handled;
            innerResults.push_back(doEvents());
            return true;
        }
    } receiver;
    ASSERT_TRUE(doEvents()); // a full pass first, so the next ones follow at once
    for (int i = 1; i <= 50; ++i) {
        SCOPED_TRACE(testing::Message() << "i " << i);
        QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
        ASSERT_TRUE(doEvents());
        ASSERT_EQ(receiver.handled, i);
    }
    EXPECT_EQ(receiver.innerResults, std::vector<bool>(50, false));
    EXPECT_FALSE(inDoEvents());

    // Queued calls are posted events too.
    bool called = false;
    QMetaObject::invokeMethod(
        &receiver, [&] { called = true; }, Qt::QueuedConnection);
    doEvents();
    EXPECT_TRUE(called);
}

// A starved timer would not fire at all while the yields go on; the bound
// leaves room for a loaded machine under the sanitizers.
TEST(DoEvents, TimersStillRunWhenYieldsComeFast) {
    QObject ctx;
    bool fired = false;
    QTimer::singleShot(1, &ctx, [&] { fired = true; });
    QElapsedTimer t;
    t.start();
    while (!fired && t.elapsed() < 10000)
        doEvents();
    EXPECT_TRUE(fired);
    EXPECT_LT(t.elapsed(), 1000);
}

TEST(Timer, RunsWhileEnabledAndNotReentered) {
    Timer clock(5);
    int ticks = 0, nested = 0;
    clock.onTimer = [&] {
        ++ticks;
        clock.fire(); // an expiry while the handler runs is skipped
        ++nested;
    };
    QElapsedTimer t;
    t.start();
    while (ticks < 2 && t.elapsed() < 3000)
        doEvents();
    EXPECT_GE(ticks, 2);
    EXPECT_EQ(nested, ticks);
    clock.setEnabled(false);
    const int before = ticks;
    t.restart();
    while (t.elapsed() < 30)
        doEvents();
    EXPECT_EQ(ticks, before);
    clock.setEnabled(true);
    clock.setInterval(0); // interval 0 also stops it
    t.restart();
    while (t.elapsed() < 30)
        doEvents();
    EXPECT_EQ(ticks, before);
}

} // namespace
