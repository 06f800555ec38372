// A run-time error that ends an event handler the event queue ran is shown
// with its number and text, the handler's remaining statements are skipped,
// and the program goes on; a handler run by code that sets a control passes
// its error to that code.
#include "UserInput.h"
#include "support/ScriptedDialogs.h"

#include "platform/Controls.h"
#include "platform/Errors.h"
#include "platform/EventLoop.h"
#include "platform/Windows.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace platform;

namespace {

// Runs the event queue until `done` holds or two seconds have passed.
template <class F> bool waitFor(F done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

void postClick(QWidget* w) {
    const QPointF at(w->rect().center());
    const QPointF global = w->mapToGlobal(at);
    QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton,
                                                   Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton,
                                                   Qt::NoButton, Qt::NoModifier));
}

void postKey(QWidget* w, int key, const QString& text) {
    QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
    QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
}

// A handler that fails halfway: `runs` counts its starts, `after` its
// statements behind the failing one.
struct FailingHandler {
    int runs = 0;
    int after = 0;
    int error = ErrOverflow;
    void operator()() {
        ++runs;
        raiseError(error);
        ++after;
    }
};

void expectReported(const std::vector<DialogRequest>& messages, std::size_t count, int number,
                    const QString& text) {
    ASSERT_EQ(messages.size(), count);
    for (const DialogRequest& m : messages) {
        SCOPED_TRACE(m.text.toStdString());
        EXPECT_EQ(m.title, QStringLiteral("Fehler"));
        EXPECT_EQ(m.icon, vbCritical);
        EXPECT_TRUE(m.text.startsWith(QStringLiteral("Laufzeitfehler %1:\n%2\n").arg(number).arg(text)))
            << m.text.toStdString();
    }
}

class Fenster : public Form {
public:
    Fenster() {
        move(0, 0, 4800, 3600);
        knopf.move(240, 240, 1200, 375);
        box.move(240, 840, 1200, 315);
    }
    CommandButton knopf{this, QStringLiteral("&Los")};
    TextBox box{this};
};

} // namespace

// Every road from the event queue into a handler: the error is shown once
// per run, the rest of the handler is skipped, and the same road works again.
TEST(HandlerGuard, ErrorsFromTheEventQueueAreShownAndTheProgramGoesOn) {
    Fenster f;
    f.showForm();
    QAction befehl(QStringLiteral("&Befehl"));
    f.menuBar()->addAction(&befehl);
    Timer uhr(5, false);

    struct Road {
        const char* name;
        std::function<void(FailingHandler&)> connect;
        std::function<void()> run;
    };
    const std::vector<Road> roads = {
        {"Mausklick auf einen Knopf", [&](FailingHandler& h) { f.knopf.onClick = std::ref(h); },
         [&] { postClick(f.knopf.widget()); }},
        {"Tastendruck in ein Textfeld", [&](FailingHandler& h) { f.box.onChange = std::ref(h); },
         [&] { postKey(f.box.widget(), Qt::Key_7, QStringLiteral("7")); }},
        {"Taste, die das Fenster vorab sieht",
         [&](FailingHandler& h) {
             f.box.onChange = nullptr;
             f.setKeyPreview(true);
             f.onKeyPress = [&h](int&) { h(); };
         },
         [&] { postKey(f.box.widget(), Qt::Key_8, QStringLiteral("8")); }},
        {"Menübefehl", [&](FailingHandler& h) { connectMenuCommand(befehl, &f, std::ref(h)); },
         [&] { QTimer::singleShot(0, &befehl, [&] { befehl.trigger(); }); }},
        {"Zeitgeber",
         [&](FailingHandler& h) {
             uhr.onTimer = [&h, &uhr] {
                 uhr.setEnabled(false);
                 h();
             };
         },
         [&] { uhr.setEnabled(true); }},
        {"Schließfeld des Fensters", [&](FailingHandler& h) { f.onQueryUnload = [&h](int&, int) { h(); }; },
         [&] { QCoreApplication::postEvent(&f, new QCloseEvent); }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        xvktest::ScriptedDialogs dialoge;
        dialoge.answer(vbOK).answer(vbOK);
        FailingHandler h;
        road.connect(h);
        for (int run = 1; run <= 2; ++run) {
            SCOPED_TRACE(testing::Message() << "run " << run);
            road.run();
            ASSERT_TRUE(waitFor([&] { return h.runs == run && dialoge.pending() == std::size_t(2 - run); }))
                << "Lauf " << run;
        }
        EXPECT_EQ(h.after, 0);
        expectReported(dialoge.messages(), 2, ErrOverflow, QStringLiteral("Überlauf"));
        EXPECT_TRUE(f.isVisible());
    }
}

// Code that sets a control, presses a button or calls a routine sees the
// handler's error itself, and no message is shown: its own error handling
// decides.
TEST(HandlerGuard, ErrorsOfHandlersRunByCodeReachThatCode) {
    Fenster f;
    FailingHandler klick, aenderung;
    f.knopf.onClick = std::ref(klick);
    f.box.onChange = std::ref(aenderung);
    EXPECT_THROW(f.box.setText(QStringLiteral("1")), RuntimeError);
    EXPECT_THROW(f.knopf.click(), RuntimeError);
    EXPECT_EQ(f.box.text(), QStringLiteral("1"));
    EXPECT_EQ(klick.runs + aenderung.runs, 2);
    EXPECT_EQ(klick.after + aenderung.after, 0);
}

// What escapes every guard reaches the application object, which reports it
// and goes on with the next event.
TEST(HandlerGuard, TheLastResortReportsWhatEscapesAndGoesOn) {
    ASSERT_NE(dynamic_cast<Application*>(QCoreApplication::instance()), nullptr);
    struct Werfer : QObject {
        int seen = 0;
        bool event(QEvent* e) override {
            if (e->type() != QEvent::User) return QObject::event(e);
            ++seen;
            if (seen == 1) raiseError(ErrDivisionByZero);
            if (seen == 2) throw std::out_of_range("Zeile 99");
            return true;
        }
    } werfer;
    xvktest::ScriptedDialogs dialoge;
    dialoge.answer(vbOK).answer(vbOK);
    for (int i = 0; i < 3; ++i)
        QCoreApplication::postEvent(&werfer, new QEvent(QEvent::User));
    ASSERT_TRUE(waitFor([&] { return werfer.seen == 3; }));
    ASSERT_EQ(dialoge.messages().size(), 2u);
    expectReported({dialoge.messages()[0]}, 1, ErrDivisionByZero, QStringLiteral("Division durch Null"));
    EXPECT_TRUE(dialoge.messages()[1].text.startsWith(
        QStringLiteral("Laufzeitfehler 51:\nInterner Fehler: Zeile 99\n")));
}
