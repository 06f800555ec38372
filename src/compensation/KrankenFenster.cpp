/*
 * Lists the steps from monthly pay to sick pay paid out, before and after the conversion. The
 * constructor writes the nine fixed captions, and formLoad puts the matching amounts from the
 * shared record leistungsvergleich() beside them, so the comparison must have been computed first.
 */
#include "compensation/KrankenFenster.h"

#include "compensation/LeistungsVergleich.h"
#include "rules/Betragstexte.h"

namespace compensation {

KrankenFenster::KrankenFenster(QWidget* parent)
    : Leistungsfenster(QStringLiteral("Krankengeld"), 5895, QStringLiteral("&Schließen"), parent) {
    Label1.setCaption(QStringLiteral("Berechnung des Anspruchs auf Krankengeld"));
    tabelleAnlegen(9);
    // The order must match the two arrays in formLoad, which are paired with these rows by index
    // alone.
    const QString zeilen[] = {
        QStringLiteral("KV-pflichtiges Monatseinkommen"),
        QStringLiteral("70% vom Bruttoentgelt"),
        QStringLiteral("max. 90% vom Nettoentgelt"),
        QStringLiteral("tägliches Krankengeld in Höhe"),
        QStringLiteral("Rentenversicherung"),
        QStringLiteral("Arbeitslosenversicherung"),
        QStringLiteral("Pflegeversicherung"),
        QStringLiteral("täglicher Zahlbetrag"),
        QStringLiteral("monatlicher Zahlbetrag (immer 30 Tage)"),
    };
    for (int i = 0; i < 9; ++i)
        Label2[i].setCaption(zeilen[i]);
    Label5.setCaption(QStringLiteral(
        "Es wird davon ausgegangen, dass das sozialversicherungspflichtige Entgelt der letzten 3 Monate dem "
        "eingegebenen Betrag entspricht. Das tägliche Bemessungsentgelt ergilbt sich dann als 1/30."));
    textPlatzieren(ErsteZeile + 9 * Zeilenhoehe + 150);
}

void KrankenFenster::formLoad() {
    // For privately insured or SV-free persons the computation sets pay and net to zero, so rows 0
    // to 3 show zero amounts.
    const auto& v = leistungsvergleich();
    // Row 3 less rows 4 to 6 gives row 7: 50.00 - 4.65 - 0.65 - 1.15 = 43.55. The last row
    // multiplies that cent amount, 43.55 x 30 = 1306.50, so it agrees with the daily figure shown.
    const platform::Currency vorher[] = {v.KVEntgeltVorher,   v.KG70ProzentVorher, v.KG90ProzentVorher,
                                         v.KGBruttoTagVorher, v.KGRVAbzugVorher,   v.KGAVAbzugVorher,
                                         v.KGPVAbzugVorher,   v.KGZahlTagVorher,   v.KGZahlTagVorher * 30};
    const platform::Currency nachher[] = {
        v.KVEntgeltNachher,   v.KG70ProzentNachher, v.KG90ProzentNachher,
        v.KGBruttoTagNachher, v.KGRVAbzugNachher,   v.KGAVAbzugNachher,
        v.KGPVAbzugNachher,   v.KGZahlTagNachher,   v.KGZahlTagNachher * 30};
    for (int i = 0; i < 9; ++i)
        wertSetzen(i, i, rules::BetragFormat(vorher[i]), rules::BetragFormat(nachher[i]));
    groesseSetzen();
}

} // namespace compensation
