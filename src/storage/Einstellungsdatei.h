#pragma once
// The settings file "bruvanta.ini" shared with the net-pay product: where it
// lives, how the first start prepares it, and every section and key with its
// default, read buffer and conversion. Readers and writers go to the file at
// each call; nothing is cached.
//
// The user's folder is the XDG configuration folder + "/Bruvanta" (in place of
// the application-data folder of the registry); the program folder is
// read-only and holds the delivered "bruvanta.ini" and "klein2.txt".
#include "rules/Rechenjahr.h"

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace storage {

inline constexpr const char* IniName = "bruvanta.ini";

// The user's settings folder: XDG configuration folder + "/Bruvanta".
QString benutzerEinstellungsordner();
QString iniPfadIn(const QString& ordner);
QString datenordnerIn(const QString& ordner);

struct ErststartErgebnis {
    bool ersterStart = false;   // "Warnungen" / "Wechsel" was missing (or 99)
    bool iniKopiert = false;    // the program folder's file became the user's file
    bool klein2Kopiert = false; // the program folder's "klein2.txt" was copied
};

// The input window's locating step. A missing user file is replaced by the
// program folder's copy; an existing user file only gains the missing
// "Warnungen" keys (and "XVK" / "Werteordner" when it has none), so the
// user's settings stay. The settings file with the mark that the first start
// is done comes last, in one piece; the data folder and "klein2.txt" come
// before it, and any start that finds them missing puts them in place.
// Sets Einstellungsordner, IniDatei and Datenordner of rules::grundwerte().
// `nachSchritt` is called after each step that changed something, with its
// name (tests end the process there).
ErststartErgebnis einstellungenVorbereiten(const QString& benutzerOrdner, const QString& programmOrdner,
                                           const std::function<void(const char*)>& nachSchritt = {});
// The same with the XDG folder and the program's own folder.
ErststartErgebnis einstellungenVorbereiten();

// Why the user's settings file cannot be read ("keine gewöhnliche Datei",
// "zu groß …"); empty when it is readable or missing.
QString einstellungsdateiUnlesbar(const QString& pfad);
// The message that ends a start whose settings file cannot be read: it
// names the file, the reason and the way out.
QString einstellungsdateiUnlesbarMeldung(const QString& pfad, const QString& grund);

// The net-pay window's lookup: "Warnungen" / "Warnen" missing (99) in the
// user's file sends every later access to the program folder's file. Sets
// Einstellungsordner and IniDatei of rules::grundwerte().
void nettofensterEinstellungenFinden(const QString& benutzerOrdner, const QString& programmOrdner);
void nettofensterEinstellungenFinden();

// ---- Keys ------------------------------------------------------------------

enum class Umwandlung {
    Text,     // taken as read
    Ganzzahl, // 16-bit integer by the locale, halves to even
    Lang,     // 32-bit integer by the locale
    Dezimal,  // 32-bit float by the locale's decimal separator
};

struct Schluessel {
    const char* abschnitt; // UTF-8
    const char* name;      // UTF-8
    // UTF-8; nullptr where the default is computed at the time of reading
    // (the caller passes it): "XVK"/"Werteordner", "Starteinstellungen"/"Drucker",
    // "Ordner"/"Daten" and "Grafiken".
    const char* vorgabe;
    int puffer; // a value keeps at most puffer - 1 characters
    Umwandlung umwandlung = Umwandlung::Text;
    bool leerAlsNull = false; // a value read empty becomes "0"
    // Decimal-separator repair of values at least this long (0 = none).
    int reparaturAbLaenge = 0;
};

// Replaces the first "." or "," that is not the user's decimal separator by it.
QString dezimalzeichenReparieren(const QString& wert);
// Whole numbers as the file keeps them: plain digits. Decimals are written as
// platform::str of the single (locale separator, as few decimals as needed).
QString zahlText(std::int32_t wert);

class Einstellungsdatei {
public:
    // The file named by rules::grundwerte().IniDatei at the time of each call.
    Einstellungsdatei() = default;
    explicit Einstellungsdatei(QString pfad) : pfad_(std::move(pfad)) {}

    QString pfad() const;

    // The value as the key's row says: cut to its buffer, empty -> "0" and the
    // decimal-separator repair where the key asks for them.
    QString text(const Schluessel& s) const;
    QString text(const Schluessel& s, const QString& vorgabe) const;
    // The value as the file holds it, whole: blanks around and enclosing
    // quotes taken off as for text(), but not cut to the key's buffer, and
    // neither the empty-as-0 nor the repair applied; the key's default when
    // the file lacks it. A check sees all of it and names it as it stands.
    QString gespeichert(const Schluessel& s) const;
    // A stored value as the key's reader takes it, without the cut: empty
    // becomes "0" and the decimal-separator repair, where the row asks.
    static QString aufbereitet(const Schluessel& s, QString wert);
    // True when the file has the key, also with an empty value.
    bool vorhanden(const Schluessel& s) const;
    // Conversions raise platform::RuntimeError (type mismatch, overflow) on a
    // value that is no number; callers that pass errors over skip the key.
    std::int16_t ganzzahl(const Schluessel& s) const;
    std::int32_t lang(const Schluessel& s) const;
    float dezimal(const Schluessel& s) const;

    // Writes create the section and the key when missing; false when the file
    // could not be written (it then stays as it was). A failure is said to
    // the user once (see Einstellungsschreibfehler below). A value the file
    // holds already writes nothing.
    bool schreibenText(const Schluessel& s, const QString& wert) const;
    bool schreibenZahl(const Schluessel& s, std::int32_t wert) const;
    bool schreibenDezimal(const Schluessel& s, float wert) const;
    // The checked state of a menu item: "-1" or "0".
    bool schreibenSchalter(const Schluessel& s, bool an) const { return schreibenZahl(s, an ? -1 : 0); }

private:
    friend class Schreibsammlung;
    // Tells the user of a failed write, as the class comment below says.
    static bool schreibergebnis(bool geschrieben, const QString& pfad, const QString& grund);

    std::optional<QString> pfad_;
};

// While an object lives, every write through Einstellungsdatei to its file
// is kept in memory (reads through Einstellungsdatei see the kept values)
// and goes into the file in one replacement - one lock, one read-modify-
// write, one sync - when abschliessen() is called or the object ends. Values
// the file holds already are not written; a failure is reported as a single
// write's is. A collection for a file another one collects already hands its
// values to that one.
class Schreibsammlung {
public:
    explicit Schreibsammlung(const Einstellungsdatei& datei = Einstellungsdatei());
    ~Schreibsammlung();
    Schreibsammlung(const Schreibsammlung&) = delete;
    Schreibsammlung& operator=(const Schreibsammlung&) = delete;
    // Writes what was kept; false when the file could not be written. Later
    // writes go to the file one by one again.
    bool abschliessen();

private:
    friend class Einstellungsdatei;
    struct Eintrag {
        QString abschnitt;
        QString name;
        QString wert;
    };
    // The open collection for the file, the innermost first; nullptr when none.
    static Schreibsammlung* fuer(const QString& pfad);
    // The value last kept for the key in an open collection for the file.
    static std::optional<QString> gesammelt(const QString& pfad, const Schluessel& s);

    QString pfad_;
    std::vector<Eintrag> eintraege_;
    Schreibsammlung* vorige_ = nullptr;
    bool offen_ = true;
};

// A settings file that cannot be written (full disk, no permission) stays
// as it was and the user is told once: the first failed write shows a
// message naming the file and the reason; further failures stay silent
// until a write succeeds again. While an object of this class lives, failed
// writes are collected for the caller's own message instead. A write the
// user gave up at the question about a stray lock file is not said again.
class Einstellungsschreibfehler {
public:
    Einstellungsschreibfehler();
    ~Einstellungsschreibfehler();
    Einstellungsschreibfehler(const Einstellungsschreibfehler&) = delete;
    Einstellungsschreibfehler& operator=(const Einstellungsschreibfehler&) = delete;
    bool fehlgeschlagen() const { return !grund_.isEmpty(); }
    // The reason of the first failure ("Datenträger voll").
    QString grund() const { return grund_; }
    // The user gave the write up at the lock-file question, which already
    // said why: nothing more to report.
    bool schonGemeldet() const;
    // The message the user is shown for a failed write of the file.
    static QString meldung(const QString& pfad, const QString& grund);

private:
    friend class Einstellungsdatei;
    Einstellungsschreibfehler* vorige_;
    QString grund_;
};

namespace ini {
using U = Umwandlung;

// "Warnungen"
inline constexpr Schluessel WechselErststart{"Warnungen", "Wechsel", "99", 5, U::Ganzzahl};
inline constexpr Schluessel Wechsel{"Warnungen", "Wechsel", "-1", 4, U::Ganzzahl};
inline constexpr Schluessel WarnenOrt{"Warnungen", "Warnen", "99", 5, U::Ganzzahl};
inline constexpr Schluessel Warnen{"Warnungen", "Warnen", "0", 4, U::Ganzzahl};
inline constexpr Schluessel Zeichen{"Warnungen", "Zeichen", "0", 4, U::Ganzzahl};
inline constexpr Schluessel AG{"Warnungen", "AG", "0", 4, U::Ganzzahl};
inline constexpr Schluessel LAZ{"Warnungen", "LAZ", "9", 4, U::Ganzzahl};
inline constexpr Schluessel MUS{"Warnungen", "MUS", "0", 4, U::Ganzzahl};

// "XVK", the analysis settings
inline constexpr Schluessel Hintergrund{"XVK", "Hintergrund", "0", 4, U::Ganzzahl};
inline constexpr Schluessel Kleinspezial{"XVK", "Kleinspezial", "1", 4, U::Ganzzahl};
inline constexpr Schluessel BAVprozente{"XVK", "BAVprozente", "3", 6, U::Dezimal};
inline constexpr Schluessel BAVRenteProz{"XVK", "BAVRenteProz", "2,25", 6, U::Dezimal};
inline constexpr Schluessel Firmenangabe{"XVK", "Firmenangabe", " ", 130, U::Text};
inline constexpr Schluessel Klein{"XVK", "Klein", "6", 4, U::Ganzzahl};
inline constexpr Schluessel VorgabeMin{"XVK", "VorgabeMin", "4", 4, U::Ganzzahl};
// Written as a decimal text by the module window, so read with its decimals.
inline constexpr Schluessel AGanteilfix{"XVK", "AGanteilfix", "1", 4, U::Dezimal};
inline constexpr Schluessel GSGF{"XVK", "GSGF", "1", 4, U::Ganzzahl};
inline constexpr Schluessel Vordergrund{"XVK", "Vordergrund", "0", 4, U::Ganzzahl};
inline constexpr Schluessel FarbZeigen{"XVK", "FarbZeigen", "1", 4, U::Ganzzahl};
inline constexpr Schluessel Hintfarbe{"XVK", "Hintfarbe", "8421376", 16, U::Lang};    // &H808000
inline constexpr Schluessel Werteordner{"XVK", "Werteordner", nullptr, 256, U::Text}; // default Dateiordner
inline constexpr Schluessel Ueberschrift{"XVK", "Überschrift", "", 256, U::Text};
inline constexpr Schluessel Logomax{"XVK", "Logomax", "36", 4, U::Ganzzahl};
inline constexpr Schluessel Logodruck{"XVK", "Logodruck", "1", 4, U::Ganzzahl};
inline constexpr Schluessel Logozeig{"XVK", "Logozeig", "0", 4, U::Ganzzahl};
inline constexpr Schluessel Ausgleich{"XVK", "Ausgleich", "1", 4, U::Ganzzahl};
inline constexpr Schluessel Ordnerspeichern{"XVK", "Ordnerspeichern", "0", 10, U::Ganzzahl};
inline constexpr Schluessel Logo{"XVK", "Logo", "", 200, U::Text};
inline constexpr Schluessel XVKLand{"XVK", "Land", "", 0, U::Text}; // written only
inline constexpr Schluessel Grafik{"XVK", "Grafik", "0", 2, U::Ganzzahl};
inline constexpr Schluessel Grafikformat{"XVK", "Grafikformat", "0", 2, U::Ganzzahl};
inline constexpr Schluessel Grafiktyp{"XVK", "Grafiktyp", "3", 2, U::Ganzzahl};

// "Check", "Check1"
inline constexpr Schluessel UniSexMann{"Check", "UniSexMann", "50", 6, U::Ganzzahl};
inline constexpr Schluessel UniSexModell{"Check", "UniSexModell", "0", 6, U::Ganzzahl};
inline constexpr Schluessel Fenstergross{"Check1", "gross", "0", 6, U::Ganzzahl};
inline constexpr Schluessel Mass{"Check1", "Mass", "1", 6, U::Ganzzahl};

// "Krankenkassenbeiträge": eight insurers, index 0..7 for "Kasse1".."Kasse8"
#define XVK_KK "Krankenkassenbeiträge"
inline constexpr Schluessel Kasse[8] = {{XVK_KK, "Kasse1", "", 40}, {XVK_KK, "Kasse2", "", 40},
                                        {XVK_KK, "Kasse3", "", 40}, {XVK_KK, "Kasse4", "", 40},
                                        {XVK_KK, "Kasse5", "", 40}, {XVK_KK, "Kasse6", "", 40},
                                        {XVK_KK, "Kasse7", "", 40}, {XVK_KK, "Kasse8", "", 40}};
inline constexpr Schluessel Beitrag[8] = {
    {XVK_KK, "Beitrag1", "", 40, U::Text, false, 1}, {XVK_KK, "Beitrag2", "", 40, U::Text, false, 1},
    {XVK_KK, "Beitrag3", "", 40, U::Text, false, 1}, {XVK_KK, "Beitrag4", "", 40, U::Text, false, 1},
    {XVK_KK, "Beitrag5", "", 40, U::Text, false, 1}, {XVK_KK, "Beitrag6", "", 40, U::Text, false, 1},
    {XVK_KK, "Beitrag7", "", 40, U::Text, false, 1}, {XVK_KK, "Beitrag8", "", 40, U::Text, false, 1}};
#undef XVK_KK

// "Starteinstellungen": the net-pay window's start settings IniWerte(0..10)
#define XVK_SE(name, vorgabe)                                                                                \
    { "Starteinstellungen", name, vorgabe, 5, U::Text, true, 1 }
inline constexpr Schluessel IniLeseliste[11] = {XVK_SE("Kinderfreibeträge", "0"),
                                                XVK_SE("Steuerklasse", "3"),
                                                XVK_SE("Kirchensteuerpflicht", "1"),
                                                XVK_SE("Neuland", "0"),
                                                XVK_SE("Land", "6"),
                                                XVK_SE("Symbolleiste", "1"),
                                                XVK_SE("Erläuterungszeile", "1"),
                                                XVK_SE("Tooltips", "1"),
                                                XVK_SE("SV-Automatik", "3"),
                                                XVK_SE("Sonder", "0"),
                                                XVK_SE("Knappschaft", "0")};
#undef XVK_SE
// The input window reads region and Land with its own defaults, as integers.
inline constexpr Schluessel NeulandVerdienst{"Starteinstellungen", "Neuland", "0", 5, U::Ganzzahl, true, 1};
inline constexpr Schluessel LandVerdienst{"Starteinstellungen", "Land", "3", 5, U::Ganzzahl, true, 1};
inline constexpr Schluessel Freibetr{"Starteinstellungen", "Freibetr", "-1", 4, U::Ganzzahl};
inline constexpr Schluessel Form{"Starteinstellungen", "Form", "0", 7, U::Ganzzahl};
inline constexpr Schluessel Druckermerken{"Starteinstellungen", "Druckermerken", "0", 30, U::Ganzzahl};
inline constexpr Schluessel Drucker{"Starteinstellungen", "Drucker", nullptr, 64, U::Text}; // current printer
inline constexpr Schluessel Torte{"Starteinstellungen", "Torte", "-1", 4, U::Ganzzahl};
inline constexpr Schluessel Insolvenzumlage{"Starteinstellungen", "Insolvenzumlage", "1", 4, U::Ganzzahl};
inline constexpr Schluessel KVZusatzB{"Starteinstellungen", "KVZusatzB", "0", 5, U::Dezimal};

// "Programm"
inline constexpr Schluessel ProgrammGross{"Programm", "gross", "-1", 6, U::Ganzzahl};

// "VorNach"
inline constexpr Schluessel Zuschuss{"VorNach", "Zuschuss", "-1", 6, U::Ganzzahl};
inline constexpr Schluessel GKV{"VorNach", "GKV", "0", 6, U::Ganzzahl};
inline constexpr Schluessel Folgejahr{"VorNach", "Folgejahr", "0", 6, U::Ganzzahl};
inline constexpr Schluessel VWLweg{"VorNach", "VWLweg", "-1", 6, U::Ganzzahl};
inline constexpr Schluessel Wahl{"VorNach", "Wahl", "0", 4, U::Ganzzahl};

// "Farben": the scheme and the twelve own colours of scheme 5
inline constexpr Schluessel Auswahl{"Farben", "Auswahl", "0", 3, U::Ganzzahl};
inline constexpr Schluessel Farbe[12] = {
    {"Farben", "0", "8454143", 16, U::Lang},  {"Farben", "1", "255", 16, U::Lang},
    {"Farben", "2", "16711680", 16, U::Lang}, {"Farben", "3", "32768", 16, U::Lang},
    {"Farben", "4", "14737632", 16, U::Lang}, {"Farben", "5", "8421504", 16, U::Lang},
    {"Farben", "6", "0", 16, U::Lang},        {"Farben", "7", "65535", 16, U::Lang},
    {"Farben", "8", "16711680", 16, U::Lang}, {"Farben", "9", "65280", 16, U::Lang},
    {"Farben", "10", "255", 16, U::Lang},     {"Farben", "11", "255", 16, U::Lang}};

// Keys of a section the year routines read themselves: the names, and unless
// the caller gives its own, the defaults come from the rules' list.
template <std::size_t N>
constexpr std::array<Schluessel, N>
regelSchluessel(const char* abschnitt, const rules::IniVorgabe (&liste)[N], int puffer, Umwandlung umwandlung,
                int reparaturAbLaenge, std::array<const char*, N> vorgaben = {}) {
    std::array<Schluessel, N> schluessel{};
    for (std::size_t k = 0; k < N; ++k) {
        const char* vorgabe = vorgaben[k] ? vorgaben[k] : liste[k].vorgabe;
        schluessel[k] =
            Schluessel{abschnitt, liste[k].name, vorgabe, puffer, umwandlung, true, reparaturAbLaenge};
    }
    return schluessel;
}

// "folgender Zeitraum": the next-period reader takes numbers with the rules'
// defaults; the net-pay window keeps the texts after the repair, with its own
// defaults (in the order of rules::folge::Index).
using FolgeIndex = rules::folge::Index;
using enum rules::folge::Index;
inline constexpr auto FolgenderZeitraum =
    regelSchluessel(rules::folge::Abschnitt, rules::folge::Schluessel, 7, U::Dezimal, 0);
inline constexpr auto FolgenderZeitraumLohn =
    regelSchluessel(rules::folge::Abschnitt, rules::folge::Schluessel, 7, U::Text, 1,
                    {"4425", "4425", "6500", "5800", "18,7", "3,0",  "2,55", "450", "450", "3714", "0,9",
                     "0",    "0",    "0",    "0",    "5,5",  "8000", "7150", "450", "450", "6,1"});

// "Kammerbeitrag": Prozent, ab, maximal
inline constexpr auto Kammerbeitrag =
    regelSchluessel(rules::kammer::Abschnitt, rules::kammer::Schluessel, 6, U::Dezimal, 0);
inline constexpr auto KammerbeitragLohn =
    regelSchluessel(rules::kammer::Abschnitt, rules::kammer::Schluessel, 6, U::Dezimal, 2);

// "Randeinstellung"
inline constexpr Schluessel RandOben{"Randeinstellung", "oben", "5", 5, U::Ganzzahl};
inline constexpr Schluessel RandLinks{"Randeinstellung", "links", "20", 5, U::Ganzzahl};
inline constexpr Schluessel Fontsize{"Randeinstellung", "Fontsize", "11", 5, U::Ganzzahl};
// The default is the Boolean True as text; only "1" prints the footer.
inline constexpr Schluessel Fusszeile{"Randeinstellung", "Fusszeile", "Wahr", 8, U::Text};
inline constexpr Schluessel Anfangstext{"Randeinstellung", "Anfangstext", "", 100, U::Text};
inline constexpr Schluessel Zeile[4] = {{"Randeinstellung", "Zeile1", "", 130},
                                        {"Randeinstellung", "Zeile2", "", 130},
                                        {"Randeinstellung", "Zeile3", "", 130},
                                        {"Randeinstellung", "Zeile4", "", 130}};
inline constexpr Schluessel RandEuro{"Randeinstellung", "Euro", "0", 2, U::Ganzzahl};

// "Arbeitgeber"
inline constexpr Schluessel U1{"Arbeitgeber", "U1", "0", 5, U::Text, false, 2};
inline constexpr Schluessel U2{"Arbeitgeber", "U2", "0", 5, U::Text, false, 2};
inline constexpr Schluessel BGG{"Arbeitgeber", "BGG", "0", 5, U::Text, false, 2};
inline constexpr Schluessel BGGrenze{"Arbeitgeber", "BG-Grenze", "144000", 10, U::Dezimal};

// "Passwort"
inline constexpr Schluessel Pass{"Passwort", "Pass", "", 25, U::Text};
// The same key read whole: the stored value is a salted hash whose salt may be
// of any length (the settings file itself is limited in size).
inline constexpr Schluessel PassGanz{"Passwort", "Pass", "", 1 << 22, U::Text};

// "Dateien": recent files 1..5 at index 0..4. Read with room for a whole
// path, so a long path is never cut and still reopens.
inline constexpr Schluessel Datei[5] = {{"Dateien", "1", "", 4096},
                                        {"Dateien", "2", "", 4096},
                                        {"Dateien", "3", "", 4096},
                                        {"Dateien", "4", "", 4096},
                                        {"Dateien", "5", "", 4096}};

// "Ordner": defaults Einstellungsordner + "/Daten" and + "/Grafiken"
inline constexpr Schluessel OrdnerDaten{"Ordner", "Daten", nullptr, 200, U::Text};
inline constexpr Schluessel OrdnerGrafiken{"Ordner", "Grafiken", nullptr, 200, U::Text};

} // namespace ini

// ---- Fine print --------------------------------------------------------------

QString kleinPfad();  // Datenordner + "/klein.txt"
QString klein2Pfad(); // Datenordner + "/klein2.txt"
// The one text field of a fine-print file; empty when the file is missing or
// cannot be read.
QString kleintextLesen(const QString& pfad);
// Writes the text as one quoted field with CR LF (a double quote in it
// becomes an apostrophe). False when the file could not be written (the old
// file then stays as it was); `grund` then gets the German reason.
bool kleintextSchreiben(const QString& pfad, const QString& text, QString* grund = nullptr);
// The printed fine print used while "XVK" / "Kleinspezial" is on.
QString kleingedrucktesStandard();

} // namespace storage
