// A real case from the input window through the scenario run to the
// compensation window and its printout; the case saved from that window to
// a real file and opened again by the input window brings back what the
// window keeps.
#include "ErgebnisVorlage.h"
#include "SzenarioFall.h"

#include "analysis/Analysewerte.h"
#include "analysis/Dateibefehle.h"
#include "analysis/Rahmenfenster.h"
#include "compensation/Ausgleich.h"
#include "compensation/AusgleichRechnen.h"
#include "compensation/LeistungsVergleich.h"
#include "compensation/NettoRent.h"
#include "platform/Currency.h"
#include "platform/Dialoge.h"
#include "platform/Windows.h"
#include "rules/Betragstexte.h"
#include "scenarios/Szenarioergebnisse.h"
#include "support/PdfPrinter.h"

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

// From the results of a real case to the compensation window and its page.
TEST_F(AusgleichProfil, FromTheResultsOfARealCaseToThePrintedPage) {
    szenariotest::Fall f;
    f.brutto = 3500;
    f.umwandlung = true;
    f.umwandlungBetrag = 200;
    eingeben(f);
    ASSERT_TRUE(rechnen());
    // The results window's employee view as the scenario run leaves it.
    const auto& r = scenarios::szenarioergebnisse();
    for (std::size_t i = 0; i < 20; ++i) {
        ergebnis.bisher[i] = r.TexteBisher[i];
        ergebnis.neu[i] = r.TexteNeu[i];
    }
    ergebnis.bisher[20] = rules::BetragFormat(r.BAVGesamtbeitrag);
    ergebnis.netto = rules::BetragFormat(r.NettoNachher - r.BAVGesamtbeitrag - r.NettoVorher);
    v->Geburtsdatum.setText(QStringLiteral("15.03.1984"));
    ASSERT_TRUE(compensation::LeistungsVergleichBerechnen(ergebnis));

    compensation::Ausgleich& a = oeffnen();
    const auto& lv = compensation::leistungsvergleich();
    const auto& w = analysis::ausgleichswerte();
    ASSERT_GT(lv.SVEntgeltMinderung, platform::Currency{});
    EXPECT_EQ(a.AllesEffektTxt.text(), rules::BetragFormat(-lv.SVEntgeltMinderung));
    EXPECT_EQ(a.BAVgesTxt.text(), rules::BetragFormat(r.BAVGesamtbeitrag));
    // Born 1984: statutory pension at 67 in 2051, counted from the analysis year.
    const int jahre = 2051 - (analysis::falleingaben().Falljahr + 1900);
    EXPECT_EQ(a.GesetzJahre.text(), QString::number(jahre));
    EXPECT_EQ(a.RentLueckTxt.text(),
              rules::BetragFormat(compensation::RentenlueckeBerechnen(lv.SVEntgeltMinderung, jahre, 0)));
    EXPECT_EQ(a.KapitalTxt.text(),
              rules::BetragFormat(compensation::KapitalBerechnen(lv.BAVMonatsbeitrag, w.KapitalZins / 100,
                                                                 a.JahreBisBAVRente, a.Einzahlungssumme)));
    EXPECT_GT(compensation::ausgleichsergebnis().BAVRenteMonat, platform::Currency{});
    EXPECT_EQ(a.MehrRentNetto.text(),
              rules::BetragFormat(compensation::MehrrenteDesFalls(w.GrenzsteuerIndex).NettoMehrrente));

    xvktest::PdfPrinter pdf;
    a.Command1[1].click();
    QString seite = pdf.text().simplified();
    EXPECT_TRUE(seite.contains(QStringLiteral("Berechnet für:")));
    QString netto = a.MehrRentNetto.text();
    EXPECT_TRUE(seite.remove(u' ').contains(netto.remove(u' ')));
}

} // namespace
