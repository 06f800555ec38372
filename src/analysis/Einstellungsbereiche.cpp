#include "analysis/Einstellungsbereiche.h"

#include "analysis/Analysewerte.h"
#include "analysis/Form1.h"
#include "platform/Dialoge.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "rules/Eingabefelder.h"

#include <QDir>

#include <cmath>
#include <optional>
#include <vector>

namespace analysis {

namespace ini = storage::ini;

namespace {

// The payout phase's table of annuity factors covers these rates; the
// compensation window refuses others.
constexpr double RentenzinsMindestens = 2;
constexpr double RentenzinsHoechstens = 5.5;
constexpr double KapitalzinsHoechstens = 10;
constexpr int LogoHoechstens = 60;
// What the colour dialog returns: red, green and blue of 0 to 255.
constexpr double HoechsteFarbe = 0xFFFFFF;

QString titel() {
    return programmwerte().Programmtitel;
}

Einstellungsmeldung kapitalzins(double) {
    return {
        rules::ProzentfeldMeldung(QStringLiteral("den Zinssatz der Kapitalbildung"), KapitalzinsHoechstens),
        titel(), platform::vbOKOnly};
}
Einstellungsmeldung rentenzins(double) {
    return {QStringLiteral("Zinssatz muss zwischen 2% und 5,5% liegen!"), titel(), platform::vbOKOnly};
}
Einstellungsmeldung maenneranteil(double) {
    return {rules::ProzentfeldMeldung(QStringLiteral("den Anteil der Männer"), 100), titel(),
            platform::vbOKOnly};
}
// A logo of 0 mm prints nothing; one too large gets its own warning.
Einstellungsmeldung logogroesse(double wert) {
    if (wert > LogoHoechstens)
        return {QStringLiteral("Die Darstellung des Logos könnte zu groß werden, bitte verkleinern Sie die "
                               "größte Höhe/Breite!"),
                QStringLiteral("Achtung!"), platform::vbCritical};
    return {QStringLiteral("Bitte für die Breite oder Höhe des Logos einen Wert von 1 bis 60 mm eingeben!"),
            titel(), platform::vbOKOnly};
}
Einstellungsmeldung agAnteil(double) {
    return {rules::ProzentfeldMeldung(QStringLiteral("den AG-Zuschuss vom Brutto"), 100), titel(),
            platform::vbOKOnly};
}
Einstellungsmeldung zusatzbeitrag(double) {
    return {rules::ProzentfeldMeldung(QStringLiteral("den Zusatzbeitrag"), HoechsterZusatzbeitrag), titel(),
            platform::vbOKOnly};
}

// The keys the window stores from its lists, check boxes and colour: what
// they offer.
Einstellungsmeldung angebot(const QString& text) {
    return {text, titel(), platform::vbExclamation};
}
Einstellungsmeldung schriftgroesse(double) {
    return angebot(QStringLiteral(
        "Für die Schriftgröße des Kleingedruckten bietet das Einstellungsfenster nur 6, 7 und 8 an!"));
}
Einstellungsmeldung minderung(double) {
    return angebot(
        QStringLiteral("Für den Vorgabewert der Minderung der BAV-Rente bietet das Einstellungsfenster "
                       "nur die Stufen 0 (0 %) bis 12 (-3 %) an!"));
}
Einstellungsmeldung farbe(double) {
    return angebot(QStringLiteral(
        "Als Farbe des Hintergrunds kennt das Einstellungsfenster nur Farbwerte von 0 bis 16.777.215!"));
}
template <const char* Kaestchen> Einstellungsmeldung schalter(double) {
    return angebot(QStringLiteral("Für „%1“ kennt das Einstellungsfenster nur 1 (angekreuzt) und 0 (nicht "
                                  "angekreuzt)!")
                       .arg(QString::fromUtf8(Kaestchen)));
}

// The captions of the window's check boxes.
constexpr char Hintergrund[] = "Neutralen farbigen Hintergrund zeigen";
constexpr char Vordergrund[] = "Auch ohne Hintergrund Programm immer im Vordergrund zeigen";
constexpr char FarbZeigen[] = "Farbe anwenden";
constexpr char Standardtext[] = "Standardtext verwenden";
constexpr char GSGF[] = "Bei SV-freiem GS/GF die besondere Lohnsteuertabelle anwenden";
constexpr char Ordnermerken[] =
    "Beim Speichern, Öffnen oder Importieren einen neuen Ordner merken und diesen dann weiter benutzen";
constexpr char Logodrucken[] = "Logo drucken";
constexpr char Logozeigen[] = "Logo auf Ergebnisseite zeigen";
constexpr char Auswirkungen[] =
    "Ansicht der Auswirkungen (BAV-Rente, Arbeitslosengeld, Krankengeld) anbieten";
constexpr char Unisex[] = "Unisexmodell der Leibrente anwenden";

const std::vector<Einstellungsbereich>& bereiche() {
    static const std::vector<Einstellungsbereich> liste = [] {
        std::vector<Einstellungsbereich> b = {
            // number boxes
            {&ini::BAVprozente, 0, KapitalzinsHoechstens, kapitalzins},
            {&ini::BAVRenteProz, RentenzinsMindestens, RentenzinsHoechstens, rentenzins},
            {&ini::UniSexMann, 0, 100, maenneranteil},
            {&ini::Logomax, 1, LogoHoechstens, logogroesse},
            // the module window's share of the gross
            {&ini::AGanteilfix, 0, 100, agAnteil},
            // lists and colour
            {&ini::Klein, 6, 8, schriftgroesse, true},
            {&ini::VorgabeMin, 0, 12, minderung},
            {&ini::Hintfarbe, 0, HoechsteFarbe, farbe},
            // check boxes
            {&ini::Hintergrund, 0, 1, schalter<Hintergrund>},
            {&ini::Vordergrund, 0, 1, schalter<Vordergrund>},
            {&ini::FarbZeigen, 0, 1, schalter<FarbZeigen>},
            {&ini::Kleinspezial, 0, 1, schalter<Standardtext>},
            {&ini::GSGF, 0, 1, schalter<GSGF>},
            {&ini::Ordnerspeichern, 0, 1, schalter<Ordnermerken>},
            {&ini::Logodruck, 0, 1, schalter<Logodrucken>},
            {&ini::Logozeig, 0, 1, schalter<Logozeigen>},
            {&ini::Ausgleich, 0, 1, schalter<Auswirkungen>},
            {&ini::UniSexModell, 0, 1, schalter<Unisex>},
        };
        for (const storage::Schluessel& beitrag : ini::Beitrag)
            b.push_back({&beitrag, 0, HoechsterZusatzbeitrag, zusatzbeitrag, false, true});
        return b;
    }();
    return liste;
}

double umgewandelt(const storage::Schluessel& s, const QString& text) {
    switch (s.umwandlung) {
    case storage::Umwandlung::Ganzzahl:
        return platform::CInt(text);
    case storage::Umwandlung::Lang:
        return platform::CLng(text);
    default:
        return platform::toDouble(text);
    }
}

QString startmeldung(const storage::Einstellungsdatei& datei, const storage::Schluessel& s,
                     const QString& gelesen, const QString& fensterMeldung) {
    // Named as it stands; only a value longer than any message line can
    // hold is shown by its beginning.
    constexpr qsizetype Laenge = 200;
    const QString gezeigt = gelesen.size() <= Laenge ? gelesen : gelesen.left(Laenge) + QStringLiteral("…");
    const QString wert = gelesen.isEmpty() ? QStringLiteral("einen leeren Wert")
                                           : QStringLiteral("den Wert „%1“").arg(gezeigt);
    const QString vorgabe = QString::fromUtf8(s.vorgabe);
    return QStringLiteral("Die Einstellungsdatei „%1“ enthält im Abschnitt [%2] für „%3“ %4.\n%5\n%6")
        .arg(QDir::toNativeSeparators(datei.pfad()), QString::fromUtf8(s.abschnitt),
             QString::fromUtf8(s.name), wert, fensterMeldung,
             vorgabe.isEmpty() ? QStringLiteral("Es gilt der Vorgabewert: kein Wert.")
                               : QStringLiteral("Es gilt der Vorgabewert %1.").arg(vorgabe));
}

// The stored value checked whole against the key's row: the text and the
// number in force, or nothing when the default is (after the message, where
// the value is refused).
struct Gueltig {
    QString text;
    double wert;
};

std::optional<Gueltig> geprueft(const storage::Einstellungsdatei& datei, const storage::Schluessel& s,
                                const Einstellungsbereich& b) {
    // Checked whole, so a long value is judged by all its characters, not by
    // the few its reader keeps ("10,001" is no "10,").
    const QString gespeichert = datei.gespeichert(s);
    const QString text = storage::Einstellungsdatei::aufbereitet(s, gespeichert);
    if (b.leerIstVorgabe && text.isEmpty()) return std::nullopt;
    double wert = std::nan("");
    platform::skipOnError([&] {
        // A whole-number key's boxes, lists and check boxes store no fraction:
        // "20,5" is none of their values, not 20.
        const bool ganz =
            s.umwandlung == storage::Umwandlung::Ganzzahl || s.umwandlung == storage::Umwandlung::Lang;
        const double zahl = platform::toDouble(text);
        if (!ganz || zahl == std::floor(zahl)) wert = umgewandelt(s, text);
    });
    if (b.nullIstVorgabe && (text.isEmpty() || wert == 0)) return std::nullopt;
    // Not-a-number fails both comparisons.
    if (wert >= b.von && wert <= b.bis) return Gueltig{text, wert};

    const QString gemerkt = QStringLiteral("%1/%2=%3")
                                .arg(QString::fromUtf8(s.abschnitt), QString::fromUtf8(s.name), gespeichert);
    auto& gemeldet = programmwerte().GemeldeteEinstellungen;
    if (!gemeldet.contains(gemerkt)) {
        gemeldet << gemerkt;
        const Einstellungsmeldung m = b.meldung(wert);
        platform::MsgBox(startmeldung(datei, s, gespeichert, m.text), m.symbol, m.titel);
    }
    return std::nullopt;
}

} // namespace

const Einstellungsbereich* einstellungsbereich(const storage::Schluessel& s) {
    for (const Einstellungsbereich& b : bereiche())
        if (b.schluessel == &s) return &b;
    return nullptr;
}

double einstellungGeprueft(const storage::Einstellungsdatei& datei, const storage::Schluessel& s) {
    const Einstellungsbereich* b = einstellungsbereich(s);
    if (!b) return umgewandelt(s, datei.text(s));
    if (const auto g = geprueft(datei, s, *b)) return g->wert;
    return umgewandelt(s, QString::fromUtf8(s.vorgabe));
}

QString einstellungstextGeprueft(const storage::Einstellungsdatei& datei, const storage::Schluessel& s) {
    const Einstellungsbereich* b = einstellungsbereich(s);
    if (!b) return datei.text(s);
    if (const auto g = geprueft(datei, s, *b)) return g->text;
    return QString::fromUtf8(s.vorgabe);
}

} // namespace analysis
