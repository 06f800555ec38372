#include "storage/Wertebereiche.h"

#include "storage/Analyseprofil.h"

namespace storage {

QString satzfeldStelle(int nr, int felderErsterSatz) {
    return nr <= felderErsterSatz
               ? QStringLiteral("Feld %1 des ersten Datensatzes").arg(nr)
               : QStringLiteral("Feld %1 des zweiten Datensatzes").arg(nr - felderErsterSatz);
}

int analyseprofilFeldAusserhalb(const Analyseprofil& p) {
    constexpr int S2 = ProfilFelderSatz1; // record 2 field k is number S2 + k
    const Bereichswert werte[] = {
        {{2, 0, 11}, double(p.MonatIndex)},
        {{3, 0, 20}, double(p.JahrIndex)}, // 2006 to 2026; the year box refuses those before 2009 itself
        // -1: no entry chosen, as after "Neu" or with a typed text; the box shows it so again.
        {{7, -1, 5}, double(p.Steuerklasse)},
        {{8, -1, 14}, double(p.Kinderfreibetraege)},
        {{9, 0, 1}, double(p.Kirchensteuer)},
        {{10, 0, 2}, double(p.Berufsstatus)},
        {{11, 0, 1}, double(p.PVZuschlag)},
        {{15, -1, 4}, double(p.AltBAVArt)},
        {{20, 0, 1}, double(p.Rechtskreis)},
        {{21, 0, double(hoechsteLandnummer(p.Rechtskreis))}, double(p.Landnummer)},
        {{22, 0, 1}, double(p.Individuell)},
        {{23, 0, 1}, double(p.Immer)},
        {{28, 0, 1}, double(p.VWLModulAktiv)},
        {{29, 0, 1}, double(p.UmwandlungAktiv)},
        {{31, 0, 1}, double(p.UmwandlungBrutto)},
        {{34, 0, 1}, double(p.AGZuschussAktiv)},
        {{35, -1, 3}, double(p.BAVWegNeu)},
        {{36, 0, 1}, double(p.AGZuschussBasis)},
        {{37, 0, 1}, double(p.VWLUebertragArt)},
        {{41, 0, 1}, double(p.FallPrivatKV)},
        {{42, 0, 1, true}, p.FallFaktor},
        {{45, 0, 1}, double(p.Geschlecht)},
        {{46, 0, 7}, double(p.RenteMitIndex)},
        {{49, 0, 12}, double(p.RentMinIndex)}, // 0 % to -3 % in steps of 0.25
        {{S2 + 2, 0, 11}, double(p.GrenzsteuerIndex)},
        {{S2 + 3, 0, 1}, double(p.FallGleitzoneAlt)},
        {{S2 + 5, 0, 1}, double(p.UnisexAn)},
        {{S2 + 6, 0, 100}, double(p.UnisexMannProzent)},
    };
    return ersterAusserhalb(werte);
}

} // namespace storage
