// The compensation printout read back from its PDF: heading, case lines,
// the paragraphs with the figures as the window shows them, the logo, and a
// printer that fails.
#include "AusgleichFall.h"

#include "analysis/Analysewerte.h"
#include "analysis/Rahmenfenster.h"
#include "compensation/AusgleichRechnen.h"
#include "compensation/LeistungsVergleich.h"
#include "platform/Dialoge.h"
#include "platform/Printer.h"
#include "rules/Betragstexte.h"
#include "support/Logopruefung.h"
#include "support/PdfPrinter.h"
#include "support/Testordner.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>

namespace ausgleichtest {
namespace {

using platform::CCur;
using platform::Currency;

// Fixture for the printout tests: a click on the window's print button, Command1[1], prints into a
// PDF whose text is read back. Settings and case data the page depends on are mostly changed
// before oeffnen(), print options and typed inputs also after it.
class AusgleichDruck : public AusgleichFall {
protected:
    // The printed page as one line of words (wrapping and columns undone).
    QString drucken() {
        // Each call prints anew, so a test can change an input and call this again. The window
        // must already be open, because the click goes through a.
        a->Command1[1].click();
        QString t = pdf.text();
        return t.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    }
    // Expected texts need the same treatment as the page: a formatted amount can have two blanks
    // before the euro sign, the collapsed page has one. Comparing them uncollapsed would fail on
    // the blank alone.
    static QString einzeilig(QString t) {
        return t.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    }
    // True when one printed line holds the whole text.
    bool aufEinerZeile(const QString& text) {
        // Works on the raw PDF text, since the result of drucken() has lost its line breaks, so a
        // print must have come first. The text should not be empty: an empty string is contained
        // in every line and would prove nothing.
        const QStringList zeilen = pdf.text().split(u'\n');
        return std::any_of(zeilen.begin(), zeilen.end(),
                           [&](const QString& z) { return einzeilig(z).contains(einzeilig(text)); });
    }
    // Created with the fixture, before the test body runs, so it takes the first print. Tests that
    // need a separate output create a second PdfPrinter, which takes the prints after it.
    xvktest::PdfPrinter pdf;
};

TEST_F(AusgleichDruck, PageWithHeadingCaseAndFiguresAsShown) {
    oeffnen();
    const QString seite = drucken();
    // Stops here on an empty page, as otherwise every check below would fail for the same reason.
    ASSERT_FALSE(seite.isEmpty());
    // Adds the page with its line breaks to every failure below, because the searched string is
    // one long line.
    SCOPED_TRACE(pdf.text().toStdString());
    // The page goes beside the window's pictures for a look.
    const QString ablage = xvktest::testdatei(QStringLiteral("xvk-ausgleich-bilder"));
    QDir().mkpath(ablage);
    // QFile::copy does not overwrite, so a picture left by an earlier run would stay in place of
    // the new one.
    QFile::remove(ablage + QStringLiteral("/ausgleich-druck.pdf"));
    QFile::copy(pdf.path(), ablage + QStringLiteral("/ausgleich-druck.pdf"));
    EXPECT_EQ(pdf.pages().size(), 1);
    // A page of its own: the heading names no page.
    EXPECT_EQ(pdf.text().split(u'\n').first().trimmed(), QStringLiteral("XVK-Analyse"));
    EXPECT_FALSE(seite.contains(QStringLiteral("Seite")));
    EXPECT_TRUE(seite.contains(QStringLiteral("Beispiel für: Herr Max Mustermann, geb.: 15.03.1970")));
    EXPECT_TRUE(seite.contains(QStringLiteral("Kirchensteuerpflichtig, Bayern")));
    EXPECT_TRUE(seite.contains(QStringLiteral("Krankenvers.-Satz: 14,6% +2,5%,")));
    EXPECT_TRUE(seite.contains(QStringLiteral("Steuerklasse: 1/0,5")));
    EXPECT_TRUE(seite.contains(QStringLiteral("Berechnet für: März - 2026")));
    EXPECT_TRUE(seite.contains(QStringLiteral("Voraussichtliche Ergebnisse der Entgeltumwandlung")));
    // One drop for both branches: one amount.
    EXPECT_TRUE(seite.contains(
        einzeilig(QStringLiteral("Das sozialversicherungspflichtige Entgelt wird pro Monat um ") +
                  a->AllesEffektTxt.text() + QStringLiteral(" durch Entgeltumwandlung verändert."))));
    // The branch names belong only to the wording with two amounts, which
    // DifferentDropsNameBothBranches checks.
    EXPECT_FALSE(seite.contains(QStringLiteral("(RV+AV)")));
    EXPECT_TRUE(seite.contains(QStringLiteral("Ergebnis der betrieblichen Altersvorsorge")));
    EXPECT_TRUE(seite.contains(einzeilig(QStringLiteral("mit 65 Jahren einen monatlichen Anlagebetrag von ") +
                                         a->BAVgesTxt.text() + QStringLiteral(" ein."))));
    // Every amount whole on one line, with its sign.
    for (const auto* f :
         {&a->EinzahlungenTxt, &a->KapitalTxt, &a->BAVRenteTxt, &a->RentLueckTxt, &a->MehrRenteTxt,
          &a->MehrRentNetto, &a->sevText2, &a->sevText4, &a->sevText6, &a->sevText1, &a->sevText3})
        EXPECT_TRUE(aufEinerZeile(f->text())) << f->text().toStdString();
    // Both rates carry their "%".
    EXPECT_TRUE(seite.contains(einzeilig(
        QStringLiteral("bei einer Verzinsung von 3 % zu einem Kapital von ") + a->KapitalTxt.text())));
    EXPECT_TRUE(seite.contains(QStringLiteral("(Zins für die Rentenzahlung ") + a->KapitZinsTxt.text() +
                               QStringLiteral(" %).")));
    // Born on 15.03.1970, the person is 56 on the printed date, 20.03.2026, and 67 - 56 gives the
    // 11 years.
    EXPECT_TRUE(seite.contains(
        einzeilig(QStringLiteral("in den nächsten 11 Jahren bis zur gesetzlichen Rente mit 67 um ") +
                  a->RentLueckTxt.text() + QStringLiteral(" pro Monat."))));
    EXPECT_TRUE(seite.contains(
        QStringLiteral("(angenommener Grenzsteuersatz von 25% und KV-Beitragssätzen wie heute)")));
    EXPECT_TRUE(
        seite.contains(QStringLiteral("Auswirkung auf das Arbeitslosengeld I sowie Kurzarbeitergeld")));
    // The unemployment and sick pay figures are kept per day and printed per month of 30 days, so
    // the expected text is formatted after multiplying by 30. The parental allowance is compared
    // as it is, without a factor.
    const auto& lv = compensation::leistungsvergleich();
    EXPECT_TRUE(seite.contains(einzeilig(QStringLiteral("als Arbeitslosengeld I statt ") +
                                         rules::BetragFormat(lv.ALGTagVorher * std::int64_t(30)) +
                                         QStringLiteral(" nur noch ") +
                                         rules::BetragFormat(lv.ALGTagNachher * std::int64_t(30)))));
    EXPECT_TRUE(seite.contains(einzeilig(QStringLiteral("verringert sich von ") +
                                         rules::BetragFormat(lv.KGZahlTagVorher * std::int64_t(30)))));
    EXPECT_TRUE(seite.contains(
        einzeilig(QStringLiteral("von ca. ") + rules::BetragFormat(lv.ElterngeldVorher) +
                  QStringLiteral(" auf nunmehr ca. ") + rules::BetragFormat(lv.ElterngeldNachher))));
    // The searches above run on the collapsed page and would also accept an amount broken between
    // its digits and the euro sign. This repeats the check on the real lines.
    for (const Currency betrag : {lv.ElterngeldVorher, lv.ElterngeldNachher,
                                  lv.ALGTagVorher * std::int64_t(30), lv.KGZahlTagVorher * std::int64_t(30)})
        EXPECT_TRUE(aufEinerZeile(rules::BetragFormat(betrag))) << rules::BetragFormat(betrag).toStdString();
    EXPECT_TRUE(
        seite.contains(QStringLiteral("nicht detailliert dargestellt werden. Bei der sog. Kurzarbeit Null")));
    EXPECT_TRUE(seite.contains(QStringLiteral("Alle Angaben ohne Gewähr.")));
    EXPECT_TRUE(seite.contains(QStringLiteral("20.03.2026 ") + analysis::Versionstext() +
                               QStringLiteral(" Beratung Muster GmbH")));
    // A print that succeeds shows no message box.
    EXPECT_TRUE(dialoge->messages().empty());
}

TEST_F(AusgleichDruck, DifferentDropsNameBothBranches) {
    // Sets the health insurance drop apart from the pension one. With two different amounts the
    // sentence has to name (RV+AV) and (KV+PV) separately.
    compensation::leistungsvergleich().KVEntgeltMinderung = CCur(150);
    // Without the birth date text the case line must end after the name, with no "geb.:" and no
    // comma left over.
    analysis::falleingaben().Geburtsdatumtext.clear();
    analysis::falleingaben().Kirchensteuerpflicht = 0;
    oeffnen();
    const QString seite = drucken();
    EXPECT_TRUE(seite.contains(einzeilig(a->AllesEffektTxt.text() + QStringLiteral(" (RV+AV), bzw. ") +
                                         a->KrankenEffektTxt.text() + QStringLiteral(" (KV+PV)"))));
    // The church tax line follows the name directly here because drucken() turned the line break
    // between them into a blank.
    EXPECT_TRUE(
        seite.contains(QStringLiteral("Beispiel für: Herr Max Mustermann Nicht kirchensteuerpflichtig")));
}

// No name typed: the form of address comes straight before the comma.
TEST_F(AusgleichDruck, WithoutANameNoBlankBeforeTheComma) {
    // The results window's header: form of address, blank, the empty name.
    ergebnis.kopf[compensation::Ergebnisanzeige::Kopf::KundenName] = QStringLiteral("Herr ");
    oeffnen();
    const QString seite = drucken();
    // The blank at the end of the header text has to go: "Herr , geb.:" would not match.
    EXPECT_TRUE(seite.contains(QStringLiteral("Beispiel für: Herr, geb.: 15.03.1970")))
        << seite.toStdString();
}

TEST_F(AusgleichDruck, ProductModeNamesTheProduct) {
    // 0 makes the page use the product's own capital, pension and surplus share instead of the
    // estimate.
    analysis::ausgleichswerte().RenteSchaetzen = 0;
    analysis::xvkEinstellungen().Druckueberschrift = QStringLiteral("Versorgungsanalyse");
    oeffnen();
    const QString seite = drucken();
    EXPECT_EQ(pdf.text().split(u'\n').first().trimmed(), QStringLiteral("Versorgungsanalyse"));
    EXPECT_TRUE(seite.contains(QStringLiteral("zu einem Kapital von 21.000,00 € an.")));
    EXPECT_TRUE(seite.contains(
        QStringLiteral("Leibrente (Tarif Vorsorge Plus) in Höhe von 95,50 € zu (zusätzlich mögliche "
                       "Überschussbeteiligung von 12,25 €).")));
    // The monthly amount starts a new line.
    const QStringList zeilen = pdf.text().split(u'\n');
    // Needs the raw lines, as the start of a line can no longer be seen in the collapsed page. The
    // words after the amount make sure that it is this sentence and not another place with the
    // same amount.
    bool neueZeile = false;
    for (const QString& z : zeilen)
        if (einzeilig(z.trimmed()).startsWith(einzeilig(a->BAVgesTxt.text() + QStringLiteral(" ein. Diese"))))
            neueZeile = true;
    EXPECT_TRUE(neueZeile);
}

// No product name typed (or only blanks): no empty brackets after the pension.
TEST_F(AusgleichDruck, ProductModeWithoutANameLeavesOutTheBrackets) {
    analysis::ausgleichswerte().RenteSchaetzen = 0;
    oeffnen();
    for (const QString& name : {QString(), QStringLiteral("   ")}) {
        SCOPED_TRACE("Produkt: \"" + name.toStdString() + "\"");
        a->Produkttext.setText(name);
        // A new printer for each name, so the text read back belongs to this round. With the
        // fixture's printer the second round could not be told from the first.
        xvktest::PdfPrinter druck;
        a->Command1[1].click();
        const QString seite = einzeilig(druck.text());
        EXPECT_TRUE(
            seite.contains(QStringLiteral("nicht befristete monatliche Leibrente in Höhe von 95,50 € zu")))
            << seite.toStdString();
        // Only the bracket right after the pension is ruled out; the sentence still has the later
        // one with the surplus share.
        EXPECT_FALSE(seite.contains(QStringLiteral("Leibrente (")));
    }
}

// Refused texts never reach the page: it prints the values the window
// shows and computes with.
TEST_F(AusgleichDruck, RefusedInputsAreNotPrinted) {
    oeffnen();
    // Replaces the whole content through the selection, as a paste does. The OK is queued first
    // because the refusal opens its message box while setSelText is still running.
    auto einfuegen = [this](platform::TextBox& feld, const QString& text) {
        dialoge->answer(platform::vbOK);
        feld.setSelStart(0);
        feld.setSelLength(int(feld.text().size()));
        feld.setSelText(text);
    };
    einfuegen(a->KapitalPro, QStringLiteral("abc"));
    einfuegen(a->KapitZinsTxt, QStringLiteral("1e9"));
    QString seite = drucken();
    // One message for each refused text. The count runs on through the test, so three more
    // refusals below make it 5.
    EXPECT_EQ(dialoge->messages().size(), 2u);
    EXPECT_FALSE(seite.contains(QStringLiteral("abc")));
    EXPECT_FALSE(seite.contains(QStringLiteral("1e9")));
    // The rates from before the refusals, 3 and 2,5, are still the ones printed.
    EXPECT_TRUE(seite.contains(QStringLiteral("bei einer Verzinsung von 3")));
    EXPECT_TRUE(seite.contains(QStringLiteral("(Zins für die Rentenzahlung 2,5")));

    // Switches the open window to the product's figures, so that the three product fields are the
    // ones printed.
    a->HochArtChk.setValue(0);
    // One text that is no number, one number that is too large and one that is negative; each must
    // leave the field's earlier amount in force.
    einfuegen(a->ProduktRenteTxT, QStringLiteral("abc"));
    einfuegen(a->ProduktKapitalTxT, QStringLiteral("922337203685478"));
    einfuegen(a->UeberBeteilTxT, QStringLiteral("-100"));
    seite = drucken();
    EXPECT_EQ(dialoge->messages().size(), 5u);
    for (const char* weg : {"abc", "922337203685478", "-100"})
        EXPECT_FALSE(seite.contains(QString::fromLatin1(weg))) << weg;
    EXPECT_TRUE(seite.contains(QStringLiteral("zu einem Kapital von 21.000,00 €")));
    EXPECT_TRUE(seite.contains(QStringLiteral("in Höhe von 95,50 €")));
    EXPECT_TRUE(seite.contains(QStringLiteral("Überschussbeteiligung von 12,25 €")));
    // The computed result kept the old amounts too: 95,50 pension plus 12,25 surplus share is
    // 107,75.
    EXPECT_EQ(compensation::ausgleichsergebnis().BAVRenteMonat, CCur(107.75));
}

TEST_F(AusgleichDruck, LogoAtTheTopRight) {
    auto& x = analysis::xvkEinstellungen();
    x.LogoDruckAn = 1;
    x.Logodatei = QStringLiteral("logo.png");
    x.LogoMaximum = 30;
    QImage bild(40, 80, QImage::Format_RGB32);
    bild.fill(Qt::darkBlue);
    ergebnis.bild = bild;
    // Height divided by width, 80 / 40 for this picture; it has to be set to match the picture.
    ergebnis.verhaeltnis = 2;
    oeffnen();
    a->Command1[1].click();
    QFile f(pdf.path());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Looks in the raw bytes of the file, since a picture leaves nothing in the extracted text.
    EXPECT_TRUE(f.readAll().contains("/Subtype /Image"));
    // Without the setting no picture.
    xvktest::PdfPrinter ohne;
    // Changed while the window is open: the setting is read at each print, not just on opening.
    // The second printer was created after the first print, so its file holds this page alone.
    x.LogoDruckAn = 0;
    a->Command1[1].click();
    QFile g(ohne.path());
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    EXPECT_FALSE(g.readAll().contains("/Subtype /Image"));
}

// The running text starts at the logo's height: a logo of any shape at the
// largest size the settings take covers none of its words, and the default
// and the smallest size print as set where they have room.
TEST_F(AusgleichDruck, LogoVerdecktKeinenText) {
    struct Logo {
        const char* name;
        int breite, hoehe;
        int maximum;
    };
    // Square, wide and tall shapes at 60, then the tall and the square one at 36 and the square
    // one at 1. Tall pictures reach furthest down towards the text, wide ones furthest across.
    const Logo logos[] = {{"quadratisch", 200, 200, 60},   {"breit", 600, 100, 60},
                          {"hoch", 100, 600, 60},          {"hoch36", 100, 600, 36},
                          {"quadratisch36", 200, 200, 36}, {"winzig", 200, 200, 1}};
    // A strong magenta, to tell the logo's pixels from the printed words in the rendered page.
    const QColor farbe(255, 0, 255);
    auto& x = analysis::xvkEinstellungen();
    x.LogoDruckAn = 1;
    x.Logodatei = QStringLiteral("logo.png");
    oeffnen();
    for (const Logo& l : logos) {
        SCOPED_TRACE(l.name);
        x.LogoMaximum = std::int16_t(l.maximum);
        ergebnis.bild = xvktest::logobild(l.breite, l.hoehe, farbe);
        // The casts keep the fraction: for the wide logo 100 / 600 in integers would be 0 instead
        // of about 0,167.
        ergebnis.verhaeltnis = float(l.hoehe) / float(l.breite);
        // This call does the printing as well. Without it logoFrei() would examine the page of the
        // round before.
        ASSERT_TRUE(drucken().contains(QStringLiteral("Dadurch werden gesetzliche Rentenanwartschaften")));
        // The rendered page goes where XVK_BILDER names, for a look.
        const QString bilder = qEnvironmentVariable("XVK_BILDER");
        EXPECT_TRUE(xvktest::logoFrei(pdf.path(), farbe, double(l.hoehe) / l.breite, l.maximum,
                                      bilder.isEmpty() ? QString()
                                                       : bilder + QStringLiteral("/ausgleich_logo_") +
                                                             QLatin1String(l.name) + QStringLiteral(".png")));
    }
}

TEST_F(AusgleichDruck, PrinterErrorCancelsTheJob) {
    oeffnen();
    // No folder can be created under /proc, so writing fails whatever rights the test runs with.
    // It replaces the target set by the fixture's printer and must come before the click.
    platform::printer().setPdfOutput(QStringLiteral("/proc/kein/ordner/ausgleich.pdf"));
    dialoge->answer(platform::vbOK);
    a->Command1[1].click();
    ASSERT_EQ(dialoge->messages().size(), 1u);
    // A PDF file that cannot be written is named with its cause.
    EXPECT_TRUE(dialoge->messages()[0].text.contains(QStringLiteral("ausgleich.pdf“ kann nicht gespeichert")))
        << dialoge->messages()[0].text.toStdString();
    // Only the label is compared, not the wording of the cause after it.
    EXPECT_TRUE(dialoge->messages()[0].text.contains(QStringLiteral("Grund: ")));
    EXPECT_EQ(dialoge->messages()[0].title, QStringLiteral("Druckerproblem"));
    // The failed job must not stay open, and the window stays so that the user can print again.
    EXPECT_FALSE(platform::printer().jobOpen());
    EXPECT_TRUE(a->isVisible());
}

} // namespace
} // namespace ausgleichtest
