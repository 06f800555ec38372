// The window base class and the registry of loaded windows.
#include "platform/Windows.h"

#include "platform/FileReplacement.h"

#include "platform/Controls.h"
#include "platform/Errors.h"
#include "platform/EventLoop.h"
#include "platform/Geometry.h"
#include "platform/Zoom.h"

#include <QAction>
#include <QActionEvent>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace platform {

int keyCodeOf(int qtKey);
int keyAsciiOf(const QKeyEvent* e);

namespace {
QRect& availableAreaOverride() {
    static QRect area;
    return area;
}

std::function<void(Form&)>& modalHook() {
    static std::function<void(Form&)> hook;
    return hook;
}

int shiftOf(Qt::KeyboardModifiers m) {
    return ((m & Qt::ShiftModifier) ? ShiftMask : 0) | ((m & Qt::ControlModifier) ? CtrlMask : 0) |
           ((m & Qt::AltModifier) ? AltMask : 0);
}

int buttonOf(Qt::MouseButtons b) {
    return ((b & Qt::LeftButton) ? LeftButton : 0) | ((b & Qt::RightButton) ? RightButton : 0) |
           ((b & Qt::MiddleButton) ? MiddleButton : 0);
}
} // namespace

// The menu bar tells its window when its menus or its font change its height.
class FormMenuBar : public QMenuBar {
public:
    explicit FormMenuBar(Form* form) : QMenuBar(form), form_(form) {}

protected:
    void actionEvent(QActionEvent* event) override {
        QMenuBar::actionEvent(event);
        form_->placeMenuBar();
    }
    void changeEvent(QEvent* event) override {
        QMenuBar::changeEvent(event);
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            form_->placeMenuBar();
    }

private:
    Form* form_;
};

QPoint clientOrigin(const QWidget* container) {
    if (const auto* f = qobject_cast<const Form*>(container)) return QPoint(0, f->menuBarHeight());
    return QPoint(0, 0);
}

QRect keepWithin(const QRect& window, const QRect& area) {
    QRect r = window;
    if (r.right() > area.right()) r.moveRight(area.right());
    if (r.bottom() > area.bottom()) r.moveBottom(area.bottom());
    if (r.left() < area.left()) r.moveLeft(area.left());
    if (r.top() < area.top()) r.moveTop(area.top());
    return r;
}

