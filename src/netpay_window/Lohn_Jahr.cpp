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
#include "rules/Jahrestabellen.h"
#include "rules/Kirchensteuer.h"
#include "rules/Lohnsteuer.h"

#include <cmath>

namespace netpay_window {

namespace {

constexpr double DMKurs = 1.95583;

// An amount converted and rounded to cents as the "Standard" text shows it.
template <class T> void umrechnen(T& betrag, double faktor) {
    betrag = static_cast<T>(platform::toDouble(platform::formatStandard(betrag * faktor)));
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
}

void nettoBeAbzuegeUmrechnen(double faktor) {
    for (float& n : engine::lohneingaben().NettoBeAbzuege)
        umrechnen(n, faktor);
}

// The number of the option's caption as a year code (the two last digits).
std::int16_t jahrAusBeschriftung(const QString& caption) {
    const int zahl = caption.right(2).toInt();
    return static_cast<std::int16_t>(zahl <= 26 ? zahl + 100 : zahl);
}

float rentenBBG(int jahr) {
    return rules::jahrestabellen().BBGRentenTabelle(jahr - 91, 0, rules::jahreseingaben().Knappschaft);
}

} // namespace

void Lohn::Aufstockung63Setzen() {
    auto& e = engine::lohneingaben();
    const auto y = rules::grundwerte().Rechenjahr;
    if (y >= 118) {
        e.Aufstockung63Jahr =
            static_cast<float>(platform::toDouble(platform::formatWhole(12 * 0.04 * rentenBBG(y))));
        e.Aufstockung63Monat = e.Aufstockung63Jahr / 12;
    } else {
        e.Aufstockung63Jahr = 1800;
        e.Aufstockung63Monat = 150;
    }
}

// The gross scroll bars take a converted gross; the panel shows it again.
void Lohn::bruttoUebernehmen(const QString& g) {
    GeldEingabe.setValue(static_cast<int>(platform::Int(platform::toDouble(g))));
    PfgEingabe.setValue(platform::CInt((platform::toDouble(g) - GeldEingabe.value()) * 100));
}

void Lohn::Option3D1_Click(int index, int value) {
    auto& g = rules::grundwerte();
    auto& e = engine::lohneingaben();
    auto& r = engine::lohnergebnisse();
    auto& b = rules::beitragswerte();
    auto& je = rules::jahreseingaben();
    auto& jp = rules::jahresparameter();
    auto& s = lohnstartwerte();
    const auto& m = g.Rechenmonat;

    // DM to euro and back, when the year crosses the currency border.
    if (index >= 10 && g.Rechenjahr < 102 && s.WechselAnpassen != 0) {
        const QString brutto = platform::formatStandard(e.Bruttowert / DMKurs);
        nettoBeAbzuegeUmrechnen(1 / DMKurs);
        bruttoUebernehmen(brutto);
        betraegeUmrechnen(1 / DMKurs);
        SonstFreiBetrag.setCaption(rules::BetragGanzFormat(platform::Int(e.Jahresfreibetrag)));
        Lohnrechnen();
        e.Bruttowert = PfgEingabe.value() / 100.0 + GeldEingabe.value();
        BruttoEinkommen.setCaption(rules::BetragFormat(e.Bruttowert));
    } else if (index <= 9 && g.Rechenjahr > 101 && s.WechselAnpassen != 0) {
        const QString brutto = platform::formatStandard(e.Bruttowert * DMKurs);
        betraegeUmrechnen(DMKurs);
        SonstFreiBetrag.setCaption(rules::BetragGanzFormat(platform::Int(e.Jahresfreibetrag)));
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

    // Exactly the selected year is marked.
    Option3D1.forEach([&](int i, platform::OptionButton& o) {
        const bool markiert = i == index && value == -1;
        o.setForeColor(markiert ? platform::ColorRed : platform::ColorBlack);
        o.setFontBold(markiert);
    });

    const std::int16_t vorjahr = g.Rechenjahr;
    if (value == -1) {
        g.Rechenjahr = jahrAusBeschriftung(Option3D1[index].caption());
        Aufstockung63Setzen();
    }
    const auto y = g.Rechenjahr;

    PVP.setVisible(y >= 105 && e.SVFreiModus != 2);
    // From 2003 the year routine below sets the limit of the year itself.
    if (y < 103) jp.JAEGMonat = jp.BBGKranken;

    auto& lw = lohnfensterwerte();
    if (y == 115 && m == 12 && e.OhneWarnungen == 0 && (lw.Dez2015Hinweis == 0 || lw.Startfertig == 1)) {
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

    // Care-insurance surcharge, first pass.
    const bool abJuli2023 = (y == 123 && m > 6) || y > 123;
    auto kinderlosCombo = [&] {
        PflegeKinderCmb.setText(QStringLiteral("0"));
        PflegeKinderCmb.setVisible(false);
    };
    if (y < 105) {
        b.PVZuschlag = 0;
        kinderlosCombo();
    } else if (y <= 122 || (y == 123 && m <= 6)) {
        b.PVZuschlag = y <= 121 ? 0.25f : 0.35f;
        PVP.setCaption(y <= 121 ? QStringLiteral("+0.25%") : QStringLiteral("+0.35%"));
        PVP.setCaption(platform::str(b.PVZuschlag) + QStringLiteral("%"));
        kinderlosCombo();
        if (y == 123) b.PVKinderCode = rules::steuerwerte().PVKinderlos == 0 ? 1 : 0;
    } else if (y <= 126) {
        if (rules::steuerwerte().PVKinderlos == 1) {
            PVP.setCaption(platform::str(b.PVZuschlag) + QStringLiteral("%"));
            kinderlosCombo();
        } else {
            b.PVZuschlag = rules::PVKinderFaktor(b.PVKinderCode);
            if (b.PVZuschlag > 0)
                PVP.setCaption(QStringLiteral("+") + platform::str(b.PVZuschlag) + QStringLiteral("%"));
            PflegeKinderCmb.setVisible(true);
        }
    }

    b.VorJahr2015 = y < 115 ? 1 : 0;
    r.InsolvenzUmlagesatz =
        engine::InsolvenzUmlagesatzDesJahres(static_cast<std::int16_t>(y)) * (1 - e.InsolvenzFrei);

    // Second pass: from July 2023 the surcharge follows the children.
    if (abJuli2023) {
        b.PVZuschlag = rules::PVKinderFaktor(b.PVKinderCode);
        PVP.setCaption((b.PVZuschlag > 0 ? QStringLiteral("+") : QString()) + platform::str(b.PVZuschlag) +
                       QStringLiteral("%"));
    } else if (y == 123) {
        b.PVZuschlag = 0.35f;
        PVP.setCaption(QStringLiteral("+0.35%"));
    }

    // A company pension entering 2005 gets its SV-free part.
    if ((r.BAVBetrag > 0 || e.BAVWeg > 0) && y == 105 && vorjahr < 105) {
        if (r.BAVBetrag == 0) {
            e.ZusageNach2004 = 0;
            je.DV363 = 1;
        }
        if (e.BAVWeg == 1 || e.BAVWeg == 3 || e.BAVWeg == 4) {
            const float grenze = rules::jahrestabellen().BBGRentenTabelle(14, 0, je.Knappschaft) * 0.04f;
            e.BAVSVFrei = grenze >= e.SteuerfreiBAV ? e.SteuerfreiBAV : grenze;
        }
        if (e.BAVWeg == 2) e.BAVSVFrei = e.SteuerfreiBAV;
        if (e.SteuerfreiBAV == 0) e.BAVSVFrei = 0;
    }

    if (s.ProfilLadenAktiv == 0 && (e.BAVWeg > 0 || r.BAVBetrag > 0) && y >= 99 && e.OhneWarnungen != -1) {
        platform::MsgBox(
            QStringLiteral("Bitte prüfen Sie wegen des Jahreswechsels die Einstellungen für BAV!"),
            platform::vbExclamation + platform::vbOKOnly, QStringLiteral("Achtung!"));
        platform::aufrufen(lohnanbindung().OpBAVSeiteZeigen, "Lohnanbindung.OpBAVSeiteZeigen");
    }

    if (y >= 105) e.PKPauschalteil = 0;
    b.Ab2005 = y >= 105 ? 1 : 0;
    b.KVSonderbeitrag = (y == 105 && m > 6) || y > 105 ? 1 : 0;

    // Euro and company-pension features of the year.
    mnuUmwid[3].setVisible(y >= 105);
    mnuUmwidmung.setEnabled(y >= 102);
    Bezeichnung28.setCaption(y >= 102 ? QStringLiteral("Summe Kinder+Betreuungs-FB")
                                      : QStringLiteral("Summe der Kinderfreibeträge"));
    EURO_Knopf.setVisible(y < 102);
    mnuneteur.setVisible(y < 102);
    mnuVorweg.setText(y >= 102 ? QStringLiteral("Direkteingabe &Netto")
                               : QStringLiteral("Direkteingabe &Netto (DM)"));
    Bezeichnung25.setCaption(y >= 102 ? (g.EuroAlsText != 0 ? QStringLiteral("EUR") : QStringLiteral("€"))
                                      : QStringLiteral("DM"));
    Bezeichnung24.setCaption(y >= 102 ? QStringLiteral("c") : QStringLiteral("Pfg"));

    e.Pauschal40bGrenze = y < 96 ? 250 : (y <= 101 ? 284 : 146);
    e.BGGrenze = y >= 102 ? s.BGGrenzeEinstellung : 144000;

    // Tax-free direct insurance under §3 Nr. 63.
    {
        float a = 0, sv = 0;
        if (je.DV363 == 1 && e.DVZahlart == 1) {
            a = e.DirektVersBetrag;
            const float l = rentenBBG(y) * 0.04f;
            if (e.BAVNurSteuerfrei == 1) {
                if (e.DVBegrenzt == 1 && a > e.Aufstockung63Monat) a = e.Aufstockung63Monat;
                sv = 0;
            } else if (e.DVBegrenzt == 1) {
                if (a > l + e.Aufstockung63Monat) a = l + e.Aufstockung63Monat;
                sv = a > l ? l : a;
            } else {
                sv = a;
            }
        }
        e.SteuerfreiDV = a;
        e.SVFreiBetrag3 = sv;
        if (y < 105 && je.DV363 == 1) {
            je.DV363 = 0;
            e.SteuerfreiDV = 0;
            e.SVFreiBetrag3 = 0;
        }
    }

    // Pension comparisons exist from 1999.
    for (QAction* a :
         {&mnualterver, &mnugenion, &mnuukasse[0], &mnuukasse[1], &mnuLebensAZ, &mnuLAZnetto, &mnuvornach})
        a->setEnabled(y >= 99);
    for (int i : {18, 22, 23, 25})
        if (Button.exists(i)) Button[i].setEnabled(y >= 99);

    // Mini-job and solidarity rules.
    if (y < 99) {
        e.AlteMinijobRegeln = 1;
        if (y == 92) jp.SoliSatz = m <= 6 ? 7.5f : 0;
    } else if (y == 99) {
        e.AlteMinijobRegeln = m < 4 ? 1 : 0;
    } else {
        e.AlteMinijobRegeln = 0;
        if (y == 103) jp.Geringfuegigkeitsgrenze = m < 4 ? 325 : 400;
    }

    Bezeichnung12.setCaption(y <= 103 ? QStringLiteral("Haushaltsfreibetrag")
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

    rules::Rechenjahrsetzen(y);
    if (je.SVPflicht == 0) {
        jp.RVSatz = 0;
        jp.AVSatz = 0;
        b.KVSatz = 0;
        jp.PVSatz = 0;
    }

    platform::doEvents();
    Kindgeldwahlsetzen();

    Monat.setCaption(QString::number(m) + QStringLiteral("-") + QString::number(1900 + y));

    if (e.Kirchensteuersatz > 0 && je.Rechtskreis == 0 && (je.Landnummer == 3 || je.Landnummer == 4))
        e.Kirchensteuersatz = y > 100 ? 9 : 8;

    if (abJuli2023) PflegeKinderCmb.setVisible(rules::steuerwerte().PVKinderlos == 0);

    if (je.Rechtskreis == 0) {
        if (je.Landnummer == 4)
            e.PauschKiStSatz = y > 100 ? 4.0f : 4.5f;
        else if (je.Landnummer == 10)
            e.PauschKiStSatz = y > 100 ? 6.0f : 7.0f;
        else if (je.Landnummer == 0)
            e.PauschKiStSatz = y <= 104 ? 7.0f : (y <= 110 ? 6.5f : (y <= 117 ? 6.0f : 5.5f));
    }

    if ((y == 103 && m > 3) || y > 103) {
        if (e.MiniJobSVArt == 4) e.MiniJobSVArt = 0;
    } else if (e.MiniJobSVArt == 5 || e.MiniJobSVArt == 4) {
        e.MiniJobSVArt = 0;
    }
    if (e.MiniJobSteuerArt == 2) e.MiniJobSteuerArt = 0;
    if (y < 99) {
        if (e.MiniJobSteuerArt == 0) e.MiniJobSteuerArt = 2;
        if (e.MiniJobSVArt != 3) e.MiniJobSVArt = 4;
    }

    if (jp.PVSatz > 0)
        jp.PVSatz = y == 108 ? (m < 7 ? 1.7f : 1.95f) : rules::jahrestabellen().PVSatzTabelle(y - 91);

    // Health-insurance rate: fixed by law from 2009.
    if (y > 108) {
        if (b.KVSatz > 0) {
            const bool rentner = e.Ueber64 == 1 && e.AltersrentenBezieher == 1;
            if (y == 109 && m <= 6)
                b.KVSatz = rentner ? 14.0f : 14.6f;
            else if (y == 109 || y == 110)
                b.KVSatz = rentner ? 13.4f : 14.0f;
            else
                b.KVSatz = rentner ? 14.0f : 14.6f;
            HBildlauf1.setValue(platform::CInt(b.KVSatz * 10.0));
            HBildlauf1.setEnabled(false);
            SatzKrankK.setCaption(platform::formatFixed(b.KVSatz, 1, false) + QStringLiteral("%+0,9%"));
        } else {
            HBildlauf1.setValue(0);
            HBildlauf1.setEnabled(false);
            SatzKrankK.setCaption(QStringLiteral("0%"));
        }
        mnuGKVWechsel.setVisible(y > 113);
    } else {
        HBildlauf1.setEnabled(true);
        b.KVSatz = HBildlauf1.value() / 10.0f;
        if (rules::abMonat(105, 7))
            SatzKrankK.setCaption(platform::formatFixed(b.KVSatz + 0.001, 1, false) +
                                  QStringLiteral("%+0,9%"));
        else
            SatzKrankK.setCaption(platform::formatFixed(b.KVSatz, 1, false) + QStringLiteral("%"));
        mnuGKVWechsel.setVisible(true);
    }

    if (y >= 113 && y <= 120) {
        jp.Geringfuegigkeitsgrenze =
            rules::jahrestabellen().GeringGrenzeTabelle(y - 91, je.Rechtskreis, je.Knappschaft);
    } else if (y == 122) {
        if (m > 9) rules::SVWerteLaden();
        jp.Geringfuegigkeitsgrenze =
            rules::jahrestabellen().GeringGrenzeTabelle(31, je.Rechtskreis, je.Knappschaft) -
            (m > 9 ? 70.0f * e.GleitzoneAlt : 0.0f);
    }

    // The additional rate replaces the rate scroll bar from 2015. The rows
    // keep their places in this window's layout, only scaled.
    if (y < 115) {
        KVPLUSCmb.setVisible(false);
        HBildlauf1.setVisible(true);
    } else {
        HBildlauf1.setVisible(false);
        KVPLUSCmb.setVisible(e.SVFreiModus != 2);
        PVP.setVisible(e.SVFreiModus != 2);
    }

    Aufstockung63Setzen();
    Dez24.setVisible(y == 124 && m == 12);

    Steuerklassenrahmensetzen();
    SteuersatzmodusSetzen();
    rules::Kirchenminipassung();
    Lohnrechnen();
    e.ProfilGeaendert = 1;
}

void Lohn::Option3D1_MouseMove(int index) {
    const int zahl = Option3D1[index].caption().right(2).toInt();
    showStatus(QStringLiteral("Schaltet auf das Jahr %1 um!").arg(zahl >= 30 ? zahl + 1900 : zahl + 2000));
}

} // namespace netpay_window
