// One main for every test program: a QApplication on the offscreen platform,
// German number texts, and no real dialog ever blocking a test.
#include "support/EigenesZuhause.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnvironment.h"

#include "platform/Desktop.h"
#include "platform/Dialoge.h"
#include "platform/EventLoop.h"
#include "platform/Numbers.h"
#include "platform/Printer.h"
#include "platform/Programmzustand.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <cstdio>

// The sanitizers' options live in the test programs themselves: the list of
// variables handed to the discovered tests reaches them only in part. Leak
// checks stay off (Qt keeps allocations until exit on purpose, and the leak
// tracer can fail at exit while Qt's threads wind down).
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}
extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

namespace {

int testsLaufen(int argc, char** argv) {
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

} // namespace

int main(int argc, char** argv) {
    // What registered itself before any test ran; a struct that registers
    // only on first use would miss the resets of the tests before it.
    xvktest::zustaendeBeimStartMerken(platform::registrierteZustaende());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Outlives the QApplication: Qt writes its last settings when it ends.
    const xvktest::EigenesZuhause zuhause;
    if (!zuhause.gueltig()) {
        std::fprintf(stderr, "Kein eigener Ordner im temporären Ordner %s\n", qPrintable(QDir::tempPath()));
        return 1;
    }
    return testsLaufen(argc, argv);
}
