#pragma once
// The wage-tax table window `TabSchau`, opened modally from the net-pay
// window: the monthly, yearly, daily or weekly wage-tax table of the
// calculation year for every tax class, or the surcharge and church tax of
// one class by child allowances; 51 rows, paged by 50; printed and copied
// with two title lines the user may edit.
//
// The table is computed by the shared tax routines, which read program-wide
// values; the window sets some of them for its tables and puts every one of
// them back when it closes, however it is closed.
#include "platform/Controls.h"
#include "platform/Currency.h"
#include "platform/Windows.h"
#include "rules/Lohnsteuertabelle.h"

#include <array>
#include <cstdint>
#include <memory>

namespace platform {
class ResizeScaler;
}

namespace netpay_window {

class TabSchau : public platform::Form {
    Q_OBJECT
public:
    explicit TabSchau(QWidget* parent = nullptr);
    ~TabSchau() override;

    void formLoad() override;

    // --- table parameters -------------------------------------------------------
    double Startvorgabe = 0;
    double Sprungvorgabe = 0;
    float Zeitraumfaktor = 12;
    float Bruttozuschlag = 0;
    std::int16_t CentGenau = 1;
    std::int16_t Nachkommastellen = 1;
    std::int16_t Zeilenzahl = 52;
    std::int16_t Tabellenart = 0;  // 0 all classes, 1 children table
    std::int16_t KinderKlasse = 3; // class of the children table
    std::int16_t Tabellentyp = 0;  // 0 general, 1 special table
    std::int16_t Tabellenwahl = 0; // 0 tax, 1 surcharge, 2 church tax 8 %, 3 church tax 9 %
    QString AllgemeinTitel;
    QString Titelwort;
    // The program-wide values the window changes, as they were at opening.
    struct Gespeichert {
        std::int16_t PrivatKV = 0;
        double PrivatKVPVBeitrag = 0;
        platform::Currency PVErstattung{};
        std::int16_t PVKinderlos = 0;
        std::int16_t LStKlasse = 1;
        double FaktorKlasse4 = 1.0;
        float EntlastungsbetragKl2 = 0;
        float SonderausgabenPausch = 0;
        float WKPauschbetrag = 0;
    } Tabellengespeichert;
    std::array<QString, 60> Tabellendruckzeilen{};

    // --- controls -------------------------------------------------------------------
    platform::TabStrip SSTab1{this, 3};
    platform::ControlArray<platform::Frame> Frame; // one on each page
    platform::ControlArray<platform::OptionButton> Wahl;
    platform::Frame Frame3D1{rahmen(0), QStringLiteral("tabelle")};
    platform::ControlArray<platform::OptionButton> Zeitraum; // 0 Monats, 1 Jahres, 2 Tages, 3 Wochen
    platform::Frame WahlKlasse{rahmen(0)};
    platform::ControlArray<platform::OptionButton> KlasseN; // classes 1 ... 4
    platform::CheckBox BesTab{rahmen(1), QStringLiteral("bes.Tab.")};
    platform::ControlArray<platform::OptionButton> ZeigSoli;
    platform::Label Bezeichnung1{rahmen(1), QStringLiteral("Brutto ab")};
    platform::TextBox StartWert{rahmen(1), QStringLiteral("3")};
    platform::Label Bezeichnung2{rahmen(1), QStringLiteral("Sprung")};
    platform::TextBox Sprung{rahmen(1), QStringLiteral("3")};
    platform::Label bis{rahmen(1), QStringLiteral("bis")};
    platform::TextBox EndWert{rahmen(1)};
    platform::CheckBox Check3D1{rahmen(1), QStringLiteral("amtlich")};
    platform::CommandButton Tipp2010{rahmen(1)};
    platform::TextBox Tabtitel{rahmen(2)};
    platform::TextBox TabTitel2{rahmen(2)};
    platform::CommandButton Befehl2{rahmen(2), QStringLiteral("&Drucken")};
    platform::Grid Gitter1{this};
    platform::CommandButton Befehl5{this, QStringLiteral("<< |")};
    platform::CommandButton Befehl4{this, QStringLiteral("| >>")};
    platform::CommandButton Befehl1{this, QStringLiteral("&Berechne")};
    platform::CommandButton CopyGrid{this, QStringLiteral("&Ablage")};
    platform::CommandButton Befehl3{this, QStringLiteral("&Schließen")};
    std::unique_ptr<platform::ResizeScaler> ActiveResize1;

    // --- handlers -------------------------------------------------------------------
    void Befehl1_Click(); // compute the table
    void Befehl2_Click(); // print
    void Befehl3_Click(); // close
    void Befehl4_Click(); // 50 rows on
    void Befehl5_Click(); // 50 rows back
    void CopyGrid_Click();
    void Zeitraum_Click(int index);
    void Wahl_Click(int index);
    void KlasseN_Click(int index);
    void ZeigSoli_Click(int index);
    void BesTab_Click();
    void Check3D1_Click();
    void Tipp2010_Click();
    void StartWert_KeyPress(int& keyAscii);
    void Sprung_KeyPress(int& keyAscii);
    void StartWert_Change();
    void Sprung_Change();
    void StartWert_LostFocus();
    void StartwertStufen();
    void EndwertSetzen();
    void UntertitelSetzen();

private:
    platform::Parent rahmen(int seite);
    void aufbauen();
    void hinweiseSetzen();
    void zeitraumSetzen(int index);
    void spaltenbreiten();
    void klassenKopfzeile();
    void kinderKopfzeile();
    void klasseEintragen();
    void eckeSetzen(const QString& text);
    void zahlenfeldAendern(platform::TextBox& feld);
    void zahlenfeldTaste(int& keyAscii, bool stufen);
    double zahl(const platform::TextBox& feld) const;
    QString jahrestext() const;
    void vergroessern();
    void druckzeilenBilden();
    void zurueckstellen();
    bool zurueckgestellt_ = false;
    bool laedt_ = false; // the load sets its controls; it computes once at its end
};

// Unloads the table window when it is open, putting back what it changed.
void TabSchauEntladen();

} // namespace netpay_window
