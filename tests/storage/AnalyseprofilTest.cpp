// The analysis profile file: a hand-written file loads field by field, the
// writer's bytes read back to the same profile and the same bytes, and broken
// files are refused with a message naming them.
#include "storage/Analyseprofil.h"

#include "platform/TextCodec.h"
#include "support/TestEnvironment.h"
#include "support/Testordner.h"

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
        SCOPED_TRACE(testing::Message() << "Fall " << (&f - &faelle[0]));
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
        SCOPED_TRACE(testing::Message() << "runde " << runde);
        QByteArray b(static_cast<int>(zufall() % 2000), '\0');
        for (auto& c : b)
            c = static_cast<char>(zufall());
        EXPECT_FALSE(analyseprofilAusBytes(b, QStringLiteral("z.xvk")).ok());
    }
    // Printable noise with commas and quotes: refused, or, by chance in the
    // right shape, loaded; never a crash.
    const char zeichen[] = "0123456789,\".-\r\nabc ";
    for (int runde = 0; runde < 300; ++runde) {
        SCOPED_TRACE(testing::Message() << "runde " << runde);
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

// ---- Every field by its place in the file ----------------------------------------

namespace {

// Every field of tests/fixtures/profil-felder.xvk with the member it belongs
// to, in file order (record, field). Texts and decimal numbers each hold a
// value no other field holds. The whole numbers cannot all differ (most are
// 0/1 switches): neighbouring ones differ, and the test that changes one
// whole number at a time shows which member each of them belongs to.
#define FELD(satz, feld, member, wert) v(satz, feld, #member, p.member, wert)
template <class P, class V> void fixtureFelder(P& p, V&& v) {
    FELD(1, 1, KundenName, QStringLiteral("Jörg Müller-Weiß"));
    FELD(1, 2, MonatIndex, 11);
    FELD(1, 3, JahrIndex, 19);
    FELD(1, 4, BruVer, QStringLiteral("4.250,04"));
    FELD(1, 5, FrZuschl, QStringLiteral("105,05"));
    FELD(1, 6, Freibetrag, QStringLiteral("106,06"));
    FELD(1, 7, Steuerklasse, -1);
    FELD(1, 8, Kinderfreibetraege, 6);
    FELD(1, 9, Kirchensteuer, 1);
    FELD(1, 10, Berufsstatus, 2);
    FELD(1, 11, PVZuschlag, 0);
    FELD(1, 12, KVSatzZehntel, 152);
    FELD(1, 13, VWLGesamtText, QStringLiteral("40,13"));
    FELD(1, 14, VWLAGText, QStringLiteral("26,14"));
    FELD(1, 15, AltBAVArt, 4);
    FELD(1, 16, BAValtges, QStringLiteral("116,16"));
    FELD(1, 17, BAValtAG, QStringLiteral("58,17"));
    FELD(1, 18, AGPauschal, 1);
    FELD(1, 19, GKVName, QStringLiteral("Krankenkasse Süd, Feld 19"));
    FELD(1, 20, Rechtskreis, 0);
    FELD(1, 21, Landnummer, 5);
    FELD(1, 22, Individuell, 1);
    FELD(1, 23, Immer, 0);
    FELD(1, 24, FreiBeitrag, QStringLiteral("424,24"));
    FELD(1, 25, Erstatt, QStringLiteral("225,25"));
    FELD(1, 26, FreiPflege, QStringLiteral("126,26"));
    FELD(1, 27, ErstPflege, QStringLiteral("27,27"));
    FELD(1, 28, VWLModulAktiv, 1);
    FELD(1, 29, UmwandlungAktiv, 0);
    FELD(1, 30, UmwandlungText, QStringLiteral("230,30"));
    FELD(1, 31, UmwandlungBrutto, 1);
    FELD(1, 32, AGZuschussProzent, 15.25);
    FELD(1, 33, AGZuschussFixText, QStringLiteral("33,33"));
    FELD(1, 34, AGZuschussAktiv, 0);
    FELD(1, 35, BAVWegNeu, 3);
    FELD(1, 36, AGZuschussBasis, 1);
    FELD(1, 37, VWLUebertragArt, 0);
    FELD(1, 38, GeldvorteilWert, 38.5f);
    FELD(1, 39, PauschKiStFest, 1);
    FELD(1, 40, FallRVAufstocken, 0);
    FELD(1, 41, FallPrivatKV, 1);
    FELD(1, 42, FallFaktor, 0.942);
    FELD(1, 43, FallPKPVBeitrag, 643.43);
    FELD(1, 44, Geburtsdatumtext, QStringLiteral("14.04.1984"));
    FELD(1, 45, Geschlecht, 0);
    FELD(1, 46, RenteMitIndex, 7);
    FELD(1, 47, KapitalZins, 4.75f);
    FELD(1, 48, RentenZins, 1.25f);
    FELD(1, 49, RentMinIndex, 12);
    FELD(1, 50, RenteSchaetzen, 0);
    FELD(1, 51, ProduktKapital, CCur(51051.51));
    FELD(1, 52, ProduktRenteMonat, CCur(252.52));
    FELD(1, 53, Ueberschussbeteiligung, CCur(0.53));

    FELD(2, 1, ProduktBezeichnung, QStringLiteral("Direktversicherung Tarif Plus"));
    FELD(2, 2, GrenzsteuerIndex, 10);
    FELD(2, 3, FallGleitzoneAlt, 1);
    FELD(2, 4, FallKVZusatz, 2.5f);
    FELD(2, 5, UnisexAn, 0);
    FELD(2, 6, UnisexMannProzent, 60);
    FELD(2, 7, FallPVKinder, QStringLiteral("3"));
    for (int i = 0; i < 22; ++i)
        v(2, 8 + i, "Reservetexte", p.Reservetexte[i], QStringLiteral("Reserve %1").arg(8 + i));
    FELD(2, 30, Kennwerte[0], QStringLiteral("27,47"));
    FELD(2, 31, Kennwerte[1], QStringLiteral("24,37"));
    FELD(2, 32, Kennwerte[2], QStringLiteral("1,1754"));
    FELD(2, 33, Kennwerte[3], QStringLiteral("32446"));
}
#undef FELD

std::string stelle(int satz, int feld, const char* name) {
    return "Satz " + std::to_string(satz) + " Feld " + std::to_string(feld) + " (" + name + ")";
}

template <class T, class W> void feldPruefen(const std::string& wo, const T& ist, const W& soll) {
    if constexpr (std::is_same_v<T, QString>)
        EXPECT_EQ(ist.toStdString(), QString(soll).toStdString()) << wo;
    else if constexpr (std::is_same_v<T, platform::Currency>)
        EXPECT_EQ(ist.raw(), soll.raw()) << wo;
    else
        EXPECT_EQ(ist, static_cast<T>(soll)) << wo;
}

// The profile the list above describes.
Analyseprofil fixtureProfil() {
    Analyseprofil p;
    fixtureFelder(p, [](int, int, const char*, auto& ziel, const auto& wert) {
        ziel = static_cast<std::decay_t<decltype(ziel)>>(wert);
    });
    return p;
}

// The fields of a file as written, record ends dropped (the file has no line
// end inside a text).
QList<QByteArray> felderDerDatei(const QByteArray& b) {
    QList<QByteArray> felder{QByteArray()};
    bool inText = false;
    for (const char c : b) {
        if (c == '"') inText = !inText;
        if (!inText && (c == ',' || c == '\n'))
            felder.append(QByteArray());
        else if (inText || c != '\r')
            felder.last().append(c);
    }
    if (felder.last().isEmpty()) felder.removeLast(); // after the last line end
    return felder;
}

QByteArray dateiAusFeldern(const QList<QByteArray>& felder) {
    return felder.mid(0, ProfilFelderSatz1).join(',') + "\r\n" + felder.mid(ProfilFelderSatz1).join(',') +
           "\r\n";
}

QByteArray felderFixture() {
    return platform::readFileBytes(xvktest::fixture(QStringLiteral("profil-felder.xvk"))).value();
}

// Every field of a loaded profile against the list; the field at index
// `anders` (counted through both records) is to hold `wert` instead.
void profilPruefen(const Analyseprofil& p, int anders = -1, int wert = 0) {
    int nr = 0;
    fixtureFelder(p, [&](int satz, int feld, const char* name, const auto& ist, const auto& soll) {
        using T = std::decay_t<decltype(ist)>;
        const std::string wo = stelle(satz, feld, name);
        if (nr++ != anders)
            feldPruefen(wo, ist, soll);
        else if constexpr (std::is_same_v<T, std::int16_t>)
            EXPECT_EQ(ist, wert) << wo;
        else if constexpr (std::is_same_v<T, QString>)
            EXPECT_EQ(ist.toStdString(), std::to_string(wert)) << wo;
        else
            ADD_FAILURE() << wo << " holds no whole number";
    });
}

// Written bytes against the expected file, field by field with the member
// named, then whole (record ends and encoding).
void bytesPruefen(const QByteArray& geschrieben, const QByteArray& erwartet) {
    std::vector<std::string> namen;
    Analyseprofil p;
    fixtureFelder(p, [&](int satz, int feld, const char* name, auto&, const auto&) {
        namen.push_back(stelle(satz, feld, name));
    });
    const QList<QByteArray> ist = felderDerDatei(geschrieben), soll = felderDerDatei(erwartet);
    ASSERT_EQ(ist.size(), soll.size());
    for (int i = 0; i < soll.size(); ++i)
        EXPECT_EQ(ist[i].toStdString(), soll[i].toStdString()) << namen[std::size_t(i)];
    EXPECT_EQ(geschrieben.toStdString(), erwartet.toStdString());
}

} // namespace

// The list above walks both records once, in file order, as the file does.
TEST(AnalyseprofilFelder, ListCoversBothRecordsInFileOrder) {
    Analyseprofil p;
    std::vector<std::pair<int, int>> stellen;
    fixtureFelder(
        p, [&](int satz, int feld, const char*, auto&, const auto&) { stellen.emplace_back(satz, feld); });
    ASSERT_EQ(stellen.size(), std::size_t(ProfilFelderSatz1 + ProfilFelderSatz2));
    for (std::size_t i = 0; i < stellen.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "Stelle " << i);
        const int nr = int(i) + 1;
        EXPECT_EQ(stellen[i],
                  (nr <= ProfilFelderSatz1 ? std::pair(1, nr) : std::pair(2, nr - ProfilFelderSatz1)));
    }
    const QByteArray b = felderFixture();
    EXPECT_EQ(felderDerDatei(b).size(), ProfilFelderSatz1 + ProfilFelderSatz2);
    EXPECT_EQ(dateiAusFeldern(felderDerDatei(b)), b);
}

