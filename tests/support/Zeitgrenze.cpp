/*
 * Limits a function's running time, either in a forked child that is polled and killed at the
 * deadline, or in this process by an alarm. The child leaves through _exit, so it does not run the
 * parent's exit handlers.
 */
#include "support/Zeitgrenze.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace xvktest {

int imKindMitZeitgrenze(const std::function<int()>& f, int millisekunden) {
    const pid_t kind = ::fork();
    if (kind < 0) return 255;
    if (kind == 0) {
        // Stays 254 when f throws.
        int ergebnis = 254;
        try {
            ergebnis = f();
        } catch (...) {
        }
        ::_exit(ergebnis & 0xFF);
    }
    return kindAbwarten(kind, millisekunden);
}

// Rounds up to whole seconds: 1500 ms gives 2, and 1 ms gives 1, since alarm(0) would set no
// limit.
int mitZeitgrenze(const std::function<int()>& f, int millisekunden) {
    ::alarm(unsigned((millisekunden + 999) / 1000));
    const int ergebnis = f();
    ::alarm(0);
    return ergebnis;
}

int kindAbwarten(pid_t kind, int millisekunden) {
    const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(millisekunden);
    int status = 0;
    for (;;) {
        const pid_t fertig = ::waitpid(kind, &status, WNOHANG);
        if (fertig == kind) break;
        if (fertig < 0 && errno != EINTR) return 255;
        // Checked after waitpid, so a child that has already ended still counts; the wait after
        // the kill leaves no zombie.
        if (std::chrono::steady_clock::now() >= ende) {
            ::kill(kind, SIGKILL);
            ::waitpid(kind, &status, 0);
            return Zeitueberschreitung;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    // SIGKILL, number 9, gives 137.
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return 255;
}

} // namespace xvktest
