// The net-pay window's income-profile files: the file menu (new, open, save,
// save as, recent files), the save prompt, the recent-files list and the load
// of a file named at start. A file is read and checked whole before anything
// of the window changes, so a file that cannot be taken leaves the current
// case as it was.
#include "engine/Lohnwerte.h"
#include "netpay_window/Lohn.h"
#include "netpay_window/Lohndatei.h"
#include "netpay_window/Lohnstart.h"
#include "platform/Dialoge.h"
#include "platform/Errors.h"
#include "platform/EventLoop.h"
#include "platform/Folders.h"
#include "platform/Numbers.h"
#include "platform/Programmzustand.h"
#include "rules/Beitraege.h"
#include "rules/Betragstexte.h"
#include "rules/Dialoghilfen.h"
#include "rules/Grundwerte.h"
#include "rules/Jahrestabellen.h"
#include "rules/Kirchensteuer.h"
#include "rules/Lohnsteuer.h"
#include "rules/Rechenjahr.h"
#include "storage/Einkommensdatei.h"
#include "storage/Einstellungsdatei.h"
#include "storage/Satzformat.h"

#include <QApplication>
#include <QFileInfo>
#include <cmath>

namespace netpay_window {

namespace {

using storage::Einkommensprofil;

// A rate that a file carries as the typed text ("2,9"): read as the number
// boxes read it; files that wrote it with "." (or whole) still open.
double satzAusText(const QString& text) {
    if (text.contains(platform::decimalSeparator()))
        if (const auto wert = platform::parseNumber(text)) return *wert;
    return platform::val(text);
}

// Copies between a field of the profile and its program-wide variable.
struct InProfil {
    template <class F, class V> void operator()(F& feld, const V& wert) const { feld = static_cast<F>(wert); }
    void operator()(platform::RecordField& feld, double wert) const {
        feld = platform::RecordField::fromNumber(wert);
    }
    void operator()(float& feld, platform::Currency wert) const { feld = float(wert.toDouble()); }
    template <std::size_t N>
    void operator()(std::array<float, N>& feld, const std::array<platform::Currency, N>& wert) const {
        for (std::size_t i = 0; i < N; ++i)
            (*this)(feld[i], wert[i]);
    }
};
struct AusProfil {
    template <class F, class V> void operator()(const F& feld, V& wert) const { wert = static_cast<V>(feld); }
    void operator()(const platform::RecordField& feld, double& wert) const {
        if (feld.kind == platform::RecordField::Kind::Number ||
            feld.kind == platform::RecordField::Kind::Boolean)
            wert = feld.number;
        else if (feld.kind == platform::RecordField::Kind::Text)
            wert = satzAusText(feld.text);
        else
            wert = 0;
    }
    // The file keeps the amount as a single; it was entered in cents.
    void operator()(float feld, platform::Currency& wert) const {
        wert = platform::CCur(std::round(double(feld) * 100) / 100);
    }
    template <std::size_t N>
    void operator()(const std::array<float, N>& feld, std::array<platform::Currency, N>& wert) const {
        for (std::size_t i = 0; i < N; ++i)
            (*this)(feld[i], wert[i]);
    }
};

// Every field that the window keeps and a reader takes over, in one list for
// both directions.
template <class P, class K> void felderAbgleichen(P& p, K k) {
    auto& g = rules::grundwerte();
    auto& e = engine::lohneingaben();
    auto& b = rules::beitragswerte();
    auto& je = rules::jahreseingaben();
    auto& jp = rules::jahresparameter();
    auto& sw = rules::steuerwerte();
    auto& lw = lohnfensterwerte();
    auto& st = lohnstartwerte();
    auto& dw = lohndateiwerte();

    k(p.Kinderzahl, e.Kinderzahl);
    k(p.LStKlasse, sw.LStKlasse);
    k(p.Kirchensteuersatz, e.Kirchensteuersatz);
    k(p.KappungSatz, e.KappungSatz);
    k(p.ProfilReserve6, dw.ProfilReserve6);
    k(p.PVAufteilung, b.PVAufteilung);
    k(p.ProfilReserve8, dw.ProfilReserve8);
    k(p.Rechtskreis, je.Rechtskreis);
    k(p.VWLEnthalten, e.VWLEnthalten);
    k(p.ProfilReserve12, dw.ProfilReserve12);
    k(p.RVSatz, jp.RVSatz);
    k(p.AVSatz, jp.AVSatz);
    k(p.PVSatz, jp.PVSatz);
    k(p.KVSatz, b.KVSatz);
    k(p.ProfilReserve18, dw.ProfilReserve18);
    k(p.Geringfuegigkeitsgrenze, jp.Geringfuegigkeitsgrenze);
    k(p.Jahresfreibetrag, e.Jahresfreibetrag);
    k(p.VLUeberweisung, e.VLUeberweisung);
    k(p.VLArbeitgeberanteil, e.VLArbeitgeberanteil);
    k(p.BesondereLStTabelle, e.BesondereLStTabelle);
    k(p.ProfilReserve24, dw.ProfilReserve24);
    k(p.KVErstattung, b.KVErstattung);
    k(p.FreiKVBeitrag, b.FreiKVBeitrag);
    k(p.ProfilReserve27, dw.ProfilReserve27);
    k(p.Kommentartext, lw.Kommentartext);
    k(p.Druckvariante, dw.Druckvariante);
    k(p.Ueber64, e.Ueber64);
    k(p.Versorgungsbezug, sw.Versorgungsbezug);
    k(p.SVPflicht, je.SVPflicht);
    k(p.Kopfzeile1, dw.Kopfzeile1);
    k(p.Kopfzeile2, dw.Kopfzeile2);
    k(p.Profilmarke, st.Profilmarke);
    k(p.FreiPVBeitrag, b.FreiPVBeitrag);
    k(p.PVErstattung, b.PVErstattung);
    k(p.ProfilID, lw.ProfilID);
    k(p.SteuerfreiBetrag, e.SteuerfreiBetrag);
    k(p.SVBruttoAbweichend, e.SVBruttoAbweichend);
    k(p.DirektVersBetrag, e.DirektVersBetrag);
    k(p.GeldvorteilWert, e.GeldvorteilWert);
    k(p.DVZahlart, e.DVZahlart);
    k(p.PauschKiStSatz, e.PauschKiStSatz);
    k(p.NettoBeAbzuege, e.NettoBeAbzuege);
    k(p.PauschKiStPflicht, e.PauschKiStPflicht);
    k(p.AGUebernahmeAus, e.PauschsteuerAN);
    k(p.SteuerfreiText, e.SteuerfreiText);
    k(p.NettoAbzug1Text, e.NettoAbzug1Text);
    k(p.NettoAbzug2Text, e.NettoAbzug2Text);
    k(p.Landnummer, je.Landnummer);
    k(p.ImmerDaAn, e.ImmerDaAn);
    k(p.Zeile43Zusatz, dw.Zeile43Zusatz);
    k(p.SVBruttoAbweichendAn, e.SVBruttoAbweichendAn);
    k(p.NettoAbzug3Text, e.NettoAbzug3Text);
    k(p.Einmalzahlung, e.Einmalzahlung);
    k(p.Rechenjahr, g.Rechenjahr);
    k(p.SoliSatz, jp.SoliSatz);
    k(p.KVArt, e.KVArt);
    k(p.KonstSteuersatzAn, e.KonstSteuersatzAn);
    k(p.BGSatz, e.BGSatz);
    k(p.U1Satz, e.U1Satz);
    k(p.U2Satz, e.U2Satz);
    k(p.SVTage, e.SVTage);
    k(p.SVBruttoBisher, e.SVBruttoBisher);
    k(p.AVBruttoBisher, e.AVBruttoBisher);
    k(p.RVBruttoBisher, e.RVBruttoBisher);
    k(p.AltKVSatz, e.AltKVSatz);
    k(p.SteuerBruttoBisher, e.SteuerBruttoBisher);
    k(p.EinmalBisher, e.EinmalBisher);
    k(p.Rechenmonat, g.Rechenmonat);
    k(p.Maerzklausel, e.Maerzklausel);
    k(p.EZVariante, e.EZVariante);
    k(p.Pauschsteuersatz, jp.Pauschsteuersatz);
    k(p.KonstSteuersatz, e.KonstSteuersatz);
    k(p.OhneSoli, e.OhneSoli);
    k(p.Knappschaft, je.Knappschaft);
    k(p.MiniJobSteuerArt, e.MiniJobSteuerArt);
    k(p.MiniJobSVArt, e.MiniJobSVArt);
    k(p.RVAufstocken, e.RVAufstocken);
    k(p.MiniJobRegel, e.MiniJobRegel);
    k(p.RechtskreisKV, je.RechtskreisKV);
    k(p.RechtskreisRV, je.RechtskreisRV);
    k(p.BAVWeg, e.BAVWeg);
    k(p.DVBegrenzt, e.DVBegrenzt);
    k(p.GleitzoneRegel, e.GleitzoneRegel);
    k(p.PVKinderCode, b.PVKinderCode);
    k(p.DV363, je.DV363);
    k(p.SteuerfreiBAV, e.SteuerfreiBAV);
    k(p.SteuerfreiDV, e.SteuerfreiDV);
    k(p.ZusageNach2004, e.ZusageNach2004);
    k(p.PKPFNurSteuerfrei, e.PKPFNurSteuerfrei);
    k(p.BAVNurSteuerfrei, e.BAVNurSteuerfrei);
    k(p.SVFreiBetrag3, e.SVFreiBetrag3);
    k(p.BAVSVFrei, e.BAVSVFrei);

    k(p.VersorgungsbeginnIndex, e.VersorgungsbeginnIndex);
    k(p.GeburtsjahrIndex, e.GeburtsjahrIndex);
    k(p.SonderVersorgung, e.SonderVersorgung);
    k(p.JanuarVersorgung, e.JanuarVersorgung);
    k(p.ProfilBetraegeA, dw.ProfilBetraegeA);
    k(p.ProfilBetraegeB, dw.ProfilBetraegeB);
    k(p.ProfilReserveB12, dw.ProfilReserveB12);
    k(p.Profilformat, st.Profilformat);
    k(p.InsolvenzFrei, e.InsolvenzFrei);
    k(p.FaktorKlasse4, sw.FaktorKlasse4);
    k(p.PrivatKV, sw.PrivatKV);
    k(p.PrivatKVPVBeitrag, sw.PrivatKVPVBeitrag);
    k(p.SVFreiModus, e.SVFreiModus);
    k(p.GleitzoneAlt, e.GleitzoneAlt);
    k(p.KVZusatzsatz, b.KVZusatzsatz);
    k(p.ProfilReserveB21, dw.ProfilReserveB21);
    k(p.VergleichName, dw.VergleichName);
    k(p.VergleichKopfMerken, dw.VergleichKopfMerken);
    k(p.VergleichKopftext, dw.VergleichKopftext);
    k(p.AltersrentenBezieher, e.AltersrentenBezieher);
    k(p.ProfilZusatzwerte, dw.ProfilZusatzwerte);
}

QString mitTrenner(const QString& ordner) {
    if (ordner.endsWith(QLatin1Char('\\')) || ordner.endsWith(QLatin1Char('/'))) return ordner;
    return ordner + QLatin1Char('\\');
}

// Position of the last folder separator ("\" as the program writes paths,
// "/" as the system gives them), -1 when there is none.
int letzterTrenner(const QString& pfad) {
    return std::max(pfad.lastIndexOf(QLatin1Char('\\')), pfad.lastIndexOf(QLatin1Char('/')));
}

// Clears the "file is being loaded" flag however the command ends.
struct Ende {
    std::int16_t& aktiv;
    ~Ende() { aktiv = 0; }
};

const QString& speichernFrage() {
    static const QString t = QStringLiteral("Geändertes Einkommens-Profil speichern?");
    return t;
}

// Characters the file cannot hold as typed are named before a save; false
// on "Abbrechen", and then nothing is saved.
bool zeichenverlustBestaetigt() {
    const QString frage = storage::zeichenverlustFrage(storage::einkommensprofilTexte(profilAusWerten()));
    return frage.isEmpty() || platform::MsgBox(frage, platform::vbOKCancel + platform::vbExclamation,
                                               QStringLiteral("Datei speichern")) == platform::vbOK;
}

void opVerstecktLaden() {
    platform::aufrufen(lohnanbindung().OpVerstecktLaden, "Lohnanbindung.OpVerstecktLaden");
}

// The rate is put back to 0 when the file had it switched off; 1996 keeps
// the care rate of its table.
void ratenNullHalten(float rv, float av, float pv, bool mitRente) {
    auto& jp = rules::jahresparameter();
    if (mitRente && rv == 0) jp.RVSatz = 0;
    if (av == 0) jp.AVSatz = 0;
    if (pv == 0) {
        jp.PVSatz = 0;
        if (rules::grundwerte().Rechenjahr == 96)
            rules::jahreseingaben().PVSatz1996 = rules::jahrestabellen().PVSatzTabelle(96 - 91);
    }
}

} // namespace

Einkommensprofil profilAusWerten() {
    Einkommensprofil p;
    felderAbgleichen(p, InProfil{});
    const auto& jp = rules::jahresparameter();
    p.Rechenbrutto = engine::lohnergebnisse().Rechenbrutto;
    p.BBGRente = jp.BBGRente;
    p.BBGKranken = jp.BBGKranken;
    p.Monatstext = lohnfensterwerte().Monatstext;
    p.KammerProzent = engine::lohneingaben().KammerProzent;
    p.Endmarke = QStringLiteral("33");
    // Before July 2023 the window keeps the childless flag apart from the
    // children code; the file carries it in the code (0 childless, 1 parent),
    // as every reader takes it back.
    if (!rules::abMonat(123, 7)) p.PVKinderCode = rules::steuerwerte().PVKinderlos == 1 ? 0 : 1;
    return p;
}

void profilInWerte(const Einkommensprofil& p) {
    felderAbgleichen(p, AusProfil{});
}

int EinEndungSuchen(const QString& name) {
    const QString klein = name.toLower();
    for (int i = 1; i <= 125 && i + 3 <= klein.size(); ++i)
        if (klein.mid(i - 1, 4) == QStringLiteral(".ein")) return i;
    return 0;
}

// Paths on this system have no short 8.3 forms: every name already is its
// long form.
QString GetLongName(const QString& pfad) {
    return pfad;
}

void Lohn::dateiBefehleVerbinden() {
    static const char* texte[] = {"&Neu",    "Ö&ffnen",  "&Speichern",       "Speichern &unter",
                                  "-",       "&Drucken", "Drucker &wählen",  "-",
                                  "E&xport", "-",        "&Beenden\tAlt+F4", "-"};
    const QKeySequence kuerzel[] = {QKeySequence(Qt::CTRL | Qt::Key_N), QKeySequence(Qt::CTRL | Qt::Key_O),
                                    QKeySequence(Qt::CTRL | Qt::Key_S), QKeySequence(Qt::CTRL | Qt::Key_U)};
    for (int i = 0; i < int(mnuDat.size()); ++i) {
        if (i < 12) {
            // A separator with a text would show that text beside its line.
            const bool trenner = texte[i][0] == '-';
            mnuDat[i].setText(trenner ? QString() : QString::fromUtf8(texte[i]));
            mnuDat[i].setSeparator(trenner);
        }
        if (i < 4) mnuDat[i].setShortcut(kuerzel[i]);
        if (i >= 11) mnuDat[i].setVisible(false);
        platform::connectMenuCommand(mnuDat[i], this, [this, i] { mnuDat_Click(i); });
    }
    mnuDat[2].setEnabled(false);
    onQueryUnload = [this](int& cancel, int modus) { Form_QueryUnload(cancel, modus); };
}

// One form of the caption for every command: title, year, then the file.
void Lohn::dateiTitelSetzen() {
    const auto& st = lohnstartwerte();
    setCaption(st.Titelzusatz + QString::number(rules::grundwerte().Rechenjahr + 1900) +
               QStringLiteral(" [") + st.Dateiname + QStringLiteral("]"));
}

void Lohn::AltformatHinweis() {
    platform::MsgBox(
        QStringLiteral("Die Datei, die Sie jetzt laden, ist in einem alten Format.\r"
                       "Bitte prüfen Sie die Werte nach, da die Version 34.00 des Programms\n"
                       "Daten ergänzt, die in dem älteren Dateiformat nicht gespeichert wurden!\n\n"
                       "Wenn Sie die Datei speichern, wird Sie im neuen Dateiformat gespeichert!"),
        platform::vbInformation + platform::vbOKOnly, QStringLiteral("Dateiformat"));
}

void Lohn::DateilisteAktualisieren() {
    auto& st = lohnstartwerte();
    auto& liste = st.Dateiliste;
    const QString& pfad = lohndateiwerte().Dateipfad;
    if (liste[1] == pfad) return;
    for (int i = 5; i >= 2; --i)
        liste[i] = liste[i - 1];
    liste[1] = pfad;
    dateilisteSichern();
}

// The recent files in the menu, numbered "&1" to "&5". Paths keep their case
// and their full length: the list must reopen them; an "&" of a path is
// shown, not taken as the item's key.
void Lohn::dateilisteZeigen() {
    const auto& liste = lohnstartwerte().Dateiliste;
    mnuDat[11].setVisible(!liste[1].isEmpty());
    for (int i = 1; i <= 5; ++i) {
        QString text = liste[i];
        text.replace(QLatin1Char('&'), QStringLiteral("&&"));
        mnuDat[11 + i].setText(QStringLiteral("&%1 ").arg(i) + text);
        mnuDat[11 + i].setVisible(!liste[i].isEmpty());
    }
}

void Lohn::dateilisteSichern() {
    dateilisteZeigen();
    const storage::Einstellungsdatei datei;
    for (int i = 1; i <= 5; ++i)
        datei.schreibenText(storage::ini::Datei[i - 1], lohnstartwerte().Dateiliste[i]);
}

// A recent file that is gone is said so and taken off the list.
bool Lohn::dateilisteEintragPruefen(int nr) {
    auto& liste = lohnstartwerte().Dateiliste;
    const QString pfad = liste[nr];
    if (QFileInfo(pfad).isFile()) return true;
    platform::MsgBox(QStringLiteral("Die Datei „%1“ wurde nicht gefunden.\n"
                                    "Sie wird aus der Liste der zuletzt geöffneten Dateien entfernt.")
                         .arg(pfad),
                     platform::vbExclamation + platform::vbOKOnly, QStringLiteral("Datei nicht gefunden"));
    for (int i = nr; i < 5; ++i)
        liste[i] = liste[i + 1];
    liste[5].clear();
    dateilisteSichern();
    return false;
}

QString Lohn::EinkommensprofilSpeichern() {
    const QString fehler = storage::einkommensdateiSchreiben(lohndateiwerte().Dateipfad, profilAusWerten());
    // Only a file that was written goes on the recent list.
    if (fehler.isEmpty()) DateilisteAktualisieren();
    return fehler;
}

namespace {

// Saves after the profile is written only; a failed write is reported and
// the changes stay marked.
bool speichernMelden(const QString& fehler) {
    if (fehler.isEmpty()) {
        engine::lohneingaben().ProfilGeaendert = 0;
        return true;
    }
    platform::MsgBox(fehler, platform::vbCritical + platform::vbOKOnly, QStringLiteral("Fehler"));
    engine::lohneingaben().ProfilGeaendert = 1;
    return false;
}

} // namespace

// Saves under a name chosen in the save dialog. The name becomes the
// window's file (caption, recent list) only once the file is written; false
// when cancelled or when the write failed (that is reported). `ordnerMerken`
// keeps the chosen folder for the next dialog.
bool Lohn::speichernUnter(bool ordnerMerken) {
    auto& st = lohnstartwerte();
    auto& dw = lohndateiwerte();
    QString ordner = st.Dateiordner;
    const QString name = rules::DateiSpeichernDialog(this, QStringLiteral("Datei speichern"), ordner,
                                                     QString(), st.Einfilter, QStringLiteral("ein"));
    if (name.isEmpty()) return false;
    ordner = mitTrenner(ordner);
    if (ordnerMerken) st.Dateiordner = ordner;
    const QString vorher = dw.Dateipfad;
    dw.Dateipfad = ordner + name;
    if (!speichernMelden(EinkommensprofilSpeichern())) {
        dw.Dateipfad = vorher;
        return false;
    }
    st.Dateiname = name;
    dateiTitelSetzen();
    return true;
}

// Asks whether changes are to be saved and saves them; false when the caller
// must stop (Cancel, no file chosen, or the file could not be written).
bool Lohn::aenderungenSichern(bool ordnerMerken) {
    if (engine::lohneingaben().ProfilGeaendert != 1) return true;
    const int antwort = platform::MsgBox(speichernFrage(), platform::vbYesNoCancel + platform::vbQuestion);
    if (antwort == platform::vbCancel) return false;
    if (antwort != platform::vbYes) return true;
    if (!zeichenverlustBestaetigt()) return false;
    if (lohnstartwerte().Dateiname == QStringLiteral("Neue Datei")) return speichernUnter(ordnerMerken);
    // A file that could not be written must not be given up for the next one.
    return speichernMelden(EinkommensprofilSpeichern());
}

void Lohn::ProfilSpeichernFragen() {
    lohndateiwerte().SpeichernAbgebrochen = aenderungenSichern(true) ? 0 : 1;
}

// The close box: changes are offered for saving first.
void Lohn::Form_QueryUnload(int& cancel, int unloadMode) {
    if (unloadMode != platform::UnloadFormControlMenu) return;
    if (!aenderungenSichern(false)) cancel = 1;
}

namespace {

// Another window of the program that the user can still see.
bool anderesFensterOffen(const QWidget* ausser) {
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (w == ausser || !w->isVisible()) continue;
        const Qt::WindowType art = w->windowType();
        if (art == Qt::Window || art == Qt::Dialog) return true;
    }
    return false;
}

} // namespace

