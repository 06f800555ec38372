// The wage-tax table on paper and on the clipboard, each under the window's
// caption and its two title lines.
#include "netpay_window/Lohn.h"
#include "netpay_window/Lohnstart.h"
#include "netpay_window/TabSchau.h"
#include "platform/Clipboard.h"
#include "platform/Dialoge.h"
#include "platform/Errors.h"
#include "platform/EventLoop.h"
#include "platform/MousePointer.h"
#include "platform/Numbers.h"
#include "platform/Printer.h"
#include "rules/Drucken.h"

namespace netpay_window {

namespace {

// A cell as printed: a number with two decimals, any other text as it is,
// right-aligned in ten characters.
QString druckfeld(const QString& zelle) {
    // Text that reads as a number is brought to two decimals, so 7.5 becomes four characters and
    // gets six blanks in front.
    const auto n = platform::parseNumber(zelle);
    const QString t = n ? platform::formatFixed(*n, 2, false) : zelle;
    // Text of ten characters or more is passed on uncut, so it keeps its value but pushes the rest
    // of its line to the right.
    return t.size() >= 10 ? t : t.rightJustified(10, QLatin1Char(' '));
}

} // namespace

// Builds one text line per grid row by joining its padded cells, then three closing lines: a blank
// one, the footer text and the print date. With the default of 52 rows this fills indices 0 to 54
// of the 60 entries; Zeilenzahl + 2 must stay below 60.
void TabSchau::druckzeilenBilden() {
    const auto& s = lohnstartwerte();
    for (int i = 0; i < Zeilenzahl; ++i) {
        // The cells are appended below, so a line kept from an earlier print has to be emptied
        // first.
        Tabellendruckzeilen[std::size_t(i)].clear();
        for (int j = 0; j < Gitter1.cols(); ++j)
            Tabellendruckzeilen[std::size_t(i)] += druckfeld(Gitter1.textMatrix(i, j));
    }
    const bool fuss = s.Fusszeilenschalter == QStringLiteral("1");
    QString datum;
    // The date is the caption of a label in the net-pay window. While that window is not loaded,
    // the date stays empty and the line ends after "gedruckt am ".
    if (platform::windows().isLoaded<Lohn>()) datum = platform::form<Lohn>().Bezeichnung23.caption();
    Tabellendruckzeilen[std::size_t(Zeilenzahl)].clear();
    // Both footer entries are assigned even when the footer is off, which removes the text of an
    // earlier print.
    Tabellendruckzeilen[std::size_t(Zeilenzahl + 1)] = fuss ? s.Fusszeilentext : QString();
    Tabellendruckzeilen[std::size_t(Zeilenzahl + 2)] =
        fuss ? s.Druckdatumzusatz + QStringLiteral("gedruckt am ") + datum : QString();
}

void TabSchau::Befehl2_Click() {
    if (platform::MsgBox(QStringLiteral("Möchten Sie die Tabelle wirklich drucken?"),
                         platform::vbOKCancel + platform::vbQuestion,
                         QStringLiteral("Drucken?")) == platform::vbCancel)
        return;
    auto& p = platform::printer();
    const platform::Printout ausdruck(this, QStringLiteral("Lohnsteuertabelle"));
    if (!ausdruck.confirmed()) return;
    try {
        platform::setHourglass(true);
        platform::doEvents();
        p.setScaleMode(platform::ScaleMode::Twips);
        p.setFontName(QStringLiteral("Arial"));
        p.setFontSize(12);
        p.setFontBold(true);
        p.setCurrentX(1000);
        p.setCurrentY(300);
        p.print(caption());
        p.setCurrentX(1000);
        p.print(Tabtitel.text());
        p.setCurrentX(1000);
        p.print(TabTitel2.text() + QStringLiteral("\r\n"));
        // The columns are aligned by padding with blanks, which works only in a fixed-width font.
        p.setFontName(QStringLiteral("Courier New"));
        p.setFontSize(12);
        p.setFontBold(true);
        p.setCurrentX(1000);
        druckzeilenBilden();
        p.print(Tabellendruckzeilen[0]);
        p.setFontBold(false);
        for (int i = 1; i <= Zeilenzahl + 2; ++i) {
            p.setCurrentX(1000);
            p.print(Tabellendruckzeilen[std::size_t(i)]);
            platform::doEvents();
        }
        p.endDoc();
        platform::setHourglass(false);
    } catch (const platform::RuntimeError& fehler) {
        // A failed print is reported and its document discarded. The hourglass is reset here too,
        // because the reset at the end of the try block was skipped.
        rules::DruckfehlerMelden(fehler);
        p.killDoc();
        platform::setHourglass(false);
    }
}

// The selected cells as tab-separated lines; a selection that begins at
// the first table row or column takes the header row or the gross column.
void TabSchau::CopyGrid_Click() {
    platform::HourglassScope sanduhr;
    platform::clearClipboard();
    const QString zeilenende = QStringLiteral("\r\n");
    QString text =
        caption() + zeilenende + Tabtitel.text() + zeilenende + TabTitel2.text() + zeilenende + zeilenende;
    // Selecting rows 1 to 3 and columns 2 to 4 copies rows 0 to 3 of columns 2 to 4: the header
    // comes along, the gross column does not.
    int c0 = Gitter1.selStartCol();
    if (c0 == 1) c0 = 0;
    int r0 = Gitter1.selStartRow();
    if (r0 == 1) r0 = 0;
    const int r1 = Gitter1.selEndRow();
    const int c1 = Gitter1.selEndCol();
    for (int i = r0; i <= r1; ++i) {
        for (int j = c0; j <= c1; ++j) {
            if (j != c0) text += QLatin1Char('\t');
            text += Gitter1.textMatrix(i, j);
        }
        text += zeilenende;
    }
    platform::setClipboardText(text);
}

} // namespace netpay_window
