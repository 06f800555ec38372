// Behaviour of single controls beyond the common contract: option groups,
// control arrays, lists, scroll-bar ranges, grids, tab pages, drawing.
#include "UserInput.h"

#include "platform/Controls.h"
#include "platform/Errors.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

using namespace platform;

namespace {

int errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const RuntimeError& e) {
        return e.number();
    }
    return 0;
}

// ---------------------------------------------------------------- options

TEST(OptionGroup, SettingOneClearsTheOthersOfItsContainerOnly) {
    QWidget host;
    Frame left(&host, "Links"), right(&host, "Rechts");
    OptionButton a(left, "A"), b(left, "B"), c(left, "C"), x(right, "X");
    std::string clicks;
    a.onClick = [&] { clicks += 'a'; };
    b.onClick = [&] { clicks += 'b'; };
    c.onClick = [&] { clicks += 'c'; };
    x.onClick = [&] { clicks += 'x'; };

    x.setValue(true);
    a.setValue(true);
    b.setValue(true); // a is cleared without a Click of its own
    EXPECT_EQ(clicks, "xab");
    EXPECT_FALSE(a.value());
    EXPECT_TRUE(b.value());
    EXPECT_FALSE(c.value());
    EXPECT_TRUE(x.value()); // another container, another group

    b.setValue(false); // clearing runs nothing
    EXPECT_EQ(clicks, "xab");
    EXPECT_FALSE(b.value());
}

TEST(OptionGroup, UserClickChoosesOnceAndAChosenOptionStays) {
    QWidget host;
    OptionButton a(&host, "A"), b(&host, "B");
    a.move(0, 0, 1500, 300);
    b.move(0, 400, 1500, 300);
    a.setValue(true);
    int clicksA = 0, clicksB = 0;
    a.onClick = [&] { ++clicksA; };
    b.onClick = [&] { ++clicksB; };
    xvktest::mouseClick(b.widget(), QPoint(5, 10));
    EXPECT_TRUE(b.value());
    EXPECT_FALSE(a.value());
    EXPECT_EQ(clicksB, 1);
    xvktest::mouseClick(b.widget(), QPoint(5, 10)); // already chosen
    EXPECT_TRUE(b.value());
    EXPECT_TRUE(b.widget()->property("checked").toBool());
    EXPECT_EQ(clicksB, 1);
    EXPECT_EQ(clicksA, 0);
}

// ---------------------------------------------------------------- arrays

TEST(ControlArray, SparseIndexesAndHandlersWithTheIndex) {
    QWidget host;
    ControlArray<OptionButton> years;
    for (int i : {0, 17, 34})
        years.add(i, &host, QString::number(1992 + i));
    std::vector<int> clicked;
    years.onClick = [&](int i) { clicked.push_back(i); };

    EXPECT_EQ(years.count(), 3);
    EXPECT_EQ(years.lbound(), 0);
    EXPECT_EQ(years.ubound(), 34);
    EXPECT_FALSE(years.exists(5));
    EXPECT_EQ(years[17].index(), 17);
    EXPECT_EQ(errorOf([&] { years[5].setValue(true); }), 340);

    years[17].setValue(true);
    years[34].setValue(true);
    EXPECT_EQ(clicked, (std::vector<int>{17, 34}));
    EXPECT_FALSE(years[17].value()); // one group across the array

    years.remove(34);
    EXPECT_FALSE(years.exists(34));
    EXPECT_EQ(years.ubound(), 17);
}

TEST(ControlArray, ChangeAndMouseHandlersCarryTheIndex) {
    QWidget host;
    ControlArray<TextBox> boxes;
    boxes.add(3, &host);
    boxes.add(7, &host);
    std::vector<int> changed;
    int movedOver = -1;
    boxes.onChange = [&](int i) { changed.push_back(i); };
    boxes.onMouseMove = [&](int i, int, int, float, float) { movedOver = i; };
    boxes[7].setText("x");
    boxes(3).setText("y");
    EXPECT_EQ(changed, (std::vector<int>{7, 3}));
    xvktest::mouseMove(boxes[7].widget(), QPoint(3, 3));
    EXPECT_EQ(movedOver, 7);
}

// ---------------------------------------------------------------- combo / list

