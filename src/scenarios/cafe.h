#pragma once
// The module window `cafe`: step 2 of an analysis. The consultant composes
// the monthly payment into the new company pension from salary conversion,
// VWL conversion and an employer subsidy and chooses its route; every choice
// is stored at once in the module values (analysis::modulwerte()). Its button
// "Ergebnis&darstellung -->" starts the scenario run.
#include "platform/Controls.h"
#include "platform/Windows.h"

#include <QAction>
#include <cstdint>
#include <memory>

namespace scenarios {

class cafe : public platform::Form {
    Q_OBJECT
public:
    explicit cafe(QWidget* parent = nullptr);
    ~cafe() override;
    void formLoad() override;

    // Fills the result column of scenario i after its calculation.
    void WerteNehmen(std::int16_t i);
    // True while a scenario run works (the window then takes no clicks).
    bool laeuft() const { return laeuft_; }

    // --- menus -----------------------------------------------------------------
    QAction mnuDatenspeichern{QStringLiteral("Berechnungsfall &speichern")};
    QAction mnuEnde{QStringLiteral("&Beenden")};
    QAction mnuEinst{QStringLiteral("&Einstellungen")};
    QAction mnuUeber2{QStringLiteral("...über")};

    // --- outside the tabs ------------------------------------------------------
    platform::Label Label7{this, QStringLiteral("2")};
    platform::Label Label2{this,
                           QStringLiteral("Bitte geben Sie im zweiten Schritt die Module ein, aus denen "
                                          "sich die Zahlung in die betriebliche Altersversorgung "
                                          "zusammensetzen soll.")};
    platform::Label Label12{this, QStringLiteral("Beraten wird:")};
    platform::Label Label6{this, QStringLiteral("Die Zahlung erfolgt in:")};
    platform::ComboBox Combo3{this};
    platform::TabStrip SSTab1{this, 3};
    platform::ControlArray<platform::CommandButton> Command1;
    platform::CommandButton Rech{this};
    platform::Panel3D lblStatus{this};

    // --- tab "Nettoverzicht" ------------------------------------------------------
    platform::CheckBox WandlungChk{seite(0), QStringLiteral("Entgelt&umwandlung von Einkommen")};
    platform::Label Label5{seite(0), QStringLiteral("Betrag pro Monat:")};
    platform::TextBox Text3{seite(0), QStringLiteral("0")};
    platform::Label Label1{seite(0), QStringLiteral("€")};
    platform::Frame Frame1{seite(0), QStringLiteral("Der zusätzliche AN-Betrag ist ein")};
    platform::ControlArray<platform::OptionButton> VerzichtOpt;
    platform::Label VerzichtLbl{seite(0)};

    // --- tab "VWL" -------------------------------------------------------------------
    platform::Label Label17{seite(1), QStringLiteral("Vermögenswirksame Leistungen:")};
    platform::CheckBox VWLChk{seite(1),
                              QStringLiteral("Zahlung der VWL wird beendet und nun in BAV gezahlt")};
    platform::Label Label10{seite(1), QStringLiteral("VWL gesamt:")};
    platform::TextBox Text1{seite(1), QStringLiteral("0")};
    platform::Label Label11{seite(1), QStringLiteral("VWL AG-Zusch.:")};
    platform::TextBox Text2{seite(1), QStringLiteral("0")};
    platform::Label Label3{seite(1), QStringLiteral("VWL AN-Anteil:")};
    platform::TextBox Text4{seite(1), QStringLiteral("0")};
    platform::ControlArray<platform::Label> Label4;
    platform::Frame Frame3{seite(1), QStringLiteral("Ermittlung der Höhe der BAV-Zahlung")};
    platform::ControlArray<platform::OptionButton> VWLArt;
    platform::Label VWLLbl{seite(1)};

    // --- tab "AG-Zuschuß" ----------------------------------------------------------
    platform::CheckBox AGZuschChk{seite(2), QStringLiteral("Arbeitgeber zahlt monatlichen Zuschuss")};
    platform::Label Label8{seite(2), QStringLiteral("Betrag pro Monat:")};
    platform::TextBox Text5{seite(2), QStringLiteral("0")};
    platform::Label Label9{seite(2), QStringLiteral("€")};
    platform::TextBox Text7{seite(2), QStringLiteral("1,0")};
    platform::Label Label15{seite(2), QStringLiteral("% vom Brutto")};
    platform::CommandButton Command2{seite(2), QStringLiteral("als Zuschuss einsetzen")};
    platform::Label Label13{seite(2), QStringLiteral("und/oder")};
    platform::TextBox Text6{seite(2), QStringLiteral("0")};
    platform::Label Label14{seite(2), QStringLiteral("%")};
    platform::Frame Frame2{seite(2), QStringLiteral("Prozentualer AG-Zuschuss auf Basis")};
    platform::ControlArray<platform::OptionButton> ZuArt;
    platform::Label Label16{seite(2)};
    platform::CommandButton Command3{seite(2)};
    platform::Label AGZuLbl{seite(2)};

    // --- handlers ----------------------------------------------------------------
    void Form_Activate();
    void Form_QueryUnload(int& cancel, int unloadMode);
    void Form_Unload(int& cancel);
    void Command1_Click(int index);
    void Command2_Click();
    void Command3_Click();
    void WandlungChk_Click();
    void VWLChk_Click();
    void AGZuschChk_Click();
    void VerzichtOpt_Click(int index);
    void VWLArt_Click(int index);
    void ZuArt_Click(int index);
    void Combo3_Change();
    void Zahlfeld_Ablehnen(platform::TextBox& feld);
    bool prozentfeld(const platform::TextBox& feld) const;
    void Zahlfeld_Change(platform::TextBox& feld);
    void mnuDatenspeichern_Click();
    void mnuEinst_Click();
    void mnuUeber2_Click();
    void Rech_Click();
    // The size of the enlarged view in force; the view may have been switched
    // in the input window while this window was hidden.
    void fensterGroesseSetzen();

private:
    QWidget* seite(int i) const { return SSTab1.page(i); }
    // Construction.
    void aufbauenRahmen();
    void aufbauenNettoverzicht();
    void aufbauenVWL();
    void aufbauenZuschuss();
    void menueAufbauen();
    void verdrahten();
    void hinweiseSetzen();
    // The run behind button 2 and what follows it.
    void moduleingabenLesen();
    void ergebnisDarstellen();

    std::unique_ptr<platform::ResizeScaler> ActiveResize1;
    double zoomfaktor_ = 0;                // the factor the window has; 0 before its first sizing
    int innenBreite_ = 0, innenHoehe_ = 0; // its inner area at the design size
    bool laeuft_ = false;
    bool entlaedt_ = false;
    bool programmEnde_ = false; // the user ended the program here
};

// Registers the module window with the input window (hand-over and reset of
// a new case). main.cpp calls it at start.
void ModulAnAnalyseAnbinden();

} // namespace scenarios
