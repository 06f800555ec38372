// The control base: properties kept in twips and &HBBGGRR colours, and one
// event filter that turns the widget's mouse, key and focus events into the
// handlers. Also the caption controls: label, 3-D panel, frame.
#include "platform/Controls.h"

#include "platform/Errors.h"
#include "platform/Geometry.h"
#include "platform/Hints.h"
#include "platform/Windows.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEnterEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace platform {

namespace {

// Key of the dynamic property that links a widget back to its Control: attach writes it,
// Control::of reads it and detach clears it.
const char* const ControlProperty = "xvkControl";

// While the program enables, disables, shows or hides a control, the focus
// moves that this causes run no handler.
int quietFocus = 0;
// A counter rather than a flag, so that one quiet scope inside another does not end the outer one
// early. The destructor also lowers it when an error unwinds the scope.
struct QuietFocus {
    QuietFocus() { ++quietFocus; }
    ~QuietFocus() { --quietFocus; }
};

// The bits add up: Shift and Ctrl held together give 1 | 2 = 3.
int shiftOf(Qt::KeyboardModifiers m) {
    int s = 0;
    if (m & Qt::ShiftModifier) s |= ShiftMask;
    if (m & Qt::ControlModifier) s |= CtrlMask;
    if (m & Qt::AltModifier) s |= AltMask;
    return s;
}

// One button, for press and release; a button the old platform has no number for gives 0. Mouse
// moves use buttonsOf instead, where left and right held together give 1 | 2 = 3.
int buttonOf(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton:
        return LeftButton;
    case Qt::RightButton:
        return RightButton;
    case Qt::MiddleButton:
        return MiddleButton;
    default:
        return 0;
    }
}

int buttonsOf(Qt::MouseButtons b) {
    int r = 0;
    if (b & Qt::LeftButton) r |= LeftButton;
    if (b & Qt::RightButton) r |= RightButton;
    if (b & Qt::MiddleButton) r |= MiddleButton;
    return r;
}

} // namespace

// The key code of the old platform for a Qt key (0 when it has none).
int keyCodeOf(int qtKey) {
    // For digits and letters Qt's key values are the ASCII codes of the digit or capital letter
    // (Key_A is 65), so they pass through unchanged.
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
        return qtKey;
    // The function keys run in sequence in both numberings: F5 gives 112 + 4 = 116.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return KeyF1 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Backspace:
        return KeyBack;
    case Qt::Key_Tab:
        return KeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return KeyReturn;
    case Qt::Key_Shift:
        return KeyShift;
    case Qt::Key_Control:
        return KeyControl;
    case Qt::Key_Alt:
        return KeyMenu;
    case Qt::Key_Escape:
        return KeyEscape;
    case Qt::Key_Space:
        return KeySpace;
    case Qt::Key_PageUp:
        return KeyPageUp;
    case Qt::Key_PageDown:
        return KeyPageDown;
    case Qt::Key_End:
        return KeyEnd;
    case Qt::Key_Home:
        return KeyHome;
    case Qt::Key_Left:
        return KeyLeft;
    case Qt::Key_Up:
        return KeyUp;
    case Qt::Key_Right:
        return KeyRight;
    case Qt::Key_Down:
        return KeyDown;
    case Qt::Key_Insert:
        return KeyInsert;
    case Qt::Key_Delete:
        return KeyDelete;
    default:
        return 0;
    }
}

// The character code a key press delivers to KeyPress (0: none).
int keyAsciiOf(const QKeyEvent* e) {
    // These keys are decided by key, before the event's text is looked at. Tab gives 0, so it goes
    // to the widget without running KeyPress.
    switch (e->key()) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Tab:
        return 0;
    default:
        break;
    }
    const QString t = e->text();
    if (t.isEmpty()) return 0;
    const char16_t c = t.at(0).unicode();
    // Control characters count only while Ctrl is held: Ctrl+B arrives as the text character 2 and
    // is delivered as 2. Without Ctrl such a character is no typed character and gives 0.
    if (c < 32 && !(e->modifiers() & Qt::ControlModifier)) return 0;
    return int(c);
}

