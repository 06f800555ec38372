/*
 * Declares a form that holds its controls by value as members, each built by its own initialiser,
 * so the order of declaration is the order of construction. SSTab1 stands before the seven groups
 * of page controls, which ask seite() for their container, and a frame stands before the controls
 * placed in it. Input arrives in the Click, Change and DblClick handlers; the load runs the other
 * way, through private steps that share one Beiseite by reference. Befehl1_Click leads to the
 * private checks and stores, and two free functions at the end serve callers that need no Op
 * object of their own.
 */
#pragma once
// The settings window `Op` of the net-pay calculation: seven pages of
// settings that the recalculation reads from the program-wide values. Its
// load step writes every control from those values, which runs the controls'
// handlers; the handlers write the values back at once, "&Schließen" stores
// the rest. The net-pay window loads it hidden and unloads it again at every
// creation (OpVerstecktLaden), so the load is part of setting up the engine.
#include "platform/Controls.h"
#include "platform/Currency.h"
#include "platform/Windows.h"

#include <cstdint>
#include <memory>

namespace platform {
class ResizeScaler;
}

namespace settings_window {

class Op : public platform::Form {
    Q_OBJECT
public:
    // With nullptr the form is a top-level window. With a parent, Qt deletes the form together
    // with that parent, so such an Op must be created with new and not on the stack below its
    // parent's lifetime.
    explicit Op(QWidget* parent = nullptr);
    // Must be defined in the source file, where ResizeScaler is a complete type: the unique_ptr
    // member needs its destructor there. A defaulted destructor in this header would not compile
    // wherever only the forward declaration is visible. The constructor has the same need, since
    // it destroys finished members if a later one throws.
    ~Op() override;

    // The load step: fills every page from the program-wide values.
    void formLoad() override;

    // Holds the tax-free and SV-free BAV boxes to their limits (after an input
    // on the BAV page). Does nothing while the load step runs.
    void DVanpasser();

    // --- window variables (lost on unload) -----------------------------------
    std::int16_t Geladen = 0;
    // These variables are plain members, so each new Op starts again with the values given here.
    // Anything that has to survive an unload belongs in the program-wide values instead.
    std::int16_t PKPFNurSteuerfreiAlt = 0;
    std::int16_t BAVNurSteuerfreiAlt = 0;
    // Held as float, which keeps about seven significant digits: 123456.78 becomes 123456.78125.
    // Compare these three with a tolerance or after rounding, not with == against a decimal
    // amount.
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
    // Seven tabs, matching the page numbers 0 to 6 passed to seite() below. A further page needs
    // this count raised as well as its own group of members. It is declared before the first
    // seite(0), so it already exists when the page containers are made.
    platform::TabStrip SSTab1{this, 7};
    // The & marks the following letter as the keyboard shortcut, here Alt+S, and is not shown as a
    // character. A literal ampersand in a caption has to be written &&.
    platform::CommandButton Befehl1{this, QStringLiteral("&Schließen")};
    platform::ControlArray<platform::Panel3D> Soz;
    // Empty until something is assigned, so test it before use. Being declared before the page
    // controls, it is destroyed after them.
    std::unique_ptr<platform::ResizeScaler> ActiveResize1;

