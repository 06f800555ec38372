#pragma once
// What the results and VWL cost windows show alike: the header texts of the
// case and their enlargement.
#include <QString>

#include <memory>

namespace platform {
class Form;
class ResizeScaler;
} // namespace platform

namespace analysis {
class Verdienst;
}

namespace scenarios {

// "Herr Max Mustermann": the form of address and the name as the input
// window holds them.
QString Kundenzeile(const analysis::Verdienst& eingabe);
// The Land of the case; `bisher` when the number lies outside the list.
QString Bundeslandname(const QString& bisher);
// "Steuerklasse: 3/1", or "St.-Klasse: 4/0,950/1" with the factor method.
QString Steuerklassentext();
// The amount of the existing BAV, with the employer's part when there is one.
QString AltBAVBetragstext();
// "Mai - 2025".
QString Monatstext();

// With enlarged windows on: the zoom step for a window of that design height,
// lowered while the window would not fit the screen (at most three times,
// never below 0), and the inner area grown by (step + 5) / 4. Returns the
// step (0 with enlarged windows off).
int Vergroessern(platform::Form& fenster, std::unique_ptr<platform::ResizeScaler>& scaler, int designhoehe);

} // namespace scenarios