QRect availableScreenArea(const QPoint& point) {
    if (!availableAreaOverride().isNull()) return availableAreaOverride();
    const QScreen* s = QGuiApplication::screenAt(point);
    if (!s) s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

void setAvailableScreenArea(const QRect& area) {
    availableAreaOverride() = area;
}

void setModalHook(std::function<void(Form&)> hook) {
    modalHook() = std::move(hook);
}

Form::Form(QWidget* parent) : QWidget(parent, Qt::Window) {
    setMouseTracking(true);
    setAutoFillBackground(true);
    QWidget::resize(toPixels(4800), toPixels(3600));
}

Form::~Form() {
    if (!unloaded_) windows().release(this);
}

// Size of the window frame around the inner area (0 until the window system
// has framed the window).
QSize Form::frameExtra() const {
    const QRect outer = frameGeometry(), inner = geometry();
    return QSize(outer.width() - inner.width(), outer.height() - inner.height());
}

int Form::left() const {
    return toTwips(frameGeometry().x());
}
int Form::top() const {
    return toTwips(frameGeometry().y());
}
int Form::width() const {
    return toTwips(QWidget::width() + frameExtra().width());
}
int Form::height() const {
    return toTwips(QWidget::height() + frameExtra().height());
}
int Form::scaleWidth() const {
    return toTwips(QWidget::width());
}
int Form::scaleHeight() const {
    return toTwips(clientSize().height());
}

QSize Form::clientSize() const {
    return QSize(QWidget::width(), std::max(0, QWidget::height() - menuBarHeight_));
}

QMenuBar* Form::menuBar() {
    if (!menuBar_) {
        menuBar_ = new FormMenuBar(this);
        // Inside the window on every desktop: the layout counts on it.
        menuBar_->setNativeMenuBar(false);
        placeMenuBar();
    }
    return menuBar_;
}

void Form::placeMenuBar() {
    if (!menuBar_) return;
    bool shown = false;
    for (const QAction* a : menuBar_->actions())
        shown = shown || a->isVisible();
    // A bar too narrow for its menus wraps them onto more rows.
    const int h = shown ? menuBar_->heightForWidth(QWidget::width()) : 0;
    menuBar_->setGeometry(0, 0, QWidget::width(), h);
    menuBar_->setVisible(shown);
    menuBar_->raise();
    if (h == menuBarHeight_) return;
    menuBarHeight_ = h;
    for (Control* c : controls())
        if (c->widget()->parentWidget() == this) c->applyGeometry();
}

void Form::setLeft(int twips) {
    move(twips, top());
}
void Form::setTop(int twips) {
    move(left(), twips);
}
void Form::setWidth(int twips) {
    move(left(), top(), twips, height());
}
void Form::setHeight(int twips) {
    move(left(), top(), width(), twips);
}

void Form::move(int left, int top) {
    QWidget::move(toPixels(left), toPixels(top));
}

void Form::moveOnScreen(int left, int top) {
    QSize outer = frameGeometry().size();
    // Before the window system has framed the window its title bar is unknown:
    // count a usual one, so the bottom edge is not pushed off the screen by it.
    if (frameExtra().height() == 0 && !windowFlags().testFlag(Qt::FramelessWindowHint))
        outer.rheight() += style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const QRect wanted(QPoint(toPixels(left), toPixels(top)), outer);
    const QRect placed = keepWithin(wanted, availableScreenArea(wanted.center()));
    QWidget::move(placed.topLeft());
}

void Form::move(int left, int top, int width, int height) {
    QWidget::move(toPixels(left), toPixels(top));
    const QSize before = size();
    const QSize extra = frameExtra();
    const QSize inner(std::max(1, toPixels(width) - extra.width()),
                      std::max(1, toPixels(height) - extra.height()));
    if (borderStyle_ != 2) {
        // A fixed border keeps the user from resizing, not the program.
        setFixedSize(inner);
    } else {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        QWidget::resize(inner);
    }
    // A hidden window gets its resize event only when shown; the scaler and
    // the handler must follow the new size now (the net-pay window stays hidden).
    if (!isVisible() && size() != before) sizeChanged();
}

void Form::sizeChanged() {
    placeMenuBar();
    if (scaler_) scaler_->formResized();
    if (onResize) onResize();
}

void Form::setBackColor(OleColor color) {
    backColor_ = color;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, toQColor(color));
    setPalette(pal);
}

int Form::formWindowState() const {
    const Qt::WindowStates s = windowState();
    return (s & Qt::WindowMinimized) ? 1 : (s & Qt::WindowMaximized) ? 2 : 0;
}

void Form::setFormWindowState(int state) {
    setWindowState(state == 1 ? Qt::WindowMinimized : state == 2 ? Qt::WindowMaximized : Qt::WindowNoState);
}

void Form::setBorderStyle(int style) {
    borderStyle_ = style;
    setWindowFlag(Qt::FramelessWindowHint, style == 0);
    if (style == 2) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        setFixedSize(size());
    }
}

bool Form::topmost() const {
    return topmost_;
}

void Form::setTopmost(bool on) {
    if (on == topmost_) return;
    topmost_ = on;
    // Changing the flag hides the window; show it again where it was.
    const bool wasVisible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (wasVisible) QWidget::show();
}

void Form::showForm() {
    // A window opens wholly on the screen, wherever it was placed (over
    // another window, at a remembered place, at another zoom step).
    if (!isVisible()) moveOnScreen(left(), top());
    QWidget::show();
    raise();
    activateWindow();
}

void Form::showModal() {
    if (auto& hook = modalHook()) {
        ++modalDepth_;
        hook(*this);
        --modalDepth_;
        return;
    }
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    QEventLoop* outer = modalLoop_;
    modalLoop_ = &loop;
    ++modalDepth_;
    showForm();
    if (isVisible()) loop.exec(QEventLoop::DialogExec);
    --modalDepth_;
    modalLoop_ = outer;
    if (!unloaded_) setWindowModality(Qt::NonModal);
}

void Form::hideForm() {
    hide();
}

