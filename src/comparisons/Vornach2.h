#pragma once
// The window of the before/after comparison `Vornach2`: one month's pay
// before a salary conversion and after it, with the route of the after
// column chosen in a list, the commitment before or after 2005, the
// employee's and the employer's view, the table text, the printout and a
// picture of the window. The comparison run fills it and shows it modally;
// the window itself never recalculates.
#include "platform/Controls.h"
#include "platform/Currency.h"
#include "platform/Windows.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace platform {
class ResizeScaler;
}

namespace comparisons {

// The route list's entries, index = route = column of the result store.
inline constexpr std::int16_t WegDV40b = 0;
inline constexpr std::int16_t WegUKasse = 1;
inline constexpr std::int16_t WegPensionskasse = 2;
inline constexpr std::int16_t WegPensionsfonds = 3;
inline constexpr std::int16_t WegLAZ = 4;
inline constexpr std::int16_t WegDV363 = 5;
// The store's column of a commitment given before 2005.
inline constexpr int SpalteZusageVor2005 = 7;

class Vornach2 : public platform::Form {
    Q_OBJECT
public:
    explicit Vornach2(QWidget* parent = nullptr);
    ~Vornach2() override;
    void formLoad() override;

    // --- heading and person ------------------------------------------------------
    platform::TextBox KopfText{this, QStringLiteral("Aufwandsbetrachtung zur Entgeltumwandlung")};
    platform::Label Label2{this, QStringLiteral("Name:")};
    platform::TextBox NamePers{this};
    platform::CheckBox MerkNamVergl{this, QStringLiteral("Überschrift und Name merken")};
    platform::Label Bezeichnung4{this, QStringLiteral("Monatsbrutto:")};
    platform::Panel3D BruttoEinkommen{this};
    platform::Label Label3{this, QStringLiteral("Zusage")};
    platform::ControlArray<platform::OptionButton> Zusag; // 0 "<", 1 "=> 2005"
    platform::Label Label5{this, QStringLiteral("AG-Zuschuß:")};
    platform::Panel3D AGVWLZu{this};
    platform::Panel3D AGZUBAV{this};
    // grey box with the tax and insurance data
    platform::Shape Shape1{this};
    platform::Label StKlasse{this, QStringLiteral("Steuerklasse: ")};
    platform::Label GKVsatz{this, QStringLiteral("GKV-Satz: ")};
    platform::Label Kirchsatz{this, QStringLiteral("Kirchensteuersatz: ")};
    platform::Label Bundland{this, QStringLiteral("Bundesland")};
    platform::Label Umw{this};
    platform::Label Label1{this, QStringLiteral("Entgeltumwandlung in")};
    platform::ComboBox Combo1{this, platform::ComboBox::DropDownList};
    platform::ControlArray<platform::Panel3D> SonstigZuegli; // element 1: the conversion amount

    // --- the two columns ---------------------------------------------------------------
    platform::Label Label7{this, QStringLiteral("A r b e i t n e h m e r s i c h t")};
    platform::Label GKVText{this, QStringLiteral("GKV-Beitragssatz")};
    platform::Label GKVvor{this, QStringLiteral("GKV-vorher")};
    platform::Label GKVnach{this, QStringLiteral("GKV-nachher")};
    platform::Label Label6{this}; // year of the before column
    platform::Label Label8{this}; // year of the after column
    platform::Label Bezeichnung2{this, QStringLiteral("Lohnsteuer")};
    platform::Label Bezeichnung22{this, QStringLiteral("Solidaritätszuschlag")};
    platform::Label Bezeichnung14{this, QStringLiteral("Kirchensteuer")};
    platform::Label Bezeichnung38{this, QStringLiteral("Pauschalsteuern")};
    platform::Label Bezeichnung7{this, QStringLiteral("Krankenversicherung")};
    platform::Label Bezeichnung8{this, QStringLiteral("Rentenversicherung")};
    platform::Label Bezeichnung11{this, QStringLiteral("Arbeitslosenvers.")};
    platform::Label Bezeichnung21{this, QStringLiteral("Pflegeversicherung")};
    platform::Label Label4{this, QStringLiteral("VWL")};
    platform::Label Bezeichnung16{this, QStringLiteral("Nettoauszahlung")};
    platform::ControlArray<platform::Panel3D> Steuern;
    platform::ControlArray<platform::Panel3D> SoliBei;
    platform::ControlArray<platform::Panel3D> KirchSteuer;
    platform::ControlArray<platform::Panel3D> PauschAnz;
    platform::ControlArray<platform::Panel3D> KrankBei;
    platform::ControlArray<platform::Panel3D> RentBei;
    platform::ControlArray<platform::Panel3D> ArbeitslosBei;
    platform::ControlArray<platform::Panel3D> PflegeBei;
    platform::ControlArray<platform::Panel3D> VWL;
    platform::ControlArray<platform::Panel3D> NettoE;
    platform::Label Netauf{this};
    platform::ControlArray<platform::Panel3D> Effektiv; // element 1
    platform::Label Eff{this, QStringLiteral("Ersparnis")};
    platform::ControlArray<platform::Panel3D> NettoMehr; // element 1

