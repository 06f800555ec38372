// What the labels, result panels and pictures of the net-pay window write
// into the status line when the mouse moves over them, the clicks that are
// shortcuts to a settings page or command, the entry of a constant tax rate
// and the switch of the mini-job and Gleitzone rules on the zone caption.
#include "engine/Lohnwerte.h"
#include "netpay_window/Lohn.h"
#include "platform/Dialoge.h"
#include "platform/EventLoop.h"
#include "platform/Numbers.h"
#include "rules/Betragstexte.h"
#include "rules/Grundwerte.h"
#include "rules/Jahrescodes.h"
#include "rules/Rechenjahr.h"
#include "rules/Versicherungsregeln.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>

namespace netpay_window {

namespace {

bool euroInfo() {
    return engine::lohneingaben().EuroInfoAn != 0;
}

int jahr() {
    return rules::grundwerte().Rechenjahr;
}

const QString BBGText = QStringLiteral("Beitragsbemessungsgrenze überschritten!");

// The additional-rate box tells how to enter another rate when it gets the focus.
class Fokushinweis : public QObject {
public:
    Fokushinweis(QObject* eltern, std::function<void()> hinweis)
        : QObject(eltern), hinweis_(std::move(hinweis)) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::FocusIn) hinweis_();
        return false;
    }

private:
    std::function<void()> hinweis_;
};

} // namespace

QString Lohn::Bezeichnung7Hinweis() const {
    QString text;
    if (Bezeichnung7.foreColor() == Farbtabelle[11]) text = BBGText;
    if (jahr() >= rules::jahr2003 && Bezeichnung7.fontUnderline())
        text = QStringLiteral("Pflichtversicherungsgrenze überschritten!");
    return text;
}

QString Lohn::Bezeichnung21Hinweis() const {
    QString text;
    if (Bezeichnung21.foreColor() == Farbtabelle[11]) text = BBGText;
    if (jahr() >= rules::jahr2003 && Bezeichnung21.fontUnderline())
        text = QStringLiteral("Pflichtversicherungsgrenze überschritten!");
    if (rules::abMonat(rules::jahr2023, 7))
        text = QStringLiteral("Anzahl der Kinder unter 25 Jahren angeben!");
    return text;
}

QString Lohn::Gleittexthinweis() const {
    if (!rules::abMonat(rules::jahr2003, 4))
        return QStringLiteral("geringfügige Beschäftigung; nicht für Azubis; Klick für Optionen");
    if (engine::lohneingaben().Bruttowert <= double(rules::jahresparameter().Geringfuegigkeitsgrenze))
        return QStringLiteral(
            "Mini-Job-Bereich; bei Azubis KEIN Mini-Job! Linksklick Optionen; per Rechtsklick "
            "ein- und ausschalten");
    if (jahr() >= rules::jahr2020)
        return QStringLiteral(
            "Übergangsbereich; bei Azubis NICHT anwenden! Linksklick Optionen; per Rechtsklick "
            "ein- und ausschalten");
    return QStringLiteral(
        "Gleitzone; bei Azubis KEINE Gleitzone! Linksklick Optionen; per Rechtsklick ein- und ausschalten");
}

