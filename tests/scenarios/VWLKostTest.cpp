// The VWL cost window opened from the results window of a real case with
// VWL: both columns, both views with their sentences, the printout and the
// way back.
#include "ErgebnisFall.h"

#include "analysis/Analysewerte.h"
#include "analysis/Form7.h"
#include "analysis/Rahmenfenster.h"
#include "platform/Printer.h"
#include "platform/Windows.h"
#include "rules/Betragstexte.h"
#include "scenarios/Szenarioergebnisse.h"
#include "scenarios/VWLKost.h"
#include "support/Bildschirmflaeche.h"
#include "support/Layoutpruefung.h"
#include "support/Logopruefung.h"
#include "support/PdfPrinter.h"

using namespace szenariotest;
using scenarios::ErgebnisForm;
using scenarios::szenarioergebnisse;
using scenarios::VWLKost;

namespace {

// Drives the real windows by clicks and compares what the labels, the PDF and the stored settings
// say afterwards. A test has a case calculated, clicks Command1[4] of the results window and then
// works on the VWLKost form, where Command1[0] closes, Command1[1] prints and Command1[2] switches
// between the employee's and the employer's view. Tests that need further inputs fill the input
// window v themselves between laden() and nochmal(); the others go through oeffnen. Expected
// figures come from szenarioergebnisse() or are worked out by hand, and the pointer e keeps the
// results window at hand for the way back.
class VWLKostFall : public ErgebnisFall {
protected:
    // Gives null both when the results did not appear and when the click opened no cost window, so
    // callers assert on the pointer before using it. The loaded check comes before form<VWLKost>()
    // so that only a window the click itself opened is handed out.
    VWLKost* oeffnen(const Fall& f) {
        e = anzeigen(f);
        if (!e) return nullptr;
        e->Command1[4].click();
        return platform::windows().isLoaded<VWLKost>() ? &platform::form<VWLKost>() : nullptr;
    }
    // Set by oeffnen or straight from nochmal(); null until one of them has run.
    ErgebnisForm* e = nullptr;
};

// The left column is checked against the results with the VWL, the right one against those
// without, and the sentence against the difference of the two payouts.
TEST_F(VWLKostFall, SpaltenMitUndOhneVWL) {
    VWLKost* k = oeffnen(vollerFall());
    ASSERT_NE(k, nullptr);
    EXPECT_TRUE(k->isVisible());
    EXPECT_FALSE(e->isVisible());
    const auto& r = szenarioergebnisse();
    // Rows 2 to 5 of the results (the BAV rows) are left out.
    const int bisherZeile[16] = {0, 1, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    // From index 2 on the results row is i + 4: Label2[9] shows row 13 and Label2[15] row 19.
    // TexteOhneVWL already has the short numbering, so i itself is its index.
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(k->Label2[i].caption(), r.TexteBisher[std::size_t(bisherZeile[i])]) << i;
        EXPECT_EQ(k->Label3[i].caption(), r.TexteOhneVWL[std::size_t(i)]) << i;
    }
    // Without the employer's VWL the gross is lower by that part.
    EXPECT_NEAR(wert(k->Label2[2].caption()) - wert(k->Label3[2].caption()), 13.29, 0.001);
    // Row 15 is the payout in this view. It is lower with the VWL, because the employee's own part
    // is taken from it, so the difference is negative.
    const double diff = wert(k->Label2[15].caption()) - wert(k->Label3[15].caption());
    EXPECT_NEAR(wert(k->NettVerzi.caption()), diff, 0.001);
    // The sentence names what the employee pays, without the minus of the payout's difference.
    ASSERT_LT(diff, 0);
    // Of the 40 in total the employer gives 13,29, which leaves 26,71 as the employee's part. The
    // amount to be raised is the difference with its sign turned.
    EXPECT_EQ(k->Label5.caption(),
              QStringLiteral("Um den AN-Anteil von ") + rules::BetragFormat(40.0 - 13.29) +
                  QStringLiteral(" als vermögenswirksame Leistung (zuzüglich ") + rules::BetragFormat(13.29) +
                  QStringLiteral(" als AG-Zuschuss) einzahlen zu können, muss der Arbeitnehmer ") +
                  rules::BetragFormat(-diff) + QStringLiteral(" aufbringen."));
    EXPECT_TRUE(k->caption().contains(QStringLiteral(" - Kosten der VWL ")));
}

// Switching the view twice must bring back every text, so the state before the first click is kept
// and compared at the end.
TEST_F(VWLKostFall, ArbeitgebersichtUndZurueck) {
    VWLKost* k = oeffnen(vollerFall());
    ASSERT_NE(k, nullptr);
    const auto& r = szenarioergebnisse();
    // Three captions for each of the 16 rows, 48 texts in a fixed order; the list taken after the
    // second switch is built the same way, so one comparison covers them all.
    QStringList vorher;
    for (int i = 0; i < 16; ++i)
        vorher << k->Label1[i].caption() << k->Label2[i].caption() << k->Label3[i].caption();
    const QString netto = k->NettVerzi.caption();
    k->Command1[2].click();
    // The button names the view the next click leads to, while SichtText names the one on show;
    // the two captions are therefore opposite.
    EXPECT_EQ(k->Command1[2].caption(), QStringLiteral("AN-Sicht"));
    EXPECT_EQ(k->SichtText.caption(), QStringLiteral("AG-Sicht"));
    EXPECT_EQ(k->Label1[15].caption(), QStringLiteral("Personalkosten:"));
    EXPECT_EQ(k->Label2[5].caption(), rules::BetragFormat(platform::Currency{}));
    // The amounts follow the same row shift as the texts: 19 with the VWL is 15 without it.
    EXPECT_EQ(k->Label2[15].caption(), rules::BetragFormat(r.BetraegeBisher[19]));
    EXPECT_EQ(k->Label3[15].caption(), rules::BetragFormat(r.BetraegeOhneVWL[15]));
    // The colour tells the views apart. OLE colours are ordered blue, green, red, so this is a
    // light yellow, and the 0xFFFFC0 expected after switching back is a light cyan.
    EXPECT_EQ(k->Label2[14].backColor(), platform::OleColor(0xC0FFFF));
    // The VWL raise the personnel cost: "+" in front.
    const platform::Currency kosten = r.BetraegeBisher[19] - r.BetraegeOhneVWL[15];
    // The plus sign expected next is right only for a positive difference, so the test stops here
    // if the case does not give one.
    ASSERT_GT(kosten, platform::Currency{});
    EXPECT_EQ(k->NettVerzi.caption(), QStringLiteral("+") + rules::BetragFormat(kosten));
    EXPECT_TRUE(k->Label5.caption().startsWith(QStringLiteral("Wenn der Arbeitnehmer ")));
    EXPECT_TRUE(k->Label5.caption().contains(QStringLiteral(" wirkt sich beim AN nur in Höhe von ")));
    // The two blanks before "aus." belong to the expected text; the comparison is exact.
    EXPECT_TRUE(k->Label5.caption().endsWith(QStringLiteral("  aus.")));
    k->Command1[2].click();
    QStringList nachher;
    for (int i = 0; i < 16; ++i)
        nachher << k->Label1[i].caption() << k->Label2[i].caption() << k->Label3[i].caption();
    EXPECT_EQ(nachher, vorher);
    EXPECT_EQ(k->NettVerzi.caption(), netto);
    EXPECT_EQ(k->Command1[2].caption(), QStringLiteral("AG-Sicht"));
    EXPECT_EQ(k->Label2[14].backColor(), platform::OleColor(0xFFFFC0));
}

// Without an employer part the employer sentence ends after the cost.
TEST_F(VWLKostFall, SatzOhneArbeitgeberanteil) {
    Fall f = vollerFall();
    f.vwlAG = 0;
    VWLKost* k = oeffnen(f);
    ASSERT_NE(k, nullptr);
    k->Command1[2].click();
    // endsWith shows that nothing follows the cost, and the blank after the full stop counts as
    // part of the sentence.
    EXPECT_TRUE(
        k->Label5.caption().endsWith(QStringLiteral(" bewirkt dies eine Erhöhung der Personalkosten um ") +
                                     k->KostenDiffText + QStringLiteral(". ")));
    EXPECT_FALSE(k->Label5.caption().contains(QStringLiteral("Der AG-Zuschuss")));
    k->Command1[2].click();
    // The employee's sentence, unlike the employer's, keeps its subsidy clause and names an amount
    // of zero.
    EXPECT_TRUE(k->Label5.caption().contains(QStringLiteral("(zuzüglich ") +
                                             rules::BetragFormat(platform::Currency{}) +
                                             QStringLiteral(" als AG-Zuschuss)")));
}

// The header names the client as every other window does: with the form of
// address of the case.
TEST_F(VWLKostFall, KopfNenntDenKundenMitAnrede) {
    laden();
    eingeben(vollerFall());
    // Entry 0 is the one that puts "Frau" before the name, as the expected caption shows.
    v->Combo4.setListIndex(0);
    v->KundenName.setText(QStringLiteral("Anna Berg"));
    e = nochmal();
    ASSERT_NE(e, nullptr);
    e->Command1[4].click();
    ASSERT_TRUE(platform::windows().isLoaded<VWLKost>());
    EXPECT_EQ(platform::form<VWLKost>().KundenName.caption(), QStringLiteral("Frau Anna Berg"));
    // Compared with the results window too, so that the two headers cannot drift apart.
    EXPECT_EQ(platform::form<VWLKost>().KundenName.caption(), e->KundenName.caption());
}

// The rate typed in the input window has to reach the printout, and the printout has to follow the
// view on show.
TEST_F(VWLKostFall, AusdruckNenntDenVerwendetenKrankenkassensatz) {
    laden();
    v->ZusKVCmb.setText(QStringLiteral("2,5"));
    eingeben(vollerFall());
    e = nochmal();
    ASSERT_NE(e, nullptr);
    e->Command1[4].click();
    VWLKost& k = platform::form<VWLKost>();
    {
        // Each printout has its own printer in its own block, so the first is destroyed before the
        // second is set up and their texts cannot mix.
        xvktest::PdfPrinter pdf;
        k.Command1[1].click();
        pdfSpeichern(pdf.path(), QStringLiteral("vwlkost_druck"));
        const QStringList seiten = pdf.pages();
        // Asserted, not just expected, because the next line reads the first page.
        ASSERT_EQ(seiten.size(), 1);
        const QString s = seiten[0];
        EXPECT_TRUE(s.contains(QStringLiteral("Kosten vermögenswirksamer Leistungen"))) << s.toStdString();
        EXPECT_TRUE(s.contains(QStringLiteral("% +2,5%")));
        EXPECT_FALSE(s.contains(QStringLiteral("+0,9%")));
        EXPECT_TRUE(s.contains(QStringLiteral("Nettoauszahlung:")));
        EXPECT_TRUE(s.contains(QStringLiteral("Um den AN-Anteil von ")));
        EXPECT_FALSE(s.contains(QStringLiteral("Personalkostenvergleich")));
        EXPECT_TRUE(s.contains(analysis::Versionstext()));
    }
    {
        xvktest::PdfPrinter pdf;
        // Switched before printing: the heading "Personalkostenvergleich", absent from the first
        // printout, must now be there.
        k.Command1[2].click();
        k.Command1[1].click();
        const QString s = pdf.text();
        EXPECT_TRUE(s.contains(QStringLiteral("Personalkostenvergleich")));
        EXPECT_TRUE(s.contains(QStringLiteral("Personalkosten:")));
        EXPECT_TRUE(s.contains(QStringLiteral("Wenn der Arbeitnehmer ")));
    }
}

TEST_F(VWLKostFall, SchliessenZeigtDieErgebnisseUndMerktDenPlatz) {
    // Held by pointer because the screen is exchanged for a smaller one halfway through the test.
    auto bildschirm = std::make_unique<testsupport::Bildschirmflaeche>(QRect(0, 0, 1920, 1200));
    VWLKost* k = oeffnen(vollerFall());
    ASSERT_NE(k, nullptr);
    // These units are not screen pixels: a left of 1500 still lies within the screen of 1024
    // pixels further down.
    k->move(1500, 1200, k->width(), k->height());
    k->Command1[0].click();
    // Closing is completed here before the window list is asked. From then on k must not be used
    // until it has been fetched again after the next click.
    platform::windows().flushUnloaded();
    EXPECT_FALSE(platform::windows().isLoaded<VWLKost>());
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(analysis::programmwerte().VWLKostLeft, 1500);
    EXPECT_EQ(analysis::programmwerte().VWLKostTop, 1200);
    e->Command1[4].click();
    k = &platform::form<VWLKost>();
    EXPECT_EQ(k->left(), 1500);
    EXPECT_EQ(k->top(), 1200);
    // On a smaller screen the same place would cut its bottom off: it moves up.
    k->Command1[0].click();
    platform::windows().flushUnloaded();
    // Released first on purpose: a plain assignment would construct the new screen before
    // destroying the old one.
    bildschirm.reset();
    bildschirm = std::make_unique<testsupport::Bildschirmflaeche>(QRect(0, 0, 1024, 700));
    e->Command1[4].click();
    k = &platform::form<VWLKost>();
    EXPECT_EQ(k->left(), 1500);
    // frameGeometry includes the title bar and borders, so the whole window has to fit, not just
    // its contents.
    const QRect rahmen = k->frameGeometry();
    EXPECT_TRUE(QRect(0, 0, 1024, 700).contains(rahmen))
        << rahmen.x() << "," << rahmen.y() << " " << rahmen.width() << "x" << rahmen.height();
}

TEST_F(VWLKostFall, BeideAnsichtenOhneAbgeschnitteneTexte) {
    laden();
    Fall f = vollerFall();
    f.altArt = 1;
    f.altBetrag = 100;
    eingeben(f);
    // A screen high enough for step 1 (factor 1.5).
    analysis::startumgebung().Bildschirm = [] { return QSize(1920, 1400); };
    auto& pw = analysis::programmwerte();
    for (int zoom : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "zoom " << zoom);
        // Both settings go in before the windows are opened: 0 and 0 for the normal size, -1 and 1
        // for the enlarged one.
        pw.Fenstergross = std::int16_t(zoom == 0 ? 0 : -1);
        pw.Zoomstufe = std::int16_t(zoom);
        e = nochmal();
        ASSERT_NE(e, nullptr);
        e->Command1[4].click();
        VWLKost& k = platform::form<VWLKost>();
        // Without this check a window that ignored the setting would pass the layout test twice at
        // normal size.
        EXPECT_EQ(k.Zoomschritt, zoom);
        const QString stufe = QString::number(zoom);
        bildSpeichern(k, QStringLiteral("vwlkost_an") + stufe);
        EXPECT_EQ(testsupport::layoutFehler(k), QStringList()) << zoom;
        k.Command1[2].click();
        bildSpeichern(k, QStringLiteral("vwlkost_ag") + stufe);
        EXPECT_EQ(testsupport::layoutFehler(k), QStringList()) << zoom;
        // The cost window goes first, since the results window is hidden until it closes. With
        // both gone, the next pass opens them at the new size.
        k.Command1[0].click();
        e->Command1[0].click();
        platform::windows().flushUnloaded();
    }
}

