// The comparison window: routes, commitment options, both views, the table
// text, the printout, the window picture and what it remembers.
#include "VergleichFall.h"

#include "netpay_window/Lohndatei.h"
#include "platform/Clipboard.h"
#include "platform/Dialoge.h"
#include "platform/Numbers.h"
#include "platform/Printer.h"
#include "platform/ProfileFile.h"
#include "platform/Windows.h"
#include "rules/Beitraege.h"
#include "rules/Betragstexte.h"
#include "rules/Grundwerte.h"
#include "rules/Hilfsroutinen.h"
#include "rules/Rechenjahr.h"
#include "support/Layoutpruefung.h"
#include "support/PdfPrinter.h"
#include "support/Testordner.h"

#include <QDir>
#include <QImage>

using namespace comparisons;
using netpay_window::LohnFeld;

namespace vergleichtest {
namespace {

// Adds the usual run to the fixture: enter a case, script the two text answers, and require that
// the comparison window was shown.
class Vornach2Test : public VergleichFall {
protected:
    // A 2025 case compared with `betrag`, the window handed to `imFenster`.
    void vergleich(const QString& betrag, const std::function<void(Vornach2&)>& imFenster, Fall f = {}) {
        fall(f);
        // The comparison asks for texts in a fixed order, first one answered with 0 and then the
        // amount. Tests that set GKVAbfrage to -1 meet a third question between the two and script
        // their answers themselves.
        dialoge->answerText(QStringLiteral("0")).answerText(betrag);
        ASSERT_TRUE(vergleichen(imFenster));
    }
};

TEST_F(Vornach2Test, RoutesCommitmentAndViews) {
    // One window is taken through the routes in sequence, so each step starts from the route,
    // option and view the step before left behind. The 400 chosen here lies above the limit at
    // which the options appear.
    vergleich(QStringLiteral("400"), [this](Vornach2& f) {
        const auto& s = spalten();
        EXPECT_EQ(f.Combo1.listCount(), 6);
        EXPECT_EQ(f.Combo1.listIndex(), 0); // nothing stored: route 0
        EXPECT_EQ(f.Netauf.caption(), QStringLiteral("Nettoaufwand für DV §40b"));
        // Index 0 of a row holds the case before the comparison and index 1 the chosen route,
        // whose texts come from the store column with the route's number.
        EXPECT_EQ(f.NettoE[1].caption(), s.NettoE[WegDV40b]);
        EXPECT_FALSE(f.Zusag[0].visible());
        // Pensionskasse above 4 % (322 €): the options show; "<" takes column 7
        f.Combo1.setListIndex(WegPensionskasse);
        EXPECT_TRUE(f.Zusag[0].visible());
        EXPECT_TRUE(f.Label3.visible());
        EXPECT_EQ(f.Steuern[1].caption(), s.Steuern[WegPensionskasse]);
        // Option 0 keeps the route but takes the figures from a separate store column, so the
        // texts change although Combo1 does not.
        f.Zusag[0].setValue(true);
        EXPECT_EQ(f.ZusageWahl, 0);
        EXPECT_EQ(f.Steuern[1].caption(), s.Steuern[SpalteZusageVor2005]);
        // DV §3 Nr. 63 knows no "<": back to "=> 2005"
        f.Combo1.setListIndex(WegDV363);
        // The choice made for the previous route must not survive here: option 0 is locked and the
        // selection moves to option 1, which brings back the route's own column.
        EXPECT_FALSE(f.Zusag[0].enabled());
        EXPECT_TRUE(f.Zusag[1].value());
        EXPECT_EQ(f.ZusageWahl, 1);
        EXPECT_EQ(f.Steuern[1].caption(), s.Steuern[WegDV363]);
        // U-Kasse: no options
        f.Combo1.setListIndex(WegUKasse);
        EXPECT_FALSE(f.Zusag[0].visible());
        // The option is hidden but no longer locked, so the lock set by the previous route does
        // not carry over to the next one that shows the options.
        EXPECT_TRUE(f.Zusag[0].enabled());

        // employer's view: contributions of the employer, personnel costs with flat taxes
        const auto& ag = v().VergleichAGAnteile;
        const auto& vor = v().VorherWerte;
        // The button toggles the view and its tag records which one is shown, 1 for the employer
        // and 0 for the employee.
        f.AGANschalt.click();
        EXPECT_EQ(f.AGANschalt.tag(), QStringLiteral("1"));
        EXPECT_EQ(f.Label7.caption(), QStringLiteral("A r b e i t g e b e r s i c h t"));
        EXPECT_EQ(f.Bezeichnung16.caption(), QStringLiteral("Personalkosten"));
        // The route cannot be changed in this view, so the figures below all belong to U-Kasse,
        // the route chosen last.
        EXPECT_FALSE(f.Combo1.enabled());
        EXPECT_FALSE(f.NettoMehr[1].visible());
        EXPECT_EQ(f.KrankBei[1].caption(), rules::BetragFormat(ag.KV[WegUKasse]));
        EXPECT_EQ(f.KrankBei[0].caption(), rules::BetragFormat(vor.AGKV));
        EXPECT_EQ(f.Steuern[0].caption(), QStringLiteral("0,00  €"));
        // Personnel costs are the gross plus the employer's four contributions and the flat tax.
        // The sum is built in Currency, as the expected text must match to the cent.
        const platform::Currency p0 =
            platform::CCur(4000.0) + vor.AGKV + vor.AGRV + vor.AGAV + vor.AGPV + vor.AGPauschal;
        // The gross stays at 4000 after the conversion as well, so only contributions and flat tax
        // can make the two sums differ. Index 1 is U-Kasse.
        const platform::Currency p1 =
            platform::CCur(4000.0) + ag.KV[1] + ag.RV[1] + ag.AV[1] + ag.PV[1] + ag.Pauschal[1];
        EXPECT_EQ(f.NettoE[0].caption(), rules::BetragFormat(p0));
        EXPECT_EQ(f.NettoE[1].caption(), rules::BetragFormat(p1));
        // The change is after minus before, so a saving for the employer comes out negative.
        EXPECT_EQ(f.Effektiv[1].caption(), rules::BetragFormat(p1 - p0));
        EXPECT_EQ(f.NettoE[1].backColor(), 0xC00000);
        // and back: the before texts again, "Nettoentgelt"
        f.AGANschalt.click();
        EXPECT_EQ(f.AGANschalt.tag(), QStringLiteral("0"));
        EXPECT_EQ(f.Bezeichnung16.caption(), QStringLiteral("Nettoentgelt"));
        // Switching back must restore the stored texts and not leave employer figures behind; the
        // before column comes from VorherWerte and the other from the route's store column.
        EXPECT_EQ(f.Steuern[0].caption(), vor.Steuern);
        EXPECT_EQ(f.NettoE[0].caption(), vor.NettoE);
        EXPECT_EQ(f.NettoE[1].caption(), s.NettoE[WegUKasse]);
        EXPECT_EQ(f.NettoE[0].foreColor(), 0xC00000);
        EXPECT_EQ(f.NettoE[0].backColor(), 0xFFFFC0);
        EXPECT_TRUE(f.NettoMehr[1].visible());
    });
}

// The options show only above 4 % of the ceiling (322 € in 2025).
TEST_F(Vornach2Test, CommitmentOptionsAtTheFourPerCentLimit) {
    // The limit itself still counts as within: 322 hides the options and 323 shows them. Both
    // amounts run through a complete comparison in the same fixture.
    for (const auto& [betrag, sichtbar] : {std::pair{"322", false}, std::pair{"323", true}}) {
        SCOPED_TRACE(testing::Message() << "betrag " << betrag);
        vergleich(QString::fromLatin1(betrag), [sichtbar](Vornach2& f) {
            f.Combo1.setListIndex(WegPensionsfonds);
            EXPECT_EQ(f.Zusag[1].visible(), sichtbar);
        });
    }
}

// Tax class 6 allows only U-Kasse and LAZ; before 2005 a stored route 5 gives route 0.
TEST_F(Vornach2Test, ClassSixAndRouteFiveBefore2005) {
    // Route 2 is stored first because it is not open to class 6; that forces the switch to U-Kasse
    // with its two messages.
    einstellung(QStringLiteral("VorNach"), QStringLiteral("Wahl"), QStringLiteral("2"));
    fall({.klasse = 6});
    // All answers are queued before the run, since the questions and both messages come up while
    // the comparison is working. The two OK answers are for the messages.
    dialoge->answerText(QStringLiteral("0"))
        .answerText(QStringLiteral("100"))
        .answer(platform::vbOK)
        .answer(platform::vbOK);
    ASSERT_TRUE(vergleichen([](Vornach2& f) { EXPECT_EQ(f.Combo1.listIndex(), WegUKasse); }));
    const auto m = dialoge->messages();
    // The size is asserted because the next checks index both messages.
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].title, QStringLiteral("Berechnung nicht zulässig!"));
    EXPECT_EQ(m[1].text, QStringLiteral("Es wird auf U-Kasse geschaltet!"));
    // "&Schließen" stored the route the window showed
    EXPECT_EQ(
        platform::readProfileString(iniPfad(), QStringLiteral("VorNach"), QStringLiteral("Wahl"), {}, 10),
        QStringLiteral("1"));

