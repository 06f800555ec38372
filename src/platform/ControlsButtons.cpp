// Check box, option button, command button and scroll bar.
#include "platform/Controls.h"

#include "platform/Errors.h"
#include "platform/Zoom.h"

#include <QCheckBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <cmath>

namespace platform {

namespace {

// The style's check and option marks, grown by the widget's mark scale.
class MarkStyle : public QProxyStyle {
public:
    // Scales only the four indicator sizes and rounds to the nearest pixel: a size of 13 with a
    // scale of 1.5 gives 19.5, so 20. A widget without the property reads as 0 and keeps the plain
    // size.
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        const int size = QProxyStyle::pixelMetric(metric, option, widget);
        if (!widget) return size;
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight: {
            const double f = widget->property(MarkScaleProperty).toDouble();
            return f > 0 ? int(std::lround(size * f)) : size;
        }
        default:
            return size;
        }
    }
};

// One instance serves each check box and option button. QWidget::setStyle does not take ownership,
// so the style has to outlive the widgets and is never deleted.
QStyle* markStyle() {
    static QStyle* style = new MarkStyle;
    return style;
}

// A click cycles unticked -> ticked -> unticked; greyed goes to unticked.
class CheckWidget : public QCheckBox {
public:
    CheckWidget() { setStyle(markStyle()); }

protected:
    // Qt calls this on a user click before it emits clicked, so the handler in CheckBox sees the
    // new state.
    void nextCheckState() override {
        setCheckState(checkState() == Qt::Unchecked ? Qt::Checked : Qt::Unchecked);
    }
};

// A click on a chosen option keeps it chosen (the group is kept by hand, so
// that code may also clear an option).
class OptionWidget : public QRadioButton {
public:
    OptionWidget() { setStyle(markStyle()); }

protected:
    void nextCheckState() override { setChecked(true); }
};

Qt::CheckState stateOf(int value) {
    return value == 0 ? Qt::Unchecked : value == 2 ? Qt::PartiallyChecked : Qt::Checked;
}

} // namespace

// ---------------------------------------------------------------- CheckBox

CheckBox::CheckBox(Parent parent, const QString& caption) : Control(parent, new CheckWidget) {
    auto* b = box();
    // clicked comes from user clicks, not from setCheckState, so setValue has to fire onClick
    // itself and the event never runs twice. A click cannot end in the greyed state, hence only 0
    // or 1 here.
    QObject::connect(b, &QCheckBox::clicked, b, [this] {
        value_ = box()->checkState() == Qt::Unchecked ? 0 : 1;
        guardHandler([&] { fire(onClick); });
    });
    setCaption(caption);
}

QCheckBox* CheckBox::box() const {
    return static_cast<QCheckBox*>(widget());
}

void CheckBox::setCaption(const QString& caption) {
    caption_ = caption;
    box()->setText(caption);
}

void CheckBox::setValue(int value) {
    if (value < -32768 || value > 32767) raiseError(380);
    // Anything other than 0 and 2 counts as ticked: -1 and 5 both become 1. The comparison below
    // uses this reduced value, so setting 5 on a ticked box fires nothing.
    const int v = value == 0 ? 0 : value == 2 ? 2 : 1;
    if (v == value_) return;
    value_ = v;
    box()->setCheckState(stateOf(v));
    fire(onClick);
}

void CheckBox::setAlignment(int alignment) {
    alignment_ = alignment;
    // Right-justified: the caption stands left of the box.
    box()->setLayoutDirection(alignment == AlignRight ? Qt::RightToLeft : Qt::LeftToRight);
}

// ---------------------------------------------------------------- OptionButton

OptionButton::OptionButton(Parent parent, const QString& caption) : Control(parent, new OptionWidget) {
    auto* b = button();
    // With Qt's own exclusivity on, siblings would be unchecked without their value_ following,
    // and a chosen option could not be cleared from code.
    b->setAutoExclusive(false);
    QObject::connect(b, &QRadioButton::clicked, b, [this] {
        if (value_) return; // already chosen: nothing happens
        value_ = true;
        // Siblings are cleared before onClick runs, so the handler finds just this option chosen.
        clearSiblings();
        guardHandler([&] { fire(onClick); });
    });
    setCaption(caption);
}

QRadioButton* OptionButton::button() const {
    return static_cast<QRadioButton*>(widget());
}

void OptionButton::setCaption(const QString& caption) {
    caption_ = caption;
    button()->setText(caption);
}

void OptionButton::setValue(bool on) {
    if (on == value_) return;
    value_ = on;
    button()->setChecked(on);
    if (!on) return; // clearing an option runs nothing
    clearSiblings();
    fire(onClick);
}

// The group is the set of option buttons that are direct children of the same parent widget. The
// others are cleared silently: setChecked does not emit clicked, and no onClick is fired for them.
void OptionButton::clearSiblings() {
    QWidget* parent = widget()->parentWidget();
    if (!parent) return;
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QRadioButton*>(o);
        if (!w || w == widget()) continue;
        if (auto* other = dynamic_cast<OptionButton*>(Control::of(w)); other && other->value_) {
            other->value_ = false;
            w->setChecked(false);
        }
    }
}

void OptionButton::setAlignment(int alignment) {
    alignment_ = alignment;
    button()->setLayoutDirection(alignment == AlignRight ? Qt::RightToLeft : Qt::LeftToRight);
}

// ---------------------------------------------------------------- CommandButton

CommandButton::CommandButton(Parent parent, const QString& caption) : Control(parent, new QPushButton) {
    auto* b = button();
    // In a dialog, an auto-default button would take over the Enter key on getting focus; only
    // setDefault should decide that.
    b->setAutoDefault(false);
    QObject::connect(b, &QPushButton::clicked, b, [this](bool checked) {
        if (toggle_) value_ = checked;
        guardHandler([&] { fire(onClick); });
    });
    setCaption(caption);
}

