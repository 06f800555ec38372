/*
 * Runs the before and after comparison for pension contributions. It asks for subsidy, insurer and
 * amount, keeps the current payslip as the before column, changes the inputs and calculates the
 * routes one after another. Data passes through shared inputs, rates and results rather than
 * arguments, so the order of steps matters. Datensammlung3 copies what the last run left in the
 * pay window and must follow that run directly. It also needs the net pay that
 * vergl_vollmachenvorVWL stores first. Afterwards the inputs are put back and the window is
 * labelled and shown.
 */
#include "comparisons/VornachmitVWL.h"

#include "comparisons/Hochrechnung.h"
#include "comparisons/Vornach2.h"
#include "engine/Lohnwerte.h"
#include "netpay_window/LohnSteuerung.h"
#include "netpay_window/Lohnstart.h"
#include "netpay_window/Vergleichsergebnisse.h"
#include "netpay_window/Vergleichslauf.h"
#include "platform/Dialoge.h"
#include "platform/Numbers.h"
#include "platform/Windows.h"
#include "rules/BAVGrenzen.h"
#include "rules/Beitraege.h"
#include "rules/Betragstexte.h"
#include "rules/Grundwerte.h"
#include "rules/Hilfsroutinen.h"
#include "rules/Jahrescodes.h"
#include "rules/Lohnsteuer.h"
#include "rules/Rechenjahr.h"
#include "rules/Versicherungsregeln.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace comparisons {

using namespace platform;
using netpay_window::LohnFeld;
using netpay_window::vergleichswerte;

namespace {

QString fmt(double wert) {
    return rules::BetragFormat(wert);
}

Currency alsCurrency(float wert) {
    return CCur(double(wert));
}

// The whole 4 % of the pension ceiling of the calculation year.
double vierProzent() {
    return rules::BAVVierProzentGanz(rules::grundwerte().Rechenjahr);
}

using netpay_window::Waehrungswort;
using netpay_window::ZahlErfragen;

// One run of the comparison from its start to the window.
class Vergleichslauf {
public:
    // f_ refers to the comparison window itself, which abbrechen unloads. Nothing may use f_ after
    // that call.
    Vergleichslauf() : f_(form<Vornach2>()), s_(netpay_window::lohnSteuerung()) {}
    void ausfuehren();

private:
    bool abgelehnt();
    bool zuschussErfragen();
    bool kassenwechselErfragen();
    bool anlagebetragErfragen();
    void hinweise();
    void vorherMerken();
    void nachherstandSetzen();
    void folgejahrSetzen();
    void laeufe();
    void pensionskassenlauf(bool zusageNach2004);
    void zuruecksetzen();
    void beschriftungen();
    void abbrechen();

