/*
 * Scales a window's controls in position, size, font and check mark, either once by a factor or
 * repeatedly as the window is resized. The one-time zoom starts from the current values and then
 * resizes the window itself. The scaler instead stores a base layout when switched on and computes
 * each later layout from that base, so rounding errors don't add up over many resizes. Lines are
 * scaled by their end points, other controls by their rectangle.
 */
#include "platform/Zoom.h"

#include "platform/Controls.h"
#include "platform/Geometry.h"
#include "platform/Windows.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QVariant>
#include <cmath>

namespace platform {

namespace {
int scaled(int twips, double f) {
    return int(std::lround(twips * f));
}

void scaleControl(Control& c, double fx, double fy, double ffont, int left, int top, int width, int height,
                  double fontSize, double mark) {
    // Font first: a tab strip sizes its tab row from the font when placed.
    c.setFontSize(fontSize * ffont);
    if (qobject_cast<QCheckBox*>(c.widget()) || qobject_cast<QRadioButton*>(c.widget()))
        setMarkScale(c, mark * ffont);
    c.move(scaled(left, fx), scaled(top, fy), scaled(width, fx), scaled(height, fy));
}
} // namespace

double markScale(const Control& control) {
    // A control whose mark was never scaled has no such property and counts as 1.0.
    const QVariant f = control.widget()->property(MarkScaleProperty);
    return f.isValid() ? f.toDouble() : 1.0;
}

void setMarkScale(Control& control, double factor) {
    QWidget* w = control.widget();
    if (markScale(control) == factor) return;
    w->setProperty(MarkScaleProperty, factor);
    w->updateGeometry();
    w->update();
}

void zoomForm(Form& form, double factor) {
    for (Control* c : form.controls()) {
        if (auto* l = dynamic_cast<Line*>(c)) {
            l->setPoints(scaled(l->x1(), factor), scaled(l->y1(), factor), scaled(l->x2(), factor),
                         scaled(l->y2(), factor));
            continue;
        }
        scaleControl(*c, factor, factor, factor, c->left(), c->top(), c->width(), c->height(), c->fontSize(),
                     markScale(*c));
    }
    // The menu bar keeps its height; the area below it grows.
    const QSize inner = form.clientSize();
    // Outer less inner height is the bar: 600 x 420 with an inner height of 400 gives 20, so
    // factor 1.5 makes 900 x 620.
    const int bar = form.size().height() - inner.height();
    form.resize(int(std::lround(inner.width() * factor)), int(std::lround(inner.height() * factor)) + bar);
}

ResizeScaler::ResizeScaler(Form& form) : form_(form) {
    form_.scaler_ = this;
}

ResizeScaler::~ResizeScaler() {
    // A scaler created later for the same form has replaced this pointer and must stay registered.
    if (form_.scaler_ == this) form_.scaler_ = nullptr;
}

void ResizeScaler::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    if (on) capture();
}

void ResizeScaler::capture() {
    baseInner_ = form_.clientSize();
    base_.clear();
    for (Control* c : form_.controls()) {
        Base b{c->left(), c->top(), c->width(), c->height(), c->fontSize(), markScale(*c)};
        // For a line, the four base fields hold x1, y1, x2, y2 instead of a rectangle;
        // formResized() reads them back that way.
        if (auto* l = dynamic_cast<Line*>(c))
            b = Base{l->x1(), l->y1(), l->x2(), l->y2(), c->fontSize(), 1.0};
        base_[c] = b;
    }
}

void ResizeScaler::formResized() {
    // An empty base area would make the divisions below divide by zero.
    if (!enabled_ || baseInner_.isEmpty()) return;
    const QSize inner = form_.clientSize();
    const double fx = double(inner.width()) / baseInner_.width();
    const double fy = double(inner.height()) / baseInner_.height();
    // The smaller factor keeps text within its control: 400 x 300 grown to 600 x 600 gives 1.5 and
    // 2.0, so fonts grow by 1.5.
    const double ffont = std::min(fx, fy);
    // Only controls that existed when the base was taken, and still exist.
    for (Control* c : form_.controls()) {
        auto it = base_.find(c);
        if (it == base_.end()) continue;
        const Base& b = it->second;
        if (auto* l = dynamic_cast<Line*>(c)) {
            l->setPoints(scaled(b.left, fx), scaled(b.top, fy), scaled(b.width, fx), scaled(b.height, fy));
            continue;
        }
        scaleControl(*c, fx, fy, ffont, b.left, b.top, b.width, b.height, b.fontSize, b.markScale);
    }
}

} // namespace platform
