#pragma once
// The controls of the windows: thin classes on Qt widgets with the old
// platform's properties and events.
//
// The contract every window relies on: setting Value, Text, Caption or
// ListIndex from code runs the control's Change or Click handler at once,
// before the setter returns; setting the value the control already has runs
// nothing; Enabled, Visible, colours, fonts and position never run a handler.
// A handler may set its own control again. The user's typing and clicking run
// the same handlers, exactly once.
//
// Positions and sizes are twips relative to the container; colours are
// &HBBGGRR integers (see Colors.h); font sizes are points.
#include "platform/Colors.h"

#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QLineEdit;
class QPlainTextEdit;
class QCheckBox;
class QRadioButton;
class QComboBox;
class QListWidget;
class QScrollBar;
class QPushButton;
class QTabBar;
class QTableWidget;
class QImage;

namespace platform {

class Control;
class Form;

// The widget a control is placed on: a form, or a container control (frame,
// panel, picture box, a page of a tab strip).
struct Parent {
    QWidget* widget = nullptr;
    Parent() = default;
    Parent(QWidget* w) : widget(w) {}
    Parent(Control& container);
    Parent(Control* container);
};

// Mouse buttons and shift state as the handlers receive them.
enum MouseButton : int { LeftButton = 1, RightButton = 2, MiddleButton = 4 };
enum ShiftState : int { ShiftMask = 1, CtrlMask = 2, AltMask = 4 };

// Key codes of KeyDown/KeyUp (the old platform's numbering).
enum KeyCode : int {
    KeyBack = 8,
    KeyTab = 9,
    KeyReturn = 13,
    KeyShift = 16,
    KeyControl = 17,
    KeyMenu = 18,
    KeyEscape = 27,
    KeySpace = 32,
    KeyPageUp = 33,
    KeyPageDown = 34,
    KeyEnd = 35,
    KeyHome = 36,
    KeyLeft = 37,
    KeyUp = 38,
    KeyRight = 39,
    KeyDown = 40,
    KeyInsert = 45,
    KeyDelete = 46,
    KeyNumpad0 = 96, // keypad digits: 96 ... 105
    KeyF1 = 112,     // F2 = 113 ... F12 = 123
};

// Alignment of labels and text boxes.
enum Alignment : int { AlignLeft = 0, AlignRight = 1, AlignCenter = 2 };

class Control {
public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    QWidget* widget() const { return widget_; }
    // The form the control sits on (nullptr while it has none).
    Form* form() const;

    QString name() const { return name_; }
    void setName(const QString& name);
    // Position in a control array, -1 for a single control.
    int index() const { return index_; }

    // A tag beginning "DBTTip:" also sets the tooltip to the rest of the tag.
    QString tag() const { return tag_; }
    void setTag(const QString& tag);
    QString toolTipText() const { return toolTip_; }
    void setToolTipText(const QString& text);
    // The sentence shown in the form's status panel while the mouse is over
    // the control (see Hints.h). Empty: nothing is written.
    QString hint() const { return hint_; }
    void setHint(const QString& sentence) { hint_ = sentence; }

    // The control's own flags, not whether its form is shown or enabled.
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool visible() const { return visible_; }
    void setVisible(bool on);

    // Twips relative to the container.
    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void setLeft(int twips);
    void setTop(int twips);
    void setWidth(int twips);
    void setHeight(int twips);
    void move(int left, int top);
    void move(int left, int top, int width, int height);

    OleColor backColor() const { return backColor_; }
    void setBackColor(OleColor color);
    OleColor foreColor() const { return foreColor_; }
    void setForeColor(OleColor color);

    QString fontName() const { return fontName_; }
    void setFontName(const QString& name);
    double fontSize() const { return fontSize_; }
    void setFontSize(double points);
    bool fontBold() const { return fontBold_; }
    void setFontBold(bool on);
    bool fontItalic() const { return fontItalic_; }
    void setFontItalic(bool on);
    bool fontUnderline() const { return fontUnderline_; }
    void setFontUnderline(bool on);

    void setFocus();
    bool hasFocus() const;
    void refresh();
    // 0 brings the control to the front, 1 sends it to the back.
    void zOrder(int position = 0);

