/*
 * Sets a pay case through the facade and hands out copies of the shared Druckzeilen rows, so a
 * test can compare several compositions.
 */
#include "LohnBerichtFall.h"

#include "netpay_window/Lohndatei.h"

namespace lohntest {

void LohnBerichtFall::fall(int jahr, int monat, double brutto, float kvSatz, float kvZusatz) {
    netpay_window::LohnFall f;
    f.kvSatz = kvSatz;
    f.jahr = jahr;
    f.monat = monat;
    f.kvZusatz = kvZusatz;
    steuerung->fallUebergeben(f);
    steuerung->bruttoSetzen(platform::CCur(brutto), netpay_window::Bruttolauf::Weiterer);
}

void LohnBerichtFall::bruttoNeu(double brutto) {
    steuerung->bruttoSetzen(platform::CCur(brutto), netpay_window::Bruttolauf::Weiterer);
}

std::array<QString, 60> LohnBerichtFall::zeilen(netpay_window::Berichtsziel ziel) {
    // Runs each step handed to it at once, within the call.
    const auto direkt = [](const std::function<void()>& s) { s(); };
    netpay_window::Berichtszeilenleeren();
    // The footer goes first, as the body's comment step empties row 53 again.
    netpay_window::Fusszeilenbilden(*lohn, direkt);
    netpay_window::Berichtszeilenbilden(*lohn, ziel, direkt);
    return netpay_window::lohndateiwerte().Druckzeilen;
}

std::array<QString, 60> LohnBerichtFall::fusszeilen() {
    // Nothing is cleared beforehand, so rows outside the footer may stem from an earlier
    // composition.
    netpay_window::Fusszeilenbilden(*lohn, [](const std::function<void()>& s) { s(); });
    return netpay_window::lohndateiwerte().Druckzeilen;
}

} // namespace lohntest