    // --- buttons -----------------------------------------------------------------------
    platform::ControlArray<platform::CommandButton> Befehl1; // 0 close, 1 text, 2 print, 3 picture
    platform::CommandButton AGANschalt{this, QStringLiteral("&A r b e i t g e b e r s i c h t")};
    std::shared_ptr<platform::ResizeScaler> ActiveResize1;

    // --- form state ----------------------------------------------------------------------
    std::int16_t Vergleichsweg = 0;
    std::int16_t ZusageWahl = 0;
    QString VWLVorherText;
    QString VWLNachherText;
    QString Tabellentext;
    std::array<QString, 37> Tabellenzeilen{};

    // Events and operations.
    void Form_Activate();
    void Combo1_Click();
    void Zusag_Click(int index);
    void AGANschalt_Click();
    void Befehl1_Click(int index);
    void MerkNamVergl_Click();
    void label_anzeigen(int weg);
    void TabelleZAVWL();
    void Fein_DruckenVWL();

    // Activation, then the modal showing; returns when the window is gone.
    void anzeigen();

    // The store's column shown after: column 7 for a commitment before 2005
    // on the Pensionskasse, Pensionsfonds and §3 Nr. 63 routes.
    int nachherSpalte() const;

private:
    void aufbauen();
    void ladenJahrUndTexte();
    void ladenFarben();
    void ladenGroesse();
    void spalteNachherZeigen(int spalte);
    void vorherAusMerkwerten();
    void zurArbeitgebersicht();
    void zurArbeitnehmersicht();
    void ansichtsfarben(platform::OleColor text, platform::OleColor grund);
    void arbeitgeberSummenZeigen();
    void zusageOptionenSchalten();
    void fensterbildKopieren();
    void Form_Unload(int& cancel);
    // The values the table text and the printout work out from the panels.
    struct Tabellenwerte {
        double G = 0;  // gross before
        double A = 0;  // conversion amount after
        double VL = 0; // employer's VWL share
        double AG = 0; // employer subsidy to the BAV
        double U = 0;  // conversion amount limited to the route's tax-free limit
        int J = 0;     // year, four digits
        platform::Currency steuernVor{}, steuernNach{}, svVor{}, svNach{};
    };
    Tabellenwerte tabellenwerte() const;
    // The rows from the wage tax to the sum of contributions, each built by
    // `reihe` from label, before and after; rows followed by an empty line
    // end in CR LF. Without `pauschalsteuer` the flat-tax row is empty.
    using Reihenbauer = std::function<QString(const QString&, const QString&, const QString&)>;
    std::array<QString, 10> abzugsreihen(const Reihenbauer& reihe, const Tabellenwerte& t,
                                         bool pauschalsteuer) const;

public:
    // Bundland takes the Land of the case; returns its caption.
    QString bundlandSetzen();
};

// The year the after column was computed in: the year after the calculation
// year when the comparison moved there, else the calculation year.
std::int16_t nachherJahr();

// The limit of the conversion amount above which the commitment options
// show: 4 % of the monthly pension-insurance ceiling of the year.
double Zusagegrenze(std::int16_t rechenjahr);

} // namespace comparisons
