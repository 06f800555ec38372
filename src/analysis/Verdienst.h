#pragma once
// The analysis input window `Verdienst`: step 1 of an analysis. Pay, tax
// data, occupational status, health and care insurance, the existing
// company pension, the person advised, and the month, year and Land of the
// calculation. Every handler stores its value at once in the program-wide
// case (analysis::falleingaben()) or in the values of the net-pay
// calculation, so the later steps read the case from there. Its load step
// prepares the whole program: environment checks, settings folder and
// settings, the start values and the zoom.
#include "platform/Controls.h"
#include "platform/Windows.h"
#include "rules/Jahrescodes.h"
#include "rules/Rechenjahr.h"

#include <QAction>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

namespace analysis {

class Verdienst : public platform::Form, public rules::WerteCashAnzeige {
    Q_OBJECT
public:
    explicit Verdienst(QWidget* parent = nullptr);
    ~Verdienst() override;

    // The window's size before any enlargement (twips).
    static constexpr int Normalhoehe = 7665;
    static constexpr int Normalbreite = 9165;

    // The load step, run once by the first use of the window.
    void formLoad() override;
    // True when the load step found the number separators unusable; the
    // program then ends without showing the window.
    bool abgebrochen() const { return abgebrochen_; }

    // Puts the externally supplied values (analysis::uebergabe()) into the
    // controls; each assignment runs the control's handler. A number out of
    // its control's range raises UebergabewertAusserhalb before anything is
    // taken; a text where a number belongs raises UebergabewertKeineZahl and
    // a needed value that is missing UebergabewertFehlt, ending the take-over.
    void XMLNehmen();
    // The element whose value the take-over was converting last.
    QString xmlKnoten() const { return xmlKnoten_; }

    // The year box lists the years from 2006 on and refuses those before
    // 2009, whose rules are no longer kept.
    static constexpr std::int16_t ErstesListenjahr = rules::jahr2006;
    static constexpr std::int16_t ErstesRechenjahr = rules::jahr2009;
    std::int16_t letztesListenjahr() const;
    // The lowest and highest amount an amount box of this window takes.
    std::pair<double, double> betragsbereich(const platform::TextBox& feld) const;

    // Default subsidies and totals of a voluntarily or privately insured
    // employee; `modus` is ZuschussAuto (1 computed, 0 typed).
    void PKVZuschussRechnen(std::int16_t modus);
    // The yearly values of the analysis for `jahr` and the ceiling labels.
    void WerteCashOrdnen(std::int16_t jahr);
    // Region 0 west, 1 east; also called directly by the profile code.
    void Landgruppe_Click(int index);
    // Applies the enlargement settings to this window.
    void Fenstervergroessern();
    // A new or loaded case: the focus goes to the start control at once on
    // a shown window, else when the window is next shown. Activations leave
    // the focus where the user had it or clicked.
    void startfokusVormerken();

    // --- rules::WerteCashAnzeige ---------------------------------------------
    void Label18Setzen(const QString& caption) override;
    void Label21Setzen(const QString& caption) override;
    void Label24Setzen(const QString& caption) override;

    // --- window value ----------------------------------------------------------
    float KVSatzFenster = 0; // health rate of the subsidy limits, 0 for status 2

    // --- menus -------------------------------------------------------------------
    QAction mnuende{QStringLiteral("&Beenden")};
    QAction mnuFenster{QStringLiteral("Fenster vergrößert")};
    std::array<QAction, 3> mnuvergr;
    QAction mnuUeber{QStringLiteral("...&über")};
    QAction mnuLaden{QStringLiteral("Berechnungs&fall laden")};
    QAction mnuSpeichern{QStringLiteral("Berechnungsfall &speichern")};
    QAction mnuImpNet{QStringLiteral("&Import Bruvanta-Datei")};
    QAction mnuEinst{QStringLiteral("&Einstellungen")};

    // --- frame -------------------------------------------------------------------
    platform::PictureBox Image1{this};
    platform::Label Kopfzeile{
        this, QStringLiteral("Bitte geben Sie im ersten Schritt die Angaben zum Verdienst ein!")};
    platform::Panel3D lblStatus{this};
    platform::CommandButton Rech{this};
    // 0 "&Beenden", 1 "Eingabe der &Aufwendungen -->", 2 "Einträge &Löschen"
    platform::ControlArray<platform::CommandButton> Command1;

