#pragma once
// Program-wide values of the net-pay recalculation `Lohnrechnen`.
//
// `Lohneingaben` holds what the windows (the net-pay window's handlers, the
// settings window Op, the scenario run, the profile loaders) store before they
// drive the recalculation; `Lohnergebnisse` holds what the stages write and
// other windows read back afterwards. Values owned by the year and tariff
// rules (Rechenjahr, Rechenmonat, the year tables and year parameters, the
// case attributes that rule routines read such as LStKlasse or KVSatz) live in
// src/rules and are not repeated here: rules::grundwerte() (Rechenjahr,
// Rechenmonat), rules::jahreseingaben() (Rechtskreis, Landnummer, DV363 ...),
// rules::jahresparameter() (rates, ceilings, SoliSatz, Pauschsteuersatz ...),
// rules::beitragswerte() (KVSatz, KVZusatzsatz, PVZuschlag, PVZuschlagAn,
// KVSonderbeitrag, FreiKVBeitrag ...), rules::steuerpauschalen()
// (MindestKirchensteuer, WKPauschbetrag), rules::steuerwerte() (LStKlasse,
// OhneZusatztabelle, FaktorKlasse4, EntlastungsbetragKl2, Versorgungsbezug,
// PVKinderlos).
//
// Tests start from a clean state by assigning fresh structs:
//   engine::lohneingaben() = {}; engine::lohnergebnisse() = {};
#include "platform/Currency.h"

#include <QString>
#include <array>
#include <cstdint>

namespace engine {

struct Lohneingaben {
    // --- gross and tax card ---------------------------------------------------
    double Bruttowert = 0;                // the gross as entered; used when above 30000.99
    std::int16_t BesondereLStTabelle = 0; // 1 = special table (no statutory pension)
    float Kinderzahl = 0;                 // child allowances counted (0.5 steps)
    std::int16_t KinderFBAbzug = 0;       // 1 = child allowances reduce the wage tax itself
    float KlassenGrundfreibetrag = 0;     // basic allowance of the class (display only)
    platform::Currency Jahresfreibetrag{}; // annual allowance from the tax card
    std::int16_t KonstSteuersatzAn = 0;   // constant-tax-rate mode
    float KonstSteuersatz = 0;            // its rate as a fraction
    std::int16_t OhneSoli = 0;            // profile flag behind the check box OhnSol

    // --- tax-free amounts, benefits, VWL, direct insurance --------------------
    platform::Currency GeldvorteilWert{};  // monthly benefit in kind
    platform::Currency SteuerfreiBetrag{}; // monthly amount free of wage tax
    platform::Currency SteuerfreiBAV{};    // tax-free BAV (U-Kasse, PK, PF)
    platform::Currency SteuerfreiDV{};     // tax-free direct insurance
    std::int16_t VWLEnthalten = 0;         // 1 = employer VWL share paid on top of the gross
    platform::Currency VLArbeitgeberanteil{}; // employer's VWL share per month
    platform::Currency VLUeberweisung{};      // VWL saving transferred out of the net pay
    platform::Currency DirektVersBetrag{};    // monthly direct-insurance contribution
    std::int16_t DVBegrenzt = 0;           // 1 = limited to the flat-tax limit
    std::int16_t DVZahlart = 0;            // 0 in addition / out of a one-off payment, 1 out of the pay
    platform::Currency PKPauschalteil{};   // flat-taxed part of a Pensionskasse (to 2004)
    std::int16_t Pauschal40bGrenze = 146;  // monthly limit of the flat-taxed contribution
    float PauschKiStSatz = 0;              // flat church-tax rate in per cent
    std::int16_t PauschsteuerAN = 0;       // 1 = the employee bears the flat taxes
    std::int16_t PauschKiStPflicht = 1;    // 1 = flat church tax is due
    std::int16_t AlteMinijobRegeln = 0;    // 1 before April 1999
    // signed net additions (negative = deduction)
    std::array<platform::Currency, 3> NettoBeAbzuege{};
    QString NettoAbzug1Text = QStringLiteral("Netto-Be-/Abzug 1:");
    QString NettoAbzug2Text = QStringLiteral("Netto-Be-/Abzug 2:");
    QString NettoAbzug3Text = QStringLiteral("Netto-Be-/Abzug 3:");

    // --- church tax and chamber levy ------------------------------------------
    float Kirchensteuersatz = 0; // per cent, 0 = not a church member
    float KappungSatz = 0;       // cap in per cent of the taxable income, 0 = none
    float KammerProzent = 0;     // chamber levy (Bremen, Saarland)
    float KammerAb = 0;
    float KammerMax = 0;

