// The analogue clock of the net-pay window, redrawn every second.
#include "netpay_window/Lohn.h"

#include "platform/Numbers.h"

#include <QTime>
#include <algorithm>
#include <cmath>

namespace netpay_window {

void Lohn::Zeit_Timer() {
    HG.cls();
    ZifferblattZeichnen();
    const QTime jetzt = QTime::currentTime();
    UhrStellen(jetzt.hour(), jetzt.minute(), jetzt.second());
    DigZeit.setCaption(jetzt.toString(QStringLiteral("hh:mm:ss")));
}

void Lohn::UhrStellen(int stunde, int minute, int sekunde) {
    constexpr double pi = 3.14159;
    // The hour hand moves in five-minute steps.
    const double winkel[3] = {
        (30.0 * (stunde + platform::Int(minute / 5.0) * 5.0 / 60.0) - 90.0) * pi / 180.0,
        (6.0 * minute - 90.0) * pi / 180.0,
        (6.0 * sekunde - 90.0) * pi / 180.0,
    };
    const double cx = HG.scaleWidth() / 2.0;
    const double cy = HG.scaleHeight() / 2.0;
    const double r = std::min(cx, cy);
    const double laenge[3] = {3.0 * r / 5.0, 85.0 * r / 100.0, r};
    for (int i = 0; i <= 2; ++i)
        LINIE[i].setPoints(int(std::lround(cx)), int(std::lround(cy)),
                           int(std::lround(cx + laenge[i] * std::cos(winkel[i]))),
                           int(std::lround(cy + laenge[i] * std::sin(winkel[i]))));
}

void Lohn::ZifferblattZeichnen() {
    constexpr double pi = 3.1415;
    const double cx = HG.scaleWidth() / 2.0;
    const double cy = HG.scaleHeight() / 2.0;
    const double r = std::min(cx, cy);
    for (int i = 0; i <= 59; ++i) {
        const double w = (6.0 * i - 90.0) * pi / 180.0;
        double k = 0.95;
        int breite = 1;
        if (i % 5 == 0) k = 0.85;
        if (i % 15 == 0) {
            k = 0.9;
            breite = 4;
        }
        HG.setDrawWidth(breite);
        HG.line(cx + k * r * std::cos(w), cy + k * r * std::sin(w), cx + r * std::cos(w),
                cy + r * std::sin(w));
    }
    HG.setDrawWidth(1);
}

} // namespace netpay_window
