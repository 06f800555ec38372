// The load of the net-pay window: clock, settings, start password, the
// command-line file, the hidden settings window and the first recalculation.
#include "engine/Lohnwerte.h"
#include "netpay_window/Lohn.h"
#include "netpay_window/Lohndatei.h"
#include "netpay_window/Lohnstart.h"
#include "platform/Dialoge.h"
#include "platform/Errors.h"
#include "platform/EventLoop.h"
#include "platform/Numbers.h"
#include "platform/Printer.h"
#include "platform/Programmzustand.h"
#include "rules/Beitraege.h"
#include "rules/Betragstexte.h"
#include "rules/Drucken.h"
#include "rules/Grundwerte.h"
#include "rules/Hilfsroutinen.h"
#include "rules/Jahrescodes.h"
#include "rules/Jahrestabellen.h"
#include "rules/Jahreswechsel.h"
#include "rules/Kennwort.h"
#include "rules/Lohnsteuer.h"
#include "storage/Einstellungsdatei.h"

#include <QApplication>
#include <QChartView>
#include <QDate>
#include <QInputDialog>
#include <QLineEdit>
#include <QLocale>

namespace netpay_window {

Lohnstartwerte& lohnstartwerte() {
    static Lohnstartwerte w;
    return w;
}
[[maybe_unused]] const bool lohnstartwerteRegistriert =
    platform::zustandBeimStart("netpay_window::lohnstartwerte", lohnstartwerte);

Lohnanbindung& lohnanbindung() {
    static Lohnanbindung a;
    return a;
}
[[maybe_unused]] const bool lohnanbindungRegistriert =
    platform::zustandBeimStart("netpay_window::lohnanbindung", lohnanbindung);

namespace {

namespace ini = storage::ini;

// The start password typed by the user; "" when cancelled.
QString passwortErfragen() {
    auto& a = lohnanbindung();
    if (a.Passwortabfrage) return a.Passwortabfrage();
    const QString titel = QStringLiteral("Paßwort erforderlich");
    const QString frage = QStringLiteral("Bitte geben Sie das Paßwort ein:");
    // A stand-in for the user (tests) answers through the program's input box.
    if (platform::dialogResponder()) return platform::InputBox(frage, titel);
    bool ok = false;
    const QString text = QInputDialog::getText(nullptr, titel, frage, QLineEdit::Password, {}, &ok);
    return ok ? text : QString();
}

} // namespace

bool StartkennwortPruefen(const QString& gespeichert, bool merken) {
    auto& s = lohnstartwerte();
    const QString titel = QStringLiteral("Paßwort erforderlich");
    if (gespeichert.isEmpty() || s.Passwortgeprueft == gespeichert) return true;
    if (const QString fehler = rules::KennwortwertFehler(gespeichert); !fehler.isEmpty()) {
        platform::MsgBox(fehler, platform::vbCritical + platform::vbOKOnly,
                         QStringLiteral("Ungültige Einstellung"));
        return false;
    }
    s.Passworteingabe = passwortErfragen();
    if (s.Passworteingabe.isEmpty()) return false;
    const bool richtig = rules::KennwortPruefen(s.Passworteingabe, gespeichert);
    s.Passworteingabe.clear(); // the typed text is kept nowhere
    if (!richtig) {
        platform::MsgBox(QStringLiteral("Das Paßwort ist falsch.\nSie sind nicht berechtigt, das Programm zu "
                                        "nutzen!"),
                         platform::vbExclamation + platform::vbOKOnly, titel);
        return false;
    }
    if (merken) s.Passwortgeprueft = gespeichert;
    return true;
}

namespace {

void programmBeenden() {
    platform::aufrufen(lohnanbindung().ProgrammBeenden, "Lohnanbindung.ProgrammBeenden");
}

QString wochentag(const QDate& d) {
    static const char* namen[] = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                                  "Donnerstag", "Freitag", "Samstag"};
    return QString::fromUtf8(namen[d.dayOfWeek() % 7]);
}

// The month of the last day of the previous month (January gives 12).
std::int16_t vormonat(const QDate& heute) {
    return static_cast<std::int16_t>(heute.addDays(-heute.day()).month());
}

std::int16_t jahrAusUhr(const QDate& heute) {
    const int j = heute.year() - 1900;
    return static_cast<std::int16_t>(j > 126 ? 126 : j);
}

// Puts the window's recalculation and chart off for as long as it lives.
class Aufschub {
public:
    Aufschub(int& zaehler, bool an) : zaehler_(zaehler), an_(an) {
        if (an_) ++zaehler_;
    }
    ~Aufschub() { aufheben(); }
    void aufheben() {
        if (an_) --zaehler_;
        an_ = false;
    }
    Aufschub(const Aufschub&) = delete;
    Aufschub& operator=(const Aufschub&) = delete;

private:
    int& zaehler_;
    bool an_;
};

QString mitKuerzel(const QString& text, const char* kuerzel) {
    return text.section(QLatin1Char('\t'), 0, 0) + QLatin1Char('\t') + QString::fromUtf8(kuerzel);
}

} // namespace

