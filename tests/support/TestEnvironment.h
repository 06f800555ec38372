#pragma once
// Set-up shared by every test program.
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace xvktest {

class Environment : public ::testing::Environment {
public:
    void SetUp() override;
    void TearDown() override;
};

// Before every test: the whole program-wide state back to its defaults, so no
// test sees what an earlier one in the same program left behind. After it:
// the test's own temporary folder goes.
class FrischerZustand : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo& test) override;
    void OnTestEnd(const ::testing::TestInfo& test) override;
};

// A test that ends the program outside its event loop (the input window's
// unload calls QCoreApplication::exit when no end hook is set) leaves Qt's
// quit mark behind, and every event loop after it, a real message box
// included, would return at once. Takes the mark away (the listener does so
// before every test); true when there was one.
bool ereignisschleifeFreigeben();

// The names of the program-wide structs registered when the test program
// started, before the first test (the shared main keeps them).
void zustaendeBeimStartMerken(const QStringList& namen);
const QStringList& zustaendeBeimStart();

// Path of a file under tests/fixtures.
QString fixture(const QString& name);
// Path of a file of the outside reference figures.
QString reference(const QString& name);

} // namespace xvktest
