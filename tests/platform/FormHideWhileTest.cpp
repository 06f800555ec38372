// A window hidden for a moment while another window takes its place: it comes
// back afterwards, and a modal showing of it goes on.
#include "platform/Controls.h"
#include "platform/Windows.h"

#include <QTimer>
#include <gtest/gtest.h>

using namespace platform;

namespace {

class Fenster : public Form {
public:
    CommandButton Ok{this, "OK"};
};

class HideWhile : public ::testing::Test {
protected:
    void TearDown() override {
        setModalHook(nullptr);
        windows().unloadAll();
        windows().flushUnloaded();
    }
};

} // namespace

TEST_F(HideWhile, ModalShowingGoesOnAndTheWindowComesBack) {
    Fenster& f = form<Fenster>();
    bool sichtbarWaehrend = true, danachSichtbar = false, nochModal = false;
    QTimer::singleShot(0, &f, [&] {
        f.hideWhile([&] { sichtbarWaehrend = f.isVisible(); });
        danachSichtbar = f.isVisible();
        // Runs only while the modal loop still turns.
        QTimer::singleShot(0, &f, [&] {
            nochModal = f.isModalShown();
            f.unload();
        });
    });
    f.showModal();
    EXPECT_FALSE(sichtbarWaehrend);
    EXPECT_TRUE(danachSichtbar);
    EXPECT_TRUE(nochModal);
    EXPECT_FALSE(windows().isLoaded<Fenster>());
}

TEST_F(HideWhile, PlainHideStillEndsTheModalShowing) {
    Fenster& f = form<Fenster>();
    QTimer::singleShot(0, &f, [&] { f.hideForm(); });
    f.showModal();
    EXPECT_FALSE(f.isModalShown());
    EXPECT_FALSE(f.isVisible());
    // The hide of hideWhile did not leave the window deaf to a later hide.
    QTimer::singleShot(0, &f, [&] {
        f.hideWhile([] {});
        QTimer::singleShot(0, &f, [&] { f.hideForm(); });
    });
    f.showModal();
    EXPECT_FALSE(f.isModalShown());
}

TEST_F(HideWhile, HiddenWindowStaysHiddenUnloadedWindowIsNotShown) {
    struct Fall {
        bool sichtbar;
        bool entladen;
        bool danachSichtbar;
    };
    const Fall faelle[] = {{false, false, false}, {true, false, true}, {true, true, false}};
    for (const Fall& c : faelle) {
        Fenster& f = form<Fenster>();
        if (c.sichtbar) f.showForm();
        f.hideWhile([&] {
            if (c.entladen) f.unload();
        });
        EXPECT_EQ(f.isVisible(), c.danachSichtbar) << c.sichtbar << c.entladen;
        f.unload();
        windows().flushUnloaded();
    }
}
