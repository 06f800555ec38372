// The compensation window: what its load shows, how each input changes the
// figures, the interest limits, estimate and product mode, buttons, hints and
// its look.
#include "AusgleichFall.h"

#include "../platform/UserInput.h"
#include "analysis/Analysewerte.h"
#include "analysis/Calculator.h"
#include "analysis/Rahmenfenster.h"
#include "compensation/AusgleichRechnen.h"
#include "compensation/LeistungsVergleich.h"
#include "platform/Colors.h"
#include "platform/Dialoge.h"
#include "platform/Numbers.h"
#include "platform/Printer.h"
#include "platform/Windows.h"
#include "rules/Betragstexte.h"
#include "support/Feldeingaben.h"

namespace ausgleichtest {
namespace {

using compensation::Ausgleich;
using compensation::ausgleichsergebnis;
using compensation::leistungsvergleich;
using platform::CCur;
using platform::Currency;
using platform::str;

constexpr platform::OleColor Hellgelb = 0xC0FFFF;

class AusgleichTest : public AusgleichFall {
protected:
    // Capital and estimated pension of the window's values, computed apart.
    Currency kapital() {
        return compensation::KapitalBerechnen(leistungsvergleich().BAVMonatsbeitrag,
                                              analysis::ausgleichswerte().KapitalZins / 100,
                                              a->JahreBisBAVRente, a->Einzahlungssumme);
    }
    Currency schaetzung(Currency kapital) {
        const auto& w = analysis::ausgleichswerte();
        compensation::Schaetzung s;
        s.startalter = std::int16_t(a->RenteMitCmb.text().toInt());
        s.geburtsjahr = 1970;
        s.geschlecht = 1;
        s.abschlag = w.RentMinAbschlag;
        float z = w.RentenZins;
        return *compensation::BAVRenteSchaetzen(kapital, s, z);
    }
    Currency schaetzung() { return schaetzung(kapital()); }
    static QString F(Currency c) { return rules::BetragFormat(c); }
    Currency feld(const platform::TextBox& f) { return CCur(rules::BetragLesen(f.text())); }
};

TEST_F(AusgleichTest, LoadShowsTheCaseAndItsFigures) {
    oeffnen();
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(a->caption(), QStringLiteral("XVK-Analyse - Versorgungsausgleich [neu]"));
    EXPECT_EQ(a->KundenName.caption(), QStringLiteral("Herr Max Mustermann"));
    EXPECT_EQ(a->GKVsatz.caption(), QStringLiteral("GKV-Beitragssatz: 14,6% + 2,5%"));
    EXPECT_EQ(a->Bundland.caption(), QStringLiteral("Bayern"));
    EXPECT_EQ(a->StKlasse.caption(), QStringLiteral("Steuerklasse: 1/0,5"));
    EXPECT_EQ(a->MonatStaff.caption(), QStringLiteral("März - 2026"));
    EXPECT_EQ(a->Label10.caption(), QStringLiteral("Unisex-Modell m/w: 100/0"));
    for (auto* l : {&a->StFrLbl, &a->StFreibetrVV, &a->GeldWLbl})
        EXPECT_FALSE(l->visible()) << l->caption().toStdString();
    EXPECT_EQ(a->SSTab1.tab(), 0);

    // Born 1970: statutory pension at 67 in 2037, eleven years from the analysis year.
    EXPECT_EQ(a->GebJahrTxt.text(), QStringLiteral("1970"));
    EXPECT_EQ(a->sevText8.text(), QStringLiteral("67"));
    EXPECT_EQ(a->GesetzJahre.text(), QStringLiteral("11"));
    EXPECT_EQ(a->GesetzRenteTxT.text(), QStringLiteral("2037"));
    EXPECT_EQ(ausgleichsergebnis().Rentenluecke, compensation::RentenlueckeBerechnen(CCur(200), 11, 0));
    EXPECT_EQ(a->RentLueckTxt.text(), F(ausgleichsergebnis().Rentenluecke));
    EXPECT_EQ(a->AllesEffektTxt.text(), rules::BetragFormat(CCur(-200)));

    // BAV at 65: 2035, nine years of 200 a month at 3 %.
    EXPECT_EQ(a->RenteMitCmb.text(), QStringLiteral("65"));
    EXPECT_EQ(a->RenteAbJahrTxt.text(), QStringLiteral("2035"));
    EXPECT_EQ(a->LaufzeitTxt.text(), QStringLiteral("9"));
    EXPECT_EQ(a->BAVgesTxt.text(), F(CCur(200)));
    EXPECT_EQ(a->EinzahlungenTxt.text(), F(CCur(21600)));
    EXPECT_EQ(a->NettoReinTxt.text(), F(CCur(104.37 * 108)));
    const Currency kapital = compensation::KapitalBerechnen(CCur(200), 0.03f, 9, CCur(21600));
    EXPECT_EQ(a->KapitalTxt.text(), F(kapital));
    EXPECT_EQ(a->BAVRenteTxt.text(), F(schaetzung(kapital)));
    EXPECT_EQ(ausgleichsergebnis().BAVRenteMonat, schaetzung(kapital));
    const Currency mehr = ausgleichsergebnis().BAVRenteMonat - ausgleichsergebnis().Rentenluecke;
    EXPECT_EQ(a->MehrRenteTxt.text(), F(mehr));
    EXPECT_EQ(ausgleichsergebnis().NettoMehrrente, compensation::MehrrenteDesFalls(5).NettoMehrrente);
    EXPECT_EQ(a->MehrRentNetto.text(), F(ausgleichsergebnis().NettoMehrrente));

    // Losses of the statutory benefits.
    // monthly and yearly unemployment benefit, daily and 30 days' sick pay,
    // monthly and yearly parental benefit (1800 - 1712.3456 to cents)
    EXPECT_EQ(a->sevText2.text(), F(CCur(45.3)));
    EXPECT_EQ(a->sevText4.text(), F(CCur(45.3 * 12)));
    EXPECT_EQ(a->sevText5.text(), F(CCur(2.69)));
    EXPECT_EQ(a->sevText6.text(), F(CCur(2.69 * 30)));
    EXPECT_EQ(a->sevText1.text(), F(CCur(87.65)));
    EXPECT_EQ(a->sevText3.text(), F(CCur(87.65 * 12)));
    EXPECT_EQ(a->KleinLbl2.text(), analysis::xvkEinstellungen().Zusatzkleintext);
}

TEST_F(AusgleichTest, HeaderLinesOfSupplementsAllowanceAndBenefitInKindWhenSet) {
    auto& f = analysis::falleingaben();
    f.SteuerfreieBezuege = CCur(50);
    f.MonatsFreibetrag = CCur(100);
    f.FallGeldvorteil = platform::CCur(300);
    analysis::xvkEinstellungen().UnisexAn = 1;
    analysis::xvkEinstellungen().UnisexMannProzent = 40;
    analysis::xvkEinstellungen().UnisexFrauProzent = 60;
    oeffnen();
    EXPECT_TRUE(a->StFrLbl.visible());
    EXPECT_EQ(a->StFreibetrVV.caption(), QStringLiteral("Steuerfreibetrag:  100,00  €"));
    EXPECT_EQ(a->GeldWLbl.caption(), QStringLiteral("geldw. Vorteil: 300,00  €"));
    EXPECT_EQ(a->Label10.caption(), QStringLiteral("Unisex-Modell m/w: 40/60"));
}

// The years count from the analysis year: a profile reopened in a later year
// keeps its figures, and nobody gets a negative gap or negative years.
TEST_F(AusgleichTest, YearsCountFromTheAnalysisYearAndNeverBelowZero) {
    struct Fall {
        const char* geburt;
        int index; // BAV start age 60 + index
        const char* gesetzJahre;
        const char* laufzeit;
    } faelle[] = {
        {"15.03.1970", 5, "11", "9"},
        {"01.01.1958", 0, "0", "0"}, // past both starts
        {"01.01.1962", 2, "3", "0"}, // BAV start 2024, before the analysis year
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.geburt);
        analysis::falleingaben().Geburtsdatumtext = QString::fromLatin1(f.geburt);
        analysis::ausgleichswerte().RenteMitIndex = std::int16_t(f.index);
        oeffnen();
        EXPECT_EQ(a->GesetzJahre.text(), QString::fromLatin1(f.gesetzJahre));
        EXPECT_EQ(a->LaufzeitTxt.text(), QString::fromLatin1(f.laufzeit));
        EXPECT_GE(ausgleichsergebnis().Rentenluecke, Currency{});
        EXPECT_GE(feld(a->EinzahlungenTxt), Currency{});
        a->Command1[0].click();
        platform::windows().flushUnloaded();
    }
}

// Each input recomputes what depends on it, and only that.
TEST_F(AusgleichTest, EachInputUpdatesTheDependentFigures) {
    oeffnen();
    struct Stand {
        QString kapital, rente, laufzeit, abJahr, netto;
    };
    auto stand = [this] {
        return Stand{a->KapitalTxt.text(), a->BAVRenteTxt.text(), a->LaufzeitTxt.text(),
                     a->RenteAbJahrTxt.text(), a->MehrRentNetto.text()};
    };
    // Capital interest: capital and pension change, the years stay.
    Stand vorher = stand();
    a->KapitalPro.setText(QStringLiteral("5"));
    EXPECT_EQ(analysis::ausgleichswerte().KapitalZins, 5.0f);
    EXPECT_EQ(a->KapitalTxt.text(), F(compensation::KapitalBerechnen(CCur(200), 0.05f, 9, CCur(21600))));
    EXPECT_NE(a->BAVRenteTxt.text(), vorher.rente);
    EXPECT_NE(a->MehrRentNetto.text(), vorher.netto);
    EXPECT_EQ(a->LaufzeitTxt.text(), vorher.laufzeit);
    // Payout interest: the pension changes, the capital stays.
    vorher = stand();
    a->KapitZinsTxt.setText(QStringLiteral("4,5"));
    EXPECT_EQ(analysis::ausgleichswerte().RentenZins, 4.5f);
    EXPECT_EQ(a->KapitalTxt.text(), vorher.kapital);
    EXPECT_EQ(a->BAVRenteTxt.text(), F(schaetzung()));
    EXPECT_NE(a->BAVRenteTxt.text(), vorher.rente);
    // Start age 67: two more years of payments.
    a->RenteMitCmb.setListIndex(7);
    EXPECT_EQ(analysis::ausgleichswerte().RenteMitIndex, 7);
    EXPECT_EQ(a->RenteAbJahrTxt.text(), QStringLiteral("2037"));
    EXPECT_EQ(a->LaufzeitTxt.text(), QStringLiteral("11"));
    EXPECT_EQ(a->EinzahlungenTxt.text(), F(CCur(26400)));
    EXPECT_EQ(a->KapitalTxt.text(), F(compensation::KapitalBerechnen(CCur(200), 0.05f, 11, CCur(26400))));
    EXPECT_EQ(a->BAVRenteTxt.text(), F(schaetzung()));
    // Typing into the capital-interest field as a user does.
    a->KapitalPro.setText(QString());
    EXPECT_EQ(a->KapitalPro.text(), QStringLiteral("0"));
    EXPECT_EQ(a->KapitalTxt.text(), a->EinzahlungenTxt.text()) << "no interest: the sum of the payments";
    a->KapitalPro.setSelStart(0);
    a->KapitalPro.setSelLength(1);
    xvktest::typeText(a->KapitalPro.widget(), QStringLiteral("2,5"));
    EXPECT_EQ(a->KapitalPro.text(), QStringLiteral("2,5"));
    EXPECT_EQ(analysis::ausgleichswerte().KapitalZins, 2.5f);
}

TEST_F(AusgleichTest, InterestLimitsWithTheirMessages) {
    oeffnen();
    const QString zuHoch =
        QStringLiteral("Dies ist ein unrealistisch hoher Wert! Maximal sind 10% akzeptabel!");
    const QString rente = QStringLiteral("Zinssatz muss zwischen 2% und 5,5% liegen!");
    struct Fall {
        const char* name;
        std::function<void()> tun;
        QString meldung;
        std::function<QString()> text;
        const char* erwartet;
        std::function<bool()> wert;
    };
    std::vector<Fall> faelle = {
        {"capital 12 typed", [this] { a->KapitalPro.setText(QStringLiteral("12")); }, zuHoch,
         [this] { return a->KapitalPro.text(); }, "10",
         [] { return analysis::ausgleichswerte().KapitalZins == 10; }},
        {"default capital 12 set",
         [this] {
             analysis::xvkEinstellungen().StandardKapitalzins = 12;
             a->Command5.click();
         },
         zuHoch, [this] { return a->KapitalPro.text(); }, "10,00 %",
         [] { return analysis::ausgleichswerte().KapitalZins == 10; }},
        {"payout 6", [this] { a->KapitZinsTxt.setText(QStringLiteral("6")); }, rente,
         [this] { return a->KapitZinsTxt.text(); }, "2,00%",
         [] { return analysis::ausgleichswerte().RentenZins == 2; }},
        {"payout 1,5", [this] { a->KapitZinsTxt.setText(QStringLiteral("1,5")); }, rente,
         [this] { return a->KapitZinsTxt.text(); }, "2,00%",
         [] { return analysis::ausgleichswerte().RentenZins == 2; }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        a->KapitalPro.setText(QStringLiteral("3"));
        a->KapitZinsTxt.setText(QStringLiteral("3"));
        const std::size_t vorher = dialoge->messages().size();
        dialoge->answer(platform::vbOK);
        f.tun();
        ASSERT_EQ(dialoge->messages().size(), vorher + 1);
        EXPECT_EQ(dialoge->messages().back().text, f.meldung);
        EXPECT_EQ(dialoge->messages().back().title, QStringLiteral("XVK-Analyse"));
        EXPECT_EQ(f.text(), QString::fromUtf8(f.erwartet));
        EXPECT_TRUE(f.wert());
        EXPECT_EQ(a->BAVRenteTxt.text(), F(schaetzung())) << "figures at the rate in force";
    }
    // Within the limits no message: the default rates go in as they are.
    analysis::xvkEinstellungen().StandardKapitalzins = 4;
    a->Command5.click();
    EXPECT_EQ(a->KapitalPro.text(), QStringLiteral("4 %"));
    EXPECT_EQ(a->KapitZinsTxt.text(), QStringLiteral("3 %"));
    EXPECT_EQ(analysis::ausgleichswerte().KapitalZins, 4.0f);
    EXPECT_EQ(analysis::ausgleichswerte().RentenZins, 3.0f);
}

// A stored payout rate beyond the table is refused when the window opens.
TEST_F(AusgleichTest, StoredPayoutRateBeyondTheTableIsSetBackToTwo) {
    analysis::ausgleichswerte().RentenZins = 6.5f;
    dialoge->answer(platform::vbOK);
    oeffnen();
    ASSERT_EQ(dialoge->messages().size(), 1u);
    EXPECT_EQ(dialoge->messages()[0].text, QStringLiteral("Zinssatz muss zwischen 2% und 5,5% liegen!"));
    EXPECT_EQ(analysis::ausgleichswerte().RentenZins, 2.0f);
    EXPECT_EQ(a->BAVRenteTxt.text(), F(schaetzung()));
}

TEST_F(AusgleichTest, ProductModeAndBack) {
    oeffnen();
    const QString kapital = a->KapitalTxt.text(), rente = a->BAVRenteTxt.text();
    a->HochArtChk.setValue(0);
    EXPECT_EQ(analysis::ausgleichswerte().RenteSchaetzen, 0);
    for (platform::Control* c : std::initializer_list<platform::Control*>{
             &a->ProduktKapitalTxT, &a->ProduktRenteTxT, &a->UeberBeteilTxT, &a->Produkttext})
        EXPECT_TRUE(c->visible());
    for (platform::Control* c : std::initializer_list<platform::Control*>{
             &a->KapitalPro, &a->KapitZinsTxt, &a->BAVRenteTxt, &a->KapitalTxt, &a->Command3, &a->Command4,
             &a->Command5, &a->Label2[1], &a->Label2[17]})
        EXPECT_FALSE(c->visible());
    EXPECT_EQ(a->Label2[10].caption(), QStringLiteral("ggf. Überschussbeteiligung"));
    EXPECT_FALSE(a->Label2[10].fontBold());
    EXPECT_EQ(a->ProduktKapitalTxT.text(), QStringLiteral("21000"));
    EXPECT_EQ(a->Produkttext.text(), QStringLiteral("Tarif Vorsorge Plus"));
    // The product's pension plus surplus, whatever the capital.
    EXPECT_EQ(ausgleichsergebnis().BAVRenteMonat, CCur(107.75));
    a->ProduktRenteTxT.setText(QStringLiteral("120 €"));
    a->UeberBeteilTxT.setText(QStringLiteral("10,5"));
    a->ProduktKapitalTxT.setText(QStringLiteral("30000"));
    a->Produkttext.setText(QStringLiteral("Tarif B"));
    EXPECT_EQ(ausgleichsergebnis().BAVRenteMonat, CCur(130.5));
    EXPECT_EQ(a->MehrRenteTxt.text(), F(CCur(130.5) - ausgleichsergebnis().Rentenluecke));
    const auto& w = analysis::ausgleichswerte();
    EXPECT_EQ(w.ProduktRenteMonat, CCur(120));
    EXPECT_EQ(w.Ueberschussbeteiligung, CCur(10.5));
    EXPECT_EQ(w.ProduktKapital, CCur(30000));
    EXPECT_EQ(w.Produkttext, QStringLiteral("Tarif B"));
    // Amounts typed with more decimals count as the cents the printout
    // names: 95,555 -> 95,56 and 12,245 -> 12,25, together 107,81.
    a->ProduktRenteTxT.setText(QStringLiteral("95,555"));
    a->UeberBeteilTxT.setText(QStringLiteral("12,245"));
    EXPECT_EQ(ausgleichsergebnis().BAVRenteMonat, CCur(107.81));
    EXPECT_EQ(a->MehrRenteTxt.text(), F(CCur(107.81) - ausgleichsergebnis().Rentenluecke));
    a->ProduktRenteTxT.setText(QStringLiteral("120 €"));
    a->UeberBeteilTxT.setText(QStringLiteral("10,5"));

    a->HochArtChk.setValue(1);
    EXPECT_EQ(w.RenteSchaetzen, 1);
    EXPECT_TRUE(a->KapitalPro.visible());
    EXPECT_FALSE(a->ProduktRenteTxT.visible());
    EXPECT_EQ(a->Label2[10].caption(), QStringLiteral("Monatliche BAV-Rente"));
    EXPECT_TRUE(a->Label2[10].fontBold());
    EXPECT_EQ(a->KapitalTxt.text(), kapital);
    EXPECT_EQ(a->BAVRenteTxt.text(), rente);
    EXPECT_EQ(a->ProduktRenteTxT.text(), QStringLiteral("120 €"));

    // Reopened, the window starts in the mode kept.
    a->HochArtChk.setValue(0);
    neuOeffnen();
    EXPECT_EQ(a->HochArtChk.value(), 0);
    EXPECT_TRUE(a->ProduktRenteTxT.visible());
    EXPECT_EQ(ausgleichsergebnis().BAVRenteMonat, CCur(130.5));
}

// What a field cannot hold is refused with its message, and the field shows
// the value the figures use again, selected for the correction: letters, a
// unit alone or of the other kind, an exponent, a sign, an amount beyond the
// money type (pasted, as the key filters let none of them be typed).
TEST_F(AusgleichTest, RefusedInputsShowTheValueInForceAgain) {
    oeffnen();
    auto betrag = [](const char* was) {
        return QStringLiteral("Bitte für %1 einen Betrag von 0 bis 99.999.999,99 € eingeben!")
            .arg(QString::fromUtf8(was));
    };
    const QString rente = betrag("die garantierte Rente des Produkts");
    const QString anlage =
        QStringLiteral("Bitte für den Zinssatz der Anlage einen Prozentsatz von 0 bis 10 eingeben!");
    const QString auszahlung = QStringLiteral("Zinssatz muss zwischen 2% und 5,5% liegen!");
    struct Fall {
        int schaetzen;
        platform::TextBox* feld;
        const char* eingabe;
        QString meldung;
    } faelle[] = {
        {0, &a->ProduktRenteTxT, "abc", rente},
        {0, &a->ProduktRenteTxT, "-100", rente},
        {0, &a->ProduktRenteTxT, "1e9", rente},
        {0, &a->ProduktRenteTxT, "95,5 %", rente},
        {0, &a->ProduktKapitalTxT, "922337203685478", betrag("das Kapital des Produkts")},
        {0, &a->ProduktKapitalTxT, "100000000", betrag("das Kapital des Produkts")},
        {0, &a->UeberBeteilTxT, "-100", betrag("die Überschussbeteiligung")},
        {1, &a->KapitalPro, "abc", anlage},
        {1, &a->KapitalPro, "%", anlage},
        {1, &a->KapitalPro, "1e9", anlage},
        {1, &a->KapitalPro, "-3", anlage},
        {1, &a->KapitZinsTxt, "abc", auszahlung},
        {1, &a->KapitZinsTxt, "%", auszahlung},
        {1, &a->KapitZinsTxt, "1e9", auszahlung},
    };
    const auto& w = analysis::ausgleichswerte();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.eingabe);
        a->HochArtChk.setValue(f.schaetzen);
        const QString vorher = f.feld->text();
        const auto werte = w;
        const Currency bav = ausgleichsergebnis().BAVRenteMonat;
        const QString kapital = a->KapitalTxt.text();
        const std::size_t meldungen = dialoge->messages().size();
        dialoge->answer(platform::vbOK);
        f.feld->setSelStart(0);
        f.feld->setSelLength(int(vorher.size()));
        f.feld->setSelText(QString::fromUtf8(f.eingabe));
        ASSERT_EQ(dialoge->messages().size(), meldungen + 1);
        EXPECT_EQ(dialoge->messages().back().text, f.meldung);
        EXPECT_EQ(dialoge->messages().back().title, QStringLiteral("XVK-Analyse"));
        EXPECT_EQ(f.feld->text(), vorher);
        EXPECT_EQ(f.feld->selText(), vorher);
        EXPECT_EQ(w.ProduktRenteMonat, werte.ProduktRenteMonat);
        EXPECT_EQ(w.ProduktKapital, werte.ProduktKapital);
        EXPECT_EQ(w.Ueberschussbeteiligung, werte.Ueberschussbeteiligung);
        EXPECT_EQ(w.KapitalZins, werte.KapitalZins);
        EXPECT_EQ(w.RentenZins, werte.RentenZins);
        EXPECT_EQ(ausgleichsergebnis().BAVRenteMonat, bav);
        EXPECT_EQ(a->KapitalTxt.text(), kapital);
    }
    // The largest amount a field takes goes in.
    a->HochArtChk.setValue(0);
    a->ProduktKapitalTxT.setText(QStringLiteral("99999999,99 €"));
    EXPECT_EQ(w.ProduktKapital, CCur(99999999.99));
}

