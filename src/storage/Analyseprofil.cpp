#include "storage/Analyseprofil.h"

#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/RecordFile.h"
#include "platform/TextCodec.h"
#include "storage/Satzformat.h"
#include "storage/Wertebereiche.h"

#include <QDir>

namespace storage {

namespace {

constexpr int FelderGesamt = ProfilFelderSatz1 + ProfilFelderSatz2;

// A field whose empty form stands for a default.
template <class T> struct MitVorgabe {
    T& ziel;
    T vorgabe;
    bool ganzzahl = false; // a whole number kept as the text it was read as
};
template <class T> MitVorgabe<T> vorgabe(T& ziel, T wert) {
    return {ziel, wert};
}
template <class T> MitVorgabe<const T> vorgabe(const T& ziel, T wert) {
    return {ziel, wert};
}
template <class T> MitVorgabe<T> ganzzahlVorgabe(T& ziel, T wert) {
    return {ziel, wert, true};
}
template <class T> MitVorgabe<const T> ganzzahlVorgabe(const T& ziel, T wert) {
    return {ziel, wert, true};
}

// The one list of both records in file order; the reader and the writer walk
// it. Takes a const or non-const profile.
template <class P, class V> void felder(P& p, V&& v) {
    // Record 1
    v(p.KundenName), v(p.MonatIndex), v(p.JahrIndex), v(p.BruVer), v(p.FrZuschl);
    v(p.Freibetrag), v(p.Steuerklasse), v(p.Kinderfreibetraege), v(p.Kirchensteuer), v(p.Berufsstatus);
    v(p.PVZuschlag), v(p.KVSatzZehntel), v(p.VWLGesamtText), v(p.VWLAGText), v(p.AltBAVArt);
    v(p.BAValtges), v(p.BAValtAG), v(p.AGPauschal), v(p.GKVName), v(p.Rechtskreis);
    v(p.Landnummer), v(p.Individuell), v(p.Immer), v(p.FreiBeitrag), v(p.Erstatt);
    v(p.FreiPflege), v(p.ErstPflege), v(p.VWLModulAktiv), v(p.UmwandlungAktiv), v(p.UmwandlungText);
    v(p.UmwandlungBrutto), v(p.AGZuschussProzent), v(p.AGZuschussFixText), v(p.AGZuschussAktiv),
        v(p.BAVWegNeu);
    v(vorgabe(p.AGZuschussBasis, std::int16_t(0))), v(vorgabe(p.VWLUebertragArt, std::int16_t(0)));
    v(p.GeldvorteilWert), v(p.PauschKiStFest), v(p.FallRVAufstocken);
    v(p.FallPrivatKV), v(p.FallFaktor), v(p.FallPKPVBeitrag), v(p.Geburtsdatumtext), v(p.Geschlecht);
    v(vorgabe(p.RenteMitIndex, std::int16_t(5))), v(p.KapitalZins), v(p.RentenZins);
    v(vorgabe(p.RentMinIndex, std::int16_t(4))), v(vorgabe(p.RenteSchaetzen, std::int16_t(1)));
    v(p.ProduktKapital), v(p.ProduktRenteMonat), v(p.Ueberschussbeteiligung);
    // Record 2
    v(vorgabe(p.ProduktBezeichnung, QString::fromUtf8(ProduktBezeichnungVorgabe)));
    v(p.GrenzsteuerIndex), v(p.FallGleitzoneAlt), v(p.FallKVZusatz), v(p.UnisexAn), v(p.UnisexMannProzent);
    v(ganzzahlVorgabe(p.FallPVKinder, QStringLiteral("0")));
    for (auto& t : p.Reservetexte)
        v(t);
    for (auto& t : p.Kennwerte)
        v(t);
}

// A number given as text (a field read through a text value).
double zahlAusText(const QString& text) {
    return platform::RecordReader(platform::encodeWindows1252(text)).readNumber();
}

class Leser {
public:
    explicit Leser(platform::RecordReader& r) : r_(r) {}
    int gelesen() const { return gelesen_; }

    template <class T> void operator()(T& ziel) {
        lesen(ziel);
        ++gelesen_;
    }
    template <class T> void operator()(MitVorgabe<T> f) {
        const platform::RecordField feld = r_.readField();
        const QString text = feld.kind == platform::RecordField::Kind::Empty ? QString() : feld.text;
        if (feld.kind == platform::RecordField::Kind::Boolean)
            setzen(f.ziel, feld.number);
        else if (text.trimmed().isEmpty())
            f.ziel = f.vorgabe;
        else
            setzen(f.ziel, text);
        ++gelesen_;
    }

private:
    void lesen(Currency& z) { z = r_.readCurrency(); }
    void lesen(float& z) { z = r_.readSingle(); }
    void lesen(std::int16_t& z) { z = r_.readInt16(); }
    void lesen(double& z) { z = r_.readNumber(); }
    void lesen(QString& z) { z = r_.readText(); }

    static void setzen(std::int16_t& z, double wert) { z = platform::CInt(wert); }
    static void setzen(std::int16_t& z, const QString& text) { z = platform::CInt(zahlAusText(text)); }
    static void setzen(QString& z, double wert) { z = platform::recordNumberText(wert); }
    static void setzen(QString& z, const QString& text) { z = text; }

    platform::RecordReader& r_;
    int gelesen_ = 0;
};

class Schreiber {
public:
    explicit Schreiber(platform::RecordWriter& w) : w_(w) {}