void Lohn::hinweiseVerbinden() {
    auto status = [this](platform::Control& c, std::function<QString()> text) {
        c.onMouseMove = [this, text](int, int, float, float) { lblStatus.setCaption(text()); };
    };
    auto fest = [&](platform::Control& c, const QString& text) { status(c, [text] { return text; }); };

    // Fixed sentences.
    fest(AlterWert, QStringLiteral("Klicken für Eingabe!"));
    fest(ArbeitslosBei, QStringLiteral("Klick rechts für Übersicht der Abgaben von AG und AN!"));
    status(Bezeichnung6, [this] { return Bezeichnung6.tag(); });
    fest(Bezeichnung23, QStringLiteral("Zeit ist Geld! - Haben Sie heute noch etwas vor?"));
    fest(Bezeichnung26, QStringLiteral("Version ") + QStringLiteral("34.00"));
    fest(Bezeichnung34, QStringLiteral("z. B. Freibeträge für Behinderte, Hinterbliebene, umgerechnetes "
                                       "Baukindergeld..."));
    fest(Bezeichnung37,
         QStringLiteral("Vorschuß, Rückzahlung, Pfändung, sonstige nicht SV-/steuerlich wirksame "
                        "Be- und Abzüge"));
    fest(Bezeichnung38, QStringLiteral("Pauschalierte Lohnsteuer, davon pauschalierte Kirchensteuer und "
                                       "Solizuschlag bei Direktversicherung"));
    fest(Kinderfreibetraege,
         QStringLiteral("Kinderfreibeträge werden bei der Lohnsteuerberechnung nicht berücksichtigt!"));
    fest(Kinderfreibetraegewahl, QStringLiteral("Siehe Lohnsteuerkarte!"));
    fest(Kindgeldwahl, QStringLiteral("Lohnsteuerberechnung immer ohne Kinderfreibeträge! "
                                      "Familienleistungsausgleich erfolgt über das Kindergeld!"));
    fest(Kommentar, QStringLiteral("Diese Erläuterung wird gespeichert! Zeilenende mit 'enter' abschließen! "
                                   "Tabulator mit Strg+TAB!"));
    fest(Monat, QStringLiteral("Berechnungsmonat, berücksichtigt auch unterjährige Änderungen!"));
    fest(ID, QStringLiteral("Nummer, frei von Ihnen zu vergeben, z. B. Personalnummer etc."));
    fest(HG, QStringLiteral("Klick für digitale Anzeige!"));
    fest(DigZeit, QStringLiteral("Klick für analoge Anzeige!"));
    fest(Check1, QStringLiteral("Anzeige der Prozentanteile!"));
    fest(Bild1,
         QStringLiteral("Klick links Grafik, rechts Banknote. +Shift oder Mitte = normal! - Siehe Menü "
                        "Ansicht/Programmoberfläche!"));
    fest(Anfangsfeld, QStringLiteral("Klick, um Steuersatz zu ändern (z.B. Nullsetzen)"));
    fest(NettoE, QStringLiteral("Klick links: Hochrechnung. Klick rechts: Netto in Zwischenablage"));
    fest(NettoP, QStringLiteral("Klicken für Hochrechnung auf Brutto bei begrenzten Personalkosten!"));
    // the maker's notice: who made the program is in the Info window
    fest(Anzeige1,
         QStringLiteral("Hersteller, Version und Nutzungsbedingungen: Klick für die Programminformation!"));
    KVPLUSCmb.widget()->installEventFilter(new Fokushinweis(KVPLUSCmb.widget(), [this] {
        lblStatus.setCaption(QStringLiteral("Abweichende Werte bitte direkt eingeben!"));
    }));
    if (auto* box = qobject_cast<QComboBox*>(KVPLUSCmb.widget()); box && box->lineEdit())
        box->lineEdit()->installEventFilter(new Fokushinweis(box->lineEdit(), [this] {
            lblStatus.setCaption(QStringLiteral("Abweichende Werte bitte direkt eingeben!"));
        }));

    // Tooltips.
    HG.setTag(QStringLiteral("DBTTip:Mausklick für digitale Anzeige!"));
    NettoP.setTag(
        QStringLiteral("DBTTip:Diese Personalkosten entstehen dem Arbeitgeber durch die Beschäftigung "
                       "des Arbeitnehmers. Klick RECHTS für Details!"));
    if (Einmal.exists(0))
        Einmal[0].setTag(
            QStringLiteral("DBTTip:Höhe der Einmalzahlung, wie Weihnachtsgeld oder Urlaubsgeld."));
    Anfangsfeld.setTag(QStringLiteral("DBTTip:Klick, um einen anderen konstanten Steuersatz einzugeben!"));

    // Labels that empty the status line.
    for (platform::Control* c : std::initializer_list<platform::Control*>{
             &Bezeichnung2, &Bezeichnung4, &Bezeichnung5, &Bezeichnung9, &Bezeichnung10, &Bezeichnung12,
             &Bezeichnung13, &Bezeichnung14, &Bezeichnung15, &Bezeichnung17, &Bezeichnung18, &Bezeichnung19,
             &Bezeichnung22, &Bezeichnung24, &Bezeichnung25, &Bezeichnung28, &Bezeichnung35, &Bezeichnung36,
             &Picture2})
        fest(*c, QString());

    // Sentences that follow the last recalculation.
    status(Bezeichnung3, [] {
        return QStringLiteral("von ") + rules::BetragGanzFormat(100.0) +
               QStringLiteral(" mehr Einkommen werden soviel % Steuern gezahlt (ohne Einmalzahlungen)");
    });
    status(niftometer11, [] {
        return QStringLiteral("von ") + rules::BetragGanzFormat(100.0) +
               QStringLiteral(" mehr Einkommen werden ") +
               platform::str(engine::lohnergebnisse().Grenzsteuersatz) +
               QStringLiteral("% Steuern gezahlt (ohne Einmalzahlungen, Soli und KiSt)");
    });
    status(niftometer22, [] {
        return QStringLiteral("Nach Abgaben verbleiben Netto: ") +
               platform::str(engine::lohnergebnisse().Nettoquote) +
               QStringLiteral("%, angezeigt wird ein gerundeter Wert.");
    });
    status(Bezeichnung16, [this] {
        return Bezeichnung16.caption().startsWith(QLatin1Char('P'))
                   ? QStringLiteral("incl. Umlagen, Berufsgenossenschaft, Sachbezug (geldwerter Vorteil)")
                   : QString();
    });
    status(Bezeichnung11,
           [this] { return Bezeichnung11.foreColor() == Farbtabelle[11] ? BBGText : QString(); });
    status(Bezeichnung8, [this] {
        return Bezeichnung8.foreColor() == Farbtabelle[11]
                   ? QStringLiteral("Beitragsbemessungsgrenze überschritten. Schon über eine zusätzliche "
                                    "Altersversorgung nachgedacht?")
                   : QString();
    });
    status(Bezeichnung7, [this] { return Bezeichnung7Hinweis(); });
    status(Bezeichnung21, [this] { return Bezeichnung21Hinweis(); });
    status(KirchSteuer, [] {
        return jahr() >= rules::jahr1996
                   ? QStringLiteral(
                         "Hier werden Kinderfreibeträge berücksichtigt! - Klick rechts für Abgabenübersicht!")
                   : QStringLiteral("Klick rechts für Übersicht der Abgaben von AG und AN!");
    });
    KrankBei.onMouseMove = [this](int, int, float, float) {
        if (jahr() >= rules::jahr2014)
            lblStatus.setCaption(QStringLiteral("Klick für Auswahl der Zusatzbeiträge ab 2015!"));
    };
    status(BruttoEinkommen, [] {
        return jahr() < rules::jahr2002
                   ? QStringLiteral(
                         "Klick links: Direkteingabe in DM   ---   Klick rechts: Direkteingabe in Euro!")
                   : QStringLiteral("Klick links: Direkteingabe des Brutto!");
    });
    Einmal.onMouseMove = [this](int i, int, int, float, float) {
        lblStatus.setCaption(i == 0
                                 ? QStringLiteral("Höhe der ZUSÄTZLICHEN Sonderzahlung!")
                                 : QStringLiteral("Abgaben durch die einmalige Sonderzahlung! Im angezeigten "
                                                  "Gesamtwert bereits enthalten!!"));
    };
    status(Gleittext, [this] { return Gleittexthinweis(); });

    // Clicks.
    AlterWert.onClick = [this] {
        if (!euroInfo()) knopfDruecken(13);
    };
    Anzeige1.onClick = [this] { knopfDruecken(9); };
    Einmal.onClick = [this](int) { knopfDruecken(4); };
    NettoE.onMouseDown = [this](int button, int, float, float) {
        if (euroInfo()) return;
        if (button == platform::LeftButton)
            mnuVorweg_Click();
        else
            mnunet_Click();
    };
    NettoP.onClick = [this] {
        if (!euroInfo()) mnupers_Click();
    };
    Gleittext.onMouseDown = [this](int button, int, float, float) { Gleittext_MouseDown(button); };
    Picture2.onClick = [] {};
    Anfangsfeld.onClick = [this] { Anfangsfeld_Click(); };
}