    // --- page 0: social insurance --------------------------------------------
    platform::CheckBox Knappsch{seite(0), QStringLiteral("Knappschaftliche Versicherung")};
    platform::CheckBox Feiertagskompensation{seite(0), QStringLiteral("Feiertagskompensation")};
    platform::CheckBox NeueLaender{seite(0), QStringLiteral("Neue Bundesländer")};
    // A DropDownList accepts a choice from its entries but no typed text, so there is no free
    // input to check. Until entries have been filled in there is nothing to select, which makes
    // filling the list a precondition for setting a selection.
    platform::ComboBox Kombi1{seite(0), platform::ComboBox::DropDownList};
    platform::Label Bezeichnung7{seite(0)};
    platform::Label Bezeichnung4{seite(0), QStringLiteral("Bemessungsgrenze")};
    platform::Label Bezeichnung5{seite(0), QStringLiteral("Beitragssatz")};
    platform::Label Bezeichnung1{seite(0)};
    platform::Label Bezeichnung9{seite(0)};
    platform::Label Bezeichnung2{seite(0)};
    platform::Label Bezeichnung3{seite(0)};
    platform::Label BemKrank{seite(0)};
    platform::Label BemPflege{seite(0)};
    platform::Label BemRente{seite(0)};
    platform::Label BemArbeitslos{seite(0)};
    // The rates and ceilings on this page are labels, so the user cannot type into them. Four of
    // the rates react to a double click instead, see the DblClick handlers; SatzReKna has no such
    // handler declared.
    platform::Label SatzKrank{seite(0)};
    platform::Label SatzPflege{seite(0)};
    platform::Label SatzRente{seite(0)};
    platform::Label SatzArbeitslos{seite(0)};
    platform::Label SatzReKna{seite(0)};
    platform::Label Bezeichnung8{seite(0), QStringLiteral("%")};
    platform::Label Bezeichnung6{seite(0), QStringLiteral("DM")};
    // Control arrays get neither parent nor caption here, unlike the single controls around them.
    // Their elements have to be created before a handler or a load step reaches for one by index.
    platform::ControlArray<platform::CommandButton> Umschulung;
    platform::Label Pendelwort{seite(0), QStringLiteral("Pendler")};
    // The rate is part of the caption text, so a changed rate does not show here by itself. On a
    // gross of 3000 the 0,9% comes to 27.
    platform::CheckBox KVP{seite(0), QStringLiteral("+0,9% AN")};
    platform::Label GerSV{seite(0)};
    platform::Label Bezeichnung13{seite(0), QStringLiteral("Geringfügige Beschäftigung bis DM:")};
    platform::Label Label20{seite(0), QStringLiteral("Versicherungspflichtgrenze in der GKV:")};
    platform::Label Label21{seite(0)};
    platform::CommandButton Befehl2{seite(0), QStringLiteral("Geringfügigkeitsoptionen")};
    // Has to stay above the controls that take Frame3D1 as their parent: members are built top
    // down, and a control declared earlier would receive a frame that is not constructed yet.
    // Destruction runs in reverse, so the inner controls go before the frame.
    platform::Frame Frame3D1{seite(0),
                             QStringLiteral("freiwillige / private Kranken- und Pflegeversicherung")};
    platform::Label Bezeichnung33{Frame3D1, QStringLiteral("automatisch:")};
    platform::ControlArray<platform::OptionButton> FreiKrank;
    platform::CheckBox immerDa{Frame3D1, QStringLiteral("immer")};
    platform::CheckBox PrivKVchk{Frame3D1, QStringLiteral("privat")};
    platform::Label Bezeichnung15{Frame3D1, QStringLiteral("Beiträge")};
    platform::Label Bezeichnung16{Frame3D1, QStringLiteral("Arbeitgeber-Erstattung")};
    platform::Label KVBeitragText{Frame3D1, QStringLiteral("KV")};
    platform::Label PVBeitragText{Frame3D1, QStringLiteral("PV")};
    platform::TextBox FreiBeitrag{Frame3D1};
    platform::TextBox FreiPflege{Frame3D1};
    platform::TextBox Erstatt{Frame3D1};
    platform::TextBox ErstPflege{Frame3D1};
    platform::Label GesamtPVtxt{Frame3D1, QStringLiteral("Gesamtbeitrag zur privaten KV+PV")};
    platform::TextBox GesamtPKPV{Frame3D1};