    // Events common to most controls. x, y in twips within the control.
    std::function<void()> onClick;
    std::function<void()> onDblClick;
    std::function<void()> onGotFocus;
    std::function<void()> onLostFocus;
    std::function<void(int button, int shift, float x, float y)> onMouseDown;
    std::function<void(int button, int shift, float x, float y)> onMouseUp;
    std::function<void(int button, int shift, float x, float y)> onMouseMove;
    // A handler may change keyAscii to another character or to 0 (key eaten).
    std::function<void(int& keyAscii)> onKeyPress;
    // A handler may set keyCode to 0 (key eaten).
    std::function<void(int& keyCode, int shift)> onKeyDown;
    std::function<void(int& keyCode, int shift)> onKeyUp;

    // Internal: the control behind a widget (nullptr when none).
    static Control* of(const QWidget* widget);
    // Internal: set by ControlArray.
    void setIndex(int index) { index_ = index; }

protected:
    Control(Parent parent, QWidget* widget);
    // Replaces the widget (e.g. a text box turned multi-line), keeping every
    // property of the control.
    void replaceWidget(QWidget* widget);
    // Runs a handler if set. A run-time error of a handler run by a setter
    // reaches the code that set the value; one run by the user's action is
    // reported by the event guard (guardHandler) and goes no further.
    template <class F, class... A> static void fire(const F& handler, A&&... args) {
        if (handler) handler(std::forward<A>(args)...);
    }
    // Applies font and colours to the widget; controls with their own painting
    // override to repaint.
    virtual void applyStyle();
    // Called for a key press before the widget sees it. Returns true when the
    // key was eaten. `replacement` is set when the handler changed keyAscii.
    bool filterKeyPress(int& keyAscii);
    // Routes a sub-widget's events (an editable combo's text field) to the handlers.
    void watch(QWidget* child);
    // Hook for subclasses that handle mouse clicks themselves (buttons).
    virtual bool handlesOwnClick() const { return false; }
    // The control took or lost the keyboard focus (handlers aside).
    virtual void focusMoved(bool in, Qt::FocusReason reason) {
        (void)in;
        (void)reason;
    }
    // The user pressed a key in the control, or a mouse button on it (click),
    // before the control's handlers and the widget see it.
    virtual void userAction(bool click) { (void)click; }
    // Mouse position (logical pixels in the widget) in the units the mouse
    // handlers receive: twips, or a picture box's own scale.
    virtual QPointF mousePosition(QPointF pixels) const;
    // Keeps the widget's geometry in step with the twips (lines override).
    virtual void applyGeometry();
    // Brings the widget up to date with what was set while it could not be
    // seen (see restyle); runs before the widget is shown, painted or used.
    virtual void catchUp();
    // Applies the colours now, or, while the widget cannot be seen, when it
    // is next shown or painted: a hidden window driven many times a second
    // would spend most of its time in palettes nobody sees.
    void restyle();

private:
    friend class ControlEventFilter;
    friend class Form;
    void attach(QWidget* widget);
    void detach();
    void applyFont();

    QPointer<QWidget> widget_;
    QString name_;
    int index_ = -1;
    QString tag_, toolTip_, hint_;
    bool enabled_ = true, visible_ = true;
    int left_ = 0, top_ = 0, width_ = 1200, height_ = 375;
    OleColor backColor_ = SysButtonFace, foreColor_ = SysButtonText;
    QString fontName_ = QStringLiteral("MS Sans Serif");
    double fontSize_ = 8.25;
    bool fontBold_ = false, fontItalic_ = false, fontUnderline_ = false;
    bool pressed_ = false;
    bool styleStale_ = false;
    QPointer<QObject> filter_;
};

// Label: a caption. Change runs when the caption changes.
class Label : public Control {
public:
    explicit Label(Parent parent = {}, const QString& caption = {});
    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    int alignment() const { return alignment_; }
    void setAlignment(int alignment);
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);
    // 0 transparent, 1 opaque.
    int backStyle() const { return backStyle_; }
    void setBackStyle(int style);
    // 0 none, 1 fixed single.
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);

    std::function<void()> onChange;

