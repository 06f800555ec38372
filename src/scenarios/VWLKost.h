#pragma once
// The VWL cost window `VWLKost` ("Kosten der VWL"): the current payroll with
// the capital-forming benefits beside the same payroll without the employer's
// VWL share, in the employee's view (net payout) or the employer's view
// (personnel cost), with a sentence that explains the difference.
#include "platform/Controls.h"
#include "platform/Currency.h"
#include "platform/Windows.h"

#include <QAction>
#include <QString>

#include <array>
#include <memory>

namespace scenarios {

class VWLKost : public platform::Form {
    Q_OBJECT
public:
    explicit VWLKost(QWidget* parent = nullptr);
    ~VWLKost() override;
    void formLoad() override;

    platform::Label KundenName{this, QStringLiteral("KundenName")};
    platform::Label StKlasse{this, QStringLiteral("Steuerklasse: ")};
    platform::Label GKVsatz{this, QStringLiteral("GKV-Beitragssatz: ")};
    platform::Label StFrLbl{this, QStringLiteral("steuerfr. Bezüge: ")};
    platform::Label MonatStaff{this, QStringLiteral("Monat")};
    platform::Label Kirchsatz{this, QStringLiteral("Kirchensteuersatz: ")};
    platform::Label Bundland{this, QStringLiteral("Bundesland")};
    platform::Label StFreibetrVV{this, QStringLiteral("Steuerfreibetrag:  ")};
    platform::ControlArray<platform::Label> AltLbl;
    platform::Label SichtText{this, QStringLiteral("AN-Sicht")};
    platform::Label KopfLbl{this, QStringLiteral("bisherige Abrechnung mit VWL")};
    platform::Label Label6a{this, QStringLiteral("ohne")};
    platform::Label Label23{this, QStringLiteral("VWL")};
    platform::ControlArray<platform::Label> Label1;
    platform::ControlArray<platform::Label> Label2;
    platform::ControlArray<platform::Label> Label3;
    platform::Label LabelVerz{this, QStringLiteral("Auswirkung der VWL-Zahlung")};
    platform::Label NettVerzi{this, QStringLiteral("5")};
    platform::Label Label4{
        this, QStringLiteral("Zahlungen nach dem Vermögensbildungsgesetz sind SV-beitragspflichtig "
                             "und steuerpflichtig!")};
    platform::Label Label5{this, QStringLiteral("Label5")};
    platform::ControlArray<platform::CommandButton> Command1;
    platform::CommandButton Rech{this};
    platform::Panel3D lblStatus{this};
    QAction mnuDruckerw{QStringLiteral("&Drucker wählen")};

    // The cells of both columns in both views, built once by the load step.
    std::array<QString, 16> ANTexteMit{}, ANTexteOhne{}, AGTexteMit{}, AGTexteOhne{};
    QString KostenDiffText;
    platform::Currency AuszahlungDiff{};
    QString AuszahlungDiffText;
    int Zoomschritt = 0;

    void Form_Activate();
    void Form_Unload(int& cancel);
    void Command1_Click(int index);
    void Rech_Click();
    void mnuDruckerw_Click();
    // The explanation sentences of the two views.
    QString ANSatz() const;
    QString aufbringenSatz() const;
    QString AGSatz() const;
    // Prints the view shown.
    void KostDrucken();

private:
    void aufbauen();
    void ladenKopf();
    void ladenGroesse();
    std::unique_ptr<platform::ResizeScaler> ActiveResize1;
};

} // namespace scenarios
