/*
 * Checks the eight one-off captions that EinmalAnzeigen writes from the employee's results, and
 * that all eight panels are hidden again when there is no payment.
 */
#include "SozialversicherungFall.h"

#include "engine/EinmalAnzeigen.h"

namespace {

using engine::EinmalAnzeigen;
using engine::einmalPanels;
using engine::lohneingaben;
using engine::lohnergebnisse;

class EinmalPanelTest : public svtest::SVTest {};

TEST_F(EinmalPanelTest, OneOffPanelsShowThePartsInFixedFormat) {
    auto& r = lohnergebnisse();
    r.EinmalLohnsteuer = 250.5f;
    r.EinmalSoli = 13.77f;
    r.EinmalKirchensteuer = 0;
    r.EinmalKVBeitrag = 85.5f;
    r.EinmalRVBeitrag = 93;
    r.EinmalAVBeitrag = 13;
    // Chosen to show the rounding to two decimals, 18,01.
    r.EinmalPVBeitrag = 18.006f;
    lohneingaben().Einmalzahlung = platform::CCur(12345.60);
    EinmalAnzeigen();
    // Decimal comma, no thousands separator, and a plus sign after the payment only.
    const char* erwartet[] = {"12345,60 +", "250,50", "13,77", "0,00", "85,50", "93,00", "13,00", "18,01"};
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(einmalPanels().Sichtbar[i]) << i;
        EXPECT_EQ(einmalPanels().Caption[i], QString::fromLatin1(erwartet[i])) << i;
        EXPECT_EQ(engine::EinmalCaption(i), QString::fromLatin1(erwartet[i])) << i;
    }

    // The single results keep their values, so hiding the panels and showing 0,00 depends on the
    // payment alone.
    lohneingaben().Einmalzahlung = platform::CCur(0);
    EinmalAnzeigen();
    for (int i = 0; i < 8; ++i) {
        EXPECT_FALSE(einmalPanels().Sichtbar[i]) << i;
        EXPECT_EQ(einmalPanels().Caption[i], QStringLiteral("0,00")) << i;
    }
}

} // namespace
