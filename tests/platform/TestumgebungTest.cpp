// What the shared test main does between two tests: a quit left behind by
// one test (the program ended outside its event loop) does not reach the
// event loops of the next.
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Runs an event loop until a timer ends it; its exit code.
int schleifeLaufen(int ms) {
    QEventLoop schleife;
    QTimer::singleShot(ms, &schleife, [&schleife] { schleife.exit(7); });
    return schleife.exec();
}

TEST(Testumgebung, QuitOutsideTheLoopIsTakenBackBeforeTheNextTest) {
    EXPECT_FALSE(xvktest::ereignisschleifeFreigeben());
    // As the input window's unload ends the program when no hook is set.
    QCoreApplication::exit(0);
    EXPECT_EQ(schleifeLaufen(10), -1); // the mark: a real message box would not wait
    EXPECT_TRUE(xvktest::ereignisschleifeFreigeben());
    QElapsedTimer uhr;
    uhr.start();
    EXPECT_EQ(schleifeLaufen(30), 7);
    EXPECT_GE(uhr.elapsed(), 25);
    EXPECT_FALSE(xvktest::ereignisschleifeFreigeben());
}

} // namespace
