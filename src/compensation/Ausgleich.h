#pragma once
// The compensation window `Ausgleich`: step 4 of an analysis. It shows how
// the salary conversion changes the statutory benefits (pension gap,
// unemployment benefit, sick pay, parental benefit) and how far the capital
// and the pension of the new BAV make up for them, at interest rates and a
// pension start the consultant chooses, or for a named product. It prints
// one page of running text and saves the case.
#include "platform/Controls.h"
#include "platform/Currency.h"
#include "platform/Windows.h"

#include <QAction>
#include <cstdint>
#include <memory>

namespace platform {
class ResizeScaler;
}

namespace compensation {

class Ergebnisanzeige;

class Ausgleich : public platform::Form {
    Q_OBJECT
public:
    explicit Ausgleich(QWidget* parent = nullptr);
    ~Ausgleich() override;
    void formLoad() override;

    // The results window this window came from (header captions, logo, the
    // place it goes back to).
    Ergebnisanzeige* ergebnis() const { return ergebnis_; }

    // --- public operations -------------------------------------------------------
    void Normalfarben();
    void Jahreeinsetzen();
    void Kapitalrechnen();
    void AusgleichDrucken();

    // --- menu "Datei" ------------------------------------------------------------
    QAction mnuSpeichern{QStringLiteral("&Berechnungsfall speichern")};
    QAction mnuDrucker{QStringLiteral("&Drucker wählen")};
    QAction mnuSchliessen{QStringLiteral("&Schließen")};

    // --- header ------------------------------------------------------------------
    platform::Label Label9{this, QStringLiteral("4")};
    platform::Shape Sex{this};
    platform::Label KundenName{this};
    platform::Label MonatStaff{this};
    platform::Label Bundland{this};
    platform::Label StKlasse{this, QStringLiteral("Steuerklasse: ")};
    platform::Label GKVsatz{this, QStringLiteral("GKV-Beitragssatz: ")};
    platform::Label Kirchsatz{this, QStringLiteral("Kirchensteuersatz: ")};
    platform::Label StFrLbl{this, QStringLiteral("steuerfreie Bezüge: ")};
    platform::Label StFreibetrVV{this, QStringLiteral("Steuerfreibetrag:  ")};
    platform::Label GeldWLbl{this, QStringLiteral("geldw. Vorteil: ")};
    platform::Line Line3{this};
    platform::Label Label1{this, QStringLiteral("Voraussichtliche Ergebnisse der Entgeltumwandlung")};
    platform::CommandButton Rech{this};

    // Row captions, on the window and on both tab pages (index as named).
    platform::ControlArray<platform::Label> Label2;

    // --- pay line and plan lines ------------------------------------------------
    platform::TextBox AllesEffektTxt{this};
    platform::TextBox KrankenEffektTxt{this};
    platform::TextBox BAVgesTxt{this};
    platform::ComboBox RenteMitCmb{this, platform::ComboBox::DropDownList};
    platform::TextBox GebJahrTxt{this};
    platform::TextBox KapitalPro{this};
    platform::TextBox LaufzeitTxt{this};
    platform::TextBox RenteAbJahrTxt{this};
    platform::TextBox GesetzRenteTxT{this};

    platform::TabStrip SSTab1{this, 2};

    // --- tab "&Rente" --------------------------------------------------------------
    platform::Label Label3{seite(0), QStringLiteral("Ergebnis der betrieblichen Altersvorsorge")};
    platform::Label Label10{seite(0), QStringLiteral("Unisex-Modell m/w: ")};
    platform::CheckBox HochArtChk{seite(0), QStringLiteral("Unverbindliche Schätzung der B&AV-Rente")};
    platform::TextBox KapitalTxt{seite(0)};
    platform::TextBox ProduktKapitalTxT{seite(0)};
    platform::TextBox EinzahlungenTxt{seite(0)};
    platform::TextBox NettoReinTxt{seite(0)};
    platform::TextBox KapitZinsTxt{seite(0)};
    platform::TextBox ProduktRenteTxT{seite(0)};
    platform::TextBox Produkttext{seite(0)};
    platform::TextBox BAVRenteTxt{seite(0)};
    platform::TextBox UeberBeteilTxT{seite(0)};
    platform::TextBox RentLueckTxt{seite(0)};
    platform::TextBox sevText8{seite(0)};
    platform::TextBox GesetzJahre{seite(0)};
    platform::TextBox MehrRenteTxt{seite(0)};
    platform::TextBox MehrRentNetto{seite(0)};
    platform::CommandButton Command3{seite(0), QStringLiteral("?")};
    platform::CommandButton Command4{seite(0), QStringLiteral("?")};
    platform::CommandButton ReLue{seite(0), QStringLiteral("?")};
    platform::CommandButton Command7{seite(0), QStringLiteral("?")};

