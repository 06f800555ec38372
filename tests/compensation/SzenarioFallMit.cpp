// The real-case fixture of the module-window tests, built into this test
// program too: profiles are saved from the compensation window of a case
// typed into the real input and module windows.
#include "../scenarios/SzenarioFall.cpp"
