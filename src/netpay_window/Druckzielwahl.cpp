/*
 * Offers three buttons that each pass a number to waehlen, which stores it in the shared
 * lohndateiwerte() and hides the form. The caller learns the choice from there, not from a return
 * value.
 */
#include "netpay_window/Druckzielwahl.h"

#include "netpay_window/Lohndatei.h"
#include "rules/Hilfsroutinen.h"

namespace netpay_window {

Druckzielwahl::Druckzielwahl() {
    setCaption(QStringLiteral("Drucken"));
    setBorderStyle(3);
    Frage.move(240, 240, 5040, 255);
    Vorschau.move(240, 720, 1560, 375);
    Drucken.move(1980, 720, 1560, 375);
    Abbrechen.move(3720, 720, 1560, 375);
    Vorschau.setDefault(true);
    Abbrechen.setCancel(true);
    setWidth(width() - scaleWidth() + 5520);
    setHeight(height() - scaleHeight() + 1335);
    Vorschau.onClick = [this] { waehlen(9); };
    Drucken.onClick = [this] { waehlen(1); };
    Abbrechen.onClick = [this] { waehlen(0); };
}

void Druckzielwahl::formLoad() {
    // Closed with its close box it prints nothing.
    lohndateiwerte().Druckziel = 0;
    rules::LohnNichtOben();
    rules::FormZentrieren(*this);
}

// The value is stored before hiding, so it is ready when the caller continues.
void Druckzielwahl::waehlen(std::int16_t ziel) {
    lohndateiwerte().Druckziel = ziel;
    hideForm();
}

} // namespace netpay_window
