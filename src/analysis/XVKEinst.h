#pragma once
// The analysis settings window `XVKEinst`: the profile folder, the
// background colour and topmost behaviour, the list of eight health insurers
// with their additional rates, the heading and the two fine-print texts of
// the printouts, the logo, and a few options of the analysis and the current
// case. "&Schließen" checks every value and then stores everything at once,
// the insurer list too when the user wants its unsaved changes kept;
// "&Abbrechen" and the close box leave every setting as it was (only
// "Beitragssätze s&peichern" writes the insurer list at once).
#include "platform/Controls.h"
#include "platform/Windows.h"

#include <QStringList>
#include <cstdint>
#include <memory>

namespace storage {
class Einstellungsdatei;
}

namespace analysis {

class XVKEinst : public platform::Form {
    Q_OBJECT
public:
    explicit XVKEinst(QWidget* parent = nullptr);
    ~XVKEinst() override;
    void formLoad() override;

    // The picture frame of the logo preview (twips).
    static constexpr int LogoRahmenBreite = 8100;
    static constexpr int LogoRahmenHoehe = 4050;

    platform::TabStrip Kleintex{this, 6};
    platform::Panel3D lblStatus{this};
    platform::ControlArray<platform::CommandButton> Command1;
    platform::CheckBox Check3{this, QStringLiteral("Auswahl des &Bundeslandes speichern")};

    // Tab 0 "&Vorgaben"
    platform::Label Label1{Kleintex.page(0),
                           QStringLiteral("Dieser Ordner wird zum Speichern der Profile benutzt:")};
    platform::Label Label7{Kleintex.page(0)};
    platform::CommandButton Command2{Kleintex.page(0), QStringLiteral("Standard&ordner setzen")};
    platform::CheckBox Check4{Kleintex.page(0),
                              QStringLiteral("Beim Speichern, Öffnen oder Importieren einen neuen Ordner "
                                             "&merken und diesen dann weiter benutzen")};
    platform::CheckBox HintFarbChk{
        Kleintex.page(0),
        QStringLiteral("Neutralen farbigen Hintergrund zeigen (erst nach Neustart wirksam!)")};
    platform::Shape Shape1{Kleintex.page(0)};
    platform::CommandButton Command4{Kleintex.page(0), QStringLiteral("Farbe auswählen")};
    platform::CheckBox FarbZeig{Kleintex.page(0), QStringLiteral("Farbe anwenden")};
    platform::CheckBox VorGrundChk{
        Kleintex.page(0), QStringLiteral("Auch ohne Hintergrund Programm immer im Vordergrund zeigen")};

    // Tab 1 "&GKV-Beiträge"
    platform::ControlArray<platform::Label> Label2;
    platform::Label Label8{
        Kleintex.page(1),
        QStringLiteral("Sie können die ab 2015 möglichen Zusatzbeitragssätze und die Namen von 8 "
                       "gesetzlichen Krankenversicherungen speichern und nach Klick auf das Beitragsfeld im "
                       "Programm darauf zugreifen. Bitte halten Sie die Daten aktuell!")};
    platform::ControlArray<platform::TextBox> GKVKass;
    platform::ControlArray<platform::TextBox> GKVBei;
    platform::CommandButton Command3{Kleintex.page(1), QStringLiteral("Beitragssätze s&peichern")};

    // Tab 2 "&Drucktexte 1"
    platform::Label UeberLbl{Kleintex.page(2), QStringLiteral("Überschrift des Ausdrucks:")};
    platform::TextBox UeberDruck1{Kleintex.page(2)};
    platform::Label Label3{Kleintex.page(2),
                           QStringLiteral("Kleingedrucktes im unteren Bereich des Ausdrucks:")};
    platform::TextBox Kleintext1{Kleintex.page(2)};
    platform::CheckBox StandTextChk{Kleintex.page(2), QStringLiteral("Standardtext verwenden")};
    platform::Label Label5{Kleintex.page(2), QStringLiteral("Schriftgröße")};
    platform::ComboBox kleingross{Kleintex.page(2), platform::ComboBox::DropDownList};
    platform::Label Label4{
        Kleintex.page(2),
        QStringLiteral("Text nach den Angaben zum Datum und der Programmversion in der letzten Druckzeile:")};
    platform::TextBox FirmaText{Kleintex.page(2)};

