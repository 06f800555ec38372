/*
 * Puts a pay case into the net-pay window through its input controls and reads the results back
 * from its captions. A series calls serieBeginnen once, then fallUebergeben and bruttoSetzen for a
 * case, and afterwards text, betrag or netto. The object keeps no results: they stay in the
 * window, while flags such as ProfilGeaendert sit in the shared engine::lohneingaben(). The
 * window's Rechenlaeufe count tells bruttoSetzen whether its assignments already caused a
 * calculation.
 */
#include "netpay_window/LohnSteuerung.h"

#include "engine/Lohnrechnen.h"
#include "engine/Lohnwerte.h"
#include "netpay_window/Lohn.h"
#include "platform/Numbers.h"
#include "platform/Windows.h"
#include "rules/Betragstexte.h"

#include <cmath>

namespace netpay_window {

void LohnSteuerung::serieBeginnen() {
    auto& e = engine::lohneingaben();
    e.ProfilGeaendert = 0;
    e.Serienlauf = 1;
}

// Either callback may be empty: an empty std::function tests false and is skipped, whereas calling
// it would throw. ProfilGeaendert is cleared before vorKVZusatz, so that callback already sees 0.
void LohnSteuerung::fallUebergeben(const LohnFall& fall, const LohnZwischenschritte& zwischen) {
    kvSatzSetzen(fall.kvSatz);
    if (zwischen.nachKVSatz) zwischen.nachKVSatz();
    jahrSetzen(fall.jahr);
    monatSetzen(fall.monat);
    faktorSetzen(fall.faktor);
    pflegeSetzen(fall.kinderlos, fall.pflegeKinder);
    engine::lohneingaben().ProfilGeaendert = 0;
    if (zwischen.vorKVZusatz) zwischen.vorKVZusatz();
    kvZusatzSetzen(fall.kvZusatz);
}

void LohnSteuerung::bruttoSetzen(platform::Currency brutto, Bruttolauf lauf) {
    const int ganz = int(platform::Int(brutto.toDouble()));
    // The remainder is rounded to two places before it is scaled: 2500.75 gives ganz 2500 and cent
    // 75.
    const int cent = platform::CInt(rules::Runden(brutto - platform::CCur(ganz), 2) * 100);
    if (lauf != Bruttolauf::Weiterer) {
        // If both controls already show 2500 and 75, the assignments may change nothing and the
        // count stays as it was; ErsterNeuRechnen then calls rechnen itself, while Erster leaves
        // the results as they are.
        const int vorher = lohn_.Rechenlaeufe;
        lohn_.GeldEingabe.setValue(ganz);
        lohn_.PfgEingabe.setValue(cent);
        if (lauf == Bruttolauf::ErsterNeuRechnen && lohn_.Rechenlaeufe == vorher) rechnen();
    } else {
        // Away and back, so the window recalculates; from a gross of 0 the
        // way out is up, the bar takes nothing below 0.
        lohn_.GeldEingabe.setValue(ganz > 0 ? ganz - 1 : ganz + 1);
        // The cents go in while the whole units are still off by one, so the last assignment
        // completes the gross: 2500.75 runs as 2499, 75, 2500.
        lohn_.PfgEingabe.setValue(cent);
        lohn_.GeldEingabe.setValue(ganz);
    }
    engine::lohneingaben().ProfilGeaendert = 0;
}

void LohnSteuerung::kvSatzSetzen(float prozent) {
    // 14.6 per cent becomes 146; CInt rounds, because 14.6 held as a float is not exact.
    lohn_.HBildlauf1.setValue(platform::CInt(prozent * 10.0));
}

void LohnSteuerung::jahrSetzen(int jahr) {
    // The option array starts at 1992, so 1992 selects index 0 and 2026 index 34.
    lohn_.Option3D1[jahr - 1992].setValue(true);
}

void LohnSteuerung::monatSetzen(int monat) {
    lohn_.Monatsgeber.setValue(monat);
}

void LohnSteuerung::faktorSetzen(float faktor) {
    lohn_.Faktorverf.setText(platform::str(faktor));
}

void LohnSteuerung::pflegeSetzen(bool kinderlos, int kinderUnter25) {
    lohn_.PVP.setValue(kinderlos ? 1 : 0);
    lohn_.PflegeKinderCmb.setText(QString::number(kinderUnter25));
}

void LohnSteuerung::kvZusatzSetzen(float prozent) {
    lohn_.KVPLUSCmb.setText(platform::str(prozent));
}

void LohnSteuerung::steuerklasseWaehlen(int klasse) {
    lohn_.Steuerklasse[klasse].setValue(true);
}

void LohnSteuerung::kinderfreibetraegeWaehlen(double anzahl) {
    // The options count in half allowances: 1.5 selects index 3, 4.5 index 9.
    lohn_.Kinder[int(std::lround(anzahl * 2))].setValue(true);
}

QString LohnSteuerung::text(LohnFeld feld) const {
    switch (feld) {
    case LohnFeld::BruttoEinkommen:
        return lohn_.BruttoEinkommen.caption();
    case LohnFeld::Steuern:
        return lohn_.Steuern.caption();
    case LohnFeld::PauschAnz:
        return lohn_.PauschAnz.caption();
    case LohnFeld::SoliBei:
        return lohn_.SoliBei.caption();
    case LohnFeld::KirchSteuer:
        return lohn_.KirchSteuer.caption();
    case LohnFeld::KrankBei:
        return lohn_.KrankBei.caption();
    case LohnFeld::RentBei:
        return lohn_.RentBei.caption();
    case LohnFeld::ArbeitslosBei:
        return lohn_.ArbeitslosBei.caption();
    case LohnFeld::PflegeBei:
        return lohn_.PflegeBei.caption();
    case LohnFeld::SonstigZuegli:
        return lohn_.SonstigZuegli.caption();
    case LohnFeld::VermLeistu:
        return lohn_.VermLeistu.caption();
    case LohnFeld::VL:
        return lohn_.VL.caption();
    case LohnFeld::NettoE:
        return lohn_.NettoE.caption();
    case LohnFeld::NettoP:
        return lohn_.NettoP.caption();
    case LohnFeld::Monat:
        return lohn_.Monat.caption();
    }
    return {};
}

double LohnSteuerung::betrag(LohnFeld feld) const {
    // The amount is read from the caption, so it carries no more digits than the window shows.
    return rules::BetragLesen(text(feld));
}

platform::Currency LohnSteuerung::netto() const {
    return platform::CCur(betrag(LohnFeld::NettoE));
}

void LohnSteuerung::rechnen() {
    // A direct call to the engine bypasses the window's handlers, so the run is counted here to
    // keep rechenlaeufe() in step.
    ++lohn_.Rechenlaeufe;
    engine::Lohnrechnen();
}

QString LohnSteuerung::kvZusatzText() const {
    return lohn_.KVPLUSCmb.text();
}

void LohnSteuerung::kvZusatzTextSetzen(const QString& text) {
    lohn_.KVPLUSCmb.setText(text);
}

bool LohnSteuerung::vergroessert() const {
    return lohn_.mnuFenstergross.isChecked();
}

QString LohnSteuerung::druckdatum() const {
    return lohn_.Bezeichnung23.caption();
}

QIcon LohnSteuerung::symbol() const {
    return lohn_.windowIcon();
}

platform::OleColor LohnSteuerung::farbe(int index) const {
    return lohn_.Farbtabelle.at(std::size_t(index));
}

bool LohnSteuerung::geladen() const {
    return !lohn_.unloaded();
}

void LohnSteuerung::verbergen() {
    lohn_.hideForm();
}

void LohnSteuerung::entladen() {
    lohn_.unload(platform::UnloadFromCode);
}

int LohnSteuerung::rechenlaeufe() const {
    return lohn_.Rechenlaeufe;
}

// The returned object holds only a reference: copies drive the same window, and none may be used
// after that window object is destroyed.
LohnSteuerung lohnSteuerung() {
    return LohnSteuerung(platform::form<Lohn>());
}

void lohnEntladen() {
    platform::windows().unload<Lohn>();
}

} // namespace netpay_window
