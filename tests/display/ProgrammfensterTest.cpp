// The program's window in a real X display (a virtual one, started by the
// test run): wired as the program wires it at its start, shown, then closed
// through the window system or ended through its file menu. Each ends the
// program's event loop, with no question asked about a case nobody changed
// (a dialog fails the test).
#include "netpay_window/Lohn.h"
#include "netpay_window/Lohndatei.h"
#include "netpay_window/Lohnstart.h"
#include "platform/Desktop.h"
#include "platform/Dialoge.h"
#include "platform/Numbers.h"
#include "platform/Windows.h"
#include "rules/Beitraege.h"
#include "settings_window/Op.h"
#include "storage/Einstellungsdatei.h"
#include "support/Rechenwerte.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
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
        xvktest::rechenwerteZuruecksetzen();
        netpay_window::lohnfensterwerte() = {};
        netpay_window::lohnstartwerte() = {};
        netpay_window::lohndateiwerte() = {};
        rules::folgezeitraum() = {};
        // A first start: the delivered settings become the user's.
        qputenv("XDG_CONFIG_HOME", ordner.path().toLocal8Bit());
        storage::einstellungenVorbereiten(storage::benutzerEinstellungsordner(),
                                          QStringLiteral(XVK_PROGRAMMDATEN));
        settings_window::OpAnLohnAnbinden();
        netpay_window::LohnObenAnbinden();
        auto& anbindung = netpay_window::lohnanbindung();
        anbindung.ProgrammBeenden = [] { QCoreApplication::exit(Beendet); };
        anbindung.Befehlszeile = [] { return QString(); };
    }
    void TearDown() override {
        platform::windows().unloadAll();
        platform::windows().flushUnloaded();
        netpay_window::lohnanbindung() = {};
    }

    // Shows the window and waits until the display shows it.
    netpay_window::Lohn& zeigen() {
        auto& lohn = platform::form<netpay_window::Lohn>();
        lohn.showForm();
        QElapsedTimer uhr;
        uhr.start();
        while (!(lohn.windowHandle() && lohn.windowHandle()->isExposed()) && uhr.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        return lohn;
    }

    // Runs the program's event loop with `was` as its first event; the exit
    // code, or Haengt when the loop did not end within ten seconds.
    static int laufenMit(const std::function<void()>& was) {
        QTimer::singleShot(0, was);
        QTimer wache;
        wache.setSingleShot(true);
        QObject::connect(&wache, &QTimer::timeout, [] { QCoreApplication::exit(Haengt); });
        wache.start(10000);
        return QApplication::exec();
    }

    QTemporaryDir ordner;
};

TEST_F(Programmfenster, CloseBoxEndsTheProgram) {
    auto& lohn = zeigen();
    ASSERT_TRUE(lohn.windowHandle()->isExposed());
    QWindow* fenster = lohn.windowHandle();
    const QPointer<QWidget> offen(&lohn);
    // The window system's close request, as the close box or Alt+F4 send it.
    EXPECT_EQ(laufenMit([fenster] { fenster->close(); }), Beendet);
    EXPECT_TRUE(!offen || !offen->isVisible());
}

TEST_F(Programmfenster, ExitItemEndsTheProgram) {
    auto& lohn = zeigen();
    ASSERT_TRUE(lohn.windowHandle()->isExposed());
    EXPECT_EQ(laufenMit([&lohn] { lohn.mnuDat[10].trigger(); }), Beendet);
}

} // namespace

int main(int argc, char** argv) {
    // The platform is the one the run names (xcb in its virtual display).
    QApplication app(argc, argv);
    platform::setNumberLocale(QLocale(QLocale::German, QLocale::Germany));
    xvktest::FailOnAnyDialog failOnDialog;
    platform::setDialogResponder(&failOnDialog);
    platform::setUrlOpener([](const QUrl&) { return true; });
    ::testing::InitGoogleTest(&argc, argv);
    const int rc = RUN_ALL_TESTS();
    platform::setDialogResponder(nullptr);
    return rc;
}
