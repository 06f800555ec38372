/*
 * Turns the current case into header texts and enlarges a window to a zoom step. Kundenzeile reads
 * the input window; the other text functions read the shared analysis and rules values anew at
 * each call, so a text matches those values only as they stood then. Vergroessern resizes the
 * caller's window through a scaler the caller keeps.
 */
#include "scenarios/Fallkopf.h"

#include "analysis/Analysewerte.h"
#include "analysis/Verdienst.h"
#include "platform/Numbers.h"
#include "platform/Windows.h"
#include "platform/Zoom.h"
#include "rules/Betragstexte.h"
#include "rules/Grundwerte.h"
#include "rules/Hilfsroutinen.h"
#include "rules/Lohnsteuer.h"
#include "rules/Rechenjahr.h"

namespace scenarios {

using namespace platform;

QString Kundenzeile(const analysis::Verdienst& eingabe) {
    return eingabe.Combo4.text() + QStringLiteral(" ") + eingabe.KundenName.text();
}

QString Bundeslandname(const QString& bisher) {
    const auto& je = rules::jahreseingaben();
    const auto& laender = rules::hilfswerte().Bundeslaender;
    // With Rechtskreis 0 the list position lies six further on: Landnummer 2 reads entry 8,
    // otherwise entry 2.
    const int i = je.Rechtskreis == 0 ? je.Landnummer + 6 : je.Landnummer;
    return i >= 0 && i < laender.size() ? laender[i] : bisher;
}

QString Steuerklassentext() {
    const auto& f = analysis::falleingaben();
    if (rules::steuerwerte().FaktorKlasse4 >= 1 || f.FallStKlasse != 4)
        return QStringLiteral("Steuerklasse: ") + QString::number(f.FallStKlasse) + QStringLiteral("/") +
               str(f.FallKinderFB);
    return QStringLiteral("St.-Klasse: ") + QString::number(f.FallStKlasse) + QStringLiteral("/") +
           formatFixed(f.FallFaktor, 3, false) + QStringLiteral("/") + str(f.FallKinderFB);
}

QString AltBAVBetragstext() {
    const auto& f = analysis::falleingaben();
    QString t = rules::BetragFormat(f.AltBAVBetrag);
    if (f.AltBAVZuschuss > Currency{})
        t += QStringLiteral(" incl. ") + rules::BetragFormat(f.AltBAVZuschuss) + QStringLiteral(" AG-Z.");
    return t;
}

QString Monatstext() {
    const auto& g = rules::grundwerte();
    return rules::Monatsname(g.Rechenmonat) + QStringLiteral(" - ") + QString::number(g.Rechenjahr + 1900);
}

int Vergroessern(Form& fenster, std::unique_ptr<ResizeScaler>& scaler, int designhoehe) {
    const auto& pw = analysis::programmwerte();
    if (pw.Fenstergross != -1) return 0;
    int stufe = pw.Zoomstufe;
    // Step 0 still enlarges by 1.25. With a design height of 8000 and a screen of 15000, step 3
    // needs 16000 and drops to step 2, which needs 14000.
    for (int k = 0; k < 3; ++k)
        if (stufe > 0 && float((stufe + 5) / 4.0 * designhoehe) > float(analysis::bildschirmHoeheTwips()))
            --stufe;
    if (!scaler) scaler = std::make_unique<ResizeScaler>(fenster);
    scaler->setEnabled(true);
    const double f = (stufe + 5) / 4.0;
    // Only the inner width is scaled and the border is added unscaled: 4000 inside 4120 at 1.25
    // gives 5120.
    fenster.setWidth(int(f * fenster.scaleWidth() + (fenster.width() - fenster.scaleWidth()) + 0.5));
    fenster.setHeight(int(f * fenster.scaleHeight() + (fenster.height() - fenster.scaleHeight()) + 0.5));
    scaler->setEnabled(false);
    return stufe;
}

} // namespace scenarios
