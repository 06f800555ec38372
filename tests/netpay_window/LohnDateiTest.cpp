// The net-pay window's file commands driven through its menu: save and open
// again, older layouts, refused files, recent files, the save prompt and the
// file named at start.
#include "LohnInputsFall.h"

#include "engine/Lohnrechnen.h"
#include "engine/Lohnwerte.h"
#include "netpay_window/Lohn.h"
#include "netpay_window/Lohndatei.h"
#include "netpay_window/Lohnstart.h"
#include "platform/TextCodec.h"
#include "rules/Beitraege.h"
#include "rules/Betragstexte.h"
#include "rules/Grundwerte.h"
#include "rules/Lohnsteuer.h"
#include "rules/Rechenjahr.h"
#include "storage/Einkommensdatei.h"
#include "support/ScriptedDialogs.h"
#include "support/Sonderdateien.h"
#include "support/TestEnvironment.h"
#include "support/Zeitgrenze.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using netpay_window::lohndateiwerte;
using netpay_window::lohnstartwerte;
using platform::vbCancel;
using platform::vbNo;
using platform::vbYes;

enum Menue { Neu = 0, Oeffnen = 1, Speichern = 2, SpeichernUnter = 3, Zuletzt1 = 12, Zuletzt2 = 13 };

class LohnDatei : public lohntest::LohnImOrdner {
protected:
    void SetUp() override {
        LohnImOrdner::SetUp();
        if (HasFatalFailure()) return;
        auto& iw = lohnstartwerte().IniWerte;
        const char* start[] = {"0", "1", "0", "0", "7", "", "", "0", "0", "0", "0"};
        for (int i = 0; i < 11; ++i)
            iw[i] = QString::fromUtf8(start[i]);
        auto& st = lohnstartwerte();
        st.Einfilter = QString::fromUtf8(storage::Einfilter);
        st.Dateiordner = ordner.path() + QLatin1Char('/');
        lohn->mnuDat_Click(Neu);
    }
    void TearDown() override {
        netpay_window::lohnanbindung() = {};
        LohnImOrdner::TearDown();
    }
    QString pfad(const QString& name) const { return ordner.filePath(name); }

    // A case of 2024 that differs from a new file in many inputs.
    void fallEingeben() {
        lohn->Option3D1[124 - 92].setValue(true);
        lohn->Monatsgeber.setValue(5);
        lohn->GeldEingabe.setValue(3456);
        lohn->PfgEingabe.setValue(78);
        lohn->Steuerklasse[3].setValue(true);
        lohn->Kinder[3].setValue(true);
        lohn->KVPLUSCmb.setText(QStringLiteral("1,7"));
        lohn->Kommentar.setText(QStringLiteral("Kundin Ärger"));
        lohndateiwerte().Kopfzeile1 = QStringLiteral("Gehaltsabrechnung");
        lohndateiwerte().ProfilBetraegeB[2] = platform::CCur(12.5);
        lohndateiwerte().ProfilZusatzwerte[26] = platform::RecordField::fromText(QStringLiteral("frei"));
        engine::lohneingaben().ProfilGeaendert = 1;
    }
    void speichernUnter(const QString& datei) {
        dialoge->answerText(datei);
        lohn->mnuDat_Click(SpeichernUnter);
    }
    void oeffnen(const QString& datei) {
        dialoge->answerText(datei);
        lohn->mnuDat_Click(Oeffnen);
    }
    static QByteArray bild() { return storage::einkommensdateiBytes(netpay_window::profilAusWerten()); }
};

// The shown window's menu bar: the file menu holds the commands in their
// order and the recent files as the list has them, and its items run them.
TEST_F(LohnDatei, MenuBarCarriesTheFileCommands) {
    lohn->showForm();
    const QMenuBar* bar = lohn->menuBar();
    const auto sichtbar = [](const QList<QAction*>& aktionen) {
        QStringList r;
        for (const QAction* a : aktionen)
            // A separator shows its text beside its line: it must have none.
            if (a->isVisible()) r << (a->isSeparator() ? QStringLiteral("-") + a->text() : a->text());
        return r;
    };
    EXPECT_EQ(
        sichtbar(bar->actions()),
        (QStringList{QStringLiteral("&Datei"), QStringLiteral("&Einstellungen"), QStringLiteral("&Ansicht"),
                     QStringLiteral("&Berechnungen"), QStringLiteral("&Kopieren"),
                     QStringLiteral("&Fernsteuerung"), QStringLiteral("&Hilfe")}));
    ASSERT_NE(lohn->MnuDatei, nullptr);
    EXPECT_EQ(bar->actions().value(0), lohn->MnuDatei->menuAction());
    const QStringList befehle{QStringLiteral("&Neu"),
                              QStringLiteral("Ö&ffnen"),
                              QStringLiteral("&Speichern"),
                              QStringLiteral("Speichern &unter"),
                              QStringLiteral("-"),
                              QStringLiteral("&Drucken"),
                              QStringLiteral("Drucker &wählen"),
                              QStringLiteral("-"),
                              QStringLiteral("&Beenden\tAlt+F4")};
    EXPECT_EQ(sichtbar(lohn->MnuDatei->actions()), befehle);
    // The layout starts below the bar and ends within the inner area.
    const int leiste = lohn->menuBarHeight();
    ASSERT_GT(leiste, 0);
    EXPECT_EQ(lohn->Jahresrahmen.top(), 30);
    EXPECT_EQ(lohn->Jahresrahmen.widget()->y(), leiste + 2);
    EXPECT_LE(lohn->lblStatus.top() + lohn->lblStatus.height(), lohn->scaleHeight());

    const auto aktion = [&](const QString& text) {
        for (QAction* a : lohn->MnuDatei->actions())
            if (a->text() == text && a->isVisible() && a->isEnabled()) return a;
        ADD_FAILURE() << "no item " << text.toStdString();
        return static_cast<QAction*>(nullptr);
    };
    fallEingeben();
    const QString datei = pfad(QStringLiteral("Menue.ein"));
    dialoge->answerText(datei);
    aktion(QStringLiteral("Speichern &unter"))->trigger();
    EXPECT_TRUE(QFile::exists(datei));
    const QStringList mitDatei = befehle + QStringList{QStringLiteral("-"), QStringLiteral("&1 ") + datei};
    EXPECT_EQ(sichtbar(lohn->MnuDatei->actions()), mitDatei);

    fallEingeben();
    dialoge->answer(vbNo);
    aktion(QStringLiteral("&Neu"))->trigger();
    EXPECT_EQ(lohn->GeldEingabe.value(), 0);
    EXPECT_EQ(engine::lohneingaben().ProfilGeaendert, 0);
    EXPECT_FALSE(lohn->mnuDat[Speichern].isEnabled());

    aktion(QStringLiteral("&1 ") + datei)->trigger();
    EXPECT_EQ(lohndateiwerte().Dateipfad, datei);
    EXPECT_EQ(lohn->GeldEingabe.value(), 3456);
    EXPECT_TRUE(lohn->mnuDat[Speichern].isEnabled());
    lohn->hideForm();
}

