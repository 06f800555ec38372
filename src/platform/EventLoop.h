#pragma once
// Yielding to the event queue and timers.
#include <QApplication>
#include <QString>
#include <functional>
#include <memory>

class QTimer;

namespace platform {

// The program's application object. The last resort for an error that no
// handler's guard caught: it is reported (a run-time error with its number
// and text, anything else as an internal error) and the event is dropped;
// the program and the case in its windows go on.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Lets waiting window events run. Events the program posted run at every
// call; the window system's events and the timers are taken at most every few
// milliseconds, so a loop that yields often stays fast and still repaints and
// can be interrupted. A call made while an earlier call is still running (a
// handler that yields, reached from a yield) returns at once, so the event
// queue is never entered twice. Returns false in that case.
bool doEvents();
// True while doEvents is running.
bool inDoEvents();

// Timer: runs onTimer every Interval milliseconds while Enabled and Interval
// is above 0. Interval 0 stops it.
class Timer {
public:
    explicit Timer(int intervalMs = 0, bool enabled = true);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    int interval() const { return interval_; }
    void setInterval(int ms);
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Runs the handler as an expiry would (tests).
    void fire();

    std::function<void()> onTimer;

private:
    void apply();
    std::unique_ptr<QTimer> timer_;
    int interval_;
    bool enabled_;
    bool running_ = false;
};

} // namespace platform
