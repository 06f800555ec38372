// The comparison as table text: one row per line, the cells separated by
// TAB, every line ended by CR LF, so a spreadsheet takes label, before and
// after as three columns.
#include "comparisons/Vornach2.h"

#include "engine/Lohnwerte.h"
#include "netpay_window/Lohnstart.h"
#include "netpay_window/Vergleichsergebnisse.h"
#include "platform/Numbers.h"
#include "rules/BAVGrenzen.h"
#include "rules/Beitraege.h"
#include "rules/Betragstexte.h"
#include "rules/Grundwerte.h"
#include "rules/Jahrescodes.h"
#include "rules/Lohnsteuer.h"
#include "rules/Versicherungsregeln.h"

#include <algorithm>

namespace comparisons {

using namespace platform;

namespace {

const QString Tab = QStringLiteral("\t");
const QString CRLF = QStringLiteral("\r\n");

QString fmt(double wert) {
    return rules::BetragFormat(wert);
}

// Reads the amount back from the caption, so the sums built from it agree with the amounts the
// reader sees in the rows above them.
Currency betrag(const Panel3D& p) {
    return CCur(rules::BetragLesen(p.caption()));
}

} // namespace

// The year of the after column, counted from 1900 like Rechenjahr. With the following year chosen,
// 2010 gives 2011, while 2021 stays 2021 because no later year is set. nachherstandSetzen moves
// the year on under the same condition, so both must change together. The function expects
// Rechenjahr to be the year of the before column.
std::int16_t nachherJahr() {
    const std::int16_t y = rules::grundwerte().Rechenjahr;
    return netpay_window::lohnstartwerte().FolgejahrAbfrage == -1 && y < rules::jahr2021 ? std::int16_t(y + 1)
                                                                                         : y;
}

// The caller passes in how a row is put together, so the printout gets padded columns and the
// table text gets TABs from the same list. The callers copy the result to fixed slots, from 6 and
// from 17, so a change in the number or order of the rows moves everything after them.
std::array<QString, 10> Vornach2::abzugsreihen(const Reihenbauer& reihe, const Tabellenwerte& t,
                                               bool pauschalsteuer) const {
    const QString CRLF = QStringLiteral("\r\n");
    // Index 0 of a panel array is the before column and index 1 the after column.
    auto panels = [&reihe](const char* name, const ControlArray<Panel3D>& p) {
        return reihe(QString::fromUtf8(name), p[0].caption(), p[1].caption());
    };
    // Without the flat tax an empty text takes its place, so the array still has ten rows and the
    // sums keep their position.
    return {panels("Lohnsteuer", Steuern),
            panels("Solizuschlag", SoliBei),
            panels("Kirchensteuer", KirchSteuer),
            pauschalsteuer ? panels("Pauschalsteuer", PauschAnz) + CRLF : QString(),
            reihe(QStringLiteral("Summe Steuerabzüge"), rules::BetragFormat(t.steuernVor),
                  rules::BetragFormat(t.steuernNach)) +
                CRLF,
            panels("Krankenversicherung", KrankBei),
            panels("Rentenversicherung", RentBei),
            panels("Arbeitslosenversicherung", ArbeitslosBei),
            panels("Pflegeversicherung", PflegeBei) + CRLF,
            reihe(QStringLiteral("Summe SV-Beiträge"), rules::BetragFormat(t.svVor),
                  rules::BetragFormat(t.svNach)) +
                CRLF};
}

// Reads the amounts back from the window's captions, so the panels must be filled before this is
// called. U is the part of the amount A that the chosen route converts, capped where the route has
// a limit. Both the printout and the table text take their figures from here.
Vornach2::Tabellenwerte Vornach2::tabellenwerte() const {
    const auto& e = engine::lohneingaben();
    const std::int16_t y = rules::grundwerte().Rechenjahr;
    Tabellenwerte t;
    t.G = float(rules::BetragLesen(BruttoEinkommen.caption()));
    const float A = float(rules::BetragLesen(SonstigZuegli[1].caption()));
    t.A = A;
    t.VL = e.VLArbeitgeberanteil.toDouble();
    t.AG = e.AGZuschussBAV.toDouble();
    t.J = y + 1900;
    switch (Combo1.listIndex()) {
    case WegPensionskasse:
    case WegPensionsfonds:
    case WegDV363: {
        const std::int16_t jahr = nachherJahr();
        // The limit is the whole monthly 4% value, from 2005 on plus the additional monthly
        // amount. With 220 + 150 = 370, an amount of 300 is converted in full and one of 400 only
        // up to 370.
        double grenze = rules::BAVVierProzentGanz(jahr);
        if (jahr >= rules::jahr2005) grenze += double(rules::Aufstockung63Monat(jahr));
        t.U = grenze >= A ? double(A) : grenze;
        break;
    }
    case WegDV40b: {
        // Before 2005 the limit is 0, so U becomes 0 for a positive amount. From 2005 a limit of
        // 146 turns an amount of 200 into 146 and leaves 100 as it is.
        const double grenze = y >= rules::jahr2005 ? double(rules::Pauschal40bGrenzeDesJahres(y)) : 0.0;
        t.U = A <= grenze ? double(A) : grenze;
        break;
    }
    default:
        // The remaining routes have no cap, so the whole amount counts as converted.
        t.U = A;
        break;
    }
    // The flat tax is part of the tax total even where the printout leaves its row empty.
    t.steuernVor = betrag(Steuern[0]) + betrag(SoliBei[0]) + betrag(KirchSteuer[0]) + betrag(PauschAnz[0]);
    t.steuernNach = betrag(Steuern[1]) + betrag(SoliBei[1]) + betrag(KirchSteuer[1]) + betrag(PauschAnz[1]);
    t.svVor = betrag(KrankBei[0]) + betrag(RentBei[0]) + betrag(ArbeitslosBei[0]) + betrag(PflegeBei[0]);
    t.svNach = betrag(KrankBei[1]) + betrag(RentBei[1]) + betrag(ArbeitslosBei[1]) + betrag(PflegeBei[1]);
    return t;
}

// Fills slots 0 to 33 and joins them into Tabellentext; it neither prints nor copies anything. The
// slots are the same ones the printout uses but are numbered differently, so neither method can
// rely on what the other left in them.
void Vornach2::TabelleZAVWL() {
    const auto& g = rules::grundwerte();
    const auto& e = engine::lohneingaben();
    const auto& st = rules::steuerwerte();
    const auto& bw = rules::beitragswerte();
    const auto& v = netpay_window::vergleichswerte();
    const auto& s = netpay_window::lohnstartwerte();
    const bool arbeitgeber = parseNumber(AGANschalt.tag()).value_or(0.0) != 0;
    const Tabellenwerte t = tabellenwerte();
    const double anlagebetrag = v.VergleichAnlagebetrag;
    const double VL = t.VL, AG = t.AG, G = t.G;
    const double aufloesung = 1 - v.OhneVWLAufloesung;
    auto zeile = [](const QString& a, const QString& b, const QString& c) { return a + Tab + b + Tab + c; };
    auto& z = Tabellenzeilen;

    // The final loop ends each slot with CR LF. A slot that carries its own CR LF at the end, like
    // this one, is therefore followed by an empty line.
    z[0] = KopfText.text() + CRLF + Combo1.text() + QStringLiteral(" ") + QString::number(g.Rechenmonat) +
           QStringLiteral("-") + QString::number(t.J) + CRLF;
    z[1] = QStringLiteral("Persönliche Daten:") + CRLF;
    z[2] = QStringLiteral("Name:") + Tab + NamePers.text();
    z[3] = QStringLiteral("Monatliches Bruttoentgelt:") + Tab + BruttoEinkommen.caption();
    // The addition appears only if the shown gross already contains the employer's share.
    if (VL > 0 && e.VWLEnthalten == 0)
        z[3] += QStringLiteral(" incl. ") + fmt(VL) + QStringLiteral(" AG-Zuschuss VWL");
    z[4] = QString();
    z[5] = QStringLiteral("Steuerklasse:") + Tab + QString::number(st.LStKlasse) + QStringLiteral(" / ") +
           str(e.Kinderzahl);
    // The label carries the surcharge, so the cell beside it holds the plain rate: none up to June
    // 2005, 0,9% up to 2014, the insurer's additional rate from 2015.
    QString gkvBeschriftung;
    if (g.Rechenjahr < rules::jahr2005 || (g.Rechenjahr == rules::jahr2005 && g.Rechenmonat <= 6))
        gkvBeschriftung = QStringLiteral("GKV-Beitragssatz:");
    else if (g.Rechenjahr <= rules::jahr2014)
        gkvBeschriftung = QStringLiteral("GKV-Satz (+0,9%):");
    else
        gkvBeschriftung = QStringLiteral("GKV-Satz (+") + str(bw.KVZusatzsatz) + QStringLiteral("%):");
    z[6] = gkvBeschriftung + Tab + formatFixed(bw.KVSatz, 1, false) + QStringLiteral("%");
    z[7] = QStringLiteral("Kirchensteuersatz:") + Tab + formatFixed(e.Kirchensteuersatz, 0, false) +
           QStringLiteral("%");
    z[8] = QStringLiteral("Bundesland:") + Tab + bundlandSetzen();
    z[9] = QStringLiteral("Anlagebetrag:") + Tab + SonstigZuegli[1].caption() + CRLF;
    z[10] = (arbeitgeber ? QStringLiteral("Berechnung: Personalkosten - Arbeitgebersicht")
                         : QStringLiteral("Berechnung:")) +
            CRLF;
    // The empty first cell keeps the headings above the before and after columns.
    if (s.FolgejahrAbfrage == -1 && anlagebetrag != 0)
        z[11] = zeile({}, QString::number(t.J) + QStringLiteral(" ohne:"),
                      QString::number(t.J + 1) + QStringLiteral(" mit:"));
    else if (s.FolgejahrAbfrage == -1)
        z[11] = zeile({}, QString::number(t.J) + QStringLiteral(":"),
                      QString::number(t.J + 1) + QStringLiteral(":"));
    else
        z[11] = zeile({}, QStringLiteral("vorher: ohne"), QStringLiteral("nachher: mit"));
    z[12] = anlagebetrag != 0
                ? zeile({}, QStringLiteral("Entgeltumwandlung"), QStringLiteral("Entgeltumwandlung"))
                : QStringLiteral(" ");
    if (e.VWLEnthalten != 0)
        z[13] = zeile(QStringLiteral("Bruttoentgelt"), BruttoEinkommen.caption(), fmt(G));
    else
        z[13] = zeile(QStringLiteral("Bruttoentgelt"), fmt(G - VL), fmt(G - VL));
    z[14] = zeile(QStringLiteral("AG-Zuschüsse VWL+BAV"), fmt(VL), fmt(AG + VL)) + Tab;
    // Only the after column has a value. With U 200, AG 20 and VL 40 it is 140 if the VWL are
    // dissolved and 180 if not.
    z[15] = zeile(QStringLiteral("Entgeltumwandlung"), {}, fmt(t.U - AG - aufloesung * VL));
    const double enthalten = double(e.VWLEnthalten) * VL;
    const double frei = e.SteuerfreiBetrag.toDouble();
    z[16] = zeile(QStringLiteral("Steuerbrutto"), fmt(G + enthalten - frei),
                  fmt(G - t.U + enthalten + AG - frei)) +
            CRLF;
    // The flat tax row is requested for each route here, unlike in the printout. The ten rows fill
    // slots 17 to 26.
    const auto abzuege = abzugsreihen(zeile, t, true);
    std::copy(abzuege.begin(), abzuege.end(), z.begin() + 17);
    // A value other than 0 keeps the VWL beside the BAV. With 0 the after column shows no VWL, and
    // VL is added to the employer's part of the BAV.
    if (v.OhneVWLAufloesung != 0) {
        z[27] = zeile(QStringLiteral("VWL gesamt"), VWL[0].caption(), VWL[1].caption());
        z[28] = zeile(QStringLiteral("VWL AG-Zuschuss"), fmt(VL), fmt(VL));
        z[29] = zeile(QStringLiteral("BAV gesamt"), fmt(0.0), SonstigZuegli[1].caption());
        z[30] = zeile(QStringLiteral("BAV AG-Zuschuss"), fmt(0.0), fmt(AG)) + CRLF;
    } else {
        z[27] = zeile(QStringLiteral("VWL gesamt"), VWL[0].caption(), fmt(0.0));
        z[28] = zeile(QStringLiteral("VWL AG-Zuschuss"), fmt(VL), fmt(0.0));
        z[29] = zeile(QStringLiteral("BAV gesamt"), fmt(0.0), SonstigZuegli[1].caption());
        z[30] = zeile(QStringLiteral("BAV AG-Anteil"), fmt(0.0), fmt(AG + VL)) + CRLF;
    }
    z[31] = zeile(arbeitgeber ? QStringLiteral("Personalkosten") : QStringLiteral("Nettoauszahlung"),
                  NettoE[0].caption(), NettoE[1].caption()) +
            CRLF;
    if (arbeitgeber) {
        z[32] = QString();
        // Only a rise in staff costs gets a plus sign; the caption of a fall or of zero is taken
        // over as it is.
        const QString plus = betrag(Effektiv[1]) > Currency{} ? QStringLiteral("+") : QString();
        z[33] = zeile(QStringLiteral("Personalkostenänderung durch Versorgung"), {},
                      plus + Effektiv[1].caption());
    } else {
        z[32] = zeile(QStringLiteral("Ersparnis an Steuern und SV-Abgaben"), {}, NettoMehr[1].caption());
        z[33] =
            zeile(QStringLiteral("Nettoaufwand für Versorgung"), {}, rules::Feld24(Effektiv[1].caption()));
    }

    QString gkvZeile;
    // Rates are compared here only for years before 2009. From 2009 the text stays empty, and if
    // the change of insurer was asked for, the loop below adds an empty line in its place.
    if (s.GKVAbfrage != 0 && g.Rechenjahr < rules::jahr2009) {
        const bool sonderbeitrag = rules::abMonat(rules::jahr2005, 7);
        gkvZeile = zeile(sonderbeitrag ? QStringLiteral("GKV-Satz (+0,9%)") : QStringLiteral("GKV-Satz"),
                         str(bw.KVSatz) + QStringLiteral(" %"), str(v.KVSatzNeu) + QStringLiteral(" %"));
    }
    QString text;
    // Slots 0 to 12 end with the column headings, so the row with the insurer's rates can be put
    // in before the gross row.
    for (int n = 0; n <= 12; ++n)
        text += z[std::size_t(n)] + CRLF;
    if (s.GKVAbfrage != 0) text += gkvZeile + CRLF;
    for (int n = 13; n <= 33; ++n)
        text += z[std::size_t(n)] + CRLF;
    // Assigned in one step at the end, so Tabellentext keeps its previous content until the new
    // text is complete.
    Tabellentext = text;
}

} // namespace comparisons
