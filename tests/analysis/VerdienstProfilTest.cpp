// The analysis profile of the input window: a case saved to a real file and
// loaded into a fresh program, the save from the other windows, the rate rule
// of the year, and files that cannot be read or written.
#include "VerdienstFall.h"

#include "analysis/Analysewerte.h"
#include "analysis/Dateibefehle.h"
#include "analysis/Main.h"
#include "analysis/Modulanbindung.h"
#include "analysis/Rahmenfenster.h"
#include "platform/Dialoge.h"
#include "platform/Programmzustand.h"
#include "platform/TextCodec.h"
#include "platform/Windows.h"
#include "rules/Grundwerte.h"
#include "rules/Rechenjahr.h"
#include "storage/Analyseprofil.h"
#include "support/Ordnerbeobachter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include <functional>

namespace eingabetest {
namespace {

using analysis::falleingaben;
using analysis::modulwerte;
using analysis::programmwerte;
using platform::CCur;
using platform::vbOK;

// Stands in for the module window: its boxes as texts.
struct Modulfenster {
    QString Text1 = QStringLiteral("40"), Text2 = QStringLiteral("26,59"), Text3 = QStringLiteral("150"),
            Text5 = QStringLiteral("15");
    int vwlGesetzt = 0, bavGesetzt = 0;
    storage::Analyseprofil zuletzt;
};

class VerdienstProfil : public VerdienstGeladen {
protected:
    void SetUp() override {
        VerdienstGeladen::SetUp();
        anbinden();
        QDir().mkpath(akten());
    }
    void anbinden() {
        auto& a = analysis::modulanbindung();
        a.ProfilAusModul = [this](storage::Analyseprofil& p) {
            p.VWLGesamtText = modul.Text1, p.VWLAGText = modul.Text2;
            p.UmwandlungText = modul.Text3, p.AGZuschussFixText = modul.Text5;
            p.VWLModulAktiv = 1, p.UmwandlungAktiv = 1, p.AGZuschussAktiv = 0;
        };
        a.ProfilVWLSetzen = [this](const storage::Analyseprofil& p) {
            ++modul.vwlGesetzt;
            modul.Text1 = p.VWLGesamtText, modul.Text2 = p.VWLAGText;
        };
        a.ProfilBAVSetzen = [this](const storage::Analyseprofil& p) {
            ++modul.bavGesetzt;
            modul.Text3 = p.UmwandlungText, modul.Text5 = p.AGZuschussFixText;
            modul.zuletzt = p;
        };
    }
    QString akten() const { return ordner.path() + QStringLiteral("/Akten/"); }

