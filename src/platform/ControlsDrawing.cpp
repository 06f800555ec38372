// Picture box (a paint surface that keeps what is drawn), line and shape.
#include "platform/Controls.h"

#include "platform/Errors.h"
#include "platform/Geometry.h"
#include "platform/TextCodec.h"
#include "platform/Windows.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace platform {

// ---------------------------------------------------------------- PictureBox

class PictureWidget : public QWidget {
public:
    explicit PictureWidget(PictureBox* p) : box_(p) {}
    PictureBox* box_;
    bool painting_ = false;

protected:
    void paintEvent(QPaintEvent*) override {
        if (!Control::of(this)) return;
        PictureBox& p = *box_;
        QPainter g(this);
        g.fillRect(rect(), toQColor(p.backColor()));
        if (!p.picture_.isNull()) g.drawPixmap(0, 0, p.picture_);
        if (!p.autoRedraw_ && p.onPaint && !painting_) {
            painting_ = true;
            p.onPaint();
            painting_ = false;
        }
        if (p.canvas_) g.drawImage(0, 0, *p.canvas_);
        if (p.borderStyle_) {
            g.setPen(palette().color(QPalette::Dark));
            g.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }
};

PictureBox::PictureBox(Parent parent) : Control(parent, new PictureWidget(this)) {}

void PictureBox::setPicture(const QPixmap& picture) {
    picture_ = picture;
    widget()->update();
}

bool PictureBox::loadPicture(const QString& path) {
    if (path.isEmpty()) {
        setPicture(QPixmap());
        return true;
    }
    // A FIFO would block the image reader for good.
    if (!fileUnreadableReason(path, PictureFileLimit).isEmpty()) return false;
    QPixmap p;
    if (!p.load(path)) return false;
    setPicture(p);
    return true;
}

void PictureBox::setBorderStyle(int style) {
    borderStyle_ = style;
    widget()->update();
}

void PictureBox::applyGeometry() {
    Control::applyGeometry();
    if (canvas_ && canvas_->size() != widget()->size()) {
        // What is drawn stays where it was when the box changes size.
        auto grown = std::make_unique<QImage>(widget()->size().expandedTo(QSize(1, 1)),
                                              QImage::Format_ARGB32_Premultiplied);
        grown->fill(Qt::transparent);
        QPainter g(grown.get());
        g.drawImage(0, 0, *canvas_);
        g.end();
        canvas_ = std::move(grown);
    }
}

void PictureBox::ensureCanvas() {
    if (canvas_) return;
    canvas_ = std::make_unique<QImage>(widget()->size().expandedTo(QSize(1, 1)),
                                       QImage::Format_ARGB32_Premultiplied);
    canvas_->fill(Qt::transparent);
}

QImage PictureBox::image() const {
    return widget()->grab().toImage();
}

void PictureBox::cls() {
    if (canvas_) canvas_->fill(Qt::transparent);
    curX_ = userScale_ ? scaleLeft_ : 0;
    curY_ = userScale_ ? scaleTop_ : 0;
    widget()->update();
}

double PictureBox::toDeviceX(double w) const {
    return userScale_ ? w * widget()->width() / scaleWidth_ : w / TwipsPerPixel;
}
double PictureBox::toDeviceY(double h) const {
    return userScale_ ? h * widget()->height() / scaleHeight_ : h / TwipsPerPixel;
}
QPointF PictureBox::toDevice(double x, double y) const {
    if (!userScale_) return QPointF(x / TwipsPerPixel, y / TwipsPerPixel);
    return QPointF(toDeviceX(x - scaleLeft_), toDeviceY(y - scaleTop_));
}

QPointF PictureBox::mousePosition(QPointF px) const {
    if (!userScale_) return Control::mousePosition(px);
    return QPointF(scaleLeft_ + px.x() * scaleWidth_ / std::max(1, widget()->width()),
                   scaleTop_ + px.y() * scaleHeight_ / std::max(1, widget()->height()));
}

void PictureBox::print(const QString& text) {
    ensureCanvas();
    QPainter g(canvas_.get());
    g.setFont(widget()->font());
    g.setPen(toQColor(foreColor()));
    const QPointF at = toDevice(curX_, curY_);
    const QFontMetricsF fm(widget()->font(), widget());
    g.drawText(at + QPointF(0, fm.ascent()), text);
    g.end();
    curX_ = userScale_ ? scaleLeft_ : 0;
    curY_ += textHeight(text);
    widget()->update();
}

double PictureBox::textWidth(const QString& text) const {
    const QFontMetricsF fm(widget()->font(), widget());
    const double px = fm.horizontalAdvance(text);
    return userScale_ ? px * scaleWidth_ / std::max(1, widget()->width()) : px * TwipsPerPixel;
}

double PictureBox::textHeight(const QString& text) const {
    const QFontMetricsF fm(widget()->font(), widget());
    const double px = fm.height() * std::max<qsizetype>(1, text.count(u'\n') + 1);
    return userScale_ ? px * scaleHeight_ / std::max(1, widget()->height()) : px * TwipsPerPixel;
}

void PictureBox::line(double x1, double y1, double x2, double y2, OleColor color, bool box, bool filled) {
    ensureCanvas();
    QPainter g(canvas_.get());
    g.setRenderHint(QPainter::Antialiasing, !box);
    g.setPen(QPen(toQColor(color), drawWidth_));
    const QPointF a = toDevice(x1, y1), b = toDevice(x2, y2);
    if (box) {
        const QRectF r = QRectF(a, b).normalized();
        if (filled)
            g.fillRect(r, toQColor(color));
        else {
            if (fillStyle_ == 0) g.fillRect(r, toQColor(fillColor_));
            g.drawRect(r);
        }
    } else {
        g.drawLine(a, b);
    }
    g.end();
    curX_ = x2;
    curY_ = y2;
    widget()->update();
}

void PictureBox::circle(double x, double y, double radius, OleColor color) {
    ensureCanvas();
    QPainter g(canvas_.get());
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(toQColor(color), drawWidth_));
    g.setBrush(fillStyle_ == 0 ? QBrush(toQColor(fillColor_)) : QBrush(Qt::NoBrush));
    // The radius runs in the horizontal unit, as before.
    const double r = toDeviceX(radius);
    g.drawEllipse(toDevice(x, y), r, r);
    g.end();
    curX_ = x;
    curY_ = y;
    widget()->update();
}

