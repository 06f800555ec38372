/*
 * Lets the compensation step read and steer the results window through the Ergebnisanzeige
 * interface, and handles the click that starts the step. AusgleichAnbinden stores the callback; a
 * click then runs AusgleichKlick, which wraps the loaded results window in an adapter, has the
 * losses computed from its captions, hides it and opens the compensation window. The adapter lives
 * in a static record, and its guarded pointer makes reads from the form harmless once that window
 * is gone.
 */
#include "compensation/Ergebnisadapter.h"

#include "compensation/Ausgleich.h"
#include "compensation/LeistungsVergleich.h"
#include "platform/Programmzustand.h"
#include "platform/Windows.h"
#include "scenarios/ErgebnisForm.h"
#include "scenarios/Szenarioergebnisse.h"

#include <memory>

namespace compensation {

namespace {

// The adapter of the results window the compensation window came from; it
// outlives the click because the compensation window keeps a pointer to it.
struct Ergebnisadapterwerte {
    std::shared_ptr<ErgebnisFormAnzeige> Anzeige;
};

Ergebnisadapterwerte& adapterwerte() {
    // Built on first call, so the registration below can use it whatever order the static objects
    // of the program are initialized in.
    static Ergebnisadapterwerte w;
    return w;
}
// Only the side effect of the initializer counts; the value itself is not read.
[[maybe_unused]] const bool adapterwerteRegistriert =
    platform::zustandBeimStart("compensation::ergebnisadapter", adapterwerte);

} // namespace

ErgebnisFormAnzeige::ErgebnisFormAnzeige(scenarios::ErgebnisForm& form) : form_(&form) {}

QString ErgebnisFormAnzeige::spalteBisher(int zeile) const {
    // A row without a label gives an empty string, just like a closed window.
    if (!form_ || !form_->Label2.exists(zeile)) return {};
    return form_->Label2[zeile].caption();
}

QString ErgebnisFormAnzeige::spalteNeu(int zeile) const {
    if (!form_ || !form_->Label5.exists(zeile)) return {};
    return form_->Label5[zeile].caption();
}

QString ErgebnisFormAnzeige::nettoauswirkung() const {
    return form_ ? form_->NettVerzi.caption() : QString();
}

namespace {
const platform::Label* kopfLabel(const scenarios::ErgebnisForm& f, Ergebnisanzeige::Kopf k) {
    using K = Ergebnisanzeige::Kopf;
    // There is no default branch, so a compiler can warn when Kopf gains a value that is not
    // handled here. Both callers check for the null pointer returned after the switch.
    switch (k) {
    case K::KundenName:
        return &f.KundenName;
    case K::GKVsatz:
        return &f.GKVsatz;
    case K::Kirchsatz:
        return &f.Kirchsatz;
    case K::StFrLbl:
        return &f.StFrLbl;
    case K::StFreibetrVV:
        return &f.StFreibetrVV;
    case K::GeldWLbl:
        return &f.GeldWLbl;
    }
    return nullptr;
}
} // namespace

QString ErgebnisFormAnzeige::kopfzeile(Kopf k) const {
    if (!form_) return {};
    const platform::Label* l = kopfLabel(*form_, k);
    return l ? l->caption() : QString();
}

bool ErgebnisFormAnzeige::kopfzeileSichtbar(Kopf k) const {
    if (!form_) return false;
    const platform::Label* l = kopfLabel(*form_, k);
    return l && l->visible();
}

QImage ErgebnisFormAnzeige::logo() const {
    return form_ ? form_->Logobild : QImage();
}

float ErgebnisFormAnzeige::logoVerhaeltnis() const {
    // Taken from the shared results record instead of the form, so it does not depend on form_
    // being set.
    return scenarios::ergebniswerte().LogoVerhaeltnis;
}

void ErgebnisFormAnzeige::geburtsdatumZeigen(bool sichtbar) {
    if (!form_) return;
    form_->Geburtsdatum.setVisible(sichtbar);
    form_->GeburtstagLbl.setVisible(sichtbar);
}

int ErgebnisFormAnzeige::links() const {
    return form_ ? form_->left() : 0;
}

int ErgebnisFormAnzeige::oben() const {
    return form_ ? form_->top() : 0;
}

void ErgebnisFormAnzeige::verbergen() {
    if (form_) form_->hideForm();
}

void ErgebnisFormAnzeige::zeigenBei(int left, int top) {
    if (!form_) return;
    // Moved before it is shown, so that the window does not appear at its old place first.
    form_->move(left, top);
    form_->showForm();
}

void AusgleichKlick() {
    if (!platform::windows().isLoaded<scenarios::ErgebnisForm>()) return;
    auto& w = adapterwerte();
    // While the compensation window is open the results window is hidden; a
    // second click cannot come from it, so the adapter is only replaced here.
    if (!w.Anzeige || !platform::windows().isLoaded<Ausgleich>())
        w.Anzeige = std::make_shared<ErgebnisFormAnzeige>(platform::form<scenarios::ErgebnisForm>());
    // On a missing or rejected birth date this returns false after showing the input field for it.
    // The results window therefore has to stay visible, and hiding it comes only after success.
    if (!LeistungsVergleichBerechnen(*w.Anzeige)) return;
    w.Anzeige->verbergen();
    AusgleichZeigen(*w.Anzeige);
}

void AusgleichAnbinden() {
    scenarios::szenarioanbindung().Ausgleich = [] { AusgleichKlick(); };
}

} // namespace compensation
