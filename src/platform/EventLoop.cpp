#include "platform/EventLoop.h"

#include "platform/Errors.h"

#include <QCoreApplication>
#include <QTimer>

namespace platform {

namespace {
bool yielding = false;
}

bool doEvents() {
    if (yielding) return false;
    yielding = true;
    struct Reset {
        ~Reset() { yielding = false; }
    } reset;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return true;
}

bool inDoEvents() {
    return yielding;
}

Timer::Timer(int intervalMs, bool enabled)
    : timer_(std::make_unique<QTimer>()), interval_(intervalMs), enabled_(enabled) {
    QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(), [this] { skipOnError([&] { fire(); }); });
    apply();
}

Timer::~Timer() = default;

void Timer::setInterval(int ms) {
    if (ms < 0 || ms > 65535) raiseError(380);
    interval_ = ms;
    apply();
}

void Timer::setEnabled(bool on) {
    enabled_ = on;
    apply();
}

void Timer::apply() {
    if (enabled_ && interval_ > 0)
        timer_->start(interval_);
    else
        timer_->stop();
}

void Timer::fire() {
    // A handler that yields must not be entered again by the next expiry.
    if (running_ || !onTimer) return;
    running_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{running_};
    onTimer();
}

} // namespace platform
