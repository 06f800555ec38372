#include "storage/Einstellungsdatei.h"

#include "platform/Dialoge.h"
#include "platform/Errors.h"
#include "platform/Folders.h"
#include "platform/Numbers.h"
#include "platform/ProfileFile.h"
#include "platform/Programmzustand.h"
#include "platform/RecordFile.h"
#include "platform/TextCodec.h"
#include "rules/Grundwerte.h"
#include "storage/Satzformat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace storage {

namespace {
QString u8(const char* s) {
    return QString::fromUtf8(s);
}

} // namespace

QString benutzerEinstellungsordner() {
    return platform::applicationDataFolder() + QStringLiteral("/Bruvanta");
}
QString iniPfadIn(const QString& ordner) {
    return ordner + QLatin1Char('/') + QLatin1String(IniName);
}
QString datenordnerIn(const QString& ordner) {
    return ordner + QStringLiteral("/Daten");
}

namespace {
// The first start's additions to the settings file: the values folder, and
// the mark that the first start is done where the file lacks one. Without
// "Warnen" the net-pay window would switch to the read-only program
// folder's file.
struct Erststarteintrag {
    const Schluessel* schluessel;
    QString wert;
};
std::vector<Erststarteintrag> erststartEintraege(const Einstellungsdatei& datei, const QString& daten,
                                                 bool werteordnerImmer) {
    std::vector<Erststarteintrag> eintraege;
    if (werteordnerImmer || !datei.vorhanden(ini::Werteordner))
        eintraege.push_back({&ini::Werteordner, daten});
    if (!datei.vorhanden(ini::WarnenOrt)) eintraege.push_back({&ini::WarnenOrt, u8(ini::Warnen.vorgabe)});
    // Without the mark the first start would run at every start.
    std::int16_t wechsel = 99;
    platform::skipOnError([&] { wechsel = datei.ganzzahl(ini::WechselErststart); });
    if (wechsel == 99) eintraege.push_back({&ini::WechselErststart, u8(ini::Wechsel.vorgabe)});
    return eintraege;
}

constexpr char VorlagePrefix[] = ".bruvanta.ini.erststart.";

// Copies of the delivered file that a start which died left behind, with
// the lock file of their write (and the one Qt takes while it removes a
// stale lock): the number in the name is its process, and only a process
// that is gone loses its files.
void verwaisteVorlagenEntfernen(const QString& ordner) {
    const QString prefix = QString::fromLatin1(VorlagePrefix);
    const QDir dir(platform::fileSystemPath(ordner));
    for (const QString& name : dir.entryList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden)) {
        const QString rest = name.mid(prefix.size());
        qsizetype ziffern = 0;
        while (ziffern < rest.size() && rest[ziffern] >= QLatin1Char('0') &&
               rest[ziffern] <= QLatin1Char('9'))
            ++ziffern;
        const QString zusatz = rest.mid(ziffern);
        if (zusatz != QString() && zusatz != QStringLiteral(".lock") &&
            zusatz != QStringLiteral(".lock.rmlock"))
            continue;
        bool zahl = false;
        const qint64 pid = rest.left(ziffern).toLongLong(&zahl);
        if (zahl && pid > 0 && pid != ::getpid() && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
            QFile::remove(dir.filePath(name));
    }
}

// The delivered file becomes the user's together with the first start's
// additions: it is prepared under a hidden name beside the target and
// renamed into place, so the mark it carries never stands in the user's
// folder before the rest. The name is this process's own: copies of the
// program started at once never write into each other's copy. False when it
// could not be put in place; nothing is left behind then.
bool mitgelieferteDateiEinrichten(const QString& programmIni, const QString& ini, const QString& daten,
                                  const std::function<void()>& geschafft) {
    const QString ordner = QFileInfo(ini).absolutePath();
    verwaisteVorlagenEntfernen(ordner);
    const QString vorlage =
        ordner + QLatin1Char('/') + QString::fromLatin1(VorlagePrefix) + QString::number(::getpid());
    bool ok = platform::copyFileReplacing(programmIni, vorlage);
    geschafft();
    if (ok) {
        std::vector<platform::ProfileEntry> eintraege;
        for (const auto& [s, wert] : erststartEintraege(Einstellungsdatei(vorlage), daten, true))
            eintraege.push_back({u8(s->abschnitt), u8(s->name), wert});
        ok = platform::writeProfileStrings(vorlage, eintraege);
        geschafft();
    }
    ok = ok && std::rename(QFile::encodeName(platform::fileSystemPath(vorlage)).constData(),
                           QFile::encodeName(platform::fileSystemPath(ini)).constData()) == 0;
    if (!ok) QFile::remove(platform::fileSystemPath(vorlage));
    return ok;
}
} // namespace

