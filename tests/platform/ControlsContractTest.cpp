// The contract every window relies on: a value set from code runs the
// control's handler before the setter returns, an unchanged value runs
// nothing, appearance never runs a handler, and the user's input runs the
// same handlers exactly once.
#include "UserInput.h"
#include "support/ScriptedDialogs.h"

#include "platform/Controls.h"
#include "platform/Errors.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QWidget>
#include <gtest/gtest.h>

using namespace platform;

namespace {

using Slot = std::function<void()>;

// One row of the table that drives the Contract tests. Its functions reach handlers and value
// through a Control reference, so one test body serves different control types. They cast to the
// type that the row's own make creates, so they must not be used on another row's control.
struct Case {
    const char* name;
    std::function<std::unique_ptr<Control>(QWidget*)> make;
    // The handler a value change must run, and handlers it must not run.
    std::function<Slot*(Control&)> expected;
    // The pointers lead into the control itself and are valid only while it lives.
    std::function<std::vector<Slot*>(Control&)> others;
    // Sets one of two distinct values (1 or 2); reads the current one.
    std::function<void(Control&, int)> set;
    // Returned as text so that numbers, captions and index-plus-text pairs can all be compared the
    // same way.
    std::function<QString(Control&)> value;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter, so it has
// to stay in the same namespace as Case.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// An unchecked downcast: T must be the type the control was created with, otherwise the behaviour
// is undefined.
template <class T> T& as(Control& c) {
    return static_cast<T&>(c);
}

// Collects the addresses of four handlers and leaves out the one a row expects to run. Passing
// nullptr leaves out none, which suits rows whose expected handler is an onChange outside this
// list.
std::vector<Slot*> common(Control& c, Slot* except) {
    std::vector<Slot*> r;
    for (Slot* s : {&c.onClick, &c.onDblClick, &c.onGotFocus, &c.onLostFocus})
        if (s != except) r.push_back(s);
    return r;
}

// The item order matters: "eins" has index 1 and "zwei" index 2, so the values 1 and 2 passed to a
// row's set work directly as list indexes.
std::unique_ptr<ComboBox> filledCombo(QWidget* host, int style) {
    auto c = std::make_unique<ComboBox>(host, style);
    for (const char* s : {"null", "eins", "zwei"})
        c->addItem(s);
    return c;
}

// The table is built on the first call and then kept, so the returned reference stays valid when
// the suite is instantiated from it.
const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        {"TextBoxText", [](QWidget* h) { return std::make_unique<TextBox>(h); },
         [](Control& c) { return &as<TextBox>(c).onChange; }, [](Control& c) { return common(c, nullptr); },
         [](Control& c, int v) { as<TextBox>(c).setText(QString::number(v * 10)); },
         [](Control& c) { return as<TextBox>(c).text(); }},
        {"LabelCaption", [](QWidget* h) { return std::make_unique<Label>(h); },
         [](Control& c) { return &as<Label>(c).onChange; }, [](Control& c) { return common(c, nullptr); },
         [](Control& c, int v) { as<Label>(c).setCaption(v == 1 ? "eins" : "zwei"); },
         [](Control& c) { return as<Label>(c).caption(); }},
        {"PanelCaption", [](QWidget* h) { return std::make_unique<Panel3D>(h); },
         [](Control& c) { return &as<Panel3D>(c).onChange; }, [](Control& c) { return common(c, nullptr); },
         [](Control& c, int v) { as<Panel3D>(c).setCaption(v == 1 ? "1.234,50  €" : "0,00  €"); },
         [](Control& c) { return as<Panel3D>(c).caption(); }},
        {"CheckBoxValue", [](QWidget* h) { return std::make_unique<CheckBox>(h, "Haken"); },
         [](Control& c) { return &c.onClick; }, [](Control& c) { return common(c, &c.onClick); },
         [](Control& c, int v) { as<CheckBox>(c).setValue(v == 1 ? 1 : 0); },
         [](Control& c) { return QString::number(as<CheckBox>(c).value()); }},
        {"OptionValue", [](QWidget* h) { return std::make_unique<OptionButton>(h, "Wahl"); },
         [](Control& c) { return &c.onClick; }, [](Control& c) { return common(c, &c.onClick); },
         // Only becoming chosen runs Click; clearing is checked separately.
         [](Control& c, int v) {
             // Value 1 leaves a new button untouched, so going from 1 to 2 is the step from not
             // chosen to chosen, and a second 2 chooses a button that is already chosen.
             if (v == 2) as<OptionButton>(c).setValue(true);
         },
         [](Control& c) { return QString::number(as<OptionButton>(c).value()); }},
        {"ComboListIndex", [](QWidget* h) { return filledCombo(h, ComboBox::DropDownCombo); },
         [](Control& c) { return &c.onClick; },
         [](Control& c) {
             // Choosing by index must run Click but not Change, so onChange joins the handlers
             // that have to stay silent. The value joins index and text, such as "1eins", so both
             // have to follow the choice.
             auto r = common(c, &c.onClick);
             r.push_back(&as<ComboBox>(c).onChange);
             return r;
         },
         [](Control& c, int v) { as<ComboBox>(c).setListIndex(v); },
         [](Control& c) { return QString::number(as<ComboBox>(c).listIndex()) + as<ComboBox>(c).text(); }},
        {"DropDownListText", [](QWidget* h) { return filledCombo(h, ComboBox::DropDownList); },
         [](Control& c) { return &c.onClick; },
         [](Control& c) {
             // In this style, setting the text selects the matching item, so Click is expected and
             // Change is not. The ComboText row sets text that is no item in an editable combo and
             // expects Change instead.
             auto r = common(c, &c.onClick);
             r.push_back(&as<ComboBox>(c).onChange);
             return r;
         },
         [](Control& c, int v) { as<ComboBox>(c).setText(v == 1 ? "eins" : "zwei"); },
         [](Control& c) { return QString::number(as<ComboBox>(c).listIndex()); }},
        {"ComboText", [](QWidget* h) { return filledCombo(h, ComboBox::DropDownCombo); },
         [](Control& c) { return &as<ComboBox>(c).onChange; }, [](Control& c) { return common(c, nullptr); },
         [](Control& c, int v) { as<ComboBox>(c).setText(v == 1 ? "1,5" : "2,5"); },
         [](Control& c) { return as<ComboBox>(c).text(); }},
        {"ListBoxListIndex",
         [](QWidget* h) {
             // Three items make both 1 and 2 valid indexes; index 1 reads back as "1b".
             auto l = std::make_unique<ListBox>(h);
             for (const char* s : {"a", "b", "c"})
                 l->addItem(s);
             return l;
         },
         [](Control& c) { return &c.onClick; }, [](Control& c) { return common(c, &c.onClick); },
         [](Control& c, int v) { as<ListBox>(c).setListIndex(v); },
         [](Control& c) { return QString::number(as<ListBox>(c).listIndex()) + as<ListBox>(c).text(); }},
        {"ScrollBarValue",
         [](QWidget* h) {
             auto s = std::make_unique<ScrollBar>(h);
             // The range has to hold 30 and 60, the two values that set writes.
             s->setMax(100);
             return s;
         },
         [](Control& c) { return &as<ScrollBar>(c).onChange; },
         [](Control& c) {
             // onScroll belongs to dragging, so a value set from code must leave it alone.
             auto r = common(c, nullptr);
             r.push_back(&as<ScrollBar>(c).onScroll);
             return r;
         },
         [](Control& c, int v) { as<ScrollBar>(c).setValue(v * 30); },
         [](Control& c) { return QString::number(as<ScrollBar>(c).value()); }},
        {"TabStripTab", [](QWidget* h) { return std::make_unique<TabStrip>(h, 3); },
         [](Control& c) { return &c.onClick; }, [](Control& c) { return common(c, &c.onClick); },
         [](Control& c, int v) { as<TabStrip>(c).setTab(v); },
         [](Control& c) { return QString::number(as<TabStrip>(c).tab()); }},
        {"RibbonValue",
         [](QWidget* h) {
             auto b = std::make_unique<CommandButton>(h, "Umschalter");
             // Only a toggle button keeps a value of true; a plain one reads false again after
             // being pressed from code, which would leave this row no second value to observe.
             b->setToggle(true);
             return b;
         },
         [](Control& c) { return &c.onClick; }, [](Control& c) { return common(c, &c.onClick); },
         [](Control& c, int v) { as<CommandButton>(c).setValue(v == 2); },
         [](Control& c) { return QString::number(as<CommandButton>(c).value()); }},
    };
    return all;
}

