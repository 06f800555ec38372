#pragma once
// The income profile (".ein"), the data file shared with the net-pay product:
// two records of 99 and 31 fields in the sequential record format
// (Windows-1252, CR LF, quoted texts, numbers with "."). Older files hold only
// the first 89, 80 or 59 fields of record 1.
//
// Opening reads and checks the whole file into an Einkommensprofil before
// anything of the window changes; a file that cannot be taken comes back as an
// error with a German message naming it.
#include "platform/Currency.h"
#include "platform/RecordFile.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

namespace storage {

using platform::Currency;
using platform::RecordField;

inline constexpr const char* Einfilter = "Einkommen-Dateien (*.ein)|*.ein|";
inline constexpr int FelderSatz1 = 99;
inline constexpr int FelderSatz2 = 31;

// Every field of both records, named after the variable it is written from.
// Member defaults are the values of a new, reset profile where the file
// carries them unchanged.
struct Einkommensprofil {
    // Record 1
    Currency Rechenbrutto;                   // 1
    float Kinderzahl = 0;                    // 2
    std::int16_t LStKlasse = 0;              // 3
    float Kirchensteuersatz = 0;             // 4
    float KappungSatz = 0;                   // 5
    float ProfilReserve6 = 1;                // 6
    std::int16_t PVAufteilung = 0;           // 7
    std::int16_t ProfilReserve8 = 0;         // 8
    std::int16_t Rechtskreis = 0;            // 9
    float BBGRente = 0;                      // 10
    std::int16_t VWLEnthalten = 0;           // 11
    std::int16_t ProfilReserve12 = 0;        // 12
    float BBGKranken = 0;                    // 13
    float RVSatz = 0;                        // 14
    float AVSatz = 0;                        // 15
    float PVSatz = 0;                        // 16
    float KVSatz = 0;                        // 17
    std::int16_t ProfilReserve18 = 0;        // 18
    float Geringfuegigkeitsgrenze = 0;       // 19
    float Jahresfreibetrag = 0;              // 20
    float VLUeberweisung = 0;                // 21
    float VLArbeitgeberanteil = 0;           // 22
    std::int16_t BesondereLStTabelle = 0;    // 23
    QString ProfilReserve24;                 // 24
    float KVErstattung = 0;                  // 25
    float FreiKVBeitrag = 0;                 // 26
    std::int16_t ProfilReserve27 = 0;        // 27
    QString Kommentartext;                   // 28
    std::int16_t Druckvariante = 0;          // 29
    std::int16_t Ueber64 = 0;                // 30
    float Versorgungsbezug = 0;              // 31
    std::int16_t SVPflicht = 0;              // 32
    QString Kopfzeile1;                      // 33
    QString Kopfzeile2;                      // 34
    std::int16_t Profilmarke = 0;            // 35
    float FreiPVBeitrag = 0;                 // 36
    float PVErstattung = 0;                  // 37
    QString ProfilID;                        // 38
    float SteuerfreiBetrag = 0;              // 39
    float SVBruttoAbweichend = 0;            // 40
    float DirektVersBetrag = 0;              // 41
    float GeldvorteilWert = 0;               // 42
    std::int16_t DVZahlart = 0;              // 43
    float PauschKiStSatz = 0;                // 44
    std::array<float, 3> NettoBeAbzuege{};   // 45, 46, 58
    std::int16_t PauschKiStPflicht = 0;      // 47
    std::int16_t AGUebernahmeAus = 0;        // 48
    QString SteuerfreiText;                  // 49
    QString NettoAbzug1Text;                 // 50
    QString NettoAbzug2Text;                 // 51
    std::int16_t Landnummer = 0;             // 52
    std::int16_t ImmerDaAn = 0;              // 53
    QString Monatstext;                      // 54
    QString Zeile43Zusatz;                   // 55
    std::int16_t SVBruttoAbweichendAn = 0;   // 56
    QString NettoAbzug3Text;                 // 57
    float Einmalzahlung = 0;                 // 59
    std::int16_t Rechenjahr = 0;             // 60
    float SoliSatz = 0;                      // 61
    std::int16_t KVArt = 0;                  // 62
    std::int16_t KonstSteuersatzAn = 0;      // 63
    RecordField BGSatz;                      // 64 (variant: keeps its kind)
    RecordField U1Satz;                      // 65
    RecordField U2Satz;                      // 66
    std::int16_t SVTage = 0;                 // 67
    float SVBruttoBisher = 0;                // 68
    float AVBruttoBisher = 0;                // 69
    float RVBruttoBisher = 0;                // 70
    float AltKVSatz = 0;                     // 71
    float SteuerBruttoBisher = 0;            // 72
    float EinmalBisher = 0;                  // 73
    std::int16_t Rechenmonat = 0;            // 74
    std::int16_t Maerzklausel = 0;           // 75
    std::int16_t EZVariante = 0;             // 76
    std::int16_t Pauschsteuersatz = 0;       // 77
    float KonstSteuersatz = 0;               // 78
    std::int16_t OhneSoli = 0;               // 79
    std::int16_t Knappschaft = 0;            // 80
    std::int16_t MiniJobSteuerArt = 0;       // 81
    std::int16_t MiniJobSVArt = 0;           // 82
    std::int16_t RVAufstocken = 0;           // 83
    std::int16_t MiniJobRegel = 0;           // 84
    std::int16_t RechtskreisKV = 0;          // 85
    std::int16_t RechtskreisRV = 0;          // 86
    std::int16_t BAVWeg = 0;                 // 87
    std::int16_t DVBegrenzt = 0;             // 88
    std::int16_t GleitzoneRegel = 0;         // 89
    std::int16_t PVKinderCode = 0;           // 90
    std::int16_t DV363 = 0;                  // 91
    float SteuerfreiBAV = 0;                 // 92
    float SteuerfreiDV = 0;                  // 93
    std::int16_t ZusageNach2004 = 0;         // 94
    std::int16_t PKPFNurSteuerfrei = 0;      // 95
    std::int16_t BAVNurSteuerfrei = 0;       // 96
    float SVFreiBetrag3 = 0;                 // 97
    float BAVSVFrei = 0;                     // 98
    QString Endmarke = QStringLiteral("33"); // 99: always written as "33"