    Vornach2& f_;
    netpay_window::LohnSteuerung s_;
    // The flag as it stood before the comparison, written back once the window has been shown.
    std::int16_t profilGeaendert_ = 0;
    // The health insurance rate before the runs. Zero stands for no statutory rate and must stay
    // zero when the year moves on.
    float kvSatz0_ = 0;
    // Set only after the user has answered the question, so that nachherstandSetzen leaves the
    // rates alone otherwise.
    bool kvSatzGefragt_ = false, zusatzGefragt_ = false;
    // The monthly amount the user entered, including the employer's subsidy.
    double V_ = 0;
    // The employee's own part of the amount, counted up to the 4% limit. hinweise works it out and
    // nachherstandSetzen needs it later.
    double W_ = 0;
    Currency vlAG_{}; // the employer's VWL share before the runs
    // Empty until vorherMerken fills it. zuruecksetzen uses it without a check and may only be
    // called after that.
    std::optional<netpay_window::Eingabenstand> stand_;
};

// Refusals and questions come first, while the inputs of the payslip are still unchanged, so
// cancelling there only needs abbrechen. Once the inputs change, the way out also goes through
// zuruecksetzen.
void Vergleichslauf::ausfuehren() {
    auto& e = engine::lohneingaben();
    auto& v = vergleichswerte();
    // Cleared here, in abbrechen and at the end, so a subsidy entered for one comparison does not
    // slip into the next calculation.
    e.AGZuschussBAV = {};
    // OhneVWLAufloesung works as a factor: 1 keeps the VWL transfer in the after column, 0 shows
    // it as zero.
    f_.VWL[1].setCaption(fmt(double(v.OhneVWLAufloesung) * double(e.VLUeberweisung)));
    profilGeaendert_ = e.ProfilGeaendert;
    v.Vergleichsmodus = netpay_window::VergleichsmodusWege;

    if (abgelehnt() || !zuschussErfragen()) return abbrechen();
    auto& bw = rules::beitragswerte();
    kvSatz0_ = bw.KVSatz;
    // Both flags are set before stand_ is taken, so the later reset cannot bring back the values
    // they had earlier.
    e.PKPFNurSteuerfrei = 0;
    e.BAVNurSteuerfrei = 1;
    if (!kassenwechselErfragen() || !anlagebetragErfragen()) return abbrechen();
    // Whole units are compared. An amount of 3000.50 against a gross of 3000.20 still passes, 3001
    // does not.
    if (Int(V_) > Int(e.Bruttowert)) {
        MsgBox(QStringLiteral("Keine sinnvolle Berechnung möglich!"), vbCritical, QStringLiteral("Abbruch"));
        return abbrechen();
    }
    hinweise();
    vorherMerken();
    // If a run fails, the user's inputs must not stay in the state of the after column. They are
    // put back first, then the window is unloaded and the error is passed on.
    try {
        nachherstandSetzen();
        laeufe();
    } catch (...) {
        zuruecksetzen();
        abbrechen();
        throw;
    }
    // The reset comes before the labels, because these describe the user's own inputs and not
    // those of the last run.
    zuruecksetzen();
    beschriftungen();
    f_.anzeigen();
    e.ProfilGeaendert = profilGeaendert_;
    e.AGZuschussBAV = {};
}

// A comparison that ends before the window shows leaves no half-filled window
// behind: the next one loads it afresh for its own year and case.
void Vergleichslauf::abbrechen() {
    engine::lohneingaben().AGZuschussBAV = {};
    windows().unload<Vornach2>();
}

bool Vergleichslauf::abgelehnt() {
    using namespace netpay_window;
    // The checks stop at the first one that refuses, so the later ones are not run any more.
    return DirektversicherungAblehnen() || BAVEingetragenAblehnen() || SVBruttoVorgabeAblehnen() ||
           OhneBruttoAblehnen() || BruttoUeber30000Ablehnen(vbExclamation) || EinmalzahlungAblehnen();
}

// Returns false if the user cancels. With VWL the user enters the whole subsidy, and only the part
// above the present VWL share becomes AGZuschussBAV: a share of 40 and an entry of 60 give 20.
// Without VWL the entry is taken as it is.
bool Vergleichslauf::zuschussErfragen() {
    auto& e = engine::lohneingaben();
    const auto& v = vergleichswerte();
    const bool fragen = netpay_window::lohnstartwerte().ZuschussAbfrage != 0;
    const QString vorgabe = formatFixed(e.VLArbeitgeberanteil.toDouble(), 2, false);
    const bool vwl = e.VLUeberweisung > Currency{};
    QString frage;
    if (vwl) {
        frage = QStringLiteral("Der Arbeitgeberzuschuss für die VWL in ") + Waehrungswort() +
                QStringLiteral(" entspricht derzeit dem angezeigten Wert.\r");
        if (v.OhneVWLAufloesung != 0)
            frage += QStringLiteral("Dieser Betrag wird als AG-Zuschuss zur VWL beibehalten.\r\r"
                                    "Bitte geben Sie einen höheren Wert als ") +
                     fmt(double(e.VLArbeitgeberanteil)) +
                     QStringLiteral(" ein, wenn Sie darüberhinaus auch einen Arbeitgeberzuschuss zur BAV "
                                    "eingeben möchten!");
        else
            frage += QStringLiteral(
                "Dieser Betrag wird in Form einer Lohnerhöhung als AG-Zuschuss zur Entgeltumwandlung für die "
                "BAV übernommen.\r\rFür einen zusätzlichen AG-Zuschuss (z.B. für ersparte AG-Beiträge zur "
                "Sozialversicherung) erhöhen Sie bitte diesen Betrag entsprechend!");
    } else {
        frage = QStringLiteral("Bitte geben Sie einen zu berücksichtigenden AG-Zuschuss zur BAV in ") +
                Waehrungswort() + QStringLiteral(" ein!");
    }
    const QString titel =
        vwl ? QStringLiteral("AG-Zuschuss für BAV ändern") : QStringLiteral("AG-Zuschuss für BAV");
    // Repeats as long as the entry is below the VWL share. If no question is wanted, the answer
    // equals the share or 0, so the subsidy is 0 and the loop ends in its first pass.
    for (;;) {
        double antwort = vwl ? double(e.VLArbeitgeberanteil) : 0.0;
        if (fragen) {
            const auto z = ZahlErfragen(frage, titel, vorgabe);
            if (!z) return false;
            antwort = *z;
        }
        e.AGZuschussBAV = platform::CCur(vwl ? antwort - double(e.VLArbeitgeberanteil) : antwort);
        // The proposal is rounded to two decimals, so confirming it can fall slightly short of the
        // real share. A share of 26.592 is proposed as 26.59, and the difference of -0.002 must
        // still pass.
        if (e.AGZuschussBAV >= platform::CCur(-0.004)) return true;
    }
}

// Sets the new rates in either case: without a question they equal the old ones, so before and
// after differ only by the conversion. From 2014 the question is about the additional rate, before
// 2009 about the general rate, and from 2009 to 2013 nothing is asked. Returns false if the user
// cancels.
bool Vergleichslauf::kassenwechselErfragen() {
    const auto& g = rules::grundwerte();
    const auto& bw = rules::beitragswerte();
    auto& v = vergleichswerte();
    const bool fragen = netpay_window::lohnstartwerte().GKVAbfrage != 0;
    const QString titel = QStringLiteral("Wechsel der Krankenversicherung");
    if (g.Rechenjahr >= rules::jahr2014) {
        // For 2014 the surcharge is fixed at 0.9; from 2015 it comes from the contribution values.
        const float m = g.Rechenjahr == rules::jahr2014 ? 0.9f : bw.KVZusatzsatz;
        if (fragen && bw.KVSatz > 0) {
            const QString frage =
                QStringLiteral("Der Zusatzbeitragssatz der gesetzlichen Krankenversicherung beträgt ") +
                str(m) +
                QStringLiteral(
                    " %.\rDie Vergleichsrechnung können Sie mit dem Wechsel in eine GKV mit anderem "
                    "Zusatzbeitrag kombinieren. \r\rMöchten Sie wechseln, geben Sie bitte den "
                    "Zusatzbeitrag der neuen GKV ein!");
            for (;;) {
                QString eingabe;
                const auto z = ZahlErfragen(frage, titel, formatFixed(bw.KVZusatzsatz, 2, false), &eingabe);
                if (!z) return false;
                // Entries from 0 to 3 are accepted, both ends included. Others are reported with
                // the text as typed, and the question is put again.
                if (*z >= 0 && *z <= 3) {
                    v.KVZusatzsatzNeu = float(*z);
                    break;
                }
                MsgBox(QStringLiteral("Wert ") + eingabe + QStringLiteral(" nicht zulässig!"));
            }
            zusatzGefragt_ = true;
            for (Label* l : {&f_.GKVText, &f_.GKVvor, &f_.GKVnach})
                l->setVisible(true);
            f_.GKVvor.setCaption(str(bw.KVSatz) + QStringLiteral("+") + str(m) + QStringLiteral(" %"));
            f_.GKVnach.setCaption(str(bw.KVSatz) + QStringLiteral("+") + str(v.KVZusatzsatzNeu) +
                                  QStringLiteral(" %"));
        } else {
            v.KVZusatzsatzNeu = m;
        }
    }
    if (g.Rechenjahr >= rules::jahr2009) {
        v.KVSatzNeu = bw.KVSatz;
    } else if (fragen && bw.KVSatz > 0) {
        const QString frage =
            QStringLiteral("Der Beitragssatz der gesetzlichen Krankenversicherung beträgt ") +
            str(bw.KVSatz) +
            QStringLiteral(
                " %.\rDurch Wechsel in eine GKV mit einem günstigeren Beitragssatz können Sie bares "
                "Geld sparen.\r\rMöchten Sie wechseln, geben Sie bitte den Beitragssatz der neuen GKV "
                "ein!");
        const auto z = ZahlErfragen(frage, titel, formatFixed(bw.KVSatz, 2, false));
        if (!z) return false;
        // An entry of 0 means no change of insurer rather than a rate of zero.
        v.KVSatzNeu = *z == 0 ? bw.KVSatz : float(*z);
        kvSatzGefragt_ = true;
        for (Label* l : {&f_.GKVText, &f_.GKVvor, &f_.GKVnach})
            l->setVisible(true);
        f_.GKVvor.setCaption(str(bw.KVSatz) + QStringLiteral(" %"));
        f_.GKVnach.setCaption(str(v.KVSatzNeu) + QStringLiteral(" %"));
    } else {
        v.KVSatzNeu = bw.KVSatz;
    }
    return true;
}

// Returns false on cancel and on a negative entry. The amount is stored twice in the shared
// values: Datensammlung3 and the window's caption use Vergleichsbetrag, the printout and the table
// text use VergleichAnlagebetrag.
bool Vergleichslauf::anlagebetragErfragen() {
    auto& e = engine::lohneingaben();
    auto& v = vergleichswerte();
    const bool zuschuss = netpay_window::lohnstartwerte().ZuschussAbfrage != 0;
    const QString frage =
        (zuschuss ? QStringLiteral("Geben Sie bitte den monatlichen Anlagebetrag (incl. AG-Zuschuss) in ")
                  : QStringLiteral("Geben Sie bitte den monatlichen Anlagebetrag in ")) +
        Waehrungswort() +
        QStringLiteral(" ein, für den Sie den Vergleich wünschen.\r\rEs gelten die momentanen "
                       "Einstellungen!");
    // the whole employer subsidy: to the BAV, and the VWL share when the VWL are dissolved
    const double S =
        double(e.AGZuschussBAV) - double(v.OhneVWLAufloesung - 1) * double(e.VLArbeitgeberanteil);
    // The amount has to cover the whole subsidy S. With AG 20 and a VWL share of 40, S is 60 if
    // the VWL are dissolved and 20 if they are kept, so an entry of 50 is asked for again only in
    // the first case.
    for (;;) {
        const auto z =
            ZahlErfragen(frage, QStringLiteral("Vorher/Nachher-Vergleich für BAV"), formatFixed(0, 2, false));
        if (!z || *z < 0) return false;
        V_ = *z;
        v.Vergleichsbetrag = V_;
        v.VergleichAnlagebetrag = V_;
        // The margin of 0.004 lets an amount pass that is equal to S when rounded to two decimals.
        if (V_ + 0.004 >= S) return true;
        MsgBox(QStringLiteral("Der gesamte Anlagebetrag in Höhe von ") + fmt(V_) +
               QStringLiteral(" ist geringer\rals der AG-Zuschuss zur BAV in Höhe von ") + fmt(S) +
               QStringLiteral(".\rDies führt zu keiner sinnvollen Berechnung.\rBitte korrigieren Sie den "
                              "Anlagebetrag!"));
    }
}

// Notices that do not stop the comparison.
void Vergleichslauf::hinweise() {
    const auto& e = engine::lohneingaben();
    const auto& v = vergleichswerte();
    const double L4 = vierProzent();
    // With an amount of 300, a limit of 220 and a subsidy of 20, W_ is 220 - 20 = 200.
    W_ = (V_ >= L4 ? L4 : V_) - double(e.AGZuschussBAV);
    // Zero or negative: with dissolved VWL, VWLEnthalten 1 and a share of 40 it is -40.
    // Subtracting it below adds the share to the gross, so 600 with W_ 200 becomes 440.
    const double aufloesung =
        double(v.OhneVWLAufloesung - 1) * double(e.VWLEnthalten) * double(e.VLArbeitgeberanteil);
    if (e.MiniJobRegel != 0 &&
        Int(e.Bruttowert - aufloesung - W_) <= double(rules::jahresparameter().Geringfuegigkeitsgrenze))
        MsgBox(QStringLiteral("Durch die Umwandlung wird die Geringfügigkeitsgrenze unterschritten\r"
                              "(Übergang in einen MiniJob)\rEs besteht dann keine ges. Krankenversicherung "
                              "mehr!"),
               vbInformation, QStringLiteral("Hinweis"));
    // This notice is limited to years before 2005 and can be switched off with OhneWarnungen. Both
    // sides are cut to whole units, so 10% is exceeded only by a full unit or more.
    if (rules::grundwerte().Rechenjahr < rules::jahr2005 && e.OhneWarnungen == 0 &&
        Int(V_) > Int(e.Bruttowert * 0.1))
        MsgBox(QStringLiteral("Anlage in BAV mehr als 10% des Bruttoeinkommens!\r(Nur ein Hinweis, weil ggf. "
                              "Gestaltungsmißbrauch ausgeschlossen werden muß!)"),
               vbExclamation, QStringLiteral("Bitte beachten!"));
}

// Has to run while the pay window still shows the user's own payslip. The inputs and the VWL share
// are kept first, then the shown results become the before column.
void Vergleichslauf::vorherMerken() {
    auto& e = engine::lohneingaben();
    stand_.emplace();
    vlAG_ = e.VLArbeitgeberanteil;
    vergleichswerte().AusgangsNettoText = s_.text(LohnFeld::NettoE);
    vergl_vollmachenvorVWL(f_);
}

// The year after: its KV rate and its values.
void Vergleichslauf::folgejahrSetzen() {
    auto& g = rules::grundwerte();
    auto& bw = rules::beitragswerte();
    const auto& e = engine::lohneingaben();
    g.Rechenjahr = std::int16_t(g.Rechenjahr + 1);
    // The flag for years before 2015 no longer holds once the move reaches 2015.
    if (g.Rechenjahr >= rules::jahr2015) bw.VorJahr2015 = 0;
    // From 2009 the standard rate of the new year replaces the old rate, while a rate of 0 stays
    // 0. For earlier years the present rate is carried over.
    if (g.Rechenjahr >= rules::jahr2009)
        bw.KVSatz = kvSatz0_ == 0 ? 0.0f
                                  : rules::KVStandardsatz(g.Rechenjahr, g.Rechenmonat,
                                                          e.Ueber64 == 1 && e.AltersrentenBezieher == 1);
    rules::Rechenjahrsetzen(g.Rechenjahr);
}

// Turns the inputs into those of the after column. The year moves first, because the limits, the
// rates and the gross run that follow depend on it. The amount V_ is not deducted here; the runs
// for the routes receive it separately.
void Vergleichslauf::nachherstandSetzen() {
    auto& e = engine::lohneingaben();
    auto& g = rules::grundwerte();
    auto& bw = rules::beitragswerte();
    const auto& v = vergleichswerte();
    const auto& s = netpay_window::lohnstartwerte();
    e.Serienlauf = 1;
    // Becomes 0 when the VWL are dissolved. The old share is still needed further down and is
    // taken from vlAG_ there.
    e.VLArbeitgeberanteil = e.VLArbeitgeberanteil * v.OhneVWLAufloesung;
    if (s.FolgejahrAbfrage == -1 && g.Rechenjahr < rules::jahr2021) folgejahrSetzen();

    const auto& jp = rules::jahresparameter();
    // Up to 2002 the contribution ceiling is used as the threshold for compulsory insurance; from
    // 2003 there is a separate limit for it.
    const double grenze = g.Rechenjahr >= rules::jahr2003 ? double(jp.JAEGMonat) : double(jp.BBGKranken);
    // The notice appears only when the conversion itself crosses the limit. With a limit of 4050,
    // a gross of 4100 and W_ 200, the gross falls to 3900; a gross already below the limit gives
    // no notice.
    if (Int(e.Bruttowert) > grenze && Int(e.Bruttowert - W_) < grenze) {
        const QString text =
            g.Rechenjahr >= rules::jahr2003
                ? QStringLiteral("Bitte beachten Sie ") + QString::number(g.Rechenjahr + 1900) +
                      QStringLiteral(" einen möglichen Übergang in die\rKrankenversicherungspflicht bei "
                                     "Unterschreitung der\rPflichtversicherungsgrenze der gesetzlichen "
                                     "Krankenversicherung!")
                : QStringLiteral(
                      "Bitte beachten Sie einen möglichen Übergang in die\rKrankenversicherungspflicht "
                      "bei Unterschreitung der\rBeitragsbemessungsgrenze der gesetzlichen "
                      "Krankenversicherung!");
        MsgBox(text, vbInformation, QStringLiteral("Hinweis"));
    }

    // The subsidy is treated as a pay rise that is then converted. With a gross of 3000, a subsidy
    // of 20 and a dissolved VWL share of 40 outside the gross, the new gross is 3060. If the gross
    // already contains the share, VWLEnthalten is 0 and nothing is added for it.
    e.Bruttowert += double(e.AGZuschussBAV);
    if (v.OhneVWLAufloesung == 0) e.Bruttowert += double(e.VWLEnthalten) * double(vlAG_);
    // A rate the user chose for a new insurer: the general rate while insurers
    // set their own (to 2008), the additional rate once they do again (2015).
    if (kvSatzGefragt_ && g.Rechenjahr < rules::jahr2009) bw.KVSatz = v.KVSatzNeu;
    if (zusatzGefragt_ && g.Rechenjahr >= rules::jahr2015) s_.kvZusatzSetzen(v.KVZusatzsatzNeu);
    // The gross is handed over as Currency but written back afterwards from the double, so
    // Bruttowert holds the exact value whatever the call leaves there.
    const double brutto = e.Bruttowert;
    s_.bruttoSetzen(CCur(brutto), netpay_window::Bruttolauf::Erster);
    e.Bruttowert = brutto;
    // The old transfer is already in the VWL panel of the before column, so it may be overwritten
    // here.
    e.VLUeberweisung = e.VLUeberweisung * v.OhneVWLAufloesung;
}

// The date of the commitment affects both the input flag and the additional amount, so the two are
// set together from one parameter.
void Vergleichslauf::pensionskassenlauf(bool zusageNach2004) {
    engine::lohneingaben().ZusageNach2004 = zusageNach2004 ? 1 : 0;
    netpay_window::PensionskasseRechnen(
        V_, rules::BAVZusatzbetrag(rules::grundwerte().Rechenjahr, zusageNach2004, 0.0));
}

// Each run replaces the results in the pay window, so they are collected before the next one
// starts.
void Vergleichslauf::laeufe() {
    auto& e = engine::lohneingaben();
    auto& v = vergleichswerte();
    const std::int16_t y = rules::grundwerte().Rechenjahr;

    netpay_window::Dv40bRechnen(V_);
    Datensammlung3(WegDV40b);
    netpay_window::AusDemNettoRechnen(V_, 1);
    Datensammlung3(WegUKasse);
    netpay_window::AusDemNettoRechnen(V_, 2);
    Datensammlung3(WegLAZ);
    // For this route the employer's contributions are set to those of the before column. This must
    // come after Datensammlung3, which has just stored the shares of the run in the same places.
    auto& ag = v.VergleichAGAnteile;
    const auto& vor = v.VorherWerte;
    ag.KV[WegLAZ] = vor.AGKV;
    ag.RV[WegLAZ] = vor.AGRV;
    ag.AV[WegLAZ] = vor.AGAV;
    ag.PV[WegLAZ] = vor.AGPV;

    // The two runs below change this input, so the user's choice is kept and put back before the
    // pension fund run.
    const std::int16_t zusage = e.ZusageNach2004;
    pensionskassenlauf(true);
    Datensammlung3(WegPensionskasse);
    // One run serves several routes: its result is stored for the direct insurance as well, and
    // from 2005 also for the pension fund.
    Datensammlung3(WegDV363);
    if (y >= rules::jahr2005) Datensammlung3(WegPensionsfonds);
    pensionskassenlauf(false);
    // The same amount with the commitment dated before 2005 gets a column of its own beside the
    // routes.
    Datensammlung3(SpalteZusageVor2005);
    e.ZusageNach2004 = zusage;

    // Before 2005 the pension fund did not share the result above and needs its own run.
    if (y < rules::jahr2005) {
        netpay_window::PensionsfondsRechnen(V_);
        Datensammlung3(WegPensionsfonds);
    }
}

// Every input as it was before the runs; the flags of the tax-free BAV and
// DV363 keep what the comparison set.
void Vergleichslauf::zuruecksetzen() {
    auto& e = engine::lohneingaben();
    // The subsidy is carried over the reset and stays set while the window is labelled and shown.
    // ausfuehren clears it after that.
    const platform::Currency zuschuss = e.AGZuschussBAV;
    stand_->zuruecksetzen();
    e.AGZuschussBAV = zuschuss;
}

void Vergleichslauf::beschriftungen() {
    const auto& g = rules::grundwerte();
    const auto& e = engine::lohneingaben();
    const auto& st = rules::steuerwerte();
    const auto& bw = rules::beitragswerte();
    f_.bundlandSetzen();
    if (st.LStKlasse == 4 && st.FaktorKlasse4 < 1)
        f_.StKlasse.setCaption(QStringLiteral("St.-Klasse: 4/") + formatFixed(st.FaktorKlasse4, 3, false) +
                               QStringLiteral("/") + str(e.Kinderzahl));
    else
        f_.StKlasse.setCaption(QStringLiteral("Steuerklasse: ") + QString::number(st.LStKlasse) +
                               QStringLiteral("/") + str(e.Kinderzahl));
    const QString satz = QStringLiteral("GKV-Satz: ") + formatFixed(bw.KVSatz, 1, false);
    const bool bisJuni2005 =
        g.Rechenjahr < rules::jahr2005 || (g.Rechenjahr == rules::jahr2005 && g.Rechenmonat <= 6);
    // This case comes first, so up to June 2005 the plain rate is shown for the privately insured
    // too. After that a statutory rate gets its surcharge, and the others see the private
    // contribution from 2010 or just the kind of insurance before.
    if (bisJuni2005)
        f_.GKVsatz.setCaption(satz + QStringLiteral("%"));
    else if (bw.KVSatz > 0 && st.PrivatKV == 0)
        f_.GKVsatz.setCaption(g.Rechenjahr >= rules::jahr2015
                                  ? satz + QStringLiteral("%+") + str(bw.KVZusatzsatz) + QStringLiteral("%")
                                  : satz + QStringLiteral("%+0,9%"));
    else if (g.Rechenjahr >= rules::jahr2010)
        f_.GKVsatz.setCaption(QStringLiteral("priv. KV (GS): ") + fmt(st.PrivatKVPVBeitrag));
    else
        f_.GKVsatz.setCaption(st.PrivatKV != 0 ? QStringLiteral("private KV")
                                               : QStringLiteral("nicht SV-pflichtig"));
    f_.Kirchsatz.setCaption(QStringLiteral("Kirchensteuersatz: ") +
                            formatFixed(e.Kirchensteuersatz, 0, false) + QStringLiteral("%"));
}

} // namespace