protected:
    void applyStyle() override;

private:
    void fitSize();
    QString caption_;
    int alignment_ = AlignLeft, backStyle_ = 1, borderStyle_ = 0;
    bool autoSize_ = false, wordWrap_ = false;
};

// 3-D panel: a caption in a bevelled box; also a container.
class Panel3D : public Control {
public:
    // Caption alignment: 0-2 left top/middle/bottom, 3-5 right, 6-8 centre.
    enum PanelAlignment : int {
        LeftTop = 0,
        LeftMiddle = 1,
        LeftBottom = 2,
        RightTop = 3,
        RightMiddle = 4,
        RightBottom = 5,
        CenterTop = 6,
        CenterMiddle = 7,
        CenterBottom = 8
    };
    // Bevels: 0 none, 1 inset, 2 raised.
    enum Bevel : int { BevelNone = 0, BevelInset = 1, BevelRaised = 2 };

    explicit Panel3D(Parent parent = {}, const QString& caption = {});
    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    int alignment() const { return alignment_; }
    void setAlignment(int alignment);
    int bevelOuter() const { return bevelOuter_; }
    void setBevelOuter(int bevel);
    int bevelInner() const { return bevelInner_; }
    void setBevelInner(int bevel);
    int bevelWidth() const { return bevelWidth_; }
    void setBevelWidth(int pixels);
    // Pixels between the outer and the inner bevel.
    int borderWidth() const { return borderWidth_; }
    void setBorderWidth(int pixels);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    // A thin black outline around the panel.
    bool outline() const { return outline_; }
    void setOutline(bool on);
    // Progress flood: 0 none, 1 left to right; percent 0-100.
    int floodType() const { return floodType_; }
    void setFloodType(int type);
    int floodPercent() const { return floodPercent_; }
    void setFloodPercent(int percent);
    OleColor floodColor() const { return floodColor_; }
    void setFloodColor(OleColor color);
    QPixmap picture() const { return picture_; }
    void setPicture(const QPixmap& picture);

    std::function<void()> onChange;

private:
    friend class PanelWidget;
    QString caption_;
    int alignment_ = CenterMiddle, bevelOuter_ = BevelRaised, bevelInner_ = BevelNone;
    int bevelWidth_ = 1, borderWidth_ = 0, floodType_ = 0, floodPercent_ = 0;
    OleColor floodColor_ = ColorBlue;
    bool wordWrap_ = false, autoSize_ = false, outline_ = false;
    QPixmap picture_;
};

// Frame with a caption; a container.
class Frame : public Control {
public:
    explicit Frame(Parent parent = {}, const QString& caption = {});
    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    // 0 none (no line, no caption), 1 fixed single.
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);

protected:
    void applyStyle() override;

private:
    QString caption_;
    int borderStyle_ = 1;
};

// What a text box and an editable combo box share: the text in force when
// the user began an edit, and pastes and drops that pass the box's check.
class TextEntry : public Control {
public:
    virtual QString text() const = 0;
    virtual void setText(const QString& text) = 0;
    virtual void setSelStart(int start) = 0;
    virtual void setSelLength(int length) = 0;

    ~TextEntry() override;
    // The text the box had when the user began the edit in progress: when
    // the box took the focus or was clicked into, or when it was last set
    // from code. A refused entry puts it back.
    QString textBeforeEdit() const { return textBeforeEdit_; }
    // True while Change runs for what the user typed, pasted or dropped,
    // also for a text its handler sets in between.
    bool changedByUser() const { return userEditing_; }
    // Inserts `text` as the user's paste does: at the caret, in place of the
    // selection, through onPaste.
    virtual void paste(const QString& text);

