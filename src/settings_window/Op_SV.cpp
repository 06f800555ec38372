// Page 0: Land, region, Knappschaft, care split, rates and ceilings, and the
// voluntary or private health and care insurance.
#include "settings_window/Op.h"

#include "platform/Numbers.h"
#include "rules/Betragstexte.h"
#include "rules/Hilfsroutinen.h"
#include "rules/Kammerbeitrag.h"
#include "settings_window/MiniJobOptionen.h"
#include "settings_window/OpHilfen.h"

namespace settings_window {

using namespace platform;

namespace {

// Runs the social insurance page: a choice made here goes into the shared year, contribution and
// pay values, and the captions and boxes are then refilled from those. Where a choice affects the
// year values, Rechenjahrsetzen comes first and the display through SVAnzeigen or
// FreiwKVModusAnwenden follows. Both displays run PflegeBeitragRechnen with the stored KVArt, so
// KVArt must be set before them. Rechenjahr counts from 1900: 102 is 2002, and Rechenjahr - 91
// gives table index 0 for 1991. Amounts typed into the four contribution boxes stay there until
// the window is saved or a new calculation overwrites them.
QString zweiStellen(double v) {
    return formatFixed(v, 2, false);
}

} // namespace

// SatzRente and SatzReKna share one double-click handler because they show the same pension rate,
// without and with the miners' supplement. Changes of the SatzKrank and BemKrank captions are
// wired too, so a new health rate or ceiling recalculates the contributions.
void Op::verdrahtenSV() {
    Kombi1.onClick = [this] { Kombi1_Click(); };
    NeueLaender.onClick = [this] { NeueLaender_Click(wert3D(NeueLaender)); };
    Umschulung.onClick = [this](int i) { Umschulung_Click(i); };
    Knappsch.onClick = [this] { Knappsch_Click(wert3D(Knappsch)); };
    Feiertagskompensation.onClick = [this] { Feiertagskompensation_Click(wert3D(Feiertagskompensation)); };
    SatzArbeitslos.onDblClick = [this] { SatzArbeitslos_DblClick(); };
    SatzRente.onDblClick = [this] { SatzRente_DblClick(); };
    SatzReKna.onDblClick = [this] { SatzRente_DblClick(); };
    SatzPflege.onDblClick = [this] { SatzPflege_DblClick(); };
    SatzKrank.onDblClick = [this] { SatzKrank_DblClick(); };
    SatzKrank.onChange = [this] { SatzKrank_Change(); };
    BemKrank.onChange = [this] { BemKrank_Change(); };
    FreiKrank.onClick = [this](int i) { FreiKrank_Click(i, FreiKrank[i].value()); };
    PrivKVchk.onClick = [this] { PrivKVchk_Click(); };
    immerDa.onClick = [this] { immerDa_Click(wert3D(immerDa)); };
    GesamtPKPV.onChange = [this] { GesamtPKPV_Change(); };
    Befehl2.onClick = [this] { Befehl2_Click(); };
    // The lambdas copy the pointer t, not a reference to the loop variable, which is gone when the
    // events arrive. The pointers lead to members of this window.
    for (TextBox* t : {&FreiBeitrag, &Erstatt, &FreiPflege, &ErstPflege, &GesamtPKPV}) {
        t->onKeyPress = [](int& k) { nurZahltasten(k); };
        t->onLostFocus = [t] { zahlBeimVerlassen(*t); };
        t->onGotFocus = [t] { rules::TextMarkieren(*t); };
    }
    // GesamtPKPV is left out of this loop because GesamtPKPV_Change applies regelA itself and then
    // stores the amount.
    for (TextBox* t : {&FreiBeitrag, &Erstatt, &FreiPflege, &ErstPflege})
        t->onChange = [t] { regelA(*t); };
    KVP.onClick = [] {};
}

// Stores the chosen Land and derives church tax, minimum amounts, chamber levy and care split from
// it. The index counts within the list of the current Rechtskreis, so the same number means a
// different Land in each: index 3 is Sachsen for Rechtskreis 1 and Bremen for Rechtskreis 0.
void Op::Kombi1_Click() {
    auto& je = rules::jahreseingaben();
    auto& e = engine::lohneingaben();
    const int L = Kombi1.listIndex();
    const int Y = rules::grundwerte().Rechenjahr;
    const bool dm = Y < 102;
    je.Landnummer = std::int16_t(L);

    // For Rechtskreis 1 the church tax is 9 %, the flat rate is option 1 (4.5 + 0.5 * 1 = 5 %) and
    // there is no chamber levy. Just the minimum amount differs by Land and currency.
    if (je.Rechtskreis == 1) {
        Neun.setValue(true);
        PauKir[1].setValue(true);
        e.KammerProzent = e.KammerAb = e.KammerMax = 0;
        KammmaxWert = 0;
        double mini = 0;
        if (dm)
            mini = (L == 3 || L == 5) ? 0.60 : 0;
        else
            mini = (L >= 2 && L <= 5) ? 0.30 : 0;
        MiniBeKir.setText(zweiStellen(mini));
        MiniKir.setText(zweiStellen(0));
    } else if (je.Rechtskreis == 0) {
        bool neun = true;
        int pauschal = 5; // 7 %
        double miniDM = 0, miniEuro = 0, miniKir = 0;
        switch (L) {
        case 0: // Baden-Württemberg
            neun = false;
            // The flat rate falls in steps: option 5 (7 %) to 2004, 4 (6.5 %) to 2010, 3 (6 %) to
            // 2017, then 2 (5.5 %).
            pauschal = Y <= 104 ? 5 : Y <= 110 ? 4 : Y <= 117 ? 3 : 2;
            miniDM = 0.60;
            miniEuro = Y <= 114 ? 0.30 : 0;
            break;
        case 1: // Bayern
            neun = false;
            break;
        case 2: // Berlin
            pauschal = 1;
            break;
        case 3: // Bremen
            // Church tax is 8 % up to 2000 and 9 % from 2001; Hamburg below follows the same rule.
            neun = Y > 100;
            break;
        case 4: // Hamburg
            neun = Y > 100;
            // Option 0 does not fit the formula 4.5 + 0.5 * i for later years: on saving it gives
            // 4.5 % up to 2000 and 4 % afterwards.
            pauschal = 0;
            miniDM = 0.60;
            miniEuro = 0.30;
            break;
        case 5: // Hessen
            miniDM = 0.30;
            miniEuro = 0.15;
            break;
        case 6: // Niedersachsen
            pauschal = 3;
            miniDM = 0.60;
            miniEuro = Y <= 114 ? 0.30 : 0;
            break;
        case 10: // Schleswig-Holstein
            pauschal = Y <= 100 ? 5 : 3;
            miniDM = 0.60;
            miniEuro = 0.30;
            miniKir = dm ? 0.60 : 0.30;
            break;
        // Indexes without a case, such as 7, 8 and 9, keep the starting values: 9 % church tax,
        // flat rate option 5 and no minimum amounts.
        default:
            break;
        }
        (neun ? Neun : Acht).setValue(true);
        PauKir[pauschal].setValue(true);
        MiniBeKir.setText(zweiStellen(dm ? miniDM : miniEuro));
        MiniKir.setText(zweiStellen(miniKir));
        // The levy goes into the shared values first; the three text boxes are filled from them at
        // the end of this method and read back when the window is saved.
        const auto kammer = rules::KammersaetzeFuerLand(je.Rechtskreis, std::int16_t(L));
        e.KammerProzent = kammer.Prozent;
        e.KammerAb = kammer.Ab;
        e.KammerMax = kammer.Max;
    }

    // Sachsen has its own care split: the box is cleared and PVAufteilung becomes 2, elsewhere 1.
    // This is the same pairing that Feiertagskompensation_Click uses, so the two places must stay
    // in step.
    const bool sachsen = je.Rechtskreis == 1 && L == 3;
    Feiertagskompensation.setValue(sachsen ? 0 : 1);
    rules::beitragswerte().PVAufteilung = sachsen ? 2 : 1;

    // The year itself does not change. The call follows the new Land and care split and precedes
    // the display, which reads its figures from the shared values.
    rules::Rechenjahrsetzen(rules::grundwerte().Rechenjahr);
    SVAnzeigen();
    FreiwKVModusAnwenden(engine::lohneingaben().KVArt);

    KammBei.setText(formatEinsZwei(double(e.KammerProzent)));
    Kammab.setText(zahlText(e.KammerAb));
    Kammmax.setText(zahlText(e.KammerMax));
}

// Switches between the two lists of Länder. Rechtskreis and a default Land, index 4 or 6, must be
// set before KombiLaenderFuellen, which picks the list by the first and selects the entry by the
// second.
void Op::NeueLaender_Click(int value) {
    auto& je = rules::jahreseingaben();
    auto& e = engine::lohneingaben();
    if (value != 0) {
        je.Landnummer = 4;
        je.Rechtskreis = 1;
        NeueLaender.setForeColor(Rot);
        e.KammerProzent = e.KammerAb = e.KammerMax = 0;
        KammmaxWert = 0;
    } else {
        je.Rechtskreis = 0;
        je.Landnummer = 6;
        NeueLaender.setForeColor(Schwarz);
    }
    // Health and pension insurance follow the new area again, which undoes an earlier switch
    // through Umschulung_Click; the Pendelwort label is therefore hidden.
    je.RechtskreisKV = je.RechtskreisRV = je.Rechtskreis;
    Pendelwort.setVisible(false);
    KombiLaenderFuellen();
    Kombi1.setListIndex(je.Landnummer);
    // Called directly so that the defaults of the new Land are applied without relying on the list
    // to report a click.
    Kombi1_Click();
    rules::Rechenjahrsetzen(rules::grundwerte().Rechenjahr);
    SVAnzeigen();
}

// Moves one insurance pair to the other area: index 0 health and care, index 1 pension and
// unemployment. Just the ceilings are taken from the tables again; the rates stay. For 2001 the
// table index j is 101 - 91 = 10.
void Op::Umschulung_Click(int index) {
    auto& je = rules::jahreseingaben();
    auto& jp = rules::jahresparameter();
    const auto& t = rules::jahrestabellen();
    const int j = rules::grundwerte().Rechenjahr - 91;
    if (index == 0) {
        // Flips the area between 0 and 1: |0 - 1| = 1 and |1 - 1| = 0. Any other starting value
        // would break the toggle.
        je.RechtskreisKV = std::int16_t(std::abs(je.RechtskreisKV - 1));
        jp.BBGKranken = t.BBGKrankenTabelle(j, je.RechtskreisKV);
        jp.BBGPflege = t.BBGPflegeTabelle(j, je.RechtskreisKV);
        // Both new ceilings are already stored at this point, because a change of BemKrank
        // recalculates the contributions.
        BemPflege.setCaption(zahlText(jp.BBGPflege));
        BemKrank.setCaption(zahlText(jp.BBGKranken));
    } else if (index == 1) {
        je.RechtskreisRV = std::int16_t(std::abs(je.RechtskreisRV - 1));
        jp.BBGArbeitslos = t.BBGArbeitslosTabelle(j, je.RechtskreisRV);
        // The pension ceiling also depends on Knappschaft, unlike the unemployment ceiling beside
        // it.
        jp.BBGRente = t.BBGRentenTabelle(j, je.RechtskreisRV, je.Knappschaft);
        BemRente.setCaption(zahlText(jp.BBGRente));
        BemArbeitslos.setCaption(zahlText(jp.BBGArbeitslos));
    }
    // The label shows as soon as one of the two pairs differs from the main area, and disappears
    // when both have been switched back.
    Pendelwort.setVisible(!(je.RechtskreisKV == je.Rechtskreis && je.RechtskreisRV == je.Rechtskreis));
}

// Knappschaft is stored before the year values are set again. Of the two pension rate captions
// just one is visible: SatzReKna, which includes the supplement, when the box is ticked, otherwise
// SatzRente.
void Op::Knappsch_Click(int value) {
    rules::jahreseingaben().Knappschaft = value != 0 ? 1 : 0;
    rules::Rechenjahrsetzen(rules::grundwerte().Rechenjahr);
    Knappsch.setForeColor(value != 0 ? Rot : Schwarz);
    SatzReKna.setVisible(value != 0);
    SatzRente.setVisible(value == 0);
    SVAnzeigen();
}

void Op::Feiertagskompensation_Click(int value) {
    Feiertagskompensation.setForeColor(value != 0 ? Rot : Schwarz);
    // FreiwKVModusAnwenden recalculates after the split is stored, so the order of these two lines
    // matters.
    rules::beitragswerte().PVAufteilung = value != 0 ? 1 : 2;
    FreiwKVModusAnwenden(engine::lohneingaben().KVArt);
}

// Toggles unemployment insurance. Rate and AVFaktor move together, 0 and 0 or the year's table
// rate and 1, so a rate changed by other means is not brought back.
void Op::SatzArbeitslos_DblClick() {
    auto& jp = rules::jahresparameter();
    auto& je = rules::jahreseingaben();
    if (jp.AVSatz > 0) {
        jp.AVSatz = 0;
        je.AVFaktor = 0;
    } else {
        jp.AVSatz = rules::jahrestabellen().AVSatzTabelle(rules::grundwerte().Rechenjahr - 91);
        je.AVFaktor = 1.0f;
    }
    SatzArbeitslos.setCaption(zahlText(jp.AVSatz));
}

// Toggles the pension rate and the miners' supplement together; the test looks at RVSatz alone.
// Both captions are rewritten, whichever is visible.
void Op::SatzRente_DblClick() {
    auto& jp = rules::jahresparameter();
    auto& je = rules::jahreseingaben();
    if (jp.RVSatz > 0) {
        jp.RVSatz = jp.KnappZuschlag = 0;
        je.RVFaktor = je.KnappFaktor = 0;
    } else {
        // The 1999 cells of the table follow the calculation month.
        const int j = rules::grundwerte().Rechenjahr - 91;
        jp.RVSatz = rules::jahrestabellen().RVSatzTabelle(j);
        jp.KnappZuschlag = rules::jahrestabellen().KnappZuschlagTabelle(j);
        je.RVFaktor = je.KnappFaktor = 1.0f;
    }
    SatzRente.setCaption(zahlText(jp.RVSatz));
    SatzReKna.setCaption(zahlText(jp.RVSatz + jp.KnappZuschlag));
}

// Switching back on takes PVSatzMonat instead of a table cell. In 1996 a PVSatz1996 other than 0
// replaces it. The contributions are recalculated afterwards because the care rate has changed.
void Op::SatzPflege_DblClick() {
    auto& jp = rules::jahresparameter();
    auto& je = rules::jahreseingaben();
    if (jp.PVSatz > 0) {
        jp.PVSatz = 0;
        je.PVFaktor = 0;
    } else {
        jp.PVSatz = jp.PVSatzMonat;
        je.PVFaktor = 1.0f;
        if (rules::grundwerte().Rechenjahr == 96 && je.PVSatz1996 != 0) jp.PVSatz = je.PVSatz1996;
    }
    SatzPflege.setCaption(zahlText(jp.PVSatz));
    FreiwKVModusAnwenden(engine::lohneingaben().KVArt);
}

// Toggles the health rate. Up to 2008 the rate in force before switching off comes back, for
// example 14 becomes 0 and then 14 again. From 2009 the rate comes from kvStandardsatz, whose
// argument is true when Ueber64 and AltersrentenBezieher are both 1.
void Op::SatzKrank_DblClick() {
    auto& bw = rules::beitragswerte();
    auto& e = engine::lohneingaben();
    if (bw.KVSatz > 0) {
        // Must be remembered before the rate is cleared, since years up to 2008 have no other
        // source for it here.
        e.KVSatzGemerkt = bw.KVSatz;
        bw.KVSatz = 0;
        SatzKrank.setCaption(zahlText(bw.KVSatz));
        bw.KVZusatzsatz = 0;
        return;
    }
    if (rules::grundwerte().Rechenjahr > 108) {
        bw.KVSatz = kvStandardsatz(e.Ueber64 == 1 && e.AltersrentenBezieher == 1);
        e.KVSatzGemerkt = bw.KVSatz;
    }
    bw.KVSatz = e.KVSatzGemerkt;
    SatzKrank.setCaption(zahlText(bw.KVSatz));
}

void Op::SatzKrank_Change() {
    FreiwKVModusAnwenden(engine::lohneingaben().KVArt);
}

void Op::BemKrank_Change() {
    FreiwKVAnzeigen();
}

// Index 0 is the choice with editable contribution boxes. KVArt is stored first because
// FreiwKVModusAnwenden calculates with the stored value and uses its argument just for locking the
// boxes. Any other index, or a deselected option, leaves early after the private insurance entries
// have been reset.
void Op::FreiKrank_Click(int index, bool value) {
    auto& e = engine::lohneingaben();
    auto& st = rules::steuerwerte();
    e.KVArt = std::int16_t(index);
    FreiwKVModusAnwenden(e.KVArt);

    PrivKVchk.setValue(st.PrivatKV != 0 ? 1 : 0);
    // With private insurance on, option 0 is selected and the voluntary contributions are shown as
    // 0.
    if (PrivKVchk.value() != 0) {
        FreiKrank[0].setValue(true);
        GesamtPKPV.setVisible(true);
        GesamtPVtxt.setVisible(true);
        FreiBeitrag.setText(QStringLiteral("0"));
        FreiPflege.setText(QStringLiteral("0"));
    } else {
        GesamtPKPV.setVisible(false);
        GesamtPVtxt.setVisible(false);
    }

    if (index != 0 || !value) {
        immerDa.setVisible(false);
        e.ImmerDaAn = 0;
        immerDa.setValue(0);
        GesamtPKPV.setVisible(false);
        GesamtPVtxt.setVisible(false);
        GesamtPKPV.setText(QStringLiteral("0"));
        st.PrivatKVPVBeitrag = 0;
        // Calculates again after the private amount is cleared, and replaces zeros that the block
        // above may have put into the contribution boxes.
        FreiwKVModusAnwenden(e.KVArt);
        return;
    }

    immerDa.setVisible(true);
    PrivKVchk.setVisible(true);
    const bool privat = PrivKVchk.value() != 0;
    GesamtPKPV.setVisible(privat);
    GesamtPVtxt.setVisible(privat);
    rules::Rechenjahrsetzen(rules::grundwerte().Rechenjahr);
    const auto& fz = rules::folgezeitraum();
    const auto& bw = rules::beitragswerte();
    // Values of the follow-up period win over the calculated ones as a pair. If the contribution
    // is 0 but the employer's refund is 150, both come from the follow-up period and the
    // contribution box shows 0.
    if (zahl(fz.FolgeFreiwKVBeitrag) == 0 && zahl(fz.FolgeAGErstattungKV) == 0) {
        Erstatt.setText(zahlText(bw.KVErstattung));
        FreiBeitrag.setText(zahlText(bw.FreiKVBeitrag));
    } else {
        Erstatt.setText(fz.FolgeAGErstattungKV);
        FreiBeitrag.setText(fz.FolgeFreiwKVBeitrag);
    }
    // Care insurance is decided separately, so health may show follow-up values while care shows
    // calculated ones.
    if (zahl(fz.FolgeFreiwPVBeitrag) == 0 && zahl(fz.FolgeAGErstattungPV) == 0) {
        FreiPflege.setText(zahlText(bw.FreiPVBeitrag));
        ErstPflege.setText(zahlText(bw.PVErstattung));
    } else {
        FreiPflege.setText(fz.FolgeFreiwPVBeitrag);
        ErstPflege.setText(fz.FolgeAGErstattungPV);
    }
}

void Op::PrivKVchk_Click() {
    const int v = PrivKVchk.value() != 0 ? 1 : 0;
    if (v) {
        // The field for the total private contribution is offered here from 2010 on.
        const bool ab2010 = rules::grundwerte().Rechenjahr > 109;
        GesamtPVtxt.setVisible(ab2010);
        GesamtPKPV.setVisible(ab2010);
        FreiBeitrag.setText(QStringLiteral("0"));
        FreiPflege.setText(QStringLiteral("0"));
    } else {
        GesamtPVtxt.setVisible(false);
        GesamtPKPV.setVisible(false);
        FreiwKVModusAnwenden(engine::lohneingaben().KVArt);
    }
    rules::steuerwerte().PrivatKV = std::int16_t(v);
}

void Op::immerDa_Click(int value) {
    engine::lohneingaben().ImmerDaAn = value != 0 ? 1 : 0;
}

void Op::GesamtPKPV_Change() {
    // A true result from regelA ends the handler, so the stored amount stays as it was.
    if (regelA(GesamtPKPV)) return;
    rules::steuerwerte().PrivatKVPVBeitrag = zahl(GesamtPKPV.text());
}

void Op::SVAnzeigen() {
    SatzBemAnzeigen();
    FreiwKVAnzeigen();
}

// Writes captions from the shared values and calculates nothing itself, but a changed BemKrank or
// SatzKrank caption starts its change handler.
void Op::SatzBemAnzeigen() {
    const auto& jp = rules::jahresparameter();
    BemRente.setCaption(zahlText(jp.BBGRente));
    BemArbeitslos.setCaption(zahlText(jp.BBGArbeitslos));
    BemPflege.setCaption(zahlText(jp.BBGPflege));
    BemKrank.setCaption(zahlText(jp.BBGKranken));
    SatzRente.setCaption(zahlText(jp.RVSatz));
    SatzReKna.setCaption(zahlText(jp.RVSatz + jp.KnappZuschlag));
    SatzArbeitslos.setCaption(zahlText(jp.AVSatz));
    SatzPflege.setCaption(zahlText(jp.PVSatz));
    SatzKrank.setCaption(zahlText(rules::beitragswerte().KVSatz));
    GerSV.setCaption(zahlText(jp.Geringfuegigkeitsgrenze));
}

// Recalculates and refills the boxes without touching whether they are locked;
// FreiwKVModusAnwenden does that as well. The exists test guards against a KVArt that has no
// option button.
void Op::FreiwKVAnzeigen() {
    const auto art = engine::lohneingaben().KVArt;
    if (FreiKrank.exists(art)) FreiKrank[art].setValue(true);
    rules::PflegeBeitragRechnen(engine::lohneingaben().KVArt);
    const auto& bw = rules::beitragswerte();
    Erstatt.setText(zahlText(bw.KVErstattung));
    ErstPflege.setText(zahlText(bw.PVErstattung));
    FreiBeitrag.setText(zahlText(bw.FreiKVBeitrag));
    FreiPflege.setText(zahlText(bw.FreiPVBeitrag));
}

// Mode 0 unlocks the four boxes, 1 to 3 lock them, and any other value leaves them as they are.
// The calculation uses KVArt, not modus, so callers store KVArt beforehand.
void Op::FreiwKVModusAnwenden(int modus) {
    rules::PflegeBeitragRechnen(engine::lohneingaben().KVArt);
    if (modus == 0)
        FreiwFelderFreigeben();
    else if (modus >= 1 && modus <= 3)
        FreiwFelderSperren();
    const auto& bw = rules::beitragswerte();
    Erstatt.setText(zahlText(bw.KVErstattung));
    ErstPflege.setText(zahlText(bw.PVErstattung));
    FreiBeitrag.setText(zahlText(bw.FreiKVBeitrag));
    FreiPflege.setText(zahlText(bw.FreiPVBeitrag));
}

void Op::FreiwFelderSperren() {
    for (TextBox* t : {&FreiBeitrag, &Erstatt, &ErstPflege, &FreiPflege})
        t->setEnabled(false);
}

void Op::FreiwFelderFreigeben() {
    for (TextBox* t : {&FreiBeitrag, &Erstatt, &ErstPflege, &FreiPflege})
        t->setEnabled(true);
}

// Bundeslaender needs 17 entries: 0 to 5 for Rechtskreis 1, 6 to 16 for Rechtskreis 0. In the
// second list Landnummer 10 therefore stands for entry 16.
void Op::KombiLaenderFuellen() {
    const auto& je = rules::jahreseingaben();
    auto& hw = rules::hilfswerte();
    if (hw.Bundeslaender.size() < 17) rules::BundeslaenderFuellen();
    if (je.Rechtskreis == 1) {
        Kombi1.clear();
        for (int i = 0; i <= 5; ++i)
            Kombi1.addItem(hw.Bundeslaender.at(i));
    } else if (je.Rechtskreis == 0) {
        Kombi1.clear();
        for (int i = 6; i <= 16; ++i)
            Kombi1.addItem(hw.Bundeslaender.at(i));
    }
    // Landnummer may belong to the other, longer list: 10 has no place among six entries, and then
    // nothing is selected here.
    if (je.Landnummer >= 0 && je.Landnummer < Kombi1.listCount()) Kombi1.setListIndex(je.Landnummer);
}

void Op::Befehl2_Click() {
    hideWhile([] { MiniJobOptionenZeigen(); });
}

// Besides building the text, this stores GleitzoneObergrenze in the results when the transition
// zone applies, that is from April 2003. For March 2003 and earlier the text names the
// Geringfuegigkeitsgrenze and nothing is stored.
QString Op::Befehl2Hinweis() {
    const auto& g = rules::grundwerte();
    const int Y = g.Rechenjahr;
    if (Y > 103 || (Y == 103 && g.Rechenmonat > 3)) {
        const float grenze = gleitzoneObergrenze();
        engine::lohnergebnisse().GleitzoneObergrenze = grenze;
        return QStringLiteral("Verhalten des Programms bei Bruttowerten unter ") +
               rules::BetragGanzFormat(double(grenze));
    }
    return QStringLiteral("Verhalten des Programms bei Bruttowerten unter ") +
           rules::BetragGanzFormat(double(rules::jahresparameter().Geringfuegigkeitsgrenze));
}

} // namespace settings_window
