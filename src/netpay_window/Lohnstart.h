#pragma once
// What the net-pay window's load, its settings loader and its year switch keep
// program-wide, and the few services of windows above this folder that the
// load reaches through registered functions (the settings window Op, the
// income-profile loader, the end of the program).
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

namespace platform {
class Form;
}

namespace netpay_window {

struct Lohnstartwerte {
    // --- the load -------------------------------------------------------------
    QString Dezimalzeichen = QStringLiteral(",");
    std::int16_t OhneWarnungenVorgabe = 0; // the input window sets -1 before the window exists
    std::int16_t AGEffektAus = 0;
    std::int16_t Firmenausgabe = 0;
    QString Titelzusatz;
    std::int16_t Druckermerken = 0;
    QString Druckername;
    std::int16_t ZuschussAbfrage = -1;
    std::int16_t GKVAbfrage = 0;
    std::int16_t FolgejahrAbfrage = 0;
    std::int16_t VWLAbfrage = -1;
    std::int16_t Lohnfenstergross = -1; // 0: start with the enlarged layout
    int Lohnfensterhoehe = 0;           // twips at load, before any enlargement
    QString Druckdatumzusatz;
    std::int16_t Profilmarke = 0;
    std::array<std::int16_t, 2> Shellkennung{};
    QString Tabzeichen = QStringLiteral("\t");
    QString Einfilter;
    QString Startdatei;
    QString Passwortwert;     // the stored start password as its salted hash
    QString Passworteingabe;  // what the prompt returned
    QString Passwortgeprueft; // the stored value the right password was typed for
    QString Dateiname;        // the income profile in the window's title

    // --- the settings loader -----------------------------------------------------
    QString Fremdtrenner = QStringLiteral(".");
    QString Fortschrittstext;
    std::array<QString, 12> IniWerte{}; // start settings of a new calculation
    std::int16_t Randoben = 5;
    std::int16_t Randlinks = 20;
    std::int16_t Druckschriftgroesse0 = 11;
    std::int16_t Druckschriftgroesse = 11;
    QString Fusszeilenschalter;
    QString Fusszeilentext;
    std::array<QString, 4> Fusszeilen{};
    std::int16_t EuroInfoDruck = 0;
    QString U1Satz = QStringLiteral("0");
    QString U2Satz = QStringLiteral("0");
    QString BGSatz = QStringLiteral("0");
    float BGGrenzeEinstellung = 144000;
    std::array<QString, 6> Dateiliste{}; // 1 ... 5, newest first
    QString Dateiordner;
    QString Grafikordner;
    std::int16_t Profilformat = 5;
    std::int16_t UmwidmungLaeuft = 0;

    // --- the year switch -----------------------------------------------------------
    std::int16_t WechselAnpassen = -1; // convert amounts at the DM/euro border
    std::int16_t ProfilLadenAktiv = 0; // 1 while a profile is opened
    std::int16_t PVKinderCodeGemerkt = 0;
};

Lohnstartwerte& lohnstartwerte();

// Services above this folder. The three Op and end-of-program services are
// needed: a missing one is reported (platform::aufrufen). The others may stay
// empty: they then do nothing (or, for the password prompt, ask through the
// program's input box).
struct Lohnanbindung {
    std::function<void()> OpVerstecktLaden;   // load Op hidden and unload it
    std::function<void()> OpBAVSeiteZeigen;   // Op on its page 6, shown modally
    std::function<void()> ProgrammBeenden;    // end the program after an unload of Lohn
    std::function<QString()> Passwortabfrage; // the typed start password, "" when cancelled
    std::function<QString()> Befehlszeile;    // the program's command line
    std::function<void()> TabSchauEntladen;   // unload of the wage-tax table window
    std::function<void()> Vornach2Entladen;   // unload of the comparison window
    std::function<void()> VornachmitVWL;      // the before/after comparison
    std::function<void()> Hochrech_nackig;    // the route comparison from a net waiver
    std::function<void()> Historiensicht;     // the statistics over the years
    // Op shown modally with a caption on one of its tabs
    std::function<void(const QString& titel, int seite)> OpSeiteZeigen;
    std::function<void(std::int16_t&)> DateiablageSchalten;
    std::function<int()> Bildschirmhoehe; // twips; the primary screen when empty
    std::function<void()> Druckerwahl;    // the printer choice Form7, shown modally (needed)
    std::function<void()> Taschenrechner; // the program's pocket calculator (needed)
    std::function<void()> OpZeigen;       // Op shown modally as it stands (needed)
    // The captions of Op's check box Check3D2, label Bezeichnung27 and frame
    // Frame1, in this order; referring to Op loads it (needed)
    std::function<std::array<QString, 3>()> OpBeschriftungen;
    // The list of health insurers, modal over `fenster`; a chosen insurer's
    // additional rate goes to `uebernahme` (needed)
    std::function<void(platform::Form& fenster, std::function<void(float satz)> uebernahme)> Kassenliste;
};

Lohnanbindung& lohnanbindung();

// The start password, when the settings hold one (`gespeichert`, its stored
// hash): asks for it and checks it. True when the program may go on. A wrong
// entry is said, "Abbrechen" says nothing, and a stored value that cannot be
// checked is reported as an invalid setting; each gives false. With `merken`
// (the program's start) a value the right password was typed for is not
// asked again by the net-pay window's load.
bool StartkennwortPruefen(const QString& gespeichert, bool merken = false);

// Right-aligned in five characters; a longer text comes back whole.
QString Rechtsbuendig5(const QString& wert);
QString Rechtsbuendig5(double wert);

} // namespace netpay_window
