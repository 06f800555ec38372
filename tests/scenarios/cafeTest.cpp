// The module window: number boxes, module boxes and option groups, the
// employer's SV share, the subsidy buttons, the settings key, closing, the
// way back, the reset of a new case and the window's look.
#include "SzenarioFall.h"

#include "analysis/Analysewerte.h"
#include "analysis/Dateibefehle.h"
#include "analysis/Modulanbindung.h"
#include "netpay_window/Lohn.h"
#include "platform/UserInput.h"
#include "platform/Windows.h"
#include "scenarios/Szenariolauf.h"
#include "support/Feldeingaben.h"
#include "support/Layoutpruefung.h"
#include "support/Testordner.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QStyle>

#include <functional>

using namespace szenariotest;
using platform::CCur;

namespace {

class ModulFenster : public SzenarioFall {
protected:
    void SetUp() override {
        SzenarioFall::SetUp();
        laden();
    }
    // Types at the end of the box's text.
    void tippen(platform::TextBox& feld, const QString& text) {
        auto* e = qobject_cast<QLineEdit*>(feld.widget());
        ASSERT_NE(e, nullptr);
        e->end(false);
        xvktest::typeText(e, text);
    }
    void jahr(int j) {
        auto* combo = static_cast<QComboBox*>(v->JahrCombo.widget());
        v->JahrCombo.setListIndex(combo->findText(QString::number(j)));
        ASSERT_EQ(analysis::falleingaben().Falljahr, j - 1900);
    }
};

// Digits and the comma get into a box, Enter is no entry; an emptied box
// shows and stores 0.
TEST_F(ModulFenster, ZahlfelderNehmenNurZiffernUndKomma) {
    auto& m = analysis::modulwerte();
    c->Text1.setText(QStringLiteral("4"));
    tippen(c->Text1, QStringLiteral("0,5\r"));
    EXPECT_EQ(c->Text1.text(), QStringLiteral("40,5"));
    EXPECT_EQ(m.VWLGesamt, CCur(40.5));
    c->Text2.setText(QStringLiteral("50"));
    EXPECT_EQ(c->Text4.text(), QStringLiteral("-9,5")); // also negative
    c->Text1.setText(QString());
    EXPECT_EQ(c->Text1.text(), QStringLiteral("0"));
    EXPECT_EQ(m.VWLGesamt, CCur(0));
    EXPECT_EQ(c->Text4.text(), QStringLiteral("-50"));
    c->AGZuschChk.setValue(1);
    c->Text6.setText(QStringLiteral("12"));
    tippen(c->Text6, QStringLiteral(",25"));
    EXPECT_DOUBLE_EQ(m.AGZuschussProzent, 12.25);
}

// What a box cannot stand for is refused with its message and the value in
// force shown again: a subsidy above 100 %, a pasted sign or letters, an
// amount beyond what the box takes.
TEST_F(ModulFenster, ZahlfelderLehnenAbWasSieNichtFassen) {
    auto& m = analysis::modulwerte();
    c->AGZuschChk.setValue(1);
    c->WandlungChk.setValue(1);
    c->Text6.setText(QStringLiteral("15"));
    c->Text3.setText(QStringLiteral("200"));
    auto betrag = [](const char* was) {
        return QStringLiteral("Bitte für %1 einen Betrag von 0 bis 99.999.999,99 € eingeben!")
            .arg(QString::fromUtf8(was));
    };
    auto einfuegen = [](platform::TextBox& feld, const QString& text) {
        feld.setSelStart(0);
        feld.setSelLength(int(feld.text().size()));
        feld.setSelText(text);
    };
    const QString zuschuss =
        QStringLiteral("Bitte für den AG-Zuschuss einen Prozentsatz von 0 bis 100 eingeben!");
    struct Fall {
        platform::TextBox* feld;
        const char* eingabe;
        QString meldung;
        const char* bleibt;
    } faelle[] = {
        {&c->Text6, "150", zuschuss, "15"},
        {&c->Text6, "100,5", zuschuss, "15"},
        {&c->Text7, "101",
         QStringLiteral("Bitte für den AG-Zuschuss vom Brutto einen Prozentsatz von 0 bis 100 eingeben!"),
         "1"},
        {&c->Text3, "-100", betrag("die Entgeltumwandlung"), "200"},
        {&c->Text3, "abc", betrag("die Entgeltumwandlung"), "200"},
        {&c->Text3, "1,2,3", betrag("die Entgeltumwandlung"), "200"},
        {&c->Text1, "922337203685478", betrag("den VWL-Gesamtbetrag"), "0"},
        {&c->Text5, "-5", betrag("den festen AG-Zuschuss"), "0"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.eingabe);
        const std::size_t vorher = dialoge->messages().size();
        dialoge->answer(platform::vbOK);
        einfuegen(*f.feld, QString::fromUtf8(f.eingabe));
        ASSERT_EQ(dialoge->messages().size(), vorher + 1);
        EXPECT_EQ(dialoge->messages().back().text, f.meldung);
        EXPECT_EQ(f.feld->text(), QString::fromUtf8(f.bleibt));
    }
    // Typed key by key, the third key is refused.
    c->Text6.setSelStart(0);
    c->Text6.setSelLength(int(c->Text6.text().size()));
    dialoge->answer(platform::vbOK);
    xvktest::typeText(c->Text6.widget(), QStringLiteral("150"));
    EXPECT_EQ(dialoge->messages().back().text, zuschuss);
    EXPECT_EQ(c->Text6.text(), QStringLiteral("15"));
    EXPECT_DOUBLE_EQ(m.AGZuschussProzent, 15);
    EXPECT_FLOAT_EQ(m.AGAnteilProzent, 1);
    EXPECT_EQ(m.UmwandlungBetrag, CCur(200));
    EXPECT_EQ(m.VWLGesamt, CCur(0));
    EXPECT_EQ(m.AGZuschussFix, CCur(0));
    // 100 % is a subsidy still.
    c->Text6.setText(QStringLiteral("100"));
    EXPECT_DOUBLE_EQ(m.AGZuschussProzent, 100);
}

// Typed, pasted or dropped, an entry a box refuses brings back the text the
// box had before the edit, never a part of what was typed; a written amount
// goes in bare.
TEST_F(ModulFenster, AbgelehnteEingabeBringtDenWertVonVorDerEingabe) {
    using xvktest::Entry;
    auto& m = analysis::modulwerte();
    c->AGZuschChk.setValue(1);
    c->WandlungChk.setValue(1);
    auto betrag = [](const char* was) {
        return QStringLiteral("Bitte für %1 einen Betrag von 0 bis 99.999.999,99 € eingeben!")
            .arg(QString::fromUtf8(was));
    };
    const QString zuschuss =
        QStringLiteral("Bitte für den AG-Zuschuss einen Prozentsatz von 0 bis 100 eingeben!");
    auto wert = [&](platform::TextEntry* t) {
        if (t == &c->Text1) return m.VWLGesamt.toDouble();
        if (t == &c->Text2) return m.VWLAGZuschuss.toDouble();
        if (t == &c->Text3) return m.UmwandlungBetrag.toDouble();
        if (t == &c->Text5) return m.AGZuschussFix.toDouble();
        if (t == &c->Text6) return m.AGZuschussProzent;
        return double(m.AGAnteilProzent);
    };
    const std::vector<xvktest::Feldeingabe> faelle = {
        {&c->Text6, "20", Entry::Typed, "150", zuschuss, "20"},
        {&c->Text6, "20", Entry::Typed, "-500", zuschuss, "20"},
        {&c->Text3, "200", Entry::Typed, "922337203685478", betrag("die Entgeltumwandlung"), "200"},
        {&c->Text1, "50", Entry::Typed, "922337203685478", betrag("den VWL-Gesamtbetrag"), "50"},
        {&c->Text5, "0", Entry::Typed, "1e9", betrag("den festen AG-Zuschuss"), "0"},
        {&c->Text7, "1", Entry::CtrlV, "1,5 %", {}, "1,5"},
        {&c->Text3, "200", Entry::Menu, "2.500,00 €", {}, "2500,00"},
        {&c->Text2, "10", Entry::Drop, "-5", betrag("den AG-Anteil der VWL"), "10"},
        {&c->Text2, "10", Entry::CtrlV, "5 %", betrag("den AG-Anteil der VWL"), "10"},
    };
    xvktest::feldeingabenPruefen(faelle, *dialoge, wert);
}

// An amount emptied with Backspace shows "0", selected: typing 4200 gives
// 4200, not 42000.
TEST_F(ModulFenster, GeleertesFeldNimmtDasGetippteStattDerNull) {
    auto& m = analysis::modulwerte();
    c->WandlungChk.setValue(1);
    c->AGZuschChk.setValue(1);
    c->Text3.setText(QStringLiteral("150"));
    c->Text6.setText(QStringLiteral("20"));
    struct Fall {
        platform::TextBox* feld;
        const char* getippt;
        std::function<double()> wert;
    } faelle[] = {
        {&c->Text3, "4200", [&] { return m.UmwandlungBetrag.toDouble(); }},
        {&c->Text6, "15", [&] { return m.AGZuschussProzent; }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.getippt);
        QWidget* e = f.feld->widget();
        f.feld->setSelStart(0);
        f.feld->setSelLength(int(f.feld->text().size()));
        xvktest::pressKey(e, Qt::Key_Backspace, QStringLiteral("\b"));
        EXPECT_EQ(f.feld->text(), QStringLiteral("0"));
        EXPECT_EQ(f.wert(), 0);
        xvktest::typeText(e, QString::fromLatin1(f.getippt));
        EXPECT_EQ(f.feld->text(), QString::fromLatin1(f.getippt));
        EXPECT_EQ(f.wert(), QString::fromLatin1(f.getippt).toDouble());
    }
    EXPECT_TRUE(dialoge->messages().empty());
}

TEST_F(ModulFenster, ModulkaestchenSchaltenIhreEingaben) {
    auto& m = analysis::modulwerte();
    c->Text3.setText(QStringLiteral("120"));
    EXPECT_FALSE(c->Text3.enabled());
    c->WandlungChk.setValue(1);
    EXPECT_EQ(m.UmwandlungAktiv, 1);
    EXPECT_EQ(m.UmwandlungBetrag, CCur(120));
    EXPECT_TRUE(c->Text3.enabled() && c->VerzichtOpt[1].enabled());
    EXPECT_EQ(c->WandlungChk.foreColor(), 0x0000C0);
    c->VerzichtOpt[1].setValue(true);
    EXPECT_EQ(m.UmwandlungBrutto, 1);
    EXPECT_EQ(c->VerzichtOpt[1].foreColor(), 0x0000C0);
    EXPECT_EQ(c->VerzichtOpt[0].foreColor(), platform::SysButtonText);
    c->WandlungChk.setValue(0);
    EXPECT_EQ(m.UmwandlungBetrag, CCur(120)); // kept
    EXPECT_FALSE(c->Text3.enabled());

    m.AGZuschussBasis = 1; // as a profile restores it
    c->AGZuschChk.setValue(1);
    EXPECT_TRUE(c->ZuArt[1].value());
    EXPECT_TRUE(c->Command2.enabled() && c->Command3.enabled() && c->Text7.enabled());
    EXPECT_EQ(m.AGZuschussAktiv, 1);

    c->Combo3.setText(QStringLiteral("Lebensversicherung"));
    EXPECT_EQ(m.BAVWegNeu, -1);
    c->Combo3.setListIndex(3);
    EXPECT_EQ(m.BAVWegNeu, 3);
}

// The employer's SV share of 2024 (14,6 + 1,7 + 3,4 + 18,6 + 2,6) / 2, one
// point of care less in Sachsen; its button puts it into the percentage.
TEST_F(ModulFenster, AGSVAnteilUndSeinKnopf) {
    jahr(2024);
    v->ZusKVCmb.setText(QStringLiteral("1,7"));
    c->Form_Activate();
    EXPECT_TRUE(
        c->Label16.caption().startsWith(QStringLiteral("AG-SV-Anteil beträgt 20,45%! Für komplette")));
    EXPECT_EQ(c->Command3.caption(), QStringLiteral("20,45% einsetzen --->"));
    c->AGZuschChk.setValue(1);
    c->Command3.click();
    EXPECT_EQ(c->Text6.text(), QStringLiteral("20,45"));
    EXPECT_DOUBLE_EQ(analysis::modulwerte().AGZuschussProzent, 20.45);

    v->Landgruppe[1].setValue(true);
    v->Kombi1.setListIndex(3);
    ASSERT_EQ(analysis::falleingaben().FallLand, 3);
    c->Form_Activate();
    EXPECT_EQ(c->Command3.caption(), QStringLiteral("19,95% einsetzen --->"));
    EXPECT_TRUE(c->caption().endsWith(QStringLiteral(" - Entgeltumwandlung ") +
                                      analysis::programmwerte().Titeldatei));
}

// 1,5 % of 3333,33 is 49,99: cut, not rounded.
TEST_F(ModulFenster, AlsZuschussEinsetzen) {
    v->BruVer.setText(QStringLiteral("3333,33"));
    c->AGZuschChk.setValue(1);
    c->Text7.setText(QStringLiteral("1,5"));
    c->Command2.click();
    EXPECT_EQ(c->Text5.text(), QStringLiteral("49,99"));
    EXPECT_EQ(analysis::modulwerte().AGZuschussFix, CCur(49.99));
}

// Every change of the percentage of the gross is written; 1,5 comes back as
// 1,5 at the next start.
TEST_F(ModulFenster, AGanteilfixUeberlebtDenNeustart) {
    c->AGZuschChk.setValue(1);
    c->Text7.setText(QStringLiteral("1,5"));
    EXPECT_TRUE(einstellungsdatei().contains(QStringLiteral("AGanteilfix=1,5\r\n")));
    platform::windows().unloadAll();
    platform::windows().flushUnloaded();
    analysis::modulwerte() = {};
    laden();
    EXPECT_FLOAT_EQ(analysis::modulwerte().AGAnteilProzent, 1.5f);
    EXPECT_EQ(c->Text7.text(), QStringLiteral("1,5"));
}

// The close box asks; "Nein" keeps the window, "Ja" closes the analysis.
TEST_F(ModulFenster, SchliessenFragt) {
    dialoge->answer(platform::vbNo);
    c->close();
    EXPECT_FALSE(c->unloaded());
    EXPECT_EQ(dialoge->messages().back().text, QStringLiteral("Möchten Sie das Programm beenden?"));
    EXPECT_EQ(dialoge->messages().back().title, QStringLiteral("Achtung!"));
    dialoge->answer(platform::vbYes);
    c->close();
    EXPECT_TRUE(c->unloaded());
    EXPECT_TRUE(v->unloaded());
    EXPECT_EQ(dialoge->messages().size(), 2u);
}

// "<-- &Eingaben zum Verdienst": the input window at the module window's place.
TEST_F(ModulFenster, ZurueckZumVerdienst) {
    c->move(900, 1200, c->width(), c->height());
    c->showForm();
    c->Command1[0].click();
    EXPECT_FALSE(c->isVisible());
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(v->left(), c->left());
    EXPECT_EQ(v->top(), c->top());
}

// A new case: the input window's reset empties the modules and the route.
TEST_F(ModulFenster, NeuerFallLeertDieModule) {
    eingeben({.vwl = true,
              .vwlGesamt = 40,
              .vwlAG = 20,
              .umwandlung = true,
              .umwandlungBetrag = 50,
              .brutto1 = 1,
              .zuschuss = true,
              .zuschussFix = 10,
              .weg = 2});
    analysis::modulanbindung().VWLLeeren();
    analysis::modulanbindung().NeueBAVLeeren();
    const auto& m = analysis::modulwerte();
    EXPECT_EQ(m.VWLModulAktiv + m.UmwandlungAktiv + m.AGZuschussAktiv, 0);
    EXPECT_EQ(m.VWLGesamt, CCur(0));
    EXPECT_EQ(m.UmwandlungBetrag, CCur(0));
    EXPECT_EQ(m.AGZuschussFix, CCur(0));
    EXPECT_EQ(m.UmwandlungBrutto, 0);
    EXPECT_EQ(m.BAVWegNeu, -1);
    EXPECT_EQ(c->Combo3.text(), QStringLiteral("neue BAV auswählen"));
}

// "Einträge Löschen" leaves the module window as a new case shows it: a case
// saved after it holds what a new case holds, nothing of the old one, not
// even the greyed boxes and options behind an unticked module.
TEST_F(ModulFenster, NachDemLoeschenSpeichertEinFallWasEinNeuerFallSpeichert) {
    auto gespeichert = [&](const QString& name) {
        const QString pfad = ordner.path() + QLatin1Char('/') + name;
        EXPECT_TRUE(analysis::BerechnungsfallSpeichernUnter(pfad, ordner.path() + QLatin1Char('/')));
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll().split(',');
    };
    const QList<QByteArray> neu = gespeichert(QStringLiteral("neu.xvk"));
    eingeben({.vwl = true,
              .vwlGesamt = 40,
              .vwlAG = 20,
              .vwlArt = 1,
              .umwandlung = true,
              .umwandlungBetrag = 50,
              .brutto1 = 1,
              .zuschuss = true,
              .zuschussFix = 10,
              .zuschussProzent = 15,
              .zuschussBasis = 1,
              .weg = 2});
    dialoge->answer(platform::vbYes);
    v->Command1[2].click();
    EXPECT_EQ(c->Text6.text(), QStringLiteral("0"));
    EXPECT_FALSE(c->Text6.enabled());
    EXPECT_TRUE(c->ZuArt[0].value());
    EXPECT_TRUE(c->VWLArt[0].value());
    const QList<QByteArray> geloescht = gespeichert(QStringLiteral("geloescht.xvk"));
    ASSERT_EQ(geloescht.size(), neu.size());
    for (qsizetype i = 0; i < neu.size(); ++i)
        EXPECT_EQ(geloescht[i].toStdString(), neu[i].toStdString()) << "Feld " << i + 1;
}

// Only the five scenarios have a column.
TEST_F(ModulFenster, WerteNehmenNurFuerFuenfSzenarien) {
    eingeben({.brutto = 3000, .weg = -1});
    ASSERT_TRUE(rechnen());
    const auto vorher = scenarios::szenarioergebnisse();
    c->WerteNehmen(5);
    c->WerteNehmen(-1);
    EXPECT_EQ(scenarios::szenarioergebnisse().TexteBisher, vorher.TexteBisher);
    EXPECT_EQ(scenarios::szenarioergebnisse().TexteOhneVWL, vorher.TexteOhneVWL);
    c->WerteNehmen(0);
    EXPECT_EQ(scenarios::szenarioergebnisse().TexteNeu, vorher.TexteNeu);
    EXPECT_EQ(wert(vorher.TexteOhneVWL[1]), 0);
    EXPECT_EQ(wert(vorher.TexteOhneVWL[14]), 0);
}

// Each tab at normal size and at 1.5x: no clipped caption, nothing covering
// another; the pictures go to the temporary folder for a look.
TEST_F(ModulFenster, AnsichtDerDreiSeiten) {
    const QString ablage = xvktest::testdatei(QStringLiteral("xvk-cafe-bilder"));
    QDir().mkpath(ablage);
    int breite = 0;
    for (int gross : {0, -1}) {
        SCOPED_TRACE(testing::Message() << "gross " << gross);
        if (gross == -1) {
            breite = c->scaleWidth();
            platform::windows().unloadNamed(QStringLiteral("cafe"));
            platform::windows().flushUnloaded();
            analysis::programmwerte().Fenstergross = -1;
            analysis::programmwerte().Zoomstufe = 1;
            c = &platform::form<scenarios::cafe>();
            EXPECT_NEAR(c->scaleWidth(), 1.5 * breite, 30);
        }
        c->showForm();
        c->Form_Activate();
        for (int t = 0; t < 3; ++t) {
            SCOPED_TRACE(testing::Message() << "t " << t);
            c->SSTab1.setTab(t);
            const QString datei =
                QDir(ablage).filePath(QStringLiteral("seite%1%2.png").arg(t).arg(gross ? "-gross" : ""));
            ASSERT_TRUE(c->grabToPng(datei));
            EXPECT_EQ(testsupport::layoutFehler(*c), QStringList()) << "Seite " << t << " " << gross;
        }
    }
}

// The savings bonus on VWL is the employee's (5. VermBG § 13).
TEST_F(ModulFenster, VWLErklaerungNenntDieArbeitnehmersparzulage) {
    EXPECT_TRUE(c->VWLLbl.caption().contains(QStringLiteral("für die kleine Arbeitnehmersparzulage sogar")));
    EXPECT_FALSE(c->VWLLbl.caption().contains(QStringLiteral("Arbeitgebersparzulage")));
}

// The enlarged view switched on in the input window while the module window
// waits hidden: the next hand-over shows it enlarged, its check and option
// marks grown with the text; switched off, it is normal again.
TEST_F(ModulFenster, FolgtDerVergroesserungDesEingabefensters) {
    analysis::startumgebung().Bildschirm = [] { return QSize(1920, 1400); };
    const auto marke = [](platform::Control& k, QStyle::PixelMetric m) {
        return k.widget()->style()->pixelMetric(m, nullptr, k.widget());
    };
    const int breite = c->scaleWidth();
    const double schrift = c->WandlungChk.fontSize();
    const int kaestchen = marke(c->WandlungChk, QStyle::PM_IndicatorWidth);
    const int kreis = marke(c->VerzichtOpt[0], QStyle::PM_ExclusiveIndicatorWidth);
    ASSERT_GT(kaestchen, 0);

    c->Command1[0].click();
    ASSERT_TRUE(v->isVisible());
    v->mnuvergr[1].trigger();
    v->mnuFenster.trigger();
    ASSERT_EQ(analysis::programmwerte().Fenstergross, -1);
    analysis::modulanbindung().Zeigen(v->left(), v->top());
    EXPECT_NEAR(c->scaleWidth(), 1.5 * breite, 30);
    EXPECT_NEAR(c->WandlungChk.fontSize(), 1.5 * schrift, 0.1);
    EXPECT_NEAR(marke(c->WandlungChk, QStyle::PM_IndicatorWidth), 1.5 * kaestchen, 1);
    EXPECT_NEAR(marke(c->VerzichtOpt[0], QStyle::PM_ExclusiveIndicatorWidth), 1.5 * kreis, 1);
    EXPECT_EQ(testsupport::layoutFehler(*c), QStringList());

    c->Command1[0].click();
    v->mnuFenster.trigger();
    ASSERT_EQ(analysis::programmwerte().Fenstergross, 0);
    analysis::modulanbindung().Zeigen(v->left(), v->top());
    EXPECT_NEAR(c->scaleWidth(), breite, 15);
    EXPECT_NEAR(c->WandlungChk.fontSize(), schrift, 0.01);
    EXPECT_EQ(marke(c->WandlungChk, QStyle::PM_IndicatorWidth), kaestchen);
}

} // namespace

