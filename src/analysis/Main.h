#pragma once
// The program start: edition and title, the file of externally supplied
// values named on the command line, and the input window shown.
#include <QStringList>

namespace analysis {

// The title of the program in its windows, printouts and message boxes.
QString programmtitelDerAusgabe(int xvkAusgabe);

// The hand-over file is the first argument after the program's name; ""
// when there is none.
QString uebergabedateiAus(const QStringList& argumente);

// Sets the title, takes the hand-over file from `argumente` (the program's
// command line, its own name first) and shows the input window, whose load
// step prepares the program. The start password, when the settings hold one,
// is asked first. False when the program ends at start (password refused or
// cancelled, unusable number separators): nothing is shown then.
bool Main(const QStringList& argumente);

} // namespace analysis
