#pragma once
// A hidden net-pay window on a clean program state, with scripted dialogs,
// for the tests of its driven inputs and displays.
#include "netpay_window/Lohn.h"
#include "support/ScriptedDialogs.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace lohntest {

class LohnFenster : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Sets the calculation year (four digits) and month directly, with the
    // year's health rate, as the year switch leaves them.
    void jahrMonat(int jahr, int monat);
    // Recalculations run by the window's handlers since the last call.
    int neueLaeufe();

    std::unique_ptr<netpay_window::Lohn> lohn;
    std::unique_ptr<xvktest::ScriptedDialogs> dialoge;

private:
    int gezaehlt_ = 0;
};

// The window after its own load, in a settings folder of the test's own, with
// the start, file and follow-up period values afresh; the title suffix and the
// follow-up health rate as a start leaves them.
class LohnImOrdner : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QTemporaryDir ordner;
    std::unique_ptr<xvktest::ScriptedDialogs> dialoge;
    std::unique_ptr<netpay_window::Lohn> lohn;
};

} // namespace lohntest
