#pragma once
// What the results and VWL cost printouts share: heading, footer line, the
// logo at the top right, and the end of a job that failed.
#include <QImage>
#include <QString>

#include <exception>

namespace platform {
class PrinterCanvas;
}

namespace scenarios {

// The heading setting, or the program title when it is empty.
QString Druckkopfzeile();
// Today's date, the program's version and the firm line.
QString Druckfusszeile();
// The logo with its right edge at 185 mm and its top at 20 mm, its larger
// side the logo maximum (1 mm when that is 0), drawn when the page is done:
// where the page's text, lines or chart would run under it, it is smaller,
// in its proportions, so that it covers none of them. Nothing without a logo
// file, with logo printing off or without a picture.
void LogoDrucken(platform::PrinterCanvas& p, const QImage& logo, float verhaeltnis);
// Opens the page: millimetres, hourglass, an empty 4-pt line at 30 mm (which
// starts the job), then the heading and the line below it in Arial 12 bold
// from 20 mm.
void DruckAnfang(platform::PrinterCanvas& p, const QString& kopf, const QString& unterzeile);
// A line at x (mm); the position goes to the start of the next line.
void Druckzeile(platform::PrinterCanvas& p, const QString& text, double xmm = 25);
// Sets the font for the next lines.
void Druckschrift(platform::PrinterCanvas& p, const QString& name, double groesse, bool fett);
// The fine print from 230 mm up to 20 mm before the right edge (what does
// not fit the page is left out), the footer, the end of the job.
void DruckSchluss(platform::PrinterCanvas& p, const QString& kleingedrucktes);
// Reports the error of a printout and cancels its job.
void DruckjobAbbrechen(platform::PrinterCanvas& p, const std::exception_ptr& fehler);

} // namespace scenarios
