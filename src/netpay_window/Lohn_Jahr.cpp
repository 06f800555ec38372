// The year switch of the net-pay window: the row of year options 1992-2026.
#include "engine/Arbeitgeberkosten.h"
#include "engine/Lohnwerte.h"
#include "netpay_window/Lohn.h"
#include "netpay_window/Lohnstart.h"
#include "platform/Dialoge.h"
#include "platform/Errors.h"
#include "platform/EventLoop.h"
#include "platform/Numbers.h"
#include "platform/Programmzustand.h"
#include "rules/Beitraege.h"
#include "rules/Betragstexte.h"
#include "rules/Grundwerte.h"
#include "rules/Jahrescodes.h"
#include "rules/Jahrestabellen.h"
#include "rules/Jahreswechsel.h"
#include "rules/Kirchensteuer.h"
#include "rules/Lohnsteuer.h"
#include "rules/Versicherungsregeln.h"

#include <cmath>

namespace netpay_window {

using namespace rules; // the year codes jahr1992 ... jahr2026 and the year rules

namespace {

// An amount converted and rounded to cents as the "Standard" text shows it.
template <class T> void umrechnen(T& betrag, double faktor) {
    betrag = static_cast<T>(platform::toDouble(platform::formatStandard(betrag * faktor)));
}

void umrechnen(platform::Currency& betrag, double faktor) {
    betrag = platform::CCur(platform::toDouble(platform::formatStandard(betrag.toDouble() * faktor)));
}

// The amounts of the case that follow the currency, in their fixed order.
void betraegeUmrechnen(double faktor) {
    auto& e = engine::lohneingaben();
    auto& r = engine::lohnergebnisse();
    auto& b = rules::beitragswerte();
    umrechnen(e.Einmalzahlung, faktor);
    umrechnen(r.SteuerfreiSumme, faktor);
    umrechnen(e.SVBruttoAbweichend, faktor);
    umrechnen(r.BAVBetrag, faktor);
    umrechnen(e.DirektVersBetrag, faktor);
    umrechnen(e.GeldvorteilWert, faktor);
    umrechnen(rules::steuerwerte().Versorgungsbezug, faktor);
    umrechnen(e.VLUeberweisung, faktor);
    umrechnen(e.VLArbeitgeberanteil, faktor);
    umrechnen(e.SVBruttoBisher, faktor);
    umrechnen(e.AVBruttoBisher, faktor);
    umrechnen(e.RVBruttoBisher, faktor);
    umrechnen(e.SteuerBruttoBisher, faktor);
    umrechnen(e.EinmalBisher, faktor);
    umrechnen(b.KVErstattung, faktor);
    umrechnen(b.FreiKVBeitrag, faktor);
    umrechnen(b.FreiPVBeitrag, faktor);
    umrechnen(b.PVErstattung, faktor);
    umrechnen(e.Jahresfreibetrag, faktor);
    // The tax-free parts, the chamber levy's limits and the pension payments
    // are amounts of the case as well: left alone they would change currency
    // unconverted (100 € tax-free becoming 100 DM).
    umrechnen(e.SteuerfreiBetrag, faktor);
    umrechnen(e.SteuerfreiBAV, faktor);
    umrechnen(e.SteuerfreiDV, faktor);
    umrechnen(e.KammerAb, faktor);
    umrechnen(e.KammerMax, faktor);
    umrechnen(e.JanuarVersorgung, faktor);
    umrechnen(e.SonderVersorgung, faktor);
}

void nettoBeAbzuegeUmrechnen(double faktor) {
    for (platform::Currency& n : engine::lohneingaben().NettoBeAbzuege)
        umrechnen(n, faktor);
}

// The number of the option's caption as a year code (the two last digits).
std::int16_t jahrAusBeschriftung(const QString& caption) {
    const int zahl = caption.right(2).toInt();
    return static_cast<std::int16_t>(zahl <= 26 ? zahl + 100 : zahl);
}

} // namespace

void Lohn::Aufstockung63Setzen() {
    auto& e = engine::lohneingaben();
    e.Aufstockung63Jahr = rules::Aufstockung63Jahr(rules::grundwerte().Rechenjahr);
    e.Aufstockung63Monat = e.Aufstockung63Jahr / 12;
}

// The gross scroll bars take a converted gross; the panel shows it again.
void Lohn::bruttoUebernehmen(const QString& g) {
    GeldEingabe.setValue(static_cast<int>(platform::Int(platform::toDouble(g))));
    PfgEingabe.setValue(platform::CInt((platform::toDouble(g) - GeldEingabe.value()) * 100));
}

void Lohn::Option3D1_Click(int index, int value) {
    auto& g = rules::grundwerte();
    waehrungUmstellen(index);
    jahrMarkieren(index, value);

    const std::int16_t vorjahr = g.Rechenjahr;
    if (value == -1) {
        g.Rechenjahr = jahrAusBeschriftung(Option3D1[index].caption());
        Aufstockung63Setzen();
    }

    jahresbeginnPruefen();
    pflegeZuschlagSetzen();
    umlagenDesJahresSetzen();
    betriebsrenteAb2005(vorjahr);
    betriebsrentePruefen();
    euroUndBetriebsrenteAnzeigen();
    direktversicherungBegrenzen();
    minijobUndSoliSetzen();
    jahresbeschriftungenSetzen();
    jahreswerteLaden();
    kirchensteuerUndMinijobsSetzen();
    kvUndPvSaetzeSetzen();
    abschliessen();
}

// Steps 1 and 2: DM to euro and back, when the year crosses the currency border.
void Lohn::waehrungUmstellen(int index) {
    auto& g = rules::grundwerte();
    auto& e = engine::lohneingaben();
    const bool nachEuro = index >= ersterEuroJahr - 92;
    if (lohnstartwerte().WechselAnpassen == 0 || nachEuro == rules::Eurojahr(g.Rechenjahr)) return;
    if (nachEuro) {
        const QString brutto = platform::formatStandard(e.Bruttowert / DMKurs);
        nettoBeAbzuegeUmrechnen(1 / DMKurs);
        bruttoUebernehmen(brutto);
        betraegeUmrechnen(1 / DMKurs);
        SonstFreiBetrag.setCaption(rules::BetragGanzFormat(platform::Int(e.Jahresfreibetrag.toDouble())));
        Lohnrechnen();
        e.Bruttowert = PfgEingabe.value() / 100.0 + GeldEingabe.value();
        BruttoEinkommen.setCaption(rules::BetragFormat(e.Bruttowert));
        return;
    }
    const QString brutto = platform::formatStandard(e.Bruttowert * DMKurs);
    betraegeUmrechnen(DMKurs);
    SonstFreiBetrag.setCaption(rules::BetragGanzFormat(platform::Int(e.Jahresfreibetrag.toDouble())));
    nettoBeAbzuegeUmrechnen(DMKurs);
    if (platform::toDouble(brutto) > 30000.99) {
        platform::MsgBox(QStringLiteral("Werteumrechnung nicht möglich, weil der DM-Wert größer als "
                                        "30.000,99 DM wird!"),
                         platform::vbCritical + platform::vbOKOnly, QStringLiteral("Abbruch"));
    } else {
        bruttoUebernehmen(brutto);
        Lohnrechnen();
        e.Bruttowert = PfgEingabe.value() / 100.0 + GeldEingabe.value();
        BruttoEinkommen.setCaption(rules::BetragFormat(e.Bruttowert));
    }
}

// Step 3: exactly the selected year is marked.
void Lohn::jahrMarkieren(int index, int value) {
    Option3D1.forEach([&](int i, platform::OptionButton& o) {
        const bool markiert = i == index && value == -1;
        o.setForeColor(markiert ? platform::ColorRed : platform::ColorBlack);
        o.setFontBold(markiert);
    });
}

// Steps 5 to 7: care box, compulsory-insurance limit, the December 2015 notice.
void Lohn::jahresbeginnPruefen() {
    const auto y = rules::grundwerte().Rechenjahr;
    const auto m = rules::grundwerte().Rechenmonat;
    auto& e = engine::lohneingaben();
    auto& jp = rules::jahresparameter();
    PVP.setVisible(y >= jahr2005 && e.SVFreiModus != 2);
    // From 2003 the year routine sets the limit of the year itself.
    if (y < jahr2003) jp.JAEGMonat = jp.BBGKranken;

    auto& lw = lohnfensterwerte();
    if (y == jahr2015 && m == 12 && e.OhneWarnungen == 0 && (lw.Dez2015Hinweis == 0 || lw.Startfertig == 1)) {
        platform::MsgBox(
            QStringLiteral("Die Berechnung für den Monat Dezember 2015 berücksichtigt die kumulierten "
                           "Änderungen der rückwirkenden Steuersenkungen ab 1.1.2015! "
                           "Diese nur für diesen speziellen Monat erfolgten Lohnsteuerberechnungen "
                           "gelten daher nur für Dezember 2015!\r\r"
                           "Abschalten dieser Meldung im Menü Ansicht/ohne Warnungen!"),
            platform::vbInformation + platform::vbOKOnly,
            QStringLiteral("Hinweis: Kumulierende rückwirkende Lohnsteuerberechnung!"));
        lw.Dez2015Hinweis = 1;
    }
}

// Steps 8 and 10: the care surcharge of the year. From July 2023 it follows
// the children code, which is worked out afresh from the childless box and
// the children count: a code left by another year would charge the wrong
// surcharge.
void Lohn::pflegeZuschlagSetzen() {
    const auto y = rules::grundwerte().Rechenjahr;
    const auto m = rules::grundwerte().Rechenmonat;
    auto& b = rules::beitragswerte();
    const bool kinderlos = rules::steuerwerte().PVKinderlos == 1;
    auto kinderlosCombo = [&] {
        PflegeKinderCmb.setText(QStringLiteral("0"));
        PflegeKinderCmb.setVisible(false);
    };
    if (y < jahr2005) {
        b.PVZuschlag = 0;
        kinderlosCombo();
    } else if (!rules::PVKinderAbschlag(y, m)) {
        b.PVZuschlag = rules::PVZuschlagKinderlos(y);
        PVP.setCaption(platform::str(b.PVZuschlag) + QStringLiteral("%"));
        kinderlosCombo();
        if (y == jahr2023) pvKinderSetzen(kinderlos, lohnfensterwerte().PVKinderzahl);
    } else if (y <= jahr2026) {
        pvKinderSetzen(kinderlos, lohnfensterwerte().PVKinderzahl);
        if (kinderlos) {
            kinderlosCombo();
        } else {
            PflegeKinderCmb.setVisible(true);
        }
    }

    if (rules::PVKinderAbschlag(y, m)) {
        b.PVZuschlag = rules::PVKinderFaktor(b.PVKinderCode);
        pvZuschlagZeigen();
    } else if (y == jahr2023) {
        b.PVZuschlag = rules::PVZuschlagKinderlos(y);
        pvZuschlagZeigen();
    }
}

// Step 9.
void Lohn::umlagenDesJahresSetzen() {
    const auto y = rules::grundwerte().Rechenjahr;
    rules::beitragswerte().VorJahr2015 = y < jahr2015 ? 1 : 0;
    engine::lohnergebnisse().InsolvenzUmlagesatz =
        engine::InsolvenzUmlagesatzDesJahres(y) * (1 - engine::lohneingaben().InsolvenzFrei);
}

// Step 11: a company pension entering 2005 gets its SV-free part.
void Lohn::betriebsrenteAb2005(std::int16_t vorjahr) {
    const auto y = rules::grundwerte().Rechenjahr;
    auto& e = engine::lohneingaben();
    const auto& r = engine::lohnergebnisse();
    if (!((r.BAVBetrag > platform::Currency{} || e.BAVWeg > 0) && y == jahr2005 && vorjahr < jahr2005))
        return;
    if (r.BAVBetrag == platform::Currency{}) {
        e.ZusageNach2004 = 0;
        rules::jahreseingaben().DV363 = 1;
    }
    if (e.BAVWeg == 1 || e.BAVWeg == 3 || e.BAVWeg == 4) {
        const platform::Currency grenze = platform::CCur(double(rules::BAVVierProzent(jahr2005)));
        e.BAVSVFrei = grenze >= e.SteuerfreiBAV ? e.SteuerfreiBAV : grenze;
    }
    if (e.BAVWeg == 2) e.BAVSVFrei = e.SteuerfreiBAV;
    if (e.SteuerfreiBAV == platform::Currency{}) e.BAVSVFrei = {};
}

// Step 12: a company pension asks for a look at its settings.
void Lohn::betriebsrentePruefen() {
    const auto& e = engine::lohneingaben();
    if (lohnstartwerte().ProfilLadenAktiv == 0 &&
        (e.BAVWeg > 0 || engine::lohnergebnisse().BAVBetrag > platform::Currency{}) &&
        rules::grundwerte().Rechenjahr >= jahr1999 && e.OhneWarnungen != -1) {
        platform::MsgBox(
            QStringLiteral("Bitte prüfen Sie wegen des Jahreswechsels die Einstellungen für BAV!"),
            platform::vbExclamation + platform::vbOKOnly, QStringLiteral("Achtung!"));
        platform::aufrufen(lohnanbindung().OpBAVSeiteZeigen, "Lohnanbindung.OpBAVSeiteZeigen");
    }
}

// Steps 13 to 15 and 17: euro and company-pension features of the year.
void Lohn::euroUndBetriebsrenteAnzeigen() {
    const auto y = rules::grundwerte().Rechenjahr;
    const auto m = rules::grundwerte().Rechenmonat;
    auto& e = engine::lohneingaben();
    auto& b = rules::beitragswerte();
    if (y >= jahr2005) e.PKPauschalteil = {};
    b.Ab2005 = y >= jahr2005 ? 1 : 0;
    b.KVSonderbeitrag = (y == jahr2005 && m > 6) || y > jahr2005 ? 1 : 0;

    const bool euro = rules::Eurojahr(y);
    mnuUmwid[3].setVisible(y >= jahr2005);
    mnuUmwidmung.setEnabled(euro);
    Bezeichnung28.setCaption(euro ? QStringLiteral("Summe Kinder+Betreuungs-FB")
                                  : QStringLiteral("Summe der Kinderfreibeträge"));
    EURO_Knopf.setVisible(!euro);
    mnuneteur.setVisible(!euro);
    mnuVorweg.setText(euro ? QStringLiteral("Direkteingabe &Netto")
                           : QStringLiteral("Direkteingabe &Netto (DM)"));
    Bezeichnung25.setCaption(
        euro ? (rules::grundwerte().EuroAlsText != 0 ? QStringLiteral("EUR") : QStringLiteral("€"))
             : QStringLiteral("DM"));
    Bezeichnung24.setCaption(euro ? QStringLiteral("c") : QStringLiteral("Pfg"));

    e.Pauschal40bGrenze = rules::Pauschal40bGrenzeDesJahres(std::int16_t(y));
    e.BGGrenze = rules::BGGrenze(y, lohnstartwerte().BGGrenzeEinstellung);

    // Pension comparisons exist from 1999.
    for (QAction* a :
         {&mnualterver, &mnugenion, &mnuukasse[0], &mnuukasse[1], &mnuLebensAZ, &mnuLAZnetto, &mnuvornach})
        a->setEnabled(y >= jahr1999);
    for (int i : {18, 22, 23, 25})
        if (Button.exists(i)) Button[i].setEnabled(y >= jahr1999);
}

// Step 16: tax-free direct insurance under § 3 Nr. 63 EStG, measured on the
// general pension ceiling for every employee.
void Lohn::direktversicherungBegrenzen() {
    const auto y = rules::grundwerte().Rechenjahr;
    auto& e = engine::lohneingaben();
    auto& je = rules::jahreseingaben();
    platform::Currency a{}, sv{};
    if (je.DV363 == 1 && e.DVZahlart == 1) {
        a = e.DirektVersBetrag;
        const platform::Currency l = platform::CCur(double(rules::BAVVierProzent(y)));
        const platform::Currency auf = platform::CCur(double(e.Aufstockung63Monat));
        if (e.BAVNurSteuerfrei == 1) {
            if (e.DVBegrenzt == 1 && a > auf) a = auf;
            sv = {};
        } else if (e.DVBegrenzt == 1) {
            if (a > l + auf) a = l + auf;
            sv = a > l ? l : a;
        } else {
            sv = a;
        }
    }
    e.SteuerfreiDV = a;
    e.SVFreiBetrag3 = sv;
    if (y < jahr2005 && je.DV363 == 1) {
        je.DV363 = 0;
        e.SteuerfreiDV = {};
        e.SVFreiBetrag3 = {};
    }
}

// Step 18: mini-job and solidarity rules.
void Lohn::minijobUndSoliSetzen() {
    const auto y = rules::grundwerte().Rechenjahr;
    const auto m = rules::grundwerte().Rechenmonat;
    auto& jp = rules::jahresparameter();
    engine::lohneingaben().AlteMinijobRegeln = rules::AlteMinijobRegeln(y, m) ? 1 : 0;
    if (y == jahr1992) jp.SoliSatz = rules::SoliSatz1992(m);
    if (y == jahr2003) jp.Geringfuegigkeitsgrenze = rules::Geringfuegigkeitsgrenze2003(m);
}

// Step 19: captions that carry the year or its currency.
void Lohn::jahresbeschriftungenSetzen() {
    const auto y = rules::grundwerte().Rechenjahr;
    const auto& e = engine::lohneingaben();
    const auto& s = lohnstartwerte();
    Bezeichnung12.setCaption(y < jahr2004 ? QStringLiteral("Haushaltsfreibetrag")
                                          : QStringLiteral("Entlastungsbetr. f. Alleinerziehende"));
    VermLeistu.setCaption(rules::BetragFormat(static_cast<double>(e.VLUeberweisung)));
    VorteilsGeld.setCaption(rules::BetragFormat(static_cast<double>(e.GeldvorteilWert)));
    {
        // The gross again with the new year's suffix; an unreadable caption becomes 0.
        double wert = 0;
        platform::skipOnError([&] { wert = rules::BetragLesen(BruttoEinkommen.caption()); });
        BruttoEinkommen.setCaption(rules::BetragFormat(wert));
    }
    setCaption(s.Titelzusatz + QString::number(1900 + y) + QStringLiteral(" [") + s.Dateiname +
               QStringLiteral("]"));
}

// Steps 20 to 23: the year's parameters, the child benefit, the month caption.
void Lohn::jahreswerteLaden() {
    const auto y = rules::grundwerte().Rechenjahr;
    auto& jp = rules::jahresparameter();
    rules::Rechenjahrsetzen(y);
    if (rules::jahreseingaben().SVPflicht == 0) {
        jp.RVSatz = 0;
        jp.AVSatz = 0;
        rules::beitragswerte().KVSatz = 0;
        jp.PVSatz = 0;
    }
    platform::doEvents();
    Kindgeldwahlsetzen();
    Monat.setCaption(QString::number(rules::grundwerte().Rechenmonat) + QStringLiteral("-") +
                     QString::number(1900 + y));
}

// Steps 24 to 27: church tax, the children combo, flat church tax, mini-job kinds.
void Lohn::kirchensteuerUndMinijobsSetzen() {
    const auto y = rules::grundwerte().Rechenjahr;
    const auto m = rules::grundwerte().Rechenmonat;
    auto& e = engine::lohneingaben();
    const auto& je = rules::jahreseingaben();
    if (e.Kirchensteuersatz > 0 && je.Rechtskreis == 0 && (je.Landnummer == 3 || je.Landnummer == 4))
        e.Kirchensteuersatz = rules::KirchensteuersatzBremenHamburg(y);

    if (rules::PVKinderAbschlag(y, m)) PflegeKinderCmb.setVisible(rules::steuerwerte().PVKinderlos == 0);

    if (je.Rechtskreis == 0) e.PauschKiStSatz = rules::PauschKiStSatzWest(je.Landnummer, y, e.PauschKiStSatz);

    if (rules::MinijobreformAb(y, m)) {
        if (e.MiniJobSVArt == 4) e.MiniJobSVArt = 0;
    } else if (e.MiniJobSVArt == 5 || e.MiniJobSVArt == 4) {
        e.MiniJobSVArt = 0;
    }
    if (e.MiniJobSteuerArt == 2) e.MiniJobSteuerArt = 0;
    if (y < jahr1999) {
        if (e.MiniJobSteuerArt == 0) e.MiniJobSteuerArt = 2;
        if (e.MiniJobSVArt != 3) e.MiniJobSVArt = 4;
    }
}

// Steps 28 to 31: care and health rates of the year, the low-earner limit and
// the health-rate rows.
void Lohn::kvUndPvSaetzeSetzen() {
    const auto y = rules::grundwerte().Rechenjahr;
    const auto m = rules::grundwerte().Rechenmonat;
    auto& e = engine::lohneingaben();
    auto& b = rules::beitragswerte();
    auto& jp = rules::jahresparameter();
    const auto& je = rules::jahreseingaben();

    if (jp.PVSatz > 0)
        jp.PVSatz = y == jahr2008 ? rules::PVSatz2008(m) : rules::jahrestabellen().PVSatzTabelle(y - 91);

    if (rules::KVSatzGesetzlich(y)) {
        if (b.KVSatz > 0) {
            b.KVSatz = rules::FesterKVSatz(y, m, e.Ueber64 == 1 && e.AltersrentenBezieher == 1);
            HBildlauf1.setValue(platform::CInt(b.KVSatz * 10.0));
            HBildlauf1.setEnabled(false);
            satzKrankKZeigen(b.KVSatz);
        } else {
            HBildlauf1.setValue(0);
            HBildlauf1.setEnabled(false);
            SatzKrankK.setCaption(QStringLiteral("0%"));
        }
        mnuGKVWechsel.setVisible(y >= jahr2014);
    } else {
        HBildlauf1.setEnabled(true);
        b.KVSatz = HBildlauf1.value() / 10.0f;
        // A hair above the tenth, so that the rate never shows a tenth too low.
        satzKrankKZeigen(rules::abMonat(jahr2005, 7) ? b.KVSatz + 0.001 : b.KVSatz);
        mnuGKVWechsel.setVisible(true);
    }

    if (y >= jahr2013 && y <= jahr2020) {
        jp.Geringfuegigkeitsgrenze =
            rules::jahrestabellen().GeringGrenzeTabelle(y - 91, je.Rechtskreis, je.Knappschaft);
    } else if (y == jahr2022) {
        if (m > 9) rules::SVWerteLaden();
        jp.Geringfuegigkeitsgrenze =
            rules::jahrestabellen().GeringGrenzeTabelle(jahr2022 - 91, je.Rechtskreis, je.Knappschaft) -
            (m > 9 ? 70.0f * e.GleitzoneAlt : 0.0f);
    }

    kvZeilenSetzen();
}

// The additional rate replaces the rate scroll bar from 2015.
void Lohn::kvZeilenSetzen() {
    const int svFreiModus = engine::lohneingaben().SVFreiModus;
    if (!rules::KVZusatzbeitragEinzeln(rules::grundwerte().Rechenjahr)) {
        KVPLUSCmb.setVisible(false);
        HBildlauf1.setVisible(true);
    } else {
        HBildlauf1.setVisible(false);
        KVPLUSCmb.setVisible(svFreiModus != 2);
        PVP.setVisible(svFreiModus != 2);
    }
    // The caption goes with its box.
    KVPlusText.setVisible(KVPLUSCmb.visible());
    kvZeilenLegen();
}

// From 2015 the rate's row moves down into the hidden bar's place, right
// above the additional rate, so that no empty row parts the two. Placed from
// the bar and the additional rate, which keep their places, so it holds at
// every scale of the window (and is placed again after each resize).
void Lohn::kvZeilenLegen() {
    const int textAbstand = KrankText.top() - SatzKrankK.top();
    int oben = HBildlauf1.top();
    // Before 2015 its designed place: 300 twips above the bar, whose row
    // pitch below is 330.
    if (!rules::KVZusatzbeitragEinzeln(rules::grundwerte().Rechenjahr))
        oben -= (KVPLUSCmb.top() - HBildlauf1.top()) * 10 / 11;
    SatzKrankK.setTop(oben);
    KrankText.setTop(oben + textAbstand);
}

// Steps 32 to 34.
void Lohn::abschliessen() {
    const auto y = rules::grundwerte().Rechenjahr;
    Aufstockung63Setzen();
    Dez24.setVisible(y == jahr2024 && rules::grundwerte().Rechenmonat == 12);
    Steuerklassenrahmensetzen();
    SteuersatzmodusSetzen();
    rules::Kirchenminipassung();
    Lohnrechnen();
    engine::lohneingaben().ProfilGeaendert = 1;
}

void Lohn::Option3D1_MouseMove(int index) {
    const int zahl = Option3D1[index].caption().right(2).toInt();
    showStatus(QStringLiteral("Schaltet auf das Jahr %1 um!").arg(zahl >= 30 ? zahl + 1900 : zahl + 2000));
}

} // namespace netpay_window