    einstellung(QStringLiteral("VorNach"), QStringLiteral("Wahl"), QStringLiteral("5"));
    vergleich(QStringLiteral("100"),
              [](Vornach2& f) {
                  // For 2004 the list has five entries, 0 to 4, so the stored 5 points past its
                  // end and the window falls back to route 0.
                  EXPECT_EQ(f.Combo1.listCount(), 5);
                  EXPECT_EQ(f.Combo1.listIndex(), WegDV40b);
                  f.Combo1.setListIndex(WegPensionskasse);
                  EXPECT_FALSE(f.Zusag[1].visible());
              },
              {.jahr = 2004, .brutto = 3000, .kvSatz = 14.0f, .kvZusatz = 0});
    // a stored value outside the list gives route 0
    einstellung(QStringLiteral("VorNach"), QStringLiteral("Wahl"), QStringLiteral("9"));
    // The same fallback applies to the longer list of 2025, whose six entries end at 5.
    vergleich(QStringLiteral("100"), [](Vornach2& f) { EXPECT_EQ(f.Combo1.listIndex(), WegDV40b); });
}

// The stored route is read by the next comparison; heading and name are
// remembered, travel in the .ein file and come back after opening it.
TEST_F(Vornach2Test, RouteHeadingAndNameAreRemembered) {
    // The window is closed by its button after these settings, and that is what stores the route
    // and the texts for the checks below.
    vergleich(QStringLiteral("100"), [](Vornach2& f) {
        f.Combo1.setListIndex(WegLAZ);
        f.MerkNamVergl.setValue(1);
        f.KopfText.setText(QStringLiteral("Angebot Frühjahr"));
        f.NamePers.setText(QStringLiteral("Jürgen Müller"));
    });
    auto& d = netpay_window::lohndateiwerte();
    EXPECT_EQ(d.VergleichKopfMerken, 1);
    EXPECT_EQ(d.VergleichKopftext, QStringLiteral("Angebot Frühjahr"));

    const QString datei = QDir(ordner.path()).filePath(QStringLiteral("fall.ein"));
    dialoge->answerText(datei);
    lohn->mnuDat_Click(3); // "Speichern &unter"
    // The values are wiped after saving, so whatever the next window shows can only have come from
    // the opened file.
    d.VergleichKopftext.clear();
    d.VergleichName.clear();
    d.VergleichKopfMerken = 0;
    dialoge->answerText(datei);
    lohn->mnuDat_Click(1); // "Ö&ffnen"
    EXPECT_EQ(d.VergleichKopfMerken, 1);

    // The two sources meet here: the route is read from the settings file and heading and name
    // from the values the opened file restored.
    vergleich(QStringLiteral("100"), [](Vornach2& f) {
        EXPECT_EQ(f.Combo1.listIndex(), WegLAZ);
        EXPECT_EQ(f.KopfText.text(), QStringLiteral("Angebot Frühjahr"));
        EXPECT_EQ(f.NamePers.text(), QStringLiteral("Jürgen Müller"));
        EXPECT_EQ(f.MerkNamVergl.value(), 1);
        // closed by its close box: the route chosen now is not stored
        f.Combo1.setListIndex(WegUKasse);
        // vergleichen sees that the window is already unloaded and does not press the closing
        // button. The settings therefore keep 4 from the first window, not 1 for the route chosen
        // last.
        f.unload(platform::UnloadFormControlMenu);
    });
    EXPECT_EQ(
        platform::readProfileString(iniPfad(), QStringLiteral("VorNach"), QStringLiteral("Wahl"), {}, 10),
        QStringLiteral("4"));
}

