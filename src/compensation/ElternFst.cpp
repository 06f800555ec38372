/*
 * Explains, step by step, how the monthly parental benefit arises before and after the conversion.
 * The constructor sets up the table and the captions that hold for any year; formLoad adds those
 * that depend on the calculation year and the figures. Nothing is computed here: the amounts come
 * ready-made from the shared record leistungsvergleich(), so LeistungsVergleichBerechnen must have
 * filled it before formLoad runs.
 */
#include "compensation/ElternFst.h"

#include "compensation/LeistungsVergleich.h"
#include "platform/Numbers.h"
#include "rules/Betragstexte.h"
#include "rules/Grundwerte.h"
#include "rules/Jahrescodes.h"
#include "rules/Leistungsregeln.h"

namespace compensation {

namespace {

const QString TextA = QStringLiteral(
    "Es wird davon ausgegangen, dass das Nettoentgelt der letzten 12 Monate (vor Mutterschutzzeit) dem "
    "eingegebenen Betrag entspricht. Davon wird ein zwölftel der Werbungskostenpauschale abgezogen. Vom sich "
    "ergebenden Wert beträgt das Elterngeld 67%, maximal 1.800 €. Unter 1000 € wird der prozentuale Anteil "
    "angehoben. Mehrlingszulage und Geschwisterbonus werden nicht berücksichtigt!");

const QString TextB = QStringLiteral(
    "Näherungsweise Berechnung: Es wird davon ausgegangen, dass das Nettoentgelt der letzten 12 Monate (vor "
    "Mutterschutzzeit) dem eingegebenen Betrag entspricht. Davon wird ein zwölftel der "
    "Werbungskostenpauschale abgezogen. Vom sich ergebenden Wert beträgt das Elterngeld 65%, maximal "
    "1.800 €. Unter 1000 € wird der prozentuale Anteil auf bis zu 100% angehoben. Zwischen 1200 und 1000 "
    "beträgt er 67%. Von 1200 bis 1240 sinkt er auf 65%. Mehrlingszulage und Geschwisterbonus werden nicht "
    "berücksichtigt!");

} // namespace

ElternFst::ElternFst(QWidget* parent)
    : Leistungsfenster(QStringLiteral("Elterngeld"), 5460, QStringLiteral("&Schließen"), parent) {
    Label1.setCaption(QStringLiteral("Berechnung des Anspruchs auf Elterngeld"));
    // Five rows, 0 to 4. Rows 1 and 2 get their captions in formLoad because these contain amounts
    // of the year. The 5 in the textPlatzieren call below has to match.
    tabelleAnlegen(5);
    Label2[0].setCaption(QStringLiteral("Monatsnettoeinkommen"));
    Label2[3].setCaption(QStringLiteral("Ersatzrate"));
    Label2[4].setCaption(QStringLiteral("monatliches Elterngeld"));
    textPlatzieren(ErsteZeile + 5 * Zeilenhoehe + 150);
}

void ElternFst::formLoad() {
    // The year's allowance and income limit, as the computation uses them.
    const std::int16_t jahr = rules::grundwerte().Rechenjahr;
    const double abzug = rules::ElterngeldWKAbzug(jahr);
    const double grenze = rules::ElterngeldBasisGrenze(jahr);
    Label2[1].setCaption(QStringLiteral("abzüglich ") + platform::formatFixed(abzug, 2, false) +
                         QStringLiteral(" € (WK-Pauschale)"));
    Label2[2].setCaption(QStringLiteral("und Begrenzung auf max. ") + platform::str(grenze) +
                         QStringLiteral(" €"));
    // From 2011 on the text describes the rate falling to 65%, before that the flat 67%.
    Label5.setCaption(jahr >= rules::jahr2011 ? TextB : TextA);

    const auto& v = leistungsvergleich();
    // The first argument counts the value pairs, the second names the row. They part after row 0,
    // since row 1 carries its deduction in the caption and has no values.
    wertSetzen(0, 0, rules::BetragFormat(v.ElternNettoVorher), rules::BetragFormat(v.ElternNettoNachher));
    // This base already has the allowance of row 1 taken off and the limit of row 2 applied.
    wertSetzen(1, 2, rules::BetragFormat(v.ElternBasisVorher), rules::BetragFormat(v.ElternBasisNachher));
    wertSetzen(2, 3, ErsatzrateText(v.ElternErsatzrateVorher), ErsatzrateText(v.ElternErsatzrateNachher));
    // The benefit is clamped to a minimum and a maximum amount, so it need not equal base times
    // rate.
    wertSetzen(3, 4, rules::BetragFormat(v.ElterngeldVorher), rules::BetragFormat(v.ElterngeldNachher));
    groesseSetzen();
}

} // namespace compensation
