/*
 * Sets the unemployment benefit before the conversion beside the benefit after it, from the daily
 * assessment pay down to the monthly payment. The constructor lays out nine captioned rows and a
 * note below them. formLoad then reads the pairs of figures from leistungsvergleich(), formats
 * them and fits the window size. Apart from the month's amount the benefit is not calculated here,
 * so that record has to be filled before the window loads.
 */
#include "compensation/ALGZeigfenster.h"

#include "analysis/Analysewerte.h"
#include "compensation/LeistungsVergleich.h"
#include "rules/Betragstexte.h"
#include "rules/Grundwerte.h"
#include "rules/Leistungsregeln.h"

namespace compensation {

using rules::BetragFormat;

ALGZeigfenster::ALGZeigfenster(QWidget* parent)
    : Leistungsfenster(QStringLiteral("Arbeitslosengeld I"), 5895, QStringLiteral("&Schließen"), parent) {
    Label1.setCaption(QStringLiteral("Berechnung des Anspruchs auf Arbeitslosengeld I"));
    // The row count 9 comes back in the caption loop and in the position of the note, so a new row
    // changes all of them.
    tabelleAnlegen(9);
    const QString zeilen[] = {
        QStringLiteral("SV-pflichtiges Monatseinkommen"),
        QStringLiteral("tägliches Bemessungsentgelt"),
        QStringLiteral("SV-Pauschale 21%"),
        QStringLiteral("Lohnsteuer lt. Tagestabelle"),
        QStringLiteral("Solizuschlag lt. Tagestabelle"),
        QStringLiteral("tägliches Leistungsentgelt"),
        QStringLiteral("davon "),
        QStringLiteral("täglicher Zahlbetrag"),
        QStringLiteral("monatlicher Zahlbetrag (immer 30 Tage)"),
    };
    for (int i = 0; i < 9; ++i)
        Label2[i].setCaption(zeilen[i]);
    Label5.setCaption(QStringLiteral(
        "Es wird davon ausgegangen, dass das sozialversicherungspflichtige Entgelt der letzten 12 Monate dem "
        "zwölffachen des eingegebenen Betrages entspricht. Das tägliche Bemessungsentgelt ergilbt sich dann "
        "als 365tel."));
    textPlatzieren(ErsteZeile + 9 * Zeilenhoehe + 150);
}

void ALGZeigfenster::formLoad() {
    const auto& v = leistungsvergleich();
    // The flat deduction of the calculation year (20 % from 2019).
    const float pauschale = rules::ALGSVPauschale(rules::grundwerte().Rechenjahr);
    // Replaces the caption preset in the constructor; a rate of 0.20 gives 20%.
    Label2[2].setCaption(QStringLiteral("SV-Pauschale %1%").arg(qRound(pauschale * 100)));
    // wert numbers the value pairs, z the rows. They part at row 6, which has a caption without
    // figures: value 6 stands in row 7.
    const auto zeile = [&](int wert, int z, platform::Currency vorher, platform::Currency nachher) {
        wertSetzen(wert, z, BetragFormat(vorher), BetragFormat(nachher));
    };
    zeile(0, 0, v.SVEntgeltVorher, v.SVEntgeltNachher);
    zeile(1, 1, v.ALGBemessungVorher, v.ALGBemessungNachher);
    zeile(2, 2, v.ALGPauschaleVorher, v.ALGPauschaleNachher);
    zeile(3, 3, v.ALGLohnsteuerVorher, v.ALGLohnsteuerNachher);
    zeile(4, 4, v.ALGSoliVorher, v.ALGSoliNachher);
    zeile(5, 5, v.ALGLeistungsentgeltVorher, v.ALGLeistungsentgeltNachher);
    // Appended to the caption "davon ", so loading the same window twice would repeat the
    // percentage.
    Label2[6].setCaption(Label2[6].caption() + (analysis::falleingaben().FallKinderFB > 0
                                                    ? QStringLiteral(" 67% (mit Kindern)")
                                                    : QStringLiteral(" 60% (ohne Kinder)")));
    zeile(6, 7, v.ALGTagVorher, v.ALGTagNachher);
    zeile(7, 8, v.ALGTagVorher * 30, v.ALGTagNachher * 30);
    groesseSetzen();
}

} // namespace compensation
