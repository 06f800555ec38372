#pragma once
// The employee's social-insurance contributions of the month: the
// contribution-liable gross, the ceiling marks of the contribution labels and
// the four contributions under the mini-job rules, in the transition zone or
// under the normal rules. Lohnrechnen runs SozialversicherungAN right after
// the church tax and before the contributions on a one-off payment.
//
// Reads engine::lohneingaben(), engine::lohnergebnisse() (StpflMonatslohn),
// rules::jahresparameter(), rules::jahreseingaben(), rules::beitragswerte(),
// rules::steuerwerte() (Versorgungsbezug) and the year tables; writes the
// contribution results of engine::lohnergebnisse() and svAnzeige().
#include "platform/Currency.h"

#include <QString>

#include <cstdint>

namespace engine {

// What the stage shows on the net-pay window: the ceiling marks of the four
// contribution labels and the mini-job / transition-zone note. Kept here as
// well, so the state can be read without a window.
struct SVAnzeige {
    bool Bezeichnung7Grenze = false;        // "Krankenv.:" above BBGKranken
    bool Bezeichnung8Grenze = false;        // "Rentenversicherung:" above BBGRente
    bool Bezeichnung11Grenze = false;       // "Arbeitslosenversicherung:" above BBGArbeitslos
    bool Bezeichnung21Grenze = false;       // "Pflegev.:" above BBGPflege
    bool Bezeichnung7Unterstrichen = false; // above the compulsory-insurance limit
    bool Bezeichnung21Unterstrichen = false;
    bool GleittextSichtbar = false; // Gleittext and Gleitshape
    QString Gleittext = QStringLiteral("Gleitzone!");
};

SVAnzeige& svAnzeige();

// Stages 10 to 12: tax-free but contribution-liable BAV part, SV gross,
// ceiling marks, employee contributions, LAZ cost, transition-zone note.
// Writes the window's labels when a net-pay window is registered.
void SozialversicherungAN();

// The upper limit of the transition zone for the calculation month
// (800 / 850 - 50 x GleitzoneAlt / 1300 / 1600 / 2000).
float GleitzoneObergrenzeDesMonats();

// The contribution kind of a mini-job month: the one chosen, but "SV-frei" (4)
// for an employee free of social insurance altogether, who owes no flat levy.
std::int16_t MiniJobSVArtInKraft();

// The mini-job employee's pension top-up for the SV gross `w`, the total
// pension rate `r` and the contribution kind `art` (0, 1 or 5). The levy
// overview of the employer costs (`uebersicht`) gives no top-up for kind 1
// up to 1.55 x r in 2002-2012 and reckons kind 5 against 5 % before 2002.
double RVAufstockung(platform::Currency w, float r, std::int16_t art, bool uebersicht);

} // namespace engine