void Lohn::closeEvent(QCloseEvent* event) {
    platform::Form::closeEvent(event);
    if (!unloaded() || anderesFensterOffen(this)) return;
    if (lohnanbindung().ProgrammBeenden) lohnanbindung().ProgrammBeenden();
}

void Lohn::mnuDat_Click(int index) {
    auto& st = lohnstartwerte();
    auto& dw = lohndateiwerte();
    auto& e = engine::lohneingaben();
    switch (index) {
    case 0: {
        ProfilSpeichernFragen();
        if (dw.SpeichernAbgebrochen == 1) return;
        const Ende ende{st.ProfilLadenAktiv};
        st.ProfilLadenAktiv = 1;
        mnuDat[2].setEnabled(false);
        WerteZuruecksetzen();
        e.ProfilGeaendert = 0;
        st.ProfilLadenAktiv = 0;
        Lohnrechnen();
        return;
    }
    case 1: {
        const Ende ende{st.ProfilLadenAktiv};
        st.ProfilLadenAktiv = 1;
        if (e.ProfilGeaendert == 1) {
            ProfilSpeichernFragen();
            if (dw.SpeichernAbgebrochen == 1) return;
        }
        opVerstecktLaden();
        QString ordner = st.Dateiordner;
        const QString name = rules::DateiOeffnenDialog(this, QStringLiteral("Datei öffnen"), ordner,
                                                       QString(), st.Einfilter, QStringLiteral("ein"));
        if (name.isEmpty()) return;
        dateiOeffnen(mitTrenner(ordner), name);
        return;
    }
    case 2:
        if (!zeichenverlustBestaetigt()) return;
        Massstabsteuerhinweis();
        speichernMelden(EinkommensprofilSpeichern());
        return;
    case 3:
        if (!zeichenverlustBestaetigt()) return;
        Massstabsteuerhinweis();
        if (speichernUnter(true)) mnuDat[2].setEnabled(true);
        return;
    case 5:
        Drucken();
        return;
    case 6:
        platform::aufrufen(lohnanbindung().Druckerwahl, "Lohnanbindung.Druckerwahl");
        return;
    case 12:
    case 13:
    case 14:
    case 15:
    case 16: {
        if (!dateilisteEintragPruefen(index - 11)) return;
        ProfilSpeichernFragen();
        if (dw.SpeichernAbgebrochen == 1) return;
        const Ende ende{st.ProfilLadenAktiv};
        st.ProfilLadenAktiv = 1;
        const QString pfad = st.Dateiliste[index - 11];
        const int t = letzterTrenner(pfad);
        dateiOeffnen(pfad.left(t + 1), pfad.mid(t + 1).trimmed());
        return;
    }
    case 10:
        if (!aenderungenSichern(false)) return;
        e.ProfilGeaendert = 0;
        unload();
        platform::aufrufen(lohnanbindung().ProgrammBeenden, "Lohnanbindung.ProgrammBeenden");
        return;
    default:
        return;
    }
}

