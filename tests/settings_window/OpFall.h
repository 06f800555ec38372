#pragma once
// A fresh program-wide state for every test of the settings window, and the
// hidden load of Op in a chosen year.
#include "rules/RegelZustand.h"
#include "support/ScriptedDialogs.h"

#include "engine/Lohnwerte.h"
#include "netpay_window/Lohn.h"
#include "platform/Windows.h"
#include "rules/Hilfsroutinen.h"
#include "rules/Lohnsteuer.h"
#include "settings_window/BAVBetragDialog.h"
#include "settings_window/Op.h"
#include "settings_window/OpHilfen.h"

#include <gtest/gtest.h>

namespace xvktest {

inline void frischerLohnzustand() {
    frischerRegelzustand();
    engine::lohneingaben() = engine::Lohneingaben{};
    engine::lohnergebnisse() = engine::Lohnergebnisse{};
    rules::steuerwerte() = rules::Steuerwerte{};
    rules::hilfswerte() = rules::Hilfswerte{};
    rules::BundeslaenderFuellen();
}

class OpFall : public ::testing::Test {
protected:
    void SetUp() override {
        frischerLohnzustand();
        jahr(124, 1);
        rules::beitragswerte().KVSatz = 14.6f;
    }
    void TearDown() override {
        platform::setModalHook(nullptr);
        platform::windows().unloadAll();
        platform::windows().flushUnloaded();
        frischerLohnzustand();
    }
    // Sets the calculation year (year - 1900) and month as the year switch does.
    static void jahr(int y, int m) {
        rules::grundwerte().Rechenmonat = std::int16_t(m);
        rules::SVWerteLaden();
        rules::Rechenjahrsetzen(std::int16_t(y));
    }
    // Op loaded hidden; it stays loaded for the test to look at.
    static settings_window::Op& laden() { return platform::form<settings_window::Op>(); }
    static void entladen() {
        platform::windows().unload<settings_window::Op>();
        platform::windows().flushUnloaded();
    }
    static bool geladen() { return platform::windows().isLoaded<settings_window::Op>(); }
};

} // namespace xvktest
