// The road of a case through the module, results and compensation windows:
// what the user changes in any of them marks the case changed, so that the
// quit and load questions offer to save it, and the saved file holds the
// change. What code sets (the run, a window filled from the case) marks
// nothing. And what of the product reaches the client's printout.
#include "ErgebnisFall.h"

#include "analysis/Analysewerte.h"
#include "analysis/Dateibefehle.h"
#include "analysis/Modulanbindung.h"
#include "compensation/Ausgleich.h"
#include "compensation/Ergebnisadapter.h"
#include "compensation/NettoRent.h"
#include "platform/Dialoge.h"
#include "platform/Programmzustand.h"
#include "platform/Windows.h"
#include "storage/Analyseprofil.h"
#include "support/PdfPrinter.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>

#include <functional>
#include <ostream>

namespace {

using compensation::Ausgleich;
using platform::CCur;
using szenariotest::Fall;

QString sichernfrage(const char* wann) {
    return QStringLiteral("Die Änderungen am Berechnungsfall sind nicht gespeichert.\n"
                          "Geänderten Berechnungsfall %1 speichern?")
        .arg(QString::fromUtf8(wann));
}

bool geaendert() {
    return analysis::programmwerte().FallGeaendert;
}

class FallStrasse : public szenariotest::ErgebnisFall {
protected:
    void SetUp() override {
        ErgebnisFall::SetUp();
        compensation::AusgleichAnbinden();
    }
    QString pfad(const char* name) const {
        return ordner.path() + QLatin1Char('/') + QString::fromUtf8(name);
    }
    void speichern(const char* name) {
        ASSERT_TRUE(analysis::BerechnungsfallSpeichernUnter(pfad(name), ordner.path() + QLatin1Char('/')));
    }
    // A conversion of 200 from a gross of 3500 typed and saved, then run and
    // on to the compensation window.
    void bisZumAusgleich() {
        laden();
        Fall f;
        f.brutto = 3500;
        f.umwandlung = true;
        f.umwandlungBetrag = 200;
        eingeben(f);
        v->Geburtsdatum.setText(QStringLiteral("15.03.1970"));
        ASSERT_TRUE(geaendert());
        speichern("fall.xvk");
        ASSERT_FALSE(geaendert());
        ASSERT_NO_FATAL_FAILURE(weiterZumAusgleich());
    }
    void weiterZumAusgleich() {
        a = nullptr;
        e = nochmal();
        ASSERT_NE(e, nullptr);
        e->Command2.click();
        ASSERT_TRUE(platform::windows().isLoaded<Ausgleich>());
        a = &platform::form<Ausgleich>();
    }
    // As quitting and starting the program again.
    void neuStarten() {
        platform::windows().unloadAll();
        platform::windows().flushUnloaded();
        platform::programmzustandZuruecksetzen();
        anbinden();
        scenarios::ErgebnisAnbinden();
        compensation::AusgleichAnbinden();
        laden();
    }
    scenarios::ErgebnisForm* e = nullptr;
    Ausgleich* a = nullptr;
};

// One value of the case file, changed in the window that edits it.
struct Aenderung {
    const char* name;
    std::function<void(scenarios::cafe&, Ausgleich&)> aendern;
    std::function<bool(const storage::Analyseprofil&)> gespeichert;
};

void PrintTo(const Aenderung& a, std::ostream* os) {
    *os << a.name;
}

void grenzsteuersatzWaehlen(Ausgleich& a, int index) {
    platform::setModalHook([index](platform::Form& f) {
        auto& n = dynamic_cast<compensation::NettoRent&>(f);
        n.GrenzSt.setListIndex(index);
        n.Krankenzeiger.click();
    });
    a.Command7.click();
    platform::setModalHook(nullptr);
}

const Aenderung aenderungen[] = {
    {"ModulVWL",
     [](auto& c, auto&) {
         c.Text1.setText(QStringLiteral("40"));
         c.Text2.setText(QStringLiteral("20"));
     },
     [](const auto& p) {
         return p.VWLGesamtText == QStringLiteral("40") && p.VWLAGText == QStringLiteral("20");
     }},
    {"ModulWeg", [](auto& c, auto&) { c.Combo3.setListIndex(3); },
     [](const auto& p) { return p.BAVWegNeu == 3; }},
    {"ModulBruttoverzicht", [](auto& c, auto&) { c.VerzichtOpt[1].setValue(true); },
     [](const auto& p) { return p.UmwandlungBrutto == 1; }},
    {"ModulZuschuss", [](auto& c, auto&) { c.AGZuschChk.setValue(1); },
     [](const auto& p) { return p.AGZuschussAktiv == 1; }},
    {"AusgleichZinsDerAnlage", [](auto&, auto& a) { a.KapitalPro.setText(QStringLiteral("4")); },
     [](const auto& p) { return p.KapitalZins == 4.0f; }},
    {"AusgleichZinsDerRente", [](auto&, auto& a) { a.KapitZinsTxt.setText(QStringLiteral("3,5")); },
     [](const auto& p) { return p.RentenZins == 3.5f; }},
    {"AusgleichRenteMit", [](auto&, auto& a) { a.RenteMitCmb.setListIndex(7); },
     [](const auto& p) { return p.RenteMitIndex == 7; }},
    {"AusgleichProdukt", [](auto&, auto& a) { a.HochArtChk.setValue(0); },
     [](const auto& p) { return p.RenteSchaetzen == 0; }},
    {"AusgleichProduktname", [](auto&, auto& a) { a.Produkttext.setText(QStringLiteral("Tarif Z")); },
     [](const auto& p) { return p.ProduktBezeichnung == QStringLiteral("Tarif Z"); }},
    {"AusgleichProduktrente", [](auto&, auto& a) { a.ProduktRenteTxT.setText(QStringLiteral("300")); },
     [](const auto& p) { return p.ProduktRenteMonat == CCur(300); }},
    {"NettorenteGrenzsteuersatz", [](auto&, auto& a) { grenzsteuersatzWaehlen(a, 7); },
     [](const auto& p) { return p.GrenzsteuerIndex == 7; }},
};

class FallAenderung : public FallStrasse, public ::testing::WithParamInterface<Aenderung> {};

// The change, then back to the results window and "&Beenden": the question
// offers to save, "Ja" writes the change.
TEST_P(FallAenderung, BeendenBietetSpeichernAnUndJaSpeichertDieAenderung) {
    ASSERT_NO_FATAL_FAILURE(bisZumAusgleich());
    GetParam().aendern(*c, *a);
    EXPECT_TRUE(geaendert());
    a->Command1[0].click();
    ASSERT_TRUE(e->isVisible());
    dialoge->answer(platform::vbYes).answerText(pfad("vorEnde.xvk"));
    e->Command1[1].click();
    ASSERT_EQ(dialoge->messages().size(), 1u);
    EXPECT_EQ(dialoge->messages()[0].text, sichernfrage("vor dem Beenden"));
    const storage::Profilergebnis gelesen = storage::analyseprofilLesen(pfad("vorEnde.xvk"));
    ASSERT_TRUE(gelesen.ok()) << gelesen.meldung.toStdString();
    EXPECT_TRUE(GetParam().gespeichert(*gelesen.profil));
    EXPECT_FALSE(GetParam().gespeichert(*storage::analyseprofilLesen(pfad("fall.xvk")).profil));
}

INSTANTIATE_TEST_SUITE_P(, FallAenderung, ::testing::ValuesIn(aenderungen),
                         [](const auto& info) { return std::string(info.param.name); });

// The saved case at 0 %: 30 % and 40 % picked, then "&Abbrechen". The
// compensation window shows the figure of 0 % again, the case is unchanged
// and the rate saved next is 0 %.
TEST_F(FallStrasse, NettorenteAbgebrochenBehaeltDenGespeichertenSatz) {
    ASSERT_NO_FATAL_FAILURE(bisZumAusgleich());
    ASSERT_EQ(analysis::ausgleichswerte().GrenzsteuerIndex, 0);
    const QString vorher = a->MehrRentNetto.text();
    auto waehlen = [](compensation::NettoRent& n, int index) {
        auto* box = static_cast<QComboBox*>(n.GrenzSt.widget());
        box->setCurrentIndex(index);
        emit box->activated(index);
    };
    platform::setModalHook([&](platform::Form& f) {
        auto& n = dynamic_cast<compensation::NettoRent&>(f);
        waehlen(n, 6);
        waehlen(n, 8);
        EXPECT_NE(a->MehrRentNetto.text(), vorher);
        n.Command2.click();
    });
    a->Command7.click();
    platform::setModalHook(nullptr);
    EXPECT_EQ(a->MehrRentNetto.text(), vorher);
    EXPECT_FALSE(geaendert());
    // Opened again, the window shows 0 %.
    platform::setModalHook([](platform::Form& f) {
        auto& n = dynamic_cast<compensation::NettoRent&>(f);
        EXPECT_EQ(n.GrenzSt.text(), QStringLiteral("0 %"));
        n.Krankenzeiger.click();
    });
    a->Command7.click();
    platform::setModalHook(nullptr);
    speichern("danach.xvk");
    const storage::Profilergebnis gelesen = storage::analyseprofilLesen(pfad("danach.xvk"));
    ASSERT_TRUE(gelesen.ok()) << gelesen.meldung.toStdString();
    EXPECT_EQ(gelesen.profil->GrenzsteuerIndex, 0);
}

// A value changed in the module window: loading another case asks first.
TEST_F(FallStrasse, LadenFragtNachEinerAenderungImModulfenster) {
    laden();
    speichern("fall.xvk");
    c->Text1.setText(QStringLiteral("40"));
    dialoge->answer(platform::vbCancel);
    v->mnuLaden.trigger();
    ASSERT_EQ(dialoge->messages().size(), 1u);
    EXPECT_EQ(dialoge->messages()[0].text, sichernfrage("vor dem Laden"));
    EXPECT_EQ(c->Text1.text(), QStringLiteral("40"));
}

// The run, the windows filled from the case, going back and forth, a pick
// taken back: the case stays unchanged; a change made before stays marked.
TEST_F(FallStrasse, WasDasProgrammSetztMarkiertNichts) {
    ASSERT_NO_FATAL_FAILURE(bisZumAusgleich());
    EXPECT_FALSE(geaendert()) << "Lauf und Ausgleichsfenster";
    // The net pension at another rate, then "&Abbrechen": nothing kept.
    platform::setModalHook([](platform::Form& f) {
        auto& n = dynamic_cast<compensation::NettoRent&>(f);
        n.GrenzSt.setListIndex(8);
        EXPECT_TRUE(geaendert());
        n.Command2.click();
    });
    a->Command7.click();
    platform::setModalHook(nullptr);
    EXPECT_FALSE(geaendert()) << "Nettorente abgebrochen";
    // Back to the module window and through the run again.
    a->Command1[0].click();
    e->Command1[0].click();
    ASSERT_TRUE(c->isVisible());
    ASSERT_NO_FATAL_FAILURE(weiterZumAusgleich());
    EXPECT_FALSE(geaendert()) << "zweiter Lauf";

    // A case loaded into a program just started, on to the compensation
    // window with the rates and the product it brought.
    analysis::ausgleichswerte().KapitalZins = 4.25f;
    analysis::ausgleichswerte().RenteSchaetzen = 0;
    speichern("anders.xvk");
    neuStarten();
    analysis::BerechnungsfallLaden(*v, ordner.path(), QStringLiteral("anders.xvk"));
    EXPECT_FALSE(geaendert()) << "geladen";
    ASSERT_NO_FATAL_FAILURE(weiterZumAusgleich());
    EXPECT_EQ(a->KapitalPro.text(), QStringLiteral("4,25"));
    EXPECT_FALSE(geaendert()) << "geladener Fall im Ausgleichsfenster";

    // A change made before a window opens is kept by its opening.
    a->Command1[0].click();
    e->Command1[0].click();
    c->Text3.setText(QStringLiteral("210"));
    ASSERT_TRUE(geaendert());
    ASSERT_NO_FATAL_FAILURE(weiterZumAusgleich());
    EXPECT_TRUE(geaendert()) << "Änderung vor dem Ausgleichsfenster";
}

// The module window opened for the first time keeps the mark as it was:
// nothing for a new case, the mark of a case already changed.
TEST_F(FallStrasse, ModulfensterOeffnenLaesstDieMarkeWieSieWar) {
    for (const bool vorher : {false, true}) {
        SCOPED_TRACE(vorher ? "geändert" : "neu");
        platform::windows().unloadAll();
        platform::windows().flushUnloaded();
        platform::programmzustandZuruecksetzen();
        anbinden();
        v = &platform::form<analysis::Verdienst>();
        ASSERT_FALSE(platform::windows().isLoaded<scenarios::cafe>());
        ASSERT_FALSE(geaendert());
        analysis::modulwerte().VWLGesamt = CCur(40);
        if (vorher) v->BruVer.setText(QStringLiteral("3100"));
        analysis::modulanbindung().Zeigen(v->left(), v->top());
        ASSERT_TRUE(platform::windows().isLoaded<scenarios::cafe>());
        EXPECT_EQ(platform::form<scenarios::cafe>().Text1.text(), QStringLiteral("40"));
        EXPECT_EQ(geaendert(), vorher);
    }
}

// --- the product on the client's printout ---------------------------------------------

class ProduktDruck : public FallStrasse {
protected:
    // The compensation page as one line of words.
    QString drucken() {
        xvktest::PdfPrinter pdf;
        a->Command1[1].click();
        return pdf.text().replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    }
};

// A case saved with the old prompt in place of a product name, opened again:
// the box is empty and shows the prompt as its grey hint, the printout names
// no product, and the amounts print as money.
TEST_F(ProduktDruck, AlterPlatzhalterIstKeinNameUndBetraegeAlsGeld) {
    ASSERT_NO_FATAL_FAILURE(bisZumAusgleich());
    a->HochArtChk.setValue(0);
    a->ProduktKapitalTxT.setText(QStringLiteral("90000"));
    a->ProduktRenteTxT.setText(QStringLiteral("300"));
    a->UeberBeteilTxT.setText(QStringLiteral("0"));
    analysis::ausgleichswerte().Produkttext = QString::fromUtf8(storage::ProduktBezeichnungVorgabe);
    speichern("alt.xvk");
    neuStarten();
    analysis::BerechnungsfallLaden(*v, ordner.path(), QStringLiteral("alt.xvk"));
    ASSERT_NO_FATAL_FAILURE(weiterZumAusgleich());
    EXPECT_TRUE(a->Produkttext.visible());
    EXPECT_EQ(a->Produkttext.text(), QString());
    auto* feld = qobject_cast<QLineEdit*>(a->Produkttext.widget());
    ASSERT_NE(feld, nullptr);
    EXPECT_EQ(feld->placeholderText(),
              QStringLiteral("Benennung einer produktspezifischen Rente hier eingeben"));
    bildSpeichern(*a, QStringLiteral("ausgleich-produkt-ohne-namen"));
    const QString seite = drucken();
    EXPECT_FALSE(seite.contains(QStringLiteral("Benennung"))) << seite.toStdString();
    EXPECT_TRUE(seite.contains(QStringLiteral("zu einem Kapital von 90.000,00 € an.")))
        << seite.toStdString();
    EXPECT_TRUE(
        seite.contains(QStringLiteral("monatliche Leibrente in Höhe von 300,00 € zu (zusätzlich mögliche "
                                      "Überschussbeteiligung von 0,00 €).")))
        << seite.toStdString();

    // Saved again, the file holds no prompt; a name typed is printed.
    speichern("wieder.xvk");
    QFile wieder(pfad("wieder.xvk"));
    ASSERT_TRUE(wieder.open(QIODevice::ReadOnly));
    EXPECT_FALSE(wieder.readAll().contains("Benennung"));
    a->Produkttext.setText(QStringLiteral("Tarif Z"));
    EXPECT_TRUE(drucken().contains(QStringLiteral("Leibrente (Tarif Z) in Höhe von 300,00 € zu")));
}

// A new case, and one after "Einträge Löschen": no name, only the hint.
TEST_F(ProduktDruck, NeuerFallHatKeinenNamen) {
    ASSERT_NO_FATAL_FAILURE(bisZumAusgleich());
    EXPECT_EQ(a->Produkttext.text(), QString());
    a->Produkttext.setText(QStringLiteral("Tarif Z"));
    a->Command1[0].click();
    e->Command1[0].click();
    c->Command1[0].click();
    dialoge->answer(platform::vbYes);
    v->Command1[2].click();
    EXPECT_EQ(analysis::ausgleichswerte().Produkttext, QString());
}

} // namespace
