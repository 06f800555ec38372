#pragma once
// The recalculation of the net-pay window: one month from gross to net.
//
// Reads the window's input controls (through the registered LohnFenster) and
// the program-wide inputs, writes the program-wide results and the result
// captions. A run-time error of the calculating stages ends the
// recalculation and reaches the caller; the final display stage passes over
// failing statements.
#include <cstdint>

namespace engine {

// The whole recalculation. Does nothing while no net-pay window is registered.
void Lohnrechnen();

// The stages of the tax side, in the order Lohnrechnen runs them. Exposed so
// that a stage can be checked on its own; they expect the earlier stages to
// have run.
void Jahresvorbereitung();       // 1: year set-up, class factors, limits
void Steuerbrutto();             // 2: gross and monthly taxable pay
void Kammerbeitrag();            // 3: chamber levy (Bremen, Saarland)
void Altersentlastung();         // 4: pension allowance and old-age relief
void Direktversicherung();       // 5: flat-taxed direct insurance
void ZuVersteuerndesEinkommen(); // 6: annual wage, Vorsorgepauschale, taxable incomes

// Formats a value as a fixed text of `stellen` decimals and reads it back:
// the rounding the captions' number formats apply (halves away from zero).
double FormatRunden(double wert, int stellen);

} // namespace engine
