#include "platform/Printer.h"

#include "platform/Dialoge.h"
#include "platform/Errors.h"
#include "platform/FileReplacement.h"
#include "platform/Folders.h"
#include "platform/Fonts.h"
#include "platform/Programmzustand.h"
#include "platform/Windows.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

#include <algorithm>
#include <vector>

namespace platform {

namespace {
constexpr double TwipsPerInch = 1440.0;
constexpr double MmPerInch = 25.4;
// What a high-resolution printer gives a PDF file.
constexpr int PdfResolution = 1200;
// The clearance a picture placed into free space keeps from what is printed
// (1 mm), so that no font's ink or line's width reaches into it.
constexpr double FreiraumTwips = TwipsPerInch / MmPerInch;

[[noreturn]] void printerError() {
    throw RuntimeError(ErrPrinter, QStringLiteral("Druckerfehler"));
}

// A PDF file that cannot be written: the error names the file and the reason.
RuntimeError pdfFileError(const QString& path, int errnum) {
    return RuntimeError(ErrPathFileAccess,
                        QStringLiteral("Die PDF-Datei „%1“ kann nicht gespeichert werden!\n"
                                       "Grund: %2")
                            .arg(QDir::toNativeSeparators(path), fileErrorReason(errnum)));
}

// A stand-in list goes with the rest of the program-wide state, so no test
// leaves its printers to the next.
PrinterList& printerListOverride() {
    static PrinterList list;
    return list;
}
[[maybe_unused]] const bool druckerlisteRegistriert =
    zustandBeimStart("platform::druckerliste", printerListOverride);
} // namespace

struct PrinterCanvas::Impl {
    QString device;     // empty: PDF file
    QString pdfPath;    // fixed PDF file; empty: each printout asks
    QString jobPdfPath; // the file the current printout asked for
    QString writtenPdf;
    int finishedJobs = 0;
    QImage* image = nullptr; // set: a picture instead of a printer
    ScaleMode mode = ScaleMode::Twips;
    double xTwips = 0, yTwips = 0; // kept in twips so a change of scale keeps the place
    QString fontName = QStringLiteral("Arial");
    double fontSize = 10;
    bool bold = false, italic = false, underline = false;
    OleColor fore = 0;
    int drawWidth = 1;
    int page = 1;
    std::unique_ptr<QPrinter> printer; // a real printer
    // A PDF job is rendered into memory and written beside its file, which
    // is replaced only once the whole job is on the disk.
    std::unique_ptr<QBuffer> pdfBuffer;
    std::unique_ptr<QPdfWriter> pdfWriter;
    std::unique_ptr<FileReplacement> pdfTarget;
    std::unique_ptr<QPainter> painter;
    // What the current page holds (twips): the boxes of its texts, lines,
    // rectangles and pictures; and the pictures still to be placed where
    // they leave all of it clear.
    std::vector<QRectF> occupied;
    struct PendingPicture {
        QImage picture;
        double right, top, width, height; // twips
    };
    std::vector<PendingPicture> pending;

    QString pdfFile() const { return jobPdfPath.isEmpty() ? pdfPath : jobPdfPath; }

    double unitsPerInch() const { return mode == ScaleMode::Twips ? TwipsPerInch : MmPerInch; }
    double toTwips(double v) const { return v * TwipsPerInch / unitsPerInch(); }
    double fromTwips(double t) const { return t * unitsPerInch() / TwipsPerInch; }

