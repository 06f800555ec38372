/*
 * Takes the place of the user by registering itself as the platform's dialog responder and putting
 * the previous one back on destruction. A test first queues answers, then runs code whose dialogs
 * arrive in respond, which records each request and takes one answer from the front of the queue.
 * Unexpected dialogs, unsuitable answers and leftovers are reported as non-fatal gtest failures,
 * so the code under test still gets an answer and runs on. The URL opener follows the same pattern
 * of install, record and restore.
 */
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace xvktest {

using platform::DialogAnswer;
using platform::DialogKind;
using platform::DialogRequest;

QString describe(const DialogRequest& r) {
    // The kind's numeric value is the index, so this list has to follow the order of DialogKind: 0
    // prints Meldung, 5 prints Drucker.
    static const char* kinds[] = {"Meldung", "Eingabe", "Öffnen", "Speichern", "Farbe", "Drucker"};
    QString s = QString::fromUtf8(kinds[static_cast<int>(r.kind)]);
    s += QStringLiteral(" \"") + r.title + QStringLiteral("\"");
    if (!r.text.isEmpty()) s += QStringLiteral(": ") + r.text;
    if (r.kind == DialogKind::Message)
        s += QStringLiteral(" [Schaltflächen %1, Symbol %2]").arg(r.buttonSet).arg(r.icon);
    return s;
}

ScriptedDialogs::ScriptedDialogs() {
    previous_ = platform::setDialogResponder(this);
}

ScriptedDialogs::~ScriptedDialogs() {
    // Each object remembers the responder it replaced, so nested ones must end in reverse order of
    // creation.
    platform::setDialogResponder(previous_);
    if (!queue_.empty()) ADD_FAILURE() << queue_.size() << " scripted dialog answer(s) were never asked for";
}

ScriptedDialogs& ScriptedDialogs::answer(int button) {
    DialogAnswer a;
    a.button = button;
    queue_.push_back({Queued::What::Button, a});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::answerText(const QString& text) {
    DialogAnswer a;
    a.text = text;
    queue_.push_back({Queued::What::Text, a});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::answerColour(platform::OleColor bgr) {
    DialogAnswer a;
    a.colour = bgr;
    queue_.push_back({Queued::What::Colour, a});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::accept() {
    queue_.push_back({Queued::What::Accept, DialogAnswer{}});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::cancel() {
    DialogAnswer a;
    a.accepted = false;
    queue_.push_back({Queued::What::Cancel, a});
    return *this;
}

std::vector<DialogRequest> ScriptedDialogs::messages() const {
    std::vector<DialogRequest> out;
    for (const auto& r : requests_)
        if (r.kind == DialogKind::Message) out.push_back(r);
    return out;
}

DialogAnswer ScriptedDialogs::respond(const DialogRequest& request) {
    // Recorded before any answer is chosen, so requests() also holds dialogs that fail the test.
    requests_.push_back(request);
    if (queue_.empty()) {
        if (!allowUnqueued_) ADD_FAILURE() << "unexpected dialog: " << describe(request).toStdString();
        DialogAnswer a;
        // The preselected button is given only to message boxes and only when unqueued dialogs are
        // allowed; otherwise even a message box counts as cancelled.
        if (request.kind == DialogKind::Message && allowUnqueued_)
            a.button = platform::defaultAnswer(request.buttonSet | request.defaultButton);
        else
            a.accepted = false;
        return a;
    }
    // Copied, because pop_front destroys the element that front refers to.
    const Queued q = queue_.front();
    queue_.pop_front();
    // An answer that does not suit the dialog is a fault of the script.
    const bool fits = [&] {
        switch (q.what) {
        case Queued::What::Button:
            return request.kind == DialogKind::Message;
        case Queued::What::Text:
            return request.kind == DialogKind::Input || request.kind == DialogKind::OpenFile ||
                   request.kind == DialogKind::SaveFile || request.kind == DialogKind::Printer;
        case Queued::What::Colour:
            return request.kind == DialogKind::Colour;
        case Queued::What::Accept:
        case Queued::What::Cancel:
            return true;
        }
        return false;
    }();
    // The unsuitable answer is used up and returned all the same, so later answers stay matched to
    // their dialogs.
    if (!fits)
        ADD_FAILURE() << "scripted answer does not fit the dialog: " << describe(request).toStdString();
    return q.answer;
}

DialogAnswer FailOnAnyDialog::respond(const DialogRequest& request) {
    ADD_FAILURE() << "unexpected dialog: " << describe(request).toStdString();
    DialogAnswer a;
    a.accepted = false;
    return a;
}

RecordingUrlOpener::RecordingUrlOpener() {
    // The lambda holds this, so the destructor has to replace it before urls_ goes; true reports
    // the page as opened.
    previous_ = platform::setUrlOpener([this](const QUrl& url) {
        urls_.append(url);
        return true;
    });
}

RecordingUrlOpener::~RecordingUrlOpener() {
    platform::setUrlOpener(previous_);
}

} // namespace xvktest
