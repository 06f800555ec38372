// A case saved as a profile and opened again comes back whole: every module
// and compensation value, and every cell of the scenario run, whether the
// program was started afresh or the module window still held another case.
#include "SzenarioFall.h"

#include "analysis/Analysewerte.h"
#include "platform/Numbers.h"
#include "platform/Programmzustand.h"
#include "platform/Windows.h"

#include <tuple>

using namespace szenariotest;
using platform::CCur;

namespace {

// std::tuple deduces value types, so the result is a detached copy that a later load or run cannot
// change. Comparing two of these compares the module values field by field with exact equality. A
// field missing from this list can be lost on loading without a test failing, so extend it
// together with Modulwerte.
auto modulTupel(const analysis::Modulwerte& m) {
    return std::tuple(m.UmwandlungAktiv, m.UmwandlungBetrag, m.UmwandlungBrutto, m.VWLModulAktiv, m.VWLGesamt,
                      m.VWLAGZuschuss, m.VWLUebertragArt, m.AGZuschussAktiv, m.AGZuschussFix,
                      m.AGZuschussProzent, m.AGZuschussBasis, m.BAVWegNeu);
}

// Same kind of copied snapshot for the case inputs. The customer name is not among these fields,
// so the test checks it separately on the input window.
auto fallTupel(const analysis::Falleingaben& f) {
    return std::tuple(f.FallGeldvorteil, f.Falljahr, f.FallKVSatz, f.FallStKlasse, f.FallKinderFB, f.KiStSatz,
                      f.FallFaktor, f.FallKinderlos, f.PVSachsen, f.Kirchensteuerpflicht, f.FallBrutto,
                      f.AltBAVArt, f.AltBAVPauschAN, f.AltBAVBetrag, f.AltBAVZuschuss, f.ZuschussAuto,
                      f.FallKVArt, f.IndividuellImmer, f.Berufsstatus, f.SteuerfreieBezuege,
                      f.MonatsFreibetrag, f.FallLandgruppe, f.FallLand, f.PauschKiStFest, f.FallPrivatKV,
                      f.FallPKPVBeitrag, f.Geburtsdatumtext, f.Geschlecht, f.FallKVZusatz, f.FallPVKinder,
                      f.FallPVElternflag, f.FallPVKinderCode, f.PVKinderlosSatz, f.PVKinderzahl,
                      f.FallRVAufstocken, f.FallGleitzoneAlt);
}

auto ausgleichTupel(const analysis::Ausgleichswerte& a) {
    return std::tuple(a.RenteSchaetzen, a.ProduktKapital, a.ProduktRenteMonat, a.Ueberschussbeteiligung,
                      a.Produkttext, a.GrenzsteuerIndex, a.RenteMitIndex, a.RentMinIndex, a.RentMinAbschlag,
                      a.KapitalZins, a.RentenZins);
}

// Holds the single amounts and flags of a run. The text and amount tables and Ungenau are compared
// one by one in gleicheErgebnisse, so that a failure names the table.
auto betraegeTupel(const scenarios::Szenarioergebnisse& r) {
    return std::tuple(r.NettoVorher, r.NettoOhneVWL, r.NettoNachher, r.BAVausVWLAG, r.BAVnachVWLAG,
                      r.BAVnachVWLKomplett, r.AGZuschussBetrag, r.BAVGesamtbeitrag, r.MaxFoerderSumme,
                      r.KuerzungErfolgt, r.KuerzungAN, r.KuerzungAG, r.PersonalkostenDiff, r.NeuSteuerfrei,
                      r.NeuSVFrei, r.AltSteuerfrei, r.AltSVFrei);
}

// Compares the current program-wide results with an earlier run. The argument must be a copy taken
// before the second run; a reference to the global object would compare it with itself. There is
// no tolerance: the repeated run has to reproduce each amount exactly.
void gleicheErgebnisse(const scenarios::Szenarioergebnisse& vorher) {
    const auto& r = scenarios::szenarioergebnisse();
    EXPECT_EQ(r.TexteBisher, vorher.TexteBisher);
    EXPECT_EQ(r.TexteOhneVWL, vorher.TexteOhneVWL);
    EXPECT_EQ(r.TexteVWLAG, vorher.TexteVWLAG);
    EXPECT_EQ(r.TexteVWLKomplett, vorher.TexteVWLKomplett);
    EXPECT_EQ(r.TexteNeu, vorher.TexteNeu);
    EXPECT_EQ(r.BetraegeBisher, vorher.BetraegeBisher);
    EXPECT_EQ(r.BetraegeOhneVWL, vorher.BetraegeOhneVWL);
    EXPECT_EQ(r.BetraegeVWLAG, vorher.BetraegeVWLAG);
    EXPECT_EQ(r.BetraegeVWLKomplett, vorher.BetraegeVWLKomplett);
    EXPECT_EQ(r.BetraegeNeu, vorher.BetraegeNeu);
    EXPECT_TRUE(betraegeTupel(r) == betraegeTupel(vorher));
    EXPECT_EQ(r.Ungenau, vorher.Ungenau);
}

// State of the program at the moment the saved case is opened.
enum class Vorher { NeuerStart, AndererFallOffen };

// GoogleTest finds this by argument-dependent lookup and prints the parameter's name in failure
// messages instead of its raw bytes.
void PrintTo(const Vorher& v, std::ostream* os) {
    *os << (v == Vorher::NeuerStart ? "NeuerStart" : "AndererFallOffen");
}

class FallWiederladen : public SzenarioFall, public ::testing::WithParamInterface<Vorher> {
protected:
    // The override replaces the base fixture's SetUp, so that has to be called explicitly, and
    // before laden() builds on it.
    void SetUp() override {
        SzenarioFall::SetUp();
        laden();
    }
    // Every value off its usual default, each one a value a user may enter.
    static Fall ungewoehnlich() {
        // Designated initializers must stay in the declaration order of Fall; a field left out
        // takes its default and would then prove little about saving.
        return {.brutto = 4321.87,
                .klasse = 4,
                .vwl = true,
                .vwlGesamt = 39.83,
                .vwlAG = 21.17,
                .vwlArt = 1,
                .umwandlung = true,
                .umwandlungBetrag = 187.35,
                .brutto1 = 1,
                .zuschuss = true,
                .zuschussFix = 12.34,
                .zuschussProzent = 17.5,
                .zuschussBasis = 1,
                .weg = 2};
    }
    static void ausgleichSetzen() {
        auto& a = analysis::ausgleichswerte();
        a.RenteSchaetzen = 0;
        a.ProduktKapital = CCur(23456.78);
        a.ProduktRenteMonat = CCur(98.76);
        a.Ueberschussbeteiligung = CCur(12.34);
        a.Produkttext = QStringLiteral("Tarif Z 2025");
        a.GrenzsteuerIndex = 9;
        a.RenteMitIndex = 2;
        a.RentMinIndex = 3;
        // Index 3 goes with three steps of 0.0025, that is 0.0075, narrowed to float.
        a.RentMinAbschlag = float(3 * 0.0025);
        a.KapitalZins = 4.25f;
        a.RentenZins = 2.75f;
    }
    // The path is queued before the menu action because the dialog asks for it while trigger()
    // runs. The caller needs the returned path to load the same file.
    QString speichern() {
        const QString pfad = ordner.path() + QStringLiteral("/Fall.xvk");
        dialoge->answerText(pfad);
        v->mnuSpeichern.trigger();
        return pfad;
    }
    // As quitting and starting the program again: every window gone, every
    // program-wide value back to its start, the input window loaded anew.
    void neuStarten() {
        platform::windows().unloadAll();
        platform::windows().flushUnloaded();
        // The window behind c is gone, so the pointer is cleared rather than left dangling. v is
        // equally stale until the last line fetches a new input window; use neither in between.
        c = nullptr;
        platform::programmzustandZuruecksetzen();
        anbinden();
        v = &platform::form<analysis::Verdienst>();
    }
};

TEST_P(FallWiederladen, BringtJedenWertUndJedesErgebnisZurueck) {
    eingeben(ungewoehnlich());
    v->KundenName.setText(QStringLiteral("Anna Berg"));
    v->Combo4.setListIndex(0);
    v->Geburtsdatum.setText(QStringLiteral("17.09.1968"));
    v->Check1.setValue(1);
    v->FrZuschl.setText(QStringLiteral("23,45"));
    v->Text3.setText(QStringLiteral("41"));
    ausgleichSetzen();
    ASSERT_TRUE(rechnen());
    // Proves that the input reached the module values. Without it, a case that was never entered
    // would compare defaults with defaults and pass.
    ASSERT_EQ(analysis::modulwerte().UmwandlungBetrag, CCur(187.35));
    const auto fallVorher = fallTupel(analysis::falleingaben());
    const auto modulVorher = modulTupel(analysis::modulwerte());
    const auto ausgleichVorher = ausgleichTupel(analysis::ausgleichswerte());
    // Deliberately a copy, since the second run overwrites the global results.
    const scenarios::Szenarioergebnisse ergebnisVorher = scenarios::szenarioergebnisse();
    const QString pfad = speichern();

    if (GetParam() == Vorher::NeuerStart) {
        neuStarten();
        ASSERT_FALSE(platform::windows().isLoaded<scenarios::cafe>());
        // The amount is back to 0, so the 187.35 expected after loading can only come from the
        // file.
        ASSERT_EQ(analysis::modulwerte().UmwandlungBetrag, CCur(0));
    } else {
        Fall anderer = vollerFall();
        // Differs from the saved 187.35, so a value left over from this case shows up after the
        // load.
        anderer.umwandlungBetrag = 55;
        eingeben(anderer);
        // Clears the values set by ausgleichSetzen, which entering another case would not
        // necessarily touch; otherwise the old ones could pass as loaded.
        analysis::ausgleichswerte() = analysis::Ausgleichswerte{};
    }
    // The other case is not saved: the load offers to save it first.
    const bool geaendert = GetParam() != Vorher::NeuerStart;
    // Answers are queued in the order the load asks: first the save question, then the path. After
    // a fresh start there is no question, and an extra answer must not be queued.
    if (geaendert) dialoge->answer(platform::vbNo);
    dialoge->answerText(pfad);
    v->mnuLaden.trigger();
    // Has to be an ASSERT, because messages()[0] is read next.
    ASSERT_EQ(dialoge->messages().size(), geaendert ? 1u : 0u);
    if (geaendert) {
        EXPECT_TRUE(dialoge->messages()[0].text.startsWith(
            QStringLiteral("Die Änderungen am Berechnungsfall sind nicht gespeichert.")));
    }
    EXPECT_TRUE(fallTupel(analysis::falleingaben()) == fallVorher);
    EXPECT_EQ(v->KundenName.text(), QStringLiteral("Anna Berg"));
    EXPECT_TRUE(modulTupel(analysis::modulwerte()) == modulVorher);
    EXPECT_EQ(analysis::modulwerte().UmwandlungBetrag, CCur(187.35));
    EXPECT_TRUE(ausgleichTupel(analysis::ausgleichswerte()) == ausgleichVorher);

    // On through the input window's button to the module window, which shows
    // the case, and its run.
    v->Command1[1].click();
    // Fetched again because c is null after the restart.
    c = &platform::form<scenarios::cafe>();
    EXPECT_EQ(c->Text3.text(), QStringLiteral("187,35"));
    EXPECT_EQ(c->Text5.text(), QStringLiteral("12,34"));
    EXPECT_EQ(c->Text6.text(), QStringLiteral("17,5"));
    // Index 1 in these three option groups matches the 1 given for brutto1, vwlArt and
    // zuschussBasis.
    EXPECT_TRUE(c->VerzichtOpt[1].value());
    EXPECT_TRUE(c->VWLArt[1].value());
    EXPECT_TRUE(c->ZuArt[1].value());
    ASSERT_TRUE(rechnen());
    // The run must leave the loaded module values as they were, not just give the same results.
    EXPECT_TRUE(modulTupel(analysis::modulwerte()) == modulVorher);
    gleicheErgebnisse(ergebnisVorher);
}

// With the empty prefix, the lambda's text alone distinguishes the two runs; GoogleTest requires
// such names to be unique and alphanumeric or underscore.
INSTANTIATE_TEST_SUITE_P(, FallWiederladen, ::testing::Values(Vorher::NeuerStart, Vorher::AndererFallOffen),
                         [](const auto& info) {
                             return std::string(info.param == Vorher::NeuerStart ? "NeuerStart"
                                                                                 : "AndererFallOffen");
                         });

// The module window created after the case's values were set (as a profile
// loaded before the window was ever opened does) shows them and keeps them.
using ModulfensterLaden = SzenarioFall;

TEST_F(ModulfensterLaden, UebernimmtDieWerteDesFalls) {
    v = &platform::form<analysis::Verdienst>();
    // The order is the point of this test: the values must be set before the module window exists.
    ASSERT_FALSE(platform::windows().isLoaded<scenarios::cafe>());
    auto& m = analysis::modulwerte();
    m.UmwandlungAktiv = 1;
    m.UmwandlungBetrag = CCur(200);
    m.VWLModulAktiv = 1;
    m.VWLGesamt = CCur(40);
    m.VWLAGZuschuss = CCur(26.59);
    m.AGZuschussAktiv = 1;
    m.AGZuschussFix = CCur(15);
    m.AGZuschussProzent = 12.5;
    const auto vorher = modulTupel(m);
    // Creates the window; this local reference hides the fixture's pointer c.
    auto& c = platform::form<scenarios::cafe>();
    // Filling the controls must not write defaults or rounded values back into the case.
    EXPECT_TRUE(modulTupel(analysis::modulwerte()) == vorher);
    EXPECT_EQ(c.Text3.text(), QStringLiteral("200"));
    EXPECT_EQ(c.Text1.text(), QStringLiteral("40"));
    // The remainder after the employer's share: 40 - 26.59 = 13.41.
    EXPECT_EQ(c.Text4.text(), QStringLiteral("13,41"));
    EXPECT_EQ(c.Text5.text(), QStringLiteral("15"));
    EXPECT_EQ(c.Text6.text(), QStringLiteral("12,5"));
    EXPECT_TRUE(c.Text3.enabled());
}

} // namespace
