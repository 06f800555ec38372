#include "support/TestEnvironment.h"

#include "support/Testordner.h"

#include "platform/Programmzustand.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace xvktest {

void Environment::SetUp() {
    // A registration a path needs and the test did not make fails the test,
    // naming it, instead of ending the whole program.
    platform::setFehlendeAnbindungMelder(
        [](const char* name) { ADD_FAILURE() << "Nicht angebunden: " << name; });
}

void Environment::TearDown() {
    platform::setFehlendeAnbindungMelder(nullptr);
}

void FrischerZustand::OnTestStart(const ::testing::TestInfo&) {
    platform::programmzustandZuruecksetzen();
    ereignisschleifeFreigeben();
}

void FrischerZustand::OnTestEnd(const ::testing::TestInfo& test) {
    testordnerAbschliessen(test.result() && test.result()->Failed());
}

bool ereignisschleifeFreigeben() {
    if (!QCoreApplication::instance()) return false;
    // A loop that ends at once without running is one Qt has marked to quit.
    QEventLoop probe;
    bool gelaufen = false;
    QTimer::singleShot(0, &probe, [&] {
        gelaufen = true;
        probe.quit();
    });
    if (probe.exec() == 0 && gelaufen) return false;
    // The application's own loop takes the mark away when it ends.
    QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    return true;
}

namespace {
QStringList& startzustaende() {
    static QStringList namen;
    return namen;
}
} // namespace

void zustaendeBeimStartMerken(const QStringList& namen) {
    startzustaende() = namen;
}
const QStringList& zustaendeBeimStart() {
    return startzustaende();
}

QString fixture(const QString& name) {
    return QStringLiteral(XVK_FIXTURES "/") + name;
}
QString reference(const QString& name) {
    return QStringLiteral(XVK_REFERENCE "/") + name;
}

} // namespace xvktest