// Compares with the platform's standard key bindings instead of fixed key codes, so every binding
// the platform has for a command is recognised.
bool isEditingCommand(const QKeyEvent* e) {
    for (auto k : {QKeySequence::Paste, QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Undo,
                   QKeySequence::Redo, QKeySequence::SelectAll})
        if (e->matches(k)) return true;
    return false;
}

// One filter per control: mouse, keys, focus and hover hints.
class ControlEventFilter : public QObject {
public:
    // The filter is a child of the widget and dies with it. control_ is a plain pointer, which is
    // why Control::detach removes the filter before the control goes away.
    ControlEventFilter(Control* c, QObject* parent) : QObject(parent), control_(c) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        // An error in a handler the user's action ran must not reach the
        // event queue.
        bool eaten = false;
        // If a handler raises an error, the assignment never happens: eaten stays false and the
        // event goes on to the widget as usual.
        guardHandler([&] { eaten = handle(watched, event); });
        return eaten;
    }
    bool handle(QObject* watched, QEvent* event);
    Control* control_;
    // True only while a replacement key press is being delivered, so that it is not filtered a
    // second time.
    bool replaying_ = false;
};

// Returns true to keep the event from the widget. It first brings the widget up to date for events
// that show or use it, then translates the event and runs the matching handler.
bool ControlEventFilter::handle(QObject* watched, QEvent* event) {
    Control& c = *control_;
    QWidget* w = qobject_cast<QWidget*>(watched);
    if (!w || !c.widget()) return false;
    // Coordinates relative to the control, also for events of a viewport.
    auto local = [&](QPointF p) { return c.mousePosition(w->mapTo(c.widget(), p)); };
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Paint:
    case QEvent::FocusIn:
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::ContextMenu:
        // What was set while the widget could not be seen goes in first.
        c.catchUp();
        break;
    default:
        break;
    }
    switch (event->type()) {
    case QEvent::Enter: {
        auto* e = static_cast<QEnterEvent*>(event);
        // Entering counts as a mouse move with no button down, so a hint and a MouseMove come even
        // if the pointer then rests.
        showHint(c);
        const QPointF p = local(e->position());
        Control::fire(c.onMouseMove, 0, shiftOf(QGuiApplication::keyboardModifiers()), float(p.x()),
                      float(p.y()));
        return false;
    }
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        showHint(c);
        const QPointF p = local(e->position());
        Control::fire(c.onMouseMove, buttonsOf(e->buttons()), shiftOf(e->modifiers()), float(p.x()),
                      float(p.y()));
        return false;
    }
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        // Comes before onMouseDown, so a subclass can record its state before a handler changes
        // it.
        c.userAction(true);
        c.pressed_ = e->button() == Qt::LeftButton;
        const QPointF p = local(e->position());
        Control::fire(c.onMouseDown, buttonOf(e->button()), shiftOf(e->modifiers()), float(p.x()),
                      float(p.y()));
        return false;
    }
    case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(event);
        const QPointF p = local(e->position());
        Control::fire(c.onMouseUp, buttonOf(e->button()), shiftOf(e->modifiers()), float(p.x()),
                      float(p.y()));
        // A click is a left press and a left release with the pointer still inside the control.
        // The flag is taken and cleared before onClick runs, so a handler that causes further
        // mouse events starts from a clean state.
        const bool wasPressed = c.pressed_;
        c.pressed_ = false;
        if (wasPressed && e->button() == Qt::LeftButton && !c.handlesOwnClick() &&
            c.widget()->rect().contains(w->mapTo(c.widget(), e->position().toPoint())))
            Control::fire(c.onClick);
        return false;
    }
    // This does not set pressed_, so the release that ends a double click runs MouseUp but no
    // second Click. The sequence is MouseDown, MouseUp, Click, DblClick, MouseUp.
    case QEvent::MouseButtonDblClick:
        Control::fire(c.onDblClick);
        return false;
    case QEvent::FocusIn:
        // focusMoved runs even while quietFocus is set; only the handler is held back. On gaining
        // focus it comes before the handler, so GotFocus already finds the subclass's state up to
        // date.
        c.focusMoved(true, static_cast<QFocusEvent*>(event)->reason());
        if (!quietFocus) Control::fire(c.onGotFocus);
        return false;
    case QEvent::FocusOut:
        // After LostFocus: a check on leaving still puts back the text from
        // before the edit.
        if (!quietFocus) Control::fire(c.onLostFocus);
        c.focusMoved(false, static_cast<QFocusEvent*>(event)->reason());
        return false;
    case QEvent::KeyPress: {
        // The replacement sent below passes through this same filter. Letting it by untouched
        // keeps KeyPress from running again on the character it has just produced.
        if (replaying_) return false;
        c.userAction(false);
        auto* e = static_cast<QKeyEvent*>(event);
        // The form sees the key before the control's own handlers and can eat it.
        if (Form* f = c.form(); f && f->previewKey(e)) return true;
        int code = keyCodeOf(e->key());
        // The handler gets the code by reference and eats the key by setting it to 0. A key
        // without an old code skips KeyDown but can still reach KeyPress below, as an accented
        // letter does.
        if (code && c.onKeyDown) {
            c.onKeyDown(code, shiftOf(e->modifiers()));
            if (code == 0) return true;
        }
        // Copy, cut, paste, undo and select all are commands, not characters:
        // the editor carries them out (a paste through the box's own check).
        if (isEditingCommand(e)) return false;
        int ascii = keyAsciiOf(e);
        // Keys that give no character, such as arrows and function keys, go straight to the
        // widget.
        if (!ascii) return false;
        const int before = ascii;
        if (c.filterKeyPress(ascii)) return true;
        // Example: a handler that capitalises turns 97 ("a") into 65. A new press with the text
        // "A" is sent and the original is eaten, so one character goes in.
        if (ascii != before) {
            // The handler turned the key into another character: deliver that.
            const int key = ascii == 8 ? int(Qt::Key_Backspace) : ascii == 13 ? int(Qt::Key_Return) : 0;
            // Only backspace and return need a real key value, since editors act on the key there;
            // other characters are taken from the text. Ctrl is dropped so that the editor inserts
            // the character and does not read it as a shortcut.
            QKeyEvent replacement(QEvent::KeyPress, key, e->modifiers() & ~Qt::ControlModifier,
                                  QString(QChar(char16_t(ascii))));
            replaying_ = true;
            // sendEvent delivers before it returns, so the event may live on the stack and
            // replaying_ covers just this delivery.
            QCoreApplication::sendEvent(watched, &replacement);
            replaying_ = false;
            return true;
        }
        return false;
    }
    case QEvent::KeyRelease: {
        auto* e = static_cast<QKeyEvent*>(event);
        int code = keyCodeOf(e->key());
        if (code && c.onKeyUp) {
            c.onKeyUp(code, shiftOf(e->modifiers()));
            if (code == 0) return true;
        }
        return false;
    }
    default:
        return false;
    }
}

