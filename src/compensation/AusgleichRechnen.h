#pragma once
// What the new company pension builds: years of payment, the sum of the
// payments, the capital at pension start, the monthly BAV pension (estimated
// from the capital with fitted annuity values, or a product's offer) and the
// loss of statutory pension that it has to make up for. Free of widgets; the
// compensation window calls it and shows the figures.
#include "compensation/Mehrrente.h"
#include "platform/Currency.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace compensation {

// Results of the compensation window that outlive it.
struct Ausgleichsergebnis {
    std::int16_t RentenEintrittsalter = 0; // statutory retirement age 65 ... 67
    platform::Currency Rentenluecke{};     // monthly loss of statutory pension
    platform::Currency BAVRenteMonat{};    // monthly BAV pension
    platform::Currency NettoMehrrente{};   // monthly net extra pension
};

Ausgleichsergebnis& ausgleichsergebnis();

// Years and sums from the analysis year to the two pension starts. Starts
// that lie before the analysis year count as now: no negative years.
struct Laufzeit {
    int RenteAbJahr = 0; // year the BAV pension starts
    std::int16_t JahreBisBAVRente = 0;
    std::int16_t JahreBisGesetzRente = 0;
    platform::Currency Einzahlungssumme{};  // all payments up to the BAV start
    platform::Currency NettoEinzahlungen{}; // all net costs up to the BAV start
};

Laufzeit LaufzeitBerechnen(int startalter, int geburtsjahr, int analysejahr, int renteneintrittsalter,
                           platform::Currency monatsbeitrag, platform::Currency nettoaufwand);

// Capital at the pension start: twelve payments at the start of each month
// make one payment at the year's end with simple interest within the year,
// compounded yearly, to cents. A rate of 0 or below gives the sum of the
// payments.
platform::Currency KapitalBerechnen(platform::Currency monatsbeitrag, float zinsFaktor, int jahre,
                                    platform::Currency einzahlungssumme);

// Highest payout rate of the annuity table.
inline constexpr float RentenzinsHoechstens = 5.5f;

// Monthly pension per 1000 of capital at this start age, birth year and
// payout rate (sex code 1 man, 0 woman, any other 0). A rate of 2 % or less
// counts as 2 % and is written back; a rate above 5.5 % lies beyond the table
// and gives no value.
std::optional<double> RentWert(std::int16_t startalter, std::int16_t geburtsjahr, float& zins,
                               std::int16_t geschlecht);

// The message shown when the payout rate lies beyond the annuity table.
QString RentenzinsZuHochMeldung(float zins);

// The pension points lost a year by a monthly drop of the pension-liable
// pay (12 x drop / average pay), in hundred-thousandths of a point: the five
// decimals the pension-gap window shows.
std::int64_t RentenpunkteJahr(platform::Currency svMinderung);

// The monthly loss of statutory pension after `jahre` years of the lower
// pension-liable pay: the points lost a year as shown, times the point's
// value, times the years, to cents.
platform::Currency RentenlueckeBerechnen(platform::Currency svMinderung, int jahre, int rechtskreis);

} // namespace compensation

namespace compensation {

// The BAV pension estimated from the capital with the annuity values of the
// person's sex, or with the unisex mix of both (weights in per cent), less
// the pension reduction `abschlag` (a fraction), to cents. No value when the
// payout rate lies beyond the table.
struct Schaetzung {
    std::int16_t startalter = 65;
    std::int16_t geburtsjahr = 0;
    std::int16_t geschlecht = 0; // 0 woman, 1 man
    bool unisex = false;
    std::int16_t mannProzent = 0;
    std::int16_t frauProzent = 0;
    float abschlag = 0;
};
std::optional<platform::Currency> BAVRenteSchaetzen(platform::Currency kapital, const Schaetzung& s,
                                                    float& zins);

// The net extra pension of the case: BAV pension and pension gap of the
// compensation step, the person's insurance and the calculation year, at the
// marginal tax rate 5 x index per cent.
Mehrrente MehrrenteDesFalls(std::int16_t grenzsteuerIndex);

} // namespace compensation
