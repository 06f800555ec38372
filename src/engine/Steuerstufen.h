#pragma once
// Wage tax of the month, tax on a one-off payment, solidarity surcharge and
// church tax, with the captions Steuern, KirchSteuer and Prozent.

namespace engine {

// The flat taxes on a flat-taxed direct insurance that the employee bears
// (only before April 1999).
struct PauschsteuernAN {
    double Lohnsteuer = 0;
    double Soli = 0;
    double Kirchensteuer = 0;
};
PauschsteuernAN PauschsteuernDesArbeitnehmers();

// Stages 7 to 9 of the recalculation; expects stages 1 to 6 to have run.
void Steuerstufen();

} // namespace engine
