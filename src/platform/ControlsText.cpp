// Text box, combo box and list box. Handlers run from the setters and from
// the widgets' user-only signals (textEdited, activated), so a value set
// from code never runs a handler twice.
#include "platform/Controls.h"

#include "platform/Errors.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextBlock>

namespace platform {

namespace {
Qt::Alignment horizontalAlignment(int alignment) {
    switch (alignment) {
    case AlignRight:
        return Qt::AlignRight;
    case AlignCenter:
        return Qt::AlignHCenter;
    default:
        return Qt::AlignLeft;
    }
}

// Position of a new item in a sorted list: after the last one that sorts
// before or equal, ignoring case.
template <class Count, class ItemAt> int sortedPosition(const QString& item, Count count, ItemAt itemAt) {
    int i = 0;
    while (i < count() && QString::compare(itemAt(i), item, Qt::CaseInsensitive) <= 0)
        ++i;
    return i;
}

// Text pasted or dropped into a box loses its control characters (only a
// multi-line box keeps its line breaks and tabs): the files the program
// writes cannot carry them.
QString withoutControls(const QString& text, bool multiLine) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const bool keep = multiLine && (c == u'\n' || c == u'\t');
        if (keep || c.category() != QChar::Other_Control) out += c;
    }
    return out;
}
} // namespace

// ---------------------------------------------------------------- TextBox

// The editor of a single-line box or an editable combo. Whatever the user pastes (keys, the
// context menu, the middle button) or drops goes in through the box, so that
// the box's check sees it as it sees typed keys.
class LineEditWidget : public QLineEdit {
public:
    explicit LineEditWidget(TextEntry* box) : box_(box) {}

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (!e->matches(QKeySequence::Paste)) {
            QLineEdit::keyPressEvent(e);
            return;
        }
        e->accept();
        einfuegen(QGuiApplication::clipboard()->text());
    }
    void contextMenuEvent(QContextMenuEvent* e) override {
        QMenu* menu = createStandardContextMenu();
        // The paste entry, named as the editor names it, pastes through the box.
        const QString paste = QLineEdit::tr("&Paste");
        for (QAction* a : menu->actions()) {
            if (a->text() != paste && !a->text().startsWith(paste + u'\t')) continue;
            QObject::disconnect(a, nullptr, this, nullptr);
            a->setObjectName(QStringLiteral("edit-paste"));
            QObject::connect(a, &QAction::triggered, this,
                             [this] { einfuegen(QGuiApplication::clipboard()->text()); });
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(e->globalPos());
    }
    void dropEvent(QDropEvent* e) override {
        const QString t = e->mimeData()->text();
        if (t.isNull() || isReadOnly()) {
            e->ignore();
            return;
        }
        // Always a copy: a text moved out of the box itself would otherwise be
        // cut from it after the box's check has judged the new text.
        e->setDropAction(Qt::CopyAction);
        e->accept();
        setCursorPosition(cursorPositionAt(e->position().toPoint()));
        einfuegen(t);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        QClipboard* c = QGuiApplication::clipboard();
        if (e->button() != Qt::MiddleButton || !c->supportsSelection()) {
            QLineEdit::mouseReleaseEvent(e);
            return;
        }
        deselect();
        einfuegen(c->text(QClipboard::Selection));
    }

private:
    void einfuegen(const QString& text) {
        if (!isReadOnly()) guardHandler([&] { box_->paste(text); });
    }
    TextEntry* box_;
};

void TextEntry::changeByUser() {
    const bool vorher = userEditing_;
    userEditing_ = true;
    struct Zurueck {
        bool& flag;
        bool wert;
        ~Zurueck() { flag = wert; }
    } zurueck{userEditing_, vorher};
    fire(onChange);
}

void TextEntry::paste(const QString& text) {
    // A drop into a box the user is not in begins an edit of its own.
    if (!hasFocus()) textBeforeEdit_ = this->text();
    QString t = text;
    int cancel = 0;
    if (onPaste) {
        onPaste(t, cancel);
    } else if (onKeyPress) {
        // As if typed: each character through the key filter; one it eats
        // keeps the whole text out rather than leaving a text nobody wrote.
        QString gefiltert;
        for (const QChar c : std::as_const(t)) {
            int k = c.unicode();
            if (filterKeyPress(k)) {
                cancel = 1;
                break;
            }
            gefiltert += QChar(char16_t(k));
        }
        t = withoutControls(gefiltert, false);
        if (cancel) QApplication::beep();
    } else {
        t = withoutControls(t, false);
    }
    if (cancel || !entryLine()) return;
    entryLine()->insert(t);
}