    // --- page 1: one-off payments --------------------------------------------
    platform::Label B37{seite(1), QStringLiteral("Monat der Zahlung:")};
    platform::TextBox Monat{seite(1)};
    platform::Label Label2{seite(1), QStringLiteral("Berechnungsmethode (Jahrestabelle):")};
    platform::Panel3D VarianteRahmen{seite(1)};
    platform::ControlArray<platform::OptionButton> variante;
    // A checkbox in spite of sharing its name pattern with the labels around it. It carries a
    // state and has its own click handler, so it must not be treated as mere caption text.
    platform::CheckBox Bezeichnung25{seite(1), QStringLiteral("Märzklausel")};
    platform::Label Bezeichnung10{
        seite(1), QStringLiteral("Einmalzahlungen (Urlaubsgeld, Weihnachtsgeld etc.) im Monat")};
    // Starts with "0" and not empty, so a numeric read before the load has filled the box still
    // finds a number. Boxes declared without a text, such as Monat, give no such start value.
    platform::TextBox EinMalZahl{seite(1), QStringLiteral("0")};
    platform::Label B39{seite(1), QStringLiteral("Einmalbezug, im Brutto NICHT enthalten!")};
    // The adjacent pieces are joined into one literal before QStringLiteral sees them, with
    // nothing put between them. Each piece therefore ends in its own space; dropping it would run
    // two words together.
    platform::Label B36{seite(1),
                        QStringLiteral("ACHTUNG: Die Berechnung von Sonderzahlungen erfolgt unter der "
                                       "Annahme gleicher monatlicher Einkünfte im Jahr! Frühere "
                                       "Sonderzahlungen und Märzklausel werden nicht berücksichtigt!")};
    platform::Label Label12{seite(1), QStringLiteral("Einmahlzahlungen bisher:")};
    platform::TextBox EZbisher{seite(1), QStringLiteral("0")};
    platform::Label Label4{seite(1), QStringLiteral("Steuerpflichtig bisher (OHNE Einmalzahlng.)")};
    platform::TextBox SteuBisher{seite(1), QStringLiteral("0")};
    platform::Label Label6{seite(1), QStringLiteral("SV-Tage gesamt:")};
    platform::TextBox SVtage{seite(1), QStringLiteral("0")};
    platform::Label Label5{seite(1), QStringLiteral("SV-pflichtig bisher (INCL. alter EZ)")};
    platform::Label Label15{seite(1), QStringLiteral("KV+PV")};
    platform::Label Label16{seite(1), QStringLiteral("AV")};
    platform::Label Label17{seite(1), QStringLiteral("RV")};
    // The box for KV+PV together; AV and RV have boxes of their own next to it. Three amounts are
    // needed because the branches can have different ceilings, so the income counted so far can
    // differ too.
    platform::TextBox SVBisher{seite(1), QStringLiteral("0")};
    platform::TextBox SVbisherAV{seite(1), QStringLiteral("0")};
    platform::TextBox SVbisherRV{seite(1), QStringLiteral("0")};
    platform::Label Label3{seite(1), QStringLiteral("SV-pflichtig aus EZ:")};
    // The three results are labels and so output, set against the three input boxes above. Code
    // may overwrite them freely without losing anything the user typed.
    platform::Label svpflichtigKV{seite(1)};
    platform::Label svpflichtigAV{seite(1)};
    platform::Label svpflichtigRV{seite(1)};
    platform::Label Bezeichnung11{seite(1)};
    platform::TextBox AltKV{seite(1), QStringLiteral("0")};
    platform::Label Label19{seite(1), QStringLiteral("Angaben 2001 in DM!")};

