#pragma once
// The one way other windows (the scenario run, the comparisons, the analysis
// windows) and tests drive the hidden net-pay window `Lohn`: a case goes in
// through the window's input controls, in the order the window needs, and the
// results come back from its result panels by name. Every assignment runs the
// control's own handler, which recalculates; the order is part of the logic,
// so it is written down here once.
#include "platform/Colors.h"
#include "platform/Currency.h"

#include <QIcon>
#include <QString>
#include <functional>

namespace netpay_window {

class Lohn;

// What a case hands to the window's controls besides the gross.
struct LohnFall {
    float kvSatz = 0; // health rate in per cent; the bar takes it times ten
    int jahr = 2026;  // four digits, 1992 ... 2026
    int monat = 1;
    float faktor = 1; // factor of tax class IV
    bool kinderlos = false;
    int pflegeKinder = 0; // children under 25 for the care insurance
    float kvZusatz = 0;   // additional health rate in per cent
};

// Where a caller writes its working variables in between: after the health
// rate (before the year switch) and before the additional rate.
struct LohnZwischenschritte {
    std::function<void()> nachKVSatz;
    std::function<void()> vorKVZusatz;
};

// The gross of the first run of a series is set directly; every later one
// goes through the whole units less one, so the window recalculates even
// when the whole units stay.
// A first run whose working values changed since the last calculation
// (ErsterNeuRechnen) recalculates also when the gross equals the one shown.
enum class Bruttolauf { Erster, ErsterNeuRechnen, Weiterer };

// The window's panels and captions that others read.
enum class LohnFeld {
    BruttoEinkommen,
    Steuern, // wage tax
    PauschAnz,
    SoliBei,
    KirchSteuer,
    KrankBei,
    RentBei,
    ArbeitslosBei,
    PflegeBei,
    SonstigZuegli,
    VermLeistu,
    VL,
    NettoE, // payout
    NettoP, // personnel costs
    Monat,  // "month-year" of the calculation
};

class LohnSteuerung {
public:
    explicit LohnSteuerung(Lohn& lohn) : lohn_(lohn) {}

    // Once before a series of cases: the window draws no chart while others
    // drive it, and nothing counts as an unsaved change.
    void serieBeginnen();

    // The health rate, year, month, factor, care inputs and additional rate,
    // in this order; no unsaved change afterwards.
    void fallUebergeben(const LohnFall& fall, const LohnZwischenschritte& zwischen = {});
    // The gross: whole units (less one first, after the first run; one more
    // for a gross below 1), the cents, the whole units; no unsaved change
    // afterwards. 99.5 cents and more make the next whole unit.
    void bruttoSetzen(platform::Currency brutto, Bruttolauf lauf);

    // The single steps of the hand-over.
    void kvSatzSetzen(float prozent);
    void jahrSetzen(int jahr);
    void monatSetzen(int monat);
    void faktorSetzen(float faktor);
    void pflegeSetzen(bool kinderlos, int kinderUnter25);
    void kvZusatzSetzen(float prozent);
    // The window's own tax-class and child-allowance options.
    void steuerklasseWaehlen(int klasse);
    void kinderfreibetraegeWaehlen(double anzahl); // 0 ... 4.5 in halves

    // A panel's text as shown, and a money panel read back as every window
    // reads money texts (the suffix cut off).
    QString text(LohnFeld feld) const;
    double betrag(LohnFeld feld) const;
    // The payout as an amount.
    platform::Currency netto() const;

    // One recalculation with the inputs as they stand (the comparisons set
    // the engine's BAV inputs and then recalculate).
    void rechnen();
    // The additional health rate box as typed, to put it back afterwards.
    QString kvZusatzText() const;
    void kvZusatzTextSetzen(const QString& text);
    // What windows opened from the net-pay window take over: its enlarged
    // view, its print date and its icon.
    bool vergroessert() const;
    QString druckdatum() const;
    QIcon symbol() const;
    // A colour of the window's current scheme (0 ... 12).
    platform::OleColor farbe(int index) const;

    Lohn& fenster() const { return lohn_; }
    // False once the window unloaded itself (its load refused to start).
    bool geladen() const;
    void verbergen();
    // Unloads the window; the next use loads it again with its whole set-up.
    void entladen();
    // Recalculations the window has run since it was loaded.
    int rechenlaeufe() const;

private:
    Lohn& lohn_;
};

// The program's net-pay window; the first use loads it hidden.
LohnSteuerung lohnSteuerung();
// Unloads the window when it is loaded, so that the next use loads it
// afresh; loads nothing.
void lohnEntladen();

} // namespace netpay_window
