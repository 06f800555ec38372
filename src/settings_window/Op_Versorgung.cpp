// Page 4: pension payments, old-age relief and the statutory pensioner.
#include "settings_window/Op.h"

#include "platform/Currency.h"
#include "rules/Hilfsroutinen.h"
#include "settings_window/OpHilfen.h"

namespace settings_window {

using namespace platform;

void Op::verdrahtenVersorgung() {
    Versorgung.onChange = [this] { Versorgung_Change(); };
    JanVBezug.onChange = [this] { JanVBezug_Change(); };
    SonderVBezug.onChange = [this] { SonderVBezug_Change(); };
    for (TextBox* t : {&Versorgung, &JanVBezug, &SonderVBezug}) {
        t->onKeyPress = [](int& k) { nurZahltasten(k); };
        t->onLostFocus = [t] { zahlBeimVerlassen(*t); };
        t->onGotFocus = [t] { rules::TextMarkieren(*t); };
    }
    Command4.onClick = [this] { Command4_Click(); };
    Combo2.onClick = [this] { Combo2_Click(); };
    Combo3.onClick = [this] { Combo3_Click(); };
    Jahr64.onClick = [this] { Jahr64_Click(Jahr64.value() != 0); };
    AltersrenteChk.onClick = [this] { AltersrenteChk_Click(); };
}

void Op::Versorgung_Change() {
    if (regelB(Versorgung)) return;
    rules::steuerwerte().Versorgungsbezug = zahlF(Versorgung.text());
}

void Op::JanVBezug_Change() {
    if (regelB(JanVBezug)) return;
    engine::lohneingaben().JanuarVersorgung = Currency::fromDouble(zahl(JanVBezug.text()));
}

void Op::SonderVBezug_Change() {
    if (regelB(SonderVBezug)) return;
    engine::lohneingaben().SonderVersorgung = Currency::fromDouble(zahl(SonderVBezug.text()));
}

void Op::Command4_Click() {
    Versorgung.setText(zahlText(engine::lohneingaben().Bruttowert));
}

void Op::Combo2_Click() {
    engine::lohneingaben().VersorgungsbeginnIndex = std::int16_t(Combo2.listIndex());
}

void Op::Combo3_Click() {
    auto& e = engine::lohneingaben();
    const int i = Combo3.listIndex();
    e.GeburtsjahrIndex = std::int16_t(i);
    // Not yet 64 at the end of the previous year: no old-age relief.
    if ((rules::grundwerte().Rechenjahr + 1900) - (1939 + i) < 65) {
        Jahr64_Click(false);
        Jahr64.setValue(0);
        e.GeburtsjahrIndex = 0;
        Combo3.setListIndex(0);
    }
}

void Op::Jahr64_Click(bool value) {
    auto& e = engine::lohneingaben();
    auto& bw = rules::beitragswerte();
    const bool ab2009 = rules::grundwerte().Rechenjahr > 108;
    if (value) {
        e.Ueber64 = 1;
        AltersrenteChk.setVisible(true);
        if (e.AltersrentenBezieher == 1) AltersrenteAn();
        Combo3.setVisible(true);
        Bezeichnung17[4].setVisible(true);
        Bezeichnung17[6].setVisible(true);
        if (ab2009) {
            bw.KVSatz = kvStandardsatz(e.AltersrentenBezieher == 1);
            if (e.SVFreiModus == 2) bw.KVSatz = 0;
        }
    } else {
        e.Ueber64 = 0;
        AltersrenteChk.setVisible(false);
        AltersrenteChk.setValue(0);
        e.AltersrentenBezieher = 0;
        if (ab2009) bw.KVSatz = kvStandardsatz(false);
        AltersrenteRatenZurueck();
        Combo3.setVisible(false);
        Bezeichnung17[4].setVisible(false);
        Bezeichnung17[6].setVisible(false);
    }
}

void Op::AltersrenteChk_Click() {
    auto& e = engine::lohneingaben();
    e.AltersrentenBezieher = AltersrenteChk.value() != 0 ? 1 : 0;
    if (e.AltersrentenBezieher == 1)
        AltersrenteAn();
    else
        AltersrenteRatenZurueck();
    if (rules::grundwerte().Rechenjahr > 108) {
        auto& bw = rules::beitragswerte();
        bw.KVSatz = kvStandardsatz(e.AltersrentenBezieher == 1);
        if (e.SVFreiModus == 2) bw.KVSatz = 0;
    }
}

void Op::AltersrenteAn() {
    const auto& jp = rules::jahresparameter();
    if (jp.AVSatz > 0) SatzArbeitslos_DblClick();
    if (jp.RVSatz > 0) SatzRente_DblClick();
}

void Op::AltersrenteRatenZurueck() {
    auto& jp = rules::jahresparameter();
    auto& je = rules::jahreseingaben();
    const auto& t = rules::jahrestabellen();
    const int j = rules::grundwerte().Rechenjahr - 91;
    jp.RVSatz = t.RVSatzTabelle(j);
    jp.KnappZuschlag = t.KnappZuschlagTabelle(j);
    jp.AVSatz = t.AVSatzTabelle(j);
    SatzArbeitslos.setCaption(zahlText(jp.AVSatz));
    SatzRente.setCaption(zahlText(jp.RVSatz));
    SatzReKna.setCaption(zahlText(jp.RVSatz + jp.KnappZuschlag));
    je.RVFaktor = je.KnappFaktor = je.AVFaktor = 1.0f;
}

} // namespace settings_window
