/*
 * Fills the shared explanation window with two fixed texts, one on how the BAV pension is
 * estimated and a bold one on how far the estimate can be off; it creates no table, so the column
 * headers stay hidden.
 */
#include "compensation/RentenFenster.h"

namespace compensation {

RentenFenster::RentenFenster(QWidget* parent)
    : Leistungsfenster(QStringLiteral("BAV-Rente"), 3690, QStringLiteral("&Schließen"), parent) {
    Label1.setCaption(QStringLiteral("Berechnung der BAV-Rente"));
    Label5.setCaption(QStringLiteral(
        "Die BAV-Rente wird auf der Basis des angesparten Kapitals berechnet. Berücksichtigt wird dabei die "
        "statistische Lebenserwartung, die auf der Basis der Sterbetafel für Deutschland auch das Geschlecht "
        "berücksichtigt. Es werden Kosten in Höhe von 1,5% der Rente im Rentenbezug angenommen sowie eine "
        "vorschüssige Rentenzahlung. Eine Garantiezeit oder Todesfallleistung werden nicht beachtet."));
    Label5.move(Rand, 600, scaleWidth() - 2 * Rand, 1260);
    Label2.setWordWrap(true);
    Label2.setCaption(QStringLiteral("Die hier dargestellten Werte sind eine Hochrechnung, die mit einer "
                                     "Abweichung von etwa 1% oder mehr behaftet ist! Verbindlich sind allein "
                                     "die Angaben des Versicherers!"));
    Label2.setFontBold(true);
    // The text above ends at 600 + 1260 = 1860, which leaves a gap of 60.
    Label2.move(Rand, 1920, scaleWidth() - 2 * Rand, 660);
}

// Runs after the constructor has placed both texts, so the enlargement takes them in.
void RentenFenster::formLoad() {
    groesseSetzen();
}

} // namespace compensation