    void operator()(const Currency& v) { w_.write(v), weiter(); }
    void operator()(float v) { w_.write(v), weiter(); }
    void operator()(std::int16_t v) { w_.write(static_cast<int>(v)), weiter(); }
    void operator()(double v) { w_.write(v), weiter(); }
    void operator()(const QString& v) { w_.write(satzfeldText(v)), weiter(); }
    template <class T> void operator()(MitVorgabe<T> f) {
        if constexpr (std::is_same_v<std::remove_const_t<T>, QString>) {
            // The children count is a number in the file; a text that is not
            // one exactly stays a text, so it reads back unchanged.
            bool zahl = false;
            const int wert = f.ziel.toInt(&zahl);
            if (f.ganzzahl && zahl && wert == std::int16_t(wert) && QString::number(wert) == f.ziel)
                return (*this)(std::int16_t(wert));
        }
        (*this)(f.ziel);
    }

private:
    void weiter() {
        if (++nr_ == ProfilFelderSatz1 || nr_ == FelderGesamt) w_.endRecord();
    }
    platform::RecordWriter& w_;
    int nr_ = 0;
};

QString feldStelle(int nr) {
    return satzfeldStelle(nr, ProfilFelderSatz1);
}

Profilergebnis fehler(const QString& name, const QString& grund) {
    return {
        std::nullopt,
        QStringLiteral("Die Datei \"%1\" kann nicht als Analyseprofil geladen werden! %2").arg(name, grund)};
}

QString aufbauFehler(const std::vector<int>& saetze) {
    if (saetze.empty()) return QStringLiteral("Sie ist leer.");
    if (saetze.size() < 2) return QStringLiteral("Sie enthält nur einen Datensatz statt zwei.");
    if (saetze.size() > 2) return QStringLiteral("Sie enthält %1 Datensätze statt zwei.").arg(saetze.size());
    if (saetze[0] != ProfilFelderSatz1)
        return QStringLiteral("Der erste Datensatz hat %1 statt %2 Felder.")
            .arg(saetze[0])
            .arg(ProfilFelderSatz1);
    if (saetze[1] != ProfilFelderSatz2)
        return QStringLiteral("Der zweite Datensatz hat %1 statt %2 Felder.")
            .arg(saetze[1])
            .arg(ProfilFelderSatz2);
    return {};
}

} // namespace

std::array<QString, 4> eingabefensterKennwerte() {
    return {QStringLiteral("27,47"), QStringLiteral("24,37"), QStringLiteral("1,1754"),
            QStringLiteral("32446")};
}

Profilergebnis analyseprofilAusBytes(const QByteArray& bytes, const QString& pfad) {
    const QString name = QDir::toNativeSeparators(pfad);
    if (binaereDaten(bytes)) return fehler(name, QStringLiteral("Sie ist keine Textdatei."));
    // A text left open runs into the next record and so shows as a wrong
    // number of fields too.
    if (const QString grund = aufbauFehler(felderJeSatz(bytes)); !grund.isEmpty()) return fehler(name, grund);

    Analyseprofil p;
    platform::RecordReader r(bytes);
    Leser leser(r);
    try {
        felder(p, leser);
    } catch (const platform::RuntimeError& e) {
        const QString stelle = feldStelle(leser.gelesen() + 1);
        if (e.number() == platform::ErrOverflow)
            return fehler(name, QStringLiteral("%1 enthält eine zu große Zahl.").arg(stelle));
        if (e.number() == platform::ErrInputPastEnd)
            return fehler(name, QStringLiteral("Ein Text ist bis zum Dateiende nicht geschlossen."));
        return fehler(name, QStringLiteral("%1 enthält keine gültige Zahl.").arg(stelle));
    }
    // The count above and the reader agree; should they ever not, a file
    // with fields left over would load shifted.
    if (!r.atEnd()) return fehler(name, QStringLiteral("Sie enthält mehr Felder als zwei Datensätze."));
    if (const int nr = analyseprofilFeldAusserhalb(p))
        return fehler(name, QStringLiteral("%1 enthält einen unzulässigen Wert.").arg(feldStelle(nr)));
    return {std::move(p), {}};
}

Profilergebnis analyseprofilLesen(const QString& pfad) {
    QString grund;
    const auto bytes = platform::readFileBytes(pfad, platform::CaseFileLimit, &grund);
    if (!bytes) return {std::nullopt, dateiNichtLesbar(QDir::toNativeSeparators(pfad), grund)};
    return analyseprofilAusBytes(*bytes, pfad);
}

namespace {
// The records of the file, in memory.
platform::RecordWriter saetze(const Analyseprofil& p) {
    platform::RecordWriter w;
    Schreiber s(w);
    felder(p, s);
    return w;
}
} // namespace

QByteArray analyseprofilBytes(const Analyseprofil& p) {
    return saetze(p).bytes();
}

QStringList analyseprofilTexte(const Analyseprofil& p) {
    QStringList texte;
    felder(p, [&](const auto& f) {
        using T = std::decay_t<decltype(f)>;
        if constexpr (std::is_same_v<T, QString>)
            texte << f;
        else if constexpr (std::is_same_v<T, MitVorgabe<const QString>>)
            texte << f.ziel;
    });
    return texte;
}

QString analyseprofilSchreiben(const QString& pfad, const Analyseprofil& p) {
    return satzdateiSpeichern(saetze(p), pfad);
}

} // namespace storage
