// The import of a net-pay data file into the input window: the values reach
// the controls and the case, the years and the low-pay limit of the year,
// the older layouts, and files that are refused without changing anything.
#include "VerdienstFall.h"

#include "analysis/Analysewerte.h"
#include "analysis/Dateibefehle.h"
#include "platform/Dialoge.h"
#include "platform/TextCodec.h"
#include "rules/Grundwerte.h"
#include "rules/Lohnsteuer.h"
#include "rules/Rechenjahr.h"
#include "storage/Einkommensdatei.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace eingabetest {
namespace {

using analysis::falleingaben;
using analysis::modulwerte;
using analysis::programmwerte;
using platform::CCur;
using platform::vbOK;

// A data file of an employee in Sachsen, May 2025.
storage::Einkommensprofil datei() {
    storage::Einkommensprofil p;
    p.Rechenbrutto = CCur(2540);
    p.Kinderzahl = 0;
    p.LStKlasse = 4;
    p.Kirchensteuersatz = 9;
    p.Rechtskreis = 1;
    p.VWLEnthalten = 0;
    p.RVSatz = 18.6f, p.AVSatz = 2.6f, p.PVSatz = 3.6f, p.KVSatz = 14.6f;
    p.Jahresfreibetrag = 1199.99f;
    p.VLUeberweisung = 40;
    p.VLArbeitgeberanteil = 40;
    p.KVErstattung = 0, p.FreiKVBeitrag = 0;
    p.Kopfzeile2 = QStringLiteral("Frau Schäfer");
    p.SteuerfreiBetrag = 25.5f;
    p.GeldvorteilWert = 12.5f;
    p.Landnummer = 3;
    p.Rechenjahr = 125;
    p.KVArt = 3;
    p.Rechenmonat = 5;
    p.RVAufstocken = -1;
    p.GleitzoneRegel = 1;
    p.PVKinderCode = 0;
    p.FaktorKlasse4 = 0.912;
    p.KVZusatzsatz = 2.5f;
    return p;
}

class VerdienstImport : public VerdienstGeladen {
protected:
    QString schreiben(const storage::Einkommensprofil& p, const QString& name = QStringLiteral("fall.ein")) {
        QDir().mkpath(dateiordner());
        const QString pfad = dateiordner() + name;
        EXPECT_EQ(storage::einkommensdateiSchreiben(pfad, p), QString());
        return pfad;
    }
    // Each case of a table answers its own dialogs.
    void neueDialoge() {
        dialoge.reset();
        dialoge = std::make_unique<xvktest::ScriptedDialogs>();
    }
    QString dateiordner() const { return ordner.path() + QStringLiteral("/Akten/"); }
    void importieren(const QString& name = QStringLiteral("fall.ein")) {
        analysis::DateiImportieren(*v, dateiordner(), name);
    }
};

TEST_F(VerdienstImport, TakesThePaySituationThroughTheControls) {
    schreiben(datei());
    dialoge->answerText(dateiordner() + QStringLiteral("fall.ein"));
    analysis::DateiImportieren(*v);

    const auto& anfrage = dialoge->requests().front();
    EXPECT_EQ(anfrage.title, QStringLiteral("Bruvanta Dateiimport (OHNE BAV!)"));
    EXPECT_EQ(anfrage.filter, QStringLiteral("Bruvanta-Datei (*.ein)|*.ein|"));
    EXPECT_EQ(anfrage.defaultExtension, QStringLiteral("ein"));
    EXPECT_EQ(dialoge->messages().size(), 0u);

    const auto& f = falleingaben();
    EXPECT_EQ(v->KundenName.text(), QStringLiteral("Frau Schäfer"));
    // The employer's VWL part is not in the gross of the file: taken off.
    EXPECT_EQ(v->BruVer.text(), QStringLiteral("2500"));
    EXPECT_EQ(f.FallBrutto, CCur(2500));
    EXPECT_EQ(modulwerte().VWLGesamt, CCur(40));
    EXPECT_EQ(modulwerte().VWLAGZuschuss, CCur(40));
    EXPECT_EQ(v->Text3.text(), QStringLiteral("99")); // 1199.99 / 12 in whole units
    EXPECT_EQ(v->FrZuschl.text(), QStringLiteral("25,5"));
    EXPECT_EQ(v->GeldWerterV.text(), QStringLiteral("12,5"));
    EXPECT_EQ(f.FallGeldvorteil, platform::CCur(12.5));
    EXPECT_EQ(f.FallRVAufstocken, 1);
    EXPECT_EQ(v->Combo1.listIndex(), 3);
    EXPECT_EQ(v->Combo2.listIndex(), 0);
    EXPECT_EQ(v->Check1.value(), 1);
    EXPECT_EQ(v->JahrCombo.text(), QStringLiteral("2025"));
    EXPECT_EQ(v->MonatCombo.listIndex(), 4);
    EXPECT_EQ(v->Landgruppe[1].value(), true);
    EXPECT_EQ(rules::jahreseingaben().Rechtskreis, 1);
    EXPECT_EQ(v->Kombi1.listIndex(), 3);
    EXPECT_EQ(v->PVP.value(), 1); // code 0: the childless surcharge
    EXPECT_DOUBLE_EQ(f.FallFaktor, 0.912);
    EXPECT_EQ(v->FaktorTxt.text(), QStringLiteral("0,912"));
    EXPECT_FLOAT_EQ(f.FallKVZusatz, 2.5f);
    EXPECT_EQ(v->StatusCash.listIndex(), 0);
    EXPECT_TRUE(v->caption().endsWith(QStringLiteral("[fall.ein]"))) << v->caption().toStdString();
    EXPECT_EQ(programmwerte().Dateipfad, dateiordner() + QStringLiteral("fall.ein"));
    EXPECT_EQ(programmwerte().Dateiordner, dateiordner());
}

// The file keeps the VWL as singles, which hold 1234,57 as 1234,5699: read
// back to the cent, and the gross without the employer's part stays in cents.
TEST_F(VerdienstImport, VWLKeepTheirCents) {
    auto p = datei();
    p.VLUeberweisung = 1241.68f;
    p.VLArbeitgeberanteil = 1234.57f;
    schreiben(p);
    importieren();
    EXPECT_EQ(dialoge->messages().size(), 0u);
    EXPECT_EQ(modulwerte().VWLGesamt, CCur(1241.68));
    EXPECT_EQ(modulwerte().VWLAGZuschuss, CCur(1234.57));
    EXPECT_EQ(v->BruVer.text(), QStringLiteral("1305,43"));
    EXPECT_EQ(falleingaben().FallBrutto, CCur(1305.43));
}

TEST_F(VerdienstImport, YearsAndStatusFollowTheFile) {
    struct Fall {
        std::int16_t jahr;
        double brutto;
        std::int16_t gleitzone;
        float saetze;
        const char* meldung; // "" none
        const char* jahrText;
        int status;
    } faelle[] = {
        {109, 2000, 1, 1, "", "2009", 0},
        {126, 2000, 1, 1, "", "2026", 0},
        {108, 2000, 1, 1, "Berechnungen vor 2009 nicht möglich, es wird auf 2020 eingestellt!", "2020", 0},
        {127, 2000, 1, 1, "Berechnungen nach 2026 nicht möglich, es wird auf 2026 eingestellt!", "2026", 0},
        {120, 800, 0, 1, "", "2020", 1},   // trainee's pay without transition-zone rules
        {120, 800, 0, 0, "", "2020", 2},   // and no contributions at all
        {120, 800.01, 0, 1, "", "2020", 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "Fall " << (&f - &faelle[0]));
        auto p = datei();
        p.Rechenjahr = f.jahr, p.Rechenbrutto = CCur(f.brutto), p.GleitzoneRegel = f.gleitzone;
        p.VLArbeitgeberanteil = 0;
        p.KVSatz = p.RVSatz = p.PVSatz = p.AVSatz = 14.6f * f.saetze;
        v->StatusCash.setListIndex(0);
        schreiben(p);
        if (*f.meldung) dialoge->answer(vbOK);
        importieren();
        const auto meldungen = dialoge->messages();
        if (*f.meldung) {
            ASSERT_EQ(meldungen.size(), 1u) << f.jahr;
            EXPECT_EQ(meldungen.back().text, QString::fromUtf8(f.meldung));
        } else {
            EXPECT_TRUE(meldungen.empty()) << f.jahr;
        }
        EXPECT_EQ(v->JahrCombo.text(), QString::fromUtf8(f.jahrText)) << f.jahr;
        EXPECT_EQ(v->StatusCash.listIndex(), f.status) << f.jahr << " " << f.brutto;
        neueDialoge();
    }
}

TEST_F(VerdienstImport, RefusedFilesChangeNothing) {
    const QString unlesbar = dateiordner() + QStringLiteral("kaputt.ein");
    QDir().mkpath(dateiordner());
    {
        QFile z(unlesbar);
        ASSERT_TRUE(z.open(QIODevice::WriteOnly));
        z.write(QByteArray("\x01\x02\x03 keine Datei", 16));
    }
    struct Fall {
        const char* was;
        std::function<QString()> datei;
        const char* meldung;
    } faelle[] = {
        {"one-off payment", [&] { auto p = datei(); p.Einmalzahlung = 0.01f; return schreiben(p); },
         "Import von Daten mit Einmalzahlungen nicht möglich!"},
        {"pay at the mini-job limit of 2025",
         [&] { auto p = datei(); p.Rechenbrutto = CCur(556); return schreiben(p); },
         "Berechnungen im Niedriglohnbereich <= 556 € nicht möglich!"},
        {"pay at the limit of 2020", [&] { auto p = datei(); p.Rechenjahr = 120; p.Rechenbrutto = CCur(450);
                                             return schreiben(p); },
         "Berechnungen im Niedriglohnbereich <= 450 € nicht möglich!"},
        // Values no control of the input window takes, and a VWL amount
        // beyond what currency holds.
        {"region 2", [&] { auto p = datei(); p.Rechtskreis = 2; return schreiben(p); },
         "Feld 9 des ersten Datensatzes enthält einen unzulässigen Wert."},
        {"Land 6 in the east", [&] { auto p = datei(); p.Landnummer = 6; return schreiben(p); },
         "Feld 52 des ersten Datensatzes enthält einen unzulässigen Wert."},
        {"Land 15 in the west", [&] { auto p = datei(); p.Rechtskreis = 0; p.Landnummer = 15;
                                       return schreiben(p); },
         "Feld 52 des ersten Datensatzes"},
        {"tax class 7", [&] { auto p = datei(); p.LStKlasse = 7; return schreiben(p); },
         "Feld 3 des ersten Datensatzes"},
        {"month 13", [&] { auto p = datei(); p.Rechenmonat = 13; return schreiben(p); },
         "Feld 74 des ersten Datensatzes"},
        {"eight child allowances", [&] { auto p = datei(); p.Kinderzahl = 8; return schreiben(p); },
         "Feld 2 des ersten Datensatzes"},
        {"negative factor", [&] { auto p = datei(); p.FaktorKlasse4 = -0.5; return schreiben(p); },
         "Feld 15 des zweiten Datensatzes"},
        {"VWL saving 1E+15", [&] { auto p = datei(); p.VLUeberweisung = 1e15f; return schreiben(p); },
         "Feld 21 des ersten Datensatzes enthält einen unzulässigen Wert."},
        {"employer's VWL part 1E+15",
         [&] { auto p = datei(); p.VLArbeitgeberanteil = 1e15f; return schreiben(p); },
         "Feld 22 des ersten Datensatzes"},
        {"not a data file", [&] { return unlesbar; }, "kaputt.ein"},
        {"missing", [&] { return dateiordner() + QStringLiteral("fehlt.ein"); }, "fehlt.ein"},
    };
    const QString caption = v->caption();
    const QString ordnerVorher = programmwerte().Dateiordner;
    const QString brutto = v->BruVer.text();
    const auto fallVorher = falleingaben().FallFaktor;
    const auto vwlVorher = modulwerte().VWLGesamt;
    const auto kreisVorher = rules::jahreseingaben().Rechtskreis;
    const auto monatVorher = rules::grundwerte().Rechenmonat;
    for (const Fall& f : faelle) {
        const QString pfad = f.datei();
        dialoge->answer(vbOK);
        analysis::DateiImportieren(*v, QFileInfo(pfad).path(), QFileInfo(pfad).fileName());
        const auto meldungen = dialoge->messages();
        ASSERT_EQ(meldungen.size(), 1u) << f.was;
        EXPECT_TRUE(meldungen.back().text.contains(QString::fromUtf8(f.meldung)))
            << f.was << ": " << meldungen.back().text.toStdString();
        EXPECT_EQ(v->caption(), caption) << f.was;
        EXPECT_EQ(programmwerte().Dateiordner, ordnerVorher) << f.was;
        EXPECT_EQ(v->BruVer.text(), brutto) << f.was;
        EXPECT_EQ(falleingaben().FallFaktor, fallVorher) << f.was;
        EXPECT_EQ(modulwerte().VWLGesamt, vwlVorher) << f.was;
        EXPECT_EQ(rules::jahreseingaben().Rechtskreis, kreisVorher) << f.was;
        EXPECT_EQ(rules::grundwerte().Rechenmonat, monatVorher) << f.was;
        neueDialoge();
    }
    // Just above the limit the file is taken.
    auto p = datei();
    p.Rechenbrutto = CCur(556.01);
    p.Kinderzahl = 1.5f;
    p.VWLEnthalten = 1; // the employer's VWL part of 40 is in the gross already
    p.FaktorKlasse4 = 0; // no factor, as the net-pay window writes it
    schreiben(p);
    importieren();
    EXPECT_DOUBLE_EQ(falleingaben().FallFaktor, 1.0);
    EXPECT_EQ(v->BruVer.text(), QStringLiteral("556,01"));
    EXPECT_EQ(v->Combo2.listIndex(), 3); // 1.5 allowances
    EXPECT_EQ(v->PVP.value(), 0);        // children: no childless surcharge
}

// The mini-job limit of the file's month: 520 from October 2022, 450 before,
// whichever month the program started in.
TEST_F(VerdienstImport, MiniJobGrenzeDesMonatsDerDatei) {
    for (const QDate start : {QDate(2022, 5, 15), QDate(2022, 11, 15)}) {
        SCOPED_TRACE(start.toString(Qt::ISODate).toStdString());
        heute = start;
        neuStarten();
        auto p = datei();
        p.Rechenjahr = 122;
        p.Rechenbrutto = CCur(500);
        p.Rechenmonat = 11;
        schreiben(p);
        dialoge->answer(vbOK);
        importieren();
        ASSERT_EQ(dialoge->messages().size(), 1u);
        EXPECT_EQ(dialoge->messages().back().text,
                  QStringLiteral("Berechnungen im Niedriglohnbereich <= 520 € nicht möglich!"));
        neueDialoge();
        p.Rechenmonat = 9;
        schreiben(p);
        importieren();
        EXPECT_TRUE(dialoge->messages().empty());
        EXPECT_EQ(v->MonatCombo.listIndex(), 8);
        EXPECT_FLOAT_EQ(rules::jahresparameter().Geringfuegigkeitsgrenze, 450);
    }
}

TEST_F(VerdienstImport, OlderLayoutsImport) {
    for (const char* name : {"alt89.ein", "alt80.ein", "alt59.ein"}) {
        const QString quelle = xvktest::fixture(QString::fromUtf8(name));
        QFile::remove(dateiordner() + QString::fromUtf8(name));
        QDir().mkpath(dateiordner());
        ASSERT_TRUE(QFile::copy(quelle, dateiordner() + QString::fromUtf8(name)));
        dialoge->answer(vbOK); // every one is from before 2009
        importieren(QString::fromUtf8(name));
        ASSERT_EQ(dialoge->messages().size(), 1u) << name;
        EXPECT_EQ(v->KundenName.text(), QStringLiteral("Herr Müller")) << name;
        EXPECT_EQ(v->JahrCombo.text(), QStringLiteral("2020")) << name;
        EXPECT_EQ(v->SatzKrankK.caption(), QStringLiteral("14,3")) << name;
        EXPECT_TRUE(v->caption().endsWith(QStringLiteral("[%1]").arg(QString::fromUtf8(name)))) << name;
        neueDialoge();
    }
    // The 59-field file: 5800 less the employer's VWL part of 26.59.
    EXPECT_EQ(falleingaben().FallBrutto, CCur(5773.41));
}

TEST_F(VerdienstImport, RemembersTheFolderWhenAsked) {
    analysis::xvkEinstellungen().OrdnerSpeichernAn = 1;
    schreiben(datei());
    importieren();
    EXPECT_EQ(analysis::xvkEinstellungen().Werteordnerpfad, dateiordner());
    EXPECT_TRUE(einstellungsdatei().contains(QStringLiteral("Werteordner=") + dateiordner()));
}

} // namespace
} // namespace eingabetest
