// The comparison on one printed page: heading, month line, personal data,
// the table in a fixed-pitch font, notes on the route's limits and a footer.
#include "comparisons/Vornach2.h"

#include "engine/Lohnwerte.h"
#include "netpay_window/LohnSteuerung.h"
#include "netpay_window/Lohnstart.h"
#include "netpay_window/Vergleichsergebnisse.h"
#include "platform/Errors.h"
#include "platform/EventLoop.h"
#include "platform/Numbers.h"
#include "platform/Printer.h"
#include "rules/BAVGrenzen.h"
#include "rules/Beitraege.h"
#include "rules/Betragstexte.h"
#include "rules/Drucken.h"
#include "rules/Grundwerte.h"
#include "rules/Hilfsroutinen.h"
#include "rules/Jahrescodes.h"
#include "rules/Lohnsteuer.h"

#include <QApplication>
#include <algorithm>

namespace comparisons {

using namespace platform;
using rules::Feld24;
using rules::Feld48;

namespace {

// Used inside and at the end of row texts, so a slot of Tabellenzeilen can carry its own line
// break.
const QString CRLF = QStringLiteral("\r\n");
// One blank stands for an empty table cell. It still goes through Feld24, so the columns to its
// right keep their place.
const QString Leer = QStringLiteral(" ");

QString fmt(double wert) {
    return rules::BetragFormat(wert);
}

// The canvas keeps the font it was given, so each block of the page sets name, size and weight
// together before it prints.
void schrift(PrinterCanvas& p, const QString& name, double groesse, bool fett) {
    p.setFontName(name);
    p.setFontSize(groesse);
    p.setFontBold(fett);
}

// Label, before and after, each right-aligned in 24 characters.
QString reihe(const QString& a, const QString& b, const QString& c) {
    // Three fields of 24 make a row of 72 characters. The result rows further down use Feld48 plus
    // Feld24 for the same width, so their amount ends under the after column.
    return Feld24(a) + Feld24(b) + Feld24(c);
}

} // namespace

// Prints from what the window already shows: amounts come back from the panel captions through
// tabellenwerte, inputs and rates from the shared values. Tabellenzeilen serves as scratch space
// and is filled several times, for the labels, the values beside them, the table and the notes.
// Each block must therefore be printed before the next one overwrites its slots.
void Vornach2::Fein_DruckenVWL() {
    const platform::Printout ausdruck(this, QStringLiteral("Vergleich"));
    // Leaves before the cursor is changed or any text reaches the page, so an unconfirmed printout
    // needs no cleaning up.
    if (!ausdruck.confirmed()) return;
    PrinterCanvas& p = printer();
    const auto& g = rules::grundwerte();
    const auto& e = engine::lohneingaben();
    const auto& st = rules::steuerwerte();
    const auto& bw = rules::beitragswerte();
    const auto& v = netpay_window::vergleichswerte();
    const auto& s = netpay_window::lohnstartwerte();
    const std::int16_t y = g.Rechenjahr;
    // Zero means a comparison without an invested amount. The month line, the column headings and
    // the result row each have a variant for that case.
    const double anlagebetrag = v.VergleichAnlagebetrag;
    // Qt stacks override cursors, so this call needs one matching restore. The normal end and the
    // RuntimeError handler each make it.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        doEvents();
        p.setScaleMode(ScaleMode::Millimeters);
        const Tabellenwerte t = tabellenwerte();
        const double VL = t.VL, AG = t.AG, G = t.G, GV = e.GeldvorteilWert.toDouble();
        // The tag is text. An empty or non-numeric tag counts as 0 and gives the employee's view,
        // any other number the employer's.
        const bool arbeitgeber = parseNumber(AGANschalt.tag()).value_or(0.0) != 0;
        const int route = Combo1.listIndex();
        auto& z = Tabellenzeilen;

        // The empty line in 4 point does not move the heading, because the position is set to
        // 20/15 again before the heading is printed.
        schrift(p, QStringLiteral("Arial"), 4, true);
        p.setCurrentX(20);
        p.setCurrentY(15);
        p.print();
        schrift(p, QStringLiteral("Arial"), 14, true);
        p.setCurrentX(20);
        p.setCurrentY(15);
        p.print(KopfText.text());
        p.print();

        // Month line
        schrift(p, QStringLiteral("Arial"), 12, true);
        p.setCurrentX(20);
        if (anlagebetrag != 0) {
            // The note on the date of the pension commitment is added only for these three routes,
            // from 2005 on, and only when the amount is above Zusagegrenze of the year. In the
            // other cases zusage stays empty and the line ends with the route's name.
            const bool zusageRoute = Vergleichsweg == WegPensionskasse || Vergleichsweg == WegPensionsfonds ||
                                     Vergleichsweg == WegDV363;
            QString zusage;
            if (t.A > Zusagegrenze(y) && zusageRoute && y >= rules::jahr2005)
                zusage = ZusageWahl != 0 ? QStringLiteral(" - Zusage nach 31.12.2004")
                                         : QStringLiteral(" - Zusage bis 31.12.2004 oder bestehende DV §40b");
            p.print(QString::number(g.Rechenmonat) + QStringLiteral("-") + QString::number(t.J) +
                    QStringLiteral(" - monatliche Zahlung in ") + Combo1.text() + zusage);
        } else {
            p.print(QStringLiteral("Vergleich für Monat ") + rules::Monatsname(g.Rechenmonat));
        }
        p.print();
        p.setCurrentX(20);
        p.print(QStringLiteral("Persönliche Daten:"));
        p.print();

        // Personal data: the labels, then the values beside them
        z[0] = QStringLiteral("Name:");
        z[1] = QStringLiteral("Monatliches Bruttoentgelt:");
        z[2] = QStringLiteral("Steuerklasse:");
        z[4] = QStringLiteral("Kirchensteuersatz:");
        z[5] = QStringLiteral("Bundesland:");
        z[6] = QStringLiteral("Anlagebetrag:");
        // The rate stands alone up to June 2005. From July 2005 to 2014 the text adds 0,9%, and
        // from 2015 the insurer's own additional rate.
        const bool bisJuni2005 = y < rules::jahr2005 || (y == rules::jahr2005 && g.Rechenmonat <= 6);
        const QString satz = formatFixed(bw.KVSatz, 1, false);
        // Stays a blank for the privately insured and for those not liable to social insurance.
        // The value column then still prints a line for slot 3, and the rows below stay level with
        // their labels.
        QString kvWert = Leer;
        const QString privat =
            QStringLiteral("Gesamtbeitrag priv. KV (Grunds.): ") + fmt(st.PrivatKVPVBeitrag);
        // Two values decide between three cases: a rate above 0 without PrivatKV is statutory
        // insurance, a rate above 0 with PrivatKV is private insurance, and a rate of 0 means not
        // liable to social insurance.
        if (bw.KVSatz > 0 && st.PrivatKV == 0) {
            z[3] = QStringLiteral("GKV-Beitragssatz:");
            if (bisJuni2005)
                kvWert = satz + QStringLiteral("%");
            else if (y <= rules::jahr2014)
                kvWert = satz + QStringLiteral("% + 0,9%");
            else
                kvWert = satz + QStringLiteral("%+") + str(bw.KVZusatzsatz) + QStringLiteral("%") +
                         QString(7, QLatin1Char(' ')) + rules::PVKinderText(bw.PVZuschlag, y, g.Rechenmonat);
        } else if (bw.KVSatz > 0) {
            // Up to 2009 only the kind of insurance is named. From 2010 the label also carries the
            // total private contribution, so the value column needs no entry.
            z[3] = y <= rules::jahr2009 ? QStringLiteral("private Krankenversicherung") : privat;
        } else {
            z[3] = y <= rules::jahr2009 ? QStringLiteral("nicht SV-pflichtig")
                                        : QStringLiteral("nicht SV-pflichtig, ") + privat;
        }
        schrift(p, QStringLiteral("Arial"), 12, false);
        // The height of the first label is kept so that the values can be printed from the same
        // height in a second pass, at 90 mm instead of 20 mm.
        const double datenOben = p.currentY();
        for (int n = 0; n <= 6; ++n) {
            p.setCurrentX(20);
            p.print(z[std::size_t(n)]);
        }
        // The wording tells whether the employer's VWL share comes on top of the shown gross or is
        // part of it. With a share of 40, no benefit in kind and VWLEnthalten 0 the text says
        // "incl." 40; with VWLEnthalten set it says "zuzügl." 40.
        QString brutto = BruttoEinkommen.caption();
        if (VL > 0 && e.VWLEnthalten != 0)
            brutto += GV > 0 ? QStringLiteral(" + ") + fmt(VL) + QStringLiteral(" AG-VWL + ") + fmt(GV) +
                                   QStringLiteral(" gV")
                             : QStringLiteral(" zuzügl. ") + fmt(VL) + QStringLiteral(" AG-Zuschuss VWL");
        else if (VL > 0)
            brutto += GV > 0 ? QStringLiteral(" m. ") + fmt(VL) + QStringLiteral(" AG-VWL + ") + fmt(GV) +
                                   QStringLiteral(" gV")
                             : QStringLiteral(" incl. ") + fmt(VL) + QStringLiteral(" AG-Zuschuss VWL");
        else if (GV > 0)
            brutto += QStringLiteral(" + ") + fmt(GV) + QStringLiteral(" geldwert. Vorteil");
        z[0] = NamePers.text();
        z[1] = brutto;
        // Tax class 4 with a factor below 1 shows the factor to three decimals between class and
        // children. A factor of 1 changes nothing and is left out.
        z[2] = st.LStKlasse == 4 && st.FaktorKlasse4 < 1
                   ? QStringLiteral("4 / ") + formatFixed(st.FaktorKlasse4, 3, false) +
                         QStringLiteral(" / ") + str(e.Kinderzahl)
                   : QString::number(st.LStKlasse) + QStringLiteral(" / ") + str(e.Kinderzahl);
        z[3] = kvWert;
        z[4] = formatFixed(e.Kirchensteuersatz, 0, false) + QStringLiteral("%");
        z[5] = bundlandSetzen();
        z[6] = SonstigZuegli[1].caption() + CRLF;
        // Back to the height of the first label. Both passes print seven lines in the same font,
        // which keeps label and value on one line.
        p.setCurrentY(datenOben);
        for (int n = 0; n <= 6; ++n) {
            p.setCurrentX(90);
            p.print(z[std::size_t(n)]);
        }

        schrift(p, QStringLiteral("Arial"), 12, true);
        p.setCurrentX(20);
        p.print(arbeitgeber ? QStringLiteral("Berechnung:") + QString(35, QLatin1Char(' ')) +
                                  QStringLiteral("Personalkosten - Arbeitgebersicht") + CRLF
                            : QStringLiteral("Berechnung:"));

        // The table
        const double aufloesung = 1 - v.OhneVWLAufloesung;
        // The employer's share counts here only if the gross does not contain it yet. With G 3000
        // and VL 40, VWLEnthalten 1 gives 40 and a tax gross of 3040 before; VWLEnthalten 0 gives
        // 0 and leaves it at 3000.
        const double enthalten = double(e.VWLEnthalten) * VL;
        const double frei = e.SteuerfreiBetrag.toDouble();
        // A value of -1 means that the after column belongs to the following year, so the columns
        // are headed by years instead of before and after.
        if (s.FolgejahrAbfrage == -1 && anlagebetrag != 0)
            z[0] = reihe(Leer, QString::number(t.J) + QStringLiteral(" ohne:"),
                         QString::number(t.J + 1) + QStringLiteral(" mit:"));
        else if (s.FolgejahrAbfrage == -1)
            z[0] = reihe(Leer, QString::number(t.J) + QStringLiteral(":"),
                         QString::number(t.J + 1) + QStringLiteral(":"));
        else
            z[0] = reihe(Leer, QStringLiteral("vorher: ohne"), QStringLiteral("nachher: mit"));
        z[1] = anlagebetrag != 0
                   ? reihe(Leer, QStringLiteral("Entgeltumwandlung"), QStringLiteral("Entgeltumwandlung"))
                   : reihe(Leer, Leer, Leer);
        // If the gross already includes the employer's share, VL is taken out here because the
        // next row shows it separately.
        z[2] = e.VWLEnthalten != 0 ? reihe(QStringLiteral("Bruttoentgelt"), BruttoEinkommen.caption(), fmt(G))
                                   : reihe(QStringLiteral("Bruttoentgelt"), fmt(G - VL), fmt(G - VL));
        z[3] = reihe(QStringLiteral("AG-Zuschüsse VWL+BAV"), fmt(VL), fmt(VL + AG));
        // What the employee gives up himself: the converted amount less the employer's parts. With
        // U 200, AG 20 and VL 40 this is 140 when the VWL are dissolved (aufloesung 1) and 180
        // when they are kept (aufloesung 0).
        z[4] = reihe(QStringLiteral("Entgeltumwandlung"), Leer, fmt(t.U - AG - aufloesung * VL));
        // With G 3000, enthalten 40, U 200, AG 20 and neither benefit in kind nor allowance, the
        // row reads 3040 before and 3000 - 200 + 40 + 20 = 2860 after.
        z[5] = reihe(QStringLiteral("Steuerbrutto"), fmt(G + enthalten + GV - frei),
                     fmt(G - t.U + enthalten + AG + GV - frei)) +
               CRLF;
        // Ten rows go to slots 6 to 15, so the rows below start at 16. The flat tax is shown for
        // the §40b route only; for the others its slot is empty and prints as an empty line.
        const auto abzuege = abzugsreihen(reihe, t, route == WegDV40b);
        std::copy(abzuege.begin(), abzuege.end(), z.begin() + 6);
        // If the VWL are kept, their rows stay the same in the after column and the BAV gets AG
        // alone. If they are dissolved, the after column drops to 0 and the employer's share moves
        // to the BAV as VL + AG.
        if (v.OhneVWLAufloesung != 0) {
            z[16] = reihe(QStringLiteral("VWL gesamt"), VWL[0].caption(), VWL[1].caption());
            z[17] = reihe(QStringLiteral("VWL AG-Zuschuss"), fmt(VL), fmt(VL));
            z[19] = reihe(QStringLiteral("BAV AG-Zuschuss"), fmt(0.0), fmt(AG)) + CRLF;
        } else {
            z[16] = reihe(QStringLiteral("VWL gesamt"), VWL[0].caption(), fmt(0.0));
            z[17] = reihe(QStringLiteral("VWL AG-Zuschuss"), fmt(VL), fmt(0.0));
            z[19] = reihe(QStringLiteral("BAV AG-Anteil"), fmt(0.0), fmt(VL + AG)) + CRLF;
        }
        z[18] = reihe(QStringLiteral("BAV gesamt"), fmt(0.0), SonstigZuegli[1].caption());
        z[20] = reihe(Bezeichnung16.caption(), NettoE[0].caption(), NettoE[1].caption()) + CRLF;
        // Only the subsidy that really goes to the BAV counts, which includes VL when the VWL are
        // dissolved. It decides whether the savings row mentions a subsidy at all.
        const double zuschuss = v.OhneVWLAufloesung != 0 ? AG : VL + AG;
        if (arbeitgeber)
            z[21] = QString();
        else
            z[21] = Feld48(zuschuss != 0 ? QStringLiteral("AG-Zusch. + Ersparnis an Steuern und SV-Abgaben")
                                         : QStringLiteral("Ersparnis an Steuern und SV-Abgaben")) +
                    Feld24(NettoMehr[1].caption());
        // The caption is read back as a number only to find its sign. A rise in staff costs gets a
        // plus in front, while zero and negative amounts are printed as they stand.
        if (anlagebetrag == 0)
            z[22] = Feld48(Leer);
        else if (arbeitgeber)
            z[22] = Feld48(QStringLiteral("Personalkostenänderung durch Versorgung")) +
                    Feld24((rules::BetragLesen(Effektiv[1].caption()) > 0 ? QStringLiteral("+") : QString()) +
                           Effektiv[1].caption());
        else
            z[22] = Feld48(QStringLiteral("Nettoaufwand für Versorgung")) + Feld24(Effektiv[1].caption());

        // Stays empty from 2009 to 2013, and before 2009 if no change of insurer was asked for. It
        // is printed all the same and then leaves an empty line under the headings.
        QString gkvZeile;
        if (y < rules::jahr2009 && s.GKVAbfrage != 0)
            gkvZeile = reihe(rules::abMonat(rules::jahr2005, 7) ? QStringLiteral("GKV-Satz (+0,9%)")
                                                                : QStringLiteral("GKV-Beitragssatz"),
                             str(bw.KVSatz) + QStringLiteral(" %"), str(v.KVSatzNeu) + QStringLiteral(" %"));
        else if (y == rules::jahr2014)
            gkvZeile =
                reihe(QStringLiteral("GKV-Satz"), str(bw.KVSatz) + QStringLiteral("+0,9%"),
                      str(bw.KVSatz) + QStringLiteral("+") + str(v.KVZusatzsatzNeu) + QStringLiteral("%"));
        else if (y >= rules::jahr2015)
            gkvZeile =
                reihe(QStringLiteral("GKV-Satz"),
                      str(bw.KVSatz) + QStringLiteral("+") + str(bw.KVZusatzsatz) + QStringLiteral("%"),
                      str(bw.KVSatz) + QStringLiteral("+") + str(v.KVZusatzsatzNeu) + QStringLiteral("%"));

        // The columns are made with blanks, so they line up only in a font whose characters all
        // have the same width.
        schrift(p, QStringLiteral("Courier New"), 10, true);
        auto tabellenzeile = [&p](const QString& text) {
            p.setCurrentX(20);
            p.print(text);
            doEvents();
        };
        tabellenzeile(z[0]);
        tabellenzeile(z[1]);
        // The insurer's rate has no slot of its own and is put in between the headings and the
        // gross row.
        tabellenzeile(gkvZeile);
        for (int n = 2; n <= 22; ++n)
            tabellenzeile(z[std::size_t(n)]);
        p.setCurrentX(20);
        p.print(CRLF);

        // Notes on the route's limits, of the year the after column was computed in
        const std::int16_t jahr = nachherJahr();
        // Years are counted from 1900, so 110 prints as 2010. The monthly 4% value is taken twelve
        // times: 220 a month becomes 2640 a year.
        const QString grenzjahr = QString::number(jahr + 1900) + QStringLiteral(": ") +
                                  rules::BetragGanzFormat(12 * rules::BAVVierProzent(jahr));
        // The slots still hold whatever an earlier printout or TabelleZAVWL left there. Routes
        // that set fewer notes, such as WegLAZ without slot 35, would otherwise print old text.
        for (std::size_t n = 24; n <= 35; ++n)
            z[n].clear();
        z[24] = QStringLiteral("Hinweise:");
        if (route >= 1) {
            z[25] = QStringLiteral(
                "Die dargestellten Berechnungen basieren auf der Grundlage der für den angegebenen "
                "Berechnungsmonat gültigen Steuer-");
            z[26] = QStringLiteral(
                "und Sozialversicherungswerte und den Angaben des Kunden, für deren Richtigkeit "
                "keine Gewähr übernommen werden kann.");
            z[27] = QStringLiteral(
                "Der Anlagebetrag fließt in voller Höhe in die Versorgung. Die Entgeltumwandlung "
                "ergibt eine Steuer- und Sozialversicherungsersparnis.");
            z[28] = QStringLiteral("Die tatsächliche Steuerersparnis ergibt sich erst im Rahmen der "
                                   "Einkommensteuererklärung wegen ggf. weiterer Einkünfte.");
            z[29] = QStringLiteral(
                "Mögliche Gesetzesänderungen oder Änderungen der Beitragssätze der Krankenkassen "
                "können nicht vorhergesagt werden.");
            z[30] = QStringLiteral(
                "Erst die zur Auszahlung kommenden Renten/Leistungen sind zu versteuern und ggf. "
                "zu verbeitragen -");
            z[31] = QStringLiteral("mit gegenüber der Aktivenzeit zumeist geringeren Steuersätzen.");
        }
        // This test wants exactly 1, while arbeitgeber above accepts any number but 0. The general
        // notes are cleared again for this view, including the heading in slot 24.
        const bool arbeitgeberNotiz = parseNumber(AGANschalt.tag()).value_or(0.0) == 1.0;
        if (arbeitgeberNotiz)
            for (std::size_t n = 24; n <= 31; ++n)
                z[n].clear();
        z[32] = QString(50, QLatin1Char('-'));
        // Slots 33 to 35 hold the note for the chosen route. Sentences are broken by hand over the
        // slots, since each slot is printed as a line of its own.
        switch (route) {
        case WegDV40b:
            z[33] = QStringLiteral(
                "Der pauschal versteuerbare monatliche Beitrag in eine Direktvers. §40b ist auf ");
            z[34] = QStringLiteral("monatlich ") + rules::BetragGanzFormat(double(e.Pauschal40bGrenze)) +
                    QStringLiteral(" begrenzt.");
            break;
        case WegUKasse:
            z[33] = QStringLiteral("Die Sozialversicherungsfreiheit ist begrenzt auf jährlich 4% der "
                                   "Beitragsbemessungsgrenze der gesetzlichen Rentenversicherung.");
            z[34] = QStringLiteral("(") + grenzjahr +
                    QStringLiteral("). Steuerfreiheit ohne Grenze. Die Umwandlung erfolgt monatlich.");
            z[35] = QStringLiteral("Dauerhafte Sozialabgabenfreiheit der Beiträge bei Entgeltumwandlung.");
            break;
        case WegPensionskasse:
        case WegPensionsfonds:
        case WegDV363:
            // The limits are those of jahr, not of Rechenjahr, so they fit the after column when
            // it was computed for the following year.
            z[33] =
                QStringLiteral("Die Steuer- und Sozialversicherungsfreiheit ist begrenzt auf jährlich 4% der "
                               "Beitragsbemessungsgrenze der gesetzlichen");
            z[34] = QStringLiteral("Rentenversicherung (") + grenzjahr +
                    QStringLiteral("). Aufstockung um ") +
                    rules::BetragGanzFormat(double(rules::Aufstockung63Jahr(jahr))) +
                    QStringLiteral(" (nur steuerfrei) möglich. Die Umwandlung erfolgt monatlich.");
            z[35] = QStringLiteral("Dauerhafte Sozialabgabenfreiheit der Beiträge bei Entgeltumwandlung.");
            break;
        case WegLAZ:
            z[33] = QStringLiteral("Der Umwandlungsbetrag ist steuer- und SV-frei.");
            z[34] = QStringLiteral("Die Umwandlung erfolgt monatlich.");
            break;
        default:
            break;
        }
        schrift(p, QStringLiteral("Arial"), 8, false);
        auto hinweis = [&p](const QString& text) {
            p.setCurrentX(20);
            p.print(text);
            doEvents();
        };
        // In the employer's view slots 24 to 31 are empty. Printing only 24 and 31 of them leaves
        // two empty lines instead of eight above the rule.
        if (arbeitgeberNotiz) {
            hinweis(z[24]);
            for (std::size_t n = 31; n <= 35; ++n)
                hinweis(z[n]);
        } else {
            for (std::size_t n = 24; n <= 35; ++n)
                hinweis(z[n]);
        }

        // Footer
        p.setFontBold(false);
        p.setCurrentX(20);
        p.print(CRLF);
        p.setFontSize(6);
        p.setCurrentX(20);
        // A fixed height in millimetres, so the footer stays at the bottom however long the notes
        // were.
        p.setCurrentY(262);
        if (s.Fusszeilenschalter == QStringLiteral("1")) {
            p.print(s.Fusszeilentext + QStringLiteral(" für Steuerjahr ") + QString::number(t.J) +
                    s.Druckdatumzusatz + QStringLiteral(" gedruckt am ") +
                    netpay_window::lohnSteuerung().druckdatum());
            p.print();
            for (const QString& zeile : s.Fusszeilen) {
                p.setCurrentX(20);
                p.print(zeile);
            }
        }
        QApplication::restoreOverrideCursor();
        p.endDoc();
        doEvents();
    } catch (const RuntimeError& f) {
        // The cursor is restored before the error is reported. The document is then dropped with
        // killDoc instead of being finished with endDoc.
        QApplication::restoreOverrideCursor();
        rules::DruckfehlerMelden(f);
        p.killDoc();
    }
}

} // namespace comparisons
