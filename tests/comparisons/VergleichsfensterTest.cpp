// The comparison store's collectors of the net-pay window and the second
// comparison window that shows their columns.
#include "VergleichFall.h"

#include "netpay_window/Vergleichsfenster.h"
#include "platform/Windows.h"
#include "rules/Betragstexte.h"
#include "rules/Grundwerte.h"
#include "support/Layoutpruefung.h"
#include "support/Testordner.h"

#include <QDir>

using netpay_window::Vergleichsansicht;
using netpay_window::Vergleichsfenster;

namespace vergleichtest {
namespace {

using VergleichsfensterTest = VergleichFall;

// Against the reference paid out of net: a gain carries "+", an equal net
// "0,00" without sign and a loss its own minus; the net cost is the
// contribution less the gain. DM years cut their " DM" the same way.
TEST_F(VergleichsfensterTest, RouteColumnsAgainstTheReference) {
    // 2025 gives euro texts and 2000 gives DM texts, while the expected amounts are the same in
    // both rounds.
    for (int jahr : {2025, 2000}) {
        SCOPED_TRACE(jahr);
        fall({.jahr = jahr, .brutto = 3000, .kvSatz = 14.6f, .kvZusatz = jahr > 2014 ? 2.5f : 0});
        v().Vergleichsbetrag = 100;
        auto& e = engine::lohneingaben();
        // The reference itself carries a deduction of 100, so the later columns can be made
        // better, equal or worse by changing this one input. vergl_vollmachen then stores the
        // reference in column 7.
        e.NettoBeAbzuege[1] = platform::CCur(-100);
        steuerung->rechnen();
        netpay_window::vergl_vollmachen();
        const double referenz = wert(spalten().NettoE[7]);
        // Without the deduction the net is 100 above the reference. The contribution of 100 less
        // the gain of 100 gives the net cost of 0,00 expected in column 2.
        e.NettoBeAbzuege[1] = platform::CCur(0);
        steuerung->rechnen(); // a better net: +100
        netpay_window::Datensammlung(2);
        e.NettoBeAbzuege[1] = platform::CCur(-100);
        steuerung->rechnen(); // the same net
        netpay_window::Datensammlung(3);
        // A deduction of 150 leaves the net 50 below the reference, so the net cost in column 4 is
        // 100 + 50 = 150. Each rechnen has to come before its Datensammlung, which collects the
        // figures just calculated.
        e.NettoBeAbzuege[1] = platform::CCur(-150);
        steuerung->rechnen(); // 50 less
        netpay_window::Datensammlung(4);
        e.NettoBeAbzuege[1] = platform::CCur(0);
        // The euro suffix has two blanks before the sign and the DM suffix only one; the texts are
        // compared exactly.
        const QString suffix = jahr < 2002 ? QStringLiteral(" DM") : QStringLiteral("  €");
        const auto& s = spalten();
        EXPECT_EQ(s.NettoMehr[2], QStringLiteral("+100,00") + suffix);
        EXPECT_EQ(s.Effektiv[2], QStringLiteral("0,00") + suffix);
        EXPECT_EQ(s.NettoMehr[3], QStringLiteral("0,00") + suffix);
        EXPECT_EQ(s.Effektiv[3], QStringLiteral("100,00") + suffix);
        EXPECT_EQ(s.NettoMehr[4], QStringLiteral("-50,00") + suffix);
        EXPECT_EQ(s.Effektiv[4], QStringLiteral("150,00") + suffix);
        EXPECT_EQ(s.Beitrag[4], QStringLiteral("-100,00") + suffix);
        // Column 3 was calculated anew with the reference's deduction, so its net must come back
        // to the reference and not merely show a difference of zero.
        EXPECT_NEAR(wert(s.NettoE[3]), referenz, 1e-9);
        // The window's first column shows the reference, which the store keeps in column 7.
        Vergleichsfenster& f = platform::form<Vergleichsfenster>();
        EXPECT_EQ(f.Effektiv[0].caption(), QStringLiteral("-100,00") + suffix);
        EXPECT_EQ(f.SonstigZuegli[0].caption(), QStringLiteral("-100,00") + suffix);
        EXPECT_EQ(f.NettoE[0].caption(), s.NettoE[7]);
        // The window is unloaded in each round so that the next year gets a new one, filled from
        // the new columns.
        platform::windows().unload<Vergleichsfenster>();
        platform::windows().flushUnloaded();
    }
}

// Pay rises: column k shows the gross raised by k steps.
TEST_F(VergleichsfensterTest, PayRiseColumns) {
    v().Vergleichsmodus = netpay_window::VergleichsmodusLohnerhoehung;
    v().Vergleichsbetrag = 200;
    for (int k = 0; k <= 3; ++k) {
        // Each round enters a whole new case before its column is filled; k = 3 gives 2000 + 3 *
        // 200 = 2600.
        fall({.brutto = 2000.0 + 200 * k});
        netpay_window::VergleichsspalteFuellen(k);
    }
    Vergleichsfenster& f = platform::form<Vergleichsfenster>();
    const char* stufen[] = {"0,00  €", "+200,00  €", "+400,00  €", "+600,00  €"};
    const char* brutto[] = {"2.000,00  €", "2.200,00  €", "2.400,00  €", "2.600,00  €"};
    for (int k = 0; k <= 3; ++k) {
        SCOPED_TRACE(testing::Message() << "k " << k);
        EXPECT_EQ(f.SonstigZuegli[k].caption(), QString::fromUtf8(stufen[k]));
        EXPECT_EQ(f.Effektiv[k].caption(), QString::fromUtf8(brutto[k]));
    }
    EXPECT_EQ(f.BruttoEinkommen.caption(), QStringLiteral("2.000,00  €"));
    // The last case entered was k = 3, so the net-pay window still shows the net that column 3
    // must hold.
    EXPECT_EQ(f.NettoE[3].caption(), steuerung->text(netpay_window::LohnFeld::NettoE));
}

// The LAZ layout: the LAZ column's total adds the employer's LAZ cost.
TEST_F(VergleichsfensterTest, LazColumns) {
    fall({});
    v().Vergleichsmodus = netpay_window::VergleichsmodusLAZ;
    v().Vergleichsbetrag = 150;
    // The cost is put straight into the results after the case has gone in. Column 2 then totals
    // 150 + 31.50 = 181.50, while column 3 keeps the bare 150.
    engine::lohnergebnisse().LAZKosten = 31.5;
    netpay_window::VergleichsspalteFuellen(2);
    netpay_window::VergleichsspalteFuellen(3);
    Vergleichsfenster& f = platform::form<Vergleichsfenster>();
    EXPECT_EQ(f.NettoP[2].caption(), QStringLiteral("181,50  €"));
    EXPECT_EQ(f.NettoP[3].caption(), QStringLiteral("150,00  €"));
    EXPECT_EQ(f.SonstigZuegli[3].caption(), QStringLiteral("-150,00  €"));
}

// Each layout, filled with real figures, at normal size and 1.5x: no clipped
// caption, nothing on top of each other; the pay rises hide the limits.
TEST_F(VergleichsfensterTest, EveryLayoutReadsCleanly) {
    fall({});
    v().Vergleichsbetrag = 100;
    netpay_window::vergl_vollmachen();
    // Columns 0 to 6 are collected here and the reference in column 7 comes from vergl_vollmachen,
    // so no column of the routes layout stays empty.
    for (int i = 0; i < 7; ++i)
        netpay_window::Datensammlung(i);
    for (int i = 0; i < 16; ++i)
        netpay_window::Datensammlung2(i);
    const std::pair<Vergleichsansicht, const char*> ansichten[] = {
        {Vergleichsansicht::Wege, "wege"},
        {Vergleichsansicht::Lohnerhoehung, "lohnerhoehung"},
        {Vergleichsansicht::LAZ, "laz"},
        {Vergleichsansicht::Statistik, "statistik"},
    };
    for (bool gross : {false, true}) {
        // The size is switched on the net-pay window before the comparison window is asked for,
        // and each layout gets a new window.
        lohn->mnuFenstergross.setChecked(gross);
        for (const auto& [ansicht, name] : ansichten) {
            SCOPED_TRACE(name);
            Vergleichsfenster& f = platform::form<Vergleichsfenster>();
            if (ansicht == Vergleichsansicht::Lohnerhoehung) f.Grenzung.setVisible(false);
            // Pay rises and LAZ fill their four columns under their own mode, 1 or 2. The other
            // two layouts use what was collected before the loop.
            for (int k = 0; k < 4; ++k)
                if (ansicht != Vergleichsansicht::Wege && ansicht != Vergleichsansicht::Statistik) {
                    v().Vergleichsmodus = ansicht == Vergleichsansicht::LAZ ? 2 : 1;
                    netpay_window::VergleichsspalteFuellen(k);
                }
            f.ansichtAufbauen(ansicht);
            f.showForm();
            // For the pay rises the test hid the limits itself, and building the layout must not
            // bring them back. The statistics must come up without them unaided.
            EXPECT_EQ(f.Grenzung.visible(),
                      ansicht == Vergleichsansicht::Wege || ansicht == Vergleichsansicht::LAZ);
            if (ansicht == Vergleichsansicht::Wege) {
                // With the reference in the window's first column the routes move up by one, so
                // store column 2 appears at index 3.
                EXPECT_EQ(f.Steuern[3].caption(), spalten().Steuern[2]);
                EXPECT_TRUE(f.Steuern[7].visible());
            }
            if (ansicht == Vergleichsansicht::Statistik) {
                EXPECT_TRUE(f.Kindergeld[15].visible());
                EXPECT_FALSE(f.BruttoEinkommen.visible());
            }
            EXPECT_TRUE(f.grabToPng(
                xvktest::testdatei(QStringLiteral("vergleichsfenster-%1-%2.png")
                                       .arg(QString::fromLatin1(name), gross ? "gross" : "normal"))));
            const QStringList fehler = testsupport::layoutFehler(f);
            EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('\n')).toStdString();
            f.Befehl1.click();
            // Closing by the button must really unload the window; the flush completes this before
            // isLoaded is asked, and the next layout starts afresh.
            platform::windows().flushUnloaded();
            EXPECT_FALSE(platform::windows().isLoaded<Vergleichsfenster>());
        }
    }
}

} // namespace
} // namespace vergleichtest
