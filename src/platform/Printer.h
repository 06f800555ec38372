#pragma once
// The printer as the program's printouts see it: one page canvas with a
// scale (millimetres or twips) over the printable area, a current position,
// a font, text lines, lines and boxes, pictures, new page, end and cancel of
// the job. Without a real printer chosen it prints into a PDF file; a print
// preview gives it a picture to draw the same page on.
//
// The job starts with the first output and ends with endDoc (the file is
// complete) or killDoc (nothing is printed). Failures of the device raise
// platform::RuntimeError 482 "Druckerfehler". A PDF file is written beside
// its name and replaced only when the whole job is on the disk: a PDF file
// that cannot be written raises error 75 (ErrPathFileAccess) with a German
// message naming the file and the reason, and an older file of the name
// stays as it was, also when the job is cancelled.
//
// Without a printer no PDF file is fixed: each printout asks for its file
// (see Printout below), so none replaces an earlier one unasked.
#include "platform/Colors.h"

#include <QDate>
#include <QImage>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace platform {

class Form;

enum class ScaleMode { Twips = 1, Millimeters = 6 };

inline constexpr int ErrPrinter = 482;

class PrinterCanvas {
public:
    PrinterCanvas();
    ~PrinterCanvas(); // a job still open is ended
    PrinterCanvas(PrinterCanvas&&) noexcept;
    PrinterCanvas& operator=(PrinterCanvas&&) noexcept;

    // Device names of the installed printers, in the system's order.
    static QStringList installedPrinters();
    // The current printer's device name; empty when printing into a PDF file.
    QString deviceName() const;
    // Makes the installed printer of exactly that name current; false (and
    // nothing changed) when there is none. Not while a job is open.
    bool selectPrinter(const QString& deviceName);
    // Prints into this PDF file from now on (no real printer). An empty path:
    // no fixed file, each printout asks for its own.
    void setPdfOutput(const QString& path);
    QString pdfOutput() const;
    // True when a printout must ask for its PDF file: no printer, no fixed
    // file, no preview picture.
    bool asksForPdfFile() const;
    // The PDF file of the next job only; empty: none.
    void setJobPdfOutput(const QString& path);
    // The PDF file the last job that ended with endDoc wrote (empty when it
    // went to a printer or a picture), and how many jobs have ended so.
    QString writtenPdf() const;
    int finishedJobs() const;
    // Draws on this picture from now on (a preview of the page): its top
    // left corner is the page's, its resolution (dots per metre) the
    // device's. The picture must outlive the job. endDoc and killDoc end the
    // drawing and keep what was drawn; newPage starts on a white picture.
    void setImageOutput(QImage* page);

    void setScaleMode(ScaleMode mode);
    ScaleMode scaleMode() const;
    // The printable area in scale units.
    double scaleWidth() const;
    double scaleHeight() const;

    double currentX() const;
    double currentY() const;
    void setCurrentX(double x);
    void setCurrentY(double y);

    void setFontName(const QString& name);
    QString fontName() const;
    void setFontSize(double points);
    double fontSize() const;
    void setFontBold(bool on);
    bool fontBold() const;
    void setFontItalic(bool on);
    bool fontItalic() const;
    void setFontUnderline(bool on);
    bool fontUnderline() const;

    // Colour of text and lines (&HBBGGRR); line width in dots of a 600-dpi
    // printer (1 = thinnest).
    void setForeColor(OleColor bgr);
    OleColor foreColor() const;
    void setDrawWidth(int width);

    // Prints the text at the current position, then goes to the start of the
    // next line (x 0, y one line lower). CR LF inside the text starts a new line.
    void print(const QString& text = {});
    // Prints the text and stays behind it on the same line.
    void printNoNewline(const QString& text);
    // Size of the text in the current font, in scale units; the height is
    // that of one line.
    double textWidth(const QString& text) const;
    double textHeight(const QString& text = QStringLiteral("Ag")) const;

    void line(double x1, double y1, double x2, double y2);
    // A rectangle; filled with `fill` (&HBBGGRR) when given.
    void box(double x1, double y1, double x2, double y2, std::optional<OleColor> fill = {});
    // Draws the picture into the rectangle; the current position stays.
    void paintPicture(const QImage& picture, double x, double y, double width, double height);
    // Draws the picture with its top right corner at (right, top) once the
    // page is done (newPage, endDoc): width × height when nothing else on the
    // page is in the way, else scaled down, keeping its proportions, until it
    // leaves every text, line, box and picture of the page clear by a
    // millimetre. Nothing is drawn when no room is left at that corner. The
    // current position stays.
    void paintPictureInFreeSpace(const QImage& picture, double right, double top, double width,
                                 double height);

    void newPage();
    // Ends the job; the output is complete. Nothing happens without a job.
    // Raises the job's error when it could not be completed; the job is
    // closed either way.
    void endDoc();
    // Cancels the job; nothing of it is printed (no PDF file is written).
    void killDoc();
    bool jobOpen() const;
    // Number of the current page, 1 for the first.
    int page() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// One printout of a window on the program's printer. Without a printer it
// first asks in the save dialog for the PDF file the printout goes into,
// proposing the printout's kind and today's date in the documents folder (the
// dialog asks before replacing a file); when the printout has written its PDF
// file, the window's status line says where.
class Printout {
public:
    Printout(Form* window, const QString& kind);
    ~Printout();
    Printout(const Printout&) = delete;
    Printout& operator=(const Printout&) = delete;
    // False when the user cancelled the save dialog: nothing is printed.
    bool confirmed() const { return confirmed_; }

private:
    Form* window_;
    bool confirmed_ = true;
    int jobsBefore_ = 0;
};

// The proposed file name of a printout of this kind on this day.
QString proposedPdfName(const QString& kind, const QDate& day);

// Stands in for the system's printer list (tests: a machine without
// printers cannot show a choice of them). An empty function goes back to the
// system's list. Returns the previous one.
using PrinterList = std::function<QStringList()>;
PrinterList setInstalledPrinters(PrinterList list);

// The program's printer, shared by every printout. Tests print through
// xvktest::PdfPrinter, which starts it afresh on a temporary PDF file.
PrinterCanvas& printer();

} // namespace platform