    void fallEingeben() {
        v->KundenName.setText(QStringLiteral("Herr Groß"));
        v->MonatCombo.setListIndex(4);
        v->JahrCombo.setListIndex(18); // 2024
        v->BruVer.setText(QStringLiteral("3250,5"));
        v->FrZuschl.setText(QStringLiteral("20"));
        v->Text3.setText(QStringLiteral("50"));
        v->GeldWerterV.setText(QStringLiteral("12,5"));
        v->Combo1.setListIndex(2);
        v->Check1.setValue(1);
        v->GKVName.setText(QStringLiteral("AOK"));
        v->Combo4.setListIndex(1);
        v->Geburtsdatum.setText(QStringLiteral("01.02.1970"));
        v->Kombi1.setListIndex(4);
        auto& a = analysis::ausgleichswerte();
        a.KapitalZins = 3.5f;
        a.GrenzsteuerIndex = 6;
        a.Produkttext = QStringLiteral("Tarif A");
        modulwerte().UmwandlungBrutto = 1;
        modulwerte().BAVWegNeu = 2;
    }
    QString speichernEingabe(const QString& name) {
        dialoge->answerText(akten() + name);
        analysis::BerechnungsfallSpeichernEingabe(*v);
        return akten() + name;
    }
    void neuStarten() {
        VerdienstFall::neuStarten();
        anbinden();
    }
    Modulfenster modul;
};

TEST_F(VerdienstProfil, SavedCaseLoadsIntoAFreshProgram) {
    fallEingeben();
    const QString pfad = speichernEingabe(QStringLiteral("fall.xvk"));
    EXPECT_TRUE(v->caption().endsWith(QStringLiteral("[fall.xvk]")));
    EXPECT_EQ(programmwerte().Dateipfad, pfad);
    const QByteArray erste = platform::readFileBytes(pfad).value();
    EXPECT_TRUE(erste.contains("\"3250,5\"")); // a text box as typed
    EXPECT_TRUE(erste.endsWith("\"27,47\",\"24,37\",\"1,1754\",\"32446\"\r\n"));
    const auto vorher = falleingaben();
    const auto jahr = rules::grundwerte().Rechenjahr;

    // Saved again, the file is the same byte for byte.
    speichernEingabe(QStringLiteral("fall2.xvk"));
    EXPECT_EQ(platform::readFileBytes(akten() + QStringLiteral("fall2.xvk")).value(), erste);

    neuStarten();
    dialoge->answerText(pfad);
    analysis::BerechnungsfallLaden(*v);
    EXPECT_TRUE(dialoge->messages().empty());
    EXPECT_TRUE(v->caption().endsWith(QStringLiteral("[fall.xvk]")));
    const auto& f = falleingaben();
    EXPECT_EQ(v->KundenName.text(), QStringLiteral("Herr Groß"));
    EXPECT_EQ(f.FallBrutto, vorher.FallBrutto);
    EXPECT_EQ(f.FallBrutto, CCur(3250.5));
    EXPECT_EQ(f.SteuerfreieBezuege, vorher.SteuerfreieBezuege);
    EXPECT_EQ(f.MonatsFreibetrag, vorher.MonatsFreibetrag);
    EXPECT_EQ(f.FallStKlasse, vorher.FallStKlasse);
    EXPECT_EQ(f.Kirchensteuerpflicht, 1);
    EXPECT_EQ(f.Falljahr, vorher.Falljahr);
    EXPECT_EQ(rules::grundwerte().Rechenjahr, jahr);
    EXPECT_EQ(rules::grundwerte().Rechenmonat, 5);
    EXPECT_FLOAT_EQ(f.FallKVSatz, vorher.FallKVSatz);
    EXPECT_EQ(f.FallGeldvorteil, platform::CCur(12.5));
    EXPECT_EQ(f.Geschlecht, 1);
    EXPECT_EQ(f.Geburtsdatumtext, QStringLiteral("01.02.1970"));
    EXPECT_EQ(v->GKVName.text(), QStringLiteral("AOK"));
    EXPECT_EQ(v->Kombi1.listIndex(), 4);
    EXPECT_EQ(f.FallPVKinderCode, vorher.FallPVKinderCode);
    EXPECT_FLOAT_EQ(analysis::ausgleichswerte().KapitalZins, 3.5f);
    EXPECT_EQ(analysis::ausgleichswerte().GrenzsteuerIndex, 6);
    EXPECT_EQ(analysis::ausgleichswerte().Produkttext, QStringLiteral("Tarif A"));
    // The module window got its part, in its two steps.
    EXPECT_EQ(modul.vwlGesetzt, 1);
    EXPECT_EQ(modul.bavGesetzt, 1);
    EXPECT_EQ(modul.Text3, QStringLiteral("150"));
    EXPECT_EQ(modulwerte().UmwandlungBetrag, CCur(150));
    EXPECT_EQ(modulwerte().VWLAGZuschuss, CCur(26.59));
    EXPECT_EQ(modulwerte().UmwandlungBrutto, 1);
    EXPECT_EQ(modulwerte().BAVWegNeu, 2);
}

// Saved from another window, the case is the same and the captions name the
// file it went to.
// The benefit in kind keeps the cents it was typed with, in the case and
// through the file, which carries it as a single.
TEST_F(VerdienstProfil, BenefitInKindKeepsItsCents) {
    const struct {
        const char* text;
        double betrag;
    } faelle[] = {{"26,59", 26.59}, {"1234,57", 1234.57}, {"98765,43", 98765.43}, {"0,125", 0.13}};
    int n = 0;
    for (const auto& f : faelle) {
        fallEingeben();
        v->GeldWerterV.setText(QString::fromUtf8(f.text));
        EXPECT_EQ(falleingaben().FallGeldvorteil, CCur(f.betrag)) << f.text;
        const QString pfad = speichernEingabe(QStringLiteral("vorteil%1.xvk").arg(++n));
        neuStarten();
        dialoge->answerText(pfad);
        analysis::BerechnungsfallLaden(*v);
        EXPECT_EQ(falleingaben().FallGeldvorteil, CCur(f.betrag)) << f.text;
    }
}

TEST_F(VerdienstProfil, OtherWindowsSaveTheSameCaseAndTheCaptionsNameIt) {
    fallEingeben();
    const QString eingabe = speichernEingabe(QStringLiteral("eingabe.xvk"));
    EXPECT_EQ(v->caption(), QStringLiteral("TQ BAV Korvalis - Verdienst [eingabe.xvk]"));
    platform::Form anderes;
    anderes.setCaption(QStringLiteral("TQ BAV Korvalis - Ergebnis [eingabe.xvk]"));
    dialoge->answerText(akten() + QStringLiteral("modul.xvk"));
    analysis::BerechnungsfallSpeichernDialog(anderes);
    EXPECT_EQ(v->caption(), QStringLiteral("TQ BAV Korvalis - Verdienst [modul.xvk]"));
    EXPECT_EQ(anderes.caption(), QStringLiteral("TQ BAV Korvalis - Ergebnis [modul.xvk]"));
    EXPECT_EQ(programmwerte().ProfilSpeicherOrdner, akten());
    const auto a = storage::analyseprofilLesen(eingabe);
    const auto b = storage::analyseprofilLesen(akten() + QStringLiteral("modul.xvk"));
    ASSERT_TRUE(a.ok() && b.ok());
    storage::Analyseprofil erwartet = *a.profil;
    erwartet.Kennwerte = {}; // only the input window writes its four texts
    EXPECT_EQ(*b.profil, erwartet);
    EXPECT_EQ(dialoge->requests().back().title, QStringLiteral("Analyseprofil speichern"));
    // A write that fails names nothing new.
    const auto gemeldet = dialoge->messages().size();
    dialoge->answerText(QStringLiteral("/proc/kein/ordner/fall.xvk"));
    dialoge->answer(platform::vbOK);
    analysis::BerechnungsfallSpeichernDialog(anderes);
    EXPECT_EQ(dialoge->messages().size(), gemeldet + 1);
    EXPECT_EQ(anderes.caption(), QStringLiteral("TQ BAV Korvalis - Ergebnis [modul.xvk]"));
    EXPECT_EQ(v->caption(), QStringLiteral("TQ BAV Korvalis - Verdienst [modul.xvk]"));
}

TEST_F(VerdienstProfil, HealthRateFollowsTheYearOfTheProfile) {
    struct Fall {
        int jahrIndex, monatIndex, gespeichert, erwartet;
    } faelle[] = {{5, 0, 155, 146}, {3, 6, 155, 140}, {3, 5, 155, 146}, {4, 0, 155, 140}, {18, 8, 120, 146}};
    for (const Fall& c : faelle) {
        SCOPED_TRACE(testing::Message() << "Fall " << (&c - &faelle[0]));
        storage::Analyseprofil p;
        p.JahrIndex = std::int16_t(c.jahrIndex), p.MonatIndex = std::int16_t(c.monatIndex);
        p.KVSatzZehntel = std::int16_t(c.gespeichert);
        p.BruVer = QStringLiteral("3000");
        ASSERT_EQ(storage::analyseprofilSchreiben(akten() + QStringLiteral("j.xvk"), p), QString());
        dialoge->allowUnqueued(); // the window's own notices on the way
        analysis::BerechnungsfallLaden(*v, akten(), QStringLiteral("j.xvk"));
        EXPECT_EQ(v->HBildlauf1.value(), c.erwartet) << c.jahrIndex << "/" << c.monatIndex;
    }
}

// The case's region and Land become the next start's: one write for both,
// none when the settings file has them already.
TEST_F(VerdienstProfil, RegionAndLandOfTheCaseAreRememberedInOneWrite) {
    storage::Analyseprofil p;
    p.JahrIndex = 18, p.BruVer = QStringLiteral("3000");
    p.Rechtskreis = 1, p.Landnummer = 4; // new Länder, not the stored Land
    ASSERT_EQ(storage::analyseprofilSchreiben(akten() + QStringLiteral("ost.xvk"), p), QString());
    for (const int schreibvorgaenge : {1, 0}) {
        SCOPED_TRACE(schreibvorgaenge);
        xvktest::Ordnerbeobachter beobachter(einstellungsordner());
        ASSERT_TRUE(beobachter.gueltig());
        dialoge->allowUnqueued();
        analysis::BerechnungsfallLaden(*v, akten(), QStringLiteral("ost.xvk"));
        EXPECT_EQ(beobachter.ersetzt(QStringLiteral("bruvanta.ini")), schreibvorgaenge);
        EXPECT_EQ(beobachter.angelegt(QStringLiteral("bruvanta.ini.lock")), schreibvorgaenge);
        const QString datei = einstellungsdatei();
        EXPECT_TRUE(datei.contains(QStringLiteral("\r\nNeuland=1\r\n"))) << datei.toStdString();
        EXPECT_TRUE(datei.contains(QStringLiteral("\r\nLand=4\r\n"))) << datei.toStdString();
    }
}

TEST_F(VerdienstProfil, TypedInsuranceAmountsOnlyWithIndividuell) {
    v->FreiBeitrag.setText(QStringLiteral("11"));
    storage::Analyseprofil p;
    p.JahrIndex = 18, p.BruVer = QStringLiteral("3000");
    p.Individuell = 0;
    p.FreiBeitrag = QStringLiteral("99");
    p.FallPVKinder = QString();
    ASSERT_EQ(storage::analyseprofilSchreiben(akten() + QStringLiteral("i.xvk"), p), QString());
    dialoge->allowUnqueued();
    analysis::BerechnungsfallLaden(*v, akten(), QStringLiteral("i.xvk"));
    EXPECT_NE(v->FreiBeitrag.text(), QStringLiteral("99"));
    EXPECT_EQ(v->PflegeKinderCmb.text(), QStringLiteral("0"));
}

// A value no control takes refuses the file, naming its field, before any
// value of it reaches the case.
TEST_F(VerdienstProfil, ValueOutsideItsControlRefusesTheFile) {
    fallEingeben();
    const storage::Analyseprofil gespeichert =
        *storage::analyseprofilLesen(speichernEingabe(QStringLiteral("gut.xvk"))).profil;
    v->BruVer.setText(QStringLiteral("2000")); // the case moves on after saving
    const QString caption = v->caption();
    const auto& f = falleingaben();
    const auto& je = rules::jahreseingaben();
    const struct {
        const char* stelle;
        std::function<void(storage::Analyseprofil&)> aendern;
    } faelle[] = {
        {"Feld 20 des ersten", [](auto& p) { p.Rechtskreis = 2; }},
        {"Feld 20 des ersten", [](auto& p) { p.Rechtskreis = -1; }},
        {"Feld 21 des ersten", [](auto& p) { p.Landnummer = 15; }},
        {"Feld 21 des ersten", [](auto& p) { p.Rechtskreis = 1, p.Landnummer = 6; }},
        {"Feld 42 des ersten", [](auto& p) { p.FallFaktor = 0; }},
        {"Feld 42 des ersten", [](auto& p) { p.FallFaktor = -1; }},
        {"Feld 2 des ersten", [](auto& p) { p.MonatIndex = 12; }},
        {"Feld 3 des ersten", [](auto& p) { p.JahrIndex = 24; }},
        {"Feld 7 des ersten", [](auto& p) { p.Steuerklasse = 6; }},
        {"Feld 15 des ersten", [](auto& p) { p.AltBAVArt = 5; }},
        {"Feld 35 des ersten", [](auto& p) { p.BAVWegNeu = 4; }},
        {"Feld 49 des ersten", [](auto& p) { p.RentMinIndex = 13; }},
        {"Feld 6 des zweiten", [](auto& p) { p.UnisexMannProzent = 101; }},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(testing::Message() << "Fall " << (&c - &faelle[0]));
        storage::Analyseprofil p = gespeichert;
        c.aendern(p);
        ASSERT_EQ(storage::analyseprofilSchreiben(akten() + QStringLiteral("falsch.xvk"), p), QString());
        dialoge->answer(vbOK);
        analysis::BerechnungsfallLaden(*v, akten(), QStringLiteral("falsch.xvk"));
        ASSERT_EQ(dialoge->messages().size(), 1u) << c.stelle;
        const QString text = dialoge->messages().back().text;
        EXPECT_TRUE(text.contains(QStringLiteral("falsch.xvk"))) << c.stelle;
        EXPECT_TRUE(text.contains(QString::fromLatin1(c.stelle) +
                                  QStringLiteral(" Datensatzes enthält einen unzulässigen Wert.")))
            << text.toStdString();
        EXPECT_EQ(v->caption(), caption) << c.stelle;
        EXPECT_EQ(f.FallBrutto, CCur(2000)) << c.stelle;
        EXPECT_EQ(je.Rechtskreis, gespeichert.Rechtskreis) << c.stelle;
        EXPECT_EQ(je.Landnummer, gespeichert.Landnummer) << c.stelle;
        EXPECT_DOUBLE_EQ(f.FallFaktor, gespeichert.FallFaktor) << c.stelle;
        EXPECT_EQ(f.Falljahr, rules::grundwerte().Rechenjahr) << c.stelle;
        EXPECT_EQ(modul.vwlGesetzt + modul.bavGesetzt, 0) << c.stelle;
        dialoge.reset();
        dialoge = std::make_unique<xvktest::ScriptedDialogs>();
    }
}

// Whatever the program writes it reads back: a case saved right after "Neu"
// (no tax class chosen) and a case with a single input changed each load
// through "Berechnungs&fall laden" into a fresh program without a word, and
// saved again they give the same values.
TEST_F(VerdienstProfil, EveryCaseTheWindowSavesLoadsAgain) {
    const struct {
        const char* was;
        std::function<void(analysis::Verdienst&)> eingeben;
    } faelle[] = {
        {"right after Neu", [](auto&) {}},
        {"tax class", [](auto& w) { w.Combo1.setListIndex(3); }},
        {"tax class typed", [](auto& w) { w.Combo1.setText(QStringLiteral("4")); }},
        {"child allowances", [](auto& w) { w.Combo2.setListIndex(5); }},
        {"child allowances typed", [](auto& w) { w.Combo2.setText(QStringLiteral("9")); }},
        {"month", [](auto& w) { w.MonatCombo.setListIndex(0); }},
        {"year", [](auto& w) { w.JahrCombo.setListIndex(10); }},
        {"church tax", [](auto& w) { w.Check1.setValue(1); }},
        {"occupational group", [](auto& w) { w.StatusCash.setListIndex(1); }},
        {"director", [](auto& w) { w.StatusCash.setListIndex(2); }},
        {"childless", [](auto& w) { w.PVP.setValue(1); }},
        {"existing BAV",
         [](auto& w) {
             w.BAValtges.setText(QStringLiteral("100"));
             w.Combo3.setListIndex(0);
             w.Check2.setValue(1);
         }},
        {"gross", [](auto& w) { w.BruVer.setText(QStringLiteral("3100,25")); }},
        {"name", [](auto& w) { w.KundenName.setText(QStringLiteral("Müller, Hans")); }},
        {"sex", [](auto& w) { w.Combo4.setListIndex(0); }},
        {"birth date", [](auto& w) { w.Geburtsdatum.setText(QStringLiteral("03.04.1980")); }},
        {"east", [](auto& w) { w.Landgruppe[1].setValue(true); }},
        {"Land",
         [](auto& w) {
             // the reset keeps the region the program started with
             w.Landgruppe[0].setValue(true);
             w.Kombi1.setListIndex(7);
         }},
        {"individual", [](auto& w) { w.Check4.setValue(1); }},
        {"private", [](auto& w) { w.privatchk.setValue(1); }},
        {"factor", [](auto& w) { w.FaktorTxt.setText(QStringLiteral("0,9")); }},
        {"care children", [](auto& w) { w.PflegeKinderCmb.setText(QStringLiteral("2")); }},
    };
    int n = 0;
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.was);
        dialoge->allowUnqueued(); // notices of the handlers on the way
        dialoge->answer(platform::vbYes);
        v->Command1_Click(2); // "Einträge &Löschen"
        c.eingeben(*v);
        const QString name = QStringLiteral("fall%1.xvk").arg(++n);
        dialoge->answerText(akten() + name);
        v->mnuSpeichern.trigger();
        const auto erste = platform::readFileBytes(akten() + name);
        ASSERT_TRUE(erste);

