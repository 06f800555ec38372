#pragma once
// All dialogs that talk to the user in one place: message box, input box,
// file open/save, colour and printer dialogs, with the old codes for buttons,
// icons and answers and German button texts.
//
// A responder can stand in for the user: while one is installed every dialog
// is handed to it instead of being shown (tests install a scripted one that
// records each request and returns queued answers).
#include "platform/Colors.h"

#include <QString>
#include <cstdint>
#include <optional>

class QWidget;

namespace platform {

// Button sets.
inline constexpr int vbOKOnly = 0;
inline constexpr int vbOKCancel = 1;
inline constexpr int vbAbortRetryIgnore = 2;
inline constexpr int vbYesNoCancel = 3;
inline constexpr int vbYesNo = 4;
inline constexpr int vbRetryCancel = 5;
// Icons.
inline constexpr int vbCritical = 16;
inline constexpr int vbQuestion = 32;
inline constexpr int vbExclamation = 48;
inline constexpr int vbInformation = 64;
// Preselected button.
inline constexpr int vbDefaultButton1 = 0;
inline constexpr int vbDefaultButton2 = 256;
inline constexpr int vbDefaultButton3 = 512;
// Answers.
inline constexpr int vbOK = 1;
inline constexpr int vbCancel = 2;
inline constexpr int vbAbort = 3;
inline constexpr int vbRetry = 4;
inline constexpr int vbIgnore = 5;
inline constexpr int vbYes = 6;
inline constexpr int vbNo = 7;

enum class DialogKind { Message, Input, OpenFile, SaveFile, Colour, Printer };

struct DialogRequest {
    DialogKind kind = DialogKind::Message;
    QString title;                // as shown (the application title when none was given)
    QString text;                 // message or prompt
    int buttonSet = vbOKOnly;     // message box: 0..5
    int icon = 0;                 // message box: 0, vbCritical, vbQuestion, vbExclamation, vbInformation
    int defaultButton = 0;        // message box: 0, vbDefaultButton2, vbDefaultButton3
    QString defaultText;          // input box default; file dialogs: initial file name
    QString folder;               // file dialogs: initial folder
    QString filter;               // file dialogs: "Text|pattern|Text|pattern|"
    QString defaultExtension;     // file dialogs
    bool overwritePrompt = false; // save dialog asks before replacing a file
    OleColor colour = 0;          // colour dialog: preselected colour (&HBBGGRR)
};

struct DialogAnswer {
    int button = 0;       // message box: vbOK ... vbNo
    bool accepted = true; // false: the dialog was cancelled
    QString text;         // input box text; file dialogs: the chosen path
    OleColor colour = 0;  // colour dialog: the chosen colour (&HBBGGRR)
};

class DialogResponder {
public:
    virtual ~DialogResponder() = default;
    virtual DialogAnswer respond(const DialogRequest& request) = 0;
};

// Installs the responder (nullptr: real dialogs); returns the one it replaces.
DialogResponder* setDialogResponder(DialogResponder* responder);
DialogResponder* dialogResponder();

// The answer of a message box that was closed without a choice: the cancel
// button of the set, or the only/No button where there is none.
int cancelAnswer(int buttonSet);
// The answer of the preselected button of a message box.
int defaultAnswer(int buttons);

// buttons = button set + icon + default button. An empty title shows the
// application title. Returns vbOK ... vbNo.
int MsgBox(const QString& text, int buttons = vbOKOnly, const QString& title = {});
// The typed text; empty when cancelled.
QString InputBox(const QString& prompt, const QString& title = {}, const QString& defaultText = {});

// File dialogs. filter: pairs of display text and pattern, each followed by
// "|" ("Einkommen-Dateien (*.ein)|*.ein|"); the first pair is preselected.
// Return the full path of the chosen file, or empty when cancelled.
QString openFileDialog(QWidget* owner, const QString& title, const QString& folder, const QString& fileName,
                       const QString& filter, const QString& defaultExtension);
QString saveFileDialog(QWidget* owner, const QString& title, const QString& folder, const QString& fileName,
                       const QString& filter, const QString& defaultExtension, bool overwritePrompt);

// The colour chosen (&HBBGGRR), empty when cancelled.
std::optional<OleColor> chooseColour(QWidget* owner, OleColor colour);

// Loads Qt's own German texts, so the standard file, colour and printer
// dialogs speak German like the rest of the program. False when missing.
bool installGermanDialogTexts();

// Lets the user pick the program's printer (platform::printer()); true on OK.
bool printerDialog(QWidget* owner);

} // namespace platform