// Without a printer "Drucker wählen" of the results and the VWL cost window
// says so once and opens no empty choice; the window stays as it was.
TEST_F(VWLKostFall, DruckerWaehlenOhneDruckerNurDerHinweis) {
    VWLKost* k = oeffnen(vollerFall());
    ASSERT_NE(k, nullptr);
    // The call returns the printer source in force before, which is put back at the end.
    const auto vorher = platform::setInstalledPrinters([] { return QStringList(); });
    int gezeigt = 0;
    // Should a choice window open after all, the hook counts it and unloads it at once, so the
    // test fails on the count instead of waiting for input.
    platform::setModalHook([&](platform::Form& f) {
        ++gezeigt;
        f.unload();
    });
    const struct {
        const char* fenster;
        QAction* menue;
        platform::Form* form;
    } faelle[] = {{"VWLKost", &k->mnuDruckerw, k}, {"ErgebnisForm", &e->mnuDrW, e}};
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.fenster);
        // Each window is compared with its own earlier state, because the results window is hidden
        // while the cost window is open.
        const bool sichtbar = c.form->isVisible();
        const auto meldungen = dialoge->messages().size();
        // The answer must be ready before the menu is triggered, as the message appears during
        // that call.
        dialoge->answer(platform::vbOK);
        c.menue->trigger();
        ASSERT_EQ(dialoge->messages().size(), meldungen + 1);
        EXPECT_TRUE(dialoge->messages().back().text.startsWith(
            QStringLiteral("Auf diesem Rechner ist kein Drucker eingerichtet.")));
        EXPECT_EQ(gezeigt, 0);
        EXPECT_FALSE(platform::windows().isLoaded<analysis::Form7>());
        EXPECT_EQ(c.form->isVisible(), sichtbar);
    }
    // The hook refers to the local counter, so it must not outlive this test.
    platform::setModalHook(nullptr);
    platform::setInstalledPrinters(vorher);
}

