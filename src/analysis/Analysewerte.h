#pragma once
// Program-wide values of the analysis: the case entered in the input window
// (Falleingaben), what the program start keeps, the analysis settings read
// from the settings file, the values of the module window and of the
// compensation step that the start gives their first values, and the record
// of externally supplied values. One accessor per struct; each registers its
// reset.
#include "platform/Colors.h"
#include "platform/Currency.h"

#include <QDate>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <utility>

namespace analysis {

// The case of one employee as the input window's handlers store it.
struct Falleingaben {
    platform::Currency FallGeldvorteil{};    // monthly benefit in kind
    std::int16_t Falljahr = 0;               // year - 1900, 109 ... 126
    float FallKVSatz = 0;                    // general health rate in per cent
    std::int16_t FallStKlasse = 0;           // tax class 1 ... 6, 0 none chosen
    float FallKinderFB = 0;                  // child allowances 0, 0.5 ... 7
    float KiStSatz = 0;                      // church-tax rate of the Land
    double FallFaktor = 0;                   // factor of class IV, at most 1
    std::int16_t FallKinderlos = 0;          // 1: childless care surcharge
    std::int16_t PVSachsen = 0;              // 2: Sachsen care split, else 1
    std::int16_t Kirchensteuerpflicht = 0;   // 1: liable to church tax
    platform::Currency FallBrutto{};         // monthly gross
    std::int16_t AltBAVArt = 0;              // route of the existing BAV, -1 none
    std::int16_t AltBAVPauschAN = 0;         // 1: the employee bears the flat taxes
    platform::Currency AltBAVBetrag{};       // monthly payment into the existing BAV
    platform::Currency AltBAVZuschuss{};     // the employer's part of it
    std::int16_t ZuschussAuto = 0;           // 1: subsidies computed, 0: typed
    std::int16_t FallKVArt = 0;              // 3 computed, 0 typed
    std::int16_t IndividuellImmer = 0;       // 1: typed amounts in every month
    std::int16_t Berufsstatus = 0;           // 0 employee, 1 trainee, 2 SV-free director
    platform::Currency SteuerfreieBezuege{}; // tax-free supplements in the gross
    platform::Currency MonatsFreibetrag{};   // monthly tax allowance, may be negative
    std::int16_t FallLandgruppe = 0;         // copy of Rechtskreis
    std::int16_t FallLand = 0;               // copy of Landnummer
    std::int16_t PauschKiStFest = 0;         // 1: flat church tax whatever the membership
    std::int16_t FallPrivatKV = 0;           // 1: privately insured
    double FallPKPVBeitrag = 0;              // certified private health and care total
    QString Geburtsdatumtext;                // birth date as typed
    std::int16_t Geschlecht = 0;             // 0 woman, 1 man
    float FallKVZusatz = 0;                  // additional health rate in per cent
    std::int16_t FallPVKinder = 0;           // children under 25, 0 ... 5
    std::int16_t FallPVElternflag = 0;       // 1: not childless
    std::int16_t FallPVKinderCode = 0;       // children + parent flag, 0 childless
    std::int16_t PVKinderVorgabe = 0;        // children count last entered
    // Care values the input window keeps for the analysis besides the case.
    float PVKinderlosSatz = 0;     // childless surcharge (from July 2023 the code's value)
    std::int16_t PVKinderzahl = 0; // children under 25 of the care rules
    std::int16_t FallRVAufstocken = 0;
    std::int16_t FallGleitzoneAlt = 0; // 1: transition zone 800 to 850 under the 2012 rules
};

Falleingaben& falleingaben();

// What the birth-date rule finds wrong with `text` in the case's analysis
// month (Falljahr, Rechenmonat); empty when the date passes.
QString GeburtsdatumFehlerDesFalls(const QString& text);

// What the program start sets and the windows of the analysis share.
struct Programmwerte {
    std::int16_t XVKAusgabe = 0; // edition flag, always 0 here
    QString Programmtitel;
    QString Uebergabedatei;       // file of externally supplied values, "" none
    QString Titeldatei;           // end of the input window's caption
    QString Titelvorspann;        // front of it
    QString Dateiordner;          // start folder of the file dialogs
    QString Dateipfad;            // full path of the profile or data file last opened or saved
    QString ProfilSpeicherOrdner; // folder of the last profile saved from another window
    // An input of the case changed since the start, "Einträge Löschen", load or save.
    bool FallGeaendert = false;
    float Grafikfaktor = 0; // chart scale: 1.0 at 96 dpi, else 1.25
    std::int16_t ZusatzbeitragHinweisAn = 0;
    QString Tabzeichen;
    std::int16_t LandSpeichern = 0;
    std::int16_t KassenlisteVonEingabe = 0;
    // Places of the results and VWL cost windows when last closed (twips);
    // ErgebnisTop -1, VWLKostLeft/Top -1000: none kept.
    int ErgebnisTop = 0;
    int ErgebnisLeft = 0;
    int VWLKostLeft = 0;
    int VWLKostTop = 0;
    std::int16_t Fenstergross = 0; // -1: windows shown enlarged
    std::int16_t Zoomstufe = 0;    // 0 ... 2, factor (step + 5) / 4
    // Stored settings refused at the start and said to the user
    // ("XVK/Logomax=999"), so that none is said twice in a run.
    QStringList GemeldeteEinstellungen;
};

Programmwerte& programmwerte();

// The analysis settings of the settings file ("XVK", "Check"), read at start.
struct XVKEinstellungen {
    std::int16_t HintergrundAn = 0;
    std::int16_t KleinStandardAn = 0;
    float StandardKapitalzins = 0;
    float StandardRentenzins = 0;
    QString Firmenzeile;
    std::int16_t Kleinschriftgrad = 0;
    std::int16_t RentMinVorgabe = 0;
    std::int16_t GSGFTabelle = 0;
    std::int16_t VordergrundAn = 0;
    std::int16_t FarbZeigenAn = 0;
    std::int32_t Hintergrundfarbe = 0;
    QString Werteordnerpfad;
    QString Druckueberschrift;
    std::int16_t LogoMaximum = 0;
    std::int16_t LogoDruckAn = 0;
    std::int16_t LogoZeigAn = 0;
    std::int16_t AusgleichAn = 0;
    std::int16_t UnisexMannProzent = 0;
    std::int16_t UnisexFrauProzent = 0;
    std::int16_t UnisexAn = 0;
    std::int16_t OrdnerSpeichernAn = 0;
    QString Logodatei;
    QString Kleintext;         // the user's fine print ("klein.txt")
    QString Zusatzkleintext;   // the second fine print ("klein2.txt")
    QString Kleingedrucktes;   // the fine print printed
    float LogoVerhaeltnis = 0; // height / width of the logo last previewed
};

XVKEinstellungen& xvkEinstellungen();

// The module window's choices; the input window's start gives them their
// first values.
struct Modulwerte {
    std::int16_t UmwandlungAktiv = 0;
    platform::Currency UmwandlungBetrag{};
    std::int16_t UmwandlungBrutto = 0;
    std::int16_t VWLModulAktiv = 0;
    platform::Currency VWLGesamt{};
    platform::Currency VWLAGZuschuss{};
    std::int16_t VWLUebertragArt = 0;
    std::int16_t AGZuschussAktiv = 0;
    platform::Currency AGZuschussFix{};
    double AGZuschussProzent = 0;     // subsidy in per cent of the conversion
    std::int16_t AGZuschussBasis = 0; // 0 with, 1 without the VWL employer part
    std::int16_t BAVWegNeu = 0;       // route of the new BAV, -1 none chosen
    float AGAnteilProzent = 0;        // employer subsidy offered in per cent of the gross
    float AGSVAnteilProzent = 0;      // employer's share of the contribution rates
};

Modulwerte& modulwerte();

// Values of the compensation step that the start and the reset set.
struct Ausgleichswerte {
    std::int16_t RenteSchaetzen = 0; // 1: BAV pension estimated from the capital
    platform::Currency ProduktKapital{};
    platform::Currency ProduktRenteMonat{};
    platform::Currency Ueberschussbeteiligung{};
    QString Produkttext;
    std::int16_t GrenzsteuerIndex = 0;
    std::int16_t RenteMitIndex = 5; // "65"
    std::int16_t RentMinIndex = 0;
    float RentMinAbschlag = 0;
    float KapitalZins = 0;
    float RentenZins = 0;
};

Ausgleichswerte& ausgleichswerte();

// The hand-over record of externally supplied values.
inline constexpr int XMLWerteAnzahl = 34;
struct Uebergabe {
    std::int16_t XMLAuslassen = 0; // 1: the next take-over is skipped
    QString XMLName;               // customer name to show
    std::array<QString, XMLWerteAnzahl> XMLWerte{};
    QString XMLLogodatei; // logo path handed over
};

Uebergabe& uebergabe();

// What the start asks of the machine. Empty functions use the machine itself;
// tests put a fixed clock, screen or separators in their place.
struct Startumgebung {
    std::function<QDate()> Heute;
    std::function<QSize()> Bildschirm; // pixels
    // decimal and thousands separator of the user's number format
    std::function<std::pair<QString, QString>()> Trennzeichen;
    // the end of the program once its last window is gone
    std::function<void()> Programmende;
};

Startumgebung& startumgebung();

QDate heute();
// Where case files are offered until the user picks a folder of his own: a
// folder of the program's in the user's documents folder, made when missing
// (the settings folder is hidden from the file dialogs).
QString Falldateiordner();
// The folder a case-file dialog opens in: the remembered one while it is a
// folder, else Falldateiordner() (a folder that is gone would open the
// working folder and offer its last name as the file's).
QString Falldialogordner(const QString& gemerkt);
QSize bildschirmPixel();
int bildschirmHoeheTwips();

// The church-tax cap, flat and minimum church tax and the chamber levy of a
// Land in a year. The input window sets them when the Land is chosen; the
// scenario run sets them again for its case, since the net-pay window's load
// resets them to its start settings.
void Landeseinstellungen(std::int16_t rechtskreis, std::int16_t landnummer, std::int16_t jahr);

} // namespace analysis
