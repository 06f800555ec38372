// The menu "&Fernsteuerung" of the net-pay window (a gross, tax class or
// child count taken from the clipboard, the plain values put on it), the
// constant tax rate entry, and window pictures copied and saved.
#include "LohnBerichtFall.h"

#include "engine/Lohnwerte.h"
#include "netpay_window/Lohnstart.h"
#include "platform/Clipboard.h"
#include "platform/Fonts.h"
#include "platform/Numbers.h"
#include "rules/Betragstexte.h"
#include "rules/Lohnsteuer.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QKeySequence>
#include <QMenu>

namespace lohntest {
namespace {

// Each test here starts from March 2025 with a gross of 2000 in a window that is shown. The tests
// trigger menu actions or call click handlers, then compare the captions of the window with the
// shared inputs and results of the engine. Dialog replies are queued in dialoge before the action
// that opens the dialog, because the action does not return until the dialog is answered. The
// counter Rechenlaeufe tells whether a recalculation took place, even where the amounts stay the
// same.
class LohnFernsteuerung : public LohnBerichtFall {
protected:
    // The base comes first because lohn is used right after it; TearDown goes the other way round
    // and hides the window before the base clears up.
    void SetUp() override {
        LohnBerichtFall::SetUp();
        platform::installFontSubstitutes();
        lohn->showForm();
        fall(2025, 3, 2000);
    }
    void TearDown() override {
        lohn->hideForm();
        LohnBerichtFall::TearDown();
    }
    // The clipboard is cleared even when a text follows, so nothing from an earlier case can be
    // pasted. An empty text leaves it cleared, which is how the tests get a clipboard without
    // text.
    void einfuegen(QAction& eintrag, const QString& text) {
        platform::clearClipboard();
        if (!text.isEmpty()) platform::setClipboardText(text);
        eintrag.trigger();
    }
    // A reference to the engine's own inputs, not a copy: a test sees what the window stored, and
    // what it writes here is what the next recalculation reads.
    engine::Lohneingaben& e = engine::lohneingaben();
};

// With genommen false the second flag has no meaning, since a refused amount never gets as far as
// the scroll bars.
struct Bruttofall {
    const char* text;
    bool genommen;
    bool reglerWarnung; // the scroll bars cannot show it
};

// A pasted gross is taken up to 99 999,99; above that it is refused and
// nothing is stored, not even the working value.
TEST_F(LohnFernsteuerung, PastedGross) {
    // The rows sit on both sides of two borders. 30000,99 is the last amount the bars can show and
    // 30001 the first they cannot; 99999,99 is the last one taken and 100000 the first one
    // refused.
    const Bruttofall faelle[] = {
        {"2500,50", true, false}, {"30000,99", true, false}, {"30001", true, true},
        {"99999,99", true, true}, {"100000", false, false},  {"150000,5", false, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        // Back to 2000 on each turn, so the values saved below describe the same starting point
        // whatever the row before has stored.
        bruttoNeu(2000);
        const QString panel = lohn->BruttoEinkommen.caption();
        const QString netto = lohn->NettoE.caption();
        const int geld = lohn->GeldEingabe.value();
        const double wert = platform::toDouble(QString::fromUtf8(f.text));
        // Set to 0 so that a 1 after the paste can come from this paste alone.
        e.ProfilGeaendert = 0;
        // The message list keeps growing through the loop, so new messages are counted from here.
        const auto vorher = dialoge->messages().size();
        // One reply is queued for each message expected: the warning for an amount taken beyond
        // the bars, or the refusal. A row such as 2500,50 expects no message and gets no reply.
        if (f.genommen && f.reglerWarnung) dialoge->answer(platform::vbOK);
        if (!f.genommen) dialoge->answer(platform::vbOK);
        einfuegen(lohn->mnuDDE, QString::fromUtf8(f.text));
        const auto meldungen = dialoge->messages();
        if (f.genommen) {
            EXPECT_DOUBLE_EQ(e.Bruttowert, wert);
            EXPECT_EQ(lohn->BruttoEinkommen.caption(), rules::BetragFormat(wert));
            EXPECT_EQ(e.ProfilGeaendert, 1);
            EXPECT_NE(lohn->NettoE.caption(), netto);
            if (f.reglerWarnung) {
                ASSERT_EQ(meldungen.size(), vorher + 1);
                EXPECT_EQ(meldungen.back().text,
                          QStringLiteral("Bei Betätigung des Reglers springt der eingegebene Wert zurück!"));
                // The bar stays where the gross of 2000 had put it, although the gross itself is
                // now the pasted one. That is why the warning speaks of the value jumping back.
                EXPECT_EQ(lohn->GeldEingabe.value(), geld);
            } else {
                EXPECT_EQ(meldungen.size(), vorher);
                // The amount is split over two bars: 30000,99 gives 30000 here and 99 on the
                // second bar. The fraction goes through CInt because the binary difference is only
                // close to 0.99, and cutting it off could give 98.
                EXPECT_EQ(lohn->GeldEingabe.value(), int(wert));
                EXPECT_EQ(lohn->PfgEingabe.value(), platform::CInt((wert - int(wert)) * 100));
            }
        } else {
            ASSERT_EQ(meldungen.size(), vorher + 1);
            EXPECT_EQ(meldungen.back().title, QStringLiteral("Brutto-Einkommen"));
            EXPECT_EQ(meldungen.back().text, QStringLiteral("Maximal ist Eingabe von ") +
                                                 rules::BetragFormat(99999.99) +
                                                 QStringLiteral(" möglich!!"));
            // The working value is checked apart from the captions, since a refused amount stored
            // here would show up only at the next recalculation.
            EXPECT_DOUBLE_EQ(e.Bruttowert, 2000.0);
            EXPECT_EQ(lohn->BruttoEinkommen.caption(), panel);
            EXPECT_EQ(lohn->NettoE.caption(), netto);
            EXPECT_EQ(e.ProfilGeaendert, 0);
            // the next recalculation still takes the gross shown
            steuerung->rechnen();
            EXPECT_EQ(lohn->NettoE.caption(), netto);
        }
    }
}

// A clipboard without text changes nothing.
TEST_F(LohnFernsteuerung, EmptyClipboard) {
    const QString netto = lohn->NettoE.caption();
    // Equal captions alone would not reveal a recalculation that ends in the same amounts; the
    // counter does.
    const int laeufe = lohn->Rechenlaeufe;
    const int klasse = rules::steuerwerte().LStKlasse;
    for (QAction* a : {&lohn->mnuDDE, &lohn->mnuDDEStK, &lohn->mnuDDEKind})
        einfuegen(*a, QString());
    EXPECT_EQ(lohn->Rechenlaeufe, laeufe);
    EXPECT_EQ(lohn->NettoE.caption(), netto);
    EXPECT_DOUBLE_EQ(e.Bruttowert, 2000.0);
    EXPECT_EQ(rules::steuerwerte().LStKlasse, klasse);
}

// Tax classes above 6 become 6, 0 and below become 1; a text that is no
// number leaves the class.
TEST_F(LohnFernsteuerung, PastedTaxClass) {
    // The order of the rows matters. The class carries over from row to row, so "abc" expects 1
    // because "-3" has just set it. "-3" in turn follows class 5, which makes its change to 1
    // visible.
    const std::pair<const char*, int> faelle[] = {{"3", 3}, {"7", 6},  {"0", 1},
                                                  {"5", 5}, {"-3", 1}, {"abc", 1}};
    for (const auto& [text, klasse] : faelle) {
        einfuegen(lohn->mnuDDEStK, QString::fromUtf8(text));
        EXPECT_EQ(rules::steuerwerte().LStKlasse, klasse) << text;
        // The option buttons are indexed by the class itself, so the button must follow the
        // corrected class: after "7" it is button 6 that is on.
        EXPECT_TRUE(lohn->Steuerklasse[klasse].value()) << text;
    }
    // a class taken recalculates: class 5 taxes more than class 1
    einfuegen(lohn->mnuDDEStK, QStringLiteral("1"));
    // The caption is read back into a number, because amounts compared as text would sort by their
    // first digits.
    const double eins = rules::BetragLesen(lohn->Steuern.caption());
    einfuegen(lohn->mnuDDEStK, QStringLiteral("5"));
    EXPECT_GT(rules::BetragLesen(lohn->Steuern.caption()), eins);
}

// A pasted child count goes to the "mehr" box and counts in halves.
TEST_F(LohnFernsteuerung, PastedChildren) {
    // The text uses the decimal comma, and it must reach the box unchanged while the engine gets
    // the number 5.5.
    einfuegen(lohn->mnuDDEKind, QStringLiteral("5,5"));
    EXPECT_EQ(lohn->MehrKind.text(), QStringLiteral("5,5"));
    EXPECT_TRUE(lohn->Kinder[9].value());
    // A half is exact in a float, so a count cut to 5 or rounded to 6 fails here.
    EXPECT_FLOAT_EQ(e.Kinderzahl, 5.5f);
}

// The copy items are hidden; what they would copy is the plain value the
// recalculation wrote into the link boxes.
TEST_F(LohnFernsteuerung, HiddenCopyItems) {
    bruttoNeu(5000);
    lohn->Kinder[0].setValue(true);
    const auto& r = engine::lohnergebnisse();
    for (QAction* a : {&lohn->mnuDDELohn, &lohn->mnuDDESoli, &lohn->mnuDDEKi})
        EXPECT_FALSE(a->isVisible()) << a->text().toStdString();
    EXPECT_FALSE(lohn->mnutrennz->isVisible());
    EXPECT_TRUE(lohn->mnuDDE.isVisible());
    // The copy routine is called directly with the link box, as its menu item is hidden.
    lohn->DDEKopieren(lohn->SteuernDDE);
    // The wage tax must match as text, digit for digit. The church tax below is compared as a
    // number, so the way its digits are written does not matter there.
    EXPECT_EQ(platform::clipboardText(), platform::str(r.LohnsteuerWert));
    lohn->DDEKopieren(lohn->DDEKi);
    EXPECT_NEAR(platform::toDouble(platform::clipboardText()), r.Kirchensteuer, 1e-9);
    EXPECT_FALSE(platform::clipboardText().contains(QStringLiteral("€")));
}

// --- constant tax rate -------------------------------------------------------------------

struct Satzfall {
    // Also becomes part of the test's name, so it may hold only letters and digits.
    const char* name;
    std::vector<QString> antworten; // "" cancels
    bool genommen;
    // A fraction, not a percentage: an entry of 25,5 is stored as 0.255. It is not read when
    // genommen is false, and neither is beschriftung.
    float satz;
    const char* beschriftung;
};

// googletest finds this through the namespace of the type and prints the name in its reports
// instead of the raw bytes of the struct.
void PrintTo(const Satzfall& x, std::ostream* os) {
    *os << x.name;
}

// Joins the prepared window with a parameter; SetUp runs anew for every row, so no rate carries
// over from one row to the next.
class Steuersatz : public LohnFernsteuerung, public ::testing::WithParamInterface<Satzfall> {};

TEST_P(Steuersatz, Entry) {
    const auto& p = GetParam();
    // This puts the constant rate on and brings up the field that is clicked later. The rate, the
    // caption and the counter are therefore saved after it, not before.
    lohn->mnuAnfSteu_Click();
    ASSERT_NE(e.KonstSteuersatzAn, 0);
    ASSERT_TRUE(lohn->Anfangsfeld.visible());
    const float vorher = e.KonstSteuersatz;
    const QString beschriftung = lohn->Anfangsfeld.caption();
    const int laeufe = lohn->Rechenlaeufe;
    // All replies are queued before the click, since the click handler asks again by itself after
    // a bad entry. "abc" followed by "12" answers two requests within one click.
    for (const QString& a : p.antworten) {
        if (a.isEmpty())
            dialoge->cancel();
        else
            dialoge->answerText(a);
    }
    lohn->Anfangsfeld_Click();
    const auto& anfragen = dialoge->requests();
    // Must hold before the loop: with fewer requests than replies the unsigned subtraction below
    // would wrap round to a huge index.
    ASSERT_GE(anfragen.size(), p.antworten.size());
    // Counts from the end, so the loop looks at the requests of this click and passes over any
    // made before it.
    for (std::size_t i = anfragen.size() - p.antworten.size(); i < anfragen.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "Anfrage " << i);
        EXPECT_EQ(anfragen[i].title, QStringLiteral("Konstanter Steuersatz"));
        // every repetition offers the rate in force
        EXPECT_EQ(anfragen[i].defaultText, platform::str(vorher * 100.0f));
        EXPECT_TRUE(anfragen[i].text.endsWith(QStringLiteral(
            "in % ein!\n\n(Zurück zum Anfangssteuersatz durch Wechsel des Berechnungsjahres)")));
    }
    if (p.genommen) {
        EXPECT_FLOAT_EQ(e.KonstSteuersatz, p.satz);
        EXPECT_EQ(lohn->Anfangsfeld.caption(), QString::fromUtf8(p.beschriftung));
        EXPECT_GT(lohn->Rechenlaeufe, laeufe);
        // the month's wage tax at that rate (the gross of 2000 less nothing taxable but the pay)
        if (p.satz == 0) {
            // Zero is a rate like any other and gives no tax; it must not be mistaken for a
            // cancelled entry.
            EXPECT_EQ(rules::BetragLesen(lohn->Steuern.caption()), 0.0);
        }
        if (p.satz > 0) {
            EXPECT_GT(rules::BetragLesen(lohn->Steuern.caption()), 0.0);
        }
    } else {
        // After a cancel the old rate stands, also when a refused entry came before it, as with
        // "-5".
        EXPECT_FLOAT_EQ(e.KonstSteuersatz, vorher);
        EXPECT_EQ(lohn->Anfangsfeld.caption(), beschriftung);
        EXPECT_EQ(lohn->Rechenlaeufe, laeufe);
    }
}

// Both ends of the range belong to it: 0 and 100 are taken, -5 and 100,5 are asked for again. The
// last argument names the runs after the rows, for example Fall/Steuersatz.Entry/Null.
INSTANTIATE_TEST_SUITE_P(
    Fall, Steuersatz,
    ::testing::Values(
        Satzfall{"Null", {QStringLiteral("0")}, true, 0.0f, "0 %"},
        Satzfall{"Dezimal", {QStringLiteral("25,5")}, true, 0.255f, "25,5 %"},
        Satzfall{"Buchstaben", {QStringLiteral("abc"), QStringLiteral("12")}, true, 0.12f, "12 %"},
        Satzfall{"Abbruch", {QString()}, false, 0, ""},
        Satzfall{"Negativ", {QStringLiteral("-5"), QString()}, false, 0, ""},
        Satzfall{"UeberHundert", {QStringLiteral("100,5"), QStringLiteral("100")}, true, 1.0f, "100 %"}),
    [](const ::testing::TestParamInfo<Satzfall>& i) { return i.param.name; });

// --- window pictures ---------------------------------------------------------------------

TEST_F(LohnFernsteuerung, WindowPictures) {
    lohn->mnugrafnehm.trigger();
    const QImage bild = platform::clipboardImage();
    ASSERT_FALSE(bild.isNull());
    // Compared with a fresh picture of the window by size; the pixels are not compared.
    EXPECT_EQ(bild.size(), lohn->grab().size());

    // Saved as a bitmap file in the folder chosen, which is offered next time.
    const QString datei = ordner.path() + QStringLiteral("/fenster.bmp");
    dialoge->answerText(datei);
    lohn->mnugrafspei.trigger();
    ASSERT_TRUE(QFile::exists(datei));
    QImageReader leser(datei);
    // The reader looks at the content too, so a picture of another format under the name .bmp
    // would be reported as what it is.
    EXPECT_EQ(leser.format(), QByteArray("bmp"));
    const QImage gelesen = leser.read();
    EXPECT_EQ(gelesen.size(), lohn->grab().size());
    // Only the beginning is compared, which leaves open whether the stored folder ends in a
    // separator.
    EXPECT_TRUE(netpay_window::lohnstartwerte().Grafikordner.startsWith(ordner.path()));
    ASSERT_FALSE(dialoge->requests().empty());
    EXPECT_EQ(dialoge->requests().back().title, QStringLiteral("Grafik speichern"));

    // Cancelled: no file.
    QFile::remove(datei);
    dialoge->cancel();
    lohn->mnugrafspei.trigger();
    EXPECT_FALSE(QFile::exists(datei));
}

// The pie chart as a picture and as a vector picture; with the banknote the
// two items are off.
TEST_F(LohnFernsteuerung, PieChartCopies) {
    lohn->mnuTorte_Click();
    // The handler is called only when the item is checked, so that the clock is off before the pie
    // chart is copied.
    if (lohn->mnuuhr.isChecked()) lohn->mnuuhr_Click();
    ASSERT_TRUE(lohn->mnuTortKop[0].isEnabled());
    EXPECT_EQ(lohn->mnuTortKop[0].text(), QStringLiteral("Tortengrafik kopieren (Bitmap)"));
    EXPECT_EQ(lohn->mnuTortKop[1].text(), QStringLiteral("Tortengrafik kopieren (Metafile)"));
    lohn->mnuTortKop[0].trigger();
    EXPECT_FALSE(platform::clipboardImage().isNull());
    lohn->mnuTortKop[1].trigger();
    // The item is labelled Metafile, but what it puts on the clipboard is SVG.
    EXPECT_TRUE(platform::clipboardSvg().contains("<svg"));
    lohn->mnuBanknote_Click();
    EXPECT_FALSE(lohn->mnuTortKop[0].isEnabled());
    EXPECT_FALSE(lohn->mnuTortKop[1].isEnabled());
}

// The two menus as the user sees them: items, keys, the hidden copy items.
TEST_F(LohnFernsteuerung, MenusAndKeys) {
    // Both menus are pointers, so they are asserted before their titles are read.
    ASSERT_NE(lohn->mnuZW, nullptr);
    ASSERT_NE(lohn->mnufern, nullptr);
    EXPECT_EQ(lohn->mnuZW->title(), QStringLiteral("&Kopieren"));
    EXPECT_EQ(lohn->mnufern->title(), QStringLiteral("&Fernsteuerung"));
    // The texts include the ampersands that mark the access keys, so moving one fails the test.
    // The hidden items are listed with their shortcuts as well, because they keep them.
    const struct {
        QAction* a;
        const char* text;
        const char* taste;
        bool sichtbar;
    } eintraege[] = {
        {&lohn->mnuFrei, "&Freibeträge übernehmen", "F5", true},
        {&lohn->mnuAbgabe, "&Abgaben übernehmen", "F6", true},
        {&lohn->mnuBeides, "&Beides übernehmen", "F7", true},
        {&lohn->mnuBR, "B&rutto und Netto", "F8", true},
        {&lohn->mnunet, "&Netto", "F9", true},
        {&lohn->mnuBW, "Brutto&wert", "Shift+F9", true},
        {&lohn->mnulohnsteu, "&Lohnsteuer", "Ctrl+F9", true},
        {&lohn->mnugrafnehm, "Fensterbild kopieren", "Ctrl+Shift+F3", true},
        {&lohn->mnugrafspei, "Fensterbild &speichern", "Ctrl+Shift+F4", true},
        {&lohn->mnuDDE, "Einfügen: &Brutto", "Shift+F1", true},
        {&lohn->mnuDDEStK, "Einfügen: &St.-Klasse", "Shift+F2", true},
        {&lohn->mnuDDEKind, "Einfügen: &Kinder", "Shift+F3", true},
        {&lohn->mnuDDELohn, "Kopieren: &Lohnsteuer", "Shift+F4", false},
        {&lohn->mnuDDESoli, "Kopieren: S&oli", "Shift+F5", false},
        {&lohn->mnuDDEKi, "Kopieren: K&irchen-St.", "Shift+F6", false},
    };
    // Inside this loop e is a row of the table and hides the engine inputs of the fixture.
    for (const auto& e : eintraege) {
        SCOPED_TRACE(e.text);
        EXPECT_EQ(e.a->text(), QString::fromUtf8(e.text));
        EXPECT_EQ(e.a->shortcut(), QKeySequence(QString::fromLatin1(e.taste))) << e.text;
        EXPECT_EQ(e.a->isVisible(), e.sichtbar) << e.text;
    }
    EXPECT_TRUE(lohn->mnuZW->actions().contains(&lohn->mnuTortKop[0]));
    EXPECT_TRUE(lohn->mnuZW->actions().contains(&lohn->mnuTortKop[1]));
}

} // namespace
} // namespace lohntest
