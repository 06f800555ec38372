// Pay, tax and personal inputs typed and chosen as a user would: key
// filters, emptied boxes, the gross limit, tax class and child allowances,
// the factor, the existing BAV, the occupational status, name and birth date.
#include "VerdienstFall.h"

#include "analysis/Analysewerte.h"
#include "engine/Lohnwerte.h"
#include "platform/Dialoge.h"
#include "platform/UserInput.h"
#include "rules/Rechenjahr.h"
#include "support/Feldeingaben.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

namespace eingabetest {
namespace {

using analysis::falleingaben;
using platform::Currency;
using platform::vbOK;

QLineEdit* editor(platform::Control& c) {
    if (auto* combo = qobject_cast<QComboBox*>(c.widget())) return combo->lineEdit();
    return qobject_cast<QLineEdit*>(c.widget());
}

// Replaces the box's text by typing.
void tippen(platform::Control& c, const QString& text) {
    QLineEdit* e = editor(c);
    ASSERT_NE(e, nullptr) << c.name().toStdString();
    c.setFocus();
    e->selectAll();
    xvktest::typeText(e, text);
}

void waehlen(platform::ComboBox& c, int index) {
    auto* qt = static_cast<QComboBox*>(c.widget());
    qt->setCurrentIndex(index);
    emit qt->activated(index);
}

// Shown and active, so typing reaches the boxes as on the screen.
class VerdienstEingaben : public VerdienstGeladen {
protected:
    void SetUp() override {
        VerdienstGeladen::SetUp();
        v->showForm();
        QApplication::setActiveWindow(v);
        QApplication::processEvents();
    }
};

// The keys each box takes go in; Enter is no entry. (Keys a number box
// refuses: EveryWayIntoAnAmountBoxMeetsItsCheck, EveryWayIntoANumberComboMeetsItsCheck.)
TEST_F(VerdienstEingaben, KeyFiltersLetOnlyTheirCharactersThrough) {
    waehlen(v->Combo1, 3); // class 4 opens the factor box
    struct Fall {
        platform::Control* feld;
        const char* getippt;
        const char* ergebnis;
    } faelle[] = {
        {&v->BruVer, "12,5\r", "12,5"},
        {&v->FrZuschl, "10,5", "10,5"},
        {&v->GeldWerterV, "3", "3"},
        {&v->Text3, "-50,5", "-50,5"},
        {&v->BAValtges, "100", "100"},
        {&v->BAValtAG, "25", "25"},
        {&v->Combo1, "4", "4"},
        {&v->Combo2, "1,5", "1,5"},
        {&v->FaktorTxt, "0,9", "0,9"},
        {&v->FreiBeitrag, "12", "12"},
        {&v->GesamtPKPV, "1.234,5", "1.234,5"},
    };
    v->Check4.setValue(1); // the amount boxes open for typing
    v->privatchk.setValue(1);
    for (const Fall& f : faelle) {
        tippen(*f.feld, QString::fromUtf8(f.getippt));
        const QString text = editor(*f.feld)->text();
        EXPECT_EQ(text, QString::fromUtf8(f.ergebnis)) << f.feld->name().toStdString();
    }
    EXPECT_EQ(falleingaben().FallBrutto, platform::CCur(12.5));
    EXPECT_EQ(falleingaben().MonatsFreibetrag, platform::CCur(-50.5));
    EXPECT_DOUBLE_EQ(falleingaben().FallFaktor, 0.9);
    EXPECT_DOUBLE_EQ(falleingaben().FallPKPVBeitrag, 1234.5);
}

// The "0" is selected, so that what is typed next replaces it.
TEST_F(VerdienstEingaben, EmptiedAmountBoxesBecomeZero) {
    tippen(v->BruVer, QStringLiteral("2500"));
    v->Check4.setValue(1); // the insurance amount boxes open for typing
    for (platform::TextBox* t : {&v->BruVer, &v->FrZuschl, &v->GeldWerterV, &v->Text3, &v->BAValtges,
                                 &v->FreiBeitrag, &v->Erstatt}) {
        editor(*t)->selectAll();
        xvktest::pressKey(editor(*t), Qt::Key_Backspace, QStringLiteral("\b"));
        EXPECT_EQ(t->text(), QStringLiteral("0")) << t->name().toStdString();
        if (t == &v->BruVer) {
            EXPECT_EQ(falleingaben().FallBrutto, Currency{});
        }
        xvktest::typeText(editor(*t), QStringLiteral("42"));
        EXPECT_EQ(t->text(), QStringLiteral("42")) << t->name().toStdString();
    }
    EXPECT_EQ(falleingaben().FallBrutto, Currency::fromUnits(42));
}

TEST_F(VerdienstEingaben, GrossUpToThirtyThousand) {
    tippen(v->BruVer, QStringLiteral("30000"));
    EXPECT_EQ(falleingaben().FallBrutto, Currency::fromUnits(30000));
    v->KundenName.setFocus();
    dialoge->answer(vbOK);
    tippen(v->BruVer, QStringLiteral("30000,01"));
    ASSERT_EQ(dialoge->messages().size(), 1u);
    EXPECT_EQ(dialoge->messages()[0].text,
              QStringLiteral("Berechnungen sind nur bis zu einem\nMonatseinkommen von 30.000 € möglich!"));
    EXPECT_EQ(dialoge->messages()[0].title, QStringLiteral("Hinweis"));
    EXPECT_EQ(falleingaben().FallBrutto, Currency::fromUnits(30000));
    EXPECT_EQ(v->BruVer.text(), QStringLiteral("30000"));
}

TEST_F(VerdienstEingaben, TaxClassRules) {
    // Class 5 locks the child allowances at 0; class 6 opens them again.
    v->Combo2.setListIndex(4);
    waehlen(v->Combo1, 4);
    EXPECT_EQ(falleingaben().FallStKlasse, 5);
    EXPECT_EQ(v->Combo2.text(), QStringLiteral("0"));
    EXPECT_FALSE(v->Combo2.enabled());
    EXPECT_FLOAT_EQ(falleingaben().FallKinderFB, 0);
    waehlen(v->Combo1, 5);
    EXPECT_TRUE(v->Combo2.enabled());
    // Only class 4 chosen from the list opens the factor.
    tippen(v->Combo1, QStringLiteral("4"));
    EXPECT_EQ(falleingaben().FallStKlasse, 4);
    EXPECT_FALSE(v->FaktorTxt.enabled());
    waehlen(v->Combo1, 3);
    EXPECT_TRUE(v->FaktorTxt.enabled());
    // A typed class 5 locks the allowances as well.
    tippen(v->Combo1, QStringLiteral("5"));
    EXPECT_FALSE(v->Combo2.enabled());
}

// A typed class 7 is refused at once and the class from before comes back;
// one that came from elsewhere is cleared on leaving.
TEST_F(VerdienstEingaben, ClassSevenIsRefusedOrClearedOnLeaving) {
    const QString meldung = QStringLiteral(
        "Es gibt keine Lohnsteuerklasse über 6!\nBitte wählen Sie eine andere Lohnsteuerklasse!");
    waehlen(v->Combo1, 2);
    dialoge->answer(vbOK);
    tippen(v->Combo1, QStringLiteral("7"));
    ASSERT_EQ(dialoge->messages().size(), 1u);
    EXPECT_EQ(dialoge->messages()[0].text, meldung);
    EXPECT_EQ(falleingaben().FallStKlasse, 3);
    EXPECT_EQ(v->Combo1.text(), QStringLiteral("3"));

    v->Combo1.setText(QStringLiteral("7"));
    EXPECT_EQ(falleingaben().FallStKlasse, 7);
    dialoge->answer(vbOK);
    v->Combo1_LostFocus();
    ASSERT_EQ(dialoge->messages().size(), 2u);
    EXPECT_EQ(dialoge->messages()[1].text, meldung);
    EXPECT_EQ(falleingaben().FallStKlasse, 0);
    EXPECT_EQ(v->Combo1.listIndex(), -1);
    EXPECT_EQ(v->Combo1.text(), QString());
}

// A class that was never there is no "0": a refused entry in a new case and
// an emptied box leave the box blank with no class, and the hand-over asks
// for the class instead of computing one of 0.
TEST_F(VerdienstEingaben, NoClassStaysBlankAndIsAskedFor) {
    const QString klasse = QStringLiteral("Bitte für die Lohnsteuerklasse eine Zahl von 1 bis 6 eingeben!");
    const QString fehlt = QStringLiteral("Bitte Steuerklasse angeben!");
    tippen(v->BruVer, QStringLiteral("3000"));
    ASSERT_EQ(v->Combo1.text(), QString());
    // Clicked into the box of the new case, "2," typed; the message is answered.
    v->Combo1.setFocus();
    xvktest::mouseClick(editor(v->Combo1));
    dialoge->answer(vbOK);
    xvktest::typeText(editor(v->Combo1), QStringLiteral("2,"));
    ASSERT_EQ(dialoge->messages().size(), 1u);
    EXPECT_EQ(dialoge->messages()[0].text, klasse);
    EXPECT_EQ(v->Combo1.text(), QString());
    EXPECT_EQ(v->Combo1.listIndex(), -1);
    EXPECT_EQ(falleingaben().FallStKlasse, 0);
    dialoge->answer(vbOK);
    v->Command1[1].click();
    ASSERT_EQ(dialoge->messages().size(), 2u);
    EXPECT_EQ(dialoge->messages()[1].text, fehlt);
    EXPECT_TRUE(v->isVisible());

    // A class deleted with Backspace: blank as well, the allowances open again.
    waehlen(v->Combo1, 4);
    ASSERT_FALSE(v->Combo2.enabled());
    editor(v->Combo1)->selectAll();
    xvktest::pressKey(editor(v->Combo1), Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(v->Combo1.text(), QString());
    EXPECT_EQ(falleingaben().FallStKlasse, 0);
    EXPECT_TRUE(v->Combo2.enabled());
    // Typed again, the class is in force.
    xvktest::typeText(editor(v->Combo1), QStringLiteral("3"));
    EXPECT_EQ(falleingaben().FallStKlasse, 3);
    EXPECT_EQ(dialoge->messages().size(), 2u);
}

// "0" and "00" typed into the blank box of a new case are refused as "2,"
// is: the message, and the box blank again; so a later refused entry brings
// back the blank box, not a class 0, and the run asks for the class.
TEST_F(VerdienstEingaben, ClassZeroIsRefusedAndTheBoxStaysBlank) {
    const QString klasse = QStringLiteral("Bitte für die Lohnsteuerklasse eine Zahl von 1 bis 6 eingeben!");
    tippen(v->BruVer, QStringLiteral("3000"));
    ASSERT_EQ(v->Combo1.text(), QString());
    v->Combo1.setFocus();
    xvktest::mouseClick(editor(v->Combo1));
    std::size_t bisher = 0;
    for (const QString& getippt : {QStringLiteral("0"), QStringLiteral("00")}) {
        SCOPED_TRACE(getippt.toStdString());
        for (int i = 0; i < getippt.size(); ++i)
            dialoge->answer(vbOK);
        xvktest::typeText(editor(v->Combo1), getippt);
        // each 0 is refused on its own, the box being blank again after the first
        const auto meldungen = dialoge->messages();
        ASSERT_EQ(meldungen.size(), bisher + std::size_t(getippt.size()));
        for (std::size_t i = bisher; i < meldungen.size(); ++i)
            EXPECT_EQ(meldungen[i].text, klasse);
        bisher = meldungen.size();
        EXPECT_EQ(v->Combo1.text(), QString());
        EXPECT_EQ(falleingaben().FallStKlasse, 0);
    }
    dialoge->answer(vbOK);
    xvktest::typeText(editor(v->Combo1), QStringLiteral("7"));
    ASSERT_EQ(dialoge->messages().size(), bisher + 1);
    EXPECT_EQ(v->Combo1.text(), QString());
    EXPECT_EQ(falleingaben().FallStKlasse, 0);
    dialoge->answer(vbOK);
    v->Command1[1].click();
    ASSERT_EQ(dialoge->messages().size(), bisher + 2);
    EXPECT_EQ(dialoge->messages().back().text, QStringLiteral("Bitte Steuerklasse angeben!"));
}

TEST_F(VerdienstEingaben, ChildAllowancesLockTheChildlessTick) {
    v->PVP.setValue(1);
    ASSERT_EQ(falleingaben().FallKinderlos, 1);
    tippen(v->Combo2, QStringLiteral("0,5"));
    EXPECT_FLOAT_EQ(falleingaben().FallKinderFB, 0.5f);
    EXPECT_EQ(v->PVP.value(), 0);
    EXPECT_FALSE(v->PVP.enabled());
    EXPECT_EQ(falleingaben().FallKinderlos, 0);
    waehlen(v->Combo2, 0);
    EXPECT_TRUE(v->PVP.enabled());
    EXPECT_EQ(v->PVP.value(), 0);
    waehlen(v->Combo2, 14);
    EXPECT_FLOAT_EQ(falleingaben().FallKinderFB, 7);
}

TEST_F(VerdienstEingaben, MinusSignAloneKeepsTheAllowance) {
    tippen(v->Text3, QStringLiteral("20"));
    tippen(v->Text3, QStringLiteral("-"));
    EXPECT_EQ(falleingaben().MonatsFreibetrag, Currency::fromUnits(20));
    xvktest::typeText(editor(v->Text3), QStringLiteral("50"));
    EXPECT_EQ(falleingaben().MonatsFreibetrag, Currency::fromUnits(-50));
    v->Text3.setText(QStringLiteral("--"));
    EXPECT_EQ(v->Text3.text(), QStringLiteral("0"));
}

TEST_F(VerdienstEingaben, FactorAboveOneOrZeroIsRefused) {
    waehlen(v->Combo1, 3);
    tippen(v->FaktorTxt, QStringLiteral("0,8"));
    EXPECT_DOUBLE_EQ(falleingaben().FallFaktor, 0.8);
    dialoge->answer(vbOK);
    v->FaktorTxt.setText(QStringLiteral("1,2"));
    ASSERT_EQ(dialoge->messages().size(), 1u);
    EXPECT_EQ(dialoge->messages()[0].text,
              QStringLiteral("Faktor kann nicht größer als 1 sein! Bitte korrekt eingeben!"));
    EXPECT_EQ(dialoge->messages()[0].title, QStringLiteral("Korrektur wird verlangt!"));
    EXPECT_EQ(dialoge->messages()[0].icon, platform::vbCritical);
    EXPECT_EQ(v->FaktorTxt.text(), QStringLiteral("1,000"));
    EXPECT_DOUBLE_EQ(falleingaben().FallFaktor, 1.0);
    // 0 and text that is no number keep the factor in force; a 0 being
    // typed ("0" on the way to "0,7") is judged when the box is left.
    tippen(v->FaktorTxt, QStringLiteral("0,75"));
    v->KundenName.setFocus();
    tippen(v->FaktorTxt, QStringLiteral("0"));
    EXPECT_EQ(dialoge->messages().size(), 1u);
    dialoge->answer(vbOK).answer(vbOK);
    v->KundenName.setFocus();
    EXPECT_EQ(dialoge->messages().size(), 2u);
    EXPECT_EQ(v->FaktorTxt.text(), QStringLiteral("0,750"));
    v->FaktorTxt.setText(QStringLiteral("x"));
    EXPECT_EQ(dialoge->messages().size(), 3u);
    EXPECT_DOUBLE_EQ(falleingaben().FallFaktor, 0.75);
    EXPECT_EQ(v->FaktorTxt.text(), QStringLiteral("0,750"));
}

TEST_F(VerdienstEingaben, ZeroTotalOfTheExistingBAVClearsRouteAndEmployerPart) {
    waehlen(v->Combo3, 0);
    EXPECT_EQ(falleingaben().AltBAVArt, 0);
    EXPECT_TRUE(v->Check2.visible());
    EXPECT_TRUE(v->PauKirCheck.visible());
    tippen(v->BAValtges, QStringLiteral("100"));
    tippen(v->BAValtAG, QStringLiteral("40"));
    EXPECT_EQ(falleingaben().AltBAVZuschuss, Currency::fromUnits(40));
    v->Check2.setValue(1);
    EXPECT_EQ(falleingaben().AltBAVPauschAN, 0);
    tippen(v->BAValtges, QStringLiteral("0"));
    EXPECT_EQ(falleingaben().AltBAVArt, -1);
    EXPECT_EQ(falleingaben().AltBAVZuschuss, Currency{});
    EXPECT_EQ(v->BAValtAG.text(), QStringLiteral("0"));
    EXPECT_EQ(v->Combo3.text(), QStringLiteral("bestehende BAV auswählen"));
    EXPECT_FALSE(v->Check2.visible());
    EXPECT_FALSE(v->PauKirCheck.visible());
    // A typed route is undone.
    tippen(v->Combo3, QStringLiteral("Lebensversicherung"));
    EXPECT_EQ(v->Combo3.text(), QStringLiteral("bestehende BAV auswählen"));
    EXPECT_EQ(falleingaben().AltBAVArt, -1);
}

TEST_F(VerdienstEingaben, DirectorFreeOfSocialInsuranceTicksPrivateInsurance) {
    auto& e = engine::lohneingaben();
    waehlen(v->StatusCash, 2);
    EXPECT_EQ(falleingaben().Berufsstatus, 2);
    EXPECT_EQ(e.BesondereLStTabelle, 1);
    EXPECT_EQ(v->Check4.value(), 1);
    EXPECT_EQ(v->privatchk.value(), 1);
    EXPECT_FLOAT_EQ(v->KVSatzFenster, 0);
    EXPECT_FLOAT_EQ(rules::jahresparameter().RVSatz, 0);
    waehlen(v->StatusCash, 0);
    EXPECT_EQ(e.GleitzoneRegel, -1);
    EXPECT_EQ(e.BesondereLStTabelle, 0);
    EXPECT_EQ(v->Check4.value(), 0);
    EXPECT_EQ(v->privatchk.value(), 0);
    EXPECT_FLOAT_EQ(v->KVSatzFenster, 14.6f);
    // Typing a status of one's own is refused.
    dialoge->answer(vbOK);
    tippen(v->StatusCash, QStringLiteral("x"));
    EXPECT_EQ(dialoge->messages().back().text, QStringLiteral("Änderung nicht zulässig!"));
    EXPECT_EQ(v->StatusCash.listIndex(), 0);
}

TEST_F(VerdienstEingaben, LongNameIsWarnedOnEveryKeyButNotCut) {
    v->KundenName.setText(QString(80, QLatin1Char('a')));
    editor(v->KundenName)->end(false);
    xvktest::typeText(editor(v->KundenName), QStringLiteral("b")); // 81 characters now, no warning yet
    EXPECT_TRUE(dialoge->messages().empty());
    dialoge->answer(vbOK).answer(vbOK);
    xvktest::typeText(editor(v->KundenName), QStringLiteral("cd"));
    ASSERT_EQ(dialoge->messages().size(), 2u);
    EXPECT_EQ(dialoge->messages()[0].text,
              QStringLiteral("Text wird zu lang, bitte 80 Zeichen nicht überschreiten!"));
    EXPECT_EQ(v->KundenName.text().size(), 83);
}

TEST_F(VerdienstEingaben, BirthDateIsKeptAsTypedAndAnInvalidOneQuestioned) {
    tippen(v->Geburtsdatum, QStringLiteral("31.02.1970"));
    EXPECT_EQ(falleingaben().Geburtsdatumtext, QStringLiteral("31.02.1970"));
    dialoge->answer(vbOK);
    v->Geburtsdatum_LostFocus();
    ASSERT_EQ(dialoge->messages().size(), 1u);
    EXPECT_EQ(dialoge->messages()[0].text,
              QStringLiteral("Kein gültiges Datum eingegeben!\rBitte korrigieren!"));
    tippen(v->Geburtsdatum, QStringLiteral("28.2.1970"));
    v->Geburtsdatum_LostFocus();
    EXPECT_EQ(dialoge->messages().size(), 1u);
    EXPECT_EQ(falleingaben().Geburtsdatumtext, QStringLiteral("28.2.1970"));
}

// The birth-date rule when the box is left for another: the message says
// what is wrong, the focus comes back, the text stays for the correction.
TEST_F(VerdienstEingaben, BirthDateRuleWhenTheBoxIsLeft) {
    struct Fall {
        const char* datum;
        const char* meldung; // its start; nullptr: taken
    } faelle[] = {
        {"15.3.84", "Bitte das Geburtsjahr vierstellig"},
        {"01.01.2030", "Das Geburtsdatum liegt nach dem Analysemonat Mai 2025!"},
        {"01.01.1935", "Im Analysejahr 2025 wird die Person 90 Jahre alt"},
        {"15.03.1984", nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datum);
        tippen(v->Geburtsdatum, QString::fromLatin1(f.datum));
        ASSERT_TRUE(v->Geburtsdatum.hasFocus());
        const std::size_t vorher = dialoge->messages().size();
        if (f.meldung) dialoge->answer(vbOK);
        v->KundenName.setFocus();
        EXPECT_EQ(falleingaben().Geburtsdatumtext, QString::fromLatin1(f.datum));
        if (!f.meldung) {
            EXPECT_EQ(dialoge->messages().size(), vorher);
            EXPECT_TRUE(v->KundenName.hasFocus());
            continue;
        }
        ASSERT_EQ(dialoge->messages().size(), vorher + 1);
        EXPECT_TRUE(dialoge->messages().back().text.startsWith(QString::fromUtf8(f.meldung)))
            << dialoge->messages().back().text.toStdString();
        EXPECT_EQ(dialoge->messages().back().title, analysis::programmwerte().Programmtitel);
        EXPECT_TRUE(v->Geburtsdatum.hasFocus());
    }
}

// Whatever way a text enters an amount box, the box's check judges it: a
// written number goes in bare, anything else is refused with the box's
// message and the text the box had when the user entered it comes back.
TEST_F(VerdienstEingaben, EveryWayIntoAnAmountBoxMeetsItsCheck) {
    using xvktest::Entry;
    waehlen(v->Combo1, 3); // class 4 opens the factor box
    auto betrag = [](const char* was, const char* bis = "99.999.999,99", const char* von = "0") {
        return QStringLiteral("Bitte für %1 einen Betrag von %2 bis %3 € eingeben!")
            .arg(QString::fromUtf8(was), QString::fromUtf8(von), QString::fromUtf8(bis));
    };
    const QString brutto = betrag("den Bruttoverdienst", "30.000,00");
    const QString grenze =
        QStringLiteral("Berechnungen sind nur bis zu einem\nMonatseinkommen von 30.000 € möglich!");
    const QString faktor = QStringLiteral(
        "Der Faktor muss eine Zahl größer als 0 und höchstens 1 sein! Bitte korrekt eingeben!");
    const QString zuGross = QStringLiteral("Faktor kann nicht größer als 1 sein! Bitte korrekt eingeben!");
    auto wert = [this](platform::TextEntry* t) {
        const auto& f = falleingaben();
        if (t == &v->BruVer) return f.FallBrutto.toDouble();
        if (t == &v->FrZuschl) return f.SteuerfreieBezuege.toDouble();
        if (t == &v->GeldWerterV) return double(f.FallGeldvorteil);
        if (t == &v->Text3) return f.MonatsFreibetrag.toDouble();
        if (t == &v->BAValtges) return f.AltBAVBetrag.toDouble();
        return f.FallFaktor;
    };
    const std::vector<xvktest::Feldeingabe> faelle = {
        {&v->BruVer, "2500", Entry::Typed, "40000", grenze, "2500"},
        {&v->BruVer, "2500", Entry::Typed, "-500", brutto, "2500"},
        {&v->BruVer, "2500", Entry::Menu, "-2500", brutto, "2500"},
        {&v->BruVer, "2500", Entry::Menu, "2500abc", brutto, "2500"},
        {&v->BruVer, "2500", Entry::Menu, "35\a00", brutto, "2500"},
        {&v->BruVer, "2500", Entry::Drop, "3\t500", brutto, "2500"},
        {&v->BruVer, "2500", Entry::CtrlV, "1.234,56 €", {}, "1234,56"},
        {&v->BruVer, "2500", Entry::Menu, " 2.800 ", {}, "2800"},
        {&v->BruVer, "2500", Entry::Drop, "1.5", brutto, "2500"},
        {&v->FrZuschl, "120", Entry::Typed, "922337203685478", betrag("die steuerfreien Zuschläge"), "120"},
        {&v->GeldWerterV, "300", Entry::Typed, "922337203685478", betrag("den geldwerten Vorteil"), "300"},
        {&v->GeldWerterV, "300", Entry::Typed, "1e9", betrag("den geldwerten Vorteil"), "300"},
        {&v->Text3, "100", Entry::Typed, "922337203685478",
         betrag("den Steuerfreibetrag", "99.999.999,99", "-99.999.999,99"), "100"},
        {&v->Text3, "100", Entry::CtrlV, "-2.500,50", {}, "-2500,50"},
        {&v->Text3, "100", Entry::Drop, "5-",
         betrag("den Steuerfreibetrag", "99.999.999,99", "-99.999.999,99"), "100"},
        {&v->BAValtges, "80", Entry::Typed, "922337203685478", betrag("die Zahlung der bestehenden BAV"),
         "80"},
        {&v->FaktorTxt, "0,800", Entry::Typed, "-0,5", faktor, "0,800"},
        {&v->FaktorTxt, "0,800", Entry::Typed, "1,5", zuGross, "0,800"},
        {&v->FaktorTxt, "0,800", Entry::CtrlV, "0,7", {}, "0,7"},
    };
    xvktest::feldeingabenPruefen(faelle, *dialoge, wert,
                                 [this](const xvktest::Feldeingabe&) { v->KundenName.setFocus(); });
}

// The private total is typed with thousands points: the beginning of a
// grouped amount stays while it is typed, the amount in force with it; a
// point anywhere else is refused, at the key that makes it wrong or when the
// box is left.
TEST_F(VerdienstEingaben, PrivateTotalTakesPointsOnlyBetweenGroupsOfThree) {
    const QString meldung = QStringLiteral(
        "Bitte für den Gesamtbeitrag zur privaten KV+PV einen Betrag von 0 bis 99.999.999,99 € eingeben!");
    v->privatchk.setValue(1);
    tippen(v->GesamtPKPV, QStringLiteral("3.800,00"));
    EXPECT_EQ(v->GesamtPKPV.text(), QStringLiteral("3.800,00"));
    EXPECT_DOUBLE_EQ(falleingaben().FallPKPVBeitrag, 3800);
    EXPECT_TRUE(dialoge->messages().empty());
    v->KundenName.setFocus();
    QApplication::processEvents();

    // "1.0" is on its way to "1.000" until the box is left; the "1" typed
    // first is the amount meanwhile, never 10.
    tippen(v->GesamtPKPV, QStringLiteral("1.0"));
    EXPECT_EQ(v->GesamtPKPV.text(), QStringLiteral("1.0"));
    EXPECT_DOUBLE_EQ(falleingaben().FallPKPVBeitrag, 1);
    EXPECT_TRUE(dialoge->messages().empty());
    dialoge->answer(vbOK);
    v->KundenName.setFocus();
    QApplication::processEvents();
    ASSERT_EQ(dialoge->messages().size(), 1u);
    EXPECT_EQ(dialoge->messages()[0].text, meldung);
    EXPECT_EQ(v->GesamtPKPV.text(), QStringLiteral("3.800,00"));
    EXPECT_DOUBLE_EQ(falleingaben().FallPKPVBeitrag, 3800);

    // A fourth digit after a point can make no amount any more.
    v->KundenName.setFocus();
    QApplication::processEvents();
    dialoge->answer(vbOK);
    tippen(v->GesamtPKPV, QStringLiteral("1.2345"));
    ASSERT_EQ(dialoge->messages().size(), 2u);
    EXPECT_EQ(dialoge->messages()[1].text, meldung);
    EXPECT_EQ(v->GesamtPKPV.text(), QStringLiteral("3.800,00"));
    EXPECT_DOUBLE_EQ(falleingaben().FallPKPVBeitrag, 3800);
}

TEST_F(VerdienstEingaben, ChurchTaxFollowsTheTickAndTheLand) {
    auto& e = engine::lohneingaben();
    v->Check1.setValue(1);
    EXPECT_FLOAT_EQ(e.Kirchensteuersatz, 9); // Bremen
    EXPECT_EQ(v->Check1.foreColor(), platform::ColorRed);
    v->Landgruppe[0].setValue(true);
    v->Kombi1.setListIndex(1); // Bayern
    EXPECT_FLOAT_EQ(e.Kirchensteuersatz, 8);
    v->Check1.setValue(0);
    EXPECT_FLOAT_EQ(e.Kirchensteuersatz, 0);
    EXPECT_EQ(v->Check1.foreColor(), platform::ColorBlack);
}

} // namespace
} // namespace eingabetest

namespace eingabetest {
namespace {

// The editable combos take what their list offers and what the user types or
// pastes as long as it is a number in their range; anything else brings the
// combo's message and the value from before the edit, never a run-time error.
TEST_F(VerdienstEingaben, EveryWayIntoANumberComboMeetsItsCheck) {
    using xvktest::Entry;
    const QString klasse = QStringLiteral("Bitte für die Lohnsteuerklasse eine Zahl von 1 bis 6 eingeben!");
    const QString ueber6 = QStringLiteral(
        "Es gibt keine Lohnsteuerklasse über 6!\nBitte wählen Sie eine andere Lohnsteuerklasse!");
    const QString kinder =
        QStringLiteral("Bitte für die Kinderfreibeträge eine Zahl von 0 bis 7 in halben Schritten eingeben!");
    const QString zusatz =
        QStringLiteral("Bitte für den Zusatzbeitrag einen Prozentsatz von 0 bis 6 eingeben!");
    const QString ueber6Prozent = QStringLiteral("Zusatzbeitrag über 6% wird nicht akzeptiert!");
    const QString pflege = QStringLiteral("Bitte für die Kinder unter 25 eine Zahl von 0 bis 5 eingeben!");
    v->PVP.setValue(0); // with children the care combo counts them
    auto wert = [this](platform::TextEntry* t) -> double {
        const auto& f = falleingaben();
        if (t == &v->Combo1) return f.FallStKlasse;
        if (t == &v->Combo2) return f.FallKinderFB;
        if (t == &v->ZusKVCmb) return f.FallKVZusatz;
        return f.FallPVKinder;
    };
    const std::vector<xvktest::Feldeingabe> faelle = {
        {&v->Combo1, "3", Entry::Typed, "7", ueber6, "3"},
        {&v->Combo1, "3", Entry::Typed, "4a", klasse, "3"},
        {&v->Combo1, "3", Entry::CtrlV, "abc", klasse, "3"},
        {&v->Combo1, "3", Entry::Menu, "99999999999", ueber6, "3"},
        {&v->Combo1, "3", Entry::Drop, "x", klasse, "3"},
        // no class 0, however written
        {&v->Combo1, "3", Entry::Typed, "0", klasse, "3"},
        {&v->Combo1, "3", Entry::CtrlV, "00", klasse, "3"},
        {&v->Combo1, "3", Entry::Menu, "000", klasse, "3"},
        {&v->Combo2, "1", Entry::Typed, "1,,5", kinder, "1"},
        {&v->Combo2, "1", Entry::Typed, "x", kinder, "1"},
        {&v->Combo2, "1", Entry::Menu, "zwei", kinder, "1"},
        {&v->Combo2, "1", Entry::CtrlV, "99999999999", kinder, "1"},
        {&v->Combo2, "1", Entry::Drop, "-1", kinder, "1"},
        {&v->Combo2, "1", Entry::CtrlV, "2,5", {}, "2,5"},
        // only what the list holds: the case file keeps the list position
        {&v->Combo2, "1", Entry::Typed, "9", kinder, "1"},
        {&v->Combo2, "1", Entry::CtrlV, "1,25", kinder, "1"},
        {&v->Combo2, "1", Entry::Menu, "7", {}, "7"},
        {&v->ZusKVCmb, "2,9", Entry::Typed, "7", ueber6Prozent, "2,9"},
        {&v->ZusKVCmb, "2,9", Entry::Typed, "1,,5", zusatz, "2,9"},
        {&v->ZusKVCmb, "2,9", Entry::CtrlV, "x", zusatz, "2,9"},
        {&v->ZusKVCmb, "2,9", Entry::Menu, "2,5 %", {}, "2,5"},
        {&v->PflegeKinderCmb, "2", Entry::Typed, "1,", pflege, "2"},
        {&v->PflegeKinderCmb, "2", Entry::Menu, "drei", pflege, "2"},
        {&v->PflegeKinderCmb, "2", Entry::Typed, "3", {}, "3"},
        {&v->PflegeKinderCmb, "2", Entry::Typed, "9", pflege, "2"},
        {&v->PflegeKinderCmb, "2", Entry::CtrlV, "12", pflege, "2"},
    };
    xvktest::feldeingabenPruefen(faelle, *dialoge, wert,
                                 [this](const xvktest::Feldeingabe&) { v->KundenName.setFocus(); });
}

// Choosing from the list works as before, also right after a refused entry.
TEST_F(VerdienstEingaben, NumberCombosStillTakeTheirListEntries) {
    v->Combo1.setText(QStringLiteral("3"));
    dialoge->answer(vbOK);
    tippen(v->Combo1, QStringLiteral("9"));
    EXPECT_EQ(v->Combo1.text(), QStringLiteral("3"));
    ASSERT_EQ(dialoge->messages().size(), 1u);
    waehlen(v->Combo1, 4);
    EXPECT_EQ(falleingaben().FallStKlasse, 5);
    EXPECT_FALSE(v->Combo2.enabled());
    waehlen(v->Combo1, 0);
    waehlen(v->Combo2, 3);
    EXPECT_FLOAT_EQ(falleingaben().FallKinderFB, 1.5f);
    EXPECT_EQ(v->Combo2.text(), QStringLiteral("1,5"));
}

} // namespace
} // namespace eingabetest
