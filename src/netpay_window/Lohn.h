#pragma once
// The net-pay window `Lohn`. In the analysis it stays hidden: other windows
// set its input controls, which recalculates the month, and read its result
// panels back. The controls carry the names the rest of the program uses.
#include "engine/LohnFenster.h"
#include "platform/Controls.h"
#include "platform/Currency.h"
#include "platform/EventLoop.h"
#include "platform/Windows.h"
#include "rules/Rechenjahr.h"

#include <QAction>
#include <QStringList>
#include <QList>
#include <QPointer>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QChartView;
class QDate;
class QFont;
class QPieSeries;
class QMenu;

namespace storage {
struct Einkommensprofil;
}

namespace netpay_window {

// Program-wide values that the net-pay window's inputs and displays keep
// besides those of the engine and the rules.
struct Lohnfensterwerte {
    // care insurance: parent flag, children under 25 and the count last entered
    std::int16_t PVElternflag = 1;
    std::int16_t PVKinderzahl = 0;
    std::int16_t PVKinderVorgabe = 0;
    std::int16_t Dez2015Hinweis = 0; // 1 once the December 2015 notice was shown
    std::int16_t Startfertig = 0;    // 1 once the window's load has ended
    QString Monatstext;              // caption of Monat
    float RVSatzMonat = 0;
    // tax class, allowances and the income profile
    platform::Currency JahresfreibetragGemerkt{}; // parked while the constant rate is on
    float AltKVSatzGemerkt = 0;
    QString ProfilID = QStringLiteral("1");
    QString Kommentartext;
    // pie chart and life-working-time items
    std::int16_t Grafikstil = 0; // 0 ... 3
    std::array<int, 2> Diagrammgroesse{308, 250};
    float Grafikfaktor = 1.0f;
    std::int16_t LAZAnzeige = 0; // 1 or 9 hide the LAZ items
};

Lohnfensterwerte& lohnfensterwerte();

class Lohn : public platform::Form, public rules::LohnRegelAnzeige {
    Q_OBJECT
public:
    explicit Lohn(QWidget* parent = nullptr);
    ~Lohn() override;

    // The colour scheme of the window; element 11 marks a passed ceiling.
    std::array<platform::OleColor, 13> Farbtabelle{};

    // --- year and month ---------------------------------------------------------
    platform::Frame Jahresrahmen{this, QStringLiteral("Berechnungsjahr")};
    platform::ControlArray<platform::OptionButton> Option3D1; // index = year - 92
    platform::Label Bezeichnung19{this, QStringLiteral("Monat")};
    platform::ScrollBar Monatsgeber{this};
    platform::Panel3D Monatsanzeige{this};

    // --- gross and health rate ----------------------------------------------------
    platform::Frame Eingaberahmen{this, QStringLiteral("Eingaben")};
    platform::Label Bezeichnung4{this, QStringLiteral("Monatseinkommen (Brutto):")};
    platform::Panel3D BruttoEinkommen{this};
    platform::ScrollBar GeldEingabe{this};
    platform::ScrollBar PfgEingabe{this};
    platform::Label KrankText{this, QStringLiteral("Krankenkassensatz:")};
    platform::Label SatzKrankK{this};
    platform::ScrollBar HBildlauf1{this};
    platform::Label KVPlusText{this, QStringLiteral("KV-Zusatzbeitrag %:")};
    platform::ComboBox KVPLUSCmb{this, platform::ComboBox::DropDownCombo};
    platform::CheckBox PVP{this, QStringLiteral("kinderlos (PV-Zuschlag)")};
    platform::Label PflegeKinderText{this, QStringLiteral("Kinder unter 25:")};
    platform::ComboBox PflegeKinderCmb{this, platform::ComboBox::DropDownCombo}; // filled by the load

    // --- tax class ------------------------------------------------------------------
    platform::Frame Steuerklassenwahl{this, QStringLiteral("Steuerklasse")};
    platform::ControlArray<platform::OptionButton> Steuerklasse; // 1 ... 6
    platform::TextBox Faktorverf{this, QStringLiteral("1")};
    platform::CheckBox OhnSol{this, QStringLiteral("ohne Soli")};