bool Lohn::dateiOeffnen(const QString& ordner, const QString& name, bool nurAktuell) {
    auto& st = lohnstartwerte();
    auto& dw = lohndateiwerte();
    const QString pfad = ordner + name;

    // Read and check first: the current case stays when the file is refused.
    auto ergebnis = nurAktuell ? storage::einkommensdateiLesenAktuell(pfad, profilAusWerten())
                               : storage::einkommensdateiLesen(pfad, profilAusWerten());
    const bool alt = ergebnis.ok() ? ergebnis.layout != storage::Einkommenslayout::Aktuell
                                   : ergebnis.fehler == storage::Einlesefehler::Veraltet;
    if (alt) {
        AltformatHinweis();
        if (ergebnis.layout != storage::Einkommenslayout::Felder89 || !ergebnis.ok()) AltformatHinweis();
    }
    if (!ergebnis.ok()) {
        QString text = ergebnis.meldung;
        if (ergebnis.fehler == storage::Einlesefehler::Korrupt ||
            ergebnis.fehler == storage::Einlesefehler::Veraltet)
            text += QStringLiteral("\nBitte Daten im aktuellen Format neu speichern!");
        platform::MsgBox(text, platform::vbExclamation + platform::vbOKOnly, QStringLiteral("Abbruch"));
        return false;
    }

    WerteZuruecksetzen();
    // Fields an older layout lacks keep the values of the reset.
    if (alt) {
        auto neu = storage::einkommensdateiLesen(pfad, profilAusWerten());
        if (!neu.ok()) {
            platform::MsgBox(neu.meldung, platform::vbExclamation + platform::vbOKOnly,
                             QStringLiteral("Abbruch"));
            return false;
        }
        ergebnis = neu;
    }
    const Einkommensprofil& p = *ergebnis.profil;

    dw.Dateipfad = pfad;
    st.Dateiordner = ordner;
    st.Dateiname = name;
    dateiTitelSetzen();
    mnuDat[2].setEnabled(true);

    profilInWerte(p);
    platform::doEvents();
    auto& g = rules::grundwerte();
    auto& e = engine::lohneingaben();
    const auto y = g.Rechenjahr;
    if (!alt) {
        platform::skipOnError([&] {
            if ((y < 123) || (y == 123 && g.Rechenmonat < 7)) {
                PVP.setValue(storage::pvKinderlosAusCode(p.PVKinderCode) ? 1 : 0);
            } else if (storage::pvKinderlosAusCode(p.PVKinderCode)) {
                PVP.setValue(1);
            } else {
                PVP.setValue(0);
                PflegeKinderCmb.setText(QString::number(storage::pflegeKinderAusCode(p.PVKinderCode)));
            }
        });
        dateiTitelSetzen();
        platform::skipOnError([&] {
            e.PKPauschalteil = {};
            if (e.BAVWeg == 3 && y < 105) {
                const float betrag = static_cast<float>(std::abs(e.NettoBeAbzuege[1].toDouble()));
                const float grenze = static_cast<float>(
                    platform::Int(0.04 * rules::jahrestabellen().BBGRentenTabelle(
                                             y - 91, 0, rules::jahreseingaben().Knappschaft)));
                e.PKPauschalteil = platform::CCur(rules::Runden(betrag - std::min(betrag, grenze), 2));
            }
        });
        platform::skipOnError([&] { KVPLUSCmb.setText(platform::str(p.KVZusatzsatz)); });
        platform::skipOnError([] { opVerstecktLaden(); });
        if (ergebnis.ohneEndmarke && e.BAVWeg >= 1)
            platform::MsgBox(QStringLiteral("Sie haben eine Datei mit veraltetem Format geladen,\r"
                                            "Bitte prüfen Sie die BAV-Angaben auf Schlüssigkeit!"),
                             platform::vbInformation + platform::vbOKOnly, QStringLiteral("Achtung!"));
    }
    dateiFuellen(p);
    return true;
}

