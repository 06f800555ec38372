#pragma once
// The calculation year and the values in force for it: Rechenjahrsetzen fills
// Jahresparameter for the net-pay calculation, WerteCashOrdnen the subset the
// input window shows, KommendesJahrLesen takes the next-period figures and
// the chamber-levy defaults from the settings file.
#include <QString>
#include <QStringList>

#include <cstdint>

namespace rules {

// Inputs of the year routines that the windows set.
struct Jahreseingaben {
    std::int16_t Rechtskreis = 0;   // region of the employee: 0 west, 1 east
    std::int16_t RechtskreisKV = 0; // region of the health and care ceilings
    std::int16_t RechtskreisRV = 0; // region of the pension and unemployment ceilings
    std::int16_t Knappschaft = 0;   // 1: pension insurance in the Knappschaft
    std::int16_t Landnummer = 0;    // Land within its region's list (east 0 = Berlin)
    std::int16_t DV363 = 0;         // 1: direct insurance under §3 Nr. 63 (tax-free)
    float PVSatz1996 = 0;           // care rate of the chosen month in 1996; 0 = not set
    std::int16_t SVPflicht = 1;     // 0: no social-insurance contributions at all
    // 0 switches the employee's contribution (or the Knappschaft extra rate) off
    float AVFaktor = 1;
    float PVFaktor = 1;
    float RVFaktor = 1;
    float KnappFaktor = 1;
};

Jahreseingaben& jahreseingaben();

// The values in force for the calculation year (rules::grundwerte().Rechenjahr).
struct Jahresparameter {
    float GrundfreibetragWert = 0;     // basic allowance (DM to 2001, euro from 2002)
    std::int16_t KinderFBHalb = 0;     // half child allowance per child and parent
    std::int16_t KinderFBvor1996 = 0;  // 1: child allowances inside the wage tax (1992-1995)
    float PVSatzMonat = 0;             // total care rate of the calculation month
    float SoliSatz = 0;                // solidarity surcharge in percent
    float JAEGMonat = 0;               // compulsory health-insurance limit per month
    std::int16_t Pauschsteuersatz = 0; // flat wage-tax rate in percent
    float SonderausgabenPausch = 0;    // annual special-expenses allowance
    float RVSatz = 0;                  // total rates in use (0 when switched off)
    float AVSatz = 0;
    float PVSatz = 0;
    float KnappZuschlag = 0; // Knappschaft extra rate in use
    float BBGRente = 0;      // monthly ceilings in use
    float BBGKranken = 0;
    float BBGPflege = 0;
    float BBGArbeitslos = 0;
    float Geringfuegigkeitsgrenze = 0; // monthly low-earner limit in use
};

Jahresparameter& jahresparameter();

// Next-period values and chamber-levy defaults read from the settings file.
struct Folgezeitraum {
    QString FolgeKinderFBHalb;
    QString FolgeKVSatz;
    QString FolgeFreiwKVBeitrag;
    QString FolgeAGErstattungKV;
    QString FolgeFreiwPVBeitrag;
    QString FolgeAGErstattungPV;
    QString FolgeSoliSatz;
    float KammerProzentVorgabe = 0;
    float KammerAbVorgabe = 0;
    float KammerMaxVorgabe = 0;
    // shared scratch lists of settings keys and defaults; entries 0 to 2 keep
    // the chamber-levy keys after KommendesJahrLesen
    QStringList IniSchluessel;
    QStringList IniVorgaben;
};

Folgezeitraum& folgezeitraum();

// Captions of the net-pay window that the year rules write. The window
// registers itself; without a registered window nothing is shown.
class LohnRegelAnzeige {
public:
    virtual ~LohnRegelAnzeige() = default;
    // The care-insurance label Bezeichnung21 goes back to black (1992-1994).
    virtual void Bezeichnung21Schwarz() = 0;
    // The panel Werbungskosten shows the employee expense allowance.
    virtual void WerbungskostenZeigen(const QString& caption) = 0;
};

void setLohnRegelAnzeige(LohnRegelAnzeige* anzeige);
LohnRegelAnzeige* lohnRegelAnzeige();

// The ceiling labels of the input window that WerteCashOrdnen writes.
class WerteCashAnzeige {
public:
    virtual ~WerteCashAnzeige() = default;
    virtual void Label18Setzen(const QString& caption) = 0; // beside "RV+AV"
    virtual void Label21Setzen(const QString& caption) = 0; // beside "KV+PV"
    virtual void Label24Setzen(const QString& caption) = 0; // beside "GKV-Versicherungspflichtgrenze"
};

// Sets Rechenjahr to `jahr` (year - 1900, 92 ... 126) and fills
// Jahresparameter from the year tables as the last SVWerteLaden left them,
// then reloads the tables for the current month. A year outside the tables
// raises the subscript error.
void Rechenjahrsetzen(std::int16_t jahr);

// The values the input window shows for its year `jahr` (106 ... 126) and
// the month Rechenmonat, after the tables of that month are loaded;
// `anzeige` may be null.
void WerteCashOrdnen(std::int16_t jahr, WerteCashAnzeige* anzeige);

// The monthly mini-job limit of the year code `jahr` (92 ... 126) and month
// `monat` for the region (0 west, 1 east), from the built-in tables of that
// month; pay up to it is a mini-job.
float MinijobGrenze(std::int16_t jahr, std::int16_t monat, int rechtskreis);

// A key of the settings file that KommendesJahrLesen reads, with the default
// it reads it with. The settings file's key table builds on these lists.
struct IniVorgabe {
    const char* name;
    const char* vorgabe;
};

namespace folge {
inline constexpr const char* Abschnitt = "folgender Zeitraum";
enum Index {
    KVA,
    KVN,
    RVA,
    RVN,
    RVB,
    AVB,
    PVB,
    GVA,
    GVN,
    HKFB,
    KVB,
    FB,
    AGE,
    FBP,
    AGEP,
    SOL,
    KNAPA,
    KNAPN,
    KNAZUA,
    KNAZUN,
    KNAZUP,
    FolgeAnzahl
};
inline constexpr IniVorgabe Schluessel[FolgeAnzahl] = {
    {"KVA", "4050"},   {"KVN", "4050"},   {"RVA", "5950"},   {"RVN", "5000"},   {"RVB", "18,9"},
    {"AVB", "3"},      {"PVB", "2,05"},   {"GVA", "450"},    {"GVN", "450"},    {"HKFB", "5888"},
    {"KVB", "14,6"},   {"FB", "0"},       {"AGE", "0"},      {"FBP", "0"},      {"AGEP", "0"},
    {"SOL", "5,5"},    {"KNAPA", "7300"}, {"KNAPN", "6150"}, {"KNAZUA", "450"}, {"KNAZUN", "450"},
    {"KNAZUP", "6,4"},
};
} // namespace folge

namespace kammer {
inline constexpr const char* Abschnitt = "Kammerbeitrag";
inline constexpr IniVorgabe Schluessel[3] = {{"Prozent", "0,15"}, {"ab", "0"}, {"maximal", "0"}};
} // namespace kammer

// Reads the sections folge::Abschnitt and kammer::Abschnitt of the settings
// file in Einstellungsordner into the 2007 slot of the year tables and into
// Folgezeitraum; sets IniDatei.
void KommendesJahrLesen();

} // namespace rules
