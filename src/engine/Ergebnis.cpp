/*
 * Turns the month's finished taxes and contributions into net pay, personnel costs and the net-pay
 * percentage, and shows them in the registered window. Ergebnisanzeige runs strictly downwards:
 * the flat taxes and adjustments feed the net pay, and the total gross and employer costs feed the
 * personnel costs, which personalkostenMinijob replaces for low or flat-taxed pay. Amounts travel
 * through the shared Lohnergebnisse, so a step moved upwards would read values of the previous
 * run. Bar, chart and colours come last, where an error only ends its own block.
 */
#include "engine/Ergebnis.h"

#include "engine/Arbeitgeberkosten.h"
#include "engine/EinmalAnzeigen.h"
#include "engine/LohnFenster.h"
#include "engine/Lohnwerte.h"
#include "engine/Sozialversicherung.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "rules/Beitraege.h"
#include "rules/Betragstexte.h"
#include "rules/Grundwerte.h"
#include "rules/Rechenjahr.h"

namespace engine {

using platform::CCur;
using platform::Currency;
using platform::Int;

namespace {

// Pie-chart values: the default number text with "." as decimal point in
// every locale. A single-precision value shows its seven significant digits.
QString tortenwert(double wert) {
    return platform::str(wert).replace(QLatin1Char(','), QLatin1Char('.'));
}
QString tortenwert(float wert) {
    // The format 'g' switches to exponent notation from 10 million upwards and below 0.0001. Such
    // a value takes the double overload instead, so 12345678 does not appear as 1.234568e+07.
    QString text = QString::number(double(wert), 'g', 7);
    if (text.contains(QLatin1Char('e'))) return tortenwert(double(wert));
    return text;
}

// The personnel costs of a mini job or a short-term job (step 14).
double personalkostenMinijob(double bisher) {
    const auto& e = lohneingaben();
    auto& r = lohnergebnisse();
    const auto& jp = rules::jahresparameter();
    const auto& bw = rules::beitragswerte();

    // This lowers the shared total gross itself. The rates below apply to the remainder, and the
    // return statement adds the tax-free part back to the costs alone.
    r.GesamtbruttoMonat = r.GesamtbruttoMonat - r.SteuerfreiSumme;
    const double gb = r.GesamtbruttoMonat.toDouble();
    const Currency s = r.SteuerbruttoMonat;
    const bool ab2006Juli = rules::abMonat(106, 7);
    const bool ab2003April = rules::abMonat(103, 4);
    const bool steuerArt = e.MiniJobSteuerArt != 0;
    // Taxable pay plus the employer's flat share of the total gross, the share taken to four
    // decimals first. With 400 for both and a rate of 0.30 the result is 400 + 120 = 520; with
    // 0.28 it is 512.
    auto mitSatz = [&](double satz) { return (s + CCur(gb * satz)).toDouble(); };

    double pk = bisher;
    switch (MiniJobSVArtInKraft()) {
    case 0:
        if (ab2006Juli)
            pk = mitSatz(steuerArt ? 0.28 : 0.30);
        else if (ab2003April)
            pk = mitSatz(steuerArt ? 0.23 : 0.25);
        else
            pk = mitSatz(0.22);
        break;
    case 1:
        if (ab2006Juli)
            pk = mitSatz(steuerArt ? 0.15 : 0.17);
        else if (ab2003April)
            pk = mitSatz(steuerArt ? 0.12 : 0.14);
        else
            pk = mitSatz(0.12);
        break;
    case 5:
        pk = ab2003April ? mitSatz(steuerArt ? 0.10 : 0.12) : mitSatz(0.10);
        break;
    // No flat rate here: the employer share already summed by the employer costs is used, so those
    // must have been computed before.
    case 2:
        pk = gb + double(r.AGAnteilSumme);
        break;
    case 3:
        // the low earner: the employer pays every contribution, from 2015 with
        // the average additional health rate, and the childless care surcharge
        pk = (s + CCur(gb *
                       double(rules::GeringverdienerPVSatz() + jp.RVSatz +
                              rules::GeringverdienerKVSatz(bw.KVSatz) + jp.AVSatz) /
                       100.0))
                 .toDouble();
        break;
    case 4:
        pk = s.toDouble();
        break;
    default:
        break;
    }
    const double umlagen = r.BGBeitrag + r.UmlageU2 + r.UmlageU1 + r.UmlageU3 + r.UmlageU3Einmal +
                           r.BGBeitragEinmal + r.UmlageU1Einmal + r.UmlageU2Einmal;
    pk = pk + double(r.KammerbeitragMonat) + umlagen;
    const double sd = s.toDouble();
    const double pauschSatz = jp.Pauschsteuersatz;
    const double zuschlaege = double(jp.SoliSatz + e.PauschKiStSatz);
    // Both rates are in per cent and the surcharges are a percentage of the flat tax, hence the
    // division by 10000. For 400 at 20 per cent with surcharges of 5.5 per cent this adds 80 +
    // 4.40.
    if (e.MiniJobSteuerArt == 2) pk = pk + (sd * pauschSatz) / 100.0 + sd * zuschlaege * pauschSatz / 10000.0;
    // A flat rate of 25 discards everything computed above and starts again from the net pay
    // before additions and deductions, which the caller must have stored already.
    if (jp.Pauschsteuersatz == 25) {
        pk = r.NettoVorZuAbzuegen + double(r.KammerbeitragMonat) + sd * 25.0 / 100.0 + r.BGBeitrag +
             r.UmlageU2 + r.UmlageU1 + r.UmlageU3 + sd * zuschlaege * 25.0 / 10000.0;
    }
    return pk + double(r.SteuerfreiSumme);
}

} // namespace

double PauschalsteuerBerechnen() {
    const auto& e = lohneingaben();
    const auto& r = lohnergebnisse();
    const auto& jp = rules::jahresparameter();
    // An amount times a percentage is a number of cents, and each tax drops its fraction of a cent
    // separately. A basis of 100.33 at 20 per cent gives 2006.6, so 20.06; a surcharge of 5.5 per
    // cent on 2006 cents gives 110.33, so 1.10.
    const double t = Int((r.PauschalBasis * jp.Pauschsteuersatz).toDouble());
    return t / 100.0 + Int(t * double(jp.SoliSatz) / 100.0) / 100.0 +
           Int(t * double(e.PauschKiStSatz) / 100.0) / 100.0 * double(e.PauschKiStPflicht);
}

void Ergebnisanzeige() {
    auto& e = lohneingaben();
    auto& r = lohnergebnisse();
    const auto& jp = rules::jahresparameter();
    // Dereferenced unchecked: a window must be registered, which Lohnrechnen tests before its
    // first stage.
    LohnFenster& w = *lohnFenster();

    // 1 to 4: contribution, surcharge, flat-tax and adjustment captions.
    w.KrankBei.setCaption(rules::BetragFormat(r.KVBeitragAN));
    w.RentBei.setCaption(rules::BetragFormat(r.RVBeitragAN));
    w.ArbeitslosBei.setCaption(rules::BetragFormat(r.AVBeitragAN));
    w.PflegeBei.setCaption(rules::BetragFormat(r.PVBeitragAN));
    // The single-precision value goes into the caption, the net pay and the pie, while the link
    // box receives the unnarrowed amount.
    r.SoliMonat = float(r.SoliBetrag);
    w.SoliBei.setCaption(rules::BetragFormat(double(r.SoliMonat)));
    w.DDESoli.setText(platform::str(r.SoliBetrag));

    r.PauschalsteuerGesamt = float(PauschalsteuerBerechnen());
    // PauschsteuerAN acts as a factor of 0 or 1, so nothing is charged to the employee when the
    // employer bears the flat taxes.
    r.PauschsteuerANBetrag = float(e.PauschsteuerAN) * r.PauschalsteuerGesamt;
    w.PauschAnz.setCaption(rules::BetragFormat(double(r.PauschsteuerANBetrag)));

    const Currency n = e.NettoBeAbzuege[0] + e.NettoBeAbzuege[1] + e.NettoBeAbzuege[2];
    const float vorteil = float(e.GeldvorteilWert.toDouble());
    const float dv = float(e.DirektVersBetrag.toDouble());
    // Below the limit the insurance counts as a deduction only if it is paid out of the pay. From
    // the limit on, equality included, it counts in either case.
    if (r.BAVBetrag < Currency::fromUnits(e.Pauschal40bGrenze))
        r.SonstigeZuAbzuege = float(n.toDouble()) - float(e.DVZahlart) * dv - vorteil - r.KammerbeitragMonat;
    else
        r.SonstigeZuAbzuege = float(n.toDouble()) - dv - vorteil - r.KammerbeitragMonat;
    w.SonstigZuegli.setCaption(rules::BetragFormat(double(r.SonstigeZuAbzuege)));

    // 5: the one-off panels; the employer costs read Einmal(0).
    EinmalAnzeigen();

    // 6 to 9: net pay and total gross.
    if (e.Einmalzahlung > Currency{} && r.BAVBetrag >= Currency{})
        r.EinmalNetto = e.Einmalzahlung - e.DirektVersBetrag;
    else
        r.EinmalNetto = e.Einmalzahlung - e.DirektVersBetrag * e.DVZahlart;
    // Everything except taxes, contributions and the one-off part. EinmalNetto, added below, also
    // carries insurance paid out of the pay: without a one-off payment, a contribution of 100
    // makes it -100.
    const Currency a = r.Rechenbrutto + e.VLArbeitgeberanteil * e.VWLEnthalten +
                       CCur(double(-r.KammerbeitragMonat - r.PauschsteuerANBetrag)) + n - e.VLUeberweisung;
    // Currency arithmetic throughout: each amount is taken to four decimals as it is subtracted.
    const Currency netto = a - CCur(r.LohnsteuerWert) - CCur(r.KVBeitragAN) - CCur(r.RVBeitragAN) -
                           CCur(r.AVBeitragAN) - CCur(r.PVBeitragAN) - CCur(r.Kirchensteuer) -
                           CCur(double(r.SoliMonat)) + r.EinmalNetto;
    r.NettoWert = netto.toDouble();
    // Undoes the signed adjustments and the VWL transfer: a net pay of 1500 with an adjustment of
    // -50 and a transfer of 40 gives 1590.
    r.NettoVorZuAbzuegen = r.NettoWert - double(e.NettoBeAbzuege[0]) - double(e.NettoBeAbzuege[1]) -
                           double(e.NettoBeAbzuege[2]) + double(e.VLUeberweisung);
    r.GesamtbruttoMonat =
        r.Rechenbrutto + e.Einmalzahlung + e.GeldvorteilWert + e.VLArbeitgeberanteil * e.VWLEnthalten;

    // 10 to 14: employer costs and personnel costs.
    Arbeitgeberkosten();
    // The benefit in kind is contained in GesamtbruttoMonat and is taken out again at the end of
    // this sum.
    double pk = r.BGBeitrag + r.UmlageU2 + r.UmlageU1 + r.UmlageU3 + r.UmlageU3Einmal + r.BGBeitragEinmal +
                r.UmlageU1Einmal + r.UmlageU2Einmal + double(r.AGPauschalsteuer) +
                double(r.AGPauschalsteuerEinmal) + double(r.AGAnteilSumme) + double(r.GesamtbruttoMonat) +
                r.LAZKosten - double(e.GeldvorteilWert);
    // Insurance paid in addition to the pay is not yet in the gross, so it is added here.
    if (e.Einmalzahlung == Currency{} && e.DVZahlart == 0) pk += double(e.DirektVersBetrag);
    // Puts back the pension allowance that ZuVersteuerndesEinkommen subtracted, so that the limit
    // is compared with the pay before it. Each call adds it again, so this stage may run only once
    // per recalculation.
    r.SteuerbruttoMonat = r.SteuerbruttoMonat + CCur(double(r.VersorgungsfreibetragMonat));
    if ((r.SteuerbruttoMonat <= CCur(jp.Geringfuegigkeitsgrenze) && e.MiniJobRegel != 0) ||
        jp.Pauschsteuersatz == 25)
        pk = personalkostenMinijob(pk);
    r.Personalkostenwert = pk;

    // 15
    w.NettoE.setCaption(rules::BetragFormat(r.NettoWert));
    w.NettoP.setCaption(rules::BetragFormat(r.Personalkostenwert));

    // 16 to 19: from here a failing statement is passed over.
    using platform::skipOnError;
    const double z = r.NettoWert + double(e.VLUeberweisung) - double(e.NettoBeAbzuege[0]) -
                     double(e.NettoBeAbzuege[1]) + (e.DirektVersBetrag * e.DVZahlart).toDouble();
    const Currency b = r.Rechenbrutto + e.Einmalzahlung + e.VLArbeitgeberanteil * e.VWLEnthalten;
    auto teilen = [&](double faktor) {
        // A floating-point division by zero would yield infinity or NaN without an error. Raising
        // one makes skipOnError leave the block before the stored result is overwritten.
        if (b.raw() == 0) platform::raiseError(platform::ErrDivisionByZero);
        return faktor * z / b.toDouble();
    };
    if (r.SteuerbruttoMonat <= Currency{} || r.NettoWert <= 0) {
        skipOnError([&] {
            r.Nettobalken = 100;
            w.niftometer22.setFloodPercent(100);
        });
        skipOnError([&] { r.Nettoquote = 100; });
    } else {
        skipOnError([&] {
            // Rounds to one decimal: a ratio of 0.65432 gives 654.32, plus 0.5 and cut to 654, so
            // 65.4. The bar is filled to whole per cent, here 65.
            const double balken = Int(teilen(1000.0) + 0.5) / 10.0;
            r.Nettobalken = balken;
            w.niftometer22.setFloodPercent(int(balken));
            // the bar shows its percentage as text
            w.niftometer22.setCaption(platform::formatFixed(balken, 1, false) + QStringLiteral(" %"));
        });
        // Cut to two decimals rather than rounded, so 0.65432 gives 65.43. It has its own block so
        // that a failing bar does not prevent it.
        skipOnError([&] { r.Nettoquote = float(Int(teilen(10000.0)) / 100.0); });
    }

    // The pie's values are texts for the chart alone, which a series run
    // does not draw.
    if (e.Serienlauf != 1)
        skipOnError([&] {
            r.Tortenwerte[0] = tortenwert(r.LohnsteuerWert);
            r.Tortenwerte[1] = tortenwert(r.SoliMonat);
            r.Tortenwerte[2] = tortenwert(r.Kirchensteuer);
            r.Tortenwerte[3] = tortenwert(r.PauschsteuerANBetrag);
            // A negative health or care contribution becomes 0, as a pie slice cannot be negative.
            r.Tortenwerte[4] = tortenwert(r.KVBeitragAN < 0 ? 0.0 : r.KVBeitragAN);
            r.Tortenwerte[5] = tortenwert(r.RVBeitragAN);
            r.Tortenwerte[6] = tortenwert(r.AVBeitragAN);
            r.Tortenwerte[7] = tortenwert(r.PVBeitragAN < 0 ? 0.0 : r.PVBeitragAN);
            r.Tortenwerte[8] = tortenwert(e.VLUeberweisung.toDouble());
            // Only a net deduction becomes a slice, with its sign turned: -50 is drawn as 50, a
            // surplus as 0.
            r.Tortenwerte[9] = tortenwert(r.SonstigeZuAbzuege < 0 ? -r.SonstigeZuAbzuege : 0.0f);
            r.Tortenwerte[10] = tortenwert(r.NettoWert);
        });
    // The window routines are tested first because calling an empty std::function throws.
    skipOnError([&] {
        if (w.ChartSichtbar && w.ChartSichtbar() && w.Chart_Zeigen) w.Chart_Zeigen();
    });
    skipOnError([&] {
        if (w.Farben_zuweisen) w.Farben_zuweisen(e.Farbschema);
    });
}

} // namespace engine
