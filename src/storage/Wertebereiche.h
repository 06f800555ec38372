#pragma once
// The ranges of the values a file may carry into the case: what the control
// that shows a value can take. A value outside is refused before anything
// stores it, so no later check can be passed with it.
#include <QString>

#include <span>

namespace storage {

struct Analyseprofil;

struct Wertebereich {
    int nr; // the value's field or element number in its file
    double von;
    double bis;
    bool vonOffen = false; // "von" itself lies outside (a factor above 0)
};

constexpr bool imBereich(double wert, const Wertebereich& b) {
    return (b.vonOffen ? wert > b.von : wert >= b.von) && wert <= b.bis;
}

// The largest amount a currency value holds.
inline constexpr double Hoechstbetrag = 922337203685477.0;

// One value of a file beside its range.
struct Bereichswert {
    Wertebereich bereich;
    double wert;
};

// The number of the first value outside its range, 0 when every value fits.
constexpr int ersterAusserhalb(std::span<const Bereichswert> werte) {
    for (const auto& w : werte)
        if (!imBereich(w.wert, w.bereich)) return w.bereich.nr;
    return 0;
}

// The highest index of the Land list of a region: eleven Länder in the west,
// six in the east.
constexpr int hoechsteLandnummer(int rechtskreis) {
    return rechtskreis == 1 ? 5 : 10;
}

// Where field `nr` of a file stands, both records counted on: "Feld 3 des
// zweiten Datensatzes".
QString satzfeldStelle(int nr, int felderErsterSatz);

// The first field (numbered through both records) of a profile whose value
// no control can take, 0 when all fit.
int analyseprofilFeldAusserhalb(const Analyseprofil& p);

} // namespace storage
