// Health and care insurance: the general and additional health rate, the
// childless tick and the children under 25 of the care insurance, and the
// voluntarily or privately insured above the contribution ceiling with the
// employer's subsidies.
#include "analysis/Verdienst.h"

#include "analysis/Analysewerte.h"
#include "engine/Lohnwerte.h"
#include "platform/Dialoge.h"
#include "platform/Numbers.h"
#include "rules/Beitraege.h"
#include "rules/Eingabefelder.h"
#include "rules/Grundwerte.h"
#include "rules/Hilfsroutinen.h"
#include "rules/Jahrescodes.h"
#include "rules/Rechenjahr.h"

namespace analysis {

using namespace platform;

namespace {

const auto& g() {
    return rules::grundwerte();
}

bool abJuli2023() {
    return rules::abMonat(rules::jahr2023, 7);
}

bool imErstenHalbjahr2023() {
    return g().Rechenjahr == rules::jahr2023 && g().Rechenmonat < 7;
}

} // namespace

void Verdienst::verdrahtenVersicherung() {
    HBildlauf1.onChange = [this] { HBildlauf1_Scroll(); };
    HBildlauf1.onScroll = [this] { HBildlauf1_Scroll(); };
    ZusKVCmb.onChange = [this] { ZusKVCmb_Change(); };
    // a rate chosen from the list is the case's own
    ZusKVCmb.onClick = [this] {
        zusatzsatzDesFalls_ = true;
        ZusKVCmb_Change();
    };
    ZusKVCmb.onGotFocus = [this] { showStatus(QStringLiteral("Abweichende Werte bitte direkt eingeben!")); };
    Check4.onClick = [this] { Check4_Click(); };
    Check5.onClick = [this] { Check5_Click(); };
    privatchk.onClick = [this] { privatchk_Click(); };
    GesamtPKPV.onChange = [this] { GesamtPKPV_Change(); };
    GesamtPKPV.onLostFocus = [this] { GesamtPKPV_LostFocus(); };
    PVP.onClick = [this] { PVP_Click(); };
    PflegeKinderCmb.onChange = [this] { PflegeKinderCmb_Change(); };
    PflegeKinderCmb.onClick = [this] { PflegeKinderCmb_Change(); };
    for (TextBox* t : {&FreiBeitrag, &Erstatt, &FreiPflege, &ErstPflege}) {
        t->onChange = [this, t] { Betragsfeld_Change(*t); };
        t->onGotFocus = [t] { rules::TextMarkieren(*t); };
    }
    for (TextBox* t : {&GesamtPKPV, &GKVName})
        t->onGotFocus = [t] { rules::TextMarkieren(*t); };
}

void Verdienst::PKVZuschussRechnen(std::int16_t modus) {
    auto& f = falleingaben();
    auto& p = rules::jahresparameter();
    auto& b = rules::beitragswerte();
    // The wage of every share is the ceiling itself: each share is the largest.
    const Currency W = CCur(double(p.BBGKranken));
    if (f.Berufsstatus == 2) {
        auto& e = engine::lohneingaben();
        e.GleitzoneRegel = 1;
        e.MiniJobRegel = 1;
        KVSatzFenster = 0;
        p.RVSatz = 0;
        p.PVSatz = 0;
        p.AVSatz = 0;
    }
    // The care rates by the calculation period, also while the amounts are
    // typed: the surcharge follows the children whichever mode is on, so a
    // count set after "individuell" (typed or loaded) counts as well.
    const auto saetze = rules::PVSaetzeAnalyse(g().Rechenjahr, g().Rechenmonat, f.FallPVKinderCode);
    p.PVSatz = f.Berufsstatus == 2 ? 0.0f : saetze.PVSatz;
    f.PVKinderlosSatz = saetze.PVKinderlosSatz;
    if (modus == 0) {
        for (TextBox* t : {&FreiBeitrag, &Erstatt, &ErstPflege, &FreiPflege})
            t->setEnabled(true);
        return;
    }
    if (modus == 1) {
        const float r = f.Falljahr < rules::jahr2019 ? KVSatzFenster : KVSatzFenster + f.FallKVZusatz;
        // Without a general rate (status 2) there is no contribution to subsidise,
        // whatever the additional rate.
        b.KVErstattung = KVSatzFenster == 0 ? Currency{} : CCur(rules::SVBeitragsanteil(W, p.BBGKranken, r));
        const float t = f.Falljahr < rules::jahr2015 ? KVSatzFenster + 0.9f : KVSatzFenster + f.FallKVZusatz;
        // The subsidy and the member's share (what the subsidy leaves of the
        // total rate t) each rounded once.
        b.FreiKVBeitrag = KVSatzFenster == 0
                              ? Currency{}
                              : b.KVErstattung + CCur(rules::SVBeitragsanteil(W, p.BBGKranken, 2 * t - r));
        for (TextBox* box : {&FreiBeitrag, &Erstatt, &ErstPflege, &FreiPflege})
            box->setEnabled(false);
    }

    // Care row. From July 2023 the children code already carries the
    // childless case.
    const float kinderlos = abJuli2023() ? 1.0f : float(f.FallKinderlos);
    b.PVErstattung = p.PVSatz > 0
                         ? CCur(rules::SVBeitragsanteil(W, p.BBGKranken, p.PVSatz - float(f.PVSachsen) + 1))
                         : Currency{};
    // The member bears the whole childless surcharge (or children's discount).
    b.FreiPVBeitrag =
        b.PVErstattung +
        CCur(rules::SVBeitragsanteil(W, p.BBGPflege,
                                     float(f.PVSachsen - 1) + p.PVSatz + 2 * kinderlos * f.PVKinderlosSatz));

    Erstatt.setText(formatStandard(b.KVErstattung.toDouble()));
    ErstPflege.setText(formatStandard(b.PVErstattung.toDouble()));
    FreiBeitrag.setText(formatStandard(b.FreiKVBeitrag.toDouble()));
    FreiPflege.setText(formatStandard(b.FreiPVBeitrag.toDouble()));
}

void Verdienst::HBildlauf1_Scroll() {
    auto& f = falleingaben();
    f.FallKVSatz = float(HBildlauf1.value()) / 10;
    KVSatzFenster = f.FallKVSatz;
    SatzKrankK.setCaption(formatFixed(f.FallKVSatz, 1, false));
    PKVZuschussRechnen(f.ZuschussAuto);
    if (g().Rechenjahr < rules::jahr2009) GKVName.setText(QString());
}

void Verdienst::ZusKVCmb_Change() {
    auto& f = falleingaben();
    const auto wert = parseNumber(ZusKVCmb.text());
    // What the user typed or pasted is refused; the rate from before comes back.
    if (ZusKVCmb.changedByUser() && !ZusKVCmb.text().isEmpty() && !rules::Feldzahl(ZusKVCmb.text(), 6)) {
        if (wert && *wert > 6)
            rules::EingabeAblehnen(ZusKVCmb, QStringLiteral("Zusatzbeitrag über 6% wird nicht akzeptiert!"),
                                   programmtitel(), vbOKOnly);
        else
            kombiAblehnen(ZusKVCmb);
        return;
    }
    if (!wert) {
        ZusKVCmb.setText(QStringLiteral("0"));
        f.FallKVZusatz = 0;
        return;
    }
    if (*wert > 6) {
        MsgBox(QStringLiteral("Zusatzbeitrag über 6% wird nicht akzeptiert!"), vbOKOnly);
        ZusKVCmb.setText(QStringLiteral("0"));
        return;
    }
    f.FallKVZusatz = float(*wert);
    if (ZusKVCmb.changedByUser()) zusatzsatzDesFalls_ = true;
    PKVZuschussRechnen(f.ZuschussAuto);
}

void Verdienst::ZusatzsatzDesFallsSetzen(float satz) {
    falleingaben().FallKVZusatz = satz;
    ZusKVCmb.setText(str(satz));
    zusatzsatzDesFalls_ = true;
}

void Verdienst::durchschnittlichenZusatzsatzSetzen(std::int16_t jahr) {
    if (zusatzsatzDesFalls_ || jahr < rules::jahr2015) return;
    auto& f = falleingaben();
    f.FallKVZusatz = rules::DurchschnittlicherZusatzbeitragssatz(jahr);
    ZusKVCmb.setText(str(f.FallKVZusatz));
}

void Verdienst::Check4_Click() {
    auto& f = falleingaben();
    f.ZuschussAuto = std::int16_t(Check4.value() - 1);
    if (f.ZuschussAuto == -1) f.ZuschussAuto = 1;
    PKVZuschussRechnen(f.ZuschussAuto);
    f.FallKVArt = f.ZuschussAuto != 0 ? 3 : 0;
    if (Check4.value() == 0) {
        // "privat" belongs to the typed amounts: no hidden tick stays behind
        // to turn the wage tax private while the contributions are statutory.
        privatchk.setValue(0);
        Check5.setValue(0);
        Check5.setEnabled(false);
    } else {
        Check5.setEnabled(true);
    }
    privatchk.setVisible(Check4.value() != 0);
}

void Verdienst::Check5_Click() {
    // The privately insured pays his typed amounts at every pay (see
    // privatchk_Click): the tick stays.
    if (Check5.value() == 0 && privatchk.value() != 0) {
        Check5.setValue(1);
        return;
    }
    falleingaben().IndividuellImmer = std::int16_t(Check5.value());
}

void Verdienst::privatchk_Click() {
    if (privatchk.value() != 0) {
        // A privately insured employee is free of compulsory insurance (above
        // the limit, or exempted below it): no statutory contribution at any
        // pay, so the typed amounts apply always. A case handed over or loaded
        // as privately insured gets the typed mode the tick belongs to.
        if (Check4.value() == 0) Check4.setValue(1);
        Check5.setValue(1);
        Check5.setEnabled(false);
        const bool sichtbar = g().Rechenjahr >= rules::jahr2010;
        GesamtPKPV.setVisible(sichtbar);
        GesamtPVtxt.setVisible(sichtbar);
        FreiBeitrag.setText(QStringLiteral("0"));
        FreiPflege.setText(QStringLiteral("0"));
    } else {
        GesamtPKPV.setVisible(false);
        GesamtPVtxt.setVisible(false);
        Check5.setEnabled(Check4.value() != 0);
    }
    falleingaben().FallPrivatKV = std::int16_t(privatchk.value());
}

void Verdienst::GesamtPKPV_Change() {
    if (const auto wert = betrag(GesamtPKPV)) falleingaben().FallPKPVBeitrag = *wert;
}

// "1.2" left on the way to "1.234,5" is no amount: refused on leaving.
void Verdienst::GesamtPKPV_LostFocus() {
    if (!rules::WirdAbgelehnt(GesamtPKPV)) betrag(GesamtPKPV);
}

// The typed amounts go to the run as the boxes show them.
void Verdienst::Betragsfeld_Change(TextBox& feld) {
    betrag(feld);
}

// The care surcharge or discount with its sign: "+0,6% Pflegevers.-AN".
void Verdienst::PVPBeschriftungVorzeichen(float wert) {
    PVP.setCaption((wert >= 0 ? QStringLiteral("+") : QString()) + str(wert) +
                   QStringLiteral("% Pflegevers.-AN"));
}

void Verdienst::PVP_Click() {
    auto& f = falleingaben();
    auto& b = rules::beitragswerte();
    f.FallKinderlos = std::int16_t(PVP.value());
    f.FallPVElternflag = f.FallKinderlos == 0 ? 1 : 0;
    if (g().Rechenjahr < rules::jahr2023) {
        f.PVKinderzahl = 0;
        PflegeKinderCmb.setText(QStringLiteral("0"));
        PflegeKinderCmb.setVisible(false);
    }
    f.FallPVKinderCode = std::int16_t(f.PVKinderzahl + f.FallPVElternflag);
    if (imErstenHalbjahr2023()) {
        b.PVZuschlag = 0.35f;
        PVP.setCaption(QStringLiteral("+") + str(b.PVZuschlag) + QStringLiteral("%"));
        f.PVKinderzahl = 0;
        PflegeKinderCmb.setText(QStringLiteral("0"));
        PflegeKinderCmb.setVisible(false);
        f.FallPVKinderCode = f.FallKinderlos == 0 ? 1 : 0;
    } else if (abJuli2023()) {
        if (f.FallKinderlos == 1) {
            f.PVKinderzahl = 0;
            PflegeKinderCmb.setText(QStringLiteral("0"));
            PflegeKinderCmb.setVisible(false);
        } else {
            PflegeKinderCmb.setVisible(true);
        }
        b.PVZuschlag = rules::PVKinderFaktor(f.FallPVKinderCode);
        PVPBeschriftungVorzeichen(b.PVZuschlag);
    }
    PKVZuschussRechnen(f.ZuschussAuto);
}

void Verdienst::PflegeKinderCmb_Change() {
    auto& f = falleingaben();
    auto& b = rules::beitragswerte();
    const auto wert = parseNumber(PflegeKinderCmb.text());
    if (!wert) {
        PflegeKinderCmb.setText(QStringLiteral("0"));
        f.FallPVKinder = 0;
    } else {
        // A typed count above 5 is refused; one from elsewhere becomes 5.
        if (*wert > 5 && PflegeKinderCmb.changedByUser()) {
            kombiAblehnen(PflegeKinderCmb);
            return;
        }
        if (*wert > 5) PflegeKinderCmb.setText(QStringLiteral("5"));
        f.FallPVKinder = CInt(PflegeKinderCmb.text());
        f.PVKinderVorgabe = f.FallPVKinder;
    }
    // The count of the care rules follows the combo (the year and childless
    // handlers clear both together).
    f.PVKinderzahl = f.FallPVKinder;
    f.FallPVKinderCode = std::int16_t(f.FallPVKinder + f.FallPVElternflag);
    if (imErstenHalbjahr2023()) {
        b.PVZuschlag = 0.35f;
        PVPBeschriftungVorzeichen(b.PVZuschlag);
    } else if (abJuli2023()) {
        b.PVZuschlag = rules::PVKinderFaktor(f.FallPVKinderCode);
        PVPBeschriftungVorzeichen(b.PVZuschlag);
    }
    PKVZuschussRechnen(f.ZuschussAuto);
}

void Verdienst::pvpHinweis() {
    const auto& f = falleingaben();
    const int j = g().Rechenjahr;
    QString text;
    if (j < rules::jahr2022)
        text = QStringLiteral("Häkchen = PV-Zuschlag von 0,25% für Kinderlose im Alter über 23!");
    else if (j == rules::jahr2022 || imErstenHalbjahr2023())
        text = QStringLiteral("Häkchen = PV-Zuschlag von 0,35% für Kinderlose im Alter über 23!");
    else if (f.FallPVElternflag == 1)
        text = QStringLiteral("PV-Abschlag nach Elterneigenschaft und %1 Kindern unter 25 Jahren!")
                   .arg(f.PVKinderzahl) +
               (j == rules::jahr2023 ? QStringLiteral(" -- Häkchen = kinderlos!") : QString());
    else
        text = QStringLiteral("Häkchen = PV-Zuschlag von 0,6% für Kinderlose im Alter über 23!");
    showStatus(text);
}

void Verdienst::kvHinweise() {
    showStatus(rules::abMonat(rules::jahr2009, 7)
                   ? QStringLiteral("Klick Krankenkassen-Beitragsinfo")
                   : QStringLiteral("Klick für Beitragssatzübersicht von 8 voreingestellten Krankenkassen"));
}

} // namespace analysis
