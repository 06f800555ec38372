// The levy overview behind the levy panels and the two clipboard texts of
// the net-pay window: the allowances and the taxes and levies, built from
// what the window shows.
#include "engine/Arbeitgeberkosten.h"
#include "engine/Lohnwerte.h"
#include "netpay_window/Abgabenfenster.h"
#include "netpay_window/Lohn.h"
#include "netpay_window/Lohnstart.h"
#include "platform/Numbers.h"
#include "platform/Programmzustand.h"
#include "rules/Betragstexte.h"
#include "rules/Lohnsteuer.h"
#include "rules/Rechenjahr.h"

namespace netpay_window {

namespace {

// Tabs separate the columns and CR LF ends the rows, the line ending that Windows clipboard text
// uses.
const QString Tab = QStringLiteral("\t");
const QString NL = QStringLiteral("\r\n");

void fuellen(const platform::ControlArray<platform::Label>& spalte, int i, double betrag) {
    spalte[i].setCaption(rules::BetragFormat(betrag));
}

} // namespace

// Any button but the right one returns before the engine inputs are touched or the overview is
// loaded.
void Lohn::AbgabenUebersicht(int button) {
    if (button != platform::RightButton) return;
    auto& e = engine::lohneingaben();
    // Bracketed one-off panels show the differences of a net one-off payment:
    // the employer side then takes its one-off shares from them.
    if (Einmal.exists(0) && Einmal[0].visible() && Einmal[0].caption().startsWith(QLatin1Char('(')))
        e.NettoEinmalAktiv = -1;
    // Has to run after NettoEinmalAktiv is set and before the table is filled, because the table
    // reads the engine's results as they stand at that moment.
    engine::Arbeitgeberkosten();
    Abgabenuebersichtfuellen();
    // form<Abgabenfenster>() gives the same window that was just filled. showModal returns once it
    // is closed, and the unload then drops it, so the next call fills a new one.
    platform::form<Abgabenfenster>().showModal();
    platform::windows().unload<Abgabenfenster>();
}

// The column arrays beginning with M, J and S hold the regular month, the one-off payment and the
// total; the endings AN and AG stand for employee and employer. On the employee side the engine's
// values already include the one-off payment, so the regular month is found by subtraction.
void Lohn::Abgabenuebersichtfuellen() {
    const auto& r = engine::lohnergebnisse();
    const auto& u = r.EinmalUebersicht;
    Abgabenfenster& f = platform::form<Abgabenfenster>();

    // Employee: the month with the one-off payment, its one-off shares.
    const double lst = r.LohnsteuerWert, soli = r.SoliBetrag, kist = r.Kirchensteuer;
    const double kv = r.ANAnteilKV, rv = r.ANAnteilRV, av = r.ANAnteilAV, pv = r.ANAnteilPV;
    const double anSumme = r.ANAnteilSumme;
    const double pauschAN = r.PauschsteuerANBetrag;
    const double pauschANMonat = r.PauschsteuerANLaufend, pauschANEinmal = r.PauschsteuerANEinmal;
    // The order has to match gesamt below, since both are read with the same index: wage tax,
    // solidarity surcharge, church tax, then KV, RV, AV and PV.
    const double einmal[7] = {u[0], u[1], u[2], u[3], u[4], u[5], u[6]};
    // Indices 3 to 6 are the social insurance shares; the three taxes before them stay out of this
    // sum.
    const double einmalSV = einmal[3] + einmal[4] + einmal[5] + einmal[6];
    const double gesamt[7] = {lst, soli, kist, kv, rv, av, pv};
    // rows 0-2 and 4-7 of the employee table
    for (int j = 0; j < 7; ++j) {
        // Row 3 is left free for the tax subtotal, so the taxes keep rows 0 to 2 and the
        // insurances move down by one: KV at j = 3 goes to row 4, PV at j = 6 to row 7.
        const int zeile = j < 3 ? j : j + 1;
        fuellen(f.MAN, zeile, gesamt[j] - einmal[j]);
        fuellen(f.JAN, zeile, einmal[j]);
        fuellen(f.SAN, zeile, gesamt[j]);
    }
    // The tax subtotal also takes in the employee's flat-rate tax, which row 9 shows again by
    // itself. With wage tax 500 (100 of it one-off), church tax 45 (9 of it one-off) and nothing
    // else, the columns read 436, 109 and 545.
    fuellen(f.MAN, 3, (lst - einmal[0]) + (soli - einmal[1]) + (kist - einmal[2]) + pauschANMonat);
    fuellen(f.JAN, 3, einmal[0] + einmal[1] + einmal[2] + pauschANEinmal);
    fuellen(f.SAN, 3, lst + soli + kist + pauschAN);
    // The total is the engine's own sum, not the rows added up here; the regular part is that sum
    // less the one-off shares.
    fuellen(f.MAN, 8, anSumme - einmalSV);
    fuellen(f.JAN, 8, einmalSV);
    fuellen(f.SAN, 8, anSumme);
    fuellen(f.MAN, 9, pauschANMonat);
    fuellen(f.JAN, 9, pauschANEinmal);
    fuellen(f.SAN, 9, pauschAN);
    fuellen(f.MAN, 10, double(r.KammerbeitragMonat) - double(r.KammerbeitragEinmal));
    fuellen(f.JAN, 10, r.KammerbeitragEinmal);
    fuellen(f.SAN, 10, r.KammerbeitragMonat);

    // Employer: KV, RV, AV, PV with their one-off shares (the AV share is the
    // one the pensioner rule leaves).
    const double ag[4] = {r.AGAnteilKV, r.AGAnteilRV, r.AGAnteilAV, r.AGAnteilPV};
    // Same order as ag: KV, RV, AV, PV. RV and AV come from the one-off overview, KV and PV from
    // fields of their own.
    const double agEinmal[4] = {r.AGEinmalKV, u[7], u[8], r.AGEinmalPV};
    // Both sums are built from the same differences the rows show, whereas the total in row 4 is
    // taken from the engine.
    double monatSV = 0, einmalAG = 0;
    for (int j = 0; j < 4; ++j) {
        fuellen(f.MAG, j, ag[j] - agEinmal[j]);
        fuellen(f.JAG, j, agEinmal[j]);
        fuellen(f.SAG, j, ag[j]);
        monatSV += ag[j] - agEinmal[j];
        einmalAG += agEinmal[j];
    }
    const double agSumme = r.AGAnteilSumme;
    fuellen(f.MAG, 4, monatSV);
    fuellen(f.JAG, 4, einmalAG);
    fuellen(f.SAG, 4, agSumme);
    const double pauschAG = r.AGPauschalsteuer, pauschAGEinmal = r.AGPauschalsteuerEinmal;
    fuellen(f.MAG, 5, pauschAG + r.LAZKosten);
    fuellen(f.JAG, 5, pauschAGEinmal);
    fuellen(f.SAG, 5, pauschAG + pauschAGEinmal);
    // Unlike the insurance shares above, these values do not contain the one-off part, so the
    // total column adds the two instead of subtracting: 12 regular and 3 one-off give 15.
    const double umlage[4] = {r.UmlageU1, r.UmlageU2, r.BGBeitrag, r.UmlageU3};
    const double umlageEinmal[4] = {r.UmlageU1Einmal, r.UmlageU2Einmal, r.BGBeitragEinmal, r.UmlageU3Einmal};
    for (int j = 0; j < 4; ++j) {
        fuellen(f.MAG, 6 + j, umlage[j]);
        fuellen(f.JAG, 6 + j, umlageEinmal[j]);
        fuellen(f.SAG, 6 + j, umlage[j] + umlageEinmal[j]);
    }
    const double umlagen = umlage[0] + umlage[1] + umlage[2] + umlage[3];
    const double umlagenEinmal = umlageEinmal[0] + umlageEinmal[1] + umlageEinmal[2] + umlageEinmal[3];
    // A pay at or below the mini-job limit has no regular share apart from the
    // one-off payment: the month's total takes everything.
    const double grenze = rules::jahresparameter().Geringfuegigkeitsgrenze;
    // The comparison is strict, so a pay exactly at the limit takes the second branch. There
    // agSumme replaces monatSV, which brings the one-off insurance shares into the month's figure,
    // and the one-off flat tax is added.
    const double allm = r.SVBruttoMonat.toDouble() > grenze
                            ? pauschAG + umlagen + r.LAZKosten + monatSV
                            : umlagen + pauschAG + pauschAGEinmal + agSumme + r.LAZKosten;
    f.ALLM.setCaption(rules::BetragFormat(allm));
    f.ALLJ.setCaption(rules::BetragFormat(pauschAGEinmal + umlagenEinmal + einmalAG));
    f.ALLS.setCaption(
        rules::BetragFormat(umlagen + umlagenEinmal + pauschAG + r.LAZKosten + pauschAGEinmal + agSumme));

    // Both sides together, two decimals without a currency.
    const double beide[5] = {ag[0] + kv, ag[1] + rv, ag[2] + av, ag[3] + pv, agSumme + anSumme};
    for (int j = 0; j < 5; ++j)
        f.Gigant[j].setCaption(platform::formatFixed(beide[j], 2, false));
}

// Copies the captions rather than the engine's values, so the text matches the screen. The table
// holds pointers to the window's own controls, and its order is the order of the rows.
void Lohn::FreibetraegeTextBilden() {
    const std::pair<const platform::Label*, const platform::Panel3D*> zeilen[] = {
        {&Bezeichnung28, &Kinderfreibetraege},  {&Bezeichnung5, &Vorsorgepauschale},
        {&Bezeichnung9, &Sonderausgaben},       {&Bezeichnung10, &Werbungskosten},
        {&Bezeichnung12, &Haushaltsfreibetrag}, {&Bezeichnung13, &AlterWert},
        {&Bezeichnung15, &Grundfreibetrag},     {&Bezeichnung34, &SonstFreiBetrag}};
    // The text starts with a line break, so a blank line comes first when it is pasted.
    FreibetraegeText = NL;
    for (const auto& [label, panel] : zeilen)
        FreibetraegeText += label->caption() + Tab + panel->caption() + NL;
    // The total comes last and gets no line break after it.
    FreibetraegeText += Bezeichnung17.caption() + Tab + SummeFreibetraege.caption();
}

void Lohn::AbgabenTextBilden() {
    const auto& e = engine::lohneingaben();
    const auto& r = engine::lohnergebnisse();
    using rules::BetragFormat;
    // Op's three captions; referring to Op loads it.
    const std::array<QString, 3> op =
        platform::aufrufen(lohnanbindung().OpBeschriftungen, "Lohnanbindung.OpBeschriftungen");
    // The table number may have no matching option; the name is then empty instead of an access to
    // a control that does not exist.
    const int tabelle = e.BesondereLStTabelle;
    const QString tabellenart = VorPausch.exists(tabelle) ? VorPausch[tabelle].caption() : QString();
    auto zeile = [](const QString& text, const QString& wert) { return text + Tab + wert; };
    // Rows are kept even when an amount is zero or a label is empty, so a value's position in the
    // text does not shift. The benefit in kind appears twice, once as an addition and once with a
    // minus sign. The last row depends on the label's wording: "Auszahlung:" takes NettoE, any
    // other text takes NettoP.
    const QStringList zeilen = {
        Steuerklassenwahl.caption() + QStringLiteral(": ") + QString::number(rules::steuerwerte().LStKlasse) +
            Tab + Kinderfreibetraegewahl.caption() + QStringLiteral(": ") +
            platform::str(double(e.Kinderzahl)),
        tabellenart + QStringLiteral(" ") + Sorge.caption(),
        zeile(Bezeichnung4.caption(), VL.caption() + BruttoEinkommen.caption()),
        zeile(e.SteuerfreiText, BetragFormat(double(r.SteuerfreiSumme))),
        zeile(Bezeichnung36.caption(), VorteilsGeld.caption()),
        zeile(Bezeichnung2.caption(), Steuern.caption()),
        zeile(Bezeichnung22.caption(), SoliBei.caption()),
        zeile(Bezeichnung14.caption(), KirchSteuer.caption()),
        zeile(Bezeichnung38.caption(), PauschAnz.caption()),
        zeile(op[0], BetragFormat(e.SVBruttoAbweichend)),
        zeile(Bezeichnung7.caption(), KrankBei.caption()),
        zeile(Bezeichnung8.caption(), RentBei.caption()),
        zeile(Bezeichnung11.caption(), ArbeitslosBei.caption()),
        zeile(op[1], BetragFormat(double(r.KammerbeitragMonat))),
        zeile(Bezeichnung21.caption(), PflegeBei.caption()),
        zeile(Bezeichnung35.caption(), VermLeistu.caption()),
        zeile(op[2], BetragFormat(double(e.DirektVersBetrag))),
        zeile(e.NettoAbzug1Text, BetragFormat(double(e.NettoBeAbzuege[0]))),
        zeile(e.NettoAbzug2Text, BetragFormat(double(e.NettoBeAbzuege[1]))),
        zeile(e.NettoAbzug3Text, BetragFormat(double(e.NettoBeAbzuege[2]))),
        zeile(QStringLiteral("Abzug geldwerter Vorteil:"), QStringLiteral("-") + VorteilsGeld.caption()),
        zeile(Bezeichnung16.caption(),
              Bezeichnung16.caption() == QStringLiteral("Auszahlung:") ? NettoE.caption() : NettoP.caption()),
    };
    // join puts breaks only between the rows, so this text has none at its start or end.
    AbgabenText = zeilen.join(NL);
}

} // namespace netpay_window
