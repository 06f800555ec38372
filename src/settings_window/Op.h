#pragma once
// The settings window `Op` of the net-pay calculation: seven pages of
// settings that the recalculation reads from the program-wide values. Its
// load step writes every control from those values, which runs the controls'
// handlers; the handlers write the values back at once, "&Schließen" stores
// the rest. The net-pay window loads it hidden and unloads it again at every
// creation (OpVerstecktLaden), so the load is part of setting up the engine.
#include "platform/Controls.h"
#include "platform/Windows.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class ResizeScaler;
}

namespace settings_window {

class Op : public platform::Form {
    Q_OBJECT
public:
    explicit Op(QWidget* parent = nullptr);
    ~Op() override;

    // The load step: fills every page from the program-wide values.
    void formLoad() override;

    // Holds the tax-free and SV-free BAV boxes to their limits (after an input
    // on the BAV page). Does nothing while the load step runs.
    void DVanpasser();

    // --- window variables (lost on unload) -----------------------------------
    std::int16_t Geladen = 0;
    std::int16_t PKPFNurSteuerfreiAlt = 0;
    std::int16_t BAVNurSteuerfreiAlt = 0;
    float KammBeiWert = 0;
    float KammabWert = 0;
    float KammmaxWert = 0;
    std::int16_t ArbGebTeilIndex = 0;
    std::int16_t FreiCheckFokus = 0;

    // --- frame ---------------------------------------------------------------
    platform::PictureBox Anzeige1{this};
    platform::Label Bezeichnung12{this, QStringLiteral("Bitte geben Sie besondere Einstellungen ein!")};
    platform::Label Label27{
        this, QStringLiteral("Nur diese DV? Dann Häkchen bei \"nur steuerfrei...\" entfernen!")};
    platform::TabStrip SSTab1{this, 7};
    platform::CommandButton Befehl1{this, QStringLiteral("&Schließen")};
    platform::ControlArray<platform::Panel3D> Soz;
    std::unique_ptr<platform::ResizeScaler> ActiveResize1;

    // --- page 0: social insurance --------------------------------------------
    platform::CheckBox* Knappsch = nullptr;
    platform::CheckBox* Feiertagskompensation = nullptr;
    platform::CheckBox* NeueLänder = nullptr;
    platform::ComboBox* Kombi1 = nullptr;
    platform::Label* Bezeichnung7 = nullptr;
    platform::Label* Bezeichnung4 = nullptr;
    platform::Label* Bezeichnung5 = nullptr;
    platform::Label* Bezeichnung1 = nullptr;
    platform::Label* Bezeichnung9 = nullptr;
    platform::Label* Bezeichnung2 = nullptr;
    platform::Label* Bezeichnung3 = nullptr;
    platform::Label* BemKrank = nullptr;
    platform::Label* BemPflege = nullptr;
    platform::Label* BemRente = nullptr;
    platform::Label* BemArbeitslos = nullptr;
    platform::Label* SatzKrank = nullptr;
    platform::Label* SatzPflege = nullptr;
    platform::Label* SatzRente = nullptr;
    platform::Label* SatzArbeitslos = nullptr;
    platform::Label* SatzReKna = nullptr;
    platform::Label* Bezeichnung8 = nullptr;
    platform::Label* Bezeichnung6 = nullptr;
    platform::ControlArray<platform::CommandButton> Umschulung;
    platform::Label* Pendelwort = nullptr;
    platform::CheckBox* KVP = nullptr;
    platform::Label* GerSV = nullptr;
    platform::Label* Bezeichnung13 = nullptr;
    platform::Label* Label20 = nullptr;
    platform::Label* Label21 = nullptr;
    platform::CommandButton* Befehl2 = nullptr;
    platform::Frame* Frame3D1 = nullptr;
    platform::Label* Bezeichnung33 = nullptr;
    platform::ControlArray<platform::OptionButton> FreiKrank;
    platform::CheckBox* immerDa = nullptr;
    platform::CheckBox* PrivKVchk = nullptr;
    platform::Label* Bezeichnung15 = nullptr;
    platform::Label* Bezeichnung16 = nullptr;
    platform::Label* KVBeitragText = nullptr;
    platform::Label* PVBeitragText = nullptr;
    platform::TextBox* FreiBeitrag = nullptr;
    platform::TextBox* FreiPflege = nullptr;
    platform::TextBox* Erstatt = nullptr;
    platform::TextBox* ErstPflege = nullptr;
    platform::Label* GesamtPVtxt = nullptr;
    platform::TextBox* GesamtPKPV = nullptr;

