// The rows of the net-pay report. Both outputs compose them the same way,
// row by row, from what the last recalculation left in the window; the few
// differences of the preview sit in rows 7 and 8.
#include "engine/Arbeitgeberkosten.h"
#include "engine/Lohnwerte.h"
#include "engine/Sozialversicherung.h"
#include "netpay_window/Lohn.h"
#include "netpay_window/Lohnbericht.h"
#include "netpay_window/Lohndatei.h"
#include "netpay_window/Lohnstart.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "rules/Beitraege.h"
#include "rules/Berichtsregeln.h"
#include "rules/Betragstexte.h"
#include "rules/Grundwerte.h"
#include "rules/Jahrescodes.h"
#include "rules/Lohnsteuer.h"
#include "rules/Rechenjahr.h"
#include "rules/Versicherungsregeln.h"

#include <cmath>

namespace netpay_window {

namespace {

// Composes the text rows 0 to 58 of the report in the shared array Druckzeilen, from engine
// values, yearly rules and captions of the window. Berichtszeilenbilden runs the row builders in
// order, each inside the caller's schritt; ZeilenEuro supplies the income block in rows 13 to 42.
// Later steps overwrite or move what earlier ones wrote: minijob replaces tax and contribution
// rows, verschieben rearranges the page, and Perszeilen then writes over the shifted income block.
// Fusszeilenbilden has to follow, because the comment step clears row 53, the first footer row.
const QString NL = QStringLiteral("\r\n");
const QChar Umbruch(0xA0); // a line break of the comment, kept in one row

QString blanks(int n) {
    return QString(n, QLatin1Char(' '));
}

// Handed out by reference: a write through z lands at once in the rows that the other builders
// read, overwrite or shift. The row numbers used here end at 58.
std::array<QString, 60>& zeilen() {
    return lohndateiwerte().Druckzeilen;
}

// F(x, "#0.0") and its kin: the number with a fixed count of decimals.
QString F(double wert, int stellen) {
    return platform::formatFixed(wert, stellen, false);
}

bool ab(int jahr, int monat) {
    return rules::abMonat(jahr, monat);
}

// ------------------------------------------------------------------ parameters

// Rows 1 and 2: table kind, tax class and allowances, or the constant rate.
void steuerkarte(Lohn& f, const QString& tabelle) {
    const auto& e = engine::lohneingaben();
    const auto& st = rules::steuerwerte();
    auto& z = zeilen();
    // With a constant rate there is no table, class or allowance to show, so both rows are spent
    // on the rate and `tabelle` is ignored.
    if (e.KonstSteuersatzAn != 0) {
        z[1] = QStringLiteral("Berechnung erfolgt mit einem");
        // in single precision, as the rate is kept: 0.15 gives 15, not 15.0000006
        z[2] = QStringLiteral("konstanten Steuersatz von ") +
               Rechtsbuendig5(platform::str(100.0f * e.KonstSteuersatz)) + QStringLiteral("%");
        return;
    }
    // Before 2010 row 1 names only the table. From 2010 on the kind of health insurance follows,
    // and any PrivatKV other than 1 counts as statutory.
    if (rules::grundwerte().Rechenjahr < rules::jahr2010)
        z[1] = tabelle;
    else if (st.PrivatKV == 1)
        z[1] = tabelle + QStringLiteral(", private Krankenv., Gesamtbeitrag (Grunds.): ") +
               rules::BetragFormat(st.PrivatKVPVBeitrag);
    else
        z[1] = tabelle + QStringLiteral(", gesetzliche Krankenversicherung");

    const QString klasse = f.Steuerklassenwahl.caption() + QStringLiteral(":");
    const QString kinder = blanks(5) + f.Kinderfreibetraegewahl.caption() + QStringLiteral(":") + blanks(5) +
                           Rechtsbuendig5(platform::str(e.Kinderzahl));
    const QString lstKlasse = Rechtsbuendig5(platform::str(double(st.LStKlasse)));
    // The factor is shown only in class 4 and only below 1. Its part takes 2 blanks, 5 for the
    // class, 3 for the slash and 5 for a factor such as 0,900, together 15 like the 10 + 5 of the
    // plain form, so the allowances stay in their column.
    if (st.FaktorKlasse4 < 1.0 && st.LStKlasse == 4)
        z[2] = klasse + blanks(2) + lstKlasse + QStringLiteral(" / ") + F(st.FaktorKlasse4, 3) + kinder;
    else
        z[2] = klasse + blanks(10) + lstKlasse + kinder;
}

// Row 3.
void kirchensteuer() {
    const float satz = engine::lohneingaben().Kirchensteuersatz;
    const QString p = QStringLiteral("Kirchensteuerpflicht:");
    // Exact comparison of a float works here because 8 and 9 are represented exactly. Any other
    // rate, 0 included, prints "nein".
    if (satz == 8 || satz == 9)
        zeilen()[3] = p + blanks(2) + Rechtsbuendig5(QStringLiteral("ja")) + blanks(5) +
                      QStringLiteral("Kirchensteuerhebesatz:") + blanks(3) +
                      Rechtsbuendig5(platform::str(satz) + QStringLiteral(" %"));
    else
        zeilen()[3] = rules::Feld32Links(p) + Rechtsbuendig5(QStringLiteral("nein"));
}

// Rows 4 to 6: the allowances of the month, or the surcharge note of the
// constant rate.
void freibetraege(Lohn& f, const Berichtsschritt& schritt) {
    const auto& e = engine::lohneingaben();
    auto& z = zeilen();
    if (e.KonstSteuersatzAn != 0) {
        // One step covers the three rows here, while the normal case below gives each row its own
        // step, so that whatever the caller's wrapper does about an error concerns that row alone.
        schritt([&] {
            z[4] = f.OhnSol.value() == 1 ? QStringLiteral("ohne Solidaritätszuschlag berechnet") : QString();
            z[5].clear();
            z[6].clear();
        });
        return;
    }
    schritt([&] {
        // `jahr` is the yearly amount as shown in the window, not a year: a caption of 1200 gives
        // 100 for the month. The caption must therefore be up to date before the report is built.
        const double jahr = rules::BetragLesen(f.SonstFreiBetrag.caption());
        z[4] = f.Bezeichnung34.caption() + QStringLiteral(":") + blanks(3) +
               rules::Feld12(rules::BetragGanzFormat(jahr / 12)) + QStringLiteral(" (Monat)");
    });
    schritt([&] {
        // This allowance is already kept per month, so it is not divided by 12 as row 4 is.
        z[5] = f.Bezeichnung13.caption() + QStringLiteral(":") + blanks(2) +
               rules::Feld12(
                   rules::BetragGanzFormat(double(engine::lohnergebnisse().VersorgungsfreibetragMonat))) +
               QStringLiteral(" (Monat)");
    });
    schritt([&] {
        // The half allowance loses its fraction before it is doubled. The result has to fit 16
        // bits: 16383 gives 32766 and passes, 16384 gives 32768 and raises the overflow, even when
        // no child is entered and the row would stay empty.
        const int betrag = 2 * int(rules::jahresparameter().KinderFBHalb);
        if (betrag > 32767) platform::raiseError(platform::ErrOverflow);
        z[6] = e.Kinderzahl > 0 ? QStringLiteral("Höhe eines Kinderfreibetrages:") + blanks(7) +
                                      rules::Feld12(rules::BetragGanzFormat(double(betrag)))
                                : QString();
    });
}

// Row 7: the contribution ceilings.
void beitragsgrenzen() {
    const auto& jp = rules::jahresparameter();
    // The health ceiling of many years has cents (3487,50 € in 2004,
    // 5512,50 € in 2025): it is shown with them, in whole units otherwise.
    const double kvGrenze = jp.BBGKranken;
    const QString kv = kvGrenze != std::floor(kvGrenze) ? rules::BetragFormat(kvGrenze)
                                                        : rules::BetragGanzFormat(double(jp.BBGKranken));
    zeilen()[7] = QStringLiteral("SV-Beitragsbemessungsgr.:  RV: ") +
                  rules::BetragGanzFormat(double(jp.BBGRente)) + QStringLiteral("  AV: ") +
                  rules::BetragGanzFormat(double(jp.BBGArbeitslos)) + QStringLiteral("  KV+PV: ") + kv;
}

// Row 8: the contribution rates.
void beitragssaetze(Berichtsziel ziel) {
    const auto& jp = rules::jahresparameter();
    const auto& bw = rules::beitragswerte();
    const auto& g = rules::grundwerte();
    const bool knappschaft = rules::jahreseingaben().Knappschaft != 0;
    // The output target changes nothing but the blanks after the KV rate, and only from July 2005:
    // one instead of two at a rate of zero, none with Knappschaft.
    const bool vorschau = ziel == Berichtsziel::Vorschau;
    // Under Knappschaft the surcharge in force is added before rounding to one decimal, so the row
    // shows a single combined pension rate.
    const float rv = knappschaft ? jp.RVSatz + rules::KnappZuschlagInKraft() : jp.RVSatz;
    QString z = QStringLiteral("SV-Beitragssätze (ges.):   RV: ") + F(rv, 1) + QStringLiteral("%  AV: ") +
                F(jp.AVSatz, 1) + QStringLiteral("%  KV: ");
    // Up to June 2005 the plain KV rate is printed. From July 2005 it is combined with the
    // supplementary rate, except that a KV rate of zero stays 0 and gets no supplement.
    if (!ab(rules::jahr2005, 7))
        z += F(bw.KVSatz, 1) + QStringLiteral("%  ");
    else if (bw.KVSatz == 0)
        z += F(0, 1) + (vorschau ? QStringLiteral("% ") : QStringLiteral("%  "));
    else
        z += F(rules::KVGesamtsatz(bw.KVSatz, bw.KVZusatzsatz, g.Rechenjahr), 1) +
             (vorschau && knappschaft ? QStringLiteral("%") : QStringLiteral("%  "));

    if (jp.PVSatz > 0) {
        // Without the childless mark the plain rate is printed, with one decimal before 2008 and
        // two from then on. With it, years before 2023 print one sum, so 3.05 and 0.35 give 3.40;
        // from 2023 the base rate stands alone and PVKinderText explains the surcharge.
        if (rules::steuerwerte().PVKinderlos == 0)
            z += QStringLiteral("PV: ") + F(jp.PVSatz, g.Rechenjahr < rules::jahr2008 ? 1 : 2) +
                 QStringLiteral("%");
        else if (g.Rechenjahr < rules::jahr2023)
            z += QStringLiteral("PV: ") + F(jp.PVSatz + bw.PVZuschlag, 2) + QStringLiteral("%");
        else
            z += QStringLiteral("PV: ") + platform::str(jp.PVSatz) + QStringLiteral("%") +
                 rules::PVKinderText(bw.PVZuschlag, g.Rechenjahr, g.Rechenmonat);
    }
    // A PVZuschlag below zero is a reduction. The branch for PVKinderlos == 0 prints only the
    // plain rate, so the reduction gets its text here.
    if (bw.PVZuschlag < 0) z += rules::PVKinderText(bw.PVZuschlag, g.Rechenjahr, g.Rechenmonat);
    zeilen()[8] = z;
}

// Rows 10 to 12: a one-off payment computed by the exact method.
void einmalzahlung() {
    const auto& e = engine::lohneingaben();
    auto& z = zeilen();
    // Both conditions are needed: a payment above zero and EZVariante 1. In every other case rows
    // 10 and 11 are emptied, so nothing of an earlier report remains in them.
    if (e.Einmalzahlung > platform::Currency{} && e.EZVariante == 1) {
        z[10] = QStringLiteral("St-pfl. bisher: ") + rules::BetragFormat(e.SteuerBruttoBisher.toDouble()) +
                QStringLiteral("  EZ bisher: ") + rules::BetragFormat(e.EinmalBisher.toDouble()) +
                QStringLiteral(" SV-Tage: ") + QString::number(e.SVTage);
        z[11] = QStringLiteral("SV-pfl. bisher: KV: ") + rules::BetragFormat(e.SVBruttoBisher.toDouble()) +
                QStringLiteral(" RV: ") + rules::BetragFormat(e.RVBruttoBisher.toDouble()) +
                QStringLiteral(" AV: ") + rules::BetragFormat(e.AVBruttoBisher.toDouble());
        // Row 12 ends in a line break with or without the March clause, which keeps the gap before
        // the income heading in row 13.
        z[12] = e.Maerzklausel != 0 ? QStringLiteral("Märzklausel mit vorjährigem KV-Beitragssatz von ") +
                                          platform::str(e.AltKVSatz) + QStringLiteral("%") + NL
                                    : NL;
    } else {
        z[10].clear();
        z[11].clear();
        z[12] = NL;
    }
}

// Rows 1 to 10 of a mini-job under the low-earner limit.
void minijob() {
    const auto& e = engine::lohneingaben();
    const auto& r = engine::lohnergebnisse();
    const auto& g = rules::grundwerte();
    const float grenze = rules::jahresparameter().Geringfuegigkeitsgrenze;
    auto& z = zeilen();
    // Tests the monthly taxable gross, not the contribution gross. When the test fails, the rows
    // written by the earlier builders stand as they are.
    if (!(r.SteuerbruttoMonat.toDouble() <= double(grenze) && e.MiniJobRegel != 0)) return;

    const QString minijobText = QStringLiteral("MiniJob (geringfügige Beschäftigung)");
    // Only tax kinds 0 and 2 replace the tax card, church tax and allowance rows. With another
    // kind rows 1 to 5 keep what steuerkarte, kirchensteuer and freibetraege wrote.
    if (e.MiniJobSteuerArt == 0 || e.MiniJobSteuerArt == 2) {
        z[1].clear();
        z[2].clear();
        z[3].clear();
        const int steuer = rules::MinijobPauschsteuerProzent(e.MiniJobSteuerArt, g.Rechenjahr, g.Rechenmonat);
        // The contribution gross can exceed the limit although the taxable gross does not: with a
        // limit of 400, a taxable gross of 380 and a contribution gross of 450, row 4 reads
        // "Gleitzone" from April 2003 on, provided the tax kind is 0.
        const bool gleitzone =
            e.MiniJobSteuerArt == 0 && ab(rules::jahr2003, 4) && r.SVBruttoMonat.toDouble() > double(grenze);
        z[4] = gleitzone ? QStringLiteral("Gleitzone") : minijobText;
        z[5] = steuer == 0 ? QStringLiteral("steuerfrei")
                           : QStringLiteral("Pauschalsteuer %1% (AG)").arg(steuer);
    }

    const rules::MinijobSaetze pauschal = rules::MinijobPauschalsaetze(g.Rechenjahr, g.Rechenmonat);
    // The kinds 0, 1, 4 and 5 leave the switch by break and go on to clear rows 7 to 9, since
    // ceilings, rates and the Knappschaft note do not belong beside a flat levy. Kind 3 and
    // unlisted kinds return early and keep those rows.
    switch (engine::MiniJobSVArtInKraft()) {
    case 0:
        z[6] = QStringLiteral("pauschale Abgaben KV %1% RV %2% durch AG").arg(pauschal.kv).arg(pauschal.rv);
        break;
    case 1:
        z[6] = QStringLiteral("pauschale Abgaben RV %1% durch AG").arg(pauschal.rv);
        break;
    case 4:
        z[6] = QStringLiteral("SV-frei");
        break;
    case 5:
        // The household rates are fixed values, while the other flat rates are looked up by year
        // and month.
        z[6] = QStringLiteral("pauschale Abgaben KV %1% RV %2% durch AG")
                   .arg(rules::MinijobHaushaltssaetze.kv)
                   .arg(rules::MinijobHaushaltssaetze.rv);
        break;
    case 3:
        // Overwrites the one-off payment text that einmalzahlung may have put in row 10, which is
        // why minijob has to run after it.
        z[10] = QStringLiteral("Geringverdiener (AG übernimmt 100% SV-Beiträge)");
        return;
    default:
        return;
    }
    z[7].clear();
    z[8].clear();
    z[9].clear();
}

// Rows 44 to 46: marginal rate, relative wage tax, what remains.
void saetze(Lohn& f, const Berichtsschritt& schritt) {
    auto& z = zeilen();
    schritt([&] {
        z[44] = rules::Feld32Links(f.Bezeichnung3.caption()) + QStringLiteral(" ") +
                rules::Feld12(QString::number(platform::CInt(double(f.niftometer11.floodPercent()))) +
                              QStringLiteral(" %"));
    });
    schritt([&] {
        // The last character of the caption is cut and " %" put in its place, so "23,5%" becomes
        // "23,5 %". The caption has to end in its percent sign, or a digit would be lost.
        const QString prozent = f.Prozent.caption();
        z[45] = rules::Feld32Links(f.Bezeichnung6.caption()) + QStringLiteral(" ") +
                rules::Feld12(prozent.left(prozent.size() - 1) + QStringLiteral(" %"));
    });
    // The label is cut to 23 characters before the colon is added, so it fits the 32-character
    // field. The line break at the end separates the rates from the comment.
    schritt([&] {
        z[46] = rules::Feld32Links(f.Bezeichnung18.caption().left(23) + QStringLiteral(":")) +
                QStringLiteral(" ") +
                rules::Feld12(QString::number(platform::CInt(double(f.niftometer22.floodPercent()))) +
                              QStringLiteral(" %")) +
                NL;
    });
}

// Rows 47 to 53: the comment as the user broke it into lines; five lines in
// rows 47 to 51, at most 65 characters of the rest in row 52.
void kommentar(Lohn& f) {
    // A CR becomes the marker and an LF is dropped, so a CR LF pair counts as one break. A
    // no-break space typed into the comment is the same character as the marker and breaks the
    // line too.
    QString k;
    for (const QChar c : f.Kommentar.text()) {
        if (c == QLatin1Char('\r'))
            k += Umbruch;
        else if (c != QLatin1Char('\n'))
            k += c;
    }
    // The closing marker guarantees that indexOf finds a break in every round, even for an empty
    // comment; without it `bruch` could be -1.
    k += Umbruch;
    auto& z = zeilen();
    // Row 53 is cleared along with the comment rows although the footer uses it, so the footer
    // must be written after this step.
    for (int i = 47; i <= 53; ++i)
        z[i].clear();
    int zeile = 47;
    for (;;) {
        const qsizetype bruch = k.indexOf(Umbruch);
        z[zeile] = k.left(bruch);
        k = k.mid(bruch + 1);
        ++zeile;
        // Five rows are full, and the rest goes into row 52 with its markers left in. Of seven
        // lines, the first five fill rows 47 to 51, and lines six and seven share row 52, cut at
        // 65 characters.
        if (zeile == 52) {
            k = k.left(65);
            break;
        }
        // At most the closing marker is left, so no text remains. An empty comment ends here after
        // one round, with row 47 empty and the line break in row 48.
        if (k.size() <= 1) break;
    }
    z[zeile] = k + NL;
}

// Print-content modes above 1: the comment moves before the parameters,
// the rates are left out.
void verschieben() {
    auto& z = zeilen();
    auto& s = lohndateiwerte().Schiebezeilen;
    // Together with the next loop this moves rows 1 to 43 down by nine: the income heading goes
    // from row 13 to 22, its rule from 14 to 23. Source and target overlap, so the rows pass
    // through a second array instead of being moved in place.
    for (int i = 15; i <= 52; ++i)
        s[i] = z[i - 9];
    for (int i = 10; i <= 14; ++i)
        s[i] = z[i - 9];
    // The comment goes from rows 47 to 52 to rows 3 to 8. Rows 44 to 46, the rates, are never
    // copied and so disappear.
    for (int i = 3; i <= 8; ++i)
        s[i] = z[i + 44];
    s[0].clear();
    s[1].clear();
    s[2] = NL;
    s[9] = NL;
    // Only rows 0 to 52 are copied back; the footer rows from 53 on are not touched by the shift.
    for (int i = 0; i <= 52; ++i)
        z[i] = s[i];
}

} // namespace

// Stops at row 51. The later rows are handled by their own writers: kommentar clears 47 to 53
// before it fills them, and Fusszeilenbilden sets or clears 53 to 58.
void Berichtszeilenleeren() {
    auto& z = zeilen();
    for (int i = 0; i <= 51; ++i)
        z[i].clear();
}

// Has to run after Berichtszeilenbilden, which clears row 53 in the comment step and again in
// print variant 3. With the switch at anything but "1" the six footer rows are emptied.
void Fusszeilenbilden(Lohn& f, const Berichtsschritt& schritt) {
    schritt([&] {
        const auto& st = lohnstartwerte();
        auto& z = zeilen();
        if (st.Fusszeilenschalter == QStringLiteral("1")) {
            // Rechenjahr counts from 1900, so 124 is printed as 2024.
            z[53] = st.Fusszeilentext + QStringLiteral(" für Steuerjahr ") +
                    QString::number(rules::grundwerte().Rechenjahr + 1900) + st.Druckdatumzusatz +
                    QStringLiteral(" gedruckt am ") + f.Bezeichnung23.caption();
            z[54].clear();
            for (int i = 0; i < 4; ++i)
                z[55 + i] = st.Fusszeilen[i];
        } else {
            for (int i = 53; i <= 58; ++i)
                z[i].clear();
        }
    });
}

void Berichtszeilenbilden(Lohn& f, Berichtsziel ziel, const Berichtsschritt& schritt) {
    auto& z = zeilen();
    // Declared outside the step because the next step needs it; if composing it fails, it stays
    // empty and row 1 can still be written.
    QString tabelle;
    schritt([&] {
        // The table kind is used directly as an index into the window's VorPausch controls, so it
        // must be a valid position there.
        const int art = engine::lohneingaben().BesondereLStTabelle;
        tabelle = f.VorPausch[art].caption() + QStringLiteral(" ") + f.Sorge.caption();
        z[0] = NL;
    });
    schritt([&] { steuerkarte(f, tabelle); });
    schritt([] { kirchensteuer(); });
    freibetraege(f, schritt);
    schritt([] { beitragsgrenzen(); });
    schritt([&] { beitragssaetze(ziel); });
    schritt([&] {
        z[9] = rules::jahreseingaben().Knappschaft != 0
                   ? QStringLiteral("Knappschaftliche Rentenversicherung")
                   : QString();
    });
    schritt([] { einmalzahlung(); });
    // Runs after the builders of rows 1 to 12, because it replaces some of their rows and would
    // otherwise be overwritten itself.
    schritt([] { minijob(); });
    schritt([&] {
        // The block gets a copy: the setting itself stays as it is.
        std::int16_t euro = lohnstartwerte().EuroInfoDruck;
        f.ZeilenEuro(euro);
    });
    schritt([&] { z[43] = lohndateiwerte().Zeile43Zusatz + NL; });
    saetze(f, schritt);
    schritt([&] { kommentar(f); });

    const std::int16_t variante = lohndateiwerte().Druckvariante;
    // Must wait until rows 1 to 52 are complete, as it only moves what is already there. Variants
    // up to 1 keep the normal order, 2 ends with the shift, and 3 goes on to the personnel costs.
    if (variante > 1) schritt([] { verschieben(); });
    if (variante == 3) {
        // The employer's costs are computed before Perszeilen prints them from the engine results.
        schritt([] { engine::Arbeitgeberkosten(); });
        schritt([&] {
            std::int16_t euro = lohnstartwerte().EuroInfoDruck;
            f.Perszeilen(euro);
        });
        // The cost block ends at row 44. What the shift left in rows 45 to 52 is the tail of the
        // income block and has to go.
        schritt([&] {
            for (int i = 45; i <= 53; ++i)
                z[i].clear();
        });
    }
}

// ------------------------------------------------------ income and levies block

namespace {

// The EUR variant: asked for, and a DM year.
bool euroVariante(std::int16_t flag) {
    return flag != 0 && rules::grundwerte().Rechenjahr < rules::ersterEuroJahr;
}

// An amount row: label in 32, amount in 12, in the EUR variant its euro
// value in 14 characters.
QString betragszeile(const QString& text, const QString& betrag, bool euro) {
    // The widths add up to 32 + 1 + 12 = 45, or 59 with the euro column, which are the two lengths
    // of the rule in regel(). Change them together.
    QString z = rules::Feld32Links(text) + QStringLiteral(" ") + rules::Feld12(betrag);
    if (euro) z += rules::Feld14(rules::DMinEuroFormat(betrag));
    return z;
}

QString betragszeile(const QString& text, double betrag, bool euro) {
    return betragszeile(text, rules::BetragFormat(betrag), euro);
}

// What the employer's VWL share adds to the gross of row 15.
QString vwlZusatz(bool euro) {
    // A VWLEnthalten other than 0 prints the share as an addition to the gross, 0 as included in
    // it. steuerbruttoMonat follows the same flag: it multiplies the share by it, so 0 adds
    // nothing.
    const auto& e = engine::lohneingaben();
    if (euro) {
        const QString betrag = platform::str(e.VLArbeitgeberanteil.toDouble());
        return e.VWLEnthalten != 0 ? QStringLiteral(" + ") + betrag + QStringLiteral(" DM (vwL-AG)")
                                   : QStringLiteral(" (incl. ") + betrag + QStringLiteral(" DM vwL-AG)");
    }
    const QString betrag = rules::BetragFormat(double(e.VLArbeitgeberanteil));
    return e.VWLEnthalten != 0 ? QStringLiteral(" + ") + betrag + QStringLiteral(" (vwL-AG)")
                               : QStringLiteral(" (incl. ") + betrag + QStringLiteral(" vwL-AG)");
}

QString regel(bool euro) {
    return QString(euro ? 59 : 45, QLatin1Char('='));
}

// Taxable gross of the month (row 22), from the gross shown.
float steuerbruttoMonat(Lohn& f) {
    const auto& e = engine::lohneingaben();
    const auto& r = engine::lohnergebnisse();
    const bool dv363 = rules::jahreseingaben().DV363 != 0;
    // The part of the direct insurance above the flat-tax limit, counted only for DVZahlart 0 with
    // DVBegrenzt 1 and never below zero: a contribution of 200 against a limit of 146 leaves 54 to
    // be taxed.
    double ueber = 0;
    if (e.DVZahlart == 0 && e.DVBegrenzt == 1) ueber = double(e.DirektVersBetrag) - e.Pauschal40bGrenze;
    if (!(ueber > 0)) ueber = 0;
    // Starts from the gross as displayed in the window, so the caption must come from the latest
    // recalculation.
    double s = rules::BetragLesen(f.BruttoEinkommen.caption()) - double(r.VersorgungsfreibetragMonat) +
               e.VWLEnthalten * double(e.VLArbeitgeberanteil) + double(e.GeldvorteilWert) -
               double(r.SteuerfreiSumme);
    if (!dv363) s = s - e.DVZahlart * double(r.BAVBetrag) + ueber;
    s -= double(e.Jahresfreibetrag) / 12;
    // The employee's flat tax is taken off only while BAVBetrag does not exceed the limit. The two
    // flags are multiplied, so both must be set: 1 and 1 or -1 and -1 give 1, a single 0 cancels
    // the deduction.
    if (!(r.BAVBetrag > platform::Currency::fromUnits(e.Pauschal40bGrenze)) && !dv363)
        s -= rules::BetragLesen(f.PauschAnz.caption()) * double(e.PauschsteuerAN * e.AlteMinijobRegeln);
    return static_cast<float>(s);
}

// Taxable part of the one-off payment (row 23).
platform::Currency steuerbruttoEinmal() {
    const auto& e = engine::lohneingaben();
    // The counterpart to the excess in steuerbruttoMonat: with DVBegrenzt 0 a contribution above
    // the limit is deducted from the one-off payment as a whole, with DVBegrenzt 1 only the excess
    // is added to the monthly gross.
    if (engine::lohnergebnisse().BAVBetrag > platform::Currency::fromUnits(e.Pauschal40bGrenze) &&
        e.DVZahlart == 0 && e.DVBegrenzt == 0)
        return e.Einmalzahlung - e.DirektVersBetrag;
    return e.Einmalzahlung;
}

// Row 27's note on the reduced base of the Gleitzone (plain variant).
QString gleitzonenZusatz() {
    const auto& e = engine::lohneingaben();
    auto& r = engine::lohnergebnisse();
    const auto& g = rules::grundwerte();
    // Not only a lookup: the upper limit is stored in the shared engine results. As ZeilenEuro
    // calls this method only in the plain variant, the EUR variant leaves the stored value alone.
    r.GleitzoneObergrenze = rules::GleitzoneObergrenze(g.Rechenjahr, g.Rechenmonat, e.GleitzoneAlt);
    const double sv = r.SVBruttoMonat.toDouble();
    const double grenze = rules::jahresparameter().Geringfuegigkeitsgrenze;
    const double oben = r.GleitzoneObergrenze;
    if (!(grenze < sv && sv <= oben && ab(rules::jahr2003, 4) && e.GleitzoneRegel != 0)) return {};
    // The reduced base; from October 2022 inside the transition zone the
    // employee's own base.
    const bool uebergang = sv < oben && ab(rules::jahr2022, 10);
    // At the upper limit itself the general base is still used. With limits of 520 and 1600 from
    // October 2022, a gross of 1000 shows GleitzoneANBasis and one of exactly 1600 shows
    // GleitzoneBemessung.
    return QStringLiteral(" Gleitz. für AN: ") +
           rules::BetragFormat(uebergang ? r.GleitzoneANBasis : r.GleitzoneBemessung);
}

} // namespace

void Lohn::ZeilenEuro(std::int16_t& euroInfo) {
    const auto& e = engine::lohneingaben();
    const auto& r = engine::lohnergebnisse();
    const bool euro = euroVariante(euroInfo);
    const bool dv363 = rules::jahreseingaben().DV363 != 0;
    auto& z = zeilen();

    const float s = steuerbruttoMonat(*this);
    const platform::Currency einmalSteuer =
        e.Einmalzahlung > platform::Currency{} ? steuerbruttoEinmal() : platform::Currency{};

    z[13] = euro ? QStringLiteral("Einkommen und Abgaben (Angaben in Euro zur Information):")
                 : QStringLiteral("Einkommen und Abgaben:");
    z[14] = regel(euro);
    z[15] = betragszeile(Bezeichnung4.caption(), e.Bruttowert + e.Einmalzahlung.toDouble(), euro);
    // Appended behind the finished columns, so with this note the row runs past the width of the
    // rule.
    if (e.VLArbeitgeberanteil > platform::Currency{}) z[15] += vwlZusatz(euro);
    z[16] = betragszeile(QStringLiteral("davon Versorgungsbezüge:"),
                         double(rules::steuerwerte().Versorgungsbezug), euro);
    z[17] = betragszeile(QStringLiteral("davon Sonderzahlungen:  "), e.Einmalzahlung.toDouble(), euro);
    z[18] = betragszeile(e.SteuerfreiText, double(r.SteuerfreiSumme), euro);
    z[19] = betragszeile(QStringLiteral("zusätzlich geldwerter Vorteil:"), VorteilsGeld.caption(), euro);
    // The trailing plus marks an amount that raises the taxable gross; row 39 lists the same
    // benefit again as a deduction before the payout.
    if (e.GeldvorteilWert > platform::Currency{}) z[19] += QStringLiteral(" +");
    z[20] = betragszeile(dv363 ? QStringLiteral("Direktversicherung (§3.63):")
                               : QStringLiteral("Direktversicherung (§40b):"),
                         double(e.DirektVersBetrag), euro);
    z[21] = betragszeile(Bezeichnung38.caption(), PauschAnz.caption(), euro);
    z[22] = betragszeile(QStringLiteral("Steuerbrutto (Monat):"), double(s), euro);
    z[23] = e.Einmalzahlung > platform::Currency{}
                ? betragszeile(QStringLiteral("Steuerbrutto (Einmalzahlung):"), double(einmalSteuer), euro)
                : QString();
    z[24] = betragszeile(Bezeichnung2.caption(), Steuern.caption(), euro);
    z[25] = betragszeile(Bezeichnung22.caption(), SoliBei.caption(), euro);
    z[26] = betragszeile(Bezeichnung14.caption(), KirchSteuer.caption(), euro);
    z[27] = betragszeile(QStringLiteral("SV-Brutto (Monat):"), rules::BetragFormat(r.SVBruttoMonat), euro);
    if (!euro) z[27] += gleitzonenZusatz();
    if (e.Einmalzahlung > platform::Currency{}) {
        const QString kv = rules::BetragFormat(double(r.EinmalSVpflichtigKV));
        const QString rv = rules::BetragFormat(double(r.EinmalSVpflichtigRV));
        z[28] = rules::Feld32Links(QStringLiteral("SV-Brutto (Einmalzlg.) KV/RV:")) + QStringLiteral(" ") +
                rules::Feld12(kv) + QStringLiteral(" / ") + rv;
        if (euro)
            z[28] += QStringLiteral(" ") + rules::DMinEuroFormat(kv) + QStringLiteral(" / ") +
                     rules::DMinEuroFormat(rv);
    } else {
        z[28].clear();
    }
    z[30] = betragszeile(Bezeichnung8.caption(), RentBei.caption(), euro);
    // The first test is a bitwise AND, so the flags must share a bit: -1 with -1 passes, 1 with 2
    // would not. The Gleitzone case asks for exactly -1 in both flags.
    if ((e.RVAufstocken & e.MiniJobRegel) != 0 || (e.RVAufstocken == -1 && e.GleitzoneRegel == -1))
        z[30] += QStringLiteral("  mit AN-Aufstockungsbeitrag");
    z[31] = betragszeile(Bezeichnung11.caption(), ArbeitslosBei.caption(), euro);

    // Health and care: statutory, or voluntary with the employer's subsidy.
    const double sv = r.SVBruttoMonat.toDouble();
    const auto& jp = rules::jahresparameter();
    // A contribution gross exactly at the health ceiling still counts as statutory. A set
    // ImmerDaAn leads to the voluntary rows at any gross.
    if (sv <= double(jp.BBGKranken) && e.ImmerDaAn == 0) {
        z[29] = betragszeile(Bezeichnung7.caption(), KrankBei.caption(), euro);
        z[32] = betragszeile(Bezeichnung21.caption(), PflegeBei.caption(), euro);
        z[33].clear();
    } else {
        // Called before the contribution values are read, so rows 29, 32 and 33 show what this
        // calculation leaves for the insurance kind entered.
        rules::PflegeBeitragRechnen(e.KVArt);
        const auto& bw = rules::beitragswerte();
        const QString kvText = QStringLiteral("Krankenversicherung freiwillig:");
        const QString pvText = QStringLiteral("Pflegeversicherung freiwillig:");
        const QString agText = QStringLiteral("Arbeitgebererstattung:");
        // With a contribution on a one-off payment the plain variant adds up the computed shares
        // of both sides: 300 from the employer and 320 from the employee give 620 in row 29. The
        // EUR variant uses the stored voluntary amounts in either case.
        if (!euro && r.EinmalKVBeitrag != 0) {
            z[29] = betragszeile(kvText, double(r.AGAnteilKV) + double(r.ANAnteilKV), euro);
            z[32] = betragszeile(pvText, double(r.AGAnteilPV) + double(r.ANAnteilPV), euro);
            z[33] = betragszeile(agText, double(r.AGAnteilPV) + double(r.AGAnteilKV), euro) +
                    QStringLiteral(" +");
        } else {
            z[29] = betragszeile(kvText, double(bw.FreiKVBeitrag), euro);
            z[32] = betragszeile(pvText, double(bw.FreiPVBeitrag), euro);
            z[33] = betragszeile(agText, (bw.PVErstattung + bw.KVErstattung).toDouble(), euro) +
                    QStringLiteral(" +");
        }
    }

    z[34] = betragszeile(QStringLiteral("Kammerbeitrag:"), double(r.KammerbeitragMonat), euro);
    z[35] = betragszeile(QStringLiteral("Vermögensw. Leistungen:"), VermLeistu.caption(), euro);
    const QString* texte[3] = {&e.NettoAbzug1Text, &e.NettoAbzug2Text, &e.NettoAbzug3Text};
    // The sign is shown by a mark, not in the number: 50 prints as 50,00 with a plus behind it,
    // -50 as 50,00 without one. Only the second row can also carry the LAZ costs, for BAVWeg 2 in
    // the plain variant.
    for (int i = 0; i < 3; ++i) {
        const platform::Currency wert = e.NettoBeAbzuege[i];
        QString& zeile = z[36 + i];
        zeile = betragszeile(*texte[i], std::fabs(double(wert)), euro);
        if (i == 1 && !euro && e.BAVWeg == 2)
            zeile += QStringLiteral(" + ") + rules::BetragFormat(r.LAZKosten);
        if (wert > platform::Currency{}) zeile += QStringLiteral(" +");
    }
    z[39] = betragszeile(QStringLiteral("Abzug für geldwerten Vorteil:"), VorteilsGeld.caption(), euro);
    z[40] = z[14];
    z[41] = betragszeile(QStringLiteral("Auszahlung"), NettoE.caption(), euro);
    z[42] = regel(euro);
}

// -------------------------------------------------------- personnel-cost block

void Lohn::Perszeilen(std::int16_t& euroInfo) {
    // Works on the shifted page: rows 23 and 25 to 29 are not written here but taken over from the
    // income block, where they were rows 14 and 16 to 20. Without verschieben before it, the
    // heading and the rules would not fit together.
    const auto& e = engine::lohneingaben();
    const auto& r = engine::lohnergebnisse();
    const bool euro = euroVariante(euroInfo);
    const bool laz = e.BAVWeg == 2;
    auto& z = zeilen();

    z[22] = euro ? QStringLiteral("Übersicht zu den Personalkosten (Angaben in Euro zur Information):")
                 : QStringLiteral("Übersicht zu den Personalkosten:");
    z[24] =
        betragszeile(QStringLiteral("gezahltes Brutto:"), e.Bruttowert + e.Einmalzahlung.toDouble(), euro);
    if (!euro && e.VLArbeitgeberanteil > platform::Currency{}) z[24] += vwlZusatz(false);
    z[30] = QStringLiteral("dadurch entstehen folgende Lohnnebenkosten:");

    // Without the EUR information the levies on a one-off payment count in.
    const double einmal = euro ? 0.0 : 1.0;
    // In the plain variant the LAZ costs join the flat tax only when BAVWeg is 2, and the label
    // changes with them; the EUR variant adds them under the ordinary label.
    const double pauschal =
        double(r.AGPauschalsteuer) + double(r.AGPauschalsteuerEinmal) + (laz || euro ? r.LAZKosten : 0.0);
    z[31] = betragszeile(laz ? QStringLiteral("PauschalSt. + LAZ-K:") : QStringLiteral("Pauschalsteuer:"),
                         pauschal, euro);
    z[32] = betragszeile(QStringLiteral("AG-Anteil KV:"), double(r.AGAnteilKV), euro);
    z[33] = betragszeile(QStringLiteral("AG-Anteil RV:"), double(r.AGAnteilRV), euro);
    z[34] = betragszeile(QStringLiteral("AG-Anteil AV:"), double(r.AGAnteilAV), euro);
    z[35] = betragszeile(QStringLiteral("AG-Anteil PV:"), double(r.AGAnteilPV), euro);
    // `einmal` switches the one-off part on or off: with 3 on the one-off payment and 10 on the
    // monthly pay, the plain variant shows 13 and the EUR variant 10.
    const double u1 = einmal * r.UmlageU1Einmal + r.UmlageU1;
    const double u2 = einmal * r.UmlageU2Einmal + r.UmlageU2;
    const double bg = einmal * r.BGBeitragEinmal + r.BGBeitrag;
    const double inso = einmal * r.UmlageU3Einmal + r.UmlageU3;
    z[36] = betragszeile(QStringLiteral("Umlage 1:"), u1, euro);
    z[37] = betragszeile(QStringLiteral("Umlage 2:"), u2, euro);
    z[38] = betragszeile(QStringLiteral("Berufsgenossenschaft:"), bg, euro);
    z[39] = betragszeile(QStringLiteral("Insolvenzgeldumlage:"), inso, euro);
    // Row 23 holds the rule moved there from row 14, so the copies in rows 40, 42 and 44 have the
    // right length for either variant.
    z[40] = z[23];
    // The levies, the LAZ costs (0 off that route), the flat taxes and the
    // employer's contributions: what rows 31 to 39 show.
    const double summe = bg + u2 + u1 + inso + r.LAZKosten + double(r.AGPauschalsteuer) +
                         double(r.AGPauschalsteuerEinmal) + double(r.AGAnteilSumme);
    z[41] = betragszeile(QStringLiteral("Lohnnebenkosten:"), summe, euro);
    z[42] = z[23];
    z[43] = betragszeile(QStringLiteral("Personalkosten:"), NettoP.caption(), euro);
    z[44] = z[23];
}

} // namespace netpay_window
