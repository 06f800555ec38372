// The pension route comparisons of the menu "&Berechnungen": one
// contribution through every route, the same from a net waiver, and the
// before/after comparison.
#include "engine/Lohnwerte.h"
#include "netpay_window/Lohn.h"
#include "netpay_window/LohnSteuerung.h"
#include "netpay_window/Lohnstart.h"
#include "netpay_window/Vergleichsergebnisse.h"
#include "netpay_window/Vergleichsfenster.h"
#include "netpay_window/Vergleichslauf.h"
#include "platform/Dialoge.h"
#include "platform/Numbers.h"
#include "platform/Programmzustand.h"
#include "platform/Windows.h"
#include "rules/BAVGrenzen.h"
#include "rules/Grundwerte.h"
#include "rules/Hilfsroutinen.h"
#include "rules/Jahrescodes.h"

namespace netpay_window {

using platform::MsgBox;

void Lohn::mnualterver_Click() {
    auto& e = engine::lohneingaben();
    auto& v = vergleichswerte();
    // The conditions are tested in order and the first refusal ends the command. The comparison
    // mode is set between the two groups, so a refusal from the second group leaves it already
    // changed.
    if (Dezember2015Ablehnen() || Klasse6Ablehnen(platform::vbCritical) ||
        BruttoUeber30000Ablehnen(platform::vbCritical))
        return;
    v.Vergleichsmodus = VergleichsmodusWege;
    if (OhneBruttoAblehnen() || EinmalzahlungAblehnen() || BAVEingetragenAblehnen() ||
        SVBruttoVorgabeAblehnen())
        return;
    e.BAVNurSteuerfrei = 1;
    e.PKPFNurSteuerfrei = 0;

    const std::int16_t y = rules::grundwerte().Rechenjahr;
    const QString wort = Waehrungswort();
    const auto beitrag = ZahlErfragen(
        QStringLiteral("Geben Sie bitte den monatlichen Vorsorgebeitrag in ") + wort +
            QStringLiteral(" ein, für den Sie die Varianten gegenübergestellt haben möchten.\r\rEs gelten "
                           "die momentanen Einstellungen!"),
        QStringLiteral("Zusätzliche Altersvorsorge in ") + wort,
        Festformat(y < rules::ersterEuroJahr ? 200 : 100));
    // An empty or negative answer ends the command; 0 is accepted and compared like any other
    // amount.
    if (!beitrag || *beitrag < 0) {
        e.Serienlauf = 0;
        return;
    }
    const double betrag = *beitrag;
    v.Vergleichsbetrag = betrag;
    // Only whole units are compared: a gross of 500.20 with a contribution of 500.90 passes as 500
    // against 500, while 499.90 against 500 is refused.
    if (platform::Int(e.Bruttowert) < platform::Int(betrag)) {
        MsgBox(QStringLiteral("Keine sinnvolle Berechnung möglich!"), platform::vbExclamation,
               QStringLiteral("Bitte beachten!"));
        return;
    }
    // Both notices only inform; whatever they show, the comparison goes on.
    KVGrenzeHinweis(e.Bruttowert, betrag);
    ZehnProzentHinweis(betrag, e.Bruttowert, QStringLiteral("BAV"), platform::vbInformation);

    // The inputs are captured before the routes are calculated and put back before the result
    // window opens, so the case is as it was entered while the user looks at the comparison.
    const Eingabenstand stand;
    e.Serienlauf = 1;
    // The net must be noted before WegeRechnen, as the starting value the routes are set against.
    v.AusgangsNettoText = NettoE.caption();
    WegeRechnen(betrag, rules::BAVZusatzbetrag(y, true, 0.0));
    stand.zuruecksetzen();

    platform::form<Vergleichsfenster>().anzeigen(Vergleichsansicht::Wege);
    // The inputs are back at their former state, so the comparison does not count as a change,
    // unlike ukasseSuchen, which sets this mark because its contribution stays in the case.
    e.ProfilGeaendert = 0;
    e.Serienlauf = 0;
}

void Lohn::mnugenion_Click() {
    // The mode is set first so that the called calculation already finds it.
    vergleichswerte().Vergleichsmodus = VergleichsmodusWege;
    platform::aufrufen(lohnanbindung().Hochrech_nackig, "Lohnanbindung.Hochrech_nackig");
}

void Lohn::mnuvornach_Click() {
    const auto& g = rules::grundwerte();
    const auto& s = lohnstartwerte();
    const auto& e = engine::lohneingaben();
    // With the following-year option on, the comparison would set 2001 amounts against 2002
    // amounts in another currency, so it is refused. Without the option, 2001 is allowed.
    if (s.FolgejahrAbfrage == -1 && g.Rechenjahr == rules::jahr2001) {
        MsgBox(QStringLiteral("Wegen der Euro-Einführung im Jahr 2002 ist eine Jahreswechselanalyse vom Jahr "
                              "2001 auf 2002 leider nicht möglich!"),
               platform::vbInformation, QStringLiteral("Jahreswechselanalyse nicht möglich!"));
        return;
    }
    if (Dezember2015Ablehnen()) return;
    // The notice names both years: a calculation year of 120 prints 2020 as before and 2021 as
    // after. Cancel ends the command before any comparison value is set. For later years the
    // comparison runs without the notice.
    if (s.FolgejahrAbfrage == -1 && g.Rechenjahr <= rules::jahr2020) {
        const QString text =
            QStringLiteral("Vergleichsmonat ist: ") + rules::Monatsname(g.Rechenmonat) +
            QStringLiteral("\n\nIm Vorher/Nachher-Vergleich werden die Werte von ") +
            QString::number(1900 + g.Rechenjahr) + QStringLiteral("\n (vorher) mit den Werten von ") +
            QString::number(1901 + g.Rechenjahr) +
            QStringLiteral(" (nachher) verglichen!\n\nSie können diese Option wieder ausschalten!\nEntfernen "
                           "Sie dazu das Häkchen im Menü Ansicht bei\nAbfrage für Folgejahr Vorher/Nachher");
        if (MsgBox(text, platform::vbOKCancel | platform::vbInformation,
                   QStringLiteral("Achtung, wichtiger Hinweis! Jahreswechselanalyse!")) != platform::vbOK)
            return;
    }
    // The flag is inverted: 1 keeps the VWL and 0 dissolves them. It stays at 1 when the question
    // is switched off, when there are no VWL or when the answer is no; a no does not stop the
    // comparison.
    std::int16_t ohneAufloesung = 1;
    if (s.VWLAbfrage != 0 && e.VLUeberweisung > platform::Currency{}) {
        const int antwort =
            MsgBox(QStringLiteral(
                       "Möchten Sie die vermögenswirksamen Leistungen\nauflösen und zur Entgeltumwandlung "
                       "bei der\nbetrieblichen Altersvorsorge nutzen?\n\nEin AG-Zuschuss (kann ggf. "
                       "erhöht werden!) mindert den\nUmwandlungsbetrag des Arbeitnehmers am "
                       "Anlagebetrag.\n\nZur Darstellung gleichbleibender Auszahlung,\nvorher den "
                       "Anlagebetrag über Berechnungen/Umwidmung ermitteln!"),
                   platform::vbYesNo | platform::vbInformation,
                   QStringLiteral("Vermögenswirksame Leistungen gefunden!"));
        ohneAufloesung = antwort == platform::vbYes ? 0 : 1;
    }
    // Written on every run, so that the answer from an earlier comparison does not carry over.
    vergleichswerte().OhneVWLAufloesung = ohneAufloesung;
    platform::aufrufen(lohnanbindung().VornachmitVWL, "Lohnanbindung.VornachmitVWL");
}

} // namespace netpay_window
