/*
 * Moves text, pictures and SVG documents to and from the application's clipboard, and draws the
 * SVG in memory. Without a clipboard the setters do nothing and the getters return empty values.
 */
#include "platform/Clipboard.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QSvgGenerator>
#include <QWidget>

namespace platform {

namespace {
QClipboard* board() {
    return QGuiApplication::clipboard();
}
} // namespace

void clearClipboard() {
    if (auto* c = board()) c->clear();
}

void setClipboardText(const QString& text) {
    if (auto* c = board()) c->setText(text);
}

QString clipboardText() {
    auto* c = board();
    return c ? c->text() : QString();
}

void setClipboardImage(const QImage& image) {
    if (auto* c = board()) c->setImage(image);
}

QImage clipboardImage() {
    auto* c = board();
    return c ? c->image() : QImage();
}

QByteArray renderSvg(const QSize& size, const std::function<void(QPainter&)>& paint) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator gen;
    gen.setOutputDevice(&buffer);
    gen.setSize(size);
    gen.setViewBox(QRect(QPoint(0, 0), size));
    gen.setResolution(96);
    {
        QPainter p(&gen);
        paint(p);
    }
    return buffer.data();
}

QByteArray renderWidgetSvg(QWidget* widget) {
    if (!widget) return {};
    return renderSvg(widget->size(), [widget](QPainter& p) { widget->render(&p); });
}

void setClipboardSvg(const QByteArray& svg) {
    auto* c = board();
    if (!c) return;
    // The clipboard takes ownership of the data object, so it is not deleted here. Setting it
    // replaces the previous content, including any text.
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(svgMimeType), svg);
    c->setMimeData(data);
}

QByteArray clipboardSvg() {
    auto* c = board();
    if (!c) return {};
    const QMimeData* data = c->mimeData();
    if (!data || !data->hasFormat(QString::fromLatin1(svgMimeType))) return {};
    return data->data(QString::fromLatin1(svgMimeType));
}

} // namespace platform
