#pragma once
// Printouts in tests: the program's printer starts afresh and prints into a
// temporary PDF file, which is read back as text with pdftotext.
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

namespace xvktest {

// A word of a printed page and its box: top left and bottom right corner, in mm.
struct PrintedWord {
    QString text;
    double xMm = 0;
    double yMm = 0;
    double xMaxMm = 0;
    double yMaxMm = 0;
};

// For its lifetime platform::printer() is a fresh canvas printing into
// path(); afterwards a fresh canvas again (any open job is cancelled).
class PdfPrinter {
public:
    PdfPrinter();
    ~PdfPrinter();
    PdfPrinter(const PdfPrinter&) = delete;
    PdfPrinter& operator=(const PdfPrinter&) = delete;

    QString path() const { return path_; }
    // The printed text laid out as on paper (pdftotext -layout); pages
    // separated by form feeds. Empty when nothing was printed.
    QString text() const;
    QStringList pages() const;
    // The words of each page with their places.
    std::vector<std::vector<PrintedWord>> words() const;

private:
    QTemporaryDir dir_;
    QString path_;
    QString previous_;
};

// The first word of the page with exactly that text, or nullptr.
const PrintedWord* findWord(const std::vector<PrintedWord>& page, const QString& text);

// The same readers for any PDF file.
QString pdfText(const QString& pdf);
std::vector<std::vector<PrintedWord>> pdfWords(const QString& pdf);

} // namespace xvktest
