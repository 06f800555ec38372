/*
 * Shows the report page in a modal preview and hands the decision to print back to the caller. The
 * constructor lays out the controls in twips and connects them; loading then fits the scroll
 * ranges and may enlarge the window by half. Scrolling shifts the page picture beneath the fixed
 * bars. Printing itself does not happen here: the print button only leaves a mark in the shared
 * Lohndatei values and hides the window.
 */
#include "netpay_window/vorform.h"

#include "netpay_window/Lohn.h"
#include "netpay_window/Lohndatei.h"
#include "netpay_window/Lohnstart.h"
#include "platform/Geometry.h"
#include "rules/Hilfsroutinen.h"

#include <QAction>

namespace netpay_window {

namespace {

// The page: 13000 x 18000 twips, about 229 x 318 mm.
constexpr int Seitenbreite = 13000;
constexpr int Seitenhoehe = 18000;
constexpr int Innenbreite = 9675;
constexpr int Innenhoehe = 7785;

bool grossesNettofenster() {
    // The loaded test comes first, so the form is fetched only when it already exists.
    return platform::windows().isLoaded<Lohn>() && platform::form<Lohn>().mnuFenstergross.isChecked();
}

int bildschirmhoehe() {
    const auto& a = lohnanbindung();
    // A height supplied through the hook takes precedence over the real screen.
    return a.Bildschirmhoehe ? a.Bildschirmhoehe() : platform::screenHeightTwips();
}

} // namespace

vorform::vorform() {
    setCaption(QStringLiteral("Druckvorschau"));
    setBorderStyle(3);
    HScroll1.move(30, 0, 5925, 285);
    HScroll1.setSmallChange(100);
    HScroll1.setLargeChange(1000);
    Command2.move(5970, 0, 1725, 285);
    Command1.move(7710, 0, 1695, 285);
    VScroll1.move(9420, 30, 255, 7755);
    VScroll1.setMin(100);
    VScroll1.setMax(14100);
    VScroll1.setSmallChange(100);
    VScroll1.setLargeChange(1000);
    VScroll1.setValue(100);
    printervor.move(0, 270, Seitenbreite, Seitenhoehe);
    printervor.setBackColor(platform::ColorWhite);
    printervor.setBorderStyle(0);
    printervor.setAutoRedraw(true);
    // Outer minus inner width is the frame's share; adding it makes the usable area come out at
    // Innenbreite whatever the frame measures.
    setWidth(width() - scaleWidth() + Innenbreite);
    setHeight(height() - scaleHeight() + Innenhoehe);

    HScroll1.onChange = [this] { HScroll1_Change(); };
    HScroll1.onScroll = [this] { HScroll1_Change(); };
    VScroll1.onChange = [this] { VScroll1_Change(); };
    VScroll1.onScroll = [this] { VScroll1_Change(); };
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    onQueryUnload = [](int&, int) {};
}

vorform::~vorform() = default;

void vorform::formLoad() {
    rules::LohnNichtOben();
    rollbereichSetzen();
    // The outer height after enlarging: the frame keeps its size and only the inside grows. With a
    // frame of 500 and an inside of 7785 that is 12177.5, which must be less than the screen
    // height.
    const double hoehe = (height() - scaleHeight()) + 1.5 * scaleHeight();
    if (hoehe < bildschirmhoehe() && grossesNettofenster()) {
        setBorderStyle(2);
        // The scaler is attached while the window still has its design size, before the two size
        // changes it has to follow.
        ActiveResize1 = std::make_unique<platform::ResizeScaler>(*this);
        ActiveResize1->setEnabled(true);
        setWidth(int(width() - scaleWidth() + 1.5 * scaleWidth()));
        setHeight(int(height() - scaleHeight() + 1.5 * scaleHeight()));
        // The enlarged page must be reachable to its foot: the scroll ranges
        // follow the enlarged sizes.
        rollbereichSetzen();
    }
    rules::FormZentrieren(*this);
}

// How far the page can be moved under the window.
void vorform::rollbereichSetzen() {
    // For the unscaled page this gives about 18000 - 7785 = 10215, replacing the constructor's
    // provisional maximum. If the page fits the window, the maximum falls back to the minimum
    // instead of going below it.
    VScroll1.setMax(std::max(VScroll1.min(), printervor.height() - scaleHeight()));
    HScroll1.setMax(std::max(HScroll1.min(), printervor.width() - scaleWidth()));
}

QImage vorform::leeresBlatt() const {
    const QSize pixel = printervor.widget()->size().expandedTo(QSize(1, 1));
    QImage blatt(pixel, QImage::Format_RGB32);
    blatt.fill(Qt::white);
    // The resolution follows from the pixel width: 867 pixels over 13000 / 1440 inches are about
    // 96 dpi, or 3781 dots per metre. An enlarged picture box therefore yields more dots, not a
    // larger page.
    const double dpi = pixel.width() / (double(Seitenbreite) / platform::TwipsPerInch);
    const int proMeter = int(dpi / 0.0254 + 0.5);
    blatt.setDotsPerMeterX(proMeter);
    blatt.setDotsPerMeterY(proMeter);
    return blatt;
}

void vorform::HScroll1_Change() {
    printervor.setLeft(-HScroll1.value());
}

void vorform::VScroll1_Change() {
    printervor.setTop(HScroll1.height() - VScroll1.value());
}

void vorform::Command1_Click() {
    unload();
}

void vorform::Command2_Click() {
    // The mark is set before hiding, because hiding ends the modal display and the caller
    // continues from there.
    lohndateiwerte().DruckenAusVorschau = 1;
    hideForm();
}

} // namespace netpay_window