TEST_F(LohnDatei, SavedCaseOpensToTheSameWindow) {
    fallEingeben();
    const QString datei = pfad(QStringLiteral("Fall.ein"));
    speichernUnter(datei);
    ASSERT_TRUE(QFile::exists(datei));
    EXPECT_EQ(engine::lohneingaben().ProfilGeaendert, 0);
    EXPECT_TRUE(lohn->mnuDat[Speichern].isEnabled());
    const QByteArray gespeichert = platform::readFileBytes(datei).value();
    const QByteArray vorher = bild();
    const QString brutto = lohn->BruttoEinkommen.caption();
    const QString netto = lohn->NettoE.caption();
    EXPECT_EQ(lohn->caption(), QStringLiteral("TQ  Bruvanta 2024 [Fall.ein]"));

    lohn->mnuDat_Click(Neu);
    ASSERT_EQ(lohnstartwerte().Dateiname, QStringLiteral("Neue Datei"));
    ASSERT_NE(bild(), vorher);

    oeffnen(datei);
    EXPECT_TRUE(dialoge->messages().empty());
    EXPECT_EQ(QString::fromLatin1(bild()), QString::fromLatin1(vorher));
    EXPECT_EQ(lohn->BruttoEinkommen.caption(), brutto);
    EXPECT_EQ(lohn->NettoE.caption(), netto);
    EXPECT_EQ(lohn->caption(), QStringLiteral("TQ  Bruvanta 2024 [Fall.ein]"));
    EXPECT_EQ(lohn->Kommentar.text(), QStringLiteral("Kundin Ärger"));
    EXPECT_EQ(lohn->KVPLUSCmb.text(), QStringLiteral("1,7"));
    EXPECT_TRUE(lohn->Steuerklasse[3].value());
    EXPECT_TRUE(lohn->Kinder[3].value());
    EXPECT_EQ(lohn->Monatsgeber.value(), 5);
    EXPECT_EQ(engine::lohneingaben().ProfilGeaendert, 0);
    EXPECT_EQ(lohnstartwerte().ProfilLadenAktiv, 0);
    // Saving again writes the same file.
    lohn->mnuDat_Click(Speichern);
    EXPECT_EQ(platform::readFileBytes(datei).value(), gespeichert);
}

// Pension insurance switched off for a Knappschaft member: the file keeps the
// pension rate 0, and a new start sets every factor to 1 before it is opened.
// The Knappschaft extra rate must not come back without a pension rate (6,1 %
// of 3456,78 €: 210,86 € for the employer).
TEST_F(LohnDatei, PensionSwitchedOffLeavesNoKnappschaftRateAfterANewStart) {
    fallEingeben();
    auto& je = rules::jahreseingaben();
    auto& jp = rules::jahresparameter();
    je.Knappschaft = 1;
    // as the settings window switches the pension insurance off
    jp.RVSatz = jp.KnappZuschlag = 0;
    je.RVFaktor = je.KnappFaktor = 0;
    engine::Lohnrechnen();
    const auto& r = engine::lohnergebnisse();
    ASSERT_EQ(r.AGAnteilRV, 0);
    ASSERT_EQ(r.RVBeitragAN, 0);
    const QString personal = lohn->NettoP.caption();
    const QString netto = lohn->NettoE.caption();
    const QString datei = pfad(QStringLiteral("Knappschaft.ein"));
    speichernUnter(datei);

    lohn.reset();
    lohn = std::make_unique<netpay_window::Lohn>();
    lohn->formLoad();
    ASSERT_EQ(je.KnappFaktor, 1.0f);
    rules::grundwerte().Einstellungsordner = ordner.path();
    rules::grundwerte().IniDatei = ordner.filePath(QStringLiteral("bruvanta.ini"));
    lohnstartwerte().Einfilter = QString::fromUtf8(storage::Einfilter);
    lohnstartwerte().Dateiordner = ordner.path() + QLatin1Char('/');
    oeffnen(datei);
    EXPECT_TRUE(dialoge->messages().empty());
    EXPECT_EQ(je.Knappschaft, 1);
    EXPECT_EQ(jp.RVSatz, 0);
    EXPECT_EQ(r.RVBeitragAN, 0);
    EXPECT_EQ(r.AGAnteilRV, 0);
    EXPECT_EQ(lohn->NettoP.caption(), personal);
    EXPECT_EQ(lohn->NettoE.caption(), netto);
}

