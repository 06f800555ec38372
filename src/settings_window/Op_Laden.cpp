// The load step of Op. It writes every control from the program-wide values
// in a fixed order; each assignment that changes a control runs its handler,
// which writes the values back. What the handlers must not keep is put aside
// first and written back at the end; then the net-pay window's health-rate
// scroll bar takes the rate, which recalculates the net pay.
#include "settings_window/Op.h"

#include "netpay_window/Lohn.h"
#include "netpay_window/Lohnstart.h"
#include "platform/EventLoop.h"
#include "platform/Geometry.h"
#include "platform/Numbers.h"
#include "platform/Zoom.h"
#include "rules/Betragstexte.h"
#include "rules/Hilfsroutinen.h"
#include "rules/Jahrescodes.h"
#include "rules/Versicherungsregeln.h"
#include "settings_window/OpHilfen.h"

#include <cmath>

namespace settings_window {

using namespace platform;

namespace {

// QVariant also converts text such as "12" to a number, so ok alone does not tell text and numbers
// apart. The type test returns text unchanged and sends only real numbers through zahlText; an
// empty variant gives an empty string.
QString variantText(const QVariant& v) {
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (ok && v.typeId() != QMetaType::QString) return zahlText(d);
    return v.toString();
}

} // namespace

// The steps depend on each other through b and must keep this order. ladenBAVNachJahr puts amounts
// aside that ladenGrenzenUndSaetze writes back, ladenBeschriftungenNachJahr sets the step width
// that ladenVWLUndFreiwillig compares with, and ladenLandUndJahr sets the year's parameters before
// ceilings and rates are shown. A further value that handlers must not change during the load has
// to go through b in the same way.
void Op::formLoad() {
    if (windows().isLoaded<netpay_window::Lohn>()) setStatusPanel(&lohn().lblStatus);
    Beiseite b;
    ladenRentenPrivatVersorgung(b);
    ladenBAVNachJahr(b);
    ladenBeschriftungenNachJahr(b);
    ladenEinmalzahlung();
    ladenUmlagenUndNettoposten();
    ladenLandUndJahr(b);
    ladenGrenzenUndSaetze(b);
    ladenAbschluss(b);
    ladenVWLUndFreiwillig(b);
    ladenGroesse();
}

// Steps 1 to 4: put the rates and regions aside; pensioner, private insurance, pensions page.
void Op::ladenRentenPrivatVersorgung(Beiseite& b) {
    auto& e = engine::lohneingaben();
    auto& g = rules::grundwerte();
    auto& je = rules::jahreseingaben();
    auto& jp = rules::jahresparameter();
    auto& st = rules::steuerwerte();

    // 1 - 3
    b.pvAlt = jp.PVSatz;
    // The rates are read before this step writes its first control, since handlers can change jp
    // from then on. They go back in ladenGrenzenUndSaetze.
    b.rvAlt = jp.RVSatz;
    b.avAlt = jp.AVSatz;
    AltersrenteChk.setValue(e.AltersrentenBezieher != 0 ? 1 : 0);
    PrivKVchk.setValue(st.PrivatKV != 0 ? 1 : 0);
    GesamtPKPV.setText(zahlText(st.PrivatKVPVBeitrag));
    b.kvKreisAlt = je.RechtskreisKV;
    b.rvKreisAlt = je.RechtskreisRV;

    // 4: pensions tab
    if (e.VersorgungsbeginnIndex >= 0 && e.VersorgungsbeginnIndex < Combo2.listCount())
        Combo2.setListIndex(e.VersorgungsbeginnIndex);
    if (e.GeburtsjahrIndex >= 0 && e.GeburtsjahrIndex < Combo3.listCount())
        Combo3.setListIndex(e.GeburtsjahrIndex);
    SonderVBezug.setText(zahlText(e.SonderVersorgung.toDouble()));
    JanVBezug.setText(zahlText(e.JanuarVersorgung.toDouble()));
    {
        const bool ab2006 = g.Rechenjahr >= rules::jahr2006;
        for (int i : {2, 3, 4, 5})
            Bezeichnung17[i].setVisible(ab2006);
        for (Control* c :
             std::initializer_list<Control*>{&Combo2, &Combo3, &SonderVBezug, &JanVBezug, &Label28, &Label29})
            c->setVisible(ab2006);
        // Has to follow the loops above, which would otherwise show both controls again from 2006
        // on.
        if (e.Ueber64 == 0) {
            Combo3.setVisible(false);
            Bezeichnung17[4].setVisible(false);
        }
    }
}

// Steps 5 to 12: short-term employment, flags and tax-free amounts put aside, the BAV page by year.
void Op::ladenBAVNachJahr(Beiseite& b) {
    auto& e = engine::lohneingaben();
    auto& g = rules::grundwerte();
    auto& je = rules::jahreseingaben();
    auto& jp = rules::jahresparameter();
    auto& bw = rules::beitragswerte();
    auto& st = rules::steuerwerte();

    // 5, 6
    if (jp.Pauschsteuersatz == 25) Kurzfrist.setValue(1);
    // These two flags wait in members instead of b and come back in ladenAbschluss, where Geladen
    // also turns to 1. Until then Geladen 0 marks the load as running.
    PKPFNurSteuerfreiAlt = e.PKPFNurSteuerfrei;
    BAVNurSteuerfreiAlt = e.BAVNurSteuerfrei;
    Geladen = 0;

    // 7, 8: the general tax-free box
    if (g.Rechenjahr < rules::jahr2005 && e.BAVWeg >= 1 &&
        platform::CCur(std::fabs(double(e.NettoBeAbzuege[1]))) == e.SteuerfreiBetrag) {
        // Before 2005 a tax-free amount equal to net item 2 is treated as part of the BAV and
        // moves to the BAV box. The sign is ignored: an item of -100 matches a tax-free amount of
        // 100. With BAVWeg 0 nothing moves.
        SteuerFrei.setText(QStringLiteral("0"));
        e.SteuerfreiBAV = e.SteuerfreiBetrag;
        e.SteuerfreiBetrag = {};
        SteuerFrei2.setText(zahlText(e.SteuerfreiBAV));
    } else {
        SteuerFrei.setText(zahlText(e.SteuerfreiBetrag));
    }
    // Taken after the shift above, so the copies hold the amounts in their new places, and before
    // the year branch, which sets SVFrei2 and SVFrei3 to 0 for years before 2005.
    b.steuerfreiBetragAlt = e.SteuerfreiBetrag;
    b.steuerfreiBAVAlt = e.SteuerfreiBAV;
    b.steuerfreiDVAlt = e.SteuerfreiDV;
    b.bavSVFreiAlt = e.BAVSVFrei;
    b.svFrei3Alt = e.SVFreiBetrag3;
    b.dvZahlartAlt = e.DVZahlart;

    // 9, 10: BAV tab by year
    Neu05.setValue(e.ZusageNach2004 != 0 ? 1 : 0);
    if (g.Rechenjahr < rules::jahr2005) {
        Neu05.setVisible(false);
        for (TextBox* t : {&DirektVers, &SteuerFrei2, &SVFrei2})
            t->setBackColor(SysWindowBackground);
        Bezeichnung34.setVisible(true);
        Label25.setVisible(false);
        KVP.setVisible(false);
        Bezeichnung1.setCaption(QStringLiteral("Krankenversicherung"));
        for (Control* c : std::initializer_list<Control*>{&Shape1, &Shape2, &FreiCheck[0], &FreiCheck[1],
                                                          &Label23, &Label24, &Label26, &Steuerfrei3})
            c->setVisible(false);
        SVFrei3.setText(QStringLiteral("0"));
        SVFrei2.setText(QStringLiteral("0"));
        AltNeu[0].setValue(true);
        AltNeu[1].setEnabled(false);
        KirchFrei.setVisible(true);
        AGUebernahme.setVisible(true);
        Command3.setVisible(false);
        for (Control* c : std::initializer_list<Control*>{&SVTextung, &SVFrei2, &SVFrei3})
            c->setVisible(false);
    } else {
        Neu05.setVisible(true);
        KVP.setVisible(true);
        // A KVZusatzsatz of 1 reads "+1%" from 2019 on and "+1%AN" from 2015 to 2018; earlier
        // years keep the caption the box already has.
        if (g.Rechenjahr >= rules::jahr2019)
            KVP.setCaption(QStringLiteral("+") + zahlText(bw.KVZusatzsatz) + QStringLiteral("%"));
        else if (g.Rechenjahr >= rules::jahr2015)
            KVP.setCaption(QStringLiteral("+") + zahlText(bw.KVZusatzsatz) + QStringLiteral("%AN"));
        Bezeichnung1.setCaption(QStringLiteral("Krankenvers."));
        const QString frei =
            QStringLiteral("nur steuerfrei (max. ") + zahlText(aufstockung63()) + QStringLiteral("€)");
        FreiCheck[0].setCaption(frei);
        FreiCheck[1].setCaption(frei);
        for (Control* c : std::initializer_list<Control*>{&Shape1, &Shape2, &FreiCheck[0], &FreiCheck[1],
                                                          &Label23, &Label24, &Label26, &Steuerfrei3,
                                                          &SteuerFrei2, &SVTextung, &SVFrei2, &SVFrei3})
            c->setVisible(true);
        Bezeichnung34.setVisible(false);
        DirektVers.setBackColor(Hellcyan);
        SteuerFrei2.setBackColor(Hellgelb);
        SVFrei2.setBackColor(Hellgelb);
    }

    // 11, 12
    if (st.LStKlasse == 6) {
        Frame1.setEnabled(false);
        DirektVers.setEnabled(false);
    }
    // Narrows what the year branch set: in 2005 the box shows only from July. Monat_Change uses
    // the same rule, so the two must be changed together.
    KVP.setVisible(g.Rechenjahr >= rules::jahr2006 || (g.Rechenjahr == rules::jahr2005 && g.Rechenmonat > 6));
    if (AltNeu.exists(je.DV363)) AltNeu[je.DV363].setValue(true);
    KVP.setValue(1);
}

// Steps 13 to 22: captions and enabled routes by year and currency.
void Op::ladenBeschriftungenNachJahr(Beiseite& b) {
    auto& e = engine::lohneingaben();
    auto& g = rules::grundwerte();
    const QString wort = waehrungswort();

    // 13 - 16
    if (rules::MiniJobRegeln(g.Rechenjahr, g.Rechenmonat)) {
        Befehl2.setCaption(QStringLiteral("Optionen: Mini-Job && Gleitzone"));
        Bezeichnung13.setCaption(QStringLiteral("Mini-Job bis ") + wort + QStringLiteral(":"));
    } else {
        Befehl2.setCaption(QStringLiteral("Geringfügigkeitsoptionen"));
        Bezeichnung13.setCaption(QStringLiteral("Geringfügige Beschäftigung bis ") + wort +
                                 QStringLiteral(":"));
    }
    if (g.Rechenjahr < rules::jahr1999) {
        Combo1.setVisible(false);
        Combo1.setListIndex(0);
        // Set directly as well, because selecting entry 0 runs no handler when it is already
        // selected. ladenAbschluss later selects the Combo1 entry from this value.
        e.BAVWeg = 0;
    }
    // Option 0 stands for both rates, and KirchensteuerAnzeigen selects it for 4.5 as well as for
    // 4.0; the caption tells which one applies in the year.
    PauKir[0].setCaption(g.Rechenjahr < rules::jahr2001 ? QStringLiteral("4,5%") : QStringLiteral("4%"));
    if (g.Rechenjahr < rules::jahr2003) {
        Label20.setVisible(false);
        Label21.setVisible(false);
    } else {
        Label20.setVisible(true);
        Label21.setVisible(true);
    }

    // 17 - 19
    DVBegrenzung.setValue(e.DVBegrenzt != 0 ? 1 : 0);
    // The captions here and the comparison in ladenVWLUndFreiwillig use the same step width, so
    // option i means i times the step in both. A step of 10 labels options 1 to 4 with 10, 20, 30
    // and 40.
    b.schritt = rules::VWLSchritt(g.Rechenjahr);
    for (int i : {5, 6}) {
        VermLeist[i].setVisible(g.Rechenjahr < rules::jahr2002);
        ArbGebTeil[i].setVisible(g.Rechenjahr < rules::jahr2002);
    }
    for (int i = 1; i <= 4; ++i) {
        VermLeist[i].setCaption(QString::number(b.schritt * i));
        ArbGebTeil[i].setCaption(QString::number(b.schritt * i));
    }
    for (Label* l : {&Bezeichnung6, &Bezeichnung14, &Bezeichnung39, &Bezeichnung30, &Bezeichnung31, &Label13,
                     &Label14, &Label18, &Label28, &Label29})
        l->setCaption(wort);
    Bezeichnung26.setCaption(QStringLiteral("Mindestkirchensteuer in ") + wort + QStringLiteral(":"));
    // Appends to the present caption, so the numbers must be set first. Options 5 and 6 get no
    // number here; the word is added to the text they already carry.
    for (int i = 1; i <= 6; ++i) {
        VermLeist[i].setCaption(VermLeist[i].caption() + QStringLiteral(" ") + wort);
        ArbGebTeil[i].setCaption(ArbGebTeil[i].caption() + QStringLiteral(" ") + wort);
    }

    // 20 - 22
    if (rules::hilfswerte().LohnImVordergrund != 0) rules::LohnNichtOben();
    if (g.Rechenjahr >= rules::jahr1999) {
        VermLeist[7].setVisible(true);
        Befehl3[0].setEnabled(true);
        Befehl3[1].setEnabled(true);
    }
    if (g.Rechenjahr >= rules::jahr2002) {
        Befehl3[2].setEnabled(true);
        Befehl3[3].setEnabled(true);
    }
    Bezeichnung35.setCaption(QStringLiteral("max. ") + rules::BetragGanzFormat(double(e.Pauschal40bGrenze)) +
                             QStringLiteral(" monatl., größerer Betrag als Teil von Einmalbezug"));
}

// Steps 23 to 25: one-off payment page.
void Op::ladenEinmalzahlung() {
    // Setting EinMalZahl runs EinMalZahl_Change, which, unless regelA ends it, tests the stored
    // amount against the gross pay again. A refusal shows its message during the load and leaves
    // the amount at 0 before step 25 reads it.
    auto& e = engine::lohneingaben();
    auto& r = engine::lohnergebnisse();
    auto& g = rules::grundwerte();

    // 23, 24
    EinMalZahl.setText(zahlText(e.Einmalzahlung));
    svpflichtigAV.setTag(svpflichtigKV.tag());
    svpflichtigRV.setTag(svpflichtigKV.tag());
    FreiPflege.setTag(FreiBeitrag.tag());
    FreiKrank[2].setTag(FreiKrank[1].tag());
    FreiKrank[3].setTag(FreiKrank[1].tag());
    Bezeichnung7.setCaption(QString::number(g.Rechenjahr + 1900));
    // Runs Monat_Change and with it the display of KVP and the March-clause controls. The variant
    // is chosen after that and has the last word on the latter.
    Monat.setText(QString::number(g.Rechenmonat));
    {
        const bool ab1995 = g.Rechenjahr >= rules::jahr1995;
        Bezeichnung9.setVisible(ab1995);
        BemPflege.setVisible(ab1995);
        SatzPflege.setVisible(ab1995);
        if (ab1995) Command2.setVisible(true);
    }

    // 25: one-off payment
    if (e.Einmalzahlung == platform::Currency{})
        r.EinmalSVpflichtigKV = r.EinmalSVpflichtigRV = r.EinmalSVpflichtigAV = 0;
    // Selecting the variant runs variante_Click, which shows or hides the exact fields before they
    // are filled. The else branch still hides the March-clause controls itself, because an option
    // that is already selected runs no handler.
    if (e.EZVariante == 1) {
        variante[1].setValue(true);
        SVtage.setText(QString::number(e.SVTage));
        SVBisher.setText(zahlText(e.SVBruttoBisher));
        SVbisherAV.setText(zahlText(e.AVBruttoBisher));
        SVbisherRV.setText(zahlText(e.RVBruttoBisher));
        AltKV.setText(zahlText(e.AltKVSatz));
        SteuBisher.setText(zahlText(e.SteuerBruttoBisher));
        EZbisher.setText(zahlText(e.EinmalBisher));
        svpflichtigKV.setCaption(formatFixed(double(r.EinmalSVpflichtigKV), 2, false));
        svpflichtigRV.setCaption(formatFixed(double(r.EinmalSVpflichtigRV), 2, false));
        svpflichtigAV.setCaption(formatFixed(double(r.EinmalSVpflichtigAV), 2, false));
    } else {
        variante[0].setValue(true);
        for (TextBox* t : {&SVtage, &SVBisher, &SteuBisher, &EZbisher})
            t->setText(QStringLiteral("0"));
        for (Label* l : {&svpflichtigKV, &svpflichtigRV, &svpflichtigAV})
            l->setCaption(QStringLiteral("0"));
        Bezeichnung11.setVisible(false);
        AltKV.setVisible(false);
        Bezeichnung25.setVisible(false);
        Label5.setCaption(QStringLiteral("SV-pflichtig bisher"));
    }
}

// Steps 26 to 30: levies, Knappschaft, child benefit and the net items.
void Op::ladenUmlagenUndNettoposten() {
    auto& e = engine::lohneingaben();
    auto& r = engine::lohnergebnisse();
    auto& g = rules::grundwerte();
    auto& je = rules::jahreseingaben();
    auto& jp = rules::jahresparameter();
    auto& st = rules::steuerwerte();

    // 26: insolvency levy and the other levies
    InsoChk.setVisible(g.Rechenjahr >= rules::jahr2009);
    // The box means the opposite of the flag: it is ticked when InsolvenzFrei is 0. KirchFrei and
    // AGUebernahme further down invert PauschKiStPflicht and PauschsteuerAN in the same way.
    InsoChk.setValue(e.InsolvenzFrei == 0 ? 1 : 0);
    InsoChk.setCaption(QStringLiteral("(InsoU) U3 ") + zahlText(r.InsolvenzUmlagesatz) + QStringLiteral("%"));
    U1Text.setText(zahlText(e.U1Satz));
    U2Text.setText(zahlText(e.U2Satz));
    BGText.setText(zahlText(e.BGSatz));

    // 27
    SatzReKna.setCaption(zahlText(jp.KnappZuschlag + jp.RVSatz));
    Knappsch.setValue(je.Knappschaft == 1 ? 1 : 0);

    // 28: child benefit as net item 3
    [&] {
        // The enclosing lambda lets a return end step 28 alone. From 2005 on the child-benefit box
        // is hidden and the two lines at the end show net item 3 as stored.
        if (g.Rechenjahr >= rules::jahr2005) {
            Bezeichnung34.setVisible(false);
            Kindstell.setVisible(false);
        } else {
            if (e.KinderFBAbzug == 0) {
                Kindstell.setVisible(true);
                Bezeichnung34.setVisible(true);
                Kindstell.setValue(e.KindergeldAlsAbzug != 0 ? 1 : 0);
                SonstAbzug[2].setText(zahlText(e.NettoBeAbzuege[2]));
                BenennungAbzug[2].setText(e.NettoAbzug3Text);
            }
            // Keeps the child-benefit box when there are children or LStKlasse is 5, except with
            // KinderFBAbzug 1. Otherwise it goes, and an item still named "Kindergeld:" becomes a
            // neutral one: no children and class 1 give "Netto-Be-/Abzug 3:" with 0. The return
            // there keeps the lines at the end from writing the item again.
            if ((e.Kinderzahl != 0 || st.LStKlasse == 5) && e.KinderFBAbzug != 1) return;
            Kindstell.setValue(0);
            Kindstell.setVisible(false);
            Bezeichnung34.setVisible(false);
            if (e.NettoAbzug3Text == QStringLiteral("Kindergeld:")) {
                BenennungAbzug[2].setText(QStringLiteral("Netto-Be-/Abzug 3:"));
                SonstAbzug[2].setText(QStringLiteral("0"));
                return;
            }
        }
        SonstAbzug[2].setText(zahlText(e.NettoBeAbzuege[2]));
        BenennungAbzug[2].setText(e.NettoAbzug3Text);
    }();

    // 29, 30
    KirchFrei.setValue(e.PauschKiStPflicht == 0 ? 1 : 0);
    SteuFreiBen.setText(e.SteuerfreiText);
    BenennungAbzug[0].setText(e.NettoAbzug1Text);
    BenennungAbzug[1].setText(e.NettoAbzug2Text);
    GeldVorteil.setText(zahlText(e.GeldvorteilWert));
    SonstAbzug[0].setText(zahlText(e.NettoBeAbzuege[0]));
    SonstAbzug[1].setText(zahlText(e.NettoBeAbzuege[1]));
    immerDa.setValue(e.ImmerDaAn != 0 ? 1 : 0);
    DirektVers.setText(zahlText(e.DirektVersBetrag));
    AGUebernahme.setValue(e.PauschsteuerAN == 0 ? 1 : 0);
    if (e.SVBruttoAbweichendAn != 0) {
        Check3D2.setValue(1);
        SVbrutto.setText(zahlText(e.SVBruttoAbweichend));
    } else {
        Check3D2.setValue(0);
        SVbrutto.setText(QStringLiteral("0"));
    }
}

// Steps 31 and 32: the Land list, the year parameters, values put aside.
void Op::ladenLandUndJahr(Beiseite& b) {
    auto& e = engine::lohneingaben();
    auto& g = rules::grundwerte();
    auto& je = rules::jahreseingaben();
    auto& bw = rules::beitragswerte();
    auto& st = rules::steuerwerte();
    auto& sp = rules::steuerpauschalen();

    // 31, 32
    KombiLaenderFuellen();
    // The Land list is filled first, because the index test below depends on its length. This call
    // sets the year's parameters, so the rates put aside in step 1 are written back only after it.
    rules::Rechenjahrsetzen(g.Rechenjahr);
    if (je.Landnummer >= 0 && je.Landnummer < Kombi1.listCount()) Kombi1.setListIndex(je.Landnummer);
    MiniKir.setText(variantText(sp.MiniKirWert));
    MiniBeKir.setText(zahlText(sp.MindestKirchensteuer));
    // The chamber values wait in members until ladenAbschluss has selected the Land a second time,
    // and are shown after that.
    KammBeiWert = e.KammerProzent;
    KammabWert = e.KammerAb;
    KammmaxWert = e.KammerMax;
    b.freiKVAlt = bw.FreiKVBeitrag;
    b.kvErstAlt = bw.KVErstattung;
    b.freiPVAlt = bw.FreiPVBeitrag;
    b.pvErstAlt = bw.PVErstattung;
    b.landAlt = float(je.Landnummer);
    if (Enthalten.exists(e.VWLEnthalten)) Enthalten[e.VWLEnthalten].setValue(true);
    Versorgung.setText(zahlText(st.Versorgungsbezug));
    if (windows().isLoaded<netpay_window::Lohn>()) {
        const QIcon icon = lohn().windowIcon();
        if (!icon.isNull()) Anzeige1.setPicture(icon.pixmap(32, 32));
    }
}

// Steps 33 to 38: ceilings and rates from the put-aside regions, the BAV amounts written back.
void Op::ladenGrenzenUndSaetze(Beiseite& b) {
    auto& e = engine::lohneingaben();
    auto& g = rules::grundwerte();
    auto& je = rules::jahreseingaben();
    auto& jp = rules::jahresparameter();
    auto& bw = rules::beitragswerte();
    const auto& tab = rules::jahrestabellen();

    // 33 - 36
    Feiertagskompensation.setValue(bw.PVAufteilung == 1 ? 1 : 0);
    NeueLaender.setValue(je.Rechtskreis != 0 ? 1 : 0);
    const int j = g.Rechenjahr - 91;
    // Health and care ceilings follow the health region, unemployment and pension ceilings the
    // pension region, so the two may differ for one person. The pension table also depends on
    // Knappschaft. Rows count from 1991: 2019 (119) reads row 28.
    jp.BBGKranken = tab.BBGKrankenTabelle(j, b.kvKreisAlt);
    jp.BBGPflege = tab.BBGPflegeTabelle(j, b.kvKreisAlt);
    jp.BBGArbeitslos = tab.BBGArbeitslosTabelle(j, b.rvKreisAlt);
    jp.BBGRente = tab.BBGRentenTabelle(j, b.rvKreisAlt, je.Knappschaft);
    BemRente.setCaption(zahlText(jp.BBGRente));
    BemArbeitslos.setCaption(zahlText(jp.BBGArbeitslos));
    BemPflege.setCaption(zahlText(jp.BBGPflege));
    BemKrank.setCaption(zahlText(jp.BBGKranken));
    je.RechtskreisKV = b.kvKreisAlt;
    je.RechtskreisRV = b.rvKreisAlt;
    // Needs the two regions just written back. Rechtskreis 1 with RechtskreisKV 0 shows the word;
    // three equal regions hide it.
    Pendelwort.setVisible(je.Rechtskreis != je.RechtskreisKV || je.Rechtskreis != je.RechtskreisRV);
    // The rates return before the captions read them. SatzReKna is written a second time for this
    // reason, now with the RVSatz put aside in step 1.
    jp.PVSatz = b.pvAlt;
    jp.RVSatz = b.rvAlt;
    jp.AVSatz = b.avAlt;
    SatzReKna.setCaption(zahlText(jp.KnappZuschlag + jp.RVSatz));
    SatzArbeitslos.setCaption(zahlText(jp.AVSatz));
    SatzRente.setCaption(zahlText(jp.RVSatz));
    SatzPflege.setCaption(zahlText(jp.PVSatz));
    SatzKrank.setCaption(zahlText(bw.KVSatz));
    GerSV.setCaption(zahlText(jp.Geringfuegigkeitsgrenze));
    // Only now: the year switch of the net-pay window shows Op before it sets
    // the new year's limit, Rechenjahrsetzen above has set it.
    if (g.Rechenjahr >= rules::jahr2003) Label21.setCaption(rules::BetragFormat(zahlText(jp.JAEGMonat)));

    // 37, 38
    FreiPflege.setText(zahlText(b.freiPVAlt));
    ErstPflege.setText(zahlText(b.pvErstAlt));
    Jahr64.setValue(e.Ueber64 == 1 ? 1 : 0);
    // The store is written after the boxes FreiPflege and ErstPflege, so whatever their handlers
    // put there, the four put-aside amounts have the last word.
    bw.FreiKVBeitrag = b.freiKVAlt;
    bw.KVErstattung = b.kvErstAlt;
    bw.FreiPVBeitrag = b.freiPVAlt;
    bw.PVErstattung = b.pvErstAlt;
    // The amounts put aside in ladenBAVNachJahr return to their boxes here, including the two that
    // were set to 0 for years before 2005.
    SteuerFrei.setText(zahlText(b.steuerfreiBetragAlt));
    SteuerFrei2.setText(zahlText(b.steuerfreiBAVAlt));
    Steuerfrei3.setText(zahlText(b.steuerfreiDVAlt));
    SVFrei2.setText(zahlText(b.bavSVFreiAlt));
    SVFrei3.setText(zahlText(b.svFrei3Alt));
    e.DVZahlart = b.dvZahlartAlt;
    if (DirektArt.exists(e.DVZahlart)) DirektArt[e.DVZahlart].setValue(true);
}

// Steps 39 to 43: health rate into the net-pay window, Land, church tax, chamber levy, the load flag.
void Op::ladenAbschluss(Beiseite& b) {
    auto& e = engine::lohneingaben();
    auto& g = rules::grundwerte();
    auto& je = rules::jahreseingaben();
    auto& bw = rules::beitragswerte();

    // 39: the net-pay window takes the rate and recalculates.
    {
        ScrollBar& hb = lohn().HBildlauf1;
        // The scroll bar counts tenths of a percent, so 14.6 becomes 146. Rounding matters because
        // a rate held slightly below 14.9 would be cut to 148. A value outside the bar's range, or
        // the one it already has, changes nothing and starts no recalculation.
        const int wert = int(std::nearbyint(double(bw.KVSatz) * 10.0));
        if (wert >= hb.min() && wert <= hb.max()) hb.setValue(wert);
    }

    // 40, 41
    je.Landnummer = std::int16_t(std::nearbyint(b.landAlt));
    FreiwKVAnzeigen();
    // Selecting the Land can run its handler, so church tax and the chamber values are shown after
    // it.
    if (je.Landnummer >= 0 && je.Landnummer < Kombi1.listCount()) Kombi1.setListIndex(je.Landnummer);
    KirchensteuerAnzeigen();
    KammBei.setText(formatEinsZwei(double(KammBeiWert)));
    Kammab.setText(zahlText(KammabWert));
    Kammmax.setText(zahlText(KammmaxWert));
    Bezeichnung25.setValue(e.Maerzklausel != 0 ? 1 : 0);
    EURFak.setCaption(zahlText(g.Eurokurs) + QStringLiteral(" DM"));
    if (e.BAVWeg >= 0 && e.BAVWeg < Combo1.listCount()) Combo1.setListIndex(e.BAVWeg);

    // 42, 43
    e.PKPFNurSteuerfrei = PKPFNurSteuerfreiAlt;
    e.BAVNurSteuerfrei = BAVNurSteuerfreiAlt;
    FreiCheck[1].setValue(e.PKPFNurSteuerfrei != 0 ? 1 : 0);
    FreiCheck[0].setValue(e.BAVNurSteuerfrei != 0 ? 1 : 0);
    FreiCheck[0].setForeColor(FreiCheck[0].value() != 0 ? Rot : Schwarz);
    SVFrei3.setText(zahlText(e.SVFreiBetrag3));
    SVFrei2.setText(zahlText(e.BAVSVFrei));
    // Steps 44 to 47 still follow, so their handlers run with Geladen at 1; doEvents handles
    // waiting events before them.
    Geladen = 1;
    doEvents();
}

// Steps 44 and 45: VWL options, private and voluntary insurance.
void Op::ladenVWLUndFreiwillig(Beiseite& b) {
    auto& e = engine::lohneingaben();
    auto& g = rules::grundwerte();
    auto& bw = rules::beitragswerte();
    auto& st = rules::steuerwerte();

    // 44: VWL options
    {
        // Finds the option for a stored amount, or 7 for a free amount. With a step of 10, an
        // amount of 30 gives 3, and 35 gives 7 with the amount written into the text box. An
        // amount of 50 gives 5 up to 2001 and 7 from 2002 on, when options 5 and 6 are hidden. An
        // amount of 0 gives option 0.
        const int hoechster = g.Rechenjahr >= rules::jahr2002 ? 4 : 6;
        auto index = [&](platform::Currency betrag) {
            for (int i = 0; i <= hoechster; ++i)
                if (betrag == platform::Currency::fromUnits(b.schritt * i)) return i;
            return 7;
        };
        const int vi = index(e.VLUeberweisung);
        VermLeist[vi].setValue(true);
        if (vi == 7) AndVerm.setText(zahlText(e.VLUeberweisung));
        const int wi = index(e.VLArbeitgeberanteil);
        ArbGebTeil[wi].setValue(true);
        if (wi == 7) Text1.setText(zahlText(e.VLArbeitgeberanteil));
    }

    // 45: private and voluntary insurance
    PrivKVchk.setValue(st.PrivatKV != 0 ? 1 : 0);
    GesamtPKPV.setText(zahlText(st.PrivatKVPVBeitrag));
    if (st.PrivatKV == 1) {
        FreiKrank[0].setValue(true);
        immerDa.setVisible(true);
        GesamtPVtxt.setVisible(g.Rechenjahr >= rules::jahr2010);
        GesamtPKPV.setVisible(g.Rechenjahr >= rules::jahr2010);
        FreiBeitrag.setText(zahlText(bw.FreiKVBeitrag));
        FreiPflege.setText(zahlText(bw.FreiPVBeitrag));
        FreiBeitrag.setEnabled(true);
    } else {
        if (FreiKrank.exists(e.KVArt)) FreiKrank[e.KVArt].setValue(true);
        immerDa.setVisible(false);
        GesamtPKPV.setVisible(false);
        GesamtPVtxt.setVisible(false);
        FreiwKVModusAnwenden(3);
        // Has to come after FreiwKVModusAnwenden(3), so that for KVArt 0 the four boxes end up
        // enabled and immerDa visible, whatever that call set.
        if (e.KVArt == 0) {
            immerDa.setVisible(true);
            for (TextBox* t : {&Erstatt, &FreiBeitrag, &FreiPflege, &ErstPflege})
                t->setEnabled(true);
        }
    }
}

// Steps 46 and 47: the subsidy button, size and place.
void Op::ladenGroesse() {
    // 46, 47; the subsidy notes are not part of this program: no button.
    FoerdergrenzenCmd.setVisible(false);
    // Only the client area grows by half, the frame keeps its size: a height of 6000 with 5600
    // inside gives 400 + 8400 = 8800 twips. Width and height below use the same formula.
    const float h = float((height() - scaleHeight()) + 1.5 * scaleHeight());
    const auto& a = netpay_window::lohnanbindung();
    const int bildschirm = a.Bildschirmhoehe ? a.Bildschirmhoehe() : screenHeightTwips();
    // A window that would not fit the screen enlarged is neither enlarged nor centred.
    if (h < float(bildschirm)) {
        if (windows().isLoaded<netpay_window::Lohn>() && lohn().mnuFenstergross.isChecked()) {
            setBorderStyle(2);
            // The scaler must exist and be enabled before the size changes, or the change would
            // pass it by. It is made once and then kept in the window.
            if (!ActiveResize1) ActiveResize1 = std::make_unique<ResizeScaler>(*this);
            ActiveResize1->setEnabled(true);
            setWidth(int(width() - scaleWidth() + 1.5 * scaleWidth()));
            setHeight(int(height() - scaleHeight() + 1.5 * scaleHeight()));
        }
        // Centring comes after enlarging because the position depends on the final size; it also
        // applies when nothing was enlarged.
        rules::FormZentrieren(*this);
    }
}

} // namespace settings_window
