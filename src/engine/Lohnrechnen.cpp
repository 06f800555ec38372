/*
 * Runs the monthly recalculation as a fixed chain of stages that exchange values through the
 * shared inputs, results and year parameters instead of arguments. SteuerbruttoMonat is the main
 * thread: Steuerbrutto sets it, Direktversicherung corrects it, and ZuVersteuerndesEinkommen
 * reduces it and derives the annual taxable incomes for the wage tax. Because a stage overwrites
 * what the next one reads, order matters and a single stage cannot simply be repeated. Some stages
 * also write captions, inputs and year parameters along the way.
 */
#include "engine/Lohnrechnen.h"

#include "engine/Einmalzahlung.h"
#include "engine/Ergebnis.h"
#include "engine/LohnFenster.h"
#include "engine/Lohnwerte.h"
#include "engine/Sozialversicherung.h"
#include "engine/Steuerstufen.h"
#include "platform/Numbers.h"
#include "rules/Beitraege.h"
#include "rules/Betragstexte.h"
#include "rules/Grundwerte.h"
#include "rules/Jahrestabellen.h"
#include "rules/Kammerbeitrag.h"
#include "rules/Kindergeld.h"
#include "rules/Kirchensteuer.h"
#include "rules/Lohnsteuer.h"
#include "rules/Rechenjahr.h"
#include "rules/Vorsorgepauschale.h"

#include <algorithm>