    // --- page 1: one-off payments --------------------------------------------
    platform::Label* B37 = nullptr;
    platform::TextBox* Monat = nullptr;
    platform::Label* Label2 = nullptr;
    platform::Panel3D* VarianteRahmen = nullptr;
    platform::ControlArray<platform::OptionButton> variante;
    platform::CheckBox* Bezeichnung25 = nullptr;
    platform::Label* Bezeichnung10 = nullptr;
    platform::TextBox* EinMalZahl = nullptr;
    platform::Label* B39 = nullptr;
    platform::Label* B36 = nullptr;
    platform::Label* Label12 = nullptr;
    platform::TextBox* EZbisher = nullptr;
    platform::Label* Label4 = nullptr;
    platform::TextBox* SteuBisher = nullptr;
    platform::Label* Label6 = nullptr;
    platform::TextBox* SVtage = nullptr;
    platform::Label* Label5 = nullptr;
    platform::Label* Label15 = nullptr;
    platform::Label* Label16 = nullptr;
    platform::Label* Label17 = nullptr;
    platform::TextBox* SVBisher = nullptr;
    platform::TextBox* SVbisherAV = nullptr;
    platform::TextBox* SVbisherRV = nullptr;
    platform::Label* Label3 = nullptr;
    platform::Label* svpflichtigKV = nullptr;
    platform::Label* svpflichtigAV = nullptr;
    platform::Label* svpflichtigRV = nullptr;
    platform::Label* Bezeichnung11 = nullptr;
    platform::TextBox* AltKV = nullptr;
    platform::Label* Label19 = nullptr;

    // --- page 2: church tax ----------------------------------------------------
    platform::CheckBox* Kirchensteuerpflichtig = nullptr;
    platform::Frame* Rahmen1 = nullptr;
    platform::OptionButton* Acht = nullptr;
    platform::OptionButton* Neun = nullptr;
    platform::Frame* Rahmen2 = nullptr;
    platform::OptionButton* Option1 = nullptr;
    platform::OptionButton* Option2 = nullptr;
    platform::OptionButton* Option3 = nullptr;
    platform::OptionButton* Option4 = nullptr;
    platform::Frame* Frame3D4 = nullptr;
    platform::ControlArray<platform::OptionButton> PauKir;
    platform::Label* Bezeichnung26 = nullptr;
    platform::TextBox* MiniBeKir = nullptr;
    platform::Label* Label1 = nullptr;
    platform::TextBox* MiniKir = nullptr;
    platform::Label* Bezeichnung36 = nullptr;

    // --- page 3: VWL -----------------------------------------------------------
    platform::Frame* VerGes = nullptr;
    platform::ControlArray<platform::OptionButton> VermLeist;
    platform::TextBox* AndVerm = nullptr;
    platform::Label* Bezeichnung39 = nullptr;
    platform::Frame* Rahmen4 = nullptr;
    platform::ControlArray<platform::OptionButton> ArbGebTeil;
    platform::TextBox* Text1 = nullptr;
    platform::Label* Bezeichnung14 = nullptr;
    platform::Frame* Frame3D3 = nullptr;
    platform::ControlArray<platform::OptionButton> Enthalten;
    platform::CommandButton* FördergrenzenCmd = nullptr;

    // --- page 4: pensions and old-age relief ----------------------------------
    platform::CommandButton* Command4 = nullptr;
    platform::ControlArray<platform::Label> Bezeichnung17;
    platform::TextBox* Versorgung = nullptr;
    platform::Label* Label13 = nullptr;
    platform::TextBox* JanVBezug = nullptr;
    platform::Label* Label29 = nullptr;
    platform::TextBox* SonderVBezug = nullptr;
    platform::Label* Label28 = nullptr;
    platform::ComboBox* Combo2 = nullptr;
    platform::CheckBox* Jahr64 = nullptr;
    platform::Label* Bezeichnung18 = nullptr;
    platform::ComboBox* Combo3 = nullptr;
    platform::CheckBox* AltersrenteChk = nullptr;

