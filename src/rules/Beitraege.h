#pragma once
// Contribution shares, the percentage of a capped amount, the care-insurance
// child rules from July 2023 and the contributions of a voluntarily or
// privately insured employee.
#include "platform/Currency.h"

#include <QString>

#include <cstdint>

namespace rules {

struct Beitragswerte {
    // inputs, set by the net-pay window and its settings
    float KVSatz = 0;                 // general health rate
    float KVZusatzsatz = 0;           // additional health rate
    std::int16_t PVAufteilung = 1;    // 2: Saxony split of the care rate, otherwise 1
    std::int16_t PVKinderCode = 0;    // 0 childless, else children under 25 plus 1
    float PVZuschlag = 0;             // employee's care surcharge (+) or discount (-) in points
    std::int16_t PVZuschlagAn = 0;    // 1: the surcharge or discount applies
    std::int16_t Ab2005 = 0;          // 1 from 2005
    std::int16_t VorJahr2015 = 0;     // 1 before 2015
    std::int16_t KVSonderbeitrag = 0; // 1 from July 2005 (the 0.9-point contribution)
    // written by PflegeBeitragRechnen: monthly amounts of a voluntarily or
    // privately insured employee and the employer's subsidies
    platform::Currency FreiKVBeitrag{};
    platform::Currency KVErstattung{};
    platform::Currency FreiPVBeitrag{};
    platform::Currency PVErstattung{};
};

Beitragswerte& beitragswerte();

// One half of a contribution: min(wage, ceiling) x rate / 200, computed
// exactly and rounded once, half up, to cents, times the sign of the total
// rate `satz` (taken to four decimals, as rates are given).
double SVBeitragsanteil(platform::Currency lohn, float grenze, float satz);

// The average additional health rate of a year in per cent as announced
// under § 242a SGB V (2015 ... 2026; 0 before 2015 and for unknown years).
float DurchschnittlicherZusatzbeitragssatz(std::int16_t jahr);

// The health rate of a low earner (Geringverdiener, § 20 Abs. 3 SGB IV), whose
// whole contribution the employer bears: the general rate `kvSatz`, from July
// 2005 plus the special 0.9 points, from 2015 plus the year's average
// additional rate (§ 242 Abs. 3 SGB V) instead; 0 when `kvSatz` is 0. Reads
// Rechenjahr and Rechenmonat.
float GeringverdienerKVSatz(float kvSatz);

// The additional health rate in force: none without a general health rate,
// for there is no statutory health insurance to charge it.
float KVZusatzsatzInKraft();

// The Knappschaft extra rate in force: none without a pension rate, for a
// member free of pension insurance pays no Knappschaft contribution either.
float KnappZuschlagInKraft();

// True when the employee is free of social insurance altogether (the SV-free
// managing director, the net-pay window's SV-free choice, the short-term
// job): no contribution on either side, no mini-job levy, no employer share
// of an employed pensioner. The levies U1, U2 and the insolvency levy follow
// the employment and stay.
bool OhneSozialversicherung();

// The employer's care rate as the half-share routines take it: the care rate
// in use, less the point the Saxony split puts on the employee; 0 when care
// insurance is switched off.
float PVSatzArbeitgeber();

// The childless care surcharge in points that the employee would bear on top
// of half the care rate (0 for parents and before 2005).
float PVKinderlosenzuschlag();

// The total care rate of a low earner, whose whole contribution the employer
// bears: the care rate in use plus the childless surcharge; 0 when care
// insurance is switched off.
float GeringverdienerPVSatz();

// The ceiling the BAV limits of § 3 Nr. 63 EStG and § 1 Abs. 1 Nr. 9 SvEV are
// measured on: the general pension insurance, west, for every employee, also
// for Knappschaft members and in the east.
float BAVBezugsgrenze(std::int16_t rechenjahr);

// `satz` percent of min(amount, ceiling), cut to cents; never negative.
double ProzentVonGrenze(platform::Currency betrag, float grenze, float satz);

// The employee's care surcharge or discount in points for a child code.
float PVKinderFaktor(std::int16_t code);

// The care rates the analysis input window works with for a calculation
// period: the total care rate and the childless surcharge in points. Up to
// June 2023 the surcharge applies to the childless only; from July 2023 it is
// the surcharge or discount of the children code (PVKinderFaktor), from 2024
// with the care rate of the year tables.
struct PVAnalysesaetze {
    float PVSatz = 0;
    float PVKinderlosSatz = 0;
};
PVAnalysesaetze PVSaetzeAnalyse(std::int16_t jahr, std::int16_t monat, std::int16_t kinderCode);

// The care surcharge (+) or discount (-) in points that this employee bears
// on top of half the care rate, by the net-pay calculation's rule: none before
// 2005; up to June 2023 the childless surcharge of the year for the childless
// only (`kinderlos`); from July 2023 the value of the children code for
// everyone.
float PVZuschlagDesArbeitnehmers(std::int16_t jahr, std::int16_t monat, bool kinderlos,
                                 std::int16_t kinderCode);

// The total care rate of the calculation year for employees and trainees, as
// the year tables hold it; in 2008 1.7 before July and 1.95 from July.
float PVSatzDesJahres(std::int16_t jahr, std::int16_t monat);

// The surcharge or discount as printed (" PV-AN: + 0,6%"); empty before 2023.
QString PVKinderText(float wert, std::int16_t jahr, std::int16_t monat);

// Health and care contributions and subsidies at the health ceiling;
// `modus` is KVArt (0 entered by hand, 1 ... 3 the rounding schemes).
void PflegeBeitragRechnen(std::int16_t modus);

} // namespace rules