void Form::hideWhile(const std::function<void()>& during) {
    const bool wasVisible = isVisible();
    QPointer<Form> self(this);
    ++hiddenWhile_;
    if (wasVisible) hide();
    // The window comes back also when `during` raises.
    struct Back {
        QPointer<Form>& form;
        bool show;
        ~Back() {
            if (!form) return;
            --form->hiddenWhile_;
            if (show && !form->unloaded_) form->showForm();
        }
    } back{self, wasVisible};
    during();
}

bool Form::unload(int mode) {
    if (unloaded_) return true;
    int cancel = 0;
    if (onQueryUnload) onQueryUnload(cancel, mode);
    if (cancel != 0 && mode != UnloadAppWindows) return false;
    cancel = 0;
    if (onUnload) onUnload(cancel);
    if (cancel != 0 && mode != UnloadAppWindows) return false;
    unloaded_ = true;
    hide();
    if (modalLoop_) modalLoop_->quit();
    // The registry owns registered windows; others belong to their creator.
    windows().release(this);
    return true;
}

void Form::showStatus(const QString& sentence) {
    if (statusPanel_) statusPanel_->setCaption(sentence);
}

std::vector<Control*> Form::controls() const {
    std::vector<Control*> r;
    for (QWidget* w : findChildren<QWidget*>())
        if (Control* c = Control::of(w); c && c->widget() == w) r.push_back(c);
    return r;
}

bool Form::grabToPng(const QString& path) {
    ensurePolished();
    return saveImageFile(grab().toImage(), path, "PNG");
}

void Form::runLoad() {
    if (loaded_) return;
    loaded_ = true;
    formLoad();
}

void Form::closeEvent(QCloseEvent* event) {
    // The close box asks the window first; the unload decides.
    event->ignore();
    guardHandler([&] { unload(UnloadFormControlMenu); });
}

void Form::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    guardHandler([&] { sizeChanged(); });
}

void Form::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange) return;
    guardHandler([&] {
        if (isActiveWindow()) {
            if (onActivate) onActivate();
        } else if (onDeactivate) {
            onDeactivate();
        }
    });
}

bool Form::event(QEvent* event) {
    if (event->type() == QEvent::Hide && modalLoop_ && !isVisible() && hiddenWhile_ == 0) modalLoop_->quit();
    return QWidget::event(event);
}

CommandButton* Form::findButton(bool wantDefault) const {
    for (Control* c : controls())
        if (auto* b = dynamic_cast<CommandButton*>(c))
            if ((wantDefault ? b->isDefault() : b->cancel()) && b->enabled() && b->visible()) return b;
    return nullptr;
}

bool Form::previewKey(QKeyEvent* e) {
    const int shift = shiftOf(e->modifiers());
    if (keyPreview_) {
        int code = keyCodeOf(e->key());
        // The keypad's digits have codes of their own, apart from the main keyboard's.
        if ((e->modifiers() & Qt::KeypadModifier) && e->key() >= Qt::Key_0 && e->key() <= Qt::Key_9)
            code = KeyNumpad0 + (e->key() - Qt::Key_0);
        if (code && onKeyDown) {
            onKeyDown(code, shift);
            if (code == 0) return true;
        }
        int ascii = keyAsciiOf(e);
        if (ascii && onKeyPress) {
            onKeyPress(ascii);
            if (ascii == 0) return true;
        }
    }
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (enter || e->key() == Qt::Key_Escape) {
        // A multi-line box keeps its Enter.
        if (enter) {
            auto* focus = dynamic_cast<TextBox*>(Control::of(focusWidget()));
            if (focus && focus->multiLine()) return false;
        }
        if (CommandButton* b = findButton(enter)) {
            b->setFocus();
            b->click();
            return true;
        }
    }
    return false;
}

void Form::keyPressEvent(QKeyEvent* event) {
    // Keys no control took reach the form's own handlers.
    if (!keyPreview_) {
        guardHandler([&] {
            int code = keyCodeOf(event->key());
            if (code && onKeyDown) onKeyDown(code, shiftOf(event->modifiers()));
            int ascii = keyAsciiOf(event);
            if (ascii && onKeyPress) onKeyPress(ascii);
        });
    }
    QWidget::keyPressEvent(event);
}