// The results window's logo on the VWL cost printout: at the largest size
// the settings take and in every shape it covers none of the page's words.
TEST_F(VWLKostFall, LogoVerdecktKeinenText) {
    struct Logo {
        const char* name;
        int breite, hoehe;
    };
    const Logo logos[] = {{"quadratisch", 200, 200}, {"breit", 600, 100}, {"hoch", 100, 600}};
    const QColor farbe(255, 0, 255);
    laden();
    auto& x = analysis::xvkEinstellungen();
    x.LogoDruckAn = 1;
    x.LogoMaximum = 60;
    eingeben(vollerFall());
    // Adds one more line of text to the printout, which the logo must keep clear of as well.
    v->FrZuschl.setText(QStringLiteral("1234,56"));
    for (const Logo& l : logos) {
        SCOPED_TRACE(l.name);
        const QString pfad = ordner.path() + QStringLiteral("/logo_%1.png").arg(QLatin1String(l.name));
        ASSERT_TRUE(xvktest::logobild(l.breite, l.hoehe, farbe).save(pfad));
        x.Logodatei = pfad;
        e = nochmal();
        ASSERT_NE(e, nullptr);
        e->Command1[4].click();
        ASSERT_TRUE(platform::windows().isLoaded<VWLKost>());
        VWLKost& k = platform::form<VWLKost>();
        xvktest::PdfPrinter pdf;
        k.Command1[1].click();
        pdfSpeichern(pdf.path(), QStringLiteral("vwlkost_logo_%1").arg(QLatin1String(l.name)));
        ASSERT_TRUE(pdf.text().contains(QStringLiteral("Enthaltene steuerfreie Zuschläge: 1.234,56")));
        // Height over width is 1, about 0,17 and 6 for the three shapes. The cast matters: 100 /
        // 600 in whole numbers would be 0. The 60 is the LogoMaximum set above.
        EXPECT_TRUE(xvktest::logoFrei(pdf.path(), farbe, double(l.hoehe) / l.breite, 60));
        k.Command1[0].click();
        platform::windows().flushUnloaded();
    }
}

