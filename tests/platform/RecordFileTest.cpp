/*
 * Checks a comma-separated record format in both directions. RecordWriter gathers fields into
 * bytes or a file, and RecordReader takes them apart one field per call. Fields carry no names, so
 * a reader has to ask for them in the order they were written. The smaller tests pin exact bytes,
 * number forms, rounding and run-time error numbers, with errorOf turning a thrown error into a
 * number the tables can compare. The random test at the end sends many mixed records through both
 * classes and allows just the losses the format is known to have.
 */
#include "platform/RecordFile.h"
#include "platform/Errors.h"

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <vector>

using namespace platform;

namespace {

// The number of the run-time error the statement raises, 0 when none.
int errorOf(const std::function<void()>& statement) {
    // Just RuntimeError is turned into a number; another exception passes through and fails the
    // test.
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
    // The umlaut takes one byte, FC. An empty field leaves nothing between its commas, while a
    // null QString gives a pair of quotes, so the two stay distinct. The zero before the point is
    // dropped, and 0.1f gives .1 without the extra digits it would show as a double.
    EXPECT_EQ(w.bytes(), QByteArray("\"M\xFCller, Hans\",1.5,-3,,#TRUE#,#FALSE#,.5,.1,1234.5,-.0625,\"\"\r\n"
                                    "\"33\"\r\n"));
}

TEST(RecordWriter, OpenRecordIsEndedInTheOutput) {
    RecordWriter w;
    w.write(7);
    // No endRecord was called: bytes() itself supplies the line end for the open record.
    EXPECT_EQ(w.bytes(), QByteArray("7\r\n"));
}

TEST(RecordWriter, QuoteInsideATextCannotShiftTheFields) {
    RecordWriter w;
    // A raw quote inside the text would end the field too early, and the 2 would be read from the
    // wrong place. It is therefore written as an apostrophe, and the original character does not
    // come back.
    w.write(QStringLiteral("Firma \"Alt\""));
    w.write(2);
    w.endRecord();
    RecordReader r(w.bytes());
    EXPECT_EQ(r.readText(), QStringLiteral("Firma 'Alt'"));
    EXPECT_EQ(r.readInt16(), 2);
    EXPECT_TRUE(r.atEnd());
}

TEST(RecordNumberText, DigitsAndExponents) {
    // The digits are significant digits. A whole number that needs more of them changes to the
    // exponent form: 1234567 fits into 7, but 12345678 is rounded to 1.234568E+07. In the same way
    // 1e15 has 16 digits and exceeds 15. The exponent carries a sign and at least two digits.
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
    // The lowest value readInt16 can return, so the round trip touches the edge of its range.
    w.write(-32768);
    w.write(CCur(4100.0001));
    w.writeBoolean(true);
    w.writeEmpty();
    w.endRecord();
    w.write(QStringLiteral("zweite, mit Komma"));
    w.endRecord();

    RecordReader r(w.bytes());
    EXPECT_EQ(r.readText(), QStringLiteral("Überschrift €"));
    // QString compares null and empty as equal, so this checks the content and not whether the
    // result is null.
    EXPECT_EQ(r.readText(), QString());
    EXPECT_DOUBLE_EQ(r.readNumber(), 3.25);
    EXPECT_EQ(r.readSingle(), 12.3456f);
    EXPECT_EQ(r.readInt16(), -32768);
    EXPECT_EQ(r.readCurrency(), CCur(4100.0001));
    EXPECT_TRUE(r.readBoolean());
    EXPECT_TRUE(r.readField().isEmpty());
    // The line end after the eighth field is no field of its own; the second record is still to
    // come.
    EXPECT_FALSE(r.atEnd());
    EXPECT_EQ(r.readText(), QStringLiteral("zweite, mit Komma"));
    EXPECT_TRUE(r.atEnd());
}

TEST(RecordReader, VariantFieldsKeepTheirKind) {
    RecordReader r(QByteArray("\"12\",12,,#FALSE#,abc\r\n"));
    // The quotes decide the kind: "12" in quotes stays text, a bare 12 is a number, and a bare
    // word that is no number is taken as text.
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
    // The quotes around the first 12 return because the writer goes by the kind of the field and
    // not by how its content looks.
    EXPECT_EQ(w.bytes(), QByteArray("\"12\",12,,#FALSE#\r\n"));
}

TEST(RecordReader, NumberForms) {
    // Besides plain numbers, readNumber takes a D as exponent mark (1D2 is 100), blanks around the
    // digits, and digits in quotes. Empty fields and empty texts count as 0, and the truth values
    // as -1 and 0.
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
        // The line end matters for the empty case: it makes the input one empty field, which reads
        // as 0, where no bytes at all would raise ErrInputPastEnd.
        RecordReader r(QByteArray(c.field) + "\r\n");
        EXPECT_DOUBLE_EQ(r.readNumber(), c.value) << c.field;
    }
}

