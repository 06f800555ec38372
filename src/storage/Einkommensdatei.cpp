#include "storage/Einkommensdatei.h"

#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/TextCodec.h"
#include "storage/Satzformat.h"
#include "storage/Wertebereiche.h"

#include <QDir>
#include <QFileInfo>
#include <variant>
#include <vector>

namespace storage {

namespace {

constexpr int FelderGesamt = FelderSatz1 + FelderSatz2;

// The one list of both records in file order; readers, the writer and the
// comparison walk it. Takes a const or non-const profile.
template <class P, class V> void felder(P& p, V&& v) {
    // Record 1
    v(p.Rechenbrutto), v(p.Kinderzahl), v(p.LStKlasse), v(p.Kirchensteuersatz), v(p.KappungSatz);
    v(p.ProfilReserve6), v(p.PVAufteilung), v(p.ProfilReserve8), v(p.Rechtskreis), v(p.BBGRente);
    v(p.VWLEnthalten), v(p.ProfilReserve12), v(p.BBGKranken), v(p.RVSatz), v(p.AVSatz);
    v(p.PVSatz), v(p.KVSatz), v(p.ProfilReserve18), v(p.Geringfuegigkeitsgrenze), v(p.Jahresfreibetrag);
    v(p.VLUeberweisung), v(p.VLArbeitgeberanteil), v(p.BesondereLStTabelle), v(p.ProfilReserve24),
        v(p.KVErstattung);
    v(p.FreiKVBeitrag), v(p.ProfilReserve27), v(p.Kommentartext), v(p.Druckvariante), v(p.Ueber64);
    v(p.Versorgungsbezug), v(p.SVPflicht), v(p.Kopfzeile1), v(p.Kopfzeile2), v(p.Profilmarke);
    v(p.FreiPVBeitrag), v(p.PVErstattung), v(p.ProfilID), v(p.SteuerfreiBetrag), v(p.SVBruttoAbweichend);
    v(p.DirektVersBetrag), v(p.GeldvorteilWert), v(p.DVZahlart), v(p.PauschKiStSatz), v(p.NettoBeAbzuege[0]);
    v(p.NettoBeAbzuege[1]), v(p.PauschKiStPflicht), v(p.AGUebernahmeAus), v(p.SteuerfreiText),
        v(p.NettoAbzug1Text);
    v(p.NettoAbzug2Text), v(p.Landnummer), v(p.ImmerDaAn), v(p.Monatstext), v(p.Zeile43Zusatz);
    v(p.SVBruttoAbweichendAn), v(p.NettoAbzug3Text), v(p.NettoBeAbzuege[2]), v(p.Einmalzahlung),
        v(p.Rechenjahr);
    v(p.SoliSatz), v(p.KVArt), v(p.KonstSteuersatzAn), v(p.BGSatz), v(p.U1Satz);
    v(p.U2Satz), v(p.SVTage), v(p.SVBruttoBisher), v(p.AVBruttoBisher), v(p.RVBruttoBisher);
    v(p.AltKVSatz), v(p.SteuerBruttoBisher), v(p.EinmalBisher), v(p.Rechenmonat), v(p.Maerzklausel);
    v(p.EZVariante), v(p.Pauschsteuersatz), v(p.KonstSteuersatz), v(p.OhneSoli), v(p.Knappschaft);
    v(p.MiniJobSteuerArt), v(p.MiniJobSVArt), v(p.RVAufstocken), v(p.MiniJobRegel), v(p.RechtskreisKV);
    v(p.RechtskreisRV), v(p.BAVWeg), v(p.DVBegrenzt), v(p.GleitzoneRegel), v(p.PVKinderCode);
    v(p.DV363), v(p.SteuerfreiBAV), v(p.SteuerfreiDV), v(p.ZusageNach2004), v(p.PKPFNurSteuerfrei);
    v(p.BAVNurSteuerfrei), v(p.SVFreiBetrag3), v(p.BAVSVFrei), v(p.Endmarke);
    // Record 2
    v(p.VersorgungsbeginnIndex), v(p.GeburtsjahrIndex), v(p.SonderVersorgung), v(p.JanuarVersorgung);
    v(p.ProfilBetraegeA[0]), v(p.ProfilBetraegeA[1]), v(p.ProfilBetraegeA[2]);
    // Element 0 stands twice; on reading the second one decides.
    v(p.ProfilBetraegeB[0]), v(p.ProfilBetraegeB[0]), v(p.ProfilBetraegeB[1]), v(p.ProfilBetraegeB[2]);
    v(p.ProfilReserveB12), v(p.Profilformat), v(p.InsolvenzFrei), v(p.FaktorKlasse4), v(p.PrivatKV);
    v(p.PrivatKVPVBeitrag), v(p.SVFreiModus), v(p.GleitzoneAlt), v(p.KVZusatzsatz), v(p.ProfilReserveB21);
    v(p.VergleichName), v(p.VergleichKopfMerken), v(p.VergleichKopftext), v(p.KammerProzent),
        v(p.AltersrentenBezieher);
    v(p.ProfilZusatzwerte[24]), v(p.ProfilZusatzwerte[26]), v(p.ProfilZusatzwerte[27]),
        v(p.ProfilZusatzwerte[28]), v(p.ProfilZusatzwerte[29]);
}

// Reads the first `grenze` fields in file order; the rest keep their values.
class Leser {
public:
    Leser(platform::RecordReader& r, int grenze) : r_(r), grenze_(grenze) {}
    int gelesen() const { return gelesen_; }