    QPagedPaintDevice& device_() {
        if (device.isEmpty()) {
            if (!pdfWriter) {
                pdfBuffer = std::make_unique<QBuffer>();
                pdfBuffer->open(QIODevice::WriteOnly);
                pdfWriter = std::make_unique<QPdfWriter>(pdfBuffer.get());
                pdfWriter->setResolution(PdfResolution);
                pdfWriter->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
                pdfWriter->setCreator(QCoreApplication::applicationName());
            }
            return *pdfWriter;
        }
        if (!printer) {
            printer = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(device), QPrinter::HighResolution);
            printer->setPageSize(QPageSize(QPageSize::A4));
            printer->setFullPage(false);
            printer->setCreator(QCoreApplication::applicationName());
        }
        return *printer;
    }
    int resolution() {
        device_();
        return device.isEmpty() ? pdfWriter->resolution() : printer->resolution();
    }
    // A new job gets a fresh device (a finished printer cannot be begun again).
    void resetDevice() {
        printer.reset();
        pdfWriter.reset();
        pdfBuffer.reset();
        pdfTarget.reset();
    }
    QPaintDevice& target() {
        if (image) return *image;
        return device_();
    }
    double dpi() { return image ? image->dotsPerMeterX() * 0.0254 : resolution(); }
    double twipsToDev(double t) { return t * dpi() / TwipsPerInch; }
    double devToTwips(double p) { return p * TwipsPerInch / dpi(); }
    double toDev(double v) { return twipsToDev(toTwips(v)); }

    QFont font() const {
        QFont f(fontName);
        f.setPointSizeF(fontSize > 0 ? fontSize : 1);
        f.setBold(bold);
        f.setItalic(italic);
        f.setUnderline(underline);
        return f;
    }
    QFontMetricsF metrics() { return QFontMetricsF(font(), &target()); }

    QPainter& paint() {
        if (!painter) {
            QPaintDevice& p = target();
            if (!image && device.isEmpty()) {
                // Without a file there is nothing to print into.
                if (pdfFile().isEmpty()) printerError();
                const QString dir = QFileInfo(pdfFile()).absolutePath();
                QDir().mkpath(dir);
                // A folder that takes no file says so before anything is printed.
                auto replacement = std::make_unique<FileReplacement>(pdfFile());
                if (const int err = replacement->open()) throw pdfFileError(pdfFile(), err);
                pdfTarget = std::move(replacement);
            }
            auto pa = std::make_unique<QPainter>();
            if (!pa->begin(&p)) printerError();
            painter = std::move(pa);
            page = 1;
            startPage();
        }
        return *painter;
    }
    QPen pen() {
        QPen pn(colorFromBgr(fore));
        pn.setWidthF(std::max(1, drawWidth) * dpi() / 600.0);
        return pn;
    }

    void drawText(const QString& text) {
        QPainter& p = paint();
        p.setFont(font());
        p.setPen(colorFromBgr(fore));
        const QFontMetricsF fm(font(), p.device());
        p.drawText(QPointF(twipsToDev(xTwips), twipsToDev(yTwips) + fm.ascent()), text);
        // Blanks at either end print nothing: the box holds the rest.
        qsizetype von = 0, bis = text.size();
        while (von < bis && text[von].isSpace())
            ++von;
        while (bis > von && text[bis - 1].isSpace())
            --bis;
        if (von < bis) {
            const double links = xTwips + devToTwips(fm.horizontalAdvance(text.left(von)));
            const double rechts = xTwips + devToTwips(fm.horizontalAdvance(text.left(bis)));
            occupied.emplace_back(QPointF(links, yTwips),
                                  QPointF(rechts, yTwips + devToTwips(fm.lineSpacing())));
        }
        xTwips += devToTwips(fm.horizontalAdvance(text));
    }
    // The picture's box in twips; the line's width around lines and frames.
    void occupy(const QRectF& twips, double rand = 0) {
        occupied.push_back(twips.normalized().adjusted(-rand, -rand, rand, rand));
    }
    double penTwips() { return devToTwips(pen().widthF()); }