    // --- page 2: church tax ----------------------------------------------------
    platform::CheckBox Kirchensteuerpflichtig{seite(2), QStringLiteral("Kirchensteuerpflicht")};
    // Rate and cap sit in two separate frames, because option buttons exclude one another within
    // the same parent. That way 9% and a cap of 3,5% can be selected together; in one shared frame
    // choosing one would clear the other.
    platform::Frame Rahmen1{seite(2), QStringLiteral("Kirchensteuerhebesatz")};
    platform::OptionButton Acht{Rahmen1, QStringLiteral("8%")};
    platform::OptionButton Neun{Rahmen1, QStringLiteral("9%")};
    platform::Frame Rahmen2{seite(2), QStringLiteral("Kappungssatz")};
    platform::OptionButton Option1{Rahmen2, QStringLiteral("keiner")};
    platform::OptionButton Option2{Rahmen2, QStringLiteral("3%")};
    platform::OptionButton Option3{Rahmen2, QStringLiteral("3,5%")};
    platform::OptionButton Option4{Rahmen2, QStringLiteral("4%")};
    platform::Frame Frame3D4{seite(2), QStringLiteral("pauschale Kirchensteuer")};
    platform::ControlArray<platform::OptionButton> PauKir;
    platform::Label Bezeichnung26{seite(2), QStringLiteral("Mindestkirchensteuer in DM:")};
    platform::TextBox MiniBeKir{seite(2)};
    platform::Label Label1{seite(2), QStringLiteral("Mindestbetrags-Kirchensteuer in DM:")};
    platform::TextBox MiniKir{seite(2)};
    platform::Label Bezeichnung36{
        seite(2), QStringLiteral("Die Werte werden durch die Länderwahl korrekt eingestellt!")};

    // --- page 3: VWL -----------------------------------------------------------
    platform::Frame VerGes{seite(3), QStringLiteral("&Vermögenswirksame Leistungen insgesamt")};
    // The option buttons stand for amounts that depend on the year, in the steps described at
    // Beiseite::schritt. AndVerm next to them takes an amount that is typed in.
    platform::ControlArray<platform::OptionButton> VermLeist;
    platform::TextBox AndVerm{VerGes, QStringLiteral("0")};
    platform::Label Bezeichnung39{VerGes, QStringLiteral("DM")};
    platform::Frame Rahmen4{seite(3), QStringLiteral("davon Anteil des Arbeitgebers")};
    platform::ControlArray<platform::OptionButton> ArbGebTeil;
    platform::TextBox Text1{Rahmen4, QStringLiteral("0")};
    platform::Label Bezeichnung14{Rahmen4, QStringLiteral("DM")};
    platform::Frame Frame3D3{seite(3), QStringLiteral("Arbeitgeberanteil im angezeigten Brutto enthalten?")};
    platform::ControlArray<platform::OptionButton> Enthalten;
    platform::CommandButton FoerdergrenzenCmd{seite(3),
                                             QStringLiteral("Hinweise zu Förderungen und Fördergrenzen")};

    // --- page 4: pensions and old-age relief ----------------------------------
    platform::CommandButton Command4{seite(4), QStringLiteral("Brutto übernehmen")};
    platform::ControlArray<platform::Label> Bezeichnung17;
    platform::TextBox Versorgung{seite(4), QStringLiteral("0")};
    platform::Label Label13{seite(4), QStringLiteral("DM")};
    platform::TextBox JanVBezug{seite(4), QStringLiteral("0")};
    platform::Label Label29{seite(4), QStringLiteral("DM")};
    platform::TextBox SonderVBezug{seite(4), QStringLiteral("0")};
    platform::Label Label28{seite(4), QStringLiteral("DM")};
    // Combo2 and Combo3 are filled by code and have a click handler each. Setting a selection
    // during the load can run that handler, so the values it writes have to be right by then.
    platform::ComboBox Combo2{seite(4), platform::ComboBox::DropDownList};
    platform::CheckBox Jahr64{seite(4), QStringLiteral("Das 64. Lebensjahr wurde im vorangegangenen")};
    platform::Label Bezeichnung18{seite(4), QStringLiteral("Kalenderjahr oder früher vollendet!")};
    platform::ComboBox Combo3{seite(4), platform::ComboBox::DropDownList};
    platform::CheckBox AltersrenteChk{seite(4), QStringLiteral("Bezieher gesetzlicher Altersrente")};

