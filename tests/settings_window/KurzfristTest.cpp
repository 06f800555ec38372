// Short-term employment ticked in the settings window: every later
// recalculation of the net-pay window taxes the pay at the flat 25 % and
// withholds no wage tax (§ 40a Abs. 1 EStG).
#include "settings_window/OpFall.h"

#include "platform/UserInput.h"

using namespace xvktest;
using settings_window::Op;

TEST_F(OpFall, KurzfristigeBeschaeftigungPauschal25ProzentOhneLohnsteuer) {
    netpay_window::Lohn& l = settings_window::lohn();
    l.GeldEingabe.setValue(1500);
    // without short-term employment, class I pays wage tax on 1 500 €
    ASSERT_GT(engine::lohnergebnisse().LohnsteuerWert, 0.0);

    Op& op = laden();
    xvktest::mouseClick(op.Kurzfrist.widget());
    ASSERT_EQ(op.Kurzfrist.value(), 1);
    op.Befehl1.click(); // "&Schließen"
    platform::windows().flushUnloaded();
    ASSERT_FALSE(geladen());

    l.GeldEingabe.setValue(1400);
    l.GeldEingabe.setValue(1500);
    const auto& r = engine::lohnergebnisse();
    EXPECT_EQ(rules::jahresparameter().Pauschsteuersatz, 25);
    EXPECT_EQ(r.LohnsteuerWert, 0.0);
    EXPECT_EQ(l.Steuern.caption(), QStringLiteral("0,00  €"));
    EXPECT_EQ(r.SoliBetrag, 0.0);
    // the employer's flat tax: 25 % of 1 500 €, with the surcharge and the
    // flat church tax on it
    const double kist = engine::lohneingaben().PauschKiStSatz;
    ASSERT_FLOAT_EQ(rules::jahresparameter().SoliSatz, 5.5f);
    EXPECT_NEAR(r.AGPauschalsteuer, 375 * (1 + 0.055 + kist / 100), 0.005);
    // no contributions either: the net pay is the gross
    EXPECT_EQ(l.NettoE.caption(), QStringLiteral("1.500,00  €"));
}
