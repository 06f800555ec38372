#pragma once
// Set-up shared by every test program.
#include <QString>
#include <gtest/gtest.h>

namespace xvktest {

class Environment : public ::testing::Environment {
public:
    void SetUp() override;
    void TearDown() override;
};

// Path of a file under tests/fixtures.
QString fixture(const QString& name);
// Path of a file of the outside reference figures.
QString reference(const QString& name);

} // namespace xvktest