ErststartErgebnis einstellungenVorbereiten(const QString& benutzerOrdner, const QString& programmOrdner,
                                           const std::function<void(const char*)>& nachSchritt) {
    ErststartErgebnis e;
    const QString ini = iniPfadIn(benutzerOrdner);
    const QString daten = datenordnerIn(benutzerOrdner);
    const Einstellungsdatei datei(ini);
    auto schritt = [&](const char* name) {
        if (nachSchritt) nachSchritt(name);
    };

    // A file that is there but cannot be read is left as it is: replacing
    // it would lose the user's settings (and a start password).
    const bool unlesbar = !einstellungsdateiUnlesbar(ini).isEmpty();
    std::int16_t wechsel = 99;
    platform::skipOnError([&] { wechsel = datei.ganzzahl(ini::WechselErststart); });
    if (!unlesbar) {
        // The first start's folders and fine print come before the settings
        // file that marks the first start done; any start that finds one of
        // them missing (a first start broken off, a file deleted) puts it in
        // place. A start that finds them all writes nothing.
        if (!QFileInfo(platform::fileSystemPath(daten)).isDir()) {
            platform::createFolder(benutzerOrdner);
            platform::createFolder(daten);
            schritt("Ordner");
        }
        const QString klein2Ziel = daten + QStringLiteral("/klein2.txt");
        const QString klein2Quelle = programmOrdner + QStringLiteral("/klein2.txt");
        if (!platform::fileExists(klein2Ziel) && platform::fileExists(klein2Quelle)) {
            e.klein2Kopiert = platform::copyFileReplacing(klein2Quelle, klein2Ziel);
            schritt("klein2.txt");
        }
    }
    if (wechsel == 99 && !unlesbar) {
        e.ersterStart = true;
        // Only a missing file is replaced by the delivered one: a user file that
        // merely lacks the key keeps every setting it has.
        const QString programmIni = iniPfadIn(programmOrdner);
        if (!platform::fileExists(ini) && platform::fileExists(programmIni))
            e.iniKopiert = mitgelieferteDateiEinrichten(programmIni, ini, daten, [&] { schritt("Vorlage"); });
        if (!e.iniKopiert) {
            // One write: the mark never stands in the file without the rest.
            Schreibsammlung sammlung(datei);
            for (const auto& [s, wert] : erststartEintraege(datei, daten, false))
                datei.schreibenText(*s, wert);
        }
        schritt("bruvanta.ini");
    }

    auto& p = rules::grundwerte();
    p.Einstellungsordner = benutzerOrdner;
    p.IniDatei = ini;
    p.Datenordner = daten;
    return e;
}

ErststartErgebnis einstellungenVorbereiten() {
    return einstellungenVorbereiten(benutzerEinstellungsordner(), platform::programFolder());
}

QString einstellungsdateiUnlesbar(const QString& pfad) {
    return platform::profileUnreadableReason(pfad);
}

QString einstellungsdateiUnlesbarMeldung(const QString& pfad, const QString& grund) {
    return mitGrund(QStringLiteral("Die Einstellungsdatei „%1“ kann nicht gelesen werden!")
                        .arg(QDir::toNativeSeparators(pfad)),
                    grund) +
           QStringLiteral("\nDas Programm wird beendet.\n\nVerschieben Sie die Datei an einen anderen "
                          "Ort; beim nächsten Start wird eine neue Einstellungsdatei angelegt.");
}

void nettofensterEinstellungenFinden(const QString& benutzerOrdner, const QString& programmOrdner) {
    std::int16_t warnen = 0;
    const bool gelesen = platform::skipOnError(
        [&] { warnen = Einstellungsdatei(iniPfadIn(benutzerOrdner)).ganzzahl(ini::WarnenOrt); });
    auto& p = rules::grundwerte();
    p.Einstellungsordner = (gelesen && warnen == 99) ? programmOrdner : benutzerOrdner;
    p.IniDatei = iniPfadIn(p.Einstellungsordner);
}

void nettofensterEinstellungenFinden() {
    nettofensterEinstellungenFinden(benutzerEinstellungsordner(), platform::programFolder());
}

QString dezimalzeichenReparieren(const QString& wert) {
    const QChar eigenes = platform::decimalSeparator();
    const QChar anderes = eigenes == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    QString s = wert;
    const auto i = s.indexOf(anderes);
    if (i >= 0) s[i] = eigenes;
    return s;
}

QString zahlText(std::int32_t wert) {
    return QString::number(wert);
}

QString Einstellungsdatei::pfad() const {
    return pfad_ ? *pfad_ : rules::grundwerte().IniDatei;
}

QString Einstellungsdatei::text(const Schluessel& s) const {
    return text(s, s.vorgabe ? u8(s.vorgabe) : QString());
}

