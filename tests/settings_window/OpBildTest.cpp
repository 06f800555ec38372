// Pictures of the seven pages at normal size, for looking at the layout.
#include "settings_window/OpFall.h"

#include <QDir>
#include <QImage>

using namespace xvktest;
using settings_window::Op;

TEST_F(OpFall, SiebenSeitenAlsBild) {
    jahr(124, 2);
    engine::lohneingaben().EZVariante = 1;
    Op& op = laden();
    const QString ordner = QDir::temp().filePath(QStringLiteral("xvk-op-bilder"));
    QDir().mkpath(ordner);
    for (int i = 0; i < 7; ++i) {
        op.SSTab1.setTab(i);
        const QString datei = QDir(ordner).filePath(QStringLiteral("seite%1.png").arg(i));
        ASSERT_TRUE(op.grabToPng(datei)) << datei.toStdString();
        const QImage bild(datei);
        EXPECT_EQ(bild.size(), op.size());
    }
}