    std::function<void()> onChange;
    // Text the user pastes or drops, before it goes in. The handler may
    // rewrite it, or set cancel to keep it out. Without a handler every
    // character must pass KeyPress unchanged, as if typed, or nothing goes in.
    std::function<void(QString& text, int& cancel)> onPaste;

protected:
    using Control::Control;
    // The single-line editor the user types into; nullptr when there is none.
    virtual QLineEdit* entryLine() const = 0;
    void focusMoved(bool in, Qt::FocusReason reason) override;
    void userAction(bool click) override;
    // Runs Change for what the user typed, pasted or dropped.
    void changeByUser();
    // A text set from code, or chosen from a list, is the one in force: a
    // refused entry comes back to it.
    void textInForce() {
        if (!userEditing_) textBeforeEdit_ = text();
    }

private:
    // The text in force is the one a refusal brings back from now on.
    void beginEdit();
    bool userEditing_ = false;
    QString textBeforeEdit_;
};

// Text box. Change runs on every change of the text, from code or typing.
class TextBox : public TextEntry {
public:
    explicit TextBox(Parent parent = {}, const QString& text = {});
    QString text() const override;
    void setText(const QString& text) override;
    int selStart() const;
    void setSelStart(int start) override;
    int selLength() const;
    void setSelLength(int length) override;
    QString selText() const;
    // Replaces the selection, as typing would (runs Change).
    void setSelText(const QString& text);
    // 0: no limit.
    int maxLength() const { return maxLength_; }
    void setMaxLength(int length);
    bool locked() const { return locked_; }
    void setLocked(bool on);
    bool multiLine() const { return multiLine_; }
    void setMultiLine(bool on);
    int alignment() const { return alignment_; }
    void setAlignment(int alignment);
    // 0 none, 1 fixed single.
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);
    // A character shown instead of each typed one (passwords); empty: none.
    QString passwordChar() const { return passwordChar_; }
    void setPasswordChar(const QString& c);
    // The grey hint an empty box shows; it is never the box's text.
    QString placeholderText() const { return placeholderText_; }
    void setPlaceholderText(const QString& hint);

    void paste(const QString& text) override;

protected:
    void applyStyle() override;
    void catchUp() override;
    QLineEdit* entryLine() const override { return line(); }

private:
    void build();
    void userEdited();
    void flushText();
    QLineEdit* line() const;
    QPlainTextEdit* plain() const;
    // While the box cannot be seen, a text set from code is kept here and
    // handed to the editor only when the box is shown or used: laying out
    // text nobody sees costs more than a whole recalculation.
    QString text_;
    bool textPending_ = false;
    int maxLength_ = 0, alignment_ = AlignLeft, borderStyle_ = 1;
    bool locked_ = false, multiLine_ = false;
    QString passwordChar_;
    QString placeholderText_;
    bool settingText_ = false;
};

// Check box. Value 0 unticked, 1 ticked, 2 greyed; any other non-zero value
// set from code means ticked. Click runs when the value changes.
class CheckBox : public Control {
public:
    explicit CheckBox(Parent parent = {}, const QString& caption = {});
    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    int value() const { return value_; }
    void setValue(int value);
    bool checked() const { return value_ == 1; }
    int alignment() const { return alignment_; }
    void setAlignment(int alignment);

protected:
    bool handlesOwnClick() const override { return true; }

private:
    QCheckBox* box() const;
    QString caption_;
    int value_ = 0, alignment_ = AlignLeft;
};

// Option button. The options of one container form a group: setting one true
// clears the others (without events) and runs Click for the one set.
class OptionButton : public Control {
public:
    explicit OptionButton(Parent parent = {}, const QString& caption = {});
    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    bool value() const { return value_; }
    void setValue(bool on);
    int alignment() const { return alignment_; }
    void setAlignment(int alignment);

protected:
    bool handlesOwnClick() const override { return true; }

private:
    QRadioButton* button() const;
    void clearSiblings();
    QString caption_;
    bool value_ = false;
    int alignment_ = AlignLeft;
};

// Combo box. Click runs when ListIndex changes (from code or choosing),
// Change when the text of an editable box is typed or set.
class ComboBox : public TextEntry {
public:
    // 0 drop-down combo (editable), 1 simple combo (editable), 2 drop-down list.
    enum Style : int { DropDownCombo = 0, SimpleCombo = 1, DropDownList = 2 };

    explicit ComboBox(Parent parent = {}, int style = DropDownCombo);
    int style() const { return style_; }
    void setStyle(int style);