// The file keeps the VWL as singles, which hold 1234,57 as 1234,5699: they
// open again to the cent, and the net they enter stays the same.
TEST_F(LohnDatei, VWLKeepTheirCentsThroughSaveAndOpen) {
    fallEingeben();
    auto& e = engine::lohneingaben();
    e.VLUeberweisung = platform::CCur(1241.68);
    e.VLArbeitgeberanteil = platform::CCur(1234.57);
    e.VWLEnthalten = 1;
    lohn->GeldEingabe.setValue(1900);
    lohn->PfgEingabe.setValue(43);
    const QString netto = lohn->NettoE.caption();
    const QString datei = pfad(QStringLiteral("vwl.ein"));
    speichernUnter(datei);
    lohn->mnuDat_Click(Neu);
    ASSERT_EQ(e.VLUeberweisung, platform::Currency{});
    oeffnen(datei);
    EXPECT_EQ(e.VLUeberweisung, platform::CCur(1241.68));
    EXPECT_EQ(e.VLArbeitgeberanteil, platform::CCur(1234.57));
    EXPECT_EQ(lohn->VL.caption(), QStringLiteral("1234,57+"));
    EXPECT_EQ(lohn->NettoE.caption(), netto);
}

TEST_F(LohnDatei, OlderLayoutsOpenWithTheirNotices) {
    struct Fall {
        const char* datei;
        int hinweise;
        int jahr;
    };
    const Fall faelle[] = {{"alt89.ein", 1, 104}, {"alt80.ein", 2, 103}, {"alt59.ein", 2, 98}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << "Fall " << (&f - &faelle[0]));
        xvktest::ScriptedDialogs antworten;
        antworten.answerText(xvktest::fixture(QString::fromUtf8(f.datei)));
        for (int i = 0; i < f.hinweise; ++i)
            antworten.answer(platform::vbOK);
        antworten.allowUnqueued(); // the year switch's own notices
        lohn->mnuDat_Click(Oeffnen);
        int hinweise = 0;
        for (const auto& m : antworten.messages())
            if (m.title == QStringLiteral("Dateiformat")) ++hinweise;
        EXPECT_EQ(hinweise, f.hinweise) << f.datei;
        EXPECT_EQ(rules::grundwerte().Rechenjahr, f.jahr) << f.datei;
        EXPECT_EQ(lohnstartwerte().Dateiname, QString::fromUtf8(f.datei));
        EXPECT_EQ(rules::steuerwerte().LStKlasse, 3) << f.datei;
        EXPECT_EQ(lohn->Kommentar.text(), QStringLiteral("Kunde Beispiel")) << f.datei;
        EXPECT_TRUE(lohn->Option3D1[f.jahr - 92].value()) << f.datei;
    }
    // The 59-field file: no Knappschaft, contributions with the general table.
    EXPECT_EQ(rules::jahreseingaben().Knappschaft, 0);
    EXPECT_EQ(rules::jahreseingaben().SVPflicht, 1);
}

// A file that cannot be taken is refused with a message naming it; the case
// on screen and the file stay as they were.
TEST_F(LohnDatei, BadFilesAreRefusedAndTheCaseStays) {
    const QByteArray gut = storage::einkommensdateiBytes(netpay_window::profilAusWerten());
    struct Fall {
        const char* name;
        QByteArray inhalt;
    };
    const Fall faelle[] = {
        {"abgeschnitten.ein", gut.left(gut.size() / 2)},
        {"offen.ein", QByteArray("3000,1,\"nie geschlossen,1,2,3\r\n")},
        {"fremd.ein", QByteArray("[Starteinstellungen]\r\nLand=3\r\n")},
        {"binaer.ein", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
        {"korrupt.ein", QByteArray("\"1234567890123\",") + gut.mid(gut.indexOf(',') + 1)},
        {"leer.ein", QByteArray()},
    };
    fallEingeben();
    lohnstartwerte().Dateiname = QStringLiteral("Fall.ein");
    const QByteArray vorher = bild();
    const QString titel = lohn->caption();
    const QString netto = lohn->NettoE.caption();
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << "Fall " << (&f - &faelle[0]));
        const QString datei = pfad(QString::fromUtf8(f.name));
        QFile out(datei);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(f.inhalt);
        out.close();
        engine::lohneingaben().ProfilGeaendert = 0;

        xvktest::ScriptedDialogs antworten;
        antworten.answerText(datei).answer(platform::vbOK);
        lohn->mnuDat_Click(Oeffnen);
        const auto meldungen = antworten.messages();
        ASSERT_EQ(meldungen.size(), 1u) << f.name;
        EXPECT_EQ(meldungen[0].title, QStringLiteral("Abbruch")) << f.name;
        EXPECT_TRUE(meldungen[0].text.contains(QString::fromUtf8(f.name))) << meldungen[0].text.toStdString();
        EXPECT_EQ(bild(), vorher) << f.name;
        EXPECT_EQ(lohn->caption(), titel) << f.name;
        EXPECT_EQ(lohn->NettoE.caption(), netto) << f.name;
        EXPECT_EQ(lohnstartwerte().ProfilLadenAktiv, 0) << f.name;
        EXPECT_EQ(platform::readFileBytes(datei).value_or(QByteArray()), f.inhalt) << f.name;
    }
    EXPECT_TRUE(lohnstartwerte().Dateiliste[1].isEmpty());
}

