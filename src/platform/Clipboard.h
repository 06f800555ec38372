#pragma once
// The clipboard: text, pictures and vector pictures (the counterpart of a
// metafile: SVG under the type "image/svg+xml").
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

class QPainter;
class QWidget;

namespace platform {

void clearClipboard();

void setClipboardText(const QString& text);
QString clipboardText();

void setClipboardImage(const QImage& image);
// A null image when the clipboard holds no picture.
QImage clipboardImage();

// Draws with `paint` onto a vector page of the given size (pixels at 96 dpi)
// and returns the SVG document.
QByteArray renderSvg(const QSize& size, const std::function<void(QPainter&)>& paint);
// The widget (a chart, say) drawn as a vector picture.
QByteArray renderWidgetSvg(QWidget* widget);

void setClipboardSvg(const QByteArray& svg);
// Empty when the clipboard holds no vector picture.
QByteArray clipboardSvg();

inline constexpr const char* svgMimeType = "image/svg+xml";

} // namespace platform
