#include "platform/EventLoop.h"

#include "platform/Errors.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

namespace platform {

namespace {
bool yielding = false;

// A full pass over the window system's queue and the timers costs more than a
// whole recalculation, and a recalculation yields twice; input and repaints
// still get their turn within a few milliseconds.
constexpr qint64 FullPassEveryNs = 4'000'000;

QElapsedTimer& sinceFullPass() {
    static QElapsedTimer t;
    return t;
}
} // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const RuntimeError& error) {
        reportRuntimeError(error);
    } catch (const std::exception& error) {
        reportRuntimeError(RuntimeError(ErrInternal, QStringLiteral("Interner Fehler: ") +
                                                         QString::fromLocal8Bit(error.what())));
    }
    return false;
}

bool doEvents() {
    if (yielding) return false;
    yielding = true;
    struct Reset {
        ~Reset() { yielding = false; }
    } reset;
    QElapsedTimer& clock = sinceFullPass();
    if (!clock.isValid() || clock.nsecsElapsed() >= FullPassEveryNs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        clock.start();
    } else {
        // What the program itself has posted (queued calls, deferred work)
        // runs at every yield; it costs next to nothing when there is none.
        QCoreApplication::sendPostedEvents();
    }
    return true;
}

bool inDoEvents() {
    return yielding;
}

Timer::Timer(int intervalMs, bool enabled)
    : timer_(std::make_unique<QTimer>()), interval_(intervalMs), enabled_(enabled) {
    QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(), [this] { guardHandler([&] { fire(); }); });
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