// The table text line by line.
TEST_F(Vornach2Test, TableTextLineByLine) {
    // This switches on the extra question about the health rate, which is answered with 13,5 below
    // and appears in the after column of the table.
    netpay_window::lohnstartwerte().GKVAbfrage = -1;
    QString text;
    fall({.jahr = 2008, .monat = 5, .brutto = 3000, .kvSatz = 14.0f, .kvZusatz = 0});
    // Fall has no field for the church tax rate, so it is set directly in the engine inputs once
    // the case is in.
    engine::lohneingaben().Kirchensteuersatz = 9;
    dialoge->answerText(QStringLiteral("0"))
        .answerText(QStringLiteral("13,5"))
        .answerText(QStringLiteral("150"));
    ASSERT_TRUE(vergleichen([&](Vornach2& f) {
        f.Combo1.setListIndex(WegUKasse);
        f.NamePers.setText(QStringLiteral("Eva Beispiel"));
        // A known text is placed first, so the text read afterwards can only come from the click.
        platform::setClipboardText(QStringLiteral("alt"));
        f.Befehl1[1].click();
        text = platform::clipboardText();
        EXPECT_EQ(text, f.Tabellentext);
    }));
    const auto& s = spalten();
    const auto& vor = v().VorherWerte;
    // The rate is read after the comparison has ended and is expected in the before column. This
    // holds only if the comparison has put the case's own rate back in place of the 13,5.
    const float kv = rules::beitragswerte().KVSatz;
    const QString T = QStringLiteral("\t");
    // The closing CR LF yields one empty entry at the end, so the list is one longer than the
    // number of lines.
    const QStringList z = text.split(QStringLiteral("\r\n"));
    // These are the leading lines up to the wage tax, compared by position, with tabs separating
    // the columns. The taxable pay falls from 3000 to 3000 - 150 = 2850 while the gross stays at
    // 3000.
    const QStringList erwartet = {
        QStringLiteral("Aufwendungen zur Entgeltumwandlung"),
        QStringLiteral("Unterstützungskasse 5-2008"),
        QString(),
        QStringLiteral("Persönliche Daten:"),
        QString(),
        QStringLiteral("Name:\tEva Beispiel"),
        QStringLiteral("Monatliches Bruttoentgelt:\t3.000,00  €"),
        QString(),
        QStringLiteral("Steuerklasse:\t1 / 0"),
        QStringLiteral("GKV-Satz (+0,9%):\t") + platform::formatFixed(kv, 1, false) + QStringLiteral("%"),
        QStringLiteral("Kirchensteuersatz:\t9%"),
        QStringLiteral("Bundesland:\t") +
            rules::hilfswerte().Bundeslaender.value(rules::jahreseingaben().Landnummer + 6),
        QStringLiteral("Anlagebetrag:\t150,00  €"),
        QString(),
        QStringLiteral("Berechnung:"),
        QString(),
        QStringLiteral("\tvorher: ohne\tnachher: mit"),
        QStringLiteral("\tEntgeltumwandlung\tEntgeltumwandlung"),
        QStringLiteral("GKV-Satz (+0,9%)\t") + platform::str(kv) + QStringLiteral(" %\t13,5 %"),
        QStringLiteral("Bruttoentgelt\t3.000,00  €\t3.000,00  €"),
        QStringLiteral("AG-Zuschüsse VWL+BAV\t0,00  €\t0,00  €\t"),
        QStringLiteral("Entgeltumwandlung\t\t150,00  €"),
        QStringLiteral("Steuerbrutto\t3.000,00  €\t2.850,00  €"),
        QString(),
        QStringLiteral("Lohnsteuer\t") + vor.Steuern + T + s.Steuern[WegUKasse],
    };
    // Asserted before the loop, because a text that is too short would otherwise be indexed past
    // its end.
    ASSERT_GE(z.size(), erwartet.size());
    for (int i = 0; i < erwartet.size(); ++i)
        EXPECT_EQ(z[i], erwartet[i]) << "Zeile " << i;
    // The expected sum adds up the four amounts as displayed, so the total in the table must agree
    // with the rows the reader sees.
    const platform::Currency sv = platform::CCur(wert(s.KrankBei[1])) + platform::CCur(wert(s.RentBei[1])) +
                                  platform::CCur(wert(s.ArbeitslosBei[1])) +
                                  platform::CCur(wert(s.PflegeBei[1]));
    EXPECT_TRUE(
        z.contains(QStringLiteral("Summe SV-Beiträge\t") +
                   QStringLiteral("%1\t").arg(rules::BetragFormat(
                       platform::CCur(wert(vor.KrankBei)) + platform::CCur(wert(vor.RentBei)) +
                       platform::CCur(wert(vor.ArbeitslosBei)) + platform::CCur(wert(vor.PflegeBei)))) +
                   rules::BetragFormat(sv)));
    // Savings and net cost have no before value, which is why two tabs stand between label and
    // amount.
    EXPECT_TRUE(z.contains(QStringLiteral("Ersparnis an Steuern und SV-Abgaben\t\t") + s.NettoMehr[1]));
    EXPECT_TRUE(z.contains(QStringLiteral("Nettoaufwand für Versorgung\t\t") + rules::Feld24(s.Effektiv[1])));
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
    EXPECT_EQ(z.size(), 48); // 47 lines, each ended by CR LF
}

