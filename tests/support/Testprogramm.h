#pragma once
// The body of every test program's main: a home of its own, a QApplication
// with German number texts, no real dialog, browser or printer, the reset of
// the program-wide state before every test, and on a failure the command
// that repeats the run. The window-system platform is the one the
// environment names (the shared main sets offscreen, the display tests run
// in a virtual X display).
namespace xvktest {

int testprogramm(int argc, char** argv);

} // namespace xvktest
