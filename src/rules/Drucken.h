#pragma once
// Printing helpers on the program's printer (platform::printer()): a word-
// wrapped text block with page breaks, the message after a printing error and
// the choice of a printer by name. They do not catch errors: callers show
// DruckfehlerMelden and cancel the job.
#include <QString>

namespace platform {
class RuntimeError;
}

namespace rules {

// Characters after which a printed line may be broken.
inline constexpr char16_t Umbruchzeichen[] = u" .;:-_!?/+";

enum Ausrichtung : int { AusrichtungLinks = 0, AusrichtungRechts = 1, AusrichtungZentriert = 2 };

// Prints the text word-wrapped into a rectangle in the printer's scale units.
// x 0: the current x; y 0: the current y. Width 0: to the right edge, negative:
// keep that much free at the right edge. Height 0: to the bottom, negative:
// keep that much free at the bottom, positive: a block of that height that
// never starts a new page. Lines are separated by CR LF. Without the page-
// break flag printing stops at the first line that does not fit. An amount
// is never cut: not at its thousands point or sign, nor before its "€",
// "EUR", "DM" or "%".
void TextblockDrucken(const QString& text, int x, int y, int breite, int hoehe, bool seitenumbruch,
                      int ausrichtung);

// True when the line may be printed, after starting a new page when needed
// (height mode <= 0 with the page-break flag); takes the line's height off the
// remaining height. On a new page y becomes the page's current y and the
// remaining height is measured from it (less |height mode| when negative).
bool SeitenumbruchPruefen(const QString& zeile, double& y, double& rest, int hoehenModus, bool seitenumbruch);

// Moves the word cut at the end of the line back to the front of the rest,
// unless the cut already lies at a word border. Leading blanks of the line go.
void ZeilenumbruchTeilen(QString& rest, QString& zeile);

// The message box after a printing error (title "Druckerproblem"); its last
// line says what becomes of the job.
void DruckfehlerMelden(int fehlernummer, const QString& beschreibung,
                       const QString& schlusszeile = QStringLiteral("Druck wird abgebrochen!"));
void DruckfehlerMelden(const platform::RuntimeError& fehler);

// Makes the installed printer of exactly that device name (letter case
// counts) the current one; false when there is none.
bool DruckerWaehlen(const QString& geraetename);

} // namespace rules
