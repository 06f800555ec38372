// The analysis profile file: a hand-written file loads field by field, the
// writer's bytes read back to the same profile and the same bytes, and broken
// files are refused with a message naming them.
#include "storage/Analyseprofil.h"

#include "platform/TextCodec.h"
#include "support/TestEnvironment.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>

using namespace storage;
using platform::CCur;

namespace {

QByteArray fixtureBytes() {
    return platform::readFileBytes(xvktest::fixture(QStringLiteral("profil.xvk"))).value();
}

TEST(Analyseprofil, HandWrittenFileLoadsEveryField) {
    const auto e = analyseprofilLesen(xvktest::fixture(QStringLiteral("profil.xvk")));
    ASSERT_TRUE(e.ok()) << e.meldung.toStdString();
    const Analyseprofil& p = *e.profil;
    EXPECT_EQ(p.KundenName, QStringLiteral("Müller, Anna"));
    EXPECT_EQ(p.MonatIndex, 5);
    EXPECT_EQ(p.JahrIndex, 14);
    EXPECT_EQ(p.BruVer, QStringLiteral("3.250,50"));
    EXPECT_EQ(p.FrZuschl, QStringLiteral("120,00"));
    EXPECT_EQ(p.Freibetrag, QStringLiteral("50"));
    EXPECT_EQ(p.Steuerklasse, 3);
    EXPECT_EQ(p.Kinderfreibetraege, 2);
    EXPECT_EQ(p.Kirchensteuer, 1);
    EXPECT_EQ(p.KVSatzZehntel, 146);
    EXPECT_EQ(p.VWLAGText, QStringLiteral("26,59"));
    EXPECT_EQ(p.AltBAVArt, -1);
    EXPECT_EQ(p.AGPauschal, 1);
    EXPECT_EQ(p.GKVName, QStringLiteral("AOK Bayern"));
    EXPECT_EQ(p.Landnummer, 1);
    EXPECT_EQ(p.UmwandlungText, QStringLiteral("150,00"));
    EXPECT_DOUBLE_EQ(p.AGZuschussProzent, 2.5);
    EXPECT_EQ(p.AGZuschussFixText, QStringLiteral("15"));
    EXPECT_EQ(p.BAVWegNeu, 2);
    EXPECT_FLOAT_EQ(p.GeldvorteilWert, 12.5f);
    EXPECT_EQ(p.FallPrivatKV, 0);
    EXPECT_DOUBLE_EQ(p.FallFaktor, 1.0);
    EXPECT_EQ(p.Geburtsdatumtext, QStringLiteral("12.03.1980"));
    EXPECT_FLOAT_EQ(p.KapitalZins, 3.0f);
    EXPECT_FLOAT_EQ(p.RentenZins, 2.25f);
    EXPECT_EQ(p.ProduktKapital, CCur(12345.67));
    EXPECT_EQ(p.ProduktRenteMonat, CCur(45.5));
    EXPECT_EQ(p.Ueberschussbeteiligung, CCur(0.25)); // ".25" without its leading zero
    // Empty fields take their defaults.
    EXPECT_EQ(p.AGZuschussBasis, 0);
    EXPECT_EQ(p.VWLUebertragArt, 0);
    EXPECT_EQ(p.RenteMitIndex, 5);
    EXPECT_EQ(p.RentMinIndex, 4);
    EXPECT_EQ(p.RenteSchaetzen, 1);
    // Record 2.
    EXPECT_EQ(p.ProduktBezeichnung, QStringLiteral("Direktversicherung Tarif A"));
    EXPECT_EQ(p.GrenzsteuerIndex, 6);
    EXPECT_FLOAT_EQ(p.FallKVZusatz, 1.7f);
    EXPECT_EQ(p.UnisexAn, 1);
    EXPECT_EQ(p.UnisexMannProzent, 50);
    EXPECT_EQ(p.FallPVKinder, QStringLiteral("2"));
    EXPECT_EQ(p.Kennwerte, eingabefensterKennwerte());
}

TEST(Analyseprofil, EmptyTextFieldsOfRecordTwoTakeTheirDefaults) {
    QByteArray b = fixtureBytes();
    b.replace("\"Direktversicherung Tarif A\"", "\"\"");
    b.replace(",50,\"2\",", ",50,,");
    // The four texts of the input window may also be empty.
    b.replace("\"27,47\",\"24,37\",\"1,1754\",\"32446\"", "\"\",\"\",\"\",\"\"");
    const auto e = analyseprofilAusBytes(b, QStringLiteral("a.xvk"));
    ASSERT_TRUE(e.ok()) << e.meldung.toStdString();
    EXPECT_EQ(e.profil->ProduktBezeichnung, QString::fromUtf8(ProduktBezeichnungVorgabe));
    EXPECT_EQ(e.profil->FallPVKinder, QStringLiteral("0"));
    EXPECT_EQ(e.profil->Kennwerte, (std::array<QString, 4>{}));
}

TEST(Analyseprofil, WrittenAndReadBackIsByteIdentical) {
    // The hand-written file comes out of the writer unchanged.
    const auto geladen = analyseprofilAusBytes(fixtureBytes(), QStringLiteral("profil.xvk"));
    ASSERT_TRUE(geladen.ok());
    Analyseprofil p = *geladen.profil;
    p.RenteMitIndex = 3, p.RentMinIndex = 0, p.RenteSchaetzen = 0, p.AGZuschussBasis = 1;
    p.FallFaktor = 0.873;
    p.FallPKPVBeitrag = 612.34;
    p.KundenName = QStringLiteral("Jörg \"Jo\" Groß");

    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("fall.xvk"));
    ASSERT_EQ(analyseprofilSchreiben(pfad, p), QString());
    const QByteArray erste = platform::readFileBytes(pfad).value();
    EXPECT_TRUE(erste.endsWith("\r\n"));
    EXPECT_EQ(erste.count("\r\n"), 2);
    EXPECT_TRUE(erste.startsWith("\"J\xF6rg 'Jo' Gro\xDF\",")); // Windows-1252, quote as apostrophe

