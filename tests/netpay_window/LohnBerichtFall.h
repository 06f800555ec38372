#pragma once
// The net-pay window loaded as the analysis loads it, with a case set
// through its facade, and the report rows composed as the outputs compose them.
#include "LohnLoadFall.h"

#include "netpay_window/LohnSteuerung.h"
#include "netpay_window/Lohnbericht.h"

#include <QString>
#include <array>

namespace lohntest {

class LohnBerichtFall : public LohnGesteuert {
protected:
    // Health rate, year and month through the facade, then the gross; what
    // `vorher` sets lies in place before the gross recalculates.
    void fall(int jahr, int monat, double brutto, float kvSatz = 14.6f, float kvZusatz = 0);
    void bruttoNeu(double brutto);
    // Rows 0 to 59 after a composition for that output.
    std::array<QString, 60> zeilen(netpay_window::Berichtsziel ziel = netpay_window::Berichtsziel::Drucker);
    // Rows 53 to 58 as the outputs print them, before the body.
    std::array<QString, 60> fusszeilen();
};

} // namespace lohntest
