// The one-page results printout: heading, case data, the table in fixed-width
// columns, chart and logo, how the payment is made up, fine print and footer.
#include "scenarios/ErgebnisForm.h"

#include "analysis/Analysewerte.h"
#include "analysis/Rahmenfenster.h"
#include "analysis/Verdienst.h"
#include "engine/Lohnwerte.h"
#include "platform/Errors.h"
#include "platform/EventLoop.h"
#include "platform/MousePointer.h"
#include "platform/Numbers.h"
#include "platform/Printer.h"

#include <QLocale>
#include "rules/Betragstexte.h"
#include "rules/Drucken.h"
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
}

QString Druckkopfzeile() {
    const auto& x = analysis::xvkEinstellungen();
    return x.Druckueberschrift.isEmpty() ? analysis::programmwerte().Programmtitel : x.Druckueberschrift;
}

QString Druckfusszeile() {
    return QLocale(QLocale::German).toString(analysis::heute(), QLocale::ShortFormat) + QStringLiteral("     ") +
           analysis::Versionstext() + QStringLiteral("    ") + analysis::xvkEinstellungen().Firmenzeile;
}

void LogoDrucken(PrinterCanvas& p, const QImage& logo, float verhaeltnis) {
    const auto& x = analysis::xvkEinstellungen();
    if (x.Logodatei.isEmpty() || x.LogoDruckAn != 1 || logo.isNull() || verhaeltnis <= 0) return;
    const double s = x.LogoMaximum == 0 ? 1 : x.LogoMaximum;
    const double r = verhaeltnis;
    // The right edge at 185 mm, the top at 20 mm.
    if (r > 1)
        p.paintPicture(logo, 185 - s / r, 20, s / r, s);
    else
        p.paintPicture(logo, 185 - s, 20, s, s * r);
}

void DruckjobAbbrechen(PrinterCanvas& p, const std::exception_ptr& fehler) {
    setHourglass(false);
    try {
        std::rethrow_exception(fehler);
    } catch (const RuntimeError& f) {
        rules::DruckfehlerMelden(f);
    } catch (const std::exception& f) {
        rules::DruckfehlerMelden(0, QString::fromLocal8Bit(f.what()));
    } catch (...) {
        rules::DruckfehlerMelden(0, QString());
    }
    skipOnError([&] { p.killDoc(); });
}

namespace {
// The health-insurance line of the results printout.
QString KVDruckzeile(const QString& status) {
    const auto& f = analysis::falleingaben();
    if (f.Berufsstatus >= 2)
        return f.Falljahr <= 109 ? QStringLiteral("nicht SV-pflichtig") + status
                                 : QStringLiteral("nicht SV-pfl., priv. KV (Grundsicherung): ") +
                                       BetragFormat(f.FallPKPVBeitrag);
    if (f.FallPrivatKV != 0)
        return f.Falljahr <= 109 ? QStringLiteral("privat krankenversichert")
                                 : QStringLiteral("priv. KV (Grundsicherung): ") + BetragFormat(f.FallPKPVBeitrag);
    const QString satz = QStringLiteral("Krankenvers.-Satz: ") + formatFixed(double(f.FallKVSatz), 1, false);
    if (f.Falljahr < 115) return satz + QStringLiteral("%+0,9%");
    QString t = satz + QStringLiteral("%+") + str(f.FallKVZusatz) + QStringLiteral("%");
    if (f.Falljahr >= 123) {
        if (f.PVKinderlosSatz > 0)
            t += QStringLiteral("   PV-AN +") + str(f.PVKinderlosSatz) + QStringLiteral("%");
        else if (f.PVKinderlosSatz < 0)
            t += QStringLiteral("   PV-AN ") + str(f.PVKinderlosSatz) + QStringLiteral("%");
    }
    return t;
}
} // namespace

void ErgebnisForm::XVKDrucken() {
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
        const double gv = engine::lohneingaben().GeldvorteilWert;
        if (f.SteuerfreieBezuege > Currency{})
            z[6] = QStringLiteral("Enthaltene steuerfreie Zuschläge: ") + BetragFormat(f.SteuerfreieBezuege);
        if (gv > 0) z[6] += QStringLiteral("; zusätzlich geldwerter Vorteil: ") + BetragFormat(gv);
        z[7] = f.MonatsFreibetrag > Currency{}
                   ? QStringLiteral("Monatlicher Steuerfreibetrag: ") + BetragFormat(f.MonatsFreibetrag)
                   : QStringLiteral(" ");
        z[8] = QStringLiteral("Berechnet für: ") + MonatStaff.caption();
        if (f.AltBAVBetrag > Currency{}) {
            z[9] = QStringLiteral("Es besteht ") + (v ? v->Combo3.text() : QString()) + QStringLiteral(" über ") +
                   BetragFormat(f.AltBAVBetrag);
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
                                     Feld14(mitGrafik ? leer : Label4[i].caption()) + Feld14(Label5[i].caption());
        }
        for (int n : {13, 17, 20, 28, 31})
            z[std::size_t(n)] += CRLF;
        z[32] = Feld28(LabelVerz.caption()) + Feld14(zwei) + Feld14(zwei) + Feld14(zwei) +
                Feld14(NettVerzi.caption()) + CRLF + CRLF;

        doEvents();
        p.setScaleMode(ScaleMode::Millimeters);
        setHourglass(true);
        auto zeile = [&p](const QString& text, double xmm = 25) {
            p.setCurrentX(xmm);
            p.print(text);
        };
        p.setFontName(QStringLiteral("Arial"));
        p.setFontSize(4);
        p.setFontBold(false);
        p.setCurrentX(25);
        p.setCurrentY(30);
        p.print();
        p.setFontSize(12);
        p.setFontBold(true);
        p.setCurrentX(25);
        p.setCurrentY(20);
        zeile(z[0]);
        zeile(z[1]);
        if (agSicht) zeile(QStringLiteral("Personalkostenübersicht"), 70);
        // The chart is drawn onto the page: the user's clipboard stays as it is.
        if (mitGrafik) p.paintPicture(Grafikbild(QSize(638, 1270)), 107, 80, 54, 107.5);
        LogoDrucken(p, Logobild, ergebniswerte().LogoVerhaeltnis);
        p.setFontSize(11);
        p.setFontBold(false);
        for (int n = 2; n <= 9; ++n)
            zeile(z[std::size_t(n)]);
        p.setFontName(QStringLiteral("Courier New"));
        p.setFontSize(9);
        p.setFontBold(true);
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
        p.setFontName(QStringLiteral("Arial"));
        p.setFontSize(10);
        p.setFontBold(false);
        for (int n = 0; n <= 5; ++n)
            zeile(z[std::size_t(n)]);

        p.setFontSize(x.Kleinschriftgrad > 0 ? x.Kleinschriftgrad : 6);
        rules::TextblockDrucken(x.Kleingedrucktes, 25, 230, -20, 0, false, rules::AusrichtungLinks);
        zeile(QStringLiteral(" "));
        zeile(QStringLiteral(" ") + CRLF + CRLF + CRLF);
        zeile(Druckfusszeile());
        setHourglass(false);
        p.endDoc();
        doEvents();
    } catch (...) {
        DruckjobAbbrechen(p, std::current_exception());
    }
}

} // namespace scenarios
