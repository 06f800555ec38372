// The road from the results window of a real case to the compensation window
// and back: "&Ausgleich" reads the results window's captions, hides it, opens
// the compensation window, and its "<-- &Ergebnis" brings the results back.
#include "ErgebnisFall.h"

#include "analysis/Analysewerte.h"
#include "analysis/XVKEinst.h"
#include "compensation/Ausgleich.h"
#include "compensation/AusgleichRechnen.h"
#include "compensation/Ergebnisadapter.h"
#include "compensation/LeistungsVergleich.h"
#include "platform/Dialoge.h"
#include "platform/Programmzustand.h"
#include "platform/UserInput.h"
#include "platform/Windows.h"
#include "rules/Betragstexte.h"
#include "rules/Eingabefelder.h"
#include "scenarios/VWLKost.h"
#include "scenarios/cafe.h"
#include "support/Bildschirmflaeche.h"

#include <QApplication>
#include <QLineEdit>

namespace {

using compensation::Ausgleich;
using compensation::leistungsvergleich;
using platform::CCur;

class ErgebnisAusgleich : public szenariotest::ErgebnisFall {
protected:
    void SetUp() override {
        ErgebnisFall::SetUp();
        compensation::AusgleichAnbinden();
    }
    static platform::Currency betrag(const QString& text) { return CCur(rules::BetragLesen(text)); }
    // A conversion of 200 a month from a gross of 3500, up to the results window.
    scenarios::ErgebnisForm* umwandlungAnzeigen() {
        szenariotest::Fall f;
        f.brutto = 3500;
        f.umwandlung = true;
        f.umwandlungBetrag = 200;
        return anzeigen(f);
    }
    // The program ends and starts again on the same settings folder.
    void neuStarten() {
        platform::windows().unloadAll();
        platform::windows().flushUnloaded();
        dialoge.reset();
        platform::programmzustandZuruecksetzen();
        dialoge = std::make_unique<xvktest::ScriptedDialogs>();
        anbinden();
        scenarios::ErgebnisAnbinden();
        compensation::AusgleichAnbinden();
    }
    // A case typed anew after the start, up to the compensation window.
    Ausgleich* ausgleichOeffnen() {
        laden();
        v->Geburtsdatum.setText(QStringLiteral("15.03.1984"));
        scenarios::ErgebnisForm* e = umwandlungAnzeigenNachLaden();
        if (!e) return nullptr;
        e->Command2.click();
        return platform::windows().isLoaded<Ausgleich>() ? &platform::form<Ausgleich>() : nullptr;
    }
    scenarios::ErgebnisForm* umwandlungAnzeigenNachLaden() {
        szenariotest::Fall f;
        f.brutto = 3500;
        f.umwandlung = true;
        f.umwandlungBetrag = 200;
        eingeben(f);
        return nochmal();
    }
};

TEST_F(ErgebnisAusgleich, AusgleichFromTheResultsWindowAndBack) {
    scenarios::ErgebnisForm* e = umwandlungAnzeigen();
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(e->Command2.visible());
    ASSERT_TRUE(e->Command2.enabled());
    ASSERT_TRUE(analysis::falleingaben().Geburtsdatumtext.isEmpty());

    // without a birth date: the message, and the field appears in the results
    dialoge->answer(platform::vbOK);
    e->Command2.click();
    ASSERT_EQ(dialoge->messages().size(), 1u);
    EXPECT_EQ(dialoge->messages()[0].text, QStringLiteral("Kein Geburtsdatum angegeben!"));
    EXPECT_TRUE(e->Geburtsdatum.visible());
    EXPECT_TRUE(e->GeburtstagLbl.visible());
    EXPECT_FALSE(platform::windows().isLoaded<Ausgleich>());
    EXPECT_TRUE(e->isVisible());

    // the date typed there is the case's; the next click goes on
    e->Geburtsdatum.setText(QStringLiteral("15.03.1984"));
    EXPECT_EQ(analysis::falleingaben().Geburtsdatumtext, QStringLiteral("15.03.1984"));
    e->Command2.click();
    ASSERT_TRUE(platform::windows().isLoaded<Ausgleich>());
    Ausgleich& a = platform::form<Ausgleich>();
    EXPECT_TRUE(a.isVisible());
    EXPECT_FALSE(e->isVisible());
    EXPECT_FALSE(e->Geburtsdatum.visible());

    // the benefit losses read the captions the results window shows
    const auto& v = leistungsvergleich();
    EXPECT_EQ(v.SVEntgeltVorher, betrag(e->Label2[8].caption()));
    EXPECT_EQ(v.SVEntgeltNachher, betrag(e->Label5[8].caption()));
    EXPECT_EQ(v.NettoMonatVorher, betrag(e->Label2[17].caption()));
    EXPECT_EQ(v.BAVMonatsbeitrag, betrag(e->Label2[20].caption()));
    EXPECT_EQ(v.NettoAufwand, -betrag(e->NettVerzi.caption()));
    EXPECT_GT(v.SVEntgeltMinderung, CCur(0));
    // and the compensation window shows them with the results' header
    EXPECT_EQ(a.AllesEffektTxt.text(), rules::BetragFormat(-v.SVEntgeltMinderung));
    EXPECT_EQ(a.KundenName.caption(), e->KundenName.caption());
    EXPECT_FALSE(a.MehrRentNetto.text().isEmpty());

    // back: the results window reappears where the compensation window was
    // (a place on the screen)
    testsupport::Bildschirmflaeche bildschirm(QRect(0, 0, 1920, 1200));
    a.move(1500, 1095); // whole pixels: 15 twips each
    a.Command1[0].click();
    platform::windows().flushUnloaded();
    EXPECT_FALSE(platform::windows().isLoaded<Ausgleich>());
    ASSERT_TRUE(platform::windows().isLoaded<scenarios::ErgebnisForm>());
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(e->left(), 1500);
    EXPECT_EQ(e->top(), 1095);
}

// One birth-date rule on the whole road: "&Ausgleich" refuses a date the
// input window kept as typed, the results window's field questions a wrong
// one when it is left, and a date that passes gives the compensation its
// year, with the BAV pension from 65 as after every start.
TEST_F(ErgebnisAusgleich, BirthDateRuleOnTheRoadToTheCompensation) {
    scenarios::ErgebnisForm* e = umwandlungAnzeigen();
    ASSERT_NE(e, nullptr);
    const int analysejahr = analysis::falleingaben().Falljahr + 1900;

    v->Geburtsdatum.setText(QStringLiteral("15.3.84"));
    dialoge->answer(platform::vbOK);
    e->Command2.click();
    ASSERT_EQ(dialoge->messages().size(), 1u);
    EXPECT_TRUE(dialoge->messages()[0].text.startsWith(QStringLiteral("Bitte das Geburtsjahr vierstellig")));
    EXPECT_FALSE(platform::windows().isLoaded<Ausgleich>());
    EXPECT_TRUE(e->Geburtsdatum.visible());

    struct Fall {
        const char* datum;
        const char* meldung; // its start; nullptr: taken
    } faelle[] = {
        {"abc", "Kein gültiges Datum eingegeben!"},
        {"01.01.2030", "Das Geburtsdatum liegt nach dem Analysemonat"},
        {"01.01.1935", "Im Analysejahr"},
        {"15.03.1984", nullptr},
    };
    for (const Fall& t : faelle) {
        SCOPED_TRACE(t.datum);
        const std::size_t vorher = dialoge->messages().size();
        if (t.meldung) dialoge->answer(platform::vbOK);
        e->Geburtsdatum.setText(QString::fromLatin1(t.datum));
        e->Geburtsdatum.onLostFocus();
        EXPECT_EQ(analysis::falleingaben().Geburtsdatumtext, QString::fromLatin1(t.datum))
            << "kept to correct";
        if (!t.meldung) {
            EXPECT_EQ(dialoge->messages().size(), vorher);
            continue;
        }
        ASSERT_EQ(dialoge->messages().size(), vorher + 1);
        EXPECT_TRUE(dialoge->messages().back().text.startsWith(QString::fromUtf8(t.meldung)))
            << dialoge->messages().back().text.toStdString();
    }

    e->Command2.click();
    ASSERT_TRUE(platform::windows().isLoaded<Ausgleich>());
    Ausgleich& a = platform::form<Ausgleich>();
    EXPECT_EQ(a.GebJahrTxt.text(), QStringLiteral("1984"));
    EXPECT_EQ(a.RenteMitCmb.text(), QStringLiteral("65"));
    EXPECT_EQ(a.RenteAbJahrTxt.text(), QStringLiteral("2049"));
    EXPECT_EQ(a.LaufzeitTxt.text(), QString::number(2049 - analysejahr));
    EXPECT_GT(compensation::ausgleichsergebnis().BAVRenteMonat, CCur(0));
}

TEST_F(ErgebnisAusgleich, EmployerViewDisablesAusgleich) {
    szenariotest::Fall f;
    f.umwandlung = true;
    f.umwandlungBetrag = 100;
    scenarios::ErgebnisForm* e = anzeigen(f);
    ASSERT_NE(e, nullptr);
    e->Command1[3].click(); // "AG-&Sicht"
    EXPECT_FALSE(e->Command2.enabled());
    e->Command1[3].click();
    EXPECT_TRUE(e->Command2.enabled());
}

// Enlarged 1,5fach on a 1600 x 1000 screen the compensation window would
// reach below the screen's edge: it takes a smaller step for itself, while
// the step the user chose stays in force for the menu and for the windows
// opened after it.
TEST_F(ErgebnisAusgleich, TooHighWindowShrinksItselfOnly) {
    testsupport::Bildschirmflaeche bildschirm(QRect(0, 0, 1600, 1000));
    analysis::startumgebung().Bildschirm = [] { return QSize(1600, 1000); };
    laden();
    // "1,50fach" and "Fenster vergrößert" as the user chooses them.
    v->mnuvergr[1].trigger();
    if (!v->mnuFenster.isChecked()) v->mnuFenster.trigger();
    auto& pw = analysis::programmwerte();
    ASSERT_EQ(pw.Fenstergross, -1);
    ASSERT_EQ(pw.Zoomstufe, 1);
    v->Geburtsdatum.setText(QStringLiteral("15.03.1984"));
    szenariotest::Fall f;
    f.brutto = 3500;
    f.umwandlung = true;
    f.umwandlungBetrag = 200;
    f.vwl = true;
    f.vwlGesamt = 40;
    eingeben(f);
    scenarios::ErgebnisForm* e = nochmal();
    ASSERT_NE(e, nullptr);
    e->Command2.click();
    ASSERT_TRUE(platform::windows().isLoaded<Ausgleich>());
    Ausgleich& a = platform::form<Ausgleich>();
    // 1.5 x 10590 twips would be 1059 pixels high: this window takes 1.25.
    EXPECT_NEAR(a.scaleHeight(), 1.25 * 10590, 600);
    EXPECT_LE(a.frameGeometry().height(), 1000);
    EXPECT_EQ(pw.Zoomstufe, 1);
    EXPECT_TRUE(v->mnuvergr[1].isChecked());
    EXPECT_FALSE(v->mnuvergr[0].isChecked());

    // Back to the results: the results window, taller than the compensation
    // window, opens wholly on the screen; the VWL cost window opens at 1,5fach.
    a.move(700 * 15, 61 * 15);
    a.Command1[0].click();
    platform::windows().flushUnloaded();
    ASSERT_GT(61 + e->frameGeometry().height(), 1000) << "the place must not fit";
    EXPECT_TRUE(QRect(0, 0, 1600, 1000).contains(e->frameGeometry()))
        << e->frameGeometry().y() << " + " << e->frameGeometry().height();
    e->Command1[4].click();
    ASSERT_TRUE(platform::windows().isLoaded<scenarios::VWLKost>());
    scenarios::VWLKost& k = platform::form<scenarios::VWLKost>();
    EXPECT_EQ(k.Zoomschritt, 1);
    EXPECT_NEAR(k.scaleHeight(), 1.5 * 9615, 600);
    k.Command1[0].click();
    platform::windows().flushUnloaded();

    // Back to the module window and from the input window to it again: it
    // opens at 1,5fach too.
    e->Command1[0].click();
    platform::windows().flushUnloaded();
    v->Command1[1].click();
    ASSERT_TRUE(c->isVisible());
    EXPECT_NEAR(c->scaleWidth(), 1.5 * 9165, 400);
    EXPECT_EQ(pw.Zoomstufe, 1);
}

// A default rate outside what the settings window stores (an older or
// edited settings file) is corrected once at the start, with the settings
// window's message naming it; the compensation window then computes with
// the default rates and says nothing more.
TEST_F(ErgebnisAusgleich, StoredDefaultRateOutsideTheRangeIsCorrectedOnce) {
    const QString rente = QStringLiteral("Zinssatz muss zwischen 2% und 5,5% liegen!");
    const QString kapital =
        QStringLiteral("Bitte für den Zinssatz der Kapitalbildung einen Prozentsatz von 0 bis 10 eingeben!");
    struct Fall {
        const char* ini;
        QString meldung;
    } faelle[] = {
        {"BAVRenteProz=1,75", rente},  {"BAVRenteProz=-3", rente},  {"BAVRenteProz=6", rente},
        {"BAVprozente=12,5", kapital}, {"BAVprozente=-3", kapital},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.ini);
        neuStarten();
        einstellungen(QStringLiteral("[XVK]\n") + QString::fromLatin1(f.ini) + QStringLiteral("\n"));
        dialoge->answer(platform::vbOK);
        Ausgleich* a = ausgleichOeffnen();
        ASSERT_NE(a, nullptr);
        ASSERT_EQ(dialoge->messages().size(), 1u);
        const QString text = dialoge->messages()[0].text;
        EXPECT_TRUE(text.contains(f.meldung)) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromLatin1(f.ini).section(u'=', 1))) << text.toStdString();
        const auto& w = analysis::ausgleichswerte();
        EXPECT_EQ(w.KapitalZins, 3.0f);
        EXPECT_EQ(w.RentenZins, 2.25f);
        EXPECT_EQ(rules::Feldzahl(a->KapitalPro.text(), 100, u'%'), 3.0);
        EXPECT_EQ(rules::Feldzahl(a->KapitZinsTxt.text(), 100, u'%'), 2.25);
        EXPECT_GT(compensation::ausgleichsergebnis().BAVRenteMonat, CCur(0));
    }
}

