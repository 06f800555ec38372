#pragma once
// The wage-tax tables of a year: 51 rows of gross pay and, for each row, the
// wage tax, the solidarity surcharge or the church tax of every tax class, or
// of one class for 0.5 to 3.0 child allowances; for a month, a year, a day or
// a week. Every cell comes from the shared tariff routines, so a table shows
// what the net-pay calculation computes for the same gross and class.
#include <QString>
#include <cstdint>
#include <vector>

namespace rules {

// The year allowances a table is built with.
struct Tabellenfreibetraege {
    float EntlastungsbetragKl2 = 0; // class II relief
    float SonderausgabenPausch = 0; // special-expenses allowance
    float WKPauschbetrag = 0;       // employee allowance
};

// The allowances of year code `jahr` (in 2022 the employee allowance by month).
Tabellenfreibetraege TabellenfreibetraegeDesJahres(std::int16_t jahr, std::int16_t monat);

// The periods in the order of the window's options.
enum Tabellenzeitraum : int { ZeitraumMonat = 0, ZeitraumJahr = 1, ZeitraumTag = 2, ZeitraumWoche = 3 };

// What a period table starts from and how it turns the gross into a year.
struct Zeitraumwerte {
    double Startvorgabe = 0;           // gross of the first row
    double Sprungvorgabe = 0;          // step between rows
    float Zeitraumfaktor = 12;         // periods per year
    float Bruttozuschlag = 0;          // added to the gross before it is made annual
    std::int16_t CentGenau = 1;        // 1: values cut to cents, 0: to whole units
    std::int16_t Nachkommastellen = 1; // 1: cells with two decimals, 0: whole units
};

Zeitraumwerte ZeitraumwerteDesJahres(int zeitraum, std::int16_t jahr);

// The official step of the annual wage: 54 DM to 2001, 36 euro in 2002 and
// 2003, 1 euro from 2004.
double Tabellenstufe(std::int16_t jahr);

// What one table is computed from.
struct Tabellenvorgaben {
    std::int16_t Jahr = 126;
    double Startwert = 0;
    double Sprung = 0;
    int Zeilenzahl = 52;          // the header row and the table rows
    int Tabellenart = 0;          // 0 all classes, 1 children table
    int KinderKlasse = 3;         // class 1 ... 4 of the children table
    std::int16_t Tabellentyp = 0; // 0 general table, 1 special table
    int Tabellenwahl = 0;         // 0 wage tax, 1 surcharge, 2 church tax 8 %, 3 church tax 9 %
    Zeitraumwerte Zeitraum;
    Tabellenfreibetraege Freibetraege;
    std::int16_t PVKinderlos = 0; // the case's childless flag, put back after each use
};

// The gross of table row r (1 ...): the start plus r - 1 steps, in 2001 to
// 2003 one cent below, where the official tables of those years end a step.
double Tabellenbrutto(const Tabellenvorgaben& v, int r);

// Rows 1 ... Zeilenzahl - 1, each with the gross in column 0 and the values
// of the five class columns (all classes) or the six child-allowance columns.
// While it runs it sets steuerwerte().LStKlasse to the class of each column
// (the children table's class IV as 4) and steuerwerte().PVKinderlos (0 for
// class II), as the tariff routines read them; it leaves LStKlasse at 0 and
// PVKinderlos at the case's value.
std::vector<std::vector<QString>> LohnsteuertabelleBerechnen(const Tabellenvorgaben& v);

} // namespace rules