void PictureBox::pset(double x, double y, OleColor color) {
    ensureCanvas();
    QPainter g(canvas_.get());
    g.setPen(QPen(toQColor(color), drawWidth_));
    g.drawPoint(toDevice(x, y));
    g.end();
    curX_ = x;
    curY_ = y;
    widget()->update();
}

void PictureBox::scale(double left, double top, double width, double height) {
    if (width == 0 || height == 0) raiseError(5);
    userScale_ = true;
    scaleLeft_ = left;
    scaleTop_ = top;
    scaleWidth_ = width;
    scaleHeight_ = height;
}

void PictureBox::scaleTwips() {
    userScale_ = false;
}

double PictureBox::scaleWidth() const {
    return userScale_ ? scaleWidth_ : toTwips(widget()->width());
}
double PictureBox::scaleHeight() const {
    return userScale_ ? scaleHeight_ : toTwips(widget()->height());
}

// ---------------------------------------------------------------- Line

class LineWidget : public QWidget {
public:
    explicit LineWidget(Line* l) : line_(l) { setAttribute(Qt::WA_TransparentForMouseEvents); }
    Line* line_;

protected:
    void paintEvent(QPaintEvent*) override {
        if (!Control::of(this)) return;
        const Line& l = *line_;
        QPainter g(this);
        g.setPen(QPen(toQColor(l.borderColor()), l.borderWidth(), Qt::SolidLine, Qt::FlatCap));
        const QPoint origin = geometry().topLeft() - clientOrigin(parentWidget());
        g.drawLine(QPointF(l.x1() / double(TwipsPerPixel), l.y1() / double(TwipsPerPixel)) - origin,
                   QPointF(l.x2() / double(TwipsPerPixel), l.y2() / double(TwipsPerPixel)) - origin);
    }
};