// The settings window refuses the rates the compensation window would, and
// what it takes at the edges goes into the compensation after the next
// start without a word.
TEST_F(ErgebnisAusgleich, SettingsWindowTakesTheRatesTheCompensationTakes) {
    laden();
    platform::setModalHook([this](platform::Form& fenster) {
        auto* w = dynamic_cast<analysis::XVKEinst*>(&fenster);
        ASSERT_NE(w, nullptr);
        w->showForm();
        QApplication::setActiveWindow(w);
        w->Kleintex.setTab(3);
        // The keys after a refusal would reach the message box, not the box.
        auto tippen = [this](platform::TextBox& box, const QString& text) {
            box.setFocus();
            qobject_cast<QLineEdit*>(box.widget())->selectAll();
            const std::size_t vorher = dialoge->messages().size();
            xvktest::typeUntil(box.widget(), text, [&] { return dialoge->messages().size() > vorher; });
        };
        struct Fall {
            platform::TextBox* box;
            const char* eingabe;
            bool abgelehnt;
        } faelle[] = {
            {&w->BAVRenProz, "1,75", true}, {&w->BAVRenProz, "6", true},  {&w->BAVRenProz, "5,5", false},
            {&w->BAVproTxt, "12,5", true},  {&w->BAVproTxt, "10", false},
        };
        for (const Fall& f : faelle) {
            SCOPED_TRACE(f.eingabe);
            const QString vorher = f.box->text();
            const std::size_t meldungen = dialoge->messages().size();
            if (f.abgelehnt) dialoge->answer(platform::vbOK);
            tippen(*f.box, QString::fromLatin1(f.eingabe));
            EXPECT_EQ(dialoge->messages().size(), meldungen + (f.abgelehnt ? 1 : 0));
            EXPECT_EQ(f.box->text(), f.abgelehnt ? vorher : QString::fromLatin1(f.eingabe));
            w->FirmaText.setFocus(); // leaving shows the rate as "5,50 %"
        }
        w->Command1[0].click();
    });
    analysis::XVKEinstZeigen(*v, 1);
    platform::setModalHook(nullptr);
    EXPECT_TRUE(einstellungsdatei().contains(QStringLiteral("BAVRenteProz=5,5")));
    EXPECT_TRUE(einstellungsdatei().contains(QStringLiteral("BAVprozente=10")));

    neuStarten();
    Ausgleich* a = ausgleichOeffnen();
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(dialoge->messages().empty());
    EXPECT_EQ(analysis::ausgleichswerte().KapitalZins, 10.0f);
    EXPECT_EQ(analysis::ausgleichswerte().RentenZins, 5.5f);
}

} // namespace
