// One main for every test program: a QApplication on the offscreen platform,
// German number texts, and no real dialog ever blocking a test.
#include "support/ScriptedDialogs.h"
#include "support/TestEnvironment.h"

#include "platform/Desktop.h"
#include "platform/Dialoge.h"
#include "platform/EventLoop.h"
#include "platform/Numbers.h"
#include "platform/Printer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::Application app(argc, argv);
    platform::setNumberLocale(QLocale(QLocale::German, QLocale::Germany));
    // A dialog nobody scripted fails the test instead of waiting for a user.
    xvktest::FailOnAnyDialog failOnDialog;
    platform::setDialogResponder(&failOnDialog);
    // No browser or viewer is started, and nothing reaches a real printer.
    platform::setUrlOpener([](const QUrl&) { return true; });
    const QString pdf =
        QDir::temp().filePath(QStringLiteral("xvk-test-%1.pdf").arg(QCoreApplication::applicationPid()));
    platform::printer().setPdfOutput(pdf);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new xvktest::Environment);
    ::testing::UnitTest::GetInstance()->listeners().Append(new xvktest::FrischerZustand);
    const int rc = RUN_ALL_TESTS();
    platform::printer().killDoc();
    QFile::remove(pdf);
    platform::setDialogResponder(nullptr);
    return rc;
}