TEST(AnalyseprofilFelder, HandWrittenFileLoadsEveryField) {
    const auto e = analyseprofilLesen(xvktest::fixture(QStringLiteral("profil-felder.xvk")));
    ASSERT_TRUE(e.ok()) << e.meldung.toStdString();
    profilPruefen(*e.profil);
    EXPECT_TRUE(*e.profil == fixtureProfil());
}

TEST(AnalyseprofilFelder, WriterWritesTheHandWrittenFile) {
    const QString pfad = xvktest::testdatei(QStringLiteral("fall.xvk"));
    ASSERT_EQ(analyseprofilSchreiben(pfad, fixtureProfil()), QString());
    bytesPruefen(platform::readFileBytes(pfad).value(), felderFixture());
}

// Most whole-number fields are 0/1 switches and so share their values. Each
// is changed alone, in the file and in the profile: exactly the member named
// for its place changes on reading, and exactly its place on writing.
TEST(AnalyseprofilFelder, EachWholeNumberBelongsToItsOwnMember) {
    const QList<QByteArray> felder = felderDerDatei(felderFixture());
    ASSERT_EQ(felder.size(), ProfilFelderSatz1 + ProfilFelderSatz2);
    int geaenderte = 0;
    for (int k = 0; k < felder.size(); ++k) {
        bool ganz = false;
        const int wert = felder[k].toInt(&ganz);
        if (!ganz) continue; // texts and decimals hold values of their own
        ++geaenderte;
        // A neighbour in every range: -1 becomes 0, 0 becomes 1, else one less.
        const int anders = wert <= 0 ? wert + 1 : wert - 1;
        QList<QByteArray> geaendert = felder;
        geaendert[k] = QByteArray::number(anders);
        const QByteArray datei = dateiAusFeldern(geaendert);
        SCOPED_TRACE("field " + std::to_string(k + 1) + " of both records: " + std::to_string(wert) + " -> " +
                     std::to_string(anders));

        const auto e = analyseprofilAusBytes(datei, QStringLiteral("fall.xvk"));
        ASSERT_TRUE(e.ok()) << e.meldung.toStdString();
        profilPruefen(*e.profil, k, anders);
        bytesPruefen(analyseprofilBytes(*e.profil), datei);
    }
    EXPECT_GT(geaenderte, 30);
}
