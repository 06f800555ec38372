// The shown net-pay window as the program's window: ending it with "&Beenden"
// or its close box right after a start, and a start whose enlarged layout
// the screen cannot take.
#include "LohnLoadFall.h"

#include "engine/Lohnwerte.h"
#include "netpay_window/Lohnstart.h"
#include "platform/EventLoop.h"
#include "platform/Windows.h"

#include <QApplication>
#include <QMenu>
#include <QWidget>

namespace lohntest {
namespace {

using netpay_window::Lohn;
using netpay_window::lohnstartwerte;

class LohnBeenden : public LohnLaden {
protected:
    Lohn& gezeigt() {
        Lohn& lohn = laden();
        lohn.showForm();
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        return lohn;
    }
};

// Nobody changed the case: "&Beenden" ends the program without a question
// (an unexpected dialog fails the test). The focus starts in the additional
// rate's box and leaves it when the file menu opens; leaving a box changes
// nothing.
TEST_F(LohnBeenden, ExitRightAfterTheStartAsksNothing) {
    Lohn& lohn = gezeigt();
    QApplication::setActiveWindow(&lohn);
    lohn.KVPLUSCmb.widget()->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(lohn.KVPLUSCmb.widget()->hasFocus());
    lohn.MnuDatei->popup(lohn.mapToGlobal(QPoint(20, 20)));
    QApplication::processEvents();
    lohn.MnuDatei->close();
    lohn.Faktorverf.widget()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(engine::lohneingaben().ProfilGeaendert, 0);
    lohn.mnuDat[10].trigger();
    EXPECT_EQ(programmEnden, 1);
    EXPECT_TRUE(dialoge->messages().empty());
}

// The close box of the program's only window ends the program as "&Beenden"
// does, after the save question; with another window open it only puts the
// net-pay window away.
TEST_F(LohnBeenden, CloseBoxOfTheLastWindowEndsTheProgram) {
    {
        Lohn& lohn = gezeigt();
        engine::lohneingaben().ProfilGeaendert = 1;
        dialoge->answer(platform::vbCancel);
        lohn.close();
        EXPECT_EQ(programmEnden, 0);
        EXPECT_FALSE(lohn.unloaded());
        EXPECT_TRUE(lohn.isVisible());

        dialoge->answer(platform::vbNo);
        lohn.close();
        EXPECT_EQ(programmEnden, 1);
        EXPECT_TRUE(lohn.unloaded());
        EXPECT_FALSE(lohn.isVisible());
    }
    platform::windows().flushUnloaded();

    QWidget anderes;
    anderes.setWindowTitle(QStringLiteral("Eingaben"));
    anderes.show();
    Lohn& lohn = gezeigt();
    lohn.close();
    EXPECT_TRUE(lohn.unloaded());
    EXPECT_EQ(programmEnden, 1);
}

// A screen too small for the enlarged layout: the refusal is said once, the
// next start takes the normal size without asking, and the case stays
// unchanged.
TEST_F(LohnBeenden, RefusedEnlargementIsNotTriedAgain) {
    einstellungen(QStringLiteral("[Programm]\ngross=0\n"));
    netpay_window::lohnanbindung().Bildschirmhoehe = [] { return 9000; };
    dialoge->answer(platform::vbOK);
    Lohn& lohn = laden();
    ASSERT_EQ(dialoge->messages().size(), 1u);
    EXPECT_FALSE(lohn.mnuFenstergross.isChecked());
    EXPECT_EQ(engine::lohneingaben().ProfilGeaendert, 0);
    EXPECT_TRUE(einstellungsdatei().contains(QStringLiteral("gross=-1")))
        << einstellungsdatei().toStdString();
    EXPECT_EQ(lohnstartwerte().Lohnfenstergross, -1);

    platform::windows().unload<Lohn>();
    platform::windows().flushUnloaded();
    Lohn& wieder = laden();
    EXPECT_EQ(dialoge->messages().size(), 1u);
    EXPECT_FALSE(wieder.mnuFenstergross.isChecked());
    EXPECT_EQ(engine::lohneingaben().ProfilGeaendert, 0);
}

} // namespace
} // namespace lohntest