TEST(RecordReader, WholeNumbersRoundHalvesToEvenAndCheckTheRange) {
    // Halves go to the even neighbour, so 2.5 gives 2 while 3.5 gives 4. The limit is exact: 32767
    // passes and 32768 overflows.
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
        SCOPED_TRACE(testing::Message() << "Fall " << (&c - &cases[0]));
        // There is no line end here; the end of the bytes closes the last field just as well.
        RecordReader r(QByteArray(c.field));
        int got = 0;
        EXPECT_EQ(errorOf([&] { got = r.readInt16(); }), c.error) << c.field;
        // After an error got still holds its initial 0, so a comparison would say nothing.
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
    // CR LF, LF alone and CR alone each end a record, and reading runs on over them: 1+2+3+4+5 =
    // 15.
    EXPECT_EQ(sum, 15);
    EXPECT_TRUE(r.atEnd());
}

TEST(RecordReader, QuotedFieldsMayHoldCommasAndLineEnds) {
    // Inside quotes the comma and the line end belong to the text. Blanks between the closing
    // quote and the next comma are passed over.
    RecordReader r(QByteArray("\"a,b\r\nc\"  ,x\r\n"));
    EXPECT_EQ(r.readText(), QStringLiteral("a,b\r\nc"));
    EXPECT_EQ(r.readText(), QStringLiteral("x"));
}

TEST(RecordReader, TrailingCommaIsOneMoreEmptyField) {
    RecordReader r(QByteArray("1,\r\n2\r\n"));
    EXPECT_EQ(r.readInt16(), 1);
    // Were the empty field after the comma dropped, this call would already take the 2 of the next
    // record.
    EXPECT_TRUE(r.readField().isEmpty());
    EXPECT_EQ(r.readInt16(), 2);
}

TEST(RecordReader, ErrorsOfBrokenFiles) {
    // The first fieldsBefore fields are read with readNumber, so they must be numeric. Ctrl-Z ends
    // the input even when data follows; its literal is split because the hex escape would
    // otherwise take in the digit 2. A quote left open runs to the end of the input and therefore
    // counts as reading past the end, not as a wrong type.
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
        SCOPED_TRACE(testing::Message() << "Fall " << (&c - &cases[0]));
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
    // skipOnError gives false when the statement failed. The reader has moved past abc before the
    // error leaves it, otherwise the next call would meet the same field again.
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

    // A file that is not there is reported by fromFile itself, before a field is asked for.
    EXPECT_EQ(errorOf([&] { RecordReader::fromFile(dir.filePath(QStringLiteral("fehlt.xvk"))); }),
              ErrFileNotFound);
    // The folder is not created on the way: saving below a missing one raises run-time error 75.
    EXPECT_EQ(errorOf([&] { w.saveTo(dir.filePath(QStringLiteral("kein/ordner.xvk"))); }), 75);
}

} // namespace

namespace {

TEST(RecordWriter, WholeNumbersOfEveryWidth) {
    RecordWriter w;
    w.write(static_cast<std::int16_t>(-7));
    w.write(static_cast<std::int32_t>(2147483647));
    w.write(static_cast<long>(-2147483649L));
    // This is 2 to the power of 53 plus 1, which a double cannot hold. The last digit 3 survives
    // just because whole numbers are written without passing through a double.
    w.write(static_cast<long long>(9007199254740993LL));
    EXPECT_EQ(w.bytes(), QByteArray("-7,2147483647,-2147483649,9007199254740993\r\n"));
}

} // namespace

namespace {

// Writer then reader over random records of every kind the files hold. Texts
// draw from the characters that trouble the format: quotes, commas, line
// ends, Ctrl-Z, blanks, umlauts and the euro sign.
TEST(RecordFiles, RandomRecordsReadBackAsWritten) {
    const QString pool = QStringLiteral("aZ09 ,\",\r\n\t;'#-.EäöüÄÖÜß€§µ") + QChar(0x1A);
    // KindCount serves as the bound for pick, which gives 0 to n - 1, so it is never drawn itself.
    enum Kind { Text, Double, Single, Int16, Int32, Long, Money, Boolean, Empty, KindCount };
    // Just the member that belongs to kind is filled; the others keep their defaults and are not
    // compared.
    struct Field {
        Kind kind = Text;
        QString text;
        double number = 0;
        float single = 0;
        long long whole = 0;
        Currency money;
        bool flag = false;
    };
    // A fixed seed lets a failure be repeated with the same build, as the record and field numbers
    // in the message then point to the same data.
    std::mt19937_64 rng(19920101);
    auto pick = [&](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(rng)); };
    std::uniform_real_distribution<double> unit(-1.0, 1.0);

