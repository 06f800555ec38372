#pragma once
// The legal values the net-pay window sets when the calculation year or month
// changes: health and care rates, flat-tax and mini-job rules, the company
// pension limits, the DM/euro conversion. Years are year codes
// (rules/Jahrescodes.h), months 1 to 12.
#include <cstdint>

namespace rules {

// Official conversion rate of the DM to the euro (fixed 31.12.1998).
inline constexpr double DMKurs = 1.95583;

// Amounts of the year are in euro (from 2002).
bool Eurojahr(int jahr);

// --- health insurance ------------------------------------------------------------

// The general health rate is fixed by law (§ 241 SGB V) from 2009; before,
// every fund had its own and the user chooses it.
bool KVSatzGesetzlich(int jahr);

// The fixed general rate from 2009 including the employee's 0.9 points, as the
// window shows it; `rentner`: employed old-age pensioner (reduced rate,
// § 243 SGB V).
float FesterKVSatz(int jahr, int monat, bool rentner);

// The employee's special contribution of 0.9 points (§ 241a SGB V) existed
// from July 2005 to December 2014; the rate caption names it in that time.
bool KVSonderbeitragImSatz(int jahr, int monat);

// The additional contribution in per cent replaces the rate choice from 2015.
bool KVZusatzbeitragEinzeln(int jahr);

// --- care insurance ------------------------------------------------------------------

// Children under 25 reduce the employee's care rate from July 2023 (PUEG).
bool PVKinderAbschlag(int jahr, int monat);

// The childless surcharge (§ 55 Abs. 3 SGB XI) before July 2023: none before
// 2005, 0.25 points to 2021, 0.35 points from 2022.
float PVZuschlagKinderlos(int jahr);

// The care rate of 2008 (1.7 %, from July 1.95 %) and of 1996 (1.0 %, from
// July 1.7 %) change within the year.
float PVSatz2008(int monat);
float PVSatz1996(int monat);

// --- pension and unemployment ----------------------------------------------------------

// 1999: the pension rate fell from 20.3 % to 19.5 % in April; the mini-job
// limits of the east rose with it.
bool RVFruehjahr1999(int monat);
float RVSatz1999(int monat);
float GeringGrenzeOst1999(int monat, bool knappschaft);

// --- mini-jobs ---------------------------------------------------------------------------

// Old mini-job rules (no flat contributions) before April 1999.
bool AlteMinijobRegeln(int jahr, int monat);

// The mini-job reform of April 2003 (325 DM/€ before, 400 € from April).
bool MinijobreformAb(int jahr, int monat);
float Geringfuegigkeitsgrenze2003(int monat);

// --- tax -------------------------------------------------------------------------------

// Solidarity surcharge of 1992: 7.5 % in the first half year, none after.
float SoliSatz1992(int monat);


// Accident insurance: the ceiling a user sets applies from 2002, before it
// the fixed 144000 DM.
float BGGrenze(int jahr, float einstellung);

// Church tax in Bremen and Hamburg: 9 % from 2001, 8 % before.
float KirchensteuersatzBremenHamburg(int jahr);

// Flat-rate church tax of a west Land (index of the alte Länder); `bisher`
// for Länder whose rate the year does not change.
float PauschKiStSatzWest(int landnummer, int jahr, float bisher);

// The constant tax rate a new constant-rate calculation starts with.
float KonstSteuersatzVorgabe(int jahr);

// --- company pension -----------------------------------------------------------------

// 4 % of the general pension ceiling (west): tax free under § 3 Nr. 63 EStG
// and free of contributions under § 1 Abs. 1 Nr. 9 SvEV, for every employee.
float BAVVierProzent(int jahr);

// The additional tax-free amount of § 3 Nr. 63 EStG a year: 1800 before
// 2018, from 2018 the second 4 % of the ceiling, rounded to whole euros.
float Aufstockung63Jahr(int jahr);

} // namespace rules