QString Einstellungsdatei::text(const Schluessel& s, const QString& vorgabe) const {
    const QString datei = pfad();
    const auto gesammelt = Schreibsammlung::gesammelt(datei, s);
    QString wert = gesammelt
                       ? platform::profileValueAsRead(*gesammelt, s.puffer)
                       : platform::readProfileString(datei, u8(s.abschnitt), u8(s.name), vorgabe, s.puffer);
    return aufbereitet(s, std::move(wert));
}

QString Einstellungsdatei::aufbereitet(const Schluessel& s, QString wert) {
    if (s.leerAlsNull && wert.isEmpty()) wert = QStringLiteral("0");
    if (s.reparaturAbLaenge > 0 && wert.size() >= s.reparaturAbLaenge) wert = dezimalzeichenReparieren(wert);
    return wert;
}

QString Einstellungsdatei::gespeichert(const Schluessel& s) const {
    // Room for every character a settings file within its limit can hold.
    constexpr int Ganz = int(platform::SettingsFileLimit) + 1;
    const QString datei = pfad();
    const QString vorgabe = s.vorgabe ? u8(s.vorgabe) : QString();
    if (const auto gesammelt = Schreibsammlung::gesammelt(datei, s))
        return platform::profileValueAsRead(*gesammelt, Ganz);
    return platform::readProfileString(datei, u8(s.abschnitt), u8(s.name), vorgabe, Ganz);
}

bool Einstellungsdatei::vorhanden(const Schluessel& s) const {
    const QString datei = pfad();
    return Schreibsammlung::gesammelt(datei, s) ||
           platform::profileKeyExists(datei, u8(s.abschnitt), u8(s.name));
}

std::int16_t Einstellungsdatei::ganzzahl(const Schluessel& s) const {
    return platform::CInt(text(s));
}
std::int32_t Einstellungsdatei::lang(const Schluessel& s) const {
    return platform::CLng(text(s));
}
float Einstellungsdatei::dezimal(const Schluessel& s) const {
    return static_cast<float>(platform::toDouble(text(s)));
}

namespace {
struct Schreibfehlerstand {
    bool gemeldet = false; // the current run of failures has been said
    Einstellungsschreibfehler* sammlung = nullptr;
    Schreibsammlung* schreibsammlungen = nullptr; // the innermost first
};
Schreibfehlerstand& schreibfehlerstand() {
    static Schreibfehlerstand s;
    return s;
}
[[maybe_unused]] const bool schreibfehlerstandRegistriert =
    platform::zustandBeimStart("storage::schreibfehlerstand", schreibfehlerstand);
Schreibsammlung* offeneSchreibsammlungen() {
    return schreibfehlerstand().schreibsammlungen;
}
} // namespace

Einstellungsschreibfehler::Einstellungsschreibfehler() : vorige_(schreibfehlerstand().sammlung) {
    schreibfehlerstand().sammlung = this;
}

Einstellungsschreibfehler::~Einstellungsschreibfehler() {
    schreibfehlerstand().sammlung = vorige_;
}

bool Einstellungsschreibfehler::schonGemeldet() const {
    return grund_ == platform::profileWriteDeclined();
}

QString Einstellungsschreibfehler::meldung(const QString& pfad, const QString& grund) {
    return mitGrund(QStringLiteral("Die Einstellungsdatei „%1“ kann nicht gespeichert werden!")
                        .arg(QDir::toNativeSeparators(pfad)),
                    grund) +
           QStringLiteral("\nDie bisherigen Einstellungen bleiben unverändert.");
}

namespace {
bool gleicheDatei(const QString& a, const QString& b) {
    return platform::fileSystemPath(a) == platform::fileSystemPath(b);
}
} // namespace

bool Einstellungsdatei::schreibergebnis(bool geschrieben, const QString& pfad, const QString& grund) {
    auto& stand = schreibfehlerstand();
    if (geschrieben) {
        stand.gemeldet = false;
        return true;
    }
    if (stand.sammlung) {
        if (stand.sammlung->grund_.isEmpty()) stand.sammlung->grund_ = grund;
    } else if (grund == platform::profileWriteDeclined()) {
        // The user chose to go on without it at the lock-file question.
    } else if (!stand.gemeldet) {
        stand.gemeldet = true;
        platform::MsgBox(Einstellungsschreibfehler::meldung(pfad, grund), platform::vbExclamation,
                         QStringLiteral("Einstellungen"));
    }
    return false;
}