// Filling the window from the values just taken over.
void Lohn::dateiFuellen(const Einkommensprofil& p) {
    auto& g = rules::grundwerte();
    auto& e = engine::lohneingaben();
    auto& b = rules::beitragswerte();
    auto& je = rules::jahreseingaben();
    auto& jp = rules::jahresparameter();
    auto& sw = rules::steuerwerte();
    auto& st = lohnstartwerte();
    auto& lw = lohnfensterwerte();
    auto& fz = rules::folgezeitraum();
    const float rv = p.RVSatz, av = p.AVSatz, pv = p.PVSatz;
    const double brutto = p.Rechenbrutto.toDouble();
    auto alleSaetzeNull = [&] {
        b.KVSatz = 0;
        HBildlauf1.setValue(0);
        KVPLUSCmb.setVisible(false);
        PVP.setVisible(false);
    };

    // 1 - 4: errors here are passed over.
    platform::skipOnError([&] {
        if (sw.FaktorKlasse4 == 0) sw.FaktorKlasse4 = 1;
        Faktorverf.setText(platform::formatFixed(sw.FaktorKlasse4, 3, false));
    });
    platform::skipOnError([&] { DateilisteAktualisieren(); });
    platform::skipOnError([&] {
        SonstigZuegli.setCaption(rules::BetragFormat((e.NettoBeAbzuege[0] + e.NettoBeAbzuege[1] -
                                                      e.DirektVersBetrag * e.DVZahlart - e.GeldvorteilWert)
                                                         .toDouble()));
        VorteilsGeld.setCaption(rules::BetragFormat(static_cast<double>(e.GeldvorteilWert)));
    });
    platform::skipOnError([&] {
        ID.setText(p.ProfilID);
        Monat.setCaption(p.Monatstext);
    });

    // From here an error ends the command; what is set stays.
    try {
        if (e.VWLEnthalten > 1) e.VWLEnthalten = 1;
        const auto immerDa = e.ImmerDaAn;
        if (g.Rechenjahr == 96) je.PVSatz1996 = jp.PVSatz;
        if (e.SVFreiModus == 2) alleSaetzeNull();
        const float kv = b.KVSatz;
        const platform::Currency kvErst = b.KVErstattung, freiKV = b.FreiKVBeitrag, pvErst = b.PVErstattung,
                                 freiPV = b.FreiPVBeitrag;
        if (je.Rechtskreis == -1) je.Rechtskreis = 1;
        if (e.BesondereLStTabelle == 0 || e.BesondereLStTabelle == 1)
            VorPausch[e.BesondereLStTabelle].setValue(true);

        if (brutto <= 30000.99) {
            GeldEingabe.setValue(static_cast<int>(platform::Int(brutto)));
            PfgEingabe.setValue(platform::CInt((brutto - platform::Int(brutto)) * 100));
        } else {
            e.Bruttowert = brutto;
            BruttoEinkommen.setCaption(rules::BetragFormat(e.Bruttowert));
        }
        SonstFreiBetrag.setCaption(rules::BetragGanzFormat(e.Jahresfreibetrag));
        if (e.VLArbeitgeberanteil > platform::Currency{}) {
            VL.setVisible(true);
            const QString betrag = platform::formatFixed(e.VLArbeitgeberanteil.toDouble(), 2, false);
            VL.setCaption(e.VWLEnthalten != 0 ? betrag + QStringLiteral("+")
                                              : QStringLiteral("(") + betrag + QStringLiteral(")"));
        } else {
            VL.setCaption(QString());
            VL.setVisible(false);
        }
        VermLeistu.setCaption(rules::BetragFormat(static_cast<double>(e.VLUeberweisung)));
        const float kinder = e.Kinderzahl;
        if (2 * kinder > 8) {
            Kinder[9].setValue(true);
            MehrKind.setVisible(true);
            MehrKind.setText(platform::formatFixed(kinder, 1, false));
        } else {
            Kinder[platform::CInt(2.0 * kinder)].setValue(true);
        }
        Option3D1[g.Rechenjahr - 92].setValue(true);

        KVPLUSCmb.setText(platform::str(p.KVZusatzsatz));
        b.KVSatz = kv;
        HBildlauf1.setValue(platform::CInt(b.KVSatz * 10.0));
        ratenNullHalten(rv, av, pv, true);
        b.KVErstattung = kvErst;
        b.FreiKVBeitrag = freiKV;
        b.PVErstattung = pvErst;
        b.FreiPVBeitrag = freiPV;
        SteuerklasseSetzen();

        if (je.Rechtskreis != 0 || (je.Landnummer != 3 && je.Landnummer != 9)) {
            e.KammerProzent = e.KammerAb = e.KammerMax = 0;
        } else {
            e.KammerProzent = fz.KammerProzentVorgabe;
            e.KammerAb = fz.KammerAbVorgabe;
            e.KammerMax = fz.KammerMaxVorgabe;
        }
        opVerstecktLaden();
        e.ImmerDaAn = immerDa;
        AusProfil{}(p.NettoBeAbzuege[2], e.NettoBeAbzuege[2]);
        rules::PflegeBeitragRechnen(e.KVArt);

        e.KonstSteuersatzAn = p.KonstSteuersatzAn;
        SteuersatzmodusSetzen();
        e.KonstSteuersatz = p.KonstSteuersatz;
        Anfangsfeld.setCaption(platform::str(e.KonstSteuersatz * 100.0f) + QStringLiteral(" %"));
        OhnSol.setValue(p.OhneSoli != 0 ? 1 : 0);
        jp.Geringfuegigkeitsgrenze = p.Geringfuegigkeitsgrenze;
        jp.Pauschsteuersatz = p.Pauschsteuersatz;
        Monatsgeber.setValue(g.Rechenmonat);

        ratenNullHalten(rv, av, pv, true);
        if (e.SVFreiModus == 2) alleSaetzeNull();
        rules::Kirchenminipassung();
        if (jp.AVSatz == 0) je.AVFaktor = 0;
        if (jp.PVSatz == 0) je.PVFaktor = 0;
        if (jp.RVSatz == 0) je.RVFaktor = 0;
        Lohnrechnen();
        Kommentar.setText(lw.Kommentartext);
    } catch (const platform::RuntimeError&) {
        // the command ends here, as far as it came
    }
    st.ProfilLadenAktiv = 0;
    e.ProfilGeaendert = 0;
}

