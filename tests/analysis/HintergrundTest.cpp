// The background window: its size and notice line, and which minimised
// windows a click and its unload bring back.
#include "RahmenFall.h"
#include "platform/UserInput.h"

#include "analysis/Calculator.h"
#include "analysis/Hintergrund.h"
#include "platform/Geometry.h"

#include <QGuiApplication>

using analysis::Hintergrund;
using namespace xvktest;

namespace {

constexpr int Normal = 0, Minimiert = 1;

class HintergrundFall : public RahmenFall {
protected:
    // Stand-ins for the input, module and results windows, registered as
    // those windows do; `geladen` false makes one count as not loaded.
    struct Fenster {
        platform::Form form;
        bool geladen = true;
        void zustand(bool sichtbar, int status) {
            form.setVisible(sichtbar);
            form.setFormWindowState(status);
        }
    };
    void SetUp() override {
        RahmenFall::SetUp();
        auto& a = analysis::hintergrundanbindung();
        a.Verdienst = [this] { return verdienst.geladen ? &verdienst.form : nullptr; };
        a.Cafe = [this] { return cafe.geladen ? &cafe.form : nullptr; };
        a.ErgebnisForm = [this] { return ergebnis.geladen ? &ergebnis.form : nullptr; };
    }
    void TearDown() override {
        RahmenFall::TearDown();
        for (Fenster* f : {&verdienst, &cafe, &ergebnis})
            f->form.hide();
    }
    Fenster verdienst, cafe, ergebnis;
};

TEST_F(HintergrundFall, CoversTheScreenWithTheNoticeLineAtTheBottom) {
    Hintergrund& h = platform::form<Hintergrund>();
    EXPECT_FALSE(h.isVisible());
    EXPECT_EQ(h.caption(), QGuiApplication::applicationDisplayName());
    EXPECT_EQ(h.width(), platform::screenWidthTwips());
    EXPECT_EQ(h.height(), platform::screenHeightTwips());
    EXPECT_EQ(h.HintStatus.caption(), analysis::Herstellerzeile());
    EXPECT_EQ(h.HintStatus.width(), h.scaleWidth());
    EXPECT_EQ(h.HintStatus.top() + h.HintStatus.height(), h.scaleHeight());
    h.setBackColor(0x808000); // the start's default colour
    ansehen(h, QStringLiteral("hintergrund"));
}

TEST_F(HintergrundFall, ClickAndUnloadRestoreTheMinimisedWindows) {
    struct Fall {
        const char* was;
        bool verdienstSichtbar, cafeSichtbar, ergebnisSichtbar, ergebnisGeladen;
        bool entladen; // the background's unload instead of a click
        int verdienstDanach, cafeDanach, ergebnisDanach;
    };
    const Fall faelle[] = {
        {"input minimised, module hidden", true, false, false, false, false, Normal, Minimiert, Minimiert},
        {"all three shown", true, true, true, true, false, Normal, Normal, Normal},
        {"results loaded, hidden: the click restores it", true, true, false, true, false, Normal, Normal,
         Normal},
        {"results hidden: the unload leaves it", true, true, false, true, true, Normal, Normal, Minimiert},
        {"results not loaded", false, true, true, false, false, Minimiert, Normal, Minimiert},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.was);
        verdienst.zustand(c.verdienstSichtbar, Minimiert);
        cafe.zustand(c.cafeSichtbar, Minimiert);
        ergebnis.zustand(c.ergebnisSichtbar, Minimiert);
        ergebnis.geladen = c.ergebnisGeladen;
        Hintergrund& h = platform::form<Hintergrund>();
        if (c.entladen) {
            h.unload();
            platform::windows().flushUnloaded();
        } else {
            h.showForm();
            mouseClick(&h, QPoint(10, 10));
        }
        EXPECT_EQ(verdienst.form.formWindowState(), c.verdienstDanach);
        EXPECT_EQ(cafe.form.formWindowState(), c.cafeDanach);
        EXPECT_EQ(ergebnis.form.formWindowState(), c.ergebnisDanach);
    }
}

// What the windows register finds a loaded window and never loads one.
TEST_F(HintergrundFall, RegisteredLookupNeverCreatesAWindow) {
    EXPECT_EQ(analysis::geladenesFenster<analysis::Calculator>(), nullptr);
    EXPECT_FALSE(platform::windows().isLoaded<analysis::Calculator>());
    auto& rechner = platform::form<analysis::Calculator>();
    EXPECT_EQ(analysis::geladenesFenster<analysis::Calculator>(), &rechner);
}

} // namespace
