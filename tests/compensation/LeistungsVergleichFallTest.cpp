// A real case from the input window through the scenario run, then the
// benefit losses from what the results window shows.
#include "compensation/LeistungsVergleich.h"

#include "ErgebnisVorlage.h"
#include "SzenarioFall.h"
#include "analysis/Analysewerte.h"
#include "rules/Betragstexte.h"

namespace {

using compensation::leistungsvergleich;
using compensation::LeistungsVergleichBerechnen;
using platform::CCur;

class LeistungsVergleichFall : public szenariotest::SzenarioFall {
protected:
    // The captions the results window shows after the run (employee view).
    testsupport::ErgebnisVorlage ergebnisfenster() const {
        const auto& r = scenarios::szenarioergebnisse();
        testsupport::ErgebnisVorlage e;
        for (int i = 0; i < 20; ++i) {
            e.bisher[std::size_t(i)] = r.TexteBisher[std::size_t(i)];
            e.neu[std::size_t(i)] = r.TexteNeu[std::size_t(i)];
        }
        e.bisher[20] = rules::BetragFormat(r.BAVGesamtbeitrag);
        e.netto = rules::BetragFormat(r.NettoNachher - r.BAVGesamtbeitrag - r.NettoVorher);
        return e;
    }
};

TEST_F(LeistungsVergleichFall, EntgeltumwandlungVomEingabefensterBisZuDenLeistungen) {
    laden();
    szenariotest::Fall f;
    f.brutto = 3500;
    f.umwandlung = true;
    f.umwandlungBetrag = 200;
    eingeben(f);
    ASSERT_TRUE(rechnen());
    auto ergebnis = ergebnisfenster();

    // no birth date typed: the message, and the field in the results window
    dialoge->answer(platform::vbOK);
    ASSERT_TRUE(analysis::falleingaben().Geburtsdatumtext.isEmpty());
    EXPECT_FALSE(LeistungsVergleichBerechnen(ergebnis));
    EXPECT_TRUE(ergebnis.geburtsdatumSichtbar);
    ASSERT_EQ(dialoge->messages().size(), 1u);
    EXPECT_EQ(dialoge->messages()[0].text, QStringLiteral("Kein Geburtsdatum angegeben!"));

    analysis::falleingaben().Geburtsdatumtext = QStringLiteral("15.03.1984");
    ASSERT_TRUE(LeistungsVergleichBerechnen(ergebnis));
    EXPECT_FALSE(ergebnis.geburtsdatumSichtbar);
    const auto& v = leistungsvergleich();
    // the employee gives up 200 of the net; the gross conversion behind it
    // (345.88) is free of contributions up to 4 % of the pension ceiling
    // (§ 1 Abs. 1 Satz 1 Nr. 9 SvEV; 2025: 0.04 x 8 050 = 322), so the pay
    // liable to insurance drops by 322
    EXPECT_EQ(v.SVEntgeltVorher, CCur(3500));
    EXPECT_EQ(v.SVEntgeltNachher, CCur(3178));
    EXPECT_EQ(v.SVEntgeltMinderung, CCur(322));
    EXPECT_EQ(v.KVEntgeltMinderung, CCur(322));
    EXPECT_EQ(v.BAVMonatsbeitrag, scenarios::szenarioergebnisse().BAVGesamtbeitrag);
    EXPECT_GT(v.BAVMonatsbeitrag, CCur(322));
    EXPECT_EQ(v.NettoAufwand, CCur(200));
    // every benefit measured on the pay falls
    EXPECT_GT(v.ALGTagVorher, v.ALGTagNachher);
    EXPECT_EQ(v.ALGMonatVerlust, (v.ALGTagVorher - v.ALGTagNachher) * 30);
    EXPECT_GT(v.KGTagVerlust, CCur(0));
    EXPECT_GT(v.ElterngeldVorher, v.ElterngeldNachher);
    // the net rows feed the sick-pay limit and the parental benefit alike
    EXPECT_EQ(v.NettoMonatVorher, CCur(rules::BetragLesen(ergebnis.bisher[17])));
    EXPECT_EQ(v.ElternNettoNachher, CCur(rules::BetragLesen(ergebnis.neu[17])));
}

} // namespace