    // --- allowances -------------------------------------------------------------------
    platform::Frame Freibetragsrahmen{this, QStringLiteral("Jahresfreibeträge")};
    platform::Label Bezeichnung10{this, QStringLiteral("Werbungskosten:")};
    platform::Panel3D Werbungskosten{this};
    platform::Label Bezeichnung28{this, QStringLiteral("Kinderfreibeträge:")};
    platform::Panel3D Kinderfreibetraege{this};
    platform::Label Bezeichnung13{this, QStringLiteral("Versorgungs-, Altersentlastungs-FB")};
    platform::Panel3D AlterWert{this};
    platform::Label Bezeichnung5{this, QStringLiteral("Vorsorgepauschale:")};
    platform::Panel3D Vorsorgepauschale{this};
    platform::Label Bezeichnung15{this, QStringLiteral("Grundfreibetrag")};
    platform::Panel3D Grundfreibetrag{this};
    platform::Label Bezeichnung12{this, QStringLiteral("Entlastungsbetrag:")};
    platform::Panel3D Haushaltsfreibetrag{this};
    platform::Label Bezeichnung17{this, QStringLiteral("Summe der Freibeträge")};
    platform::Panel3D SummeFreibetraege{this};

    // --- results ------------------------------------------------------------------------
    platform::Frame Ergebnisrahmen{this, QStringLiteral("Abzüge und Auszahlung")};
    platform::Label Bezeichnung2{this, QStringLiteral("Lohnsteuer:")};
    platform::Panel3D Steuern{this};
    platform::Label Bezeichnung22{this, QStringLiteral("Solidaritätszuschlag:")};
    platform::Panel3D SoliBei{this};
    platform::Label Bezeichnung14{this, QStringLiteral("Kirchensteuer:")};
    platform::Panel3D KirchSteuer{this};
    platform::Label Bezeichnung38{this, QStringLiteral("Pauschalierte Steuern:")};
    platform::Panel3D PauschAnz{this};
    platform::Label Bezeichnung7{this, QStringLiteral("Krankenv.:")};
    platform::Panel3D KrankBei{this};
    platform::Label Bezeichnung8{this, QStringLiteral("Rentenversicherung:")};
    platform::Panel3D RentBei{this};
    platform::Label Bezeichnung11{this, QStringLiteral("Arbeitslosenversicherung:")};
    platform::Panel3D ArbeitslosBei{this};
    platform::Label Bezeichnung21{this, QStringLiteral("Pflegev.:")};
    platform::Panel3D PflegeBei{this};
    platform::Label Bezeichnung35{this, QStringLiteral("Vermögenswirksame Leistungen:")};
    platform::Panel3D VermLeistu{this};
    platform::Label Bezeichnung37{this, QStringLiteral("sonstige Be- und Abzüge:")};
    platform::Panel3D SonstigZuegli{this};
    platform::Label VLBeschriftung{this, QStringLiteral("VL-Arbeitgeberanteil:")};
    platform::Panel3D VL{this};
    platform::Label Bezeichnung36{this, QStringLiteral("zusätzlich geldwerter Vorteil:")};
    platform::Panel3D VorteilsGeld{this};
    // The payout and the personnel costs lie on top of each other under one
    // caption; Command1 switches between them.
    platform::Label Bezeichnung16{this, QStringLiteral("Auszahlung:")};
    platform::Panel3D NettoE{this};
    platform::Panel3D NettoP{this};
    platform::Label Bezeichnung6{this, QStringLiteral("Lohnsteuer relativ:")};
    platform::Panel3D Prozent{this};
    platform::Label Bezeichnung3{this, QStringLiteral("Grenzsteuersatz:")};
    platform::Panel3D niftometer11{this};
    platform::Label Bezeichnung18{this, QStringLiteral("Nach Abgaben verbleiben:")};
    platform::Panel3D niftometer22{this};
    platform::Label Gleittext{this, QStringLiteral("Gleitzone!")};
    platform::Shape Gleitshape{this};

    // --- one-off payment -------------------------------------------------------------------
    platform::Label EinmalText{this, QStringLiteral("Einmalzahlung:")};
    platform::ControlArray<platform::Panel3D> Einmal; // 0 payment, 1-3 taxes, 4-7 KV RV AV PV

