#pragma once
// Proportional enlargement of a window: positions, sizes and fonts of all its
// controls grow with the window's inner area.
#include <QSize>
#include <map>

namespace platform {

class Form;
class Control;

// The enlargement grows a check box's or option button's mark with its font:
// the widget property holds the factor over the style's own size.
inline constexpr char MarkScaleProperty[] = "xvkMarkScale";
double markScale(const Control& control);
void setMarkScale(Control& control, double factor);

// Scales every control of the form (and the form's size) by `factor` at once.
void zoomForm(Form& form, double factor);

// The scaler of a window: while switched on, every change of the window's
// inner size scales the controls from the layout they had when it was
// switched on. Switching it off keeps the current layout; switching it on
// again takes that layout as the new base.
class ResizeScaler {
public:
    explicit ResizeScaler(Form& form);
    ~ResizeScaler();
    ResizeScaler(const ResizeScaler&) = delete;
    ResizeScaler& operator=(const ResizeScaler&) = delete;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Called by the form after its size changed.
    void formResized();

private:
    struct Base {
        int left, top, width, height;
        double fontSize;
        double markScale;
    };
    void capture();
    Form& form_;
    bool enabled_ = false;
    QSize baseInner_;
    std::map<Control*, Base> base_;
};

} // namespace platform