        neuStarten();
        dialoge->allowUnqueued();
        const auto vorher = dialoge->messages().size();
        dialoge->answerText(akten() + name);
        v->mnuLaden.trigger();
        ASSERT_EQ(dialoge->messages().size(), vorher) << dialoge->messages().back().text.toStdString();
        EXPECT_TRUE(v->caption().endsWith(QStringLiteral("[%1]").arg(name))) << v->caption().toStdString();

        dialoge->answerText(akten() + QStringLiteral("wieder.xvk"));
        v->mnuSpeichern.trigger();
        // Fields 24 to 27 are loaded only with "individuell"; otherwise the
        // window computes them afresh and they may differ.
        const auto vergleichbar = [](const QByteArray& bytes) {
            auto p = storage::analyseprofilAusBytes(bytes, QStringLiteral("x.xvk")).profil.value();
            if (p.Individuell != 1) p.FreiBeitrag = p.Erstatt = p.FreiPflege = p.ErstPflege = QString();
            return p;
        };
        const auto zweite = platform::readFileBytes(akten() + QStringLiteral("wieder.xvk"));
        ASSERT_TRUE(zweite);
        EXPECT_EQ(vergleichbar(*zweite), vergleichbar(*erste)) << erste->toStdString() << "\n"
                                                               << zweite->toStdString();
        neuStarten();
    }
}