class Contract : public ::testing::TestWithParam<Case> {
protected:
    // As a fixture member the host outlives the control, which is a local of the test body and is
    // destroyed first.
    QWidget host;
};

// Moves each control from value 1 to value 2 and then sets 2 again. The counts are read right
// after the setter returns, so a handler that ran later through the event queue would fail the
// test.
TEST_P(Contract, HandlerRunsInsideSetterOnlyOnChange) {
    const Case& k = GetParam();
    auto control = k.make(&host);
    Control& c = *control;
    // The starting value is set before any handler is attached, so this first change is not
    // counted.
    k.set(c, 1);
    const QString first = k.value(c);

    int runs = 0, strays = 0;
    QString seen;
    *k.expected(c) = [&] {
        ++runs;
        // Keeps what the handler itself could read; comparing it with the final value afterwards
        // shows that the value was stored before the handler ran.
        seen = k.value(c); // the new value is already in place
    };
    for (Slot* s : k.others(c))
        *s = [&] { ++strays; };

    k.set(c, 2);
    EXPECT_EQ(runs, 1);
    EXPECT_NE(k.value(c), first);
    EXPECT_EQ(seen, k.value(c));

    k.set(c, 2); // the same value again
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(strays, 0);
}

// The handlers share a single counter because the only acceptable total is zero, whichever of them
// might run.
TEST_P(Contract, AppearanceAndPlacementRunNothing) {
    const Case& k = GetParam();
    auto control = k.make(&host);
    Control& c = *control;
    int runs = 0;
    *k.expected(c) = [&] { ++runs; };
    for (Slot* s : k.others(c))
        *s = [&] { ++runs; };
    // onMouseMove takes arguments, so it does not fit the Slot lists and is attached separately.
    c.onMouseMove = [&](int, int, float, float) { ++runs; };

    c.setEnabled(false);
    c.setVisible(false);
    // The host is never shown here, so the visible() check below has to reflect the control's own
    // setting, not whether it is on screen.
    c.setVisible(true);
    c.setEnabled(true);
    c.setBackColor(rgb(255, 255, 192));
    c.setForeColor(ColorRed);
    c.move(120, 240, 2000, 400);
    // Replaces the left position 120 from move; the width of 2000 must survive this.
    c.setLeft(600);
    c.setFontBold(true);
    c.setFontSize(12);
    c.setFontName("Arial");
    // The text after "DBTTip:" is expected to become the widget's tooltip, which is checked at the
    // end.
    c.setTag("DBTTip:Hinweis");
    c.zOrder(0);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(c.left(), 600);
    EXPECT_EQ(c.width(), 2000);
    EXPECT_EQ(c.backColor(), rgb(255, 255, 192));
    EXPECT_TRUE(c.visible());
    EXPECT_EQ(c.widget()->toolTip(), "Hinweis");
}

