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
    Halbe,    // to half steps (twice the number, halves to even)
    Waehrung, // currency, four decimals
    Wert,     // as read
};

struct Uebergabebereich {
    storage::Wertebereich bereich;
    Umrechnung umrechnung = Umrechnung::Ganz;
};

constexpr int Berufsgruppe = 0, Bruttowert = 4, Steuerfreies = 5, GeldwerterVorteil = 6, Steuerklasse = 7,
              Steuerfreibetrag = 8, Kinderfreibetr = 9, BAVArt = 14, Gesamtbetrag = 15, BAVZuschuss = 16,
              KVgesamt = 20, KVAGAnteil = 21, PVgesamt = 22, PVAGAnteil = 23, VWLgesamt = 24,
              VWLAGAnteil = 25, Monat = 26, Jahr = 27, Faktor = 31, PKVBeitrag = 33;
// The tick boxes: Kirchensteuerpflicht, kinderlos, PauschStAG, privat-freiwillig, immer, privatKV.
constexpr int Haekchen[] = {12, 13, 17, 18, 19, 32};

// Every number the take-over reads, with what its control takes, asked of
// the control itself where it knows: the lists their entries, the amount
// boxes their ranges, the year box its years. The health rate (element 29)
// is read for years before 2009 only, which the year box refuses.
std::vector<Uebergabebereich> bereiche(const Verdienst& v) {
    // A list's entries, the first numbered `erster`.
    const auto liste = [](int nr, const platform::ComboBox& c, int erster = 0) {
        return Uebergabebereich{{nr, double(erster), double(erster + c.listCount() - 1)}};
    };
    const auto betrag = [&](int nr, const platform::TextBox& feld, Umrechnung u = Umrechnung::Wert) {
        const auto [von, bis] = v.betragsbereich(feld);
        return Uebergabebereich{{nr, von, bis}, u};
    };
    std::vector<Uebergabebereich> b;
    b.push_back(liste(Berufsgruppe, v.StatusCash));
    b.push_back(betrag(Bruttowert, v.BruVer, Umrechnung::Waehrung));
    b.push_back(betrag(Steuerfreies, v.FrZuschl));
    b.push_back(betrag(GeldwerterVorteil, v.GeldWerterV));
    b.push_back(liste(Steuerklasse, v.Combo1, 1));
    b.push_back(betrag(Steuerfreibetrag, v.Text3));
    // The list of the child allowances runs from 0 in half steps.
    b.push_back({{Kinderfreibetr, 0, (v.Combo2.listCount() - 1) / 2.0}, Umrechnung::Halbe});
    b.push_back({{Bundeslandgruppe, 0, double(v.Landgruppe.count() - 1)}});
    // The Land list of the region the file names (set before the Land).
    b.push_back({{Bundeslandnummer, 0, 0}});
    for (int k : Haekchen)
        b.push_back({{k, 0, 1}});
    // -1: none chosen.
    b.push_back({{BAVArt, -1, double(v.Combo3.listCount() - 1)}});
    b.push_back(betrag(Gesamtbetrag, v.BAValtges));
    b.push_back(betrag(BAVZuschuss, v.BAValtAG));
    b.push_back(betrag(KVgesamt, v.FreiBeitrag));
    b.push_back(betrag(KVAGAnteil, v.Erstatt));
    b.push_back(betrag(PVgesamt, v.FreiPflege));
    b.push_back(betrag(PVAGAnteil, v.ErstPflege));
    // The module window's VWL boxes take amounts up to the amount boxes' highest.
    b.push_back({{VWLgesamt, 0, rules::Hoechstbetrag}, Umrechnung::Wert});
    b.push_back({{VWLAGAnteil, 0, rules::Hoechstbetrag}, Umrechnung::Wert});
    b.push_back(liste(Monat, v.MonatCombo, 1));
    b.push_back({{Jahr, 1900.0 + Verdienst::ErstesRechenjahr, 1900.0 + v.letztesListenjahr()}});
    // The factor box: above 0, at most 1.
    b.push_back({{Faktor, 0, 1, true}, Umrechnung::Wert});
    b.push_back(betrag(PKVBeitrag, v.GesamtPKPV));
    return b;
}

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
    case Umrechnung::Halbe:
        return std::nearbyint(wert * 2) / 2;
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

std::optional<UebergabewertAusserhalb> uebergabeWertAusserhalb(const Verdienst& fenster) {
    const auto& werte = uebergabe().XMLWerte;
    const auto zahl = [&](int k) { return uebergabeZahl(werte[std::size_t(k)]); };
    for (const auto& [bereich, umrechnung] : bereiche(fenster)) {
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