void Lohn::SteuerklasseSetzen() {
    const auto klasse = rules::steuerwerte().LStKlasse;
    Steuerklasse[klasse].setValue(true);
    if (isVisible()) Steuerklasse[klasse].setFocus();
    Bezeichnung22.setCaption(QStringLiteral("Solidaritätszuschlag:"));
    HBildlauf1.setValue(platform::CInt(rules::beitragswerte().KVSatz * 10.0));
    Klassenfreibetraegesetzen();
}

// The file named at start is loaded as "Ö&ffnen" loads a file, in the
// current layout only; what cannot be taken is reported and the window
// keeps its new case.
void Lohn::ProfilLaden() {
    auto& st = lohnstartwerte();
    const QString start = st.Startdatei;
    const int p = EinEndungSuchen(start);
    // Not an income profile (the file of external values, say): nothing to load.
    if (p == 0) return;
    const int t =
        std::max(start.lastIndexOf(QLatin1Char('\\'), p - 1), start.lastIndexOf(QLatin1Char('/'), p - 1)) + 1;
    QString pfad = start.left(p + 3).trimmed();
    const QString name = start.mid(t, p + 3 - t).trimmed();
    // The switch "/N" and the blank after it; a path that only begins with
    // "/n" is left alone.
    if (pfad.startsWith(QStringLiteral("/N "), Qt::CaseInsensitive)) pfad = pfad.mid(3).trimmed();

    engine::lohneingaben().ProfilGeaendert = 0;
    const Ende ende{st.ProfilLadenAktiv};
    st.ProfilLadenAktiv = 1;
    dateiOeffnen(pfad.left(pfad.size() - name.size()), name, true);
}

} // namespace netpay_window
