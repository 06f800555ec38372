// The load step of the input window: year and month from the clock, the
// start values of the case, the settings read at start, the screen and
// number-format checks, the enlargement, and the settings folder on disk.
#include "VerdienstFall.h"

#include "analysis/Analysewerte.h"
#include "analysis/Hintergrund.h"
#include "analysis/Main.h"
#include "analysis/Rahmenfenster.h"
#include "engine/Lohnwerte.h"
#include "netpay_window/Lohnstart.h"
#include "platform/Dialoge.h"
#include "platform/Programmzustand.h"
#include "platform/Windows.h"
#include "rules/Beitraege.h"
#include "rules/Grundwerte.h"
#include "rules/Hilfsroutinen.h"
#include "rules/Jahrestabellen.h"
#include "rules/Rechenjahr.h"
#include "storage/Einstellungsdatei.h"

#include <QDir>
#include <QFile>

#include <cmath>

namespace eingabetest {
namespace {

using analysis::falleingaben;
using analysis::programmwerte;
using analysis::xvkEinstellungen;

// One start of the window under a given clock date: `tag` goes in, the other fields say what the
// window must then show. The expected year can differ from the clock's, since dates outside the
// years on offer are moved, as 2027 to 2026 and 2005 to 2009.
struct Uhr {
    const char* name;
    QDate tag;
    // Full calendar year here; the program keeps years as an offset from 1900, so 2026 is compared
    // as 126.
    int jahr, monat;     // year and month the window starts with
    float aufstockung;   // §3 Nr. 63 top-up per year (0: from the ceiling)
    // Decides two things in the test: whether a dialog answer is queued before loading, and
    // whether one message or none is expected afterwards.
    bool meldung;        // a notice at start
    bool sonderrechnung; // "Sonder- Rechnung" shown
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. Without it a failing case would be printed as raw bytes instead of by name.
void PrintTo(const Uhr& x, std::ostream* os) {
    *os << x.name;
}

class VerdienstUhr : public VerdienstFall, public ::testing::WithParamInterface<Uhr> {};

TEST_P(VerdienstUhr, YearAndMonthComeFromTheClock) {
    const Uhr u = GetParam();
    heute = u.tag;
    // The notice appears while the window loads, so its answer has to be queued before laden().
    if (u.meldung) dialoge->answer(platform::vbOK);
    auto& fenster = laden();
    const auto& g = rules::grundwerte();
    EXPECT_EQ(g.Rechenjahr, u.jahr - 1900);
    // The year is held twice, in the base values of the rules and in the case. Both must follow
    // the corrected year, not the raw clock.
    EXPECT_EQ(falleingaben().Falljahr, u.jahr - 1900);
    EXPECT_EQ(g.Rechenmonat, u.monat);
    EXPECT_EQ(fenster.JahrCombo.text(), QString::number(u.jahr));
    EXPECT_EQ(fenster.MonatCombo.text(), rules::Monatsname(u.monat));
    EXPECT_EQ(fenster.Label10.visible(), u.sonderrechnung);
    const auto& e = engine::lohneingaben();
    // From 2018 the rows give 0 and the amount is worked out as 0.48 of the pension ceiling,
    // rounded to a whole number. The first table index counts from 1991: 2024 reads entry 33, 2018
    // entry 27. The index uses the expected year, so the 2027 clock reads entry 35 for 2026.
    const float erwartet =
        u.aufstockung > 0
            ? u.aufstockung
            : float(std::lround(0.48 * rules::jahrestabellen().BBGRentenTabelle(u.jahr - 1991, 0, 0)));
    EXPECT_FLOAT_EQ(e.Aufstockung63Jahr, erwartet);
    // The monthly amount is the unrounded twelfth of the yearly one, for example 1800 / 12 = 150.
    EXPECT_FLOAT_EQ(e.Aufstockung63Monat, erwartet / 12);
    // Also guards the silent cases: a clock of 2005 moves the year to 2009 without any notice.
    EXPECT_EQ(dialoge->messages().size(), u.meldung ? 1u : 0u);
}

// The rows sit on the edges. 2027 lies past the last year and falls back to 2026 with its month
// kept; December 2015 falls back to November, so the special calculation stays hidden, while
// December 2024 shows it. June 2017 and January 2018 stand on either side of the change from the
// fixed 1800 to the amount taken from the ceiling.
INSTANTIATE_TEST_SUITE_P(Tage, VerdienstUhr,
                         ::testing::Values(Uhr{"Mai2027", {2027, 5, 3}, 2026, 5, 0, true, false},
                                           Uhr{"Dezember2015", {2015, 12, 1}, 2015, 11, 1800, true, false},
                                           Uhr{"Dezember2024", {2024, 12, 20}, 2024, 12, 0, false, true},
                                           Uhr{"Juni2017", {2017, 6, 30}, 2017, 6, 1800, false, false},
                                           Uhr{"Januar2018", {2018, 1, 2}, 2018, 1, 0, false, false},
                                           Uhr{"Uhr2005", {2005, 4, 1}, 2009, 4, 1800, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two starts in one test, one for each notice. The first text is compared whole, the second by its
// title, icon and two fragments.
TEST_F(VerdienstFall, ClockNoticesCarryTheirTexts) {
    heute = QDate(2027, 5, 3);
    dialoge->answer(platform::vbOK);
    laden();
    ASSERT_EQ(dialoge->messages().size(), 1u);
    EXPECT_EQ(
        dialoge->messages()[0].text,
        QStringLiteral("Es wird für das Jahr 2026 gerechnet! Berechnung für spätere Jahre nicht möglich!"));
    // The first window has to be gone before the second laden(), or the new clock date would meet
    // a window that has already run its load step. unloadAll() closes the windows, flushUnloaded()
    // finishes their removal.
    platform::windows().unloadAll();
    platform::windows().flushUnloaded();

    heute = QDate(2015, 12, 1);
    dialoge->answer(platform::vbOK);
    laden();
    // The same dialog object serves both starts, so the latest message is taken rather than the
    // first.
    const auto m = dialoge->messages().back();
    EXPECT_EQ(m.title, QStringLiteral("Achtung!"));
    EXPECT_EQ(m.icon, platform::vbInformation);
    EXPECT_TRUE(m.text.startsWith(QStringLiteral("Im Monat Dezember 2015 erfolgt gemäß")));
    EXPECT_TRUE(
        m.text.contains(QStringLiteral("Es wird jetzt auf den Monat November zurück gestellt. Nach")));
}

// The fixture has already loaded the window. The figures belong to 2025: the 2.5 below is the
// average additional rate that the next test lists for that year.
TEST_F(VerdienstGeladen, NewCaseAfterTheStart) {
    const auto& f = falleingaben();
    EXPECT_EQ(v->caption(), QStringLiteral("TQ BAV Korvalis - Verdienst [neu]"));
    EXPECT_EQ(f.FallBrutto, platform::Currency{});
    EXPECT_EQ(f.FallStKlasse, 0);
    EXPECT_EQ(f.AltBAVArt, -1);
    EXPECT_EQ(f.AltBAVPauschAN, 1);
    EXPECT_EQ(f.PauschKiStFest, 1);
    EXPECT_EQ(f.ZuschussAuto, 1);
    EXPECT_EQ(f.Geschlecht, 1);
    EXPECT_EQ(f.FallKVArt, 3);
    EXPECT_DOUBLE_EQ(f.FallFaktor, 1.0);
    EXPECT_EQ(f.FallPVKinderCode, 1);
    EXPECT_EQ(v->StatusCash.text(), QStringLiteral("Arbeiter / Angestellte"));
    EXPECT_EQ(v->Combo4.text(), QStringLiteral("Herr"));
    EXPECT_EQ(v->mnuende.text(), QStringLiteral("&Beenden\tAlt+F4"));
    EXPECT_EQ(netpay_window::lohnstartwerte().OhneWarnungenVorgabe, -1);
    EXPECT_EQ(analysis::ausgleichswerte().RenteSchaetzen, 1);
    EXPECT_EQ(programmwerte().ErgebnisTop, -1);
    EXPECT_EQ(analysis::rahmenwerte().RechnerLeft, -1000);
    // From 2015: the additional rate instead of "+0,9".
    EXPECT_TRUE(v->ZusKVCmb.visible());
    EXPECT_TRUE(v->Label4.visible());
    EXPECT_FALSE(v->Null9.visible());
    EXPECT_FLOAT_EQ(f.FallKVZusatz, 2.5f);
    EXPECT_EQ(v->SatzKrankK.caption(), QStringLiteral("14,6"));
    // No net-pay window at start; the background window is loaded and hidden.
    EXPECT_EQ(platform::windows().forms().size(), 2u);
    // Asserted first, so that visibility is asked of a window known to be loaded.
    ASSERT_TRUE(platform::windows().isLoaded<analysis::Hintergrund>());
    EXPECT_FALSE(platform::form<analysis::Hintergrund>().isVisible());
}

// A new case, at the start and after "Einträge Löschen", pays the average
// additional rate of its year; before 2015 there is none.
TEST_F(VerdienstFall, NewCaseStartsWithTheAverageAdditionalRateOfItsYear) {
    // `text` is what the field shows, with a decimal comma, and `satz` the number the case must
    // hold for it. In the 2014 row the field is hidden but still has to read "0", so that no
    // leftover rate enters the case.
    const struct {
        QDate tag;
        QString text;
        float satz;
        bool sichtbar;
    } faelle[] = {
        {QDate(2026, 3, 2), QStringLiteral("2,9"), 2.9f, true},
        {QDate(2025, 5, 15), QStringLiteral("2,5"), 2.5f, true},
        {QDate(2019, 7, 1), QStringLiteral("0,9"), 0.9f, true},
        {QDate(2015, 1, 5), QStringLiteral("0,9"), 0.9f, true},
        {QDate(2014, 8, 1), QStringLiteral("0"), 0, false},
    };
    for (const auto& c : faelle) {
        // Adds the year to failure messages, which would otherwise not tell the passes apart.
        SCOPED_TRACE(c.tag.year());
        heute = c.tag;
        neuStarten();
        // A reference, not a copy: the checks after the click below read the values as they stand
        // after clearing.
        const auto& f = falleingaben();
        EXPECT_EQ(v->ZusKVCmb.text(), c.text);
        EXPECT_FLOAT_EQ(f.FallKVZusatz, c.satz);
        EXPECT_EQ(v->ZusKVCmb.visible(), c.sichtbar);
        // Ties the listed figures to the rule itself. The function takes the year as an offset
        // from 1900, so 2026 is asked as 126, and for 2014 it must return 0.
        EXPECT_FLOAT_EQ(f.FallKVZusatz, rules::DurchschnittlicherZusatzbeitragssatz(f.Falljahr));
        // The rate typed for a case goes; the new case takes the average again.
        v->ZusKVCmb.setText(QStringLiteral("1,2"));
        // Clearing asks for confirmation, so the Yes is queued before the click.
        dialoge->answer(platform::vbYes);
        v->Command1[2].click();
        EXPECT_EQ(v->ZusKVCmb.text(), c.text);
        EXPECT_FLOAT_EQ(f.FallKVZusatz, c.satz);
        // Clearing empties the case but keeps its year; otherwise the average would be taken from
        // the wrong year.
        EXPECT_EQ(f.Falljahr, c.tag.year() - 1900);
    }
}

// The counterpart to the 2025 case: the two rate controls give way to the fixed label, while the
// general rate reads 14,6 in both years. The controls, not that caption, tell the two years apart.
TEST_F(VerdienstFall, Year2014ShowsTheFixedExtraRate) {
    heute = QDate(2014, 8, 1);
    auto& fenster = laden();
    EXPECT_FALSE(fenster.ZusKVCmb.visible());
    EXPECT_FALSE(fenster.Label4.visible());
    EXPECT_TRUE(fenster.Null9.visible());
    EXPECT_EQ(fenster.SatzKrankK.caption(), QStringLiteral("14,6"));
}

// With no key present, each value read at start must fall back to its default. Several defaults
// are checked twice, once as the stored setting and once as the working value the calculation
// uses, because the load step has to pass them on.
TEST_F(VerdienstFall, EmptySettingsFileGivesTheDefaults) {
    einstellungen(QString());
    laden();
    const auto& x = xvkEinstellungen();
    const auto& a = analysis::ausgleichswerte();
    EXPECT_EQ(rules::grundwerte().EuroAlsText, 0);
    EXPECT_EQ(x.HintergrundAn, 0);
    EXPECT_EQ(x.KleinStandardAn, 1);
    EXPECT_FLOAT_EQ(x.StandardKapitalzins, 3);
    EXPECT_FLOAT_EQ(a.KapitalZins, 3);
    EXPECT_FLOAT_EQ(x.StandardRentenzins, 2.25f);
    EXPECT_FLOAT_EQ(a.RentenZins, 2.25f);
    // The profile reader drops the trailing blank of the default " ".
    EXPECT_EQ(x.Firmenzeile, QString());
    EXPECT_EQ(x.Kleinschriftgrad, 6);
    EXPECT_EQ(x.RentMinVorgabe, 4);
    EXPECT_EQ(a.RentMinIndex, 4);
    // The reduction follows from the index: 4 gives 0.01 here and 12 gives 0.03 in the key test
    // below, both 0.0025 per step.
    EXPECT_FLOAT_EQ(a.RentMinAbschlag, 0.01f);
    EXPECT_FLOAT_EQ(analysis::modulwerte().AGAnteilProzent, 1);
    EXPECT_EQ(x.GSGFTabelle, 1);
    EXPECT_EQ(x.VordergrundAn, 0);
    EXPECT_EQ(x.FarbZeigenAn, 1);
    EXPECT_EQ(x.Hintergrundfarbe, 8421376);
    // Without a key of its own the values folder follows the program's file folder, so this is
    // compared with the running value and not with a fixed path.
    EXPECT_EQ(x.Werteordnerpfad, programmwerte().Dateiordner);
    EXPECT_EQ(x.Druckueberschrift, QStringLiteral("TQ BAV Korvalis"));
    EXPECT_EQ(x.LogoMaximum, 36);
    EXPECT_EQ(x.LogoDruckAn, 1);
    EXPECT_EQ(x.LogoZeigAn, 0);
    EXPECT_EQ(x.AusgleichAn, 1);
    EXPECT_EQ(x.UnisexMannProzent, 50);
    EXPECT_EQ(x.UnisexFrauProzent, 50);
    EXPECT_EQ(x.UnisexAn, 0);
    EXPECT_EQ(x.OrdnerSpeichernAn, 0);
    EXPECT_EQ(rules::jahreseingaben().Rechtskreis, 0);
    EXPECT_EQ(rules::jahreseingaben().Landnummer, 3);
    EXPECT_EQ(x.Logodatei, QString());
    EXPECT_EQ(programmwerte().Fenstergross, 0);
    // The zoom step has a default of 1 even though the enlargement is off; the two are separate
    // settings.
    EXPECT_EQ(programmwerte().Zoomstufe, 1);
    EXPECT_EQ(x.Kleingedrucktes, storage::kleingedrucktesStandard());
}

// One settings file and the effect it must have. `inhalt` is the text of the file, with section
// headers and line breaks.
struct Einstellung {
    const char* name;
    const char* inhalt;
    // A function rather than a ready result: the table of cases is built before any window starts,
    // so the values can be read only when the test calls this after laden().
    std::function<bool()> pruefen;
};

void PrintTo(const Einstellung& x, std::ostream* os) {
    *os << x.name;
}

class VerdienstEinstellung : public VerdienstFall, public ::testing::WithParamInterface<Einstellung> {};

TEST_P(VerdienstEinstellung, KeyIsConvertedAsItSays) {
    // Decoded as UTF-8 because one key, "Überschrift", has an umlaut; read as Latin-1 it would
    // turn into another key and its case would no longer test anything.
    einstellungen(QString::fromUtf8(GetParam().inhalt));
    laden();
    EXPECT_TRUE(GetParam().pruefen());
}

// Empty and zero are separate cases for the font size, since both must end at 6 while 8 is kept.
// 1.5 has an exact binary form and is compared directly; 0.03 has none and needs the tolerance.
INSTANTIATE_TEST_SUITE_P(
    Schluessel, VerdienstEinstellung,
    ::testing::Values(
        Einstellung{"KleinLeer", "[XVK]\nKlein=\n", [] { return xvkEinstellungen().Kleinschriftgrad == 6; }},
        Einstellung{"KleinNull", "[XVK]\nKlein=0\n", [] { return xvkEinstellungen().Kleinschriftgrad == 6; }},
        Einstellung{"KleinAcht", "[XVK]\nKlein=8\n", [] { return xvkEinstellungen().Kleinschriftgrad == 8; }},
        Einstellung{"VorgabeMin12", "[XVK]\nVorgabeMin=12\n",
                    [] { return std::abs(analysis::ausgleichswerte().RentMinAbschlag - 0.03f) < 1e-6f; }},
        Einstellung{"UniSex70", "[Check]\nUniSexMann=70\n",
                    [] {
                        // Only the men's share is in the file; the women's share is the rest to
                        // 100, here 100 - 70 = 30.
                        return xvkEinstellungen().UnisexMannProzent == 70 &&
                               xvkEinstellungen().UnisexFrauProzent == 30;
                    }},
        Einstellung{"UeberschriftLeer", "[XVK]\nÜberschrift=\n",
                    [] { return xvkEinstellungen().Druckueberschrift == QStringLiteral("TQ BAV Korvalis"); }},
        Einstellung{"AGanteilDezimal", "[XVK]\nAGanteilfix=1,5\n",
                    [] { return analysis::modulwerte().AGAnteilProzent == 1.5f; }},
        Einstellung{"NeulandLeer", "[Starteinstellungen]\nNeuland=\nLand=2\n",
                    [] {
                        // An empty region key counts as 0 and must not stop the next key from
                        // being read.
                        return rules::jahreseingaben().Rechtskreis == 0 &&
                               rules::jahreseingaben().Landnummer == 2;
                    }},
        Einstellung{"OstLand8", "[Starteinstellungen]\nNeuland=1\nLand=8\n",
                    [] {
                        // With region 1 a stored 8 ends as 5, and the case has to receive the same
                        // number and region. With region 0 a stored 14 ends as 0 instead, so the
                        // result depends on the region as well.
                        return rules::jahreseingaben().Rechtskreis == 1 &&
                               rules::jahreseingaben().Landnummer == 5 && falleingaben().FallLand == 5 &&
                               falleingaben().FallLandgruppe == 1;
                    }},
        Einstellung{"LandAusserhalbDerListe", "[Starteinstellungen]\nNeuland=0\nLand=14\n",
                    [] { return rules::jahreseingaben().Landnummer == 0 && falleingaben().KiStSatz == 8; }},
        // Values the settings window never stores: EinstellungspruefungTest.
        Einstellung{"OrdnerMerken", "[XVK]\nOrdnerspeichern=1\nWerteordner=/daten/faelle\n",
                    [] { return programmwerte().Dateiordner == QStringLiteral("/daten/faelle"); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VerdienstFall, OwnFinePrintIsUsedWhenTheBuiltInOneIsOff) {
    einstellungen(QStringLiteral("[XVK]\nKleinspezial=0\n"));
    // The text is read during the start, so the file must exist before laden(). The write is
    // asserted, or a failed write would look like a fault in reading.
    ASSERT_TRUE(storage::kleintextSchreiben(einstellungsordner() + QStringLiteral("/Daten/klein.txt"),
                                            QStringLiteral("Eigenes Kleingedrucktes.")));
    laden();
    EXPECT_EQ(xvkEinstellungen().Kleingedrucktes, QStringLiteral("Eigenes Kleingedrucktes."));
    EXPECT_EQ(xvkEinstellungen().Zusatzkleintext, QString());
}

TEST_F(VerdienstFall, LowScreenIsReportedAndTheStartGoesOn) {
    // 759 is nine pixels below the required 768. The width plays no part in the demand but is
    // named in the message.
    bildschirm = QSize(1024, 759);
    dialoge->answer(platform::vbOK);
    laden();
    ASSERT_EQ(dialoge->messages().size(), 1u);
    const auto m = dialoge->messages()[0];
    EXPECT_EQ(m.text, QStringLiteral(
                          "Die Auflösung Ihres Monitors ist mit einer Höhe von 759 Pixeln und einer Breite "
                          "von 1024 Pixeln für die Darstellung der Ergebnisseite nicht ausreichend! Bitte "
                          "nutzen Sie eine Auflösung von mindestens 768 Pixeln Höhe!"));
    EXPECT_EQ(m.title, QStringLiteral("TQ BAV Korvalis"));
    // Shows that the load step ran on after the notice: 125 stands for 2025.
    EXPECT_EQ(rules::grundwerte().Rechenjahr, 125);
}

TEST_F(VerdienstFall, EqualSeparatorsEndTheProgramBeforeAnyWindowShows) {
    // The pair is decimal separator first, grouping symbol second. With both a comma, a number
    // such as "1,234" could be read two ways.
    analysis::startumgebung().Trennzeichen = [] {
        return std::pair{QStringLiteral(","), QStringLiteral(",")};
    };
    dialoge->answer(platform::vbOK);
    // Calls Main directly because the start is expected to fail: it returns false and no input
    // window comes up.
    EXPECT_FALSE(analysis::Main(QStringList{QStringLiteral("xvk")}));
    ASSERT_EQ(dialoge->messages().size(), 1u);
    const auto m = dialoge->messages()[0];
    EXPECT_EQ(m.title, QStringLiteral("Abbruch"));
    EXPECT_EQ(m.icon, platform::vbCritical);
    const QStringList zeilen = m.text.split(QLatin1Char('\n'));
    // Asserted, since the checks below index lines up to 9 and a shorter text would be read past
    // its end.
    ASSERT_EQ(zeilen.size(), 10);
    EXPECT_EQ(zeilen[1], QStringLiteral("Ihre Einstellung für das Dezimaltrennzeichen ist \",\""));
    EXPECT_EQ(zeilen[2], QStringLiteral("Ihre Einstellung für das 1000er Gruppierungssymbol ist auch \",\""));
    EXPECT_EQ(zeilen[9], QStringLiteral("Das Programm wird abgebrochen!"));
    EXPECT_FALSE(platform::windows().isLoaded<analysis::Verdienst>());
    EXPECT_EQ(programmEnden, 1);
    // The settings folder was never touched.
    EXPECT_FALSE(QFile::exists(einstellungsordner()));
}

// The separators need only differ; a decimal comma is not required. The decimal sign found at
// start is handed on to the net-pay window's start values.
TEST_F(VerdienstFall, PointAsDecimalSeparatorPasses) {
    analysis::startumgebung().Trennzeichen = [] {
        return std::pair{QStringLiteral("."), QStringLiteral(",")};
    };
    auto& fenster = laden();
    EXPECT_FALSE(fenster.abgebrochen());
    EXPECT_EQ(netpay_window::lohnstartwerte().Dezimalzeichen, QStringLiteral("."));
}

TEST_F(VerdienstFall, EnlargementTallerThanTheScreenIsRefused) {
    bildschirm = QSize(1366, 768);
    // Step 2 is the largest the menu offers, chosen so that the window outgrows a height of 768
    // pixels.
    einstellungen(QStringLiteral("[Check1]\ngross=-1\nMass=2\n"));
    dialoge->answer(platform::vbOK);
    auto& fenster = laden();
    ASSERT_EQ(dialoge->messages().size(), 1u);
    EXPECT_TRUE(dialoge->messages()[0].text.startsWith(
        QStringLiteral("Die Höhe des Fensters würde die Displayhöhe")));
    EXPECT_EQ(programmwerte().Fenstergross, 0);
    EXPECT_FALSE(fenster.mnuFenster.isChecked());
    // The plain size, as without enlargement; 9165 is also the base width that the next test
    // scales from.
    EXPECT_EQ(fenster.height(), 7665);
    EXPECT_EQ(fenster.width(), 9165);
    // The refusal is written back to the settings file, so the next start does not try the same
    // enlargement again.
    EXPECT_TRUE(einstellungsdatei().contains(QStringLiteral("gross=0")));
}

TEST_F(VerdienstFall, EnlargementThatFitsGrowsTheWindow) {
    einstellungen(QStringLiteral("[Check1]\ngross=-1\nMass=0\n"));
    auto& fenster = laden();
    EXPECT_EQ(programmwerte().Fenstergross, -1);
    EXPECT_TRUE(fenster.mnuFenster.isChecked());
    // Step 0 differs from the default step 1, so this mark proves that the key was read.
    EXPECT_TRUE(fenster.mnuvergr[0].isChecked());
    EXPECT_FALSE(fenster.mnuvergr[1].isChecked());
    // Step 0 means a factor of 1.25: 9165 becomes about 11456. The tolerance of 30 leaves room for
    // rounding.
    EXPECT_NEAR(fenster.scaleWidth(), 1.25 * 9165, 30);
    // The controls grew with it.
    EXPECT_NEAR(fenster.BruVer.width(), 1.25 * 1560, 30);
}

// A step the menu does not offer would scale the window by 0 or less, or
// beyond the largest step: the window starts as with the smallest step.
TEST_F(VerdienstFall, ZoomStepOutsideTheMenuStartsWithTheSmallest) {
    // Run with the enlargement off and on, because the stored step is put right in both states,
    // not just when it is applied.
    for (const char* gross : {"0", "-1"}) {
        einstellungen(QStringLiteral("[Check1]\ngross=%1\nMass=0\n").arg(QString::fromLatin1(gross)));
        neuStarten();
        // The yardstick is a real start with step 0 under the same `gross`, so no size has to be
        // written down here.
        const QSize soll(v->width(), v->height());
        // -1 and 3 lie directly outside the valid steps 0 to 2; the others lie further out, up to
        // the largest signed 16-bit number.
        for (const char* mass : {"-5", "-4", "-1", "3", "32767"}) {
            einstellungen(QStringLiteral("[Check1]\ngross=%1\nMass=%2\n")
                              .arg(QString::fromLatin1(gross), QString::fromLatin1(mass)));
            neuStarten();
            EXPECT_EQ(programmwerte().Zoomstufe, 0) << gross << " " << mass;
            EXPECT_TRUE(v->mnuvergr[0].isChecked()) << gross << " " << mass;
            EXPECT_EQ(QSize(v->width(), v->height()), soll) << gross << " " << mass;
        }
    }
}

TEST_F(VerdienstFall, FirstStartPreparesTheSettingsFolderOnce) {
    // No settings are written beforehand, so this start has to create the folder and the file
    // itself.
    laden();
    const QString ini = einstellungsordner() + QStringLiteral("/bruvanta.ini");
    ASSERT_TRUE(QFile::exists(ini));
    EXPECT_TRUE(QDir(einstellungsordner() + QStringLiteral("/Daten")).exists());
    EXPECT_EQ(rules::grundwerte().IniDatei, ini);
    // Case files are offered in a visible folder of the documents folder, not
    // in the hidden settings folder.
    const QString faelle = dokumentenordner() + QStringLiteral("/Korvalis");
    EXPECT_EQ(programmwerte().Dateiordner, faelle);
    EXPECT_EQ(xvkEinstellungen().Werteordnerpfad, faelle);
    EXPECT_TRUE(QDir(faelle).exists());
    // The file names the Daten folder below the settings folder, while the running values checked
    // above point to the documents folder. Reading the key alone would therefore not tell which
    // folder is in use.
    const QString erst = einstellungsdatei();
    EXPECT_TRUE(
        erst.contains(QStringLiteral("Werteordner=") + einstellungsordner() + QStringLiteral("/Daten")));

    // The user chooses the new Länder and Sachsen; the next start brings them back.
    auto& fenster = platform::form<analysis::Verdienst>();
    // The region is set before the list entry, because entry 3 means Sachsen within the new
    // Länder.
    fenster.Landgruppe[1].setValue(true);
    fenster.Kombi1.setListIndex(3);
    platform::windows().unloadAll();
    platform::windows().flushUnloaded();
    // Clears the values held in memory, so the second start can learn the choice only from the
    // settings file. The start hooks and the title are then set again, so that this start also
    // uses the test's clock and screen.
    platform::programmzustandZuruecksetzen();
    analysis::startumgebung().Heute = [this] { return heute; };
    analysis::startumgebung().Bildschirm = [this] { return bildschirm; };
    analysis::startumgebung().Programmende = [this] { ++programmEnden; };
    analysis::programmwerte().Programmtitel = analysis::programmtitelDerAusgabe(0);

    // A new reference is needed: `fenster` refers to the window that has been unloaded and must
    // not be used from here on.
    auto& wieder = laden();
    // This check carries the proof. State number 3 is also the default, so it alone would not show
    // that anything was restored; region 1 is not the default.
    EXPECT_EQ(rules::jahreseingaben().Rechtskreis, 1);
    EXPECT_EQ(rules::jahreseingaben().Landnummer, 3);
    EXPECT_TRUE(wieder.Landgruppe[1].value());
    EXPECT_EQ(wieder.Kombi1.text(), QStringLiteral("Sachsen"));
    EXPECT_EQ(falleingaben().PVSachsen, 2);
    // The set-up did not run again: the values folder key stands once.
    EXPECT_EQ(einstellungsdatei().count(QStringLiteral("Werteordner=")), 1);
}

} // namespace
} // namespace eingabetest
