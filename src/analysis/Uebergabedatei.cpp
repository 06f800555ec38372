#include "analysis/Uebergabedatei.h"

#include "analysis/Analysewerte.h"
#include "analysis/Verdienst.h"
#include "platform/Dialoge.h"
#include "platform/Errors.h"
#include "platform/Folders.h"
#include "platform/Numbers.h"
#include "platform/TextCodec.h"
#include "rules/Eingabefelder.h"
#include "rules/Jahrescodes.h"
#include "storage/Wertebereiche.h"

#include <QStringList>
#include <QXmlStreamReader>

#include <cmath>
#include <vector>

namespace analysis {

const std::array<const char*, 34> XMLPfade = {
    "XML/Data/Person/Personendaten/Berufsgruppe",
    "XML/Data/Person/Personendaten/Nachname",
    "XML/Data/Person/Personendaten/Vorname",
    "XML/Data/Person/Personendaten/Firma",
    "XML/Data/Person/Verdienst/Brutto",
    "XML/Data/Person/Verdienst/Steuerfreies",
    "XML/Data/Person/Verdienst/GeldwerterVorteil",
    "XML/Data/Person/Steuerdaten/Steuerklasse",
    "XML/Data/Person/Steuerdaten/Steuerfreibetrag",
    "XML/Data/Person/Steuerdaten/Kinderfreibetr",
    "XML/Data/Person/Steuerdaten/Bundeslandgruppe",
    "XML/Data/Person/Steuerdaten/Bundeslandnummer",
    "XML/Data/Person/Steuerdaten/Kirchensteuerpflicht",
    "XML/Data/Person/Steuerdaten/kinderlos",
    "XML/Data/Person/BAValt/BAV-Art",
    "XML/Data/Person/BAValt/Gesamtbetrag",
    "XML/Data/Person/BAValt/BAVZuschuss",
    "XML/Data/Person/BAValt/PauschStAG",
    "XML/Data/Person/Krankenversicherung/privat-freiwillig",
    "XML/Data/Person/Krankenversicherung/immer",
    "XML/Data/Person/Krankenversicherung/KVgesamt",
    "XML/Data/Person/Krankenversicherung/KVAG-Anteil",
    "XML/Data/Person/Krankenversicherung/PVgesamt",
    "XML/Data/Person/Krankenversicherung/PVAG-Anteil",
    "XML/Data/Person/VWL/gesamt",
    "XML/Data/Person/VWL/AG-Anteil",
    "XML/Data/Zeitpunkt/Monat",
    "XML/Data/Zeitpunkt/Jahr",
    "XML/Data/Person/Krankenversicherung/GKV-Name",
    "XML/Data/Person/Krankenversicherung/GKV-Beitrag",
    "XML/Data/LizenzFirma/Dynlogo",
    "XML/Data/Person/Steuerdaten/Faktor",
    "XML/Data/Person/Krankenversicherung/privatKV",
    "XML/Data/Person/Krankenversicherung/PKV-Beitrag",
};

namespace {

constexpr int Nachname = 1, Vorname = 2, Firma = 3;
constexpr int Bundeslandgruppe = 10, Bundeslandnummer = 11;
// Nesting the reader takes, with a wide margin over the format's five levels.
constexpr std::size_t MaxTiefe = 32;

const QString Abbruchsatz = QStringLiteral("Die Datei wird nicht eingelesen!");

QString strukturFehler(const QString& pfad, const QString& knoten) {
    return QStringLiteral(
               "Die Struktur der XML-Datei entspricht nicht den Vereinbarungen!\nFehler im Knoten ") +
           knoten + QStringLiteral("\n") + platform::fileNameForDisplay(pfad) + QStringLiteral("\n") +
           Abbruchsatz;
}

// How the take-over turns the number into what its control gets.
enum class Umrechnung {
    Ganz,     // a whole number, halves to even
    Waehrung, // currency, four decimals
    Wert,     // as read
};

struct Uebergabebereich {
    storage::Wertebereich bereich;
    Umrechnung umrechnung = Umrechnung::Ganz;
};

constexpr int Bruttowert = 4, Jahr = 27;
// The gross pay the input window calculates with.
constexpr double Hoechstbrutto = 30000;

// Every number the take-over reads, with what its control takes.
constexpr Uebergabebereich Bereiche[] = {
    {{0, 0, 2}}, // Berufsgruppe: the occupational-status list
    {{Bruttowert, 0, Hoechstbrutto}, Umrechnung::Waehrung},
    {{5, 0, rules::Hoechstbetrag}, Umrechnung::Wert},                     // Steuerfreies
    {{6, 0, rules::Hoechstbetrag}, Umrechnung::Wert},                     // GeldwerterVorteil
    {{7, 1, 6}},                                                          // Steuerklasse
    {{8, -rules::Hoechstbetrag, rules::Hoechstbetrag}, Umrechnung::Wert}, // Steuerfreibetrag
    {{9, 0, 7}, Umrechnung::Wert},                                        // Kinderfreibetr: 0 to 7 in halves
    {{Bundeslandgruppe, 0, 1}},
    {{Bundeslandnummer, 0, 10}},                         // the west's list; the east's is shorter
    {{12, 0, 1}},                                        // Kirchensteuerpflicht
    {{13, 0, 1}},                                        // kinderlos
    {{14, -1, 4}},                                       // BAV-Art
    {{15, 0, rules::Hoechstbetrag}, Umrechnung::Wert},   // Gesamtbetrag
    {{16, 0, rules::Hoechstbetrag}, Umrechnung::Wert},   // BAVZuschuss
    {{17, 0, 1}},                                        // PauschStAG
    {{18, 0, 1}},                                        // privat-freiwillig
    {{19, 0, 1}},                                        // immer
    {{20, 0, rules::Hoechstbetrag}, Umrechnung::Wert},   // KVgesamt
    {{21, 0, rules::Hoechstbetrag}, Umrechnung::Wert},   // KVAG-Anteil
    {{22, 0, rules::Hoechstbetrag}, Umrechnung::Wert},   // PVgesamt
    {{23, 0, rules::Hoechstbetrag}, Umrechnung::Wert},   // PVAG-Anteil
    {{24, 0, storage::Hoechstbetrag}, Umrechnung::Wert}, // VWL gesamt, kept as currency
    {{25, 0, storage::Hoechstbetrag}, Umrechnung::Wert}, // VWL AG-Anteil
    {{26, 1, 12}},                                       // Monat
    {{Jahr, 1900 + rules::jahr2006, 1900 + rules::jahr2026}},
    {{31, 0, 1, true}, Umrechnung::Wert},              // Faktor
    {{32, 0, 1}},                                      // privatKV
    {{33, 0, rules::Hoechstbetrag}, Umrechnung::Wert}, // PKV-Beitrag
};

// A bound as the message shows it: whole or to the cent, grouped from five
// digits on.
QString grenzeText(double g) {
    return platform::formatFixed(g, g == std::floor(g) ? 0 : 2, std::fabs(g) >= 10000);
}

QString bereichText(const storage::Wertebereich& b) {
    return (b.vonOffen ? QStringLiteral("über ") : QString()) + grenzeText(b.von) + QStringLiteral(" bis ") +
           grenzeText(b.bis);
}

double umgerechnet(double wert, Umrechnung u) {
    switch (u) {
    case Umrechnung::Ganz:
        return std::nearbyint(wert);
    case Umrechnung::Waehrung:
        // Beyond currency it is out of every amount's range as it stands.
        return std::fabs(wert) < storage::Hoechstbetrag ? platform::CCur(wert).toDouble() : wert;
    case Umrechnung::Wert:
        break;
    }
    return wert;
}

// A value no longer than a message line takes.
QString wertText(const QString& wert) {
    constexpr qsizetype Laenge = 60;
    return wert.size() <= Laenge ? wert : wert.left(Laenge) + QStringLiteral("…");
}

QString uebergabeMeldung(const QString& fehler, const QString& knoten, const QString& pfad,
                         const QString& wertzeile = {}) {
    return QStringLiteral("Beim Einlesen der XML Datei ist Fehler „") + fehler +
           QStringLiteral("“ aufgetreten!\nFehler im Knoten ") + knoten + QStringLiteral("\n") +
           (wertzeile.isEmpty() ? QString() : wertzeile + QStringLiteral("\n")) +
           platform::fileNameForDisplay(pfad);
}

QString wertzeile(const QString& wert, const QString& zusatz) {
    return QStringLiteral("Wert: „") + wertText(wert) + QStringLiteral("“ (") + zusatz + QStringLiteral(")");
}

} // namespace

std::optional<double> uebergabeZahl(const QString& text) {
    // The same reading as every box's and the settings file's.
    return platform::parseNumber(text);
}

std::optional<UebergabewertAusserhalb> uebergabeWertAusserhalb() {
    const auto& werte = uebergabe().XMLWerte;
    const auto zahl = [&](int k) { return uebergabeZahl(werte[std::size_t(k)]); };
    for (const auto& [bereich, umrechnung] : Bereiche) {
        auto b = bereich;
        if (b.nr == Bundeslandnummer) {
            const auto rechtskreis = zahl(Bundeslandgruppe);
            b.bis = storage::hoechsteLandnummer(rechtskreis ? int(std::nearbyint(*rechtskreis)) : 0);
        }
        const auto wert = zahl(b.nr);
        if (!wert) continue;
        if (!storage::imBereich(umgerechnet(*wert, umrechnung), b))
            return UebergabewertAusserhalb{QString::fromLatin1(XMLPfade[std::size_t(b.nr)]),
                                           werte[std::size_t(b.nr)], bereichText(b)};
    }
    return std::nullopt;
}

std::optional<QString> uebergabedateiLesen(const QString& pfad) {
    QString grund;
    const auto inhalt = platform::readFileBytes(pfad, platform::CaseFileLimit, &grund);
    if (!inhalt)
        return QStringLiteral("Beim Einlesen der XML Datei ist Fehler „") + grund +
               QStringLiteral("“ aufgetreten!\n") + platform::fileNameForDisplay(pfad) +
               QStringLiteral("\n") + Abbruchsatz;

    std::array<QString, XMLWerteAnzahl> werte{};
    std::array<bool, XMLWerteAnzahl> gefunden{};
    // The path of the open elements, kept as one text that grows and shrinks
    // with them, so that each element costs the length of its own name.
    QString knoten;
    std::vector<qsizetype> laengen; // per open element: the path's length before it
    std::vector<bool> hatKinder;    // per open element: holds further elements
    QString text;
    QXmlStreamReader xml(*inhalt);
    const auto fehlerknoten = [&] {
        const QString zeile = QStringLiteral("(Zeile %1)").arg(xml.lineNumber());
        return knoten.isEmpty() ? zeile : knoten + QLatin1Char(' ') + zeile;
    };
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            if (!hatKinder.empty()) hatKinder.back() = true;
            laengen.push_back(knoten.size());
            if (!knoten.isEmpty()) knoten += QLatin1Char('/');
            knoten += xml.name();
            // The format nests five deep; a file far deeper is no hand-over file.
            if (laengen.size() > MaxTiefe) return strukturFehler(pfad, fehlerknoten());
            hatKinder.push_back(false);
            text.clear();
            break;
        case QXmlStreamReader::Characters:
            if (!hatKinder.empty() && !hatKinder.back()) text += xml.text();
            break;
        case QXmlStreamReader::EndElement: {
            for (int k = 0; k < XMLWerteAnzahl; ++k) {
                if (gefunden[k] || knoten != QLatin1String(XMLPfade[k])) continue;
                gefunden[k] = true;
                // An element that holds further elements carries no value.
                werte[k] = hatKinder.back() ? QString() : text.trimmed();
            }
            knoten.truncate(laengen.back());
            laengen.pop_back();
            hatKinder.pop_back();
            text.clear();
            break;
        }
        default:
            break;
        }
    }
    if (xml.hasError()) return strukturFehler(pfad, fehlerknoten());

    auto& u = uebergabe();
    u.XMLWerte = werte;
    QStringList name;
    for (int k : {Vorname, Nachname})
        if (!werte[k].isEmpty()) name << werte[k];
    u.XMLName = name.join(QLatin1Char(' '));
    if (!werte[Firma].isEmpty())
        u.XMLName += (u.XMLName.isEmpty() ? QString() : QStringLiteral(", ")) + werte[Firma];
    return std::nullopt;
}

