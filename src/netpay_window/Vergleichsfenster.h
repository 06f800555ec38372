#pragma once
// The second comparison window of the net-pay window: the route comparison,
// the pay rises, the LAZ comparisons and the statistics over the years show
// their columns here. The collectors (Vergleichsergebnisse.h) write column 0
// to 3 of its panel arrays; the columns a layout takes from the result store
// are filled when the window is shown.
#include "platform/Controls.h"
#include "platform/Windows.h"

#include <vector>

namespace netpay_window {

enum class Vergleichsansicht { Wege, Lohnerhoehung, LAZ, Statistik };

class Vergleichsfenster : public platform::Form {
    Q_OBJECT
public:
    static constexpr int Spaltenzahl = 16;

    explicit Vergleichsfenster(QWidget* parent = nullptr);
    ~Vergleichsfenster() override;
    void formLoad() override;

    // The columns, elements 0 ... 15.
    platform::ControlArray<platform::Panel3D> Steuern;
    platform::ControlArray<platform::Panel3D> SoliBei;
    platform::ControlArray<platform::Panel3D> KirchSteuer;
    platform::ControlArray<platform::Panel3D> PauschAnz;
    platform::ControlArray<platform::Panel3D> KrankBei;
    platform::ControlArray<platform::Panel3D> RentBei;
    platform::ControlArray<platform::Panel3D> ArbeitslosBei;
    platform::ControlArray<platform::Panel3D> PflegeBei;
    platform::ControlArray<platform::Panel3D> SonstigZuegli;
    platform::ControlArray<platform::Panel3D> NettoE;
    platform::ControlArray<platform::Panel3D> NettoP;
    platform::ControlArray<platform::Panel3D> Effektiv;
    platform::ControlArray<platform::Panel3D> NettoMehr;
    platform::ControlArray<platform::Panel3D> NettoPMehr;
    platform::ControlArray<platform::Panel3D> Brutto;
    platform::ControlArray<platform::Panel3D> Kindergeld;

    platform::Label Bezeichnung4{this, QStringLiteral("Monatsbrutto:")};
    platform::Panel3D BruttoEinkommen{this};
    platform::ControlArray<platform::Label> Spaltenkopf; // headings, per column
    platform::ControlArray<platform::Label> Zeilentext;  // row labels, two blocks
    // The limits of the tax- and SV-free routes; the pay rises hide it.
    platform::Label Grenzung{this};
    platform::CommandButton Befehl1{this, QStringLiteral("&Schließen")};

    // Lays the window out for the layout, fills the columns it takes from the
    // result store and shows it modally.
    void anzeigen(Vergleichsansicht ansicht);
    // The layout of Vergleichsmodus.
    void anzeigen();
    // Only the layout and the columns (the showing's first step).
    void ansichtAufbauen(Vergleichsansicht ansicht);
    Vergleichsansicht ansicht() const { return ansicht_; }

    void Befehl1_Click();

private:
    struct Zeile {
        QString text;
        platform::ControlArray<platform::Panel3D>* spalte;
    };
    std::vector<Zeile> zeilen(Vergleichsansicht ansicht);
    void ausSpeicherFuellen(Vergleichsansicht ansicht);
    void abzuegeFuellen(int c, std::size_t k);
    void platzieren(const std::vector<Zeile>& z, const QStringList& koepfe, int spalten, int bloecke);
    void grenzungSetzen();
    std::vector<platform::ControlArray<platform::Panel3D>*> alleSpalten();
    Vergleichsansicht ansicht_ = Vergleichsansicht::Wege;
};

} // namespace netpay_window