TEST(ComboBox, ItemsWithoutChoosingAndChoosingByText) {
    QWidget host;
    ComboBox combo(&host, ComboBox::DropDownList);
    int clicks = 0;
    combo.onClick = [&] { ++clicks; };
    for (const char* s : {"ohne", "0,25", "0,5"})
        combo.addItem(s);
    EXPECT_EQ(combo.listCount(), 3);
    EXPECT_EQ(combo.listIndex(), -1); // adding chooses nothing
    EXPECT_EQ(combo.newIndex(), 2);
    EXPECT_EQ(combo.list(1), "0,25");
    EXPECT_EQ(combo.list(9), "");
    combo.setText("0,5");
    EXPECT_EQ(combo.listIndex(), 2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(errorOf([&] { combo.setText("1,0"); }), 383);
    EXPECT_EQ(errorOf([&] { combo.setListIndex(3); }), 380);
    EXPECT_EQ(clicks, 1);
    combo.setListIndex(-1);
    EXPECT_EQ(combo.text(), "");
    EXPECT_EQ(clicks, 2);
    combo.setItemData(1, 25);
    EXPECT_EQ(combo.itemData(1), 25);
}

TEST(ComboBox, EditableTextAndListIndexStayConsistent) {
    QWidget host;
    ComboBox combo(&host, ComboBox::DropDownCombo);
    combo.setText("frei");
    combo.addItem("a");
    EXPECT_EQ(combo.text(), "frei"); // adding keeps the typed text
    EXPECT_EQ(combo.listIndex(), -1);
    combo.addItem("b");
    combo.setListIndex(1);
    EXPECT_EQ(combo.text(), "b");
    combo.setText("c");
    EXPECT_EQ(combo.listIndex(), -1);
    int clicks = 0;
    combo.onClick = [&] { ++clicks; };
    combo.setListIndex(1); // the same item as before the typing: a change
    EXPECT_EQ(combo.text(), "b");
    EXPECT_EQ(clicks, 1);
}

TEST(ComboBox, OpeningTheListRunsDropDown) {
    QWidget host;
    ComboBox combo(&host, ComboBox::DropDownList);
    combo.addItem("a");
    int opened = 0;
    combo.onDropDown = [&] { ++opened; };
    static_cast<QComboBox*>(combo.widget())->showPopup();
    EXPECT_EQ(opened, 1);
    static_cast<QComboBox*>(combo.widget())->hidePopup();
}

TEST(Label, AmpersandMarksTheAccessKeyAndADoubleOneShows) {
    QWidget host;
    Label a(&host, "&Brutto:"), b(&host, "Lohn && Gehalt");
    EXPECT_EQ(static_cast<QLabel*>(a.widget())->text(), "Brutto:");
    EXPECT_EQ(static_cast<QLabel*>(b.widget())->text(), "Lohn & Gehalt");
    EXPECT_EQ(b.caption(), "Lohn && Gehalt");
}

TEST(Label, CarriageReturnsStartNewLines) {
    QWidget host;
    Label l(&host, "Zeile 1\rZeile 2\r\nZeile 3\nZeile 4");
    EXPECT_EQ(static_cast<QLabel*>(l.widget())->text(), "Zeile 1\nZeile 2\nZeile 3\nZeile 4");
    EXPECT_EQ(l.caption(), "Zeile 1\rZeile 2\r\nZeile 3\nZeile 4");
}

TEST(ComboBox, SortedInsertIgnoresCase) {
    QWidget host;
    ComboBox combo(&host, ComboBox::DropDownList);
    combo.setSorted(true);
    for (const char* s : {"Hessen", "bayern", "Berlin", "Sachsen"})
        combo.addItem(s);
    EXPECT_EQ(combo.list(0), "bayern");
    EXPECT_EQ(combo.list(1), "Berlin");
    EXPECT_EQ(combo.list(3), "Sachsen");
    EXPECT_EQ(combo.newIndex(), 3);
}

TEST(ListBox, RemovingTheChosenItemLeavesNoneChosen) {
    QWidget host;
    ListBox list(&host);
    for (const char* s : {"AOK", "BEK", "TK"})
        list.addItem(s);
    EXPECT_EQ(list.listIndex(), -1);
    list.setListIndex(1);
    EXPECT_EQ(list.text(), "BEK");
    int clicks = 0;
    list.onClick = [&] { ++clicks; };
    list.removeItem(1);
    EXPECT_EQ(list.listIndex(), -1);
    EXPECT_EQ(list.listCount(), 2);
    EXPECT_EQ(clicks, 0);
}

// ---------------------------------------------------------------- scroll bar

TEST(ScrollBar, RangeChecksAndDownwardCounting) {
    QWidget host;
    ScrollBar bar(&host, ScrollBar::Vertical);
    bar.setMin(100);
    bar.setMax(0);               // top is 100, bottom is 0
    EXPECT_EQ(bar.value(), 100); // moved inside the new range
    bar.setValue(40);
    EXPECT_EQ(bar.value(), 40);
    EXPECT_EQ(bar.widget()->property("value").toInt(), 60);
    EXPECT_EQ(errorOf([&] { bar.setValue(101); }), 380);
    EXPECT_EQ(errorOf([&] { bar.setValue(-1); }), 380);

    int changes = 0;
    bar.onChange = [&] { ++changes; };
    bar.setMin(30); // 40 lies outside 30..0 and moves to 30
    EXPECT_EQ(bar.value(), 30);
    EXPECT_EQ(changes, 1);
    bar.setMax(10); // 30..10 holds 30
    EXPECT_EQ(changes, 1);
}

// ---------------------------------------------------------------- text box

TEST(TextBox, SelectionLimitsAndMultiLine) {
    QWidget host;
    TextBox box(&host, "12345");
    box.setSelStart(0);
    box.setSelLength(box.text().size());
    EXPECT_EQ(box.selText(), "12345");
    box.setSelStart(1);
    box.setSelLength(2);
    EXPECT_EQ(box.selText(), "23");
    int changes = 0;
    box.onChange = [&] { ++changes; };
    box.setSelText("x"); // as typing over the selection
    EXPECT_EQ(box.text(), "1x45");
    EXPECT_EQ(changes, 1);

    box.setMaxLength(3);
    box.setText("abcdef");
    EXPECT_EQ(box.text(), "abc");

    box.setMultiLine(true);
    EXPECT_TRUE(qobject_cast<QPlainTextEdit*>(box.widget()));
    EXPECT_EQ(box.text(), "abc"); // kept across the change of editor
    box.setMaxLength(0);
    box.setText("Zeile 1\r\nZeile 2");
    EXPECT_EQ(box.text(), "Zeile 1\r\nZeile 2");
    EXPECT_EQ(changes, 3);
    box.onChange = [&] { ++changes; }; // handlers survive the new editor
    xvktest::typeText(box.widget(), "!");
    EXPECT_EQ(changes, 4);
}

// Pasted text loses its control characters, so that no file the program
// writes carries them; a multi-line box keeps line breaks and tabs.
TEST(TextBox, PasteDropsControlCharacters) {
    QString alle;
    for (char16_t c = 0; c < 0x20; ++c)
        alle += QChar(c);
    QWidget host;
    TextBox box(&host);
    host.show();
    QString zuletzt;
    box.onChange = [&] { zuletzt = box.text(); };
    QGuiApplication::clipboard()->setText(QStringLiteral("Anna") + alle + QStringLiteral("Berg\x7F"));
    box.widget()->setFocus();
    xvktest::pressKey(box.widget(), Qt::Key_V, {}, Qt::ControlModifier);
    EXPECT_EQ(box.text(), QStringLiteral("AnnaBerg"));
    EXPECT_EQ(zuletzt, QStringLiteral("AnnaBerg")); // the handler saw the clean text
    xvktest::typeText(box.widget(), QStringLiteral("!"));
    EXPECT_EQ(box.text(), QStringLiteral("AnnaBerg!")); // typing goes on at the end

    box.setMultiLine(true);
    box.setText(QString());
    QGuiApplication::clipboard()->setText(QStringLiteral("Zeile\x01 1\n\tZeile 2\x1A"));
    box.widget()->setFocus();
    xvktest::pressKey(box.widget(), Qt::Key_V, {}, Qt::ControlModifier);
    EXPECT_EQ(box.text(), QStringLiteral("Zeile 1\r\n\tZeile 2"));
}

// A box with a key filter takes a pasted or dropped text only when every
// character would pass the filter as a typed key; Ctrl+V is a command, not a
// key for the filter.
TEST(TextBox, PasteIntoAFilteredBoxPassesTheKeyFilter) {
    QWidget host;
    TextBox box(&host);
    host.show();
    box.onKeyPress = [](int& k) {
        if (k < '0' || k > '9') k = 0;
    };
    int changes = 0;
    box.onChange = [&] { ++changes; };
    box.widget()->setFocus();
    for (const char* refused : {"12a", "-5", "3\t4", "7\a"}) {
        xvktest::pasteWithKeys(box.widget(), QString::fromLatin1(refused));
        xvktest::dropText(box.widget(), QString::fromLatin1(refused));
        EXPECT_TRUE(xvktest::pasteWithMenu(box.widget(), QString::fromLatin1(refused)));
        EXPECT_EQ(box.text(), QString()) << refused;
    }
    EXPECT_EQ(changes, 0);
    xvktest::pasteWithKeys(box.widget(), QStringLiteral("12"));
    EXPECT_EQ(box.text(), QStringLiteral("12"));
    xvktest::pasteWithMenu(box.widget(), QStringLiteral("3"));
    EXPECT_EQ(box.text(), QStringLiteral("123"));
    xvktest::dropText(box.widget(), QStringLiteral("4"));
    EXPECT_EQ(box.text().size(), 4);
    EXPECT_EQ(changes, 3);
}

// ---------------------------------------------------------------- tab strip

TEST(TabStrip, PagesShowWithTheirTabAndClickKnowsThePreviousTab) {
    QWidget host;
    TabStrip tabs(&host, 3);
    tabs.move(0, 0, 6000, 4000);
    Label onFirst(tabs.page(0), "eins"), onThird(tabs.page(2), "drei");
    onThird.move(120, 480, 1000, 300);
    host.show();
    std::vector<int> previous;
    tabs.onClick = [&] { previous.push_back(tabs.previousTab()); };
    EXPECT_TRUE(onFirst.widget()->isVisible());
    EXPECT_FALSE(onThird.widget()->isVisible());
    tabs.setTab(2);
    EXPECT_TRUE(onThird.widget()->isVisible());
    EXPECT_FALSE(onFirst.widget()->isVisible());
    // Positions count from the strip's corner, tab row included.
    EXPECT_EQ(onThird.widget()->mapTo(tabs.widget(), QPoint(0, 0)), QPoint(8, 32));
    tabs.setTabCaption(1, "Kirchensteuer");
    EXPECT_EQ(tabs.tabCaption(1), "Kirchensteuer");
    tabs.setTab(1);
    EXPECT_EQ(previous, (std::vector<int>{0, 2}));
    EXPECT_EQ(errorOf([&] { tabs.setTab(3); }), 380);
    host.hide();
}

// ---------------------------------------------------------------- grid

TEST(Grid, CellsFixedRowsAndClipText) {
    QWidget host;
    Grid grid(&host);
    grid.setRows(4);
    grid.setCols(3);
    grid.setColWidth(0, 1500);
    EXPECT_EQ(grid.colWidth(0), 1500);
    grid.setRow(0);
    grid.setCol(1);
    grid.setText("Lohnsteuer");
    EXPECT_EQ(grid.textMatrix(0, 1), "Lohnsteuer");
    grid.setTextMatrix(2, 2, "12,50");
    grid.setRow(2);
    grid.setCol(2);
    EXPECT_EQ(grid.text(), "12,50");
    EXPECT_EQ(grid.clip(), "12,50"); // no selection: the current cell
    EXPECT_EQ(errorOf([&] { grid.setRow(4); }), 380);
    EXPECT_EQ(errorOf([&] { grid.setFixedRows(4); }), 380);
}

// ---------------------------------------------------------------- drawing

TEST(PictureBox, DrawingStaysAndClsClearsIt) {
    QWidget host;
    PictureBox pic(&host);
    pic.move(0, 0, 1500, 1500); // 100 x 100 pixels
    pic.setBackColor(ColorWhite);
    pic.setBorderStyle(0);
    pic.setDrawWidth(3);
    pic.line(0, 750, 1500, 750, ColorRed);
    EXPECT_EQ(pic.image().pixelColor(50, 50), QColor(Qt::red));
    pic.scale(-1, 1, 2, -2); // a unit circle scale, y upward
    pic.pset(0.5, 0.5, ColorBlue);
    EXPECT_EQ(pic.image().pixelColor(75, 25), QColor(Qt::blue));
    pic.cls();
    EXPECT_EQ(pic.image().pixelColor(50, 50), QColor(Qt::white));
    EXPECT_DOUBLE_EQ(pic.currentX(), -1);
}

TEST(Line, WidgetCoversItsPointsAndZoomMovesThem) {
    QWidget host;
    Line hand(&host);
    hand.setBorderWidth(2);
    hand.setPoints(650, 650, 650, 150);
    const QRect r = hand.widget()->geometry();
    EXPECT_TRUE(r.contains(QPoint(43, 43)));
    EXPECT_TRUE(r.contains(QPoint(43, 10)));
    hand.setBorderColor(ColorRed);
    hand.setX2(1000);
    EXPECT_TRUE(hand.widget()->geometry().contains(QPoint(66, 10)));
}

} // namespace
