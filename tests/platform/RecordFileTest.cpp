#include "platform/RecordFile.h"
#include "platform/Errors.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// The number of the run-time error the statement raises, 0 when none.
int errorOf(const std::function<void()>& statement) {
    try {
        statement();
    } catch (const RuntimeError& e) {
        return e.number();
    }
    return 0;
}

TEST(RecordWriter, WritesFieldsInTheOldForm) {
    RecordWriter w;
    w.write(QStringLiteral("Müller, Hans"));
    w.write(1.5);
    w.write(-3);
    w.writeEmpty();
    w.writeBoolean(true);
    w.writeBoolean(false);
    w.write(0.5);
    w.write(0.1f);
    w.write(CCur(1234.5));
    w.write(CCur(-0.0625));
    w.write(QString());
    w.endRecord();
    w.write(QStringLiteral("33"));
    w.endRecord();
    EXPECT_EQ(w.bytes(), QByteArray("\"M\xFCller, Hans\",1.5,-3,,#TRUE#,#FALSE#,.5,.1,1234.5,-.0625,\"\"\r\n"
                                    "\"33\"\r\n"));
}

TEST(RecordWriter, OpenRecordIsEndedInTheOutput) {
    RecordWriter w;
    w.write(7);
    EXPECT_EQ(w.bytes(), QByteArray("7\r\n"));
}

TEST(RecordWriter, QuoteInsideATextCannotShiftTheFields) {
    RecordWriter w;
    w.write(QStringLiteral("Firma \"Alt\""));
    w.write(2);
    w.endRecord();
    RecordReader r(w.bytes());
    EXPECT_EQ(r.readText(), QStringLiteral("Firma 'Alt'"));
    EXPECT_EQ(r.readInt16(), 2);
    EXPECT_TRUE(r.atEnd());
}

