// A value typed into the module window in a real X display, then the
// window's close box: the quit question offers to save the changed case.
#include "SzenarioFall.h"

#include "analysis/Analysewerte.h"
#include "platform/Dialoge.h"
#include "platform/Windows.h"
#include "support/Warten.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using xvktest::warten;

class FallAenderungUnterX : public szenariotest::SzenarioFall {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        SzenarioFall::SetUp();
    }
};

TEST_F(FallAenderungUnterX, VWLEingetipptDannSchliessfeldFragtNachDemSpeichern) {
    laden();
    c->SSTab1.setTab(1);
    c->activateWindow();
    ASSERT_TRUE(warten([&] { return QApplication::activeWindow() == c; }));
    c->Text1.setFocus();
    ASSERT_TRUE(warten([&] { return c->Text1.hasFocus(); }));
    ASSERT_FALSE(analysis::programmwerte().FallGeaendert);
    for (const char* taste : {"4", "0"}) {
        QWidget* ziel = QApplication::focusWidget();
        ASSERT_NE(ziel, nullptr);
        QKeyEvent druck(QEvent::KeyPress, taste[0], Qt::NoModifier, QString::fromLatin1(taste));
        QCoreApplication::sendEvent(ziel, &druck);
        QKeyEvent los(QEvent::KeyRelease, taste[0], Qt::NoModifier, QString::fromLatin1(taste));
        QCoreApplication::sendEvent(ziel, &los);
    }
    EXPECT_EQ(analysis::modulwerte().VWLGesamt, platform::CCur(40));

    // The close box, from the program's event loop; "Abbrechen" keeps it running.
    dialoge->answer(platform::vbCancel);
    QTimer::singleShot(0, [&] {
        c->close();
        QTimer::singleShot(300, [] { QCoreApplication::exit(0); });
    });
    QApplication::exec();
    ASSERT_EQ(dialoge->messages().size(), 1u);
    EXPECT_EQ(dialoge->messages()[0].text,
              QStringLiteral("Die Änderungen am Berechnungsfall sind nicht gespeichert.\n"
                             "Geänderten Berechnungsfall vor dem Beenden speichern?"));
    EXPECT_TRUE(platform::windows().isLoaded<scenarios::cafe>());
    EXPECT_TRUE(c->isVisible());
}

} // namespace