    const auto zurueck = analyseprofilLesen(pfad);
    ASSERT_TRUE(zurueck.ok()) << zurueck.meldung.toStdString();
    Analyseprofil erwartet = p;
    erwartet.KundenName = QStringLiteral("Jörg 'Jo' Groß");
    EXPECT_EQ(*zurueck.profil, erwartet);
    EXPECT_EQ(analyseprofilBytes(*zurueck.profil), erste);
}

TEST(Analyseprofil, FixtureWrittenAgainIsTheSameFile) {
    const auto e = analyseprofilAusBytes(fixtureBytes(), QStringLiteral("profil.xvk"));
    ASSERT_TRUE(e.ok());
    // The fixture spells its empty default fields empty; the writer writes
    // the values, so compare after one pass through the writer.
    const QByteArray einmal = analyseprofilBytes(*e.profil);
    const auto wieder = analyseprofilAusBytes(einmal, QStringLiteral("x.xvk"));
    ASSERT_TRUE(wieder.ok());
    EXPECT_EQ(*wieder.profil, *e.profil);
    EXPECT_EQ(analyseprofilBytes(*wieder.profil), einmal);
}

TEST(Analyseprofil, FileCutAtAnyFieldIsRefusedNamingIt) {
    const QByteArray b = fixtureBytes();
    int schnitte = 0;
    for (qsizetype i = 0; i < b.size(); ++i) {
        // Cut before every comma and every line end: the file then lacks
        // fields (or a record) and must not load.
        if (b[i] != ',' && b[i] != '\r') continue;
        if (i == b.size() - 2) continue; // the last line end: only it is missing
        ++schnitte;
        const auto e = analyseprofilAusBytes(b.left(i), QStringLiteral("/daten/fall.xvk"));
        EXPECT_FALSE(e.ok()) << "cut at " << i;
        EXPECT_TRUE(e.meldung.contains(QStringLiteral("fall.xvk"))) << e.meldung.toStdString();
    }
    EXPECT_GT(schnitte, 80);
    // Without its final line end the file is whole.
    EXPECT_TRUE(analyseprofilAusBytes(b.left(b.size() - 2), QStringLiteral("f.xvk")).ok());
}