// Fills the before column from the pay window as it stands, so it has to run before any input is
// changed. It also keeps the same figures in the shared values, where the routes find their
// reference.
void vergl_vollmachenvorVWL(Vornach2& f) {
    const auto s = netpay_window::lohnSteuerung();
    const auto& e = engine::lohneingaben();
    const auto& r = engine::lohnergebnisse();
    auto& v = vergleichswerte();
    const std::pair<ControlArray<Panel3D>*, LohnFeld> abzuege[] = {
        {&f.Steuern, LohnFeld::Steuern},         {&f.SoliBei, LohnFeld::SoliBei},
        {&f.KirchSteuer, LohnFeld::KirchSteuer}, {&f.PauschAnz, LohnFeld::PauschAnz},
        {&f.KrankBei, LohnFeld::KrankBei},       {&f.RentBei, LohnFeld::RentBei},
        {&f.PflegeBei, LohnFeld::PflegeBei},     {&f.ArbeitslosBei, LohnFeld::ArbeitslosBei},
    };
    for (const auto& [panel, feld] : abzuege)
        (*panel)[0].setCaption(s.text(feld));
    f.BruttoEinkommen.setCaption(s.text(LohnFeld::BruttoEinkommen));
    f.NettoE[0].setCaption(s.text(LohnFeld::NettoE));
    // The only after value set here, since the amount is the same for each route. tabellenwerte
    // later reads it back from this caption.
    f.SonstigZuegli[1].setCaption(fmt(v.Vergleichsbetrag));

    // The employer's shares kept here are used again in laeufe for the route WegLAZ.
    auto& vor = v.VorherWerte;
    vor.AGKV = alsCurrency(r.AGAnteilKV);
    vor.AGRV = alsCurrency(r.AGAnteilRV);
    vor.AGAV = alsCurrency(r.AGAnteilAV);
    vor.AGPV = alsCurrency(r.AGAnteilPV);
    vor.AGPauschal = alsCurrency(r.AGPauschalsteuer);
    vor.Steuern = s.text(LohnFeld::Steuern);
    vor.SoliBei = s.text(LohnFeld::SoliBei);
    vor.KirchSteuer = s.text(LohnFeld::KirchSteuer);
    vor.PauschAnz = s.text(LohnFeld::PauschAnz);
    vor.KrankBei = s.text(LohnFeld::KrankBei);
    vor.RentBei = s.text(LohnFeld::RentBei);
    vor.ArbeitslosBei = s.text(LohnFeld::ArbeitslosBei);
    vor.PflegeBei = s.text(LohnFeld::PflegeBei);
    vor.NettoE = s.text(LohnFeld::NettoE);

    const double vl = double(e.VLArbeitgeberanteil);
    // With a share of 40 and a subsidy of 20, a gross without the share gives "+ " 40 and "+ " 60.
    // A gross that contains it gives "incl. " 40, and the subsidy of 20 is shown with the share
    // behind it instead of as a sum.
    if (e.VWLEnthalten == 1) {
        const QString p = vl > 0 ? QStringLiteral("+ ") : QString();
        f.AGVWLZu.setCaption(p + fmt(vl));
        f.AGZUBAV.setCaption(p + fmt(double(e.AGZuschussBAV) + vl));
    } else {
        const QString p = vl > 0 ? QStringLiteral("incl. ") : QString();
        f.AGVWLZu.setCaption(p + fmt(vl));
        // The subsidy and the VWL share it includes: a smaller type keeps
        // the longer text inside the panel.
        f.AGZUBAV.setFontSize(7);
        f.AGZUBAV.setCaption(fmt(double(e.AGZuschussBAV)) + QStringLiteral(" +") + p +
                             formatFixed(vl, 2, false));
    }
    f.VWL[0].setCaption(fmt(double(e.VLUeberweisung)));
    // Slot 6 holds the net pay of the before column. Datensammlung3 measures each route against
    // it, so it must not be overwritten until the routes are collected.
    v.Vergleichsergebnisse.NettoE[6] = s.text(LohnFeld::NettoE);
    v.Vergleichsergebnisse.NettoP[6] = s.text(LohnFeld::NettoP);
}

