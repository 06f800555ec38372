// The birth-date rule: which typed dates an analysis of March 2025 takes,
// and what it says about the others.
#include "rules/Geburtsdatum.h"

#include <gtest/gtest.h>

using namespace rules;

namespace {

// 0 stands for every text that gives no year. Day and month may have one digit and blanks around
// the date are ignored, but the year needs exactly four digits, nothing may follow it, and the day
// must exist: 31.02.1970 gives 0.
TEST(GeburtsdatumTest, BirthYearOnlyFromAFourDigitYear) {
    struct Fall {
        const char* text;
        int jahr;
    } faelle[] = {
        {"03.07.1970", 1970}, {"3.7.1962", 1962}, {" 15.03.1984 ", 1984}, {"", 0},    {"15.3.84", 0},
        {"31.02.1970", 0},    {"15.03.19845", 0}, {"1984-03-15", 0},      {"abc", 0}, {"15.03.1984x", 0},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(GeburtsjahrLesen(QString::fromLatin1(f.text)), f.jahr) << f.text;
}

// Age is the analysis year less the birth year, whatever the month: 31.12.1960 counts as 65 in
// March 2025, though the birthday is still to come.
TEST(GeburtsdatumTest, DateAgeAndRetirementAgeInTheAnalysisMonth) {
    const QString korrigieren = QStringLiteral("\rBitte korrigieren!");
    const QString ungueltig = QStringLiteral("Kein gültiges Datum eingegeben!") + korrigieren;
    const QString zweistellig =
        QStringLiteral("Bitte das Geburtsjahr vierstellig eingeben (z. B. 15.03.1984)!");
    const QString danach =
        QStringLiteral("Das Geburtsdatum liegt nach dem Analysemonat März 2025!") + korrigieren;
    auto jung = [&](int alter) {
        return QStringLiteral("Im Analysejahr 2025 wird die Person erst %1 Jahre alt; eine Entgeltumwandlung "
                              "wird ab einem Alter von 15 Jahren gerechnet.")
                   .arg(alter) +
               korrigieren;
    };
    // The limit depends on the birth year and counts in whole years: 65 for 1935, 66 for 1959.
    // Reaching it is enough to be refused.
    auto alt = [&](int alter, int grenze) {
        return QStringLiteral("Im Analysejahr 2025 wird die Person %1 Jahre alt und erreicht damit die "
                              "gesetzliche Regelaltersgrenze von %2 Jahren; eine Entgeltumwandlung ist "
                              "dann nicht mehr sinnvoll.")
                   .arg(alter)
                   .arg(grenze) +
               korrigieren;
    };
    struct Fall {
        const char* text;
        // {} gives a null QString, which compares equal to an empty one.
        QString fehler; // empty: taken
        const char* warum;
    } faelle[] = {
        {"15.03.1984", {}, "41"},
        {"1.1.2010", {}, "15 in the analysis year"},
        {"31.12.1960", {}, "65, retires at 66"},
        {"01.01.1964", {}, "61, retires at 67"},
        {"15.3.84", zweistellig, "the century would be a guess"},
        {"31.02.1970", ungueltig, "no such day"},
        {"abc", ungueltig, "no date"},
        {"01.04.2025", danach, "the day after the analysis month"},
        {"01.01.2030", danach, "years after"},
        {"31.03.2025", jung(0), "born in the analysis month"},
        {"01.01.2011", jung(14), "one year too young"},
        {"01.01.1959", alt(66, 66), "reaches the retirement age"},
        {"01.01.1935", alt(90, 65), "long retired"},
        {"", QStringLiteral("Kein Geburtsdatum angegeben!"), "nothing typed"},
    };
    // The month matters for the check against the future: 31.03.2025 passes it and is refused as
    // too young, 01.04.2025 is not.
    for (const Fall& f : faelle)
        EXPECT_EQ(GeburtsdatumFehler(QString::fromLatin1(f.text), 2025, 3), f.fehler) << f.warum;
}

} // namespace
