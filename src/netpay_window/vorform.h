#pragma once
// The print preview of the net-pay report: the page as a picture under two
// scroll bars, with "&Drucken" (print it, the print command does) and
// "&Schließen". Shown modally; every preview starts with a fresh window.
#include "platform/Controls.h"
#include "platform/Windows.h"
#include "platform/Zoom.h"

#include <QImage>
#include <memory>

namespace netpay_window {

class vorform : public platform::Form {
    Q_OBJECT
public:
    vorform();
    ~vorform() override;

    // The page first, so the scroll bars and buttons lie above it.
    platform::PictureBox printervor{this};
    platform::ScrollBar HScroll1{this, platform::ScrollBar::Horizontal};
    platform::CommandButton Command2{this, QStringLiteral("&Drucken")};
    platform::CommandButton Command1{this, QStringLiteral("&Schließen")};
    platform::ScrollBar VScroll1{this, platform::ScrollBar::Vertical};
    std::unique_ptr<platform::ResizeScaler> ActiveResize1;

    void formLoad() override;
    // A white page of the picture box's size, its resolution such that the
    // page's millimetres fill it.
    QImage leeresBlatt() const;
    void HScroll1_Change();
    void VScroll1_Change();
    void Command1_Click();
    void Command2_Click();

private:
    void rollbereichSetzen();
};

} // namespace netpay_window