// Typed, pasted or dropped, an entry a field refuses brings back the text
// the field had when the user entered it; a written amount goes in bare.
TEST_F(AusgleichTest, RefusedEntryBringsBackTheValueFromBeforeTheEdit) {
    using xvktest::Entry;
    oeffnen();
    const QString zuHoch =
        QStringLiteral("Dies ist ein unrealistisch hoher Wert! Maximal sind 10% akzeptabel!");
    const QString anlage =
        QStringLiteral("Bitte für den Zinssatz der Anlage einen Prozentsatz von 0 bis 10 eingeben!");
    const QString rente = QStringLiteral("Zinssatz muss zwischen 2% und 5,5% liegen!");
    auto betrag = [](const char* was) {
        return QStringLiteral("Bitte für %1 einen Betrag von 0 bis 99.999.999,99 € eingeben!")
            .arg(QString::fromUtf8(was));
    };
    const auto& w = analysis::ausgleichswerte();
    auto wert = [&](platform::TextEntry* t) {
        if (t == &a->KapitalPro) return double(w.KapitalZins);
        if (t == &a->KapitZinsTxt) return double(w.RentenZins);
        if (t == &a->ProduktRenteTxT) return w.ProduktRenteMonat.toDouble();
        if (t == &a->ProduktKapitalTxT) return w.ProduktKapital.toDouble();
        return w.Ueberschussbeteiligung.toDouble();
    };
    const std::vector<xvktest::Feldeingabe> faelle = {
        {&a->KapitalPro, "3", Entry::Typed, "12", zuHoch, "3"},
        {&a->KapitalPro, "3", Entry::Typed, "x", anlage, "3"},
        {&a->KapitZinsTxt, "2,25", Entry::Typed, "6", rente, "2,25"},
        {&a->KapitZinsTxt, "2,25", Entry::Typed, "1,5", rente, "2,25"},
        {&a->KapitZinsTxt, "2,25", Entry::Typed, "\b", rente, "2,25"},
        {&a->KapitZinsTxt, "2,25", Entry::CtrlV, "3,5 %", {}, "3,5"},
        {&a->ProduktRenteTxT, "100", Entry::Menu, "1.234,56 €", {}, "1234,56"},
        {&a->ProduktKapitalTxT, "21000", Entry::CtrlV, "-100", betrag("das Kapital des Produkts"), "21000"},
        {&a->UeberBeteilTxT, "5", Entry::Drop, "3\t500", betrag("die Überschussbeteiligung"), "5"},
    };
    xvktest::feldeingabenPruefen(faelle, *dialoge, wert, [this](const xvktest::Feldeingabe& f) {
        a->HochArtChk.setValue(f.feld == &a->KapitalPro || f.feld == &a->KapitZinsTxt ? 1 : 0);
        a->Rech.setFocus(); // the field is entered anew
    });
}

