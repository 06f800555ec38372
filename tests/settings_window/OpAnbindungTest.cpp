// The net-pay window reaches Op only through the two callbacks it is given.
#include "settings_window/OpFall.h"

#include "netpay_window/Lohnstart.h"

namespace {

using xvktest::OpFall;

TEST_F(OpFall, AnbindungLaedtVerstecktUndZeigtDieBAVSeite) {
    netpay_window::lohnanbindung() = netpay_window::Lohnanbindung{};
    settings_window::OpAnLohnAnbinden();
    auto& a = netpay_window::lohnanbindung();
    ASSERT_TRUE(a.OpVerstecktLaden);
    ASSERT_TRUE(a.OpBAVSeiteZeigen);

    a.OpVerstecktLaden();
    platform::windows().flushUnloaded();
    EXPECT_FALSE(platform::windows().isLoaded<settings_window::Op>());

    int gezeigteSeite = -1;
    bool modal = false;
    platform::setModalHook([&](platform::Form& f) {
        auto* op = dynamic_cast<settings_window::Op*>(&f);
        ASSERT_NE(op, nullptr);
        gezeigteSeite = op->SSTab1.tab();
        modal = op->isModalShown();
    });
    a.OpBAVSeiteZeigen();
    EXPECT_EQ(gezeigteSeite, 6);
    EXPECT_TRUE(modal);
    netpay_window::lohnanbindung() = netpay_window::Lohnanbindung{};
}

} // namespace