namespace {

// "Berechnungsfall &speichern": the save dialog in the folder for profiles; a
// cancel writes nothing, a chosen file goes to the profile writer.
TEST_F(ModulFenster, BerechnungsfallSpeichern) {
    int aufrufe = 0;
    QString pfad, gewaehlt;
    scenarios::szenarioanbindung().BerechnungsfallSpeichern = [&](const QString& p, const QString& o) {
        ++aufrufe;
        pfad = p;
        gewaehlt = o;
    };
    analysis::xvkEinstellungen().Werteordnerpfad = ordner.path() + QStringLiteral("/");
    dialoge->cancel();
    c->mnuDatenspeichern.trigger();
    EXPECT_EQ(aufrufe, 0);
    dialoge->answerText(ordner.path() + QStringLiteral("/fall.xvk"));
    c->mnuDatenspeichern.trigger();
    ASSERT_EQ(aufrufe, 1);
    EXPECT_EQ(pfad, ordner.path() + QStringLiteral("/fall.xvk"));
    EXPECT_EQ(gewaehlt, ordner.path() + QStringLiteral("/"));
    const auto& anfrage = dialoge->requests().back();
    EXPECT_EQ(anfrage.title, QStringLiteral("Analyseprofil speichern"));
    EXPECT_EQ(anfrage.defaultExtension, QStringLiteral("xvk"));
    EXPECT_EQ(anfrage.folder, ordner.path() + QStringLiteral("/"));
    // A remembered folder that is gone: the folder of case files, no name.
    analysis::xvkEinstellungen().Werteordnerpfad = ordner.path() + QStringLiteral("/Faelle");
    dialoge->cancel();
    c->mnuDatenspeichern.trigger();
    EXPECT_EQ(dialoge->requests().back().folder, analysis::Falldateiordner());
    EXPECT_EQ(dialoge->requests().back().defaultText, QString());
}

// Saved from the module window, the case's file stands in the captions of
// the module and input windows in place of "[neu]".
TEST_F(ModulFenster, GespeicherterFallStehtImTitel) {
    c->showForm();
    c->Form_Activate();
    ASSERT_EQ(c->caption(), QStringLiteral("TQ BAV Korvalis - Entgeltumwandlung [neu]"));
    analysis::xvkEinstellungen().Werteordnerpfad = ordner.path() + QStringLiteral("/");
    dialoge->answerText(ordner.path() + QStringLiteral("/fall.xvk"));
    c->mnuDatenspeichern.trigger();
    EXPECT_TRUE(QFile::exists(ordner.path() + QStringLiteral("/fall.xvk")));
    EXPECT_EQ(c->caption(), QStringLiteral("TQ BAV Korvalis - Entgeltumwandlung [fall.xvk]"));
    EXPECT_EQ(v->caption(), QStringLiteral("TQ BAV Korvalis - Verdienst [fall.xvk]"));
}

} // namespace

