#pragma once
// The results window `ErgebnisForm`: step 3 of an analysis. It shows what the
// new company pension does to the employee's monthly pay (four scenario
// columns of 20 rows) and, at the toggle of a button, to the employer's
// costs; one of two stacked-bar charts beside the table; the table copied as
// text, the chart as picture or vector picture; a one-page printout; the VWL
// cost window and the compensation step open from here.
#include "platform/Controls.h"
#include "platform/Windows.h"

#include <QAction>
#include <QImage>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>

class QChartView;
class QMenu;

namespace analysis {
struct Falleingaben;
}

namespace scenarios {

// The axis of both charts, from the chart values.
struct Grafikachse {
    double summe = 0;   // what the bars stack up to
    double schritt = 0; // tick step
    int teilstriche = 0;
    double spanne = 0;
    double minimum = 0;
    double maximum = 0;
    int schriftDaten = 8;  // data axis
    int schriftLabels = 8; // label axis and legend
    QString titel;         // "Lohnverzicht", "Lohnplus" or "Lohnerhalt!"
};
Grafikachse GrafikachseBerechnen(const std::array<double, 5>& werte);

// A value as the chart's data texts write it: decimal point, no grouping.
QString Grafikzahl(double wert);

// The five series of a chart: legend name, colour (ARGB) and data text
// ("first column*second column").
struct Grafikreihe {
    QString name;
    unsigned farbe = 0;
    QString daten;
};
struct Grafikeingaben {
    std::array<double, 5> werte{};  // GrafikWerte
    std::array<double, 5> werte2{}; // GrafikWerte2
    double plusAusSV = 0, svRest = 0, plusAusSteuer = 0, steuerRest = 0;
};
std::array<Grafikreihe, 5> GrafikreihenRW(const Grafikeingaben& e);
std::array<Grafikreihe, 5> GrafikreihenRW2(const Grafikeingaben& e);
// The health-insurance line of the results header after its designed caption.
QString GKVsatzText(const analysis::Falleingaben& f, const QString& entwurf);
QString GKVSatzzeile(const analysis::Falleingaben& f, const QString& vorsatz);

// Bar style code of a chart style 0 ... 5; any other style keeps `bisher`.
int Balkenstil(int stil, int bisher);

class ErgebnisForm : public platform::Form {
    Q_OBJECT
public:
    explicit ErgebnisForm(QWidget* parent = nullptr);
    ~ErgebnisForm() override;
    void formLoad() override;

    // --- header --------------------------------------------------------------------
    platform::Label Label9{this, QStringLiteral("3")};
    platform::Label KundenName{this, QStringLiteral("KundenName")};
    platform::Label StKlasse{this, QStringLiteral("Steuerklasse: ")};
    platform::Label Kirchsatz{this, QStringLiteral("Kirchensteuersatz: ")};
    platform::Label GKVsatz{this, QStringLiteral("GKV-Beitrag: ")};
    platform::Label Bundland{this, QStringLiteral("Bundesland")};
    platform::Label StFrLbl{this, QStringLiteral("steuerfreie Bezüge: ")};
    platform::Label StFreibetrVV{this, QStringLiteral("Steuerfreibetrag:  ")};
    platform::Label MonatStaff{this, QStringLiteral("Monat")};
    platform::Label GeldWLbl{this, QStringLiteral("geldw. Vorteil: ")};
    platform::ControlArray<platform::Label> AltLbl;
    platform::PictureBox Image4{this};

    // --- table --------------------------------------------------------------------
    platform::Label SichtText{this, QStringLiteral("AN-Sicht")};
    platform::Label KopfLbl{this, QStringLiteral("bisherige Abrechnung")};
    platform::Label Label6a{this, QStringLiteral("VWL AG")};
    platform::Label Label23{this, QStringLiteral("wird BAV")};
    platform::Label Label8{this, QStringLiteral("VWL komplett")};
    platform::Label Label22{this, QStringLiteral("wird BAV")};
    platform::Label NettoKopfLbl{this, QStringLiteral("AN-Anteil als")};
    platform::Label Label7{this, QStringLiteral("Nettoverzicht")};
    platform::Label Label10{this, QStringLiteral("AG Zuschuss")};
    platform::ControlArray<platform::Label> Label11; // "+" (0, 1), "=" (2)
    platform::ControlArray<platform::Label> Label12;
    platform::ControlArray<platform::Label> Label13;
    platform::ControlArray<platform::Label> Label1; // row captions 0 ... 19
    platform::ControlArray<platform::Label> Label2; // S0, rows 0 ... 19; 20 total payment
    platform::ControlArray<platform::Label> Label3; // S1; 20 employer part
    platform::ControlArray<platform::Label> Label4; // S2; 20 employee part
    platform::ControlArray<platform::Label> Label5; // S3
    platform::Label BeiVWLAG{this};
    platform::Label BeiVWLAN{this};
    platform::Label BeiVerzicht{this};
    platform::Label BeiAGZusch{this};
    platform::Line Line1{this};
    platform::Label AllesVVL{this};
    platform::Line Line2{this};
    platform::Line Line2b{this}; // second stroke of the double line
    platform::Label LabelVerz{this, QStringLiteral("Nettoauswirkung:")};
    platform::Label NettVerzi{this};

