#pragma once
// Works a real modal dialog from a test: once a dialog of type T is the active
// modal widget, `bedienen` gets it (and must close it). A dialog that is not
// up within the bound fails the test, and from then on every modal widget is
// closed, so the call that opened it returns instead of waiting for ctest's
// timeout; a call that returns without any dialog fails the test too.
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace xvktest {

template <class T> class ModalerDialog {
public:
    explicit ModalerDialog(std::function<void(T&)> bedienen, int ms = 10000)
        : bedienen_(std::move(bedienen)), grenze_(ms) {
        uhr_.start();
        QObject::connect(&takt_, &QTimer::timeout, [this] { pruefen(); });
        takt_.start(10);
    }
    ~ModalerDialog() {
        takt_.stop();
        if (!bedient_ && !abgelaufen_) ADD_FAILURE() << "Kein Dialog erschienen";
    }
    ModalerDialog(const ModalerDialog&) = delete;
    ModalerDialog& operator=(const ModalerDialog&) = delete;
    bool bedient() const { return bedient_; }

private:
    void pruefen() {
        QWidget* w = QApplication::activeModalWidget();
        if (!abgelaufen_) {
            if (T* d = qobject_cast<T*>(w)) {
                takt_.stop();
                bedient_ = true;
                bedienen_(*d);
                return;
            }
            if (uhr_.elapsed() < grenze_) return;
            abgelaufen_ = true;
            ADD_FAILURE() << "Kein passender Dialog nach " << grenze_ << " ms";
        }
        // From now on every modal widget is closed, until the call returns.
        if (auto* dialog = qobject_cast<QDialog*>(w))
            dialog->reject();
        else if (w)
            w->close();
    }

    std::function<void(T&)> bedienen_;
    int grenze_;
    QElapsedTimer uhr_;
    QTimer takt_;
    bool bedient_ = false, abgelaufen_ = false;
};

} // namespace xvktest
