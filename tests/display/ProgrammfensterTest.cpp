// The program's window in a real X display (a virtual one, started by the
// test run): the program started as main() starts it, its input window
// shown, then closed through the window system or ended through its file
// menu. The quit question is answered as a user would; a Yes ends the
// program's event loop, a No keeps the window.
#include "analysis/Analysewerte.h"
#include "analysis/Main.h"
#include "analysis/Verdienst.h"
#include "netpay_window/Lohn.h"
#include "netpay_window/Lohnstart.h"
#include "platform/Desktop.h"
#include "platform/Dialoge.h"
#include "platform/Numbers.h"
#include "platform/Programmzustand.h"
#include "platform/Windows.h"
#include "settings_window/Op.h"
#include "support/ScriptedDialogs.h"
#include "support/Testprogramm.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr int Beendet = 0;
constexpr int Haengt = 99;

class Programmfenster : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        ASSERT_TRUE(ordner.isValid());
        platform::programmzustandZuruecksetzen();
        // A first start in an empty settings folder, for this test only.
        qputenv("XDG_CONFIG_HOME", ordner.path().toLocal8Bit());
        settings_window::OpAnLohnAnbinden();
        netpay_window::LohnObenAnbinden();
        auto& anbindung = netpay_window::lohnanbindung();
        anbindung.ProgrammBeenden = [] { QCoreApplication::exit(Beendet); };
        anbindung.Befehlszeile = [] { return QString(); };
    }
    void TearDown() override {
        platform::windows().unloadAll();
        platform::windows().flushUnloaded();
        QGuiApplication::setQuitOnLastWindowClosed(true);
        qputenv("XDG_CONFIG_HOME", alterXdg);
    }

    // Starts the program and waits until the display shows its window and
    // makes it the active one (on a loaded machine that takes a while).
    analysis::Verdienst& starten() {
        EXPECT_TRUE(analysis::Main(QStringList{QStringLiteral("xvk")}));
        auto& fenster = platform::form<analysis::Verdienst>();
        QElapsedTimer uhr;
        uhr.start();
        while (!(fenster.windowHandle() && fenster.windowHandle()->isExposed() &&
                 QApplication::activeWindow() == &fenster) &&
               uhr.elapsed() < 10000)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        return fenster;
    }

    // Runs the program's event loop with `was` as its first event; the exit
    // code, or Haengt when the loop did not end within `ms`.
    static int laufenMit(const std::function<void()>& was, int ms = 10000) {
        QTimer::singleShot(0, was);
        QTimer wache;
        wache.setSingleShot(true);
        QObject::connect(&wache, &QTimer::timeout, [] { QCoreApplication::exit(Haengt); });
        wache.start(ms);
        return QApplication::exec();
    }

    QTemporaryDir ordner;
    const QByteArray alterXdg = qgetenv("XDG_CONFIG_HOME");
};

TEST_F(Programmfenster, StartShowsTheInputWindowAlone) {
    auto& fenster = starten();
    ASSERT_TRUE(fenster.windowHandle()->isExposed());
    EXPECT_EQ(fenster.caption(), QStringLiteral("TQ BAV Korvalis - Verdienst [neu]"));
    // The title the window system shows names the program once.
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-id"), QString::number(fenster.winId()), QStringLiteral("_NET_WM_NAME")});
    ASSERT_TRUE(xprop.waitForFinished(10000));
    const QString titel = QString::fromUtf8(xprop.readAllStandardOutput());
    EXPECT_TRUE(titel.contains(QStringLiteral("\"TQ BAV Korvalis - Verdienst [neu]\"")))
        << titel.toStdString();
    EXPECT_EQ(titel.count(QStringLiteral("TQ BAV Korvalis")), 1) << titel.toStdString();
    // The net-pay window is left to the first scenario run.
    EXPECT_FALSE(platform::windows().isLoaded<netpay_window::Lohn>());
    EXPECT_EQ(QApplication::activeWindow(), &fenster);
}

TEST_F(Programmfenster, CloseBoxAnsweredYesEndsTheProgram) {
    auto& fenster = starten();
    ASSERT_TRUE(fenster.windowHandle()->isExposed());
    xvktest::ScriptedDialogs dialoge;
    dialoge.answer(platform::vbYes);
    QWindow* fenster1 = fenster.windowHandle();
    const QPointer<QWidget> offen(&fenster);
    // The window system's close request, as the close box or Alt+F4 send it.
    EXPECT_EQ(laufenMit([fenster1] { fenster1->close(); }), Beendet);
    EXPECT_TRUE(!offen || !offen->isVisible());
    ASSERT_EQ(dialoge.messages().size(), 1u);
    EXPECT_EQ(dialoge.messages()[0].text, QStringLiteral("Möchten Sie das Programm beenden?"));
}

TEST_F(Programmfenster, CloseBoxAnsweredNoKeepsTheWindow) {
    auto& fenster = starten();
    xvktest::ScriptedDialogs dialoge;
    dialoge.answer(platform::vbNo);
    QWindow* fenster1 = fenster.windowHandle();
    EXPECT_EQ(laufenMit([fenster1] { fenster1->close(); }, 1500), Haengt);
    EXPECT_TRUE(fenster.isVisible());
    EXPECT_TRUE(platform::windows().isLoaded<analysis::Verdienst>());
}

TEST_F(Programmfenster, ExitItemEndsTheProgram) {
    auto& fenster = starten();
    ASSERT_TRUE(fenster.windowHandle()->isExposed());
    xvktest::ScriptedDialogs dialoge;
    dialoge.answer(platform::vbYes);
    EXPECT_EQ(laufenMit([&fenster] { fenster.mnuende.trigger(); }), Beendet);
    EXPECT_EQ(dialoge.messages().size(), 1u);
}

// A message shown while no window of the program is (between two windows
// of the road) and closed by the user: the program goes on, and its own quit
// command still ends it.
TEST_F(Programmfenster, MessageWithoutAWindowShownKeepsTheProgram) {
    auto& fenster = starten();
    ASSERT_TRUE(fenster.windowHandle()->isExposed());
    fenster.hideForm();
    int gezeigt = 0;
    {
        // A real message box, closed by its button once it is on the screen.
        platform::DialogResponder* vorher = platform::setDialogResponder(nullptr);
        QTimer bediener;
        QObject::connect(&bediener, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || !box->windowHandle()->isExposed()) return;
            ++gezeigt;
            box->buttons().value(0)->click();
        });
        bediener.start(50);
        EXPECT_EQ(laufenMit([] { platform::MsgBox(QStringLiteral("Hinweis"), platform::vbOKOnly); }, 2000),
                  Haengt);
        platform::setDialogResponder(vorher);
    }
    EXPECT_EQ(gezeigt, 1);
    EXPECT_TRUE(platform::windows().isLoaded<analysis::Verdienst>());
    fenster.showForm();
    xvktest::ScriptedDialogs dialoge;
    dialoge.answer(platform::vbYes);
    EXPECT_EQ(laufenMit([&fenster] { fenster.mnuende.trigger(); }), Beendet);
}

} // namespace

int main(int argc, char** argv) {
    // The platform is the one the run names (xcb in its virtual display).
    return xvktest::testprogramm(argc, argv);
}
