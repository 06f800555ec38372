#pragma once
// The analysis profile (".xvk"): one complete analysis case in two records
// of 53 and 33 fields in the sequential record format (Windows-1252, CR LF,
// quoted texts, numbers with "."). Texts taken from a text box are kept as
// the box shows them (German notation with a decimal comma).
//
// Opening reads and checks the whole file into an Analyseprofil before any
// window changes; a file that cannot be taken comes back as an error with a
// German message naming it.
#include "platform/Currency.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

namespace storage {

using platform::Currency;

inline constexpr const char* Profilfilter = "Analyseprofile (*.xvk)|*.xvk|";
inline constexpr int ProfilFelderSatz1 = 53;
inline constexpr int ProfilFelderSatz2 = 33;
// Record 2 field 1 when the file holds no product name.
inline constexpr const char* ProduktBezeichnungVorgabe = "Benennung einer produktspezifische Rente hier eingeben";

struct Analyseprofil {
    // Record 1: the input window (texts as typed), the module window, the
    // compensation view.
    QString KundenName;                          // 1
    std::int16_t MonatIndex = 0;                 // 2: 0 = January
    std::int16_t JahrIndex = 0;                  // 3: 0 = 2006
    QString BruVer;                              // 4
    QString FrZuschl;                            // 5
    QString Freibetrag;                          // 6: monthly tax allowance
    std::int16_t Steuerklasse = 0;               // 7: tax class - 1
    std::int16_t Kinderfreibetraege = 0;         // 8: child allowances x 2
    std::int16_t Kirchensteuer = 0;              // 9
    std::int16_t Berufsstatus = 0;               // 10
    std::int16_t PVZuschlag = 0;                 // 11: childless surcharge ticked
    std::int16_t KVSatzZehntel = 0;              // 12: health rate x 10
    QString VWLGesamtText;                       // 13
    QString VWLAGText;                           // 14
    std::int16_t AltBAVArt = 0;                  // 15
    QString BAValtges;                           // 16
    QString BAValtAG;                            // 17
    std::int16_t AGPauschal = 0;                 // 18: employer bears the flat taxes
    QString GKVName;                             // 19
    std::int16_t Rechtskreis = 0;                // 20
    std::int16_t Landnummer = 0;                 // 21
    std::int16_t Individuell = 0;                // 22
    std::int16_t Immer = 0;                      // 23
    QString FreiBeitrag;                         // 24
    QString Erstatt;                             // 25
    QString FreiPflege;                          // 26
    QString ErstPflege;                          // 27
    std::int16_t VWLModulAktiv = 0;              // 28
    std::int16_t UmwandlungAktiv = 0;            // 29
    QString UmwandlungText;                      // 30
    std::int16_t UmwandlungBrutto = 0;           // 31
    double AGZuschussProzent = 0;                // 32
    QString AGZuschussFixText;                   // 33
    std::int16_t AGZuschussAktiv = 0;            // 34
    std::int16_t BAVWegNeu = 0;                  // 35
    std::int16_t AGZuschussBasis = 0;            // 36: empty field -> 0
    std::int16_t VWLUebertragArt = 0;            // 37: empty field -> 0
    float GeldvorteilWert = 0;                   // 38
    std::int16_t PauschKiStFest = 0;             // 39
    std::int16_t FallRVAufstocken = 0;           // 40
    std::int16_t FallPrivatKV = 0;               // 41
    double FallFaktor = 1;                       // 42: 1 = no factor
    double FallPKPVBeitrag = 0;                  // 43
    QString Geburtsdatumtext;                    // 44
    std::int16_t Geschlecht = 0;                 // 45
    std::int16_t RenteMitIndex = 5;              // 46: empty field -> 5
    float KapitalZins = 0;                       // 47
    float RentenZins = 0;                        // 48
    std::int16_t RentMinIndex = 4;               // 49: empty field -> 4
    std::int16_t RenteSchaetzen = 1;             // 50: empty field -> 1
    Currency ProduktKapital;                     // 51
    Currency ProduktRenteMonat;                  // 52
    Currency Ueberschussbeteiligung;             // 53

    // Record 2
    QString ProduktBezeichnung = QString::fromUtf8(ProduktBezeichnungVorgabe); // 1: empty -> default
    std::int16_t GrenzsteuerIndex = 0;           // 2
    std::int16_t FallGleitzoneAlt = 0;           // 3
    float FallKVZusatz = 0;                      // 4
    std::int16_t UnisexAn = 0;                   // 5
    std::int16_t UnisexMannProzent = 0;          // 6
    QString FallPVKinder = QStringLiteral("0");  // 7: children count as text, empty -> "0"
    std::array<QString, 22> Reservetexte{};      // 8 - 29: written empty
    std::array<QString, 4> Kennwerte{};          // 30 - 33: the input window's four texts, else empty

    bool operator==(const Analyseprofil&) const = default;
};

// The four texts the input window writes into record 2 fields 30 to 33.
std::array<QString, 4> eingabefensterKennwerte();

struct Profilergebnis {
    std::optional<Analyseprofil> profil;
    QString meldung; // German, names the file; empty on success
    bool ok() const { return profil.has_value(); }
};

// Reads and checks the whole file: both records with their exact number of
// fields, every number where a number belongs and within what its control
// takes. Empty fields take the
// defaults of the members above.
Profilergebnis analyseprofilLesen(const QString& pfad);
Profilergebnis analyseprofilAusBytes(const QByteArray& bytes, const QString& pfad);

// Both records as the file holds them (a double quote in a text becomes an
// apostrophe).
QByteArray analyseprofilBytes(const Analyseprofil& p);
// Every text of the profile, for the check of what the file cannot hold.
QStringList analyseprofilTexte(const Analyseprofil& p);
// Creates or replaces the file; the old file stays when writing fails.
// Returns an empty text on success, else a German message naming the file.
QString analyseprofilSchreiben(const QString& pfad, const Analyseprofil& p);

} // namespace storage