    // Index -1 appends. NewIndex then holds the position.
    void addItem(const QString& item, int index = -1);
    void removeItem(int index);
    void clear();
    int listCount() const;
    QString list(int index) const;
    void setList(int index, const QString& item);
    int itemData(int index) const;
    void setItemData(int index, int data);
    int newIndex() const { return newIndex_; }
    bool sorted() const { return sorted_; }
    void setSorted(bool on);

    int listIndex() const;
    void setListIndex(int index);
    // The shown text. For a drop-down list setting the text chooses the item
    // of that text (error 383 when there is none).
    QString text() const override;
    void setText(const QString& text) override;
    int selStart() const;
    void setSelStart(int start) override;
    int selLength() const;
    void setSelLength(int length) override;
    bool locked() const { return locked_; }
    void setLocked(bool on);

    std::function<void()> onDropDown;

protected:
    bool handlesOwnClick() const override { return true; }
    QLineEdit* entryLine() const override;

private:
    QComboBox* box() const;
    void userChose(int index);
    void userEdited(const QString& text);
    int style_;
    int newIndex_ = -1;
    bool sorted_ = false, locked_ = false;
};

// List box. Click runs when ListIndex changes.
class ListBox : public Control {
public:
    explicit ListBox(Parent parent = {});
    void addItem(const QString& item, int index = -1);
    void removeItem(int index);
    void clear();
    int listCount() const;
    QString list(int index) const;
    void setList(int index, const QString& item);
    int itemData(int index) const;
    void setItemData(int index, int data);
    int newIndex() const { return newIndex_; }
    int listIndex() const;
    void setListIndex(int index);
    QString text() const;
    bool selected(int index) const;
    void setSelected(int index, bool on);
    // 0 single, 1 simple, 2 extended.
    int multiSelect() const { return multiSelect_; }
    void setMultiSelect(int mode);
    int selCount() const;
    int topIndex() const;
    void setTopIndex(int index);
    bool sorted() const { return sorted_; }
    void setSorted(bool on);

protected:
    bool handlesOwnClick() const override { return true; }

private:
    QListWidget* box() const;
    int newIndex_ = -1, multiSelect_ = 0;
    bool sorted_ = false;
    bool settingIndex_ = false;
};

// Scroll bar. Change runs when the value changes (code, arrows, page clicks,
// the end of a drag); Scroll runs while the thumb is dragged. Min may be above
// Max: the bar then counts downward.
class ScrollBar : public Control {
public:
    enum Orientation : int { Horizontal = 0, Vertical = 1 };
    explicit ScrollBar(Parent parent = {}, int orientation = Horizontal);
    int orientation() const { return orientation_; }
    int min() const { return min_; }
    void setMin(int value);
    int max() const { return max_; }
    void setMax(int value);
    int smallChange() const { return smallChange_; }
    void setSmallChange(int value);
    int largeChange() const { return largeChange_; }
    void setLargeChange(int value);
    int value() const { return value_; }
    // A value outside Min..Max raises error 380 (invalid property value).
    void setValue(int value);

    std::function<void()> onChange;
    std::function<void()> onScroll;

protected:
    bool handlesOwnClick() const override { return true; }

private:
    QScrollBar* bar() const;
    void applyRange();
    int toWidget(int value) const;
    int fromWidget(int position) const;
    void widgetMoved(int position);
    void dragEnded();
    int orientation_;
    int min_ = 0, max_ = 32767, smallChange_ = 1, largeChange_ = 1, value_ = 0;
    int lastChangeValue_ = 0;
    bool settingValue_ = false;
};

// Command button; as a toggle it stands for a ribbon button that stays down.
// click() and setValue(true) run Click as the user's click does.
class CommandButton : public Control {
public:
    explicit CommandButton(Parent parent = {}, const QString& caption = {});
    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    void click();
    // Plain button: setValue(true) runs Click, the value stays false.
    // Toggle: the down state; a change runs Click.
    bool value() const { return value_; }
    void setValue(bool on);
    bool toggle() const { return toggle_; }
    void setToggle(bool on);
    // Enter anywhere in the form presses the default button, Escape the cancel button.
    bool isDefault() const { return default_; }
    void setDefault(bool on);
    bool cancel() const { return cancel_; }
    void setCancel(bool on);
    QPixmap picture() const { return picture_; }
    void setPicture(const QPixmap& picture);

protected:
    bool handlesOwnClick() const override { return true; }

private:
    QPushButton* button() const;
    QString caption_;
    bool value_ = false, toggle_ = false, default_ = false, cancel_ = false;
    QPixmap picture_;
};

