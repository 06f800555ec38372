#pragma once
// A fresh program-wide state of the year rules for every test.
#include "platform/Programmzustand.h"
#include "rules/Beitraege.h"
#include "rules/Grundwerte.h"
#include "rules/Jahrestabellen.h"
#include "rules/Kirchensteuer.h"
#include "rules/Lohnsteuer.h"
#include "rules/Rechenjahr.h"

#include <gtest/gtest.h>

namespace xvktest {

// Also between the steps of one test: every struct of the year rules.
inline void frischerRegelzustand() {
    platform::programmzustandZuruecksetzen("rules::");
    rules::setLohnRegelAnzeige(nullptr);
}

// Records what the year rules write into the net-pay window's captions.
class LohnCaptions : public rules::LohnRegelAnzeige {
public:
    int schwarz = 0;
    QString werbungskosten;
    void Bezeichnung21Schwarz() override { ++schwarz; }
    void WerbungskostenZeigen(const QString& caption) override { werbungskosten = caption; }
};

class RegelTest : public ::testing::Test {
protected:
    void SetUp() override { frischerRegelzustand(); }
    void TearDown() override { frischerRegelzustand(); }
    static void monat(int m) { rules::grundwerte().Rechenmonat = static_cast<std::int16_t>(m); }
    static void jahr(int y) { rules::grundwerte().Rechenjahr = static_cast<std::int16_t>(y); }
    static void zeit(int y, int m) {
        jahr(y);
        monat(m);
    }
};

} // namespace xvktest