    // Draws the pictures waiting for free space, each as large as the page
    // leaves room for at its top right corner.
    void placePending() {
        auto bilder = std::move(pending);
        pending.clear();
        for (const PendingPicture& b : bilder) {
            const double verhaeltnis = b.height / b.width;
            double breite = b.width;
            for (const QRectF& o : occupied) {
                // Only what reaches left of the right edge and below the top can be met.
                const QRectF r = o.adjusted(-FreiraumTwips, -FreiraumTwips, FreiraumTwips, FreiraumTwips);
                if (r.isEmpty() || r.left() >= b.right || r.bottom() <= b.top) continue;
                // Clear of it to its right, or above it.
                const double daneben = b.right - r.right();
                const double darueber = (r.top() - b.top) / verhaeltnis;
                breite = std::min(breite, std::max(daneben, darueber));
            }
            if (!(breite > 0)) continue;
            const QRectF ziel(b.right - breite, b.top, breite, breite * verhaeltnis);
            QPainter& p = paint();
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(QRectF(twipsToDev(ziel.left()), twipsToDev(ziel.top()), twipsToDev(ziel.width()),
                               twipsToDev(ziel.height())),
                        b.picture);
            occupied.push_back(ziel);
        }
    }
    void startPage() {
        occupied.clear();
        pending.clear();
    }
    void lineFeed() {
        xTwips = 0;
        yTwips += devToTwips(metrics().lineSpacing());
    }
    // Ends the job. A job that could not be completed (the printer refused
    // the end, the PDF file could not be written) counts as not printed; its
    // error comes back. A cancelled PDF job leaves any older file as it was.
    std::optional<RuntimeError> finish(bool cancel) {
        if (!painter) {
            startPage();
            return std::nullopt;
        }
        if (!cancel) placePending();
        startPage();
        if (image) {
            painter->end();
            painter.reset();
            page = 1;
            xTwips = yTwips = 0;
            return std::nullopt;
        }
        if (cancel && !device.isEmpty()) printer->abort();
        const bool ended = painter->end();
        painter.reset();
        std::optional<RuntimeError> error;
        if (!cancel) {
            if (!ended) {
                error = RuntimeError(ErrPrinter, QStringLiteral("Druckerfehler"));
            } else if (device.isEmpty()) {
                if (const int err = pdfTarget->commit(pdfBuffer->data()))
                    error = pdfFileError(pdfFile(), err);
            }
            if (!error) {
                writtenPdf = device.isEmpty() ? pdfFile() : QString();
                ++finishedJobs;
            }
        }
        jobPdfPath.clear();
        resetDevice();
        page = 1;
        xTwips = yTwips = 0;
        return error;
    }
};

PrinterCanvas::PrinterCanvas() : d(std::make_unique<Impl>()) {
    installFontSubstitutes();
    d->device = QPrinterInfo::defaultPrinterName();
}

PrinterCanvas::~PrinterCanvas() {
    if (d && QCoreApplication::instance()) (void)d->finish(false);
}

PrinterCanvas::PrinterCanvas(PrinterCanvas&& o) noexcept : d(std::move(o.d)) {}

PrinterCanvas& PrinterCanvas::operator=(PrinterCanvas&& o) noexcept {
    if (this != &o) {
        if (d) (void)d->finish(false);
        d = std::move(o.d);
    }
    return *this;
}

QStringList PrinterCanvas::installedPrinters() {
    if (printerListOverride()) return printerListOverride()();
    return QPrinterInfo::availablePrinterNames();
}

PrinterList setInstalledPrinters(PrinterList list) {
    PrinterList previous = std::move(printerListOverride());
    printerListOverride() = std::move(list);
    return previous;
}

QString PrinterCanvas::deviceName() const {
    return d->device;
}

bool PrinterCanvas::selectPrinter(const QString& deviceName) {
    if (jobOpen() || deviceName.isEmpty()) return false;
    if (!installedPrinters().contains(deviceName, Qt::CaseSensitive)) return false;
    d->image = nullptr;
    d->device = deviceName;
    d->resetDevice();
    return true;
}

void PrinterCanvas::setPdfOutput(const QString& path) {
    if (jobOpen()) return;
    d->image = nullptr;
    d->device.clear();
    d->pdfPath = path.isEmpty() ? QString() : fileSystemPath(path);
    d->resetDevice();
}

QString PrinterCanvas::pdfOutput() const {
    return d->pdfPath;
}

bool PrinterCanvas::asksForPdfFile() const {
    return d->device.isEmpty() && !d->image && d->pdfPath.isEmpty();
}

void PrinterCanvas::setJobPdfOutput(const QString& path) {
    if (jobOpen()) return;
    d->jobPdfPath = path.isEmpty() ? QString() : fileSystemPath(path);
    d->resetDevice();
}

