#pragma once
// The background window `Hintergrund`: a plain full-screen window behind the
// program's windows that covers the desktop while the consultant works; a
// click on it brings back the program's minimised windows.
#include "platform/Controls.h"
#include "platform/Windows.h"

#include <functional>

namespace analysis {

// The windows the background brings back, each when it is loaded (nullptr
// otherwise). The input, module and results windows register theirs; one not
// registered counts as not loaded, so the background never creates a window.
struct Hintergrundanbindung {
    std::function<platform::Form*()> Verdienst;
    std::function<platform::Form*()> Cafe;
    std::function<platform::Form*()> ErgebnisForm;
};

Hintergrundanbindung& hintergrundanbindung();

// The loaded window of type W, or nullptr: what a window registers above.
template <class W> platform::Form* geladenesFenster() {
    return platform::windows().isLoaded<W>() ? &platform::form<W>() : nullptr;
}

class Hintergrund : public platform::Form {
    Q_OBJECT
public:
    explicit Hintergrund(QWidget* parent = nullptr);
    ~Hintergrund() override;
    void formLoad() override;

    platform::Panel3D HintStatus{this};

    void Form_Click();
    void Form_Unload(int& cancel);

private:
    // Normal state for the minimised windows; the results window also only
    // while it is visible when `ergebnisNurSichtbar`.
    void fensterWiederherstellen(bool ergebnisNurSichtbar);
};

} // namespace analysis