    // --- hidden link boxes and status line -------------------------------------------------
    platform::TextBox SteuernDDE{this};
    platform::TextBox DDEKi{this};
    platform::TextBox DDESoli{this};
    platform::Panel3D lblStatus{this};

    // --- driven inputs, allowances, chart, clock (Lohn_Inputs, Lohn_Chart ...) -----
    platform::Label Monat{this};
    platform::Label Dez24{this, QStringLiteral("Sonder- Rechnung!")};
    platform::Frame Kinderfreibetraegewahl{this, QStringLiteral("Kinderfreibeträge")};
    platform::ControlArray<platform::OptionButton> Kinder; // 0 ... 9
    platform::TextBox MehrKind{this};
    platform::CheckBox Kindgeldwahl{this, QStringLiteral("Kindergeld")};
    platform::CheckBox ZTAB{this, QStringLiteral("Z-Tabelle")};
    platform::Frame Sorge{this, QStringLiteral("Lohnsteuertabelle")};
    platform::ControlArray<platform::OptionButton> VorPausch; // 0 allgemeine, 1 besondere
    platform::Label Anfangsfeld{this};
    platform::Label Bezeichnung9{this, QStringLiteral("Sonderausgaben-Pauschbetrag")};
    platform::Panel3D Sonderausgaben{this};
    platform::Label Bezeichnung34{this, QStringLiteral("weiterer eingetragener Freibetrag")};
    platform::Panel3D SonstFreiBetrag{this};
    platform::TextBox ID{this, QStringLiteral("1")};
    platform::TextBox Kommentar{this};
    platform::PictureBox Picture2{this};
    QChartView* RMChartX1 = nullptr;
    platform::CheckBox Check1{this, QStringLiteral("%")};
    platform::PictureBox HG{this};
    platform::ControlArray<platform::Line> LINIE; // hour, minute, second hand
    platform::Label DigZeit{this};
    platform::Timer Zeit{1000};
    platform::ControlArray<platform::CommandButton> Button; // toolbar
    QAction mnuGKVWechsel{QStringLiteral("Abfrage GKV-Wechsel Vorher/Nachher")};
    std::array<QAction, 2> mnuukasse;
    QAction mnuLebensAZ;
    QAction mnuLAZnetto;
    QAction mnuFenstergross;
    QAction mnuAnfSteu;

    std::int16_t ProzentAnzeige = 0;                    // value of Check1
    platform::OleColor Grenzfarbe = platform::ColorRed; // Farbtabelle(11)
    int Rechenlaeufe = 0;                               // recalculations run by the handlers
    int Chartzeichnungen = 0;                           // pie charts drawn
    // The load recalculates and draws the chart once, after its last input;
    // tests switch this off to compare with a load that recalculates at
    // every input.
    static inline bool LadenAufschieben = true;

    // gross, health rate, month
    void GeldEingabe_Change();
    void GeldEingabe_Scroll();
    void PfgEingabe_Change();
    void PfgEingabe_Scroll();
    void HBildlauf1_Change();
    void Monatsgeber_Change();
    void Monat_Change();
    // care insurance, additional rate, factor
    void Faktorverf_Change();
    void Faktorverf_KeyPress(int& keyAscii);
    void Faktorverf_LostFocus();
    void KVPLUSCmb_Change();
    void PVP_Click();
    void PflegeKinderCmb_Change();
    QString PVStatustext() const;
    // tax class, children, allowances
    void SteuersatzmodusSetzen();
    void Steuersatzmoduswechsel();
    void Klassenfreibetraegesetzen();
    void Kindgeldwahlsetzen();
    void Kinderfreibetraegewahl_Click();
    void Massstabsteuerhinweis();
    void Bruttoabfrage(int modus);
    // The highest amount the window's money prompts take, and the message
    // that refuses more.
    static constexpr double hoechstEingabe = 99999.99;
    static QString hoechstEingabeText();
    void Steuerklasse_Click(int index);
    void Kinder_Click(int index);
    void MehrKind_Change();
    void MehrKind_LostFocus();
    void Kindgeldwahl_Click();
    void ZTAB_Click();
    void OhnSol_Click();
    void VorPausch_Click(int index);
    void VorPausch_MouseDown(int index, int button);
    void SonstFreiBetrag_Click();
    // result panels
    void Command1_Click();
    void Personalkostenmeldung();
    void SonstigesUebersicht();
    QString SatzKrankKHinweis() const;
    // chart, colours, clock, LAZ items
    void Chart_Zeigen();
    void Farben_zuweisen(int index);
    void Zeit_Timer();
    void UhrStellen(int stunde, int minute, int sekunde);
    void ZifferblattZeichnen();
    void LAZausblendentun();

