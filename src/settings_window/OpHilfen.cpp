/*
 * Converts between box texts and numbers and holds the repair rules that change handlers run on
 * number boxes. Parsing goes through platform::parseNumber throughout, so istZahl and the zahl
 * functions agree on what counts as a number, and a text that fails reads as 0. The rate and limit
 * helpers read the calculation year, and where needed the month, from rules::grundwerte() at each
 * call, so their results follow a change of year and nothing is cached here.
 */
#include "settings_window/OpHilfen.h"

#include "netpay_window/Lohn.h"
#include "platform/Numbers.h"
#include "platform/Windows.h"
#include "rules/BAVGrenzen.h"
#include "rules/Hilfsroutinen.h"
#include "rules/Versicherungsregeln.h"

namespace settings_window {

QString zahlText(double wert) {
    return platform::str(wert);
}

QString zahlText(float wert) {
    return platform::str(wert);
}

QString zahlText(platform::Currency wert) {
    return platform::str(wert.toDouble());
}

bool istZahl(const QString& text) {
    return platform::parseNumber(text).has_value();
}

double zahl(const QString& text) {
    return platform::parseNumber(text).value_or(0.0);
}

float zahlF(const QString& text) {
    return float(zahl(text));
}

platform::Currency zahlC(const QString& text) {
    return platform::CCur(zahl(text));
}

std::int16_t zahlI(const QString& text) {
    const double v = zahl(text);
    // Out-of-range values become 0 and are not clamped: "40000" gives 0, not 32767.
    if (v > 32767.0 || v < -32768.0) return 0;
    return platform::CInt(v);
}

bool regelA(platform::TextBox& box) {
    if (rules::LeerNull(box)) return true;
    const QString t = box.text();
    if (istZahl(t)) return false;
    if (!platform::numberBeingTyped(t)) {
        // One call removes one character. The change raised by setText runs the rule again, so a
        // pasted "12ab" shrinks step by step to "12".
        box.setText(t.left(t.size() - 1));
        box.setSelStart(int(box.text().size()));
    }
    return true;
}

bool regelB(platform::TextBox& box) {
    if (rules::LeerNull(box)) return true;
    if (istZahl(box.text())) return false;
    if (platform::numberBeingTyped(box.text())) return true;
    box.setText(QStringLiteral("0"));
    rules::TextMarkieren(box);
    return true;
}

void zahlBeimVerlassen(platform::TextBox& box) {
    QString t = box.text();
    if (t.isEmpty() || istZahl(t) || !platform::numberBeingTyped(t)) return;
    // "3." is cut to "3". If no leading part is a number, the loop ends on an empty text, which is
    // then written to the box.
    while (!t.isEmpty() && !istZahl(t))
        t.chop(1);
    box.setText(t);
}

void nurZahltasten(int& keyAscii, bool minus) {
    if ((keyAscii >= '0' && keyAscii <= '9') || keyAscii == 8 || keyAscii == ',' || keyAscii == '.') return;
    if (minus && keyAscii == '-') return;
    keyAscii = 0;
}

QString waehrungswort() {
    const auto& g = rules::grundwerte();
    // Rechenjahr counts from 1900, so 102 is 2002.
    if (g.Rechenjahr < 102) return QStringLiteral("DM");
    return g.EuroAlsText != 0 ? QStringLiteral("EUR") : QStringLiteral("€");
}

double vierProzent() {
    return rules::BAVVierProzent(rules::grundwerte().Rechenjahr);
}

double vierProzentGanz() {
    return rules::BAVVierProzentGanz(rules::grundwerte().Rechenjahr);
}

float aufstockung63() {
    return rules::Aufstockung63Monat(rules::grundwerte().Rechenjahr);
}

void rotWennAn(platform::CheckBox& box) {
    box.setForeColor(an(box) ? Rot : Schwarz);
}

netpay_window::Lohn& lohn() {
    return platform::form<netpay_window::Lohn>();
}

QString formatEinsZwei(double v) {
    QString t = platform::formatFixed(v, 2, false);
    // Only one zero is dropped, so 14.60 becomes 14.6 while 14.00 keeps a decimal as 14.0.
    if (t.endsWith(QLatin1Char('0'))) t.chop(1);
    return t;
}

float gleitzoneObergrenze() {
    const auto& g = rules::grundwerte();
    return rules::GleitzoneObergrenze(g.Rechenjahr, g.Rechenmonat, engine::lohneingaben().GleitzoneAlt);
}

float kvStandardsatz(bool rentner) {
    const auto& g = rules::grundwerte();
    return rules::KVStandardsatz(g.Rechenjahr, g.Rechenmonat, rentner);
}

} // namespace settings_window