// Files that are no data files are refused at once, named with the reason,
// and the case stays; a reader that waited on a FIFO would fail by the time
// limit instead of hanging the run.
TEST_F(LohnDatei, OddFilesAreRefusedAtOnceAndTheCaseStays) {
    lohn->GeldEingabe.setValue(2345);
    engine::lohneingaben().ProfilGeaendert = 0;
    const QString caption = lohn->caption();
    int n = 0;
    for (const auto& a : xvktest::sonderdateien()) {
        SCOPED_TRACE(a.name);
        const QString datei = pfad(QStringLiteral("odd%1.ein").arg(++n));
        ASSERT_TRUE(a.anlegen(datei));
        const QString grund = QString::fromUtf8(a.grund);
        const auto vorher = dialoge->messages().size();
        const int r = xvktest::mitZeitgrenze(
            [&] {
                dialoge->answerText(datei).answer(platform::vbOK);
                lohn->mnuDat_Click(Oeffnen);
                const auto m = dialoge->messages();
                if (m.size() != vorher + 1) return 10 + int(m.size() - vorher);
                if (!m.back().text.contains(QDir::toNativeSeparators(datei)) ||
                    !m.back().text.contains(grund))
                    return 2;
                if (lohn->GeldEingabe.value() != 2345 || lohn->caption() != caption) return 3;
                return 0;
            },
            20000);
        EXPECT_EQ(r, 0);
    }
}

// "Łódź 日本" and a double quote are named before the save: "Abbrechen" writes
// nothing and nothing counts as saved; "OK" saves as the format can.
TEST_F(LohnDatei, CharactersTheFileCannotHoldAreNamedBeforeSaving) {
    lohn->Kommentar.setText(QStringLiteral("Łódź 日本 \"gut\""));
    ASSERT_EQ(engine::lohneingaben().ProfilGeaendert, 1);
    const QString caption = lohn->caption();
    const QString datei = pfad(QStringLiteral("kommentar.ein"));

    dialoge->answer(platform::vbCancel);
    lohn->mnuDat_Click(SpeichernUnter);
    ASSERT_EQ(dialoge->requests().size(), 1u) << "no file dialog after Abbrechen";
    const auto frage = dialoge->messages().front();
    EXPECT_EQ(frage.buttonSet, platform::vbOKCancel);
    for (const char* z :
         {"„Ł“ wird zu „?“", "„ź“ wird zu „?“", "„日“ wird zu „?“", "„本“ wird zu „?“", "„\"“ wird zu „'“"})
        EXPECT_TRUE(frage.text.contains(QString::fromUtf8(z))) << z << "\n" << frage.text.toStdString();
    EXPECT_FALSE(frage.text.contains(QStringLiteral("„ó“"))); // Windows-1252 holds it
    EXPECT_FALSE(QFile::exists(datei));
    EXPECT_EQ(lohn->caption(), caption);
    EXPECT_EQ(engine::lohneingaben().ProfilGeaendert, 1);
    EXPECT_TRUE(lohnstartwerte().Dateiliste[1].isEmpty());

    // The save question of "Neu" with "Ja": "Abbrechen" here keeps the case.
    dialoge->answer(platform::vbYes).answer(platform::vbCancel);
    lohn->mnuDat_Click(Neu);
    EXPECT_EQ(lohn->Kommentar.text(), QStringLiteral("Łódź 日本 \"gut\""));
    EXPECT_EQ(engine::lohneingaben().ProfilGeaendert, 1);

    dialoge->answer(platform::vbOK).answerText(datei);
    lohn->mnuDat_Click(SpeichernUnter);
    ASSERT_TRUE(QFile::exists(datei));
    EXPECT_EQ(engine::lohneingaben().ProfilGeaendert, 0);
    const auto gelesen = storage::einkommensdateiLesen(datei);
    ASSERT_TRUE(gelesen.ok()) << gelesen.meldung.toStdString();
    EXPECT_EQ(gelesen.profil->Kommentartext, QStringLiteral("?ód? ?? 'gut'"));

    // "Speichern" asks as well; texts the file holds ask nothing.
    lohn->Kommentar.setText(QStringLiteral("Łódź"));
    dialoge->answer(platform::vbCancel);
    lohn->mnuDat_Click(Speichern);
    EXPECT_EQ(storage::einkommensdateiLesen(datei).profil->Kommentartext, QStringLiteral("?ód? ?? 'gut'"));
    EXPECT_EQ(engine::lohneingaben().ProfilGeaendert, 1);
    lohn->Kommentar.setText(QStringLiteral("Müller & Söhne, 5 €"));
    const auto vorher = dialoge->requests().size();
    lohn->mnuDat_Click(Speichern);
    EXPECT_EQ(dialoge->requests().size(), vorher);
    EXPECT_EQ(storage::einkommensdateiLesen(datei).profil->Kommentartext,
              QStringLiteral("Müller & Söhne, 5 €"));
}

TEST_F(LohnDatei, RecentFilesKeepCaseAndLengthAndReopen) {
    const QString lang = QString(140, QLatin1Char('x'));
    QDir(ordner.path()).mkpath(QStringLiteral("Gemischt/") + lang);
    const QString erste = pfad(QStringLiteral("Gemischt/") + lang + QStringLiteral("/Erste.ein"));
    const QString zweite = pfad(QStringLiteral("Gemischt/Zweite.ein"));
    fallEingeben();
    speichernUnter(erste);
    lohn->GeldEingabe.setValue(2000);
    speichernUnter(zweite);
    const auto& liste = lohnstartwerte().Dateiliste;
    EXPECT_EQ(liste[1], zweite);
    EXPECT_EQ(liste[2], erste);
    EXPECT_EQ(lohn->mnuDat[Zuletzt1].text(), QStringLiteral("&1 ") + zweite);
    EXPECT_EQ(lohn->mnuDat[Zuletzt2].text(), QStringLiteral("&2 ") + erste);
    EXPECT_TRUE(lohn->mnuDat[Zuletzt2].isVisible());
    EXPECT_TRUE(lohn->mnuDat[11].isVisible());
    const QString ini =
        platform::decodeWindows1252(platform::readFileBytes(rules::grundwerte().IniDatei).value());
    EXPECT_TRUE(ini.contains(QStringLiteral("1=") + zweite)) << ini.toStdString();
    EXPECT_TRUE(ini.contains(QStringLiteral("2=") + erste)) << ini.toStdString();

    // The second entry opens the first file again and moves to the top; the
    // file can then stand twice.
    lohn->mnuDat_Click(Zuletzt2);
    EXPECT_TRUE(dialoge->messages().empty());
    EXPECT_EQ(lohnstartwerte().Dateiname, QStringLiteral("Erste.ein"));
    EXPECT_EQ(lohndateiwerte().Dateipfad, erste);
    EXPECT_EQ(lohn->GeldEingabe.value(), 3456);
    EXPECT_EQ(liste[1], erste);
    EXPECT_EQ(liste[2], zweite);
    EXPECT_EQ(liste[3], erste);

    // The next start reads the list back whole and in its case.
    lohnstartwerte().Dateiliste = {};
    ASSERT_TRUE(lohn->Voreinstellungenladen());
    EXPECT_EQ(liste[1], erste);
    EXPECT_EQ(liste[2], zweite);
    EXPECT_EQ(lohn->mnuDat[Zuletzt1].text(), QStringLiteral("&1 ") + erste);
    EXPECT_EQ(lohn->mnuDat[Zuletzt2].text(), QStringLiteral("&2 ") + zweite);
}

