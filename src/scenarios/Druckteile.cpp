// What the results and VWL cost printouts share: heading, lines, fonts,
// logo, fine print, footer and the end of a failed job.
#include "scenarios/Druckteile.h"

#include "analysis/Analysewerte.h"
#include "analysis/Rahmenfenster.h"
#include "platform/Errors.h"
#include "platform/EventLoop.h"
#include "platform/MousePointer.h"
#include "platform/Printer.h"
#include "rules/Drucken.h"

#include <QLocale>

namespace scenarios {

using namespace platform;

namespace {
const QString CRLF = QStringLiteral("\r\n");
}

QString Druckkopfzeile() {
    const auto& x = analysis::xvkEinstellungen();
    return x.Druckueberschrift.isEmpty() ? analysis::programmwerte().Programmtitel : x.Druckueberschrift;
}

// The German locale is fixed here, so the date keeps its day-month-year order on a system set to
// another language.
QString Druckfusszeile() {
    return QLocale(QLocale::German).toString(analysis::heute(), QLocale::ShortFormat) +
           QStringLiteral("     ") + analysis::Versionstext() + QStringLiteral("    ") +
           analysis::xvkEinstellungen().Firmenzeile;
}

void LogoDrucken(PrinterCanvas& p, const QImage& logo, float verhaeltnis) {
    const auto& x = analysis::xvkEinstellungen();
    // These tests must come before the sizes are worked out: a ratio of 0 would otherwise leave
    // the picture without a height, and a negative one would turn a side negative.
    if (x.Logodatei.isEmpty() || x.LogoDruckAn != 1 || logo.isNull() || verhaeltnis <= 0) return;
    const double s = x.LogoMaximum == 0 ? 1 : x.LogoMaximum;
    // The ratio is the fourth argument over the third, and the longer side always gets `s`. With s
    // = 40, a ratio of 2 gives 20 and 40, and a ratio of 0.5 gives 40 and 20.
    const double r = verhaeltnis;
    // The right edge at 185 mm, the top at 20 mm; smaller where the page's
    // text would otherwise run under it.
    if (r > 1)
        p.paintPictureInFreeSpace(logo, 185, 20, s / r, s);
    else
        p.paintPictureInFreeSpace(logo, 185, 20, s, s * r);
}

void Druckzeile(PrinterCanvas& p, const QString& text, double xmm) {
    p.setCurrentX(xmm);
    p.print(text);
}

void Druckschrift(PrinterCanvas& p, const QString& name, double groesse, bool fett) {
    p.setFontName(name);
    p.setFontSize(groesse);
    p.setFontBold(fett);
}

// Leaves the hourglass on. A job opened here has to end in DruckSchluss or DruckjobAbbrechen,
// which both turn it off again.
void DruckAnfang(PrinterCanvas& p, const QString& kopf, const QString& unterzeile) {
    doEvents();
    p.setScaleMode(ScaleMode::Millimeters);
    setHourglass(true);
    Druckschrift(p, QStringLiteral("Arial"), 4, false);
    p.setCurrentX(25);
    p.setCurrentY(30);
    p.print();
    Druckschrift(p, QStringLiteral("Arial"), 12, true);
    // The empty line has moved the position below 30 mm, so the heading needs it set back up.
    p.setCurrentY(20);
    Druckzeile(p, kopf);
    Druckzeile(p, unterzeile);
}

void DruckSchluss(PrinterCanvas& p, const QString& kleingedrucktes) {
    rules::TextblockDrucken(kleingedrucktes, 25, 230, -20, 0, false, rules::AusrichtungLinks);
    Druckzeile(p, QStringLiteral(" "));
    // The footer gets no height of its own. It follows the lines before it, so these line breaks
    // decide how far below the fine print it stands.
    Druckzeile(p, QStringLiteral(" ") + CRLF + CRLF + CRLF);
    Druckzeile(p, Druckfusszeile());
    setHourglass(false);
    p.endDoc();
    doEvents();
}

// `fehler` must hold an exception, since rethrowing an empty pointer is undefined. The hourglass
// goes off before the error is reported.
void DruckjobAbbrechen(PrinterCanvas& p, const std::exception_ptr& fehler) {
    setHourglass(false);
    try {
        // Rethrowing lets the catch clauses sort the error by type. RuntimeError comes first
        // because it is passed on whole, while the other two report number 0 with the plain text
        // or with none.
        std::rethrow_exception(fehler);
    } catch (const RuntimeError& f) {
        rules::DruckfehlerMelden(f);
    } catch (const std::exception& f) {
        rules::DruckfehlerMelden(0, QString::fromLocal8Bit(f.what()));
    } catch (...) {
        rules::DruckfehlerMelden(0, QString());
    }
    // An error raised by the cancelling itself is swallowed, so that it does not follow the one
    // just reported.
    skipOnError([&] { p.killDoc(); });
}

} // namespace scenarios