// Privately insured below the compulsory-insurance limit (4 100,10 € in
// 2026): with and without the VWL the member pays his typed totals less the
// subsidies (300 - 140 and 40 - 18) and the employer the subsidies 140 and
// 18; no statutory share on the VWL on either side.
TEST_F(VWLKostFall, PrivatVersichertOhneGesetzlicheAnteile) {
    laden();
    v->Check4.setValue(1);
    v->privatchk.setValue(1);
    v->FreiBeitrag.setText(QStringLiteral("300"));
    v->Erstatt.setText(QStringLiteral("140"));
    v->FreiPflege.setText(QStringLiteral("40"));
    v->ErstPflege.setText(QStringLiteral("18"));
    // The total has to match the two single contributions, 300 + 40.
    v->GesamtPKPV.setText(QStringLiteral("340"));
    eingeben(vollerFall());
    e = nochmal();
    ASSERT_NE(e, nullptr);
    e->Command1[4].click();
    ASSERT_TRUE(platform::windows().isLoaded<VWLKost>());
    VWLKost& k = platform::form<VWLKost>();
    // rows 13 and 16 of the results are rows 9 and 12 here
    for (auto* spalte : {&k.Label2, &k.Label3}) {
        EXPECT_EQ(wert((*spalte)[9].caption()), 160);
        EXPECT_EQ(wert((*spalte)[12].caption()), 22);
    }
    k.Command1[2].click();
    for (auto* spalte : {&k.Label2, &k.Label3}) {
        EXPECT_EQ(wert((*spalte)[9].caption()), 140);
        EXPECT_EQ(wert((*spalte)[12].caption()), 18);
    }
    // The VWL's cost: the employer's part 13,29 and his pension and
    // unemployment shares, 9,3 % and 1,3 % of 4 113,39 and of 4 100,10 each
    // rounded: 382,55 - 381,31 and 53,47 - 53,30; no health or care share.
    const double kosten = 13.29 + (382.55 - 381.31) + (53.47 - 53.30);
    // The sum is 13,29 + 1,24 + 0,17 = 14,70. The tolerance absorbs binary fractions but not a
    // difference of one cent.
    EXPECT_NEAR(wert(k.Label2[15].caption()) - wert(k.Label3[15].caption()), kosten, 0.001);
    EXPECT_EQ(k.NettVerzi.caption(), QStringLiteral("+") + rules::BetragFormat(kosten));
}

} // namespace
