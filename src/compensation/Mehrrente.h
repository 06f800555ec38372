#pragma once
// The net extra pension in retirement: the BAV pension less the lost
// statutory pension, after the assumed marginal tax rate and the health and
// care contributions of the calculation year. The compensation window and
// the net-pension window both take it from here.
#include "platform/Currency.h"

#include <QString>
#include <cstdint>

namespace compensation {

struct MehrrenteEingaben {
    platform::Currency BAVRenteMonat{}; // gross monthly BAV pension
    platform::Currency Rentenluecke{};  // monthly loss of statutory pension
    std::int16_t GrenzsteuerIndex = 0;  // marginal rate 5 x index per cent
    std::int16_t Berufsstatus = 0;      // 2: SV-free director (no statutory KV/PV)
    std::int16_t FallPrivatKV = 0;      // 1: privately insured
    float FallKVZusatz = 0;             // additional health rate in per cent
    std::int16_t FallKinderlos = 0;     // 1: childless care surcharge
    int jahr = 0;                       // calculation year, e.g. 2026
    int monat = 1;                      // calculation month 1 ... 12
    float FallKVSatz = 0;               // the case's general health rate, used
                                        // before 2009 (no uniform rate then)
};

struct Mehrrente {
    platform::Currency NettoMehrrente{}; // rounded half up to cents
    // One sentence naming the rates and the allowance used, for the windows.
    QString Saetze;
};

Mehrrente MehrrenteBerechnen(const MehrrenteEingaben& e);

} // namespace compensation