bool Einstellungsdatei::schreibenText(const Schluessel& s, const QString& wert) const {
    const QString datei = pfad();
    if (Schreibsammlung* sammlung = Schreibsammlung::fuer(datei)) {
        sammlung->eintraege_.push_back({u8(s.abschnitt), u8(s.name), wert});
        return true;
    }
    QString grund;
    const bool geschrieben = platform::writeProfileString(datei, u8(s.abschnitt), u8(s.name), wert, &grund);
    return schreibergebnis(geschrieben, datei, grund);
}
bool Einstellungsdatei::schreibenZahl(const Schluessel& s, std::int32_t wert) const {
    return schreibenText(s, zahlText(wert));
}
bool Einstellungsdatei::schreibenDezimal(const Schluessel& s, float wert) const {
    return schreibenText(s, platform::str(wert));
}

Schreibsammlung::Schreibsammlung(const Einstellungsdatei& datei)
    : pfad_(datei.pfad()), vorige_(schreibfehlerstand().schreibsammlungen) {
    schreibfehlerstand().schreibsammlungen = this;
}

Schreibsammlung::~Schreibsammlung() {
    abschliessen();
}

Schreibsammlung* Schreibsammlung::fuer(const QString& pfad) {
    for (Schreibsammlung* s = offeneSchreibsammlungen(); s; s = s->vorige_)
        if (gleicheDatei(s->pfad_, pfad)) return s;
    return nullptr;
}

std::optional<QString> Schreibsammlung::gesammelt(const QString& pfad, const Schluessel& s) {
    const QString abschnitt = u8(s.abschnitt), name = u8(s.name);
    for (const Schreibsammlung* sammlung = offeneSchreibsammlungen(); sammlung;
         sammlung = sammlung->vorige_) {
        if (!gleicheDatei(sammlung->pfad_, pfad)) continue;
        for (auto e = sammlung->eintraege_.rbegin(); e != sammlung->eintraege_.rend(); ++e)
            if (e->abschnitt.compare(abschnitt, Qt::CaseInsensitive) == 0 &&
                e->name.compare(name, Qt::CaseInsensitive) == 0)
                return e->wert;
    }
    return std::nullopt;
}

bool Schreibsammlung::abschliessen() {
    if (!offen_) return true;
    offen_ = false;
    for (Schreibsammlung** s = &schreibfehlerstand().schreibsammlungen; *s; s = &(*s)->vorige_)
        if (*s == this) {
            *s = vorige_;
            break;
        }
    std::vector<Eintrag> eintraege = std::move(eintraege_);
    if (eintraege.empty()) return true;
    if (Schreibsammlung* aussen = fuer(pfad_)) {
        for (Eintrag& e : eintraege)
            aussen->eintraege_.push_back(std::move(e));
        return true;
    }
    std::vector<platform::ProfileEntry> liste;
    liste.reserve(eintraege.size());
    for (Eintrag& e : eintraege)
        liste.push_back({std::move(e.abschnitt), std::move(e.name), std::move(e.wert)});
    QString grund;
    const bool geschrieben = platform::writeProfileStrings(pfad_, liste, &grund);
    return Einstellungsdatei::schreibergebnis(geschrieben, pfad_, grund);
}

QString kleinPfad() {
    return rules::grundwerte().Datenordner + QStringLiteral("/klein.txt");
}
QString klein2Pfad() {
    return rules::grundwerte().Datenordner + QStringLiteral("/klein2.txt");
}

QString kleintextLesen(const QString& pfad) {
    QString text;
    platform::skipOnError([&] { text = platform::RecordReader::fromFile(pfad).readText(); });
    return text;
}

bool kleintextSchreiben(const QString& pfad, const QString& text, QString* grund) {
    platform::RecordWriter w;
    w.write(satzfeldText(text));
    w.endRecord();
    try {
        w.saveTo(pfad);
    } catch (const platform::RuntimeError& f) {
        if (grund) *grund = f.description();
        return false;
    }
    return true;
}

QString kleingedrucktesStandard() {
    return QStringLiteral(
        "Die dargestellten Berechnungen basieren auf der Grundlage der für den angegebenen "
        "Berechnungsmonat gültigen Steuer- "
        "und Sozialversicherungswerte und den Angaben des Kunden, für deren Richtigkeit keine Gewähr "
        "übernommen werden kann."
        " Die tatsächliche Steuerersparnis ergibt sich erst im Rahmen der Einkommensteuererklärung wegen "
        "ggf. weiterer Einkünfte. "
        "Mögliche Gesetzesänderungen oder Änderungen der Beitragssätze der Krankenkassen können nicht "
        "vorhergesagt werden."
        " Die Sozialversicherungsersparnis ist dauerhaft. "
        "Bei Verwendung der vermögenswirksamen Leistungen (VWL) zugunsten einer betrieblichen "
        "Altersvorsorge "
        "entfällt die Arbeitnehmersparzulage.");
}

} // namespace storage
