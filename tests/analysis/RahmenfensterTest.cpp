// What the frame windows share: the version text, the view settings they
// need from the input window, and their program-wide values' reset.
#include "RahmenFall.h"

#include "analysis/Calculator.h"
#include "analysis/Form1.h"
#include "analysis/Hintergrund.h"
#include "platform/Programmzustand.h"

#include <string>
#include <vector>

using namespace xvktest;

namespace {

TEST(Versionstext, RevisionInThreeDigits) {
    EXPECT_EQ(analysis::Versionstext(2, 5, 7), QStringLiteral("Version 2.5.007"));
    EXPECT_EQ(analysis::Versionstext(1, 0, 42), QStringLiteral("Version 1.0.042"));
    EXPECT_EQ(analysis::Versionstext(3, 12, 123), QStringLiteral("Version 3.12.123"));
    EXPECT_TRUE(analysis::Versionstext().startsWith(QStringLiteral("Version ")));
}

// The frame windows cannot open without the view settings: a program that
// forgot to register them hears so by name.
TEST_F(RahmenFall, MissingViewSettingsAreReportedByName) {
    analysis::rahmenanbindung().Ansicht = nullptr;
    std::vector<std::string> gemeldet;
    auto vorher = platform::setFehlendeAnbindungMelder([&](const char* n) { gemeldet.emplace_back(n); });
    platform::form<analysis::Form1>();
    platform::setFehlendeAnbindungMelder(vorher);
    ASSERT_EQ(gemeldet.size(), 1u);
    EXPECT_EQ(gemeldet[0], "Rahmenanbindung.Ansicht");
}

TEST(RahmenZustand, TheResetForgetsPlaceOpenerAndRegistrations) {
    platform::Form aufrufer;
    auto& w = analysis::rahmenwerte();
    w.AufrufFenster = 3;
    w.Aufrufer = &aufrufer;
    w.RechnerLeft = 40000;
    w.RechnerTop = 200;
    analysis::rahmenanbindung().Ansicht = [] { return analysis::Fensteransicht{}; };
    analysis::hintergrundanbindung().Cafe = [] { return nullptr; };
    platform::programmzustandZuruecksetzen("analysis::");
    EXPECT_EQ(w.AufrufFenster, 0);
    EXPECT_EQ(w.Aufrufer, nullptr);
    EXPECT_EQ(w.RechnerLeft, -1000);
    EXPECT_EQ(w.RechnerTop, -1000);
    EXPECT_FALSE(analysis::rahmenanbindung().Ansicht);
    EXPECT_FALSE(analysis::hintergrundanbindung().Cafe);
}

} // namespace
