// Page 6: direct insurance, BAV route, tax-free and SV-free amounts, other
// net additions and deductions, and the limit adjustment DVanpasser.
#include "settings_window/Op.h"

#include "platform/Dialoge.h"
#include "platform/Numbers.h"
#include "rules/BAVGrenzen.h"
#include "rules/Betragstexte.h"
#include "rules/Hilfsroutinen.h"
#include "rules/Jahrescodes.h"
#include "rules/Kindergeld.h"
#include "rules/Versicherungsregeln.h"
#include "settings_window/BAVBetragDialog.h"
#include "settings_window/OpHilfen.h"

#include <algorithm>
#include <cmath>

namespace settings_window {

using namespace platform;

namespace {

// Only informs: the callers leave the amounts in the boxes as they are.
void summeZuHoch() {
    MsgBox(QStringLiteral("Summe der steuerfreien BAV-Beiträge\rzu hoch, bitte korrigieren!"),
           vbCritical | vbOKOnly, QStringLiteral("Unzulässige Werte!"));
}

// Amounts in the boxes: the locale's shortest form, no grouping.
QString betragText(double v) {
    return zahlText(v);
}

// A text's selection from 0 over all but its last character (the colon).
void ohneLetztesZeichen(TextBox& t) {
    const int n = int(t.text().size());
    t.setSelStart(0);
    t.setSelLength(n > 0 ? n - 1 : 0);
}

} // namespace

void Op::verdrahtenBAV() {
    AltNeu.onClick = [this](int i) { AltNeu_Click(i, AltNeu[i].value()); };
    DirektVers.onChange = [this] { DirektVers_Change(); };
    DVBegrenzung.onClick = [this] { DVBegrenzung_Click(); };
    DirektArt.onClick = [this](int i) { DirektArt_Click(i, DirektArt[i].value()); };
    // FreiCheck_Click decides by the box that last had the focus, not by the index of the click,
    // so this value has to be recorded before the click is handled.
    FreiCheck.onGotFocus = [this](int i) { FreiCheckFokus = std::int16_t(i); };
    FreiCheck.onClick = [this](int i) { FreiCheck_Click(i); };
    Neu05.onClick = [this] { Neu05_Click(); };
    Combo1.onClick = [this] { Combo1_Click(); };
    Befehl3.onClick = [this](int i) { Befehl3_Click(i); };
    SteuerFrei.onChange = [this] { SteuerFrei_Change(); };
    SteuerFrei2.onChange = [this] { SteuerFrei2_Change(); };
    // These boxes run rule A and nothing more. DVanpasser writes to all three, and a handler that
    // called it back would recurse.
    for (TextBox* t : {&Steuerfrei3, &SVFrei2, &SVFrei3})
        t->onChange = [t] { regelA(*t); };
    SonstAbzug.onChange = [this](int i) { SonstAbzug_Change(i); };
    Kindstell.onClick = [this] { Kindstell_Click(wert3D(Kindstell)); };
    KirchFrei.onClick = [this] { KirchFrei_Click(wert3D(KirchFrei)); };
    AGUebernahme.onClick = [this] { AGUebernahme_Click(wert3D(AGUebernahme)); };
    for (TextBox* t : {&DirektVers, &SteuerFrei, &SteuerFrei2, &Steuerfrei3, &SVFrei2, &SVFrei3}) {
        t->onKeyPress = [](int& k) { nurZahltasten(k); };
        t->onLostFocus = [t] { zahlBeimVerlassen(*t); };
        t->onGotFocus = [t] { rules::TextMarkieren(*t); };
    }
    // Unlike the boxes above, these accept a minus sign, because an entry can be an addition or a
    // deduction.
    SonstAbzug.onKeyPress = [](int, int& k) { nurZahltasten(k, true); };
    SonstAbzug.onLostFocus = [this](int i) { zahlBeimVerlassen(SonstAbzug[i]); };
    SonstAbzug.onGotFocus = [this](int i) { rules::TextMarkieren(SonstAbzug[i]); };
    auto keinAnfuehrungszeichen = [](int& k) {
        if (k == 34) k = 39;
    };
    SteuFreiBen.onKeyPress = keinAnfuehrungszeichen;
    SVTextung.onKeyPress = keinAnfuehrungszeichen;
    BenennungAbzug.onKeyPress = [keinAnfuehrungszeichen](int, int& k) { keinAnfuehrungszeichen(k); };
    SteuFreiBen.onGotFocus = [this] { ohneLetztesZeichen(SteuFreiBen); };
    BenennungAbzug.onGotFocus = [this](int i) { ohneLetztesZeichen(BenennungAbzug[i]); };
}

void Op::GrenzeUndMaxAnzeigen() {
    auto& e = engine::lohneingaben();
    // With BAVNurSteuerfrei at 1 the first term drops out. Taking 210 for the 4 % amount and 150
    // on top, the limit is 360 with the flag at 0 and 150 with it at 1. The field
    // Pauschal40bGrenze thus also carries the § 3 Nr. 63 limit, and nearbyint rounds halves to the
    // even number in the default mode.
    const double g = (1 - e.BAVNurSteuerfrei) * vierProzent() + double(aufstockung63());
    e.Pauschal40bGrenze = std::int16_t(std::nearbyint(g));
}

void Op::AltNeu_Click(int i, bool value) {
    auto& e = engine::lohneingaben();
    const int Y = rules::grundwerte().Rechenjahr;
    if (i == 0 && value) {
        Label27.setVisible(false);
        // Under § 40b the limit comes from the year alone; the other branch computes it in
        // GrenzeUndMaxAnzeigen from the 4 % amount and the flag.
        e.Pauschal40bGrenze = rules::Pauschal40bGrenzeDesJahres(std::int16_t(Y));
        Frame1.setCaption(QStringLiteral("Beitrag zu einer DV §40 b:"));
        KirchFrei.setVisible(true);
        AGUebernahme.setVisible(true);
        Label23.setVisible(false);
        FreiCheck[0].setVisible(false);
        FreiCheck[1].setVisible(false);
        DirektArt[0].setCaption(QStringLiteral("monatl zusätzlich ODER aus Einmalz. (SV-frei)"));
        Label25.setVisible(Y > 104);
    } else {
        Label27.setVisible(zahl(DirektVers.text()) > 0);
        Label25.setVisible(false);
        Frame1.setCaption(QStringLiteral("Beitrag zu einer DV §3 Nr. 63:"));
        KirchFrei.setVisible(false);
        AGUebernahme.setVisible(false);
        Label23.setVisible(true);
        GrenzeUndMaxAnzeigen();
        FreiCheck[0].setVisible(true);
        FreiCheck[0].setForeColor(FreiCheck[0].value() != 0 ? Rot : Schwarz);
        FreiCheck[1].setVisible(true);
        DirektArt[0].setCaption(QStringLiteral("aus Einmalzahlung/Sonderzahlung"));
    }
    // Set after both branches because it shows the limit that either of them has just stored.
    Bezeichnung35.setCaption(QStringLiteral("max. ") + rules::BetragGanzFormat(double(e.Pauschal40bGrenze)) +
                             QStringLiteral(" monatl., größerer Betrag als Teil von Einmalbezug"));
    // DV363 has to be stored before DVanpasser runs, since that method chooses the tax-free
    // amounts by it.
    rules::jahreseingaben().DV363 = std::int16_t(i);
    rules::jahresparameter().Pauschsteuersatz = i == 0 ? 20 : 0;
    DVanpasser();
}

void Op::DirektVers_Change() {
    // A half-typed "3." would read as 0 through zahl(), and DVanpasser would then recompute the
    // allowances from nothing. After a repaired text, the nested run has already done the work
    // below.
    if (regelA(DirektVers)) return;
    DVanpasser();
    Label27.setVisible(SSTab1.tab() == 6 && zahl(DirektVers.text()) > 0 &&
                       rules::jahreseingaben().DV363 == 1);
}

void Op::DVBegrenzung_Click() {
    auto& e = engine::lohneingaben();
    e.DVBegrenzt = std::int16_t(DVBegrenzung.value() != 0 ? 1 : 0);
    // The visibility test keeps the message away when the box is set while the window is not
    // shown, and OhneWarnungen suppresses it altogether. The flag itself is stored in either case.
    if (e.DVBegrenzt == 0 && isVisible() && e.OhneWarnungen == 0) {
        const QString text =
            QStringLiteral("Sie sollten die Begrenzung des Beitrages zur Direktversicherung nur aufheben,\n"
                           "wenn die Zahlung aus Sonderzahlung/Einmalzahlung (Weihnachtsgeld, Urlaubsgeld)\n"
                           "vorgenommen wird. Sie müssen dann auch von Gehaltsverzicht auf \n"
                           "\"monatl. zusätzlich ODER aus Einmalz. (SV-frei)\" umschalten\n"
                           "\n"
                           "Berechnen Sie Gehaltsverzicht, dann soll die Begrenzung immer aktiviert sein!\n");
        MsgBox(text, vbExclamation | vbOKOnly, QStringLiteral("Bitte beachten!"));
    }
    DVanpasser();
}

void Op::DirektArt_Click(int i, bool value) {
    // A click reporting an option as switched off must not overwrite DVZahlart with the index of
    // the option being left.
    if (value) engine::lohneingaben().DVZahlart = std::int16_t(i);
    DVanpasser();
}

void Op::FreiCheck_Click(int) {
    if (Geladen == 0) return;
    // Setting the boxes below raises their click again; the pair is decided once.
    if (freiCheckLaeuft_) return;
    freiCheckLaeuft_ = true;
    auto& e = engine::lohneingaben();
    if (FreiCheckFokus == 0) {
        // The new state is derived from the stored flag, not from the box, so it does not matter
        // whether the click has already toggled the box. With box 0 focused and BAVNurSteuerfrei
        // at 1, box 0 goes to 0 and box 1 to 1; with the flag at 0 it is the reverse. After a
        // handled click exactly one of the two is ticked.
        const bool vorher = e.BAVNurSteuerfrei != 0;
        FreiCheck[0].setValue(vorher ? 0 : 1);
        FreiCheck[0].setForeColor(vorher ? Schwarz : Rot);
        FreiCheck[1].setValue(vorher ? 1 : 0);
    } else {
        const bool vorher = e.PKPFNurSteuerfrei != 0;
        FreiCheck[0].setValue(vorher ? 1 : 0);
        FreiCheck[1].setValue(vorher ? 0 : 1);
    }
    // Both flags are read back once the pair is settled, and before GrenzeUndMaxAnzeigen, which
    // computes the limit from BAVNurSteuerfrei.
    e.PKPFNurSteuerfrei = std::int16_t(FreiCheck[1].value() != 0 ? 1 : 0);
    e.BAVNurSteuerfrei = std::int16_t(FreiCheck[0].value() != 0 ? 1 : 0);
    GrenzeUndMaxAnzeigen();
    Bezeichnung35.setCaption(QStringLiteral("max. ") + rules::BetragGanzFormat(double(e.Pauschal40bGrenze)) +
                             QStringLiteral(" monatl., größerer Betrag als Teil von Einmalbezug"));
    freiCheckLaeuft_ = false;
    DVanpasser();
}

void Op::Neu05_Click() {
    engine::lohneingaben().ZusageNach2004 = std::int16_t(Neu05.value() != 0 ? 1 : 0);
    DVanpasser();
}

void Op::Combo1_Click() {
    engine::lohneingaben().BAVWeg = std::int16_t(Combo1.listIndex());
}

void Op::Befehl3_Click(int index) {
    const auto& st = rules::steuerwerte();
    // Tax class 6 blocks only indexes above 1; the dialog still opens for 0 and 1.
    if (index > 1 && st.LStKlasse == 6) {
        MsgBox(QStringLiteral("Bei Steuerklasse 6 keine BAV über Direktversicherung, Pensionskasse oder\r"
                              "Pensionsfonds möglich (kein erstes Dienstverhältnis)!"),
               vbCritical | vbOKOnly, QStringLiteral("Berechnung nicht zulässig!"));
        return;
    }
    BAVBetragOeffnen(*this, index);
    DVanpasser();
}

void Op::SteuerFrei_Change() {
    if (regelA(SteuerFrei)) return;
    // The SV-free box follows each complete number typed here, so a differing amount entered there
    // lasts only until this box changes again.
    SVfreiallg.setText(SteuerFrei.text());
}

void Op::SteuerFrei2_Change() {
    if (regelA(SteuerFrei2)) return;
    const auto& e = engine::lohneingaben();
    if (rules::grundwerte().Rechenjahr > 104 && rules::jahreseingaben().DV363 == 1 &&
        (e.BAVWeg == 3 || e.BAVWeg == 4)) {
        // The limit applies to both tax-free amounts together. With a whole 4 % amount of 200 and
        // 150 on top, 250 + 120 = 370 exceeds 350 and raises the message, although neither amount
        // does so alone.
        const float s = zahlF(SteuerFrei2.text()) + zahlF(Steuerfrei3.text());
        if (double(s) > vierProzentGanz() + double(aufstockung63())) summeZuHoch();
    }
}

void Op::SonstAbzug_Change(int i) {
    TextBox& t = SonstAbzug[i];
    const QString text = t.text();
    // A lone minus sign skips the number repair, which would either cut it away or leave the
    // method early; it is completed to "-0" further down.
    if (text != QStringLiteral("-")) {
        if (!text.isEmpty() && !istZahl(text)) {
            // The beginning of a number ("3.") stays while it is typed.
            if (numberBeingTyped(text)) return;
            // Setting the text runs this handler again for the shortened text. The return keeps
            // the outer call from going on after the nested one has stored the amount.
            t.setText(text.left(text.size() - 1));
            t.setSelStart(int(t.text().size()));
            return;
        }
        if (rules::LeerNull(t)) return;
    }
    if (t.text() == QStringLiteral("-")) {
        // "-0" can be read as a number, and the caret behind it lets the digits follow the sign.
        // The nested change handler processes the new text, hence the return.
        t.setText(QStringLiteral("-0"));
        t.setSelStart(2);
        return;
    }
    // Reached only with a complete number; until then the last stored amount stays in force.
    engine::lohneingaben().NettoBeAbzuege[size_t(i)] = zahlC(t.text());
}

void Op::Kindstell_Click(int value) {
    auto& e = engine::lohneingaben();
    // The value is -1 when ticked and 0 otherwise, as wert3D delivers it. It is stored first
    // because it is passed to KindergeldBetrag below.
    e.KindergeldAlsAbzug = std::int16_t(value);
    if (value == -1) {
        BenennungAbzug[2].setText(QStringLiteral("Kindergeld:"));
        // Writing the box raises SonstAbzug_Change(2), and that handler puts the amount into
        // NettoBeAbzuege; nothing is stored directly here.
        SonstAbzug[2].setText(zahlText(
            rules::KindergeldBetrag(e.Kinderzahl, e.KindergeldAlsAbzug, rules::grundwerte().Rechenjahr)));
    } else {
        BenennungAbzug[2].setText(QStringLiteral("Netto-Be-/Abzug 3:"));
        SonstAbzug[2].setText(QStringLiteral("0"));
    }
}

void Op::KirchFrei_Click(int value) {
    // Inverse flag: a ticked box means exempt from church tax, so the liability is 0.
    engine::lohneingaben().PauschKiStPflicht = value != 0 ? 0 : 1;
}

void Op::AGUebernahme_Click(int value) {
    // Also inverse: a ticked box means the employer bears the flat tax, so PauschsteuerAN is 0.
    engine::lohneingaben().PauschsteuerAN = value != 0 ? 0 : 1;
}

// Recomputes the tax-free and SV-free boxes from the premium in DirektVers, the amount in
// SonstAbzug[1] and the stored flags. Handlers that change one of those flags store it first and
// then call this. While Geladen is 0 it does nothing, so handlers raised during loading cannot
// overwrite boxes.
void Op::DVanpasser() {
    if (Geladen == 0) return;
    auto& e = engine::lohneingaben();
    auto& je = rules::jahreseingaben();
    const auto Y = rules::grundwerte().Rechenjahr;
    const double vierGanz = vierProzentGanz();

    // Before 2004 the § 3 Nr. 63 choice is withdrawn, so everything below treats the insurance as
    // § 40b.
    if (Y < rules::jahr2004 && je.DV363 == 1) je.DV363 = 0;

    // When the condition does not hold, the default values of dv are written, so amounts from an
    // earlier choice do not remain in the boxes.
    rules::DVFreibetraege dv;
    if (je.DV363 == 1 && e.DVZahlart == 1)
        dv = rules::DV363Freibetraege(Y, zahl(DirektVers.text()), e.BAVNurSteuerfrei == 1, e.DVBegrenzt == 1);
    // Written before SteuerFrei2, whose change handler adds both boxes for the limit check. In the
    // reverse order it would add the new amount to an outdated one.
    Steuerfrei3.setText(betragText(dv.steuerfrei));
    SVFrei3.setText(betragText(dv.svfrei));

    if (e.BAVWeg == 3 || e.BAVWeg == 4) {
        // The sign is dropped because the contribution may be entered as a deduction: -250 counts
        // as 250.
        const double A = std::fabs(zahl(SonstAbzug[1].text()));
        if (Y < rules::jahr2005) e.PKPFNurSteuerfrei = 0;
        // A direct insurance under § 40b is flat-taxed and counts against the extra amount.
        const double pauschal40b = je.DV363 == 0 ? std::max(0.0, zahl(DirektVers.text())) : 0.0;
        const double E = rules::BAVZusatzbetrag(Y, e.ZusageNach2004 != 0, pauschal40b);
        double T2;
        // With a whole 4 % amount of 200 and E = 150, a contribution of 400 is capped at 150 when
        // only the extra amount is used, otherwise at 350. A contribution of 120 passes unchanged
        // either way.
        if (e.PKPFNurSteuerfrei != 0) {
            T2 = A > E ? E : A;
        } else {
            const double L = vierGanz + E;
            T2 = A > L ? L : A;
        }
        // Before 2005, route 3 shows the whole contribution and keeps the part above the limit in
        // PKPauschalteil: 300 against a limit of 200 shows 300 and stores 100. Route 4 shows 200
        // and stores 0. From 2005 on both routes show the capped amount and the flat-taxed part is
        // 0.
        SteuerFrei2.setText(betragText(Y < rules::jahr2005 && e.BAVWeg == 3 ? std::fabs(A) : std::fabs(T2)));
        e.PKPauschalteil = Y >= rules::jahr2005 ? platform::Currency{} : platform::CCur(A - T2);
        if (e.BAVWeg == 4) e.PKPauschalteil = {};
        // The SV-free share is capped at the whole 4 % amount alone, without E: with 200 as that
        // amount, 300 gives 200. If only the extra amount is used, nothing is SV-free.
        const float W = float(A > vierGanz ? vierGanz : A);
        SVFrei2.setText(e.PKPFNurSteuerfrei != 0 ? QStringLiteral("0") : betragText(std::fabs(double(W))));

        const float s = zahlF(Steuerfrei3.text()) + zahlF(SteuerFrei2.text());
        if (Y >= rules::jahr2005 && double(s) > vierGanz + double(aufstockung63())) summeZuHoch();
    }

    // Route 1 has no tax-free cap here, so only the SV-free box is set and SteuerFrei2 keeps its
    // text.
    if (e.BAVWeg == 1) {
        const double A = std::fabs(zahl(SonstAbzug[1].text()));
        const float W = float(A > vierGanz ? vierGanz : A);
        SVFrei2.setText(betragText(std::fabs(double(W))));
    }

    // Without a tax-free BAV amount, no SV-free part may remain from an earlier calculation.
    if (e.SteuerfreiBAV == platform::Currency{}) e.BAVSVFrei = {};
}

// Builds the hint from the same limits DVanpasser applies, so a change to the caps there has to be
// matched in these texts. Indexes 0 and 1 do not depend on the year.
QString Op::Befehl3Hinweis(int index) const {
    const auto& e = engine::lohneingaben();
    const int Y = rules::grundwerte().Rechenjahr;
    auto F = [](double v) { return rules::BetragGanzFormat(v); };
    const double C = vierProzentGanz();
    switch (index) {
    case 0:
        return QStringLiteral("komplett steuerfrei, SV-frei bis ") + F(C);
    case 1:
        return QStringLiteral("komplett steuerfrei, komplett SV-frei");
    default:
        break;
    }
    // From 2005 on, index 2 and those above it share one text. The flag decides whether only the
    // extra amount is named, with SV liability, or the 4 % amount plus the extra one.
    if (Y > 104) {
        if (e.PKPFNurSteuerfrei != 0)
            return QStringLiteral("steuerfrei bis ") + F(double(aufstockung63())) +
                   QStringLiteral(", darüber regelbesteuert, SV-pflichtig");
        return QStringLiteral("steuerfrei bis ") + F(C) + QStringLiteral(" + ggf. ") +
               F(double(aufstockung63())) + QStringLiteral(", darüber regelbesteuert, SV-frei bis ") + F(C);
    }
    // Before 2005, index 2 differs from the higher ones only in how the excess is taxed: at a flat
    // rate here, by the regular rules there.
    if (index == 2)
        return QStringLiteral("steuerfrei bis ") + F(C) +
               QStringLiteral(", darüber pauschal besteuert, SV-frei bis ") + F(C);
    return QStringLiteral("steuerfrei bis ") + F(C) +
           QStringLiteral(", darüber regelbesteuert, SV-frei bis ") + F(C);
}

} // namespace settings_window
