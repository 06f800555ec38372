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
    ErrTypeMismatch = 13,
    ErrFileNotFound = 53,
    ErrInputPastEnd = 62,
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

} // namespace platform
