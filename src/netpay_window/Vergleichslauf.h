#pragma once
// What the comparisons and commands of the net-pay window share: the
// questions and refusals they ask and show, the lock that keeps other
// commands out while a search or series runs, the remembered case they put
// back, and the runs that compute one contribution through each BAV route.
#include "engine/Lohnwerte.h"

#include <QString>
#include <cstdint>
#include <optional>

class QWidget;

namespace netpay_window {

// "DM" before 2002, else "EUR" or "€" as the euro display setting says.
QString Waehrungswort();
// An amount as the prompts offer it: two decimals, no thousands separator.
QString Festformat(double wert);
// Asks until the answer is a number; nothing when the answer is empty.
// `eingabe` receives the answer as typed.
std::optional<double> ZahlErfragen(const QString& frage, const QString& titel, const QString& vorgabe,
                                   QString* eingabe = nullptr);

// The refusals of the BAV commands. Each shows its message and returns true
// when the case does not allow the command.
// December 2015 mixes in the retroactive tax cut; the message only with warnings on.
bool Dezember2015Ablehnen();
bool Klasse6Ablehnen(int symbol);
bool BruttoUeber30000Ablehnen(int symbol);
bool OhneBruttoAblehnen();
bool EinmalzahlungAblehnen();
// A tax-free BAV amount or a second net deduction already in the case. A
// negative deduction counts too: every route replaces it.
bool BAVEingetragenAblehnen();
bool SVBruttoVorgabeAblehnen();
bool DirektversicherungAblehnen();

// Notices that do not stop a command: the contribution takes the gross below
// the health-insurance limit; a contribution above a tenth of the gross
// before 2005 (with warnings on).
void KVGrenzeHinweis(double brutto, double beitrag);
void ZehnProzentHinweis(double beitrag, double brutto, const QString& anlage, int symbol);

// The window takes no other command while a search or a series runs: a second
// command would change the inputs under it.
class Lohn;

class Suchsperre {
public:
    Suchsperre(QWidget& fenster, int& zaehler);
    // The net-pay window's own lock.
    explicit Suchsperre(Lohn& lohn);
    ~Suchsperre();
    Suchsperre(const Suchsperre&) = delete;
    Suchsperre& operator=(const Suchsperre&) = delete;

private:
    QWidget& fenster_;
    int& zaehler_;
    bool warAn_ = true;
};

// The case as it stands: every engine input, the year, the health rates and
// the additional rate as typed. `zuruecksetzen` puts them back, the gross
// into the window's controls, and recalculates.
class Eingabenstand {
public:
    Eingabenstand();
    void zuruecksetzen() const;
    const engine::Lohneingaben& eingaben() const { return eingaben_; }
    std::int16_t jahr() const { return jahr_; }

private:
    engine::Lohneingaben eingaben_;
    std::int16_t jahr_ = 0;
    std::int16_t vorJahr2015_ = 0;
    float kvSatz_ = 0;
    float kvZusatz_ = 0;
    QString kvZusatzText_;
};

// The route runs. Each sets the engine's BAV inputs for one way of paying the
// monthly contribution `v` and recalculates.
// Direct insurance under § 40b paid with the pay: flat-taxed at 20 % up to
// the year's limit (250 / 284 DM, 146 €), the rest out of the taxed pay.
void Dv40bRechnen(double v);
// The same out of a gross reduced by the contribution (`brutto` before it).
void Dv40bAusBruttoRechnen(double v, double brutto);
// Tax-free out of the pay, carried out of the net: U-Kasse (1), LAZ account (2).
void AusDemNettoRechnen(double v, std::int16_t weg);
// The contribution paid out of the taxed net pay (the reference).
void NettoReferenzRechnen(double v);
// Pensionskasse or DV § 3 Nr. 63: tax-free up to 4 % plus `aufstockung`, the
// rest flat-taxed before 2005; SV-free up to 4 %.
void PensionskasseRechnen(double v, double aufstockung);
// Pensionsfonds before 2005: tax- and SV-free up to 4 %.
void PensionsfondsRechnen(double v);

// The route comparison of one contribution: the reference (column 7) and
// every route, each collected into its column. Vergleichsmodus must be 0.
void WegeRechnen(double v, double aufstockung);

} // namespace netpay_window