    // --- load, settings, layout and year switch (Lohn_Load, Lohn_Einstellungen,
    // Lohn_Layout, Lohn_Jahr) ---------------------------------------------------------
    platform::Label Bezeichnung23{this};                          // today's date
    platform::Label Bezeichnung24{this, QStringLiteral("c")};     // unit of the cents bar
    platform::Label Bezeichnung25{this, QStringLiteral("€")};     // currency of the gross
    platform::Label Bezeichnung26{this, QStringLiteral("34.00")}; // version
    platform::Label Wota{this};                                   // weekday
    platform::CommandButton Command1{this, QStringLiteral("&Arbeitgeber")};
    platform::CommandButton EURO_Knopf{this, QStringLiteral("EURO")};
    platform::Frame Abdeckung{this};
    platform::PictureBox Bild1{this};
    platform::PictureBox picToolbar{this};
    platform::Line Linie1{this};
    platform::PictureBox Anzeige1{this};
    QAction mnuWarnung{QStringLiteral("&ohne Warnungen")};
    QAction mnuagukk{QStringLiteral("AG-Effekte ausblenden")};
    QAction mnuLAZweg{QStringLiteral("LAZ-Befehle ausblenden")};
    QAction mnuwechsel{QStringLiteral("Anpassen bei &DM/EUR-Wechsel")};
    QAction mnuuhr{QStringLiteral("&Uhr statt Freibeträge")};
    QAction mnuTorte{QStringLiteral("&Tortengrafik")};
    QAction mnuBanknote{QStringLiteral("&Banknote")};
    std::array<QAction, 2> mnuTortKop;
    QAction mnuAbfrageZU{QStringLiteral("Abfrage AG-&Zuschuss")};
    QAction mnuFolgejahr{QStringLiteral("Abfrage &Folgejahr")};
    QAction mnuVWLfrag{QStringLiteral("Abfrage &VWL")};
    std::array<QAction, 17> mnuDat;
    QAction mnuStaffel{QStringLiteral("&Staffelberechnung Altersvorsorge")};
    QAction mnuFAQ{QStringLiteral("FA&Q - Häufige Fragen")};
    std::array<QAction, 4> mnuUmwid;
    QAction mnuUmwidmung{QStringLiteral("&Umwidmung VWL")};
    QAction mnuneteur{QStringLiteral("Direkteingabe Netto (E&UR)")};
    QAction mnuVorweg{QStringLiteral("Direkteingabe &Netto")};
    QAction mnualterver{QStringLiteral("Ver&gleich Altersvorsorge (brutto)")};
    QAction mnugenion{QStringLiteral("&Vergleich Altersvorsorge (netto)")};
    QAction mnuvornach{QStringLiteral("Vor&her/Nachher Altersvorsorge")};
    std::array<QAction, 6> mnuFarben;
    QAction mnuStatus{QStringLiteral("&Erläuterungszeile zeigen")};
    QAction mnu0Toolbar{QStringLiteral("S&ymbolleiste zeigen")};
    std::shared_ptr<platform::ResizeScaler> ActiveResize1;
    // The menus of the menu bar that have their commands: the file commands
    // and the enlargement of the view.
    QMenu* MnuDatei = nullptr;
    QMenu* mnuansicht = nullptr;

    void formLoad() override;
    // false when a failure ended the program
    bool Voreinstellungenladen();
    void WerteZuruecksetzen();