    // --- page 5: benefit in kind, differing SV gross, employer ---------------
    platform::Label* Bezeichnung22 = nullptr;
    platform::TextBox* GeldVorteil = nullptr;
    platform::Label* Label14 = nullptr;
    platform::CommandButton* Command2 = nullptr;
    platform::Label* Label7 = nullptr;
    platform::Label* Label8 = nullptr;
    platform::TextBox* U1Text = nullptr;
    platform::Label* Label9 = nullptr;
    platform::TextBox* U2Text = nullptr;
    platform::CheckBox* InsoChk = nullptr;
    platform::Label* Label10 = nullptr;
    platform::TextBox* BGText = nullptr;
    platform::Label* Label11 = nullptr;
    platform::CheckBox* Kurzfrist = nullptr;
    platform::Label* Bezeichnung27 = nullptr;
    platform::TextBox* KammBei = nullptr;
    platform::Label* Bezeichnung28 = nullptr;
    platform::Label* Bezeichnung29 = nullptr;
    platform::TextBox* Kammab = nullptr;
    platform::Label* Bezeichnung30 = nullptr;
    platform::Label* Bezeichnung32 = nullptr;
    platform::TextBox* Kammmax = nullptr;
    platform::Label* Bezeichnung31 = nullptr;
    platform::CheckBox* Check3D2 = nullptr;
    platform::TextBox* SVbrutto = nullptr;
    platform::Label* Bezeichnung38 = nullptr;
    platform::Label* EURFak = nullptr;

    // --- page 6: BAV, tax-free items, other net items ------------------------
    platform::Frame* Frame1 = nullptr;
    platform::ControlArray<platform::OptionButton> AltNeu;
    platform::TextBox* DirektVers = nullptr;
    platform::Label* Label18 = nullptr;
    platform::CheckBox* DVBegrenzung = nullptr;
    platform::Label* Bezeichnung35 = nullptr;
    platform::ControlArray<platform::CheckBox> FreiCheck;
    platform::Panel3D* DirektArtRahmen = nullptr;
    platform::ControlArray<platform::OptionButton> DirektArt;
    platform::Label* Bezeichnung24 = nullptr;
    platform::CheckBox* KirchFrei = nullptr;
    platform::CheckBox* AGÜbernahme = nullptr;
    platform::Label* Label23 = nullptr;
    platform::Shape* Shape1 = nullptr;
    platform::Shape* Shape2 = nullptr;
    platform::Label* Label22 = nullptr;
    platform::CommandButton* Command3 = nullptr;
    platform::Label* Label25 = nullptr;
    platform::CheckBox* Neu05 = nullptr;
    platform::ControlArray<platform::CommandButton> Befehl3;
    platform::TextBox* SteuFreiBen = nullptr;
    platform::TextBox* SteuerFrei = nullptr;
    platform::Label* Label26 = nullptr;
    platform::TextBox* SteuerFrei2 = nullptr;
    platform::Label* Label24 = nullptr;
    platform::TextBox* Steuerfrei3 = nullptr;
    platform::TextBox* SVTextung = nullptr;
    platform::TextBox* SVfreiallg = nullptr;
    platform::TextBox* SVFrei2 = nullptr;
    platform::TextBox* SVFrei3 = nullptr;
    platform::CheckBox* Kindstell = nullptr;
    platform::Label* Bezeichnung34 = nullptr;
    platform::ControlArray<platform::TextBox> BenennungAbzug;
    platform::ControlArray<platform::TextBox> SonstAbzug;
    platform::CommandButton* Command1 = nullptr;
    platform::ComboBox* Combo1 = nullptr;
    platform::Line* Linie1 = nullptr;

    // --- frame handlers ---------------------------------------------------------
    void SSTab1_Click();
    void Befehl1_Click(); // the store of "&Schließen"

