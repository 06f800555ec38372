// The compensation printout: one page of running text with the figures as
// the window shows them.
#include "analysis/Analysewerte.h"
#include "analysis/Rahmenfenster.h"
#include "analysis/Verdienst.h"
#include "compensation/Ausgleich.h"
#include "compensation/Ergebnisanzeige.h"
#include "compensation/LeistungsVergleich.h"
#include "platform/Dialoge.h"
#include "platform/Errors.h"
#include "platform/EventLoop.h"
#include "platform/MousePointer.h"
#include "platform/Numbers.h"
#include "platform/Printer.h"
#include "rules/Betragstexte.h"
#include "rules/Drucken.h"
#include "scenarios/Druckteile.h"

namespace compensation {

using namespace platform;

namespace {
const QString Umbruch = QStringLiteral("\r\n");
// Left edge of the whole page, in millimetres once the scale mode has been set.
constexpr int Links = 20;

void schrift(PrinterCanvas& p, double groesse, bool fett) {
    scenarios::Druckschrift(p, QStringLiteral("Arial"), groesse, fett);
}

void zeileDrucken(PrinterCanvas& p, const QString& text) {
    scenarios::Druckzeile(p, text, Links);
}

// `rand` is given as a positive number and handed on negated, the form in which the small print
// further down passes its -20 directly.
void absatz(const QString& text, int rand) {
    rules::TextblockDrucken(text, Links, 0, -rand, 0, false, rules::AusrichtungLinks);
}

QString F(Currency betrag) {
    return rules::BetragFormat(betrag);
}

// A rate field's text with its "%", typed or not.
QString mitProzent(const QString& satz) {
    // "3,5" becomes "3,5 %", while "3,5%" stays as typed, so the sign never appears twice.
    const QString t = satz.trimmed();
    return t.endsWith(u'%') ? t : t + QStringLiteral(" %");
}

// The product's name in brackets after the pension; nothing when none was typed.
QString produktInKlammern(const QString& produkt) {
    const QString name = produkt.trimmed();
    return name.isEmpty() ? QString() : QStringLiteral(" (") + name + QStringLiteral(")");
}
} // namespace

// Gathers the heading lines first, then prints from top to bottom, each block continuing where the
// print position stands. Many figures are taken as text from the window's own fields, so the
// window must have been calculated before printing; the rest come from the case and the
// benefit-loss record and are formatted here. A `RuntimeError` on the way discards the whole job,
// so no half page is finished.
void Ausgleich::AusgleichDrucken() {
    const platform::Printout ausdruck(this, QStringLiteral("Ausgleich"));
    // Leaves before any printer setting is touched when the user does not confirm.
    if (!ausdruck.confirmed()) return;
    const auto& f = analysis::falleingaben();
    const auto& x = analysis::xvkEinstellungen();
    const auto& a = analysis::ausgleichswerte();
    const auto& lv = leistungsvergleich();
    PrinterCanvas& p = printer();
    try {
        // 1: the header lines
        QStringList kopf;
        // The printout is a page of its own: no page number in its heading.
        kopf << scenarios::Druckkopfzeile() << QString();
        // Without a name the form of address stands alone, without its blank.
        QString person = QStringLiteral("Beispiel für: ") + KundenName.caption().trimmed();
        if (!f.Geburtsdatumtext.isEmpty()) person += QStringLiteral(", geb.: ") + f.Geburtsdatumtext;
        kopf << person;
        kopf << (f.Kirchensteuerpflicht == 1 ? QStringLiteral("Kirchensteuerpflichtig, ")
                                             : QStringLiteral("Nicht kirchensteuerpflichtig, ")) +
                    Bundland.caption();
        // The case's stored status is the fallback. A loaded earnings window overrides it with its
        // current selection and is the only source of the status text, which otherwise stays empty
        // in the heading.
        int status = f.Berufsstatus;
        QString statustext;
        if (windows().isLoaded<analysis::Verdienst>()) {
            const auto& v = form<analysis::Verdienst>();
            status = v.StatusCash.listIndex();
            statustext = v.StatusCash.text();
        }
        // The private premium for whoever is privately insured (the SV-free
        // director always); the statutory rates for everyone else, trainees too.
        const bool privat = status == 2 || f.FallPrivatKV == 1;
        // One of three forms fills this single heading line. `Falljahr` counts from 1900, so 115
        // means 2015: from then on the surcharge is the case's own, before that the fixed 0,9 % is
        // printed.
        if (privat)
            kopf << QStringLiteral("Priv. KV-Beitrag: ") + rules::BetragFormat(f.FallPKPVBeitrag) +
                        QStringLiteral(" ") + statustext;
        else if (f.Falljahr >= 115)
            kopf << QStringLiteral("Krankenvers.-Satz: ") + formatFixed(f.FallKVSatz, 1, false) +
                        QStringLiteral("% +") + str(f.FallKVZusatz) + QStringLiteral("%,  ") + statustext;
        else
            kopf << QStringLiteral("Krankenvers.-Satz: ") + formatFixed(f.FallKVSatz, 1, false) +
                        QStringLiteral("% +0,9%,  ") + statustext;
        kopf << StKlasse.caption();
        // The blank stands in when there is no allowance, because the lines are later printed by
        // index and the list must keep its nine entries.
        kopf << (f.MonatsFreibetrag > Currency{}
                     ? QStringLiteral("Monatlicher Steuerfreibetrag: ") + F(f.MonatsFreibetrag)
                     : QStringLiteral(" "));
        // The empty string at the end is entry 8 and gives the blank line that closes the heading.
        kopf << QStringLiteral("Berechnet für: ") + MonatStaff.caption() << QString();
        // Must come before the first position is set: the 20, 30 and 270 used below are
        // millimetres.
        p.setScaleMode(ScaleMode::Millimeters);
        HourglassScope sanduhr;
        // 2
        schrift(p, 4, false);
        p.setCurrentX(Links);
        p.setCurrentY(30);
        p.print();
        schrift(p, 10, true);
        // Both coordinates are set again after the empty print at 30, so the heading starts at 20
        // whatever that print did to the position.
        p.setCurrentX(Links);
        p.setCurrentY(20);
        p.print(kopf[0]);
        zeileDrucken(p, kopf[1]);
        schrift(p, 10, false);
        // Entries 0 and 1 are already out. The bound is tied to the nine entries built above: a
        // line added to `kopf` needs a higher bound, and one removed would make the index run past
        // the end.
        for (int i = 2; i <= 8; ++i)
            zeileDrucken(p, kopf[i]);
        // 3
        schrift(p, 10, true);
        zeileDrucken(p, QString());
        // The section headings are the window's own label captions, so a changed label changes the
        // printout as well.
        zeileDrucken(p, Label1.caption());
        schrift(p, 9, false);
        // 4
        // Without statutory health insurance neither a health-liable pay nor
        // a statutory sick pay changes.
        const QString entgelt = privat || lv.SVEntgeltMinderung == lv.KVEntgeltMinderung
                                    ? AllesEffektTxt.text()
                                    : AllesEffektTxt.text() + QStringLiteral(" (RV+AV), bzw. ") +
                                          KrankenEffektTxt.text() + QStringLiteral(" (KV+PV)");
        // `entgelt` names two amounts only when the pension-liable and the health-liable pay drop
        // by different sums and the person is not privately insured; otherwise one figure does for
        // both. The mention of Krankengeld hangs on the same `privat` flag, so the sentence does
        // not promise a change in a benefit that the sick-pay section then rules out.
        const QString lohn =
            QStringLiteral("Das sozialversicherungspflichtige Entgelt wird pro Monat um ") + entgelt +
            QStringLiteral(
                " durch Entgeltumwandlung verändert. Dadurch werden gesetzliche Rentenanwartschaften "
                "sowie Ansprüche auf Arbeitslosengeld") +
            (privat ? QString() : QStringLiteral(" und Krankengeld")) +
            QStringLiteral(
                " verändert. Während sich die Höhe "
                "der zu erwartenden gesetzlichen Rente verringert, kann diese Rentenlücke jedoch durch "
                "Zahlungen in die betriebliche Altersversorgung mehr als ausgeglichen werden.") +
            Umbruch;
        // 5: the results window's logo at the top right
        if (ergebnis_) scenarios::LogoDrucken(p, ergebnis_->logo(), ergebnis_->logoVerhaeltnis());
        // 6
        absatz(lohn, 20);
        // 7
        schrift(p, 10, true);
        zeileDrucken(p, Label3.caption());
        schrift(p, 9, false);
        // 8
        QString bav;
        // With an estimated pension the text follows the window's fields and names both interest
        // rates. With a product's offer the capital and pension come from the record instead:
        // `KapitalTxt` still holds the capital calculated from the contributions, and
        // `BAVRenteTxt` holds pension and surplus in one sum, while this text names the two apart.
        if (a.RenteSchaetzen == 1)
            bav = QStringLiteral("Sie zahlen bis zum Beginn der gewünschten BAV-Rente mit ") +
                  RenteMitCmb.text() + QStringLiteral(" Jahren einen monatlichen Anlagebetrag von ") +
                  BAVgesTxt.text() + QStringLiteral(" ein. Diese Einzahlungen in Höhe von insgesamt ") +
                  EinzahlungenTxt.text() +
                  QStringLiteral(" sammeln sich bis zum Rentenbeginn bei einer Verzinsung von ") +
                  mitProzent(KapitalPro.text()) + QStringLiteral(" zu einem Kapital von ") +
                  KapitalTxt.text() +
                  QStringLiteral(" an. Aus diesem Kapital fließt Ihnen eine zeitlich nicht befristete "
                                 "monatliche Leibrente in Höhe von ") +
                  BAVRenteTxt.text() + QStringLiteral(" zu (Zins für die Rentenzahlung ") +
                  mitProzent(KapitZinsTxt.text()) + QStringLiteral("). ");
        else
            bav = QStringLiteral("Sie zahlen bis zum Beginn der gewünschten BAV-Rente mit ") +
                  RenteMitCmb.text() + QStringLiteral(" Jahren einen monatlichen Anlagebetrag von") +
                  Umbruch + BAVgesTxt.text() +
                  QStringLiteral(" ein. Diese Einzahlungen in Höhe von insgesamt ") + EinzahlungenTxt.text() +
                  QStringLiteral(" sammeln sich bis zum Rentenbeginn zu einem Kapital von ") +
                  F(a.ProduktKapital) +
                  QStringLiteral(" an. Aus diesem Kapital fließt Ihnen eine zeitlich nicht befristete "
                                 "monatliche Leibrente") +
                  produktInKlammern(Produkttext.text()) + QStringLiteral(" in Höhe von ") +
                  F(a.ProduktRenteMonat) +
                  QStringLiteral(" zu (zusätzlich mögliche Überschussbeteiligung von ") +
                  F(a.Ueberschussbeteiligung) + QStringLiteral(").");
        // Both variants end in the same variable, so the paragraph is set in one place.
        absatz(bav, 21);
        // 9
        absatz(
            QStringLiteral("Gleichzeitig mindert sich jedoch Ihr Anspruch aus der gesetzlichen Rente in den "
                           "nächsten ") +
                GesetzJahre.text() + QStringLiteral(" Jahren bis zur gesetzlichen Rente mit ") +
                sevText8.text() + QStringLiteral(" um ") + RentLueckTxt.text() +
                QStringLiteral(
                    " pro Monat. Sie haben demzufolge durch die BAV-Rente ein Brutto-Rentenplus pro "
                    "Monat von ") +
                MehrRenteTxt.text() + QStringLiteral("!") + Umbruch,
            21);
        // 10
        absatz(
            QStringLiteral("Da Renten jedoch steuer- und beitragspflichtig sind, ergibt sich prognostiziert "
                           "daraus eine voraussichtliche Netto-Mehrrente von ") +
                MehrRentNetto.text() + QStringLiteral(" (angenommener Grenzsteuersatz von ") +
                QString::number(5 * a.GrenzsteuerIndex) +
                QStringLiteral("% und KV-Beitragssätzen wie heute).") + Umbruch,
            21);
        // 11, 12
        schrift(p, 10, true);
        // The caption is extended for print only; the label in the window keeps its shorter text.
        zeileDrucken(p, Label4.caption() + QStringLiteral(" sowie Kurzarbeitergeld"));
        schrift(p, 9, false);
        // The record holds daily benefits, and a month counts as 30 days: 40.25 a day prints as
        // 1207.50. The differences per month and year are the window's own texts and are not
        // recomputed here, so these factors must match the ones used for the window.
        absatz(QStringLiteral("Bei Arbeitslosigkeit erhalten Sie pro Monat als Arbeitslosengeld I statt ") +
                   F(lv.ALGTagVorher * std::int64_t(30)) + QStringLiteral(" nur noch ") +
                   F(lv.ALGTagNachher * std::int64_t(30)) + QStringLiteral(" und somit ") + sevText2.text() +
                   QStringLiteral(" weniger. Pro Jahr wären dies dann ") + sevText4.text() +
                   QStringLiteral(" weniger.") + Umbruch + Label2[22].caption() + Umbruch,
               21);
        // 13
        schrift(p, 10, true);
        zeileDrucken(p, Label5.caption());
        schrift(p, 9, false);
        // The same flag chose the insurance line in the heading, so a page that shows a private
        // premium also explains why there is no statutory sick pay.
        if (privat)
            absatz(
                QStringLiteral("Bei Krankheit gilt für 6 Wochen Lohnfortzahlung durch den Arbeitgeber. Als "
                               "privat Krankenversicherter erhalten Sie danach kein Krankengeld der "
                               "gesetzlichen Krankenversicherung; ein privat vereinbartes Krankentagegeld "
                               "ändert sich durch die Entgeltumwandlung nicht.") +
                    Umbruch,
                20);
        else
            absatz(
                QStringLiteral(
                    "Bei Krankheit gilt für 6 Wochen Lohnfortzahlung durch den Arbeitgeber. Sollten Sie "
                    "länger als 6 Wochen arbeitsunfähig sein, dann erhalten Sie von Ihrer gesetzlichen "
                    "Krankenversicherung Krankengeld. Die Höhe dieses Krankengeldes verringert sich von ") +
                    F(lv.KGZahlTagVorher * std::int64_t(30)) + QStringLiteral(" auf nunmehr ") +
                    F(lv.KGZahlTagNachher * std::int64_t(30)) +
                    QStringLiteral(
                        " pro Monat. Ihr Krankengeldanspruch verändert sich demnach pro Monat um ") +
                    sevText6.text() + QStringLiteral(".") + Umbruch,
                20);
        // 14
        schrift(p, 10, true);
        zeileDrucken(p, Label7.caption());
        schrift(p, 9, false);
        // The parental benefit is printed straight from the record as a monthly amount, without
        // the factor 30 that the daily benefits above need.
        absatz(QStringLiteral(
                   "Sollten Sie Elterngeld in Anspruch nehmen wollen, dann vermindert sich Ihr Anspruch "
                   "auf Elterngeld pro Monat von ca. ") +
                   F(lv.ElterngeldVorher) + QStringLiteral(" auf nunmehr ca. ") + F(lv.ElterngeldNachher) +
                   QStringLiteral(". Ihr Elterngeld verringert sich demnach pro Monat um ca. ") +
                   sevText1.text() + QStringLiteral(", pro Jahr wären dies dann ca. ") + sevText3.text() +
                   QStringLiteral("."),
               20);
        // 15
        schrift(p, x.Kleinschriftgrad > 0 ? x.Kleinschriftgrad : 8, false);
        // Called directly because `absatz` has no way to pass the 220 and hands over 0 in that
        // place. A `Kleinschriftgrad` of 0 or less has already been replaced by size 8.
        rules::TextblockDrucken(x.Zusatzkleintext, Links, 220, -20, 0, false, rules::AusrichtungLinks);
        // 16
        p.setCurrentX(Links);
        // The footer has a fixed height, so date, version and company line stay in place however
        // long the paragraphs above turn out.
        p.setCurrentY(270);
        p.print(analysis::heute().toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral("     ") +
                analysis::Versionstext() + QStringLiteral("    ") + x.Firmenzeile);
        // 17
        p.endDoc();
    } catch (const RuntimeError& f) {
        // `f` is the exception here and hides the case data of the same name. A path or file
        // access error goes to the shared print-error report, any other number gets the general
        // message. Exceptions of other types are not caught.
        if (f.number() == ErrPathFileAccess)
            rules::DruckfehlerMelden(f);
        else
            MsgBox(QStringLiteral("Druckproblem!"), vbOKOnly, analysis::programmwerte().Programmtitel);
        // Drops the unfinished job after the message has been closed; the return then skips the
        // event handling that follows a completed print.
        p.killDoc();
        return;
    }
    doEvents();
}

} // namespace compensation
