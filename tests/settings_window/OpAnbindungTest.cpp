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

// The levies text of the net-pay window takes three of Op's captions;
// asking for them loads Op, and they are what Op shows at the time.
TEST_F(OpFall, AnbindungGibtDieBeschriftungenFuerDenAbgabentext) {
    netpay_window::lohnanbindung() = netpay_window::Lohnanbindung{};
    settings_window::OpAnLohnAnbinden();
    platform::windows().unload<settings_window::Op>();
    platform::windows().flushUnloaded();
    auto& a = netpay_window::lohnanbindung();
    ASSERT_TRUE(a.OpBeschriftungen);
    const auto texte = a.OpBeschriftungen();
    ASSERT_TRUE(platform::windows().isLoaded<settings_window::Op>());
    auto& op = platform::form<settings_window::Op>();
    EXPECT_EQ(texte[0], op.Check3D2.caption());
    EXPECT_EQ(texte[1], QStringLiteral("Kammerbeitrag:"));
    EXPECT_EQ(texte[2], op.Frame1.caption());
    EXPECT_TRUE(texte[0].startsWith(QStringLiteral("abweichendes Sozialversicherungsbrutto")));
    op.Frame1.setCaption(QStringLiteral("Beitrag zu einer Pensionskasse:"));
    EXPECT_EQ(a.OpBeschriftungen()[2], QStringLiteral("Beitrag zu einer Pensionskasse:"));
    netpay_window::lohnanbindung() = netpay_window::Lohnanbindung{};
}

} // namespace