    // --- person ------------------------------------------------------------------
    platform::Label Label5{this, QStringLiteral("Beraten wird:")};
    platform::ComboBox Combo4{this, platform::ComboBox::DropDownList};
    platform::TextBox KundenName{this};
    platform::Label GeburtsdatumLbl{this, QStringLiteral("Geburtsdatum:")};
    platform::TextBox Geburtsdatum{this};

    // --- pay -----------------------------------------------------------------------
    platform::Frame Verdienstrahmen{this, QStringLiteral("Verdienst")};
    platform::Label BruVerLbl{Verdienstrahmen, QStringLiteral("Bruttoverdienst im Monat:")};
    platform::TextBox BruVer{Verdienstrahmen, QStringLiteral("0")};
    platform::Label Label28{Verdienstrahmen, QStringLiteral("enthaltene steuerfreie Zuschläge")};
    platform::TextBox FrZuschl{Verdienstrahmen, QStringLiteral("0")};
    platform::Label GeldWerterVLbl{Verdienstrahmen, QStringLiteral("zusätzlich geldwerter Vorteil")};
    platform::TextBox GeldWerterV{Verdienstrahmen, QStringLiteral("0")};
    platform::Label Text3Lbl{Verdienstrahmen, QStringLiteral("Steuerfreibetrag/Monat:")};
    platform::TextBox Text3{Verdienstrahmen, QStringLiteral("0")};
    platform::Label StatusCashLbl{Verdienstrahmen, QStringLiteral("Berufsgruppe:")};
    platform::ComboBox StatusCash{Verdienstrahmen};

    // --- tax -----------------------------------------------------------------------
    platform::Frame Steuerrahmen{this, QStringLiteral("Steuer, Zeitpunkt und Bundesland")};
    platform::Label Combo1Lbl{Steuerrahmen, QStringLiteral("Steuerklasse")};
    platform::ComboBox Combo1{Steuerrahmen};
    platform::Label Combo2Lbl{Steuerrahmen, QStringLiteral("Kinderfreibetr.")};
    platform::ComboBox Combo2{Steuerrahmen};
    platform::Label FaktorLbl{Steuerrahmen, QStringLiteral("Faktor:")};
    platform::TextBox FaktorTxt{Steuerrahmen, QStringLiteral("1,000")};
    platform::CheckBox Check1{Steuerrahmen, QStringLiteral("&kirchensteuerpflichtig")};
    platform::ComboBox MonatCombo{Steuerrahmen, platform::ComboBox::DropDownList};
    platform::ComboBox JahrCombo{Steuerrahmen, platform::ComboBox::DropDownList};
    platform::Label Label10{Steuerrahmen, QStringLiteral("Sonder- Rechnung")};
    platform::ControlArray<platform::OptionButton> Landgruppe;
    platform::ComboBox Kombi1{Steuerrahmen, platform::ComboBox::DropDownList};

    // --- health and care insurance -------------------------------------------------
    platform::Frame Versicherungsrahmen{this, QStringLiteral("Kranken- und Pflegeversicherung")};
    platform::Label Label6{Versicherungsrahmen, QStringLiteral("GKV-Beitragssatz:")};
    platform::Panel3D SatzKrankK{Versicherungsrahmen};
    platform::ScrollBar HBildlauf1{Versicherungsrahmen, platform::ScrollBar::Horizontal};
    platform::Label Null9{Versicherungsrahmen, QStringLiteral("+0,9")};
    platform::Label Label4{Versicherungsrahmen, QStringLiteral("+")};
    platform::ComboBox ZusKVCmb{Versicherungsrahmen};
    platform::Label ProzentLbl{Versicherungsrahmen, QStringLiteral("%")};
    platform::Label GKVNameLbl{Versicherungsrahmen, QStringLiteral("Krankenkasse:")};
    platform::TextBox GKVName{Versicherungsrahmen};
    platform::CheckBox PVP{Versicherungsrahmen, QStringLiteral("PV-&Zuschlag 0,25% (kinderlos)")};
    platform::ComboBox PflegeKinderCmb{Versicherungsrahmen};
    platform::Label Label24Lbl{Versicherungsrahmen, QStringLiteral("Versicherungspflichtgrenze:")};
    platform::Label Label24{Versicherungsrahmen};
    platform::Label Label21Lbl{Versicherungsrahmen, QStringLiteral("Bemessungsgrenze KV+PV:")};
    platform::Label Label21{Versicherungsrahmen};
    platform::Label Label18Lbl{Versicherungsrahmen, QStringLiteral("Bemessungsgrenze RV+AV:")};
    platform::Label Label18{Versicherungsrahmen};

