#pragma once
// The result columns of the net-pay window's comparisons. A comparison runs
// the recalculation once per variant and copies the result panels of the
// window into one column of this store; the comparison windows read the
// columns back. Every amount is a money text as the panels show it.
//
// What a column means depends on the comparison that wrote it:
//   column  route comparison            before/after comparison   statistics
//   0       DV §40b with the pay        DV §40b                   1992
//   1       DV §40b, gross reduced      Unterstützungskasse       1993
//   2       Unterstützungskasse         Pensionskasse             1994
//   3       Pensionskasse               Pensionsfonds             1995
//   4       Pensionsfonds               LAZ account               1996
//   5       LAZ account                 DV §3 Nr. 63              1997
//   6       DV §3 Nr. 63                before                    1998
//   7       paid out of net (reference) promise before 2005       1999
//   8 ... 15                                                      2000 ... 2007
// Nothing clears the store: a comparison overwrites the columns it uses.
#include "platform/Currency.h"

#include <QString>
#include <array>
#include <cstdint>

namespace netpay_window {

struct Ergebnisspalten {
    std::array<QString, 17> Steuern;
    std::array<QString, 17> SoliBei;
    std::array<QString, 17> KirchSteuer;
    std::array<QString, 17> PauschAnz;
    std::array<QString, 17> KrankBei;
    std::array<QString, 17> RentBei;
    std::array<QString, 17> ArbeitslosBei;
    std::array<QString, 17> PflegeBei;
    std::array<QString, 8> Beitrag;    // the contribution of the column, negative
    std::array<QString, 8> Effektiv;   // the net cost of the column's route
    std::array<QString, 17> NettoE;    // 6 before, 7 paid out of net
    std::array<QString, 8> NettoMehr;  // the net advantage of the route
    std::array<QString, 17> NettoP;    // personnel costs; 6 and 7 as NettoE
    std::array<QString, 8> NettoPMehr; // personnel costs against column 7
    std::array<QString, 17> Brutto;    // gross of a statistics year
    std::array<QString, 17> Kindergeld;
};

// The employer's shares of the before/after columns.
struct AGAnteilspalten {
    std::array<platform::Currency, 9> KV{};
    std::array<platform::Currency, 9> RV{};
    std::array<platform::Currency, 9> AV{};
    std::array<platform::Currency, 9> PV{};
    std::array<platform::Currency, 9> Pauschal{}; // employer's flat-rate taxes
};

// The state before the conversion of the before/after comparison.
struct Vorherstand {
    platform::Currency AGPauschal{};
    platform::Currency AGKV{};
    platform::Currency AGRV{};
    platform::Currency AGAV{};
    platform::Currency AGPV{};
    QString Steuern;
    QString SoliBei;
    QString KirchSteuer;
    QString PauschAnz;
    QString KrankBei;
    QString RentBei;
    QString ArbeitslosBei;
    QString PflegeBei;
    QString NettoE;
};

// Layouts of the second comparison window's columns.
inline constexpr std::int16_t VergleichsmodusWege = 0;
inline constexpr std::int16_t VergleichsmodusLohnerhoehung = 1;
inline constexpr std::int16_t VergleichsmodusLAZ = 2;

struct Vergleichswerte {
    Ergebnisspalten Vergleichsergebnisse;
    AGAnteilspalten VergleichAGAnteile;
    Vorherstand VorherWerte;
    double Vergleichsbetrag = 0;      // the monthly amount of the current comparison
    double VergleichAnlagebetrag = 0; // the before/after amount as entered
    float KVSatzNeu = 0;              // health rates after a change of insurer
    float KVZusatzsatzNeu = 0;
    std::int16_t Vergleichsmodus = VergleichsmodusWege;
    QString AusgangsNettoText; // the payout before a comparison changed the inputs
    // 1: the before/after comparison keeps the VWL, 0: they go into the BAV
    std::int16_t OhneVWLAufloesung = 1;
};

Vergleichswerte& vergleichswerte();

// A money text as a number (its three-character suffix cut off), and a
// difference as a money text with "+" before a gain.
double Betragswert(const QString& geldtext);
QString Differenztext(double differenz);

// The collectors: each copies the result panels of the net-pay window as
// they stand after a recalculation.
// Column i (0 ... 7) of the route comparison, measured against column 7.
void Datensammlung(int i);
// History year 1992 + i (0 ... 15).
void Datensammlung2(int i);
// The reference column 7 of the route comparison (the contribution paid out
// of net) and column 0 of the comparison window.
void vergl_vollmachen();
// Column i (0 ... 3) of the comparison window in the layout Vergleichsmodus.
void VergleichsspalteFuellen(int i);

} // namespace netpay_window
