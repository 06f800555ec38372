#pragma once
// What the recalculation sees of the net-pay window `Lohn`: the input
// controls it reads and the result controls it writes. The window fills one
// of these with references to its own controls and registers it; the engine
// never includes the window's header.
#include "platform/Controls.h"

#include <functional>

namespace engine {

struct LohnFenster {
    // --- inputs -----------------------------------------------------------------
    platform::ScrollBar& GeldEingabe; // whole units of the gross
    platform::ScrollBar& PfgEingabe;  // cents of the gross
    platform::ComboBox& KVPLUSCmb;    // additional health rate, text in per cent
    platform::TextBox& Faktorverf;    // class IV factor, decimal comma
    platform::CheckBox& OhnSol;       // "ohne Soli"

    // --- tax side captions ------------------------------------------------------
    platform::Panel3D& VermLeistu;
    platform::Panel3D& VL;
    platform::Panel3D& Kinderfreibetraege;
    platform::Panel3D& AlterWert;
    platform::Panel3D& Vorsorgepauschale;
    platform::Panel3D& SummeFreibetraege;
    platform::Panel3D& Grundfreibetrag;
    platform::Panel3D& Haushaltsfreibetrag;
    platform::Panel3D& Steuern;
    platform::Panel3D& KirchSteuer;
    platform::Panel3D& Prozent;
    platform::Panel3D& niftometer11; // marginal-rate bar
    platform::TextBox& SteuernDDE;   // hidden link boxes
    platform::TextBox& DDEKi;
    platform::TextBox& DDESoli;

    // --- contribution side ------------------------------------------------------
    platform::Label& Bezeichnung7;  // "Krankenv.:"
    platform::Label& Bezeichnung8;  // "Rentenversicherung:"
    platform::Label& Bezeichnung11; // "Arbeitslosenversicherung:"
    platform::Label& Bezeichnung21; // "Pflegev.:"
    platform::Label& Gleittext;
    platform::Shape& Gleitshape;
    platform::ControlArray<platform::Panel3D>& Einmal; // one-off payment panels 0 ... 7

    // --- result panels ----------------------------------------------------------
    platform::Panel3D& KrankBei;
    platform::Panel3D& RentBei;
    platform::Panel3D& ArbeitslosBei;
    platform::Panel3D& PflegeBei;
    platform::Panel3D& SoliBei;
    platform::Panel3D& PauschAnz;
    platform::Panel3D& SonstigZuegli;
    platform::Panel3D& NettoE;
    platform::Panel3D& NettoP;
    platform::Panel3D& niftometer22; // net-pay percentage bar

    // --- window routines the last stage runs -----------------------------------
    std::function<bool()> ChartSichtbar;            // RMChartX1.Visible
    std::function<void()> Chart_Zeigen;             // redraw the pie chart
    std::function<void(int)> Farben_zuweisen;       // colour scheme
    std::function<platform::OleColor()> Grenzfarbe; // Farbtabelle(11), the ceiling colour
};

// The window the recalculation works on; nullptr while none is loaded.
void setLohnFenster(LohnFenster* fenster);
LohnFenster* lohnFenster();

} // namespace engine