TEST_F(LohnDatei, SavePromptOfNew) {
    fallEingeben();
    const QByteArray vorher = bild();
    // Cancel: nothing changes.
    dialoge->answer(vbCancel);
    lohn->mnuDat_Click(Neu);
    EXPECT_EQ(bild(), vorher);
    EXPECT_EQ(engine::lohneingaben().ProfilGeaendert, 1);
    // Yes on a new file asks for a name, saves, then resets.
    const QString datei = pfad(QStringLiteral("Gefragt.ein"));
    dialoge->answer(vbYes).answerText(datei);
    lohn->mnuDat_Click(Neu);
    EXPECT_TRUE(QFile::exists(datei));
    EXPECT_EQ(lohnstartwerte().Dateiname, QStringLiteral("Neue Datei"));
    EXPECT_FALSE(lohn->mnuDat[Speichern].isEnabled());
    // No resets without saving.
    fallEingeben();
    dialoge->answer(vbNo);
    lohn->mnuDat_Click(Neu);
    EXPECT_EQ(lohn->GeldEingabe.value(), 0);
    EXPECT_EQ(engine::lohneingaben().ProfilGeaendert, 0);
}

// A write that fails is reported and the changes stay marked.
TEST_F(LohnDatei, FailedSaveKeepsTheChangesMarked) {
    fallEingeben();
    lohndateiwerte().Dateipfad = pfad(QStringLiteral("fehlt/Fall.ein"));
    dialoge->answer(platform::vbOK);
    lohn->mnuDat_Click(Speichern);
    ASSERT_EQ(dialoge->messages().size(), 1u);
    EXPECT_TRUE(dialoge->messages()[0].text.contains(QStringLiteral("Fall.ein")));
    EXPECT_EQ(engine::lohneingaben().ProfilGeaendert, 1);
    EXPECT_FALSE(QFile::exists(lohndateiwerte().Dateipfad));
}

TEST_F(LohnDatei, EinEndungSuchen) {
    struct Fall {
        const char* name;
        int pos;
    };
    const Fall faelle[] = {
        {"a.ein", 2}, {"C:\\DATEN\\FALL.EIN", 14}, {"profil.xvk", 0}, {"", 0}, {".ein", 1}};
    for (const auto& f : faelle)
        EXPECT_EQ(netpay_window::EinEndungSuchen(QString::fromUtf8(f.name)), f.pos) << f.name;
    // Only the first 125 positions are looked at.
    EXPECT_EQ(netpay_window::EinEndungSuchen(QString(124, QLatin1Char('x')) + QStringLiteral(".ein")), 125);
    EXPECT_EQ(netpay_window::EinEndungSuchen(QString(125, QLatin1Char('x')) + QStringLiteral(".ein")), 0);
}

TEST_F(LohnDatei, FileNamedAtStart) {
    fallEingeben();
    const QString datei = pfad(QStringLiteral("Start.ein"));
    speichernUnter(datei);
    const QByteArray gespeichert = bild();
    lohn->mnuDat_Click(Neu);

    // With the switch /N in front.
    lohnstartwerte().Startdatei = QStringLiteral("/N ") + datei + QStringLiteral("   ");
    lohn->ProfilLaden();
    EXPECT_TRUE(dialoge->messages().empty());
    EXPECT_EQ(lohndateiwerte().Dateipfad, datei);
    EXPECT_EQ(lohnstartwerte().Dateiname, QStringLiteral("Start.ein"));
    EXPECT_EQ(lohnstartwerte().Dateiordner, ordner.path() + QLatin1Char('/'));
    EXPECT_EQ(lohn->GeldEingabe.value(), 3456);
    EXPECT_EQ(lohn->Kommentar.text(), QStringLiteral("Kundin Ärger"));
    EXPECT_EQ(rules::grundwerte().Rechenjahr, 124);
    EXPECT_EQ(engine::lohneingaben().ProfilGeaendert, 0);
    EXPECT_TRUE(lohn->mnuDat[Speichern].isEnabled());
    EXPECT_EQ(QString::fromLatin1(bild()), QString::fromLatin1(gespeichert));

    // Not an income profile: nothing happens.
    const QByteArray geladen = bild();
    lohnstartwerte().Startdatei = pfad(QStringLiteral("Analyse.xvk"));
    lohn->ProfilLaden();
    EXPECT_EQ(bild(), geladen);

    // Missing, or of an older layout: reported, the case stays.
    for (const QString& name :
         {pfad(QStringLiteral("fehlt.ein")), xvktest::fixture(QStringLiteral("alt89.ein"))}) {
        lohnstartwerte().Startdatei = name;
        dialoge->answer(platform::vbOK);
        lohn->ProfilLaden();
        EXPECT_EQ(bild(), geladen) << name.toStdString();
    }
    const auto meldungen = dialoge->messages();
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_TRUE(meldungen[0].text.contains(QStringLiteral("fehlt.ein")));
    EXPECT_TRUE(meldungen[1].text.contains(QStringLiteral("alt89.ein")));
}

} // namespace