    // Tab 3 "&Optionen"
    platform::CheckBox GSGFCheck{
        Kleintex.page(3), QStringLiteral("Bei SV-freiem GS/GF die besondere Lohnsteuertabelle anwenden")};
    platform::CheckBox GleitstockChk{Kleintex.page(3),
                                     QStringLiteral("In der Gleitzone den RV-Beitrag aufstocken")};
    platform::CheckBox MiniGleitAltChk{
        Kleintex.page(3),
        QStringLiteral("In der Gleitzone zwischen 800 und 850 nach Recht von 2012 (normale Beiträge)")};
    platform::CheckBox AnsichtZeig{
        Kleintex.page(3),
        QStringLiteral("Ansicht der Auswirkungen (BAV-Rente, Arbeitslosengeld, Krankengeld) anbieten")};
    platform::Label Label13{
        Kleintex.page(3),
        QStringLiteral("Angewendete Minderung der berechneten BAV-Rente für eine konservative Darstellung "
                       "gegenüber einem verbindlichen Angebot des Versicherers")};
    platform::ComboBox RentMinCmb{Kleintex.page(3), platform::ComboBox::DropDownList};
    platform::Label Label14{
        Kleintex.page(3),
        QStringLiteral("Vorgabewert dieser Minderung nach Start des Programms bzw. Rücksetzen aller Werte")};
    platform::ComboBox VorgabeRentmin{Kleintex.page(3), platform::ComboBox::DropDownList};
    platform::CommandButton Command8{Kleintex.page(3), QStringLiteral("Vorgabe anwenden")};
    platform::Label Label19{Kleintex.page(3),
                            QStringLiteral("Vorgabewerte für die Zinssätze nach Programmstart:")};
    platform::Label Label17{Kleintex.page(3), QStringLiteral("Kapitalbildung:")};
    platform::TextBox BAVproTxt{Kleintex.page(3)};
    platform::Label Label18{Kleintex.page(3), QStringLiteral("BAV-Rente:")};
    platform::TextBox BAVRenProz{Kleintex.page(3)};
    platform::CheckBox UnisexanwendenChk{Kleintex.page(3),
                                         QStringLiteral("Unisexmodell der Leibrente anwenden:")};
    platform::TextBox UniSexMannTxT{Kleintex.page(3)};
    platform::Label Label37{Kleintex.page(3), QStringLiteral("% männlich")};
    platform::TextBox UniSexFrauTxT{Kleintex.page(3)};
    platform::Label Label38{Kleintex.page(3), QStringLiteral("% weiblich")};

    // Tab 4 "&Logo"
    platform::Label Label9{
        Kleintex.page(4),
        QStringLiteral("Sie können auf dem Ausdruck oben rechts ein frei zu wählendes Logo ausdrucken. Geben "
                       "Sie hier den Ort an, an dem sich das Logo auf Ihrer Festplatte befindet.")};
    platform::Label Label10{Kleintex.page(4)};
    platform::CommandButton Command5{Kleintex.page(4), QStringLiteral("Logo-Datei &auswählen")};
    platform::CommandButton Command6{Kleintex.page(4), QStringLiteral("Logo löschen")};
    platform::CheckBox LogoDruChk{Kleintex.page(4), QStringLiteral("Logo drucken")};
    platform::CheckBox LogoZeigeChk{Kleintex.page(4), QStringLiteral("Logo auf Ergebnisseite zeigen")};
    platform::Label Label11{Kleintex.page(4), QStringLiteral("Breite oder Höhe des Logos in mm:")};
    platform::TextBox LogomaxTxt{Kleintex.page(4)};
    platform::PictureBox Image1{Kleintex.page(4)};

    // Tab 5 "Druck&texte 2"
    platform::Label Label12{Kleintex.page(5),
                            QStringLiteral("Text auf der Seite des Versorgungsausgleichs:")};
    platform::TextBox Kleintext2{Kleintex.page(5)};
    platform::CommandButton Command7{Kleintex.page(5), QStringLiteral("Textvorschlag")};

    // --- handlers -------------------------------------------------------------------
    void Command1_Click(int index);
    void Command2_Click();
    void Check4_Click();
    void Command4_Click();
    void Command3_Click();
    void GKVKass_Change(int index);
    void GKVBei_Change(int index);
    void StandTextChk_Click();
    void Command8_Click();
    void UnisexanwendenChk_Click();
    void UniSexMannTxT_Change();
    void Zinsfeld_Change(platform::TextBox& feld);
    void Zinsfeld_LostFocus(platform::TextBox& feld);
    void Command5_Click();
    void Command6_Click();
    void LogomaxTxt_LostFocus();
    void Command7_Click();
    void Form_Activate();
    void Form_Unload(int& cancel);

    // The fine print the second text proposes.
    static QString Textvorschlag();

private:
    void aufbauenVorgaben();
    void aufbauenKassen();
    void aufbauenDrucktexte();
    void aufbauenOptionen();
    void aufbauenLogo();
    void verdrahten();
    void hinweiseSetzen();

    // Load step in its groups.
    void ladenWerte();
    void ladenKassen();
    void ladenLogo();
    void ladenGroesseUndOrt();
    // The preview of the logo in Label10; false when it is no usable picture.
    bool logoEinpassen();

    // The number boxes: the range each takes and the message that refuses
    // the rest.
    struct Zahlbereich {
        double mindestens, hoechstens;
        QString meldung, titel;
        int symbol;
    };
    Zahlbereich bereich(const platform::TextBox& feld) const;
    bool imBereich(platform::TextBox& feld) const;
    void Zahlfeld_Ablehnen(platform::TextBox& feld);
    // A box holding a value outside its range (one stored so by an older or
    // edited settings file): its message, its tab, the box to correct.
    bool pruefenFeld(platform::TextBox& feld, int tab);

    // The insurer list: names and rates pair by pair, their check and their
    // keys; the rows as the settings file holds them.
    QStringList kassenZeilen() const;
    bool kassenPruefen();
    bool kassenSchreiben(const storage::Einstellungsdatei& datei);
    // Changed rows on "&Schließen": whether to store them; false keeps the window.
    bool kassenFragen(bool& speichern);
    QStringList kassenGespeichert_;

    // "&Schließen": every value checked first, then every write in one go,
    // so that a batch of settings writes can enclose speichern().
    bool pruefen();
    void speichern(bool mitKassen);
    void speichernWerte(bool mitKassen);
    void hintergrundFaerben(bool mitFarbe);

    std::unique_ptr<platform::ResizeScaler> ActiveResize1;
};

// Opens the window modally for the window that calls it (1 input window,
// 2 module window), centred over it; that window is shown again on closing.
void XVKEinstZeigen(platform::Form& aufrufer, std::int16_t aufrufFenster);

} // namespace analysis
