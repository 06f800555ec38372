#include "platform/RecordFile.h"

#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/TextCodec.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace platform {

namespace {

// Digits of a number in the record format: "1", ".5", "-.25", "1E+15".
QString formatDigits(const std::string& digits, int exp10, bool negative) {
    // digits: significant digits without trailing zeros; value = 0.d1d2... * 10^(exp10+1)
    std::string out = negative ? "-" : "";
    const int n = static_cast<int>(digits.size());
    if (exp10 >= 0 && exp10 < n) {
        out += digits.substr(0, exp10 + 1);
        if (n > exp10 + 1) out += "." + digits.substr(exp10 + 1);
    } else if (exp10 >= n) {
        out += digits + std::string(exp10 + 1 - n, '0');
    } else {
        out += "." + std::string(-exp10 - 1, '0') + digits;
    }
    return QString::fromLatin1(out.c_str());
}

// Strict number syntax of the format: sign, digits with one ".", optional
// exponent (E or D). Empty optional when the text is something else.
std::optional<double> parseRecordNumber(const QString& text) {
    const QString t = text.trimmed();
    std::string a;
    qsizetype i = 0;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))) a += char(t[i++].unicode());
    bool digit = false, point = false;
    for (; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (c >= u'0' && c <= u'9') {
            a += char(c);
            digit = true;
        } else if (c == u'.' && !point) {
            a += '.';
            point = true;
        } else {
            break;
        }
    }
    if (!digit) return std::nullopt;
    if (i < t.size() && (t[i] == QLatin1Char('E') || t[i] == QLatin1Char('e') || t[i] == QLatin1Char('D') ||
                         t[i] == QLatin1Char('d'))) {
        a += 'e';
        ++i;
        if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
            a += char(t[i++].unicode());
        bool expDigit = false;
        for (; i < t.size() && t[i].unicode() >= u'0' && t[i].unicode() <= u'9'; ++i) {
            a += char(t[i].unicode());
            expDigit = true;
        }
        if (!expDigit) return std::nullopt;
    }
    if (i != t.size()) return std::nullopt;
    const double v = std::strtod(a.c_str(), nullptr);
    if (!std::isfinite(v)) raiseError(ErrOverflow);
    return v;
}

bool isLineEnd(QChar c) {
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}
// The old runtime ends a text file at Ctrl-Z.
bool isEof(QChar c) {
    return c.unicode() == 0x1A;
}

} // namespace

QString recordNumberText(double value, int significantDigits) {
    if (!std::isfinite(value) || value == 0) return QStringLiteral("0");
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", significantDigits - 1, std::fabs(value));
    std::string s(buf);
    const auto e = s.find('e');
    const int exp10 = std::atoi(s.c_str() + e + 1);
    std::string digits;
    for (std::size_t i = 0; i < e; ++i)
        if (s[i] >= '0' && s[i] <= '9') digits.push_back(s[i]);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    const bool negative = value < 0;
    if (exp10 >= significantDigits || exp10 < -5) {
        std::string out = negative ? "-" : "";
        out += digits.substr(0, 1);
        if (digits.size() > 1) out += "." + digits.substr(1);
        char ex[16];
        std::snprintf(ex, sizeof ex, "E%c%02d", exp10 < 0 ? '-' : '+', std::abs(exp10));
        out += ex;
        return QString::fromLatin1(out.c_str());
    }
    return formatDigits(digits, exp10, negative);
}

// ---- writer ----

void RecordWriter::beginField() {
    if (recordOpen_) text_ += QLatin1Char(',');
    recordOpen_ = true;
}

void RecordWriter::write(const QString& text) {
    beginField();
    // A quote inside would end the field early and shift every later field
    // when the file is read back; an apostrophe keeps the file readable. A
    // Ctrl-Z would end the whole file for the reader, leaving the quote open;
    // a blank takes its place.
    QString t = text;
    t.replace(QLatin1Char('"'), QLatin1Char('\''));
    t.replace(QChar(0x1A), QLatin1Char(' '));
    text_ += QLatin1Char('"') + t + QLatin1Char('"');
}

void RecordWriter::write(double value) {
    beginField();
    text_ += recordNumberText(value, 15);
}

void RecordWriter::write(float value) {
    beginField();
    text_ += recordNumberText(static_cast<double>(value), 7);
}

void RecordWriter::write(int value) {
    beginField();
    text_ += QString::number(value);
}

void RecordWriter::write(long long value) {
    beginField();
    text_ += QString::number(value);
}

void RecordWriter::write(Currency value) {
    beginField();
    const std::int64_t raw = value.raw();
    if (raw == 0) {
        text_ += QLatin1Char('0');
        return;
    }
    const bool negative = raw < 0;
    const std::uint64_t a = negative ? 0 - static_cast<std::uint64_t>(raw) : static_cast<std::uint64_t>(raw);
    const std::uint64_t whole = a / Currency::Scale;
    std::uint64_t frac = a % Currency::Scale;
    QString out = negative ? QStringLiteral("-") : QString();
    if (whole != 0) out += QString::number(whole);
    if (frac != 0) {
        QString f = QString::number(frac).rightJustified(4, QLatin1Char('0'));
        while (f.endsWith(QLatin1Char('0')))
            f.chop(1);
        out += QLatin1Char('.') + f;
    }
    text_ += out;
}