// The form's own mouse events come from its free area only. A control that
// leaves a mouse event unhandled (a label, a panel) lets Qt pass it on to the
// form, where it would undo what the control's handler just did.
bool Form::overChild(const QMouseEvent* e) const {
    return childAt(e->position().toPoint()) != nullptr;
}

void Form::mousePressEvent(QMouseEvent* e) {
    if (overChild(e)) return;
    pressed_ = e->button() == Qt::LeftButton;
    const float x = float(e->position().x() * TwipsPerPixel);
    const float y = float((e->position().y() - menuBarHeight_) * TwipsPerPixel);
    if (onMouseDown) guardHandler([&] { onMouseDown(buttonOf(e->button()), shiftOf(e->modifiers()), x, y); });
}

void Form::mouseReleaseEvent(QMouseEvent* e) {
    const bool was = pressed_;
    pressed_ = false;
    if (was && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && onClick)
        guardHandler([&] { onClick(); });
}

void Form::mouseDoubleClickEvent(QMouseEvent* e) {
    if (overChild(e)) return;
    if (onDblClick) guardHandler([&] { onDblClick(); });
}

void Form::mouseMoveEvent(QMouseEvent* e) {
    if (overChild(e)) return;
    const float x = float(e->position().x() * TwipsPerPixel);
    const float y = float((e->position().y() - menuBarHeight_) * TwipsPerPixel);
    if (onMouseMove)
        guardHandler([&] { onMouseMove(buttonOf(e->buttons()), shiftOf(e->modifiers()), x, y); });
}

void Form::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    // Passed over without a message: a message box would repaint the window
    // and run the failing handler again.
    if (onPaint) skipOnError([&] { onPaint(); });
}

void connectMenuCommand(QAction& item, QObject* context, std::function<void()> handler) {
    QObject::connect(&item, &QAction::triggered, context,
                     [handler = std::move(handler)] { guardHandler(handler); });
}

// ---------------------------------------------------------------- registry

WindowRegistry& windows() {
    static WindowRegistry registry;
    return registry;
}

namespace {
// Unloaded windows not yet handed to Qt's deferred deletion.
std::vector<QPointer<Form>>& zuZerstoeren() {
    static std::vector<QPointer<Form>> forms;
    return forms;
}

// An unloaded window is destroyed from the program's own event queue only.
// A yield (doEvents) inside a handler, or a modal dialog's loop, would
// otherwise run Qt's deferred deletion of a window whose handler is still
// running, or whose activation Qt is still delivering, further up the same
// stack. The window is hidden meanwhile and no longer in the registry.
void zerstoerenWennRuhig(Form* form, int ms = 0) {
    QTimer::singleShot(ms, form, [form] {
        if (inDoEvents() || QThread::currentThread()->loopLevel() > 1) {
            // Not while a dialog waits: asked again a little later.
            zerstoerenWennRuhig(form, 50);
            return;
        }
        auto& offen = zuZerstoeren();
        offen.erase(std::remove(offen.begin(), offen.end(), form), offen.end());
        form->deleteLater();
    });
}
} // namespace

void WindowRegistry::release(Form* form) {
    for (auto it = forms_.begin(); it != forms_.end(); ++it)
        if (it->second == form) {
            forms_.erase(it);
            // The code that unloaded the window may still be running in it.
            if (form->unloaded()) {
                zuZerstoeren().emplace_back(form);
                zerstoerenWennRuhig(form);
            }
            return;
        }
}

void WindowRegistry::unloadAll() {
    while (!forms_.empty()) {
        Form* f = forms_.begin()->second;
        if (!f->unload(UnloadAppWindows)) release(f);
    }
}

void WindowRegistry::unloadNamed(const QString& className) {
    for (auto& [_, f] : forms_) {
        const QString name =
            QString::fromLatin1(f->metaObject()->className()).section(QStringLiteral("::"), -1);
        if (name == className) {
            f->unload(UnloadFromCode);
            return;
        }
    }
}

std::vector<Form*> WindowRegistry::forms() const {
    std::vector<Form*> r;
    for (auto& [_, f] : forms_)
        r.push_back(f);
    return r;
}

void WindowRegistry::flushUnloaded() {
    for (const QPointer<Form>& f : std::exchange(zuZerstoeren(), {}))
        if (f) f->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace platform
