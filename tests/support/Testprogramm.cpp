#include "support/Testprogramm.h"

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
#include <cstdlib>
#include <string>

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

namespace xvktest {

namespace {

// After a failed round: the command that runs the same tests in the same
// order again, with the shard the run was part of (gtest prints only the seed).
class Wiederholung : public ::testing::EmptyTestEventListener {
public:
    Wiederholung(int argc, char** argv) {
        befehl_ = argv[0];
        for (int i = 1; i < argc; ++i) {
            const std::string a = argv[i];
            if (a.rfind("--gtest_random_seed", 0) == 0 || a.rfind("--gtest_repeat", 0) == 0) continue;
            befehl_ += " '" + a + "'";
        }
    }
    void OnTestIterationEnd(const ::testing::UnitTest& test, int) override {
        if (!test.Failed()) return;
        std::string umgebung;
        for (const char* v : {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX"})
            if (const char* w = std::getenv(v)) umgebung += std::string(v) + "=" + w + " ";
        std::printf("Wiederholen: %s%s", umgebung.c_str(), befehl_.c_str());
        if (::testing::GTEST_FLAG(shuffle)) std::printf(" --gtest_random_seed=%d", test.random_seed());
        std::printf("\n");
        std::fflush(stdout);
    }

private:
    std::string befehl_;
};

int testsLaufen(int argc, char** argv) {
    platform::Application app(argc, argv);
    platform::setNumberLocale(QLocale(QLocale::German, QLocale::Germany));
    // A dialog nobody scripted fails the test instead of waiting for a user.
    FailOnAnyDialog failOnDialog;
    platform::setDialogResponder(&failOnDialog);
    // No browser or viewer is started, and nothing reaches a real printer.
    platform::setUrlOpener([](const QUrl&) { return true; });
    const QString pdf =
        QDir::temp().filePath(QStringLiteral("xvk-test-%1.pdf").arg(QCoreApplication::applicationPid()));
    platform::printer().setPdfOutput(pdf);
    // The command line before gtest takes its flags out of it.
    auto* wiederholung = new Wiederholung(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new Environment);
    auto& zuhoerer = ::testing::UnitTest::GetInstance()->listeners();
    zuhoerer.Append(new FrischerZustand);
    zuhoerer.Append(wiederholung);
    const int rc = RUN_ALL_TESTS();
    platform::printer().killDoc();
    QFile::remove(pdf);
    platform::setDialogResponder(nullptr);
    return rc;
}

} // namespace

int testprogramm(int argc, char** argv) {
    // What registered itself before any test ran; a struct that registers
    // only on first use would miss the resets of the tests before it.
    zustaendeBeimStartMerken(platform::registrierteZustaende());
    // Outlives the QApplication: Qt writes its last settings when it ends.
    const EigenesZuhause zuhause;
    if (!zuhause.gueltig()) {
        std::fprintf(stderr, "Kein eigener Ordner im temporären Ordner %s\n", qPrintable(QDir::tempPath()));
        return 1;
    }
    return testsLaufen(argc, argv);
}

} // namespace xvktest
