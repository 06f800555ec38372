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
// side the logo maximum (1 mm when that is 0); nothing without a logo file,
// with logo printing off or without a picture.
void LogoDrucken(platform::PrinterCanvas& p, const QImage& logo, float verhaeltnis);
// Reports the error of a printout and cancels its job.
void DruckjobAbbrechen(platform::PrinterCanvas& p, const std::exception_ptr& fehler);

} // namespace scenarios
