// The input window's buttons and frame: the ordered checks before the
// hand-over, the hand-over to the module window, the reset to a new case,
// the enlargement from the menu, and the frame windows it opens.
#include "VerdienstFall.h"
#include "platform/UserInput.h"

#include "analysis/Analysewerte.h"
#include "analysis/Calculator.h"
#include "analysis/Form1.h"
#include "analysis/Hintergrund.h"
#include "analysis/InfoXVK.h"
#include "analysis/Modulanbindung.h"
#include "analysis/Rahmenfenster.h"
#include "engine/Lohnwerte.h"
#include "platform/Dialoge.h"
#include "platform/Windows.h"
#include "rules/Grundwerte.h"
#include "rules/Lohnsteuer.h"
#include "rules/Rechenjahr.h"

#include <QRegularExpression>
#include <functional>

namespace eingabetest {
namespace {

using analysis::falleingaben;
using platform::Currency;
using platform::vbNo;
using platform::vbOK;
using platform::vbYes;

// The title expected on the refusals of the ordered checks. The dialogs with a title of their own,
// such as the reset question, are compared with their own text.
const QString Titel = QStringLiteral("TQ BAV Korvalis");

// The module window as far as the input window sees it.
struct Modulattrappe {
    // Counts the hand-overs; left and top keep the position passed with the last one.
    int aufrufe = 0;
    int left = 0, top = 0;
    QStringList leeren;
    std::function<void()> beimVWLLeeren;
    void anbinden() {
        auto& m = analysis::modulanbindung();
        // The handlers hold the address of this object, so it has to stay in place for as long as
        // they can be called. Assigning a new value to the object keeps that address.
        m.Zeigen = [this](int l, int t) {
            ++aufrufe;
            left = l;
            top = t;
        };
        // Both clearing hooks write into the same list, so a test can check their order as well as
        // their number.
        m.VWLLeeren = [this] {
            leeren << QStringLiteral("VWL");
            // Lets a test look at the window at the very moment of this call. It is empty unless a
            // test sets it, hence the check before calling.
            if (beimVWLLeeren) beimVWLLeeren();
        };
        m.NeueBAVLeeren = [this] { leeren << QStringLiteral("NeueBAV"); };
    }
};

class VerdienstBefehle : public VerdienstGeladen {
protected:
    void SetUp() override {
        VerdienstGeladen::SetUp();
        // The hooks are in place before the window is shown and before a test can press a button.
        modul.anbinden();
        // Shown here because several tests check whether the window stays visible or is hidden by
        // the hand-over, which says nothing about a window that was never shown.
        v->showForm();
    }
    // A complete case of May 2025: class 1, 3000 € gross.
    void vollstaendig() {
        v->Combo1.setListIndex(0);
        v->BruVer.setText(QStringLiteral("3000"));
    }
    // Runs the checks and, if none refuses, the hand-over. An expected message must have its
    // answer queued before this call.
    void weiter() { v->Command1[1].click(); }
    Modulattrappe modul;
};

// --- the checks, in their order ----------------------------------------------------------

struct Pruefung {
    // Also used as the last part of the test's name, so it has to be unique and made of letters,
    // digits or underscores, as GoogleTest demands.
    const char* name;
    std::function<void(analysis::Verdienst&)> eingeben;
    const char* meldung; // nullptr: handed over
};

// GoogleTest finds this function through the namespace of Pruefung and prints the case by its name
// in place of its raw bytes.
void PrintTo(const Pruefung& x, std::ostream* os) {
    *os << x.name;
}

// Adds the parameter to the existing fixture, so a case starts from a loaded, visible window with
// the module hooks in place.
class VerdienstPruefung : public VerdienstBefehle, public ::testing::WithParamInterface<Pruefung> {};

TEST_P(VerdienstPruefung, FirstFailingCheckRefusesWithItsMessage) {
    const Pruefung p = GetParam();
    p.eingeben(*v);
    // Taken after the inputs and before the button. The checks may read the gross but must leave
    // it as it is, whether they refuse or hand over.
    const auto vorher = falleingaben().FallBrutto;
    // An answer is queued just for the cases that expect a message.
    if (p.meldung) dialoge->answer(vbOK);
    weiter();
    if (p.meldung) {
        ASSERT_EQ(dialoge->messages().size(), 1u);
        const auto m = dialoge->messages()[0];
        EXPECT_EQ(m.text, QString::fromUtf8(p.meldung));
        EXPECT_EQ(m.title, Titel);
        EXPECT_EQ(m.icon, 0);
        EXPECT_EQ(m.buttonSet, platform::vbOKOnly);
        // A refusal must stop before the hand-over: the module window is not called and the input
        // window remains in view.
        EXPECT_EQ(modul.aufrufe, 0);
        EXPECT_TRUE(v->isVisible());
    } else {
        EXPECT_TRUE(dialoge->messages().empty());
        EXPECT_EQ(modul.aufrufe, 1);
    }
    EXPECT_EQ(falleingaben().FallBrutto, vorher);
}

// The list starts with class 1 at index 0. A free function, because the cases below are lambdas
// that get the window but not the fixture.
void klasse1(analysis::Verdienst& v) {
    v.Combo1.setListIndex(0);
}

INSTANTIATE_TEST_SUITE_P(
    Reihenfolge, VerdienstPruefung,
    ::testing::Values(
        Pruefung{"BruttoNull",
                 [](auto& v) {
                     // The employer's part of 150 is above the total of 100, which is refused as
                     // well further down. That the gross is reported shows which of the two checks
                     // comes first.
                     klasse1(v);
                     v.BAValtges.setText(QStringLiteral("100"));
                     // Chooses a way for the existing BAV, so that the check for a missing one
                     // lets this case pass.
                     v.Combo3.setListIndex(1);
                     v.BAValtAG.setText(QStringLiteral("150"));
                 },
                 "Bitte Monatsbrutto angeben!"},
        Pruefung{"WegVorKlasseUndBrutto", [](auto& v) { v.BAValtges.setText(QStringLiteral("100")); },
                 "Bitte Durchführungsweg für bestehende BAV angeben!"},
        Pruefung{"AGAnteilUeberGesamt",
                 [](auto& v) {
                     // The same BAV as in the first case, now with a gross and a class, so the
                     // comparison 150 > 100 gets its turn.
                     klasse1(v);
                     v.BruVer.setText(QStringLiteral("3000"));
                     v.BAValtges.setText(QStringLiteral("100"));
                     v.Combo3.setListIndex(1);
                     v.BAValtAG.setText(QStringLiteral("150"));
                 },
                 "AG-Zuschuss zur BAV kann nicht größer als Gesamtbetrag sein!"},
        Pruefung{"KeineKlasse", [](auto& v) { v.BruVer.setText(QStringLiteral("3000")); },
                 "Bitte Steuerklasse angeben!"},
        Pruefung{"Klasse6Getippt",
                 [](auto& v) {
                     // The gross is filled in, so what remains to be refused is the class. The 6
                     // goes in through the keyboard handling of the box, not through setText.
                     v.BruVer.setText(QStringLiteral("3000"));
                     xvktest::typeText(v.Combo1.widget(), QStringLiteral("6"));
                 },
                 "Berechnung für Steuerklasse 6 nicht zulässig!"},
        Pruefung{"Klasse7Getippt",
                 [](auto& v) {
                     v.BruVer.setText(QStringLiteral("3000"));
                     // Set as text, since the list index cannot stand for a class that does not
                     // exist. It has a message of its own, apart from that for class 6.
                     v.Combo1.setText(QStringLiteral("7"));
                 },
                 "Eine Steuerklasse über 6 gibt es nicht!"},
        // Zeros are no class either: typed, the box refuses them at once
        // (VerdienstEingaben); set from elsewhere, the check does.
        Pruefung{"KlasseNullNullGesetzt",
                 [](auto& v) {
                     v.BruVer.setText(QStringLiteral("3000"));
                     // The box is not empty here, yet the message is that of a missing class: the
                     // number counts, not whether there is text.
                     v.Combo1.setText(QStringLiteral("00"));
                 },
                 "Bitte Steuerklasse angeben!"},
        Pruefung{"Klasse6AusDerListe",
                 [](auto& v) {
                     v.BruVer.setText(QStringLiteral("3000"));
                     // Index 5 is class 6, as index 0 is class 1. Choosing from the list must end
                     // in the same refusal as typing.
                     v.Combo1.setListIndex(5);
                 },
                 "Berechnung für Steuerklasse 6 nicht zulässig!"},
        // The mini-job limit of 2025 is 556 €: exactly at it is refused.
        Pruefung{"GenauMiniJobGrenze",
                 [](auto& v) {
                     klasse1(v);
                     v.BruVer.setText(QStringLiteral("556"));
                 },
                 "Das Programm ist für Berechnungen im Niedriglohnbereich nicht vorgesehen!\n"
                 "Das Sozialversicherungsbrutto muß über der MiniJob-Grenze von 556  € liegen!\n"
                 "Mit Ihren Einstellungen liegt es bei 556,00  €"},
        Pruefung{"EinCentUeberDerGrenze",
                 [](auto& v) {
                     klasse1(v);
                     // One cent more than the case before and no message: together they fix the
                     // limit as "556 or less is refused". The decimal sign is the comma.
                     v.BruVer.setText(QStringLiteral("556,01"));
                 },
                 nullptr},
        // The existing BAV is taken off the contribution gross, the employer's
        // part and the employer's VWL are added.
        Pruefung{"BestehendeBAVSenktDasSVBrutto",
                 [](auto& v) {
                     klasse1(v);
                     // 700 - 200 + 50 = 550, which is not above 556. The gross of 700 alone would
                     // pass, so the refusal proves that the BAV is taken into account.
                     v.BruVer.setText(QStringLiteral("700"));
                     v.BAValtges.setText(QStringLiteral("200"));
                     v.Combo3.setListIndex(1);
                     v.BAValtAG.setText(QStringLiteral("50"));
                 },
                 "Das Programm ist für Berechnungen im Niedriglohnbereich nicht vorgesehen!\n"
                 "Das Sozialversicherungsbrutto muß über der MiniJob-Grenze von 556  € liegen!\n"
                 "Mit Ihren Einstellungen liegt es bei 550,00  €"},
        Pruefung{"VWLDesArbeitgebersZaehlt",
                 [](auto& v) {
                     klasse1(v);
                     v.BruVer.setText(QStringLiteral("540"));
                     // 540 + 16.01 = 556.01, one cent above the limit, so the case is handed over.
                     // The amount is written straight into modulwerte, as it is not an input of
                     // this window.
                     analysis::modulwerte().VWLAGZuschuss = Currency::fromDouble(16.01);
                 },
                 nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// The mini-job limit follows the month chosen (520 € from October 2022, 450 €
// before), whichever month the program started in.
TEST_F(VerdienstBefehle, MiniJobGrenzeFolgtDemGewaehltenMonat) {
    // One start lies in the time of the 450 € limit and one in that of 520 €, so a limit kept from
    // the start would fail in one of the two rounds.
    for (const QDate start : {QDate(2022, 5, 15), QDate(2022, 11, 15)}) {
        SCOPED_TRACE(start.toString(Qt::ISODate).toStdString());
        // The day has to be set before the restart, which begins the new round with it.
        heute = start;
        neuStarten();
        // Puts the counter back to 0. The first round ends with one hand-over, which would spoil
        // the check for 0 in the second. The hooks are then connected again.
        modul = {};
        modul.anbinden();
        v->showForm();
        v->Combo1.setListIndex(0);
        // 500 lies between the two limits, so the month alone decides between refusal and
        // hand-over.
        v->BruVer.setText(QStringLiteral("500"));
        // The index counts from 0, so 9 is October and 8, further down, is September.
        v->MonatCombo.setListIndex(9);
        dialoge->answer(vbOK);
        weiter();
        ASSERT_EQ(dialoge->messages().size(), 1u);
        EXPECT_TRUE(dialoge->messages()[0].text.contains(QStringLiteral("MiniJob-Grenze von 520  €")))
            << dialoge->messages()[0].text.toStdString();
        EXPECT_EQ(modul.aufrufe, 0);
        v->MonatCombo.setListIndex(8);
        // No answer is queued, as 500 is above 450 and no message may come. The message count
        // therefore stays at the 1 of the refusal.
        weiter();
        EXPECT_EQ(dialoge->messages().size(), 1u);
        EXPECT_EQ(modul.aufrufe, 1);
        // The parameters themselves have followed the month back to September, not just the
        // outcome of the check.
        EXPECT_FLOAT_EQ(rules::jahresparameter().Geringfuegigkeitsgrenze, 450);
    }
}

// --- hand-over ---------------------------------------------------------------------------------

TEST_F(VerdienstBefehle, HandOverPutsTheModuleWindowInThisPlace) {
    vollstaendig();
    v->move(1500, 900);
    weiter();
    EXPECT_EQ(modul.aufrufe, 1);
    // Compared with the position the window reports, not with 1500 and 900, so a rounding of the
    // position in move does not matter.
    EXPECT_EQ(modul.left, v->left());
    EXPECT_EQ(modul.top, v->top());
    EXPECT_FALSE(v->isVisible());
    // The window is hidden, not unloaded, so it still exists behind the module window.
    EXPECT_TRUE(platform::windows().isLoaded<analysis::Verdienst>());
}

TEST_F(VerdienstBefehle, WithoutAModuleWindowTheInputWindowStays) {
    // With no one to show the module window, hiding this one would leave the user without a
    // window. The hook must be looked at before the input window goes away.
    analysis::modulanbindung().Zeigen = nullptr;
    vollstaendig();
    weiter();
    EXPECT_TRUE(v->isVisible());
    EXPECT_TRUE(dialoge->messages().empty());
}

// Built on VerdienstFall, because the day must be set before the window is loaded; the
// VerdienstBefehle fixture has loaded it by the time a test begins.
TEST_F(VerdienstFall, December2024ShowsTheNoticeAndGoesOn) {
    heute = QDate(2024, 12, 3);
    auto& fenster = laden();
    Modulattrappe modul;
    modul.anbinden();
    fenster.Combo1.setListIndex(0);
    fenster.BruVer.setText(QStringLiteral("3000"));
    dialoge->answer(vbOK);
    fenster.Command1[1].click();
    ASSERT_EQ(dialoge->messages().size(), 1u);
    const auto m = dialoge->messages()[0];
    EXPECT_EQ(m.title, QStringLiteral("Rückwirkende Korrektur des Steuertarifs!"));
    EXPECT_EQ(m.icon, platform::vbInformation);
    EXPECT_TRUE(m.text.startsWith(QStringLiteral("Die Berechnungen erfolgen mit dem rückwirkend festgesetzen "
                                                 "Steuertarif mit Anhebung des Grundfreibetrages")));
    EXPECT_TRUE(m.text.endsWith(QStringLiteral("Bitte verwenden Sie einen Monat des Jahres 2025!")));
    // Unlike the refusals, this message is just acknowledged: after the OK the hand-over takes
    // place in the same click.
    EXPECT_EQ(modul.aufrufe, 1);
}

// --- reset --------------------------------------------------------------------------------------------

class VerdienstLoeschen : public VerdienstBefehle {
protected:
    // A case with something in every field the reset clears.
    void ausfuellen() {
        // Caption and file name look like those of an opened case, so the return to "[neu]" can be
        // seen.
        v->setCaption(QStringLiteral("TQ BAV Korvalis - Verdienst fall.xvk"));
        analysis::programmwerte().Titeldatei = QStringLiteral("fall.xvk");
        v->BruVer.setText(QStringLiteral("4200"));
        v->FrZuschl.setText(QStringLiteral("100"));
        v->GeldWerterV.setText(QStringLiteral("300"));
        v->Text3.setText(QStringLiteral("50"));
        v->Combo1.setListIndex(3);
        v->FaktorTxt.setText(QStringLiteral("0,9"));
        v->Combo2.setListIndex(2);
        v->Check1.setValue(1);
        v->StatusCash.setListIndex(1);
        v->KundenName.setText(QStringLiteral("Erika Muster"));
        v->Geburtsdatum.setText(QStringLiteral("1.2.1980"));
        v->Combo4.setListIndex(0);
        v->ZusKVCmb.setText(QStringLiteral("2,5"));
        v->GKVName.setText(QStringLiteral("Kasse"));
        v->BAValtges.setText(QStringLiteral("100"));
        v->Combo3.setListIndex(0);
        v->BAValtAG.setText(QStringLiteral("40"));
        v->Check2.setValue(1);
        v->PauKirCheck.setValue(1);
        v->Landgruppe[1].setValue(true);
        v->Kombi1.setListIndex(2);
        // The list of years starts with 2006 at index 0, so 2019 is at 2019 - 2006 = 13. The month
        // index 1 is February.
        v->JahrCombo.setListIndex(2019 - 2006);
        v->MonatCombo.setListIndex(1);
        v->Check4.setValue(1);
        v->Check5.setValue(1);
        v->privatchk.setValue(1);
        v->GesamtPKPV.setText(QStringLiteral("600"));
        // From here on, values kept outside the controls are written directly. They show whether
        // the reset reaches the calculation data too and not just the window.
        rules::steuerwerte().PrivatKVPVBeitrag = 600;
        engine::lohneingaben().GeldvorteilWert = platform::CCur(300);
        auto& a = analysis::ausgleichswerte();
        // The fresh case has 1 here, so the value that differs from it is 0. GrenzsteuerIndex and
        // RenteMitIndex likewise get numbers other than the 0 and 5 expected after the reset.
        a.RenteSchaetzen = 0;
        a.ProduktKapital = Currency::fromDouble(1000);
        a.GrenzsteuerIndex = 3;
        a.RenteMitIndex = 1;
        a.KapitalZins = 7;
    }
    void loeschen(int antwort) {
        // Queued first, because the click does not return until the question has been answered.
        dialoge->answer(antwort);
        v->Command1[2].click();
    }
};

TEST_F(VerdienstLoeschen, NoChangesNothing) {
    ausfuellen();
    // A copy, not a reference: a reference would see the values after the click and compare them
    // with themselves.
    const auto f = falleingaben();
    const QString caption = v->caption();
    loeschen(vbNo);
    ASSERT_EQ(dialoge->messages().size(), 1u);
    const auto m = dialoge->messages()[0];
    EXPECT_EQ(m.text, QStringLiteral("Möchten Sie sämtliche Einträge löschen?"));
    EXPECT_EQ(m.title, QStringLiteral("Achtung!"));
    EXPECT_EQ(m.icon, platform::vbQuestion);
    EXPECT_EQ(m.defaultButton, platform::vbDefaultButton2);
    EXPECT_EQ(v->caption(), caption);
    EXPECT_EQ(v->BruVer.text(), QStringLiteral("4200"));
    EXPECT_EQ(falleingaben().FallBrutto, f.FallBrutto);
    // Years are kept as an offset from 1900, so 119 is the 2019 that ausfuellen chose. After a
    // reset it would be 125.
    EXPECT_EQ(falleingaben().Falljahr, 119);
    // Neither clearing hook may have been called, since the module window's inputs belong to the
    // case that is kept.
    EXPECT_TRUE(modul.leeren.isEmpty());
}

TEST_F(VerdienstLoeschen, YesGivesAFreshCase) {
    ausfuellen();
    // The module window's VWL amounts are cleared after the care inputs and
    // before the existing BAV.
    QString zustandBeimVWL;
    modul.beimVWLLeeren = [&] {
        zustandBeimVWL = v->JahrCombo.text() + QLatin1Char('/') + v->BAValtges.text();
    };
    loeschen(vbYes);
    // References this time: they are read after the reset and must show the values it left behind.
    const auto& f = falleingaben();
    const auto& g = rules::grundwerte();
    const auto& je = rules::jahreseingaben();
    const auto& a = analysis::ausgleichswerte();
    const auto& x = analysis::xvkEinstellungen();
    EXPECT_EQ(v->caption(), QStringLiteral("TQ BAV Korvalis - Verdienst [neu]"));
    EXPECT_EQ(modul.leeren, (QStringList{QStringLiteral("VWL"), QStringLiteral("NeueBAV")}));
    // The year has already gone from 2019 to 2025 while the BAV amount still shows the 100 of
    // ausfuellen. That pins the call between the two steps.
    EXPECT_EQ(zustandBeimVWL, QStringLiteral("2025/100"));

    // The contents of the controls are read while this table is built, so it has to stand after
    // loeschen. The name in was tells in a failure which row is meant.
    const struct {
        const char* was;
        QString ist, soll;
    } texte[] = {
        {"BruVer", v->BruVer.text(), "0"},
        {"FrZuschl", v->FrZuschl.text(), "0"},
        {"GeldWerterV", v->GeldWerterV.text(), "0"},
        {"Text3", v->Text3.text(), "0"},
        {"FaktorTxt", v->FaktorTxt.text(), "1,000"},
        {"ZusKVCmb", v->ZusKVCmb.text(), "2,5"},
        {"GesamtPKPV", v->GesamtPKPV.text(), "0"},
        {"KundenName", v->KundenName.text(), ""},
        {"Geburtsdatum", v->Geburtsdatum.text(), ""},
        {"GKVName", v->GKVName.text(), ""},
        {"Combo1", v->Combo1.text(), ""},
        {"Combo2", v->Combo2.text(), "0"},
        {"Combo3", v->Combo3.text(), "bestehende BAV auswählen"},
        {"BAValtges", v->BAValtges.text(), "0"},
        {"BAValtAG", v->BAValtAG.text(), "0"},
        {"Combo4", v->Combo4.text(), "Herr"},
        {"StatusCash", v->StatusCash.text(), "Arbeiter / Angestellte"},
        {"JahrCombo", v->JahrCombo.text(), "2025"},
        {"MonatCombo", v->MonatCombo.text(), "Mai"},
        {"SatzKrankK", v->SatzKrankK.caption(), "14,6"},
        {"PflegeKinderCmb", v->PflegeKinderCmb.text(), "0"},
        {"Kombi1", v->Kombi1.text(), v->Kombi1.list(3)},
        {"Produkttext", a.Produkttext, ""},
    };
    for (const auto& t : texte)
        EXPECT_EQ(t.ist, t.soll) << t.was;

    // Whole numbers, amounts and rates are all turned into double to share one table. The rates
    // are expected as 14.6f and 2.5f: a float 14.6 widened to double is not the double 14.6, and
    // the comparison below would notice.
    const struct {
        const char* was;
        double ist, soll;
    } zahlen[] = {
        {"FallBrutto", f.FallBrutto.toDouble(), 0},
        {"FallStKlasse", double(f.FallStKlasse), 0},
        {"FallKinderFB", f.FallKinderFB, 0},
        {"FallFaktor", f.FallFaktor, 1},
        {"Kirchensteuerpflicht", double(f.Kirchensteuerpflicht), 0},
        {"Berufsstatus", double(f.Berufsstatus), 0},
        {"Geschlecht", double(f.Geschlecht), 1},
        {"FallKVSatz", f.FallKVSatz, 14.6f},
        {"FallKVZusatz", f.FallKVZusatz, 2.5f},
        {"FallPVKinderCode", double(f.FallPVKinderCode), 1},
        {"FallPVElternflag", double(f.FallPVElternflag), 1},
        {"FallKinderlos", double(f.FallKinderlos), 0},
        {"AltBAVArt", double(f.AltBAVArt), -1},
        {"AltBAVBetrag", f.AltBAVBetrag.toDouble(), 0},
        {"AltBAVZuschuss", f.AltBAVZuschuss.toDouble(), 0},
        {"AltBAVPauschAN", double(f.AltBAVPauschAN), 1},
        {"PauschKiStFest", double(f.PauschKiStFest), 1},
        {"ZuschussAuto", double(f.ZuschussAuto), 1},
        {"IndividuellImmer", double(f.IndividuellImmer), 0},
        {"FallPrivatKV", double(f.FallPrivatKV), 0},
        {"Falljahr", double(f.Falljahr), 125},
        {"Rechenjahr", double(g.Rechenjahr), 125},
        {"Rechenmonat", double(g.Rechenmonat), 5},
        {"Rechtskreis", double(je.Rechtskreis), 0},
        {"Landnummer", double(je.Landnummer), 3},
        {"FallLand", double(f.FallLand), 3},
        {"FallLandgruppe", double(f.FallLandgruppe), 0},
        {"PrivatKVPVBeitrag", rules::steuerwerte().PrivatKVPVBeitrag, 0},
        {"GeldvorteilWert", engine::lohneingaben().GeldvorteilWert.toDouble(), 0},
        {"RenteSchaetzen", double(a.RenteSchaetzen), 1},
        {"ProduktKapital", a.ProduktKapital.toDouble(), 0},
        {"GrenzsteuerIndex", double(a.GrenzsteuerIndex), 0},
        {"RenteMitIndex", double(a.RenteMitIndex), 5},
        {"RentMinIndex", double(a.RentMinIndex), double(x.RentMinVorgabe)},
        {"KapitalZins", a.KapitalZins, x.StandardKapitalzins},
        {"RentenZins", a.RentenZins, x.StandardRentenzins},
    };
    for (const auto& z : zahlen)
        EXPECT_DOUBLE_EQ(z.ist, z.soll) << z.was;

    // ausfuellen had chosen the button with index 1, so the reset has to move the choice, in step
    // with the Rechtskreis of 0 in the table above.
    EXPECT_TRUE(v->Landgruppe[0].value());
    EXPECT_EQ(v->Check1.value(), 0);
    EXPECT_EQ(v->Check2.value(), 0);
    EXPECT_EQ(v->PauKirCheck.value(), 0);
    EXPECT_EQ(v->Check4.value(), 0);
    EXPECT_EQ(v->Check5.value(), 0);
    EXPECT_EQ(v->privatchk.value(), 0);
    EXPECT_EQ(v->PVP.value(), 0);
    // Only region and Land are written, as their handlers always do.
    EXPECT_TRUE(einstellungsdatei().contains(QStringLiteral("Land=3")));
}

// Every control of the window as a line: what it shows, whether it is shown
// and usable.
QStringList fensterzustand(const analysis::Verdienst& v) {
    QStringList zeilen;
    // Counts every control, named or not, so "#7" for a control without a name is its place in the
    // order of controls().
    int n = 0;
    for (platform::Control* c : v.controls()) {
        QString z = (c->name().isEmpty() ? QStringLiteral("#%1").arg(n) : c->name()) +
                    QString::fromLatin1(c->visible() ? " sichtbar" : " verborgen") +
                    QString::fromLatin1(c->enabled() ? " bereit: " : " gesperrt: ");
        // The first type that fits supplies the content. For a control of none of these types the
        // line ends after its name and the two states.
        if (auto* t = dynamic_cast<platform::TextBox*>(c))
            z += t->text();
        else if (auto* k = dynamic_cast<platform::ComboBox*>(c))
            z += k->text() + QStringLiteral(" [%1 von %2]").arg(k->listIndex()).arg(k->listCount());
        else if (auto* h = dynamic_cast<platform::CheckBox*>(c))
            z += QString::number(h->value()) + QLatin1Char(' ') + h->caption();
        else if (auto* o = dynamic_cast<platform::OptionButton*>(c))
            z += QString::number(o->value());
        else if (auto* s = dynamic_cast<platform::ScrollBar*>(c))
            z += QString::number(s->value());
        else if (auto* l = dynamic_cast<platform::Label*>(c))
            z += l->caption();
        else if (auto* p = dynamic_cast<platform::Panel3D*>(c); p && p != &v.lblStatus)
            z += p->caption();
        // lblStatus gets its line too, but without its text, because that changes with the mouse
        // and says nothing about the case.
        zeilen << z;
        ++n;
    }
    // One last line for the case data behind the window. A control may look right while the value
    // it stands for has not followed.
    const auto& f = falleingaben();
    const auto& je = rules::jahreseingaben();
    zeilen << QStringLiteral("Fall: Jahr %1 Monat %2 Kreis %3 Land %4/%5 KV %6+%7 Kirche %8")
                  .arg(f.Falljahr)
                  .arg(rules::grundwerte().Rechenmonat)
                  .arg(je.Rechtskreis)
                  .arg(je.Landnummer)
                  .arg(f.FallLand)
                  .arg(double(f.FallKVSatz))
                  .arg(double(f.FallKVZusatz))
                  .arg(double(f.KiStSatz));
    return zeilen;
}

// "Einträge Löschen" goes back to what the start showed, as its hint says:
// the region and Land of the last use, the year of the start, the
// additional rate of that year.
TEST_F(VerdienstLoeschen, ResetGivesTheStateOfTheStart) {
    // The starts differ in region and in Land, including a Land of 0, so a reset that goes back to
    // fixed values instead of those of the start would fail.
    const char* startwerte[] = {"[Starteinstellungen]\nNeuland=1\nLand=3\n",
                                "[Starteinstellungen]\nNeuland=0\nLand=7\n",
                                "[Starteinstellungen]\nNeuland=0\nLand=0\n"};
    for (const char* start : startwerte) {
        SCOPED_TRACE(start);
        // Written before the restart, since the new window has to find these values when it loads.
        einstellungen(QString::fromUtf8(start));
        neuStarten();
        modul.anbinden();
        // Taken before anything is entered. It is a list of texts and therefore not touched by
        // what follows.
        const QStringList beimStart = fensterzustand(*v);
        ausfuellen();
        // Rechtskreis is read after ausfuellen, so this switches to the region that is not in
        // force at that moment. Region and Land have thus both been changed by hand before the
        // reset.
        v->Landgruppe[1 - rules::jahreseingaben().Rechtskreis].setValue(true);
        v->Kombi1.setListIndex(1);
        loeschen(vbYes);
        const QStringList geloescht = fensterzustand(*v);
        // Stops the test here if the sizes differ, because the loop uses the same index for both
        // lists.
        ASSERT_EQ(geloescht.size(), beimStart.size());
        for (int i = 0; i < beimStart.size(); ++i)
            EXPECT_EQ(geloescht[i].toStdString(), beimStart[i].toStdString()) << "i " << i;
        // The settings keep the Land of the start for the next one.
        const QString datei = einstellungsdatei();
        EXPECT_TRUE(datei.contains(QStringLiteral("Neuland=%1").arg(rules::jahreseingaben().Rechtskreis)));
        // The line break ties the key to the start of its line, so a longer key that ends in
        // "Land" cannot satisfy the check.
        EXPECT_TRUE(datei.contains(QStringLiteral("\nLand=%1").arg(rules::jahreseingaben().Landnummer)));
    }
}

TEST_F(VerdienstFall, ResetInDecemberWith2015ShowsTheDecemberNoticeBeforeTheYearChanges) {
    heute = QDate(2025, 12, 10);
    auto& fenster = laden();
    dialoge->answer(vbOK);
    fenster.JahrCombo.setListIndex(2015 - 2006); // December 2015: its notice
    // March 2015 has no notice. When the reset puts the month back to December, the year is still
    // 2015, and for that moment December 2015 is chosen once more.
    fenster.MonatCombo.setListIndex(2);
    ASSERT_EQ(dialoge->messages().size(), 1u);
    // Two answers in the order of the dialogs: yes to the question, then OK to the notice that
    // comes up during the reset.
    dialoge->answer(vbYes).answer(vbOK);
    fenster.Command1[2].click();
    const auto m = dialoge->messages();
    // The first of the three is the notice from choosing 2015 above, so the reset's own messages
    // start at index 1.
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[1].text, QStringLiteral("Möchten Sie sämtliche Einträge löschen?"));
    EXPECT_TRUE(m[2].text.startsWith(QStringLiteral("Im Monat Dezember 2015")));
    EXPECT_EQ(rules::grundwerte().Rechenjahr, 125);
    EXPECT_EQ(rules::grundwerte().Rechenmonat, 12);
}

// --- enlargement from the menu -----------------------------------------------------------------

TEST_F(VerdienstFall, LargestStepFitsA900PixelScreen) {
    // The size of the screen is set before the window is loaded, so it holds from the start.
    bildschirm = QSize(1440, 900);
    auto& fenster = laden();
    // Switches the enlargement on; the items of mnuvergr then choose the step. Steps 1 and 2 stand
    // for the factors 1.5 and 1.75.
    fenster.mnuFenster.trigger();
    fenster.mnuvergr[2].trigger();
    EXPECT_TRUE(dialoge->messages().empty());
    EXPECT_EQ(analysis::programmwerte().Zoomstufe, 2);
    EXPECT_TRUE(fenster.mnuvergr[2].isChecked());
    // 1.75 * 9165 = 16038.75. The tolerance of 30 leaves room for rounding when the window is
    // scaled.
    EXPECT_NEAR(fenster.scaleWidth(), 1.75 * 9165, 30);
    const QString datei = einstellungsdatei();
    // The switch and the step are stored under separate keys: -1 means switched on, 0 off.
    EXPECT_TRUE(datei.contains(QStringLiteral("gross=-1")));
    EXPECT_TRUE(datei.contains(QStringLiteral("Mass=2")));
}

TEST_F(VerdienstFall, StepFallsBackOnA768PixelScreenAndComesBackAtTheNextStart) {
    bildschirm = QSize(1366, 768);
    auto& fenster = laden();
    fenster.mnuFenster.trigger();
    // Queued after the enlargement is switched on, as the message is expected for the choice of
    // the largest step.
    dialoge->answer(vbOK);
    fenster.mnuvergr[2].trigger();
    ASSERT_EQ(dialoge->messages().size(), 1u);
    EXPECT_TRUE(dialoge->messages()[0].text.startsWith(QStringLiteral("Die Höhe des Fensters")));
    // At 1.75 the normal height of 7665 would become 13413.75, at 1.5 it is 11497.5. The first is
    // refused on this screen and the window settles on the second.
    EXPECT_EQ(analysis::programmwerte().Zoomstufe, 1);
    EXPECT_TRUE(fenster.mnuvergr[1].isChecked());
    EXPECT_FALSE(fenster.mnuvergr[2].isChecked());
    EXPECT_NEAR(fenster.scaleWidth(), 1.5 * 9165, 30);
    EXPECT_TRUE(einstellungsdatei().contains(QStringLiteral("Mass=1")));

    // The next start reads both keys back.
    fenster.unload();
    // The old window has to be gone completely before laden opens the next one.
    platform::windows().flushUnloaded();
    programmEnden = 0;
    // Both values are wiped in memory, so the -1 and the 1 found after loading can have come from
    // nowhere but the settings file.
    analysis::programmwerte().Fenstergross = 0;
    analysis::programmwerte().Zoomstufe = 0;
    auto& wieder = laden();
    EXPECT_EQ(analysis::programmwerte().Fenstergross, -1);
    EXPECT_EQ(analysis::programmwerte().Zoomstufe, 1);
    EXPECT_TRUE(wieder.mnuFenster.isChecked());
    EXPECT_NEAR(wieder.scaleWidth(), 1.5 * 9165, 30);

    // Switched off: normal size, "gross" 0, the step kept.
    wieder.mnuFenster.trigger();
    // Compared exactly, without the tolerance used above: the return must give the original
    // measures, not the enlarged ones divided again with a rounding error.
    EXPECT_EQ(wieder.width(), 9165);
    EXPECT_EQ(wieder.height(), 7665);
    EXPECT_EQ(analysis::programmwerte().Zoomstufe, 1);
    EXPECT_TRUE(einstellungsdatei().contains(QStringLiteral("gross=0")));
}

// --- frame windows ------------------------------------------------------------------------------------

class VerdienstRahmen : public VerdienstBefehle {
protected:
    // The hook is global and holds references to variables of the test. It is removed here because
    // TearDown also runs when a failed ASSERT leaves a test early.
    void TearDown() override {
        platform::setModalHook(nullptr);
        VerdienstBefehle::TearDown();
    }
};

TEST_F(VerdienstRahmen, AboutBoxFromTheMenuAndThePicture) {
    int gesehen = 0;
    for (const std::function<void()>& oeffnen :
         {std::function<void()>([&] { v->mnuUeber.trigger(); }),
          std::function<void()>([&] { xvktest::mouseClick(v->Image1.widget()); })}) {
        // The hook plays the user: it is given the modal window and presses its button. The cast
        // to a reference throws if some other window was opened.
        platform::setModalHook([&](platform::Form& f) {
            ++gesehen;
            dynamic_cast<analysis::InfoXVK&>(f).Command1_Click();
        });
        // Put back to 0 in each round, so the 1 afterwards was set by the way being tried and not
        // by the one before.
        analysis::rahmenwerte().AufrufFenster = 0;
        oeffnen();
        EXPECT_EQ(analysis::rahmenwerte().AufrufFenster, 1);
        EXPECT_TRUE(v->isVisible());
    }
    // One opening for the menu and one for the picture; a way that opened nothing or opened twice
    // would change the sum.
    EXPECT_EQ(gesehen, 2);
    EXPECT_EQ(v->mnuUeber.shortcut(), QKeySequence(QStringLiteral("Ctrl+I")));
}

TEST_F(VerdienstRahmen, CalculatorButtonOpensTheCalculatorOnce) {
    xvktest::mouseClick(v->Rech.widget());
    ASSERT_TRUE(platform::windows().isLoaded<analysis::Calculator>());
    auto& rechner = platform::form<analysis::Calculator>();
    EXPECT_TRUE(rechner.isVisible());
    xvktest::mouseClick(v->Rech.widget());
    // The same address means the second click found the open calculator and did not put a new one
    // in its place.
    EXPECT_EQ(&platform::form<analysis::Calculator>(), &rechner);
}

TEST_F(VerdienstRahmen, StatusLineShowsTheVersionAndTheButtonHints) {
    const QString version = analysis::Versionstext();
    // With ^ and $ the whole text has to fit: three numbers, the last with exactly three digits,
    // as in "Version 1.2.003".
    EXPECT_TRUE(version.contains(QRegularExpression(QStringLiteral("^Version \\d+\\.\\d+\\.\\d{3}$"))));
    // The version is taken from Versionstext and not written out, so these rows need no change
    // when it rises.
    const struct {
        platform::Control* control;
        QString text;
    } hinweise[] = {
        {&v->Image1, version + QStringLiteral("   -   Klick für Info")},
        {&v->lblStatus, version},
        {&v->Rech, QStringLiteral("Taschenrechner")},
        {&v->Command1[0], QStringLiteral("Programm beenden")},
        {&v->Command1[1], QStringLiteral("Eingaben zum Aufwand für BAV")},
        {&v->Command1[2], QStringLiteral("Die Einträge werden gelöscht, Zustand bei Programmstart.")},
    };
    for (const auto& h : hinweise) {
        // Emptied before each move, so the hint left by the control before cannot pass for that of
        // the next one.
        v->lblStatus.setCaption(QString());
        xvktest::mouseMove(h.control->widget(), QPoint(3, 3));
        EXPECT_EQ(v->lblStatus.caption(), h.text) << h.control->name().toStdString();
    }
}

// A real settings file with rates written with "." and ",": a row
// double-clicked comes over into the rate combo and the insurer's name.
TEST_F(VerdienstFall, InsurerListTakesARateOfTheSettingsFileOver) {
    // The entries count from 1 in the file but from 0 in the window: Kasse1 is the row Kass[0]
    // with its rate in Bei[0].
    einstellungen(QStringLiteral("[Krankenkassenbeiträge]\nKasse1=Erste Ersatzkasse\nBeitrag1=1.3\n"
                                 "Kasse2=Ortskrankenkasse Süd\nBeitrag2=2,5\n"));
    auto& fenster = laden();
    int gesehen = 0;
    const auto zeile = [&](int i) {
        // i is captured by value, because the hook runs after zeile has returned and its parameter
        // is gone. The other captures are variables of the test itself.
        platform::setModalHook([&, i](platform::Form& f) {
            auto& liste = dynamic_cast<analysis::Form1&>(f);
            ++gesehen;
            // Checked at every opening: the rate written as 1.3 in the file is shown with a comma,
            // like the other one.
            EXPECT_EQ(liste.Bei[0].caption(), QStringLiteral("1,3"));
            EXPECT_EQ(liste.Bei[1].caption(), QStringLiteral("2,5"));
            xvktest::mouseDoubleClick(liste.Kass[i].widget());
        });
    };
    zeile(1);
    fenster.Label6_Click();
    EXPECT_EQ(fenster.ZusKVCmb.text(), QStringLiteral("2,5"));
    EXPECT_EQ(fenster.GKVName.text(), QStringLiteral("Ortskrankenkasse Süd"));
    EXPECT_FLOAT_EQ(falleingaben().FallKVZusatz, 2.5f);
    // The rows alternate, so each opening has to change the name and the rate; values left over
    // from the opening before would not pass.
    zeile(0);
    xvktest::mouseClick(fenster.SatzKrankK.widget());
    EXPECT_EQ(fenster.ZusKVCmb.text(), QStringLiteral("1,3"));
    EXPECT_EQ(fenster.GKVName.text(), QStringLiteral("Erste Ersatzkasse"));
    EXPECT_FLOAT_EQ(falleingaben().FallKVZusatz, 1.3f);
    zeile(1);
    xvktest::mouseDoubleClick(fenster.GKVName.widget());
    EXPECT_EQ(fenster.GKVName.text(), QStringLiteral("Ortskrankenkasse Süd"));
    // Three ways to the same list: the label, a click on the rate and a double-click on the name.
    EXPECT_EQ(gesehen, 3);
    platform::setModalHook(nullptr);
}

// Before 2015 the rate panel opens nothing, before 2010 the name box neither;
// the label always does.
TEST_F(VerdienstFall, InsurerListOpenersDependOnTheYear) {
    heute = QDate(2014, 3, 1);
    auto& fenster = laden();
    int gesehen = 0;
    // Closes the list at once without choosing a row; what counts here is whether it opens.
    platform::setModalHook([&](platform::Form& f) {
        ++gesehen;
        f.unload();
    });
    fenster.SatzKrankK_Click();
    EXPECT_EQ(gesehen, 0);
    // 2014 lies between the two limits: the rate panel has just opened nothing, while the name box
    // still does.
    fenster.GKVName_DblClick();
    EXPECT_EQ(gesehen, 1);
    // 2009 is the last year before the name box stops opening the list. The counter stays at 1
    // until the label raises it to 2.
    fenster.JahrCombo.setListIndex(2009 - 2006);
    fenster.GKVName_DblClick();
    EXPECT_EQ(gesehen, 1);
    fenster.Label6_Click();
    EXPECT_EQ(gesehen, 2);
    platform::setModalHook(nullptr);
}

// The background window: created at every start, shown and coloured by the
// settings, and it finds the input window through its registration.
TEST_F(VerdienstFall, BackgroundWindowFollowsTheSettings) {
    einstellungen(QStringLiteral("[XVK]\nHintergrund=1\nFarbZeigen=1\nHintfarbe=255\n"));
    auto& fenster = laden();
    ASSERT_TRUE(platform::windows().isLoaded<analysis::Hintergrund>());
    auto& hintergrund = platform::form<analysis::Hintergrund>();
    EXPECT_TRUE(hintergrund.isVisible());
    // Windows colour numbers keep red in the lowest byte, so 255 is pure red and not blue.
    EXPECT_EQ(hintergrund.backColor(), platform::rgb(255, 0, 0));
    // Addresses are compared: the registration has to lead to this very window.
    EXPECT_EQ(analysis::hintergrundanbindung().Verdienst(), &fenster);
    const auto a = analysis::ansicht();
    // ansicht gathers its values from two places, HintergrundAn from the settings and the two
    // sizes from programmwerte.
    EXPECT_EQ(a.HintergrundAn, 1);
    EXPECT_EQ(a.Fenstergross, analysis::programmwerte().Fenstergross);
    EXPECT_EQ(a.Zoomstufe, analysis::programmwerte().Zoomstufe);
}

TEST_F(VerdienstFall, BackgroundWithoutItsColourTakesTheButtonFace) {
    // The colour number is there but FarbZeigen is 0, so it must be passed over. With no
    // Hintergrund entry the window exists without being shown.
    einstellungen(QStringLiteral("[XVK]\nFarbZeigen=0\nHintfarbe=255\n"));
    laden();
    auto& hintergrund = platform::form<analysis::Hintergrund>();
    EXPECT_FALSE(hintergrund.isVisible());
    EXPECT_EQ(hintergrund.backColor(), platform::SysButtonFace);
}

} // namespace
} // namespace eingabetest
