#pragma once
// The one rule for a typed birth date: the input window, the results
// window's birth-date field and the compensation step all ask it, so a date
// that one of them takes is a date every other one can compute with.
#include <QDate>
#include <QString>

namespace rules {

// Youngest age, in the analysis year, at which a salary conversion is advised.
inline constexpr int GeburtsdatumMindestalter = 15;

// The date of "T.M.JJJJ" (day and month with one or two digits, a
// four-digit year, blanks around ignored); an invalid date for anything
// else, a two-digit year included: its century would be a guess.
QDate GeburtsdatumLesen(const QString& text);

// The birth year of that date, 0 when the text is no such date.
int GeburtsjahrLesen(const QString& text);

// The whole rule for an analysis of `monat` (1-12) in `jahr` (four digits):
// a real date, not after the analysis month, and an age in the analysis
// year (analysis year less birth year, as the compensation counts its years)
// of at least GeburtsdatumMindestalter and below the statutory retirement
// age of that birth year. The message says what is wrong and asks for a
// correction; empty when the date passes.
QString GeburtsdatumFehler(const QString& text, int jahr, int monat);

} // namespace rules
