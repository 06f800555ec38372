#pragma once
// A month's case for the net-pay engine, set up the way the net-pay window's
// handlers would store it, on a hidden net-pay window.
#include "engine/Lohnwerte.h"
#include "netpay_window/Lohn.h"
#include "support/Rechenwerte.h"

#include <QString>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace enginetest {

struct Fall {
    int jahr = 2025; // four digits
    int monat = 1;
    int klasse = 1;
    double brutto = 3000;
    float kinder = 0;       // child allowances
    bool kinderlos = false; // childless care surcharge
    float kvZusatz = 2.5f;  // additional health rate
    float kirche = 0;       // church-tax rate, 0 = none
    int rechtskreis = 0;
    int land = 7; // Nordrhein-Westfalen
};

class LohnFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Stores the case and recalculates.
    void rechne(const Fall& fall);
    // Stores the case without recalculating (for tests that change more).
    void setze(const Fall& fall);

    // A result caption read back as the other windows read it.
    static double betrag(const QString& caption);

    std::unique_ptr<netpay_window::Lohn> lohn;
};

} // namespace enginetest
