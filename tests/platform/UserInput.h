#pragma once
// Sends the events a user's typing and clicking would produce, without the
// Qt test library.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QWidget>

#include <functional>

namespace xvktest {

inline void pressKey(QWidget* w, int key, const QString& text = {},
                     Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent down(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &down);
    QKeyEvent up(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(w, &up);
}

inline void typeText(QWidget* w, const QString& text) {
    for (QChar c : text) {
        const int key = c == u'\b'     ? int(Qt::Key_Backspace)
                        : c.isLetter() ? int(Qt::Key_A) + (c.toUpper().unicode() - 'A')
                                       : int(c.unicode());
        pressKey(w, key, QString(c));
    }
}

// Types until `stop` says so: the keys after a message box opened reach the
// box, not the field.
inline void typeUntil(QWidget* w, const QString& text, const std::function<bool()>& stop) {
    for (QChar c : text) {
        if (stop()) return;
        typeText(w, QString(c));
    }
}

// Pastes `text` with Ctrl+V.
inline void pasteWithKeys(QWidget* w, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    pressKey(w, Qt::Key_V, {}, Qt::ControlModifier);
}

// Pastes `text` with the paste entry of the editor's context menu.
inline bool pasteWithMenu(QWidget* w, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    const QPoint at = w->rect().center();
    QContextMenuEvent e(QContextMenuEvent::Mouse, at, w->mapToGlobal(at));
    QApplication::sendEvent(w, &e);
    const auto menus = w->findChildren<QMenu*>();
    if (menus.isEmpty()) return false;
    QMenu* menu = menus.back();
    QAction* paste = nullptr;
    for (QAction* a : menu->actions())
        if (a->objectName() == QStringLiteral("edit-paste") ||
            a->text().startsWith(QStringLiteral("&Paste")) ||
            a->text().startsWith(QStringLiteral("&Einfügen")))
            paste = a;
    if (paste) paste->trigger();
    menu->close();
    return paste != nullptr;
}

// Drops `text` on the middle of the widget.
inline void dropText(QWidget* w, const QString& text) {
    QMimeData mime;
    mime.setText(text);
    // Qt delivers a drop only to the widget that took the drag's entry.
    QDragEnterEvent entry(w->rect().center(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &entry);
    QDropEvent e(QPointF(w->rect().center()), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// The ways text gets into a box.
enum class Entry { Typed, CtrlV, Menu, Drop };

// Replaces the whole text of the focused editor `w` by `text`, entered the
// given way; typing stops at `stop` (see typeUntil).
inline void enterText(QWidget* w, Entry way, const QString& text, const std::function<bool()>& stop) {
    w->setFocus();
    QMetaObject::invokeMethod(w, "selectAll");
    switch (way) {
    case Entry::Typed:
        typeUntil(w, text, stop);
        break;
    case Entry::CtrlV:
        pasteWithKeys(w, text);
        break;
    case Entry::Menu:
        pasteWithMenu(w, text);
        break;
    case Entry::Drop:
        dropText(w, text);
        break;
    }
}

inline const char* entryName(Entry way) {
    const char* names[] = {"typed", "Ctrl+V", "context menu", "dropped"};
    return names[int(way)];
}

inline void mouseClick(QWidget* w, QPoint at = QPoint(-1, -1), Qt::MouseButton button = Qt::LeftButton) {
    if (at.x() < 0) at = w->rect().center();
    const QPointF global = w->mapToGlobal(QPointF(at));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, button, button, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, button, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

// A double click: press, release, the double click and its release.
inline void mouseDoubleClick(QWidget* w, QPoint at = QPoint(-1, -1)) {
    if (at.x() < 0) at = w->rect().center();
    mouseClick(w, at);
    const QPointF global = w->mapToGlobal(QPointF(at));
    QMouseEvent doppel(QEvent::MouseButtonDblClick, QPointF(at), global, Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
    QApplication::sendEvent(w, &doppel);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

inline void mouseEnter(QWidget* w, QPoint at = QPoint(2, 2)) {
    const QPointF p(at);
    QEnterEvent e{p, p, w->mapToGlobal(p)};
    QApplication::sendEvent(w, &e);
}

inline void mouseMove(QWidget* w, QPoint at, Qt::MouseButtons buttons = Qt::NoButton) {
    QMouseEvent e(QEvent::MouseMove, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::NoButton, buttons,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace xvktest