    platform::Frame Frame3D1{this};
    platform::Label Label13{Frame3D1, QStringLiteral("Beiträge oberhalb der Beitragsbem.grenze")};
    platform::Label Bezeichnung15{Frame3D1, QStringLiteral("Gesamt-Beitrag")};
    platform::Label Bezeichnung16{Frame3D1, QStringLiteral("AG-Erstattung")};
    platform::ControlArray<platform::Label> Bezeichnung19;
    platform::ControlArray<platform::Label> Bezeichnung20;
    platform::TextBox FreiBeitrag{Frame3D1};
    platform::TextBox Erstatt{Frame3D1};
    platform::TextBox FreiPflege{Frame3D1};
    platform::TextBox ErstPflege{Frame3D1};
    platform::CheckBox Check4{Frame3D1, QStringLiteral("&individuell")};
    platform::CheckBox Check5{Frame3D1, QStringLiteral("i&mmer")};
    platform::CheckBox privatchk{Frame3D1, QStringLiteral("&privat")};
    platform::Label GesamtPVtxt{Frame3D1, QStringLiteral("Bescheinigter Gesamtbeitrag zur privaten KV+PV")};
    platform::TextBox GesamtPKPV{Frame3D1, QStringLiteral("0")};

    // --- existing company pension ----------------------------------------------------
    platform::Frame BAVrahmen{this, QStringLiteral("Bestehende betriebliche Altersversorgung")};
    platform::Label Combo3Lbl{BAVrahmen, QStringLiteral("Es besteht bereits folgende BAV:")};
    platform::ComboBox Combo3{BAVrahmen};
    platform::Label BAValtgesLbl{BAVrahmen, QStringLiteral("Zahlung:")};
    platform::TextBox BAValtges{BAVrahmen, QStringLiteral("0")};
    platform::Label BAValtAGLbl{BAVrahmen, QStringLiteral("AG-Zuschuss:")};
    platform::TextBox BAValtAG{BAVrahmen, QStringLiteral("0")};
    platform::CheckBox Check2{BAVrahmen, QStringLiteral("AG übernimmt Pauschalsteuern")};
    platform::CheckBox PauKirCheck{BAVrahmen,
                                   QStringLiteral("Keine pausch. KiSt falls nicht KiSt-pflichtig")};

    // --- handlers: window (program start and end) --------------------------------------
    void Form_Activate();
    void Form_MouseMove();
    void Form_QueryUnload(int& cancel, int unloadMode);
    void Form_Unload();
    void mnuende_Click();
    void mnuFenster_Click();
    void mnuvergr_Click(int index);
    void mnuUeber_Click();
    void mnuEinst_Click();
    void Image1_Click();
    void Rech_Click();

    // --- handlers: buttons (check and hand-over, reset, quit) -------------------------
    void Command1_Click(int index);

    // --- handlers: openers of the insurer list ------------------------------------------
    void Label6_Click();
    void GKVName_DblClick();
    void SatzKrankK_Click();

    // --- handlers: pay, tax and personal inputs ---------------------------------------
    void BruVer_Change();
    void FrZuschl_Change();
    void GeldWerterV_Change();
    void Text3_Change();
    void Combo1_Change();
    void Combo1_Click();
    void Combo1_LostFocus();
    void Combo2_Change();
    void Combo2_Click();
    void FaktorTxt_Change();
    void FaktorTxt_LostFocus();
    void Check1_Click();
    void StatusCash_Change();
    void StatusCash_Click();
    void Combo3_Change();
    void Combo3_Click();
    void BAValtges_Change();
    void BAValtAG_Change();
    void Check2_Click();
    void PauKirCheck_Click();
    void Combo4_Click();
    void KundenName_KeyDown();
    void Geburtsdatum_Change();
    void Geburtsdatum_LostFocus();