    // --- file commands, recent files, file named at start (Lohn_Datei) ---------
    void mnuDat_Click(int index);
    void ProfilSpeichernFragen();
    void DateilisteAktualisieren();
    // The recent files of Dateiliste as the file menu's items.
    void dateilisteZeigen();
    void SteuerklasseSetzen();
    void AltformatHinweis();
    void ProfilLaden();
    // Writes the income profile to Dateipfad; "" on success, else the message.
    QString EinkommensprofilSpeichern();
    void dateiBefehleVerbinden();
    void menueleisteAufbauen();
    // Every menu item takes its own name as object name, as the controls do.
    void menuepunkteBenennen();
    void Form_QueryUnload(int& cancel, int unloadMode);
    void mnuFenstergross_Click();
    void fenstergroesseMerken();
    void Steuerklassenrahmensetzen();
    void Leistensetzen();
    void Leistenanpassen();
    void Leerprozedur() {}
    void Form_Resize();
    void Form_Unload(int& cancel);
    void Option3D1_Click(int index, int value);
    void Option3D1_MouseMove(int index);
    void Aufstockung63Setzen();

    // --- menu "&Berechnungen": gross from net, from personnel costs, net
    // one-off payment, wage-tax tables (Lohn_Bruttosuche, Lohn_Berechnungen) ---
    QMenu* mnuTools = nullptr;
    QAction mnuDirekt{QStringLiteral("&Direkteingabe Brutto")};
    QAction mnupers{QStringLiteral("&Personalkosten")};
    QAction mnu_einnett{QStringLiteral("Netto&einmalzahlung")};
    QAction mnuTabelle{QStringLiteral("Lohnsteuer&tabellen")};
    void mnuDirekt_Click();
    void mnuVorweg_Click();
    void mnuneteur_Click();
    void mnupers_Click();
    void mnu_einnett_Click();
    void mnuTabelle_Click();

    // --- the BAV comparisons, pay rises, extrapolations, VWL conversion and
    // statistics of the same menu (Lohn_Wegevergleich, Lohn_Lohnerhoehung,
    // Lohn_Umwidmung) ---------------------------------------------------------
    QAction mnuerhoh{QStringLiteral("L&ohnerhöhungen")};
    QAction mnuStatistik{QStringLiteral("Statistik 1992-&2007")};
    QAction mnuRechner{QStringLiteral("Taschen&rechner")};
    void mnualterver_Click();
    void mnugenion_Click();
    void mnuvornach_Click();
    void mnuerhoh_Click();
    void mnuLebensAZ_Click();
    void mnuLAZnetto_Click();
    void mnuukasse_Click(int index);
    void mnuUmwid_Click(int index);
    void mnuAnfSteu_Click();
    void mnuStatistik_Click();
    void mnuRechner_Click();
    float UmwidmungBetrag = 0;     // the net waiver the VWL conversion found
    std::int16_t UmwidmungWeg = 0; // its route: 1, 3, 4
    platform::Currency VWLVorUmwidmung{};   // the VWL saving before the conversion
    platform::Currency VWLAGVorUmwidmung{}; // the employer's VWL share before it
    // True while a search recalculates and yields to the event queue: the
    // window then takes no other command.
    bool sucheLaeuft() const { return sucheLaeuft_ > 0 || befehlLaeuft_ > 0; }
    std::int16_t NettoEuroLaeuft = 0;   // -1 while the euro command hands its amount over
    QString NettoEuroEingabe;           // that amount in the current currency, two decimals
    double NettoEinmalEingabe = 0;      // the net one-off payment last entered
    float Personalkostenfaktor = 0.02f; // step factor of the personnel-cost search
    // --- the report, its preview, the euro display and the chart style
    // (Lohn_Drucken, Lohn_Bericht, Lohn_Euro) ----------------------------------
    // File command 5: the print target, then the preview or the printout.
    void Drucken();
    void voransicht();
    void LohnDrucken();
    // The two blocks of the report; the flag is the caller's copy of EuroInfoDruck.
    void ZeilenEuro(std::int16_t& euroInfo);
    void Perszeilen(std::int16_t& euroInfo);
    void EURO_Knopf_Click(int wert);
    void AnzeigeMerken();
    void EuroAnzeigeUmrechnen();
    void AnzeigeZurueckholen();
    void RMChartX1_DblClick();
    std::array<QString, 23> EuroMerker{}; // captions saved by AnzeigeMerken

