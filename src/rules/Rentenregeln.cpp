#include "rules/Rentenregeln.h"

namespace rules {

float Rentenpunktwert(int) {
    return 40.79f;
}

// Birth years 1947 to 1963 retire later step by step: one month a year up to
// 1958 (66 years), then two months a year up to 1964 (67 years). The program
// counts in whole years, so a started year counts as a whole one.
Renteneintritt RenteneintrittNachJahrgang(int y) {
    Renteneintritt r;
    if (y < 1947) {
        r.alter = 65;
        return r;
    }
    if (y >= 1964) {
        r.alter = 67;
        return r;
    }
    QString teil;
    if (y <= 1957) {
        r.alter = y <= 1952 ? 65 : 66;
        teil = QStringLiteral("65 Jahren und %1 Monaten. ").arg(y - 1946);
    } else if (y == 1958) {
        r.alter = 66;
        teil = QStringLiteral("66 Jahren. ");
    } else {
        r.alter = y <= 1961 ? 66 : 67;
        teil = QStringLiteral("66 Jahren und %1 Monaten. ").arg(2 * (y - 1958));
    }
    r.hinweis = QStringLiteral("Der Jahrgang %1 hat ein Renteneintrittsalter von ").arg(y) + teil +
                QStringLiteral("Vereinfachend wird mit %1 Jahren ger.!").arg(r.alter);
    return r;
}

// § 22 Nr. 1 Satz 3 Buchst. a Doppelbuchst. aa EStG: 50 % for a pension
// starting up to 2005, two points a year to 80 % in 2020, one point a year
// to 82 % in 2022, and since the 2024 amendment half a point a year from
// 82,5 % in 2023 to 100 % in 2058. The half points stay.
double Besteuerungsanteil(int y) {
    if (y <= 2005) return 50;
    if (y <= 2020) return 50 + 2 * (y - 2005);
    if (y <= 2022) return 80 + (y - 2020);
    if (y <= 2058) return 82 + (y - 2022) / 2.0;
    return 100;
}

} // namespace rules