// Picture box: a persistent paint surface (what is drawn stays), a picture,
// a container. Drawing coordinates are twips unless a user scale is set.
class PictureBox : public Control {
public:
    explicit PictureBox(Parent parent = {});
    QPixmap picture() const { return picture_; }
    void setPicture(const QPixmap& picture);
    // Loads a picture file; an empty path clears the picture.
    bool loadPicture(const QString& path);
    // The drawing surface with the picture and everything drawn.
    QImage image() const;
    bool autoRedraw() const { return autoRedraw_; }
    void setAutoRedraw(bool on) { autoRedraw_ = on; }
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);

    // Clears the drawing (keeps the picture), current position to 0, 0.
    void cls();
    double currentX() const { return curX_; }
    void setCurrentX(double x) { curX_ = x; }
    double currentY() const { return curY_; }
    void setCurrentY(double y) { curY_ = y; }
    // Prints the text at the current position in the fore colour and moves
    // down one line (back to x 0).
    void print(const QString& text);
    double textWidth(const QString& text) const;
    double textHeight(const QString& text) const;
    int drawWidth() const { return drawWidth_; }
    void setDrawWidth(int pixels) { drawWidth_ = pixels < 1 ? 1 : pixels; }
    // Fill style: 0 solid, 1 transparent.
    int fillStyle() const { return fillStyle_; }
    void setFillStyle(int style) { fillStyle_ = style; }
    OleColor fillColor() const { return fillColor_; }
    void setFillColor(OleColor color) { fillColor_ = color; }
    // Line to (x2, y2), or a box when `box` is set (filled when `filled`).
    void line(double x1, double y1, double x2, double y2, OleColor color, bool box = false,
              bool filled = false);
    void line(double x1, double y1, double x2, double y2) { line(x1, y1, x2, y2, foreColor()); }
    void circle(double x, double y, double radius, OleColor color);
    void pset(double x, double y, OleColor color);
    // User scale: the inner area runs from (left, top) to (left + width, top + height).
    void scale(double left, double top, double width, double height);
    // Back to twips.
    void scaleTwips();
    double scaleWidth() const;
    double scaleHeight() const;

    std::function<void()> onPaint;

protected:
    QPointF mousePosition(QPointF pixels) const override;
    void applyGeometry() override;

private:
    friend class PictureWidget;
    QPointF toDevice(double x, double y) const;
    double toDeviceX(double w) const;
    double toDeviceY(double h) const;
    void ensureCanvas();
    QPixmap picture_;
    std::unique_ptr<QImage> canvas_;
    bool autoRedraw_ = false;
    int borderStyle_ = 1, drawWidth_ = 1, fillStyle_ = 1;
    OleColor fillColor_ = ColorBlack;
    double curX_ = 0, curY_ = 0;
    bool userScale_ = false;
    double scaleLeft_ = 0, scaleTop_ = 0, scaleWidth_ = 1, scaleHeight_ = 1;
};

// Line between two points (twips in the container).
class Line : public Control {
public:
    explicit Line(Parent parent = {});
    int x1() const { return x1_; }
    int y1() const { return y1_; }
    int x2() const { return x2_; }
    int y2() const { return y2_; }
    void setX1(int v);
    void setY1(int v);
    void setX2(int v);
    void setY2(int v);
    void setPoints(int x1, int y1, int x2, int y2);
    OleColor borderColor() const { return borderColor_; }
    void setBorderColor(OleColor color);
    int borderWidth() const { return borderWidth_; }
    void setBorderWidth(int pixels);

protected:
    void applyGeometry() override;

private:
    friend class LineWidget;
    void place();
    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    OleColor borderColor_ = SysWindowText;
    int borderWidth_ = 1;
};

