/*
 * Renders a PDF page to pixels, finds the box of one colour on it and compares that box with the
 * word boxes read from the same PDF. Both are in millimetres from the page's top left corner, so
 * they can be set against each other directly. logoFrei runs the whole chain and returns at the
 * first condition that fails: picture, words, overlap, corner, proportions, size.
 */
#include "support/Logopruefung.h"

#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace xvktest {

namespace {
// Sets the rendering resolution and also turns pixels back into millimetres. 10 gives exactly 254
// dpi; a value such as 3 would be cut from 76.2 to 76 dpi, and the measured boxes would drift.
constexpr int PixelProMm = 10;
}

QImage logobild(int breite, int hoehe, QColor farbe) {
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.fill(farbe);
    return bild;
}

QImage seiteGerendert(const QString& pdf, int seite) {
    QTemporaryDir ordner;
    const QString stamm = ordner.filePath(QStringLiteral("seite"));
    QProcess p;
    // With -singlefile the output is named after the stem alone, without a page number, so the
    // path read below is known beforehand. The image is loaded before the temporary folder goes.
    p.start(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QString::number(PixelProMm * 254 / 10), QStringLiteral("-f"),
             QString::number(seite), QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, stamm});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    return QImage(stamm + QStringLiteral(".png"));
}

std::optional<QRectF> farbflaeche(const QImage& bild, QColor farbe) {
    const QImage seite = bild.convertToFormat(QImage::Format_RGB32);
    // Starts as an inside-out box, so the first matching pixel sets all four sides; rechts still
    // at -1 means no pixel matched.
    int links = seite.width(), oben = seite.height(), rechts = -1, unten = -1;
    // Each channel may differ by up to 40, so 200 matches 160 to 240. A match anywhere on the page
    // widens the box, so the colour must not occur outside the logo.
    const auto nah = [](int a, int b) { return std::abs(a - b) <= 40; };
    for (int y = 0; y < seite.height(); ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(seite.constScanLine(y));
        for (int x = 0; x < seite.width(); ++x) {
            const QRgb c = zeile[x];
            if (!nah(qRed(c), farbe.red()) || !nah(qGreen(c), farbe.green()) || !nah(qBlue(c), farbe.blue()))
                continue;
            links = std::min(links, x);
            rechts = std::max(rechts, x);
            oben = std::min(oben, y);
            unten = std::max(unten, y);
        }
    }
    if (rechts < 0) return std::nullopt;
    const double mm = 1.0 / PixelProMm;
    // The last pixel belongs to the box, hence the + 1: columns 1450 to 1849 give 145 to 185 mm, a
    // width of 40.
    return QRectF(links * mm, oben * mm, (rechts + 1 - links) * mm, (unten + 1 - oben) * mm);
}

QStringList woerterIn(const std::vector<PrintedWord>& seite, const QRectF& mm) {
    QStringList out;
    // Boxes that merely share an edge do not count as meeting.
    for (const auto& w : seite)
        if (QRectF(QPointF(w.xMm, w.yMm), QPointF(w.xMaxMm, w.yMaxMm)).intersects(mm)) out << w.text;
    return out;
}

double freieBreite(const std::vector<PrintedWord>& seite, double rechts, double oben, double verhaeltnis,
                   double hoechstens) {
    double breite = hoechstens;
    for (const auto& w : seite) {
        // Words starting at or right of the corner, or ending at or above its top, cannot be met
        // by a picture growing left and down.
        if (w.xMm >= rechts || w.yMaxMm <= oben) continue;
        // Left of the word's right end, or above its top.
        breite = std::min(breite, std::max(rechts - w.xMaxMm, (w.yMm - oben) / verhaeltnis));
    }
    // Each word allows the larger of its two widths, and the tightest word decides. With the
    // corner at 185/20 and ratio 0.5, a word ending at x 145 with its top at 50 allows max(40, 60)
    // = 60 mm. A word across the corner makes both negative, which becomes 0.
    return std::max(breite, 0.0);
}

::testing::AssertionResult logoFrei(const QString& pdf, QColor farbe, double verhaeltnis, double hoechstens,
                                    const QString& ablage) {
    const QImage seite = seiteGerendert(pdf);
    if (seite.isNull()) return ::testing::AssertionFailure() << "Seite nicht gerendert";
    if (!ablage.isEmpty()) seite.save(ablage);
    const auto logo = farbflaeche(seite, farbe);
    if (!logo) return ::testing::AssertionFailure() << "kein Logo auf der Seite";
    const auto woerter = pdfWords(pdf);
    if (woerter.empty()) return ::testing::AssertionFailure() << "keine Wörter";
    const auto& w = woerter[0];
    std::ostringstream box;
    box << "Logo x " << logo->left() << " bis " << logo->right() << ", y " << logo->top() << " bis "
        << logo->bottom() << " mm";
    const QStringList darunter = woerterIn(w, *logo);
    if (!darunter.isEmpty())
        return ::testing::AssertionFailure() << box.str() << " über: " << darunter.join(u' ').toStdString();
    // Rendering blurs half a pixel at each edge.
    if (std::abs(logo->right() - 185) > 0.3 || std::abs(logo->top() - 20) > 0.3)
        return ::testing::AssertionFailure() << box.str() << ": nicht oben rechts an 185/20 mm";
    const double breite = logo->width(), hoehe = logo->height();
    // Takes the error on the smaller side, in millimetres: at ratio 0.5 a box of 40 x 20.2 is off
    // by 0.2 and passes.
    const double abweichung = verhaeltnis >= 1 ? breite - hoehe / verhaeltnis : hoehe - breite * verhaeltnis;
    if (std::abs(abweichung) > 0.3)
        return ::testing::AssertionFailure()
               << box.str() << ": Seitenverhältnis " << hoehe / breite << " statt " << verhaeltnis;
    // Turns the limit for the larger side into one for the width: 50 mm at ratio 2 leaves a width
    // of 25, at ratio 0.5 the full 50.
    const double breiteste = hoechstens * std::min(1.0, 1 / verhaeltnis);
    const double frei = freieBreite(w, 185, 20, verhaeltnis, breiteste);
    // Grown by 3 mm on its smaller side it would reach a word or beyond the largest size.
    const double groesser = breite * std::max((breite + 3) / breite, (hoehe + 3) / hoehe);
    // A logo of 40 x 20 grows by the factor 23/20 to 46 mm wide, so it fails only if more than 46
    // mm are free.
    if (groesser < frei)
        return ::testing::AssertionFailure()
               << box.str() << ": kleiner als nötig, frei wären " << frei << " mm Breite";
    return ::testing::AssertionSuccess() << box.str();
}

} // namespace xvktest