// A panel without an amount cannot be read: the text is reported, the
// clipboard keeps what it held.
TEST_F(Vornach2Test, TextThatCannotBeBuiltLeavesTheClipboard) {
    vergleich(QStringLiteral("100"), [this](Vornach2& f) {
        platform::setClipboardText(QStringLiteral("alt"));
        // The table is built from the window's captions, so a caption that is not an amount is
        // enough to make it fail.
        f.Steuern[1].setCaption(QStringLiteral("?"));
        // The answer is queued before the click, because the error message appears while the click
        // is being handled.
        dialoge->answer(platform::vbOK);
        f.Befehl1[1].click();
        EXPECT_EQ(platform::clipboardText(), QStringLiteral("alt"));
        EXPECT_EQ(dialoge->messages().back().title, QStringLiteral("Fehler"));
    });
}

// The printout, read back: employee view with its notes, employer view with
// the route note only and "+" before the change of personnel costs.
TEST_F(Vornach2Test, PrintoutReadBack) {
    // The printer exists before the window opens and outlives it, so both print clicks reach it.
    xvktest::PdfPrinter drucker;
    QString arbeitnehmer, arbeitgeber;
    vergleich(QStringLiteral("400"), [&](Vornach2& f) {
        f.Combo1.setListIndex(WegPensionskasse);
        f.NamePers.setText(QStringLiteral("Eva Beispiel"));
        f.Befehl1[2].click();
        // The text is taken after each print, since the second printout replaces the first; the
        // employer checks below rely on notes of the first being gone.
        arbeitnehmer = drucker.text();
        f.AGANschalt.click();
        f.Befehl1[2].click();
        arbeitgeber = drucker.text();
    });
    EXPECT_TRUE(arbeitnehmer.contains(
        QStringLiteral("6-2025 - monatliche Zahlung in Pensionskasse - Zusage nach 31.12.2004")))
        << arbeitnehmer.toStdString();
    EXPECT_TRUE(arbeitnehmer.contains(QStringLiteral("Eva Beispiel")));
    EXPECT_TRUE(arbeitnehmer.contains(QStringLiteral("Summe Steuerabzüge")));
    // The blank after the word restricts this to the row label, so longer words beginning the same
    // way would not fail the check.
    EXPECT_FALSE(arbeitnehmer.contains(QStringLiteral("Pauschalsteuer ")));
    EXPECT_TRUE(arbeitnehmer.contains(QStringLiteral("Nettoaufwand für Versorgung")));
    EXPECT_TRUE(arbeitnehmer.contains(QStringLiteral("Erst die zur Auszahlung kommenden Renten")));
    // The yearly limit matches the monthly one the options use: 12 * 322 = 3864.
    EXPECT_TRUE(
        arbeitnehmer.contains(QStringLiteral("Rentenversicherung (2025: 3864 €). Aufstockung um 3864 €")));
    EXPECT_TRUE(arbeitgeber.contains(QStringLiteral("Personalkosten - Arbeitgebersicht")));
    EXPECT_TRUE(arbeitgeber.contains(QStringLiteral("Personalkostenänderung durch Versorgung")));
    // The note on taxing later pensions concerns the employee and is dropped here, while the
    // route's note on contributions stays.
    EXPECT_FALSE(arbeitgeber.contains(QStringLiteral("Erst die zur Auszahlung kommenden Renten")));
    EXPECT_TRUE(arbeitgeber.contains(QStringLiteral("Dauerhafte Sozialabgabenfreiheit")));
    EXPECT_TRUE(arbeitgeber.contains(QStringLiteral("--------------------------------------------------")));
}