// An amount emptied with Backspace shows "0", selected: the next keys
// replace it instead of standing before it.
TEST_F(AusgleichTest, EmptiedProductAmountShowsZeroThatTypingReplaces) {
    oeffnen();
    a->HochArtChk.setValue(0);
    QWidget* e = a->ProduktRenteTxT.widget();
    a->ProduktRenteTxT.setSelStart(0);
    a->ProduktRenteTxT.setSelLength(int(a->ProduktRenteTxT.text().size()));
    xvktest::pressKey(e, Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(a->ProduktRenteTxT.text(), QStringLiteral("0"));
    EXPECT_EQ(ausgleichsergebnis().BAVRenteMonat, CCur(12.25)) << "no guaranteed pension, the surplus alone";
    xvktest::typeText(e, QStringLiteral("150"));
    EXPECT_EQ(a->ProduktRenteTxT.text(), QStringLiteral("150"));
    EXPECT_EQ(analysis::ausgleichswerte().ProduktRenteMonat, CCur(150));
    EXPECT_EQ(ausgleichsergebnis().BAVRenteMonat, CCur(162.25));
    EXPECT_TRUE(dialoge->messages().empty());
}

TEST_F(AusgleichTest, GrossExtraPensionRedWhenNegativeGreenOtherwise) {
    struct Fall {
        double rente;
        platform::OleColor farbe;
    } faelle[] = {{10, 0x0000FF}, {0, 0x008000}, {500, 0x008000}};
    oeffnen();
    a->HochArtChk.setValue(0);
    a->UeberBeteilTxT.setText(QStringLiteral("0"));
    for (const Fall& f : faelle) {
        // A gap of 0 for the zero case: no drop of the pay.
        a->ProduktRenteTxT.setText(
            str(f.rente == 0 ? ausgleichsergebnis().Rentenluecke.toDouble() : f.rente));
        EXPECT_EQ(a->MehrRenteTxt.foreColor(), f.farbe) << f.rente;
    }
}

TEST_F(AusgleichTest, ButtonsAndMenu) {
    oeffnen();
    dialoge->answer(platform::vbOK);
    a->Command1[2].click();
    ASSERT_EQ(dialoge->messages().size(), 1u);
    EXPECT_EQ(dialoge->messages()[0].text,
              QStringLiteral("Leider noch nicht implementiert! Bitte späteres Update abwarten!"));

    // A second "&Ausgleich" brings the loaded window back.
    a->hideForm();
    compensation::AusgleichZeigen(ergebnis);
    EXPECT_EQ(&platform::form<Ausgleich>(), a);
    EXPECT_TRUE(a->isVisible());

    // "<-- &Ergebnis": the results window comes back at this window's place.
    a->move(2400, 1800, a->width(), a->height());
    a->Command1[0].click();
    EXPECT_FALSE(platform::windows().isLoaded<Ausgleich>());
    EXPECT_TRUE(ergebnis.sichtbar);
    EXPECT_EQ(ergebnis.left, 2400);
    EXPECT_EQ(ergebnis.top, 1800);
    platform::windows().flushUnloaded();

    // "&Schließen" of the menu does the same.
    oeffnen();
    ergebnis.sichtbar = false;
    a->mnuSchliessen.trigger();
    EXPECT_FALSE(platform::windows().isLoaded<Ausgleich>());
    EXPECT_TRUE(ergebnis.sichtbar);
}

TEST_F(AusgleichTest, HoverHintsAndHighlights) {
    oeffnen();
    a->Command3.onMouseMove(0, 0, 0, 0);
    EXPECT_EQ(a->lblStatus.caption(),
              QStringLiteral("Berechnung für die Schätzung des angesparten Kapitals."));
    EXPECT_EQ(a->KapitalTxt.foreColor(), 0xFF0000);
    EXPECT_EQ(a->KapitalPro.backColor(), 0xC0E0FF);
    a->Command4.onMouseMove(0, 0, 0, 0);
    EXPECT_TRUE(a->Sex.visible());
    EXPECT_EQ(a->KapitalTxt.foreColor(), platform::ColorBlack) << "the earlier highlight is reset";
    EXPECT_EQ(a->BAVRenteTxt.foreColor(), 0xFF0000);
    a->ReLue.onMouseMove(0, 0, 0, 0);
    EXPECT_EQ(a->lblStatus.caption(),
              QStringLiteral("Darstellung der Ermittlung der Rentenlücke in der gesetzlichen Rente."));
    EXPECT_EQ(a->RentLueckTxt.foreColor(), 0xFF0000);
    EXPECT_EQ(a->BAVRenteTxt.foreColor(), platform::ColorBlack);
    EXPECT_FALSE(a->Sex.visible());
    a->Command4.onMouseMove(0, 0, 0, 0);
    // The mouse over the free area of a tab page resets the highlights.
    xvktest::mouseMove(a->SSTab1.page(0), QPoint(4, a->SSTab1.page(0)->height() - 4));
    EXPECT_FALSE(a->Sex.visible());
    EXPECT_EQ(a->BAVRenteTxt.foreColor(), platform::ColorBlack);
    a->Command4.onMouseMove(0, 0, 0, 0);
    a->Label2.onMouseMove(3, 0, 0, 0, 0);
    EXPECT_FALSE(a->Sex.visible());
    EXPECT_EQ(a->BAVRenteTxt.backColor(), Hellgelb);
    EXPECT_EQ(a->lblStatus.caption(), QString());
}

// The sentences the window shows in full: the short-time paragraph with its
// full stop, the hint of the surplus box spelled right.
TEST_F(AusgleichTest, ShownSentencesReadRight) {
    oeffnen();
    EXPECT_EQ(a->Label2[22].caption(),
              QStringLiteral("Im Leistungsfall erhalten Sie monatlich weniger Kurzarbeitergeld. Da dies "
                             "jedoch vom Grad der Kurzarbeit abhängt, kann dies hier nicht detailliert "
                             "dargestellt werden. Bei der sog. Kurzarbeit Null entsprechen die Auswirkungen "
                             "etwa denen beim Arbeitslosengeld I."));
    a->HochArtChk.setValue(0);
    a->lblStatus.setCaption(QString());
    xvktest::mouseMove(a->UeberBeteilTxT.widget(), QPoint(3, 3));
    EXPECT_EQ(
        a->lblStatus.caption(),
        QStringLiteral("Geben Sie hier die eventuelle Überschussbeteiligung für das benannte Produkt ein!"));
}

TEST_F(AusgleichTest, RetirementHintOfTheRiseYears) {
    analysis::falleingaben().Geburtsdatumtext = QStringLiteral("01.06.1955");
    oeffnen();
    EXPECT_EQ(a->sevText8.text(), QStringLiteral("66"));
    a->GesetzRenteTxT.onMouseMove(0, 0, 0, 0);
    EXPECT_EQ(a->lblStatus.caption(),
              QStringLiteral("Der Jahrgang 1955 hat ein Renteneintrittsalter von 65 Jahren und 9 Monaten. "
                             "Vereinfachend wird mit 66 Jahren ger.!"));
}

// Both tabs in both modes, at normal size and at 1.5x (Zoomstufe 1).
TEST_F(AusgleichTest, LookOfBothTabsAndModes) {
    auto& pw = analysis::programmwerte();
    for (int gross : {0, -1}) {
        SCOPED_TRACE(testing::Message() << "gross " << gross);
        pw.Fenstergross = std::int16_t(gross);
        pw.Zoomstufe = 1;
        oeffnen();
        if (gross) {
            EXPECT_NEAR(a->width(), 1.5 * 11610, 600);
        }
        for (int modus : {1, 0}) {
            a->HochArtChk.setValue(modus);
            for (int t : {0, 1}) {
                a->SSTab1.setTab(t);
                ansehen(*a, QStringLiteral("ausgleich-seite%1-%2%3")
                                .arg(t)
                                .arg(modus ? "schaetzung" : "produkt")
                                .arg(gross ? "-gross" : ""));
            }
        }
        a->Command1[0].click();
        platform::windows().flushUnloaded();
    }
}

// Too high for the screen at 1.5x: the step goes down, to 0 at most.
TEST_F(AusgleichTest, EnlargementStepLoweredToFitTheScreen) {
    auto& pw = analysis::programmwerte();
    pw.Fenstergross = -1;
    pw.Zoomstufe = 2;
    analysis::startumgebung().Bildschirm = [] { return QSize(1280, 800); }; // 12000 twips high
    oeffnen();
    // The window takes the smaller step for itself; the chosen one stays.
    EXPECT_EQ(pw.Zoomstufe, 2);
    EXPECT_NEAR(a->width(), 1.25 * 11610, 600);
}

} // namespace
} // namespace ausgleichtest