// Stores the results of the last run under index i, which is a route or the extra column for older
// commitments. It relies on slot 6 and on Vergleichsbetrag being set beforehand.
void Datensammlung3(int i) {
    const auto s = netpay_window::lohnSteuerung();
    const auto& r = engine::lohnergebnisse();
    auto& v = vergleichswerte();
    auto& e = v.Vergleichsergebnisse;
    const auto k = std::size_t(i);
    e.Steuern.at(k) = s.text(LohnFeld::Steuern);
    e.SoliBei.at(k) = s.text(LohnFeld::SoliBei);
    e.KirchSteuer.at(k) = s.text(LohnFeld::KirchSteuer);
    e.PauschAnz.at(k) = s.text(LohnFeld::PauschAnz);
    e.KrankBei.at(k) = s.text(LohnFeld::KrankBei);
    e.RentBei.at(k) = s.text(LohnFeld::RentBei);
    e.ArbeitslosBei.at(k) = s.text(LohnFeld::ArbeitslosBei);
    e.PflegeBei.at(k) = s.text(LohnFeld::PflegeBei);
    e.NettoE.at(k) = s.text(LohnFeld::NettoE);
    // What the route costs in net pay: with 2000 before and 1880 after, it is 120.
    e.Effektiv.at(k) =
        fmt(netpay_window::Betragswert(e.NettoE[6]) - netpay_window::Betragswert(e.NettoE.at(k)));
    // The part of the amount that does not come out of net pay: with an amount of 200 and a cost
    // of 120, it is 80. It is worked out from the Effektiv text stored just above, so the order of
    // the two matters.
    e.NettoMehr.at(k) = fmt(std::fabs(v.Vergleichsbetrag) - netpay_window::Betragswert(e.Effektiv.at(k)));
    auto& ag = v.VergleichAGAnteile;
    ag.KV.at(k) = alsCurrency(r.AGAnteilKV);
    ag.RV.at(k) = alsCurrency(r.AGAnteilRV);
    ag.AV.at(k) = alsCurrency(r.AGAnteilAV);
    ag.PV.at(k) = alsCurrency(r.AGAnteilPV);
    ag.Pauschal.at(k) = alsCurrency(r.AGPauschalsteuer);
}

void VornachmitVWL() {
    // A new object for each call, so no answer or saved state is left over from an earlier
    // comparison.
    Vergleichslauf().ausfuehren();
}

// Hands the comparisons to the pay window as functions it can call, so the pay window's side needs
// no direct call into this namespace. It must run before one of these entries is used.
void VergleicheAnLohnAnbinden() {
    auto& a = netpay_window::lohnanbindung();
    a.VornachmitVWL = [] { VornachmitVWL(); };
    a.Hochrech_nackig = [] { Hochrech_nackig(); };
    a.Historiensicht = [] { Historiensicht(); };
    a.Vornach2Entladen = [] { windows().unload<Vornach2>(); };
}

} // namespace comparisons