// Left: the social-insurance page. Another button: the zone check, and with
// the right button the switch of the rule the caption names.
void Lohn::Gleittext_MouseDown(int button) {
    if (button == platform::LeftButton) {
        knopfDruecken(3);
        return;
    }
    auto& e = engine::lohneingaben();
    const auto& g = rules::grundwerte();
    const double grenze = rules::GleitzoneObergrenze(g.Rechenjahr, g.Rechenmonat, e.GleitzoneAlt);
    const double summe = e.Bruttowert + e.Einmalzahlung.toDouble();
    if (summe > grenze) {
        const QString CR = QStringLiteral("\r");
        platform::MsgBox(
            QStringLiteral("Die Summe von Bruttoentgelt plus Einmalzahlung liegt mit ") +
                rules::BetragFormat(summe) + QStringLiteral(" über dem Grenzwert für den ") + CR +
                QStringLiteral("Übergangsbereich (Gleitzone) von ") + rules::BetragFormat(grenze) + CR +
                QStringLiteral("Daher kann die Gleitzone nicht angewendet werden!") + CR +
                QStringLiteral("Ist eine Sonderzahlung nicht absehbar gewesen, erfolgt eine andere "
                               "Berechnung, die jedoch vom Programm leider nicht unterstützt wird."),
            platform::vbOKOnly, QStringLiteral("Wichtiger Hinweis"));
        return;
    }
    if (button != platform::RightButton) return;
    // On is any value but 0 (the scenario run sets 1, whose complement would
    // still be on): the switch goes to 0 and back to -1.
    auto umschalten = [](std::int16_t& regel) { regel = regel != 0 ? std::int16_t(0) : std::int16_t(-1); };
    const QString text = Gleittext.caption();
    if (text.left(5) == QStringLiteral("Gleit") || text.left(5) == QStringLiteral("Überg"))
        umschalten(e.GleitzoneRegel);
    else if (text.left(4) == QStringLiteral("Mini"))
        umschalten(e.MiniJobRegel);
    else
        return;
    platform::doEvents();
    Lohnrechnen();
}

void Lohn::Anfangsfeld_Click() {
    auto& e = engine::lohneingaben();
    const QString vorgabe = platform::str(e.KonstSteuersatz * 100.0f);
    const QString prompt =
        QStringLiteral("Bitte geben Sie einen vom Anfangssteuersatz abweichenden konstanten "
                       "Steuersatz in % ein!\n\n(Zurück zum Anfangssteuersatz durch Wechsel "
                       "des Berechnungsjahres)");
    for (;;) {
        const QString antwort = platform::InputBox(prompt, QStringLiteral("Konstanter Steuersatz"), vorgabe);
        if (antwort.isEmpty()) return;
        const auto satz = platform::parseNumber(antwort);
        // A rate outside 0 ... 100 % would tax the pay negatively or beyond itself.
        if (!satz || *satz < 0 || *satz > 100) continue;
        e.KonstSteuersatz = float(*satz / 100.0);
        Anfangsfeld.setCaption(antwort + QStringLiteral(" %"));
        break;
    }
    Lohnrechnen();
}

} // namespace netpay_window
