/*
 * Sends text, a bitmap and an SVG picture through the clipboard and reads each back, then checks
 * that clearing removes SVG and text. The SVG is drawn either by a paint callback or from a
 * widget.
 */
#include "platform/Clipboard.h"

#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(Clipboard, TextPictureAndVectorPicture) {
    setClipboardText(QStringLiteral("Brutto\t3.000,00  €"));
    EXPECT_EQ(clipboardText(), QStringLiteral("Brutto\t3.000,00  €"));

    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(QColor(0, 128, 128));
    setClipboardImage(image);
    const QImage back = clipboardImage();
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.size(), QSize(40, 20));
    // QColor built from a pixel value ignores alpha, so only red, green and blue are compared.
    EXPECT_EQ(QColor(back.pixel(5, 5)), QColor(0, 128, 128));

    const QByteArray svg = renderSvg(QSize(200, 100), [](QPainter& p) {
        p.drawRect(10, 10, 50, 30);
        p.drawText(20, 80, QStringLiteral("Nettolohn"));
    });
    EXPECT_TRUE(svg.contains("<svg"));
    EXPECT_TRUE(svg.contains("Nettolohn"));
    setClipboardSvg(svg);
    EXPECT_EQ(clipboardSvg(), svg);

    clearClipboard();
    EXPECT_TRUE(clipboardSvg().isEmpty());
    EXPECT_TRUE(clipboardText().isEmpty());
}

TEST(Clipboard, WidgetAsVectorPicture) {
    QWidget w;
    w.resize(120, 80);
    const QByteArray svg = renderWidgetSvg(&w);
    EXPECT_TRUE(svg.contains("<svg"));
    // 120 is the width given to resize.
    EXPECT_TRUE(svg.contains("120"));
    EXPECT_TRUE(renderWidgetSvg(nullptr).isEmpty());
}

} // namespace
