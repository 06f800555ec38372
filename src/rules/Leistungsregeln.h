#pragma once
// Year values of the statutory benefits measured on the pay: unemployment
// benefit (§§ 149, 153 SGB III) and parental benefit (§§ 2, 2c BEEG).
#include <cstdint>

namespace rules {

// Flat deduction for social insurance from the assessment pay of the
// unemployment benefit (§ 153 Abs. 1 Satz 2 Nr. 1 SGB III): 21 % until 2018,
// 20 % from 2019. `jahr` is year - 1900.
float ALGSVPauschale(std::int16_t jahr);

// The employee lump sum and the class II relief in the wage-tax flow in
// force at the start of the year, which the benefit's wage tax follows
// (§ 153 Abs. 1 Satz 2 Nr. 2 SGB III): lump sum 920 to 2011, 1 000 for 2012
// to 2022, 1 230 from 2023; relief 1 380 before 2006, 1 308 for 2006 to
// 2015, 1 908 for 2016 to 2021, 4 008 in 2022, 4 260 from 2023.
float ALGArbeitnehmerPauschbetrag(std::int16_t jahr);
float ALGEntlastungsbetragKlasse2(std::int16_t jahr);

// The year of the tariff (and of the class V/VI steps) in the flow in force
// at the start of `jahr`: 2015 began on the 2014 tariff, the raised basic
// allowance came only with the December flow. Within the other years the
// flow of January is that of the calculation month 1.
std::int16_t ALGTarifjahr(std::int16_t jahr);

// The monthly share of the employee lump sum deducted from the net pay for
// a birth in `jahr`, a twelfth rounded to cents: 76.67 to 2012 and 83.33
// from 2013, from 2021 the lump sum in force on 1 January of the year before
// the birth (§ 2c Abs. 1 Satz 4 BEEG: 1 000 for births to 2023, 1 230 from
// 2024).
double ElterngeldWKAbzug(std::int16_t jahr);

// The highest income the benefit is measured on: 2 700 until 2010, from
// 2011 (rate 65 %) the income that gives the 1 800 maximum.
double ElterngeldBasisGrenze(std::int16_t jahr);

// Replacement rate as a fraction (§ 2 Abs. 1 to 3 BEEG): 67 %, below 1 000
// raised by 0.1 points for each full 2 euro below, up to 100 %; from 2011
// above 1 200 lowered by 0.1 points for each full 2 euro above, down to 65 %.
float ElterngeldErsatzrate(double basis, std::int16_t jahr);

// The benefit is at least 300 and at most 1 800 a month (§ 2 Abs. 1, 4 BEEG).
inline constexpr double ElterngeldMindestbetrag = 300;
inline constexpr double ElterngeldHoechstbetrag = 1800;

} // namespace rules