    // --- pensions and old-age relief ------------------------------------------
    std::int16_t Ueber64 = 0;
    std::int16_t VersorgungsbeginnIndex = 0;
    std::int16_t GeburtsjahrIndex = 0;
    platform::Currency SonderVersorgung{};
    platform::Currency JanuarVersorgung{};

    // --- one-off payment --------------------------------------------------------
    platform::Currency Einmalzahlung{};
    std::int16_t EZVariante = 0; // 0 by months, 1 by the year so far
    platform::Currency SteuerBruttoBisher{};
    platform::Currency EinmalBisher{};
    std::int16_t Maerzklausel = 0;
    std::int16_t SVTage = 0;
    platform::Currency SVBruttoBisher{};
    platform::Currency RVBruttoBisher{};
    platform::Currency AVBruttoBisher{};
    float AltKVSatz = 0;
    // A one-off payment entered as net and found by raising the monthly
    // gross: -1 while it is in force (the employer costs then read its shares
    // from the bracketed one-off panels), and the net amount asked for.
    std::int16_t NettoEinmalAktiv = 0;
    double NettoEinmalBetrag = 0;

    // --- mini jobs, transition zone --------------------------------------------
    std::int16_t MiniJobRegel = 1;     // non-zero = rules on
    std::int16_t MiniJobSteuerArt = 0; // 2 = "Pauschalsteuer 20% (AG)"
    std::int16_t MiniJobSVArt = 0;     // 0 ... 5
    std::int16_t GleitzoneRegel = 1;   // non-zero = rules on
    std::int16_t GleitzoneAlt = 0;
    std::int16_t RVAufstocken = 0;
    std::int16_t KurzfristAn = 0;

    // --- contribution settings --------------------------------------------------
    platform::Currency SVBruttoAbweichend{}; // contribution gross given instead of the computed one
    std::int16_t SVBruttoAbweichendAn = 0;
    std::int16_t BAVWeg = 0; // 0 none, 1 U-Kasse, 2 LAZ, 3 PK/DV 3.63, 4 PF
    platform::Currency AGZuschussBAV{};
    std::int16_t BAVNurSteuerfrei = 0;
    std::int16_t PKPFNurSteuerfrei = 0;
    std::int16_t ImmerDaAn = 0;
    std::int16_t KVArt = 0; // kind of the voluntary/private health insurance
    std::int16_t AltersrentenBezieher = 0;

    // --- employer levies --------------------------------------------------------
    double U1Satz = 0;
    double U2Satz = 0;
    double BGSatz = 0;
    float BGGrenze = 144000;
    std::int16_t InsolvenzFrei = 0;
    std::int16_t EinmalKlammerAnsicht = 0;

    // --- window-wide switches ---------------------------------------------------
    std::int16_t Serienlauf = 0;    // 1 while a series runs: no pie chart
    std::int16_t OhneWarnungen = 0; // -1 = warnings of the net-pay window off
    std::int16_t EuroInfoAn = 0;
    std::int16_t KindergeldAlsAbzug = 0;
    std::int16_t Farbschema = 0;

    // --- kept by the settings window Op, the year switch and the data files ----
    float Aufstockung63Jahr = 1800;      // extra tax-free amount under §3 Nr. 63 per year
    float Aufstockung63Monat = 150;      // the same per month
    std::int16_t ZusageNach2004 = 0;     // 1 = pension promise given after 2004
    platform::Currency BAVSVFrei{};      // SV-free part of the BAV route
    platform::Currency SVFreiBetrag3{};  // SV-free part of the direct insurance
    platform::Currency VLArbeitgeberanteilAnders{}; // employer VWL share typed as "anderer Wert"
    float KVSatzGemerkt = 0;             // last non-zero health rate
    float KVZusatzsatzGemerkt = 0;       // additional health rate kept during short-term employment
    std::int16_t SVFreiModus = 0;        // 2 = all contribution rates zero
    std::int16_t ProfilGeaendert = 0;    // 1 = an input changed since the data file was read or saved
    QString SteuerfreiText = QStringLiteral("davon steuerfrei im Monat:");
};

Lohneingaben& lohneingaben();

struct Lohnergebnisse {
    // --- stage 1 to 6: year set-up and taxable income ---------------------------
    std::int16_t KinderFBFaktor = 2;
    std::int16_t SonderausgabenFaktor = 1;
    platform::Currency BAVBetrag{};
    platform::Currency PauschalBasis{};
    platform::Currency Rechenbrutto{};
    platform::Currency SteuerfreiSumme{};
    platform::Currency SteuerbruttoMonat{};
    platform::Currency StpflMonatslohn{};
    float KammerbeitragMonat = 0;
    float VersorgungsfreibetragMonat = 0;
    float JahresArbeitslohn = 0;
    float ZvELohnsteuer = 0;
    float ZvEMitKindern = 0;
    double Vorsorgepauschale1 = 0; // VSP1
    double Vorsorgepauschale2 = 0; // VSP2, on the wage raised by 1200

