/*
 * Turns the one-off payment and its deductions into eight panel captions and hands those captions
 * back as text. Writes go first to a static record and then, when a net-pay window is registered,
 * to that window, so the calculation also works without one. Reading prefers the window and falls
 * back to the record.
 */
#include "engine/EinmalAnzeigen.h"
#include "platform/Programmzustand.h"

#include "engine/LohnFenster.h"
#include "engine/Lohnwerte.h"
#include "platform/Numbers.h"

namespace engine {

EinmalPanels& einmalPanels() {
    static EinmalPanels p;
    return p;
}
[[maybe_unused]] const bool einmalPanelsRegistriert =
    platform::zustandBeimStart("engine::einmalPanels", einmalPanels);

namespace {

QString fixed(double wert) {
    return platform::formatFixed(wert, 2, false);
}

void sichtbarSetzen(int index, bool sichtbar) {
    einmalPanels().Sichtbar[index] = sichtbar;
    if (auto* f = lohnFenster()) f->Einmal(index).setVisible(sichtbar);
}

} // namespace

QString EinmalCaption(int index) {
    if (auto* f = lohnFenster()) return f->Einmal(index).caption();
    return einmalPanels().Caption.at(index);
}

void EinmalCaptionSetzen(int index, const QString& caption) {
    einmalPanels().Caption.at(index) = caption;
    if (auto* f = lohnFenster()) f->Einmal(index).setCaption(caption);
}

void EinmalAnzeigen() {
    const auto& e = lohneingaben();
    const auto& r = lohnergebnisse();
    if (!(e.Einmalzahlung > platform::Currency{})) {
        const QString null = fixed(0);
        // Hidden panels still get a zero, so a later EinmalCaption does not return the amounts of
        // an earlier payment.
        for (int i = 0; i < 8; ++i) {
            sichtbarSetzen(i, false);
            EinmalCaptionSetzen(i, null);
        }
        return;
    }
    for (int i = 0; i < 8; ++i)
        sichtbarSetzen(i, true);
    EinmalCaptionSetzen(0, fixed(e.Einmalzahlung.toDouble()) + QStringLiteral(" +"));
    const float teile[] = {r.EinmalLohnsteuer, r.EinmalSoli,      r.EinmalKirchensteuer, r.EinmalKVBeitrag,
                           r.EinmalRVBeitrag,  r.EinmalAVBeitrag, r.EinmalPVBeitrag};
    // Panel 0 holds the payment, so teile[0] lands in panel 1; the order of the list decides which
    // panel shows what.
    for (int i = 0; i < 7; ++i)
        EinmalCaptionSetzen(i + 1, fixed(teile[i]));
}

} // namespace engine
