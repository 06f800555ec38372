#pragma once
// The annual wage tax by tax class, the class V/VI rule, the 1993 relief and
// the solidarity surcharge. All amounts are annual whole units (DM before
// 2002, euro from 2002).
#include <cstdint>

namespace rules {

// The case attributes that the tax rules read (and the two values that
// Jahreslohnsteuer writes). The net-pay window and its settings set them
// before a recalculation.
struct Steuerwerte {
    std::int16_t LStKlasse = 1;         // tax class 1 ... 6
    std::int16_t OhneZusatztabelle = 0; // 1: no additional table in 1993-1995
    double FaktorKlasse4 = 1.0;         // factor of the class IV factor method; 1.0 = not used
    float EntlastungsbetragKl2 = 0;     // class II relief of the last Jahreslohnsteuer
    float Versorgungsbezug = 0;         // monthly pension payments contained in the gross
    std::int16_t PVKinderlos = 0;       // 1: the childless care surcharge applies
    std::int16_t PrivatKV = 0;          // 1: privately health and care insured
    double PrivatKVPVBeitrag = 0;       // monthly total premium of the private insurance
};

Steuerwerte& steuerwerte();

// The flat wage-tax rate of a short-term employment in per cent (§ 40a Abs. 1
// EStG); the recalculation knows such a job by this rate.
inline constexpr std::int16_t PauschsteuersatzKurzfristig = 25;

// The annual wage tax of class `klasse` for the annual wage `lohn`, which is
// replaced by the wage of its table step. Writes
// jahresparameter().SonderausgabenPausch and steuerwerte().EntlastungsbetragKl2;
// before 2010 the tariff resets steuerwerte().FaktorKlasse4 to 1.0.
// The annual relief for single parents (tax class II) of a year code; the
// retroactive raise of 2015 applies in its December.
double EntlastungsbetragKlasse2(int jahr);

double Jahreslohnsteuer(double& lohn, std::int16_t klasse, std::int16_t tabelle, std::int16_t jahr);

// Classes V and VI for an already stepped taxable income. In 2001-2003 the
// step midpoint (27 DM, 18 euro) is added to the caller's variable.
double LohnsteuerKlasse56(double& einkommen, std::int16_t jahr);

// Twice the difference of the tariff at 125 % and 75 % of x, at least the
// year's minimum rate; the two 2024 forms use the first and the revised tariff.
double Klasse56Tarif(double x, std::int16_t jahr);
double Klasse56Tarif2024(double x);
double Klasse56Tarif2024neu(double x);

// The 1993 tax with the relief for low incomes by class; class 3 counts the
// income as one half of a joint assessment.
double Tarif1993Milderung(double einkommen, std::int16_t flag, std::int16_t klasse);

// The exemption limit of the surcharge from 2021 (2021 ... 2026, else 0): the
// year's limit per single assessment, doubled for `faktor` 2 (class III).
double SoliFreigrenze(std::int16_t jahr, std::int16_t faktor);

// 100 times the annual surcharge on `steuer`, not rounded; `faktor` 1 single,
// 2 class III; `satz` the rate in per cent.
double Solizuschlag(double steuer, std::int16_t faktor, float satz, std::int16_t jahr);

} // namespace rules