    // --- handlers: health and care insurance -------------------------------------------
    void HBildlauf1_Scroll();
    void ZusKVCmb_Change();
    void Check4_Click();
    void Check5_Click();
    void privatchk_Click();
    void GesamtPKPV_Change();
    void GesamtPKPV_LostFocus();
    void PVP_Click();
    void PflegeKinderCmb_Change();
    void Betragsfeld_Change(platform::TextBox& feld);

    // The additional health rate of a loaded or imported case file: the case's
    // own, which a change of year keeps as it keeps a typed one.
    void ZusatzsatzDesFallsSetzen(float satz);

    // --- handlers: year, month, Land --------------------------------------------------
    void JahrCombo_Click();
    void MonatCombo_Click();
    void Kombi1_Click();

private:
    // Construction.
    void aufbauen();
    void aufbauenPerson();
    void aufbauenVerdienst();
    void aufbauenSteuer();
    void aufbauenVersicherung();
    void aufbauenBAV();
    void menueAufbauen();
    void verdrahten();
    void verdrahtenVersicherung();
    void hinweiseSetzen();
    void aufbauenKnoepfe();
    void verdrahtenRahmen();
    void aenderungenVerfolgen();

    // The load step in its groups of steps.
    void ladenFensterUndPruefungen();   // 2 - 9
    bool trennzeichenPruefen();         // 7
    void ladenStartwerte();             // 10 - 16
    void ladenEinstellungsordner();     // 17, 18
    void ladenEinstellungen();          // 19 - 21
    void ladenLandUndJahr();            // 22 - 24
    void ladenKrankenversicherung();    // 25, 26
    void ladenUebergabe();              // 27 - 29
    void ladenLogoUndKleingedrucktes(); // 30, 31
    void ladenZoom();                   // 32
    void rahmenAnbinden();
    void ladenHintergrund();
    void hintergrundFaerben();

    // The buttons' steps.
    bool eingabenPruefen();
    bool steuerklassePruefen();
    bool niedriglohnPruefen();
    void anModulUebergeben();
    void eintraegeLoeschen();
    void loeschenFallUndAusgleich();  // 2 - 8
    void loeschenZeitraumUndSteuer(); // 9 - 14
    void loeschenVersicherung();      // 15 - 17
    void loeschenBAVUndLand();        // 19 - 23
    std::int16_t neuesFalljahr() const;
    void kassenlisteZeigen();
    // The quit question; true on "Ja".
    static bool beendenBestaetigt();

    // Shared steps of the handlers.
    void LaenderListeFuellen();
    void Dez2015Hinweis(bool mitRueckstellung);
    void Aufstockung63Setzen(std::int16_t jahr);
    void pflegeOhneKinderzahl(int jahr);
    void PVPBeschriftungVorzeichen(float wert);
    // The year's average additional rate, unless the case has its own.
    void durchschnittlichenZusatzsatzSetzen(std::int16_t jahr);
    void keineBAVWaehlen();
    void KinderfreibetragPVP();
    void Label10Setzen();
    void faktorAblehnen();
    // The amount boxes' one rule: a number within the box's range, or the
    // box's message and the text from before the edit.
    std::optional<double> betrag(platform::TextBox& feld);
    void betragAblehnen(platform::TextBox& feld);
    void kombiAblehnen(platform::ComboBox& feld);
    void zahlfelderEinrichten();
    void pvpHinweis();
    void kvHinweise();
    QString programmtitel() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<platform::ResizeScaler> ActiveResize1;
    bool abgebrochen_ = false;
    // The start focus is still to be set (first showing, new or loaded case).
    bool startfokusOffen_ = true;
    void startfokusSetzen();
    QString xmlKnoten_;
    // The additional rate was typed or chosen for this case, or came with its file.
    bool zusatzsatzDesFalls_ = false;
    // Region, Land and year the start chose; "Einträge Löschen" goes back to them.
    std::int16_t startRechtskreis_ = 0;
    std::int16_t startLandnummer_ = 0;
    std::int16_t startJahr_ = 0;
};

// Leaving a birth-date field (the input window's, the results window's): a
// date the rule refuses is questioned with its message and the focus goes
// back; the text stays for the correction.
void GeburtsdatumfeldVerlassen(platform::TextBox& feld);

} // namespace analysis
