#pragma once
// The running test's own folder in the temporary folder, for the pictures and
// files a test writes: concurrent runs of the tests never share a name. It is
// made at first use and removed when the test ends; a failed test keeps it
// (its path is printed) so its pictures can be looked at.
#include <QString>

namespace xvktest {

QString testordner();
// A path in the test's own folder.
QString testdatei(const QString& name);
// At the end of every test (the shared main's listener calls it).
void testordnerAbschliessen(bool fehlgeschlagen);

} // namespace xvktest