TEST(Analyseprofil, BrokenContentIsRefused) {
    const QByteArray b = fixtureBytes();
    struct Fall {
        const char* was;
        QByteArray inhalt;
        const char* grund;
    } faelle[] = {
        {"empty", QByteArray(), "leer"},
        {"one record", b.left(b.indexOf("\r\n") + 2), "nur einen Datensatz"},
        {"third record", b + b.left(b.indexOf("\r\n") + 2), "3 Datensätze"},
        {"text in a number field", QByteArray(b).replace(",146,", ",abc,"), "Feld 12 des ersten"},
        {"number too large", QByteArray(b).replace(",146,", ",99999,"), "zu große Zahl"},
        {"text not closed", QByteArray(b).replace("\"AOK Bayern\"", "\"AOK Bayern"), "Datensatz"},
        {"field moved to record 2", QByteArray(b).replace(",.25\r\n", "\r\n.25,"), "52 statt 53"},
        {"binary", QByteArray("\x01\x02,3\r\n", 6), "keine Textdatei"},
    };
    for (const Fall& f : faelle) {
        const auto e = analyseprofilAusBytes(f.inhalt, QStringLiteral("fall.xvk"));
        EXPECT_FALSE(e.ok()) << f.was;
        EXPECT_TRUE(e.meldung.contains(QString::fromUtf8(f.grund)))
            << f.was << ": " << e.meldung.toStdString();
    }
}

// Every text field of the profile, in a profile that can be changed.
std::vector<QString*> texte(Analyseprofil& p) {
    std::vector<QString*> t{&p.KundenName,
                            &p.BruVer,
                            &p.FrZuschl,
                            &p.Freibetrag,
                            &p.VWLGesamtText,
                            &p.VWLAGText,
                            &p.BAValtges,
                            &p.BAValtAG,
                            &p.GKVName,
                            &p.FreiBeitrag,
                            &p.Erstatt,
                            &p.FreiPflege,
                            &p.ErstPflege,
                            &p.UmwandlungText,
                            &p.AGZuschussFixText,
                            &p.Geburtsdatumtext,
                            &p.ProduktBezeichnung,
                            &p.FallPVKinder};
    for (auto& r : p.Reservetexte)
        t.push_back(&r);
    for (auto& k : p.Kennwerte)
        t.push_back(&k);
    return t;
}

// A control character in any text (pasted into a box, say) does not make
// the file unreadable: line ends and tabs stay, every other one becomes a
// blank.
TEST(Analyseprofil, ControlCharactersInTextsReadBack) {
    for (char16_t c = 0; c < 0x20; ++c) {
        const QString text = QStringLiteral("A") + QChar(c) + QStringLiteral("B");
        Analyseprofil p;
        for (QString* t : texte(p))
            *t = text;
        const auto e = analyseprofilAusBytes(analyseprofilBytes(p), QStringLiteral("f.xvk"));
        ASSERT_TRUE(e.ok()) << int(c) << ": " << e.meldung.toStdString();
        const bool bleibt = c == u'\t' || c == u'\r' || c == u'\n';
        Analyseprofil erwartet = p;
        for (QString* t : texte(erwartet))
            *t = bleibt ? text : QStringLiteral("A B");
        EXPECT_EQ(*e.profil, erwartet) << int(c);
    }
}

