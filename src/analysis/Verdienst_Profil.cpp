// The analysis profile (".xvk") of the input window: saving the case held by
// the input and module windows and the compensation values, and loading it
// back through the controls in a fixed order, so that every handler runs as
// with typed input. The whole file is checked before anything changes.
#include "analysis/Dateibefehle.h"

#include "analysis/Analysewerte.h"
#include "analysis/Modulanbindung.h"
#include "analysis/Verdienst.h"
#include "platform/Dialoge.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/Programmzustand.h"
#include "platform/Windows.h"
#include "rules/Betragstexte.h"
#include "rules/Dialoghilfen.h"
#include "rules/Grundwerte.h"
#include "rules/Jahrescodes.h"
#include "rules/Lohnsteuer.h"
#include "rules/Rechenjahr.h"
#include "storage/Analyseprofil.h"
#include "storage/Einstellungsdatei.h"
#include "storage/Satzformat.h"

#include <QApplication>
#include <QFileInfo>

namespace analysis {

using namespace platform;

namespace {

// Heads both save dialogs and the question about characters the file cannot hold.
const QString Titel = QStringLiteral("Analyseprofil speichern");

// Callers append the bare file name directly: "D:/Faelle" becomes "D:/Faelle/", and a folder that
// already ends in a slash stays as it is.
QString mitTrenner(QString ordner) {
    if (!ordner.endsWith(QLatin1Char('/'))) ordner += QLatin1Char('/');
    return ordner;
}

// `ordner` goes in as the folder to start from and is replaced on the way; callers join it
// afterwards with the returned name. They take an empty name as a cancelled dialog and stop.
QString profilDialog(QWidget* owner, const QString& titel, QString& ordner, bool speichern) {
    const QString filter = QString::fromLatin1(storage::Profilfilter);
    ordner = Falldialogordner(ordner);
    return speichern
               ? rules::DateiSpeichernDialog(owner, titel, ordner, QString(), filter, QStringLiteral("xvk"))
               : rules::DateiOeffnenDialog(owner, titel, ordner, QString(), filter, QStringLiteral("xvk"));
}

// ---- saving ----------------------------------------------------------------------

// Record 1 and 2 from the windows and values of the case. The module window
// refreshes its own values on the way.
storage::Analyseprofil profilSammeln(Verdienst& v, bool vonEingabe) {
    // `f` and `m` are references to the live case, not copies: gathering also writes to `f` below,
    // and `m` shows what the module window refreshes during the call.
    auto& f = falleingaben();
    auto& m = modulwerte();
    const auto& a = ausgleichswerte();
    const auto& x = xvkEinstellungen();
    const auto& je = rules::jahreseingaben();
    storage::Analyseprofil p;
    p.KundenName = v.KundenName.text();
    // Choices are stored as list positions, not as texts: January is 0, and year position 3 is
    // 2009. Reordering or inserting list entries would change the meaning of profiles already
    // saved.
    p.MonatIndex = std::int16_t(v.MonatCombo.listIndex());
    p.JahrIndex = std::int16_t(v.JahrCombo.listIndex());
    p.BruVer = v.BruVer.text();
    p.FrZuschl = v.FrZuschl.text();
    p.Freibetrag = v.Text3.text();
    p.Steuerklasse = std::int16_t(v.Combo1.listIndex());
    p.Kinderfreibetraege = std::int16_t(v.Combo2.listIndex());
    p.Kirchensteuer = std::int16_t(v.Check1.value());
    p.Berufsstatus = std::int16_t(v.StatusCash.listIndex());
    p.PVZuschlag = std::int16_t(v.PVP.value());
    // Tenths of a percent: the bar stands at 146 for 14.6%, and HBildlauf1_Scroll divides by 10
    // again.
    p.KVSatzZehntel = std::int16_t(v.HBildlauf1.value());
    // The case takes the choice as well, so that case and file agree even before the write has
    // succeeded.
    f.AltBAVArt = std::int16_t(v.Combo3.listIndex());
    p.AltBAVArt = f.AltBAVArt;
    p.BAValtges = v.BAValtges.text();
    p.BAValtAG = v.BAValtAG.text();
    p.AGPauschal = std::int16_t(v.Check2.value());
    p.GKVName = v.GKVName.text();
    p.Rechtskreis = je.Rechtskreis;
    p.Landnummer = je.Landnummer;
    p.Individuell = std::int16_t(v.Check4.value());
    p.Immer = std::int16_t(v.Check5.value());
    p.FreiBeitrag = v.FreiBeitrag.text();
    p.Erstatt = v.Erstatt.text();
    p.FreiPflege = v.FreiPflege.text();
    p.ErstPflege = v.ErstPflege.text();
    // Must run before the module values are read below, or the file would get those from before
    // the refresh.
    aufrufen(modulanbindung().ProfilAusModul, "Modulanbindung.ProfilAusModul", p);
    p.UmwandlungBrutto = m.UmwandlungBrutto;
    p.AGZuschussProzent = m.AGZuschussProzent;
    p.BAVWegNeu = m.BAVWegNeu;
    p.AGZuschussBasis = m.AGZuschussBasis;
    p.VWLUebertragArt = m.VWLUebertragArt;
    // The amount goes through Centbetrag into the case first and from there into the file as a
    // float. Loading sends it through Centbetrag again, because a float holds 49.99 only as about
    // 49.990002.
    f.FallGeldvorteil = rules::Centbetrag(toDouble(v.GeldWerterV.text()));
    p.GeldvorteilWert = float(f.FallGeldvorteil.toDouble());
    p.PauschKiStFest = f.PauschKiStFest;
    p.FallRVAufstocken = f.FallRVAufstocken;
    p.FallPrivatKV = f.FallPrivatKV;
    p.FallFaktor = f.FallFaktor;
    p.FallPKPVBeitrag = f.FallPKPVBeitrag;
    p.Geburtsdatumtext = f.Geburtsdatumtext;
    p.Geschlecht = f.Geschlecht;
    p.RenteMitIndex = a.RenteMitIndex;
    p.KapitalZins = a.KapitalZins;
    p.RentenZins = a.RentenZins;
    p.RentMinIndex = a.RentMinIndex;
    p.RenteSchaetzen = a.RenteSchaetzen;
    p.ProduktKapital = a.ProduktKapital;
    p.ProduktRenteMonat = a.ProduktRenteMonat;
    p.Ueberschussbeteiligung = a.Ueberschussbeteiligung;
    p.ProduktBezeichnung = a.Produkttext;
    p.GrenzsteuerIndex = a.GrenzsteuerIndex;
    p.FallGleitzoneAlt = f.FallGleitzoneAlt;
    p.FallKVZusatz = f.FallKVZusatz;
    p.UnisexAn = x.UnisexAn;
    p.UnisexMannProzent = x.UnisexMannProzent;
    // Kept as text although the case holds a number; loading puts it straight into the combo, with
    // "0" for an empty text.
    p.FallPVKinder = QString::number(f.FallPVKinder);
    // Only a save through the input window's own dialog path adds these; BerechnungsfallSpeichern
    // passes false and leaves them at their initial state.
    if (vonEingabe) p.Kennwerte = storage::eingabefensterKennwerte();
    return p;
}

// Characters the file cannot hold as typed are named first; "Abbrechen"
// saves nothing.
bool zeichenverlustBestaetigt(const storage::Analyseprofil& p) {
    // An empty question means that nothing would be lost, and then no box appears.
    const QString frage = storage::zeichenverlustFrage(storage::analyseprofilTexte(p));
    return frage.isEmpty() || MsgBox(frage, vbOKCancel + vbExclamation, Titel) == vbOK;
}

// Shared end of every save: gather, confirm, write. False means that the user declined or the
// write failed; the change flag and the remembered folder are then left alone.
bool schreiben(Verdienst& v, const QString& pfad, const QString& ordner, bool vonEingabe) {
    const storage::Analyseprofil p = profilSammeln(v, vonEingabe);
    if (!zeichenverlustBestaetigt(p)) return false;
    const QString fehler = storage::analyseprofilSchreiben(pfad, p);
    if (!fehler.isEmpty()) {
        MsgBox(fehler, vbOKOnly);
        return false;
    }
    // Cleared only after a successful write, so that after a failed one FallAenderungenSichern
    // still asks about the changes.
    programmwerte().FallGeaendert = false;
    OrdnerMerken(ordner);
    return true;
}

// The file name at the end of the input window's caption, and of every other
// open window whose caption ends with the old one.
void titelSetzen(Verdienst& v, const QString& dateiname) {
    auto& pw = programmwerte();
    // Copied before it is overwritten, because the other windows are recognised by the old ending.
    const QString alt = pw.Titeldatei;
    pw.Titeldatei = QStringLiteral("[") + dateiname + QStringLiteral("]");
    v.setCaption(pw.Titelvorspann + pw.Titeldatei);
    // Every caption ends with an empty text, so without this return the file name would be
    // appended to all other open forms.
    if (alt.isEmpty()) return;
    // Only the old ending is exchanged: "Modul [a.xvk]" becomes "Modul [b.xvk]". The input window
    // is left out because its caption is already set.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<platform::Form*>(w); f && f != &v && f->caption().endsWith(alt))
            f->setCaption(f->caption().left(f->caption().size() - alt.size()) + pw.Titeldatei);
}

// ---- loading ---------------------------------------------------------------------

template <class F> void schritt(F&& f) {
    // Each control gets a step of its own, so a value that one of them cannot take costs only that
    // step and the rest of the profile still loads.
    skipOnError(std::forward<F>(f));
}

// An amount typed into a box; a text that is no number leaves the value as
// it was.
void alsBetrag(Currency& ziel, const QString& text) {
    // Both conversions finish before the assignment, so a failure in either cannot leave a
    // half-changed amount.
    skipOnError([&] { ziel = CCur(toDouble(text)); });
}

// The health rate of a profile of 2009 and later is the legal one of its
// year and month.
std::int16_t kvSatzNachJahr(const storage::Analyseprofil& p) {
    // Month positions start at 0: June (5) still gives 146, that is 14.6%, and July (6) gives 140.
    if (p.JahrIndex == 3) return p.MonatIndex < 6 ? 146 : 140;
    if (p.JahrIndex == 4) return 140;
    if (p.JahrIndex > 4) return 146;
    // Years before 2009 keep the rate stored in the file.
    return p.KVSatzZehntel;
}

// The values the file carries straight into the case, before any control.
void werteUebernehmen(const storage::Analyseprofil& p) {
    auto& f = falleingaben();
    auto& m = modulwerte();
    auto& a = ausgleichswerte();
    auto& x = xvkEinstellungen();
    auto& je = rules::jahreseingaben();
    auto& st = rules::steuerwerte();
    // personUndSteuerSetzen later shows these two amounts from the case, not from the file's text.
    // An unreadable text therefore leaves the previous amount both in the case and in its box.
    alsBetrag(f.SteuerfreieBezuege, p.FrZuschl);
    alsBetrag(f.MonatsFreibetrag, p.Freibetrag);
    f.AltBAVArt = p.AltBAVArt;
    je.Rechtskreis = p.Rechtskreis;
    je.Landnummer = p.Landnummer;
    m.VWLModulAktiv = p.VWLModulAktiv;
    m.UmwandlungAktiv = p.UmwandlungAktiv;
    m.UmwandlungBrutto = p.UmwandlungBrutto;
    m.AGZuschussProzent = p.AGZuschussProzent;
    m.AGZuschussAktiv = p.AGZuschussAktiv;
    m.BAVWegNeu = p.BAVWegNeu;
    m.AGZuschussBasis = p.AGZuschussBasis;
    m.VWLUebertragArt = p.VWLUebertragArt;
    alsBetrag(m.VWLGesamt, p.VWLGesamtText);
    alsBetrag(m.VWLAGZuschuss, p.VWLAGText);
    alsBetrag(m.UmwandlungBetrag, p.UmwandlungText);
    alsBetrag(m.AGZuschussFix, p.AGZuschussFixText);
    f.FallGeldvorteil = rules::Centbetrag(double(p.GeldvorteilWert));
    f.PauschKiStFest = p.PauschKiStFest;
    f.FallRVAufstocken = p.FallRVAufstocken;
    // Held twice on purpose of the order below: Check4_Click can clear the "privat" tick and with
    // it f.FallPrivatKV, while versicherungSetzen still reads the file's value from `st`.
    st.PrivatKV = p.FallPrivatKV;
    f.FallPrivatKV = p.FallPrivatKV;
    f.FallFaktor = p.FallFaktor;
    st.PrivatKVPVBeitrag = p.FallPKPVBeitrag;
    f.FallPKPVBeitrag = p.FallPKPVBeitrag;
    f.Geburtsdatumtext = p.Geburtsdatumtext;
    f.Geschlecht = p.Geschlecht;
    a.RenteMitIndex = p.RenteMitIndex;
    a.KapitalZins = p.KapitalZins;
    a.RentenZins = p.RentenZins;
    a.RentMinIndex = p.RentMinIndex;
    // Not read from the profile but derived from the index: index 4 gives 0.01. It has to follow
    // whenever the index is set.
    a.RentMinAbschlag = float(a.RentMinIndex * 0.0025);
    a.RenteSchaetzen = p.RenteSchaetzen;
    a.ProduktKapital = p.ProduktKapital;
    a.ProduktRenteMonat = p.ProduktRenteMonat;
    a.Ueberschussbeteiligung = p.Ueberschussbeteiligung;
    // The prompt that older files hold in place of a name is no name.
    a.Produkttext = p.ProduktBezeichnung.trimmed() == QString::fromUtf8(storage::ProduktBezeichnungVorgabe)
                        ? QString()
                        : p.ProduktBezeichnung;
    a.GrenzsteuerIndex = p.GrenzsteuerIndex;
    f.FallGleitzoneAlt = p.FallGleitzoneAlt;
    f.FallKVZusatz = p.FallKVZusatz;
    x.UnisexAn = p.UnisexAn;
    x.UnisexMannProzent = p.UnisexMannProzent;
}

void umrechnungenSetzen(Verdienst& v, const storage::Analyseprofil& p) {
    const auto& f = falleingaben();
    schritt([&] { v.FaktorTxt.setText(formatFixed(f.FallFaktor, 3, false)); });
    schritt([&] { v.GesamtPKPV.setText(str(f.FallPKPVBeitrag)); });
    schritt([&] { v.Geburtsdatum.setText(p.Geburtsdatumtext); });
    schritt([&] { v.Combo4.setListIndex(p.Geschlecht); });
    // Also marks the rate as the case's own. From then on durchschnittlichenZusatzsatzSetzen
    // returns at once, so the year chosen later cannot replace the loaded rate with that year's
    // average through it.
    schritt([&] { v.ZusatzsatzDesFallsSetzen(f.FallKVZusatz); });
}

void personUndSteuerSetzen(Verdienst& v, const storage::Analyseprofil& p) {
    const auto& f = falleingaben();
    schritt([&] { v.KundenName.setText(p.KundenName); });
    schritt([&] { v.MonatCombo.setListIndex(p.MonatIndex); });
    schritt([&] { v.BruVer.setText(p.BruVer); });
    schritt([&] { v.FrZuschl.setText(str(f.SteuerfreieBezuege.toDouble())); });
    schritt([&] { v.Text3.setText(str(f.MonatsFreibetrag.toDouble())); });
    schritt([&] { v.Combo1.setListIndex(p.Steuerklasse); });
    schritt([&] { v.Combo2.setListIndex(p.Kinderfreibetraege); });
    schritt([&] { v.Check1.setValue(p.Kirchensteuer); });
    schritt([&] { v.StatusCash.setListIndex(p.Berufsstatus); });
    // The box means the opposite of the stored value: 0 ticks it, anything else clears it.
    schritt([&] { v.PauKirCheck.setValue(f.PauschKiStFest == 0 ? 1 : 0); });
    // The handler of this bar empties GKVName while the year in force is before 2009. The name is
    // therefore set later, in bestehendeBAVUndLandSetzen; moved ahead of this step it could be
    // lost.
    schritt([&] { v.HBildlauf1.setValue(kvSatzNachJahr(p)); });
    schritt([&] { v.JahrCombo.setListIndex(p.JahrIndex); });
}

void bestehendeBAVUndLandSetzen(Verdienst& v, const storage::Analyseprofil& p) {
    auto& f = falleingaben();
    schritt([&] { v.Combo3.setListIndex(p.AltBAVArt); });
    schritt([&] { v.BAValtges.setText(p.BAValtges); });
    schritt([&] { v.BAValtAG.setText(p.BAValtAG); });
    schritt([&] { v.GeldWerterV.setText(str(p.GeldvorteilWert)); });
    schritt([&] { v.Check2.setValue(p.AGPauschal == 1 ? 1 : 0); });
    // The inverse of the tick: AGPauschal 1 gives 0, every other value gives 1. It is assigned
    // directly and does not depend on the step above succeeding.
    f.AltBAVPauschAN = p.AGPauschal == 1 ? 0 : 1;
    schritt([&] { v.GKVName.setText(p.GKVName); });
    // Region and Land are remembered for the next start: one write for both.
    storage::Schreibsammlung landMerken;
    schritt([&] { v.Landgruppe[p.Rechtskreis].setValue(true); });
    // Region first, then Land, as XMLNehmen does it. Both steps have to stay within the lifetime
    // of landMerken, which ends with this function.
    schritt([&] { v.Kombi1.setListIndex(p.Landnummer); });
}

void versicherungSetzen(Verdienst& v, const storage::Analyseprofil& p) {
    auto& f = falleingaben();
    schritt([&] { v.Check4.setValue(p.Individuell); });
    // Must come after Check4, whose handler removes this tick when it is 0. Setting the tick in
    // turn switches Check4 on if needed, ticks and locks Check5, and puts "0" into FreiBeitrag and
    // FreiPflege.
    schritt([&] { v.privatchk.setValue(rules::steuerwerte().PrivatKV); });
    f.FallPrivatKV = rules::steuerwerte().PrivatKV;
    // A stored 0 does not hold for the privately insured: Check5_Click puts the tick back while
    // "privat" is set.
    schritt([&] { v.Check5.setValue(p.Immer); });
    // Amounts from the file are restored only for the individual mode; in the automatic mode
    // PKVZuschussRechnen works them out itself.
    if (p.Individuell != 1) return;
    // Mode 0 makes PKVZuschussRechnen leave the four amount boxes open and their texts untouched;
    // mode 1 would overwrite the amounts set below.
    f.ZuschussAuto = 0;
    // open, unless "privat" holds the tick
    v.Check5.setEnabled(v.privatchk.value() == 0);
    // The amounts come after the "privat" tick, whose handler has just set two of these boxes to
    // "0".
    schritt([&] { v.FreiBeitrag.setText(p.FreiBeitrag); });
    schritt([&] { v.Erstatt.setText(p.Erstatt); });
    schritt([&] { v.FreiPflege.setText(p.FreiPflege); });
    schritt([&] { v.ErstPflege.setText(p.ErstPflege); });
}

} // namespace

// Saves without asking for a name, to the path already held in programmwerte; callers must have
// set path and folder before. True when written.
bool BerechnungsfallSpeichern() {
    const auto& pw = programmwerte();
    return schreiben(platform::form<Verdienst>(), pw.Dateipfad, pw.ProfilSpeicherOrdner, false);
}

namespace {

// The input window's save: the file asked for over `owner`; true when written.
bool speichernEingabe(Verdienst& v, QWidget* owner) {
    QString ordner = xvkEinstellungen().Werteordnerpfad;
    const QString name = profilDialog(owner, Titel, ordner, true);
    if (name.isEmpty()) return false;
    ordner = mitTrenner(ordner);
    if (!schreiben(v, ordner + name, ordner, true)) return false;
    // The new path and caption are taken over only once the file is written; until then the case
    // still belongs to its previous file.
    programmwerte().Dateipfad = ordner + name;
    titelSetzen(v, name);
    return true;
}

} // namespace

void BerechnungsfallSpeichernEingabe(Verdienst& fenster) {
    speichernEingabe(fenster, &fenster);
}

// True tells the caller to go on, false to stop. `wann` is inserted into the question, as in "vor
// dem Laden".
bool FallAenderungenSichern(QWidget* fenster, const QString& wann) {
    if (!programmwerte().FallGeaendert || !windows().isLoaded<Verdienst>()) return true;
    const int antwort = MsgBox(QStringLiteral("Die Änderungen am Berechnungsfall sind nicht gespeichert.\n"
                                              "Geänderten Berechnungsfall %1 speichern?")
                                   .arg(wann),
                               vbYesNoCancel + vbQuestion, QStringLiteral("Achtung!"));
    if (antwort == vbCancel) return false;
    // "Nein" lets the caller go on without saving; the change flag stays set.
    if (antwort != vbYes) return true;
    // Cancelling the file dialog or failing to write also returns false, so the caller does not go
    // on and discard the changes.
    return speichernEingabe(form<Verdienst>(), fenster);
}

void BerechnungsfallSpeichernDialog(QWidget& fenster) {
    QString ordner = xvkEinstellungen().Werteordnerpfad;
    const QString name = profilDialog(&fenster, Titel, ordner, true);
    if (name.isEmpty()) return;
    ordner = mitTrenner(ordner);
    BerechnungsfallSpeichernUnter(ordner + name, ordner);
}

bool BerechnungsfallSpeichernUnter(const QString& pfad, const QString& ordner) {
    auto& pw = programmwerte();
    const QString vorher = pw.Dateipfad;
    // Set before the save because BerechnungsfallSpeichern takes its target from here and has no
    // parameter for it.
    pw.Dateipfad = pfad;
    pw.ProfilSpeicherOrdner = ordner;
    if (BerechnungsfallSpeichern()) {
        titelSetzen(platform::form<Verdienst>(), QFileInfo(pfad).fileName());
        return true;
    }
    // After a declined or failed save the next plain save must go to the previous file again.
    pw.Dateipfad = vorher;
    return false;
}

void BerechnungsfallLaden(Verdienst& fenster) {
    // Asked before the file dialog: cancelling here, or a save that does not succeed, leaves the
    // current case as it is.
    if (!FallAenderungenSichern(&fenster, QStringLiteral("vor dem Laden"))) return;
    QString ordner = programmwerte().Dateiordner;
    const QString name = profilDialog(&fenster, QStringLiteral("Analyseprofil öffnen"), ordner, false);
    if (name.isEmpty()) return;
    BerechnungsfallLaden(fenster, ordner, name);
}

void BerechnungsfallLaden(Verdienst& v, const QString& ordnerEingabe, const QString& dateiname) {
    const QString ordner = mitTrenner(ordnerEingabe);
    const storage::Profilergebnis e = storage::analyseprofilLesen(ordner + dateiname);
    if (!e.ok()) {
        MsgBox(e.meldung, vbOKOnly);
        return;
    }
    // Valid only after the check above; a failed read has returned by now with path, caption and
    // case unchanged.
    const storage::Analyseprofil& p = *e.profil;
    programmwerte().Dateipfad = ordner + dateiname;
    titelSetzen(v, dateiname);
    OrdnerMerken(ordner);

    // Plain values come first, since the steps after it show several of them in the controls and
    // their handlers calculate with them.
    werteUebernehmen(p);
    umrechnungenSetzen(v, p);
    personUndSteuerSetzen(v, p);
    aufrufen(modulanbindung().ProfilVWLSetzen, "Modulanbindung.ProfilVWLSetzen", p);
    bestehendeBAVUndLandSetzen(v, p);
    versicherungSetzen(v, p);
    aufrufen(modulanbindung().ProfilBAVSetzen, "Modulanbindung.ProfilBAVSetzen", p);
    // Before the number of children: PVP_Click sets the parent flag that PflegeKinderCmb_Change
    // adds to the count. Without the tick and with 2 children the code is 2 + 1 = 3. The click can
    // also reset the combo to "0", which would wipe out a count set earlier.
    schritt([&] { v.PVP.setValue(p.PVZuschlag); });
    schritt([&] { v.PflegeKinderCmb.setText(p.FallPVKinder.isEmpty() ? QStringLiteral("0") : p.FallPVKinder); });
    // One last calculation in the mode reached, now that rates, tick and children are all in
    // place. Mode 0 keeps the loaded amounts, mode 1 fills in the calculated ones.
    schritt([&] { v.PKVZuschussRechnen(falleingaben().ZuschussAuto); });
    v.startfokusVormerken();
    // Has to stay last: the handlers run as with typed input, and a change they report is no
    // change by the user.
    programmwerte().FallGeaendert = false;
}

} // namespace analysis
