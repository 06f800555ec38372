// The scenario run: checks, hand-over of the case to the hidden net-pay
// window, the five payrolls, the searches for the payment that keeps the net
// pay, and the cap at the highest funded payment.
#include "scenarios/Szenariolauf.h"

#include "analysis/Analysewerte.h"
#include "engine/Lohnwerte.h"
#include "netpay_window/LohnSteuerung.h"
#include "platform/Dialoge.h"
#include "platform/Errors.h"
#include "platform/EventLoop.h"
#include "platform/Numbers.h"
#include "rules/BAVFoerderung.h"
#include "rules/BAVGrenzen.h"
#include "rules/Beitraege.h"
#include "rules/Betragstexte.h"
#include "rules/Grundwerte.h"
#include "rules/Jahrescodes.h"
#include "rules/Kirchensteuer.h"
#include "rules/Lohnsteuer.h"
#include "rules/Rechenjahr.h"
#include "scenarios/Szenarioergebnisse.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace scenarios {

using platform::CCur;
using platform::Currency;
using platform::MsgBox;

namespace {

// An amount of a window's text, in cents; a text that is no number leaves the target.
void zahlUebernehmen(const QString& text, Currency& ziel) {
    if (const auto z = platform::parseNumber(text)) ziel = rules::Centbetrag(*z);
}

const QString Grenzmeldung = QStringLiteral(" größer als die maximal zulässigen 30.000,00 €, leider ist "
                                            "eine Berechnung nicht möglich!");

// What the passes of one search have found. Each pass corrects the searched
// amount by its whole deviation. Where the wage tax moves in steps larger than
// the gap left, that correction can jump across the target and come back to
// an amount it had: from then on it would only go round. The search then
// halves the gap between the nearest passes on either side of the target
// until a pass meets it or no amount lies between them, and last tries the
// amounts a cent either side of the nearest pass, onward as long as one
// comes nearer. The pass nearest the target is kept for the case that none
// meets it.
class Suche {
public:
    struct Durchgang {
        Currency wert;       // the searched amount of the pass
        Currency korrektur;  // the run's accumulated correction it was reached with
        Currency abweichung; // net payout less the target
    };

    // `untergrenze`: the lowest amount the search may try.
    explicit Suche(std::optional<Currency> untergrenze = std::nullopt) : untergrenze_(untergrenze) {}

    void merken(const Durchgang& d) {
        besucht_.push_back(d.wert);
        if (!bester_ || naeher(d, *bester_)) bester_ = d;
        auto& seite = d.abweichung > Currency{} ? darueber_ : darunter_;
        if (phase_ == Phase::Teilen || !seite || naeher(d, *seite)) seite = d;
    }

    // The amount of the next pass: the corrected amount while it is new,
    // then the middle between the passes on either side of the target, then
    // a cent beside the nearest pass; none when nothing is left to try.
    std::optional<Currency> naechster(Currency korrigiert) {
        if (phase_ == Phase::Korrigieren) {
            if (!besucht(korrigiert)) return korrigiert;
            phase_ = Phase::Teilen;
        }
        if (phase_ == Phase::Teilen) {
            if (darueber_ && darunter_) {
                const std::int64_t a = darueber_->wert.raw(), b = darunter_->wert.raw();
                // Between two payments in whole cents the middle is one too:
                // a payment the columns show to the cent is the one calculated.
                constexpr std::int64_t cent = 100;
                const std::int64_t schritt =
                    a % cent == 0 && b % cent == 0 ? (b - a) / (2 * cent) * cent : (b - a) / 2;
                const Currency mitte = Currency::fromRaw(a + schritt);
                if (mitte != darueber_->wert && mitte != darunter_->wert) return mitte;
            }
            phase_ = Phase::Nachbarn;
        }
        const Currency cent = Currency::fromRaw(100);
        for (const Currency nachbar : {bester_->wert - cent, bester_->wert + cent})
            if (!besucht(nachbar) && (!untergrenze_ || nachbar >= *untergrenze_)) return nachbar;
        return std::nullopt;
    }

    const Durchgang& bester() const { return *bester_; }

private:
    enum class Phase { Korrigieren, Teilen, Nachbarn };

    // Nearer the target; of two as near, the one that does not fall below it.
    static bool naeher(const Durchgang& x, const Durchgang& y) {
        const auto ax = std::abs(x.abweichung.raw()), ay = std::abs(y.abweichung.raw());
        return ax < ay || (ax == ay && x.abweichung > y.abweichung);
    }
    bool besucht(Currency wert) const {
        return std::find(besucht_.begin(), besucht_.end(), wert) != besucht_.end();
    }

    std::optional<Currency> untergrenze_;
    std::vector<Currency> besucht_;
    std::optional<Durchgang> bester_, darueber_, darunter_;
    Phase phase_ = Phase::Korrigieren;
};

class Lauf {
public:
    explicit Lauf(const Fensterangaben& a) : a_(a) {}
    bool ausfuehren();

private:
    // The checks before anything is set.
    bool eingabenPruefen();
    // Set-up of the net-pay window.
    bool einrichten();
    void einrichtenArbeitswerte();
    void einrichtenBerufsstatus();
    void einrichtenFenster();
    void altBAVTeile();
    // The scenarios.
    void s0();
    void s4();
    void s1();
    void s2();
    bool s3();
    void nettoGleichSuchen(bool s1, bool nurUebertrag, const QString& szenario);
    bool kappen(double prozent, Currency V);
    bool vwlAlleinPruefen();
    bool auszahlungPruefen();

