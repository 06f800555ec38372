#pragma once
// What the scenario run leaves behind for the results windows: the five
// result columns as money texts and as employer-view amounts, the result
// amounts of the run, and the values the run shares between its steps.
// The hook through which the run opens the results window lives here too.
#include "platform/Currency.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>

namespace scenarios {

inline constexpr int Szenariozeilen = 30;
using Textspalte = std::array<QString, Szenariozeilen>;
using Betragsspalte = std::array<platform::Currency, Szenariozeilen>;

struct Szenarioergebnisse {
    // Money texts: S0, S1, S2, S3 and S4 (pay without the employer's VWL).
    Textspalte TexteBisher{};
    Textspalte TexteVWLAG{};
    Textspalte TexteVWLKomplett{};
    Textspalte TexteNeu{};
    Textspalte TexteOhneVWL{};
    // Employer-view amounts of the same scenarios.
    Betragsspalte BetraegeBisher{};
    Betragsspalte BetraegeOhneVWL{};
    Betragsspalte BetraegeVWLAG{};
    Betragsspalte BetraegeVWLKomplett{};
    Betragsspalte BetraegeNeu{};

    platform::Currency NettoVorher{};  // payout of S0, the target of S1 and S2
    platform::Currency NettoOhneVWL{}; // payout of S4 with the VWL transfer added back
    platform::Currency NettoNachher{}; // payout of S3
    platform::Currency BAVausVWLAG{};  // BAV payment from the employer's VWL part
    platform::Currency BAVnachVWLAG{}; // tax-free BAV amount found in S1
    platform::Currency BAVnachVWLKomplett{};
    platform::Currency AGZuschussBetrag{}; // employer subsidy of S3
    platform::Currency BAVGesamtbeitrag{}; // total payment into the new BAV
    platform::Currency MaxFoerderSumme{};  // highest funded payment (last pass of S1)
    std::int16_t KuerzungErfolgt = 0;      // -1: the payment was capped
    platform::Currency KuerzungAN{};
    std::int16_t KuerzungAG = 0; // 1: the cut was made on the employer subsidy
    platform::Currency PersonalkostenDiff{};

    // Net payouts of the passes, and the waiver part of S3 before the subsidy.
    platform::Currency NettoRunde{};
    platform::Currency NettoRundeNeu{};
    platform::Currency VerzichtEigenanteil{};

    // Tax-free and SV-free parts of the existing and of the new BAV.
    platform::Currency AltSteuerfrei{};
    platform::Currency AltSVFrei{};
    platform::Currency NeuSteuerfrei{};
    platform::Currency NeuSVFrei{};

    // One line per scenario whose search for the payment met no pass to the
    // cent ("VWL AG", "VWL komplett", "neu"): how far the payout shown lies
    // from the one searched for. Empty when all were met.
    QStringList Ungenau;
};

Szenarioergebnisse& szenarioergebnisse();

// Windows and services that are built after the module window and register
// here at start.
struct Szenarioanbindung {
    // The results window, loaded at the module window's place; it shows itself.
    std::function<void(int left, int top)> ErgebnisZeigen;
    // The analysis settings window, shown modally (opener code 2).
    std::function<void()> Einstellungen;
    // Writes the case as an analysis profile to `pfad`; `ordner` is the
    // folder chosen (ending in "/").
    std::function<void(const QString& pfad, const QString& ordner)> BerechnungsfallSpeichern;
    // The click of the results window's "&Ausgleich": benefit losses, then the
    // compensation window. Registered by the compensation folder.
    std::function<void()> Ausgleich;
};

Szenarioanbindung& szenarioanbindung();

// What the results window keeps beyond its own life: the chart settings,
// the view texts, the split of a net gain, the logo's proportions, and the
// places of the results and VWL cost windows.
struct Ergebniswerte {
    // Employer-view texts (rows 9 ... 19) and the employee-view texts kept
    // while the employer view is shown, S0 ... S3.
    std::array<Textspalte, 4> AGSichtTexte{};
    std::array<Textspalte, 4> ANSichtTexte{};
    QString NettoWirkungText;
    platform::Currency PlusAusSV{};
    platform::Currency SVRest{};
    platform::Currency PlusAusSteuer{};
    platform::Currency SteuerRest{};
    std::int16_t ErgebnisGrafikWahl = 0;   // 0 no chart, 1 chart 1, 2 chart 2
    std::int16_t ErgebnisGrafikFormat = 0; // 0 bitmap, 1 vector picture
    std::int16_t ErgebnisGrafikStil = 0;   // 0 ... 5
    std::int16_t Fuellmuster = 0;          // 1: bars with fill patterns (not stored)
    std::int16_t ErgebnisOffen = 0;        // 1 while the results window is loaded
    float LogoVerhaeltnis = 0;             // height / width of the results window's logo
};

Ergebniswerte& ergebniswerte();

} // namespace scenarios
