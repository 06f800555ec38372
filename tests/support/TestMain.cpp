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

// The sanitizers' options live in the test programs themselves: the list of
// variables handed to the discovered tests reaches them only in part. Leak
// checks stay off (Qt keeps allocations until exit on purpose, and the leak
// tracer can fail at exit while Qt's threads wind down).
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }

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