// Characters the file cannot hold as typed are named before the save; only
// "OK" saves (as the format can), "Abbrechen" saves nothing and names no file.
TEST_F(VerdienstProfil, CharactersTheFileCannotHoldAreNamedBeforeSaving) {
    fallEingeben();
    v->KundenName.setText(QStringLiteral("Łukasz Wójcik 日本"));
    v->GKVName.setText(QStringLiteral("Max \"Maxi\""));
    const QString caption = v->caption();
    programmwerte().Dateipfad = QStringLiteral("vorher.xvk");
    const QString datei = akten() + QStringLiteral("zeichen.xvk");

    dialoge->answerText(datei).answer(platform::vbCancel);
    v->mnuSpeichern.trigger();
    ASSERT_EQ(dialoge->messages().size(), 1u);
    const auto frage = dialoge->messages().front();
    EXPECT_EQ(frage.buttonSet, platform::vbOKCancel);
    for (const char* z : {"„Ł“ wird zu „?“", "„日“ wird zu „?“", "„本“ wird zu „?“", "„\"“ wird zu „'“"})
        EXPECT_TRUE(frage.text.contains(QString::fromUtf8(z))) << z << "\n" << frage.text.toStdString();
    EXPECT_FALSE(frage.text.contains(QStringLiteral("„ó“")));
    EXPECT_FALSE(QFile::exists(datei));
    EXPECT_EQ(v->caption(), caption);
    EXPECT_EQ(programmwerte().Dateipfad, QStringLiteral("vorher.xvk"));

    // The other windows' save: the same question, the same refusal.
    platform::Form anderes;
    anderes.setCaption(QStringLiteral("TQ BAV Korvalis - Ergebnis"));
    dialoge->answerText(datei).answer(platform::vbCancel);
    analysis::BerechnungsfallSpeichernDialog(anderes);
    EXPECT_EQ(dialoge->messages().size(), 2u);
    EXPECT_FALSE(QFile::exists(datei));
    EXPECT_EQ(programmwerte().Dateipfad, QStringLiteral("vorher.xvk"));

    dialoge->answerText(datei).answer(platform::vbOK);
    v->mnuSpeichern.trigger();
    ASSERT_TRUE(QFile::exists(datei));
    EXPECT_TRUE(v->caption().endsWith(QStringLiteral("[zeichen.xvk]")));
    neuStarten();
    dialoge->answerText(datei);
    v->mnuLaden.trigger();
    EXPECT_EQ(v->KundenName.text(), QStringLiteral("?ukasz Wójcik ??"));
    EXPECT_EQ(v->GKVName.text(), QStringLiteral("Max 'Maxi'"));

    // Texts the file holds ask nothing.
    v->KundenName.setText(QStringLiteral("Jürgen Groß, 5 € – „gut“"));
    const auto vorher = dialoge->requests().size();
    dialoge->answerText(datei);
    v->mnuSpeichern.trigger();
    EXPECT_EQ(dialoge->requests().size(), vorher + 1); // the file dialog only
}