    // What the recalculation sees of this window.
    engine::LohnFenster& fenster() { return *fenster_; }

    // rules::LohnRegelAnzeige
    void Bezeichnung21Schwarz() override;
    void WerbungskostenZeigen(const QString& caption) override;

protected:
    // The close box ends the program when this is its last window.
    void closeEvent(QCloseEvent* event) override;

private:
    // the load's own helpers
    void ladeSteuerelementeAufbauen();
    void bruttoUebernehmen(const QString& g);
    // the year switch's steps, in their order
    void waehrungUmstellen(int index);
    void jahrMarkieren(int index, int value);
    void jahresbeginnPruefen();
    void pflegeZuschlagSetzen();
    void umlagenDesJahresSetzen();
    void betriebsrenteAb2005(std::int16_t vorjahr);
    void betriebsrentePruefen();
    void euroUndBetriebsrenteAnzeigen();
    void direktversicherungBegrenzen();
    void minijobUndSoliSetzen();
    void jahresbeschriftungenSetzen();
    void jahreswerteLaden();
    void kirchensteuerUndMinijobsSetzen();
    void kvUndPvSaetzeSetzen();
    void kvZeilenSetzen();
    void kvZeilenLegen();
    void abschliessen();
    void leistenHoehen(bool status, bool leiste);
    bool ladeSteuerelementeFertig_ = false;
    void aufbauen();
    // Builds and wires the driven inputs, result-panel events and displays.
    void eingabenVerbinden();
    void ergebnisseVerbinden();
    void anzeigenAufbauen();
    void Lohnrechnen();
    void kvSatzFestlegen(bool vomRegler);
    void satzKrankKZeigen(double satz);
    void pvKinderSetzen(bool kinderlos, int kinderzahl);
    // recalculation and chart put off while the load sets its inputs
    int aufschub_ = 0;
    bool rechnenAusstehend_ = false;
    bool chartAusstehend_ = false;
    QPieSeries* torte_ = nullptr;
    void torteFuellen(const QFont& wertschrift);
    void faktorAblehnen(bool zuGross);
    double faktorVorher_ = 1.0; // the class IV factor last accepted
    void pvZuschlagZeigen();
    bool mehrKindSperre_ = false;
    std::unique_ptr<engine::LohnFenster> fenster_;
    // the file commands' own steps
    bool speichernUnter(bool ordnerMerken);
    bool aenderungenSichern(bool ordnerMerken);
    bool dateiOeffnen(const QString& ordner, const QString& name, bool nurAktuell = false);
    void dateiFuellen(const storage::Einkommensprofil& p);
    void dateilisteSichern();
    bool dateilisteEintragPruefen(int nr);
    // the new-file reset's steps (Lohn_Reset)
    void ruecksetzenMonatZeigen();
    void ruecksetzenEingaben();
    void ruecksetzenVergleicheFreigeben();
    void ruecksetzenPflegeUndBAV();
    void ruecksetzenProfilwerte();
    void ruecksetzenSozialversicherung(const QDate& heute);
    void ruecksetzenErgebnisanzeige();
    void ruecksetzenJahr(const QDate& heute);
    void ruecksetzenDruckUndMonat(const QDate& heute);
    void ruecksetzenNeueDatei();
    void ruecksetzenRegionUndKirche();
    void ruecksetzenSteuerkarte();
    void ruecksetzenAnzeigenUndTitel();
    void ruecksetzenTexteUndPflege();
    void ruecksetzenSondertabelle();
    void ruecksetzenAbschluss();
    void dateiTitelSetzen();
    // the calculation menu's own steps (Lohn_Bruttosuche, Lohn_Berechnungen)
    void berechnungsmenueAufbauen();
    std::optional<double> bruttoSuchen(double ziel);
    void bruttoSetzen(double brutto);
    std::int64_t bruttoCent() const;
    void bruttoCentSetzen(std::int64_t brutto);
    bool bruttoAufCent(std::int64_t ziel, const std::function<double()>& wert, const QString& was,
                       const QString& titel);
    void bruttoAusVL();
    bool bruttoZuHoch(double brutto);
    void personalkostenSuchen(double kosten);
    void einmalMonatlich(double betrag);
    void einmalJahresweise(double betrag, double nettoVorher);
    void einmalBisherSetzen();
    int sucheLaeuft_ = 0;
    // wires the print commands, the euro button and the chart's double click
    void druckUndAnzeigeVerbinden();
    // menu items the euro display switched off, switched on again with it
    QList<QPointer<QAction>> euroGesperrt_;
    void menuesSperren(bool sperren);
    int befehlLaeuft_ = 0; // a command of the calculation menu runs
    friend class Suchsperre;
    // the BAV commands' own steps
    bool lazEingabenAbgelehnt();
    void lazDv40bSpalte(double v);
    bool ukasseStarten();
    std::optional<double> ukasseErfragen(int index);
    void ukasseSuchen(double w);
    void ukasseErgebnis(int index, double w);
    bool umwidmungAbgelehnt();
    bool umwidmungVWLPruefen(const QString& q);
    void umwidmungSchritte(const QString& q);

public:
    // --- toolbar, the menus "&Einstellungen", "&Ansicht" and "&Hilfe", the
    // window's own keys and the file drop (Lohn_Werkzeugleiste, Lohn_Menues,
    // Lohn_Tasten) --------------------------------------------------------------
    QMenu* mnuEinstellungen = nullptr;
    QMenu* mnuHilfe = nullptr;
    QAction mnuini{QStringLiteral("&Starteinstellungen")};
    QAction mnuOptions{QStringLiteral("&Abgaben und Vermögen")};
    QAction mnuVers{QStringLiteral("Sozial&versicherungen")};
    QAction mnuMehr{QStringLiteral("&Einmalzahlungen")};
    QAction mnuKirche{QStringLiteral("&Kirchensteuer")};
    QAction mnuVermoegen{QStringLiteral("Vermögens&bildung")};
    QAction mnuEintrag{QStringLiteral("eingetragener &Freibetrag")};
    QAction mnualter{QStringLiteral("Alters&entlastung, Versorgung")};
    QAction mnusonst{QStringLiteral("geld&werter Vorteil, AG usw.")};
    QAction mnusonst2{QStringLiteral("BAV, Steuerfre&ies, Kindergeld")};
    QAction mnumerk{QStringLiteral("gemerkte &Dateien vergessen")};
    QAction mnuTool{QStringLiteral("&ToolTips")};
    QAction mnuvorder{QStringLiteral("immer im &Vordergrund")};
    QAction mnueuzeich{QStringLiteral("E&UR statt Euro-Symbol")};
    QAction mnuHilfe1{QStringLiteral("&Hilfe")};
    QAction mnuLiesMich{QStringLiteral("&LIESMICH.TXT")};
    QAction mnuInfo{QStringLiteral("&Info")};
    QAction mnuhandbuch{QStringLiteral("Hand&buch (PDF-Datei)")};
    QAction mnuForum{QStringLiteral("Internet-&Forum")};
    QAction mnuhomepage{QStringLiteral("Internet-Home&page")};
    QAction* mnuWebTrenner = nullptr; // the line above the two web items
    std::int16_t DateiablageAn = 0; // files dropped on Bild1 are loaded
    int Befehlsdruecke = 0;         // commands the toolbar dispatch started

