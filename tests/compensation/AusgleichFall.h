#pragma once
// The compensation window opened for a case whose benefit losses are typed
// into the record, from a results window with typed header lines.
#include "ErgebnisVorlage.h"
#include "compensation/Ausgleich.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <memory>

namespace ausgleichtest {

class AusgleichFall : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the window as "&Ausgleich" does (after the benefit losses).
    compensation::Ausgleich& oeffnen();
    // Unloads it (as "<-- &Ergebnis") and opens it again.
    compensation::Ausgleich& neuOeffnen();
    // The layout check on a shown window; its picture goes to the
    // temporary folder under this name.
    void ansehen(platform::Form& fenster, const QString& name);

    testsupport::ErgebnisVorlage ergebnis;
    std::unique_ptr<xvktest::ScriptedDialogs> dialoge;
    compensation::Ausgleich* a = nullptr;
};

} // namespace ausgleichtest