QString PrinterCanvas::writtenPdf() const {
    return d->writtenPdf;
}

int PrinterCanvas::finishedJobs() const {
    return d->finishedJobs;
}

void PrinterCanvas::setImageOutput(QImage* page) {
    if (jobOpen()) return;
    d->image = page;
    d->resetDevice();
}

void PrinterCanvas::setScaleMode(ScaleMode mode) {
    d->mode = mode;
}
ScaleMode PrinterCanvas::scaleMode() const {
    return d->mode;
}

double PrinterCanvas::scaleWidth() const {
    if (d->image) return d->fromTwips(d->devToTwips(d->image->width()));
    QPagedPaintDevice& p = d->device_();
    return d->fromTwips(d->devToTwips(p.pageLayout().paintRectPixels(d->resolution()).width()));
}

double PrinterCanvas::scaleHeight() const {
    if (d->image) return d->fromTwips(d->devToTwips(d->image->height()));
    QPagedPaintDevice& p = d->device_();
    return d->fromTwips(d->devToTwips(p.pageLayout().paintRectPixels(d->resolution()).height()));
}

double PrinterCanvas::currentX() const {
    return d->fromTwips(d->xTwips);
}
double PrinterCanvas::currentY() const {
    return d->fromTwips(d->yTwips);
}
void PrinterCanvas::setCurrentX(double x) {
    d->xTwips = d->toTwips(x);
}
void PrinterCanvas::setCurrentY(double y) {
    d->yTwips = d->toTwips(y);
}

void PrinterCanvas::setFontName(const QString& name) {
    d->fontName = name;
}
QString PrinterCanvas::fontName() const {
    return d->fontName;
}
void PrinterCanvas::setFontSize(double points) {
    d->fontSize = points;
}
double PrinterCanvas::fontSize() const {
    return d->fontSize;
}
void PrinterCanvas::setFontBold(bool on) {
    d->bold = on;
}
bool PrinterCanvas::fontBold() const {
    return d->bold;
}
void PrinterCanvas::setFontItalic(bool on) {
    d->italic = on;
}
bool PrinterCanvas::fontItalic() const {
    return d->italic;
}
void PrinterCanvas::setFontUnderline(bool on) {
    d->underline = on;
}
bool PrinterCanvas::fontUnderline() const {
    return d->underline;
}

void PrinterCanvas::setForeColor(OleColor bgr) {
    d->fore = bgr;
}
OleColor PrinterCanvas::foreColor() const {
    return d->fore;
}
void PrinterCanvas::setDrawWidth(int width) {
    d->drawWidth = width;
}

namespace {
// Pieces of a text between its line ends (CR LF, LF or CR).
QStringList pieces(const QString& text) {
    QStringList out;
    QString cur;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
            out << cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    out << cur;
    return out;
}
} // namespace

void PrinterCanvas::print(const QString& text) {
    printNoNewline(text);
    d->lineFeed();
}

void PrinterCanvas::printNoNewline(const QString& text) {
    const QStringList parts = pieces(text);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0) d->lineFeed();
        if (parts[i].isEmpty())
            d->paint(); // even an empty line opens the job
        else
            d->drawText(parts[i]);
    }
}

double PrinterCanvas::textWidth(const QString& text) const {
    // Of several lines the widest counts.
    double w = 0;
    const QFontMetricsF fm = d->metrics();
    for (const QString& p : pieces(text))
        w = std::max(w, fm.horizontalAdvance(p));
    return d->fromTwips(d->devToTwips(w));
}

double PrinterCanvas::textHeight(const QString& text) const {
    return d->fromTwips(d->devToTwips(d->metrics().lineSpacing() * pieces(text).size()));
}

