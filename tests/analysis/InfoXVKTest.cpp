// The about box: its texts, its place over the opener and the return to it,
// the links' underline and the one link that opens a page.
#include "RahmenFall.h"
#include "platform/UserInput.h"

#include "analysis/InfoXVK.h"
#include "platform/Geometry.h"

#include <QGuiApplication>
#include <array>

using analysis::InfoXVK;
using namespace xvktest;

namespace {

class InfoXVKFall : public RahmenFall {
protected:
    void SetUp() override {
        RahmenFall::SetUp();
        titelVorher = QGuiApplication::applicationDisplayName();
        QGuiApplication::setApplicationDisplayName(QStringLiteral("Bruvanta XVK – BAV-Beratung"));
    }
    void TearDown() override {
        RahmenFall::TearDown();
        QGuiApplication::setApplicationDisplayName(titelVorher);
    }
    static std::array<bool, 3> unterstrichen(const InfoXVK& box) {
        return {box.Link[0].fontUnderline(), box.Link[1].fontUnderline(), box.Link[2].fontUnderline()};
    }
    QString titelVorher;
};

TEST_F(InfoXVKFall, ShowsTitleVersionNoticeAndLinks) {
    InfoXVK& box = platform::form<InfoXVK>();
    EXPECT_EQ(box.caption(), QStringLiteral("...über"));
    EXPECT_EQ(box.Label1.caption(), QStringLiteral("Bruvanta XVK – BAV-Beratung"));
    EXPECT_EQ(box.Label3.caption(), analysis::Versionstext());
    EXPECT_EQ(box.Label2.caption().split(QLatin1Char('\r')).size(), 4);
    EXPECT_TRUE(box.Label2.caption().startsWith(QStringLiteral("Copyright © 2022")));
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(testing::Message() << "i " << i);
        EXPECT_FALSE(box.Link[i].caption().isEmpty());
        EXPECT_FALSE(box.Link[i].fontUnderline());
        EXPECT_EQ(box.Link[i].widget()->cursor().shape(), Qt::PointingHandCursor);
    }
    EXPECT_FALSE(box.Image1.picture().isNull());
    EXPECT_FALSE(box.Image2.picture().isNull());
}

// Opened from the input or module window the box sits over it and brings it
// back when closed; other openers get neither.
TEST_F(InfoXVKFall, PlacedOverItsOpenerAndReturnsToIt) {
    struct Fall {
        int aufruf;
        bool ueberAufrufer;
    };
    for (const Fall& c : {Fall{1, true}, Fall{2, true}, Fall{3, false}, Fall{0, false}}) {
        SCOPED_TRACE(c.aufruf);
        platform::Form aufrufer;
        aufrufer.move(1500, 900, 9165, 7665);
        int links = 0, oben = 0, breite = 0, hoehe = 0;
        naechstesFenster<InfoXVK>([&](InfoXVK& box) {
            links = box.left();
            oben = box.top();
            breite = box.width();
            hoehe = box.height();
            box.Command1.click();
        });
        analysis::InfoXVKZeigen(c.aufruf, &aufrufer);
        EXPECT_EQ(gesehen, 1);
        EXPECT_FALSE(platform::windows().isLoaded<InfoXVK>());
        EXPECT_EQ(aufrufer.isVisible(), c.ueberAufrufer);
        const int mitteX = c.ueberAufrufer ? 1500 + 9165 / 2 : platform::screenWidthTwips() / 2;
        const int mitteY = c.ueberAufrufer ? 900 + 7665 / 2 : platform::screenHeightTwips() / 2;
        EXPECT_NEAR(links + breite / 2, mitteX, 30);
        EXPECT_NEAR(oben + hoehe / 2, mitteY, 30);
        gesehen = 0;
    }
}

TEST_F(InfoXVKFall, HoverUnderlinesOneLinkAndTheRestOfTheWindowTakesItAway) {
    InfoXVK& box = platform::form<InfoXVK>();
    box.showForm();
    using U = std::array<bool, 3>;
    auto ueber = [](platform::Control& c) { mouseMove(c.widget(), QPoint(3, 3)); };

    ueber(box.Link[2]);
    EXPECT_EQ(unterstrichen(box), (U{false, false, true}));
    ueber(box.Link[1]);
    EXPECT_EQ(unterstrichen(box), (U{false, true, false}));
    ueber(box.Link[1]);
    EXPECT_EQ(unterstrichen(box), (U{false, true, false}));
    ueber(box.Label2);
    EXPECT_EQ(unterstrichen(box), (U{false, false, false}));

    // A button pressed on the window clears the first two links only.
    ueber(box.Link[2]);
    mouseClick(&box, QPoint(2, 2));
    EXPECT_EQ(unterstrichen(box), (U{false, false, true}));
    ueber(box.Link[0]);
    mouseClick(&box, QPoint(2, 2));
    EXPECT_EQ(unterstrichen(box), (U{false, false, false}));

    for (platform::Control* c :
         {static_cast<platform::Control*>(&box.Image1), static_cast<platform::Control*>(&box.Label3)}) {
        ueber(box.Link[1]);
        ueber(*c);
        EXPECT_EQ(unterstrichen(box), (U{false, false, false}));
    }
    ueber(box.Link[0]);
    mouseMove(&box, QPoint(2, 2));
    EXPECT_EQ(unterstrichen(box), (U{false, false, false}));
}

TEST_F(InfoXVKFall, OnlyTheProductLinkOpensAPage) {
    InfoXVK& box = platform::form<InfoXVK>();
    box.showForm();
    RecordingUrlOpener geoeffnet;
    mouseClick(box.Link[0].widget());
    mouseClick(box.Link[1].widget());
    EXPECT_TRUE(geoeffnet.urls().isEmpty());
    mouseClick(box.Link[2].widget());
    ASSERT_EQ(geoeffnet.urls().size(), 1);
    EXPECT_EQ(geoeffnet.urls()[0], QUrl(QStringLiteral("https://www.bruvanta.example/xvk")));
    // The page lies in the reserved example domain: no real site is reached.
    EXPECT_TRUE(geoeffnet.urls()[0].host().endsWith(QStringLiteral(".example")));
}

TEST_F(InfoXVKFall, LooksRightAtNormalSizeAndEnlarged) {
    for (bool gross : {false, true}) {
        SCOPED_TRACE(gross);
        ansicht.Fenstergross = gross ? -1 : 0;
        ansicht.Zoomstufe = 1;
        InfoXVK& box = platform::form<InfoXVK>();
        const double faktor = gross ? 1.5 : 1.0;
        EXPECT_NEAR(box.scaleWidth(), 5115 * faktor, 30);
        EXPECT_NEAR(box.scaleHeight(), 5505 * faktor, 30);
        EXPECT_NEAR(box.Label1.fontSize(), 13.5 * faktor, 0.05);
        ansehen(box, gross ? QStringLiteral("infoxvk-gross") : QStringLiteral("infoxvk-normal"));
        box.unload();
        platform::windows().flushUnloaded();
    }
}

} // namespace