    // --- page 0 -----------------------------------------------------------------
    void Kombi1_Click();
    void NeueLänder_Click(int value);
    void Umschulung_Click(int index);
    void Knappsch_Click(int value);
    void Feiertagskompensation_Click(int value);
    void SatzArbeitslos_DblClick();
    void SatzRente_DblClick();
    void SatzPflege_DblClick();
    void SatzKrank_DblClick();
    void SatzKrank_Change();
    void BemKrank_Change();
    void FreiKrank_Click(int index, bool value);
    void PrivKVchk_Click();
    void immerDa_Click(int value);
    void GesamtPKPV_Change();
    void Befehl2_Click(); // the mini-job options window in place of Op
    void SVAnzeigen();
    void SatzBemAnzeigen();
    void FreiwKVAnzeigen();
    void FreiwKVModusAnwenden(int modus);
    void FreiwFelderSperren();
    void FreiwFelderFreigeben();
    void KombiLaenderFuellen();
    QString Befehl2Hinweis();

    // --- page 1 -----------------------------------------------------------------
    void EinMalZahl_Change();
    void Monat_Change();
    void variante_Click(int index, bool value);
    void variante_DblClick(int index);
    void Bezeichnung25_Click(int value);
    void MaerzklauselAnzeigen();
    void AutomatikWerteEinsetzen();

    // --- page 2 -----------------------------------------------------------------
    void Kirchensteuerpflichtig_Click(int value);
    void Option3_Click();
    void KirchensteuerAnzeigen();

    // --- page 3 -----------------------------------------------------------------
    void VermLeist_Click(int index);
    void AndVerm_Change();
    void ArbGebTeil_Click(int index, bool value);
    void Text1_Change();
    void Enthalten_Click(int index, bool value);

    // --- page 4 -----------------------------------------------------------------
    void Versorgung_Change();
    void JanVBezug_Change();
    void SonderVBezug_Change();
    void Command4_Click();
    void Combo2_Click();
    void Combo3_Click();
    void Jahr64_Click(bool value);
    void AltersrenteChk_Click();
    void AltersrenteAn();           // step 2 of the pensioner click
    void AltersrenteRatenZurueck(); // step 3 of the pensioner click

    // --- page 5 -----------------------------------------------------------------
    void Kurzfrist_Click(int value);
    void InsoChk_Click();
    void Check3D2_Click(int value);
    void Command2_Click(); // the company-car window

    // --- page 6 -----------------------------------------------------------------
    void AltNeu_Click(int index, bool value);
    void DirektVers_Change();
    void DVBegrenzung_Click();
    void DirektArt_Click(int index, bool value);
    void FreiCheck_Click(int index);
    void Neu05_Click();
    void Combo1_Click();
    void Befehl3_Click(int index);
    void SteuerFrei_Change();
    void SteuerFrei2_Change();
    void SonstAbzug_Change(int index);
    void Kindstell_Click(int value);
    void KirchFrei_Click(int value);
    void AGÜbernahme_Click(int value);
    void GrenzeUndMaxAnzeigen(); // Pauschal40bGrenze of §3 Nr. 63 and its label
    QString Befehl3Hinweis(int index) const;

private:
    void aufbauen();
    void seite0();
    void seite1();
    void seite2();
    void seite3();
    void seite4();
    void seite5();
    void seite6();
    void verdrahten();
    void verdrahtenSV();
    void verdrahtenEinmal();
    void verdrahtenKirche();
    void verdrahtenVWL();
    void verdrahtenVersorgung();
    void verdrahtenAG();
    void verdrahtenBAV();
    void hinweiseSetzen();
    // Creates a control that the window owns.
    template <class T, class... A> T* neu(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* r = c.get();
        eigene_.push_back(std::move(c));
        return r;
    }
    std::vector<std::unique_ptr<platform::Control>> eigene_;
    bool freiCheckLaeuft_ = false;
};

// Loads Op hidden, which runs its load step and so puts the settings in
// force, and unloads it again. The net-pay window calls this at every creation
// and in its settings loader.
void OpVerstecktLaden();

// Hands the net-pay window the two ways it reaches Op: the hidden load of its
// set-up and the BAV page it shows after a change of year.
void OpAnLohnAnbinden();

} // namespace settings_window
