#pragma once
// The sequential record format of the old runtime's Write # and Input #, used
// by the analysis profiles, the data files and the fine-print files:
// - fields separated by commas, each record ended by CR LF;
// - texts in double quotes (a quote inside a text is written as an
//   apostrophe, a Ctrl-Z, which ends the file for the reader, as a blank);
// - numbers unquoted with "." as decimal point, no grouping, without the
//   leading zero before the point (".5"), large or tiny ones as "1E+15";
// - booleans as #TRUE# / #FALSE#; an empty value as nothing between commas;
// - Windows-1252 text.
//
// Errors are raised as platform::RuntimeError, so callers that pass failing
// statements over (platform::skipOnError) skip just that field:
// - ErrInputPastEnd (62) when a field is asked for past the end of the file,
//   also when a quote is still open at the end of the file;
// - ErrTypeMismatch (13) when a number is due and the field holds text;
// - ErrOverflow (6) when a whole number does not fit its type;
// - ErrFileNotFound (53) when the file to read is missing;
// - 75 (path/file access error) when a file cannot be written.
#include "platform/Currency.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace platform {

// A field as it stands in the file (what a read into a Variant gives).
struct RecordField {
    enum class Kind { Empty, Text, Number, Boolean };
    Kind kind = Kind::Empty;
    QString text;      // Text: without the quotes; Number: the characters as written
    double number = 0; // Number: the value; Boolean: -1 or 0
    bool boolean = false;

    static RecordField empty() { return {}; }
    static RecordField fromText(const QString& t) { return {Kind::Text, t, 0, false}; }
    static RecordField fromNumber(double v) { return {Kind::Number, {}, v, false}; }
    static RecordField fromBoolean(bool b) { return {Kind::Boolean, {}, b ? -1.0 : 0.0, b}; }
    bool isEmpty() const { return kind == Kind::Empty; }
};

// The text form of a number in the record format: up to `significantDigits`
// digits (15 for double, 7 for single).
QString recordNumberText(double value, int significantDigits = 15);

class RecordWriter {
public:
    void write(const QString& text);
    void write(const char* text) { write(QString::fromUtf8(text)); }
    void write(double value); // up to 15 significant digits
    void write(float value);  // single: up to 7 significant digits
    void write(int value);    // 16-bit and 32-bit whole numbers
    void write(long long value);
    void write(long value) { write(static_cast<long long>(value)); }
    void write(Currency value); // up to 4 decimals
    void write(const RecordField& field);
    void write(bool) = delete;     // use writeBoolean; an int is not a boolean
    void writeBoolean(bool value); // #TRUE# / #FALSE#
    void writeEmpty();             // nothing between the commas
    void endRecord();              // CR LF

    // The fields written so far; a record not yet ended is ended first.
    QByteArray bytes() const;
    // Creates or replaces the file; raises error 75 when it cannot be written
    // (the old file then stays as it was), with the German reason as its
    // description ("Datenträger voll", ...).
    void saveTo(const QString& path) const;

private:
    void beginField();
    QString text_;
    bool recordOpen_ = false;
};

class RecordReader {
public:
    explicit RecordReader(const QByteArray& bytes);
    // Reads the whole file; raises ErrFileNotFound when it cannot be opened.
    static RecordReader fromFile(const QString& path);

    // True when nothing but blanks and line ends is left.
    bool atEnd() const;

    // Fields are separated by commas and line ends alike; a read goes on into
    // the next record when the current one is used up.
    RecordField readField();
    // True when the field last read was the last of its record (a line end
    // or the end of the file followed it).
    bool recordEnded() const { return recordEnded_; }
    // A text field: quoted text without its quotes, unquoted data as written
    // (trimmed), an empty field as "".
    QString readText();
    // Numbers: an empty field gives 0, #TRUE# -1, #FALSE# 0; text that is no
    // number raises ErrTypeMismatch.
    double readNumber();
    float readSingle();
    std::int16_t readInt16(); // rounded halves to even
    std::int32_t readInt32();
    Currency readCurrency();
    bool readBoolean(); // a number: non-zero is true

private:
    QString data_;
    qsizetype pos_ = 0;
    bool recordEnded_ = false;
};

} // namespace platform