    // The toolbar: Value true runs the button's command, then releases it.
    void Button_Click(int index, bool value);
    static QString Knopfhinweis(int index); // "" outside 0 ... 25
    void SymbolleisteUmschalten();
    void mnuStatus_Click();
    void StatuszeileZeigen();
    void StatuszeileVerbergen();
    // settings and view menus
    void mnuini_Click();
    void mnuOptions_Click();
    void mnumerk_Click();
    void mnuuhr_Click();
    void mnuTorte_Click();
    void mnuBanknote_Click();
    void mnuvorder_Click();
    void mnueuzeich_Click();
    void mnuWarnung_Click();
    void mnuFarben_Click(int index);
    void Bild1_MouseDown(int button, int shift);
    void HG_Click();
    // help menu
    void mnuLiesMich_Click();
    void mnuhandbuch_Click();
    void mnuForum_Click();
    void mnuhomepage_Click();
    void mnuInfo_Click();
    void webEintraegeZeigen();
    // keys and file drop
    void Form_KeyDown(int keyCode, int shift);
    void DateiablageSchalten(std::int16_t& an);
    void DateienAblegen(const QStringList& dateien);

    // --- the levy overview, the menus "&Kopieren" and "&Fernsteuerung", the
    // constant tax rate and the hover hints of labels and result panels
    // (Lohn_Abgaben, Lohn_Kopieren, Lohn_Hinweise) ------------------------------
    QString FreibetraegeText; // rebuilt by FreibetraegeTextBilden
    QString AbgabenText;      // rebuilt by AbgabenTextBilden
    // Hidden boxes that take a pasted gross and tax class.
    platform::TextBox DDE{this};
    platform::TextBox DDEStK{this};
    QMenu* mnuZW = nullptr;
    QMenu* mnufern = nullptr;
    QAction mnuFrei{QStringLiteral("&Freibeträge übernehmen")};
    QAction mnuAbgabe{QStringLiteral("&Abgaben übernehmen")};
    QAction mnuBeides{QStringLiteral("&Beides übernehmen")};
    QAction mnuBR{QStringLiteral("B&rutto und Netto")};
    QAction mnunet{QStringLiteral("&Netto")};
    QAction mnuBW{QStringLiteral("Brutto&wert")};
    QAction mnulohnsteu{QStringLiteral("&Lohnsteuer")};
    QAction mnugrafnehm{QStringLiteral("Fensterbild kopieren")};
    QAction mnugrafspei{QStringLiteral("Fensterbild &speichern")};
    QAction mnuDDE{QStringLiteral("Einfügen: &Brutto")};
    QAction mnuDDEStK{QStringLiteral("Einfügen: &St.-Klasse")};
    QAction mnuDDEKind{QStringLiteral("Einfügen: &Kinder")};
    QAction* mnutrennz = nullptr;
    QAction mnuDDELohn{QStringLiteral("Kopieren: &Lohnsteuer")};
    QAction mnuDDESoli{QStringLiteral("Kopieren: S&oli")};
    QAction mnuDDEKi{QStringLiteral("Kopieren: K&irchen-St.")};

