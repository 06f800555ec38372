#pragma once
// The before/after comparison of a salary conversion into the BAV: the month
// before the conversion and after it, once per funding route, shown in the
// comparison window Vornach2. Started from the net-pay window, which sets
// netpay_window::vergleichswerte().OhneVWLAufloesung first.
namespace comparisons {

class Vornach2;

void VornachmitVWL();

// The collectors that write the before/after columns: the state before into
// the window and the store, and the after column i (0 ... 5 or 7) into the
// store. They read the net-pay window's panels as they stand.
void vergl_vollmachenvorVWL(Vornach2& fenster);
void Datensammlung3(int i);

// Registers what the net-pay window calls of this folder.
void VergleicheAnLohnAnbinden();

} // namespace comparisons