    // Record 2
    std::int16_t VersorgungsbeginnIndex = 0;         // 1
    std::int16_t GeburtsjahrIndex = 0;               // 2
    Currency SonderVersorgung;                       // 3
    Currency JanuarVersorgung;                       // 4
    std::array<Currency, 4> ProfilBetraegeA{};       // 5-7: elements 0..2
    std::array<Currency, 4> ProfilBetraegeB{};       // 8-11: elements 0, 0, 1, 2
    std::int16_t ProfilReserveB12 = 0;               // 12
    std::int16_t Profilformat = 5;                   // 13
    std::int16_t InsolvenzFrei = 0;                  // 14
    double FaktorKlasse4 = 0;                        // 15
    std::int16_t PrivatKV = 0;                       // 16
    double PrivatKVPVBeitrag = 0;                    // 17
    std::int16_t SVFreiModus = 0;                    // 18
    std::int16_t GleitzoneAlt = 0;                   // 19
    float KVZusatzsatz = 0;                          // 20
    QString ProfilReserveB21;                        // 21
    QString VergleichName;                           // 22
    std::int16_t VergleichKopfMerken = 0;            // 23
    QString VergleichKopftext;                       // 24
    float KammerProzent = 0;                         // 25
    std::int16_t AltersrentenBezieher = 0;           // 26
    std::array<RecordField, 31> ProfilZusatzwerte{}; // 27-31: elements 24, 26, 27, 28, 29

    bool operator==(const Einkommensprofil&) const;
};

// Layout of a file: the fields of record 1 it holds (99 = current, with
// record 2), 89, 80 or 59.
enum class Einkommenslayout { Aktuell = 99, Felder89 = 89, Felder80 = 80, Felder59 = 59 };

enum class Einlesefehler {
    Keiner,
    NichtLesbar,     // missing, no access, or a text that never ends
    Korrupt,         // field 1 longer than 12 characters
    Unvollstaendig,  // the file ends before the fields of its layout
    Ungueltig,       // a field that does not hold the kind of value its place needs
    Veraltet,        // year 0 and none of the older layouts fits
    KeineDatendatei, // binary content: some other kind of file
};

struct Einleseergebnis {
    std::optional<Einkommensprofil> profil;
    Einkommenslayout layout = Einkommenslayout::Aktuell;
    // Current layout whose field 99 is empty or 0 (the callers' BAV notice).
    bool ohneEndmarke = false;
    Einlesefehler fehler = Einlesefehler::Keiner;
    int fehlernummer = 0;       // the run-time error behind the failure
    QString eingelesenesBrutto; // field 1 as read (for the corrupt-data message)
    QString meldung;            // German, names the file; empty on success

    bool ok() const { return profil.has_value(); }
};

// Reads the file in any layout. Fields an older layout lacks keep the values
// of `grundlage` (the reset values the caller fills in), except fields 63,
// 77, 78, 79 and record 2 field 20, which then count as 0. The 59-field layout
// also gets Knappschaft 0, the year 1998, and SVPflicht 1 with the general
// wage-tax table.
Einleseergebnis einkommensdateiLesen(const QString& pfad, const Einkommensprofil& grundlage = {});
// The load of a file named at start takes the current layout only.
Einleseergebnis einkommensdateiLesenAktuell(const QString& pfad, const Einkommensprofil& grundlage = {});

// Both records as the file holds them (texts with a double quote get an
// apostrophe in its place).
QByteArray einkommensdateiBytes(const Einkommensprofil& p);
// Creates or replaces the file; the old file stays when writing fails.
// Returns an empty text on success, else a German message naming the file.
QString einkommensdateiSchreiben(const QString& pfad, const Einkommensprofil& p);
// Every text of the profile, for the check of what the file cannot hold.
QStringList einkommensprofilTexte(const Einkommensprofil& p);

// Field 90 of record 1, the care-insurance children code as the writer keeps
// it: 0 = childless surcharge, 1 = parent without children under 25,
// 2 and up = parent with (code - 1) children under 25. Every reader maps it
// through these two.
inline bool pvKinderlosAusCode(std::int16_t code) {
    return code == 0;
}
inline int pflegeKinderAusCode(std::int16_t code) {
    return code > 0 ? code - 1 : 0;
}

} // namespace storage