// The field count that accepts a file reads quotes as the reader does: a
// quote opens a text only at the start of a field.
TEST(Analyseprofil, QuoteInsideAnUnquotedFieldCountsAsTheReaderReadsIt) {
    const QByteArray b = fixtureBytes();
    struct Fall {
        const char* was;
        QByteArray inhalt;
        const char* grund; // empty: the file loads
    } faelle[] = {
        // `+"1,1754"` is two fields, `+"1` and `1754"`.
        {"extra field in record 2", QByteArray(b).replace("\"1,1754\"", "+\"1,1754\""), "34 statt 33"},
        {"extra field in record 1", QByteArray(b).replace("\"3.250,50\"", "+\"3.250,50\""), "54 statt 53"},
        {"one field short", QByteArray(b).replace(",\"AOK Bayern\",", ",+\"AOK Bayern\""), "52 statt 53"},
        {"quote inside, count right", QByteArray(b).replace("\"3.250,50\"", "3.250\"50"), ""},
    };
    for (const Fall& f : faelle) {
        const auto e = analyseprofilAusBytes(f.inhalt, QStringLiteral("fall.xvk"));
        if (*f.grund == 0) {
            ASSERT_TRUE(e.ok()) << f.was << ": " << e.meldung.toStdString();
            EXPECT_EQ(e.profil->BruVer, QStringLiteral("3.250\"50"));
            EXPECT_EQ(e.profil->KVSatzZehntel, 146); // nothing after it shifted
            EXPECT_EQ(e.profil->Kennwerte, eingabefensterKennwerte());
            continue;
        }
        EXPECT_FALSE(e.ok()) << f.was;
        EXPECT_TRUE(
            e.meldung.startsWith(QStringLiteral("Die Datei \"fall.xvk\" kann nicht als Analyseprofil")))
            << f.was;
        EXPECT_TRUE(e.meldung.contains(QString::fromUtf8(f.grund)))
            << f.was << ": " << e.meldung.toStdString();
    }
}

TEST(Analyseprofil, RandomBytesNeverLoadAndNeverCrash) {
    std::mt19937 zufall(4711);
    for (int runde = 0; runde < 300; ++runde) {
        QByteArray b(static_cast<int>(zufall() % 2000), '\0');
        for (auto& c : b)
            c = static_cast<char>(zufall());
        EXPECT_FALSE(analyseprofilAusBytes(b, QStringLiteral("z.xvk")).ok());
    }
    // Printable noise with commas and quotes: refused, or, by chance in the
    // right shape, loaded; never a crash.
    const char zeichen[] = "0123456789,\".-\r\nabc ";
    for (int runde = 0; runde < 300; ++runde) {
        QByteArray b;
        for (int k = 0, n = int(zufall() % 600); k < n; ++k)
            b += zeichen[zufall() % (sizeof zeichen - 1)];
        const auto e = analyseprofilAusBytes(b, QStringLiteral("z.xvk"));
        EXPECT_EQ(e.ok(), e.meldung.isEmpty());
    }
}

TEST(Analyseprofil, MissingOrUnwritableFileGivesMessage) {
    QTemporaryDir ordner;
    const QString fehlt = ordner.filePath(QStringLiteral("fehlt.xvk"));
    const auto e = analyseprofilLesen(fehlt);
    EXPECT_FALSE(e.ok());
    EXPECT_TRUE(e.meldung.contains(QStringLiteral("fehlt.xvk")));
    EXPECT_FALSE(analyseprofilLesen(ordner.path()).ok()); // a folder

    const QString unmoeglich = ordner.filePath(QStringLiteral("kein/ordner/fall.xvk"));
    const QString meldung = analyseprofilSchreiben(unmoeglich, Analyseprofil{});
    EXPECT_TRUE(meldung.contains(QStringLiteral("fall.xvk"))) << meldung.toStdString();
    EXPECT_TRUE(meldung.contains(QStringLiteral("nicht gespeichert")));
}

} // namespace