    // One pass with the payment b: free parts, gross, three-step assignment,
    // net back. With `grenzenPruefen` a total gross above 30000 or below 0
    // ends the run (false).
    struct Pass {
        Currency netto;
        bool ok = true;
    };
    Pass durchlauf(Currency b, bool mitZuschuss, bool s1MaxSetzen, bool grenzenPruefen);
    // The working values of S1, S2 and S3 that depend on the VWL module.
    void vwlWerte(bool s1);
    void betraegeSpeichern(Betragsspalte& s, Currency brutto, bool ohneVWL);
    // The existing BAV that the columns take off the net (all but a § 40b
    // direct insurance).
    static Currency altBAVAbzug();
    // Notes a search that met no pass: how far the payout shown lies from
    // `ziel`, the payout it searched for (for S3 the one after `verzicht`).
    void ungenau(const QString& szenario, Currency abweichung, Currency ziel,
                 std::optional<Currency> verzicht);

    const Fensterangaben& a_;
    std::optional<netpay_window::LohnSteuerung> lohn_;
    Currency vwlAG_{}; // the employer's VWL part, taken at the click
    Currency L_{};     // 4 % limit
    Currency A63_{};   // § 3 Nr. 63 top-up of the case year
    Currency B_{}, B0_{}, K_{};
    Currency gLetzt_{}; // the total gross computed last
    float kvSatz_ = 0;  // health rate to set
    float kammer_ = 0;  // chamber levy to set
    std::int16_t pvVorgabe_ = 0;
};

bool Lauf::ausfuehren() {
    auto& r = szenarioergebnisse();
    r.Ungenau.clear();
    vwlAG_ = analysis::modulwerte().VWLAGZuschuss;
    pvVorgabe_ = analysis::falleingaben().PVKinderVorgabe;
    if (!eingabenPruefen()) return false;
    if (!einrichten()) return false;
    s0();
    s4();
    s1();
    s2();
    if (!s3()) return false;
    if (!vwlAlleinPruefen()) return false;
    if (!auszahlungPruefen()) return false;
    if (!r.Ungenau.isEmpty())
        MsgBox(QStringLiteral("Die Suche nach dem Zahlbetrag hat die verlangte Nettoauszahlung nicht "
                              "cent-genau getroffen, gezeigt wird jeweils der Durchlauf, der ihr am "
                              "nächsten kommt:\n") +
                   r.Ungenau.join(QStringLiteral("\n")) +
                   QStringLiteral("\nDie Ergebnisse sind daher nicht cent-genau."),
               platform::vbExclamation, QStringLiteral("Hinweis"));
    return true;
}

Currency Lauf::altBAVAbzug() {
    const auto& f = analysis::falleingaben();
    return f.AltBAVArt != 0 ? f.AltBAVBetrag : Currency{};
}

void Lauf::ungenau(const QString& szenario, Currency abweichung, Currency ziel,
                   std::optional<Currency> verzicht) {
    QString zeile = szenario + QStringLiteral(": die Nettoauszahlung liegt ") +
                    rules::BetragFormat(abweichung < Currency{} ? -abweichung : abweichung) +
                    (abweichung < Currency{} ? QStringLiteral(" unter") : QStringLiteral(" über")) +
                    QStringLiteral(" dem Ziel von ") + rules::BetragFormat(ziel);
    if (verzicht)
        zeile += QStringLiteral(" (Nettoauszahlung „VWL komplett“ abzüglich des Nettoverzichts von ") +
                 rules::BetragFormat(*verzicht) + QStringLiteral(")");
    else
        zeile += QStringLiteral(" (Nettoauszahlung „bisher“)");
    szenarioergebnisse().Ungenau << zeile;
}

// --- checks ---------------------------------------------------------------------

bool Lauf::eingabenPruefen() {
    const auto& m = analysis::modulwerte();
    const auto& f = analysis::falleingaben();
    if ((m.UmwandlungAktiv != 0 || m.VWLModulAktiv != 0 || m.AGZuschussAktiv != 0) && a_.wegIndex == -1) {
        MsgBox(QStringLiteral("Sie müssen noch einen Durchführungsweg für die BAV auswählen!"));
        return false;
    }
    if (platform::parseNumber(a_.vwlANAnteil).value_or(0) < 0) {
        MsgBox(QStringLiteral("Bitte VWL-Werte korrekt eingeben!\nAG-Zuschuss darf nicht größer als "
                              "Gesamtbetrag sein!"));
        return false;
    }
    if (m.UmwandlungAktiv == 1) {
        // More than the pay cannot be converted; the SV gross would go below 0
        // rather than into the mini-job range.
        if (m.UmwandlungBetrag > f.FallBrutto) {
            MsgBox(QStringLiteral("Die Entgeltumwandlung von ") +
                       rules::BetragFormat(m.UmwandlungBetrag.toDouble()) +
                       QStringLiteral(" ist größer als der Bruttoverdienst von ") +
                       rules::BetragFormat(f.FallBrutto.toDouble()) +
                       QStringLiteral(", daher wird die Berechnung abgebrochen!"),
                   platform::vbCritical, QStringLiteral("Abbruch"));
            return false;
        }
        altBAVTeile();
        // The limit of the case's month, whatever the tables hold now.
        const float grenze =
            rules::MinijobGrenze(f.Falljahr, rules::grundwerte().Rechenmonat, f.FallLandgruppe);
        // The trainees' set-up switches the transition-zone rules off.
        const bool gleitzone = f.Berufsstatus != 1;
        if (f.FallBrutto - m.UmwandlungBetrag - szenarioergebnisse().AltSVFrei <= alsBetrag(grenze) &&
            gleitzone) {
            MsgBox(QStringLiteral("Nach Entgeltumwandlung liegt das SV-Brutto im MiniJob-Bereich bis ") +
                       rules::BetragFormat(double(grenze)) +
                       QStringLiteral(" ohne gesetzliche KV, daher wird die Berechnung abgebrochen!"),
                   platform::vbCritical, QStringLiteral("Abbruch"));
            return false;
        }
    }
    return true;
}

// The 4 % limit and the free parts of the existing BAV.
void Lauf::altBAVTeile() {
    const auto& f = analysis::falleingaben();
    L_ = {};
    try {
        L_ = rules::BAVVierProzentBetrag(f.Falljahr);
    } catch (const platform::RuntimeError&) {
        // a year outside the tables: no limit
    }
    // The top-up of the case year, not of whatever year the net-pay window
    // was last switched to.
    A63_ = CCur(double(rules::Aufstockung63Monat(f.Falljahr)));
    const auto t = rules::AltBAVFreiteile(f.AltBAVArt, f.AltBAVBetrag, f.AltBAVZuschuss, L_, A63_);
    auto& r = szenarioergebnisse();
    r.AltSteuerfrei = t.steuerfrei;
    r.AltSVFrei = t.svfrei;
}

// --- set-up of the net-pay window ---------------------------------------------------

bool Lauf::einrichten() {
    const auto& f = analysis::falleingaben();
    auto& g = rules::grundwerte();
    auto& e = engine::lohneingaben();
    // 1, 2
    const std::int16_t monat = g.Rechenmonat;
    kvSatz_ = f.FallKVSatz;
    lohn_.emplace(netpay_window::lohnSteuerung());
    if (!lohn_->geladen()) {
        // Its load refused to start (settings error, start password): the
        // case stays as entered.
        lohn_.reset();
        return false;
    }
    lohn_->verbergen();
    // 3, 4
    lohn_->serieBeginnen();
    g.Rechenjahr = f.Falljahr;
    g.Rechenmonat = monat;
    rules::beitragswerte().PVAufteilung = f.PVSachsen;
    rules::steuerwerte().PrivatKV = f.FallPrivatKV;
    rules::steuerwerte().PrivatKVPVBeitrag = f.FallPKPVBeitrag;
    auto& je = rules::jahreseingaben();
    je.Landnummer = f.FallLand;
    je.Rechtskreis = f.FallLandgruppe;
    // The ceilings follow the case's region, church tax and chamber levy its
    // Land: the window's load and the case before may have left others.
    je.RechtskreisKV = je.RechtskreisRV = f.FallLandgruppe;
    analysis::Landeseinstellungen(f.FallLandgruppe, f.FallLand, f.Falljahr);
    // The minimum church tax of the year, as the window's year switch sets it.
    rules::Kirchenminipassung();
    // 5
    if (f.Berufsstatus < 2 && e.BesondereLStTabelle == 1) {
        MsgBox(QStringLiteral("Bitte in den Starteinstellungen von Bruvanta die besondere "
                              "Lohnsteuertabelle als Vorgabe ausschalten! Weiterberechnung nicht möglich!"));
        lohn_->entladen();
        lohn_.reset();
        return false;
    }
    // 6 - 14
    einrichtenArbeitswerte();
    const Currency g0 = f.FallBrutto + vwlAG_ + f.AltBAVZuschuss;
    if (g0 > Currency::fromUnits(30000)) {
        MsgBox(QStringLiteral("Der Bruttobetrag ist mit ") + rules::BetragFormat(g0) + Grenzmeldung);
        return false;
    }
    auto& r = szenarioergebnisse();
    e.SteuerfreiBetrag = r.AltSteuerfrei + f.SteuerfreieBezuege;
    e.SVBruttoAbweichend = g0 - r.AltSVFrei - f.SteuerfreieBezuege + e.GeldvorteilWert;
    e.SVBruttoAbweichendAn = 1;
    // A privately insured employee pays no statutory contribution at any pay:
    // his private amounts apply also below the ceiling and the
    // compulsory-insurance limit, as the wage tax takes his private premium.
    e.ImmerDaAn = f.IndividuellImmer == 1 || f.FallPrivatKV == 1 ? 1 : 0;
    e.KVArt = f.FallKVArt;
    if (a_.kvIndividuell) {
        auto& b = rules::beitragswerte();
        zahlUebernehmen(a_.erstatt, b.KVErstattung);
        zahlUebernehmen(a_.freiBeitrag, b.FreiKVBeitrag);
        zahlUebernehmen(a_.freiPflege, b.FreiPVBeitrag);
        zahlUebernehmen(a_.erstPflege, b.PVErstattung);
    }
    // 15 - 28
    einrichtenBerufsstatus();
    einrichtenFenster();
    return true;
}

void Lauf::einrichtenArbeitswerte() {
    const auto& f = analysis::falleingaben();
    auto& e = engine::lohneingaben();
    // 6, 7
    e.KinderFBAbzug = 0;
    e.BGSatz = 0;
    e.U1Satz = 0;
    e.U2Satz = 0;
    e.VLUeberweisung = analysis::modulwerte().VWLGesamt;
    e.VLArbeitgeberanteil = vwlAG_;
    // 8, 9
    altBAVTeile();
    if (f.AltBAVArt == 0) {
        e.DirektVersBetrag = f.AltBAVBetrag;
        rules::jahreseingaben().DV363 = 0;
        rules::jahresparameter().Pauschsteuersatz = std::int16_t(f.AltBAVPauschAN * 20);
        e.PauschsteuerAN = f.AltBAVPauschAN;
    } else {
        // None left from an old direct insurance of the case before.
        e.DirektVersBetrag = {};
        rules::jahreseingaben().DV363 = 1;
        e.PauschsteuerAN = 1;
    }
    // 10
    e.Jahresfreibetrag = f.MonatsFreibetrag * 12;
    e.GeldvorteilWert = f.FallGeldvorteil;
}

// The rules of the occupational status: trainees without transition-zone
// rules, an SV-free director without contributions.
void Lauf::einrichtenBerufsstatus() {
    const auto& f = analysis::falleingaben();
    const auto& x = analysis::xvkEinstellungen();
    auto& e = engine::lohneingaben();
    auto& g = rules::grundwerte();
    kammer_ = e.KammerProzent;
    switch (f.Berufsstatus) {
    case 1:
        e.BesondereLStTabelle = 0;
        e.GleitzoneRegel = 0;
        e.MiniJobRegel = f.FallBrutto + vwlAG_ + f.AltBAVZuschuss < Currency::fromUnits(345) ? 1 : 0;
        break;
    case 2:
        e.BesondereLStTabelle = x.GSGFTabelle == 1 ? 1 : 0;
        e.GleitzoneRegel = 1;
        e.MiniJobRegel = 1;
        kvSatz_ = 0;
        kammer_ = 0;
        break;
    default:
        e.BesondereLStTabelle = 0;
        e.GleitzoneRegel = 1;
        e.MiniJobRegel = 1;
        break;
    }
    // The SV-free director is free of all four contributions whichever wage-tax
    // table the settings choose: every recalculation keeps the rates at 0.
    auto& je = rules::jahreseingaben();
    je.SVPflicht = f.Berufsstatus == 2 ? 0 : 1;
    je.KnappFaktor = f.Berufsstatus == 2 ? 0.0f : 1.0f;
    auto& p = rules::jahresparameter();
    p.PVSatz = f.Berufsstatus == 2 ? 0 : rules::PVSatzDesJahres(g.Rechenjahr, g.Rechenmonat);
    if (f.Berufsstatus == 2) {
        rules::beitragswerte().KVSatz = 0;
        p.RVSatz = 0;
        p.AVSatz = 0;
    }
    // 16
    rules::steuerwerte().LStKlasse = f.FallStKlasse;
    e.Kinderzahl = f.FallKinderFB;
    rules::steuerwerte().PVKinderlos = f.FallKinderlos;
}

// Steps 17 to 28: the window's controls in their order, the working values in between.
void Lauf::einrichtenFenster() {
    const auto& f = analysis::falleingaben();
    auto& e = engine::lohneingaben();
    netpay_window::LohnFall fall;
    fall.kvSatz = kvSatz_;
    fall.jahr = 1900 + f.Falljahr;
    fall.monat = rules::grundwerte().Rechenmonat;
    fall.faktor = float(f.FallFaktor);
    fall.kinderlos = f.FallKinderlos != 0;
    fall.pflegeKinder = pvVorgabe_;
    fall.kvZusatz = f.FallKVZusatz;
    netpay_window::LohnZwischenschritte zwischen;
    zwischen.nachKVSatz = [&] {
        e.ProfilGeaendert = 0;
        e.KammerProzent = kammer_;
        e.Kirchensteuersatz = float(f.Kirchensteuerpflicht) * f.KiStSatz;
        rules::steuerwerte().PVKinderlos = f.FallKinderlos;
        if (rules::grundwerte().Rechenjahr > rules::jahr2012) e.GleitzoneAlt = f.FallGleitzoneAlt;
        rules::beitragswerte().KVZusatzsatz = f.FallKVZusatz;
        e.OhneWarnungen = -1;
    };
    zwischen.vorKVZusatz = [&] {
        if (f.Berufsstatus == 2) {
            e.BesondereLStTabelle = analysis::xvkEinstellungen().GSGFTabelle == 1 ? 1 : 0;
            e.GleitzoneRegel = 1;
            e.MiniJobRegel = 1;
            rules::beitragswerte().KVSatz = 0;
            auto& p = rules::jahresparameter();
            p.RVSatz = 0;
            p.PVSatz = 0;
            p.AVSatz = 0;
        }
        // Flat church tax of an old direct insurance: kept only when fixed
        // for non-members; a member pays his own rate.
        if (e.Kirchensteuersatz == 0)
            e.PauschKiStSatz = e.PauschKiStSatz * float(f.PauschKiStFest);
        else if (f.PauschKiStFest == 0)
            e.PauschKiStSatz = e.Kirchensteuersatz;
        e.RVAufstocken = f.FallRVAufstocken;
    };
    lohn_->fallUebergeben(fall, zwischen);
}

// --- the scenarios ----------------------------------------------------------------

void Lauf::betraegeSpeichern(Betragsspalte& s, Currency brutto, bool ohneVWL) {
    const auto& f = analysis::falleingaben();
    const auto& r = engine::lohnergebnisse();
    Currency pausch{};
    if (a_.altBAVIndex == 0 && a_.agPauschal) {
        if (const auto x = platform::parseNumber(a_.altBAVGesamt))
            pausch = rules::Pauschsteuer40b(CCur(*x), engine::lohneingaben().PauschKiStSatz);
    }
    const Currency anteile[] = {alsBetrag(r.AGAnteilKV), alsBetrag(r.AGAnteilRV), alsBetrag(r.AGAnteilAV),
                                alsBetrag(r.AGAnteilPV)};
    const int ab = ohneVWL ? 9 : 13;
    if (!ohneVWL)
        for (int k = 9; k <= 12; ++k)
            s[std::size_t(k)] = {};
    Currency kosten = brutto + pausch;
    for (int k = 0; k < 4; ++k) {
        s[std::size_t(ab + k)] = anteile[k];
        kosten += anteile[k];
    }
    s[std::size_t(ab + 4)] = pausch;
    s[std::size_t(ab + 5)] = f.AltBAVZuschuss;
    s[std::size_t(ab + 6)] = kosten;
}

void Lauf::s0() {
    const auto& f = analysis::falleingaben();
    auto& r = szenarioergebnisse();
    r.BAVausVWLAG = {};
    gLetzt_ = f.FallBrutto + vwlAG_ + f.AltBAVZuschuss;
    // The working values changed since the window's last calculation: it
    // recalculates even when the gross is the one it shows.
    lohn_->bruttoSetzen(gLetzt_, netpay_window::Bruttolauf::ErsterNeuRechnen);
    betraegeSpeichern(r.BetraegeBisher, gLetzt_, false);
    WerteNehmen(0);
    r.NettoVorher = lohn_->netto();
}

void Lauf::s4() {
    const auto& f = analysis::falleingaben();
    auto& e = engine::lohneingaben();
    auto& r = szenarioergebnisse();
    e.SVBruttoAbweichend =
        f.FallBrutto + f.AltBAVZuschuss - r.AltSVFrei - f.SteuerfreieBezuege + e.GeldvorteilWert;
    e.SteuerfreiBetrag = r.AltSteuerfrei + f.SteuerfreieBezuege;
    r.BAVausVWLAG = {};
    gLetzt_ = f.FallBrutto + f.AltBAVZuschuss;
    lohn_->bruttoSetzen(gLetzt_, netpay_window::Bruttolauf::Weiterer);
    r.NettoOhneVWL = lohn_->netto() + e.VLUeberweisung;
    WerteNehmen(4);
    betraegeSpeichern(r.BetraegeOhneVWL, gLetzt_, true);
}

void Lauf::vwlWerte(bool s1) {
    const auto& m = analysis::modulwerte();
    auto& e = engine::lohneingaben();
    auto& r = szenarioergebnisse();
    if (m.VWLModulAktiv == 1) {
        e.VLUeberweisung = s1 ? m.VWLGesamt - vwlAG_ : Currency{};
        e.VLArbeitgeberanteil = {};
        r.BAVausVWLAG = vwlAG_;
    } else {
        e.VLUeberweisung = m.VWLGesamt;
        e.VLArbeitgeberanteil = vwlAG_;
        r.BAVausVWLAG = {};
    }
}

Lauf::Pass Lauf::durchlauf(Currency b, bool mitZuschuss, bool s1MaxSetzen, bool grenzenPruefen) {
    const auto& f = analysis::falleingaben();
    auto& e = engine::lohneingaben();
    auto& r = szenarioergebnisse();
    const Currency z = mitZuschuss ? r.AGZuschussBetrag : Currency{};
    rules::NeueBAVEingaben ne;
    ne.wegNeu = analysis::modulwerte().BAVWegNeu;
    ne.altArt = f.AltBAVArt;
    ne.altBetrag = f.AltBAVBetrag;
    ne.altZuschuss = f.AltBAVZuschuss;
    ne.altSteuerfrei = r.AltSteuerfrei;
    ne.altSVFrei = r.AltSVFrei;
    ne.jahr = f.Falljahr;
    ne.klasse = f.FallStKlasse;
    ne.grenze = L_;
    ne.aufstockung = A63_;
    ne.mitZuschuss = mitZuschuss;
    ne.zuschuss = z;
    ne.bruttoVorher = gLetzt_;
    const auto teile = rules::NeueBAVFreiteile(ne, b);
    r.NeuSteuerfrei = teile.steuerfrei;
    r.NeuSVFrei = teile.svfrei;
    if (s1MaxSetzen) r.MaxFoerderSumme = teile.maxFoerderung;

    const Currency vlag = e.VLArbeitgeberanteil;
    const Currency g = f.FallBrutto + f.AltBAVZuschuss + r.BAVausVWLAG + z + vlag;
    gLetzt_ = g;
    e.SVBruttoAbweichend = f.FallBrutto + f.AltBAVZuschuss - r.AltSVFrei - f.SteuerfreieBezuege -
                           r.NeuSVFrei + r.BAVausVWLAG + z + vlag + e.GeldvorteilWert;
    e.SteuerfreiBetrag = r.AltSteuerfrei + r.NeuSteuerfrei + f.SteuerfreieBezuege;
    if (grenzenPruefen) {
        if (g > Currency::fromUnits(30000)) {
            MsgBox(QStringLiteral("Der Bruttobetrag ist mit ") + rules::BetragFormat(g) + Grenzmeldung);
            return {{}, false};
        }
        if (g < Currency{}) {
            MsgBox(QStringLiteral("Keine sinnvolle Berechnung möglich, bitte prüfen Sie die Eingabewerte! "
                                  "Die Berechnung wird abgebrochen!"),
                   platform::vbCritical, QStringLiteral("Abbruch"));
            return {{}, false};
        }
    }
    lohn_->bruttoSetzen(g, netpay_window::Bruttolauf::Weiterer);
    return {lohn_->netto(), true};
}

// S1: the employer's VWL part goes into the BAV; with "Auffüllen" the payment
// is raised until the payout equals that of S0.
void Lauf::s1() {
    const auto& m = analysis::modulwerte();
    auto& r = szenarioergebnisse();
    const bool vwl = m.VWLModulAktiv == 1;
    if (vwl) B_ = vwlAG_;
    vwlWerte(true);
    B0_ = B_;
    nettoGleichSuchen(true, m.VWLUebertragArt == 1 && vwl, QStringLiteral("„VWL AG“"));
    // The payment that was taken off the net, whether or not all of it is tax-free.
    r.BAVnachVWLAG = B_;
    betraegeSpeichern(r.BetraegeVWLAG, gLetzt_, false);
    WerteNehmen(1);
}

// S2: the whole VWL payment goes into the BAV, searched like S1.
void Lauf::s2() {
    const auto& m = analysis::modulwerte();
    auto& r = szenarioergebnisse();
    const bool vwl = m.VWLModulAktiv == 1;
    vwlWerte(false);
    if (vwl) B_ = {};
    B0_ = B_;
    if (m.VWLUebertragArt == 1 && vwl) B_ = m.VWLGesamt;
    nettoGleichSuchen(false, m.VWLUebertragArt != 0, QStringLiteral("„VWL komplett“"));
    B_ += r.BAVausVWLAG;
    r.BAVnachVWLKomplett = B_;
    betraegeSpeichern(r.BetraegeVWLKomplett, gLetzt_, false);
    // The column shows the payment without the employer's VWL part counted twice.
    if (vwl) r.BAVnachVWLKomplett -= m.VWLAGZuschuss;
    WerteNehmen(2);
    if (vwl) r.BAVnachVWLKomplett += m.VWLAGZuschuss;
}

// The search of S1 and S2: the payment is corrected pass by pass until the
// payout lies within a cent of that of S0; a pure transfer takes one pass.
// S1 sets the highest funded payment; S2 never pays less than 0. A search
// that meets no pass within the cent is calculated again with its nearest
// pass, so the column shows that pass.
void Lauf::nettoGleichSuchen(bool s1, bool nurUebertrag, const QString& szenario) {
    auto& r = szenarioergebnisse();
    Suche suche(s1 ? std::nullopt : std::optional<Currency>(Currency{}));
    for (int n = 0;; ++n) {
        r.NettoRunde = durchlauf(B_, false, s1, false).netto - B_;
        if (nurUebertrag) return;
        const Currency d = r.NettoRunde - r.NettoVorher;
        // met when the payout shown is the target
        if (std::abs(d.toDouble()) < 0.005) return;
        suche.merken({B_, K_, d});
        if (n + 1 == MaxDurchlaeufe) break;
        K_ += d;
        Currency b = B0_ + K_;
        if (!s1) b = std::max(b, Currency{});
        const auto naechster = suche.naechster(b);
        if (!naechster) break;
        if (*naechster != b) K_ = *naechster - B0_;
        B_ = *naechster;
        platform::doEvents();
    }
    const auto& p = suche.bester();
    B_ = p.wert;
    K_ = p.korrektur;
    r.NettoRunde = durchlauf(B_, false, s1, false).netto - B_;
    const Currency ziel = r.NettoVorher - altBAVAbzug();
    ungenau(szenario, r.NettoRunde - r.NettoVorher, ziel, std::nullopt);
}

// S3: conversion and employer subsidy on top of S2; a Nettoverzicht is
// searched until the payout falls by the waived amount.
bool Lauf::s3() {
    auto& m = analysis::modulwerte();
    auto& r = szenarioergebnisse();
    const bool umwandlung = m.UmwandlungAktiv == 1;
    const Currency V = m.VWLModulAktiv == 1 && m.AGZuschussBasis == 1 ? vwlAG_ : Currency{};
    const double prozent = m.AGZuschussProzent;
    const double rate = rules::Runden(prozent / 100, 4);
    // 1, 2, 3
    B_ -= r.BAVausVWLAG;
    vwlWerte(false);
    r.KuerzungErfolgt = 0;
    if (umwandlung) {
        B0_ = B_ + m.UmwandlungBetrag + r.BAVausVWLAG;
    } else {
        m.UmwandlungBetrag = {};
        B0_ = B_ + m.AGZuschussFix;
    }
    r.VerzichtEigenanteil = umwandlung ? CCur(std::max(B0_, Currency{}).toDouble() / (1 + rate)) : Currency{};
    const auto prozentVon = [&](Currency basis) {
        return CCur(rules::Runden(basis.toDouble() * prozent / 100, 4));
    };
    // The Nettoverzicht's payment: the waived part and the subsidy on it.
    const auto nettoverzichtZahlung = [&](Currency eigenanteil) {
        r.VerzichtEigenanteil = eigenanteil;
        r.AGZuschussBetrag = m.AGZuschussFix + prozentVon(eigenanteil - V);
        B_ = eigenanteil + r.AGZuschussBetrag;
    };
    Suche suche;
    bool getroffen = false;
    for (int n = 0;; ++n) {
        // 4: subsidy and payment of the pass
        if (umwandlung && m.UmwandlungBrutto != 0) {
            r.AGZuschussBetrag = m.AGZuschussFix + prozentVon(m.UmwandlungBetrag + B_ - V);
            B_ += m.UmwandlungBetrag + r.AGZuschussBetrag;
        } else if (umwandlung) {
            nettoverzichtZahlung(r.VerzichtEigenanteil);
        } else {
            r.AGZuschussBetrag = m.AGZuschussFix + prozentVon(r.BAVnachVWLKomplett - r.BAVausVWLAG - V);
            B_ += r.AGZuschussBetrag;
        }
        // 5
        const Pass p = durchlauf(B_, true, false, true);
        if (!p.ok) return false;
        r.NettoRundeNeu = p.netto - B_;
        // 6, 7, 8
        const Currency d = m.UmwandlungBetrag - (r.NettoRunde - r.NettoRundeNeu);
        if (!umwandlung || m.UmwandlungBrutto == 1 || std::abs(d.toDouble()) < 0.005) {
            getroffen = true;
            break;
        }
        suche.merken({r.VerzichtEigenanteil, K_, d});
        if (n + 1 == MaxDurchlaeufe) break;
        K_ += d;
        const Currency eigenanteil = B0_ + K_;
        const auto naechster = suche.naechster(eigenanteil);
        if (!naechster) break;
        if (*naechster != eigenanteil) K_ = *naechster - B0_;
        r.VerzichtEigenanteil = *naechster;
        platform::doEvents();
    }
    std::optional<Currency> abweichung;
    if (!getroffen) {
        // No pass met the waiver: the nearest one, calculated again so that
        // every figure shown belongs to it.
        const auto& p = suche.bester();
        K_ = p.korrektur;
        nettoverzichtZahlung(p.wert);
        const Pass nah = durchlauf(B_, true, false, true);
        if (!nah.ok) return false;
        r.NettoRundeNeu = nah.netto - B_;
        abweichung = m.UmwandlungBetrag - (r.NettoRunde - r.NettoRundeNeu);
    }
    const Currency verzicht = m.UmwandlungBetrag;
    // A capped payment is calculated once more as it is: its figures are exact.
    if (!kappen(prozent, V) && abweichung) {
        // A percentage subsidy leaves parts of a cent in the payment and the
        // payout; the note says how far the payout shown lies from the target
        // shown, both to the cent as the columns show them.
        const auto gezeigt = [](Currency x) { return CCur(rules::Runden(x, 2)); };
        const Currency ziel = gezeigt(r.NettoRunde - altBAVAbzug() - verzicht);
        ungenau(QStringLiteral("„neu“"), gezeigt(r.NettoRundeNeu - altBAVAbzug()) - ziel, ziel, verzicht);
    }
    r.BAVGesamtbeitrag = B_;
    betraegeSpeichern(r.BetraegeNeu, gLetzt_, false);
    r.PersonalkostenDiff = r.BetraegeNeu[19] - r.BetraegeBisher[19];
    WerteNehmen(3);
    return true;
}

// The payment is held to the highest funded amount and split again into
// employer subsidy and conversion. The S2 amount holds the employer's VWL
// part once as the payment of S2 and once on top; the split takes the
// payment of S2 alone, so that no part of the VWL appears as a conversion.
bool Lauf::kappen(double prozent, Currency V) {
    auto& m = analysis::modulwerte();
    auto& r = szenarioergebnisse();
    if (B_ <= r.MaxFoerderSumme) return false;
    B_ = r.MaxFoerderSumme;
    r.KuerzungAG = 0;
    const Currency zahlungS2 = r.BAVnachVWLKomplett - r.BAVausVWLAG;
    if (m.UmwandlungAktiv == 0) {
        r.AGZuschussBetrag = B_ - zahlungS2;
        r.KuerzungAG = 1;
    } else {
        const Currency t = B_ - m.AGZuschussFix - V;
        const double rate = rules::Runden(prozent / 100, 4);
        r.AGZuschussBetrag = m.AGZuschussFix + CCur(t.toDouble() / (1 + rate) * rate);
        m.UmwandlungBetrag = B_ - r.AGZuschussBetrag - zahlungS2;
    }
    r.NettoRundeNeu = durchlauf(B_, true, false, false).netto - B_;
    r.KuerzungAN = m.UmwandlungBrutto != 0 ? m.UmwandlungBetrag : r.NettoRunde - r.NettoRundeNeu;
    r.KuerzungErfolgt = -1;
    return true;
}

bool Lauf::vwlAlleinPruefen() {
    const auto& m = analysis::modulwerte();
    const auto& r = szenarioergebnisse();
    // Either the conversion or, without one, the employer subsidy would have
    // to be negative to stay within the maximum.
    if (m.VWLModulAktiv == 1 &&
        (r.BAVGesamtbeitrag - r.BAVnachVWLKomplett - r.AGZuschussBetrag + r.BAVausVWLAG < Currency{} ||
         r.AGZuschussBetrag < Currency{})) {
        MsgBox(QStringLiteral("Bereits durch die Umwidmung der VWL-Zahlungen wird der maximal\n"
                              "geförderte BAV-Beitrag überschritten, eine sinnvolle Berechnung ist daher\n"
                              "nicht möglich. Die Berechnung wird abgebrochen!\n\n"
                              "Sie können die Berechnung ohne VWL-Umwidmung wiederholen."));
        return false;
    }
    return true;
}

// A waiver the net payout cannot carry: the payout of S3 would be negative.
// Known only now: the payout it is taken from comes out of S0 to S2, and on a
// § 3 route the cap may already have cut the waiver to what the payout carries.
bool Lauf::auszahlungPruefen() {
    const auto& m = analysis::modulwerte();
    const auto& r = szenarioergebnisse();
    if (m.UmwandlungAktiv != 1) return true;
    const Currency nachher = r.NettoNachher - altBAVAbzug() - r.BAVGesamtbeitrag;
    // Shown to the cent: less than half a cent below 0 shows as 0,00.
    if (nachher > Currency::fromRaw(-50)) return true;
    const QString art =
        m.UmwandlungBrutto != 0 ? QStringLiteral("Bruttoverzicht") : QStringLiteral("Nettoverzicht");
    MsgBox(QStringLiteral("Der ") + art + QStringLiteral(" von ") + rules::BetragFormat(m.UmwandlungBetrag) +
               QStringLiteral(" ist höher, als die Nettoauszahlung von ") +
               rules::BetragFormat(r.NettoRunde - altBAVAbzug()) +
               QStringLiteral(" tragen kann: es bliebe eine Nettoauszahlung von ") +
               rules::BetragFormat(nachher) +
               QStringLiteral(". Eine sinnvolle Berechnung ist daher nicht möglich, die Berechnung wird "
                              "abgebrochen!\n\nBitte verringern Sie den ") +
               art + QStringLiteral("."),
           platform::vbCritical, QStringLiteral("Abbruch"));
    return false;
}

} // namespace

Currency alsBetrag(float wert) {
    return CCur(double(wert));
}

void KlickergebnisseZuruecksetzen() {
    auto& r = szenarioergebnisse();
    r.BAVnachVWLAG = {};
    r.BAVnachVWLKomplett = {};
    r.BAVGesamtbeitrag = {};
    r.NettoVorher = {};
    r.NettoNachher = {};
    r.BAVausVWLAG = {};
    r.AGZuschussBetrag = {};
    r.NettoRunde = {};
    r.NettoRundeNeu = {};
    r.VerzichtEigenanteil = {};
}

bool Szenarienrechnen(const Fensterangaben& angaben) {
    try {
        return Lauf(angaben).ausfuehren();
    } catch (const platform::RuntimeError& fehler) {
        // A failure inside the calculation: the results are not shown as if
        // they were complete.
        MsgBox(QStringLiteral("Bei der Berechnung der Szenarien ist ein Fehler aufgetreten (%1: %2). "
                              "Die Berechnung wird abgebrochen!")
                   .arg(fehler.number())
                   .arg(fehler.description()),
               platform::vbCritical, QStringLiteral("Abbruch"));
        return false;
    }
}

} // namespace scenarios
