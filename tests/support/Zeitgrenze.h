#pragma once
// Runs a piece of a test in a forked child with a time limit, so that code
// that hangs (a reader waiting on a FIFO) or reads without end fails the test
// instead of blocking the whole run. The child ends with the function's
// result; anything a test wants to know comes back through that number.
#include <functional>

#include <sys/types.h>

namespace xvktest {

inline constexpr int Zeitueberschreitung = -1;

// The child's result (0 to 255), or Zeitueberschreitung when it did not end
// within `millisekunden` (it is killed then). A child that dies from a signal
// gives 128 + the signal's number.
int imKindMitZeitgrenze(const std::function<int()>& f, int millisekunden);

// The same in this process, for steps that drive windows: a forked child
// must not paint (Qt's thread pool has no threads there). A step that overruns
// the limit (whole seconds) ends the program by SIGALRM; the output names the
// running test.
int mitZeitgrenze(const std::function<int()>& f, int millisekunden);

// Waits for a child the test forked itself, as above: its result, or
// Zeitueberschreitung after `millisekunden` (it is killed then).
int kindAbwarten(pid_t kind, int millisekunden);

} // namespace xvktest
