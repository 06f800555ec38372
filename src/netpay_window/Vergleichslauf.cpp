/*
 * Computes one monthly contribution through the BAV routes and supplies the prompts, refusals and
 * notices around such runs. Everything works on the shared engine inputs: a route run writes its
 * contribution fields, has LohnSteuerung recalculate and leaves the result in the engine, so
 * WegeRechnen must collect it before the next run replaces it. The runs do not put the inputs
 * back. A command that needs the earlier case creates an Eingabenstand beforehand and calls
 * zuruecksetzen afterwards, while a Suchsperre keeps the window disabled.
 */
#include "netpay_window/Vergleichslauf.h"

#include "netpay_window/Lohn.h"
#include "netpay_window/LohnSteuerung.h"
#include "netpay_window/Vergleichsergebnisse.h"
#include "platform/Dialoge.h"
#include "platform/Numbers.h"
#include "rules/BAVGrenzen.h"
#include "rules/Beitraege.h"
#include "rules/Betragstexte.h"
#include "rules/Grundwerte.h"
#include "rules/Jahrescodes.h"
#include "rules/Lohnsteuer.h"
#include "rules/Rechenjahr.h"
#include "rules/Versicherungsregeln.h"

#include <QWidget>
#include <algorithm>

namespace netpay_window {

using platform::MsgBox;

QString Waehrungswort() {
    const auto& g = rules::grundwerte();
    // The year decides first, so EuroAlsText has no effect on a DM year.
    if (g.Rechenjahr < rules::ersterEuroJahr) return QStringLiteral("DM");
    return g.EuroAlsText != 0 ? QStringLiteral("EUR") : QStringLiteral("€");
}

QString Festformat(double wert) {
    return platform::formatFixed(wert, 2, false);
}

std::optional<double> ZahlErfragen(const QString& frage, const QString& titel, const QString& vorgabe,
                                   QString* eingabe) {
    // Text that is not a number brings the same question back with the original default, not with
    // what was typed. The caller's `eingabe` is written only on success and keeps its old content
    // when the prompt ends empty.
    for (;;) {
        const QString antwort = platform::InputBox(frage, titel, vorgabe);
        if (antwort.isEmpty()) return std::nullopt;
        if (const auto z = platform::parseNumber(antwort)) {
            if (eingabe) *eingabe = antwort;
            return z;
        }
    }
}

namespace {

// The constant true lets a refusal show its message and return in one expression.
bool ablehnen(const QString& text, int symbol, const QString& titel) {
    MsgBox(text, symbol, titel);
    return true;
}

const QString Abbruch = QStringLiteral("Abbruch");

// Reads the year at each call, so a run after a change of year gets that year's amount.
double vierProzent() {
    return rules::BAVVierProzentGanz(rules::grundwerte().Rechenjahr);
}

} // namespace

bool Dezember2015Ablehnen() {
    const auto& g = rules::grundwerte();
    if (g.Rechenjahr != rules::jahr2015 || g.Rechenmonat != 12) return false;
    // OhneWarnungen silences only the message. The command is still refused, so a caller can get
    // true without the user having seen anything.
    if (engine::lohneingaben().OhneWarnungen == 0)
        MsgBox(QStringLiteral("Die Berechnung für den Monat Dezember 2015 berücksichtigt die kumulierten "
                              "Änderungen der rückwirkenden Steuersenkungen ab 1.1.2015! "
                              "Diese nur für diesen speziellen Monat erfolgten Lohnsteuerberechnungen "
                              "können daher keine Grundlage für zukünftige Betrachtungen sein!"),
               platform::vbInformation, QStringLiteral("Vergleich nicht sinnvoll möglich!"));
    return true;
}

bool Klasse6Ablehnen(int symbol) {
    if (rules::steuerwerte().LStKlasse != 6) return false;
    return ablehnen(
        QStringLiteral("Bei Steuerklasse 6 keine BAV über Direktversicherung, Pensionskasse oder\r"
                       "Pensionsfonds möglich (kein erstes Dienstverhältnis)!"),
        symbol, QStringLiteral("Berechnung nicht zulässig!"));
}

bool BruttoUeber30000Ablehnen(int symbol) {
    // Exactly 30000 still passes, 30000.01 is refused.
    if (engine::lohneingaben().Bruttowert <= 30000) return false;
    return ablehnen(QStringLiteral("Brutto-Einkommen liegt über ") + rules::BetragGanzFormat(30000.0) +
                        QStringLiteral("!"),
                    symbol, QStringLiteral("Berechnung nicht möglich"));
}

bool OhneBruttoAblehnen() {
    if (engine::lohneingaben().Bruttowert != 0) return false;
    return ablehnen(QStringLiteral("Bitte geben Sie zunächst einen Bruttobetrag und andere\n"
                                   "Eckwerte ein, auf denen der Vergleich basieren soll\n"
                                   "(keine Einmalzahlungen möglich)!"),
                    platform::vbCritical, QStringLiteral("Eingabe erforderlich!"));
}

bool EinmalzahlungAblehnen() {
    if (engine::lohneingaben().Einmalzahlung <= platform::Currency{}) return false;
    return ablehnen(QStringLiteral("Vergleich nur ohne Einmalzahlungen möglich!"), platform::vbCritical,
                    Abbruch);
}

bool BAVEingetragenAblehnen() {
    const auto& e = engine::lohneingaben();
    // The two tax-free amounts count only when positive, the deduction as soon as it differs from
    // zero. Index 1 is the "Nettoabzug 2" of the message, the element the route runs overwrite.
    if (e.SteuerfreiBAV <= platform::Currency{} && e.SteuerfreiDV <= platform::Currency{} &&
        e.NettoBeAbzuege[1] == platform::Currency{})
        return false;
    return ablehnen(QStringLiteral("Bitte vor der Berechnung steuerfreien Betrag und Nettoabzug 2 auf Null "
                                   "setzen!\rAusgangswerte nur ohne BAV möglich!"),
                    platform::vbCritical, Abbruch);
}

bool SVBruttoVorgabeAblehnen() {
    const auto& e = engine::lohneingaben();
    // Both conditions are needed: an amount whose switch is not 1 does not block the comparison.
    if (!(e.SVBruttoAbweichend > platform::Currency{} && e.SVBruttoAbweichendAn == 1)) return false;
    return ablehnen(QStringLiteral("Vergleich bei fest vorgegebenem SV-Brutto nicht möglich!\r"
                                   "Bitte Varianten separat rechnen und SV-Brutto von Hand anpassen!"),
                    platform::vbCritical, Abbruch);
}

bool DirektversicherungAblehnen() {
    // This looks at a result, not an input, so it reflects the last calculation rather than
    // entries made since.
    if (engine::lohnergebnisse().BAVBetrag <= platform::Currency{}) return false;
    return ablehnen(QStringLiteral("Bitte vor der Berechnung Direktversicherung entfernen!\r"
                                   "Ausgangswerte nur ohne Direktversicherung möglich!"),
                    platform::vbCritical, Abbruch);
}

// The notice appears only if the contribution carries the gross across the limit, compared in
// whole units and strictly on both sides. With a limit of 4000, a gross of 4100 and a contribution
// of 150 give 3950 and the notice; a contribution of 100 lands on 4000 and gives none.
void KVGrenzeHinweis(double brutto, double beitrag) {
    const bool ab2003 = rules::grundwerte().Rechenjahr >= rules::jahr2003;
    const auto& jp = rules::jahresparameter();
    const double grenze = ab2003 ? double(jp.JAEGMonat) : double(jp.BBGKranken);
    if (!(platform::Int(brutto) > grenze && platform::Int(brutto - beitrag) < grenze)) return;
    MsgBox(
        QStringLiteral("Bitte beachten Sie einen möglichen Übergang in die\rKrankenversicherungspflicht bei "
                       "Unterschreitung der\r") +
            (ab2003 ? QStringLiteral("Pflichtversicherungsgrenze der gesetzlichen Krankenversicherung!")
                    : QStringLiteral("Beitragsbemessungsgrenze der gesetzlichen Krankenversicherung!")),
        platform::vbInformation, QStringLiteral("Hinweis"));
}

void ZehnProzentHinweis(double beitrag, double brutto, const QString& anlage, int symbol) {
    if (rules::grundwerte().Rechenjahr >= rules::jahr2005 || engine::lohneingaben().OhneWarnungen != 0)
        return;
    // Cutting both sides to whole units tolerates fractions: for a gross of 2500, a contribution
    // of 250.90 stays silent and 251 brings the notice.
    if (platform::Int(beitrag) <= platform::Int(brutto * 0.1)) return;
    MsgBox(QStringLiteral("Anlage in ") + anlage +
               QStringLiteral(" mehr als 10% des Bruttoeinkommens!\r(Nur ein Hinweis, weil ggf. "
                              "Gestaltungsmißbrauch ausgeschlossen werden muß!)"),
           symbol, QStringLiteral("Bitte beachten!"));
}

// Locks on the same counter nest: only the one that finds it at zero notes the enabled state and
// disables the window. Locks must end in reverse order of creation, because the one that brings
// the counter back to zero restores from its own warAn_. A window that was already disabled stays
// so afterwards.
Suchsperre::Suchsperre(QWidget& fenster, int& zaehler) : fenster_(fenster), zaehler_(zaehler) {
    if (zaehler_++ == 0) {
        warAn_ = fenster_.isEnabled();
        fenster_.setEnabled(false);
    }
}

Suchsperre::Suchsperre(Lohn& lohn) : Suchsperre(lohn, lohn.sucheLaeuft_) {}

Suchsperre::~Suchsperre() {
    if (--zaehler_ == 0) fenster_.setEnabled(warAn_);
}

// Copies by value, so later runs cannot alter the remembered case. The additional rate is kept as
// number and as typed text, because the text belongs to the window and is not part of the engine
// inputs.
Eingabenstand::Eingabenstand()
    : eingaben_(engine::lohneingaben()), jahr_(rules::grundwerte().Rechenjahr),
      vorJahr2015_(rules::beitragswerte().VorJahr2015), kvSatz_(rules::beitragswerte().KVSatz),
      kvZusatz_(rules::beitragswerte().KVZusatzsatz), kvZusatzText_(lohnSteuerung().kvZusatzText()) {}

// The order matters: inputs, year and rates go back first, then the year's values are set up from
// them, then the window's controls follow, and the recalculation comes last so that it sees the
// complete case.
void Eingabenstand::zuruecksetzen() const {
    auto& e = engine::lohneingaben();
    auto& bw = rules::beitragswerte();
    LohnSteuerung s = lohnSteuerung();
    e = eingaben_;
    rules::grundwerte().Rechenjahr = jahr_;
    bw.VorJahr2015 = vorJahr2015_;
    bw.KVSatz = kvSatz_;
    bw.KVZusatzsatz = kvZusatz_;
    rules::Rechenjahrsetzen(jahr_);
    if (s.kvZusatzText() != kvZusatzText_) s.kvZusatzTextSetzen(kvZusatzText_);
    // the year's values may have set the rates anew
    bw.KVSatz = kvSatz_;
    bw.KVZusatzsatz = kvZusatz_;
    // A gross above the bars' range stays in Bruttowert and shows in the panel.
    if (eingaben_.Bruttowert <= 30000.99)
        s.bruttoSetzen(platform::CCur(eingaben_.Bruttowert), Bruttolauf::Erster);
    // The controls received the gross as a Currency. The remembered double and the ProfilGeaendert
    // mark are written again so that the calculation starts from exactly the saved values.
    e.Bruttowert = eingaben_.Bruttowert;
    e.ProfilGeaendert = eingaben_.ProfilGeaendert;
    s.rechnen();
    if (eingaben_.Bruttowert > 30000.99)
        s.fenster().BruttoEinkommen.setCaption(rules::BetragFormat(eingaben_.Bruttowert));
}

namespace {

// The § 40b settings of one run; the flat rate, the limit and the cap are
// the run's own and go back right after it.
template <class F> void mitDv40b(double v, F&& rechnen) {
    // Only the limit, the cap switch and the flat rate are put back after `rechnen`. The
    // contribution, DV363 and the cleared net deduction stay as set here, so the next route has to
    // set what it needs itself. The callback must do the recalculation, since the temporary values
    // are gone once it returns.
    auto& e = engine::lohneingaben();
    auto& jp = rules::jahresparameter();
    const auto grenze = e.Pauschal40bGrenze;
    const auto begrenzt = e.DVBegrenzt;
    const auto satz = jp.Pauschsteuersatz;
    e.DirektVersBetrag = platform::CCur(v);
    e.DVBegrenzt = 1;
    e.Pauschal40bGrenze = rules::Pauschal40bGrenzeDesJahres(rules::grundwerte().Rechenjahr);
    jp.Pauschsteuersatz = 20;
    rules::jahreseingaben().DV363 = 0;
    e.NettoBeAbzuege[1] = {};
    rechnen();
    e.Pauschal40bGrenze = grenze;
    e.DVBegrenzt = begrenzt;
    jp.Pauschsteuersatz = satz;
}

} // namespace

void Dv40bRechnen(double v) {
    // SteuerfreiBAV is not cleared here, so the case should hold no tax-free amount, which is what
    // BAVEingetragenAblehnen tests for.
    mitDv40b(v, [] {
        engine::lohneingaben().DVZahlart = 1;
        lohnSteuerung().rechnen();
    });
}

void Dv40bAusBruttoRechnen(double v, double brutto) {
    auto& e = engine::lohneingaben();
    // An earlier route may have left a tax-free amount, and it would otherwise count in addition
    // to the direct insurance.
    e.SteuerfreiBAV = {};
    e.SteuerfreiDV = {};
    mitDv40b(v, [&] {
        e.BAVWeg = 0;
        e.DVZahlart = 0;
        LohnSteuerung s = lohnSteuerung();
        // With a gross of 3000 and a contribution of 100 the run calculates on 2900. The reduced
        // gross remains in place afterwards, which is why `brutto` is passed in rather than read
        // here.
        s.bruttoSetzen(platform::CCur(brutto - v), Bruttolauf::Weiterer);
        s.rechnen();
    });
}

void AusDemNettoRechnen(double v, std::int16_t weg) {
    // For a contribution of 100, SteuerfreiBAV becomes 100 and the net deduction -100: the amount
    // escapes tax but still leaves the net. Both values of `weg` use the same amounts and differ
    // only in BAVWeg.
    auto& e = engine::lohneingaben();
    e.DirektVersBetrag = {};
    e.SteuerfreiBAV = platform::CCur(v);
    e.NettoBeAbzuege[1] = platform::CCur(-v);
    e.BAVWeg = weg;
    e.DVZahlart = 1;
    lohnSteuerung().rechnen();
}

void NettoReferenzRechnen(double v) {
    auto& e = engine::lohneingaben();
    e.DirektVersBetrag = {};
    e.NettoBeAbzuege[1] = platform::CCur(-v);
    lohnSteuerung().rechnen();
}

void PensionskasseRechnen(double v, double aufstockung) {
    auto& e = engine::lohneingaben();
    const double vier = vierProzent();
    // Example with a 4 % amount of 200, a contribution of 300 and no `aufstockung`: before 2005
    // SteuerfreiBAV takes the whole 300, with 100 of it as PKPauschalteil. From 2005 SteuerfreiBAV
    // is 200 and the other 100 is ordinary taxed pay. In both cases the net deduction is -300.
    const double frei = std::min(v, vier + aufstockung);
    e.DirektVersBetrag = {};
    if (rules::grundwerte().Rechenjahr < rules::jahr2005) {
        e.SteuerfreiBAV = platform::CCur(v);
        e.PKPauschalteil = platform::CCur(v - frei);
    } else {
        e.PKPauschalteil = {};
        e.SteuerfreiBAV = platform::CCur(frei);
    }
    // The SV-free part ignores `aufstockung`, which widens the tax-free part alone.
    e.BAVSVFrei = platform::CCur(std::min(v, vier));
    e.BAVWeg = 3;
    // A remainder below one cent, such as 0.004 from 200.004 against 200, must not count as a
    // flat-taxed part.
    if (e.PKPauschalteil < platform::CCur(0.01)) e.PKPauschalteil = {};
    e.NettoBeAbzuege[1] = platform::CCur(-v);
    e.DVZahlart = 1;
    lohnSteuerung().rechnen();
}

void PensionsfondsRechnen(double v) {
    auto& e = engine::lohneingaben();
    // Above the 4 % amount only the tax- and SV-free part is capped; the net deduction still
    // carries the full contribution. PKPauschalteil is cleared because a preceding Pensionskasse
    // run can leave one.
    const double frei = std::min(v, vierProzent());
    e.DirektVersBetrag = {};
    e.PKPauschalteil = {};
    e.BAVWeg = 4;
    e.SteuerfreiBAV = platform::CCur(frei);
    e.BAVSVFrei = platform::CCur(frei);
    e.NettoBeAbzuege[1] = platform::CCur(-v);
    e.DVZahlart = 1;
    lohnSteuerung().rechnen();
}

void WegeRechnen(double v, double aufstockung) {
    // Taken before any run, because the last route lowers the gross. That route stands at the end
    // so that the others calculate on the full gross, and the engine is left in its state.
    const double brutto = engine::lohneingaben().Bruttowert;
    const bool ab2005 = rules::grundwerte().Rechenjahr >= rules::jahr2005;
    NettoReferenzRechnen(v);
    vergl_vollmachen();
    Dv40bRechnen(v);
    Datensammlung(0);
    AusDemNettoRechnen(v, 1);
    Datensammlung(2);
    AusDemNettoRechnen(v, 2);
    Datensammlung(5);
    PensionskasseRechnen(v, aufstockung);
    // One Pensionskasse run serves columns 3 and 6, and from 2005 column 4 as well, so no other
    // calculation may come between these collections.
    Datensammlung(3);
    Datensammlung(6);
    // From 2005 the Pensionsfonds is taxed as the Pensionskasse.
    if (ab2005) {
        Datensammlung(4);
    } else {
        PensionsfondsRechnen(v);
        Datensammlung(4);
    }
    Dv40bAusBruttoRechnen(v, brutto);
    Datensammlung(1);
}

} // namespace netpay_window