    std::vector<std::vector<Field>> records;
    RecordWriter w;
    for (int r = 0; r < 1500; ++r) {
        std::vector<Field> record;
        const int count = 1 + pick(8);
        for (int i = 0; i < count; ++i) {
            Field f;
            f.kind = Kind(pick(KindCount));
            switch (f.kind) {
            case Text:
                // The length is drawn once, 0 to 11, so empty texts occur too.
                for (int n = pick(12); n > 0; --n)
                    f.text += pool[pick(int(pool.size()))];
                w.write(f.text);
                break;
            case Double:
                // About one in ten is exactly zero. The others are scaled by powers from -20 to
                // 19, which brings up both the plain and the exponent form.
                f.number = pick(10) == 0 ? 0.0 : unit(rng) * std::pow(10.0, pick(40) - 20);
                w.write(f.number);
                break;
            case Single:
                f.single = float(unit(rng) * std::pow(10.0, pick(20) - 8));
                w.write(f.single);
                break;
            case Int16:
                f.whole = pick(65536) - 32768;
                w.write(int(f.whole));
                break;
            case Int32:
                // The default bounds of the distribution are 0 and the largest value, so no
                // negative numbers arise here.
                f.whole = std::uniform_int_distribution<std::int32_t>()(rng);
                w.write(int(f.whole));
                break;
            case Long:
                // Whole numbers up to 2 to the power of 52 are exact in a double, so reading them
                // with readNumber loses nothing.
                f.whole = std::uniform_int_distribution<long long>(-(1LL << 52), 1LL << 52)(rng);
                w.write(f.whole);
                break;
            case Money:
                // Half of the raw values are divided by 10000 up to 10000000, so that small
                // amounts appear beside the very large ones.
                f.money = Currency::fromRaw(
                    std::uniform_int_distribution<std::int64_t>(-(1LL << 50), 1LL << 50)(rng) /
                    (pick(2) ? 1 : 10000 * (1 + pick(1000))));
                w.write(f.money);
                break;
            case Boolean:
                f.flag = pick(2) == 1;
                w.writeBoolean(f.flag);
                break;
            case Empty:
            case KindCount:
                f.kind = Empty;
                w.writeEmpty();
                break;
            }
            record.push_back(f);
        }
        w.endRecord();
        records.push_back(record);
    }

    // What the format keeps: 15 significant digits of a double, 7 of a
    // single; a quote turns into an apostrophe, a Ctrl-Z into a blank.
    auto digits = [](double v, int n) {
        char buf[64];
        // One digit stands before the point, hence n - 1 after it: 12345678 with 7 digits becomes
        // 1.234568e+07 and reads back as 12345680.
        std::snprintf(buf, sizeof buf, "%.*e", n - 1, v);
        return std::strtod(buf, nullptr);
    };
    RecordReader in(w.bytes());
    for (std::size_t r = 0; r < records.size(); ++r) {
        for (std::size_t i = 0; i < records[r].size(); ++i) {
            const Field& f = records[r][i];
            const auto where = ::testing::Message() << "record " << r << " field " << i;
            switch (f.kind) {
            case Text: {
                QString expected = f.text;
                expected.replace(QLatin1Char('"'), QLatin1Char('\'')).replace(QChar(0x1A), QLatin1Char(' '));
                // ASSERT stops at the first difference. Once a field is out of step, the ones
                // after it would differ as well and hide the cause.
                ASSERT_EQ(in.readText(), expected) << where;
                break;
            }
            case Double:
                ASSERT_EQ(in.readNumber(), digits(f.number, 15)) << where;
                break;
            case Single:
                // The single is cut to 7 digits as a double and narrowed afterwards, so the
                // expected value is the float nearest to the written text.
                ASSERT_EQ(in.readSingle(), float(digits(double(f.single), 7))) << where;
                break;
            case Int16:
                ASSERT_EQ(in.readInt16(), f.whole) << where;
                break;
            case Int32:
                ASSERT_EQ(in.readInt32(), f.whole) << where;
                break;
            case Long:
                ASSERT_EQ(in.readNumber(), double(f.whole)) << where;
                break;
            case Money:
                ASSERT_EQ(in.readCurrency(), f.money) << where;
                break;
            case Boolean:
                ASSERT_EQ(in.readBoolean(), f.flag) << where;
                break;
            default:
                ASSERT_TRUE(in.readField().isEmpty()) << where;
                break;
            }
        }
    }
    // The loops ask for exactly the fields that were written; anything left over would mean that
    // some field was split in two.
    EXPECT_TRUE(in.atEnd());
}

} // namespace
