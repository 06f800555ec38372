#include "support/TestEnvironment.h"

namespace xvktest {

void Environment::SetUp() {}
void Environment::TearDown() {}

QString fixture(const QString& name) { return QStringLiteral(XVK_FIXTURES "/") + name; }
QString reference(const QString& name) { return QStringLiteral(XVK_REFERENCE "/") + name; }

} // namespace xvktest