namespace engine {

using platform::CCur;
using platform::Currency;
using platform::Int;

namespace {

// The number in a text box or combo box; an empty or foreign text counts as 0.
double zahlAusText(const QString& text) {
    return platform::parseNumber(text).value_or(0.0);
}

} // namespace

double FormatRunden(double wert, int stellen) {
    return platform::roundFixed(wert, stellen);
}

void Jahresvorbereitung() {
    auto& e = lohneingaben();
    auto& r = lohnergebnisse();
    auto& st = rules::steuerwerte();
    auto& g = rules::grundwerte();
    auto& bw = rules::beitragswerte();
    LohnFenster& w = *lohnFenster();

    // The care surcharge or discount applies to everybody from July 2023.
    bw.PVZuschlagAn = rules::abMonat(123, 7) ? std::int16_t(1) : st.PVKinderlos;

    // Tables and year parameters afresh: what another window wrote into them
    // lasts only until the next recalculation.
    rules::SVWerteLaden();
    // Any change to a year parameter has to follow this call, which would otherwise overwrite it.
    rules::Rechenjahrsetzen(g.Rechenjahr);
    auto& jp = rules::jahresparameter();
    // Years count from 1900: 99 is 1999 and 110 is 2010.
    const int y = g.Rechenjahr;
    // The year's flat rate must not undo a short-term employment set in Op.
    if (e.KurzfristAn == 1) jp.Pauschsteuersatz = rules::PauschsteuersatzKurzfristig;

    // Without statutory insurance there is no additional health rate either.
    if (e.BesondereLStTabelle == 1 || rules::jahreseingaben().SVPflicht == 0) {
        // The health rate is not zeroed along with these three; it goes only if the person is
        // outside social insurance altogether.
        jp.RVSatz = 0;
        jp.PVSatz = 0;
        jp.AVSatz = 0;
        bw.KVZusatzsatz = 0;
        // Free of social insurance altogether, whatever health rate another
        // box chose since (the pensioner's boxes of the settings window).
        if (rules::OhneSozialversicherung()) bw.KVSatz = 0;
    } else {
        bw.KVZusatzsatz = float(zahlAusText(w.KVPLUSCmb.text()));
    }
    w.VermLeistu.setCaption(rules::BetragFormat(double(e.VLUeberweisung)));

    // The factor procedure exists only for class 4 and only from 2010; in all other cases the
    // factor is 1.
    st.FaktorKlasse4 = (y < 110 || st.LStKlasse != 4) ? 1.0 : zahlAusText(w.Faktorverf.text());

    const int kl = st.LStKlasse;
    // Number of half child allowances per counted child. One and a half children in class 3 give
    // 1.5 * 2 = 3 halves; classes 5 and 6 give none.
    r.KinderFBFaktor = kl <= 3 ? 2 : (kl == 4 ? 1 : 0);
    // From 2010 classes 1 to 5 receive the lump sum once. Before that class 3 receives it twice
    // and class 5 not at all.
    if (y >= 110)
        r.SonderausgabenFaktor = kl <= 5 ? 1 : 0;
    else
        r.SonderausgabenFaktor = (kl == 1 || kl == 2 || kl == 4) ? 1 : (kl == 3 ? 2 : 0);

    // VWL was capped at 78 DM a month until 1998.
    if (y < 99) {
        // The cap overwrites the input itself, so it outlasts this run even if a later year is
        // chosen afterwards. The caption set above showed the uncapped amount and is written
        // again.
        e.VLUeberweisung = std::min(e.VLUeberweisung, Currency::fromUnits(78));
        w.VermLeistu.setCaption(rules::BetragFormat(double(e.VLUeberweisung)));
        e.VLArbeitgeberanteil = std::min(e.VLArbeitgeberanteil, Currency::fromUnits(78));
        w.VL.setCaption(rules::BetragFormat(double(e.VLArbeitgeberanteil)));
    }

    r.BAVBetrag = e.DirektVersBetrag;
    if (e.DVBegrenzt == 1) {
        // BAVBetrag is the limited part, while DirektVersBetrag keeps the full contribution: 200
        // with a limit of 146 leaves 146 here, and Direktversicherung can still work out the
        // excess of 54.
        const Currency grenze = Currency::fromUnits(y < 119 ? e.Pauschal40bGrenze : 146);
        r.BAVBetrag = std::min(r.BAVBetrag, grenze);
    }
    // The basis on which PauschalsteuerBerechnen later charges the flat taxes.
    r.PauschalBasis = r.BAVBetrag + e.PKPauschalteil;
    jp.SonderausgabenPausch = y >= 102 ? 36.0f : 108.0f;
    bw.KVSonderbeitrag = rules::abMonat(105, 7) ? 1 : 0;

    const bool dez2015 = y == 115 && g.Rechenmonat == 12;
    st.EntlastungsbetragKl2 = kl == 2 ? static_cast<float>(rules::EntlastungsbetragKlasse2(y)) : 0.0f;

    // The extra 72 for December 2015 reaches only this caption; the taxable incomes use the
    // unchanged year parameter.
    const int halb = jp.KinderFBHalb + (dez2015 ? 72 : 0);
    w.Kinderfreibetraege.setCaption(
        rules::BetragGanzFormat(double(e.Kinderzahl * float(r.KinderFBFaktor) * float(halb))));
}

void Steuerbrutto() {
    auto& e = lohneingaben();
    auto& r = lohnergebnisse();
    auto& st = rules::steuerwerte();
    LohnFenster& w = *lohnFenster();

    // Up to this amount the two scroll bars are the source, 2500 and 75 giving 2500.75. A larger
    // gross is taken from Bruttowert.
    if (e.Bruttowert <= 30000.99)
        r.Rechenbrutto = CCur(double(w.GeldEingabe.value()) + double(w.PfgEingabe.value()) / 100.0);
    else
        r.Rechenbrutto = CCur(e.Bruttowert);
    // Summed in cents: a single-precision sum above 1000 loses the last cent.
    const Currency frei = e.SteuerfreiBetrag + e.SteuerfreiBAV + e.SteuerfreiDV;
    r.SteuerfreiSumme = frei;
    // A gross of 3000 with a benefit of 50, tax-free amounts of 100 and an included VWL share of
    // 20 gives 2970.
    r.SteuerbruttoMonat = r.Rechenbrutto + e.GeldvorteilWert - frei + e.VLArbeitgeberanteil * e.VWLEnthalten;
    // Takes the taxable pay just computed, so it cannot move up. ZuVersteuerndesEinkommen later
    // deducts the resulting WKPauschbetrag.
    rules::Werbungskostensetzen(st.LStKlasse, st.Versorgungsbezug, r.SteuerbruttoMonat, e.KonstSteuersatzAn);
}

void Kammerbeitrag() {
    auto& e = lohneingaben();
    auto& r = lohnergebnisse();
    const auto& je = rules::jahreseingaben();
    const auto& jp = rules::jahresparameter();
    const int y = rules::grundwerte().Rechenjahr;

    // The levy is assessed on the month's pay together with a one-off payment.
    const Currency b = r.SteuerbruttoMonat + e.Einmalzahlung;
    float beitrag = 0;
    if (rules::Kammerbeitragsland(je.Rechtskreis, je.Landnummer)) {
        const bool bremen = je.Landnummer == 3;
        // Bremen has no effective ceiling; Saarland takes three quarters of the pension ceiling.
        const float grenze = bremen ? float(b.toDouble() + 1.0) : 0.75f * jp.BBGRente;
        // Pay exactly at KammerAb is already charged. The maximum and the exemptions for low pay
        // are applied afterwards, so they override this amount.
        if (b < CCur(e.KammerAb))
            beitrag = 0;
        else
            beitrag = float(rules::ProzentVonGrenze(b, grenze, e.KammerProzent));
        // A maximum of 0 means that there is none.
        if (e.KammerMax > 0) beitrag = std::min(beitrag, e.KammerMax);
        // From 2004 low pay is exempt, with different edges: in Bremen exactly 250 is charged,
        // while in Saarland pay exactly at the limit is still free.
        if (y >= 104) {
            if (bremen && b < CCur(250.0)) beitrag = 0;
            if (!bremen && b <= CCur(jp.Geringfuegigkeitsgrenze)) beitrag = 0;
        }
    }
    r.KammerbeitragMonat = beitrag;
}

void Altersentlastung() {
    auto& e = lohneingaben();
    auto& r = lohnergebnisse();
    auto& st = rules::steuerwerte();
    // Keeps the taxable pay as it stands before Direktversicherung changes it.
    r.StpflMonatslohn = r.SteuerbruttoMonat;
    if (st.Versorgungsbezug > 0 || e.Ueber64 == 1) {
        // The tax-free amounts are added back for this calculation. The allowance is only stored
        // here; ZuVersteuerndesEinkommen subtracts it.
        r.VersorgungsfreibetragMonat = float(rules::Versorgungsfreibetrag(
            rules::grundwerte().Rechenjahr, e.Ueber64, st.Versorgungsbezug,
            r.SteuerbruttoMonat + r.SteuerfreiSumme, e.VersorgungsbeginnIndex, e.GeburtsjahrIndex,
            e.SonderVersorgung, e.JanuarVersorgung));
    } else {
        r.VersorgungsfreibetragMonat = 0;
    }
}

void Direktversicherung() {
    auto& e = lohneingaben();
    auto& r = lohnergebnisse();
    LohnFenster& w = *lohnFenster();

    if (rules::jahreseingaben().DV363 == 0) {
        const Currency grenze = Currency::fromUnits(e.Pauschal40bGrenze);
        Currency ueber{};
        // The part above the limit is taxed as ordinary pay when the insurance is paid in
        // addition. With 200 paid, a limit of 146 and BAVBetrag cut to 146, 54 is added to the
        // taxable pay.
        if ((r.BAVBetrag <= grenze && e.DVZahlart == 0) || e.DVZahlart == 1) {
            ueber = Currency{};
            if (e.DVZahlart == 0) ueber = e.DirektVersBetrag - grenze;
        }
        // A contribution below the limit, such as 100 against 146, would give -46 and must not
        // lower the taxable pay.
        if (ueber < Currency{}) ueber = Currency{};
        const PauschsteuernAN p = PauschsteuernDesArbeitnehmers();
        // The limited contribution leaves the taxable pay only if it is paid out of the pay, as
        // DVZahlart is then 1.
        r.SteuerbruttoMonat = r.SteuerbruttoMonat + ueber - r.BAVBetrag * e.DVZahlart -
                              CCur(p.Kirchensteuer) - CCur(p.Soli) - CCur(p.Lohnsteuer);
    }
    // The half cent makes up for the monthly rounding: 158.33 * 12 is 1899.96 and would be cut to
    // 1899, while 158.335 * 12 gives 1900.
    w.AlterWert.setCaption(
        rules::BetragGanzFormat(Int((double(r.VersorgungsfreibetragMonat) + 0.005) * 12.0)));
}

void ZuVersteuerndesEinkommen() {
    auto& e = lohneingaben();
    auto& r = lohnergebnisse();
    auto& st = rules::steuerwerte();
    auto& g = rules::grundwerte();
    auto& jp = rules::jahresparameter();
    const auto& sp = rules::steuerpauschalen();
    LohnFenster& w = *lohnFenster();
    const int y = g.Rechenjahr;
    const int kl = st.LStKlasse;

    // 6.1 to 6.4: monthly, then annual wage.
    double jal = r.SteuerbruttoMonat.toDouble() - double(r.VersorgungsfreibetragMonat);
    // Until 2006 a twelfth of the annual allowance, cut to the cent, is deducted each month: 1000
    // gives 83.33. From 2007 the whole sum is deducted from the annual wage further down.
    if (y < 107) jal -= Int(double(e.Jahresfreibetrag) * 100.0 / 12.0) / 100.0;
    r.JahresArbeitslohn = float(jal);
    // From 2010 the pension allowance no longer reduces the basis of the Vorsorgepauschale.
    double vorsorgeBasis = y >= 110 ? r.SteuerbruttoMonat.toDouble()
                                    : r.SteuerbruttoMonat.toDouble() - double(r.VersorgungsfreibetragMonat);
    // JahresArbeitslohn still holds a monthly figure at this point. From here on the shared
    // taxable pay lacks the pension allowance, until Ergebnisanzeige adds it back.
    r.SteuerbruttoMonat = CCur(double(r.JahresArbeitslohn));
    if (r.JahresArbeitslohn > 0) {
        // Keeps a rounded monthly wage from missing its annual step: 833.33 * 12 is 9999.96, but
        // with the supplement it is 10000.04.
        const double k = y < 108 ? 0.0067 : 0.0;
        r.JahresArbeitslohn = float((double(r.JahresArbeitslohn) + k) * 12.0);
        vorsorgeBasis = (vorsorgeBasis + k) * 12.0;
    } else {
        r.JahresArbeitslohn = 0;
        vorsorgeBasis = 0;
    }

    // 6.5: table step.
    const double j = r.JahresArbeitslohn;
    // Until 2003 the wage falls to the start of its table step, and the Vorsorgepauschale uses the
    // step's upper end. In 2000 a wage of 50000 gives 49952 and 50005, in 2002 it gives 49968 and
    // 50003. From 2004 only the fraction is cut off.
    double stufenwert;
    double vspLohn;
    if (y <= 100) {
        stufenwert = Int((j - 2.0) / 54.0) * 54.0 + 2.0;
        vspLohn = stufenwert + 53.0;
    } else if (y == 101) {
        stufenwert = Int(j / 54.0) * 54.0;
        vspLohn = Int(vorsorgeBasis / 54.0) * 54.0 + 53.0;
    } else if (y <= 103) {
        stufenwert = Int(j / 36.0) * 36.0;
        vspLohn = Int(vorsorgeBasis / 36.0) * 36.0 + 35.0;
    } else {
        stufenwert = Int(j);
        vspLohn = vorsorgeBasis;
    }

    // 6.6: Vorsorgepauschale, and again on the wage raised by 1200 for the marginal rate.
    const std::int16_t f = kl == 3 ? 2 : 1;
    double vsp1 = 0;
    double vsp2 = 0;
    // Before 2010 classes 5 and 6 have no Vorsorgepauschale, so both values stay 0.
    if (y >= 110 || kl < 5) {
        vsp1 = rules::VorsorgepauschaleBerechnen(f, vspLohn, e.BesondereLStTabelle, g.Rechenjahr);
        double erhoeht = vspLohn + 1200.0;
        vsp2 = rules::VorsorgepauschaleBerechnen(f, erhoeht, e.BesondereLStTabelle, g.Rechenjahr);
    }
    if (e.KonstSteuersatzAn != 0) vsp1 = 0;
    r.Vorsorgepauschale1 = vsp1;
    r.Vorsorgepauschale2 = vsp2;
    w.Vorsorgepauschale.setCaption(rules::BetragGanzFormat(vsp1));

    // 6.7 to 6.9: allowance captions.
    const bool dez2015 = y == 115 && g.Rechenmonat == 12;
    // The allowances common to all captions. Each caller adds the Vorsorgepauschale and the basic
    // allowance itself.
    auto rest = [&](double entlastung) {
        return Int(double(e.Jahresfreibetrag)) + Int(double(r.VersorgungsfreibetragMonat) * 12.0) +
               double(sp.WKPauschbetrag) + double(r.SonderausgabenFaktor) * double(jp.SonderausgabenPausch) +
               entlastung;
    };
    if (y == 95) {
        w.SummeFreibetraege.setCaption(
            rules::BetragGanzFormat(vsp1 + rest(st.EntlastungsbetragKl2) + double(e.KlassenGrundfreibetrag) +
                                    double(e.Kinderzahl * float(jp.KinderFBHalb) * float(r.KinderFBFaktor))));
    } else if (y == 115 && !dez2015) {
        // Replaces the shared value, so the amount also reduces the taxable incomes at the end of
        // this method.
        st.EntlastungsbetragKl2 = kl == 2 ? 1308.0f : 0.0f;
        w.Haushaltsfreibetrag.setCaption(rules::BetragGanzFormat(double(st.EntlastungsbetragKl2)));
        w.SummeFreibetraege.setCaption(
            rules::BetragGanzFormat(vsp1 + rest(st.EntlastungsbetragKl2) + double(e.KlassenGrundfreibetrag)));
        w.Grundfreibetrag.setCaption(rules::BetragGanzFormat(double(e.KlassenGrundfreibetrag)));
    } else if (dez2015) {
        // This amount goes only into the captions; the taxable incomes still read
        // EntlastungsbetragKl2 as set in Jahresvorbereitung.
        const double haushalt = kl == 2 ? 1908.0 : 0.0;
        w.Haushaltsfreibetrag.setCaption(rules::BetragGanzFormat(haushalt));
        // Class 3 shows the basic allowance twice, 16944, and classes 5 and 6 show none.
        const double gfaktor = kl == 3 ? 2.0 : (kl >= 5 ? 0.0 : 1.0);
        w.SummeFreibetraege.setCaption(rules::BetragGanzFormat(vsp1 + rest(haushalt) + gfaktor * 8472.0));
        w.Grundfreibetrag.setCaption(rules::BetragGanzFormat(gfaktor * 8472.0));
    } else {
        w.SummeFreibetraege.setCaption(
            rules::BetragGanzFormat(vsp1 + rest(st.EntlastungsbetragKl2) + double(e.KlassenGrundfreibetrag)));
        w.Grundfreibetrag.setCaption(rules::BetragGanzFormat(double(e.KlassenGrundfreibetrag)));
    }
    // The basic allowance changes within 2022, so the month decides. The year parameter stays
    // changed for the later stages, and the caption written above is replaced.
    if (y == 122) {
        jp.GrundfreibetragWert = g.Rechenmonat >= 6 ? 10347.0f : 9984.0f;
        const double gfaktor = kl == 3 ? 2.0 : (kl >= 5 ? 0.0 : 1.0);
        w.Grundfreibetrag.setCaption(rules::BetragGanzFormat(gfaktor * double(jp.GrundfreibetragWert)));
    }

    // 6.10, 6.11: the two annual taxable incomes, the Vorsorgepauschale last.
    const double d = (y < 102 && kl == 6) ? 2.0 : 0.0;
    // Counterpart of the monthly deduction before 2007: the two year limits must match, or the
    // allowance would count twice or not at all.
    const double j2 = y >= 107 ? double(e.Jahresfreibetrag) : 0.0;
    const double basis = stufenwert - j2 - d - double(sp.WKPauschbetrag);
    const double kinderHalb = double(e.Kinderzahl) * double(jp.KinderFBHalb);
    const double sonder = double(r.SonderausgabenFaktor) * double(jp.SonderausgabenPausch);
    const double entl = double(st.EntlastungsbetragKl2);
    r.ZvEMitKindern = float(basis - kinderHalb * double(r.KinderFBFaktor) - sonder - entl - vsp1);
    // KinderFBAbzug decides whether children lower this income; ZvEMitKindern deducts them
    // regardless. One child with a half allowance of 2000 and factor 2 makes a difference of 4000.
    r.ZvELohnsteuer =
        float(basis - kinderHalb * double(e.KinderFBAbzug * r.KinderFBFaktor) - sonder - entl - vsp1);
}

void Lohnrechnen() {
    if (!lohnFenster()) return;
    // Stages 1 to 6: taxable income.
    Jahresvorbereitung();
    Steuerbrutto();
    Kammerbeitrag();
    // Has to precede Direktversicherung, because it works on the taxable pay before the insurance
    // is deducted.
    Altersentlastung();
    Direktversicherung();
    ZuVersteuerndesEinkommen();
    // Stages 7 to 9: wage tax, one-off payment tax, surcharge, church tax.
    Steuerstufen();
    // Stages 10 to 13: employee contributions, also on a one-off payment.
    SozialversicherungAN();
    // The final stage expects contributions that include their one-off parts, so this comes before
    // it.
    EinmalSVStufe();
    // Stages 14 to 16: captions, employer costs, net pay, personnel costs, chart.
    Ergebnisanzeige();
}

} // namespace engine
