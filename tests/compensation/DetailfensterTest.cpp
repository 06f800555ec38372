// The five explanation windows of the compensation window: the rows they
// show from the benefit-loss record, their year texts, closing, and how they
// look at normal size and enlarged.
#include "compensation/Detailfenster.h"
#include "compensation/ALGZeigfenster.h"
#include "compensation/ElternFst.h"
#include "compensation/Kapitalfenster.h"
#include "compensation/KrankenFenster.h"
#include "compensation/LeistungsVergleich.h"
#include "compensation/RentenFenster.h"

#include "Leistungsfall.h"
#include "analysis/Analysewerte.h"
#include "analysis/Rahmenfenster.h"
#include "rules/Betragstexte.h"
#include "rules/Grundwerte.h"
#include "rules/Jahrestabellen.h"
#include "rules/Rechenjahr.h"
#include "support/Layoutpruefung.h"
#include "support/Testordner.h"

#include <QApplication>
#include <QDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace compensation;
using rules::BetragFormat;

// Fixture for the window tests. A test first fills the benefit-loss record with fall(), then opens
// windows with zeigen(); the windows take their size from `ansicht` and are centred over `ueber`.
class Detailfenster : public ::testing::Test {
protected:
    void SetUp() override {
        // The lambda reads the member when it is called, so a test changes the size by setting
        // `ansicht` before it opens a window.
        analysis::rahmenanbindung().Ansicht = [this] { return ansicht; };
        // Puts the opener's centre at 3000 + 9000 / 2 = 7500 and 2000 + 7000 / 2 = 5500, the point
        // the centring check expects.
        ueber.move(3000, 2000, 9000, 7000);
    }
    void TearDown() override {
        // The hook set in zeigen() refers to that function's local variables, so it must not stay
        // installed after the test.
        platform::setModalHook(nullptr);
        platform::windows().flushUnloaded();
    }
    // A case of the year through the benefit-loss step.
    void fall(int jahr, float kinderFB, double sv0, double netto0, double sv3, double netto3) {
        // Year and child allowance are shared state and are set before the calculation; they stay
        // in force for the windows opened afterwards.
        testsupport::leistungsjahr(jahr);
        analysis::falleingaben().FallKinderFB = kinderFB;
        testsupport::ErgebnisVorlage e;
        testsupport::leistungszeilen(e, sv0, netto0, sv3, netto3, 200, -90);
        // The assertion leaves only this helper, not the calling test, and requires the helper to
        // return void.
        ASSERT_TRUE(LeistungsVergleichBerechnen(e));
    }
    // Shows a window through its entry point; `pruefen` sees it while it is
    // shown, then its close button is clicked.
    template <class W>
    void zeigen(void (*zeigenFunktion)(platform::Form&), const std::function<void(W&)>& pruefen) {
        // Counts the hook's calls. Without it a window that never appeared would pass, because
        // none of the checks in `pruefen` would have run.
        int gezeigt = 0;
        platform::setModalHook([&](platform::Form& f) {
            ++gezeigt;
            auto* w = dynamic_cast<W*>(&f);
            ASSERT_NE(w, nullptr);
            // Lets pending layout and paint events finish before the checks measure or read the
            // window.
            QApplication::processEvents();
            pruefen(*w);
            w->schliessenKnopf().click();
        });
        // The hook runs inside this call, which is why it may capture the locals by reference.
        zeigenFunktion(ueber);
        platform::windows().flushUnloaded();
        EXPECT_EQ(gezeigt, 1);
        EXPECT_FALSE(platform::windows().isLoaded<W>());
    }

    analysis::Fensteransicht ansicht;
    platform::Form ueber;
};

