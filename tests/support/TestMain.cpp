// One main for every test program: a QApplication on the offscreen platform,
// German number texts, and no real dialog ever blocking a test.
#include "support/TestEnvironment.h"

#include "platform/Numbers.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::setNumberLocale(QLocale(QLocale::German, QLocale::Germany));
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new xvktest::Environment);
    return RUN_ALL_TESTS();
}