    template <class T> void operator()(T& ziel) {
        if (gelesen_ >= grenze_) return;
        lesen(ziel);
        ++gelesen_;
    }

private:
    void lesen(Currency& z) { z = r_.readCurrency(); }
    void lesen(float& z) { z = r_.readSingle(); }
    void lesen(std::int16_t& z) { z = r_.readInt16(); }
    void lesen(double& z) { z = r_.readNumber(); }
    void lesen(QString& z) { z = r_.readText(); }
    void lesen(RecordField& z) { z = r_.readField(); }

    platform::RecordReader& r_;
    int grenze_;
    int gelesen_ = 0;
};

class Schreiber {
public:
    explicit Schreiber(platform::RecordWriter& w) : w_(w) {}

    void operator()(const Currency& v) { w_.write(v), weiter(); }
    void operator()(float v) { w_.write(v), weiter(); }
    void operator()(std::int16_t v) { w_.write(static_cast<int>(v)), weiter(); }
    void operator()(double v) { w_.write(v), weiter(); }
    void operator()(const QString& v) {
        // The end marker is a fixed text, whatever the profile held.
        w_.write(nr_ + 1 == FelderSatz1 ? QStringLiteral("33") : satzfeldText(v));
        weiter();
    }
    void operator()(const RecordField& v) {
        if (v.kind == RecordField::Kind::Text)
            w_.write(RecordField::fromText(satzfeldText(v.text)));
        else
            w_.write(v);
        weiter();
    }

private:
    void weiter() {
        if (++nr_ == FelderSatz1 || nr_ == FelderGesamt) w_.endRecord();
    }
    platform::RecordWriter& w_;
    int nr_ = 0;
};

// Every field as a comparable value.
using Feldwert =
    std::variant<std::int64_t, float, std::int16_t, double, QString, std::tuple<int, QString, double, bool>>;
std::vector<Feldwert> feldwerte(const Einkommensprofil& p) {
    std::vector<Feldwert> w;
    w.reserve(FelderGesamt);
    felder(p, [&](const auto& f) {
        using T = std::decay_t<decltype(f)>;
        if constexpr (std::is_same_v<T, Currency>)
            w.emplace_back(f.raw());
        else if constexpr (std::is_same_v<T, RecordField>) {
            // A number is its value, however it was spelt in the file.
            const bool text = f.kind == RecordField::Kind::Text;
            const bool zahl = f.kind == RecordField::Kind::Number || f.kind == RecordField::Kind::Boolean;
            w.emplace_back(std::tuple<int, QString, double, bool>(
                static_cast<int>(f.kind), text ? f.text : QString(), zahl ? f.number : 0.0, f.boolean));
        } else
            w.emplace_back(f);
    });
    return w;
}

QString dateiname(const QString& pfad) {
    return QDir::toNativeSeparators(pfad);
}

struct Versuch {
    Einkommensprofil profil;
    int gelesen = 0; // fields read without error
    int fehlernummer = 0;
    bool uebrig = false; // fields left after both records
    bool ok() const { return fehlernummer == 0 && !uebrig; }
};

Versuch versuchen(const QByteArray& bytes, int grenze, const Einkommensprofil& grundlage) {
    Versuch v{grundlage};
    platform::RecordReader r(bytes);
    Leser leser(r, grenze);
    try {
        felder(v.profil, leser);
    } catch (const platform::RuntimeError& e) {
        v.fehlernummer = e.number();
    }
    v.gelesen = leser.gelesen();
    // An older layout is its first fields only; the current one is the whole
    // file, else every field after a stray one would be shifted.
    v.uebrig = v.fehlernummer == 0 && grenze == FelderGesamt && !r.atEnd();
    return v;
}

// Fields of the first record.
int felderImErstenSatz(const QByteArray& bytes) {
    const std::vector<int> saetze = felderJeSatz(bytes);
    return saetze.empty() ? 0 : saetze.front();
}

QString feldText(const RecordField& f) {
    switch (f.kind) {
    case RecordField::Kind::Text:
    case RecordField::Kind::Number:
        return f.text;
    case RecordField::Kind::Boolean:
        return f.boolean ? QStringLiteral("#TRUE#") : QStringLiteral("#FALSE#");
    case RecordField::Kind::Empty:
        break;
    }
    return {};
}

Einleseergebnis fehlschlag(Einleseergebnis e, Einlesefehler art, int nummer, const QString& meldung) {
    e.profil.reset();
    e.fehler = art;
    e.fehlernummer = nummer;
    e.meldung = meldung;
    return e;
}

// Where field `nr` (1-based, both records counted on) stands.
QString feldStelle(int nr) {
    return satzfeldStelle(nr, FelderSatz1);
}

QString fehlerGrund(const Versuch& v, int benoetigt) {
    const int nr = v.gelesen + 1;
    if (v.uebrig) return QStringLiteral("Sie enthält mehr als %1 Felder.").arg(benoetigt);
    if (v.fehlernummer == platform::ErrInputPastEnd)
        return QStringLiteral("Sie endet nach %1 von %2 Feldern.").arg(v.gelesen).arg(benoetigt);
    if (v.fehlernummer == platform::ErrOverflow)
        return QStringLiteral("%1 enthält eine zu große Zahl.").arg(feldStelle(nr));
    return QStringLiteral("%1 enthält keine gültige Zahl.").arg(feldStelle(nr));
}

Einleseergebnis lesen(const QString& pfad, const Einkommensprofil& grundlage, bool nurAktuell) {
    Einleseergebnis e;
    const QString name = dateiname(pfad);
    QString grund;
    const auto bytes = platform::readFileBytes(pfad, platform::CaseFileLimit, &grund);
    if (!bytes)
        return fehlschlag(e, Einlesefehler::NichtLesbar, platform::ErrFileNotFound,
                          dateiNichtLesbar(name, grund));

    if (binaereDaten(*bytes))
        return fehlschlag(e, Einlesefehler::KeineDatendatei, 0,
                          QStringLiteral("Die Datei „%1“ ist keine Bruvanta-Datendatei.").arg(name));

    // The whole file must split into fields before anything else is looked at.
    int anzahl = 0;
    try {
        platform::RecordReader r(*bytes);
        while (!r.atEnd()) {
            const RecordField f = r.readField();
            if (anzahl == 0) e.eingelesenesBrutto = feldText(f);
            ++anzahl;
        }
    } catch (const platform::RuntimeError& fehler) {
        return fehlschlag(
            e, Einlesefehler::NichtLesbar, fehler.number(),
            QStringLiteral(
                "Die Datei \"%1\" ist beschädigt: Ein Text ist bis zum Dateiende nicht geschlossen.")
                .arg(name));
    }
    if (anzahl == 0)
        return fehlschlag(e, Einlesefehler::Unvollstaendig, platform::ErrInputPastEnd,
                          QStringLiteral("Die Datei \"%1\" ist leer!").arg(name));
    if (e.eingelesenesBrutto.size() > 12)
        return fehlschlag(e, Einlesefehler::Korrupt, 0,
                          QStringLiteral("Die Datei \"%1\" kann nicht geöffnet werden! Daten korrupt! "
                                         "Brutto eingelesen mit %2.")
                              .arg(name, e.eingelesenesBrutto));

    const Versuch aktuell = versuchen(*bytes, FelderGesamt, grundlage);
    const bool jahrGelesen = aktuell.gelesen >= 60;
    const int ersterSatz = felderImErstenSatz(*bytes);
    const bool alt = !nurAktuell && ((jahrGelesen && aktuell.profil.Rechenjahr == 0) || ersterSatz == 89 ||
                                     ersterSatz == 80 || ersterSatz == 59);

    if (!alt) {
        if (!aktuell.ok()) {
            const auto art = aktuell.fehlernummer == platform::ErrInputPastEnd ? Einlesefehler::Unvollstaendig
                                                                               : Einlesefehler::Ungueltig;
            return fehlschlag(e, art, aktuell.fehlernummer,
                              QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden! %2")
                                  .arg(name, fehlerGrund(aktuell, FelderGesamt)));
        }
        if (aktuell.profil.Rechenjahr == 0)
            return fehlschlag(e, Einlesefehler::Veraltet, 0,
                              QStringLiteral("Die Datei \"%1\" ist in einem alten Format und kann hier nicht "
                                             "geladen werden!")
                                  .arg(name));
        e.profil = aktuell.profil;
        e.layout = Einkommenslayout::Aktuell;
        const QString marke = e.profil->Endmarke.trimmed();
        e.ohneEndmarke = marke.isEmpty() || platform::val(marke) == 0;
        return e;
    }

    // Older layouts, tried as the net-pay product tries them. Fields they lack
    // keep the caller's reset values; these five count as 0.
    auto altesFormat = [&e](Einkommensprofil p, int felder, Einkommenslayout layout) {
        if (felder < 63) p.KonstSteuersatzAn = 0;
        if (felder < 77) p.Pauschsteuersatz = 0;
        if (felder < 78) p.KonstSteuersatz = 0;
        if (felder < 79) p.OhneSoli = 0;
        p.KVZusatzsatz = 0;
        e.profil = std::move(p);
        e.layout = layout;
        return e;
    };
    Versuch v = versuchen(*bytes, 89, grundlage);
    if (v.ok() && v.profil.Rechenjahr != 0) return altesFormat(v.profil, 89, Einkommenslayout::Felder89);
    v = versuchen(*bytes, 80, grundlage);
    if (v.ok()) return altesFormat(v.profil, 80, Einkommenslayout::Felder80);
    v = versuchen(*bytes, 59, grundlage);
    if (v.ok()) {
        v.profil.Knappschaft = 0;
        v.profil.Rechenjahr = 98;
        if (v.profil.BesondereLStTabelle == 0) v.profil.SVPflicht = 1;
        return altesFormat(v.profil, 59, Einkommenslayout::Felder59);
    }
    return fehlschlag(e, Einlesefehler::Veraltet, v.fehlernummer,
                      QStringLiteral("Die Datei \"%1\" kann nicht geöffnet werden (Fehler %2)! Datenformat "
                                     "veraltet! %3")
                          .arg(name)
                          .arg(v.fehlernummer)
                          .arg(fehlerGrund(v, 59)));
}

} // namespace

bool Einkommensprofil::operator==(const Einkommensprofil& o) const {
    return feldwerte(*this) == feldwerte(o);
}

Einleseergebnis einkommensdateiLesen(const QString& pfad, const Einkommensprofil& grundlage) {
    return lesen(pfad, grundlage, false);
}

Einleseergebnis einkommensdateiLesenAktuell(const QString& pfad, const Einkommensprofil& grundlage) {
    return lesen(pfad, grundlage, true);
}

namespace {
// The records of the file, in memory.
platform::RecordWriter saetze(const Einkommensprofil& p) {
    platform::RecordWriter w;
    Schreiber s(w);
    felder(p, s);
    return w;
}
} // namespace

QByteArray einkommensdateiBytes(const Einkommensprofil& p) {
    return saetze(p).bytes();
}

QStringList einkommensprofilTexte(const Einkommensprofil& p) {
    QStringList texte;
    felder(p, [&](const auto& f) {
        using T = std::decay_t<decltype(f)>;
        if constexpr (std::is_same_v<T, QString>)
            texte << f;
        else if constexpr (std::is_same_v<T, RecordField>) {
            if (f.kind == RecordField::Kind::Text) texte << f.text;
        }
    });
    return texte;
}

QString einkommensdateiSchreiben(const QString& pfad, const Einkommensprofil& p) {
    return satzdateiSpeichern(saetze(p), pfad);
}

} // namespace storage
