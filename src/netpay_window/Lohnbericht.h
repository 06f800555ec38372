#pragma once
// The net-pay report: its rows in the window's buffer Druckzeilen, composed
// afresh from the window's captions and the values of the last
// recalculation, and the page that the preview and the printout draw from
// them on a canvas.
#include <functional>

namespace platform {
class PrinterCanvas;
}

namespace netpay_window {

class Lohn;

// Where the page goes. The two outputs differ in a few texts of rows 7 and
// 8, in the footer's height and in how a failing step ends.
enum class Berichtsziel { Vorschau, Drucker };

// Runs one step of the report. The preview reports a failing step and goes
// on with the next; the printout lets the error end the whole run.
using Berichtsschritt = std::function<void(const std::function<void()>&)>;

// Rows 0 to 51 empty.
void Berichtszeilenleeren();
// Rows 53 to 58: the footer line and the four footer texts, or six empty rows.
void Fusszeilenbilden(Lohn& f, const Berichtsschritt& schritt);
// Rows 0 to 53: parameters, the income and levies block, rates, comment,
// and the rearrangement of the print-content modes 2 and 3.
void Berichtszeilenbilden(Lohn& f, Berichtsziel ziel, const Berichtsschritt& schritt);

// The whole page on the canvas: heading, footer, body. The canvas is in
// millimetres afterwards; the caller ends or cancels the job.
void Berichtsseite(platform::PrinterCanvas& seite, Lohn& f, Berichtsziel ziel,
                   const Berichtsschritt& schritt);

} // namespace netpay_window