void uebergabeUebernehmen(Verdienst& fenster, const QString& pfad) {
    const QString titel = programmwerte().Programmtitel;
    if (const auto fehler = uebergabedateiLesen(pfad)) {
        platform::MsgBox(*fehler, platform::vbExclamation, titel);
        return;
    }
    try {
        fenster.XMLNehmen();
    } catch (const UebergabewertFehlt& e) {
        platform::MsgBox(uebergabeMeldung(QStringLiteral("Knoten fehlt oder ist leer"), e.knoten, pfad),
                         platform::vbExclamation, titel);
    } catch (const UebergabewertKeineZahl& e) {
        platform::MsgBox(uebergabeMeldung(QStringLiteral("Knoten enthält keine Zahl"), e.knoten, pfad,
                                          wertzeile(e.wert, QStringLiteral("erwartet: eine Zahl wie ") +
                                                                platform::formatStandard(1234.56))),
                         platform::vbExclamation, titel);
    } catch (const UebergabewertAusserhalb& e) {
        platform::MsgBox(uebergabeMeldung(QStringLiteral("Zahl außerhalb des zulässigen Bereichs"), e.knoten,
                                          pfad, wertzeile(e.wert, QStringLiteral("zulässig: ") + e.bereich)),
                         platform::vbExclamation, titel);
    } catch (const platform::RuntimeError& e) {
        platform::MsgBox(QStringLiteral("Beim Einlesen der XML Datei ist Fehler ") +
                             QString::number(e.number()) + QStringLiteral(" aufgetreten!\n") +
                             e.description() + QStringLiteral("\nFehler im Knoten ") + fenster.xmlKnoten() +
                             QStringLiteral("\n") + platform::fileNameForDisplay(pfad),
                         platform::vbExclamation, titel);
    }
}

} // namespace analysis