TEST_F(VerdienstProfil, UnreadableOrUnwritableFilesChangeNothing) {
    fallEingeben();
    const QString caption = v->caption();
    const auto brutto = falleingaben().FallBrutto;
    QFile kaputt(akten() + QStringLiteral("kaputt.xvk"));
    ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
    kaputt.write("\"nur\",1,2\r\n");
    kaputt.close();
    dialoge->answer(vbOK);
    analysis::BerechnungsfallLaden(*v, akten(), QStringLiteral("kaputt.xvk"));
    ASSERT_EQ(dialoge->messages().size(), 1u);
    EXPECT_TRUE(dialoge->messages().back().text.contains(QStringLiteral("kaputt.xvk")));
    EXPECT_EQ(v->caption(), caption);
    EXPECT_EQ(falleingaben().FallBrutto, brutto);
    EXPECT_EQ(modul.bavGesetzt, 0);

    // A save into a folder that is gone.
    programmwerte().Dateipfad = QStringLiteral("vorher.xvk");
    dialoge->answerText(akten() + QStringLiteral("weg/fall.xvk")).answer(vbOK);
    analysis::BerechnungsfallSpeichernEingabe(*v);
    ASSERT_EQ(dialoge->messages().size(), 2u);
    EXPECT_TRUE(dialoge->messages().back().text.contains(QStringLiteral("fall.xvk")));
    EXPECT_EQ(v->caption(), caption);
    EXPECT_EQ(programmwerte().Dateipfad, QStringLiteral("vorher.xvk"));
}

