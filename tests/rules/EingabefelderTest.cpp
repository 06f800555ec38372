// How a number box reads a pasted text: a written amount goes in bare,
// anything its keys could not type is refused.
#include "rules/Eingabefelder.h"

#include <gtest/gtest.h>

namespace {

TEST(EingefuegteZahl, WrittenAmountsGoInBareOthersAreRefused) {
    struct Fall {
        const char16_t* text;
        const char16_t* zeichen;
        char16_t einheit;
        const char16_t* ergebnis; // nullptr: refused
    } faelle[] = {
        {u"1.234,56 €", u",", u'€', u"1234,56"},
        {u" 2.800 ", u",", u'€', u"2800"},
        {u"1.234.567,5", u",", u'€', u"1234567,5"},
        {u"-2.500,50", u",-", u'€', u"-2500,50"},
        {u"3,5 %", u",", u'%', u"3,5"},
        {u"2500", u",", 0, u"2500"},
        {u"1.5", u",", u'€', nullptr},     // no group of three: an English decimal point
        {u"12.34,5", u",", u'€', nullptr}, // a group of two
        {u"5 %", u",", u'€', nullptr},     // the unit of another box
        {u"-2500", u",", u'€', nullptr},   // a sign the box cannot type
        {u"2500abc", u",", u'€', nullptr},
        {u"35\a00", u",", u'€', nullptr},
        {u"3\t500", u",", u'€', nullptr},
        {u"1e9", u",", u'€', nullptr},
        {u"€ 100", u",", u'€', nullptr}, // the unit stands after the number
    };
    for (const Fall& f : faelle) {
        const QString text = QString::fromUtf16(f.text);
        const auto r = rules::EingefuegteZahl(text, QString::fromUtf16(f.zeichen), QChar(f.einheit));
        if (!f.ergebnis)
            EXPECT_FALSE(r.has_value()) << text.toStdString();
        else
            EXPECT_EQ(r.value_or(QStringLiteral("(abgelehnt)")), QString::fromUtf16(f.ergebnis))
                << text.toStdString();
    }
}

} // namespace