// The controls only the load and the layout routines use, placed around the
// window's own layout.
void Lohn::ladeSteuerelementeAufbauen() {
    if (ladeSteuerelementeFertig_) return;
    ladeSteuerelementeFertig_ = true;

    // The file menu's items are set up with their commands (dateiBefehleVerbinden).
    static const char* umwid[] = {"VWL in &U-Kasse", "VWL in Pensions&kasse", "VWL in Pensions&fonds",
                                  "VWL in DV §3 Nr. 63"};
    for (int i = 0; i < 4; ++i)
        mnuUmwid[i].setText(QString::fromUtf8(umwid[i]));
    static const char* farben[] = {"St&andard", "&Frühling", "&Sommer",
                                   "&Herbst",   "&Winter",   "&eigene (siehe Starteinst.)"};
    for (int i = 0; i < 6; ++i) {
        mnuFarben[i].setText(QString::fromUtf8(farben[i]));
        mnuFarben[i].setCheckable(true);
    }
    mnuTortKop[0].setText(QStringLiteral("Tortengrafik kopieren (Bitmap)"));
    mnuTortKop[1].setText(QStringLiteral("Tortengrafik kopieren (Metafile)"));
    for (QAction* a :
         {&mnuWarnung, &mnuagukk, &mnuLAZweg, &mnuwechsel, &mnuuhr, &mnuTorte, &mnuBanknote, &mnuAbfrageZU,
          &mnuGKVWechsel, &mnuFolgejahr, &mnuVWLfrag, &mnuStatus, &mnu0Toolbar, &mnuFenstergross})
        a->setCheckable(true);
    if (mnuFenstergross.text().isEmpty())
        mnuFenstergross.setText(QStringLiteral("Fenster 1,5fach vergrößert"));

    // Currency and cent units beside the gross and its cents bar.
    const int einheit = 360;
    Bezeichnung25.move(BruttoEinkommen.left() + BruttoEinkommen.width() + 60, BruttoEinkommen.top() + 30,
                       einheit, BruttoEinkommen.height() - 30);
    if (PfgEingabe.width() > einheit + 300) PfgEingabe.setWidth(PfgEingabe.width() - einheit - 60);
    Bezeichnung24.move(PfgEingabe.left() + PfgEingabe.width() + 60, PfgEingabe.top() + 15, einheit, 240);
    if (GeldEingabe.width() > einheit + 300) GeldEingabe.setWidth(PfgEingabe.width());
    if (BruttoEinkommen.left() + BruttoEinkommen.width() + einheit + 60 >
        Eingaberahmen.left() + Eingaberahmen.width())
        BruttoEinkommen.setWidth(BruttoEinkommen.width() - einheit - 60);
    Bezeichnung25.move(BruttoEinkommen.left() + BruttoEinkommen.width() + 60, BruttoEinkommen.top() + 30,
                       einheit, BruttoEinkommen.height() - 30);

    // Date, weekday and version in the year frame's title row.
    Bezeichnung26.setAlignment(platform::AlignRight);
    Bezeichnung26.move(Jahresrahmen.left() + Jahresrahmen.width() - 900, Jahresrahmen.top() + 15, 780, 225);
    Bezeichnung23.setAlignment(platform::AlignRight);
    Bezeichnung23.move(Jahresrahmen.left() + Jahresrahmen.width() - 2160, Jahresrahmen.top() + 15, 1200, 225);
    Wota.setAlignment(platform::AlignRight);
    Wota.move(Jahresrahmen.left() + Jahresrahmen.width() - 3480, Jahresrahmen.top() + 15, 1260, 225);
    for (platform::Control* c :
         {static_cast<platform::Control*>(&Bezeichnung26), static_cast<platform::Control*>(&Bezeichnung23),
          static_cast<platform::Control*>(&Wota), static_cast<platform::Control*>(&Bezeichnung24),
          static_cast<platform::Control*>(&Bezeichnung25)})
        c->zOrder(0);

    // The employer view and the euro display as buttons in the right column,
    // below the allowances on the tax card.
    Command1.move(Bezeichnung34.left(), SonstFreiBetrag.top() + SonstFreiBetrag.height() + 120, 1440, 330);
    EURO_Knopf.move(Command1.left() + Command1.width() + 120, Command1.top(), 1260, 330);
    // Wider captions for the allowance rows, whose texts change with the year.
    for (auto [text, feld] :
         {std::pair<platform::Label*, platform::Panel3D*>{&Bezeichnung10, &Werbungskosten},
          {&Bezeichnung28, &Kinderfreibetraege},
          {&Bezeichnung13, &AlterWert},
          {&Bezeichnung5, &Vorsorgepauschale},
          {&Bezeichnung15, &Grundfreibetrag},
          {&Bezeichnung12, &Haushaltsfreibetrag},
          {&Bezeichnung17, &SummeFreibetraege}}) {
        const int rechts = feld->left() + feld->width();
        feld->setLeft(rechts - 960);
        feld->setWidth(960);
        text->setWidth(feld->left() - text->left());
    }
    EURO_Knopf.setHint(QStringLiteral("Anzeige in Euro: NUR ZUR INFORMATION (Rundungsabweichungen)"));
    EURO_Knopf.setTag(QStringLiteral("DBTTip:Umschalten auf Anzeige in Euro (NUR ZUR INFORMATION)"));

    // Bookkeeping pictures of the strips: kept behind every control.
    Bild1.move(0, 0, 9660, 5835);
    Bild1.setBorderStyle(0);
    Bild1.setBackColor(backColor());
    Bild1.zOrder(1);
    Anzeige1.move(0, 0, 1, 1);
    Anzeige1.setVisible(false);
    Abdeckung.setBorderStyle(0);
    Abdeckung.setVisible(false);
    Linie1.setPoints(0, picToolbar.top() - 15, 9660, picToolbar.top() - 15);

    onUnload = [this](int& cancel) { Form_Unload(cancel); };
    onResize = [this] {
        // The enlargement scales the rows from where they were when it began.
        kvZeilenLegen();
        Form_Resize();
    };
    Option3D1.onClick = [this](int i) { Option3D1_Click(i, Option3D1[i].value() ? -1 : 0); };
    Option3D1.onMouseMove = [this](int i, int, int, float, float) { Option3D1_MouseMove(i); };
    platform::connectMenuCommand(mnuFenstergross, this, [this] {
        // The click toggles the tick itself.
        mnuFenstergross.setChecked(!mnuFenstergross.isChecked());
        mnuFenstergross_Click();
    });
    mnuFenstergross.setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    addAction(&mnuFenstergross);
}

