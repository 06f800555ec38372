#include "support/TestEnvironment.h"

#include "support/Testordner.h"

#include "platform/Programmzustand.h"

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
}

void FrischerZustand::OnTestEnd(const ::testing::TestInfo& test) {
    testordnerAbschliessen(test.result() && test.result()->Failed());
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
