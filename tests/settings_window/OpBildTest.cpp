// Pictures of the seven pages at normal size and enlarged with the net-pay
// window's 1.5x view, for looking at the layout.
#include "settings_window/OpFall.h"

#include "netpay_window/Lohnstart.h"
#include "support/Testordner.h"

#include <QDir>
#include <QImage>

using namespace xvktest;
using settings_window::Op;

namespace {

void seitenAlsBild(Op& op, const QString& zusatz) {
    const QString ordner = xvktest::testdatei(QStringLiteral("xvk-op-bilder"));
    QDir().mkpath(ordner);
    for (int i = 0; i < 7; ++i) {
        op.SSTab1.setTab(i);
        const QString datei = QDir(ordner).filePath(QStringLiteral("seite%1%2.png").arg(i).arg(zusatz));
        ASSERT_TRUE(op.grabToPng(datei)) << datei.toStdString();
        const QImage bild(datei);
        EXPECT_EQ(bild.size(), op.size());
    }
}

} // namespace

TEST_F(OpFall, SiebenSeitenAlsBild) {
    jahr(124, 2);
    engine::lohneingaben().EZVariante = 1;
    seitenAlsBild(laden(), QString());
}

// With the net-pay window's 1.5x view Op's load enlarges it: window, places,
// sizes and fonts of the controls grow by half.
TEST_F(OpFall, VergroessertMitDerAnsichtDesNettofensters) {
    jahr(124, 2);
    engine::lohneingaben().EZVariante = 1;
    netpay_window::lohnanbindung().Bildschirmhoehe = [] { return 20000; };
    const Op& normal = laden();
    const int breite = normal.scaleWidth(), hoehe = normal.scaleHeight();
    const int knopfLinks = normal.Befehl1.left(), knopfBreite = normal.Befehl1.width();
    const double schrift = normal.Befehl1.fontSize();
    entladen();

    platform::form<netpay_window::Lohn>().mnuFenstergross.setChecked(true);
    Op& op = laden();
    EXPECT_NEAR(op.scaleWidth(), 1.5 * breite, 30);
    EXPECT_NEAR(op.scaleHeight(), 1.5 * hoehe, 30);
    EXPECT_NEAR(op.Befehl1.left(), 1.5 * knopfLinks, 30);
    EXPECT_NEAR(op.Befehl1.width(), 1.5 * knopfBreite, 30);
    EXPECT_NEAR(op.Befehl1.fontSize(), 1.5 * schrift, 0.6);
    seitenAlsBild(op, QStringLiteral("-gross"));
}

// Enlarged it would not fit the screen: it keeps its size.
TEST_F(OpFall, BleibtKleinWennVergroessertNichtAufDenBildschirmPasst) {
    jahr(124, 2);
    netpay_window::lohnanbindung().Bildschirmhoehe = [] { return 9000; };
    const Op& normal = laden();
    const int breite = normal.scaleWidth(), hoehe = normal.scaleHeight();
    entladen();

    platform::form<netpay_window::Lohn>().mnuFenstergross.setChecked(true);
    const Op& op = laden();
    EXPECT_EQ(op.scaleWidth(), breite);
    EXPECT_EQ(op.scaleHeight(), hoehe);
}