namespace {

// The close box offers unsaved changes for saving; Cancel or an empty file
// choice keep the window open.
TEST_F(LohnDatei, CloseBoxAsksForUnsavedChanges) {
    fallEingeben();
    struct Fall {
        int antwort;
        bool dateiWaehlen;
        bool bleibtOffen;
    };
    const Fall faelle[] = {
        {vbCancel, false, true}, {vbYes, false, true}, {vbYes, true, false}, {vbNo, false, false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << "Fall " << (&f - &faelle[0]));
        engine::lohneingaben().ProfilGeaendert = 1;
        dialoge->answer(f.antwort);
        const QString datei = pfad(QStringLiteral("Zu.ein"));
        if (f.antwort == vbYes) {
            if (f.dateiWaehlen)
                dialoge->answerText(datei);
            else
                dialoge->cancel();
        }
        int cancel = 0;
        lohn->Form_QueryUnload(cancel, platform::UnloadFormControlMenu);
        EXPECT_EQ(cancel != 0, f.bleibtOffen) << f.antwort << " " << f.dateiWaehlen;
        if (f.dateiWaehlen) {
            EXPECT_TRUE(QFile::exists(datei));
        }
    }
    // Unloads from code do not ask.
    engine::lohneingaben().ProfilGeaendert = 1;
    int cancel = 0;
    lohn->Form_QueryUnload(cancel, platform::UnloadFromCode);
    EXPECT_EQ(cancel, 0);
}

TEST_F(LohnDatei, ExitSavesOrDropsTheChangesThenEndsTheProgram) {
    int beendet = 0;
    netpay_window::lohnanbindung().ProgrammBeenden = [&] { ++beendet; };
    fallEingeben();
    dialoge->answer(vbCancel);
    lohn->mnuDat_Click(10);
    EXPECT_EQ(beendet, 0);
    EXPECT_FALSE(lohn->unloaded());

    dialoge->answer(vbNo);
    lohn->mnuDat_Click(10);
    EXPECT_EQ(beendet, 1);
    EXPECT_TRUE(lohn->unloaded());
    EXPECT_EQ(engine::lohneingaben().ProfilGeaendert, 0);
}

} // namespace

namespace {

// The childless care surcharge and the children under 25 survive a save and
// an open, before and after the children rules of July 2023.
TEST_F(LohnDatei, CareInsuranceChildrenSurviveSaveAndOpen) {
    struct Fall {
        int jahr;
        int monat;
        bool kinderlos;
        const char* kinder;
    };
    const Fall faelle[] = {{2020, 3, true, "0"}, {2020, 3, false, "0"}, {2023, 3, true, "0"},
                           {2024, 9, true, "0"}, {2024, 9, false, "0"}, {2024, 9, false, "2"}};
    int n = 0;
    for (const auto& f : faelle) {
        lohn->mnuDat_Click(Neu);
        lohn->Option3D1[f.jahr - 1992].setValue(true);
        lohn->Monatsgeber.setValue(f.monat);
        lohn->GeldEingabe.setValue(2500);
        lohn->PVP.setValue(f.kinderlos ? 1 : 0);
        if (!f.kinderlos) lohn->PflegeKinderCmb.setText(QString::fromUtf8(f.kinder));
        const QString pflege = lohn->PflegeBei.caption();
        const QString datei = pfad(QStringLiteral("pv%1.ein").arg(++n));
        speichernUnter(datei);
        lohn->mnuDat_Click(Neu);
        oeffnen(datei);
        const std::string was = std::to_string(f.jahr) + (f.kinderlos ? " kinderlos" : " Eltern ") + f.kinder;
        EXPECT_EQ(lohn->PVP.value(), f.kinderlos ? 1 : 0) << was;
        EXPECT_EQ(rules::steuerwerte().PVKinderlos, f.kinderlos ? 1 : 0) << was;
        if (!f.kinderlos) {
            EXPECT_EQ(lohn->PflegeKinderCmb.text(), QString::fromUtf8(f.kinder)) << was;
        }
        EXPECT_EQ(lohn->PflegeBei.caption(), pflege) << was;
    }
}

// The file keeps the pension amounts as singles; opened again they are the
// cents that were saved, not the single's nearest value (1234,56 was
// 1234,5601 as a single). The tax- and SV-free parts of a direct insurance
// paid out of the pay are worked out again from its amount on opening.
TEST_F(LohnDatei, PensionAmountsWithCentsSurviveSaveAndOpen) {
    using L = engine::Lohneingaben;
    struct Feld {
        const char* name;
        platform::Currency L::*feld;
        double betrag;
    };
    const Feld felder[] = {
        {"DirektVersBetrag", &L::DirektVersBetrag, 1024.06},
        {"SteuerfreiBAV", &L::SteuerfreiBAV, 1234.56},
        {"BAVSVFrei", &L::BAVSVFrei, 3333.31},
    };
    lohn->Option3D1[124 - 92].setValue(true);
    lohn->GeldEingabe.setValue(9000);
    auto& e = engine::lohneingaben();
    for (const Feld& f : felder)
        e.*f.feld = platform::CCur(f.betrag);
    e.DVZahlart = 1;
    e.DVBegrenzt = 0;
    e.BAVNurSteuerfrei = 0;
    rules::jahreseingaben().DV363 = 1;
    e.ProfilGeaendert = 1;
    const QString datei = pfad(QStringLiteral("bav.ein"));
    speichernUnter(datei);
    lohn->mnuDat_Click(Neu);
    for (const Feld& f : felder)
        ASSERT_EQ(e.*f.feld, platform::Currency{}) << f.name;
    oeffnen(datei);
    for (const Feld& f : felder)
        EXPECT_EQ(e.*f.feld, platform::CCur(f.betrag)) << f.name;
    EXPECT_EQ(e.SteuerfreiDV, platform::CCur(1024.06));
    EXPECT_EQ(e.SVFreiBetrag3, platform::CCur(1024.06));
}

} // namespace

