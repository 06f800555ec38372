// Tab strip and grid.
#include "platform/Controls.h"

#include "platform/Errors.h"
#include "platform/Geometry.h"

#include <QHeaderView>
#include <QPainter>
#include <QTabBar>
#include <QTableWidget>

namespace platform {

// ---------------------------------------------------------------- TabStrip

namespace {
// A page covers the whole strip, so controls keep the positions of the
// layout (measured from the strip's top-left corner, tab row included); it
// draws the frame below the tab row.
class TabPage : public QWidget {
public:
    explicit TabPage(const QWidget* bar) : bar_(bar) {}
    const QWidget* bar_;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter g(this);
        const int top = bar_->height();
        const QRect r = rect().adjusted(0, top, -1, -1);
        g.fillRect(r, palette().color(QPalette::Window));
        g.setPen(palette().color(QPalette::Dark));
        g.drawRect(r);
    }
};
} // namespace

TabStrip::TabStrip(Parent parent, int tabs) : Control(parent, new QWidget) {
    auto* b = new QTabBar(widget());
    b->setDrawBase(false);
    b->setExpanding(false);
    QObject::connect(b, &QTabBar::currentChanged, b, [this](int i) {
        if (!settingTab_) guardHandler([&] { userChose(i); });
    });
    watch(b);
    setTabs(tabs < 1 ? 1 : tabs);
}

QTabBar* TabStrip::bar() const {
    return widget()->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly);
}

int TabStrip::tabs() const {
    return int(pages_.size());
}

void TabStrip::setTabs(int count) {
    if (count < 1) raiseError(380);
    auto* b = bar();
    settingTab_ = true;
    while (int(pages_.size()) < count) {
        const int i = int(pages_.size());
        auto* page = new TabPage(b);
        page->setParent(widget());
        pages_.push_back(page);
        b->addTab(QStringLiteral("Tab %1").arg(i));
    }
    while (int(pages_.size()) > count) {
        delete pages_.back();
        pages_.pop_back();
        b->removeTab(b->count() - 1);
    }
    settingTab_ = false;
    if (tab_ >= count) {
        tab_ = count - 1;
        previous_ = tab_;
    }
    b->setCurrentIndex(tab_);
    layoutPages();
}

QString TabStrip::tabCaption(int index) const {
    if (index < 0 || index >= tabs()) raiseError(380);
    return bar()->tabText(index);
}

void TabStrip::setTabCaption(int index, const QString& caption) {
    if (index < 0 || index >= tabs()) raiseError(380);
    bar()->setTabText(index, caption);
}

bool TabStrip::tabEnabled(int index) const {
    if (index < 0 || index >= tabs()) raiseError(380);
    return bar()->isTabEnabled(index);
}

void TabStrip::setTabEnabled(int index, bool on) {
    if (index < 0 || index >= tabs()) raiseError(380);
    bar()->setTabEnabled(index, on);
}

bool TabStrip::tabVisible(int index) const {
    if (index < 0 || index >= tabs()) raiseError(380);
    return bar()->isTabVisible(index);
}

void TabStrip::setTabVisible(int index, bool on) {
    if (index < 0 || index >= tabs()) raiseError(380);
    bar()->setTabVisible(index, on);
}

void TabStrip::setTab(int index) {
    if (index < 0 || index >= tabs()) raiseError(380);
    if (index == tab_) return;
    previous_ = tab_;
    tab_ = index;
    settingTab_ = true;
    bar()->setCurrentIndex(index);
    settingTab_ = false;
    layoutPages();
    fire(onClick);
}

void TabStrip::userChose(int index) {
    if (index < 0 || index == tab_) return;
    previous_ = tab_;
    tab_ = index;
    layoutPages();
    fire(onClick);
}

QWidget* TabStrip::page(int index) const {
    if (index < 0 || index >= tabs()) raiseError(380);
    return pages_[size_t(index)];
}