// Shape: rectangle, square, oval, circle, rounded rectangle, rounded square.
class Shape : public Control {
public:
    enum Kind : int {
        Rectangle = 0,
        Square = 1,
        Oval = 2,
        Circle = 3,
        RoundedRectangle = 4,
        RoundedSquare = 5
    };
    explicit Shape(Parent parent = {});
    int shape() const { return shape_; }
    void setShape(int kind);
    OleColor borderColor() const { return borderColor_; }
    void setBorderColor(OleColor color);
    int borderWidth() const { return borderWidth_; }
    void setBorderWidth(int pixels);
    // 0 transparent, 1 opaque (back colour).
    int backStyle() const { return backStyle_; }
    void setBackStyle(int style);
    // 0 solid, 1 transparent.
    int fillStyle() const { return fillStyle_; }
    void setFillStyle(int style);
    OleColor fillColor() const { return fillColor_; }
    void setFillColor(OleColor color);

private:
    friend class ShapeWidget;
    int shape_ = Rectangle, backStyle_ = 0, fillStyle_ = 1, borderWidth_ = 1;
    OleColor borderColor_ = SysWindowText, fillColor_ = ColorBlack;
};

// Tab strip with pages; controls are placed on page(i). Click runs when the
// current tab changes; previousTab() tells the tab that was current before.
class TabStrip : public Control {
public:
    explicit TabStrip(Parent parent = {}, int tabs = 1);
    int tabs() const;
    void setTabs(int count);
    QString tabCaption(int index) const;
    void setTabCaption(int index, const QString& caption);
    bool tabEnabled(int index) const;
    void setTabEnabled(int index, bool on);
    bool tabVisible(int index) const;
    void setTabVisible(int index, bool on);
    int tab() const { return tab_; }
    void setTab(int index);
    int previousTab() const { return previous_; }
    // Controls on a page are placed in twips relative to the whole strip,
    // the tab row included.
    QWidget* page(int index) const;
    // Height of the tab row in twips.
    int tabHeight() const { return tabHeight_; }
    void setTabHeight(int twips);

protected:
    void applyGeometry() override;
    bool handlesOwnClick() const override { return true; }

private:
    QTabBar* bar() const;
    void layoutPages();
    void userChose(int index);
    std::vector<QWidget*> pages_;
    int tabHeight_ = 360;
    int tab_ = 0, previous_ = 0;
    bool settingTab_ = false;
};

// Grid of text cells with fixed (grey) rows and columns. Row/Col choose the
// current cell; text() is its text.
class Grid : public Control {
public:
    explicit Grid(Parent parent = {});
    int rows() const { return rows_; }
    void setRows(int rows);
    int cols() const { return cols_; }
    void setCols(int cols);
    int fixedRows() const { return fixedRows_; }
    void setFixedRows(int rows);
    int fixedCols() const { return fixedCols_; }
    void setFixedCols(int cols);
    int row() const { return row_; }
    void setRow(int row);
    int col() const { return col_; }
    void setCol(int col);
    QString text() const;
    void setText(const QString& text);
    QString textMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    // Twips.
    int colWidth(int col) const;
    void setColWidth(int col, int twips);
    int rowHeight(int row) const;
    void setRowHeight(int row, int twips);
    // 0 left, 1 right, 2 centre.
    int colAlignment(int col) const;
    void setColAlignment(int col, int alignment);
    // Alignment of the column's cells in the fixed rows; -1 (the default):
    // as the column's other cells.
    int fixedAlignment(int col) const;
    void setFixedAlignment(int col, int alignment);
    // Selects the block between two cells (inclusive), as dragging over it
    // would; the first cell becomes the current one. A click on the fixed
    // corner selects every cell that is not fixed, a click on a fixed cell
    // its whole row or column.
    void setSelection(int row1, int col1, int row2, int col2);
    // The selected block (inclusive), or the current cell.
    int selStartRow() const;
    int selEndRow() const;
    int selStartCol() const;
    int selEndCol() const;
    // The selected cells as text: tab between cells, CR LF between rows.
    QString clip() const;

