// The analysis settings window: what "&Schließen" stores in a real settings
// folder and what the next start reads back, what "&Abbrechen" keeps, the
// insurer list it writes, the logo preview, the number boxes, and how each
// tab looks at normal size and enlarged.
#include "RahmenFall.h"
#include "VerdienstFall.h"
#include "platform/UserInput.h"

#include "analysis/Analysewerte.h"
#include "analysis/Form1.h"
#include "analysis/Hintergrund.h"
#include "analysis/Main.h"
#include "analysis/XVKEinst.h"
#include "platform/Dialoge.h"
#include "platform/Programmzustand.h"
#include "platform/TextCodec.h"
#include "storage/Einstellungsdatei.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLineEdit>

using analysis::XVKEinst;
using analysis::xvkEinstellungen;
using platform::vbOK;

namespace {

void tippen(platform::TextBox& box, const QString& text) {
    auto* e = qobject_cast<QLineEdit*>(box.widget());
    ASSERT_NE(e, nullptr);
    box.setFocus();
    e->selectAll();
    xvktest::typeText(e, text);
}

// Empties the box with the Backspace key, as a user would.
void leeren(platform::TextBox& box) {
    auto* e = qobject_cast<QLineEdit*>(box.widget());
    ASSERT_NE(e, nullptr);
    box.setFocus();
    e->selectAll();
    xvktest::pressKey(e, Qt::Key_Backspace, QStringLiteral("\b"));
}

QString dateiText(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return platform::decodeWindows1252(f.readAll());
}

// --- with the input window: a real settings folder and the next start -----------------

class XVKEinstStart : public eingabetest::VerdienstGeladen {
protected:
    void SetUp() override {
        VerdienstGeladen::SetUp();
        ansichtAnbinden();
    }
    // The view settings as the input window keeps them.
    static void ansichtAnbinden() {
        analysis::rahmenanbindung().Ansicht = [] {
            const auto& pw = analysis::programmwerte();
            const auto& x = xvkEinstellungen();
            return analysis::Fensteransicht{pw.Fenstergross, pw.Zoomstufe, x.VordergrundAn, x.HintergrundAn};
        };
    }
    // Opens the window from the input window; `schritte` drives it.
    void oeffnen(std::function<void(XVKEinst&)> schritte) {
        platform::setModalHook([schritte](platform::Form& f) {
            auto* w = dynamic_cast<XVKEinst*>(&f);
            ASSERT_NE(w, nullptr) << f.caption().toStdString();
            w->showForm();
            QApplication::setActiveWindow(w);
            schritte(*w);
        });
        analysis::XVKEinstZeigen(*v, 1);
        platform::setModalHook(nullptr);
        EXPECT_FALSE(platform::windows().isLoaded<XVKEinst>());
    }
    // The program ends and starts again on the same settings folder.
    void neuStarten() {
        VerdienstFall::neuStarten();
        ansichtAnbinden();
    }
};

TEST_F(XVKEinstStart, CloseStoresEverythingAndTheNextStartReadsItBack) {
    oeffnen([](XVKEinst& w) {
        EXPECT_EQ(w.Kleintex.tab(), 0);
        w.HintFarbChk.setValue(1);
        w.VorGrundChk.setValue(1);
        w.UnisexanwendenChk.setValue(1);
        tippen(w.UniSexMannTxT, QStringLiteral("70"));
        EXPECT_EQ(w.UniSexFrauTxT.text(), QStringLiteral("30"));
        tippen(w.BAVproTxt, QStringLiteral("3,5"));
        tippen(w.BAVRenProz, QStringLiteral("1,75"));
        w.StandTextChk.setValue(0);
        tippen(w.FirmaText, QStringLiteral("Müller & Söhne \"Beratung\""));
        w.kleingross.setListIndex(2);
        w.VorgabeRentmin.setListIndex(6);
        w.Kleintext1.setText(QStringLiteral("Eigenes Kleingedrucktes"));
        w.Kleintext2.setText(QStringLiteral("Zweiter Text"));
        w.GSGFCheck.setValue(0);
        w.Check4.setValue(1);
        tippen(w.UeberDruck1, QStringLiteral("Beratung 2025"));
        tippen(w.LogomaxTxt, QStringLiteral("45"));
        w.LogoDruChk.setValue(0);
        w.LogoZeigeChk.setValue(1);
        w.AnsichtZeig.setValue(0);
        w.RentMinCmb.setListIndex(8);
        w.Command1[0].click();
    });
    const auto x = xvkEinstellungen();
    EXPECT_EQ(analysis::ausgleichswerte().RentMinIndex, 8);
    EXPECT_FLOAT_EQ(analysis::ausgleichswerte().RentMinAbschlag, 0.02f);
    EXPECT_EQ(dateiText(storage::kleinPfad()), QStringLiteral("\"Eigenes Kleingedrucktes\"\r\n"));
    EXPECT_EQ(dateiText(storage::klein2Pfad()), QStringLiteral("\"Zweiter Text\"\r\n"));

    neuStarten();
    const auto& y = xvkEinstellungen();
    EXPECT_EQ(y.HintergrundAn, 1);
    EXPECT_EQ(y.VordergrundAn, 1);
    EXPECT_EQ(y.UnisexAn, 1);
    EXPECT_EQ(y.UnisexMannProzent, 70);
    EXPECT_EQ(y.UnisexFrauProzent, 30);
    EXPECT_FLOAT_EQ(y.StandardKapitalzins, 3.5f);
    EXPECT_FLOAT_EQ(y.StandardRentenzins, 1.75f);
    EXPECT_EQ(y.KleinStandardAn, 0);
    EXPECT_EQ(y.Kleintext, QStringLiteral("Eigenes Kleingedrucktes"));
    EXPECT_EQ(y.Kleingedrucktes, QStringLiteral("Eigenes Kleingedrucktes"));
    EXPECT_EQ(y.Zusatzkleintext, QStringLiteral("Zweiter Text"));
    EXPECT_EQ(y.Firmenzeile, QStringLiteral("Müller & Söhne \"Beratung\""));
    EXPECT_EQ(y.Kleinschriftgrad, 8);
    EXPECT_EQ(y.RentMinVorgabe, 6);
    EXPECT_EQ(analysis::ausgleichswerte().RentMinIndex, 6); // the start takes the default
    EXPECT_EQ(y.GSGFTabelle, 0);
    EXPECT_EQ(y.OrdnerSpeichernAn, 1);
    EXPECT_EQ(y.Druckueberschrift, QStringLiteral("Beratung 2025"));
    EXPECT_EQ(y.LogoMaximum, 45);
    EXPECT_EQ(y.LogoDruckAn, 0);
    EXPECT_EQ(y.LogoZeigAn, 1);
    EXPECT_EQ(y.AusgleichAn, 0);
    EXPECT_EQ(y.Hintergrundfarbe, x.Hintergrundfarbe);
}

TEST_F(XVKEinstStart, CancelKeepsOnlyWhatActsAtOnce) {
    const auto vorher = xvkEinstellungen();
    const QString iniVorher = einstellungsdatei();
    QFile::remove(storage::klein2Pfad());
    oeffnen([](XVKEinst& w) {
        w.Command7.click(); // the text proposal acts at once
        EXPECT_EQ(w.Kleintext2.text(), XVKEinst::Textvorschlag());
        w.AnsichtZeig.setValue(w.AnsichtZeig.value() == 1 ? 0 : 1);
        tippen(w.FirmaText, QStringLiteral("Nicht gespeichert"));
        w.GSGFCheck.setValue(w.GSGFCheck.value() == 1 ? 0 : 1);
        w.Command1[1].click();
    });
    const auto& x = xvkEinstellungen();
    EXPECT_EQ(x.Zusatzkleintext, XVKEinst::Textvorschlag());
    EXPECT_NE(x.AusgleichAn, vorher.AusgleichAn);
    EXPECT_EQ(x.Firmenzeile, vorher.Firmenzeile);
    EXPECT_EQ(x.GSGFTabelle, vorher.GSGFTabelle);
    EXPECT_EQ(einstellungsdatei(), iniVorher);
    EXPECT_FALSE(QFile::exists(storage::klein2Pfad()));
    EXPECT_TRUE(v->isVisible()); // the input window is shown again
}

// The settings the case file keeps mark the case changed when "&Schließen"
// stores another value; the others, or the same values, leave it unchanged.
TEST_F(XVKEinstStart, CaseSettingsMarkTheCaseChanged) {
    const struct {
        const char* was;
        std::function<void(XVKEinst&)> aendern;
        bool geaendert;
    } faelle[] = {
        {"nichts", [](XVKEinst&) {}, false},
        {"Firmenzeile", [](XVKEinst& w) { tippen(w.FirmaText, QStringLiteral("Beratung Muster")); }, false},
        {"Unisex", [](XVKEinst& w) { w.UnisexanwendenChk.setValue(1 - w.UnisexanwendenChk.value()); }, true},
        {"Gleitzone alt", [](XVKEinst& w) { w.MiniGleitAltChk.setValue(1 - w.MiniGleitAltChk.value()); },
         true},
        {"Aufstocken", [](XVKEinst& w) { w.GleitstockChk.setValue(1 - w.GleitstockChk.value()); }, true},
        {"Rente mit Abschlag", [](XVKEinst& w) { w.RentMinCmb.setListIndex(w.RentMinCmb.listIndex() + 1); },
         true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        analysis::programmwerte().FallGeaendert = false;
        oeffnen([&](XVKEinst& w) {
            f.aendern(w);
            w.Command1[0].click();
        });
        EXPECT_EQ(analysis::programmwerte().FallGeaendert, f.geaendert);
    }
}

TEST_F(XVKEinstStart, StandardTextLeavesTheOwnFinePrintAlone) {
    storage::kleintextSchreiben(storage::kleinPfad(), QStringLiteral("Alt"));
    xvkEinstellungen().Kleintext = QStringLiteral("Alt");
    oeffnen([](XVKEinst& w) {
        w.StandTextChk.setValue(1);
        EXPECT_EQ(w.Kleintext1.text(), storage::kleingedrucktesStandard());
        EXPECT_TRUE(w.Kleintext1.locked());
        w.Command1[0].click();
    });
    EXPECT_EQ(dateiText(storage::kleinPfad()), QStringLiteral("\"Alt\"\r\n"));
    EXPECT_EQ(xvkEinstellungen().Kleintext, QStringLiteral("Alt"));
    EXPECT_EQ(xvkEinstellungen().Kleingedrucktes, storage::kleingedrucktesStandard());
}

TEST_F(XVKEinstStart, MissingDataFolderIsCreatedAndEverythingStored) {
    QDir(rules::grundwerte().Datenordner).removeRecursively();
    oeffnen([](XVKEinst& w) {
        w.Kleintext2.setText(QStringLiteral("Neu \"zitiert\""));
        tippen(w.FirmaText, QStringLiteral("Firma"));
        w.Command1[0].click();
    });
    EXPECT_EQ(dateiText(storage::klein2Pfad()), QStringLiteral("\"Neu 'zitiert'\"\r\n"));
    EXPECT_TRUE(einstellungsdatei().contains(QStringLiteral("Firmenangabe=Firma")));
    EXPECT_TRUE(dialoge->messages().empty());
}

// --- frame-window fixture: a settings file of the test's own ----------------------------

class XVKEinstFall : public xvktest::RahmenFall {
protected:
    void SetUp() override {
        RahmenFall::SetUp();
        rules::grundwerte().Datenordner = ordner.filePath(QStringLiteral("Daten"));
        rules::grundwerte().Rechenjahr = 125;
        aufrufer.setCaption(QStringLiteral("Aufrufer"));
    }
    void oeffnen(std::function<void(XVKEinst&)> schritte, std::int16_t von = 1) {
        naechstesFenster<XVKEinst>([schritte](XVKEinst& w) {
            w.showForm();
            QApplication::setActiveWindow(&w);
            schritte(w);
            if (platform::windows().isLoaded<XVKEinst>()) w.Command1[1].click();
        });
        analysis::XVKEinstZeigen(aufrufer, von);
    }
    QString logo(int breite, int hoehe) {
        const QString pfad = ordner.filePath(QStringLiteral("logo%1x%2.bmp").arg(breite).arg(hoehe));
        QImage bild(breite, hoehe, QImage::Format_RGB32);
        bild.fill(Qt::blue);
        EXPECT_TRUE(bild.save(pfad));
        return pfad;
    }
    xvktest::ScriptedDialogs dialoge;
    platform::Form aufrufer;
};

TEST_F(XVKEinstFall, InsurerListWrittenIsWhatTheListWindowShows) {
    QFile f(rules::grundwerte().IniDatei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(platform::encodeWindows1252(
        QStringLiteral("[Krankenkassenbeiträge]\r\nKasse1=Erste Kasse\r\nBeitrag1=0.9\r\nKasse2=Zweite\r\n")));
    f.close();
    oeffnen([](XVKEinst& w) {
        EXPECT_EQ(w.GKVKass[0].text(), QStringLiteral("Erste Kasse"));
        EXPECT_EQ(w.GKVBei[0].text(), QStringLiteral("0,9"));
        EXPECT_EQ(w.GKVBei[1].text(), QString()); // missing rate stays empty
        EXPECT_FALSE(w.Command3.enabled());
        w.Kleintex.setTab(1);
        tippen(w.GKVBei[1], QStringLiteral("1"));
        leeren(w.GKVBei[1]); // emptied: "0" at once
        EXPECT_EQ(w.GKVBei[1].text(), QStringLiteral("0"));
        tippen(w.GKVKass[2], QStringLiteral("Dritte Kasse"));
        tippen(w.GKVBei[2], QStringLiteral("2,5"));
        EXPECT_TRUE(w.Command3.enabled());
        w.Command3.click();
        EXPECT_FALSE(w.Command3.enabled());
    });
    // Written at once, kept after "&Abbrechen".
    analysis::Form1& liste = platform::form<analysis::Form1>();
    EXPECT_EQ(liste.Kass[0].caption(), QStringLiteral("Erste Kasse"));
    EXPECT_EQ(liste.Bei[0].caption(), QStringLiteral("0,9"));
    EXPECT_EQ(liste.Bei[1].caption(), QStringLiteral("0"));
    EXPECT_EQ(liste.Kass[2].caption(), QStringLiteral("Dritte Kasse"));
    EXPECT_EQ(liste.Bei[2].caption(), QStringLiteral("2,5"));
}

TEST_F(XVKEinstFall, InsurerListOnlyFrom2014) {
    for (int jahr : {113, 114}) {
        rules::grundwerte().Rechenjahr = std::int16_t(jahr);
        oeffnen([jahr](XVKEinst& w) {
            EXPECT_EQ(w.Label2[0].visible(), jahr < 114);
            EXPECT_EQ(w.Label2[1].visible(), jahr < 114);
            EXPECT_EQ(w.Label8.visible(), jahr >= 114);
            EXPECT_EQ(w.Command3.visible(), jahr >= 114);
            EXPECT_EQ(w.GKVKass[7].visible(), jahr >= 114);
        });
    }
}

TEST_F(XVKEinstFall, LogoPreviewFillsTheFrameInOneDirection) {
    struct Fall {
        int breite, hoehe, vorschauBreite, vorschauHoehe;
    } faelle[] = {{400, 100, 8100, 2025}, {100, 100, 4050, 4050}, {200, 100, 8100, 4050}};
    for (const Fall& f : faelle) {
        const QString pfad = logo(f.breite, f.hoehe);
        dialoge.answerText(pfad);
        oeffnen([&](XVKEinst& w) {
            w.Command5.click();
            EXPECT_EQ(w.Label10.caption(), pfad);
            EXPECT_EQ(w.Image1.width(), f.vorschauBreite) << f.breite << "x" << f.hoehe;
            EXPECT_EQ(w.Image1.height(), f.vorschauHoehe) << f.breite << "x" << f.hoehe;
            EXPECT_FALSE(w.Image1.picture().isNull());
        });
    }
    const auto& anfrage = dialoge.requests().front();
    EXPECT_EQ(anfrage.title, QStringLiteral("Logodatei auswählen"));
    EXPECT_EQ(anfrage.filter,
              QStringLiteral("JPEG-Dateien (*.jpg , *.jpeg)|*.jpg;*.jpeg|Bitmap-Dateien (*.bmp)|*.bmp|"));
    EXPECT_EQ(anfrage.defaultExtension, QStringLiteral("jpg"));
}

TEST_F(XVKEinstFall, UnusableOrMissingLogo) {
    const QString kaputt = ordner.filePath(QStringLiteral("kein.jpg"));
    QFile f(kaputt);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("kein Bild");
    f.close();
    dialoge.answerText(kaputt).answer(vbOK);
    oeffnen([](XVKEinst& w) {
        w.Command5.click();
        EXPECT_EQ(w.Label10.caption(), QString());
    });
    EXPECT_TRUE(dialoge.messages().back().text.startsWith(QStringLiteral("Das Format der Logodatei")));

    // A stored logo that is gone: message, the path emptied, "&Schließen"
    // stores what the box still shows.
    xvkEinstellungen().Logodatei = ordner.filePath(QStringLiteral("weg.bmp"));
    dialoge.answer(vbOK);
    oeffnen([](XVKEinst& w) {
        EXPECT_EQ(xvkEinstellungen().Logodatei, QString());
        w.Command1[0].click();
    });
    EXPECT_EQ(dialoge.messages().back().text, QStringLiteral("Die Logodatei existiert am angegebenen Ort nicht mehr!"));
    EXPECT_EQ(xvkEinstellungen().Logodatei, ordner.filePath(QStringLiteral("weg.bmp")));
}

TEST_F(XVKEinstFall, NumberBoxesAndTheirHandlers) {
    xvkEinstellungen().UnisexMannProzent = 50;
    analysis::falleingaben().Geschlecht = 0;
    xvkEinstellungen().Kleinschriftgrad = 11; // no such entry: the nearest
    xvkEinstellungen().RentMinVorgabe = -3;
    dialoge.answer(vbOK);
    oeffnen([&](XVKEinst& w) {
        EXPECT_EQ(w.kleingross.listIndex(), 2);
        EXPECT_EQ(w.VorgabeRentmin.listIndex(), 0);
        // Unisex off and a female client: 0 % men, 100 % women.
        EXPECT_EQ(w.UniSexMannTxT.text(), QStringLiteral("0"));
        EXPECT_EQ(w.UniSexFrauTxT.text(), QStringLiteral("100"));
        w.UnisexanwendenChk.setValue(1);
        EXPECT_EQ(w.UniSexMannTxT.text(), QStringLiteral("50"));
        EXPECT_EQ(w.UniSexFrauTxT.text(), QStringLiteral("50"));
        w.Kleintex.setTab(4);
        tippen(w.LogomaxTxt, QStringLiteral("6x0"));
        EXPECT_EQ(w.LogomaxTxt.text(), QStringLiteral("60"));
        EXPECT_TRUE(dialoge.messages().empty());
        xvktest::pressKey(w.LogomaxTxt.widget(), Qt::Key_Backspace, QStringLiteral("\b"));
        EXPECT_EQ(w.LogomaxTxt.text(), QStringLiteral("6"));
        xvktest::typeText(w.LogomaxTxt.widget(), QStringLiteral("1"));
        ASSERT_EQ(dialoge.messages().size(), 1u);
        EXPECT_EQ(dialoge.messages().back().title, QStringLiteral("Achtung!"));
        w.Kleintex.setTab(3);
        tippen(w.BAVproTxt, QStringLiteral("-2,5x"));
        w.BAVRenProz.setFocus();
        QApplication::processEvents();
        EXPECT_EQ(w.BAVproTxt.text(), QStringLiteral("2,50 %"));
        w.VorgabeRentmin.setListIndex(5);
        w.Command8.click();
        EXPECT_EQ(w.RentMinCmb.listIndex(), 5);
    });
}

TEST_F(XVKEinstFall, ColourFolderAndLogoSizeActAsTheyShould) {
    analysis::Hintergrund& hintergrund = platform::form<analysis::Hintergrund>();
    xvkEinstellungen().FarbZeigenAn = 1;
    analysis::programmwerte().Dateiordner = QStringLiteral("/anderswo/");
    dialoge.answerColour(0x00FF00);
    oeffnen([&](XVKEinst& w) {
        w.Command4.click();
        EXPECT_EQ(w.Shape1.fillColor(), 0x00FF00);
        EXPECT_EQ(hintergrund.backColor(), 0x00FF00);
        w.FarbZeig.setValue(0);
        EXPECT_EQ(hintergrund.backColor(), platform::SysButtonFace);
        EXPECT_EQ(w.Command2.enabled(), w.Check4.value() == 0);
        w.Command2.click();
        // The default folder for case files, not the hidden data folder.
        EXPECT_EQ(w.Label7.caption(), analysis::Falldateiordner());
        EXPECT_NE(w.Label7.caption(), rules::grundwerte().Datenordner);
        w.Kleintex.setTab(4);
        leeren(w.LogomaxTxt);
        w.Command1[0].click();
    });
    // The colour and its use took effect at once and were stored on closing.
    const auto& x = xvkEinstellungen();
    EXPECT_EQ(x.Hintergrundfarbe, 0x00FF00);
    EXPECT_EQ(x.FarbZeigenAn, 0);
    EXPECT_EQ(x.Werteordnerpfad, analysis::Falldateiordner());
    // An emptied size box keeps the default size.
    EXPECT_EQ(x.LogoMaximum, 36);
    const storage::Einstellungsdatei datei;
    EXPECT_EQ(datei.text(storage::ini::Logomax), QStringLiteral("36"));
    EXPECT_EQ(datei.text(storage::ini::Hintfarbe), QStringLiteral("65280"));
    EXPECT_EQ(datei.text(storage::ini::Werteordner, QStringLiteral("keiner")), QStringLiteral("keiner"));
}

TEST_F(XVKEinstFall, OpenedFromTheModuleWindowShowsItAgain) {
    aufrufer.move(600, 600, 9000, 8000);
    oeffnen(
        [&](XVKEinst& w) {
            const QRect mitte = aufrufer.frameGeometry();
            EXPECT_NEAR(w.frameGeometry().center().x(), mitte.center().x(), 3);
            EXPECT_NEAR(w.frameGeometry().center().y(), mitte.center().y(), 3);
        },
        2);
    EXPECT_EQ(analysis::rahmenwerte().AufrufFenster, 2);
    EXPECT_TRUE(aufrufer.isVisible());
    aufrufer.hide();
}

TEST_F(XVKEinstFall, EveryTabLooksRightAtNormalSizeAndEnlarged) {
    for (int stufe : {-1, 1}) {
        ansicht.Fenstergross = stufe < 0 ? 0 : -1;
        ansicht.Zoomstufe = std::int16_t(std::max(stufe, 0));
        oeffnen([stufe](XVKEinst& w) {
            for (int tab = 0; tab < 6; ++tab) {
                SCOPED_TRACE(tab);
                w.Kleintex.setTab(tab);
                QApplication::processEvents();
                ansehen(w, QStringLiteral("xvkeinst-%1-%2")
                               .arg(stufe < 0 ? QStringLiteral("normal") : QStringLiteral("gross"))
                               .arg(tab),
                        {w.Image1.widget()});
            }
        });
    }
}

} // namespace
