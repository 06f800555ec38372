// Page 5: benefit in kind, employer levies, chamber levy, short-term
// employment and a differing contribution-liable gross.
#include "settings_window/Op.h"

#include "engine/Arbeitgeberkosten.h"
#include "netpay_window/Lohn.h"
#include "rules/Hilfsroutinen.h"
#include "settings_window/OpHilfen.h"
#include "settings_window/PKWNutzung.h"

namespace settings_window {

using namespace platform;

void Op::verdrahtenAG() {
    Kurzfrist.onClick = [this] { Kurzfrist_Click(wert3D(Kurzfrist)); };
    InsoChk.onClick = [this] { InsoChk_Click(); };
    Check3D2.onClick = [this] { Check3D2_Click(wert3D(Check3D2)); };
    Command2.onClick = [this] { Command2_Click(); };
    // Each handler captures the pointer t by value, so it stays bound to its own box after the
    // loop has moved on.
    for (TextBox* t : {&GeldVorteil, &U1Text, &U2Text, &BGText, &KammBei, &Kammab, &Kammmax, &SVbrutto}) {
        t->onKeyPress = [](int& k) { nurZahltasten(k); };
        t->onLostFocus = [t] { zahlBeimVerlassen(*t); };
        t->onGotFocus = [t] { rules::TextMarkieren(*t); };
    }
    for (TextBox* t : {&U1Text, &U2Text, &BGText})
        t->onChange = [t] { regelA(*t); };
    for (TextBox* t : {&GeldVorteil, &KammBei, &Kammab, &Kammmax, &SVbrutto})
        t->onChange = [t] { rules::LeerNull(*t); };
}

void Op::Kurzfrist_Click(int value) {
    auto& e = engine::lohneingaben();
    auto& bw = rules::beitragswerte();
    auto& jp = rules::jahresparameter();
    auto& je = rules::jahreseingaben();
    // The supplementary rate is remembered before the branch below clears it. The test for above 0
    // protects the memory: after ticking, the rate is 0, so the click that unticks the box does
    // not overwrite the remembered rate before it is restored.
    if (bw.KVZusatzsatz > 0) e.KVZusatzsatzGemerkt = bw.KVZusatzsatz;
    if (value != 0) {
        je.SVPflicht = 0;
        jp.Pauschsteuersatz = 25;
        e.KurzfristAn = 1;
        // Only a rate still above 0 goes through its double-click handler; one already at 0 is
        // left alone.
        if (jp.AVSatz > 0) SatzArbeitslos_DblClick();
        if (jp.RVSatz > 0) SatzRente_DblClick();
        if (jp.PVSatz > 0) SatzPflege_DblClick();
        if (bw.KVSatz > 0) SatzKrank_DblClick();
        bw.KVZusatzsatz = 0;
        lohn().KVPLUSCmb.setText(QStringLiteral("0"));
    } else {
        // Unticking rebuilds the rates from the year's tables, so pension, unemployment and care
        // rates altered by hand before ticking do not come back. The health rate and its
        // supplement are taken from the remembered fields.
        const auto& t = rules::jahrestabellen();
        const int Y = rules::grundwerte().Rechenjahr;
        // The tables start at year 91, so 96 reads index 5.
        const int j = Y - 91;
        e.KurzfristAn = 0;
        je.SVPflicht = 1;
        jp.Pauschsteuersatz = t.PauschsteuerTabelle(j);
        jp.RVSatz = t.RVSatzTabelle(j);
        jp.KnappZuschlag = t.KnappZuschlagTabelle(j);
        jp.AVSatz = t.AVSatzTabelle(j);
        bw.KVSatz = e.KVSatzGemerkt;
        jp.PVSatz = t.PVSatzTabelle(j);
        je.PVFaktor = 1.0f;
        // Copied before the 1996 override, so PVSatzMonat keeps the table rate even when PVSatz
        // then takes PVSatz1996. The captions follow the override and therefore show the rate in
        // force.
        jp.PVSatzMonat = jp.PVSatz;
        if (Y == 96 && je.PVSatz1996 != 0) jp.PVSatz = je.PVSatz1996;
        SatzPflege.setCaption(zahlText(jp.PVSatz));
        SatzArbeitslos.setCaption(zahlText(jp.AVSatz));
        SatzRente.setCaption(zahlText(jp.RVSatz));
        SatzKrank.setCaption(zahlText(bw.KVSatz));
        je.RVFaktor = je.KnappFaktor = je.AVFaktor = 1.0f;
        bw.KVZusatzsatz = e.KVZusatzsatzGemerkt;
        lohn().KVPLUSCmb.setText(zahlText(e.KVZusatzsatzGemerkt));
    }
    FreiwKVModusAnwenden(e.KVArt);
}

void Op::InsoChk_Click() {
    auto& e = engine::lohneingaben();
    auto& r = engine::lohnergebnisse();
    const bool an = InsoChk.value() != 0;
    // The flag is the inverse of the box: ticked means the levy applies and InsolvenzFrei is 0.
    // Unticked, the rate is 0 and the caption shows 0%.
    e.InsolvenzFrei = an ? 0 : 1;
    r.InsolvenzUmlagesatz = an ? engine::InsolvenzUmlagesatzDesJahres(rules::grundwerte().Rechenjahr) : 0.0f;
    InsoChk.setCaption(QStringLiteral("(InsoU) U3 ") + zahlText(r.InsolvenzUmlagesatz) + QStringLiteral("%"));
}

void Op::Check3D2_Click(int value) {
    auto& e = engine::lohneingaben();
    if (value != 0) {
        SVbrutto.setVisible(true);
        e.SVBruttoAbweichendAn = 1;
    } else {
        SVbrutto.setVisible(false);
        // Without this reset, ticking the box again would bring back the earlier amount.
        SVbrutto.setText(QStringLiteral("0"));
        e.SVBruttoAbweichendAn = 0;
    }
}

void Op::Command2_Click() {
    PKWNutzungZeigen(*this);
}

} // namespace settings_window