    // --- tab "Aus&wirkungen" -------------------------------------------------------
    platform::Label Label4{seite(1), QStringLiteral("Auswirkung auf das Arbeitslosengeld I")};
    platform::TextBox sevText2{seite(1)};
    platform::TextBox sevText4{seite(1)};
    platform::CommandButton ALGZeig{seite(1), QStringLiteral("?")};
    platform::Label Label5{seite(1), QStringLiteral("Auswirkung auf das Krankengeld")};
    platform::TextBox sevText5{seite(1)};
    platform::TextBox sevText6{seite(1)};
    platform::CommandButton Command2{seite(1), QStringLiteral("?")};
    platform::Label Label6{seite(1), QStringLiteral("Auswirkung auf das Kurzarbeitergeld")};
    platform::Label Label7{seite(1), QStringLiteral("Auswirkung auf das Elterngeld")};
    platform::TextBox sevText1{seite(1)};
    platform::TextBox sevText3{seite(1)};
    platform::CommandButton Command6{seite(1), QStringLiteral("?")};

    // --- below the tabs ------------------------------------------------------------
    platform::TextBox KleinLbl2{this};
    platform::ControlArray<platform::CommandButton> Command1;
    platform::CommandButton Command5{this, QStringLiteral("Standard&zinsen setzen")};
    platform::Panel3D lblStatus{this};

    // --- handlers ------------------------------------------------------------------
    void Form_Activate();
    void Form_Unload(int& cancel);
    void Command1_Click(int index);
    void Command5_Click();
    void HochArtChk_Click();
    void KapitalPro_Change();
    void KapitZinsTxt_Change();
    void RenteMitCmb_Click();
    void ProduktKapitalTxT_Change();
    void ProduktRenteTxT_Change();
    void UeberBeteilTxT_Change();
    void Produkttext_Change();
    void Detail_Click(platform::CommandButton& knopf);
    void Rech_Click();
    void mnuSpeichern_Click();
    void mnuDrucker_Click();
    void Zahlfeld_Ablehnen(platform::TextBox& feld);

    // Window variables of the computation.
    std::int16_t JahreBisBAVRente = 0;
    std::int16_t JahreBisGesetzRente = 0;
    platform::Currency Einzahlungssumme{};
    std::int16_t Geburtsjahr = 0;
    float KapitalZinsFaktor = 0;
    QString RentenalterHinweis;

private:
    QWidget* seite(int i) const { return SSTab1.page(i); }
    void aufbauenKopf();
    void aufbauenPlan();
    void aufbauenRente();
    void aufbauenWirkungen();
    void aufbauenFuss();
    void menueAufbauen();
    void hinweiseSetzen();
    void verdrahten();
    // Load steps in groups.
    void kopfFuellen();
    void renteneintrittSetzen();
    void renteneLueckeRechnen();
    void leistungenZeigen();
    void fensterGroesseSetzen();
    // The year of the case's birth date; a text the birth-date rule cannot
    // read leaves the year the window computes with.
    std::int16_t geburtsjahrNehmen();
    bool produktbetrag(platform::TextBox& feld, platform::Currency& ziel);
    void modusZeigen(bool schaetzen);
    // Highlights of the hover hints.
    void markieren(platform::Control& c, bool blau = false);

    Ergebnisanzeige* ergebnis_ = nullptr;
    std::unique_ptr<platform::ResizeScaler> ActiveResize1;
    bool laedt_ = true; // the load step runs: handlers store, the load computes
};

// Shows the compensation window for the results window: creates and loads
// it, or brings the loaded one back. Unloading it shows the results window
// again at the compensation window's place.
void AusgleichZeigen(Ergebnisanzeige& ergebnis);

} // namespace compensation
