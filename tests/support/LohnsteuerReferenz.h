#pragma once
// The outside reference figures of the official wage-tax program flow
// (2015-2026, "lohnsteuer-pap.csv"): one row a month's case.
#include <functional>
#include <string>
#include <vector>

namespace xvktest {

struct LohnsteuerReferenz {
    int zeile = 0; // line in the file; the header is line 1
    int jahr = 0, monat = 0, klasse = 0;
    double brutto = 0;
    double kinderfreibetraege = 0;
    bool kinderlos = false;
    double kvZusatz = 0; // per cent
    bool kirche = false;
    double lohnsteuer = 0, soli = 0, kistBemessung = 0, kirchensteuer9 = 0;
};

// The rows, columns taken by their header names. Empty when the file is
// missing or lacks a column; a row with fewer fields than the header is left out.
std::vector<LohnsteuerReferenz> lohnsteuerReferenz();

// What a whole recalculation shows for a row: the month's wage tax,
// surcharge, church tax at 9 % and the church-tax base.
struct LohnsteuerErgebnis {
    double lohnsteuer = 0, soli = 0, kirchensteuer = 0, bemessung = 0;
};

// Known differences of the program's own rules from the official flow, by
// row, the same for every way a case reaches the recalculation.
enum class Abweichung {
    Keine,
    // January to May 2022: the program keeps the first 2022 values (basic
    // allowance 9984, employee allowance 1000); the official flow applies
    // the raised values to the whole year.
    Jahr2022VorJuni,
};
Abweichung bekannteAbweichung(int zeile);

// Agreement to the cent; the church-tax base only where church tax is due.
bool centgenau(const LohnsteuerErgebnis& e, const LohnsteuerReferenz& r);

// The row and both sets of figures, for a failure message.
std::string beschreibung(const LohnsteuerReferenz& r, const LohnsteuerErgebnis& e);

// Checks a row's result against its figures, allowing only the row's known
// difference. `imMonat` recalculates the same case in another month of its
// year: the 2022 rows must agree in June, with the raised values.
void referenzPruefen(const LohnsteuerReferenz& r, const LohnsteuerErgebnis& e,
                     const std::function<LohnsteuerErgebnis(int monat)>& imMonat);

} // namespace xvktest