namespace ausgleichtest {
namespace {

// Each "?" opens its explanation modally, the calculator button the pocket
// calculator, the printer menu the printer choice for this window.
TEST_F(AusgleichTest, QuestionButtonsCalculatorAndPrinterChoice) {
    oeffnen();
    struct Fall {
        platform::CommandButton* knopf;
        const char* titel;
    } faelle[] = {
        {&a->ALGZeig, "Arbeitslosengeld I"}, {&a->Command2, "Krankengeld"},
        {&a->Command6, "Elterngeld"},        {&a->Command3, "Kapitalbildung in der BAV"},
        {&a->Command4, "BAV-Rente"},         {&a->ReLue, "Rentenlücke"},
        {&a->Command7, "Nettorente"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "Fall " << (&f - &faelle[0]));
        QString gezeigt;
        platform::setModalHook([&](platform::Form& fenster) {
            gezeigt = fenster.caption();
            fenster.unload();
        });
        f.knopf->click();
        EXPECT_EQ(gezeigt, QString::fromUtf8(f.titel));
    }
    QString druckerwahl;
    const auto drucker =
        platform::setInstalledPrinters([] { return QStringList{QStringLiteral("Bürodrucker")}; });
    platform::setModalHook([&](platform::Form& fenster) {
        druckerwahl = QString::fromLatin1(fenster.metaObject()->className());
        EXPECT_EQ(analysis::rahmenwerte().AufrufFenster, 6);
        fenster.unload();
    });
    a->mnuDrucker.trigger();
    platform::setModalHook(nullptr);
    platform::setInstalledPrinters(drucker);
    EXPECT_EQ(druckerwahl, QStringLiteral("analysis::Form7"));
    EXPECT_TRUE(platform::windows().isLoaded<Ausgleich>());
    // Without a printer: the note once, no empty choice.
    const auto keiner = platform::setInstalledPrinters([] { return QStringList(); });
    druckerwahl.clear();
    platform::setModalHook([&](platform::Form& fenster) {
        druckerwahl = QString::fromLatin1(fenster.metaObject()->className());
        fenster.unload();
    });
    dialoge->answer(platform::vbOK);
    a->mnuDrucker.trigger();
    platform::setModalHook(nullptr);
    platform::setInstalledPrinters(keiner);
    EXPECT_EQ(druckerwahl, QString());
    ASSERT_EQ(dialoge->messages().size(), 1u);
    EXPECT_TRUE(dialoge->messages()[0].text.startsWith(
        QStringLiteral("Auf diesem Rechner ist kein Drucker eingerichtet.")));
    EXPECT_TRUE(a->isVisible());

    a->Rech.click();
    ASSERT_TRUE(platform::windows().isLoaded<analysis::Calculator>());
    EXPECT_TRUE(platform::form<analysis::Calculator>().isVisible());
}

} // namespace
} // namespace ausgleichtest