TEST_F(Detailfenster, ArbeitslosengeldZeilenAusDemDatensatz) {
    fall(2026, 1, 3200, 2100, 3000, 2050);
    // The 2018 half below reads its values through this same reference, which relies on the
    // accessor handing out the one shared record that fall() refills, not a copy.
    const auto& v = leistungsvergleich();
    zeigen<ALGZeigfenster>(ALGZeigfensterZeigen, [&](ALGZeigfenster& w) {
        EXPECT_EQ(w.caption(), QStringLiteral("Arbeitslosengeld I"));
        // centred over the window that opened it
        EXPECT_NEAR(w.left() + w.width() / 2, ueber.left() + ueber.width() / 2, 30);
        EXPECT_NEAR(w.top() + w.height() / 2, ueber.top() + ueber.height() / 2, 30);
        EXPECT_EQ(w.zeilen()[2].caption(), QStringLiteral("SV-Pauschale 20%"));
        // The rate follows the child allowance passed to fall(): 1 gives 67%, 0 in the second half
        // gives 60%.
        EXPECT_EQ(w.zeilen()[6].caption(), QStringLiteral("davon  67% (mit Kindern)"));
        EXPECT_EQ(w.vorher()[0].caption(), BetragFormat(v.SVEntgeltVorher));
        EXPECT_EQ(w.nachher()[0].caption(), BetragFormat(v.SVEntgeltNachher));
        EXPECT_EQ(w.vorher()[1].caption(), BetragFormat(v.ALGBemessungVorher));
        // This row is derived here from the assessment amount with the rate named in the caption:
        // a base of 3 000 would show 600 at 20% and 630 at 21%.
        EXPECT_EQ(w.vorher()[2].caption(), BetragFormat(0.2 * v.ALGBemessungVorher.toDouble()));
        EXPECT_EQ(w.vorher()[3].caption(), BetragFormat(v.ALGLohnsteuerVorher));
        EXPECT_EQ(w.nachher()[5].caption(), BetragFormat(v.ALGLeistungsentgeltNachher));
        EXPECT_EQ(w.vorher()[6].caption(), BetragFormat(v.ALGTagVorher));
        // the month is exactly 30 days, cents included
        EXPECT_EQ(w.vorher()[7].caption(), BetragFormat(v.ALGTagVorher * 30));
        EXPECT_EQ(w.nachher()[7].caption(), BetragFormat(v.ALGTagNachher * 30));
    });

    // The amounts are those of the first case, so the changed captions come from the year and the
    // child allowance alone.
    fall(2018, 0, 3200, 2100, 3000, 2050);
    zeigen<ALGZeigfenster>(ALGZeigfensterZeigen, [&](ALGZeigfenster& w) {
        EXPECT_EQ(w.zeilen()[2].caption(), QStringLiteral("SV-Pauschale 21%"));
        EXPECT_EQ(w.zeilen()[6].caption(), QStringLiteral("davon  60% (ohne Kinder)"));
        EXPECT_EQ(w.vorher()[2].caption(), BetragFormat(0.21 * v.ALGBemessungVorher.toDouble()));
    });
}

TEST_F(Detailfenster, KrankengeldZeilenUndMonat) {
    fall(2025, 0, 3100, 2050, 2900, 1990);
    const auto& v = leistungsvergleich();
    zeigen<KrankenFenster>(KrankenFensterZeigen, [&](KrankenFenster& w) {
        EXPECT_EQ(w.caption(), QStringLiteral("Krankengeld"));
        // The order is that of the window's rows, since the loop compares by index. The ninth
        // value, the month, is computed here as 30 daily payments.
        const platform::Currency vorher[] = {
            v.KVEntgeltVorher,   v.KG70ProzentVorher, v.KG90ProzentVorher,
            v.KGBruttoTagVorher, v.KGRVAbzugVorher,   v.KGAVAbzugVorher,
            v.KGPVAbzugVorher,   v.KGZahlTagVorher,   v.KGZahlTagVorher * 30};
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(w.vorher()[i].caption(), BetragFormat(vorher[i])) << i;
        EXPECT_EQ(w.nachher()[8].caption(), BetragFormat(v.KGZahlTagNachher * 30));
        EXPECT_EQ(w.Krankenzeiger.caption(), QStringLiteral("&Schließen"));
    });
}

// One year with its expected captions. `textB` selects two things together: whether the note
// begins with "Näherungsweise", and whether the rate before is 65 % or 67 %.
struct ElternJahr {
    int jahr;
    const char* abzug;
    const char* grenze;
    bool textB;
};

TEST_F(Detailfenster, ElterngeldTexteNachJahr) {
    // the allowance shown with the year's lump sum (920 / 12 to 2012, 1 000 /
    // 12 from 2013, 1 230 / 12 for births from 2024), the limit of the year
    const ElternJahr jahre[] = {
        {2010, "abzüglich 76,67 € (WK-Pauschale)", "und Begrenzung auf max. 2700 €", false},
        {2012, "abzüglich 76,67 € (WK-Pauschale)", "und Begrenzung auf max. 2769,23 €", true},
        {2013, "abzüglich 83,33 € (WK-Pauschale)", "und Begrenzung auf max. 2769,23 €", true},
        {2024, "abzüglich 102,50 € (WK-Pauschale)", "und Begrenzung auf max. 2769,23 €", true},
    };
    for (const auto& j : jahre) {
        SCOPED_TRACE(j.jahr);
        // nets 3 000 (65 % from 2011, 67 % before) and 300 (raised to 100 %)
        fall(j.jahr, 0, 3000, 3000, 1000, 300);
        const auto& v = leistungsvergleich();
        zeigen<ElternFst>(ElternFstZeigen, [&](ElternFst& w) {
            EXPECT_EQ(w.zeilen()[1].caption(), QString::fromUtf8(j.abzug));
            EXPECT_EQ(w.zeilen()[2].caption(), QString::fromUtf8(j.grenze));
            // Comparing with the flag checks both directions: in 2010 the note must not begin with
            // this word.
            EXPECT_EQ(w.Label5.caption().startsWith(QStringLiteral("Näherungsweise")), j.textB);
            EXPECT_EQ(w.vorher()[0].caption(), BetragFormat(v.ElternNettoVorher));
            EXPECT_EQ(w.vorher()[1].caption(), BetragFormat(v.ElternBasisVorher));
            EXPECT_EQ(w.vorher()[2].caption(), j.textB ? QStringLiteral("65,0 %") : QStringLiteral("67,0 %"));
            EXPECT_EQ(w.nachher()[2].caption(), QStringLiteral("100,0 %"));
            EXPECT_EQ(w.nachher()[3].caption(), BetragFormat(v.ElterngeldNachher));
        });
    }
}