// Takes the widget the container has at this moment; a Parent kept across replaceWidget would
// still point to the old one.
Parent::Parent(Control& container) : widget(container.widget()) {}
Parent::Parent(Control* container) : widget(container ? container->widget() : nullptr) {}

// The parent is set first because attach needs it for the position and for deciding whether to
// show the widget. During this constructor the virtual calls in attach reach Control's own
// versions, so a subclass applies its own style afterwards, as Frame does.
Control::Control(Parent parent, QWidget* widget) {
    if (parent.widget) widget->setParent(parent.widget);
    attach(widget);
}

Control::~Control() {
    detach();
}

// Does nothing when the widget is already gone, for instance deleted along with its container.
// Otherwise the order matters: filter, property and signals are cut before the delete, because a
// widget being destroyed can still send events and signals.
void Control::detach() {
    if (!widget_) return;
    // Nothing the widget does while it goes may reach this control.
    if (filter_) {
        widget_->removeEventFilter(filter_);
        for (QWidget* child : widget_->findChildren<QWidget*>())
            child->removeEventFilter(filter_);
    }
    widget_->setProperty(ControlProperty, QVariant());
    QObject::disconnect(widget_, nullptr, nullptr, nullptr);
    for (QObject* child : widget_->findChildren<QObject*>())
        QObject::disconnect(child, nullptr, nullptr, nullptr);
    // This deletes the child widgets too, including those of controls placed on this one. Their
    // widget_ pointers turn null by themselves, so their own detach later returns at once.
    delete widget_.data();
}

