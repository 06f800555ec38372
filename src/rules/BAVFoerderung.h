#pragma once
// The parts of a monthly BAV payment that are free of wage tax and of social
// insurance, the highest funded payment, the employer's share of the
// contribution rates and the flat taxes an employer takes over for an old
// § 40b direct insurance. The analysis' scenario run works with them.
#include "platform/Currency.h"

#include <cstdint>

namespace rules {

// The 4 % limit of the analysis as an amount: 4 % of the monthly pension
// ceiling (general insurance, west) of the year, see BAVBezugsgrenze.
platform::Currency BAVVierProzentBetrag(std::int16_t rechenjahr);

// Free parts of the existing BAV by its kind (-1 none, 0 old § 40b direct
// insurance, 1 ... 3 § 3 Nr. 63 routes, 4 Unterstützungskasse); `grenze` is
// the 4 % limit, `aufstockung` the monthly extra amount of § 3 Nr. 63.
struct BAVFreiteile {
    platform::Currency steuerfrei{};
    platform::Currency svfrei{};
};
BAVFreiteile AltBAVFreiteile(std::int16_t altArt, platform::Currency betrag, platform::Currency zuschuss,
                             platform::Currency grenze, platform::Currency aufstockung);

// The new payment `zahlung` of one pass.
struct NeueBAVEingaben {
    std::int16_t jahr = 0;    // year code of the case (year - 1900)
    std::int16_t klasse = 1;  // tax class: class VI (a second employment) frees nothing
    std::int16_t wegNeu = -1; // -1 none, 0 ... 2 § 3 Nr. 63 routes, 3 Unterstützungskasse
    std::int16_t altArt = -1;
    platform::Currency altBetrag{};
    platform::Currency altZuschuss{};
    platform::Currency altSteuerfrei{};
    platform::Currency altSVFrei{};
    platform::Currency grenze{};      // 4 % limit
    platform::Currency aufstockung{}; // § 3 Nr. 63 extra amount per month
    // The final scenario: the employer subsidy `zuschuss` of an
    // Unterstützungskasse payment is SV-free without limit.
    bool mitZuschuss = false;
    platform::Currency zuschuss{};
    // The total gross before the pass: the highest funded payment of an
    // Unterstützungskasse.
    platform::Currency bruttoVorher{};
};
struct NeueBAVTeile {
    platform::Currency steuerfrei{};
    platform::Currency svfrei{};
    platform::Currency maxFoerderung{}; // never below 0
};
NeueBAVTeile NeueBAVFreiteile(const NeueBAVEingaben& e, platform::Currency zahlung);

// The employer's share of the social-insurance rates of the year in per
// cent, three decimals half up: half of health (from 2019 with the
// additional rate `kvZusatz`), care, pension and unemployment; in Sachsen
// the employer bears one point less of the care rate. Without statutory
// health and care insurance (`gesetzlichKVPV` false: a privately insured
// employee, whose employer pays the fixed subsidies whatever the pay) the
// pension and unemployment shares alone.
float AGSVAnteilProzent(std::int16_t rechenjahr, float kvSatz, float kvZusatz, std::int16_t landgruppe,
                        std::int16_t land, bool gesetzlichKVPV = true);

// The flat wage tax of 20 %, flat church tax and solidarity surcharge of an
// old § 40b direct insurance of `beitrag` a month, each cut to the cent.
platform::Currency Pauschsteuer40b(platform::Currency beitrag, float pauschKiStSatz);

} // namespace rules