TEST(Ersatzrate, ZweiStellenUndEineNachkommastelle) {
    EXPECT_EQ(ErsatzrateText(0.65f), QStringLiteral("65,0 %"));
    EXPECT_EQ(ErsatzrateText(0.761f), QStringLiteral("76,1 %"));
    EXPECT_EQ(ErsatzrateText(1.0f), QStringLiteral("100,0 %"));
    EXPECT_EQ(ErsatzrateText(0.05f), QStringLiteral("05,0 %"));
}

struct Ansicht {
    const char* name;
    bool gross;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of its
// type; failures then print the name instead of raw bytes.
void PrintTo(const Ansicht& x, std::ostream* os) {
    *os << x.name;
}

// Detailfenster already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class DetailfensterAnsicht : public Detailfenster, public ::testing::WithParamInterface<Ansicht> {};

// Each window shown at normal size and enlarged by (1 + 5) / 4: no caption
// clipped, no controls over each other; the pictures go to the temp folder.
TEST_P(DetailfensterAnsicht, KeineAbgeschnittenenTexte) {
    const Ansicht a = GetParam();
    // Must be set before the first window opens. The zoom step is 1 in both runs, yet the normal
    // run expects factor 1, so the step counts only when this flag is -1.
    ansicht.Fenstergross = a.gross ? -1 : 0;
    ansicht.Zoomstufe = 1;
    fall(2026, 1, 5500, 3300, 5200, 3150);
    const auto pruefen = [&](platform::Form& f, const char* name, int hoehe) {
        f.showForm();
        QApplication::processEvents();
        // the outer size of the design (the frame may add a few pixels),
        // enlarged the inner area by 1.5
        const double faktor = a.gross ? 1.5 : 1.0;
        // Outer size minus inner size gives the frame, which is not enlarged. With a frame of 120,
        // the inner width should be 6300 at normal size and 9450 enlarged; the tolerance is 120 or
        // 180.
        const int rahmenB = f.width() - f.scaleWidth(), rahmenH = f.height() - f.scaleHeight();
        EXPECT_NEAR(f.scaleWidth(), faktor * (6420 - rahmenB), 8 * 15 * faktor) << name;
        EXPECT_NEAR(f.scaleHeight(), faktor * (hoehe - rahmenH), 8 * 15 * faktor) << name;
        // Window name and size both go into the file name, so the two runs don't overwrite each
        // other's pictures.
        EXPECT_TRUE(f.grabToPng(xvktest::testdatei(
            QStringLiteral("%1-%2.png").arg(QString::fromLatin1(name), a.gross ? "gross" : "normal"))));
        const QStringList fehler = testsupport::layoutFehler(f);
        EXPECT_TRUE(fehler.isEmpty()) << name << ": " << fehler.join(QLatin1Char('\n')).toStdString();
    };
    zeigen<ALGZeigfenster>(ALGZeigfensterZeigen, [&](auto& w) { pruefen(w, "ALGZeigfenster", 5895); });
    zeigen<KrankenFenster>(KrankenFensterZeigen, [&](auto& w) { pruefen(w, "KrankenFenster", 5895); });
    zeigen<ElternFst>(ElternFstZeigen, [&](auto& w) { pruefen(w, "ElternFst", 5460); });
    zeigen<Kapitalfenster>(KapitalfensterZeigen, [&](auto& w) {
        pruefen(w, "Kapitalfenster", 4860);
        // the formula is drawn: dark strokes on the white ground
        const QImage bild = w.Picture1.picture().toImage();
        // Gray runs from 0 for black to 255 for white. Counting pixels below 100 makes an empty
        // picture fail, without fixing the exact look of the strokes.
        int dunkel = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                if (qGray(bild.pixel(x, y)) < 100) ++dunkel;
        EXPECT_GT(dunkel, 50);
    });
    zeigen<RentenFenster>(RentenFensterZeigen, [&](auto& w) { pruefen(w, "RentenFenster", 3690); });
}

// The names become part of the test names, so they must be unique and contain only ASCII letters,
// digits or underscores, hence "Vergroessert" without an umlaut.
INSTANTIATE_TEST_SUITE_P(Groessen, DetailfensterAnsicht,
                         ::testing::Values(Ansicht{"Normal", false}, Ansicht{"Vergroessert", true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
