// Health and care insurance, year and Land: the subsidies and totals of a
// voluntarily or privately insured employee by year, the care codes of 2023
// and 2024, the additional-rate limit, the church-tax and chamber-levy
// settings of the Länder, the Sachsen care split and the refused years.
#include "VerdienstFall.h"

#include "analysis/Analysewerte.h"
#include "engine/Lohnwerte.h"
#include "platform/Dialoge.h"
#include "platform/Numbers.h"
#include "rules/Beitraege.h"
#include "rules/Grundwerte.h"
#include "rules/Jahrestabellen.h"
#include "rules/Kirchensteuer.h"
#include "rules/Rechenjahr.h"

#include <QRegularExpression>
#include <functional>

namespace eingabetest {
namespace {

using analysis::falleingaben;
using platform::CCur;
using platform::vbOK;

// The wage passed in is the health ceiling of the loaded year, so the result is the highest share
// possible in that year. The sums in the tests work out on the basis that half of the rate is
// taken: to expect a share of 8.2 %, a caller passes 16.4. The parameters are read at call time,
// so the year must be loaded first.
double anteil(float grenze, float satz) {
    return rules::SVBeitragsanteil(platform::CCur(double(rules::jahresparameter().BBGKranken)), grenze, satz);
}

struct KVJahr {
    const char* name;
    int jahr;
    // Additional rate in percent typed into the window; 0 leaves the field as loading filled it.
    float zusatz;
    float satzGesamt; // rate of the total
    float satzAnteil; // rate of the employer subsidy
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const KVJahr& x, std::ostream* os) {
    *os << x.name;
}

// Joins the window fixture with the parameter interface, so that a TEST_P body can use both the
// fixture's members and GetParam().
class VerdienstKVJahr : public VerdienstFall, public ::testing::WithParamInterface<KVJahr> {};

TEST_P(VerdienstKVJahr, TotalAndSubsidyUseTheRatesOfTheYear) {
    const KVJahr k = GetParam();
    // The date has to be set before loading, because the window takes its year from it.
    heute = QDate(k.jahr, 3, 1);
    auto& fenster = laden();
    if (k.zusatz > 0) fenster.ZusKVCmb.setText(platform::str(k.zusatz));
    const auto& b = rules::beitragswerte();
    const float bbg = rules::jahresparameter().BBGKranken;
    // The ceiling serves as both wage and limit here. For 2018 the subsidy is half of 14.6, thus
    // 7.3 %, and the member's remainder is half of 2 * 15.6 - 14.6 = 16.6, thus 8.3 %; together
    // they give the total of 15.6 %.
    EXPECT_EQ(b.KVErstattung, CCur(anteil(bbg, k.satzAnteil)));
    // the member's share is what the subsidy leaves of the total, rounded once
    EXPECT_EQ(b.FreiKVBeitrag,
              CCur(anteil(bbg, k.satzAnteil)) + CCur(anteil(bbg, 2 * k.satzGesamt - k.satzAnteil)));
    // The fields must show the same amounts as the rules hold, so a window that was not refreshed
    // after the calculation fails here.
    EXPECT_EQ(fenster.Erstatt.text(), platform::formatStandard(b.KVErstattung.toDouble()));
    EXPECT_EQ(fenster.FreiBeitrag.text(), platform::formatStandard(b.FreiKVBeitrag.toDouble()));
}

// The years stand for three ways of sharing. In 2014 the member alone bears the 0.9 above 14.6, in
// 2018 the member alone bears the additional rate, and from 2019 it is halved, so both rates are
// 15.6. The lambda turns the names into test suffixes, which must be unique and may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Jahre, VerdienstKVJahr,
                         ::testing::Values(KVJahr{"J2014", 2014, 0, 15.5f, 14.6f},
                                           KVJahr{"J2018", 2018, 1.0f, 15.6f, 14.6f},
                                           KVJahr{"J2019", 2019, 1.0f, 15.6f, 15.6f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Check4 switches between typed amounts (1) and computed ones (0). Switching to typed keeps the
// computed amount as the starting text; switching back discards what was typed.
TEST_F(VerdienstGeladen, TypedAmountsStayAndComputedOnesComeBack) {
    const QString kv = v->FreiBeitrag.text();
    v->Check4.setValue(1);
    EXPECT_EQ(falleingaben().ZuschussAuto, 0);
    EXPECT_EQ(falleingaben().FallKVArt, 0);
    EXPECT_TRUE(v->FreiBeitrag.enabled());
    EXPECT_TRUE(v->Check5.enabled());
    EXPECT_TRUE(v->privatchk.visible());
    EXPECT_EQ(v->FreiBeitrag.text(), kv);
    // Both a changed option and a changed amount are set up, so that the return to computed
    // amounts has something to undo: Check5 must fall back to 0 and the 700,00 must give way to
    // the amount noted at the start.
    v->Check5.setValue(1);
    v->FreiBeitrag.setText(QStringLiteral("700,00"));
    v->Check4.setValue(0);
    EXPECT_EQ(falleingaben().ZuschussAuto, 1);
    EXPECT_EQ(falleingaben().FallKVArt, 3);
    EXPECT_EQ(v->FreiBeitrag.text(), kv);
    EXPECT_FALSE(v->FreiBeitrag.enabled());
    EXPECT_EQ(v->Check5.value(), 0);
    EXPECT_FALSE(v->Check5.enabled());
    EXPECT_EQ(falleingaben().IndividuellImmer, 0);
    EXPECT_FALSE(v->privatchk.visible());
}

// Not even on the additional rate, which a new case has from its year.
TEST_F(VerdienstGeladen, DirectorFreeOfSocialInsuranceGetsNoSubsidies) {
    // Guards the premise: with an additional rate of 0 the zeros below would not show that the
    // rate is ignored for this status.
    ASSERT_GT(falleingaben().FallKVZusatz, 0);
    v->StatusCash.setListIndex(2);
    v->Check4.setValue(0); // computed again
    const auto& b = rules::beitragswerte();
    EXPECT_EQ(b.KVErstattung, CCur(0));
    EXPECT_EQ(b.FreiKVBeitrag, CCur(0));
    EXPECT_EQ(b.PVErstattung, CCur(0));
    EXPECT_EQ(b.FreiPVBeitrag, CCur(0));
}

// The limit is inclusive: 6 is accepted, 6,1 is not. A refused rate is not cut down to 6 but reset
// to 0, in the field and in the case alike, and text that is no number also ends as 0.
TEST_F(VerdienstGeladen, AdditionalRateUpToSix) {
    v->ZusKVCmb.setText(QStringLiteral("6"));
    EXPECT_FLOAT_EQ(falleingaben().FallKVZusatz, 6);
    // The answer is queued before the text is set, since the message box comes up inside setText.
    dialoge->answer(vbOK);
    v->ZusKVCmb.setText(QStringLiteral("6,1"));
    // ASSERT rather than EXPECT, because the next line reads the first message and must not run on
    // an empty list.
    ASSERT_EQ(dialoge->messages().size(), 1u);
    EXPECT_EQ(dialoge->messages()[0].text, QStringLiteral("Zusatzbeitrag über 6% wird nicht akzeptiert!"));
    EXPECT_EQ(v->ZusKVCmb.text(), QStringLiteral("0"));
    EXPECT_FLOAT_EQ(falleingaben().FallKVZusatz, 0);
    v->ZusKVCmb.setText(QStringLiteral("viel"));
    EXPECT_EQ(v->ZusKVCmb.text(), QStringLiteral("0"));
}

TEST_F(VerdienstFall, SachsenShiftsTheCareSplitWithinTheTotal) {
    heute = QDate(2021, 5, 1);
    // Neuland picks the group of Länder and Land the index within it; 1 and 3 together are
    // Sachsen. The settings must be in place before loading, which reads them.
    einstellungen(QStringLiteral("[Starteinstellungen]\nNeuland=1\nLand=3\n"));
    laden();
    const auto& b = rules::beitragswerte();
    const auto& p = rules::jahresparameter();
    EXPECT_EQ(falleingaben().PVSachsen, 2);
    EXPECT_EQ(b.PVAufteilung, 2);
    EXPECT_FLOAT_EQ(p.PVSatz, 3.05f);
    // The split moves one point of the full rate from employer to member: half of 2.05 is 1.025 %
    // for the subsidy, half of 4.05 is 2.025 % for the member, and the total stays at 3.05 %.
    EXPECT_EQ(b.PVErstattung, CCur(anteil(p.BBGKranken, 3.05f - 1)));
    EXPECT_EQ(b.FreiPVBeitrag, b.PVErstattung + CCur(anteil(p.BBGPflege, 1 + 3.05f)));
}

TEST_F(VerdienstFall, CareCodesFromJuly2023) {
    heute = QDate(2023, 9, 1);
    auto& fenster = laden();
    // A reference to the shared case inputs, so the later checks see the values after each change
    // in the window.
    auto& f = falleingaben();
    EXPECT_TRUE(fenster.PflegeKinderCmb.visible());
    fenster.PflegeKinderCmb.setText(QStringLiteral("3"));
    // The code is the number of children plus one, which leaves 0 for childless: 3 children give
    // 4, and the 5 that a typed 9 is cut down to gives 6. The discount is 0.25 for each child from
    // the second to the fifth, so three children give 2 * 0.25 = 0.5.
    EXPECT_EQ(f.FallPVKinderCode, 4);
    EXPECT_EQ(f.PVKinderVorgabe, 3);
    EXPECT_FLOAT_EQ(rules::beitragswerte().PVZuschlag, -0.5f);
    EXPECT_EQ(fenster.PVP.caption(), QStringLiteral("-0,5% Pflegevers.-AN"));
    fenster.PflegeKinderCmb.setText(QStringLiteral("9"));
    EXPECT_EQ(fenster.PflegeKinderCmb.text(), QStringLiteral("5"));
    EXPECT_EQ(f.FallPVKinderCode, 6);
    // Childless: the combo goes, the surcharge comes.
    fenster.PVP.setValue(1);
    EXPECT_EQ(f.FallPVKinderCode, 0);
    EXPECT_FALSE(fenster.PflegeKinderCmb.visible());
    EXPECT_EQ(fenster.PflegeKinderCmb.text(), QStringLiteral("0"));
    EXPECT_EQ(fenster.PVP.caption(), QStringLiteral("+0,6% Pflegevers.-AN"));
    // The first half of 2023 knows only the childless surcharge.
    fenster.PVP.setValue(0);
    // Month indexes start at 0, so 2 is March. The year stays 2023; the month alone must bring
    // back the older rule.
    fenster.MonatCombo.setListIndex(2);
    EXPECT_FALSE(fenster.PflegeKinderCmb.visible());
    EXPECT_EQ(fenster.PVP.caption(), QStringLiteral("+0,35% Pflegevers.-AN"));
    EXPECT_FLOAT_EQ(f.PVKinderlosSatz, 0.35f);
}

// Every text of the window, as the user reads it.
QStringList texteDesFensters(platform::Form& fenster) {
    QStringList t;
    for (platform::Control* c : fenster.controls()) {
        if (!c->visible()) continue;
        // Separate tests instead of an else chain: a control that matches two types adds its text
        // twice, which does no harm, as the caller looks at each string by itself.
        if (auto* x = dynamic_cast<platform::Label*>(c)) t << x->caption();
        if (auto* x = dynamic_cast<platform::CheckBox*>(c)) t << x->caption();
        if (auto* x = dynamic_cast<platform::OptionButton*>(c)) t << x->caption();
        if (auto* x = dynamic_cast<platform::CommandButton*>(c)) t << x->caption();
        if (auto* x = dynamic_cast<platform::Frame*>(c)) t << x->caption();
        if (auto* x = dynamic_cast<platform::Panel3D*>(c)) t << x->caption();
        if (auto* x = dynamic_cast<platform::TextEntry*>(c)) t << x->text();
    }
    return t;
}

// The care surcharge of the first half of 2023 however it is reached, and
// every other text of the input window in the periods around it: numbers
// with decimals carry the decimal comma.
TEST_F(VerdienstFall, EveryNumberInTheInputWindowHasADecimalComma) {
    // A decimal point between digits that is no date and no thousands point.
    const QRegularExpression punkt(QStringLiteral("(?<![0-9.])[0-9]+\\.[0-9]{1,2}(?![0-9.])"));
    heute = QDate(2023, 9, 1);
    auto& fenster = laden();
    auto pruefen = [&](const char* wo) {
        // The pattern catches 0.35 but passes 1.234,56, where three digits follow the point, and
        // 01.03.2023, where a further point follows.
        for (const QString& t : texteDesFensters(fenster))
            EXPECT_FALSE(punkt.match(t).hasMatch()) << wo << ": " << t.toStdString();
    };
    const QString maerz = QStringLiteral("+0,35% Pflegevers.-AN");
    // One user action with the caption expected after it. The steps share one window, so each
    // starts from the state the previous one left, and their order is part of the test: the return
    // to 2023 relies on the month still being March.
    struct Schritt {
        const char* wo;
        std::function<void()> tun;
        QString pvp; // empty: not checked
    } schritte[] = {
        {"Monat März 2023", [&] { fenster.MonatCombo.setListIndex(2); }, maerz},
        {"kinderlos", [&] { fenster.PVP.setValue(1); }, {}},
        {"mit Kindern", [&] { fenster.PVP.setValue(0); }, {}},
        {"Kinder unter 25", [&] { fenster.PflegeKinderCmb.setText(QStringLiteral("2")); }, maerz},
        {"Jahr 2024", [&] { fenster.JahrCombo.setListIndex(2024 - 2006); }, {}},
        {"Jahr 2023 im März", [&] { fenster.JahrCombo.setListIndex(2023 - 2006); }, maerz},
        {"Monat Juli 2023", [&] { fenster.MonatCombo.setListIndex(6); }, {}},
        {"Monat Juni 2023", [&] { fenster.MonatCombo.setListIndex(5); }, maerz},
        {"Jahr 2022", [&] { fenster.JahrCombo.setListIndex(2022 - 2006); }, {}},
        {"Jahr 2021", [&] { fenster.JahrCombo.setListIndex(2021 - 2006); }, {}},
        {"Jahr 2025", [&] { fenster.JahrCombo.setListIndex(2025 - 2006); }, {}},
    };
    for (const Schritt& s : schritte) {
        // Names the step in a failure, since several steps expect the same caption.
        SCOPED_TRACE(s.wo);
        s.tun();
        if (!s.pvp.isEmpty()) {
            EXPECT_EQ(fenster.PVP.caption(), s.pvp);
        }
        // Checked after every step, also where no caption is given, because each change of year or
        // month can rewrite other texts.
        pruefen(s.wo);
    }
    // Ticked in the first half of 2023 the box names the surcharge alone.
    fenster.JahrCombo.setListIndex(2023 - 2006);
    // The steps end in 2025, so year and month are both set back before the box is ticked.
    fenster.MonatCombo.setListIndex(2);
    fenster.PVP.setValue(1);
    EXPECT_EQ(fenster.PVP.caption(), QStringLiteral("+0,35%"));
    pruefen("kinderlos im März 2023");
}

TEST_F(VerdienstFall, From2024TheTotalsFollowTheChildrenCode) {
    heute = QDate(2023, 9, 1);
    auto& fenster = laden();
    fenster.PflegeKinderCmb.setText(QStringLiteral("3"));
    // The year list starts at 2006, so the index is the year minus 2006, here 18. The children are
    // entered before the switch to show that their code survives the change of year.
    fenster.JahrCombo.setListIndex(2024 - 2006);
    EXPECT_EQ(fenster.PVP.caption(), QStringLiteral("-0,5% Pflegevers.-AN"));
    // Both are references, so the checks after the switch to 2022 read the new year's values.
    const auto& p = rules::jahresparameter();
    const auto& b = rules::beitragswerte();
    EXPECT_FLOAT_EQ(p.PVSatz, rules::jahrestabellen().PVSatzTabelle(2024 - 1991));
    // The comparison with the table would also hold if both sides were 0; this rules that out.
    EXPECT_GT(p.PVSatz, 0);
    // the member bears the whole discount
    EXPECT_EQ(b.FreiPVBeitrag, b.PVErstattung + CCur(anteil(p.BBGPflege, p.PVSatz - 1.0f)));
    // A parent in 2022 pays no surcharge in the total.
    fenster.JahrCombo.setListIndex(2022 - 2006);
    // Without surcharge or discount both sides pay half of 3.05. The three children still entered
    // must not lower the total, as 2022 has no discount for them.
    EXPECT_EQ(b.FreiPVBeitrag, b.PVErstattung + CCur(anteil(p.BBGPflege, 3.05f)));
    EXPECT_EQ(fenster.PVP.caption(), QStringLiteral("PV-&Zuschlag 0,35% (kinderlos)"));
}

// The case's care surcharge follows the children while the amounts are
// typed too: three children under 25 set after "individuell" give the
// discount of code 4, -0,5, as when they are set before it.
TEST_F(VerdienstFall, ChildrenAfterIndividuellCountToo) {
    heute = QDate(2025, 5, 1);
    auto& fenster = laden();
    auto& f = falleingaben();
    fenster.Check4.setValue(1);
    // Noted before the children are entered, to show that the new rate does not overwrite the
    // amount in the field.
    const QString pv = fenster.FreiPflege.text();
    fenster.PflegeKinderCmb.setText(QStringLiteral("3"));
    EXPECT_EQ(f.FallPVKinderCode, 4);
    EXPECT_FLOAT_EQ(f.PVKinderlosSatz, -0.5f);
    // The discount is kept apart from the general rate, which must still equal the table entry of
    // the year, index 2025 - 1991 = 34.
    EXPECT_FLOAT_EQ(rules::jahresparameter().PVSatz, rules::jahrestabellen().PVSatzTabelle(2025 - 1991));
    // the typed amount stays the user's
    EXPECT_EQ(fenster.FreiPflege.text(), pv);
    fenster.PVP.setValue(1);
    EXPECT_FLOAT_EQ(f.PVKinderlosSatz, 0.6f);
}

struct Land {
    const char* name;
    // The number is an index into the list of its group and not unique by itself: 3 is Bremen in
    // group 0 and Sachsen in group 1.
    int gruppe, nummer;
    const char* landname;
    rules::LandKirchensteuer kirche;
    // True where the chamber levy from the settings applies; elsewhere the engine must receive
    // zeros although the settings hold values.
    bool kammer;
};

void PrintTo(const Land& x, std::ostream* os) {
    *os << x.name;
}

class VerdienstLand : public VerdienstFall, public ::testing::WithParamInterface<Land> {};

TEST_P(VerdienstLand, ChurchTaxAndChamberLevyOfTheLand) {
    const Land l = GetParam();
    // Written for every Land, so the zeros expected without a chamber come from the Land and not
    // from empty settings. The decimal comma in 0,12 has to be read as 0.12.
    einstellungen(QStringLiteral("[Kammerbeitrag]\nProzent=0,12\nab=400\nmaximal=30\n"));
    auto& fenster = laden();
    // The group comes first because it decides which Länder the list holds; the index is
    // meaningful only after that.
    fenster.Landgruppe[l.gruppe].setValue(true);
    fenster.Kombi1.setListIndex(l.nummer);
    fenster.Check1.setValue(1);
    EXPECT_EQ(fenster.Kombi1.text(), QString::fromUtf8(l.landname));
    const auto& e = engine::lohneingaben();
    EXPECT_FLOAT_EQ(falleingaben().KiStSatz, l.kirche.KiStSatz);
    EXPECT_FLOAT_EQ(e.Kirchensteuersatz, l.kirche.KiStSatz);
    EXPECT_FLOAT_EQ(e.KappungSatz, l.kirche.KappungSatz);
    EXPECT_FLOAT_EQ(e.PauschKiStSatz, l.kirche.PauschKiStSatz);
    EXPECT_FLOAT_EQ(rules::steuerpauschalen().MindestKirchensteuer, l.kirche.MindestKirchensteuer);
    EXPECT_FLOAT_EQ(e.KammerProzent, l.kammer ? 0.12f : 0);
    EXPECT_FLOAT_EQ(e.KammerAb, l.kammer ? 400 : 0);
    EXPECT_FLOAT_EQ(e.KammerMax, l.kammer ? 30 : 0);
    EXPECT_EQ(falleingaben().FallLand, l.nummer);
    // The choice must also reach the settings file, as the pair of keys that the Sachsen test
    // above starts from.
    EXPECT_TRUE(einstellungsdatei().contains(QStringLiteral("Land=%1").arg(l.nummer)));
    EXPECT_TRUE(einstellungsdatei().contains(QStringLiteral("Neuland=%1").arg(l.gruppe)));
}

INSTANTIATE_TEST_SUITE_P(
    Laender, VerdienstLand,
    ::testing::Values(Land{"BadenWuerttemberg", 0, 0, "Baden-Württemberg", {8, 3.5f, 5.5f, 0.3f}, false},
                      Land{"Bayern", 0, 1, "Bayern", {8, 0, 7, 0}, false},
                      Land{"Bremen", 0, 3, "Bremen", {9, 3.5f, 7, 0}, true},
                      Land{"Hamburg", 0, 4, "Hamburg", {9, 3, 4, 0.3f}, false},
                      Land{"Hessen", 0, 5, "Hessen", {9, 4, 7, 0.15f}, false},
                      Land{"Saarland", 0, 9, "Saarland", {9, 4, 7, 0}, true},
                      Land{"SchleswigHolstein", 0, 10, "Schleswig-Holstein", {9, 3, 6, 0.3f}, false},
                      Land{"BerlinOst", 1, 0, "Berlin", {9, 3, 5, 0}, false},
                      Land{"MecklenburgVorpommern", 1, 2, "Mecklenburg-Vorpommern", {9, 3, 5, 0.3f}, false},
                      Land{"Sachsen", 1, 3, "Sachsen", {9, 3.5f, 5, 0.3f}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A change of group keeps the list index, not the Land: index 3 turns Sachsen into Bremen, and the
// care split of Sachsen must go with it. An index beyond the shorter list is cut to its last
// entry, so 10 becomes 5, Thüringen.
TEST_F(VerdienstGeladen, SwitchingTheRegionKeepsOrLimitsTheLand) {
    v->Landgruppe[1].setValue(true);
    v->Kombi1.setListIndex(3);
    EXPECT_EQ(rules::beitragswerte().PVAufteilung, 2);
    v->Landgruppe[0].setValue(true);
    EXPECT_EQ(v->Kombi1.text(), QStringLiteral("Bremen"));
    EXPECT_EQ(falleingaben().PVSachsen, 1);
    v->Kombi1.setListIndex(10);
    EXPECT_EQ(rules::steuerpauschalen().MiniKirWert.toDouble(), 0.3);
    v->Landgruppe[1].setValue(true);
    EXPECT_EQ(v->Kombi1.text(), QStringLiteral("Thüringen"));
    EXPECT_EQ(rules::jahreseingaben().Landnummer, 5);
}

TEST_F(VerdienstFall, YearBefore2009IsRefusedAndTheYearStays) {
    heute = QDate(2015, 3, 1);
    auto& fenster = laden();
    dialoge->answer(vbOK);
    fenster.JahrCombo.setListIndex(1); // 2007
    ASSERT_EQ(dialoge->messages().size(), 1u);
    EXPECT_EQ(dialoge->messages()[0].text, QStringLiteral("Jahre vor 2009 nicht mehr unterstützt!"));
    EXPECT_EQ(fenster.JahrCombo.text(), QStringLiteral("2015"));
    // Years are held as an offset from 1900, so 115 is 2015. The combo, the calculation and the
    // case must all return to it, or they would disagree after the refusal.
    EXPECT_EQ(rules::grundwerte().Rechenjahr, 115);
    EXPECT_EQ(falleingaben().Falljahr, 115);
    // This field is hidden for early years such as 2010, so its being visible shows that the
    // controls were not left in the state of the refused year.
    EXPECT_TRUE(fenster.ZusKVCmb.visible());
}

TEST_F(VerdienstFall, December2015NoticeOnceForYearOrMonth) {
    heute = QDate(2016, 12, 5);
    auto& fenster = laden();
    dialoge->answer(vbOK);
    // December is carried over from the date, so the change of year alone reaches December 2015
    // and brings the notice.
    fenster.JahrCombo.setListIndex(2015 - 2006);
    ASSERT_EQ(dialoge->messages().size(), 1u);
    EXPECT_TRUE(dialoge->messages()[0].text.endsWith(
        QStringLiteral("Eine Basis-Berechnung für den Dezember 2015 jedoch durchaus möglich!")));
    EXPECT_EQ(rules::grundwerte().Rechenmonat, 12);
    // November needs no answer, as it brings no notice. Going back to December does, which makes
    // two messages in all: one through the year, one through the month.
    fenster.MonatCombo.setListIndex(10);
    dialoge->answer(vbOK);
    fenster.MonatCombo.setListIndex(11);
    EXPECT_EQ(dialoge->messages().size(), 2u);
    EXPECT_EQ(rules::grundwerte().Rechenmonat, 12);
}

// The § 3 Nr. 63 top-up is measured on the general pension ceiling, for a
// Knappschaft member too: 2018 8 % of 6 500 = 520, of which 260 on top.
TEST_F(VerdienstGeladen, TopUpOnTheGeneralCeilingForAKnappschaftMember) {
    // Set before the year is changed, so that the recalculation for 2018 already sees the
    // membership.
    rules::jahreseingaben().Knappschaft = 1;
    v->JahrCombo.setListIndex(2018 - 2006);
    // The yearly amount is twelve times the monthly top-up: 12 * 260 = 3120.
    EXPECT_FLOAT_EQ(engine::lohneingaben().Aufstockung63Jahr, 3120);
    EXPECT_FLOAT_EQ(engine::lohneingaben().Aufstockung63Monat, 260);
}

TEST_F(VerdienstGeladen, RateAndExtraLabelsFollowTheYear) {
    v->JahrCombo.setListIndex(2010 - 2006);
    EXPECT_EQ(v->SatzKrankK.caption(), QStringLiteral("14,0"));
    EXPECT_FALSE(v->ZusKVCmb.visible());
    EXPECT_TRUE(v->FaktorTxt.visible());
    v->JahrCombo.setListIndex(2009 - 2006);
    EXPECT_FALSE(v->FaktorTxt.visible());
    // The year alone does not settle the rate in 2009, because it changed in July; January selects
    // the first half.
    v->MonatCombo.setListIndex(0);
    EXPECT_EQ(v->SatzKrankK.caption(), QStringLiteral("14,6"));
    // The scroll bar holds the rate in tenths of a percent, so 14,6 is 146.
    EXPECT_EQ(v->HBildlauf1.value(), 146);
    v->JahrCombo.setListIndex(2024 - 2006);
    // The label depends on the month as well as the year: in 2024 it shows in December and is gone
    // again in November.
    v->MonatCombo.setListIndex(11);
    EXPECT_TRUE(v->Label10.visible());
    v->MonatCombo.setListIndex(10);
    EXPECT_FALSE(v->Label10.visible());
}

} // namespace
} // namespace eingabetest