// A remembered folder that is gone: the dialog opens the folder of case
// files and offers no name (not the gone folder's last name).
TEST_F(VerdienstProfil, GoneFolderOfCaseFilesOpensTheDefaultFolderWithoutAName) {
    for (const QString& gemerkt :
         {ordner.path() + QStringLiteral("/Faelle"), ordner.path() + QStringLiteral("/Faelle/"),
          ordner.path() + QStringLiteral("\\Faelle\\")}) {
        SCOPED_TRACE(gemerkt.toStdString());
        analysis::xvkEinstellungen().Werteordnerpfad = gemerkt;
        dialoge->cancel();
        analysis::BerechnungsfallSpeichernEingabe(*v);
        ASSERT_FALSE(dialoge->requests().empty());
        const platform::DialogRequest& r = dialoge->requests().back();
        EXPECT_EQ(r.kind, platform::DialogKind::SaveFile);
        EXPECT_EQ(r.folder, analysis::Falldateiordner());
        EXPECT_TRUE(r.folder.startsWith(dokumentenordner())) << r.folder.toStdString();
        EXPECT_EQ(r.defaultText, QString());
        EXPECT_EQ(analysis::xvkEinstellungen().Werteordnerpfad, gemerkt);
    }
    // A folder that is there is opened.
    analysis::xvkEinstellungen().Werteordnerpfad = akten();
    dialoge->cancel();
    analysis::BerechnungsfallSpeichernEingabe(*v);
    EXPECT_EQ(dialoge->requests().back().folder, akten());
}

