#pragma once
// The built-in social-insurance figures of the years 1991-2026: rates,
// monthly contribution ceilings, low-earner limits and the flat wage-tax rate
// of a direct insurance. Indexed by year - 1991 (0 ... 35), some also by
// region (0 west, 1 east) and Knappschaft (0 general, 1 Knappschaft); each of
// those dimensions has a third entry that is never written and reads 0.
#include "platform/Errors.h"

#include <array>
#include <cstdint>

namespace rules {

constexpr int ErsterTabellenjahr = 1991;
constexpr int TabellenJahre = 36; // 1991 ... 2026
constexpr int TabellenRegionen = 3;

// A table indexed like the old arrays: every access checks its bounds and an
// index outside them raises the subscript error, as a reader expects.
template <class T, int... Dims> class Tabelle;

template <class T, int N> class Tabelle<T, N> {
public:
    T& operator()(int i) { return cells_[check(i, N)]; }
    const T& operator()(int i) const { return cells_[check(i, N)]; }

private:
    std::array<T, N> cells_{};
    template <class, int...> friend class Tabelle;
    static int check(int i, int n) {
        if (i < 0 || i >= n) platform::raiseError(platform::ErrSubscript);
        return i;
    }
};

template <class T, int N, int M> class Tabelle<T, N, M> {
public:
    T& operator()(int i, int r) { return cells_[Tabelle<T, N>::check(i, N)][Tabelle<T, N>::check(r, M)]; }
    const T& operator()(int i, int r) const {
        return cells_[Tabelle<T, N>::check(i, N)][Tabelle<T, N>::check(r, M)];
    }

private:
    std::array<std::array<T, M>, N> cells_{};
};

template <class T, int N, int M, int K> class Tabelle<T, N, M, K> {
public:
    T& operator()(int i, int r, int k) {
        return cells_[Tabelle<T, N>::check(i, N)][Tabelle<T, N>::check(r, M)][Tabelle<T, N>::check(k, K)];
    }
    const T& operator()(int i, int r, int k) const {
        return cells_[Tabelle<T, N>::check(i, N)][Tabelle<T, N>::check(r, M)][Tabelle<T, N>::check(k, K)];
    }

private:
    std::array<std::array<std::array<T, K>, M>, N> cells_{};
};

struct Jahrestabellen {
    // flat wage-tax rate in percent of a direct insurance under §40b
    Tabelle<std::int16_t, TabellenJahre> PauschsteuerTabelle;
    // total rates (employee and employer) in percent
    Tabelle<float, TabellenJahre> RVSatzTabelle;
    Tabelle<float, TabellenJahre> AVSatzTabelle;
    Tabelle<float, TabellenJahre> PVSatzTabelle; // without the childless surcharge
    // extra pension rate of the Knappschaft, borne by the employer
    Tabelle<float, TabellenJahre> KnappZuschlagTabelle;
    // monthly ceilings: (year, region, Knappschaft) and (year, region)
    Tabelle<float, TabellenJahre, TabellenRegionen, TabellenRegionen> BBGRentenTabelle;
    Tabelle<float, TabellenJahre, TabellenRegionen> BBGArbeitslosTabelle;
    Tabelle<float, TabellenJahre, TabellenRegionen> BBGKrankenTabelle;
    Tabelle<float, TabellenJahre, TabellenRegionen> BBGPflegeTabelle;
    // monthly low-earner limit: (year, region, Knappschaft)
    Tabelle<float, TabellenJahre, TabellenRegionen, TabellenRegionen> GeringGrenzeTabelle;
};

Jahrestabellen& jahrestabellen();

// Sets every cell to the built-in values (cells without a figure to zero),
// undoing what a year switch wrote into them; the month-dependent
// cells (1999, 2008, 2022, 2023) follow rules::grundwerte().Rechenmonat.
void SVWerteLaden();
// The built-in tables of the month `monat` (1 ... 12), leaving the loaded ones alone.
const Jahrestabellen& JahrestabellenDesMonats(int monat);

} // namespace rules
