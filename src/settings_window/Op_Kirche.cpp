// Page 2: church-tax liability, rate, capping rate, flat church tax and the
// minimum church tax.
#include "settings_window/Op.h"

#include "platform/Numbers.h"
#include "rules/Hilfsroutinen.h"
#include "settings_window/OpHilfen.h"

namespace settings_window {

using namespace platform;

void Op::verdrahtenKirche() {
    Kirchensteuerpflichtig.onClick = [this] { Kirchensteuerpflichtig_Click(wert3D(Kirchensteuerpflichtig)); };
    Option3.onClick = [this] { Option3_Click(); };
    MiniBeKir.onKeyPress = [](int& k) { nurZahltasten(k); };
    MiniKir.onKeyPress = [](int& k) { nurZahltasten(k); };
    MiniBeKir.onLostFocus = [this] { zahlBeimVerlassen(MiniBeKir); };
    MiniKir.onLostFocus = [this] { zahlBeimVerlassen(MiniKir); };
    MiniKir.onGotFocus = [this] { rules::TextMarkieren(MiniKir); };
    MiniKir.onChange = [this] { rules::LeerNull(MiniKir); };
}

void Op::Kirchensteuerpflichtig_Click(int value) {
    if (value != 0) {
        Kirchensteuerpflichtig.setForeColor(Rot);
    } else {
        Kirchensteuerpflichtig.setForeColor(Schwarz);
        engine::lohneingaben().Kirchensteuersatz = 0;
    }
}

// The rate is taken from the options when the window is closed; choosing a
// capping rate changes nothing at once.
void Op::Option3_Click() {}

void Op::KirchensteuerAnzeigen() {
    const auto& e = engine::lohneingaben();
    if (e.Kirchensteuersatz == 8) Acht.setValue(true);
    if (e.Kirchensteuersatz == 9) Neun.setValue(true);
    Kirchensteuerpflichtig.setValue(e.Kirchensteuersatz != 0 ? 1 : 0);
    if (e.KappungSatz == 0) Option1.setValue(true);
    if (e.KappungSatz == 3) Option2.setValue(true);
    if (e.KappungSatz == 3.5f) Option3.setValue(true);
    if (e.KappungSatz == 4) Option4.setValue(true);
    const float s = e.PauschKiStSatz;
    const int index = (s == 4.5f || s == 4.0f) ? 0 : int(Int((double(s) - 4.5) * 2));
    // A rate without an option selects none.
    if (PauKir.exists(index)) PauKir[index].setValue(true);
}

} // namespace settings_window
