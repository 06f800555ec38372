// Page 3: the capital-forming benefits (VWL) and the employer's part.
#include "settings_window/Op.h"

#include "platform/Dialoge.h"
#include "platform/Numbers.h"
#include "rules/Hilfsroutinen.h"
#include "rules/Versicherungsregeln.h"
#include "settings_window/OpHilfen.h"

namespace settings_window {

using namespace platform;

namespace {

// Turns the VWL options into amounts. VermLeist_Click sets the total, as a multiple of the year's
// step or free in AndVerm, and decides which employer's shares are offered. ArbGebTeil_Click notes
// the chosen share as an index, which becomes an amount when the window is saved. A free share
// typed into Text1 is kept separately and may not exceed the total.
int vwlSchritt() {
    return rules::VWLSchritt(rules::grundwerte().Rechenjahr);
}

} // namespace

void Op::verdrahtenVWL() {
    VermLeist.onClick = [this](int i) { VermLeist_Click(i); };
    AndVerm.onChange = [this] { AndVerm_Change(); };
    ArbGebTeil.onClick = [this](int i) { ArbGebTeil_Click(i, ArbGebTeil[i].value()); };
    Text1.onChange = [this] { Text1_Change(); };
    Text1.onGotFocus = [this] { rules::TextMarkieren(Text1); };
    Enthalten.onClick = [this](int i) { Enthalten_Click(i, Enthalten[i].value()); };
    AndVerm.onKeyPress = [](int& k) { nurZahltasten(k); };
    Text1.onKeyPress = [](int& k) { nurZahltasten(k); };
    AndVerm.onLostFocus = [this] { zahlBeimVerlassen(AndVerm); };
    Text1.onLostFocus = [this] { zahlBeimVerlassen(Text1); };
    Rahmen4.setHint(QStringLiteral("... ist steuerpflichtig in etwa in der Höhe des Grenzsteuersatzes."));
    Text1.setHint(QStringLiteral("Klicken, um den abweichenden Wert des Arbeitgeberanteils einzugeben!"));
}

void Op::VermLeist_Click(int i) {
    const bool euro = rules::grundwerte().Rechenjahr > 101;
    // From 2002 on at most shares 1 to 4 are switched on here: choosing 6 shows four, while in
    // 2001 it shows six.
    const int bis = euro ? std::min(i, 4) : i;
    for (int k = 1; k <= std::min(bis, 7); ++k)
        ArbGebTeil[k].setVisible(true);
    for (int k = i + 1; k <= 6; ++k)
        ArbGebTeil[k].setVisible(false);
    // A new total starts again without an employer's share, since the old one could be larger than
    // the total.
    ArbGebTeil[0].setValue(true);
    Text1.setVisible(false);
    Bezeichnung14.setVisible(false);
    auto& e = engine::lohneingaben();
    // Index 3 gives three steps. Index 7 keeps the amount in force and offers it in AndVerm for
    // editing.
    if (i < 7) e.VLUeberweisung = Currency::fromUnits(vwlSchritt() * i);
    if (i == 7) {
        AndVerm.setVisible(true);
        AndVerm.setText(zahlText(e.VLUeberweisung));
        Bezeichnung39.setVisible(true);
    } else {
        AndVerm.setVisible(false);
        Bezeichnung39.setVisible(false);
    }
}

void Op::AndVerm_Change() {
    if (regelA(AndVerm)) return;
    engine::lohneingaben().VLUeberweisung = zahlC(AndVerm.text());
}

void Op::ArbGebTeil_Click(int i, bool value) {
    Frame3D3.setVisible(i > 0);
    // A deselected option reports here too and must not overwrite the index of the newly chosen
    // one.
    if (!value) return;
    ArbGebTeilIndex = std::int16_t(i);
    if (i == 7) {
        const auto& e = engine::lohneingaben();
        // Starts from the smaller of share and total, so the prefilled text passes the limit in
        // Text1_Change.
        const Currency w =
            e.VLArbeitgeberanteil < e.VLUeberweisung ? e.VLArbeitgeberanteil : e.VLUeberweisung;
        Text1.setText(zahlText(w));
        Text1.setVisible(true);
        Bezeichnung14.setVisible(true);
    } else {
        Text1.setVisible(false);
        Bezeichnung14.setVisible(false);
    }
}

void Op::Text1_Change() {
    auto& e = engine::lohneingaben();
    if (!istZahl(Text1.text())) {
        // "3." on the way to "3.800" stays; the share in force with it.
        if (!numberBeingTyped(Text1.text())) Text1.setText(QStringLiteral("0"));
        return;
    }
    const Currency v = zahlC(Text1.text());
    // A share equal to the total is allowed, so the corrected text below is itself valid. The
    // excessive amount is never stored.
    if (v > e.VLUeberweisung) {
        MsgBox(QStringLiteral(
                   "Arbeitgeberanteil an den vermögenswirksamen Leistungen kann nicht größer als deren "
                   "Gesamtwert sein!"),
               vbExclamation | vbOKOnly, QStringLiteral("Eingabe korrigieren!"));
        Text1.setText(zahlText(e.VLUeberweisung));
        rules::TextMarkieren(Text1);
        return;
    }
    e.VLArbeitgeberanteilAnders = v;
}

void Op::Enthalten_Click(int i, bool value) {
    // Stores the index of the selected option; on saving, any value other than 0 marks the share
    // with a plus.
    if (value) engine::lohneingaben().VWLEnthalten = std::int16_t(i);
}

} // namespace settings_window
