// The extrapolation from a net waiver to a U-Kasse or LAZ contribution, and
// the conversion of the VWL into a BAV contribution of equal net cost (menu
// "&Berechnungen"). Both leave the contribution they find in the case.
#include "engine/Lohnwerte.h"
#include "netpay_window/Lohn.h"
#include "netpay_window/LohnSteuerung.h"
#include "netpay_window/Lohnstart.h"
#include "netpay_window/Vergleichslauf.h"
#include "platform/Dialoge.h"
#include "platform/EventLoop.h"
#include "platform/Numbers.h"
#include "platform/Programmzustand.h"
#include "rules/BAVGrenzen.h"
#include "rules/Betragstexte.h"
#include "rules/Grundwerte.h"
#include "rules/Hilfsroutinen.h"
#include "rules/Jahrescodes.h"

#include <algorithm>
#include <cmath>

namespace netpay_window {

using platform::MsgBox;
using rules::BetragFormat;

namespace {

// The limit depends only on the calculation year, so the split of a contribution and the "auch
// SV-frei" sentence in ukasseErgebnis rest on the same amount.
double vierProzent() {
    return rules::BAVVierProzentGanz(rules::grundwerte().Rechenjahr);
}

// The conversion's contribution c split by its route: the U-Kasse takes it
// tax-free; the Pensionskasse flat-taxes the part above 4 % before 2005 and
// from 2005 is tax-free up to 4 % plus the top-up; the Pensionsfonds is
// tax-free up to 4 %.
void beitragAufteilen(float c) {
    auto& e = engine::lohneingaben();
    const std::int16_t y = rules::grundwerte().Rechenjahr;
    const double vier = vierProzent();
    // The sign is dropped for the comparison with the limits; the deduction at the end is formed
    // from c itself.
    const double betrag = std::fabs(double(c));
    const double t = std::min(betrag, vier);
    // Cleared on every call because only one branch below fills it. Otherwise the flat-taxed part
    // from an earlier search pass or another route would stay in the case.
    e.PKPauschalteil = {};
    if (e.BAVWeg == 3 && y >= rules::jahr2005) {
        // With a limit of 200 and a top-up of 150, a contribution of 400 gives 350 tax-free; the
        // remaining 50 appear only in the deduction.
        e.SteuerfreiBAV = platform::CCur(std::min(betrag, vier + rules::BAVZusatzbetrag(y, true, 0.0)));
    } else if (e.BAVWeg == 3) {
        // SteuerfreiBAV takes the whole contribution here, and the part above the limit is entered
        // a second time as PKPauschalteil: with a limit of 200, a contribution of 250 gives 250
        // and 50.
        e.SteuerfreiBAV = platform::CCur(betrag);
        e.PKPauschalteil = platform::CCur(double(c) - t);
    } else if (e.BAVWeg == 4) {
        e.SteuerfreiBAV = platform::CCur(t);
    } else {
        e.SteuerfreiBAV = platform::CCur(betrag);
    }
    // The net is charged with the full contribution on every route, however much of it was
    // tax-free. Deductions are held as negative amounts, so 250 becomes -250.
    e.NettoBeAbzuege[1] = platform::CCur(-double(c));
}

} // namespace

// Step 3 of every extrapolation: the case without the contribution, and its checks.
bool Lohn::ukasseStarten() {
    auto& e = engine::lohneingaben();
    // Both contribution fields go to zero before the recalculation, so that NettoWert is the net
    // without any contribution; ukasseSuchen derives its target from it. The checks come later, so
    // a refusal also leaves the fields at zero.
    e.SteuerfreiBAV = {};
    e.NettoBeAbzuege[1] = {};
    Lohnrechnen();
    const QString abbruch = QStringLiteral("Abbruch");
    if (e.Einmalzahlung > platform::Currency{}) {
        MsgBox(QStringLiteral("Bitte für die Hochrechnung eines monatlichen Beitrages die Einmalzahlung auf "
                              "Null setzen!"),
               platform::vbCritical, abbruch);
        e.NettoEinmalAktiv = 0;
        return false;
    }
    // A net of exactly 0 counts as no gross entered, since there would be nothing to extrapolate
    // from.
    if (engine::lohnergebnisse().NettoWert == 0) {
        MsgBox(
            QStringLiteral("Sie müssen ein Bruttoeinkommen angeben,\rauf dessen Basis Sie die Hochrechnung "
                           "durchführen möchten!"),
            platform::vbCritical, abbruch);
        return false;
    }
    // The called check answers true for a refusal, while this method answers true for go ahead,
    // hence the negation.
    return !BruttoUeber30000Ablehnen(platform::vbExclamation);
}

// The net waiver; nothing when the answer is empty, 0 or negative.
std::optional<double> Lohn::ukasseErfragen(int index) {
    // Index 0 asks for the U-Kasse, any other index for the LAZ account; only the wording differs.
    const QString wort = Waehrungswort();
    const QString frage =
        (index == 0
             ? QStringLiteral("Geben Sie bitte den monatlichen Nettobetrag (Lohnverzicht) in ") + wort +
                   QStringLiteral(" ein,\rzu dem Sie die Zahlung in die U-Kasse berechnen möchten!")
             : QStringLiteral("Geben Sie bitte den monatlichen Nettobetrag (Lohnverzicht) in ") + wort +
                   QStringLiteral(" ein, zu dem Sie die\rZahlung auf das LAZ-Konto berechnen möchten!")) +
        QStringLiteral("\r\rEs gelten die momentanen Einstellungen!");
    // The amount passed along with the question is 200 for years before the euro and 100 from the
    // first euro year on.
    const auto w =
        ZahlErfragen(frage, QStringLiteral("Nettolohnverzicht in ") + wort,
                     Festformat(rules::grundwerte().Rechenjahr < rules::ersterEuroJahr ? 200 : 100));
    if (!w || *w == 0) return std::nullopt;
    // A negative answer ends the extrapolation like an empty one, but also resets
    // NettoEinmalAktiv.
    if (*w < 0) {
        engine::lohneingaben().NettoEinmalAktiv = 0;
        return std::nullopt;
    }
    return w;
}

// Raises the contribution by the whole net excess until the net lies within
// 0.01 of the net before less the waiver; at most 101 recalculations.
void Lohn::ukasseSuchen(double w) {
    auto& e = engine::lohneingaben();
    // This is a reference, so r.NettoWert changes with each Lohnrechnen in the loop.
    const auto& r = engine::lohnergebnisse();
    const bool umwidmung = lohnstartwerte().UmwidmungLaeuft == -1;
    // The target must be fixed before the first recalculation here, while NettoWert still holds
    // the net without the contribution. The caller has already entered the first contribution but
    // must not have recalculated with it, or the waiver would be deducted from the wrong net.
    const double ziel = r.NettoWert - w;
    double summe = 0;
    // The object lives until the method returns and so spans all passes, including the events
    // handled between them.
    Suchsperre sperre(*this);
    e.ProfilGeaendert = 1;
    // Suppose the net is 2000, the waiver 100 and each unit of contribution costs 0.50 net. The
    // target is 1900; a contribution of 100 gives a net of 1950, so 50 is added. At 150 the net is
    // 1925 and 25 is added, then 12.50, and so on towards 200, which costs exactly 100 net.
    for (int zaehler = 0; zaehler <= 100; ++zaehler) {
        Lohnrechnen();
        // Leaving directly after the recalculation keeps the results and the contribution in the
        // case in step with each other.
        if (std::abs(ziel - r.NettoWert) < 0.01) break;
        // The excess is signed: if the net has fallen below the target, the sum shrinks and the
        // next contribution is lower.
        summe += r.NettoWert - ziel;
        const auto c = float(w + summe);
        // Only the VWL conversion has routes with limits and needs the split; the U-Kasse and LAZ
        // extrapolations treat the whole contribution as tax-free.
        if (umwidmung) {
            beitragAufteilen(c);
        } else {
            e.SteuerfreiBAV = platform::CCur(double(c));
            e.NettoBeAbzuege[1] = platform::CCur(-double(c));
        }
        platform::doEvents();
    }
}

void Lohn::ukasseErgebnis(int index, double w) {
    const auto& e = engine::lohneingaben();
    const auto& r = engine::lohnergebnisse();
    // The figures come from the case and the last recalculation, so this must run after
    // ukasseSuchen and before ukasseStarten clears the contribution for another round.
    const double beitrag = double(e.SteuerfreiBAV);
    const QString titel = QStringLiteral("Nettolohnverzicht von ") + BetragFormat(w) +
                          QStringLiteral(" im Monat ergibt Einzahlung von ") +
                          BetragFormat(beitrag + r.LAZKosten);
    QString text;
    if (index == 0) {
        text = QStringLiteral("Bei einem Verzicht auf ") + BetragFormat(w) +
               QStringLiteral(" Netto im Monat können wegen der Steuerfreiheit \r") + BetragFormat(beitrag) +
               QStringLiteral(" in die U-Kasse eingezahlt werden!");
        const double vier = vierProzent();
        // The extra sentence appears only above the limit: with a limit of 200, a contribution of
        // 250 reports 200 as also free of social insurance, while 180 adds nothing. The year is
        // counted from 1900, so 105 prints as 2005.
        if (vier < beitrag)
            text += QStringLiteral("\rDavon sind ") + BetragFormat(vier) +
                    QStringLiteral(" im Berechnungsjahr ") +
                    QString::number(1900 + rules::grundwerte().Rechenjahr) + QStringLiteral(" auch SV-frei.");
    } else {
        // The amount paid into the account is the contribution plus LAZKosten, for example 200 +
        // 40 = 240, and the 40 are then named separately.
        text = QStringLiteral("Bei einem Verzicht auf ") + BetragFormat(w) +
               QStringLiteral(" Netto im Monat können wegen der Steuer- und SV-Freiheit \r") +
               BetragFormat(beitrag + r.LAZKosten) + QStringLiteral(" auf ein LAZ-Konto eingezahlt werden!");
        if (r.LAZKosten > 0)
            text += QStringLiteral("\rDarin sind ") + BetragFormat(r.LAZKosten) +
                    QStringLiteral(" anteilige AG-SV-Beiträge enthalten!");
    }
    MsgBox(text, platform::vbExclamation, titel);
}

void Lohn::mnuukasse_Click(int index) {
    auto& e = engine::lohneingaben();
    // umwidmungSchritte sets this switch before calling. The index is not used on this path, and
    // the net without VWL must already have been calculated, because ukasseSuchen takes its target
    // from it.
    if (lohnstartwerte().UmwidmungLaeuft == -1) {
        // Step 2 of the VWL conversion: its amount and route, no questions.
        const double w = UmwidmungBetrag;
        // If dropping the VWL did not raise the net, there is nothing to extrapolate, and the
        // contribution fields stay as they are.
        if (w > 0) {
            e.BAVWeg = UmwidmungWeg;
            e.SteuerfreiBAV = rules::Centbetrag(w);
            e.NettoBeAbzuege[1] = -e.SteuerfreiBAV;
            ukasseSuchen(w);
        }
        e.NettoEinmalAktiv = 0;
        return;
    }
    // This has to come before ukasseStarten, which sets the contribution to zero and would wipe
    // out an existing entry.
    if (BAVEingetragenAblehnen()) return;
    e.PKPFNurSteuerfrei = 0;
    e.BAVNurSteuerfrei = 1;
    // Each round starts again from the case without a contribution, so a second waiver is not
    // measured against the net of the first. Cancelling the question therefore leaves no
    // contribution, while answering no after a result keeps the one just found.
    for (;;) {
        if (!ukasseStarten()) return;
        const auto w = ukasseErfragen(index);
        if (!w) return;
        // The search starts with a contribution equal to the waiver and corrects it from there.
        e.SteuerfreiBAV = platform::CCur(*w);
        e.NettoBeAbzuege[1] = platform::CCur(-*w);
        e.BAVWeg = index == 0 ? 1 : 2;
        e.SteuerfreiText = index == 0 ? QStringLiteral("davon steuerfrei für U-Kasse:")
                                      : QStringLiteral("davon steuerfrei für LAZ-Konto:");
        e.NettoAbzug2Text =
            index == 0 ? QStringLiteral("Zahlung in U-Kasse:") : QStringLiteral("Zahlung auf LAZ-Konto:");
        ukasseSuchen(*w);
        ukasseErgebnis(index, *w);
        // The second button is the default, so the Enter key ends the extrapolation.
        if (MsgBox(QStringLiteral("Wünschen Sie eine weitere Hochrechnung?"),
                   platform::vbYesNo | platform::vbQuestion | platform::vbDefaultButton2,
                   QStringLiteral("Noch einmal?")) != platform::vbYes) {
            e.NettoEinmalAktiv = 0;
            return;
        }
    }
}

// --- VWL conversion ------------------------------------------------------------------

bool Lohn::umwidmungAbgelehnt() {
    auto& e = engine::lohneingaben();
    // The checks stop at the first refusal. True means that the conversion must not run.
    if (OhneBruttoAblehnen() || BAVEingetragenAblehnen() || SVBruttoVorgabeAblehnen()) return true;
    e.BAVNurSteuerfrei = 1;
    e.PKPFNurSteuerfrei = 0;
    if (e.Einmalzahlung <= platform::Currency{}) return false;
    MsgBox(QStringLiteral("Berechnung nur ohne Einmalzahlungen möglich!"), platform::vbCritical,
           QStringLiteral("Abbruch"));
    return true;
}

// Without VWL the settings window takes them on its VWL page; false when
// none are entered afterwards either.
bool Lohn::umwidmungVWLPruefen(const QString& q) {
    const auto& e = engine::lohneingaben();
    // The reference e sees what the settings window writes, which is why the same field can be
    // tested again after the window has closed.
    if (e.VLUeberweisung != platform::Currency{}) return true;
    if (MsgBox(QStringLiteral("Möchten Sie jetzt die VWL angeben, die in ") + q +
                   QStringLiteral(" umgewandelt werden sollen?"),
               platform::vbYesNo | platform::vbQuestion | platform::vbDefaultButton2,
               QStringLiteral("Keine VWL zum Umwandeln in ") + q + QStringLiteral(" eingetragen!")) !=
        platform::vbYes)
        return false;
    platform::aufrufen(lohnanbindung().OpSeiteZeigen, "Lohnanbindung.OpSeiteZeigen",
                       QStringLiteral("Vermögenswirksame Leistungen"), 3);
    if (e.VLUeberweisung == platform::Currency{}) {
        MsgBox(QStringLiteral("Keine VWL zum Umwandeln eingegeben!"), platform::vbCritical,
               QStringLiteral("Abbruch!"));
        return false;
    }
    // The net shown must include the VWL just entered, because umwidmungSchritte reads it as its
    // starting value.
    Lohnrechnen();
    return true;
}

// The three steps: no VWL, the net they cost as a contribution, the
// employer's former share on top of contribution and gross.
void Lohn::umwidmungSchritte(const QString& q) {
    auto& e = engine::lohneingaben();
    LohnSteuerung s = lohnSteuerung();
    // Both amounts are kept before the fields are zeroed; the third step and the closing message
    // in mnuUmwid_Click still need them.
    VWLVorUmwidmung = e.VLUeberweisung;
    VWLAGVorUmwidmung = e.VLArbeitgeberanteil;
    // The net before and after is read from the display, so the difference matches the figures the
    // user sees.
    const double netto0 = rules::BetragLesen(NettoE.caption());

    MsgBox(
        QStringLiteral("Im ersten Schritt werden die vermögenswirksamen Leistungen auf Null zurückgesetzt."),
        platform::vbExclamation, QStringLiteral("1. Schritt der Umwandlung von VWL in ") + q);
    e.VLUeberweisung = {};
    e.VLArbeitgeberanteil = {};
    // With VWLEnthalten at 0 the employer's share is taken out of the gross as well, for example
    // 3000 - 20 = 2980; otherwise the gross stays unchanged.
    if (e.VWLEnthalten == 0)
        s.bruttoSetzen(platform::CCur(e.Bruttowert) - VWLAGVorUmwidmung, Bruttolauf::Weiterer);
    VL.setVisible(false);
    VL.setCaption(QString());
    VermLeistu.setCaption(BetragFormat(double(e.VLUeberweisung)));
    Lohnrechnen();
    // This needs the recalculation just above. If the net rises from 1960 to 1990 without the VWL,
    // they cost 30 net, and that becomes the waiver for the second step.
    UmwidmungBetrag = float(rules::BetragLesen(NettoE.caption()) - netto0);

    MsgBox(QStringLiteral("Die Nettoanlage von ") + BetragFormat(double(UmwidmungBetrag)) +
               QStringLiteral(" wird auf eine Anlage als ") + q + QStringLiteral(" hochgerechnet."),
           platform::vbExclamation, QStringLiteral("2. Schritt der Umwandlung von VWL in ") + q);
    // The switch makes mnuukasse_Click take amount and route from the members instead of asking.
    // It stays at -1 until mnuUmwid_Click has shown the result.
    lohnstartwerte().UmwidmungLaeuft = -1;
    mnuukasse_Click(0);

    if (VWLAGVorUmwidmung > platform::Currency{}) {
        MsgBox(QStringLiteral("Der Anteil des Arbeitgebers an den VWL wird nun noch dem Beitrag (") + q +
                   QStringLiteral(")\rsowie dem Bruttolohn hinzugerechnet."),
               platform::vbExclamation, QStringLiteral("3. Schritt der Umwandlung von VWL in ") + q);
        // The employer's share raises contribution and gross alike: a U-Kasse contribution of 60
        // found by the search and a share of 20 give 80, a deduction of -80 and a gross higher by
        // 20.
        e.SteuerfreiBAV =
            rules::Centbetrag(VWLAGVorUmwidmung.toDouble() + e.SteuerfreiBAV.toDouble());
        e.NettoBeAbzuege[1] = -e.SteuerfreiBAV;
        s.bruttoSetzen(platform::CCur(e.Bruttowert) + VWLAGVorUmwidmung, Bruttolauf::Weiterer);
        Lohnrechnen();
    }
}

void Lohn::mnuUmwid_Click(int index) {
    // The four tables are parallel and read with the same menu index, so their order must agree.
    // They are UTF-8 because of the paragraph sign.
    static const char* const wege[] = {"U-Kasse", "Pensionskasse", "Pensionsfonds", "DV §3 Nr. 63"};
    static const char* const steuerfrei[] = {
        "davon steuerfrei für U-Kasse:", "davon steuerfrei, Pensionskasse:",
        "davon steuerfrei, Pensionsfonds:", "davon steuerfrei, DV §3 Nr. 63:"};
    static const char* const abzug[] = {
        "Beitrag in U-Kasse:", "Beitrag Pensionskasse:", "Beitrag Pensionsfonds:", "Beitrag DV §3 Nr. 63:"};
    // The fourth entry shares code 3 with the Pensionskasse, so beitragAufteilen splits both in
    // the same way.
    static const std::int16_t wegcode[] = {1, 3, 4, 3};
    if (index < 0 || index > 3) return;
    auto& e = engine::lohneingaben();
    const QString q = QString::fromUtf8(wege[index]);
    if (umwidmungAbgelehnt() || !umwidmungVWLPruefen(q)) return;
    // The route must be stored before the steps run, since mnuukasse_Click copies it into the case
    // during the second one.
    UmwidmungWeg = wegcode[index];
    e.SteuerfreiText = QString::fromUtf8(steuerfrei[index]);
    e.NettoAbzug2Text = QString::fromUtf8(abzug[index]);

    QString text = QStringLiteral("Folgende vermögensbildenden Leistungen werden in ") + q +
                   QStringLiteral(" umgewandelt:\rVWL: ") + BetragFormat(double(e.VLUeberweisung));
    if (e.VLArbeitgeberanteil > platform::Currency{})
        text += QStringLiteral("\rdavon AG-Anteil: ") + BetragFormat(double(e.VLArbeitgeberanteil));
    MsgBox(text, platform::vbInformation,
           QStringLiteral("Umwandlung von VWL bei Netto von ") + NettoE.caption());

    umwidmungSchritte(q);

    // The saved amounts are used here because the VWL fields of the case are zero by now.
    QString ergebnis = QStringLiteral("Die VWL von ") + BetragFormat(double(VWLVorUmwidmung));
    if (VWLAGVorUmwidmung > platform::Currency{})
        ergebnis += QStringLiteral(" (davon AG-Anteil ") + BetragFormat(double(VWLAGVorUmwidmung)) +
                    QStringLiteral(")");
    ergebnis += QStringLiteral("\rkönnen in ") + q + QStringLiteral(" von ") +
                BetragFormat(std::fabs(double(e.NettoBeAbzuege[1]))) +
                QStringLiteral(" umgewandelt werden.\r");
    if (VWLAGVorUmwidmung > platform::Currency{})
        ergebnis += QStringLiteral("Davon sind ") + BetragFormat(double(VWLAGVorUmwidmung)) +
                    QStringLiteral(" AG-finanziert (ehem. AG-Anteil an VWL als Bruttolohnerhöhung).");
    MsgBox(ergebnis, platform::vbInformation, QStringLiteral("Ergebnis der Umwandlung von VWL in ") + q);
    // Left at -1, the switch would make the next U-Kasse or LAZ command skip its question and
    // repeat the conversion's amount.
    lohnstartwerte().UmwidmungLaeuft = 0;
}

} // namespace netpay_window