TEST(RecordNumberText, DigitsAndExponents) {
    struct Case {
        double value;
        int digits;
        const char* text;
    } cases[] = {
        {0, 15, "0"},
        {100, 15, "100"},
        {2.5, 15, "2.5"},
        {-0.25, 15, "-.25"},
        {123456789012345.0, 15, "123456789012345"},
        {1e15, 15, "1E+15"},
        {1.5e-7, 15, "1.5E-07"},
        {0.0001, 15, ".0001"},
        {1e7, 7, "1E+07"},
        {12345678.0, 7, "1.234568E+07"},
        {1234567.0, 7, "1234567"},
        {static_cast<double>(0.1f), 7, ".1"},
        {static_cast<double>(14.6f), 7, "14.6"},
        {1.0 / 3.0, 15, ".333333333333333"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(recordNumberText(c.value, c.digits), QString::fromLatin1(c.text)) << c.value;
}

TEST(RecordReader, RoundTripOfEveryKind) {
    RecordWriter w;
    w.write(QStringLiteral("Überschrift €"));
    w.write(QString());
    w.write(3.25);
    w.write(12.3456f);
    w.write(-32768);
    w.write(CCur(4100.0001));
    w.writeBoolean(true);
    w.writeEmpty();
    w.endRecord();
    w.write(QStringLiteral("zweite, mit Komma"));
    w.endRecord();

    RecordReader r(w.bytes());
    EXPECT_EQ(r.readText(), QStringLiteral("Überschrift €"));
    EXPECT_EQ(r.readText(), QString());
    EXPECT_DOUBLE_EQ(r.readNumber(), 3.25);
    EXPECT_EQ(r.readSingle(), 12.3456f);
    EXPECT_EQ(r.readInt16(), -32768);
    EXPECT_EQ(r.readCurrency(), CCur(4100.0001));
    EXPECT_TRUE(r.readBoolean());
    EXPECT_TRUE(r.readField().isEmpty());
    EXPECT_FALSE(r.atEnd());
    EXPECT_EQ(r.readText(), QStringLiteral("zweite, mit Komma"));
    EXPECT_TRUE(r.atEnd());
}

TEST(RecordReader, VariantFieldsKeepTheirKind) {
    RecordReader r(QByteArray("\"12\",12,,#FALSE#,abc\r\n"));
    const RecordField text = r.readField();
    EXPECT_EQ(text.kind, RecordField::Kind::Text);
    EXPECT_EQ(text.text, QStringLiteral("12"));
    const RecordField number = r.readField();
    EXPECT_EQ(number.kind, RecordField::Kind::Number);
    EXPECT_EQ(number.number, 12);
    EXPECT_EQ(r.readField().kind, RecordField::Kind::Empty);
    const RecordField b = r.readField();
    EXPECT_EQ(b.kind, RecordField::Kind::Boolean);
    EXPECT_FALSE(b.boolean);
    const RecordField unquoted = r.readField();
    EXPECT_EQ(unquoted.kind, RecordField::Kind::Text);
    EXPECT_EQ(unquoted.text, QStringLiteral("abc"));

    // Written back, a variant keeps its form.
    RecordWriter w;
    w.write(text);
    w.write(number);
    w.write(RecordField::empty());
    w.write(b);
    EXPECT_EQ(w.bytes(), QByteArray("\"12\",12,,#FALSE#\r\n"));
}

TEST(RecordReader, NumberForms) {
    struct Case {
        const char* field;
        double value;
    } cases[] = {
        {"1.5", 1.5},   {"-3", -3},     {"1E+07", 1e7}, {"1.234568E+07", 12345680},
        {"+2", 2},      {".5", 0.5},    {"-.5", -0.5},  {"0.5", 0.5},
        {"1D2", 100},   {" 7 ", 7},     {"", 0},        {"#TRUE#", -1},
        {"#FALSE#", 0}, {"\"42\"", 42}, {"\"\"", 0},    {"2.5e-3", 0.0025},
    };
    for (const auto& c : cases) {
        RecordReader r(QByteArray(c.field) + "\r\n");
        EXPECT_DOUBLE_EQ(r.readNumber(), c.value) << c.field;
    }
}

TEST(RecordReader, WholeNumbersRoundHalvesToEvenAndCheckTheRange) {
    struct Case {
        const char* field;
        int value;
        int error;
    } cases[] = {
        {"2.5", 2, 0},
        {"3.5", 4, 0},
        {"-2.5", -2, 0},
        {"32767", 32767, 0},
        {"32768", 0, ErrOverflow},
        {"-40000", 0, ErrOverflow},
    };
    for (const auto& c : cases) {
        RecordReader r(QByteArray(c.field));
        int got = 0;
        EXPECT_EQ(errorOf([&] { got = r.readInt16(); }), c.error) << c.field;
        if (c.error == 0) {
            EXPECT_EQ(got, c.value) << c.field;
        }
    }
    RecordReader big(QByteArray("40000"));
    EXPECT_EQ(big.readInt32(), 40000);
}

TEST(RecordReader, ReadsOnAcrossRecordEnds) {
    // An older layout read with more fields than its first record holds.
    RecordReader r(QByteArray("1,2\r\n3\n4\r5\r\n"));
    int sum = 0;
    for (int i = 0; i < 5; ++i)
        sum += r.readInt16();
    EXPECT_EQ(sum, 15);
    EXPECT_TRUE(r.atEnd());
}

TEST(RecordReader, QuotedFieldsMayHoldCommasAndLineEnds) {
    RecordReader r(QByteArray("\"a,b\r\nc\"  ,x\r\n"));
    EXPECT_EQ(r.readText(), QStringLiteral("a,b\r\nc"));
    EXPECT_EQ(r.readText(), QStringLiteral("x"));
}

TEST(RecordReader, TrailingCommaIsOneMoreEmptyField) {
    RecordReader r(QByteArray("1,\r\n2\r\n"));
    EXPECT_EQ(r.readInt16(), 1);
    EXPECT_TRUE(r.readField().isEmpty());
    EXPECT_EQ(r.readInt16(), 2);
}

TEST(RecordReader, ErrorsOfBrokenFiles) {
    struct Case {
        const char* name;
        QByteArray bytes;
        int fieldsBefore; // fields that read fine
        int error;        // of the next field
        bool asNumber;
    } cases[] = {
        {"file ends early", QByteArray("1,2\r\n"), 2, ErrInputPastEnd, true},
        {"empty file", QByteArray(), 0, ErrInputPastEnd, false},
        {"only Ctrl-Z", QByteArray("\x1A"), 0, ErrInputPastEnd, false},
        {"data after Ctrl-Z",
         QByteArray("1\r\n\x1A"
                    "2\r\n"),
         1, ErrInputPastEnd, true},
        {"quote left open", QByteArray("1,\"offen,2,3\r\n"), 1, ErrInputPastEnd, false},
        {"text where a number is due", QByteArray("1,abc,3\r\n"), 1, ErrTypeMismatch, true},
        {"quoted text where a number is due", QByteArray("\"x\"\r\n"), 0, ErrTypeMismatch, true},
        {"number with garbage", QByteArray("1.5.3\r\n"), 0, ErrTypeMismatch, true},
    };
    for (const auto& c : cases) {
        RecordReader r(c.bytes);
        for (int i = 0; i < c.fieldsBefore; ++i)
            EXPECT_EQ(errorOf([&] { r.readNumber(); }), 0) << c.name;
        EXPECT_EQ(errorOf([&] {
                      if (c.asNumber)
                          r.readNumber();
                      else
                          r.readText();
                  }),
                  c.error)
            << c.name;
    }
}

TEST(RecordReader, FailedFieldIsPassedOverSoTheNextOneReads) {
    // Readers that skip failing statements go on with the following field.
    RecordReader r(QByteArray("1,abc,3\r\n"));
    EXPECT_EQ(r.readInt16(), 1);
    EXPECT_FALSE(skipOnError([&] { r.readInt16(); }));
    EXPECT_EQ(r.readInt16(), 3);
}

TEST(RecordFiles, SaveAndReadBackFromDisk) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fall.xvk"));
    RecordWriter w;
    w.write(QStringLiteral("Kunde"));
    w.write(2500.5);
    w.endRecord();
    w.saveTo(path);
    RecordReader r = RecordReader::fromFile(path);
    EXPECT_EQ(r.readText(), QStringLiteral("Kunde"));
    EXPECT_DOUBLE_EQ(r.readNumber(), 2500.5);

    EXPECT_EQ(errorOf([&] { RecordReader::fromFile(dir.filePath(QStringLiteral("fehlt.xvk"))); }),
              ErrFileNotFound);
    EXPECT_EQ(errorOf([&] { w.saveTo(dir.filePath(QStringLiteral("kein/ordner.xvk"))); }), 75);
}

} // namespace

namespace {

TEST(RecordWriter, WholeNumbersOfEveryWidth) {
    RecordWriter w;
    w.write(static_cast<std::int16_t>(-7));
    w.write(static_cast<std::int32_t>(2147483647));
    w.write(static_cast<long>(-2147483649L));
    w.write(static_cast<long long>(9007199254740993LL));
    EXPECT_EQ(w.bytes(), QByteArray("-7,2147483647,-2147483649,9007199254740993\r\n"));
}

} // namespace
