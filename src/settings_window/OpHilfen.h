#pragma once
// Small helpers shared by the pages of Op: number texts as the boxes show
// them, the number-box repair rules, the 4 % limit of the BAV rules.
#include "engine/Lohnwerte.h"
#include "platform/Controls.h"
#include "rules/Beitraege.h"
#include "rules/Eingabefelder.h"
#include "rules/Grundwerte.h"
#include "rules/Jahrestabellen.h"
#include "rules/Kirchensteuer.h"
#include "rules/Lohnsteuer.h"
#include "rules/Rechenjahr.h"

#include <QString>
#include <cstdint>

namespace netpay_window {
class Lohn;
}

namespace settings_window {

// Red caption while a rule box is ticked.
inline constexpr platform::OleColor Rot = platform::ColorRed;
inline constexpr platform::OleColor Schwarz = platform::ColorBlack;
inline constexpr platform::OleColor Hellgelb = platform::rgb(255, 255, 192);
inline constexpr platform::OleColor Hellcyan = platform::rgb(192, 255, 255);

// A number as its plain text (locale decimal sign, no grouping). A single
// keeps its seven significant digits, so 14.6f reads "14,6".
QString zahlText(double wert);
QString zahlText(float wert);
QString zahlText(platform::Currency wert);
// True when the text reads as a number in the locale.
bool istZahl(const QString& text);
// The text's number, 0 when it is none.
double zahl(const QString& text);
float zahlF(const QString& text);
// The text's amount, 0 when it is none.
platform::Currency zahlC(const QString& text);
std::int16_t zahlI(const QString& text);

// Number box, rule A: an empty text becomes "0" (selected, so typing replaces it); a text that is no number
// loses its last character (caret to the end). Returns true when the text
// was changed, so the change handler has already run again for the new text,
// and also while the text is only the beginning of a number ("3." on the way
// to "3.800"): the value in force stays until the entry is one.
bool regelA(platform::TextBox& box);
// Rule B: empty or no number becomes "0"; the beginning of a number stays,
// as under rule A.
bool regelB(platform::TextBox& box);
// A number box left with only the beginning of a number ("1.0" on the way to
// "1.000") loses characters from its end until it shows a number: the one in
// force since it was typed, never "1.0" read as anything.
void zahlBeimVerlassen(platform::TextBox& box);
// (An emptied box alone: rules::LeerNull.)
// Key filter of the number boxes: digits, backspace, comma, point (and the
// minus sign when `minus`).
void nurZahltasten(int& keyAscii, bool minus = false);

// "DM" before 2002, else "EUR" or "€" by EuroAlsText.
QString waehrungswort();

// 0.04 x the ceiling the BAV limits are measured on (general pension
// insurance, west, for everyone) in the calculation year.
double vierProzent();
// Its whole-number part.
double vierProzentGanz();
// The monthly amount tax-free on top of it under § 3 Nr. 63 EStG.
float aufstockung63();

// -1 while a 3-D box is ticked, 0 otherwise.
inline std::int16_t wert3D(const platform::CheckBox& box) {
    return box.value() != 0 ? -1 : 0;
}
inline bool an(const platform::CheckBox& box) {
    return box.value() != 0;
}
// The caption turns red while the box is ticked.
void rotWennAn(platform::CheckBox& box);

// The net-pay window, created on first use.
netpay_window::Lohn& lohn();

// "0.0#": one or two decimals.
QString formatEinsZwei(double v);

// Upper limit of the transition zone for the calculation year and month.
float gleitzoneObergrenze();

// The health rate of 2009 on by year, month and pensioner status.
float kvStandardsatz(bool rentner);

} // namespace settings_window
