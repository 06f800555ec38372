// The registry of program-wide structs and the calls of registered functions.
#include "platform/Programmzustand.h"

#include <QString>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// A reset is seen by these initialisers coming back, so tests first set other values than 7 and
// "Anfang".
struct Probewerte {
    int zahl = 7;
    QString text = QStringLiteral("Anfang");
};

// An accessor as the owners write them.
Probewerte& probewerte() {
    // The value comes first, since the registration refers to it. Both statics are initialised on
    // the first call alone, so later calls return the same object and add no second entry.
    static Probewerte w;
    [[maybe_unused]] static const bool registriert = platform::zustandRegistrieren("probe::probewerte", w);
    return w;
}

Probewerte& andereWerte() {
    static Probewerte w;
    [[maybe_unused]] static const bool registriert = platform::zustandRegistrieren("andere::werte", w);
    return w;
}

TEST(Programmzustand, AccessorRegistersOnceAndResetRestoresDefaults) {
    probewerte().zahl = 1;
    probewerte().text = QStringLiteral("geändert");
    andereWerte().zahl = 2;
    // The accessor has run twice by now and the count is still 1; line for line the same must hold
    // after the reset.
    EXPECT_EQ(platform::registrierteZustaende().count(QStringLiteral("probe::probewerte")), 1);
    platform::programmzustandZuruecksetzen();
    EXPECT_EQ(probewerte().zahl, 7);
    EXPECT_EQ(probewerte().text, QStringLiteral("Anfang"));
    EXPECT_EQ(andereWerte().zahl, 7);
    EXPECT_EQ(platform::registrierteZustaende().count(QStringLiteral("probe::probewerte")), 1);
}

TEST(Programmzustand, ResetOfOneAreaLeavesTheOthers) {
    probewerte().zahl = 1;
    andereWerte().zahl = 2;
    // The name "probe::probewerte" falls under this area and goes back to 7, while "andere::werte"
    // does not and keeps its 2.
    platform::programmzustandZuruecksetzen("probe::");
    EXPECT_EQ(probewerte().zahl, 7);
    EXPECT_EQ(andereWerte().zahl, 2);
}

// Static: the registrations outlive the test, later resets still run them.
std::vector<std::string>& folge() {
    static std::vector<std::string> f;
    return f;
}

TEST(Programmzustand, ResetRunsInRegistrationOrderAndTakesLateRegistrations) {
    // Registrations last for the whole process. Without this flag a repeated run of the test would
    // register both again and the sequence would grow.
    static bool registriert = false;
    if (!registriert) {
        registriert = true;
        platform::zustandRegistrieren("reihe::a", [] { folge().push_back("a"); });
        // A reset that reaches an accessor for the first time registers it
        // while the resets run; the new one runs in the same pass.
        platform::zustandRegistrieren("reihe::b", [] {
            folge().push_back("b");
            static bool c = false;
            if (!c) platform::zustandRegistrieren("reihe::c", [] { folge().push_back("c"); });
            c = true;
        });
    }
    // Resets run by other tests may have left entries here; just this pass is to be compared.
    folge().clear();
    platform::programmzustandZuruecksetzen("reihe::");
    EXPECT_EQ(folge(), (std::vector<std::string>{"a", "b", "c"}));
}

// A reporter of missing registrations for one test.
class Anbindungen : public ::testing::Test {
protected:
    void SetUp() override {
        // The lambda holds this fixture's address, so TearDown must put the former reporter back
        // before the fixture is destroyed.
        vorher = platform::setFehlendeAnbindungMelder([this](const char* n) { gemeldet.emplace_back(n); });
    }
    void TearDown() override { platform::setFehlendeAnbindungMelder(vorher); }
    platform::FehlendeAnbindung vorher;
    std::vector<std::string> gemeldet;
};

TEST_F(Anbindungen, SetFunctionIsCalledWithItsArgumentsAndGivesItsResult) {
    std::function<int(int, int)> summe = [](int a, int b) { return a + b; };
    EXPECT_EQ(platform::aufrufen(summe, "Summe", 2, 3), 5);
    int gerufen = 0;
    // The reference parameter shows that the argument itself is passed on: z ends as 1 just when
    // the caller's variable is written, by exactly one call.
    std::function<void(int&)> zaehlen = [&](int& z) { z = ++gerufen; };
    int z = 0;
    platform::aufrufen(zaehlen, "Zaehlen", z);
    EXPECT_EQ(z, 1);
    EXPECT_TRUE(gemeldet.empty());
}

TEST_F(Anbindungen, MissingFunctionIsReportedByNameAndGivesTheDefault) {
    std::function<QString()> text;
    std::function<void()> tun;
    // Invoking an empty std::function directly would throw std::bad_function_call; here the name
    // is reported and a default-constructed result comes back.
    EXPECT_EQ(platform::aufrufen(text, "Befehlszeile"), QString());
    platform::aufrufen(tun, "OpVerstecktLaden");
    EXPECT_EQ(gemeldet, (std::vector<std::string>{"Befehlszeile", "OpVerstecktLaden"}));
}

} // namespace
