#include "rules/Kirchensteuer.h"

#include "RegelZustand.h"

#include <gtest/gtest.h>

using platform::CCur;
using namespace rules;

namespace {

class KirchensteuerTest : public xvktest::RegelTest {};

TEST_F(KirchensteuerTest, MinimumChurchTaxByLandAndYear) {
    struct Fall {
        int rechtskreis, land, jahr;
        float mindest;
    } faelle[] = {
        {0, 0, 101, 0.6f},  {0, 0, 102, 0.3f},  {0, 0, 114, 0.3f}, {0, 0, 115, 0},     {0, 6, 101, 0.6f},
        {0, 6, 114, 0.3f},  {0, 6, 115, 0},     {0, 4, 101, 0.6f}, {0, 4, 126, 0.3f},  {0, 5, 101, 0.3f},
        {0, 5, 102, 0.15f}, {0, 5, 126, 0.15f}, {0, 10, 92, 0.6f}, {0, 10, 126, 0.3f}, {0, 1, 101, 0},
        {0, 7, 110, 0},     {0, 2, 110, 0},     {0, 3, 110, 0},    {0, 8, 110, 0},     {0, 9, 110, 0},
        {1, 0, 101, 0},     {1, 0, 110, 0},     {1, 1, 126, 0},    {1, 2, 101, 0},     {1, 2, 102, 0.3f},
        {1, 3, 101, 0.6f},  {1, 3, 126, 0.3f},  {1, 4, 101, 0},    {1, 4, 115, 0.3f},  {1, 5, 101, 0.6f},
        {1, 5, 126, 0.3f},
    };
    for (const auto& f : faelle) {
        jahreseingaben().Rechtskreis = static_cast<std::int16_t>(f.rechtskreis);
        jahreseingaben().Landnummer = static_cast<std::int16_t>(f.land);
        jahr(f.jahr);
        steuerpauschalen().MindestKirchensteuer = -1;
        Kirchenminipassung();
        EXPECT_EQ(steuerpauschalen().MindestKirchensteuer, f.mindest)
            << f.rechtskreis << " " << f.land << " " << f.jahr;
    }
}

TEST_F(KirchensteuerTest, ShownValueOnlyForSchleswigHolstein) {
    struct Fall {
        int rechtskreis, land, jahr;
        QVariant erwartet;
    } faelle[] = {
        {0, 10, 101, QVariant(0.6)}, {0, 10, 110, QVariant(0.3)}, {0, 4, 110, QVariant(0)},
        {1, 10, 110, QVariant(0)},   {1, 3, 101, QVariant(0)},
    };
    for (const auto& f : faelle) {
        jahreseingaben().Rechtskreis = static_cast<std::int16_t>(f.rechtskreis);
        jahreseingaben().Landnummer = static_cast<std::int16_t>(f.land);
        jahr(f.jahr);
        Kirchenminipassung();
        const QVariant& w = steuerpauschalen().MiniKirWert;
        EXPECT_EQ(w.typeId(), f.erwartet.typeId()) << f.land << " " << f.jahr;
        EXPECT_EQ(w, f.erwartet) << f.land << " " << f.jahr;
    }
}

TEST_F(KirchensteuerTest, RegionOutsideBothGroupsChangesNothing) {
    jahreseingaben().Rechtskreis = 2;
    jahreseingaben().Landnummer = 0;
    steuerpauschalen().MindestKirchensteuer = 0.7f;
    steuerpauschalen().MiniKirWert = 5;
    Kirchenminipassung();
    EXPECT_EQ(steuerpauschalen().MindestKirchensteuer, 0.7f);
    EXPECT_EQ(steuerpauschalen().MiniKirWert, QVariant(5));
}

TEST_F(KirchensteuerTest, EmployeeExpenseAllowanceByYearMonthAndPension) {
    struct Fall {
        int jahr, monat, klasse;
        float bezug;
        double brutto;
        int konst;
        float erwartet;
    } faelle[] = {
        {101, 1, 1, 0, 3000, 0, 2000}, {101, 1, 1, 500, 3000, 0, 2000}, {102, 1, 1, 0, 3000, 0, 1044},
        {103, 1, 3, 0, 3000, 0, 1044}, {104, 1, 1, 0, 3000, 0, 920},    {104, 1, 1, 500, 3000, 0, 920},
        {105, 1, 1, 0, 3000, 0, 920},  {111, 1, 1, 0, 3000, 0, 920},    {112, 1, 1, 0, 3000, 0, 1000},
        {121, 1, 1, 0, 3000, 0, 1000}, {122, 5, 1, 0, 3000, 0, 1000},   {122, 6, 1, 0, 3000, 0, 1200},
        {123, 1, 1, 0, 3000, 0, 1230}, {126, 1, 5, 0, 3000, 0, 1230},   {123, 1, 1, 500, 3000, 0, 1332},
        {123, 1, 1, 500, 500, 0, 102}, {110, 1, 1, 500, 3000, 0, 1022}, {123, 1, 6, 0, 3000, 0, 0},
        {101, 1, 6, 0, 3000, 0, 0},    {123, 1, 1, 0, 3000, 1, 0},      {101, 1, 1, 0, 3000, -1, 0},
    };
    for (const auto& f : faelle) {
        jahr(f.jahr);
        monat(f.monat);
        Werbungskostensetzen(static_cast<std::int16_t>(f.klasse), f.bezug, CCur(f.brutto),
                             static_cast<std::int16_t>(f.konst));
        EXPECT_EQ(steuerpauschalen().WKPauschbetrag, f.erwartet)
            << f.jahr << "/" << f.monat << " class " << f.klasse << " " << f.bezug << " " << f.brutto;
    }
}

TEST_F(KirchensteuerTest, GrossBelowPensionKeepsThePreviousAllowance) {
    jahr(123);
    steuerpauschalen().WKPauschbetrag = 777;
    Werbungskostensetzen(1, 500, CCur(400), 0);
    EXPECT_EQ(steuerpauschalen().WKPauschbetrag, 777.0f);
    Werbungskostensetzen(1, 500, CCur(400), 1); // constant tax rate wins
    EXPECT_EQ(steuerpauschalen().WKPauschbetrag, 0.0f);
}

TEST_F(KirchensteuerTest, AllowanceIsShownAsWholeUnitMoneyText) {
    xvktest::LohnCaptions anzeige;
    setLohnRegelAnzeige(&anzeige);
    jahr(123);
    Werbungskostensetzen(1, 500, CCur(3000), 0);
    EXPECT_EQ(anzeige.werbungskosten, QStringLiteral("1332  \u20AC"));
    Werbungskostensetzen(6, 0, CCur(3000), 0);
    EXPECT_EQ(anzeige.werbungskosten, QStringLiteral("0  \u20AC"));
    jahr(101);
    Werbungskostensetzen(1, 0, CCur(3000), 0);
    EXPECT_EQ(anzeige.werbungskosten, QStringLiteral("2000 DM"));
}

// The month's cap is the rate of the annual taxable income over twelve with
// the fractions of a cent dropped, never rounded up; a cap of exactly whole
// cents keeps its last cent although the income is held in single precision
// (3 % of 25628 / 12 is 64,07 exactly, the naive float product 64,0699...).
TEST_F(KirchensteuerTest, CapIsCutToWholeCents) {
    struct Fall {
        float satz, zvE;
        double kappung;
    } const faelle[] = {
        {3, 60802, 152.00},       // 152,005
        {3, 46646, 116.61},       // 116,615
        {3, 73355, 183.38},       // 183,3875
        {3.5f, 70658.5f, 206.08}, // 206,0873
        {3, 78971, 197.42},       // 197,4275
        {3, 60800, 152.00},       // exact
        {3, 25628, 64.07},        // exact
        {3.5f, 22224, 64.82},     // exact
        {4, 20013, 66.71},        // exact
        {3.5f, 0, 0},
    };
    for (const auto& f : faelle)
        EXPECT_DOUBLE_EQ(KirchensteuerKappung(f.satz, f.zvE), f.kappung) << f.satz << " % of " << f.zvE;
}

// The cap rates of the Länder's church-tax acts (0: no cap).
TEST_F(KirchensteuerTest, CapRateOfEachLand) {
    const float west[] = {3.5f, 0, 3, 3.5f, 3, 4, 3.5f, 4, 4, 4, 3};
    const float ost[] = {3, 3, 3, 3.5f, 3.5f, 3.5f};
    for (int land = 0; land < 11; ++land)
        EXPECT_EQ(KirchensteuerDesLandes(0, std::int16_t(land), 125).KappungSatz, west[land])
            << "west " << land;
    for (int land = 0; land < 6; ++land)
        EXPECT_EQ(KirchensteuerDesLandes(1, std::int16_t(land), 125).KappungSatz, ost[land])
            << "east " << land;
}

} // namespace
