#pragma once
// The logo of a printout checked from its PDF file: the page rendered, the
// picture found by its colour, its box set against the boxes of the printed
// words.
#include "support/PdfPrinter.h"

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QStringList>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace xvktest {

// A logo picture of that size in one plain colour.
QImage logobild(int breite, int hoehe, QColor farbe);

// A page (1 the first) rendered at 10 pixels per millimetre (pdftoppm); a
// null picture when that fails.
QImage seiteGerendert(const QString& pdf, int seite = 1);

// The box (mm) of the pixels of that colour on the rendered page; none when
// no pixel has it.
std::optional<QRectF> farbflaeche(const QImage& seite, QColor farbe);

// The words of the page whose box meets the rectangle (mm).
QStringList woerterIn(const std::vector<PrintedWord>& seite, const QRectF& mm);

// The widest a picture of that height/width ratio, with its top right
// corner at (rechts, oben), can be without meeting any word's box; at most
// `hoechstens`.
double freieBreite(const std::vector<PrintedWord>& seite, double rechts, double oben, double verhaeltnis,
                   double hoechstens);

// The logo of that colour and height/width ratio on the printout's first
// page: there, top right corner at 185 mm / 20 mm, in its proportions, no
// word under it, and as large as the words leave room for (within 3 mm of
// its smaller side) up to `hoechstens` mm for its larger side. The failure
// names the logo's box and the words it meets. `ablage` keeps the rendered
// page (a PNG) when not empty.
::testing::AssertionResult logoFrei(const QString& pdf, QColor farbe, double verhaeltnis, double hoechstens,
                                    const QString& ablage = {});

} // namespace xvktest