// Pushes every stored property into the widget. The fields of the control are the master copy,
// which is what lets replaceWidget swap widgets without losing a setting.
void Control::attach(QWidget* widget) {
    widget_ = widget;
    // Stored as a void pointer made from a Control*, so it must be cast back to exactly Control*,
    // as Control::of does, and not directly to a subclass.
    widget->setProperty(ControlProperty, QVariant::fromValue<void*>(this));
    widget->setObjectName(name_);
    auto* filter = new ControlEventFilter(this, widget);
    filter_ = filter;
    widget->installEventFilter(filter);
    widget->setMouseTracking(true);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
        // In a scroll area the viewport receives the mouse events, so it needs the filter as well.
        // The filter maps its coordinates back to the control.
        area->viewport()->installEventFilter(filter);
        area->viewport()->setMouseTracking(true);
    }
    widget->setEnabled(enabled_);
    widget->setToolTip(toolTip_);
    applyFont();
    applyStyle();
    applyGeometry();
    // A widget without a parent would open as a window of its own, so the visible flag is only
    // stored for it.
    if (widget->parentWidget()) widget->setVisible(visible_);
}

// The parent has to be read before detach deletes the old widget. Only the control's own
// properties carry over: child widgets of the old widget are deleted with it, and sub-widgets
// passed to watch must be passed again.
void Control::replaceWidget(QWidget* widget) {
    QWidget* parent = widget_ ? widget_->parentWidget() : nullptr;
    detach();
    if (parent) widget->setParent(parent);
    attach(widget);
}

void Control::watch(QWidget* child) {
    if (!filter_) return;
    child->installEventFilter(filter_);
    child->setMouseTracking(true);
}

// Looks at this widget only and does not climb to its parents. A widget without the property gives
// an invalid QVariant, which converts to nullptr.
Control* Control::of(const QWidget* widget) {
    if (!widget) return nullptr;
    return static_cast<Control*>(widget->property(ControlProperty).value<void*>());
}

Form* Control::form() const {
    for (QWidget* w = widget_; w; w = w->parentWidget())
        if (auto* f = qobject_cast<Form*>(w)) return f;
    return nullptr;
}

void Control::setName(const QString& name) {
    name_ = name;
    if (widget_) widget_->setObjectName(name);
}

// A tag that yields no tip leaves the present tooltip alone.
void Control::setTag(const QString& tag) {
    tag_ = tag;
    const QString tip = tooltipFromTag(tag);
    if (!tip.isEmpty()) setToolTipText(tip);
}

void Control::setToolTipText(const QString& text) {
    toolTip_ = text;
    if (widget_) widget_->setToolTip(text);
}

// Disabling the focused widget moves the focus within the call, so the quiet scope must be open
// before it and last until it returns.
void Control::setEnabled(bool on) {
    enabled_ = on;
    QuietFocus quiet;
    if (widget_) widget_->setEnabled(on);
}

void Control::setVisible(bool on) {
    visible_ = on;
    QuietFocus quiet;
    if (widget_ && widget_->parentWidget()) widget_->setVisible(on);
}

