#pragma once
// The eight one-off payment panels Einmal(0) ... Einmal(7) of the net-pay
// window: the payment, its wage tax, surcharge and church tax, and the
// employee's KV, RV, AV and PV contributions on it. Lohnrechnen runs
// EinmalAnzeigen before Arbeitgeberkosten, which reads the panels back.
#include <QString>

#include <array>

namespace engine {

// The panels as last written, for use without a registered window.
struct EinmalPanels {
    std::array<QString, 8> Caption{};
    std::array<bool, 8> Sichtbar{};
};

EinmalPanels& einmalPanels();

// Shows the panels with the parts of Einmalzahlung ("Fixed" format, the
// payment followed by " +"), or hides them holding 0 when there is none.
void EinmalAnzeigen();

// The caption of panel Einmal(index): the window's when one is registered
// (the levy overview may have bracketed it there), else the one last written.
QString EinmalCaption(int index);
void EinmalCaptionSetzen(int index, const QString& caption);

} // namespace engine
