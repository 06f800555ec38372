// "&Schließen": the checks in their fixed order, then the store of every page
// into the program-wide values and the net-pay window.
#include "settings_window/Op.h"

#include "engine/Arbeitgeberkosten.h"
#include "netpay_window/Lohn.h"
#include "platform/Dialoge.h"
#include "platform/EventLoop.h"
#include "platform/Numbers.h"
#include "rules/Betragstexte.h"
#include "rules/Hilfsroutinen.h"
#include "rules/Versicherungsregeln.h"
#include "settings_window/OpHilfen.h"

#include <cmath>

namespace settings_window {

using namespace platform;

namespace {

// Closes the settings window in four steps run by Befehl1_Click: checks on the values, two store
// steps that each end in a check, and a last step that stores the rest, updates the net-pay window
// and unloads. A refusal shows a message and returns false, which ends the chain and keeps the
// window open. Values stored up to then are not rolled back; the next attempt writes them again
// from the boxes. The later steps rely on the earlier ones, for example on DirektVersBetrag being
// stored before it is capped.
void ablehnen(const QString& text) {
    MsgBox(text, vbOKOnly);
}

// The scroll bar counts in tenths of a percent, so 14.6 becomes 146. Rounding matters: a value
// stored slightly below 14.9 would be cut to 148 without it. A rate outside the bar's range leaves
// the bar unchanged.
void healthRateToLohn() {
    ScrollBar& hb = lohn().HBildlauf1;
    const int wert = int(std::nearbyint(double(rules::beitragswerte().KVSatz) * 10.0));
    if (wert >= hb.min() && wert <= hb.max()) hb.setValue(wert);
}

} // namespace

void Op::Befehl1_Click() {
    if (!eingabenPruefen()) return;
    if (!speichernErsterTeil()) return;
    if (!speichernZweiterTeil()) return;
    speichernUndSchliessen();
}

// Checks before storing; false when one refused (the window stays open).
bool Op::eingabenPruefen() {
    // Most checks read the shared values, not the boxes; DirektVers is the exception. The
    // transition zone block is the one place here that changes values.
    auto& e = engine::lohneingaben();
    auto& je = rules::jahreseingaben();
    auto& jp = rules::jahresparameter();
    const auto& st = rules::steuerwerte();
    const int Y = rules::grundwerte().Rechenjahr;
    const QString CR = QStringLiteral("\r");

    // C1: small one-off payments belong to the gross.
    const float grenze = Y <= 101 ? 300.0f : 150.0f;
    // The limit itself is still refused: in 2002 a payment of 150.00 is rejected and 150.01
    // passes. From 2004 on this check no longer applies.
    if (e.Einmalzahlung > platform::Currency{} && e.Einmalzahlung.toDouble() <= grenze && Y <= 103) {
        ablehnen(
            QStringLiteral("Sonderzahlungen bis ") + rules::BetragFormat(double(grenze)) +
            QStringLiteral(" sind direkt dem Brutto zuzurechnen! Bitte Löschen und dem Brutto zurechnen!"));
        return false;
    }
    // C2
    if (e.Einmalzahlung == platform::Currency{} && e.DVZahlart == 0 && je.DV363 == 1) {
        // With DVZahlart 0 and DV363 1 the direct insurance is paid out of the one-off payment, so
        // there must be one. Whether it is large enough is checked later, in C7, once the amount
        // is stored.
        ablehnen(QStringLiteral(
            "Keine Einmalzahlung angegeben, die für Direktversicherung erforderlich ist, bitte "
            "korrigieren!"));
        return false;
    }
    // Transition zone: a note, no refusal.
    {
        const float G = gleitzoneObergrenze();
        const double B = e.Bruttowert;
        const double EZ = e.Einmalzahlung.toDouble();
        // Applies from 2004 when the gross alone lies strictly between the Geringfuegigkeitsgrenze
        // and G. Take G = 800 and a gross of 700: a payment of 200 gives 900 and ends the zone
        // rule, while 50 gives 750 and leads to the second note. A sum equal to G also takes the
        // second branch.
        if (B > jp.Geringfuegigkeitsgrenze && EZ > 0 && B < G && Y >= 104) {
            const QString summe = rules::BetragFormat(EZ + B);
            if (B + EZ > G) {
                MsgBox(
                    QStringLiteral(
                        "Die Summe von Bruttoentgelt plus vorher vereinbarter Einmalzahlung liegt mit ") +
                        summe + QStringLiteral(" über dem Grenzwert") + CR +
                        QStringLiteral("für den Übergangsbereich (Gleitzone) von ") +
                        rules::BetragFormat(double(G)) + CR +
                        QStringLiteral("Daher wird die Gleitzone nicht angewendet!") + CR +
                        QStringLiteral("Ist eine Sonderzahlung nicht absehbar gewesen, erfolgt eine andere "
                                       "Berechnung, die jedoch vom Programm leider nicht unterstützt wird."),
                    vbInformation | vbOKOnly, QStringLiteral("Wichtiger Hinweis"));
                e.GleitzoneRegel = 0;
            } else {
                MsgBox(QStringLiteral("Die Summe von Bruttoentgelt plus Einmalzahlung liegt mit ") + summe +
                           QStringLiteral(" unter dem Grenzwert für den Übergangsbereich (Gleitzone) von ") +
                           rules::BetragFormat(double(G)) + CR +
                           QStringLiteral("Daher müssen Sie den Gesamtbetrag von ") + summe +
                           QStringLiteral(" als Bruttoentgelt eingeben und keine separate Einmalzahlung! Die "
                                          "Gesamtzahlung unterliegt den Regeln des Übergangsbereichs!") +
                           CR +
                           QStringLiteral(
                               "Das Programm berechnet dann die Sozialabgaben korrekt. Leider wird die "
                               "Lohnsteuer jedoch nicht korrekt berechnet. Dieser Programmfehler wird nicht "
                               "korrigiert werden!"),
                       vbInformation | vbOKOnly, QStringLiteral("Wichtiger Hinweis"));
                // The payment is dropped and the gross is not raised; the user has to enter the
                // sum. The later checks C6 and C7 then work with a payment of 0.
                e.Einmalzahlung = {};
                e.GleitzoneRegel = -1;
            }
        }
    }
    // C3
    if (zahl(DirektVers.text()) > 0 && jp.Pauschsteuersatz == 25) {
        // The rate 25 is what speichernUndSchliessen stores when Kurzfrist is ticked.
        ablehnen(QStringLiteral("Bei kurzfristger Beschäftigung ist Direktversicherung nicht möglich! Bitte "
                                "korrigieren!"));
        return false;
    }
    // C4
    if (double(st.Versorgungsbezug) > e.Bruttowert) {
        ablehnen(QStringLiteral("Versorgungsbezüge größer als Bruttobezüge! Bitte korrigieren!"));
        return false;
    }
    // C5
    if (st.Versorgungsbezug > 0 && e.JanuarVersorgung.raw() == 0) {
        ablehnen(
            QStringLiteral("Feld für erstmaligen Versorgungsbezug darf nicht leer sein! Bitte korrigieren!"));
        // The page is brought to the front before the focus moves, so the user lands in the field
        // that has to be filled.
        SSTab1.setTab(4);
        // Before 2006 the field is hidden and cannot take the focus.
        if (JanVBezug.visible()) {
            JanVBezug.setFocus();
            rules::TextMarkieren(JanVBezug);
        }
        return false;
    }
    return true;
}

// Stores the net items, the month and the levies, then checks the SV days.
bool Op::speichernErsterTeil() {
    auto& e = engine::lohneingaben();
    auto& g = rules::grundwerte();

    // S1
    for (int i = 0; i < 3; ++i)
        e.NettoBeAbzuege[size_t(i)] = zahlC(SonstAbzug[i].text());
    {
        // The month is passed on just when it lies within the scroll bar's range.
        ScrollBar& mg = lohn().Monatsgeber;
        if (g.Rechenmonat >= mg.min() && g.Rechenmonat <= mg.max()) mg.setValue(g.Rechenmonat);
    }
    e.BGSatz = zahl(BGText.text());
    e.U1Satz = zahl(U1Text.text());
    e.U2Satz = zahl(U2Text.text());
    // Stored before C6 because the check reads e.SVTage; after a refusal the value that was too
    // high remains stored until the next attempt.
    e.SVTage = zahlI(SVtage.text());

    // C6
    {
        const int m = g.Rechenmonat;
        // The limit is checked when Maerzklausel is 0, or when it is -1 and the month is April or
        // later. For May it is 30 * 5 = 150 days, so 151 is refused, provided there is a one-off
        // payment and EZVariante is 1.
        const bool pruefen = e.Maerzklausel == 0 || (e.Maerzklausel == -1 && m >= 4);
        if (pruefen && e.SVTage > 30 * m && e.Einmalzahlung > platform::Currency{} && e.EZVariante == 1) {
            ablehnen(QStringLiteral("Anzahl der SV-Tage zu hoch, maximal ") + QString::number(30 * m) +
                     QStringLiteral(" (30 pro Monat) möglich! Bitte korrigieren!"));
            SSTab1.setTab(1);
            SVtage.setFocus();
            rules::TextMarkieren(SVtage);
            return false;
        }
    }
    return true;
}

// Stores the year-to-date values, church tax boxes, chamber levy and texts, then checks the one-off payment
// against the direct insurance.
bool Op::speichernZweiterTeil() {
    auto& e = engine::lohneingaben();
    auto& g = rules::grundwerte();
    auto& je = rules::jahreseingaben();
    auto& bw = rules::beitragswerte();

    // S2
    e.SVBruttoBisher = zahlC(SVBisher.text());
    e.AVBruttoBisher = zahlC(SVbisherAV.text());
    e.RVBruttoBisher = zahlC(SVbisherRV.text());
    e.SteuerBruttoBisher = zahlC(SteuBisher.text());
    e.EinmalBisher = zahlC(EZbisher.text());
    e.AltKVSatz = zahlF(AltKV.text());
    // An empty or zero old rate means the current health rate, so later calculations do not start
    // from 0.
    if (e.AltKVSatz == 0) e.AltKVSatz = bw.KVSatz;
    rules::steuerpauschalen().MiniKirWert = MiniKir.text();
    rules::steuerpauschalen().MindestKirchensteuer = zahlF(MiniBeKir.text());
    // Kombi1_Click filled these boxes with the rates of the Land; reading them back lets a manual
    // correction win.
    e.KammerProzent = zahlF(KammBei.text());
    e.KammerAb = zahlF(Kammab.text());
    e.KammerMax = zahlF(Kammmax.text());
    {
        // An entry outside 1 to 12 is ignored and the month in force stays.
        const std::int16_t m = zahlI(Monat.text());
        if (m >= 1 && m <= 12) g.Rechenmonat = m;
    }
    e.SteuerfreiText = SteuFreiBen.text();
    e.NettoAbzug1Text = BenennungAbzug[0].text();
    e.NettoAbzug2Text = BenennungAbzug[1].text();
    e.NettoAbzug3Text = BenennungAbzug[2].text();
    e.SVBruttoAbweichend = zahlC(SVbrutto.text());
    e.DirektVersBetrag = zahlC(DirektVers.text());

    // C7
    if (e.Einmalzahlung < e.DirektVersBetrag && e.DVZahlart == 0 && je.DV363 == 1) {
        // Refused when the payment is smaller than the insurance amount stored just above, such as
        // 100 against 150; equal amounts pass.
        ablehnen(QStringLiteral("Einmalzahlung reicht für Zahlung in Direktversicherung nicht aus, bitte "
                                "korrigieren!"));
        return false;
    }
    return true;
}

// Stores the rest, puts the values into the net-pay window and unloads.
void Op::speichernUndSchliessen() {
    // No check can refuse any more, so from here on the window always closes at the end. It must
    // run last, since it uses amounts stored by the two steps before it.
    auto& e = engine::lohneingaben();
    auto& r = engine::lohnergebnisse();
    auto& je = rules::jahreseingaben();
    auto& jp = rules::jahresparameter();
    auto& bw = rules::beitragswerte();
    const int Y = rules::grundwerte().Rechenjahr;

    // S3
    r.BAVBetrag = e.DirektVersBetrag;
    // Caps just the result value; DirektVersBetrag keeps the amount that was entered.
    if (e.DVBegrenzt == 1 && e.DirektVersBetrag > platform::Currency::fromUnits(e.Pauschal40bGrenze))
        r.BAVBetrag = platform::Currency::fromUnits(e.Pauschal40bGrenze);
    netpay_window::Lohn& l = lohn();
    e.GeldvorteilWert = zahlC(GeldVorteil.text());
    l.VorteilsGeld.setCaption(rules::BetragFormat(double(e.GeldvorteilWert)));
    // Options 0 to 6 mean a multiple of the year's VWL step, so index 3 is three steps. Index 7
    // takes the free amount that Text1_Change stored.
    if (ArbGebTeilIndex < 7)
        e.VLArbeitgeberanteil = Currency::fromUnits(ArbGebTeilIndex * rules::VWLSchritt(std::int16_t(Y)));
    else
        e.VLArbeitgeberanteil = e.VLArbeitgeberanteilAnders;
    l.VermLeistu.setCaption(rules::BetragFormat(double(e.VLUeberweisung)));
    e.ProfilGeaendert = 1;

    if (Acht.value()) e.Kirchensteuersatz = 8;
    if (Neun.value()) e.Kirchensteuersatz = 9;
    if (Option1.value()) e.KappungSatz = 0;
    if (Option2.value()) e.KappungSatz = 3;
    if (Option3.value()) e.KappungSatz = 3.5f;
    if (Option4.value()) e.KappungSatz = 4;
    // Turns the selected option into a percentage: index 1 gives 5, index 5 gives 7. Index 0 is
    // the exception with 4.5 up to 2000 and 4 afterwards.
    for (int i : PauKir.indexes()) {
        if (!PauKir[i].value()) continue;
        e.PauschKiStSatz = i == 0 ? (Y <= 100 ? 4.5f : 4.0f) : float(4.5 + 0.5 * i);
    }
    // Has to follow the 8 and 9 % options above, since it overrides them for people without church
    // tax.
    if (!an(Kirchensteuerpflichtig)) e.Kirchensteuersatz = 0;
    je.Rechtskreis = an(NeueLaender) ? 1 : 0;

    // The caption tells the two cases apart: a trailing plus when VWLEnthalten is set, parentheses
    // when it is 0.
    if (e.VLArbeitgeberanteil > Currency{}) {
        const QString betrag = formatFixed(double(e.VLArbeitgeberanteil), 2, false);
        l.VL.setVisible(true);
        l.VL.setCaption(e.VWLEnthalten != 0 ? betrag + QStringLiteral("+")
                                            : QStringLiteral("(") + betrag + QStringLiteral(")"));
    } else {
        l.VL.setVisible(false);
        l.VL.setCaption(QString());
    }
    // Hidden but not yet unloaded, because the boxes are still read below.
    hideForm();

    if (an(Kurzfrist)) {
        jp.Pauschsteuersatz = 25;
    } else {
        jp.Pauschsteuersatz = rules::jahrestabellen().PauschsteuerTabelle(Y - 91);
        // From 2005 a direct insurance amount replaces the table rate: 20 when DV363 is 0,
        // otherwise 0.
        if (zahl(DirektVers.text()) > 0 && Y >= 105) jp.Pauschsteuersatz = je.DV363 == 0 ? 20 : 0;
    }
    if (rules::hilfswerte().LohnImVordergrund != 0) {
        l.setEnabled(true);
        l.setFocus();
        rules::LohnObenHalten();
    }
    // The contribution boxes are now taken over, rounded by Centbetrag, so amounts typed by hand
    // replace the calculated ones.
    const auto inCent = [](const TextBox& t) { return rules::Centbetrag(zahl(t.text())); };
    bw.KVErstattung = inCent(Erstatt);
    bw.FreiKVBeitrag = inCent(FreiBeitrag);
    bw.FreiPVBeitrag = inCent(FreiPflege);
    bw.PVErstattung = inCent(ErstPflege);
    e.SteuerfreiBetrag = zahlC(SteuerFrei.text());
    e.SteuerfreiBAV = zahlC(SteuerFrei2.text());
    e.SteuerfreiDV = zahlC(Steuerfrei3.text());
    e.BAVSVFrei = zahlC(SVFrei2.text());
    e.SVFreiBetrag3 = zahlC(SVFrei3.text());
    // InsolvenzFrei scales the levy: 0 keeps the full rate of the year, 1 makes it 0.
    r.InsolvenzUmlagesatz =
        float(double(engine::InsolvenzUmlagesatzDesJahres(std::int16_t(Y))) * (1 - e.InsolvenzFrei));
    healthRateToLohn();
    // Lets pending events run while the window still exists; unload must stay the last call.
    doEvents();
    unload();
}

} // namespace settings_window