void RecordWriter::write(const RecordField& field) {
    switch (field.kind) {
    case RecordField::Kind::Empty:
        writeEmpty();
        break;
    case RecordField::Kind::Text:
        write(field.text);
        break;
    case RecordField::Kind::Number:
        write(field.number);
        break;
    case RecordField::Kind::Boolean:
        writeBoolean(field.boolean);
        break;
    }
}

void RecordWriter::writeBoolean(bool value) {
    beginField();
    text_ += value ? QStringLiteral("#TRUE#") : QStringLiteral("#FALSE#");
}

void RecordWriter::writeEmpty() {
    beginField();
}

void RecordWriter::endRecord() {
    text_ += QLatin1String("\r\n");
    recordOpen_ = false;
}

QByteArray RecordWriter::bytes() const {
    return encodeWindows1252(recordOpen_ ? text_ + QLatin1String("\r\n") : text_);
}

void RecordWriter::saveTo(const QString& path) const {
    QString reason;
    if (!writeTextFile(path, recordOpen_ ? text_ + QLatin1String("\r\n") : text_, &reason))
        throw RuntimeError(ErrPathFileAccess, reason);
}

// ---- reader ----

RecordReader::RecordReader(const QByteArray& bytes) : data_(decodeWindows1252(bytes)) {
    const qsizetype eof = data_.indexOf(QChar(0x1A));
    if (eof >= 0) data_.truncate(eof);
}

RecordReader RecordReader::fromFile(const QString& path) {
    const auto bytes = readFileBytes(path);
    if (!bytes) raiseError(ErrFileNotFound);
    return RecordReader(*bytes);
}

bool RecordReader::atEnd() const {
    for (qsizetype i = pos_; i < data_.size(); ++i) {
        const QChar c = data_[i];
        if (isEof(c)) return true;
        if (!(c == QLatin1Char(' ') || c == QLatin1Char('\t') || isLineEnd(c))) return false;
    }
    return true;
}

RecordField RecordReader::readField() {
    const qsizetype n = data_.size();
    while (pos_ < n && (data_[pos_] == QLatin1Char(' ') || data_[pos_] == QLatin1Char('\t')))
        ++pos_;
    if (pos_ >= n) raiseError(ErrInputPastEnd);

    auto consumeDelimiter = [&] {
        while (pos_ < n && data_[pos_] != QLatin1Char(',') && !isLineEnd(data_[pos_]))
            ++pos_;
        recordEnded_ = pos_ >= n || isLineEnd(data_[pos_]);
        if (pos_ >= n) return;
        if (data_[pos_] == QLatin1Char('\r') && pos_ + 1 < n && data_[pos_ + 1] == QLatin1Char('\n')) ++pos_;
        ++pos_;
    };

    if (data_[pos_] == QLatin1Char('"')) {
        const qsizetype close = data_.indexOf(QLatin1Char('"'), pos_ + 1);
        if (close < 0) {
            pos_ = n;
            raiseError(ErrInputPastEnd);
        }
        RecordField f = RecordField::fromText(data_.mid(pos_ + 1, close - pos_ - 1));
        pos_ = close + 1;
        consumeDelimiter(); // whatever follows the closing quote is passed over
        return f;
    }

    const qsizetype start = pos_;
    while (pos_ < n && data_[pos_] != QLatin1Char(',') && !isLineEnd(data_[pos_]))
        ++pos_;
    const QString raw = data_.mid(start, pos_ - start).trimmed();
    consumeDelimiter();
    if (raw.isEmpty() || raw.compare(QLatin1String("#NULL#"), Qt::CaseInsensitive) == 0)
        return RecordField::empty();
    if (raw.compare(QLatin1String("#TRUE#"), Qt::CaseInsensitive) == 0 ||
        raw.compare(QLatin1String("#FALSE#"), Qt::CaseInsensitive) == 0) {
        RecordField f = RecordField::fromBoolean(raw.size() == 6);
        f.text = raw;
        return f;
    }
    if (const auto v = parseRecordNumber(raw)) {
        RecordField f = RecordField::fromNumber(*v);
        f.text = raw;
        return f;
    }
    return RecordField::fromText(raw);
}

QString RecordReader::readText() {
    const RecordField f = readField();
    return f.kind == RecordField::Kind::Empty ? QString(QLatin1String("")) : f.text;
}

double RecordReader::readNumber() {
    const RecordField f = readField();
    switch (f.kind) {
    case RecordField::Kind::Empty:
        return 0;
    case RecordField::Kind::Number:
    case RecordField::Kind::Boolean:
        return f.number;
    case RecordField::Kind::Text:
        if (const auto v = parseRecordNumber(f.text)) return *v;
        if (f.text.trimmed().isEmpty()) return 0;
        raiseError(ErrTypeMismatch);
    }
    return 0;
}

float RecordReader::readSingle() {
    const double v = readNumber();
    if (std::fabs(v) > 3.402823466e38) raiseError(ErrOverflow);
    return static_cast<float>(v);
}

std::int16_t RecordReader::readInt16() {
    return CInt(readNumber());
}
std::int32_t RecordReader::readInt32() {
    return CLng(readNumber());
}
Currency RecordReader::readCurrency() {
    return CCur(readNumber());
}
bool RecordReader::readBoolean() {
    return readNumber() != 0;
}

} // namespace platform
