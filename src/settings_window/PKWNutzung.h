#pragma once
// The company-car window that Op's button `Command2` opens: the monthly
// taxable benefit of a company car from its gross list price and the
// distance home - work, by the 1 % rule plus 0.03 % per km or, when the
// days driven are given, 0.002 % per km and day. "Übernehmen" writes the
// amount into Op's box `GeldVorteil`.
#include "platform/Controls.h"
#include "platform/Windows.h"

#include <QPointer>
#include <cstdint>

namespace settings_window {

class Op;

// The benefit in cents. The list price counts in full hundreds and the
// distance in full km, as the wage-tax rules say; the commuting part is
// rounded half up to cents.
struct PKWVorteil {
    double listenpreis = 0;   // the list price cut to full hundreds
    std::int64_t privat = 0;  // 1 % of it
    std::int64_t fahrten = 0; // 0.03 % x km, or 0.002 % x km x days
    std::int64_t summe = 0;   // the monthly benefit
};
// `fahrtage` 0 takes the 0.03 % rule.
PKWVorteil pkwVorteil(double listenpreis, double km, int fahrtage);

class PKWNutzung : public platform::Form {
    Q_OBJECT
public:
    explicit PKWNutzung(QWidget* parent = nullptr);
    ~PKWNutzung() override;
    void formLoad() override;

    // The settings window that takes the amount.
    QPointer<Op> Ziel;

    platform::Label Bezeichnung1{this};
    platform::Label ListenpreisText{this, QStringLiteral("Bruttolistenpreis:")};
    platform::TextBox Listenpreis{this};
    platform::Label ListenpreisEinheit{this};
    platform::Label EntfernungText{this, QStringLiteral("Entfernung Wohnung – Arbeitsstätte:")};
    platform::TextBox Entfernung{this};
    platform::Label EntfernungEinheit{this, QStringLiteral("km")};
    platform::Label FahrtageText{this, QStringLiteral("Fahrtage im Monat (0,002%-Regel):")};
    platform::TextBox Fahrtage{this};
    platform::Label FahrtageEinheit{this, QStringLiteral("(leer: 0,03%-Regel)")};
    platform::Line Linie1{this};
    platform::Label PrivatText{this};
    platform::Label Privat{this};
    platform::Label PrivatEinheit{this};
    platform::Label FahrtenText{this};
    platform::Label Fahrten{this};
    platform::Label FahrtenEinheit{this};
    platform::Label VorteilText{this, QStringLiteral("geldwerter Vorteil pro Monat:")};
    platform::Label Vorteil{this};
    platform::Label VorteilEinheit{this};
    platform::CommandButton Uebernehmen{this, QStringLiteral("Übernehmen")};
    platform::CommandButton Abbrechen{this, QStringLiteral("Abbrechen")};

    // Shows the parts and the sum for the inputs, empty while one is not valid.
    void Berechnen();
    void Uebernehmen_Click();
    void Abbrechen_Click();
};

// Shows the window modally for `op` and returns when it has closed.
void PKWNutzungZeigen(Op& op);

} // namespace settings_window