Line::Line(Parent parent) : Control(parent, new LineWidget(this)) {
    place();
}

void Line::setX1(int v) {
    setPoints(v, y1_, x2_, y2_);
}
void Line::setY1(int v) {
    setPoints(x1_, v, x2_, y2_);
}
void Line::setX2(int v) {
    setPoints(x1_, y1_, v, y2_);
}
void Line::setY2(int v) {
    setPoints(x1_, y1_, x2_, v);
}

void Line::setPoints(int x1, int y1, int x2, int y2) {
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    place();
}

void Line::setBorderColor(OleColor color) {
    borderColor_ = color;
    widget()->update();
}

void Line::setBorderWidth(int pixels) {
    if (pixels < 1) raiseError(380);
    borderWidth_ = pixels;
    place();
}

// The widget covers the two points with room for the pen.
void Line::place() {
    const int pad = (borderWidth_ + 1) * TwipsPerPixel;
    const int l = std::min(x1_, x2_) - pad, t = std::min(y1_, y2_) - pad;
    Control::move(l, t, std::abs(x2_ - x1_) + 2 * pad, std::abs(y2_ - y1_) + 2 * pad);
}

void Line::applyGeometry() {
    Control::applyGeometry();
    if (widget()) widget()->update();
}

// ---------------------------------------------------------------- Shape

class ShapeWidget : public QWidget {
public:
    explicit ShapeWidget(Shape* s) : shape_(s) { setAttribute(Qt::WA_TransparentForMouseEvents); }
    Shape* shape_;

protected:
    void paintEvent(QPaintEvent*) override {
        if (!Control::of(this)) return;
        const Shape& s = *shape_;
        QPainter g(this);
        g.setRenderHint(QPainter::Antialiasing, s.shape() >= Shape::Oval);
        const int bw = s.borderWidth();
        QRectF r = QRectF(rect()).adjusted(bw / 2.0, bw / 2.0, -bw / 2.0, -bw / 2.0);
        if (s.shape() == Shape::Square || s.shape() == Shape::Circle || s.shape() == Shape::RoundedSquare) {
            const double side = std::min(r.width(), r.height());
            r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
        }
        QPainterPath path;
        if (s.shape() == Shape::Oval || s.shape() == Shape::Circle)
            path.addEllipse(r);
        else if (s.shape() == Shape::RoundedRectangle || s.shape() == Shape::RoundedSquare)
            path.addRoundedRect(r, std::min(r.width(), r.height()) / 6, std::min(r.width(), r.height()) / 6);
        else
            path.addRect(r);
        if (s.backStyle() == 1) g.fillPath(path, toQColor(s.backColor()));
        if (s.fillStyle() == 0) g.fillPath(path, toQColor(s.fillColor()));
        g.setPen(QPen(toQColor(s.borderColor()), bw));
        g.drawPath(path);
    }
};

Shape::Shape(Parent parent) : Control(parent, new ShapeWidget(this)) {}

#define XVK_SHAPE_SETTER(Setter, member, Type)                                                               \
    void Shape::Setter(Type v) {                                                                             \
        member = v;                                                                                          \
        widget()->update();                                                                                  \
    }
XVK_SHAPE_SETTER(setShape, shape_, int)
XVK_SHAPE_SETTER(setBorderColor, borderColor_, OleColor)
XVK_SHAPE_SETTER(setBackStyle, backStyle_, int)
XVK_SHAPE_SETTER(setFillStyle, fillStyle_, int)
XVK_SHAPE_SETTER(setFillColor, fillColor_, OleColor)
#undef XVK_SHAPE_SETTER

void Shape::setBorderWidth(int pixels) {
    if (pixels < 1) raiseError(380);
    borderWidth_ = pixels;
    widget()->update();
}

} // namespace platform