// The single setters all go through the four-argument move, so the size check and the placing of
// the widget happen in one place.
void Control::setLeft(int twips) {
    move(twips, top_, width_, height_);
}
void Control::setTop(int twips) {
    move(left_, twips, width_, height_);
}
void Control::setWidth(int twips) {
    move(left_, top_, twips, height_);
}
void Control::setHeight(int twips) {
    move(left_, top_, width_, twips);
}
void Control::move(int left, int top) {
    move(left, top, width_, height_);
}

void Control::move(int left, int top, int width, int height) {
    // A negative size is an invalid property value, as before.
    if (width < 0 || height < 0) raiseError(380);
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    applyGeometry();
}

// The twips are converted to pixels on the way to the widget and never read back, so repeated
// moves do not pile up rounding errors.
void Control::applyGeometry() {
    if (widget_)
        widget_->setGeometry(
            toPixels(left_, top_, width_, height_).translated(clientOrigin(widget_->parentWidget())));
}

QPointF Control::mousePosition(QPointF pixels) const {
    return QPointF(pixels.x() * TwipsPerPixel, pixels.y() * TwipsPerPixel);
}

// The net-pay window assigns its colour scheme after every recalculation;
// a colour that is already in force costs nothing.
void Control::setBackColor(OleColor color) {
    if (color == backColor_) return;
    backColor_ = color;
    restyle();
}

void Control::setForeColor(OleColor color) {
    if (color == foreColor_) return;
    foreColor_ = color;
    restyle();
}

// isVisible is also false when a container or the window is hidden. However many colours are set
// in that time, a single applyStyle follows when the widget is next shown or painted.
void Control::restyle() {
    if (widget_ && !widget_->isVisible()) {
        styleStale_ = true;
        return;
    }
    styleStale_ = false;
    applyStyle();
}

void Control::catchUp() {
    if (!styleStale_) return;
    // Cleared before applying. applyStyle requests a repaint, and the filter calls catchUp on each
    // paint, so a flag left set would keep the control repainting.
    styleStale_ = false;
    applyStyle();
}

// Setting the font a control already has changes nothing; the engine sets
// some on every recalculation.
void Control::setFontName(const QString& name) {
    if (name == fontName_) return;
    fontName_ = name;
    applyFont();
}
void Control::setFontSize(double points) {
    // Refused before it is stored; Qt accepts only point sizes above zero.
    if (points <= 0) raiseError(380);
    if (points == fontSize_) return;
    fontSize_ = points;
    applyFont();
}
void Control::setFontBold(bool on) {
    if (on == fontBold_) return;
    fontBold_ = on;
    applyFont();
}
void Control::setFontItalic(bool on) {
    if (on == fontItalic_) return;
    fontItalic_ = on;
    applyFont();
}
void Control::setFontUnderline(bool on) {
    if (on == fontUnderline_) return;
    fontUnderline_ = on;
    applyFont();
}

void Control::applyFont() {
    if (!widget_) return;
    QFont f(fontName_);
    f.setPointSizeF(fontSize_);
    f.setBold(fontBold_);
    f.setItalic(fontItalic_);
    f.setUnderline(fontUnderline_);
    widget_->setFont(f);
    // Direct children that are parts of this control take the font too. A child with a Control of
    // its own is skipped, because it keeps its own font settings.
    for (QWidget* child : widget_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!Control::of(child)) child->setFont(f);
    widget_->update();
}

void Control::applyStyle() {
    if (!widget_) return;
    styleStale_ = false;
    // Starts from the palette in force so that roles not set here, such as the highlight colours,
    // survive.
    QPalette pal = widget_->palette();
    const QColor back = toQColor(backColor_), fore = toQColor(foreColor_);
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        pal.setColor(role, back);
    // Setting a role without a group, as for the background above, covers the disabled state too.
    // Text is set only for the active and inactive groups, so a disabled control keeps the
    // palette's disabled text colour.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        pal.setColor(QPalette::Active, role, fore);
        pal.setColor(QPalette::Inactive, role, fore);
    }
    widget_->setPalette(pal);
    widget_->update();
}

