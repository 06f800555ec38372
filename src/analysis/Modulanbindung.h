#pragma once
// What the input window needs of the module window, which lives in a later
// folder: the module window registers these functions at start. Until it is
// registered, the hand-over and the reset's module steps are skipped.
#include "storage/Analyseprofil.h"

#include <functional>

namespace analysis {

struct Modulanbindung {
    // The hand-over: the module window (created and loaded on first use) is
    // placed at the given position of the input window (twips) and shown
    // modeless.
    std::function<void(int left, int top)> Zeigen;
    // Reset of a new case, first the VWL amounts and their tick ...
    std::function<void()> VWLLeeren;
    // ... then the conversion, the waiver option, the subsidy and the new route.
    std::function<void()> NeueBAVLeeren;

    // Saving a profile: the module window (created hidden when it is not
    // there yet) refreshes VWLModulAktiv, UmwandlungAktiv and AGZuschussAktiv
    // from its check boxes and puts the texts of its boxes Text1, Text2,
    // Text3 and Text5 and those three values into fields 13, 14, 30, 33, 28,
    // 29 and 34 of the profile.
    std::function<void(storage::Analyseprofil&)> ProfilAusModul;
    // Loading a profile, after the module values have been set from it:
    // first Text1 := field 13, Text2 := field 14, VWLChk := VWLModulAktiv,
    // Combo3 list index := BAVWegNeu ...
    std::function<void(const storage::Analyseprofil&)> ProfilVWLSetzen;
    // ... later WandlungChk := UmwandlungAktiv, Text3 := UmwandlungBetrag as
    // text, option VerzichtOpt(UmwandlungBrutto), AGZuschChk :=
    // AGZuschussAktiv, options ZuArt(AGZuschussBasis) and
    // VWLArt(VWLUebertragArt), Text5 := AGZuschussFix as text, Text6 :=
    // AGZuschussProzent as text. Each assignment runs its handler.
    std::function<void(const storage::Analyseprofil&)> ProfilBAVSetzen;
};

Modulanbindung& modulanbindung();

} // namespace analysis