    // --- stage 7 to 9: taxes -----------------------------------------------------
    double LohnsteuerWert = 0; // the month's wage tax (one-off part included)
    double Massstabsteuer = 0;
    double SoliBetrag = 0;
    double Kirchensteuer = 0;
    float EinmalLohnsteuer = 0;
    float EinmalSoli = 0;
    float EinmalKirchensteuer = 0;
    float Grenzsteuersatz = 0;
    float EinmalKinderFB = 0;
    float EinmalJahressteuer = 0;
    int Grenzbalken = 0; // fill percentage of the marginal-rate bar

    // --- stage 10 to 13: employee contributions ----------------------------------
    platform::Currency SVBruttoMonat{};
    double KVBeitragAN = 0;
    double RVBeitragAN = 0;
    double AVBeitragAN = 0;
    double PVBeitragAN = 0;
    platform::Currency SVBruttoTatsaechlich{};
    platform::Currency GleitzoneEntgelt{};
    platform::Currency GleitzoneBemessung{};
    platform::Currency GleitzoneANBasis{};
    platform::Currency GleitzoneAGAnteilKV{};
    platform::Currency GleitzoneAGAnteilRV{};
    platform::Currency GleitzoneAGAnteilAV{};
    platform::Currency GleitzoneAGAnteilPV{};
    float GleitzoneObergrenze = 0;
    double LAZKosten = 0;
    float EinmalKVBeitrag = 0;
    float EinmalRVBeitrag = 0;
    float EinmalAVBeitrag = 0;
    float EinmalPVBeitrag = 0;
    float EinmalSVpflichtigKV = 0;
    float EinmalSVpflichtigRV = 0;
    float EinmalSVpflichtigAV = 0;

    // --- employer costs ----------------------------------------------------------
    float InsolvenzUmlagesatz = 0;
    float AGAnteilKV = 0;
    float AGAnteilRV = 0;
    float AGAnteilAV = 0;
    float AGAnteilPV = 0;
    float AGPauschalsteuer = 0;
    float AGSatzRV = 0;
    float AGSatzAV = 0;
    float AGSatzRVVorjahr = 0;
    float AGSatzAVVorjahr = 0;
    float ANAnteilKV = 0;
    float ANAnteilRV = 0;
    float ANAnteilAV = 0;
    float ANAnteilPV = 0;
    float AGEinmalKV = 0;
    float AGEinmalRV = 0;
    float AGEinmalAV = 0;
    float AGEinmalPV = 0;
    float ANAnteilSumme = 0;
    float AGAnteilSumme = 0;
    float SVBeitragSumme = 0;
    std::array<float, 9> EinmalUebersicht{};
    double UmlageU1 = 0;
    double UmlageU2 = 0;
    double UmlageU3 = 0;
    double BGBeitrag = 0;
    double UmlageU1Einmal = 0;
    double UmlageU2Einmal = 0;
    double UmlageU3Einmal = 0;
    double BGBeitragEinmal = 0;
    float KammerbeitragEinmal = 0;
    float AGPauschalsteuerEinmal = 0;
    float PauschsteuerANLaufend = 0;
    float PauschsteuerANEinmal = 0;

    // --- stage 14 to 16: net pay and personnel costs -------------------------------
    float SoliMonat = 0;
    float PauschalsteuerGesamt = 0;
    float PauschsteuerANBetrag = 0;
    float SonstigeZuAbzuege = 0;
    platform::Currency EinmalNetto{};
    double NettoWert = 0;
    double NettoVorZuAbzuegen = 0;
    platform::Currency GesamtbruttoMonat{};
    double Personalkostenwert = 0;
    float Nettoquote = 0;
    double Nettobalken = 0; // fill percentage of the net-pay bar
    std::array<QString, 11> Tortenwerte{};
};

Lohnergebnisse& lohnergebnisse();

} // namespace engine
