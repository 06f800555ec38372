#include "analysis/Hintergrund.h"

#include "analysis/Rahmenfenster.h"
#include "platform/Geometry.h"
#include "platform/Programmzustand.h"
#include "rules/Hilfsroutinen.h"

#include <QGuiApplication>

namespace analysis {

using namespace platform;

namespace {
constexpr int Zeilenhoehe = 330;
constexpr int Minimiert = 1;
constexpr int Normal = 0;

platform::Form* fenster(const std::function<platform::Form*()>& finden) {
    return finden ? finden() : nullptr;
}

void normalWennMinimiert(platform::Form* f, bool nurSichtbar) {
    if (f && (!nurSichtbar || f->isVisible()) && f->formWindowState() == Minimiert)
        f->setFormWindowState(Normal);
}
} // namespace

Hintergrundanbindung& hintergrundanbindung() {
    static Hintergrundanbindung a;
    return a;
}
[[maybe_unused]] const bool hintergrundanbindungRegistriert =
    platform::zustandBeimStart("analysis::hintergrundanbindung", hintergrundanbindung);

Hintergrund::Hintergrund(QWidget* parent) : Form(parent) {
    setBorderStyle(2);
    setFormWindowState(2);
    HintStatus.setBevelOuter(Panel3D::BevelInset);
    HintStatus.setAlignment(Panel3D::CenterMiddle);
    // The notice line spans the window along its bottom edge.
    onResize = [this] { HintStatus.move(0, scaleHeight() - Zeilenhoehe, scaleWidth(), Zeilenhoehe); };
    onClick = [this] { Form_Click(); };
    onUnload = [this](int& cancel) { Form_Unload(cancel); };
}

Hintergrund::~Hintergrund() = default;

void Hintergrund::formLoad() {
    move(left(), top(), screenWidthTwips(), screenHeightTwips());
    setCaption(QGuiApplication::applicationDisplayName());
    HintStatus.setCaption(Herstellerzeile());
    rules::FormZentrieren(*this);
}

void Hintergrund::fensterWiederherstellen(bool ergebnisNurSichtbar) {
    const auto& a = hintergrundanbindung();
    normalWennMinimiert(fenster(a.Verdienst), true);
    normalWennMinimiert(fenster(a.Cafe), true);
    normalWennMinimiert(fenster(a.ErgebnisForm), ergebnisNurSichtbar);
}

void Hintergrund::Form_Click() {
    fensterWiederherstellen(false);
}

void Hintergrund::Form_Unload(int&) {
    fensterWiederherstellen(true);
}

} // namespace analysis