QPushButton* CommandButton::button() const {
    return static_cast<QPushButton*>(widget());
}

void CommandButton::setCaption(const QString& caption) {
    caption_ = caption;
    button()->setText(caption);
}

// Does from code what a user click does. A toggle button flips first, so onClick sees the new
// value_; setChecked emits no clicked signal, so the event fires once.
void CommandButton::click() {
    if (toggle_) {
        value_ = !value_;
        button()->setChecked(value_);
    }
    fire(onClick);
}

void CommandButton::setValue(bool on) {
    if (!toggle_) {
        // Pressing from code: Click runs, the button does not stay down.
        if (on) fire(onClick);
        return;
    }
    if (on == value_) return;
    value_ = on;
    button()->setChecked(on);
    fire(onClick);
}

void CommandButton::setToggle(bool on) {
    toggle_ = on;
    // Must come before setChecked, which Qt ignores on a button that is not checkable. Switching
    // the mode fires no onClick, even when it releases a pressed button.
    button()->setCheckable(on);
    if (!on) value_ = false;
    button()->setChecked(value_);
}

void CommandButton::setDefault(bool on) {
    default_ = on;
    button()->setDefault(on);
}

void CommandButton::setCancel(bool on) {
    cancel_ = on;
}

void CommandButton::setPicture(const QPixmap& picture) {
    picture_ = picture;
    button()->setIcon(QIcon(picture));
    // Without this the icon would be limited to the style's default icon size and a larger picture
    // would be shrunk.
    button()->setIconSize(picture.size());
}

// ---------------------------------------------------------------- ScrollBar

ScrollBar::ScrollBar(Parent parent, int orientation)
    : Control(parent, new QScrollBar(orientation == Vertical ? Qt::Vertical : Qt::Horizontal)),
      orientation_(orientation) {
    auto* b = bar();
    // Runs before the signals are connected, so setting up the range raises no events.
    applyRange();
    QObject::connect(b, &QScrollBar::valueChanged, b,
                     [this](int p) { guardHandler([&] { widgetMoved(p); }); });
    QObject::connect(b, &QScrollBar::sliderReleased, b, [this] { guardHandler([&] { dragEnded(); }); });
}

QScrollBar* ScrollBar::bar() const {
    return static_cast<QScrollBar*>(widget());
}

// The widget always counts up from 0; Min above Max counts down.
int ScrollBar::toWidget(int value) const {
    // With min_ 10 and max_ 0, value 7 sits at position 3, and fromWidget(3) gives 7 again.
    return min_ <= max_ ? value - min_ : min_ - value;
}
int ScrollBar::fromWidget(int position) const {
    return min_ <= max_ ? min_ + position : min_ - position;
}

void ScrollBar::applyRange() {
    auto* b = bar();
    // setRange and setValue can both emit valueChanged. The flag makes widgetMoved ignore that, so
    // value_ is not overwritten and no event fires while the widget is being brought in line.
    settingValue_ = true;
    b->setRange(0, std::abs(max_ - min_));
    b->setSingleStep(smallChange_);
    b->setPageStep(largeChange_);
    b->setValue(toWidget(value_));
    settingValue_ = false;
}

void ScrollBar::setMin(int value) {
    min_ = value;
    const int lo = std::min(min_, max_), hi = std::max(min_, max_);
    // The bounds are sorted first because std::clamp needs lo <= hi, while min_ may lie above
    // max_.
    const int v = std::clamp(value_, lo, hi);
    applyRange();
    // A value left outside the new range moves inside, which is a change.
    if (v != value_) setValue(v);
}

void ScrollBar::setMax(int value) {
    max_ = value;
    const int lo = std::min(min_, max_), hi = std::max(min_, max_);
    const int v = std::clamp(value_, lo, hi);
    applyRange();
    // With a range of 0 to 100 and value 80, setMax(50) gives v = 50. The new max_ is already
    // stored, so setValue accepts 50 and fires onChange once. A value still inside the range fires
    // nothing.
    if (v != value_) setValue(v);
}

void ScrollBar::setSmallChange(int value) {
    if (value < 1) raiseError(380);
    smallChange_ = value;
    applyRange();
}

void ScrollBar::setLargeChange(int value) {
    if (value < 1) raiseError(380);
    largeChange_ = value;
    applyRange();
}

void ScrollBar::setValue(int value) {
    // Either end may be the larger one, so the check uses the sorted bounds.
    if (value < std::min(min_, max_) || value > std::max(min_, max_)) raiseError(380);
    if (value == value_) return;
    value_ = value;
    // Records that onChange has covered this value, so dragEnded does not report it again.
    lastChangeValue_ = value;
    settingValue_ = true;
    bar()->setValue(toWidget(value));
    settingValue_ = false;
    fire(onChange);
}

// Handles moves made by the user. While the slider is held, each new value fires onScroll and
// leaves lastChangeValue_ alone; arrow, page and other moves fire onChange at once.
void ScrollBar::widgetMoved(int position) {
    if (settingValue_) return;
    const int v = fromWidget(position);
    if (v == value_) return;
    value_ = v;
    if (bar()->isSliderDown()) {
        fire(onScroll);
    } else {
        lastChangeValue_ = v;
        fire(onChange);
    }
}

void ScrollBar::dragEnded() {
    // Dragging from 10 to 30 leaves lastChangeValue_ at 10, so the release fires a single
    // onChange. Dragging away and back to 10 fires none.
    if (value_ == lastChangeValue_) return;
    lastChangeValue_ = value_;
    fire(onChange);
}

} // namespace platform