    // --- page 5: benefit in kind, differing SV gross, employer ---------------
    platform::Label Bezeichnung22{seite(5),
                                  QStringLiteral("geldwerter Vorteil pro Monat (voll versteuert):")};
    platform::TextBox GeldVorteil{seite(5), QStringLiteral("0")};
    platform::Label Label14{seite(5), QStringLiteral("DM")};
    platform::CommandButton Command2{seite(5), QStringLiteral("PKW-Nutzung")};
    platform::Label Label7{seite(5), QStringLiteral("Daten für die Berechnung der Personalkosten "
                                                    "(Voreinstellungen in der INI-Datei):")};
    platform::Label Label8{seite(5), QStringLiteral("U1:")};
    platform::TextBox U1Text{seite(5)};
    platform::Label Label9{seite(5), QStringLiteral("U2:")};
    platform::TextBox U2Text{seite(5)};
    // The 0,1% is fixed text. On a gross of 3000 it stands for 3,00; if the calculation takes
    // another rate, this caption has to be changed with it.
    platform::CheckBox InsoChk{seite(5), QStringLiteral("U3 - Insol-U. 0,1%")};
    platform::Label Label10{seite(5), QStringLiteral("Berufsgen.:")};
    platform::TextBox BGText{seite(5)};
    platform::Label Label11{seite(5), QStringLiteral("Alle Angaben in %")};
    platform::CheckBox Kurzfrist{seite(5),
                                 QStringLiteral("kurzfristige Beschäftigung mit 25% pauschaler Lohnsteuer")};
    platform::Label Bezeichnung27{seite(5), QStringLiteral("Kammerbeitrag:")};
    platform::TextBox KammBei{seite(5)};
    platform::Label Bezeichnung28{seite(5), QStringLiteral("%")};
    platform::Label Bezeichnung29{seite(5), QStringLiteral("ab")};
    platform::TextBox Kammab{seite(5)};
    platform::Label Bezeichnung30{seite(5), QStringLiteral("DM")};
    platform::Label Bezeichnung32{seite(5), QStringLiteral("max.")};
    platform::TextBox Kammmax{seite(5)};
    platform::Label Bezeichnung31{seite(5), QStringLiteral("DM")};
    platform::CheckBox Check3D2{seite(5),
                                QStringLiteral("abweichendes Sozialversicherungsbrutto (z. B. ZVK)")};
    platform::TextBox SVbrutto{seite(5), QStringLiteral("0")};
    platform::Label Bezeichnung38{seite(5), QStringLiteral("1 Euro entspricht in DM (seit 1.1.1999 fix):")};
    // A label and not a box, as the rate is fixed by law at 1,95583 DM for one euro. For example,
    // 100 DM divided by it gives 51,13 EUR after rounding.
    platform::Label EURFak{seite(5)};

