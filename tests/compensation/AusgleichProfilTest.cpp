// A case saved to a real file from the compensation window and opened again
// by the input window brings back what that window keeps.
#include "../scenarios/SzenarioFall.h"
#include "ErgebnisVorlage.h"

#include "analysis/Analysewerte.h"
#include "analysis/Dateibefehle.h"
#include "analysis/Rahmenfenster.h"
#include "compensation/Ausgleich.h"
#include "compensation/LeistungsVergleich.h"
#include "compensation/NettoRent.h"
#include "platform/Currency.h"
#include "platform/Dialoge.h"
#include "platform/Windows.h"

#include <QDir>
#include <QFile>

namespace {

using platform::CCur;

class AusgleichProfil : public szenariotest::SzenarioFall {
protected:
    void SetUp() override {
        SzenarioFall::SetUp();
        analysis::rahmenanbindung().Ansicht = [] { return analysis::Fensteransicht{}; };
        laden();
        szenariotest::Fall f;
        f.umwandlung = true;
        f.umwandlungBetrag = 150;
        eingeben(f);
        v->Geburtsdatum.setText(QStringLiteral("15.03.1970"));
        auto& lv = compensation::leistungsvergleich();
        lv.SVEntgeltMinderung = CCur(150);
        lv.KVEntgeltMinderung = CCur(150);
        lv.BAVMonatsbeitrag = CCur(150);
        lv.NettoAufwand = CCur(80);
    }
    compensation::Ausgleich& oeffnen() {
        compensation::AusgleichZeigen(ergebnis);
        return platform::form<compensation::Ausgleich>();
    }
    testsupport::ErgebnisVorlage ergebnis;
};

TEST_F(AusgleichProfil, SavedFromTheWindowAndOpenedAgain) {
    compensation::Ausgleich& a = oeffnen();
    a.KapitalPro.setText(QStringLiteral("4,5"));
    a.KapitZinsTxt.setText(QStringLiteral("3,5"));
    a.RenteMitCmb.setListIndex(2); // 62
    a.HochArtChk.setValue(0);
    a.ProduktKapitalTxT.setText(QStringLiteral("25000"));
    a.ProduktRenteTxT.setText(QStringLiteral("110,5"));
    a.UeberBeteilTxT.setText(QStringLiteral("14,25"));
    a.Produkttext.setText(QStringLiteral("Rente Kompakt"));
    platform::setModalHook([](platform::Form& f) {
        auto& n = dynamic_cast<compensation::NettoRent&>(f);
        n.GrenzSt.setListIndex(7);
        n.Krankenzeiger.click();
    });
    a.Command7.click();
    platform::setModalHook(nullptr);

    const QString akten = ordner.path() + QStringLiteral("/Akten");
    QDir().mkpath(akten);
    analysis::xvkEinstellungen().Werteordnerpfad = akten; // no trailing separator
    const QString datei = akten + QStringLiteral("/ausgleich.xvk");
    dialoge->answerText(datei);
    a.mnuSpeichern.trigger();
    ASSERT_TRUE(QFile::exists(datei));

    // Another case in between, then the file again.
    auto& w = analysis::ausgleichswerte();
    w = analysis::Ausgleichswerte{};
    w.KapitalZins = 1;
    w.RentenZins = 2;
    w.RenteSchaetzen = 1;
    a.Command1[0].click();
    platform::windows().flushUnloaded();
    analysis::BerechnungsfallLaden(*v, akten + QStringLiteral("/"), QStringLiteral("ausgleich.xvk"));

    EXPECT_EQ(w.KapitalZins, 4.5f);
    EXPECT_EQ(w.RentenZins, 3.5f);
    EXPECT_EQ(w.RenteMitIndex, 2);
    EXPECT_EQ(w.RenteSchaetzen, 0);
    EXPECT_EQ(w.ProduktKapital, CCur(25000));
    EXPECT_EQ(w.ProduktRenteMonat, CCur(110.5));
    EXPECT_EQ(w.Ueberschussbeteiligung, CCur(14.25));
    EXPECT_EQ(w.Produkttext, QStringLiteral("Rente Kompakt"));
    EXPECT_EQ(w.GrenzsteuerIndex, 7);

    compensation::Ausgleich& b = oeffnen();
    EXPECT_EQ(b.KapitalPro.text(), QStringLiteral("4,5"));
    EXPECT_EQ(b.KapitZinsTxt.text(), QStringLiteral("3,5"));
    EXPECT_EQ(b.RenteMitCmb.text(), QStringLiteral("62"));
    EXPECT_EQ(b.HochArtChk.value(), 0);
    EXPECT_EQ(b.ProduktRenteTxT.text(), QStringLiteral("110,5"));
    EXPECT_EQ(b.Produkttext.text(), QStringLiteral("Rente Kompakt"));
}

TEST_F(AusgleichProfil, CancelledSaveWritesNothing) {
    compensation::Ausgleich& a = oeffnen();
    const QString akten = ordner.path() + QStringLiteral("/Leer");
    QDir().mkpath(akten);
    analysis::xvkEinstellungen().Werteordnerpfad = akten;
    dialoge->cancel();
    a.mnuSpeichern.trigger();
    EXPECT_TRUE(QDir(akten).entryList(QDir::Files).isEmpty());
}

} // namespace