    // levy overview and the two clipboard texts
    void AbgabenUebersicht(int button);
    void Abgabenuebersichtfuellen();
    void FreibetraegeTextBilden();
    void AbgabenTextBilden();
    // copy menu
    void mnuFrei_Click();
    void mnuAbgabe_Click();
    void mnuBeides_Click();
    void mnuBR_Click();
    void mnunet_Click();
    void mnuBW_Click();
    void mnulohnsteu_Click();
    void mnugrafnehm_Click();
    void mnugrafspei_Click();
    void mnuTortKop_Click(int index);
    // remote control
    void mnuDDE_Click();
    void mnuDDEStK_Click();
    void mnuDDEKind_Click();
    void DDE_Change();
    void DDEStK_Change();
    void DDEKopieren(platform::TextBox& quelle);
    // constant tax rate, the zone switch and the state-dependent hints
    void Anfangsfeld_Click();
    void Gleittext_MouseDown(int button);
    QString Bezeichnung7Hinweis() const;
    QString Bezeichnung21Hinweis() const;
    QString Gleittexthinweis() const;

private:
    void kopierUndFernmenueAufbauen();
    void hinweiseVerbinden();
    bool einfuegenAusZwischenablage(platform::TextBox& ziel, const std::function<void()>& aenderung);
    void werkzeugleisteAufbauen();
    void menuesErgaenzen();
    void einstellungsmenueAufbauen();
    void ansichtsmenueAufbauen();
    void hilfemenueAufbauen();
    void tastenVerbinden();
    bool bruttoGrenzeUeberschritten();
    void tarifHinweis(int index);
    void opSeite(const QString& titel, int seite);
    void knopfDruecken(int index);
    void grafikWaehlen(bool torte);
};

// A window opened from the net-pay window while that is enlarged: sizeable,
// half as large again, its controls scaled with it. Null when it is not.
std::unique_ptr<platform::ResizeScaler> mitLohnVergroessern(platform::Form& fenster);

// Lets the shared helpers keep the net-pay window above or below other
// windows; the first use creates the window, as any reference to it does.
void LohnObenAnbinden();

} // namespace netpay_window
