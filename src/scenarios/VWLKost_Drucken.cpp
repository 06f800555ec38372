// The VWL cost printout: the comparison with and without VWL in the view the
// window shows, with its explanation, fine print and footer, on one page.
#include "scenarios/VWLKost.h"

#include "analysis/Analysewerte.h"
#include "analysis/Verdienst.h"
#include "platform/EventLoop.h"
#include "platform/MousePointer.h"
#include "platform/Numbers.h"
#include "platform/Printer.h"
#include "rules/Betragstexte.h"
#include "rules/Drucken.h"
#include "scenarios/Druckteile.h"
#include "scenarios/ErgebnisForm.h"
#include "scenarios/Szenarioergebnisse.h"

namespace scenarios {

using namespace platform;
using rules::BetragFormat;
using rules::Feld14;
using rules::Feld28;

namespace {
// The health line of the VWL cost printout: the rates the calculation used.
QString VWLKostKVZeile(int statusIndex, const QString& status) {
    const auto& f = analysis::falleingaben();
    // From status index 2 on, the line holds only the status text; neither the insurance kind nor
    // a rate is looked at.
    if (statusIndex >= 2) return QStringLiteral("Nicht SV-pflichtig, ") + status;
    QString kv;
    // The case year picks the wording in both branches. A private insurance shows no amount up to
    // year 109 and appends FallPKPVBeitrag from 110 on. Otherwise year 114 still ends in the fixed
    // 0,9 supplement, while year 115 takes the supplement from FallKVZusatz.
    if (f.FallPrivatKV != 0)
        kv = f.Falljahr <= 109
                 ? QStringLiteral("privat krankenversichert")
                 : QStringLiteral("priv. KV (Grundsicherung): ") + BetragFormat(f.FallPKPVBeitrag);
    else
        kv = QStringLiteral("Krankenvers.-Satz: ") + formatFixed(double(f.FallKVSatz), 1, false) +
             (f.Falljahr < 115 ? QStringLiteral("% +0,9%")
                               : QStringLiteral("% +") + str(f.FallKVZusatz) + QStringLiteral("%"));
    return kv + QStringLiteral(",  ") + status;
}
} // namespace

// Collects the texts in z first and then prints them block by block. The table is copied from the
// captions of Label1, Label2 and Label3, so the labels must already show the view that is to be
// printed.
void VWLKost::KostDrucken() {
    const platform::Printout ausdruck(this, QStringLiteral("VWL-Kosten"));
    // Without a confirmed print job the method ends before it touches the printer canvas.
    if (!ausdruck.confirmed()) return;
    PrinterCanvas& p = printer();
    const QString CRLF = QStringLiteral("\r\n");
    const auto& f = analysis::falleingaben();
    const auto& x = analysis::xvkEinstellungen();
    const auto& m = analysis::modulwerte();
    try {
        // Both windows are fetched only if they are loaded; otherwise the pointer stays null and
        // the lines that depend on it get empty texts instead of values.
        ErgebnisForm* e = windows().isLoaded<ErgebnisForm>() ? &form<ErgebnisForm>() : nullptr;
        analysis::Verdienst* v =
            windows().isLoaded<analysis::Verdienst>() ? &form<analysis::Verdienst>() : nullptr;
        auto ergebnisText = [e](const Label ErgebnisForm::*l) { return e ? (e->*l).caption() : QString(); };
        std::array<QString, 38> z;
        z[0] = Druckkopfzeile();
        z[1] = QStringLiteral("Kosten vermögenswirksamer Leistungen") + CRLF + CRLF + CRLF;
        z[2] = QStringLiteral("Beispiel für: ") + ergebnisText(&ErgebnisForm::KundenName);
        z[3] = (f.Kirchensteuerpflicht == 1 ? QStringLiteral("Kirchensteuerpflichtig, ")
                                            : QStringLiteral("Nicht kirchensteuerpflichtig, ")) +
               ergebnisText(&ErgebnisForm::Bundland);
        // With no Verdienst window the index falls back to 0, so the health line takes the branch
        // with the insurance rates and ends in an empty status.
        z[4] = VWLKostKVZeile(v ? v->StatusCash.listIndex() : 0, v ? v->StatusCash.text() : QString());
        z[5] = ergebnisText(&ErgebnisForm::StKlasse);
        z[6] = QStringLiteral("Enthaltene steuerfreie Zuschläge: ") + BetragFormat(f.SteuerfreieBezuege);
        z[7] = QStringLiteral("Monatlicher Steuerfreibetrag: ") + BetragFormat(f.MonatsFreibetrag);
        z[8] = QStringLiteral("Berechnet für: ") + ergebnisText(&ErgebnisForm::MonatStaff);
        if (f.AltBAVBetrag > Currency{}) {
            z[9] = QStringLiteral("Es besteht ") + (v ? v->Combo3.text() : QString()) +
                   QStringLiteral(" über ") + BetragFormat(f.AltBAVBetrag);
            if (f.AltBAVZuschuss > Currency{})
                z[9] += QStringLiteral(" (davon AG-Zuschuss von ") + BetragFormat(f.AltBAVZuschuss) +
                        QStringLiteral(")");
        }
        // The line break is added even when there is no older pension contract, so the gap before
        // the table stays the same.
        z[9] += CRLF;
        z[10] = Feld28(QStringLiteral("  ")) + Feld14(QStringLiteral("mit")) + Feld14(QStringLiteral("ohne"));
        z[11] = Feld28(QStringLiteral("  ")) + Feld14(QStringLiteral("VWL")) + Feld14(QStringLiteral("VWL")) +
                CRLF;
        // The 16 label rows land in z[12] to z[27], with the column including VWL before the one
        // without.
        for (int i = 0; i < 16; ++i)
            z[std::size_t(12 + i)] =
                Feld28(Label1[i].caption()) + Feld14(Label2[i].caption()) + Feld14(Label3[i].caption());
        z[28] = Feld28(QStringLiteral("  ")) + Feld14(NettVerzi.caption()) + QStringLiteral("  ") +
                LabelVerz.caption() + CRLF + CRLF;
        // Extra breaks split the table into groups: slots 16, 24 and 27 are label rows 4, 12 and
        // 15, each being the slot less 12.
        for (int n : {16, 24, 27})
            z[std::size_t(n)] += CRLF;
        // Head line and title go out here, which frees z[0] and z[1] for the explanation further
        // down.
        DruckAnfang(p, z[0], z[1]);
        auto zeile = [&p](const QString& text, double xmm = 25) { Druckzeile(p, text, xmm); };
        // Only a tag that reads as 0 selects the employer view. An empty or unreadable tag counts
        // as 1 and gives the employee view.
        const bool agSicht = parseNumber(Command1[2].tag()).value_or(1) == 0;
        if (agSicht) zeile(QStringLiteral("Personalkostenvergleich") + CRLF, 70);
        Druckschrift(p, QStringLiteral("Arial"), 11, false);
        if (e) LogoDrucken(p, e->Logobild, ergebniswerte().LogoVerhaeltnis);
        for (int n = 2; n <= 9; ++n)
            zeile(z[std::size_t(n)]);
        // The padded columns need a fixed-pitch font to stay aligned, so the table does not use
        // the Arial of the lines around it.
        Druckschrift(p, QStringLiteral("Courier New"), 10, true);
        for (int n = 10; n <= 28; ++n)
            zeile(z[std::size_t(n)]);

        // The employee's own share is the total less the employer's part: 40 less 13 prints as 27.
        const QString anteil = BetragFormat(m.VWLGesamt - m.VWLAGZuschuss);
        if (agSicht) {
            z[0] = QStringLiteral("Wenn der Arbeitnehmer ") + anteil +
                   QStringLiteral(" als vermögenswirksame Leistung zahlt, und der");
            z[1] = QStringLiteral("Arbeitgeber noch ") + BetragFormat(m.VWLAGZuschuss) +
                   QStringLiteral(" zuschießt, bewirkt dies eine Erhöhung der Personalkosten um ") +
                   KostenDiffText + QStringLiteral(". ");
            // AuszahlungDiff enters with its sign. With a total of 40 and a difference of -34 the
            // sentence names 6. Without an employer subsidy the slot becomes empty, because it
            // still holds the customer line printed earlier.
            z[2] = m.VWLAGZuschuss > Currency{}
                       ? QStringLiteral("Der AG-Zuschuss in Höhe von ") + BetragFormat(m.VWLAGZuschuss) +
                             QStringLiteral(" wirkt sich beim AN nur in Höhe von ") +
                             BetragFormat(m.VWLGesamt + AuszahlungDiff) + QStringLiteral("  aus.")
                       : QString();
        } else {
            z[0] = QStringLiteral("Um den AN-Anteil von ") + anteil +
                   QStringLiteral(" als vermögenswirksame Leistung (zuzüglich ") +
                   BetragFormat(m.VWLAGZuschuss);
            z[1] = QStringLiteral("als AG-Zuschuss) einzahlen zu können, ") + aufbringenSatz();
            // Cleared for the same reason: the loop below prints all three slots in both views.
            z[2].clear();
        }
        Druckschrift(p, QStringLiteral("Arial"), 10, false);
        for (int n = 0; n <= 2; ++n)
            zeile(z[std::size_t(n)]);
        Druckschrift(p, QStringLiteral("Arial"), 8, false);
        DruckSchluss(p, x.Kleingedrucktes);
    } catch (...) {
        // An exception from building or printing the page ends here and is handed on together with
        // the job to be cancelled.
        DruckjobAbbrechen(p, std::current_exception());
    }
}

} // namespace scenarios