    // --- bottom block --------------------------------------------------------------
    platform::Label Label15{this, QStringLiteral("Zahlung in")};
    platform::Label Label16{this, QStringLiteral("Gesamtbeitrag")};
    platform::Label Label14{this, QStringLiteral("Gesamtbeitrag")};
    platform::Label Label18{this, QStringLiteral("AG-Anteil")};
    platform::Label Label19{this, QStringLiteral("AN-Entgeltumwandlung")};
    platform::Label Label6{this, QStringLiteral("Label6")}; // capping message

    // --- chart -----------------------------------------------------------------------
    platform::Frame Frame1{this, QStringLiteral("Grafik")};
    platform::ControlArray<platform::OptionButton> SSOption1;
    platform::CheckBox FuellerGF{this, QStringLiteral("&Füllmuster ")};
    // The chart control: a box that moves and scales with the window, the
    // chart view filling it.
    platform::PictureBox RMChartX1{this};
    QChartView* Diagramm = nullptr;

    // --- low-pay refusal ------------------------------------------------------------
    platform::Frame Gehtnichtframe{this};
    platform::Label Label17{Gehtnichtframe};

    // --- commands ----------------------------------------------------------------------
    platform::TextBox KleinLbl{this};
    platform::ControlArray<platform::CommandButton> Command1;
    platform::CommandButton Command2{this, QStringLiteral("&Ausgleich")};
    platform::CommandButton Rech{this};
    platform::Label GeburtstagLbl{this, QStringLiteral("Geburtstag:")};
    platform::TextBox Geburtsdatum{this};
    platform::Panel3D lblStatus{this};

    QAction mnuSpeich{QStringLiteral("Berechnungsfall &speichern")};
    QAction mnuDrW{QStringLiteral("Drucker &wählen")};
    std::array<QAction, 2> mnuBMP;
    QAction mnuEnde{QStringLiteral("&Beenden")};

    // The logo as loaded (full size); Image4 shows it fitted.
    QImage Logobild;

    // --- values of the window -------------------------------------------------------
    QString Verzichtsart;
    std::array<double, 6> GrafikWerte{};
    std::array<double, 6> GrafikWerte2{};
    std::array<QString, 6> GrafikTexte{};
    int GrafikBalkenstil = 0;
    int GrafikLinks = 4110;
    int ZoomstufeErgebnis = 0;
    // The data texts and legend of the chart drawn last.
    std::array<Grafikreihe, 5> GrafikReihen{};
    Grafikachse GrafikAchse{};

    // --- handlers ------------------------------------------------------------------------
    void Form_Activate();
    void Form_QueryUnload(int& cancel, int unloadMode);
    void Form_Unload(int& cancel);
    void Command1_Click(int index);
    void Command2_Click();
    void SSOption1_Click(int index);
    void FuellerGF_Click();
    void RMChartX1_DblClick();
    void mnuBMP_Click(int index);
    void mnuSpeich_Click();
    void mnuDrW_Click();
    void mnuende_Click();
    void Rech_Click();
    void Geburtsdatum_Change();
    void Geburtsdatum_LostFocus();
    void Label3_MouseMove(int index);
    void Label5_MouseMove(int index);

    // Charts, clipboard table and printout.
    void GrafikRWzeigen();
    void GrafikRW2zeigen();
    void TabKopBAV();
    void XVKDrucken();
    // The chart as a picture of `pixel` size (its own size when empty).
    QImage Grafikbild(QSize pixel = {}) const;
    bool grafikSichtbar() const;

private:
    // Construction.
    void aufbauenKopf();
    void aufbauenTabelle();
    void aufbauenUnten();
    void menueAufbauen();
    void hinweiseSetzen();
    void verdrahten();
    // Load steps by group.
    void ladenLogo();
    void ladenKopfzeilen();
    void ladenTabelle();
    void ladenGrafikwerte();
    void ladenEinstellungen();
    void ladenNiedriglohn();
    void ladenGroesse();
    void platzieren();
    // Chart.
    void grafikZeichnen(const std::array<Grafikreihe, 5>& reihen, const QString& legende);
    void grafikKopieren();
    void ansichtUmschalten();
    void kopfzeilenAnzeigen(bool mitGrafik);

    std::unique_ptr<platform::ResizeScaler> ActiveResize1;
    bool entlaedt_ = false;
    bool programmEnde_ = false;
};

// Registers the results window with the scenario run and the background
// window. main.cpp calls it at start.
void ErgebnisAnbinden();

} // namespace scenarios
