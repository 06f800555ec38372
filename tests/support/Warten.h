#pragma once
// Waiting in tests for what the window system delivers later (activation,
// focus): the event queue runs meanwhile.
#include <QApplication>
#include <QElapsedTimer>

#include <functional>

namespace xvktest {

// Runs the event queue until `bis` holds or `ms` have passed.
inline bool warten(const std::function<bool()>& bis, int ms = 5000) {
    QElapsedTimer uhr;
    uhr.start();
    while (!bis() && uhr.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return bis();
}

} // namespace xvktest