void Lohn::formLoad() {
    auto& s = lohnstartwerte();
    auto& g = rules::grundwerte();
    auto& e = engine::lohneingaben();
    auto& r = engine::lohnergebnisse();
    auto& b = rules::beitragswerte();
    auto& je = rules::jahreseingaben();
    auto& lw = lohnfensterwerte();
    ladeSteuerelementeAufbauen();
    // Every step sets inputs whose handlers would recalculate (and redraw the
    // chart); the last step recalculates once with all of them in place.
    Aufschub aufschub(aufschub_, LadenAufschieben);
    rechnenAusstehend_ = false;
    chartAusstehend_ = false;

    // 1: decimal and thousands separators must differ.
    const QString dezimal = rules::NullAbschneiden(QString(platform::decimalSeparator()));
    const QString tausend = rules::NullAbschneiden(QString(platform::groupSeparator()));
    s.Dezimalzeichen = dezimal;
    if (dezimal == tausend) {
        const QString lf = QStringLiteral("\n");
        platform::MsgBox(
            QStringLiteral(
                "Die Ländereinstellungen Ihres Betriebssystems weisen falsche Einstellungen auf!") +
                lf + QStringLiteral("Ihre Einstellung für das Dezimaltrennzeichen ist \"") + dezimal +
                QStringLiteral("\"") + lf +
                QStringLiteral("Ihre Einstellung für das 1000er Gruppierungssymbol ist auch \"") + tausend +
                QStringLiteral("\"") + lf +
                QStringLiteral("Bitte korrigieren Sie diese Einstellung über "
                               "Start/Einstellungen/Systemsteuerung in den") +
                lf +
                QStringLiteral("Ländereinstellungen. Die falsche Einstellung kann auch in anderen "
                               "Programmen stören!") +
                lf + lf + QStringLiteral("Dezimaltrennzeichen muß Komma sein, und") + lf +
                QStringLiteral("Symbol für Zifferngruppierung der Punkt!") + lf + lf +
                QStringLiteral("Das Programm wird abgebrochen!"),
            platform::vbCritical + platform::vbOKOnly, QStringLiteral("Abbruch"));
        unload();
        programmBeenden();
        return;
    }

    // 2: children list of the care insurance.
    PflegeKinderCmb.clear();
    for (int k = 0; k <= 5; ++k)
        PflegeKinderCmb.addItem(QString::number(k));
    PflegeKinderCmb.setText(QStringLiteral("0"));
    PflegeKinderCmb.setVisible(false);
    pvKinderSetzen(false, 0);
    r.Personalkostenwert = 0;

    // 3, 4: year from the clock, capped at the last year with rules.
    const QDate heute = QDate::currentDate();
    g.Rechenjahr = jahrAusUhr(heute);
    if (rules::PVKinderAbschlag(g.Rechenjahr, g.Rechenmonat)) PflegeKinderCmb.setVisible(true);
    Aufstockung63Setzen();

    // 5: version, print date suffix, clock.
    Bezeichnung26.setCaption(QStringLiteral("34.00"));
    s.Druckdatumzusatz.clear();
    HG.setWidth(1300);
    HG.setHeight(1300);
    HG.setPicture(QPixmap());
    HG.setBackColor(Bild1.backColor());
    ZifferblattZeichnen();
    Zeit_Timer();

    // 6
    e.Bruttowert = 0;
    rules::steuerwerte().Versorgungsbezug = 0;
    e.Ueber64 = 0;
    e.Pauschal40bGrenze = 146;
    je.SVPflicht = 1;
    e.EZVariante = 0;
    je.AVFaktor = je.PVFaktor = je.RVFaktor = je.KnappFaktor = 1.0f;
    lw.Dez2015Hinweis = 0;
    lw.Startfertig = 0;

    // 7: the settings folder (the user's, else the program's).
    storage::nettofensterEinstellungenFinden();

    // 8 - 11
    g.Rechenmonat = vormonat(heute);
    Leerprozedur();
    rules::BundeslaenderFuellen();
    Wota.setCaption(wochentag(heute));
    s.Profilmarke = 0;
    e.VWLEnthalten = 0;
    s.Shellkennung = {0, 0};
    e.AGZuschussBAV = {};

    // 13: shortcut texts of the menus.
    s.Tabzeichen = QStringLiteral("\t");
    mnuDat[10].setText(QStringLiteral("&Beenden\tAlt+F4"));
    mnuStaffel.setText(QStringLiteral("&Staffelberechnung Altersvorsorge\tStrg+3"));
    mnuFAQ.setText(QStringLiteral("FA&Q - Häufige Fragen\tStrg+Q"));
    static const char* umwid[] = {"Umsch+Strg+U", "Umsch+Strg+K", "Umsch+Strg+F", "Umsch+Strg+D"};
    for (int i = 0; i < 4; ++i)
        mnuUmwid[i].setText(mitKuerzel(mnuUmwid[i].text(), umwid[i]));
    mnuuhr.setText(mitKuerzel(mnuuhr.text(), "Strg+H"));

    // 14
    Bezeichnung23.setCaption(platform::numberLocale().toString(heute, QLocale::ShortFormat));
    s.Einfilter = QStringLiteral("Einkommen-Dateien (*.ein)|*.ein|");
    mnuDat[2].setEnabled(false);
    rules::FormZentrieren(*this);

    // 15, 16
    e.ProfilGeaendert = 0;
    Farben_zuweisen(e.Farbschema);
    lw.RVSatzMonat = rules::jahresparameter().RVSatz;
    e.ProfilGeaendert = 0;
    g.IniDatei = storage::iniPfadIn(g.Einstellungsordner);
    Command1.setCaption(QStringLiteral("&Arbeitgeber"));

    const storage::Einstellungsdatei datei;
    // 17: warnings; the analysis program switches them off for good.
    e.OhneWarnungen = datei.ganzzahl(ini::Warnen);
    if (s.OhneWarnungenVorgabe != 0) e.OhneWarnungen = s.OhneWarnungenVorgabe;
    mnuWarnung.setChecked(e.OhneWarnungen != 0);

    // 18
    if (!Voreinstellungenladen()) return;

    // 19, 20
    lw.Grafikfaktor = 1.0f;
    if (!rules::Bildschirm96dpi()) {
        lw.Grafikfaktor = 1.25f;
        Picture2.setWidth(static_cast<int>(Picture2.width() * 1.25));
        Picture2.setHeight(static_cast<int>(Picture2.height() * 1.25));
    }
    g.EuroAlsText = 0;
    Bezeichnung25.setCaption(QStringLiteral("€"));

    // 21 - 23
    s.AGEffektAus = datei.ganzzahl(ini::AG);
    mnuagukk.setChecked(s.AGEffektAus == 1);
    lw.LAZAnzeige = datei.ganzzahl(ini::LAZ);
    mnuLAZweg.setChecked(lw.LAZAnzeige > 0);
    mnuLAZweg.setVisible(lw.LAZAnzeige != 9);
    LAZausblendentun();
    s.Firmenausgabe = datei.ganzzahl(ini::MUS);
    if (s.Firmenausgabe == 0) {
        s.Titelzusatz = QStringLiteral("TQ  Bruvanta ");
    } else {
        s.Titelzusatz = QStringLiteral("RWQ Bruvanta ");
        mnuLAZweg.setVisible(true);
    }
    s.WechselAnpassen = datei.ganzzahl(ini::Wechsel);
    mnuwechsel.setChecked(s.WechselAnpassen != 0);

    // 24 - 26
    lw.Diagrammgroesse = {308, 250};
    mnuuhr.setChecked(datei.ganzzahl(ini::Freibetr) != 0);
    mnuTorte.setEnabled(!mnuuhr.isChecked());
    mnuBanknote.setEnabled(!mnuuhr.isChecked());
    lw.Grafikstil = datei.ganzzahl(ini::Form);

    // 27: the remembered printer.
    s.Druckermerken = datei.ganzzahl(ini::Druckermerken);
    if (s.Druckermerken == 1) {
        s.Druckername = datei.text(ini::Drucker, platform::printer().deviceName());
        if (rules::DruckerWaehlen(s.Druckername)) {
            for (const QString& name : platform::PrinterCanvas::installedPrinters())
                if (name == s.Druckername) {
                    platform::printer().selectPrinter(name);
                    break;
                }
        }
    }

    // 28: chart or clock.
    mnuTorte.setChecked(datei.ganzzahl(ini::Torte) != 0);
    if (RMChartX1) RMChartX1->setVisible(mnuTorte.isChecked());
    Check1.setVisible(mnuTorte.isChecked());
    mnuBanknote.setChecked(!mnuTorte.isChecked());
    for (QAction& a : mnuTortKop)
        a.setEnabled(mnuTorte.isChecked());
    Abdeckung.setVisible(!mnuuhr.isChecked());

    // 29
    if (heute.year() % 100 > 26 && s.Firmenausgabe == 0)
        platform::MsgBox(QStringLiteral("Die Berechnungen können nur bis zum Jahr 2026 durchgeführt werden\n"
                                        "Darum wird jetzt auf das Jahr 2026 eingestellt!"),
                         platform::vbExclamation + platform::vbOKOnly, QStringLiteral("Bitte beachten!"));

    // 30
    if (!Voreinstellungenladen()) return;
    rules::SVWerteLaden();
    WerteZuruecksetzen();
    platform::doEvents();

    // 31
    b.PVZuschlag = rules::PVZuschlagKinderlos(g.Rechenjahr);
    if (g.Rechenjahr >= rules::jahr2005) pvZuschlagZeigen();

    // 32
    s.ZuschussAbfrage = datei.ganzzahl(ini::Zuschuss);
    s.GKVAbfrage = datei.ganzzahl(ini::GKV);
    s.FolgejahrAbfrage = datei.ganzzahl(ini::Folgejahr);
    s.VWLAbfrage = datei.ganzzahl(ini::VWLweg);
    mnuAbfrageZU.setChecked(s.ZuschussAbfrage != 0);
    mnuGKVWechsel.setChecked(s.GKVAbfrage != 0);
    mnuFolgejahr.setChecked(s.FolgejahrAbfrage != 0);
    mnuVWLfrag.setChecked(s.VWLAbfrage != 0);
    webEintraegeZeigen();

    // 33: the start password.
    if (!s.Passwortwert.isEmpty() && !StartkennwortPruefen(s.Passwortwert)) {
        unload();
        programmBeenden();
        return;
    }

    // 34 - 38
    e.ProfilGeaendert = 0;
    Monatsgeber_Change();
    Chart_Zeigen();
    Abdeckung.move(120, 1215);
    s.Lohnfensterhoehe = height();
    s.Lohnfenstergross = datei.ganzzahl(ini::ProgrammGross);
    e.InsolvenzFrei = datei.ganzzahl(ini::Insolvenzumlage);
    Faktorverf.setText(platform::formatFixed(1, 3, false));
    if (s.Lohnfenstergross == 0) {
        mnuFenstergross.setChecked(false);
        mnuFenstergross_Click();
    }

    // 39 - 44: with a file named at start, a failing step is passed over.
    const QString befehlszeile = lohnanbindung().Befehlszeile ? lohnanbindung().Befehlszeile() : QString();
    const bool geschuetzt = !befehlszeile.isEmpty();
    auto schritt = [geschuetzt](auto&& f) {
        if (geschuetzt)
            platform::skipOnError(f);
        else
            f();
    };
    if (geschuetzt) {
        s.Startdatei = GetLongName(befehlszeile);
        schritt([this] { ProfilLaden(); });
        e.ProfilGeaendert = 0;
    }
    schritt([] { rules::SVWerteLaden(); });
    schritt([this] { Aufstockung63Setzen(); });
    const auto& jp = rules::jahresparameter();
    if (jp.AVSatz == 0) je.AVFaktor = 0;
    if (jp.PVSatz == 0) je.PVFaktor = 0;
    if (jp.RVSatz == 0) je.RVFaktor = 0;
    schritt([] { platform::aufrufen(lohnanbindung().OpVerstecktLaden, "Lohnanbindung.OpVerstecktLaden"); });
    Dez24.setVisible(g.Rechenjahr == rules::jahr2024 && g.Rechenmonat == 12);
    aufschub.aufheben();
    const int zeichnungen = Chartzeichnungen;
    schritt([this] { Lohnrechnen(); });
    // The recalculation draws the chart while it is shown; a hidden one is
    // drawn all the same, as the load asked for it.
    if (chartAusstehend_ && Chartzeichnungen == zeichnungen) schritt([this] { Chart_Zeigen(); });
    rechnenAusstehend_ = false;
    chartAusstehend_ = false;
    e.ProfilGeaendert = 0;
    lw.Dez2015Hinweis = 0;
    lw.Startfertig = 1;
}

} // namespace netpay_window
