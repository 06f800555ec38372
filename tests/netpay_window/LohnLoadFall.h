#pragma once
// The net-pay window created through the window registry, so that its load
// runs, in a settings folder of its own with a settings file the test writes.
#include "netpay_window/Lohn.h"
#include "netpay_window/LohnSteuerung.h"
#include "support/ScriptedDialogs.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace lohntest {

class LohnLaden : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the user's settings file (CR LF lines); "Warnungen" / "Warnen"
    // is added when missing, so the file is the one the window takes.
    void einstellungen(const QString& inhalt);
    // Creates and loads the window.
    netpay_window::Lohn& laden();
    // The settings file as it is now.
    QString einstellungsdatei() const;

    std::unique_ptr<xvktest::ScriptedDialogs> dialoge;
    QTemporaryDir ordner;
    QByteArray alterXdg;
    int opLadungen = 0;
    int programmEnden = 0;
    int bavSeiten = 0;
    std::vector<int> startfertigBeiOp;
};

// The window loaded as the analysis loads it (warnings off), driven through
// its facade.
class LohnGesteuert : public LohnLaden {
protected:
    void SetUp() override;

    netpay_window::Lohn* lohn = nullptr;
    std::optional<netpay_window::LohnSteuerung> steuerung;
};

} // namespace lohntest