    // --- page 6: BAV, tax-free items, other net items ------------------------
    platform::Frame Frame1{seite(6), QStringLiteral("Beitrag zu einer Direktversicherung:")};
    platform::ControlArray<platform::OptionButton> AltNeu;
    platform::TextBox DirektVers{Frame1, QStringLiteral("0")};
    platform::Label Label18{Frame1, QStringLiteral("DM")};
    platform::CheckBox DVBegrenzung{seite(6)};
    platform::Label Bezeichnung35{seite(6)};
    platform::ControlArray<platform::CheckBox> FreiCheck;
    platform::Panel3D DirektArtRahmen{seite(6)};
    platform::ControlArray<platform::OptionButton> DirektArt;
    platform::Label Bezeichnung24{
        seite(6), QStringLiteral("Bitte geben Sie Ihr Bundesland korrekt ein (\"Sozialvers.\")!")};
    platform::CheckBox KirchFrei{seite(6), QStringLiteral("Befreiung von der pauschalen Kirchensteuer")};
    platform::CheckBox AGUebernahme{seite(6), QStringLiteral("Arbeitgeber übernimmt pauschale Steuern")};
    platform::Label Label23{seite(6),
                            QStringLiteral("Achtung: Bitte beachten Sie bei einer Kombination von DV mit "
                                           "anderen Formen die steuerfreie Obergrenze selbstständig!")};
    platform::Shape Shape1{seite(6)};
    platform::Shape Shape2{seite(6)};
    platform::Label Label22{seite(6), QStringLiteral("zusätzlich:")};
    platform::CommandButton Command3{seite(6), QStringLiteral("??")};
    // The percentage refers to the yearly ceiling. With a ceiling of 54000 a year, 4% is 2160 a
    // year or 180 a month, so yearly and monthly amounts must not be mixed when comparing.
    platform::Label Label25{seite(6), QStringLiteral("4% BBG steuerfrei")};
    // Strictly greater: 2005 is the first year that fits, 2004 does not.
    platform::CheckBox Neu05{seite(6), QStringLiteral("> 2004")};
    platform::ControlArray<platform::CommandButton> Befehl3;
    platform::TextBox SteuFreiBen{seite(6)};
    platform::TextBox SteuerFrei{seite(6), QStringLiteral("0")};
    platform::Label Label26{seite(6), QStringLiteral("+")};
    platform::TextBox SteuerFrei2{seite(6), QStringLiteral("0")};
    platform::Label Label24{seite(6), QStringLiteral("+")};
    // Written with a small f, unlike SteuerFrei and SteuerFrei2, and C++ tells the two apart.
    // Those two have Change handlers declared below; this box has none under its name.
    platform::TextBox Steuerfrei3{seite(6), QStringLiteral("0")};
    // A text box used for wording, not for an amount, so its content must not be converted to a
    // number. The amounts are in the SVfreiallg, SVFrei2 and SVFrei3 boxes.
    platform::TextBox SVTextung{seite(6), QStringLiteral("davon SV-frei im Monat:")};
    platform::TextBox SVfreiallg{seite(6), QStringLiteral("0")};
    platform::TextBox SVFrei2{seite(6), QStringLiteral("0")};
    platform::TextBox SVFrei3{seite(6), QStringLiteral("0")};
    platform::CheckBox Kindstell{seite(6), QStringLiteral("Kindergeld als Nettobezug 3")};
    platform::Label Bezeichnung34{seite(6), QStringLiteral("(bei Abweichungen separat eingeben)")};
    platform::ControlArray<platform::TextBox> BenennungAbzug;
    platform::ControlArray<platform::TextBox> SonstAbzug;
    platform::CommandButton Command1{seite(6), QStringLiteral("&Pfändung")};
    platform::ComboBox Combo1{seite(6), platform::ComboBox::DropDownList};
    platform::Line Linie1{seite(6)};

    // --- frame handlers ---------------------------------------------------------
    void SSTab1_Click();
    void Befehl1_Click(); // the store of "&Schließen"

    // --- page 0 -----------------------------------------------------------------
    void Kombi1_Click();
    void NeueLaender_Click(int value);
    void Umschulung_Click(int index);
    void Knappsch_Click(int value);
    void Feiertagskompensation_Click(int value);
    // The double-click handlers take no argument; which rate was meant is settled by the method
    // that runs, so each label has to be connected to its own one.
    void SatzArbeitslos_DblClick();
    void SatzRente_DblClick();
    void SatzPflege_DblClick();
    void SatzKrank_DblClick();
    // SatzKrank and BemKrank are labels, so their Change events come from code setting the text
    // and not from typing. Writing either label inside its own handler could start that handler
    // again.
    void SatzKrank_Change();
    void BemKrank_Change();
    void FreiKrank_Click(int index, bool value);
    // Takes no value, so the new state has to be read from the checkbox. immerDa_Click gets it as
    // an argument instead; keep the two forms apart when connecting them.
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
    // A Change event comes with every edit of the text, not once at the end. Typing 12 first
    // passes through 1, a valid month in itself, and clearing the box yields an empty text, so the
    // handler has to cope with both.
    void Monat_Change();
    void variante_Click(int index, bool value);
    void variante_DblClick(int index);
    void Bezeichnung25_Click(int value);
    void MaerzklauselAnzeigen();
    void AutomatikWerteEinsetzen();

