#pragma once
// The monthly minimum church tax of the Land and the annual employee expense
// allowance.
#include "platform/Currency.h"

#include <QVariant>

#include <cstdint>

namespace rules {

struct Steuerpauschalen {
    float MindestKirchensteuer = 0; // minimum church tax per month
    QVariant MiniKirWert = 0;       // shown on the church-tax tab only
    float WKPauschbetrag = 0;       // annual employee expense allowance
};

Steuerpauschalen& steuerpauschalen();

// Minimum church tax from Rechtskreis, Landnummer and Rechenjahr; a region
// other than 0 or 1 changes nothing.
void Kirchenminipassung();

// Annual expense allowance for the calculation year and month, shown in the
// net-pay window's panel Werbungskosten. The inputs belong to the net-pay
// calculation: tax class, monthly pension payments, monthly taxable gross of
// the last recalculation, constant-tax-rate mode.
// The church-tax settings of a Land as the analysis input window applies
// them (calculation years from 2009): the rate for members, the cap in per
// cent of the taxable income (0 none), the flat-rate church tax and the
// monthly minimum. A region or Land outside the lists gives zeros.
struct LandKirchensteuer {
    float KiStSatz = 0;
    float KappungSatz = 0;
    float PauschKiStSatz = 0;
    float MindestKirchensteuer = 0;
};
LandKirchensteuer KirchensteuerDesLandes(std::int16_t rechtskreis, std::int16_t landnummer, std::int16_t jahr);

// The month's cap of the church tax: `kappungSatz` per cent of the annual
// taxable income `zvE` (taken to cents) over twelve, in whole cents with the
// fractions dropped, so that the church tax never exceeds the cap.
double KirchensteuerKappung(float kappungSatz, float zvE);

void Werbungskostensetzen(std::int16_t LStKlasse, float Versorgungsbezug,
                          platform::Currency SteuerbruttoMonat, std::int16_t KonstSteuersatzAn);

} // namespace rules
