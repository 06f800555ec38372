#pragma once
// The scenario run behind the module window's "Ergebnis&darstellung -->":
// the checks of the module inputs, the hand-over of the case to the hidden
// net-pay window, the five payrolls S0, S4, S1, S2, S3 with the searches for
// the payment that keeps the net pay, the cap at the highest funded payment,
// and the result columns.
#include "platform/Currency.h"

#include <QString>

#include <cstdint>

namespace scenarios {

// What the run reads of the input and the module window's controls as they
// stand.
struct Fensterangaben {
    // input window
    bool kvIndividuell = false; // "&individuell"
    QString erstatt, freiBeitrag, freiPflege, erstPflege;
    int altBAVIndex = -1;    // existing BAV, 0: old § 40b direct insurance
    bool agPauschal = false; // "AG übernimmt Pauschalsteuern"
    QString altBAVGesamt = QStringLiteral("0");
    // module window
    int wegIndex = -1; // route of the new BAV
    QString vwlANAnteil = QStringLiteral("0");
};

// A single-precision working value of the net-pay calculation as an amount.
platform::Currency alsBetrag(float wert);

// An iteration makes at most this many passes.
inline constexpr int MaxDurchlaeufe = 201;

// The result amounts every click of the module window's buttons sets to 0.
void KlickergebnisseZuruecksetzen();

// Runs the checks and the five scenarios. True when the run ended well and
// the results may be shown; false after a refusal (its message shown), and
// when the net-pay window could not be set up.
bool Szenarienrechnen(const Fensterangaben& angaben);

// Fills the result column of scenario i (0 S0, 1 S1, 2 S2, 3 S3, 4 S4) from
// the net-pay window's last calculation; any other i changes nothing.
void WerteNehmen(std::int16_t i);

} // namespace scenarios
