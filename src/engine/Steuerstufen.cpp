/*
 * Computes annual taxes first and derives the month's amounts from them afterwards.
 * jahressteuernBerechnen returns the annual figures by value, while einmalSteuern writes the tax
 * on a one-off payment straight into lohnergebnisse(). Steuerstufen calls both, then lets a
 * constant rate or the short-term job override the annual figures, divides by twelve, adds the
 * one-off parts and fills the captions. Inputs, results and year parameters are shared structures,
 * so the incomes and the tax class must be in place before the call. Years count from 1900, so 115
 * means 2015.
 */
#include "engine/Steuerstufen.h"

#include "engine/LohnFenster.h"
#include "engine/Lohnrechnen.h"
#include "engine/Lohnwerte.h"
#include "platform/EventLoop.h"
#include "platform/Numbers.h"
#include "rules/Betragstexte.h"
#include "rules/Grundwerte.h"
#include "rules/Jahrescodes.h"
#include "rules/Kirchensteuer.h"
#include "rules/Lohnsteuer.h"
#include "rules/Rechenjahr.h"
#include "rules/Tarif.h"

#include <algorithm>

namespace engine {

using platform::CCur;
using platform::Int;

// The rates are percentages, so basis times rate gives cents directly: a basis of 100 at 25 gives
// t = 2500, and a surcharge rate of 5.5 on it gives 137.5, cut to 137 cents or 1.37. A zero in
// AlteMinijobRegeln or PauschsteuerAN makes the three amounts zero.
PauschsteuernAN PauschsteuernDesArbeitnehmers() {
    const auto& e = lohneingaben();
    const auto& r = lohnergebnisse();
    const auto& jp = rules::jahresparameter();
    // Flat wage tax in cents, cut; the employee's share counts only before April 1999.
    const float t = float(Int((r.PauschalBasis * jp.Pauschsteuersatz).toDouble()));
    PauschsteuernAN p;
    p.Lohnsteuer = double(t * float(e.AlteMinijobRegeln * e.PauschsteuerAN) / 100.0f);
    p.Soli = Int(double(t * (jp.SoliSatz * float(e.PauschsteuerAN)) / 100.0f)) * e.AlteMinijobRegeln / 100.0;
    // PauschKiStPflicht is a further factor here, so without church tax liability this part drops
    // out while the other two stay.
    p.Kirchensteuer = Int(double(t * (e.PauschKiStSatz * float(e.PauschsteuerAN)) / 100.0f)) / 100.0 *
                      double(e.AlteMinijobRegeln * e.PauschKiStPflicht);
    return p;
}

namespace {

// Annual amounts of the tariff stage.
struct Jahressteuern {
    double L = 0;   // regular wage tax
    double G = 0;   // wage tax on the income raised by 1200 a year
    double M = 0;   // Maßstabsteuer: with all child allowances
    double T14 = 0; // December 2015: the Maßstabsteuer on the old and the new tariff
    double T15 = 0;
};

// The table step of an annual taxable income.
double tabellenstufe(double x, int y) {
    // Steps are rounded down to the lower edge: before 2002, 100000 / 54 = 1851.85 gives 1851 * 54
    // = 99954. In 2002 and 2003 the step is 36, in 2004 the income stays as it is, and in the
    // other years it is cut to whole units.
    if (y < 102) return Int(x / 54.0) * 54.0;
    if (y < 104) return Int(x / 36.0) * 36.0;
    if (y == 104) return x;
    return Int(x);
}

// Reads the table choice and the class IV factor from steuerwerte() on each call, so callers vary
// just income and year.
double tarif(double x, int jahr) {
    auto& st = rules::steuerwerte();
    return rules::Grundtarif(x, std::int16_t(jahr), st.OhneZusatztabelle, st.FaktorKlasse4);
}

// The income goes on by reference, so the argument must be a named variable; a sum such as b +
// 1200 has to be stored first.
double klasse56(double& x, int jahr) {
    return rules::LohnsteuerKlasse56(x, std::int16_t(jahr));
}

// December 2015: the new tariff for the month plus the refund of the eleven
// months taxed on the old one.
double dezember2015(double neu, double alt) {
    // Works on annual amounts, although the result is meant for one month after division by
    // twelve. With 2400 new and 2412 old it gives 2400 - 11 * 12 = 2268, or 189 a month: the new
    // 200 less eleven refunds of 1. The result is negative when the refund exceeds the new tax, so
    // later steps need a lower bound of zero.
    return neu - 11.0 * (alt - neu);
}

// Stage 7: annual taxes by the tariff of the year and class.
Jahressteuern jahressteuernBerechnen() {
    const auto& e = lohneingaben();
    const auto& r = lohnergebnisse();
    const auto& g = rules::grundwerte();
    const auto& jp = rules::jahresparameter();
    auto& st = rules::steuerwerte();
    const int y = g.Rechenjahr;
    const int kl = st.LStKlasse;
    // From January to November 2015 the tariff of 114 still applies; December needs both tariffs.
    const bool bis2015Nov = y == 115 && g.Rechenmonat != 12;
    const bool dez2015 = y == 115 && g.Rechenmonat == 12;
    const bool dez2024 = y == 124 && g.Rechenmonat == 12;
    // The splitting factor: class III is taxed on half the income, and the tax is doubled
    // afterwards.
    const double f = kl == 3 ? 2.0 : 1.0;
    // Added for class II to the income taxed on the old tariff in December 2015, not to the one on
    // the new tariff.
    const double r600 = kl == 2 ? 600.0 : 0.0;

    // 7.1: both incomes halved in class III, then on the table step.
    float aS = r.ZvEMitKindern;
    float bS = r.ZvELohnsteuer;
    if (kl == 3) {
        // Halving has to come before the table step, because the step applies to the half: 50000
        // in 2001 becomes 25000 and then 462 * 54 = 24948.
        aS = aS * 0.5f;
        bS = bS * 0.5f;
    }
    double a = tabellenstufe(aS, y);
    double b = tabellenstufe(bS, y);

    Jahressteuern t;
    // 7.2: Maßstabsteuer.
    if (kl >= 5) {
        if (dez2015) {
            // Both single results are kept beside the combined M, because stage 9 works out
            // surcharge and church tax per tariff before it combines them.
            t.T14 = klasse56(a, 114);
            t.T15 = klasse56(a, 115);
            t.M = dezember2015(t.T15, t.T14);
        } else {
            t.M = klasse56(a, bis2015Nov ? 114 : y);
        }
        // In these two years a class VI tax of exactly 3 counts as no tax; L is treated the same
        // way below.
        if ((y == 102 || y == 103) && kl == 6 && t.M == 3) t.M = 0;
    } else if (y == 93) {
        t.M = rules::Tarif1993Milderung(a, st.OhneZusatztabelle, st.LStKlasse);
    } else if (dez2024) {
        // The new tariff is taken on an income lowered by 228 per Kinderzahl, the old one on the
        // full income. The two parts are cut separately: n = 4800 and o = 4812.5 give 4800 -
        // Int(137.5) = 4663.
        const double n = rules::Tarif2024neuFaktor(a - double(e.Kinderzahl) * 228.0, g.Rechenjahr,
                                                   st.OhneZusatztabelle, st.FaktorKlasse4);
        const double o = rules::Tarif2024Faktor(a, g.Rechenjahr, st.OhneZusatztabelle, st.FaktorKlasse4);
        t.M = Int(n) - Int(11.0 * (o - n));
    } else if (bis2015Nov) {
        t.M = tarif(a, 114);
    } else if (dez2015) {
        // T14 and T15 already contain the factor f. The 72 per Kinderzahl in class III comes off
        // the halved income and so equals the 144 of the other classes on the whole income.
        t.T14 = f * tarif(a + r600, 114);
        t.T15 = kl == 3 ? f * tarif(a - double(e.Kinderzahl) * 72.0, 115)
                        : tarif(a - double(e.Kinderzahl) * 144.0, 115);
        t.M = dezember2015(t.T15, t.T14);
    } else {
        t.M = tarif(a, y);
    }
    // Skipped in December 2015, where M was built from amounts that are already doubled; a second
    // factor would double class III again.
    if (!dez2015) t.M *= f;

    // 7.3: regular wage tax and the tax on the raised income.
    const double vspDiff = (r.Vorsorgepauschale1 - r.Vorsorgepauschale2) / f;
    if (kl >= 5) {
        if (dez2015) {
            t.L = dezember2015(klasse56(b, 115), klasse56(b, 114));
            double neu = b + 1200.0;
            double alt = b + 1200.0;
            t.G = dezember2015(klasse56(neu, 115), klasse56(alt, 114));
        } else {
            const int jahr = bis2015Nov ? 114 : y;
            t.L = klasse56(b, jahr);
            double erhoeht = b + 1200.0;
            t.G = klasse56(erhoeht, jahr);
        }
        if ((y == 102 || y == 103) && kl == 6 && t.L == 3) t.L = 0;
    } else if (y == 93) {
        t.L = rules::Tarif1993Milderung(b, st.OhneZusatztabelle, st.LStKlasse);
        t.G = rules::Tarif1993Milderung(b + 1200.0 / f + vspDiff, st.OhneZusatztabelle, st.LStKlasse);
    } else {
        // The rise has to match the scale of b: in class III b is half the income, so 1200 becomes
        // 600 and the allowance difference is halved as well.
        const double erhoeht = b + 1200.0 / f + vspDiff;
        // Pending window events run here between the tariff calls. Year, class and factor are
        // local copies and stay fixed, whereas tarif reads steuerwerte() again.
        platform::doEvents();
        if (dez2015)
            t.L = dezember2015(tarif(b, 115), tarif(b + r600, 114));
        else
            t.L = tarif(b, bis2015Nov ? 114 : y);
        platform::doEvents();
        if (dez2015)
            t.G = dezember2015(tarif(erhoeht, 115), tarif(erhoeht, 114));
        else
            t.G = tarif(erhoeht, bis2015Nov ? 114 : y);
    }
    // Unlike T14 and T15, L and G have not been doubled in any branch above, December 2015
    // included.
    t.L *= f;
    t.G *= f;

    // 7.4: a mini job stays free of wage tax here.
    if (r.SteuerbruttoMonat <= CCur(jp.Geringfuegigkeitsgrenze) && e.MiniJobSteuerArt != 1 &&
        e.MiniJobRegel != 0) {
        // With L and G both zero the marginal rate is zero too. A constant rate in 9.1 replaces
        // these zeros.
        t.L = 0;
        t.G = 0;
        t.M = 0;
    }
    return t;
}

// Stage 8: tax on a one-off payment by the annual-table method.
void einmalSteuern() {
    const auto& e = lohneingaben();
    auto& r = lohnergebnisse();
    const auto& g = rules::grundwerte();
    const auto& jp = rules::jahresparameter();
    const auto& st = rules::steuerwerte();
    const int y = g.Rechenjahr;
    const int kl = st.LStKlasse;

    // Results outlive a calculation, so the amounts of an earlier payment must be cleared here
    // before leaving.
    if (!(e.Einmalzahlung > platform::Currency{})) {
        r.EinmalLohnsteuer = 0;
        r.EinmalSoli = 0;
        r.EinmalKirchensteuer = 0;
        return;
    }
    // A switch for the deduction c: it counts once BAVBetrag exceeds the limit.
    const double x = r.BAVBetrag > platform::Currency::fromUnits(e.Pauschal40bGrenze) ? 1.0 : 0.0;
    if (kl <= 3)
        r.EinmalKinderFB = e.Kinderzahl * 2.0f * float(jp.KinderFBHalb);
    else if (kl == 4)
        r.EinmalKinderFB = e.Kinderzahl * float(jp.KinderFBHalb);
    else
        r.EinmalKinderFB = 0;
    r.EinmalJahressteuer = 0;

    double c = 0;
    if (e.DVZahlart != 1) {
        const PauschsteuernAN p = PauschsteuernDesArbeitnehmers();
        // A negative amount: the flat-taxed basis and the flat taxes borne by the employee. It
        // enters w1 but not w0, so it lowers the tax on the payment itself.
        c = (-double(r.PauschalBasis) - p.Kirchensteuer - p.Soli - p.Lohnsteuer) * x;
    }
    const double ez = e.Einmalzahlung.toDouble();
    const double mo = r.SteuerbruttoMonat.toDouble();
    // Projects the year from the average so far: 15000 earned earlier plus 3000 in June gives 12 *
    // 18000 / 6 = 36000. The month must not be zero.
    const double p = 12.0 * (e.SteuerBruttoBisher.toDouble() + mo) / double(g.Rechenmonat);
    const double eb = e.EinmalBisher.toDouble();
    const double k = y < 108 ? 0.0067 : 0.0;
    double w1;
    double w0;
    // w1 is the annual wage with the payment, w0 the one without. EZVariante 0 takes twelve times
    // the current month; otherwise the projection p is used and earlier one-off payments count on
    // both sides.
    if (e.DVZahlart != 1) {
        w1 = e.EZVariante == 0 ? 12.0 * mo + ez + c : p + ez + eb + c;
        w0 = e.EZVariante == 0 ? 12.0 * mo : p + eb;
    } else {
        w1 = e.EZVariante == 0 ? 12.0 * (mo + k) + ez : p + ez + eb;
        w0 = e.EZVariante == 0 ? 12.0 * (mo + k) : p + eb;
    }
    const std::int16_t jahr = (y == 115 && g.Rechenmonat != 12) ? 114 : g.Rechenjahr;
    // The wages are passed as variables: the tax routine leaves them on their table step.
    const double mit = rules::Jahreslohnsteuer(w1, st.LStKlasse, e.BesondereLStTabelle, jahr);
    const double ohne = rules::Jahreslohnsteuer(w0, st.LStKlasse, e.BesondereLStTabelle, jahr);
    r.EinmalLohnsteuer = float(mit - ohne);
    // Must follow the call for mit, since w1 is then on its table step. The copy keeps the
    // allowance out of w1.
    double w1OhneKinder = w1 - double(r.EinmalKinderFB);
    r.EinmalJahressteuer =
        float(rules::Jahreslohnsteuer(w1OhneKinder, st.LStKlasse, e.BesondereLStTabelle, g.Rechenjahr));
    // Rate in percent times tax gives cents: 5.5 * 1000.30 = 5501.65, cut to 55.01.
    const double soli = Int(double(jp.SoliSatz * r.EinmalLohnsteuer)) / 100.0;
    // From 2021 the surcharge on a one-off payment is due only when the
    // year's tax with it exceeds the exemption limit (doubled in class III).
    if (y >= rules::jahr2021)
        r.EinmalSoli = double(r.EinmalJahressteuer) > rules::SoliFreigrenze(g.Rechenjahr, kl == 3 ? 2 : 1)
                           ? float(soli)
                           : 0.0f;
    else
        r.EinmalSoli = float(soli);
    r.EinmalKirchensteuer = float(Int(double(e.Kirchensteuersatz * r.EinmalLohnsteuer)) / 100.0);
}

// The month's surcharge from 100 times the annual amount; the text format
// rounds to four decimals before the cents are cut.
double soliMonat(double hundertfachJahr) {
    // A quotient of 549.99999 becomes 550 and gives 5.50; cut directly it would give 5.49.
    return Int(FormatRunden(hundertfachJahr / 12.0, 4)) / 100.0;
}

// Decides whether the minimum amount may replace a lower church tax. A Rechtskreis other than 0 is
// settled before the state is looked at. Mostly some annual wage tax is required; case 5 tests the
// church tax itself, and case 10 looks at the class alone, so there the minimum can apply without
// wage tax.
bool mindestKirchensteuerGilt(double kirchensteuer, double jahresLohnsteuer) {
    const auto& je = rules::jahreseingaben();
    const int kl = rules::steuerwerte().LStKlasse;
    if (je.Rechtskreis != 0) return jahresLohnsteuer > 0;
    switch (je.Landnummer) {
    case 4: // Hamburg
        return jahresLohnsteuer > 0 && kl <= 4;
    case 5: // Hessen
        return kirchensteuer > 0;
    case 10: // Schleswig-Holstein
        return kl <= 4;
    default:
        return jahresLohnsteuer > 0;
    }
}

} // namespace

// The window must exist, as the pointer from lohnFenster() is used without a test. einmalSteuern
// has to run before 9.6 and 9.7, which add its results.
void Steuerstufen() {
    auto& e = lohneingaben();
    auto& r = lohnergebnisse();
    const auto& g = rules::grundwerte();
    const auto& jp = rules::jahresparameter();
    const auto& st = rules::steuerwerte();
    LohnFenster& w = *lohnFenster();
    const int y = g.Rechenjahr;
    const int kl = st.LStKlasse;
    const bool dez2015 = y == 115 && g.Rechenmonat == 12;
    const std::int16_t f = kl == 3 ? 2 : 1;

    Jahressteuern t = jahressteuernBerechnen();
    einmalSteuern();

    // 9.1, 9.2: constant rate, short-term job.
    const double s = r.StpflMonatslohn.toDouble();
    // A fraction, not a percentage: 3000 a month at 0.2 gives L = 12 * 3000 * 0.2 = 7200.
    const double q = e.KonstSteuersatz;
    if (e.KonstSteuersatzAn != 0) {
        t.L = FormatRunden(12.0 * s * q, 2);
        t.M = Int(1200.0 * s * q) / 100.0;
        t.G = Int(1200.0 * (s + 1200.0) * q) / 100.0;
    }
    // Comes after the constant rate because it takes precedence over it.
    if (jp.Pauschsteuersatz == 25) {
        t.L = 0;
        t.M = 0;
        t.G = 0;
    }

    // 9.3: marginal rate.
    int balken = int(std::clamp(Int((t.G - t.L) / 12.0 + 0.5), 0.0, 100.0));
    // 1200 more a year is 100 more a month, so the extra monthly tax is already a percentage: G -
    // L = 365.50 gives 30.458, cut to 30.45, while the bar rounds to 30.
    double grenz = std::clamp(Int((t.G - t.L) * 100.0 / 12.0) / 100.0, 0.0, 100.0);
    // The given rate replaces the computed one, so G has no effect in this case.
    if (e.KonstSteuersatzAn != 0) {
        balken = int(e.KonstSteuersatz * 100.0f);
        grenz = double(e.KonstSteuersatz * 100.0f);
    }
    r.Grenzbalken = balken;
    w.niftometer11.setFloodPercent(balken);
    r.Grenzsteuersatz = float(grenz);

    // 9.4: solidarity surcharge from the annual Maßstabsteuer.
    if (dez2015) {
        // The surcharge has an exemption limit and is not proportional to the tax, so it is worked
        // out per tariff and combined afterwards. With 120 new and 121.20 old the combination is
        // 106.80 a year, or 8.90 a month.
        auto u = [&](double jahr) {
            return Int(FormatRunden(rules::Solizuschlag(jahr, f, jp.SoliSatz, g.Rechenjahr), 4)) / 100.0;
        };
        const double u14 = u(t.T14);
        const double u15 = u(t.T15);
        r.SoliBetrag = std::max(0.0, Int(FormatRunden(dezember2015(u15, u14) * 100.0 / 12.0, 4)) / 100.0);
    } else {
        r.SoliBetrag = soliMonat(rules::Solizuschlag(t.M, f, jp.SoliSatz, g.Rechenjahr));
    }

    // 9.5: the month's Maßstabsteuer.
    r.Massstabsteuer = Int(t.M * 100.0 / 12.0) / 100.0;

    // 9.6: church tax.
    const double c = double(e.Kinderzahl) * double(jp.KinderFBvor1996) * double(r.KinderFBFaktor) * 12.5;
    const double satz = e.Kirchensteuersatz;
    double kist;
    if (dez2015) {
        auto v = [&](double jahr) { return Int(satz * (jahr - c)) / 100.0 / 12.0; };
        kist = std::max(0.0, Int(dezember2015(v(t.T15), v(t.T14)) * 100.0) / 100.0);
    } else {
        // Percent times tax gives cents: 9 * 250.55 = 2254.95, cut to 22.54 when c is 0.
        kist = Int(satz * (r.Massstabsteuer - c)) / 100.0;
    }
    // The cap comes before the one-off part is added and so limits the tax on regular pay alone.
    if (e.KappungSatz > 0) {
        const double kappung = rules::KirchensteuerKappung(e.KappungSatz, r.ZvEMitKindern);
        if (kist > kappung) kist = kappung;
    }
    // Cleared before the addition so that a negative regular part cannot eat into the tax on the
    // one-off payment; the second test covers a negative sum.
    if (kist < 0) kist = 0;
    kist += double(r.EinmalKirchensteuer);
    if (kist < 0) kist = 0;
    const float minimum = rules::steuerpauschalen().MindestKirchensteuer;
    if (satz > 0 && minimum > 0 && kist <= double(minimum) && mindestKirchensteuerGilt(kist, t.L))
        kist = minimum;
    // Stands last so that it also overrules the minimum: a church tax above the month's pay falls
    // to zero, not to the amount of the pay.
    if (CCur(kist) > r.SteuerbruttoMonat + e.Einmalzahlung) kist = 0;
    r.Kirchensteuer = kist;
    w.KirchSteuer.setCaption(rules::BetragFormat(kist));
    w.DDEKi.setText(platform::str(kist));

    // 9.7: the month's wage tax and surcharge.
    r.LohnsteuerWert = Int(t.L * 100.0 / 12.0) / 100.0 + double(r.EinmalLohnsteuer);
    r.SoliBetrag = std::max(0.0, r.SoliBetrag + double(r.EinmalSoli));
    if (e.KonstSteuersatzAn != 0) {
        if (w.OhnSol.value() != 0) {
            r.SoliBetrag = 0;
        } else {
            const double basis = FormatRunden(12.0 * s * q, 2);
            // The routine returns a hundred times the annual surcharge: 39600 / 12 = 3300 gives
            // 33.00. This replaces the sum formed above, including its one-off part.
            r.SoliBetrag = Int(rules::Solizuschlag(basis, 1, jp.SoliSatz, g.Rechenjahr) / 12.0) / 100.0;
            if (jp.Pauschsteuersatz == 25) r.SoliBetrag = 0;
        }
    }

    // 9.8: average rate.
    const double brutto = r.Rechenbrutto.toDouble();
    const double vwl = (e.VLArbeitgeberanteil * e.VWLEnthalten).toDouble();
    if (brutto != 0 && brutto - double(r.SteuerfreiSumme) + e.Einmalzahlung.toDouble() + vwl != 0) {
        // The one-off payment counts in both tax and pay: 600 of tax on 3000 plus 1000 gives
        // 15.00%.
        const double anteil = r.LohnsteuerWert / (brutto + e.Einmalzahlung.toDouble() + vwl);
        w.Prozent.setCaption(platform::formatFixed(anteil * 100.0, 2, false) + QLatin1Char('%'));
    } else {
        w.Prozent.setCaption(QStringLiteral("0,00%"));
    }

    // 9.9
    if (r.LohnsteuerWert < 0) r.LohnsteuerWert = 0;
    // Shown after the lower bound, so a December 2015 refund larger than the month's tax appears
    // as zero.
    w.Steuern.setCaption(rules::BetragFormat(r.LohnsteuerWert));
    w.SteuernDDE.setText(platform::str(r.LohnsteuerWert));
}

} // namespace engine