// The changed code travels back through the reference: the caller compares it with the original to
// see whether a replacement must be sent. Without a handler nothing is eaten.
bool Control::filterKeyPress(int& keyAscii) {
    if (!onKeyPress) return false;
    onKeyPress(keyAscii);
    return keyAscii == 0;
}

void Control::setFocus() {
    // There is no quiet scope here, unlike in setEnabled and setVisible: a focus move asked for by
    // code does run the focus handlers.
    if (widget_) widget_->setFocus(Qt::OtherFocusReason);
}

bool Control::hasFocus() const {
    return widget_ && widget_->hasFocus();
}

void Control::refresh() {
    // repaint paints before it returns, so the new state shows even while a long calculation keeps
    // the event loop from running.
    if (widget_) widget_->repaint();
}

void Control::zOrder(int position) {
    if (!widget_) return;
    if (position == 0)
        widget_->raise();
    else
        widget_->lower();
}

[[noreturn]] void raiseMissingArrayElement() {
    raiseError(340);
}

// ---------------------------------------------------------------- Label

namespace {
// "&&" shows one ampersand, a single "&" marks the access key and is not
// shown. A carriage return, alone or before a line feed, starts a new line.
QString withoutMnemonic(const QString& caption) {
    // Example: "Save && &Close" becomes "Save & Close". At an ampersand the index moves on and the
    // next character is copied whatever it is, which covers both the doubled and the single form.
    QString r;
    r.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // An ampersand at the very end has nothing to mark and is shown.
        if (caption[i] == u'&' && i + 1 < caption.size()) {
            ++i;
        } else if (caption[i] == u'\r') {
            if (i + 1 < caption.size() && caption[i + 1] == u'\n') ++i;
            r += u'\n';
            continue;
        }
        r += caption[i];
    }
    return r;
}

Qt::Alignment horizontal(int alignment) {
    switch (alignment) {
    case AlignRight:
        return Qt::AlignRight;
    case AlignCenter:
        return Qt::AlignHCenter;
    default:
        return Qt::AlignLeft;
    }
}
} // namespace

Label::Label(Parent parent, const QString& caption) : Control(parent, new QLabel) {
    auto* l = static_cast<QLabel*>(widget());
    // Keeps Qt from reading a caption that contains tags as rich text.
    l->setTextFormat(Qt::PlainText);
    setForeColor(SysButtonText);
    setCaption(caption);
}

// The caption is stored and the label resized before onChange runs, so the handler sees the final
// state. It may set the caption again; the comparison ends the recursion once the text no longer
// changes.
void Label::setCaption(const QString& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    static_cast<QLabel*>(widget())->setText(withoutMnemonic(caption));
    if (autoSize_) fitSize();
    fire(onChange);
}

void Label::setAlignment(int alignment) {
    alignment_ = alignment;
    applyStyle();
}
void Label::setAutoSize(bool on) {
    autoSize_ = on;
    if (on) fitSize();
}
void Label::setWordWrap(bool on) {
    wordWrap_ = on;
    applyStyle();
}
void Label::setBackStyle(int style) {
    backStyle_ = style;
    applyStyle();
}
void Label::setBorderStyle(int style) {
    borderStyle_ = style;
    applyStyle();
}