void PrinterCanvas::line(double x1, double y1, double x2, double y2) {
    QPainter& p = d->paint();
    p.setPen(d->pen());
    p.drawLine(QPointF(d->toDev(x1), d->toDev(y1)), QPointF(d->toDev(x2), d->toDev(y2)));
    d->occupy(QRectF(QPointF(d->toTwips(x1), d->toTwips(y1)), QPointF(d->toTwips(x2), d->toTwips(y2))),
              d->penTwips() / 2);
    d->xTwips = d->toTwips(x2);
    d->yTwips = d->toTwips(y2);
}

void PrinterCanvas::box(double x1, double y1, double x2, double y2, std::optional<OleColor> fill) {
    QPainter& p = d->paint();
    const QRectF r =
        QRectF(QPointF(d->toDev(x1), d->toDev(y1)), QPointF(d->toDev(x2), d->toDev(y2))).normalized();
    const QRectF twips(QPointF(d->toTwips(x1), d->toTwips(y1)), QPointF(d->toTwips(x2), d->toTwips(y2)));
    if (fill) {
        p.fillRect(r, colorFromBgr(*fill));
        d->occupy(twips);
    } else {
        d->occupy(twips, d->penTwips() / 2);
        p.setPen(d->pen());
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
    }
    d->xTwips = d->toTwips(x2);
    d->yTwips = d->toTwips(y2);
}

void PrinterCanvas::paintPicture(const QImage& picture, double x, double y, double width, double height) {
    QPainter& p = d->paint();
    if (picture.isNull()) return;
    const QRectF target(d->toDev(x), d->toDev(y), d->toDev(width), d->toDev(height));
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(target, picture);
    d->occupy(QRectF(d->toTwips(x), d->toTwips(y), d->toTwips(width), d->toTwips(height)));
}

void PrinterCanvas::paintPictureInFreeSpace(const QImage& picture, double right, double top, double width,
                                            double height) {
    d->paint(); // the job starts here, as with any picture
    if (picture.isNull() || !(width > 0) || !(height > 0)) return;
    d->pending.push_back(
        {picture, d->toTwips(right), d->toTwips(top), d->toTwips(width), d->toTwips(height)});
}

void PrinterCanvas::newPage() {
    QPainter& p = d->paint();
    d->placePending();
    d->startPage();
    if (d->image)
        p.fillRect(QRect(QPoint(0, 0), d->image->size()), Qt::white);
    else if (!d->device_().newPage())
        printerError();
    ++d->page;
    d->xTwips = d->yTwips = 0;
}

void PrinterCanvas::endDoc() {
    if (auto error = d->finish(false)) throw *error;
}
void PrinterCanvas::killDoc() {
    (void)d->finish(true);
}
bool PrinterCanvas::jobOpen() const {
    return d->painter != nullptr;
}
int PrinterCanvas::page() const {
    return d->page;
}

QString proposedPdfName(const QString& kind, const QDate& day) {
    return kind + QLatin1Char(' ') + day.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".pdf");
}

Printout::Printout(Form* window, const QString& kind) : window_(window) {
    PrinterCanvas& p = printer();
    jobsBefore_ = p.finishedJobs();
    if (!p.asksForPdfFile() || p.jobOpen()) return;
    const QString file =
        saveFileDialog(window, QStringLiteral("Ausdruck als PDF-Datei speichern"),
                       QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                       proposedPdfName(kind, QDate::currentDate()),
                       QStringLiteral("PDF-Dateien (*.pdf)|*.pdf|"), QStringLiteral("pdf"), true);
    confirmed_ = !file.isEmpty();
    if (confirmed_) p.setJobPdfOutput(file);
}

Printout::~Printout() {
    PrinterCanvas& p = printer();
    // A printout that printed nothing leaves no file for the next one.
    p.setJobPdfOutput({});
    if (!window_ || p.finishedJobs() == jobsBefore_ || p.writtenPdf().isEmpty()) return;
    skipOnError([&] {
        window_->showStatus(QStringLiteral("Ausdruck als PDF-Datei gespeichert: ") +
                            QDir::toNativeSeparators(p.writtenPdf()));
    });
}

PrinterCanvas& printer() {
    // Never destroyed: its device must not outlive the application object.
    static PrinterCanvas* canvas = new PrinterCanvas;
    return *canvas;
}

} // namespace platform