    // --- page 2 -----------------------------------------------------------------
    void Kirchensteuerpflichtig_Click(int value);
    // Among the four cap options this is the one with a handler declared. The other choices can be
    // read from the buttons when the window is closed.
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
    // Receives a bool where most checkbox handlers with an argument take an int, so any nonzero
    // state arrives here as true.
    void Jahr64_Click(bool value);
    void AltersrenteChk_Click();
    // The click on AltersrenteChk is split into steps; this one comes before
    // AltersrenteRatenZurueck and the order must be kept.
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
    // One handler serves the whole array, and index tells which box changed. The text has to be
    // read from that element, not from a fixed one.
    void SonstAbzug_Change(int index);
    void Kindstell_Click(int value);
    void KirchFrei_Click(int value);
    void AGUebernahme_Click(int value);
    void GrenzeUndMaxAnzeigen(); // Pauschal40bGrenze of §3 Nr. 63 and its label
    // Const, so it can read the window's members but not assign them. It returns the text by value
    // and leaves showing it to the caller.
    QString Befehl3Hinweis(int index) const;

private:
    // What the load step puts aside in its early steps and writes back or
    // uses in its late ones.
    struct Beiseite {
        // These copies are needed because filling a control runs its handler, which can overwrite
        // a program-wide value that a later step still needs. Every field has a default, mostly 0,
        // so a step that uses one before it was put aside would write that default back without
        // any error.
        float pvAlt = 0, rvAlt = 0, avAlt = 0;
        std::int16_t kvKreisAlt = 0, rvKreisAlt = 0;
        platform::Currency steuerfreiBetragAlt{};
        platform::Currency steuerfreiBAVAlt{}, steuerfreiDVAlt{}, bavSVFreiAlt{}, svFrei3Alt{};
        std::int16_t dvZahlartAlt = 0;
        platform::Currency freiKVAlt{}, kvErstAlt{}, freiPVAlt{}, pvErstAlt{};
        float landAlt = 0;
        int schritt = 10; // VWL options: 10 EUR from 2002, 13 DM before
    };
    // The load step, by its numbered steps.
    void ladenRentenPrivatVersorgung(Beiseite& b);
    // Steps that take Beiseite by reference see what earlier ones left in it. Moving one ahead of
    // the step that fills its fields would hand it the defaults.
    void ladenBAVNachJahr(Beiseite& b);
    void ladenBeschriftungenNachJahr(Beiseite& b);
    // Takes no Beiseite, and neither do ladenUmlagenUndNettoposten and ladenGroesse, so these
    // three cannot depend on the values put aside. They still have to keep their place wherever
    // their controls' handlers touch values that other steps read.
    void ladenEinmalzahlung();
    void ladenUmlagenUndNettoposten();
    void ladenLandUndJahr(Beiseite& b);
    void ladenGrenzenUndSaetze(Beiseite& b);
    void ladenAbschluss(Beiseite& b);
    void ladenVWLUndFreiwillig(Beiseite& b);
    void ladenGroesse();

    // The store of "&Schließen", by its checks and stores.
    bool eingabenPruefen();
    // Like the check before it and the second part after it, this reports a bool, so the caller
    // can decide whether to go on. speichernUndSchliessen returns nothing and leaves no such
    // choice.
    bool speichernErsterTeil();
    bool speichernZweiterTeil();
    void speichernUndSchliessen();

    void aufbauen();
    // Not to be confused with seite(0), which returns the container of page 0; this is a separate
    // method without argument or result.
    void seite0();
    void seite1();
    void seite2();
    void seite3();
    void seite4();
    void seite5();
    void seite6();
    // Elements of a control array can be connected once they exist, so building has to come before
    // wiring. The wiring is split by subject, one method for each of the seven pages.
    void verdrahten();
    void verdrahtenSV();
    void verdrahtenEinmal();
    void verdrahtenKirche();
    void verdrahtenVWL();
    void verdrahtenVersorgung();
    void verdrahtenAG();
    void verdrahtenBAV();
    void hinweiseSetzen();
    // The container of page i, made on first use: the controls of the pages
    // are members that name their page when they are made.
    platform::Parent seite(int i);
    // Declared after all the controls, so it is not yet initialised while their initialisers call
    // seite(). That method must therefore not read it.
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