namespace {

// Levy and accident rates that a file carries as typed texts are read as the
// number boxes read them; files that wrote them with "." open as well, and a
// save and a second open keep them.
TEST_F(LohnDatei, LevyRatesTypedInTheFileSurviveOpenAndSave) {
    struct Fall {
        const char* bg;
        const char* u1;
        const char* u2;
    };
    const Fall faelle[] = {{"1,3", "2,9", "0,65"}, {"1.3", "2.9", "0.65"}, {"1,30", "2", " 0,65 "}};
    const double bg = 1.3, u1[] = {2.9, 2.9, 2.0}, u2 = 0.65;
    int n = 0;
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << "Fall " << (&f - &faelle[0]));
        fallEingeben();
        auto profil = netpay_window::profilAusWerten();
        profil.BGSatz = platform::RecordField::fromText(QString::fromUtf8(f.bg));
        profil.U1Satz = platform::RecordField::fromText(QString::fromUtf8(f.u1));
        profil.U2Satz = platform::RecordField::fromText(QString::fromUtf8(f.u2));
        const QString datei = pfad(QStringLiteral("umlage%1.ein").arg(n));
        ASSERT_TRUE(storage::einkommensdateiSchreiben(datei, profil).isEmpty());
        engine::lohneingaben().ProfilGeaendert = 0;
        lohn->mnuDat_Click(Neu);
        for (int runde = 0; runde < 2; ++runde) {
            oeffnen(datei);
            const auto& e = engine::lohneingaben();
            EXPECT_DOUBLE_EQ(e.BGSatz, bg) << f.bg << " " << runde;
            EXPECT_DOUBLE_EQ(e.U1Satz, u1[n]) << f.u1 << " " << runde;
            EXPECT_DOUBLE_EQ(e.U2Satz, u2) << f.u2 << " " << runde;
            lohn->mnuDat_Click(Speichern);
            lohn->mnuDat_Click(Neu);
        }
        ++n;
    }
}

// The file keeps the net additions and the annual allowance as singles; they
// open again to the cent they were entered with, the net pay with them.
TEST_F(LohnDatei, NetAdditionsAndAllowanceKeepTheirCents) {
    struct Fall {
        double abzuege[3];
        double jahresfreibetrag;
    } faelle[] = {{{-1234.57, 26.59, 0.07}, 1481.40},
                  {{-99999.99, -0.01, 4321.99}, 14814.84},
                  {{77.77, -2468.13, -333.33}, -319.08}};
    int n = 0;
    for (const auto& f : faelle) {
        fallEingeben();
        auto& e = engine::lohneingaben();
        for (int i = 0; i < 3; ++i)
            e.NettoBeAbzuege[std::size_t(i)] = platform::CCur(f.abzuege[i]);
        e.Jahresfreibetrag = platform::CCur(f.jahresfreibetrag);
        engine::Lohnrechnen();
        const QString netto = lohn->NettoE.caption();
        const QString datei = pfad(QStringLiteral("abzuege%1.ein").arg(++n));
        speichernUnter(datei);
        lohn->mnuDat_Click(Neu);
        oeffnen(datei);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(e.NettoBeAbzuege[std::size_t(i)], platform::CCur(f.abzuege[i])) << n << " " << i;
        EXPECT_EQ(e.Jahresfreibetrag, platform::CCur(f.jahresfreibetrag)) << n;
        EXPECT_EQ(lohn->NettoE.caption(), netto) << n;
    }
}

// A voluntarily insured member's contributions and the employer's subsidies,
// typed with odd cents and used at every pay, reach the engine to the cent and
// open again to the cent they were saved with (the file keeps singles).
TEST_F(LohnDatei, VoluntaryContributionsKeepTheirCents) {
    using B = rules::Beitragswerte;
    struct Feld {
        const char* name;
        platform::Currency B::*feld;
        double betrag;
    };
    const Feld felder[] = {
        {"FreiKVBeitrag", &B::FreiKVBeitrag, 1234.57},
        {"KVErstattung", &B::KVErstattung, 503.47},
        {"FreiPVBeitrag", &B::FreiPVBeitrag, 2047.13},
        {"PVErstattung", &B::PVErstattung, 99.23},
    };
    fallEingeben();
    auto& e = engine::lohneingaben();
    auto& b = rules::beitragswerte();
    e.ImmerDaAn = 1;
    e.KVArt = 0;
    for (const Feld& f : felder)
        b.*f.feld = platform::CCur(f.betrag);
    engine::Lohnrechnen();
    EXPECT_EQ(lohn->KrankBei.caption(), rules::BetragFormat(731.10));
    EXPECT_EQ(lohn->PflegeBei.caption(), rules::BetragFormat(1947.90));
    const QString netto = lohn->NettoE.caption();
    const QString datei = pfad(QStringLiteral("freiwillig.ein"));
    speichernUnter(datei);
    lohn->mnuDat_Click(Neu);
    oeffnen(datei);
    for (const Feld& f : felder)
        EXPECT_EQ(b.*f.feld, platform::CCur(f.betrag)) << f.name;
    EXPECT_EQ(lohn->KrankBei.caption(), rules::BetragFormat(731.10));
    EXPECT_EQ(lohn->NettoE.caption(), netto);
}

