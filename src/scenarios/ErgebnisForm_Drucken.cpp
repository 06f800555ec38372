// The one-page results printout: heading, case data, the table in fixed-width
// columns, chart and logo, how the payment is made up, fine print and footer.
#include "scenarios/ErgebnisForm.h"

#include "analysis/Analysewerte.h"
#include "analysis/Verdienst.h"
#include "engine/Lohnwerte.h"
#include "platform/Numbers.h"
#include "platform/Printer.h"
#include "rules/Beitraege.h"
#include "rules/Betragstexte.h"
#include "rules/Grundwerte.h"
#include "scenarios/Druckteile.h"
#include "scenarios/Szenarioergebnisse.h"
#include "scenarios/cafe.h"

namespace scenarios {

using namespace platform;
using rules::BetragFormat;
using rules::Feld14;
using rules::Feld28;

namespace {
const QString CRLF = QStringLiteral("\r\n");

// The health-insurance line of the results printout.
QString KVDruckzeile(const QString& status) {
    const auto& f = analysis::falleingaben();
    if (f.Berufsstatus >= 2)
        return f.Falljahr <= 109 ? QStringLiteral("nicht SV-pflichtig") + status
                                 : QStringLiteral("nicht SV-pfl., priv. KV (Grundsicherung): ") +
                                       BetragFormat(f.FallPKPVBeitrag);
    if (f.FallPrivatKV != 0)
        return f.Falljahr <= 109
                   ? QStringLiteral("privat krankenversichert")
                   : QStringLiteral("priv. KV (Grundsicherung): ") + BetragFormat(f.FallPKPVBeitrag);
    return GKVSatzzeile(f, QStringLiteral("Krankenvers.-Satz: "));
}
} // namespace

void ErgebnisForm::XVKDrucken() {
    const platform::Printout ausdruck(this, QStringLiteral("Ergebnis"));
    if (!ausdruck.confirmed()) return;
    PrinterCanvas& p = printer();
    const auto& f = analysis::falleingaben();
    const auto& x = analysis::xvkEinstellungen();
    try {
        analysis::Verdienst* v =
            windows().isLoaded<analysis::Verdienst>() ? &form<analysis::Verdienst>() : nullptr;
        const bool mitGrafik = grafikSichtbar();
        const bool agSicht = Command1[3].tag() == QStringLiteral("0");
        std::array<QString, 38> z;
        z[0] = Druckkopfzeile();
        z[1] = QStringLiteral("Durchführungsweg: ") + Label16.caption() + CRLF + CRLF + CRLF;
        z[2] = QStringLiteral("Beispiel für: ") + KundenName.caption();
        z[3] = (f.Kirchensteuerpflicht == 1 ? QStringLiteral("Kirchensteuerpflichtig, ")
                                            : QStringLiteral("Nicht kirchensteuerpflichtig, ")) +
               Bundland.caption();
        z[4] = KVDruckzeile(v ? v->StatusCash.text() : QString());
        z[5] = StKlasse.caption();
        const double gv = engine::lohneingaben().GeldvorteilWert.toDouble();
        if (f.SteuerfreieBezuege > Currency{})
            z[6] = QStringLiteral("Enthaltene steuerfreie Zuschläge: ") + BetragFormat(f.SteuerfreieBezuege);
        if (gv > 0) z[6] += QStringLiteral("; zusätzlich geldwerter Vorteil: ") + BetragFormat(gv);
        z[7] = f.MonatsFreibetrag > Currency{}
                   ? QStringLiteral("Monatlicher Steuerfreibetrag: ") + BetragFormat(f.MonatsFreibetrag)
                   : QStringLiteral(" ");
        z[8] = QStringLiteral("Berechnet für: ") + MonatStaff.caption();
        if (f.AltBAVBetrag > Currency{}) {
            z[9] = QStringLiteral("Es besteht ") + (v ? v->Combo3.text() : QString()) +
                   QStringLiteral(" über ") + BetragFormat(f.AltBAVBetrag);
            if (f.AltBAVZuschuss > Currency{})
                z[9] += QStringLiteral(" (davon AG-Zuschuss von ") + BetragFormat(f.AltBAVZuschuss) +
                        QStringLiteral(")");
        }
        z[9] += CRLF;
        const QString zwei = QStringLiteral("  ");
        const QString leer = QStringLiteral(" ");
        if (mitGrafik) {
            z[10] = Feld28(zwei) + Feld14(QStringLiteral("bisher")) + Feld14(leer) + Feld14(leer) +
                    Feld14(QStringLiteral("neu"));
            z[11] = Feld28(zwei) + Feld14(leer) + Feld14(leer) + Feld14(leer) + Feld14(leer) + CRLF;
        } else {
            z[10] = Feld28(zwei) + Feld14(QStringLiteral("bisher")) + Feld14(QStringLiteral("VWL-AG")) +
                    Feld14(QStringLiteral("VWL ganz")) + Feld14(QStringLiteral("AN-Verz. +"));
            z[11] = Feld28(zwei) + Feld14(leer) + Feld14(QStringLiteral("verwendet")) +
                    Feld14(QStringLiteral("verwendet")) + Feld14(QStringLiteral("AG-Zuschuss")) + CRLF;
        }
        for (int i = 0; i < 20; ++i) {
            z[std::size_t(12 + i)] = Feld28(Label1[i].caption()) + Feld14(Label2[i].caption()) +
                                     Feld14(mitGrafik ? leer : Label3[i].caption()) +
                                     Feld14(mitGrafik ? leer : Label4[i].caption()) +
                                     Feld14(Label5[i].caption());
        }
        for (int n : {13, 17, 20, 28, 31})
            z[std::size_t(n)] += CRLF;
        z[32] = Feld28(LabelVerz.caption()) + Feld14(zwei) + Feld14(zwei) + Feld14(zwei) +
                Feld14(NettVerzi.caption()) + CRLF + CRLF;

        DruckAnfang(p, z[0], z[1]);
        auto zeile = [&p](const QString& text, double xmm = 25) { Druckzeile(p, text, xmm); };
        if (agSicht) zeile(QStringLiteral("Personalkostenübersicht"), 70);
        // The chart is drawn onto the page: the user's clipboard stays as it is.
        if (mitGrafik) p.paintPicture(Grafikbild(QSize(638, 1270)), 107, 80, 54, 107.5);
        LogoDrucken(p, Logobild, ergebniswerte().LogoVerhaeltnis);
        Druckschrift(p, QStringLiteral("Arial"), 11, false);
        for (int n = 2; n <= 9; ++n)
            zeile(z[std::size_t(n)]);
        Druckschrift(p, QStringLiteral("Courier New"), 9, true);
        for (int n = 10; n <= 32; ++n)
            zeile(z[std::size_t(n)]);

        z[0] = QStringLiteral("Gesamtbetrag der Zahlung: ") + Label2[20].caption();
        z[1] = QStringLiteral("Dieser Betrag setzt sich zusammen aus:");
        z[2] = QStringLiteral("AG-Anteil von ") + Label3[20].caption();
        z[3] = QStringLiteral("davon ") + BeiVWLAG.caption() +
               QStringLiteral(" aus AG-Anteil an VWL, sowie einem freiwilligen AG-Zuschuss von ") +
               BeiAGZusch.caption();
        z[4] = QStringLiteral("AN-Anteil von ") + Label4[20].caption();
        const QString netto = NettVerzi.caption();
        const bool minus = netto.startsWith(u'-');
        if (!agSicht)
            z[5] = minus ? QStringLiteral("Der Arbeitnehmer leistet einen Nettoverzicht von: ") + netto
                         : QStringLiteral("Der Arbeitnehmer hat einen Nettozuwachs von: +") + netto;
        else
            z[5] = minus ? QStringLiteral("Die Personalkosten verändern sich um: ") + netto
                         : QStringLiteral("Die Personalkosten erhöhen sich um: +") + netto;
        Druckschrift(p, QStringLiteral("Arial"), 10, false);
        for (int n = 0; n <= 5; ++n)
            zeile(z[std::size_t(n)]);
        p.setFontSize(x.Kleinschriftgrad > 0 ? x.Kleinschriftgrad : 6);
        DruckSchluss(p, x.Kleingedrucktes);
    } catch (...) {
        DruckjobAbbrechen(p, std::current_exception());
    }
}

} // namespace scenarios