void TabStrip::setTabHeight(int twips) {
    tabHeight_ = twips;
    layoutPages();
}

void TabStrip::applyGeometry() {
    Control::applyGeometry();
    layoutPages();
}

void TabStrip::layoutPages() {
    QWidget* w = widget();
    if (!w) return;
    auto* b = bar();
    if (!b) return;
    // The row grows with its font (an enlarged window), never below the set height.
    b->setGeometry(0, 0, w->width(), std::max(toPixels(tabHeight_), b->sizeHint().height()));
    for (size_t i = 0; i < pages_.size(); ++i) {
        pages_[i]->setGeometry(w->rect());
        pages_[i]->setVisible(int(i) == tab_);
    }
    b->raise();
}

// ---------------------------------------------------------------- Grid

Grid::Grid(Parent parent) : Control(parent, new QTableWidget) {
    setBackColor(SysWindowBackground);
    setForeColor(SysWindowText);
    auto* t = table();
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::ContiguousSelection);
    t->verticalHeader()->setDefaultSectionSize(toPixels(240));
    t->horizontalHeader()->setDefaultSectionSize(toPixels(960));
    QObject::connect(t, &QTableWidget::itemSelectionChanged, t,
                     [this] { guardHandler([&] { fire(onSelChange); }); });
    QObject::connect(t, &QTableWidget::cellClicked, t, [this](int r, int c) {
        if (r < fixedRows_ || c < fixedCols_) {
            fixedCellClicked(r, c);
        } else {
            row_ = r;
            col_ = c;
        }
        guardHandler([&] { fire(onClick); });
    });
    shape();
}

QTableWidget* Grid::table() const {
    return static_cast<QTableWidget*>(widget());
}

// Sizes the table and greys the fixed cells.
void Grid::shape() {
    auto* t = table();
    t->setRowCount(rows_);
    t->setColumnCount(cols_);
    colAlign_.resize(size_t(cols_), AlignLeft);
    fixedAlign_.resize(size_t(cols_), -1);
    const QColor fixed = toQColor(SysButtonFace);
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < cols_; ++c) {
            QTableWidgetItem* it = t->item(r, c);
            if (!it) {
                it = new QTableWidgetItem;
                t->setItem(r, c, it);
            }
            const bool isFixed = r < fixedRows_ || c < fixedCols_;
            it->setBackground(isFixed ? QBrush(fixed) : QBrush());
            it->setFlags(isFixed ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            const int f = fixedAlign_[size_t(c)];
            const int a = r < fixedRows_ && f >= 0 ? f : colAlign_[size_t(c)];
            it->setTextAlignment(Qt::Alignment((a == AlignRight    ? Qt::AlignRight
                                                : a == AlignCenter ? Qt::AlignHCenter
                                                                   : Qt::AlignLeft) |
                                               Qt::AlignVCenter));
        }
    row_ = std::min(row_, rows_ - 1);
    col_ = std::min(col_, cols_ - 1);
}

void Grid::setRows(int rows) {
    if (rows < 1 || rows <= fixedRows_) raiseError(380);
    rows_ = rows;
    shape();
}

void Grid::setCols(int cols) {
    if (cols < 1 || cols <= fixedCols_) raiseError(380);
    cols_ = cols;
    shape();
}

void Grid::setFixedRows(int rows) {
    if (rows < 0 || rows >= rows_) raiseError(380);
    fixedRows_ = rows;
    shape();
}

void Grid::setFixedCols(int cols) {
    if (cols < 0 || cols >= cols_) raiseError(380);
    fixedCols_ = cols;
    shape();
}

void Grid::setRow(int row) {
    if (row < 0 || row >= rows_) raiseError(380);
    row_ = row;
}

void Grid::setCol(int col) {
    if (col < 0 || col >= cols_) raiseError(380);
    col_ = col;
}

QString Grid::text() const {
    return textMatrix(row_, col_);
}
void Grid::setText(const QString& text) {
    setTextMatrix(row_, col_, text);
}