// Route 0 prints its flat-tax row and the §40b limit; a failing page is
// reported and nothing printed.
TEST_F(Vornach2Test, PrintoutRouteZeroAndFailure) {
    xvktest::PdfPrinter drucker;
    QString text;
    vergleich(QStringLiteral("200"), [&](Vornach2& f) {
        f.Befehl1[2].click();
        text = drucker.text();
        // The printout also reads its amounts from the captions, so this one makes the second
        // print fail. The text of the first was taken before.
        f.SonstigZuegli[1].setCaption(QStringLiteral("x"));
        dialoge->answer(platform::vbOK);
        f.Befehl1[2].click();
        EXPECT_EQ(dialoge->messages().back().title, QStringLiteral("Druckerproblem"));
        // A print that fails midway must not leave its job open, or the next printout would find
        // one already running.
        EXPECT_FALSE(platform::printer().jobOpen());
    });
    EXPECT_TRUE(text.contains(QStringLiteral("Pauschalsteuer")));
    // The 200 converted here exceeds the limit named in the note. The note on later pensions does
    // not belong to this route.
    EXPECT_TRUE(text.contains(QStringLiteral("monatlich 146 € begrenzt.")));
    EXPECT_FALSE(text.contains(QStringLiteral("Erst die zur Auszahlung")));
}

