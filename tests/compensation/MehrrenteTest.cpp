// The net extra pension in retirement: one rule for the compensation window
// and the net-pension window, with the health and care rates of the year.
#include "compensation/Mehrrente.h"

#include "rules/Jahrestabellen.h"

#include <gtest/gtest.h>

using compensation::MehrrenteBerechnen;
using compensation::MehrrenteEingaben;
using platform::CCur;

namespace {

struct Fall {
    const char* name;
    int jahr, monat;
    double bav, luecke;
    int index;
    int status, privat;
    float zusatz;
    int kinderlos;
    float kvSatzFall;
    double erwartet;
};

void PrintTo(const Fall& x, std::ostream* os) {
    *os << x.name;
}

// Rates: general health rate 14.6 % (§ 241 SGB V; 14.0 from July 2009 to
// 2010), special rate 0.9 from July 2005 to 2014 (§ 241a SGB V old version),
// care rate and childless surcharge (§ 55 SGB XI): 1.7/0.25 (2007),
// 1.95/0.25 (2009-2012), 2.55/0.25 (2018), 3.05/0.35 (to June 2023),
// 3.4/0.6 (from July 2023), 3.6/0.6 (2025, 2026). The pensioner bears half
// the general rate, the whole special rate, the additional rate whole to
// 2018 and half from 2019 (§ 249a SGB V) and the whole care rate (§ 59
// SGB XI); the BAV pension every rate whole (§ 248 SGB V), from 2020 health
// only above 1/20 of the reference amount (3 745 / 20 = 187.25 in 2025,
// 3 955 / 20 = 197.75 in 2026; 3 395 / 20 = 169.75 in 2023), care on the
// whole pension once it exceeds that (§ 226 Abs. 2 SGB V).
const Fall faelle[] = {
    // 281 x 0.7 = 196.7; + 20 x (7.3 + 1.25 + 3.6 + 0.6) % = 2.55;
    // - (301 - 197.75) x 17.1 % = 17.65575; - 301 x 4.2 % = 12.642
    {"2026_kinderlos", 2026, 1, 301, 20, 6, 0, 0, 2.5f, 1, 0, 168.95},
    // 220 x 0.75 = 165; + 30 x (7.3 + 1.0 + 2.55) % = 3.255;
    // - 250 x (14.6 + 1.0 + 2.55) % = 45.375
    {"2018_ganzerZusatz", 2018, 5, 250, 30, 5, 0, 0, 1.0f, 0, 0, 122.88},
    // 190 x 0.8 = 152; + 10 x (7.3 + 0.9 + 1.95 + 0.25) % = 1.04;
    // - 200 x (15.5 + 2.2) % = 35.4
    {"2012_Sonderbeitrag", 2012, 3, 200, 10, 4, 0, 0, 0, 1, 0, 117.64},
    // below the allowance: no health and no care contribution
    {"2025_unterFreigrenze", 2025, 1, 150, 0, 0, 0, 0, 2.5f, 0, 0, 150.00},
    // 190 - (190 - 187.25) x 17.1 % = 0.47025 - 190 x 3.6 % = 6.84
    {"2025_knappUeber", 2025, 1, 190, 0, 0, 0, 0, 2.5f, 0, 0, 182.69},
    // 300 - 130.25 x 16.2 % = 21.1005 - 300 x (3.05 + 0.35) % = 10.2
    {"2023_Juni", 2023, 6, 300, 0, 0, 0, 0, 1.6f, 1, 0, 268.70},
    // the same from July: care 3.4 + 0.6 = 4.0 % -> 12.0
    {"2023_Juli", 2023, 7, 300, 0, 0, 0, 0, 1.6f, 1, 0, 266.90},
    // July 2009: 100 x (14.0 + 0.9 + 1.95) % = 16.85
    {"2009_zweitesHalbjahr", 2009, 9, 100, 0, 0, 0, 0, 0, 0, 0, 83.15},
    // 2007, the insurer's rate 13.9: 90 + 10 x (6.95 + 0.9 + 1.7 + 0.25) %
    // = 0.98 - 100 x (13.9 + 0.9 + 1.7 + 0.25) % = 16.75
    {"2007_Kassensatz", 2007, 3, 100, 10, 0, 0, 0, 0, 1, 13.9f, 74.23},
    // no statutory contributions: 280 x 0.7
    {"GF_svfrei", 2026, 1, 300, 20, 6, 2, 0, 2.5f, 1, 0, 196.00},
    {"privatVersichert", 2026, 1, 300, 20, 6, 0, 1, 2.5f, 1, 0, 196.00},
};

// The year tables as the program start loads them.
class MehrrenteFaelle : public ::testing::TestWithParam<Fall> {
protected:
    void SetUp() override { rules::SVWerteLaden(); }
};

TEST_P(MehrrenteFaelle, NettoNachSteuerUndBeitraegen) {
    const Fall& f = GetParam();
    MehrrenteEingaben e;
    e.jahr = f.jahr;
    e.monat = f.monat;
    e.BAVRenteMonat = CCur(f.bav);
    e.Rentenluecke = CCur(f.luecke);
    e.GrenzsteuerIndex = static_cast<std::int16_t>(f.index);
    e.Berufsstatus = static_cast<std::int16_t>(f.status);
    e.FallPrivatKV = static_cast<std::int16_t>(f.privat);
    e.FallKVZusatz = f.zusatz;
    e.FallKinderlos = static_cast<std::int16_t>(f.kinderlos);
    e.FallKVSatz = f.kvSatzFall;
    EXPECT_EQ(MehrrenteBerechnen(e).NettoMehrrente, CCur(f.erwartet));
}

INSTANTIATE_TEST_SUITE_P(Jahre, MehrrenteFaelle, ::testing::ValuesIn(faelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Mehrrente, SatzNenntSaetzeUndFreibetrag) {
    rules::SVWerteLaden();
    MehrrenteEingaben e;
    e.jahr = 2026;
    e.BAVRenteMonat = CCur(301);
    e.Rentenluecke = CCur(20);
    e.FallKVZusatz = 2.5f;
    e.FallKinderlos = 1;
    const QString s = MehrrenteBerechnen(e).Saetze;
    EXPECT_TRUE(s.contains(QStringLiteral("Rechtslage 2026"))) << s.toStdString();
    EXPECT_TRUE(s.contains(QStringLiteral("7,3 % plus 1,25 % Zusatzbeitrag"))) << s.toStdString();
    EXPECT_TRUE(s.contains(QStringLiteral("14,6 % plus 2,5 % Zusatzbeitrag"))) << s.toStdString();
    EXPECT_TRUE(s.contains(QStringLiteral("3,6 % plus 0,6 % Zuschlag"))) << s.toStdString();
    EXPECT_TRUE(s.contains(QStringLiteral("Freibetrag von 197,75 €"))) << s.toStdString();

    // before 2020 there is no allowance to name
    e.jahr = 2018;
    e.FallKinderlos = 0;
    const QString alt = MehrrenteBerechnen(e).Saetze;
    EXPECT_FALSE(alt.contains(QStringLiteral("Freibetrag"))) << alt.toStdString();
    EXPECT_TRUE(alt.contains(QStringLiteral("7,3 % plus 2,5 % Zusatzbeitrag"))) << alt.toStdString();

    e.Berufsstatus = 2;
    EXPECT_TRUE(MehrrenteBerechnen(e).Saetze.contains(QStringLiteral("GS/GF")));
}

} // namespace