namespace {
// The box whose edit is in progress. Only compared, never used: a window
// that is not active moves its focus (Tab, a click, the program) without
// telling its boxes, and the next key or activation must see that the edit
// it reaches is a new one.
const TextEntry* editedBox = nullptr;
} // namespace

TextEntry::~TextEntry() {
    if (editedBox == this) editedBox = nullptr;
}

void TextEntry::beginEdit() {
    textBeforeEdit_ = text();
    editedBox = this;
}

void TextEntry::focusMoved(bool in, Qt::FocusReason reason) {
    // A message box or a menu takes the focus for a moment; the edit goes on.
    if (reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason) return;
    if (reason == Qt::ActiveWindowFocusReason) {
        // The window comes back to the box the user was in; a box that was
        // given the focus while the window was inactive begins an edit.
        if (in && editedBox != this) beginEdit();
        return;
    }
    if (in) {
        beginEdit();
        return;
    }
    textBeforeEdit_ = text();
    if (editedBox == this) editedBox = nullptr;
}

void TextEntry::userAction(bool click) {
    // A click into an inactive window sets its focus silently, before the
    // window is activated: it begins an edit as the focus does. A key that
    // reaches a box other than the one being edited (typed into a window the
    // window system did not activate) does so too.
    if (click ? !widget()->isActiveWindow() : editedBox != this) beginEdit();
}

TextBox::TextBox(Parent parent, const QString& text) : TextEntry(parent, new LineEditWidget(this)) {
    setBackColor(SysWindowBackground);
    setForeColor(SysWindowText);
    build();
    if (!text.isEmpty()) setText(text);
}

QLineEdit* TextBox::line() const {
    return qobject_cast<QLineEdit*>(widget());
}
QPlainTextEdit* TextBox::plain() const {
    return qobject_cast<QPlainTextEdit*>(widget());
}

void TextBox::build() {
    if (auto* l = line()) {
        QObject::connect(l, &QLineEdit::textEdited, l, [this] { guardHandler([&] { userEdited(); }); });
    } else if (auto* p = plain()) {
        QObject::connect(p, &QPlainTextEdit::textChanged, p, [this] {
            if (!settingText_) guardHandler([&] { userEdited(); });
        });
    }
    applyStyle();
}

void TextBox::userEdited() {
    if (auto* l = line()) {
        const QString t = l->text();
        if (const QString sauber = withoutControls(t, false); sauber != t) {
            const auto cursor = withoutControls(t.left(l->cursorPosition()), false).size();
            l->setText(sauber);
            l->setCursorPosition(int(cursor));
        }
    } else if (auto* p = plain()) {
        const QString t = p->toPlainText();
        QString sauber = withoutControls(t, true);
        // The multi-line editor has no length limit of its own.
        if (maxLength_ > 0 && sauber.size() > maxLength_) sauber.truncate(maxLength_);
        if (sauber != t) {
            settingText_ = true;
            p->setPlainText(sauber);
            p->moveCursor(QTextCursor::End);
            settingText_ = false;
        }
    }
    changeByUser();
}

void TextBox::paste(const QString& text) {
    catchUp();
    if (locked_) return;
    if (auto* p = plain()) {
        p->insertPlainText(text);
        return;
    }
    TextEntry::paste(text);
}

QString TextBox::text() const {
    if (textPending_) return text_;
    if (auto* l = line()) return l->text();
    if (auto* p = plain()) return p->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
    return {};
}