// A file named at start fills the window exactly as "Ö&ffnen" does, also the
// flat-taxed part of a Pensionskasse contribution before 2005.
TEST_F(LohnDatei, FileNamedAtStartOpensAsTheMenuDoes) {
    lohn->Option3D1[104 - 92].setValue(true);
    lohn->GeldEingabe.setValue(3000);
    auto& e = engine::lohneingaben();
    e.BAVWeg = 3;
    e.NettoBeAbzuege[1] = platform::CCur(-400);
    e.ProfilGeaendert = 1;
    const QString datei = pfad(QStringLiteral("Pensionskasse 2004.ein"));
    speichernUnter(datei);

    const auto zustand = [this] {
        QStringList z{QString::fromLatin1(bild()), lohn->caption()};
        for (platform::Control* c : lohn->controls())
            if (auto* p = dynamic_cast<platform::Panel3D*>(c)) z << p->caption();
        z << QString::number(engine::lohneingaben().PKPauschalteil.toDouble());
        return z;
    };
    lohn->mnuDat_Click(Neu);
    oeffnen(datei);
    const QStringList geoeffnet = zustand();
    EXPECT_NE(lohn->PauschAnz.caption(), rules::BetragFormat(0.0));

    lohn->mnuDat_Click(Neu);
    ASSERT_NE(zustand(), geoeffnet);
    lohnstartwerte().Startdatei = datei;
    lohn->ProfilLaden();
    EXPECT_TRUE(dialoge->messages().empty());
    EXPECT_EQ(zustand(), geoeffnet);
    EXPECT_EQ(lohnstartwerte().ProfilLadenAktiv, 0);
}

template <std::size_t N> QByteArray roh(const char (&text)[N]) {
    return QByteArray(text, N - 1);
}

// A file of some other kind is named and called what it is; its bytes are
// not shown.
TEST_F(LohnDatei, BinaryFileIsCalledNoDataFile) {
    const QByteArray faelle[] = {
        roh("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10\x08\x06"),
        roh("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n1 0 obj\n<< /Length 5 /Filter /FlateDecode >>\nstream\n"
            "\x78\x9c\x03\x00\x00\x00\x00\x01\nendstream"),
        roh("MZ\x90\0\x03\0\0\0\x04\0\0\0\xff\xff\0\0\xb8\0\0\0\0\0\0\0@"),
    };
    int n = 0;
    for (const QByteArray& inhalt : faelle) {
        SCOPED_TRACE(testing::Message() << "Fall " << (&inhalt - &faelle[0]));
        const QString name = QStringLiteral("Bild %1.ein").arg(++n);
        QFile out(pfad(name));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(inhalt);
        out.close();
        xvktest::ScriptedDialogs antworten;
        antworten.answerText(pfad(name)).answer(platform::vbOK);
        lohn->mnuDat_Click(Oeffnen);
        const auto meldungen = antworten.messages();
        ASSERT_EQ(meldungen.size(), 1u) << n;
        EXPECT_EQ(meldungen[0].title, QStringLiteral("Abbruch"));
        EXPECT_EQ(meldungen[0].text, QStringLiteral("Die Datei „%1“ ist keine Bruvanta-Datendatei.")
                                         .arg(QDir::toNativeSeparators(pfad(name))));
    }
}

// A recent file that is gone is said so and leaves the list, in the menu and
// in the settings file; the others keep their order.
TEST_F(LohnDatei, MissingRecentFileLeavesTheList) {
    const QString a = pfad(QStringLiteral("A.ein")), b = pfad(QStringLiteral("B & C.ein")),
                  c = pfad(QStringLiteral("C.ein"));
    fallEingeben();
    for (const QString& d : {a, b, c})
        speichernUnter(d);
    auto& liste = lohnstartwerte().Dateiliste;
    ASSERT_EQ(liste[1], c);
    ASSERT_EQ(liste[2], b);
    EXPECT_EQ(lohn->mnuDat[Zuletzt2].text(), QStringLiteral("&2 ") + pfad(QStringLiteral("B && C.ein")));
    ASSERT_TRUE(QFile::remove(b));
    lohn->GeldEingabe.setValue(1234);
    const QByteArray vorher = bild();

    dialoge->answer(platform::vbOK);
    lohn->mnuDat_Click(Zuletzt2);
    const auto meldungen = dialoge->messages();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_TRUE(meldungen[0].text.startsWith(QStringLiteral("Die Datei „") + b + QStringLiteral("“")))
        << meldungen[0].text.toStdString();
    EXPECT_EQ(bild(), vorher);
    EXPECT_EQ(liste[1], c);
    EXPECT_EQ(liste[2], a);
    EXPECT_TRUE(liste[3].isEmpty());
    EXPECT_EQ(lohn->mnuDat[Zuletzt2].text(), QStringLiteral("&2 ") + a);
    EXPECT_FALSE(lohn->mnuDat[Zuletzt1 + 2].isVisible());
    const QString ini =
        platform::decodeWindows1252(platform::readFileBytes(rules::grundwerte().IniDatei).value());
    EXPECT_FALSE(ini.contains(QStringLiteral("B & C.ein"))) << ini.toStdString();
    EXPECT_TRUE(ini.contains(QStringLiteral("2=") + a)) << ini.toStdString();

    // The next entry that is still there opens as before.
    engine::lohneingaben().ProfilGeaendert = 0;
    lohn->mnuDat_Click(Zuletzt2);
    EXPECT_EQ(lohndateiwerte().Dateipfad, a);
}

} // namespace

namespace {

// The colour schemes under their own names.
TEST_F(LohnDatei, ColourSchemeItemsCarryTheSchemeNames) {
    const QStringList namen{QStringLiteral("St&andard"), QStringLiteral("&Frühling"),
                            QStringLiteral("&Sommer"),   QStringLiteral("&Herbst"),
                            QStringLiteral("&Winter"),   QStringLiteral("&eigene (siehe Starteinst.)")};
    QStringList texte;
    for (const QAction& a : lohn->mnuFarben)
        texte << a.text();
    EXPECT_EQ(texte, namen);
}

} // namespace
