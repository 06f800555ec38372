/*
 * Points the program's shared printer at a PDF file while a PdfPrinter lives, and reads PDF files
 * back through pdftotext, as plain text or as words with their boxes. The text and word queries
 * run the tool anew on each call, so they show the file as it is at that moment. Constructor and
 * destructor change global state, so nested objects must end in reverse order.
 */
#include "support/PdfPrinter.h"

#include "platform/Printer.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

namespace xvktest {

namespace {
// pdftotext gives boxes in points, 72 to the inch: 144 pt become 50.8 mm.
constexpr double PtPerMm = 72.0 / 25.4;

QString run(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), args);
    // A tool that cannot start or takes over 30 seconds gives an empty text, the same as a PDF
    // without words.
    if (!p.waitForFinished(30000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}
} // namespace

QString pdfText(const QString& pdf) {
    if (!QFile::exists(pdf)) return {};
    return run({QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

std::vector<std::vector<PrintedWord>> pdfWords(const QString& pdf) {
    std::vector<std::vector<PrintedWord>> pages;
    if (!QFile::exists(pdf)) return pages;
    const QString html = run({QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    // Matches page starts and words in one pass, in document order, so each word belongs to the
    // page opened last. Groups 1 to 4 are the box, 5 the text.
    static const QRegularExpression tag(
        QStringLiteral("<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                       "yMax=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            pages.emplace_back();
        } else if (!pages.empty()) {
            QString w = m.captured(5);
            w.replace(QStringLiteral("&amp;"), QStringLiteral("&"))
                .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                .replace(QStringLiteral("&quot;"), QStringLiteral("\""));
            pages.back().push_back({w, m.captured(1).toDouble() / PtPerMm, m.captured(2).toDouble() / PtPerMm,
                                    m.captured(3).toDouble() / PtPerMm, m.captured(4).toDouble() / PtPerMm});
        }
    }
    return pages;
}

// The first exact match, or null. The pointer leads into the given page and lasts only as long as
// that vector stays unchanged.
const PrintedWord* findWord(const std::vector<PrintedWord>& page, const QString& text) {
    for (const auto& w : page)
        if (w.text == text) return &w;
    return nullptr;
}

PdfPrinter::PdfPrinter() : path_(dir_.filePath(QStringLiteral("druck.pdf"))) {
    // Read before the shared canvas is replaced, for the destructor to put back. The new path is
    // set after the replacement, so that it applies to the new canvas.
    previous_ = platform::printer().pdfOutput();
    platform::printer() = platform::PrinterCanvas();
    platform::printer().setPdfOutput(path_);
}

PdfPrinter::~PdfPrinter() {
    platform::printer().killDoc();
    platform::printer() = platform::PrinterCanvas();
    platform::printer().setPdfOutput(previous_);
}

QString PdfPrinter::text() const {
    return pdfText(path_);
}

QStringList PdfPrinter::pages() const {
    // "A\fB\f" splits into A, B and an empty rest, which is dropped. A missing file gives no pages
    // at all.
    QStringList p = text().split(QLatin1Char('\f'));
    // pdftotext ends the last page with a form feed too.
    if (!p.isEmpty() && p.back().trimmed().isEmpty()) p.removeLast();
    return p;
}

std::vector<std::vector<PrintedWord>> PdfPrinter::words() const {
    return pdfWords(path_);
}

} // namespace xvktest
