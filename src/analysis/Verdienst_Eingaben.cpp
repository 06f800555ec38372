// Pay, tax and personal inputs: each handler converts what was typed or
// chosen, checks it, stores it in the case and keeps the dependent fields in
// step.
#include "analysis/Verdienst.h"

#include "analysis/Analysewerte.h"
#include "engine/Lohnwerte.h"
#include "platform/Dialoge.h"
#include "platform/Numbers.h"
#include "rules/Beitraege.h"
#include "rules/Betragstexte.h"
#include "rules/Eingabefelder.h"
#include "rules/Grundwerte.h"
#include "rules/Hilfsroutinen.h"
#include "rules/Jahrescodes.h"
#include "rules/Rechenjahr.h"
#include <cmath>

namespace analysis {

using namespace platform;

namespace {

constexpr int Hoechstbrutto = 30000;
const QString KeineBAV = QStringLiteral("bestehende BAV auswählen");

// A trainee's mini-job rule: on for pay below 345 a month.
constexpr double AzubiMiniJobGrenze = 345;

// What an amount box stands for in its message, and the range it takes.
struct Betragsregel {
    const char* was = "";
    double hoechstens = rules::Hoechstbetrag;
    double mindestens = 0;
};

Betragsregel regelVon(const Verdienst& v, const TextBox& feld) {
    const std::pair<const TextBox*, Betragsregel> regeln[] = {
        {&v.BruVer, {"den Bruttoverdienst", Hoechstbrutto}},
        {&v.FrZuschl, {"die steuerfreien Zuschläge"}},
        {&v.GeldWerterV, {"den geldwerten Vorteil"}},
        {&v.Text3, {"den Steuerfreibetrag", rules::Hoechstbetrag, -rules::Hoechstbetrag}},
        {&v.BAValtges, {"die Zahlung der bestehenden BAV"}},
        {&v.BAValtAG, {"den AG-Zuschuss der bestehenden BAV"}},
        {&v.FreiBeitrag, {"den Gesamt-Beitrag zur KV"}},
        {&v.Erstatt, {"die AG-Erstattung zur KV"}},
        {&v.FreiPflege, {"den Gesamt-Beitrag zur PV"}},
        {&v.ErstPflege, {"die AG-Erstattung zur PV"}},
        {&v.GesamtPKPV, {"den Gesamtbeitrag zur privaten KV+PV"}},
    };
    for (const auto& [box, r] : regeln)
        if (box == &feld) return r;
    return {};
}

// The child allowances a case takes are the entries of the list, 0 to 7 in
// half steps: the case file keeps the list position, so any other number
// would be lost on saving.
constexpr double HoechstKinderFB = 7;

bool kinderFBInDerListe(const QString& text) {
    const auto wert = rules::Feldzahl(text, HoechstKinderFB);
    return wert && *wert * 2 == std::floor(*wert * 2);
}

// The message that refuses what an editable number combo cannot take.
QString kombiMeldung(Verdienst& v, const ComboBox& feld) {
    if (&feld == &v.Combo1)
        return QStringLiteral("Bitte für die Lohnsteuerklasse eine Zahl von 1 bis 6 eingeben!");
    if (&feld == &v.Combo2)
        return QStringLiteral(
            "Bitte für die Kinderfreibeträge eine Zahl von 0 bis 7 in halben Schritten eingeben!");
    if (&feld == &v.ZusKVCmb) return rules::ProzentfeldMeldung(QStringLiteral("den Zusatzbeitrag"), 6);
    return QStringLiteral("Bitte für die Kinder unter 25 eine Zahl von 0 bis 5 eingeben!");
}

} // namespace

std::pair<double, double> Verdienst::betragsbereich(const TextBox& feld) const {
    const Betragsregel r = regelVon(*this, feld);
    return {r.mindestens, r.hoechstens};
}

QString Verdienst::programmtitel() const {
    return programmwerte().Programmtitel;
}

void Verdienst::zahlfelderEinrichten() {
    const QString komma = QString(platform::decimalSeparator());
    for (TextBox* t : {&BruVer, &FrZuschl, &GeldWerterV, &BAValtges, &BAValtAG, &FreiBeitrag, &Erstatt,
                       &FreiPflege, &ErstPflege})
        rules::Zahlfeld(
            *t, komma, [this, t] { betragAblehnen(*t); }, u'€');
    // The allowance may be negative; the private total is also typed with thousands points.
    rules::Zahlfeld(
        Text3, komma + u'-', [this] { betragAblehnen(Text3); }, u'€');
    rules::Zahlfeld(
        GesamtPKPV, komma + platform::groupSeparator(), [this] { betragAblehnen(GesamtPKPV); }, u'€');
    rules::Zahlfeld(FaktorTxt, komma, [this] { faktorAblehnen(); });
    rules::Zahlfeld(Combo1, {}, [this] { kombiAblehnen(Combo1); });
    rules::Zahlfeld(Combo2, komma, [this] { kombiAblehnen(Combo2); });
    rules::Zahlfeld(
        ZusKVCmb, komma, [this] { kombiAblehnen(ZusKVCmb); }, u'%');
    rules::Zahlfeld(PflegeKinderCmb, {}, [this] { kombiAblehnen(PflegeKinderCmb); });
}

void Verdienst::kombiAblehnen(ComboBox& feld) {
    rules::EingabeAblehnen(feld, kombiMeldung(*this, feld), programmtitel());
}

std::optional<double> Verdienst::betrag(TextBox& feld) {
    if (rules::LeerNull(feld)) return std::nullopt;
    const Betragsregel r = regelVon(*this, feld);
    if (const auto wert = rules::Feldzahl(feld.text(), r.hoechstens, {}, r.mindestens)) return wert;
    // The beginning of a grouped amount ("1." on the way to "1.234,5") is
    // judged when the box is left; the amount in force stays meanwhile.
    if (feld.hasFocus() && feld.text().contains(groupSeparator()) && numberBeingTyped(feld.text()))
        return std::nullopt;
    const auto zahl = parseNumber(feld.text());
    if (&feld == &BruVer && zahl && *zahl > Hoechstbrutto)
        rules::EingabeAblehnen(
            BruVer,
            QStringLiteral("Berechnungen sind nur bis zu einem\nMonatseinkommen von 30.000 € möglich!"),
            QStringLiteral("Hinweis"), vbExclamation);
    else
        betragAblehnen(feld);
    return std::nullopt;
}

void Verdienst::betragAblehnen(TextBox& feld) {
    const Betragsregel r = regelVon(*this, feld);
    rules::EingabeAblehnen(feld,
                           rules::BetragsfeldMeldung(QString::fromUtf8(r.was), r.hoechstens, r.mindestens),
                           programmtitel());
}

void Verdienst::BruVer_Change() {
    if (const auto wert = betrag(BruVer)) falleingaben().FallBrutto = CCur(*wert);
}

void Verdienst::FrZuschl_Change() {
    if (const auto wert = betrag(FrZuschl)) falleingaben().SteuerfreieBezuege = CCur(*wert);
}

void Verdienst::GeldWerterV_Change() {
    if (const auto wert = betrag(GeldWerterV)) falleingaben().FallGeldvorteil = rules::Centbetrag(*wert);
}

void Verdienst::Text3_Change() {
    const QString text = Text3.text();
    if (text == QStringLiteral("--")) {
        Text3.setText(QString()); // and so "0"
        return;
    }
    // A minus sign alone is a negative allowance being typed.
    if (text == QStringLiteral("-")) return;
    if (const auto wert = betrag(Text3)) falleingaben().MonatsFreibetrag = CCur(*wert);
}

void Verdienst::Combo1_Change() {
    auto& f = falleingaben();
    // An emptied box is no class, as in a new case: it stays blank rather
    // than showing a "0" that reads as a class, and the run asks for one.
    if (Combo1.text().isEmpty()) {
        f.FallStKlasse = 0;
        Combo2.setEnabled(true);
        return;
    }
    // "0" or "00" is no class: refused as any other character the box cannot
    // take, so it is neither shown nor taken nor brought back by a later refusal.
    if (Combo1.changedByUser()) {
        const auto zahl = parseNumber(Combo1.text());
        if (zahl && *zahl < 1) {
            kombiAblehnen(Combo1);
            return;
        }
    }
    // A typed class above 6 never takes effect: the class from before comes back.
    if (Combo1.changedByUser() && !rules::Feldzahl(Combo1.text(), 6)) {
        rules::EingabeAblehnen(
            Combo1,
            QStringLiteral(
                "Es gibt keine Lohnsteuerklasse über 6!\nBitte wählen Sie eine andere Lohnsteuerklasse!"),
            QStringLiteral("Hinweis"), vbExclamation);
        return;
    }
    f.FallStKlasse = CInt(Combo1.text());
    if (f.FallStKlasse == 5) {
        Combo2.setListIndex(0);
        Combo2.setEnabled(false);
        f.FallKinderFB = 0;
    } else {
        Combo2.setEnabled(true);
    }
}

void Verdienst::Combo1_Click() {
    auto& f = falleingaben();
    f.FallStKlasse = std::int16_t(Combo1.listIndex() + 1);
    if (f.FallStKlasse == 5) {
        Combo2.setEnabled(false);
        Combo2.setListIndex(0);
    } else {
        Combo2.setEnabled(true);
    }
    if (rules::grundwerte().Rechenjahr > rules::jahr2009) FaktorTxt.setEnabled(f.FallStKlasse == 4);
}

void Verdienst::Combo1_LostFocus() {
    if (falleingaben().FallStKlasse < 7) return;
    MsgBox(QStringLiteral(
               "Es gibt keine Lohnsteuerklasse über 6!\nBitte wählen Sie eine andere Lohnsteuerklasse!"),
           vbExclamation, QStringLiteral("Hinweis"));
    // A typed class is no chosen entry: choosing one and clearing the choice
    // empties the box and runs the click for "nothing chosen".
    Combo1.setListIndex(0);
    Combo1.setListIndex(-1);
    Combo1.setFocus();
}

void Verdienst::KinderfreibetragPVP() {
    auto& f = falleingaben();
    if (f.FallKinderFB > 0) {
        PVP.setValue(0);
        f.FallKinderlos = std::int16_t(PVP.value());
        PVP.setEnabled(false);
    } else {
        PVP.setEnabled(true);
    }
}

void Verdienst::Combo2_Change() {
    if (Combo2.text().isEmpty()) {
        Combo2.setText(QStringLiteral("0"));
        return;
    }
    if (Combo2.changedByUser() && !kinderFBInDerListe(Combo2.text())) {
        kombiAblehnen(Combo2);
        return;
    }
    falleingaben().FallKinderFB = float(toDouble(Combo2.text()));
    KinderfreibetragPVP();
}

void Verdienst::Combo2_Click() {
    const int i = Combo2.listIndex();
    falleingaben().FallKinderFB = i < 0 ? 0.0f : float(i * 0.5);
    KinderfreibetragPVP();
}

void Verdienst::FaktorTxt_Change() {
    auto& f = falleingaben();
    const QString text = FaktorTxt.text();
    if (text.isEmpty()) {
        FaktorTxt.setText(QStringLiteral("1"));
        return;
    }
    const auto wert = parseNumber(text);
    if (wert && *wert > 1) {
        const QString meldung =
            QStringLiteral("Faktor kann nicht größer als 1 sein! Bitte korrekt eingeben!");
        const QString titel = QStringLiteral("Korrektur wird verlangt!");
        // What the user typed is refused; a factor from a case file becomes 1.
        if (FaktorTxt.changedByUser()) {
            rules::EingabeAblehnen(FaktorTxt, meldung, titel, vbCritical);
            return;
        }
        MsgBox(meldung, vbCritical, titel);
        FaktorTxt.setText(formatFixed(1, 3, false));
        rules::TextMarkieren(FaktorTxt);
        return;
    }
    if (wert && *wert > 0) {
        f.FallFaktor = *wert;
        return;
    }
    // "0" or "0," while typing may still become a factor: judged on leaving.
    if (wert && FaktorTxt.hasFocus()) return;
    faktorAblehnen();
}

// No number, or 0: the wage tax would be wrong, so the factor from before
// the edit comes back.
void Verdienst::faktorAblehnen() {
    rules::EingabeAblehnen(
        FaktorTxt,
        QStringLiteral(
            "Der Faktor muss eine Zahl größer als 0 und höchstens 1 sein! Bitte korrekt eingeben!"),
        QStringLiteral("Korrektur wird verlangt!"), vbCritical);
}

void Verdienst::FaktorTxt_LostFocus() {
    // The refusal's message took the focus: the box keeps what was typed
    // until the message is answered.
    if (rules::WirdAbgelehnt(FaktorTxt)) return;
    auto& f = falleingaben();
    const auto wert = parseNumber(FaktorTxt.text());
    if (!wert || *wert <= 0) {
        faktorAblehnen();
        return;
    }
    FaktorTxt.setText(formatFixed(f.FallFaktor, 3, false));
}

void Verdienst::Check1_Click() {
    auto& f = falleingaben();
    f.Kirchensteuerpflicht = std::int16_t(Check1.value());
    Check1.setForeColor(Check1.value() != 0 ? ColorRed : ColorBlack);
    engine::lohneingaben().Kirchensteuersatz = float(f.Kirchensteuerpflicht) * f.KiStSatz;
}

void Verdienst::StatusCash_Change() {
    if (StatusCash.listIndex() != -1) return;
    MsgBox(QStringLiteral("Änderung nicht zulässig!"));
    StatusCash.setListIndex(0);
    // Already on the first entry: the typed text goes all the same.
    if (StatusCash.listIndex() == -1 || StatusCash.text() != StatusCash.list(0)) {
        StatusCash.setText(StatusCash.list(0));
        StatusCash_Click();
    }
}

void Verdienst::StatusCash_Click() {
    auto& f = falleingaben();
    auto& e = engine::lohneingaben();
    auto& p = rules::jahresparameter();
    const auto& g = rules::grundwerte();
    f.Berufsstatus = std::int16_t(StatusCash.listIndex());
    switch (f.Berufsstatus) {
    case 0:
    case 1:
        e.BesondereLStTabelle = 0;
        if (f.Berufsstatus == 0) {
            e.GleitzoneRegel = -1;
            e.MiniJobRegel = 1;
        } else {
            e.GleitzoneRegel = 0;
            // The scenario run sets the rule again from its contribution gross.
            e.MiniJobRegel = f.FallBrutto.toDouble() < AzubiMiniJobGrenze ? 1 : 0;
        }
        KVSatzFenster = f.FallKVSatz;
        p.PVSatz = rules::PVSatzDesJahres(g.Rechenjahr, g.Rechenmonat);
        Check4.setValue(0);
        privatchk.setValue(0);
        break;
    case 2:
        e.BesondereLStTabelle = 1;
        // Takes the contribution rules and rates off for the SV-free director.
        PKVZuschussRechnen(f.ZuschussAuto);
        Check4.setValue(1);
        privatchk.setValue(1);
        break;
    default:
        break;
    }
    PKVZuschussRechnen(f.ZuschussAuto);
}

void Verdienst::Combo3_Change() {
    // Only a route of the list counts: typing is undone.
    if (Combo3.listIndex() != -1 || Combo3.text() == KeineBAV) {
        if (Combo3.listIndex() == -1) falleingaben().AltBAVArt = -1;
        return;
    }
    Combo3.setText(KeineBAV);
    Combo3_Click();
}

void Verdienst::Combo3_Click() {
    const int i = Combo3.listIndex();
    falleingaben().AltBAVArt = std::int16_t(i);
    Check2.setVisible(i == 0);
    PauKirCheck.setVisible(i == 0);
}

// No route of an existing BAV chosen.
void Verdienst::keineBAVWaehlen() {
    Combo3.setListIndex(-1);
    Combo3.setText(KeineBAV);
    Combo3_Click();
}

void Verdienst::BAValtges_Change() {
    const auto wert = betrag(BAValtges);
    if (!wert) return;
    auto& f = falleingaben();
    f.AltBAVBetrag = CCur(*wert);
    if (f.AltBAVBetrag == Currency{}) {
        keineBAVWaehlen();
        f.AltBAVZuschuss = Currency{};
        BAValtAG.setText(QStringLiteral("0"));
    }
}

void Verdienst::BAValtAG_Change() {
    const auto wert = betrag(BAValtAG);
    if (!wert) return;
    auto& f = falleingaben();
    f.AltBAVZuschuss = CCur(*wert);
    if (f.AltBAVBetrag == Currency{} && f.AltBAVZuschuss == Currency{}) keineBAVWaehlen();
}

void Verdienst::Check2_Click() {
    falleingaben().AltBAVPauschAN = Check2.value() != 0 ? 0 : 1;
}

void Verdienst::PauKirCheck_Click() {
    falleingaben().PauschKiStFest = PauKirCheck.value() != 0 ? 0 : 1;
}

void Verdienst::Combo4_Click() {
    falleingaben().Geschlecht = std::int16_t(Combo4.listIndex());
}

void Verdienst::KundenName_KeyDown() {
    if (KundenName.text().size() > 80)
        MsgBox(QStringLiteral("Text wird zu lang, bitte 80 Zeichen nicht überschreiten!"), vbOKOnly,
               programmtitel());
}

void Verdienst::Geburtsdatum_Change() {
    falleingaben().Geburtsdatumtext = Geburtsdatum.text();
}

void Verdienst::Geburtsdatum_LostFocus() {
    GeburtsdatumfeldVerlassen(Geburtsdatum);
}

// The date stays as typed, so that it can be corrected; the compensation
// step asks the same rule again before it computes with it.
void GeburtsdatumfeldVerlassen(TextBox& feld) {
    if (feld.text().trimmed().isEmpty()) return;
    const QString fehler = GeburtsdatumFehlerDesFalls(feld.text());
    if (fehler.isEmpty()) return;
    MsgBox(fehler, vbOKOnly, programmwerte().Programmtitel);
    feld.setFocus();
}

} // namespace analysis
