#pragma once
// The income-tax tariff of every calculation year 1992-2026. All amounts are
// annual whole units (DM before 2002, euro from 2002). The taxable income is
// first taken to single precision, as the tax tables did.
#include <cstdint>

namespace rules {

// The tariff of the single table for year code `jahr` (year - 1900), with the
// additional table of 1994/1995 unless `flag` is 1, the mid-year change of
// 2022, the December rule of 2024 and the class IV factor. Before 2010 the
// caller's factor variable is reset to 1.0.
double Grundtarif(double x, std::int16_t jahr, std::int16_t flag, double& faktor);

// One routine per tariff version, step-wise truncating as the class V/VI base
// tax computes it; no table-step midpoint is added here.
double Tarif2001(double x);
double Tarif2002(double x); // 2002 and 2003
double Tarif2004(double x);
double Tarif2005(double x); // 2005 and 2006
double Tarif2007(double x); // 2007 and 2008
double Tarif2009(double x);
double Tarif2010(double x); // 2010 to 2012
double Tarif2013(double x);
double Tarif2014(double x);
double Tarif2015(double x);
double Tarif2016(double x);
double Tarif2017(double x);
double Tarif2018(double x);
double Tarif2019(double x);
double Tarif2020(double x);
double Tarif2021(double x);
double Tarif2022(double x); // first version to May, revised from June
double Tarif2023(double x);
double Tarif2024(double x);    // first version
double Tarif2024neu(double x); // revised version (December rule)
double Tarif2025(double x);
double Tarif2026(double x);

// The yearly tariff function of a year code from 2001 (2024: first version);
// 0 for earlier years.
double TarifDesJahres(double x, std::int16_t jahr);

// The two 2024 tariffs in the plain form with the factor applied (December
// 2024); year code and flag are accepted for the common argument list only.
double Tarif2024Faktor(double x, std::int16_t jahr, std::int16_t flag, double faktor);
double Tarif2024neuFaktor(double x, std::int16_t jahr, std::int16_t flag, double faktor);

} // namespace rules