// "Speichern unter" a link to a FIFO: nothing is written, the FIFO and the
// link stay, the user hears why.
TEST_F(VerdienstProfil, SaveOverALinkToAFifoLeavesBothAndSaysWhy) {
    const QString rohr = akten() + QStringLiteral("rohr");
    const QString kunde = akten() + QStringLiteral("kunde.xvk");
    ASSERT_EQ(::mkfifo(QFile::encodeName(rohr).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("rohr"), kunde));
    fallEingeben();
    const QString titel = v->caption();
    dialoge->answerText(kunde).answer(vbOK);
    analysis::BerechnungsfallSpeichernEingabe(*v);
    ASSERT_EQ(dialoge->messages().size(), 1u);
    EXPECT_TRUE(dialoge->messages()[0].text.contains(QStringLiteral("keine gewöhnliche Datei")))
        << dialoge->messages()[0].text.toStdString();
    EXPECT_TRUE(dialoge->messages()[0].text.contains(QStringLiteral("kunde.xvk")));
    EXPECT_TRUE(QFileInfo(rohr).exists() && !QFileInfo(rohr).isFile());
    EXPECT_EQ(QFileInfo(kunde).symLinkTarget(), rohr);
    EXPECT_EQ(
        QDir(akten()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size(),
        2);
    EXPECT_EQ(v->caption(), titel);
}

// The longest name the file system holds (255 bytes) is saved, and saved
// over, like any other.
TEST_F(VerdienstProfil, CaseFileWithTheLongestNameIsSavedAndSavedOver) {
    const QString name = QString(251, QLatin1Char('m')) + QStringLiteral(".xvk");
    ASSERT_EQ(QFile::encodeName(name).size(), 255);
    fallEingeben();
    const QString pfad = speichernEingabe(name);
    v->BruVer.setText(QStringLiteral("4100"));
    speichernEingabe(name);
    EXPECT_TRUE(dialoge->messages().empty()) << dialoge->messages()[0].text.toStdString();
    EXPECT_TRUE(platform::readFileBytes(pfad).value_or(QByteArray()).contains("\"4100\""));
    EXPECT_EQ(programmwerte().Dateipfad, pfad);
    EXPECT_EQ(QDir(akten()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
}

// --- unsaved changes ---------------------------------------------------------------------

const QString Beendenfrage = QStringLiteral("Möchten Sie das Programm beenden?");
QString Sichernfrage(const char* wann) {
    return QStringLiteral("Die Änderungen am Berechnungsfall sind nicht gespeichert.\n"
                          "Geänderten Berechnungsfall %1 speichern?")
        .arg(QString::fromUtf8(wann));
}

class VerdienstAenderungen : public VerdienstProfil {
protected:
    // The last message asked the save question (Ja/Nein/Abbrechen).
    void sichernGefragt(const char* wann) {
        ASSERT_FALSE(dialoge->messages().empty());
        const auto m = dialoge->messages().back();
        EXPECT_EQ(m.text, Sichernfrage(wann));
        EXPECT_EQ(m.title, QStringLiteral("Achtung!"));
        EXPECT_EQ(m.buttonSet, platform::vbYesNoCancel);
        EXPECT_EQ(m.icon, platform::vbQuestion);
    }
    bool offen() const { return platform::windows().isLoaded<analysis::Verdienst>(); }
};

// Unchanged since the start, after "Einträge Löschen", a load or a save: the
// plain quit question, and the load goes straight to its file dialog.
TEST_F(VerdienstAenderungen, UnchangedCaseKeepsThePlainQuestions) {
    const std::pair<const char*, std::function<void()>> wege[] = {
        {"Start", [] {}},
        {"gespeichert",
         [&] {
             fallEingeben();
             speichernEingabe(QStringLiteral("fall.xvk"));
         }},
        {"geladen",
         [&] {
             fallEingeben();
             speichernEingabe(QStringLiteral("fall.xvk"));
             v->BruVer.setText(QStringLiteral("1234"));
             dialoge->answer(platform::vbNo).answerText(akten() + QStringLiteral("fall.xvk"));
             v->mnuLaden.trigger();
         }},
        {"Einträge Löschen",
         [&] {
             fallEingeben();
             dialoge->answer(platform::vbYes);
             v->Command1[2].click();
         }},
    };
    for (const auto& [weg, vorher] : wege) {
        SCOPED_TRACE(weg);
        neuStarten();
        vorher();
        const auto gefragt = dialoge->messages().size();
        dialoge->cancel();
        v->mnuLaden.trigger();
        EXPECT_EQ(dialoge->messages().size(), gefragt);
        EXPECT_EQ(dialoge->requests().back().title, QStringLiteral("Analyseprofil öffnen"));
        dialoge->answer(platform::vbNo);
        v->Command1[0].click();
        ASSERT_EQ(dialoge->messages().size(), gefragt + 1);
        EXPECT_EQ(dialoge->messages().back().text, Beendenfrage);
        EXPECT_TRUE(offen());
    }
}

// A case changed by typing, a choice or a tick, not saved: the quit question
// (button, menu item, close box) says so and offers to save it first.
TEST_F(VerdienstAenderungen, QuitOffersToSaveAChangedCase) {
    const std::pair<const char*, std::function<void()>> aenderungen[] = {
        {"Brutto", [&] { v->BruVer.setText(QStringLiteral("3100")); }},
        {"Name", [&] { v->KundenName.setText(QStringLiteral("Frau Muster")); }},
        {"Steuerklasse", [&] { v->Combo1.setListIndex(2); }},
        {"Kirchensteuer", [&] { v->Check1.setValue(1); }},
        {"Region", [&] { v->Landgruppe[1].setValue(true); }},
        {"Rate", [&] { v->HBildlauf1.setValue(150); }},
    };
    for (const auto& [was, aendern] : aenderungen) {
        SCOPED_TRACE(was);
        neuStarten();
        programmEnden = 0;
        aendern();
        dialoge->answer(platform::vbCancel);
        v->Command1[0].click();
        sichernGefragt("vor dem Beenden");
        EXPECT_TRUE(offen());
        EXPECT_EQ(programmEnden, 0);
    }
    // Every way to quit asks the same.
    dialoge->answer(platform::vbCancel);
    v->mnuende.trigger();
    sichernGefragt("vor dem Beenden");
    dialoge->answer(platform::vbCancel);
    EXPECT_FALSE(v->unload(platform::UnloadFormControlMenu));
    sichernGefragt("vor dem Beenden");
    EXPECT_EQ(dialoge->messages().size(), 3u);
    EXPECT_TRUE(offen());
}

// Ja saves, then quits; a save cancelled or failed stays; Nein quits unsaved.
TEST_F(VerdienstAenderungen, QuitAnswers) {
    struct Fall {
        const char* was;
        std::function<void(xvktest::ScriptedDialogs&)> antworten;
        bool beendet;
        bool gespeichert;
        std::size_t meldungen;
    };
    const QString pfad = akten() + QStringLiteral("vorEnde.xvk");
    const Fall faelle[] = {
        {"Ja", [&](auto& d) { d.answer(platform::vbYes).answerText(pfad); }, true, true, 1},
        {"Ja, Datei abgebrochen", [](auto& d) { d.answer(platform::vbYes).cancel(); }, false, false, 1},
        {"Ja, Schreiben misslingt",
         [&](auto& d) {
             d.answer(platform::vbYes).answerText(akten() + QStringLiteral("weg/f.xvk")).answer(vbOK);
         },
         false, false, 2},
        {"Nein", [](auto& d) { d.answer(platform::vbNo); }, true, false, 1},
        {"Abbrechen", [](auto& d) { d.answer(platform::vbCancel); }, false, false, 1},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.was);
        QFile::remove(pfad);
        neuStarten();
        programmEnden = 0;
        fallEingeben();
        c.antworten(*dialoge);
        v->Command1[0].click();
        EXPECT_EQ(dialoge->messages().size(), c.meldungen);
        EXPECT_EQ(dialoge->messages().front().text, Sichernfrage("vor dem Beenden"));
        EXPECT_EQ(programmEnden, c.beendet ? 1 : 0);
        EXPECT_EQ(offen(), !c.beendet);
        EXPECT_EQ(QFile::exists(pfad), c.gespeichert);
        if (c.gespeichert) {
            const auto gelesen = storage::analyseprofilLesen(pfad);
            ASSERT_TRUE(gelesen.ok());
            EXPECT_EQ(gelesen.profil->BruVer, QStringLiteral("3250,5"));
        }
        if (!c.beendet) {
            // Still changed: the next quit asks again.
            dialoge->answer(platform::vbCancel);
            v->Command1[0].click();
            EXPECT_EQ(dialoge->messages().back().text, Sichernfrage("vor dem Beenden"));
        }
    }
}

// "Berechnungs&fall laden" on a changed case: Ja saves, then asks for the
// file to load; Nein loads without saving; Abbrechen and a cancelled save
// keep the case and ask for no file.
TEST_F(VerdienstAenderungen, LoadOffersToSaveAChangedCase) {
    fallEingeben();
    const QString anderer = speichernEingabe(QStringLiteral("anderer.xvk"));
    const QString gesichert = akten() + QStringLiteral("gesichert.xvk");
    struct Fall {
        const char* was;
        std::function<void(xvktest::ScriptedDialogs&)> antworten;
        bool geladen;
        bool gespeichert;
    };
    const Fall faelle[] = {
        {"Ja", [&](auto& d) { d.answer(platform::vbYes).answerText(gesichert).answerText(anderer); }, true,
         true},
        {"Ja, Datei abgebrochen", [](auto& d) { d.answer(platform::vbYes).cancel(); }, false, false},
        {"Nein", [&](auto& d) { d.answer(platform::vbNo).answerText(anderer); }, true, false},
        {"Abbrechen", [](auto& d) { d.answer(platform::vbCancel); }, false, false},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.was);
        QFile::remove(gesichert);
        neuStarten();
        v->Combo1.setListIndex(0);
        v->BruVer.setText(QStringLiteral("1111"));
        c.antworten(*dialoge);
        v->mnuLaden.trigger();
        ASSERT_EQ(dialoge->messages().size(), 1u);
        sichernGefragt("vor dem Laden");
        EXPECT_EQ(QFile::exists(gesichert), c.gespeichert);
        EXPECT_EQ(falleingaben().FallBrutto, CCur(c.geladen ? 3250.5 : 1111));
        if (c.gespeichert) {
            const auto gelesen = storage::analyseprofilLesen(gesichert);
            ASSERT_TRUE(gelesen.ok()) << gelesen.meldung.toStdString();
            EXPECT_EQ(gelesen.profil->BruVer.toStdString(), "1111");
        }
        // Loaded, the case is unchanged again: the plain quit question.
        dialoge->answer(platform::vbNo);
        v->Command1[0].click();
        EXPECT_EQ(dialoge->messages().back().text,
                  c.geladen ? Beendenfrage : Sichernfrage("vor dem Beenden"));
    }
}

// The module and results windows end the program with the same question.
TEST_F(VerdienstAenderungen, OtherWindowsQuitQuestionOffersToSaveToo) {
    dialoge->answer(platform::vbYes);
    EXPECT_TRUE(analysis::ProgrammBeendenBestaetigt());
    EXPECT_EQ(dialoge->messages().back().text, Beendenfrage);
    v->BruVer.setText(QStringLiteral("2800"));
    const QString pfad = akten() + QStringLiteral("modul.xvk");
    dialoge->answer(platform::vbCancel);
    EXPECT_FALSE(analysis::ProgrammBeendenBestaetigt());
    sichernGefragt("vor dem Beenden");
    dialoge->answer(platform::vbYes).answerText(pfad);
    EXPECT_TRUE(analysis::ProgrammBeendenBestaetigt());
    EXPECT_TRUE(QFile::exists(pfad));
    EXPECT_TRUE(v->caption().endsWith(QStringLiteral("[modul.xvk]")));
    // Saved, it is unchanged again.
    dialoge->answer(platform::vbNo);
    EXPECT_FALSE(analysis::ProgrammBeendenBestaetigt());
    EXPECT_EQ(dialoge->messages().back().text, Beendenfrage);
}

} // namespace
} // namespace eingabetest