// The window picture leaves out the two switches and puts them back.
TEST_F(Vornach2Test, WindowPictureOnTheClipboard) {
    vergleich(QStringLiteral("100"), [](Vornach2& f) {
        // The window is shown first, so that the picture is taken of a window that is laid out and
        // visible.
        f.showForm();
        f.Befehl1[3].click();
        const QImage bild = platform::clipboardImage();
        EXPECT_FALSE(bild.isNull());
        // The size is compared with a direct grab, so a picture of only part of the window would
        // be noticed.
        EXPECT_EQ(bild.size(), f.grab().size());
        EXPECT_TRUE(f.AGANschalt.visible());
        EXPECT_TRUE(f.MerkNamVergl.visible());
    });
}

// Both views with the GKV labels, at normal size and 1.5x: no clipped
// caption, nothing on top of each other.
TEST_F(Vornach2Test, ShownWindowReadsCleanly) {
    netpay_window::lohnstartwerte().GKVAbfrage = -1;
    for (bool gross : {false, true}) {
        SCOPED_TRACE(testing::Message() << "gross " << gross);
        // The size is set on the net-pay window before the comparison opens its own, and the case
        // is entered again for each size.
        lohn->mnuFenstergross.setChecked(gross);
        fall({.klasse = 4});
        // Three texts are needed because GKVAbfrage is on: the middle one answers the question
        // about the health rate, the last is the amount.
        dialoge->answerText(QStringLiteral("0"))
            .answerText(QStringLiteral("1,7"))
            .answerText(QStringLiteral("400"));
        ASSERT_TRUE(vergleichen([gross](Vornach2& f) {
            f.showForm();
            f.Combo1.setListIndex(WegLAZ);
            EXPECT_TRUE(f.GKVvor.visible());
            // The width is checked so that the enlarged round cannot pass on a window that stayed
            // at normal size.
            if (gross) {
                EXPECT_GT(f.scaleWidth(), 8000);
            }
            // The employee's view comes first because the window opens in it; a single click then
            // leads to the employer's view, and each view is saved and checked in turn.
            for (bool arbeitgeber : {false, true}) {
                SCOPED_TRACE(testing::Message() << "arbeitgeber " << arbeitgeber);
                if (arbeitgeber) f.AGANschalt.click();
                const QString datei =
                    xvktest::testdatei(QStringLiteral("vornach2-%1-%2.png")
                                           .arg(gross ? "gross" : "normal", arbeitgeber ? "ag" : "an"));
                EXPECT_TRUE(f.grabToPng(datei));
                const QStringList fehler = testsupport::layoutFehler(f, {f.Shape1.widget()});
                EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('\n')).toStdString();
            }
        }));
    }
}

} // namespace
} // namespace vergleichtest
