#pragma once
// Health and care contributions on pensions: the share a pensioner bears on
// the statutory pension and the whole rates on a company pension
// (Versorgungsbezug), with the allowance and exemption limit of § 226 Abs. 2
// SGB V.
#include <cstdint>

namespace rules {

// One twentieth of the monthly reference amount (§ 18 SGB IV, west) from 2020
// (§ 226 Abs. 2 Satz 2 SGB V): an allowance in health insurance, an exemption
// limit in care insurance. 0 before 2020 and for years beyond the table.
double VersorgungsbezugFreibetrag(std::int16_t jahr);

struct Rentnerbeitragssaetze {
    // parts of the rates in per cent
    float KVAllgemein = 0;   // general health rate
    float KVSonder = 0;      // the 0.9-point special rate (July 2005 to 2014)
    float KVZusatz = 0;      // additional health rate of the insurer
    float KVZusatzRente = 0; // the part of it borne on the statutory pension
    float PVSatz = 0;        // care rate
    float PVZuschlag = 0;    // childless surcharge, 0 for parents
    // on the statutory pension: half the general rate, the whole special
    // rate, the additional rate whole until 2018 and half from 2019, the
    // whole care rate with the surcharge (§§ 247, 249a SGB V, § 59 SGB XI)
    float KVRente = 0;
    float PVRente = 0;
    // on the company pension: every rate whole (§ 248 SGB V, § 59 SGB XI)
    float KVVersorgung = 0;
    float PVVersorgung = 0;
    double Freibetrag = 0; // VersorgungsbezugFreibetrag of the year
};

// The rates of year code `jahr` (year - 1900) and month `monat`. `kvSatzFall`
// is the case's general health rate, used before 2009, when each insurer set
// its own; `kvZusatz` the additional rate in per cent.
Rentnerbeitragssaetze RentnerBeitragssaetze(std::int16_t jahr, std::int16_t monat, float kvSatzFall,
                                            float kvZusatz, bool kinderlos);

} // namespace rules