// Writes all label settings afresh each time, so the setters only store their value and call this.
// The text is aligned to the top because a QLabel would otherwise centre it vertically.
void Label::applyStyle() {
    Control::applyStyle();
    auto* l = static_cast<QLabel*>(widget());
    if (!l) return;
    l->setAutoFillBackground(backStyle_ == 1);
    l->setAlignment(horizontal(alignment_) | Qt::AlignTop);
    l->setWordWrap(wordWrap_);
    l->setFrameStyle(borderStyle_ ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
}

// With word wrap the width stays as set and only the height follows the text; heightForWidth gives
// no positive value when it cannot tell, and the size hint's height is used then. Without wrap
// both sides follow the text.
void Label::fitSize() {
    auto* l = static_cast<QLabel*>(widget());
    const QSize s = l->sizeHint();
    if (wordWrap_)
        setHeight(toTwips(l->heightForWidth(toPixels(width())) > 0 ? l->heightForWidth(toPixels(width()))
                                                                   : s.height()));
    else
        move(left(), top(), toTwips(s.width()), toTwips(s.height()));
}

// ---------------------------------------------------------------- Panel3D

class PanelWidget : public QWidget {
public:
    explicit PanelWidget(Panel3D* p) : panel_(p) {}
    Panel3D* panel_;

protected:
    void paintEvent(QPaintEvent*) override {
        // detach clears the link before it deletes the widget, so a paint arriving that late stops
        // here and does not read the panel.
        Control* c = Control::of(this);
        if (!c) return;
        const Panel3D& p = *panel_;
        QPainter g(this);
        // This rectangle shrinks as each layer is drawn, and the later layers use what is left. A
        // 100 by 30 panel with an outline and a raised bevel of 2 goes to 98 by 28 and then 94 by
        // 24.
        QRect r = rect();
        g.fillRect(r, toQColor(p.backColor()));
        const QColor light = palette().color(QPalette::Light), dark = palette().color(QPalette::Dark);
        // Each pass draws a ring one pixel wide and moves inward. Swapping light and dark is the
        // only difference between raised and inset.
        auto bevel = [&](int kind) {
            if (kind == Panel3D::BevelNone) return;
            const QColor tl = kind == Panel3D::BevelRaised ? light : dark;
            const QColor br = kind == Panel3D::BevelRaised ? dark : light;
            for (int i = 0; i < p.bevelWidth(); ++i) {
                g.setPen(tl);
                g.drawLine(r.left(), r.top(), r.right(), r.top());
                g.drawLine(r.left(), r.top(), r.left(), r.bottom());
                g.setPen(br);
                g.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
                g.drawLine(r.right(), r.top(), r.right(), r.bottom());
                r.adjust(1, 1, -1, -1);
            }
        };
        if (p.outline()) {
            g.setPen(Qt::black);
            // A one-pixel pen draws a rectangle one pixel wider and higher than its size, hence
            // the -1 to stay inside.
            g.drawRect(r.adjusted(0, 0, -1, -1));
            r.adjust(1, 1, -1, -1);
        }
        bevel(p.bevelOuter());
        if (p.bevelInner() != Panel3D::BevelNone) {
            r.adjust(p.borderWidth(), p.borderWidth(), -p.borderWidth(), -p.borderWidth());
            bevel(p.bevelInner());
        }
        if (p.floodType() != 0 && p.floodPercent() > 0) {
            QRect f = r;
            // Multiplied before dividing, since whole-number division of 50 / 100 would give 0: a
            // width of 94 at 50 percent gives 4700 / 100 = 47.
            f.setWidth(r.width() * std::min(p.floodPercent(), 100) / 100);
            g.fillRect(f, toQColor(p.floodColor()));
        }
        if (!p.picture().isNull()) {
            // Centred at its own size, not scaled; a picture larger than the remaining area gets a
            // negative offset and runs over the edges. It covers the flood and lies under the
            // caption.
            const QPixmap& pic = p.picture();
            g.drawPixmap(r.left() + (r.width() - pic.width()) / 2, r.top() + (r.height() - pic.height()) / 2,
                         pic);
        }
        const int a = p.alignment();
        // The value is split by threes: the group gives the side, the remainder the height. For 7,
        // above 5 means centre and 7 % 3 = 1 means middle; for 5 it is right and 5 % 3 = 2,
        // bottom.
        Qt::Alignment al = a <= 2 ? Qt::AlignLeft : a <= 5 ? Qt::AlignRight : Qt::AlignHCenter;
        al |= (a % 3 == 0) ? Qt::AlignTop : (a % 3 == 1) ? Qt::AlignVCenter : Qt::AlignBottom;
        int flags = int(al);
        if (p.wordWrap()) flags |= Qt::TextWordWrap;
        // Uses the panel's own flag, so a panel in a disabled container keeps its fore colour.
        g.setPen(p.enabled() ? toQColor(p.foreColor()) : palette().color(QPalette::Disabled, QPalette::Text));
        g.setFont(font());
        g.drawText(r.adjusted(2, 0, -2, 0), flags, p.caption());
    }
};

// The panel's members do not exist yet when its address is handed to the widget, so PanelWidget's
// constructor may only store the pointer and not read from it.
Panel3D::Panel3D(Parent parent, const QString& caption) : Control(parent, new PanelWidget(this)) {
    setCaption(caption);
}

void Panel3D::setCaption(const QString& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    if (autoSize_) {
        const QFontMetrics fm(widget()->font());
        // Only the width follows the caption, with the bevel counted on both sides: a text of 80
        // pixels and a bevel of 1 give 80 + 6 + 2 = 88 pixels.
        setWidth(toTwips(fm.horizontalAdvance(caption) + 6 + 2 * bevelWidth_));
    }
    widget()->update();
    fire(onChange);
}

// These setters store the value and request a repaint, without comparing and without running a
// handler. update only schedules the paint, so several settings in a row are normally drawn
// together.
#define XVK_PANEL_SETTER(Setter, member, Type)                                                               \
    void Panel3D::Setter(Type v) {                                                                           \
        member = v;                                                                                          \
        widget()->update();                                                                                  \
    }
XVK_PANEL_SETTER(setAlignment, alignment_, int)
XVK_PANEL_SETTER(setBevelOuter, bevelOuter_, int)
XVK_PANEL_SETTER(setBevelInner, bevelInner_, int)
XVK_PANEL_SETTER(setBevelWidth, bevelWidth_, int)
XVK_PANEL_SETTER(setBorderWidth, borderWidth_, int)
XVK_PANEL_SETTER(setWordWrap, wordWrap_, bool)
XVK_PANEL_SETTER(setAutoSize, autoSize_, bool)
XVK_PANEL_SETTER(setOutline, outline_, bool)
XVK_PANEL_SETTER(setFloodType, floodType_, int)
XVK_PANEL_SETTER(setFloodColor, floodColor_, OleColor)
XVK_PANEL_SETTER(setPicture, picture_, const QPixmap&)
#undef XVK_PANEL_SETTER

void Panel3D::setFloodPercent(int percent) {
    if (percent < 0 || percent > 100) raiseError(380);
    floodPercent_ = percent;
    widget()->update();
}

// ---------------------------------------------------------------- Frame

Frame::Frame(Parent parent, const QString& caption) : Control(parent, new QGroupBox) {
    setCaption(caption);
    // Needed here because the base constructor could only reach Control's applyStyle, not the one
    // of Frame.
    applyStyle();
}

// The caption is kept even when there is no border and the title is empty, so it comes back when
// the border does.
void Frame::setCaption(const QString& caption) {
    caption_ = caption;
    static_cast<QGroupBox*>(widget())->setTitle(borderStyle_ ? caption : QString());
}

void Frame::setBorderStyle(int style) {
    borderStyle_ = style;
    // Sets the title again under the new style, so borderStyle_ must already hold the new value.
    setCaption(caption_);
    applyStyle();
}

void Frame::applyStyle() {
    Control::applyStyle();
    auto* g = static_cast<QGroupBox*>(widget());
    if (!g) return;
    g->setAutoFillBackground(true);
    g->setFlat(borderStyle_ == 0);
    // A flat group box still draws a line along its top in most styles; the style sheet takes that
    // away. The empty sheet brings the normal frame back.
    g->setStyleSheet(borderStyle_ ? QString() : QStringLiteral("QGroupBox { border: none; }"));
}

} // namespace platform
