#pragma once
// Windows: the base class `Form` and the registry that creates a window on
// first use and destroys it on unload.
#include "platform/Colors.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <typeindex>

class QAction;
class QEventLoop;
class QMouseEvent;
class QMenuBar;

namespace platform {

class Panel3D;
class Control;
class CommandButton;
class ResizeScaler;

// How an unload was asked for (QueryUnload's mode).
enum UnloadMode : int { UnloadFormControlMenu = 0, UnloadFromCode = 1, UnloadAppWindows = 2 };

class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    QString caption() const { return windowTitle(); }
    void setCaption(const QString& caption) { setWindowTitle(caption); }

    // Outer position and size in twips.
    int left() const;
    int top() const;
    int width() const;
    int height() const;
    void setLeft(int twips);
    void setTop(int twips);
    void setWidth(int twips);
    void setHeight(int twips);
    void move(int left, int top);
    void move(int left, int top, int width, int height);
    // Moves the window to a remembered place, shifted as little as needed to
    // lie wholly on the available screen (a screen or panel may have changed
    // since, or the window grew with the enlarged view).
    void moveOnScreen(int left, int top);
    // Inner area in twips, below the menu bar.
    int scaleWidth() const;
    int scaleHeight() const;

    // The menu bar, created on first use. It lies inside the outer height
    // and above the inner area, so the controls keep their positions; it
    // takes no room while none of its menus is visible.
    QMenuBar* menuBar();
    // Height of the menu bar in pixels (0: none shown).
    int menuBarHeight() const { return menuBarHeight_; }
    // Size of the inner area in pixels.
    QSize clientSize() const;

    OleColor backColor() const { return backColor_; }
    void setBackColor(OleColor color);

    // 0 normal, 1 minimised, 2 maximised.
    int formWindowState() const;
    void setFormWindowState(int state);
    // 0 none, 1 fixed single, 2 sizable, 3 fixed dialog.
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);
    bool topmost() const;
    void setTopmost(bool on);
    // Key events reach the form's onKeyDown/onKeyPress before the control.
    bool keyPreview() const { return keyPreview_; }
    void setKeyPreview(bool on) { keyPreview_ = on; }

    // Shows the window modeless; a hidden window opens wholly on the screen.
    void showForm();
    // Shows it modal: returns when it is hidden or unloaded.
    void showModal();
    bool isModalShown() const { return modalDepth_ > 0; }
    void hideForm();
    // Hides the window while `during` runs (another window in its place) and
    // shows it again afterwards unless it was unloaded meanwhile. A modal
    // showing of the window goes on instead of ending with the hide.
    void hideWhile(const std::function<void()>& during);
    // Runs QueryUnload and Unload; unless cancelled the window is hidden,
    // leaves the registry and is destroyed once control returns to the event
    // queue (code after an unload of its own window still runs safely).
    // Returns false when cancelled.
    bool unload(int mode = UnloadFromCode);
    bool unloaded() const { return unloaded_; }

    // The status panel that hover hints write into (nullptr: none).
    Panel3D* lblStatusPanel() const { return statusPanel_; }
    void setStatusPanel(Panel3D* panel) { statusPanel_ = panel; }
    // Writes a sentence into the status panel, when there is one.
    void showStatus(const QString& sentence);

    // Every control placed on the form, containers included.
    std::vector<Control*> controls() const;

    // Picture of the window as it would appear on screen.
    bool grabToPng(const QString& path);

    // Window events. A handler sets cancel to non-zero to keep the window.
    std::function<void(int& cancel, int unloadMode)> onQueryUnload;
    std::function<void(int& cancel)> onUnload;
    std::function<void()> onResize;
    std::function<void()> onActivate;
    std::function<void()> onDeactivate;
    std::function<void()> onClick;
    std::function<void()> onDblClick;
    std::function<void(int button, int shift, float x, float y)> onMouseDown;
    std::function<void(int button, int shift, float x, float y)> onMouseMove;
    std::function<void(int& keyAscii)> onKeyPress;
    std::function<void(int& keyCode, int shift)> onKeyDown;
    std::function<void()> onPaint;

    // The set-up of the window, run once by the registry after construction
    // (the old platform's Load event).
    virtual void formLoad() {}

    // Internal: run by the registry.
    void runLoad();
    bool loaded() const { return loaded_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    friend class ControlEventFilter;
    friend class FormMenuBar;
    // Places the menu bar across the top; the controls follow a change of its height.
    void placeMenuBar();
    // Key preview and default/cancel buttons; true when the key was eaten.
    bool previewKey(QKeyEvent* event);
    CommandButton* findButton(bool wantDefault) const;
    bool overChild(const QMouseEvent* e) const;
    QSize frameExtra() const;
    void sizeChanged();

    OleColor backColor_ = SysButtonFace;
    int borderStyle_ = 2;
    bool keyPreview_ = false;
    bool loaded_ = false;
    bool unloaded_ = false;
    bool pressed_ = false;
    int modalDepth_ = 0;
    int hiddenWhile_ = 0;
    bool topmost_ = false;
    Panel3D* statusPanel_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    int menuBarHeight_ = 0;
    ResizeScaler* scaler_ = nullptr;
    QEventLoop* modalLoop_ = nullptr;
    friend class ResizeScaler;
};

// Connects a menu command (also its shortcut) to its handler, which runs
// under the event guard (guardHandler): every window connects its menus so.
void connectMenuCommand(QAction& item, QObject* context, std::function<void()> handler);

// Where twips (0, 0) of a container lies in its pixels: below the menu bar
// on a window, the top-left corner elsewhere.
QPoint clientOrigin(const QWidget* container);

// `window` shifted the least distance that puts it wholly within `area`; a
// window larger than the area keeps its top-left corner on it, so its title
// bar stays within reach.
QRect keepWithin(const QRect& window, const QRect& area);
// The part of the screen under `point` (the primary screen when none is)
// that windows may cover, in pixels: the screen less the desktop's panels.
QRect availableScreenArea(const QPoint& point);
// Test hook: the available area in place of the screen's (a null rect: the
// screen's own again).
void setAvailableScreenArea(const QRect& area);

// Test hook: when set, showModal() calls it instead of waiting in an event
// loop; the hook drives the window and closes it (or leaves it open).
void setModalHook(std::function<void(Form&)> hook);

class WindowRegistry {
public:
    // The window of type W, created and loaded on first use.
    template <class W> W& get() {
        auto it = forms_.find(typeid(W));
        if (it != forms_.end()) return static_cast<W&>(*it->second);
        W* w = new W();
        forms_[typeid(W)] = w;
        w->runLoad();
        return *w;
    }
    template <class W> bool isLoaded() const { return forms_.count(typeid(W)) != 0; }
    template <class W> void unload() {
        auto it = forms_.find(typeid(W));
        if (it != forms_.end()) it->second->unload(UnloadFromCode);
    }
    // Unloads the loaded window whose class carries this name (without its
    // namespace): how a window reaches windows of higher folders, whose
    // headers it may not include. A window that is not loaded is not created.
    void unloadNamed(const QString& className);
    // Unloads every window (program end); windows cannot refuse.
    void unloadAll();
    // Every loaded window.
    std::vector<Form*> forms() const;
    // Destroys the windows whose unload is pending (tests; the event queue
    // does this otherwise).
    void flushUnloaded();

    // Internal: a window leaves the registry.
    void release(Form* form);

private:
    std::map<std::type_index, Form*> forms_;
};

WindowRegistry& windows();

// The window of type W, created and loaded on first use.
template <class W> W& form() {
    return windows().get<W>();
}

} // namespace platform