// The lambda turns the row's name into the test name, so names in the table must be unique and
// contain only characters GoogleTest allows there.
INSTANTIATE_TEST_SUITE_P(Controls, Contract, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Disabling or hiding the focused control moves the focus, which runs no
// handler either.
TEST(ControlAppearance, DisablingTheFocusedControlRunsNoFocusHandler) {
    QWidget host;
    host.resize(200, 100);
    TextBox first(&host), second(&host);
    second.setTop(600);
    // Keyboard focus needs a shown and active window; where that still gives no focus, the test is
    // skipped below.
    host.show();
    QApplication::setActiveWindow(&host);
    first.setFocus();
    if (!first.hasFocus()) GTEST_SKIP() << "no keyboard focus on this platform";
    int focusRuns = 0;
    for (TextBox* b : {&first, &second}) {
        b->onGotFocus = [&] { ++focusRuns; };
        b->onLostFocus = [&] { ++focusRuns; };
    }
    first.setEnabled(false);
    EXPECT_FALSE(first.hasFocus());
    // The focus may have passed to the second box when the first was disabled, so hiding this one
    // covers the other way of losing it.
    second.setVisible(false);
    EXPECT_EQ(focusRuns, 0);
    // A disabled widget cannot take the focus, so the box has to be enabled before setFocus.
    first.setEnabled(true);
    int firstGot = 0;
    // A fresh handler and counter replace the earlier one, so only the focus change that follows
    // is counted.
    first.onGotFocus = [&] { ++firstGot; };
    first.setFocus(); // a change of focus itself does run them
    EXPECT_EQ(firstGot, 1);
    // The handlers capture counters that are destroyed before the boxes, so the window is hidden
    // while those counters still exist.
    host.hide();
}

// A handler that corrects its own control: the corrected value runs the
// handler once more and then settles.
TEST(ControlReentry, TextBoxHandlerCorrectsItsOwnText) {
    QWidget host;
    TextBox box(&host);
    std::vector<QString> seen;
    box.onChange = [&] {
        seen.push_back(box.text());
        // The inner setText runs this handler again before the outer call returns, which records
        // "" and then "0". As "0" is not empty, the condition fails the second time and the
        // recursion ends.
        if (box.text().isEmpty()) box.setText("0");
    };
    box.setText("12");
    box.setText("");
    EXPECT_EQ(box.text(), "0");
    EXPECT_EQ(seen, (std::vector<QString>{"12", "", "0"}));
}

TEST(ControlReentry, ScrollBarHandlerClampsItsOwnValue) {
    QWidget host;
    ScrollBar bar(&host);
    bar.setMax(100);
    int runs = 0;
    bar.onChange = [&] {
        ++runs;
        // Setting 80 runs the handler, which sets 50 and so runs it a second time; 50 is not above
        // 50, so it stops there with two runs.
        if (bar.value() > 50) bar.setValue(50);
    };
    bar.setValue(80);
    EXPECT_EQ(bar.value(), 50);
    EXPECT_EQ(runs, 2);
    // Read from the Qt widget by property name, to show that the widget ended at the corrected
    // value too and not at 80.
    EXPECT_EQ(bar.widget()->property("value").toInt(), 50);
}

TEST(ControlReentry, ComboClickHandlerChoosesAnotherItem) {
    QWidget host;
    ComboBox combo(&host, ComboBox::DropDownList);
    for (const char* s : {"a", "b", "c"})
        combo.addItem(s);
    std::vector<int> seen;
    combo.onClick = [&] {
        seen.push_back(combo.listIndex());
        // Index 2 leads to a nested choice of index 0, which no longer meets the condition. The
        // recorded order is therefore 2, then 0.
        if (combo.listIndex() == 2) combo.setListIndex(0);
    };
    combo.setListIndex(2);
    EXPECT_EQ(combo.listIndex(), 0);
    EXPECT_EQ(combo.text(), "a");
    EXPECT_EQ(seen, (std::vector<int>{2, 0}));
}

// ---------------------------------------------------------------- user input

// A failing statement in a handler: the code that set the value sees the
// error; the user's action reports it and the box keeps working.
TEST(UserInput, HandlerErrorsReachCodeButNotTheEventQueue) {
    QWidget host;
    TextBox box(&host);
    int changes = 0;
    box.onChange = [&] {
        ++changes;
        raiseError(ErrOverflow);
    };
    EXPECT_THROW(box.setText("1"), RuntimeError);
    EXPECT_EQ(box.text(), "1"); // the value is in place before the handler
    // Puts the cursor behind the "1", so that the typed "2" gives "12".
    box.setSelStart(1);
    xvktest::ScriptedDialogs dialoge;
    // The answer has to be ready before typing, because the error message comes up while the key
    // is being handled.
    dialoge.answer(vbOK);
    xvktest::typeText(box.widget(), "2");
    EXPECT_EQ(box.text(), "12");
    // One run came from setText and one from the key; the error in the first did not detach the
    // handler.
    EXPECT_EQ(changes, 2);
    ASSERT_EQ(dialoge.messages().size(), 1u);
    EXPECT_TRUE(dialoge.messages()[0].text.contains(QStringLiteral("Überlauf")));
}

TEST(UserInput, TypingRunsChangeOncePerKeyAndNoClick) {
    QWidget host;
    TextBox box(&host);
    int changes = 0, clicks = 0;
    box.onChange = [&] { ++changes; };
    box.onClick = [&] { ++clicks; };
    xvktest::typeText(box.widget(), "123");
    EXPECT_EQ(box.text(), "123");
    EXPECT_EQ(changes, 3);
    xvktest::pressKey(box.widget(), Qt::Key_Backspace);
    EXPECT_EQ(box.text(), "12");
    // Three typed characters made three changes, and deleting one adds the fourth.
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(clicks, 0);
}

TEST(UserInput, KeyPressCanEatOrReplaceCharacters) {
    QWidget host;
    TextBox box(&host);
    // A number box: digits, backspace and the decimal comma; "." becomes ",".
    box.onKeyPress = [](int& k) {
        // The key code comes by reference, and the box uses what the handler leaves in it: a
        // changed code inserts another character, and 0 drops the key.
        if (k == '.')
            k = ',';
        else if (!(k >= '0' && k <= '9') && k != 8 && k != ',')
            k = 0;
    };
    int changes = 0;
    box.onChange = [&] { ++changes; };
    // "1" and "5" pass, "." turns into ",", while "a" and "x" are dropped. That leaves "1,5" and
    // three changes, since a dropped key changes no text.
    xvktest::typeText(box.widget(), "1a.5x");
    EXPECT_EQ(box.text(), "1,5");
    EXPECT_EQ(changes, 3);
}

TEST(UserInput, ClicksRunClickOnceAndUpdateValue) {
    QWidget host;
    CheckBox check(&host, "Haken");
    CommandButton button(&host, "&OK");
    int checkClicks = 0, buttonClicks = 0;
    check.onClick = [&] { ++checkClicks; };
    button.onClick = [&] { ++buttonClicks; };
    check.move(0, 0, 1500, 300);
    // Starts at 400, below the check box that ends at 300, so the two do not overlap.
    button.move(0, 400, 1500, 400);
    xvktest::mouseClick(check.widget(), QPoint(5, 10));
    EXPECT_EQ(check.value(), 1);
    EXPECT_EQ(checkClicks, 1);
    xvktest::mouseClick(check.widget(), QPoint(5, 10));
    EXPECT_EQ(check.value(), 0);
    EXPECT_EQ(checkClicks, 2);
    xvktest::mouseClick(button.widget());
    EXPECT_EQ(buttonClicks, 1);
    button.setValue(true); // pressing from code
    EXPECT_EQ(buttonClicks, 2);
    // Without setToggle, the button runs Click when set to true but does not stay pressed.
    EXPECT_FALSE(button.value());
}

TEST(UserInput, EditableComboKeepsTypingAndChoosingApart) {
    QWidget host;
    ComboBox combo(&host, ComboBox::DropDownCombo);
    for (const char* s : {"0,9", "1,1", "1,3"})
        combo.addItem(s);
    int changes = 0, clicks = 0;
    combo.onChange = [&] { ++changes; };
    combo.onClick = [&] { ++clicks; };
    // The Qt widget is used directly to imitate the user, which relies on the combo being built on
    // a QComboBox.
    auto* qt = static_cast<QComboBox*>(combo.widget());
    emit qt->activated(1); // what choosing from the list reports
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(changes, 0);
    qt->setCurrentIndex(2);
    // Qt does not emit activated for an index set from code, so the test emits it itself. Both
    // lines together must count as one click.
    emit qt->activated(2);
    EXPECT_EQ(combo.listIndex(), 2);
    EXPECT_EQ(clicks, 2);
    // With everything selected, the typed "2" replaces the item text "1,3" in one change instead
    // of being added to it.
    qt->lineEdit()->selectAll();
    xvktest::typeText(qt->lineEdit(), "2");
    EXPECT_EQ(combo.text(), "2");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(combo.listIndex(), -1); // typed text is no item
}

TEST(UserInput, ScrollBarArrowsChangeAndDraggingScrolls) {
    QWidget host;
    ScrollBar bar(&host);
    bar.setMax(1000);
    bar.setSmallChange(1);
    bar.setLargeChange(100);
    int changes = 0, scrolls = 0;
    bar.onChange = [&] { ++changes; };
    bar.onScroll = [&] { ++scrolls; };
    auto* qt = static_cast<QScrollBar*>(bar.widget());
    qt->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(bar.value(), 1);
    // The small step took the value from 0 to 1 and the large one adds 100, giving 101 with one
    // change for each step.
    qt->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(bar.value(), 101);
    EXPECT_EQ(changes, 2);
    // While the thumb is held, each new position runs onScroll and onChange stays at its earlier
    // count of 2.
    qt->setSliderDown(true);
    qt->setSliderPosition(300);
    qt->setSliderPosition(400);
    EXPECT_EQ(scrolls, 2);
    EXPECT_EQ(changes, 2);
    qt->setSliderDown(false); // releasing the thumb ends the drag
    EXPECT_EQ(bar.value(), 400);
    // The whole drag from 101 to 400 counts as one change, made on release; the stop at 300 was
    // reported only as scrolling.
    EXPECT_EQ(changes, 3);
}

} // namespace
