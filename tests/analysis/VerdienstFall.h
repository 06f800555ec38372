#pragma once
// The input window created through the window registry, so that its load
// step runs, in a settings folder of its own, with a fixed clock and screen.
#include "analysis/Verdienst.h"
#include "support/ScriptedDialogs.h"

#include <QByteArray>
#include <QDate>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace eingabetest {

class VerdienstFall : public ::testing::Test {
protected:
    void SetUp() override;
    // The fixed clock, screen and end of the program, and the title.
    void startumgebungSetzen();
    void TearDown() override;

    // Writes the user's settings file (CR LF lines, Windows-1252); without
    // "Warnungen" / "Wechsel" the first-start set-up would run.
    void einstellungen(const QString& inhalt);
    QString einstellungsdatei() const;
    QString einstellungsordner() const;
    // The user's documents folder, inside the test's own folder.
    QString dokumentenordner() const;
    // Creates and loads the window as the start does.
    analysis::Verdienst& laden();
    // The program ends and starts again on the same settings folder: every
    // window and value fresh, the window loaded anew.
    void neuStarten();
    // The program ends: every window gone, every value fresh, no window loaded.
    void beenden();

    std::unique_ptr<xvktest::ScriptedDialogs> dialoge;
    QTemporaryDir ordner;
    QByteArray alterXdg;
    QDate heute{2025, 5, 15};
    QSize bildschirm{1920, 1080};
    int programmEnden = 0;
    analysis::Verdienst* v = nullptr;
};

// Loaded once in SetUp with the defaults above.
class VerdienstGeladen : public VerdienstFall {
protected:
    void SetUp() override {
        VerdienstFall::SetUp();
        v = &laden();
    }
};

} // namespace eingabetest
