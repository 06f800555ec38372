// The import of a net-pay data file (".ein") into the input window: the pay
// situation only, no company pension. The whole file is read and checked
// before anything changes; a refused file leaves the case, the caption and the
// remembered folders as they were. Every value then goes through its control,
// whose handler stores it, as if typed.
#include "analysis/Dateibefehle.h"

#include "analysis/Analysewerte.h"
#include "analysis/Verdienst.h"
#include "platform/Dialoge.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "rules/Betragstexte.h"
#include "rules/Dialoghilfen.h"
#include "rules/Grundwerte.h"
#include "rules/Jahrescodes.h"
#include "rules/Lohnsteuer.h"
#include "rules/Rechenjahr.h"
#include "storage/Einkommensdatei.h"
#include "storage/Einstellungsdatei.h"
#include "storage/Wertebereiche.h"

#include <QDir>

namespace analysis {

using namespace platform;

namespace {

constexpr std::int16_t ErstesListenjahr = rules::jahr2006;
// The input window computes the years from 2009 to 2026.
constexpr std::int16_t ErstesJahr = rules::jahr2009;
constexpr std::int16_t LetztesJahr = rules::jahr2026;
// Pay up to this is taken as a trainee's when no transition-zone rule applies.
constexpr double AuszubildendeBis = 800;

// The year of the analysis for the file's year: years before the first one
// the input window computes go to 2020, years after the last one to that one,
// each with its message.
struct Importjahr {
    std::int16_t jahr = 0;
    QString meldung;
};

Importjahr importjahr(std::int16_t dateijahr) {
    if (dateijahr < ErstesJahr)
        return {rules::jahr2020, QStringLiteral("Berechnungen vor %1 nicht möglich, es wird auf 2020 eingestellt!")
                                     .arg(1900 + ErstesJahr)};
    if (dateijahr > LetztesJahr)
        return {LetztesJahr, QStringLiteral("Berechnungen nach %1 nicht möglich, es wird auf %1 eingestellt!")
                                 .arg(1900 + LetztesJahr)};
    return {dateijahr, {}};
}

// The refusals of the import; empty when the file can be taken.
QString ablehnung(const storage::Einkommensprofil& p, std::int16_t jahr) {
    if (p.Einmalzahlung > 0) return QStringLiteral("Import von Daten mit Einmalzahlungen nicht möglich!");
    const float grenze = rules::MinijobGrenze(jahr, p.Rechenmonat, p.Rechtskreis);
    if (p.Rechenbrutto.toDouble() <= double(grenze))
        return QStringLiteral("Berechnungen im Niedriglohnbereich <= %1 € nicht möglich!").arg(str(grenze));
    return {};
}

// The fields that choose or tick a control of the input window, and the VWL
// amounts the module keeps as currency: the first one out of range, or 0.
int feldAusserhalb(const storage::Einkommensprofil& p) {
    constexpr int S2 = storage::FelderSatz1; // record 2 field k is number S2 + k
    const storage::Bereichswert werte[] = {
        {{2, 0, 7}, p.Kinderzahl},
        {{3, 1, 6}, double(p.LStKlasse)},
        {{9, 0, 1}, double(p.Rechtskreis)},
        {{11, 0, 1}, double(p.VWLEnthalten)},
        {{21, 0, storage::Hoechstbetrag}, p.VLUeberweisung},
        {{22, 0, storage::Hoechstbetrag}, p.VLArbeitgeberanteil},
        {{52, 0, double(storage::hoechsteLandnummer(p.Rechtskreis))}, double(p.Landnummer)},
        {{74, 1, 12}, double(p.Rechenmonat)},
        {{S2 + 15, 0, 1}, p.FaktorKlasse4}, // 0: no factor, as the net-pay window reads it
        {{S2 + 16, 0, 1}, double(p.PrivatKV)},
    };
    return storage::ersterAusserhalb(werte);
}

// Fields an older layout lacks keep what the case holds now.
storage::Einkommensprofil grundlageAusFall() {
    const auto& f = falleingaben();
    storage::Einkommensprofil g;
    g.Rechenmonat = rules::grundwerte().Rechenmonat;
    g.KVArt = f.FallKVArt;
    g.RVAufstocken = f.FallRVAufstocken == 1 ? -1 : 0;
    g.PVKinderCode = f.FallPVKinderCode;
    g.FaktorKlasse4 = f.FallFaktor;
    g.PrivatKV = rules::steuerwerte().PrivatKV;
    g.PrivatKVPVBeitrag = f.FallPKPVBeitrag;
    g.KVZusatzsatz = f.FallKVZusatz;
    return g;
}

// One assignment; a value its control cannot take is passed over.
template <class F> void schritt(F&& f) {
    skipOnError(std::forward<F>(f));
}

void kopfUndStatus(Verdienst& v, const storage::Einkommensprofil& p) {
    auto& f = falleingaben();
    schritt([&] { v.KundenName.setText(p.Kopfzeile2); });
    f.FallKVZusatz = p.KVZusatzsatz;
    schritt([&] { v.ZusatzsatzDesFallsSetzen(f.FallKVZusatz); });
    if (p.GleitzoneRegel == 0 && p.Rechenbrutto.toDouble() <= AuszubildendeBis)
        schritt([&] { v.StatusCash.setListIndex(1); });
    if (p.KVSatz == 0 && p.RVSatz == 0 && p.PVSatz == 0 && p.AVSatz == 0)
        schritt([&] { v.StatusCash.setListIndex(2); });
}

void titelSetzen(Verdienst& v, const QString& dateiname) {
    auto& pw = programmwerte();
    pw.Titeldatei = QStringLiteral("[") + dateiname + QStringLiteral("]");
    v.setCaption(pw.Titelvorspann + pw.Titeldatei);
}

void verdienstUndSteuer(Verdienst& v, const storage::Einkommensprofil& p, const Importjahr& jahr) {
    auto& f = falleingaben();
    auto& m = modulwerte();
    f.FallGeldvorteil = rules::Centbetrag(double(p.GeldvorteilWert));
    schritt([&] { v.GeldWerterV.setText(str(f.FallGeldvorteil.toDouble())); });
    f.FallRVAufstocken = p.RVAufstocken == -1 ? 1 : 0;
    // The file keeps them as singles; they were entered in cents.
    schritt([&] { m.VWLGesamt = rules::Centbetrag(double(p.VLUeberweisung)); });
    schritt([&] { m.VWLAGZuschuss = rules::Centbetrag(double(p.VLArbeitgeberanteil)); });
    if (p.KVArt == 0) schritt([&] { v.Check4.setValue(1); });
    schritt([&] { v.FrZuschl.setText(str(p.SteuerfreiBetrag)); });
    // The monthly allowance: a twelfth of the yearly one in whole units.
    schritt([&] { v.Text3.setText(str(Int((double(p.Jahresfreibetrag) + 0.001) / 12))); });
    schritt([&] { v.Check1.setValue(p.Kirchensteuersatz > 0 ? 1 : 0); });
    if (!jahr.meldung.isEmpty()) MsgBox(jahr.meldung, vbOKOnly);
    schritt([&] { v.JahrCombo.setListIndex(jahr.jahr - ErstesListenjahr); });
    schritt([&] { v.MonatCombo.setListIndex(p.Rechenmonat - 1); });
    // Without the employer's VWL part in the file's gross, it is taken off.
    schritt([&] {
        const Currency brutto = p.Rechenbrutto - CCur((1.0 - p.VWLEnthalten) * m.VWLAGZuschuss.toDouble());
        v.BruVer.setText(str(brutto.toDouble()));
    });
    schritt([&] { v.Combo1.setListIndex(p.LStKlasse - 1); });
    schritt([&] { v.PVP.setValue(storage::pvKinderlosAusCode(p.PVKinderCode) ? 1 : 0); });
}

void regionUndVersicherung(Verdienst& v, const storage::Einkommensprofil& p) {
    auto& f = falleingaben();
    auto& je = rules::jahreseingaben();
    schritt([&] { v.Landgruppe_Click(0); });
    schritt([&] { v.Landgruppe[p.Rechtskreis].setValue(true); });
    schritt([&] { v.Landgruppe_Click(p.Rechtskreis); });
    je.Rechtskreis = p.Rechtskreis;
    schritt([&] { v.Kombi1.setListIndex(p.Landnummer); });
    schritt([&] { v.Combo2.setListIndex(CInt(double(p.Kinderzahl) * 2)); });
    schritt([&] {
        v.HBildlauf1.setValue(CInt(double(p.KVSatz) * 10));
        v.SatzKrankK.setCaption(str(p.KVSatz));
        v.HBildlauf1_Scroll();
    });
    schritt([&] { v.FaktorTxt.setText(formatFixed(f.FallFaktor, 3, false)); });
    schritt([&] { v.privatchk.setValue(rules::steuerwerte().PrivatKV); });
    schritt([&] { v.GesamtPKPV.setText(str(p.PrivatKVPVBeitrag)); });
    schritt([&] { v.Check5.setValue(p.ImmerDaAn); });
    schritt([&] { v.FreiBeitrag.setText(str(p.FreiKVBeitrag)); });
    schritt([&] { v.Erstatt.setText(str(p.KVErstattung)); });
    schritt([&] { v.FreiPflege.setText(str(p.FreiPVBeitrag)); });
    schritt([&] { v.ErstPflege.setText(str(p.PVErstattung)); });
}

} // namespace

void OrdnerMerken(const QString& ordner) {
    if (xvkEinstellungen().OrdnerSpeichernAn != 1) return;
    storage::Einstellungsdatei().schreibenText(storage::ini::Werteordner, ordner);
    programmwerte().Dateiordner = ordner;
    xvkEinstellungen().Werteordnerpfad = ordner;
}

void DateiImportieren(Verdienst& fenster) {
    QString ordner = programmwerte().Dateiordner;
    const QString name =
        rules::DateiOeffnenDialog(&fenster, QStringLiteral("Bruvanta Dateiimport (OHNE BAV!)"), ordner, QString(),
                                  QStringLiteral("Bruvanta-Datei (*.ein)|*.ein|"), QStringLiteral("ein"));
    if (name.isEmpty()) return;
    DateiImportieren(fenster, ordner, name);
}

void DateiImportieren(Verdienst& fenster, const QString& ordnerEingabe, const QString& dateiname) {
    QString ordner = ordnerEingabe;
    if (!ordner.endsWith(QLatin1Char('/'))) ordner += QLatin1Char('/');
    const QString pfad = ordner + dateiname;

    const storage::Einleseergebnis e = storage::einkommensdateiLesen(pfad, grundlageAusFall());
    if (!e.ok()) {
        MsgBox(e.meldung, vbOKOnly);
        return;
    }
    const storage::Einkommensprofil& p = *e.profil;
    if (const int nr = feldAusserhalb(p)) {
        MsgBox(
            QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden! %2 enthält einen unzulässigen Wert.")
                .arg(QDir::toNativeSeparators(pfad), storage::satzfeldStelle(nr, storage::FelderSatz1)),
            vbOKOnly);
        return;
    }
    const Importjahr jahr = importjahr(p.Rechenjahr);
    if (const QString nein = ablehnung(p, jahr.jahr); !nein.isEmpty()) {
        MsgBox(nein, vbOKOnly);
        return;
    }

    auto& pw = programmwerte();
    pw.Dateipfad = pfad;
    pw.Dateiordner = ordner;
    OrdnerMerken(ordner);
    // The values the file carries straight into the case.
    falleingaben().FallFaktor = p.FaktorKlasse4 > 0 ? p.FaktorKlasse4 : 1.0;
    rules::steuerwerte().PrivatKV = p.PrivatKV;

    kopfUndStatus(fenster, p);
    titelSetzen(fenster, dateiname);
    verdienstUndSteuer(fenster, p, jahr);
    regionUndVersicherung(fenster, p);
}

} // namespace analysis
