// Pictures of the seven pages at normal size and enlarged with the net-pay
// window's 1.5x view, for looking at the layout.
#include "settings_window/OpFall.h"

#include "netpay_window/Lohnstart.h"
#include "support/Testordner.h"

#include <QDir>
#include <QImage>
#include <QTabBar>

#include <vector>

using namespace xvktest;
using settings_window::Op;

namespace {

QImage argb(const QImage& bild) {
    return bild.convertToFormat(QImage::Format_ARGB32);
}

// Each of the seven pages grabbed shows that page: the tab row has it as the
// current tab and looks as the row itself does, the area below the row is the
// page's own picture, and no two pages look alike.
void seitenAlsBild(Op& op, const QString& zusatz) {
    const QString ordner = xvktest::testdatei(QStringLiteral("xvk-op-bilder"));
    QDir().mkpath(ordner);
    auto* reiter = op.SSTab1.widget()->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(reiter, nullptr);
    std::vector<QImage> bilder;
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(testing::Message() << "i " << i);
        op.SSTab1.setTab(i);
        const QString datei = QDir(ordner).filePath(QStringLiteral("seite%1%2.png").arg(i).arg(zusatz));
        ASSERT_TRUE(op.grabToPng(datei)) << datei.toStdString();
        const QImage bild = argb(QImage(datei));
        ASSERT_EQ(bild.size(), op.size());
        EXPECT_EQ(reiter->currentIndex(), i);

        const QRect reihe(reiter->mapTo(&op, QPoint(0, 0)), reiter->size());
        EXPECT_EQ(bild.copy(reihe), argb(reiter->grab().toImage())) << "Reiter der Seite " << i;

        QWidget* seite = op.SSTab1.page(i);
        ASSERT_TRUE(seite->isVisibleTo(&op)) << i;
        const QRect unterDerReihe(0, reiter->height(), seite->width(), seite->height() - reiter->height());
        const QImage eigenes = argb(seite->grab().toImage()).copy(unterDerReihe);
        EXPECT_EQ(bild.copy(unterDerReihe.translated(seite->mapTo(&op, QPoint(0, 0)))), eigenes)
            << "Seite " << i;
        bilder.push_back(bild);
    }
    for (std::size_t i = 0; i < bilder.size(); ++i)
        for (std::size_t j = i + 1; j < bilder.size(); ++j)
            EXPECT_NE(bilder[i], bilder[j]) << "Seiten " << i << " und " << j;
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
