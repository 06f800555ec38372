// The main of every test program but the display tests: the shared body on
// the offscreen platform.
#include "support/Testprogramm.h"

#include <QByteArray>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return xvktest::testprogramm(argc, argv);
}