namespace {

// A case saved with the module window's inputs and loaded again after a new
// case brings every module input back, through the module window's boxes.
TEST_F(ModulFenster, ProfilBringtDieModuleZurueck) {
    eingeben({.vwl = true,
              .vwlGesamt = 40,
              .vwlAG = 20,
              .umwandlung = true,
              .umwandlungBetrag = 50,
              .brutto1 = 1,
              .zuschuss = true,
              .zuschussFix = 10,
              .weg = 2});
    const analysis::Modulwerte vorher = analysis::modulwerte();
    auto& pw = analysis::programmwerte();
    pw.Dateipfad = ordner.path() + QStringLiteral("/fall.xvk");
    ASSERT_TRUE(analysis::BerechnungsfallSpeichern());
    analysis::modulanbindung().VWLLeeren();
    analysis::modulanbindung().NeueBAVLeeren();
    ASSERT_EQ(analysis::modulwerte().UmwandlungAktiv, 0);
    ASSERT_EQ(analysis::modulwerte().VWLGesamt, CCur(0));

    analysis::BerechnungsfallLaden(*v, ordner.path(), QStringLiteral("fall.xvk"));
    const auto& m = analysis::modulwerte();
    EXPECT_EQ(m.VWLModulAktiv, vorher.VWLModulAktiv);
    EXPECT_EQ(m.VWLGesamt, CCur(40));
    EXPECT_EQ(m.VWLAGZuschuss, vorher.VWLAGZuschuss);
    EXPECT_EQ(m.UmwandlungAktiv, 1);
    EXPECT_EQ(m.UmwandlungBetrag, CCur(50));
    EXPECT_EQ(m.UmwandlungBrutto, 1);
    EXPECT_EQ(m.AGZuschussAktiv, 1);
    EXPECT_EQ(m.AGZuschussFix, CCur(10));
    EXPECT_EQ(m.BAVWegNeu, 2);
    EXPECT_EQ(c->Text3.text(), QStringLiteral("50"));
    EXPECT_EQ(c->Text5.text(), QStringLiteral("10"));
    EXPECT_TRUE(c->VerzichtOpt[1].value());
    EXPECT_EQ(c->Combo3.listIndex(), 2);
}

} // namespace
