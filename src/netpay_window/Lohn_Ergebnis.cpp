// What the result panels of the net-pay window do besides showing the last
// recalculation: hints, the settings pages behind them, two overviews.
#include "netpay_window/Lohn.h"

#include "engine/Arbeitgeberkosten.h"
#include "engine/Lohnwerte.h"
#include "netpay_window/Lohnstart.h"
#include "platform/Dialoge.h"
#include "platform/Numbers.h"
#include "platform/Programmzustand.h"
#include "rules/Betragstexte.h"
#include "rules/Grundwerte.h"
#include "rules/Jahrescodes.h"
#include "rules/Jahreswechsel.h"

namespace netpay_window {

namespace {

bool euroInfo() {
    return engine::lohneingaben().EuroInfoAn != 0;
}

constexpr auto UebersichtHinweis = "Klick rechts für Übersicht der Abgaben von AG und AN!";

} // namespace

// Switches the shared result slot between the payout and the personnel costs.
void Lohn::Command1_Click() {
    if (euroInfo()) return;
    const bool zumArbeitgeber = Command1.caption() == QStringLiteral("Arbeitgeber");
    Command1.setCaption(zumArbeitgeber ? QStringLiteral("Arbeitnehmer") : QStringLiteral("Arbeitgeber"));
    Bezeichnung16.setCaption(zumArbeitgeber ? QStringLiteral("Personalkosten:")
                                            : QStringLiteral("Auszahlung:"));
    NettoP.setVisible(!NettoP.visible());
    NettoE.setVisible(!NettoE.visible());
}

void Lohn::Personalkostenmeldung() {
    engine::Arbeitgeberkosten();
    const auto& r = engine::lohnergebnisse();
    const QString u1 = rules::BetragFormat(r.UmlageU1Einmal + r.UmlageU1);
    const QString u2 = rules::BetragFormat(r.UmlageU2Einmal + r.UmlageU2);
    const QString bg = rules::BetragFormat(r.BGBeitragEinmal + r.BGBeitrag);
    const QString u3 = rules::BetragFormat(r.UmlageU3Einmal + r.UmlageU3);
    QString text = QStringLiteral("Weitere Personalkosten neben SV-Beiträgen\n"
                                  "und ggf. Pauschalsteuern betragen:\n"
                                  "(%-Werte in INI-Datei voreinstellen, oder\n"
                                  "in Einstellungen Sonst2 - Strg+I anpassen)\n") +
                   QStringLiteral("Umlage 1:     ") + u1 + QStringLiteral("\n") +
                   QStringLiteral("Umlage 2:     ") + u2 + QStringLiteral("\n") +
                   QStringLiteral("Berufsgen.:   ") + bg + QStringLiteral("\n");
    if (rules::grundwerte().Rechenjahr >= rules::jahr2009)
        text += QStringLiteral("InsolvUml.:   ") + u3 + QStringLiteral("\n");
    platform::MsgBox(text, platform::vbInformation, QStringLiteral("Personalkosten"));
}

void Lohn::SonstigesUebersicht() {
    const auto& e = engine::lohneingaben();
    const auto& r = engine::lohnergebnisse();
    const QString text =
        QStringLiteral("Sonstige Be-/Abzüge enthalten:\n") + QStringLiteral("Abzug wg. geldw. Vorteil: -") +
        rules::BetragFormat(e.GeldvorteilWert) + QStringLiteral("\n") +
        QStringLiteral("Direktversicherung: -") + rules::BetragFormat(double(e.DirektVersBetrag)) +
        QStringLiteral("\n") + QStringLiteral("Kammerbeitrag: -") +
        rules::BetragFormat(double(r.KammerbeitragMonat)) + QStringLiteral("\n") + e.NettoAbzug1Text +
        QStringLiteral(" ") + rules::BetragFormat(double(e.NettoBeAbzuege[0])) + QStringLiteral("\n") +
        e.NettoAbzug2Text + QStringLiteral(" ") + rules::BetragFormat(double(e.NettoBeAbzuege[1])) +
        QStringLiteral("\n") + e.NettoAbzug3Text + QStringLiteral(" ") +
        rules::BetragFormat(double(e.NettoBeAbzuege[2]));
    platform::MsgBox(text, platform::vbExclamation, QStringLiteral("Sonstiges"));
}

QString Lohn::SatzKrankKHinweis() const {
    const auto& e = engine::lohneingaben();
    const bool rentner = e.Ueber64 == 1 && e.AltersrentenBezieher == 1;
    const int y = rules::grundwerte().Rechenjahr;
    const int m = rules::grundwerte().Rechenmonat;
    if (!rules::abMonat(rules::jahr2005, 7))
        return QStringLiteral(
            "Änderung des Beitragssatzes über den Regler: Pfeil +/- 0,1%, Zwischenraum +/- 1%");
    if (!rules::KVSatzGesetzlich(y))
        return QStringLiteral(
            "Änderung des Beitragssatzes (AN+AG hälftig) über den Regler, Sonderbeitrag nur für AN von 0,9%");
    if (y == rules::jahr2009 && m <= 6)
        return rentner ? QStringLiteral("Ab 2009 geminderter Beitragssatz von 14,9% (7,9% AN + 7,0% AG) bei "
                                        "Altersrentnern (alle GKV)!")
                       : QStringLiteral("Ab 2009 fester Beitragssatz von 15,5% (8,2% AN + 7,3% AG) für alle "
                                        "gesetzlichen Krankenversicherungen!");
    if (y <= rules::jahr2010)
        return rentner
                   ? QStringLiteral("Ab 1.7.2009 geminderter Beitragssatz von 14,3% (7,6% AN + 6,7% AG) bei "
                                    "Altersrentnern (alle GKV)!")
                   : QStringLiteral("Ab 1.7.2009 fester Beitragssatz von 14,9% (7,9% AN + 7,0% AG) für alle "
                                    "gesetzlichen Krankenversicherungen!");
    if (y < rules::jahr2015)
        return rentner
                   ? QStringLiteral("Ab 1.1.2011 geminderter Beitragssatz von 14,9% (7,9% AN + 7,0% AG) bei "
                                    "Altersrentnern (alle GKV)!")
                   : QStringLiteral("Ab 1.1.2011 fester Beitragssatz von 15,5% (8,2% AN + 7,3% AG) für alle "
                                    "gesetzlichen Krankenversicherungen!");
    return QStringLiteral("Abweichenden Zusatzbeitrag einfach in das Feld eingeben!");
}

void Lohn::ergebnisseVerbinden() {
    // Left clicks open the settings page behind a panel (toolbar buttons 3,
    // 6, 19 and 20 know the page); nothing while the euro display is on.
    auto knopf = [this](int nummer) {
        if (Button.exists(nummer)) Button[nummer].click();
    };
    auto links = [=](platform::Panel3D& p, int nummer) {
        p.onMouseDown = [=](int button, int, float, float) {
            if (!euroInfo() && button == platform::LeftButton) knopf(nummer);
        };
    };
    // The levy panels: left their settings page, right the levy overview.
    auto abgabe = [=, this](platform::Panel3D& p, std::function<void()> linksKlick) {
        p.onMouseDown = [=, this](int button, int, float, float) {
            if (euroInfo()) return;
            if (button == platform::LeftButton) {
                if (linksKlick) linksKlick();
            } else {
                AbgabenUebersicht(button);
            }
        };
    };
    abgabe(PauschAnz, [=] { knopf(19); });
    abgabe(PflegeBei, [=] { knopf(3); });
    abgabe(RentBei, [=] { knopf(3); });
    abgabe(ArbeitslosBei, [=] { knopf(3); });
    abgabe(KirchSteuer, [=] { knopf(5); });
    abgabe(Steuern, {});
    abgabe(SoliBei, {});
    // From 2014 the list of health insurers, whose choice sets the additional rate.
    abgabe(KrankBei, [this] {
        if (rules::grundwerte().Rechenjahr < rules::jahr2014) return;
        platform::aufrufen(lohnanbindung().Kassenliste, "Lohnanbindung.Kassenliste", *this,
                           [this](float satz) { KVPLUSCmb.setText(platform::str(satz)); });
    });
    links(VorteilsGeld, 20);
    VermLeistu.onClick = [=] {
        if (!euroInfo()) knopf(6);
    };
    VL.onClick = [=] { knopf(6); };
    SonstigZuegli.onClick = [=] {
        if (!euroInfo()) knopf(19);
    };
    SonstigZuegli.onMouseDown = [this](int button, int, float, float) {
        if (button == platform::RightButton) SonstigesUebersicht();
    };
    Command1.onClick = [this] { Command1_Click(); };
    NettoP.onMouseDown = [this](int button, int, float, float) {
        if (button == platform::RightButton) Personalkostenmeldung();
    };

    // Hover texts.
    auto status = [this](platform::Control& c, std::function<QString()> text) {
        c.onMouseMove = [this, text](int, int, float, float) { lblStatus.setCaption(text()); };
    };
    for (platform::Control* c :
         {static_cast<platform::Control*>(&PauschAnz), static_cast<platform::Control*>(&PflegeBei),
          static_cast<platform::Control*>(&RentBei)})
        status(*c, [] { return QString::fromUtf8(UebersichtHinweis); });
    status(SoliBei, [] {
        return rules::grundwerte().Rechenjahr >= rules::jahr1996
                   ? QStringLiteral(
                         "Hier werden Kinderfreibeträge berücksichtigt! - Klick rechts für Abgabenübersicht!")
                   : QString::fromUtf8(UebersichtHinweis);
    });
    status(Steuern, [] {
        return QStringLiteral("Kinderfreibeträge werden ab 1996 nicht mehr berücksichtigt! - Klick rechts "
                              "für Abgabenübersicht!");
    });
    status(VorteilsGeld, [] { return QStringLiteral("Ist steuer- und SV-pflichtig!"); });
    status(VL, [] {
        return QStringLiteral("Dieser Arbeitgeberanteil an den vermögenswirksamen Leistungen ist ") +
               (engine::lohneingaben().VWLEnthalten != 0
                    ? QStringLiteral("dem angezeigten Brutto hinzuzurechnen!")
                    : QStringLiteral("im angezeigten Brutto enthalten!"));
    });
    Bezeichnung6.setTag(QStringLiteral("Durchschnittssteuersatz (Lohnsteuer/Einkommen)"));
    status(Prozent, [this] { return Bezeichnung6.tag(); });
    status(SatzKrankK, [this] { return SatzKrankKHinweis(); });
    status(Command1, [this] {
        return QStringLiteral("Schaltet auf Ergebnis des ") + Command1.caption() + QStringLiteral("s um!");
    });
}

} // namespace netpay_window