void TextBox::setText(const QString& value) {
    QString t = value;
    if (!multiLine_) {
        // A single-line box shows no line breaks; the old box kept them in
        // Text, but the editor here would drop them, so cut them out.
        t.remove(u'\r');
        t.remove(u'\n');
    }
    if (maxLength_ > 0 && t.size() > maxLength_) t.truncate(maxLength_);
    if (t == text()) return;
    if (line() && !widget()->isVisible()) {
        text_ = t;
        textPending_ = true;
        fire(onChange);
        textInForce();
        return;
    }
    textPending_ = false;
    text_.clear();
    settingText_ = true;
    if (auto* l = line()) {
        l->setText(t);
        l->setCursorPosition(0);
    } else if (auto* p = plain()) {
        p->setPlainText(QString(t).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    }
    settingText_ = false;
    fire(onChange);
    textInForce();
}

void TextBox::flushText() {
    if (!textPending_) return;
    textPending_ = false;
    settingText_ = true;
    if (auto* l = line()) {
        l->setText(text_);
        l->setCursorPosition(0);
    }
    settingText_ = false;
    text_.clear();
}

void TextBox::catchUp() {
    flushText();
    Control::catchUp();
}

int TextBox::selStart() const {
    const_cast<TextBox*>(this)->catchUp();
    if (auto* l = line()) return l->hasSelectedText() ? l->selectionStart() : l->cursorPosition();
    if (auto* p = plain()) return p->textCursor().selectionStart();
    return 0;
}

void TextBox::setSelStart(int start) {
    catchUp();
    const int n = int(text().size());
    if (start < 0) raiseError(380);
    start = std::min(start, n);
    if (auto* l = line()) l->setCursorPosition(start);
    if (auto* p = plain()) {
        QTextCursor c = p->textCursor();
        c.setPosition(start);
        p->setTextCursor(c);
    }
}

int TextBox::selLength() const {
    const_cast<TextBox*>(this)->catchUp();
    if (auto* l = line()) return int(l->selectedText().size());
    if (auto* p = plain()) return p->textCursor().selectionEnd() - p->textCursor().selectionStart();
    return 0;
}

void TextBox::setSelLength(int length) {
    catchUp();
    if (length < 0) raiseError(380);
    const int start = selStart();
    const int n = int(text().size());
    length = std::min(length, n - start);
    if (auto* l = line()) l->setSelection(start, length);
    if (auto* p = plain()) {
        QTextCursor c = p->textCursor();
        c.setPosition(start);
        c.setPosition(start + length, QTextCursor::KeepAnchor);
        p->setTextCursor(c);
    }
}

QString TextBox::selText() const {
    const_cast<TextBox*>(this)->catchUp();
    if (auto* l = line()) return l->selectedText();
    if (auto* p = plain()) return p->textCursor().selectedText().replace(QChar::ParagraphSeparator, "\r\n");
    return {};
}

void TextBox::setSelText(const QString& t) {
    catchUp();
    // As typing: the editor reports the change itself.
    if (auto* l = line()) l->insert(t);
    if (auto* p = plain())
        p->insertPlainText(QString(t).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void TextBox::setMaxLength(int length) {
    if (length < 0) raiseError(380);
    maxLength_ = length;
    applyStyle();
}

void TextBox::setLocked(bool on) {
    locked_ = on;
    applyStyle();
}

void TextBox::setMultiLine(bool on) {
    if (on == multiLine_) return;
    const QString t = text();
    textPending_ = false;
    text_.clear();
    multiLine_ = on;
    if (on)
        replaceWidget(new QPlainTextEdit);
    else
        replaceWidget(new LineEditWidget(this));
    build();
    settingText_ = true;
    if (auto* l = line()) l->setText(QString(t).remove(u'\r').remove(u'\n'));
    if (auto* p = plain()) p->setPlainText(QString(t).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    settingText_ = false;
}

void TextBox::setAlignment(int alignment) {
    alignment_ = alignment;
    applyStyle();
}

void TextBox::setBorderStyle(int style) {
    borderStyle_ = style;
    applyStyle();
}

void TextBox::setPasswordChar(const QString& c) {
    passwordChar_ = c.left(1);
    applyStyle();
}

void TextBox::setPlaceholderText(const QString& hint) {
    placeholderText_ = hint;
    applyStyle();
}

void TextBox::applyStyle() {
    // A shorter length limit cuts the editor's text: it must be the current one.
    flushText();
    Control::applyStyle();
    if (auto* l = line()) {
        l->setMaxLength(maxLength_ > 0 ? maxLength_ : 32767);
        l->setReadOnly(locked_);
        l->setAlignment(horizontalAlignment(alignment_) | Qt::AlignVCenter);
        l->setFrame(borderStyle_ != 0);
        l->setEchoMode(passwordChar_.isEmpty() ? QLineEdit::Normal : QLineEdit::Password);
        l->setPlaceholderText(placeholderText_);
    } else if (auto* p = plain()) {
        p->setReadOnly(locked_);
        p->setPlaceholderText(placeholderText_);
        p->setFrameShape(borderStyle_ ? QFrame::StyledPanel : QFrame::NoFrame);
    }
}

// ---------------------------------------------------------------- ComboBox

namespace {
// Reports the opening of the list (DropDown) before it shows.
class ComboWidget : public QComboBox {
public:
    std::function<void()> opening;

protected:
    void showPopup() override {
        if (opening) guardHandler(opening);
        QComboBox::showPopup();
    }
};
} // namespace

ComboBox::ComboBox(Parent parent, int style) : TextEntry(parent, new ComboWidget), style_(-1) {
    setBackColor(SysWindowBackground);
    setForeColor(SysWindowText);
    auto* b = box();
    b->setMaxVisibleItems(12);
    static_cast<ComboWidget*>(b)->opening = [this] { fire(onDropDown); };
    QObject::connect(b, &QComboBox::activated, b, [this](int i) { guardHandler([&] { userChose(i); }); });
    setStyle(style);
}

QComboBox* ComboBox::box() const {
    return static_cast<QComboBox*>(widget());
}

void ComboBox::setStyle(int style) {
    if (style == style_) return;
    style_ = style;
    auto* b = box();
    const QString t = text();
    b->setEditable(style != DropDownList);
    if (style != DropDownList) {
        // Typed, pasted and dropped text takes the way it takes in a text box.
        auto* e = new LineEditWidget(this);
        b->setLineEdit(e);
        b->setInsertPolicy(QComboBox::NoInsert);
        b->setCompleter(nullptr);
        watch(e);
        e->setReadOnly(locked_);
        QObject::connect(e, &QLineEdit::textEdited, e,
                         [this](const QString& s) { guardHandler([&] { userEdited(s); }); });
        b->setEditText(t);
    }
}

void ComboBox::userChose(int) {
    textInForce();
    fire(onClick);
}

void ComboBox::userEdited(const QString&) {
    changeByUser();
}

QLineEdit* ComboBox::entryLine() const {
    return box()->lineEdit();
}

void ComboBox::addItem(const QString& item, int index) {
    auto* b = box();
    if (index < -1 || index > b->count()) raiseError(5);
    int pos = index;
    if (pos == -1)
        pos = sorted_ ? sortedPosition(
                            item, [b] { return b->count(); }, [b](int i) { return b->itemText(i); })
                      : b->count();
    const int before = listIndex();
    const QString text = b->currentText();
    b->insertItem(pos, item);
    newIndex_ = pos;
    // Adding to an empty box chooses nothing, and the text stays.
    if (before == -1 && b->currentIndex() != -1) {
        b->setCurrentIndex(-1);
        if (b->isEditable()) b->setEditText(text);
    }
}

void ComboBox::removeItem(int index) {
    auto* b = box();
    if (index < 0 || index >= b->count()) raiseError(5);
    const bool current = index == b->currentIndex();
    b->removeItem(index);
    if (current) b->setCurrentIndex(-1);
}

void ComboBox::clear() {
    box()->clear();
    if (box()->isEditable()) box()->setEditText(QString());
    newIndex_ = -1;
}

int ComboBox::listCount() const {
    return box()->count();
}

QString ComboBox::list(int index) const {
    // Outside the list the old box answered with the empty text.
    if (index < 0 || index >= box()->count()) return {};
    return box()->itemText(index);
}

void ComboBox::setList(int index, const QString& item) {
    if (index < 0 || index >= box()->count()) raiseError(381);
    box()->setItemText(index, item);
}

int ComboBox::itemData(int index) const {
    if (index < 0 || index >= box()->count()) raiseError(381);
    return box()->itemData(index).toInt();
}

void ComboBox::setItemData(int index, int data) {
    if (index < 0 || index >= box()->count()) raiseError(381);
    box()->setItemData(index, data);
}

void ComboBox::setSorted(bool on) {
    sorted_ = on;
}

int ComboBox::listIndex() const {
    auto* b = box();
    const int i = b->currentIndex();
    // Typed text that is not the chosen item leaves no item chosen.
    if (i >= 0 && b->isEditable() && b->currentText() != b->itemText(i)) return -1;
    return i;
}

void ComboBox::setListIndex(int index) {
    auto* b = box();
    if (index < -1 || index >= b->count()) raiseError(380);
    if (index == listIndex()) return;
    if (b->currentIndex() == index)
        b->setEditText(b->itemText(index));
    else
        b->setCurrentIndex(index);
    textInForce();
    fire(onClick);
}

QString ComboBox::text() const {
    return box()->currentText();
}

void ComboBox::setText(const QString& t) {
    auto* b = box();
    if (!b->isEditable()) {
        int i = b->findText(t, Qt::MatchExactly);
        if (i < 0) i = b->findText(t, Qt::MatchFixedString); // case-insensitive
        if (i < 0) raiseError(383);                          // property is read-only
        setListIndex(i);
        return;
    }
    if (t == text()) return;
    // The list's current item follows a text it holds: otherwise the box
    // would take that item when the focus leaves it, as if the user had
    // chosen it.
    const int i = b->findText(t, Qt::MatchExactly);
    if (i >= 0 && i != b->currentIndex()) b->setCurrentIndex(i);
    b->setEditText(t);
    fire(onChange);
    textInForce();
}

int ComboBox::selStart() const {
    auto* e = box()->lineEdit();
    return e ? (e->hasSelectedText() ? e->selectionStart() : e->cursorPosition()) : 0;
}

void ComboBox::setSelStart(int start) {
    if (auto* e = box()->lineEdit()) e->setCursorPosition(start);
}

int ComboBox::selLength() const {
    auto* e = box()->lineEdit();
    return e ? int(e->selectedText().size()) : 0;
}

void ComboBox::setSelLength(int length) {
    if (auto* e = box()->lineEdit()) e->setSelection(selStart(), length);
}

void ComboBox::setLocked(bool on) {
    locked_ = on;
    if (auto* e = box()->lineEdit()) e->setReadOnly(on);
}

// ---------------------------------------------------------------- ListBox

ListBox::ListBox(Parent parent) : Control(parent, new QListWidget) {
    setBackColor(SysWindowBackground);
    setForeColor(SysWindowText);
    auto* b = box();
    QObject::connect(b, &QListWidget::currentRowChanged, b, [this](int) {
        if (!settingIndex_) guardHandler([&] { fire(onClick); });
    });
}

QListWidget* ListBox::box() const {
    return static_cast<QListWidget*>(widget());
}

void ListBox::addItem(const QString& item, int index) {
    auto* b = box();
    if (index < -1 || index > b->count()) raiseError(5);
    int pos = index;
    if (pos == -1)
        pos = sorted_ ? sortedPosition(
                            item, [b] { return b->count(); }, [b](int i) { return b->item(i)->text(); })
                      : b->count();
    settingIndex_ = true;
    const int before = b->currentRow();
    b->insertItem(pos, item);
    if (before == -1 && b->currentRow() != -1) b->setCurrentRow(-1);
    settingIndex_ = false;
    newIndex_ = pos;
}

void ListBox::removeItem(int index) {
    auto* b = box();
    if (index < 0 || index >= b->count()) raiseError(5);
    settingIndex_ = true;
    const bool current = index == b->currentRow();
    delete b->takeItem(index);
    if (current) b->setCurrentRow(-1);
    settingIndex_ = false;
}

void ListBox::clear() {
    settingIndex_ = true;
    box()->clear();
    settingIndex_ = false;
    newIndex_ = -1;
}

int ListBox::listCount() const {
    return box()->count();
}

QString ListBox::list(int index) const {
    if (index < 0 || index >= box()->count()) return {};
    return box()->item(index)->text();
}

void ListBox::setList(int index, const QString& item) {
    if (index < 0 || index >= box()->count()) raiseError(381);
    box()->item(index)->setText(item);
}

int ListBox::itemData(int index) const {
    if (index < 0 || index >= box()->count()) raiseError(381);
    return box()->item(index)->data(Qt::UserRole).toInt();
}

void ListBox::setItemData(int index, int data) {
    if (index < 0 || index >= box()->count()) raiseError(381);
    box()->item(index)->setData(Qt::UserRole, data);
}

int ListBox::listIndex() const {
    return box()->currentRow();
}

void ListBox::setListIndex(int index) {
    auto* b = box();
    if (index < -1 || index >= b->count()) raiseError(380);
    if (index == b->currentRow()) return;
    settingIndex_ = true;
    b->setCurrentRow(index);
    settingIndex_ = false;
    fire(onClick);
}

QString ListBox::text() const {
    return list(listIndex());
}

bool ListBox::selected(int index) const {
    if (index < 0 || index >= box()->count()) raiseError(381);
    return box()->item(index)->isSelected();
}

void ListBox::setSelected(int index, bool on) {
    if (index < 0 || index >= box()->count()) raiseError(381);
    box()->item(index)->setSelected(on);
}

void ListBox::setMultiSelect(int mode) {
    multiSelect_ = mode;
    box()->setSelectionMode(mode == 1   ? QAbstractItemView::MultiSelection
                            : mode == 2 ? QAbstractItemView::ExtendedSelection
                                        : QAbstractItemView::SingleSelection);
}

int ListBox::selCount() const {
    return int(box()->selectedItems().size());
}

int ListBox::topIndex() const {
    auto* b = box();
    QListWidgetItem* it = b->itemAt(1, 1);
    return it ? b->row(it) : 0;
}

void ListBox::setTopIndex(int index) {
    if (index < 0 || index >= box()->count()) raiseError(380);
    box()->scrollToItem(box()->item(index), QAbstractItemView::PositionAtTop);
}

void ListBox::setSorted(bool on) {
    sorted_ = on;
}

} // namespace platform