QString Grid::textMatrix(int row, int col) const {
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_) raiseError(381);
    return table()->item(row, col)->text();
}

void Grid::setTextMatrix(int row, int col, const QString& text) {
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_) raiseError(381);
    table()->item(row, col)->setText(text);
}

int Grid::colWidth(int col) const {
    if (col < 0 || col >= cols_) raiseError(381);
    return toTwips(table()->columnWidth(col));
}

void Grid::setColWidth(int col, int twips) {
    if (col < 0 || col >= cols_) raiseError(381);
    table()->setColumnWidth(col, toPixels(twips));
}

int Grid::rowHeight(int row) const {
    if (row < 0 || row >= rows_) raiseError(381);
    return toTwips(table()->rowHeight(row));
}

void Grid::setRowHeight(int row, int twips) {
    if (row < 0 || row >= rows_) raiseError(381);
    table()->setRowHeight(row, toPixels(twips));
}

int Grid::colAlignment(int col) const {
    if (col < 0 || col >= cols_) raiseError(381);
    return colAlign_[size_t(col)];
}

void Grid::setColAlignment(int col, int alignment) {
    if (col < 0 || col >= cols_) raiseError(381);
    colAlign_[size_t(col)] = alignment;
    shape();
}

int Grid::fixedAlignment(int col) const {
    if (col < 0 || col >= cols_) raiseError(381);
    return fixedAlign_[size_t(col)];
}

void Grid::setFixedAlignment(int col, int alignment) {
    if (col < 0 || col >= cols_) raiseError(381);
    fixedAlign_[size_t(col)] = alignment;
    shape();
}

void Grid::setSelection(int row1, int col1, int row2, int col2) {
    for (int r : {row1, row2})
        if (r < 0 || r >= rows_) raiseError(381);
    for (int c : {col1, col2})
        if (c < 0 || c >= cols_) raiseError(381);
    auto* t = table();
    t->clearSelection();
    t->setRangeSelected(QTableWidgetSelectionRange(std::min(row1, row2), std::min(col1, col2),
                                                   std::max(row1, row2), std::max(col1, col2)),
                        true);
    row_ = row1;
    col_ = col1;
}

// The fixed corner selects the whole table, a fixed cell its row or column.
void Grid::fixedCellClicked(int row, int col) {
    const bool headerRow = row < fixedRows_, headerCol = col < fixedCols_;
    if (fixedRows_ >= rows_ || fixedCols_ >= cols_) return;
    const int r1 = headerRow ? fixedRows_ : row, r2 = headerRow ? rows_ - 1 : row;
    const int c1 = headerCol ? fixedCols_ : col, c2 = headerCol ? cols_ - 1 : col;
    setSelection(r1, c1, r2, c2);
}

namespace {
struct Block {
    int top, bottom, left, right;
};
Block selectedBlock(const QTableWidget* t, int row, int col) {
    const auto ranges = t->selectedRanges();
    if (ranges.isEmpty()) return {row, row, col, col};
    const auto& r = ranges.first();
    return {r.topRow(), r.bottomRow(), r.leftColumn(), r.rightColumn()};
}
} // namespace

int Grid::selStartRow() const {
    return selectedBlock(table(), row_, col_).top;
}
int Grid::selEndRow() const {
    return selectedBlock(table(), row_, col_).bottom;
}
int Grid::selStartCol() const {
    return selectedBlock(table(), row_, col_).left;
}
int Grid::selEndCol() const {
    return selectedBlock(table(), row_, col_).right;
}

QString Grid::clip() const {
    const Block b = selectedBlock(table(), row_, col_);
    QStringList lines;
    for (int r = b.top; r <= b.bottom; ++r) {
        QStringList cells;
        for (int c = b.left; c <= b.right; ++c)
            cells << table()->item(r, c)->text();
        lines << cells.join(u'\t');
    }
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace platform