    std::function<void()> onSelChange;

protected:
    bool handlesOwnClick() const override { return true; }

private:
    QTableWidget* table() const;
    void shape();
    int rows_ = 2, cols_ = 2, fixedRows_ = 1, fixedCols_ = 1, row_ = 1, col_ = 1;
    std::vector<int> colAlign_;
    std::vector<int> fixedAlign_;
    void fixedCellClicked(int row, int col);
};

// Control arrays: elements by index (gaps allowed), handlers with the index.
template <class T> class ControlArray {
public:
    ControlArray() = default;
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;

    // Creates element `index` on `parent` (the old platform's Load of an
    // array element). An existing element is returned as it is.
    template <class... A> T& add(int index, Parent parent, A&&... args) {
        auto it = items_.find(index);
        if (it != items_.end()) return *it->second;
        auto item = std::make_unique<T>(parent, std::forward<A>(args)...);
        T& ref = *item;
        items_.emplace(index, std::move(item));
        wire(ref, index);
        return ref;
    }
    void remove(int index) { items_.erase(index); }
    bool exists(int index) const { return items_.count(index) != 0; }
    // A missing index raises error 340 (control array element does not exist).
    T& operator[](int index) const { return at(index); }
    T& operator()(int index) const { return at(index); }
    T& at(int index) const;
    int count() const { return int(items_.size()); }
    int lbound() const { return items_.empty() ? 0 : items_.begin()->first; }
    int ubound() const { return items_.empty() ? -1 : items_.rbegin()->first; }
    std::vector<int> indexes() const {
        std::vector<int> r;
        for (auto& [i, _] : items_)
            r.push_back(i);
        return r;
    }
    template <class F> void forEach(F&& f) const {
        for (auto& [i, c] : items_)
            f(i, *c);
    }

    std::function<void(int)> onClick;
    std::function<void(int)> onDblClick;
    std::function<void(int)> onChange;
    std::function<void(int)> onScroll;
    std::function<void(int)> onGotFocus;
    std::function<void(int)> onLostFocus;
    std::function<void(int, int button, int shift, float x, float y)> onMouseDown;
    std::function<void(int, int button, int shift, float x, float y)> onMouseUp;
    std::function<void(int, int button, int shift, float x, float y)> onMouseMove;
    std::function<void(int, int& keyAscii)> onKeyPress;
    std::function<void(int, int& keyCode, int shift)> onKeyDown;

private:
    void wire(T& c, int i);
    std::map<int, std::unique_ptr<T>> items_;
};

[[noreturn]] void raiseMissingArrayElement();

template <class T> T& ControlArray<T>::at(int index) const {
    auto it = items_.find(index);
    if (it == items_.end()) raiseMissingArrayElement();
    return *it->second;
}

template <class T> void ControlArray<T>::wire(T& c, int i) {
    c.setIndex(i);
    c.onClick = [this, i] {
        if (onClick) onClick(i);
    };
    c.onDblClick = [this, i] {
        if (onDblClick) onDblClick(i);
    };
    c.onGotFocus = [this, i] {
        if (onGotFocus) onGotFocus(i);
    };
    c.onLostFocus = [this, i] {
        if (onLostFocus) onLostFocus(i);
    };
    c.onMouseDown = [this, i](int b, int s, float x, float y) {
        if (onMouseDown) onMouseDown(i, b, s, x, y);
    };
    c.onMouseUp = [this, i](int b, int s, float x, float y) {
        if (onMouseUp) onMouseUp(i, b, s, x, y);
    };
    c.onMouseMove = [this, i](int b, int s, float x, float y) {
        if (onMouseMove) onMouseMove(i, b, s, x, y);
    };
    c.onKeyPress = [this, i](int& k) {
        if (onKeyPress) onKeyPress(i, k);
    };
    c.onKeyDown = [this, i](int& k, int s) {
        if (onKeyDown) onKeyDown(i, k, s);
    };
    if constexpr (requires { c.onChange; }) {
        c.onChange = [this, i] {
            if (onChange) onChange(i);
        };
    }
    if constexpr (requires { c.onScroll; }) {
        c.onScroll = [this, i] {
            if (onScroll) onScroll(i);
        };
    }
}

} // namespace platform
