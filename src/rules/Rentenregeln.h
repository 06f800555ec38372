#pragma once
// Rules of the statutory pension that the compensation step needs: the
// retirement age by birth year, the value of a pension point, the average
// pay that one point stands for, and the taxable share of a pension by the
// year it starts.
#include <QString>

namespace rules {

// Average pay of all insured for one pension point (2026, provisional).
inline constexpr double Durchschnittsentgelt = 51944.0;

// Monthly pension of one pension point; one value for east and west since
// July 2023 (40,79 € from 1 July 2025).
float Rentenpunktwert(int rechtskreis);

// The statutory retirement age in whole years, rounded up for the years of
// the gradual rise, and the hint sentence for those years (empty otherwise).
struct Renteneintritt {
    int alter = 65;
    QString hinweis;
};
Renteneintritt RenteneintrittNachJahrgang(int geburtsjahr);

// Taxable share (per cent) of a statutory pension starting in that year;
// from 2023 it keeps its half points (82,5 in 2023, 96,5 in 2051).
double Besteuerungsanteil(int rentenbeginn);

} // namespace rules
