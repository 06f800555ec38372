#pragma once
// Stand-ins for the user in tests: a scripted dialog responder that records
// every dialog and answers from a queue, and a URL opener that records
// instead of launching a browser.
#include "platform/Desktop.h"
#include "platform/Dialoge.h"

#include <QList>
#include <QUrl>
#include <deque>
#include <vector>

namespace xvktest {

// Installed for its lifetime (the previous responder comes back afterwards).
// A dialog with no answer queued fails the current test and is answered as
// if cancelled; so does an answer left unused when the object goes.
class ScriptedDialogs : public platform::DialogResponder {
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    // Queue answers for the next dialogs, in order.
    ScriptedDialogs& answer(int button);                   // message box: vbOK ... vbNo
    ScriptedDialogs& answerText(const QString& text);      // input box text, file path
    ScriptedDialogs& answerColour(platform::OleColor bgr); // colour dialog
    ScriptedDialogs& accept(); // printer dialog OK, message box preselected button
    ScriptedDialogs& cancel(); // any dialog cancelled

    // Dialogs without a queued answer are then answered with the preselected
    // button (message boxes) or cancelled (others), recorded, and not failed.
    void allowUnqueued(bool on = true) { allowUnqueued_ = on; }

    const std::vector<platform::DialogRequest>& requests() const { return requests_; }
    // Only the message boxes, in order.
    std::vector<platform::DialogRequest> messages() const;
    std::size_t pending() const { return queue_.size(); }

    platform::DialogAnswer respond(const platform::DialogRequest& request) override;

private:
    struct Queued {
        enum class What { Button, Text, Colour, Accept, Cancel } what;
        platform::DialogAnswer answer;
    };
    std::deque<Queued> queue_;
    std::vector<platform::DialogRequest> requests_;
    platform::DialogResponder* previous_ = nullptr;
    bool allowUnqueued_ = false;
};

// The responder every test program starts with: any dialog fails the test.
class FailOnAnyDialog : public platform::DialogResponder {
public:
    platform::DialogAnswer respond(const platform::DialogRequest& request) override;
};

// Records the web pages and documents opened during its lifetime.
class RecordingUrlOpener {
public:
    RecordingUrlOpener();
    ~RecordingUrlOpener();
    const QList<QUrl>& urls() const { return urls_; }

private:
    QList<QUrl> urls_;
    platform::UrlOpener previous_;
};

// Short description of a dialog request for failure messages.
QString describe(const platform::DialogRequest& request);

} // namespace xvktest
