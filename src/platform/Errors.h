#pragma once
// Run-time errors of the program: a number and a German description, as the
// printing-error message and the settings loader show them.
#include <QString>
#include <stdexcept>

namespace platform {

class RuntimeError : public std::runtime_error {
public:
    RuntimeError(int number, const QString& description)
        : std::runtime_error(description.toStdString()), number_(number), description_(description) {}
    int number() const { return number_; }
    QString description() const { return description_; }

private:
    int number_;
    QString description_;
};

// The error numbers the program reacts to.
enum ErrorNumber : int {
    ErrOverflow = 6,
    ErrSubscript = 9,
    ErrDivisionByZero = 11,
    ErrInternal = 51,
    ErrTypeMismatch = 13,
    ErrFileNotFound = 53,
    ErrInputPastEnd = 62,
    ErrPathFileAccess = 75, // a file cannot be written; the description says why
    ErrBadFileFormat = 321,
};

[[noreturn]] void raiseError(int number);

// Runs one statement of a routine whose failing statements are passed over:
// a run-time error of the statement is swallowed and the next one runs.
// Returns false when the statement failed.
template <class F> bool skipOnError(F&& statement) {
    try {
        statement();
        return true;
    } catch (const RuntimeError&) {
        return false;
    }
}

// Shows a run-time error that ended an event handler: a German message box
// with its number and text.
void reportRuntimeError(const RuntimeError& error);

// Runs an event handler the event queue dispatched (the user's typing and
// clicking, a menu command, a timer): a run-time error that reaches here is
// reported, the handler's remaining statements are skipped and the program
// goes on. A handler run by code that sets a control is not guarded: its
// error reaches that code.
template <class F> void guardHandler(F&& handler) {
    try {
        handler();
    } catch (const RuntimeError& error) {
        reportRuntimeError(error);
    }
}

} // namespace platform
