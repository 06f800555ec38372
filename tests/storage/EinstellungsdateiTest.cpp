/*
 * Checks the settings file, the set-up at the first start and the fine-print files against real
 * files in temporary folders. The settings tests write a few lines, read them back through the key
 * constants in ini:: and compare the raw bytes on disk where the format matters. Both fixtures
 * reset the process-wide rules::grundwerte(), because a default-constructed Einstellungsdatei
 * takes its path from there and the first start writes its folders into it. The first-start tests
 * run einstellungenVorbereiten on an empty or damaged user folder, in forked children where a step
 * is killed, several starts compete or a read could block. What a finished first start must leave
 * behind is stated once, in eingerichtet, and the tests share it.
 */
#include "storage/Einstellungsdatei.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/ProfileFile.h"
#include "platform/TextCodec.h"
#include "rules/Grundwerte.h"
#include "support/Ordnerbeobachter.h"
#include "support/ScriptedDialogs.h"
#include "support/Sonderdateien.h"
#include "support/TestEnvironment.h"
#include "support/Zeitgrenze.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

using namespace storage;

namespace {

// The folder with the delivered files, found from the fixture folder. cleanPath folds the two ".."
// parts, so the result can be compared as text with the folder that the tested code stores in
// grundwerte().
QString datenVerzeichnis() {
    return QDir::cleanPath(xvktest::fixture(QStringLiteral("../../data")));
}

// A file that cannot be read gives the same empty array as an empty file. A comparison of two
// results therefore needs its own check for emptiness if a missing file must not pass as equal.
QByteArray dateiInhalt(const QString& pfad) {
    return platform::readFileBytes(pfad).value_or(QByteArray());
}

// Every test gets its own settings file in a fresh folder.
class Einstellungen : public ::testing::Test {
protected:
    // The reset comes before the path is set, since it replaces the whole structure and would wipe
    // out IniDatei again. No file is created here; a test that wants one calls zeilen first.
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        rules::grundwerte() = rules::Grundwerte{};
        rules::grundwerte().IniDatei = tmp.filePath(QStringLiteral("bruvanta.ini"));
    }
    void TearDown() override { rules::grundwerte() = rules::Grundwerte{}; }
    // Replaces the whole settings file with these lines. The ASSERT leaves this helper alone and
    // not the calling test, so after a failed write the test runs on and its own checks fail as
    // well.
    void zeilen(const QStringList& z) { ASSERT_TRUE(platform::writeLines(ini.pfad(), z)); }

    // ini is constructed before SetUp has run, so it cannot hold the final path; it has to look up
    // grundwerte().IniDatei when it is used.
    QTemporaryDir tmp;
    Einstellungsdatei ini;
};

} // namespace

TEST_F(Einstellungen, LeereDateiGibtDieVorgaben) {
    // The file exists but has no section at all, so each value below comes from the key's own row.
    zeilen({});
    EXPECT_FLOAT_EQ(ini.dezimal(ini::BAVRenteProz), 2.25f);
    EXPECT_FLOAT_EQ(ini.dezimal(ini::BAVprozente), 3.0f);
    EXPECT_EQ(ini.ganzzahl(ini::Klein), 6);
    EXPECT_EQ(ini.ganzzahl(ini::VorgabeMin), 4);
    EXPECT_EQ(ini.lang(ini::Hintfarbe), 0x808000);
    EXPECT_EQ(ini.ganzzahl(ini::Logomax), 36);
    EXPECT_EQ(ini.ganzzahl(ini::Grafiktyp), 3);
    EXPECT_EQ(ini.ganzzahl(ini::UniSexMann), 50);
    EXPECT_EQ(ini.ganzzahl(ini::LAZ), 9);
    // The same stored entry can have two keys with different defaults. With the entry missing,
    // WechselErststart answers 99, which the first start takes as "not done yet", while Wechsel
    // answers -1, the value that the finished first start stores. WarnenOrt with 99 and Warnen
    // with 0 form a second such pair.
    EXPECT_EQ(ini.ganzzahl(ini::WechselErststart), 99);
    EXPECT_EQ(ini.ganzzahl(ini::Wechsel), -1);
    EXPECT_EQ(ini.ganzzahl(ini::WarnenOrt), 99);
    EXPECT_EQ(ini.ganzzahl(ini::Warnen), 0);
    EXPECT_FLOAT_EQ(ini.dezimal(ini::BGGrenze), 144000.f);
    EXPECT_EQ(ini.text(ini::Logo), QString());
    EXPECT_EQ(ini.text(ini::Fusszeile), QStringLiteral("Wahr"));
    // Keys whose default is computed take it from the caller.
    EXPECT_EQ(ini.text(ini::Werteordner, QStringLiteral("/daten")), QStringLiteral("/daten"));
}

TEST_F(Einstellungen, DieBeidenLeserHabenEigeneVorgaben) {
    // The section is there and holds a neighbouring key, so it is the missing key and not a
    // missing section that brings out the defaults.
    zeilen({QStringLiteral("[Starteinstellungen]"), QStringLiteral("Neuland=1")});
    // "Land" missing: the input window takes 3, the net-pay window 6.
    EXPECT_EQ(ini.ganzzahl(ini::LandVerdienst), 3);
    EXPECT_EQ(ini.text(ini::IniLeseliste[4]), QStringLiteral("6"));
    // Present in the file, so the stored 1 is returned and no default comes in.
    EXPECT_EQ(ini.ganzzahl(ini::NeulandVerdienst), 1);
    // "KVB" missing: the next-period reader 14,6, the net-pay window's loader 0,9.
    EXPECT_FLOAT_EQ(ini.dezimal(ini::FolgenderZeitraum[ini::KVB]), 14.6f);
    EXPECT_EQ(ini.text(ini::FolgenderZeitraumLohn[ini::KVB]), QStringLiteral("0,9"));
    // Colour 3 of the own scheme.
    EXPECT_EQ(ini.lang(ini::Farbe[3]), 0x8000);
    EXPECT_EQ(ini.lang(ini::Farbe[0]), 0x80FFFF);
}

// A key's buffer counts one place for the end mark, as in the Windows profile calls, so a buffer
// of n keeps n - 1 characters. The long text of 200 characters is cut to 129 on reading.
TEST_F(Einstellungen, WerteWerdenAufDenPufferGekuerzt) {
    const QString lang(200, QLatin1Char('x'));
    zeilen({QStringLiteral("[XVK]"), QStringLiteral("Firmenangabe=") + lang,
            QStringLiteral("BAVRenteProz=12,345"), QStringLiteral("Grafik=12")});
    EXPECT_EQ(ini.text(ini::Firmenangabe), lang.left(129));
    // The cut is made in the text, before the number is formed: "12,345" keeps its first five
    // characters and becomes 12,34. It is not rounded.
    EXPECT_EQ(ini.text(ini::BAVRenteProz), QStringLiteral("12,34"));
    EXPECT_FLOAT_EQ(ini.dezimal(ini::BAVRenteProz), 12.34f);
    EXPECT_EQ(ini.ganzzahl(ini::Grafik), 1); // buffer 2 keeps one character
}

TEST_F(Einstellungen, LeereWerteUndNichtZahlen) {
    // Three cases are mixed here: a key with nothing after the equals sign, a key with letters
    // where a number belongs, and empty keys whose row turns emptiness into "0".
    zeilen({QStringLiteral("[XVK]"), QStringLiteral("Logomax="), QStringLiteral("Klein=abc"),
            QStringLiteral("[Starteinstellungen]"), QStringLiteral("Land="), QStringLiteral("Sonder="),
            QStringLiteral("[folgender Zeitraum]"), QStringLiteral("KVB=")});
    // An empty value is no default, and no number either.
    EXPECT_EQ(ini.text(ini::Logomax), QString());
    // The empty text is handed to the number conversion and fails there. Callers that must go on
    // despite a damaged file have to catch this, as eingerichtet does with skipOnError.
    EXPECT_THROW(ini.ganzzahl(ini::Logomax), platform::RuntimeError);
    EXPECT_THROW(ini.ganzzahl(ini::Klein), platform::RuntimeError);
    // Where the row says so, empty becomes "0".
    EXPECT_EQ(ini.ganzzahl(ini::LandVerdienst), 0);
    EXPECT_EQ(ini.text(ini::IniLeseliste[9]), QStringLiteral("0"));
    EXPECT_FLOAT_EQ(ini.dezimal(ini::FolgenderZeitraum[ini::KVB]), 0.f);
}

// Halves go to the even neighbour, as with CInt in Visual Basic: 1,5 becomes 2, but 2,5 also
// becomes 2, and -0,5 becomes 0. Ordinary rounding away from zero would give 3 and -1 for the last
// two.
TEST_F(Einstellungen, GanzzahlenRundenHalbeZurGeradenZahl) {
    zeilen({QStringLiteral("[XVK]"), QStringLiteral("GSGF=1,5"), QStringLiteral("Klein=2,5"),
            QStringLiteral("Ordnerspeichern=-0,5")});
    EXPECT_EQ(ini.ganzzahl(ini::GSGF), 2);
    EXPECT_EQ(ini.ganzzahl(ini::Klein), 2);
    EXPECT_EQ(ini.ganzzahl(ini::Ordnerspeichern), 0);
}

TEST_F(Einstellungen, ArbeitgeberanteilBehaeltSeineNachkommastellen) {
    // No file exists yet, so this write also creates it. The value must reach the file with a
    // decimal comma, because the reader takes the comma and not the point as the decimal sign.
    ASSERT_TRUE(ini.schreibenDezimal(ini::AGanteilfix, 1.5f));
    EXPECT_EQ(ini.text(ini::AGanteilfix), QStringLiteral("1,5"));
    EXPECT_FLOAT_EQ(ini.dezimal(ini::AGanteilfix), 1.5f);
}

// The repair replaces the first point by a comma and leaves later ones: "1.1.1" becomes "1,1.1",
// not "1,1,1". It does not check for a number, so a lone point becomes a comma and letters pass
// through unchanged.
TEST_F(Einstellungen, DezimalzeichenReparatur) {
    struct Fall {
        const char* gelesen;
        const char* erwartet;
    } faelle[] = {{"1.1", "1,1"}, {"1.1.1", "1,1.1"}, {"1,1", "1,1"}, {"", ""}, {"abc", "abc"}, {".", ","}};
    for (const auto& f : faelle)
        EXPECT_EQ(dezimalzeichenReparieren(QString::fromUtf8(f.gelesen)), QString::fromUtf8(f.erwartet))
            << f.gelesen;

    // The same repair seen through the readers. Whether it is applied depends on the key and not
    // on the look of the value, so each entry here has a point, and the expected results differ.
    zeilen({QStringLiteral("[Krankenkassenbeiträge]"), QStringLiteral("Beitrag1=1.1"),
            QStringLiteral("Beitrag2=1.1.1"), QStringLiteral("Kasse1=AOK 1.0"),
            QStringLiteral("[Arbeitgeber]"), QStringLiteral("U1=."), QStringLiteral("U2=2.5"),
            QStringLiteral("[Kammerbeitrag]"), QStringLiteral("Prozent=0.2")});
    EXPECT_EQ(ini.text(ini::Beitrag[0]), QStringLiteral("1,1"));
    EXPECT_EQ(ini.text(ini::Beitrag[1]), QStringLiteral("1,1.1"));
    EXPECT_EQ(ini.text(ini::Kasse[0]), QStringLiteral("AOK 1.0")); // names are not repaired
    // The levy values are repaired only from two characters on.
    EXPECT_EQ(ini.text(ini::U1), QStringLiteral("."));
    EXPECT_EQ(ini.text(ini::U2), QStringLiteral("2,5"));
    // KammerbeitragLohn and Kammerbeitrag read the same stored "0.2". The first gives it repaired
    // and the second as it stands, so the two must not be exchanged for one another.
    EXPECT_EQ(ini.text(ini::KammerbeitragLohn[0]), QStringLiteral("0,2"));
    // The next-period reader does not repair: "0.2" is no decimal in German.
    EXPECT_EQ(ini.text(ini::Kammerbeitrag[0]), QStringLiteral("0.2"));
}

TEST_F(Einstellungen, ZahltexteWieDieDateiSieFuehrt) {
    struct Fall {
        float wert;
        const char* text;
    } faelle[] = {{1.1f, "1,1"},          {2.25f, "2,25"}, {3.f, "3"},     {-0.5f, "-0,5"},
                  {1234567.f, "1234567"}, {0.15f, "0,15"}, {14.6f, "14,6"}};
    for (const auto& f : faelle)
        EXPECT_EQ(platform::str(f.wert), QString::fromUtf8(f.text)) << f.wert;
    // Whole numbers get no padding, and the minus sign stands directly before the digits.
    EXPECT_EQ(zahlText(-1), QStringLiteral("-1"));
    // This is 0x808000 in decimal, the default of Hintfarbe: 128 * 65536 + 128 * 256 = 8421376.
    // Colours are written to the file in this form, without a hexadecimal prefix.
    EXPECT_EQ(zahlText(8421376), QStringLiteral("8421376"));
}

TEST_F(Einstellungen, SchreibenLegtAbschnittUndSchluesselAnUndBehaeltDenRest) {
    // A comment line, a section and one key: enough to see that a write changes an entry in place
    // and leaves the lines around it alone.
    zeilen({QStringLiteral("; Kommentar"), QStringLiteral("[XVK]"), QStringLiteral("Klein=7")});
    ASSERT_TRUE(ini.schreibenZahl(ini::Klein, 9));
    // Switches are stored as numbers, false as 0 and true as -1, which is why the two reads below
    // expect those values. Code that tests a switch for 1 would miss a stored true.
    ASSERT_TRUE(ini.schreibenSchalter(ini::Torte, false));
    ASSERT_TRUE(ini.schreibenSchalter(ini::AG, true));
    ASSERT_TRUE(ini.schreibenText(ini::Ueberschrift, QStringLiteral("Überblick für Frau Köhler")));
    EXPECT_EQ(ini.ganzzahl(ini::Klein), 9);
    EXPECT_EQ(ini.ganzzahl(ini::Torte), 0);
    EXPECT_EQ(ini.ganzzahl(ini::AG), -1);
    EXPECT_EQ(ini.text(ini::Ueberschrift), QStringLiteral("Überblick für Frau Köhler"));
    // The raw bytes are checked as well, because reading back through the same class would hide a
    // wrong line ending or encoding. The expected literals are split after \xdc and \xfc, since a
    // hexadecimal escape takes in all hex digits that follow and the "b" of the next word would
    // become part of it.
    const QByteArray roh = dateiInhalt(ini.pfad());
    EXPECT_TRUE(roh.startsWith("; Kommentar\r\n[XVK]\r\nKlein=9\r\n")) << roh.constData();
    // Windows-1252: one byte per umlaut.
    EXPECT_TRUE(roh.contains("\xdc"
                             "berschrift=\xdc"
                             "berblick f\xfc"
                             "r Frau K\xf6hler\r\n"));
}

TEST_F(Einstellungen, OhneDateiGeltenDieVorgabenUndSchreibenLegtSieAn) {
    // SetUp only names the file, so this confirms the starting point before reads and a write are
    // tried without it.
    EXPECT_FALSE(QFile::exists(ini.pfad()));
    EXPECT_EQ(ini.ganzzahl(ini::Mass), 1);
    ASSERT_TRUE(ini.schreibenZahl(ini::Mass, 2));
    EXPECT_EQ(ini.ganzzahl(ini::Mass), 2);
}

// ---- Collected writes -----------------------------------------------------------

// While the collection lives the file stays as it is and reads see the kept
// values with the key's own rules; then one replacement holds them all.
TEST_F(Einstellungen, SchreibsammlungSchreibtAllesInEinemZug) {
    // Klein will change, and Mass will be written with the value it already has. Both entries
    // exist, so the final content shows that old lines keep their place.
    zeilen({QStringLiteral("[XVK]"), QStringLiteral("Klein=7"), QStringLiteral("[Check1]"),
            QStringLiteral("Mass=1")});
    const QByteArray vorher = dateiInhalt(ini.pfad());
    // The watcher has to start after zeilen, or the creation of the file would count too. Its
    // counts run on for its whole life, so later expectations are totals and not the number since
    // the last check.
    xvktest::Ordnerbeobachter beobachter(tmp.path());
    ASSERT_TRUE(beobachter.gueltig());
    // Longer than the key's buffer on purpose. Reading returns 255 characters, inside the
    // collection as well as later, while the file receives all 300.
    const QString lang(300, QLatin1Char('x'));
    {
        // Without an argument the collection is for the file named in grundwerte(), the same one
        // that ini uses. Leaving this block destroys it, and that is when the kept values are
        // written.
        Schreibsammlung sammlung;
        ASSERT_TRUE(ini.schreibenZahl(ini::Klein, 9));
        ASSERT_TRUE(ini.schreibenText(ini::Ueberschrift, lang));
        ASSERT_TRUE(ini.schreibenZahl(ini::Mass, 1)); // as stored
        ASSERT_TRUE(ini.schreibenText(ini::BAVRenteProz, QStringLiteral("2,5")));
        EXPECT_EQ(ini.ganzzahl(ini::Klein), 9);
        EXPECT_EQ(ini.text(ini::Ueberschrift), lang.left(255));
        EXPECT_FLOAT_EQ(ini.dezimal(ini::BAVRenteProz), 2.5f);
        // A kept value counts as present before it is in the file. Logo was neither stored nor
        // written, so it stays absent.
        EXPECT_TRUE(ini.vorhanden(ini::Ueberschrift));
        EXPECT_FALSE(ini.vorhanden(ini::Logo));
        EXPECT_EQ(dateiInhalt(ini.pfad()), vorher);
        EXPECT_EQ(beobachter.ersetzt(QStringLiteral("bruvanta.ini")), 0);
        // The lock is not taken while values are being gathered, so a long-lived collection does
        // not hold up another process that wants to write.
        EXPECT_EQ(beobachter.angelegt(QStringLiteral("bruvanta.ini.lock")), 0);
    }
    // Four writes, one replacement and one lock. Writing them singly would replace the file once
    // for each changed value and let a reader see a half-updated set.
    EXPECT_EQ(beobachter.ersetzt(QStringLiteral("bruvanta.ini")), 1);
    EXPECT_EQ(beobachter.angelegt(QStringLiteral("bruvanta.ini.lock")), 1);
    // New keys go to the end of their own section in the order they were written, ahead of
    // [Check1]. Klein and Mass stay where they were.
    EXPECT_EQ(dateiInhalt(ini.pfad()), "[XVK]\r\nKlein=9\r\n\xdc"
                                       "berschrift=" +
                                           lang.toLatin1() +
                                           "\r\nBAVRenteProz=2,5\r\n[Check1]\r\nMass=1\r\n");
    // Afterwards every write goes to the file at once again.
    ASSERT_TRUE(ini.schreibenZahl(ini::Mass, 2));
    // The total is now two: one for the collection and one for this single write.
    EXPECT_EQ(beobachter.ersetzt(QStringLiteral("bruvanta.ini")), 2);
}

// An inner collection hands its values to the outer one; values the file
// holds already, and writes to another file, go their own ways.
TEST_F(Einstellungen, SchreibsammlungenIneinander) {
    zeilen({QStringLiteral("[XVK]"), QStringLiteral("Klein=7")});
    // Lies in the same folder, so the one watcher sees both files, but no collection is opened for
    // it.
    const Einstellungsdatei andere(tmp.filePath(QStringLiteral("andere.ini")));
    xvktest::Ordnerbeobachter beobachter(tmp.path());
    ASSERT_TRUE(beobachter.gueltig());
    // Opened before the inner block and closed by hand further down, so that its return value can
    // be checked.
    Schreibsammlung aussen;
    {
        Schreibsammlung innen(ini);
        ASSERT_TRUE(ini.schreibenZahl(ini::Klein, 8));
        ASSERT_TRUE(andere.schreibenZahl(ini::Klein, 5));
        // Reports success although nothing has reached the disk: the inner values have passed to
        // the outer collection. True here means "taken over", and a failed write would first show
        // when the outer one is closed.
        EXPECT_TRUE(innen.abschliessen());
    }
    EXPECT_EQ(beobachter.ersetzt(QStringLiteral("bruvanta.ini")), 0);
    // andere has no collection of its own, so its write went straight to the disk while two
    // collections for the other file were alive.
    EXPECT_EQ(beobachter.ersetzt(QStringLiteral("andere.ini")), 1);
    // The inner collection is gone and the file still says 7, so this 8 comes from what the outer
    // one took over.
    EXPECT_EQ(ini.ganzzahl(ini::Klein), 8);
    ASSERT_TRUE(ini.schreibenZahl(ini::Klein, 7)); // back to the stored value
    // Klein went from 7 to 8 and back to 7, so nothing differs from the stored file in the end.
    // The closing then neither replaces the file nor creates a lock file.
    EXPECT_TRUE(aussen.abschliessen());
    EXPECT_EQ(beobachter.ersetzt(QStringLiteral("bruvanta.ini")), 0);
    EXPECT_EQ(beobachter.angelegt(QStringLiteral("bruvanta.ini.lock")), 0);
    EXPECT_EQ(ini.ganzzahl(ini::Klein), 7);
}

// A collection that cannot be written is reported as a single write is:
// once to the user, or into the caller's own collection of failures.
TEST_F(Einstellungen, SchreibsammlungMeldetFehlerWieEinzelneSchreibvorgaenge) {
    // The folder "fehlt" is not created, so neither the settings file nor its lock can be made
    // there. Reads would still work, with the defaults.
    const Einstellungsdatei fehlt(tmp.filePath(QStringLiteral("fehlt/bruvanta.ini")));
    {
        xvktest::ScriptedDialogs dialoge;
        // Queues the answer for the message that is expected; it must be in place before the
        // collection is closed.
        dialoge.answer(platform::vbOK);
        Schreibsammlung sammlung(fehlt);
        // The two writes return true because the values are merely kept. The failure belongs to
        // abschliessen, so a caller that looks at the single results alone would not notice it.
        ASSERT_TRUE(fehlt.schreibenZahl(ini::Klein, 9));
        ASSERT_TRUE(fehlt.schreibenZahl(ini::Mass, 2));
        EXPECT_FALSE(sammlung.abschliessen());
        const auto meldungen = dialoge.messages();
        // Two values were lost but one message appears, since the file is written in one go.
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_TRUE(meldungen[0].text.startsWith(
            QStringLiteral("Die Einstellungsdatei „%1“ kann nicht gespeichert werden!").arg(fehlt.pfad())))
            << meldungen[0].text.toStdString();
    }
    {
        xvktest::ScriptedDialogs dialoge;
        // While this object lives, write failures are recorded in it instead of being shown. No
        // answer is queued for a dialog in this block, and none may appear.
        Einstellungsschreibfehler fehler;
        Schreibsammlung sammlung(fehlt);
        ASSERT_TRUE(fehlt.schreibenZahl(ini::Klein, 9));
        EXPECT_FALSE(sammlung.abschliessen());
        EXPECT_TRUE(fehler.fehlgeschlagen());
        EXPECT_TRUE(dialoge.messages().empty());
    }
}

// The list is kept by hand: a new single key has to be added here to be checked. Tables are taken
// in whole further down, so their new rows are covered without a change.
TEST(Einstellungsdatei, JederSchluesselHatNameUndPuffer) {
    std::vector<Schluessel> alle = {ini::WechselErststart,
                                    ini::Wechsel,
                                    ini::WarnenOrt,
                                    ini::Warnen,
                                    ini::Zeichen,
                                    ini::AG,
                                    ini::LAZ,
                                    ini::MUS,
                                    ini::Hintergrund,
                                    ini::Kleinspezial,
                                    ini::BAVprozente,
                                    ini::BAVRenteProz,
                                    ini::Firmenangabe,
                                    ini::Klein,
                                    ini::VorgabeMin,
                                    ini::AGanteilfix,
                                    ini::GSGF,
                                    ini::Vordergrund,
                                    ini::FarbZeigen,
                                    ini::Hintfarbe,
                                    ini::Werteordner,
                                    ini::Ueberschrift,
                                    ini::Logomax,
                                    ini::Logodruck,
                                    ini::Logozeig,
                                    ini::Ausgleich,
                                    ini::Ordnerspeichern,
                                    ini::Logo,
                                    ini::Grafik,
                                    ini::Grafikformat,
                                    ini::Grafiktyp,
                                    ini::UniSexMann,
                                    ini::UniSexModell,
                                    ini::Fenstergross,
                                    ini::Mass,
                                    ini::NeulandVerdienst,
                                    ini::LandVerdienst,
                                    ini::Freibetr,
                                    ini::Form,
                                    ini::Druckermerken,
                                    ini::Drucker,
                                    ini::Torte,
                                    ini::Insolvenzumlage,
                                    ini::KVZusatzB,
                                    ini::ProgrammGross,
                                    ini::Zuschuss,
                                    ini::GKV,
                                    ini::Folgejahr,
                                    ini::VWLweg,
                                    ini::Wahl,
                                    ini::Auswahl,
                                    ini::RandOben,
                                    ini::RandLinks,
                                    ini::Fontsize,
                                    ini::Fusszeile,
                                    ini::Anfangstext,
                                    ini::RandEuro,
                                    ini::U1,
                                    ini::U2,
                                    ini::BGG,
                                    ini::BGGrenze,
                                    ini::Pass,
                                    ini::OrdnerDaten,
                                    ini::OrdnerGrafiken};
    // In this braced list the arrays turn into plain pointers and lose their length, so the 8 has
    // to be given. The tables below keep their type, and std::end finds their length.
    for (const auto* feld : {ini::Kasse, ini::Beitrag})
        alle.insert(alle.end(), feld, feld + 8);
    alle.insert(alle.end(), std::begin(ini::IniLeseliste), std::end(ini::IniLeseliste));
    alle.insert(alle.end(), std::begin(ini::Farbe), std::end(ini::Farbe));
    alle.insert(alle.end(), std::begin(ini::FolgenderZeitraum), std::end(ini::FolgenderZeitraum));
    alle.insert(alle.end(), std::begin(ini::FolgenderZeitraumLohn), std::end(ini::FolgenderZeitraumLohn));
    alle.insert(alle.end(), std::begin(ini::Kammerbeitrag), std::end(ini::Kammerbeitrag));
    alle.insert(alle.end(), std::begin(ini::KammerbeitragLohn), std::end(ini::KammerbeitragLohn));
    alle.insert(alle.end(), std::begin(ini::Zeile), std::end(ini::Zeile));
    alle.insert(alle.end(), std::begin(ini::Datei), std::end(ini::Datei));
    for (const auto& s : alle) {
        // A buffer of n keeps n - 1 characters, so with 1 no value would ever be read.
        EXPECT_GT(s.puffer, 1) << s.abschnitt << "/" << s.name;
        // A built-in default never needs cutting.
        if (s.vorgabe) {
            // Compared in characters and not in UTF-8 bytes, because the cut is made on the
            // decoded text. A default of five characters needs a buffer of at least 6.
            EXPECT_LT(QString::fromUtf8(s.vorgabe).size(), s.puffer) << s.abschnitt << "/" << s.name;
        }
    }
}

// ---- First start -------------------------------------------------------------

namespace {
// Gives each test a user folder of its own by pointing XDG_CONFIG_HOME into a temporary folder, so
// the real settings of whoever runs the tests are not touched. The delivered files are read from
// the data folder.
class Erststart : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        rules::grundwerte() = rules::Grundwerte{};
        altesXdg = qgetenv("XDG_CONFIG_HOME");
        // The config folder itself is not created. The first start has to make it, together with
        // the program's folder inside.
        qputenv("XDG_CONFIG_HOME", tmp.filePath(QStringLiteral("config")).toLocal8Bit());
        programm = datenVerzeichnis();
    }
    void TearDown() override {
        // A variable that was unset before comes back as an empty one, which the XDG rules treat
        // alike.
        qputenv("XDG_CONFIG_HOME", altesXdg);
        rules::grundwerte() = rules::Grundwerte{};
    }
    QString benutzer() const { return tmp.filePath(QStringLiteral("config/Bruvanta")); }
    QString benutzerIni() const { return benutzer() + QStringLiteral("/bruvanta.ini"); }

    QTemporaryDir tmp;
    QByteArray altesXdg;
    QString programm;
};
} // namespace

TEST_F(Erststart, FrischerOrdnerWirdGenauEinmalEingerichtet) {
    // Confirms that the redirection works before anything is written. If it failed, the tests
    // would set up the real user folder.
    EXPECT_EQ(benutzerEinstellungsordner(), benutzer());
    const auto erst = einstellungenVorbereiten(benutzerEinstellungsordner(), programm);
    EXPECT_TRUE(erst.ersterStart);
    EXPECT_TRUE(erst.iniKopiert);
    EXPECT_TRUE(erst.klein2Kopiert);
    EXPECT_TRUE(QDir(benutzer() + QStringLiteral("/Daten")).exists());
    EXPECT_EQ(dateiInhalt(benutzer() + QStringLiteral("/Daten/klein2.txt")),
              dateiInhalt(programm + QStringLiteral("/klein2.txt")));

    const Einstellungsdatei datei(benutzerIni());
    // The delivered file has no Werteordner, so this value was added for this user during the
    // set-up.
    EXPECT_EQ(datei.text(ini::Werteordner, QString()), benutzer() + QStringLiteral("/Daten"));
    EXPECT_NE(datei.ganzzahl(ini::WechselErststart), 99);
    // The start also leaves its results in grundwerte(), where the rest of the program looks for
    // the folders and the settings file.
    EXPECT_EQ(rules::grundwerte().Einstellungsordner, benutzer());
    EXPECT_EQ(rules::grundwerte().IniDatei, benutzerIni());
    EXPECT_EQ(rules::grundwerte().Datenordner, benutzer() + QStringLiteral("/Daten"));

    // The user changes settings and fine print; the next start keeps them.
    ASSERT_TRUE(datei.schreibenZahl(ini::Klein, 9));
    ASSERT_TRUE(
        kleintextSchreiben(benutzer() + QStringLiteral("/Daten/klein2.txt"), QStringLiteral("eigener Text")));
    // Called without folders this time, so it has to arrive at the same user folder through the
    // environment. A wrong one would look fresh and report a first start again.
    const auto zweit = einstellungenVorbereiten();
    EXPECT_FALSE(zweit.ersterStart);
    EXPECT_FALSE(zweit.iniKopiert);
    EXPECT_EQ(datei.ganzzahl(ini::Klein), 9);
    EXPECT_EQ(kleintextLesen(benutzer() + QStringLiteral("/Daten/klein2.txt")),
              QStringLiteral("eigener Text"));
}

TEST_F(Erststart, VorhandeneDateiOhneSchluesselBehaeltIhreEinstellungen) {
    ASSERT_TRUE(QDir().mkpath(benutzer()));
    // The file exists but has neither of the marks, as if it came from elsewhere. Its Werteordner
    // points outside the user folder, to show that a value already set wins.
    ASSERT_TRUE(platform::writeLines(benutzerIni(), {QStringLiteral("[XVK]"), QStringLiteral("Klein=9"),
                                                     QStringLiteral("Werteordner=/eigene/Profile")}));
    const auto e = einstellungenVorbereiten(benutzer(), programm);
    // The two results are independent: it is a first start because the mark is missing, yet
    // nothing is copied because a file is there.
    EXPECT_TRUE(e.ersterStart);
    EXPECT_FALSE(e.iniKopiert);
    const Einstellungsdatei datei(benutzerIni());
    EXPECT_EQ(datei.ganzzahl(ini::Klein), 9);
    EXPECT_EQ(datei.text(ini::Werteordner, QString()), QStringLiteral("/eigene/Profile"));
    EXPECT_EQ(datei.ganzzahl(ini::Wechsel), -1);
    // WarnenOrt would give 99 for a missing entry, so 0 shows that the start added it to the
    // existing file.
    EXPECT_EQ(datei.ganzzahl(ini::WarnenOrt), 0);
    // A further start is no first start any more, which shows that the mark was added as well.
    EXPECT_FALSE(einstellungenVorbereiten(benutzer(), programm).ersterStart);
}

TEST_F(Erststart, OhneMitgelieferteDateiLaeuftDerSchrittTrotzdemNurEinmal) {
    // An empty program folder, so there is neither a settings file nor fine print to copy. The
    // keys of the first start are still written, and that creates the file with its mark.
    const QString leer = tmp.filePath(QStringLiteral("programm"));
    ASSERT_TRUE(QDir().mkpath(leer));
    const auto e = einstellungenVorbereiten(benutzer(), leer);
    EXPECT_TRUE(e.ersterStart);
    EXPECT_FALSE(e.iniKopiert);
    EXPECT_FALSE(e.klein2Kopiert);
    EXPECT_TRUE(QFile::exists(benutzerIni()));
    EXPECT_FALSE(einstellungenVorbereiten(benutzer(), leer).ersterStart);
}

namespace {
// What a finished first start leaves in the user's folder.
::testing::AssertionResult eingerichtet(const QString& benutzer, const QString& programm) {
    const Einstellungsdatei datei(benutzer + QStringLiteral("/bruvanta.ini"));
    // Begins with the value for "not done". If the entry is not a number, the read throws,
    // skipOnError swallows it and the 99 remains, so a damaged mark counts as an unfinished start.
    std::int16_t wechsel = 99;
    platform::skipOnError([&] { wechsel = datei.ganzzahl(ini::WechselErststart); });
    if (wechsel != -1) return ::testing::AssertionFailure() << "Wechsel=" << wechsel;
    if (datei.text(ini::Werteordner, QString()) != benutzer + QStringLiteral("/Daten"))
        return ::testing::AssertionFailure() << "no Werteordner";
    if (!datei.vorhanden(ini::WarnenOrt)) return ::testing::AssertionFailure() << "no Warnen";
    // A key of the delivered file that differs from its default.
    if (datei.text(ini::LandVerdienst) !=
        Einstellungsdatei(programm + QStringLiteral("/bruvanta.ini")).text(ini::LandVerdienst))
        return ::testing::AssertionFailure() << "not the delivered file";
    // The check for emptiness is needed because a missing file also reads as empty: if both files
    // were missing, the comparison alone would find them equal.
    const QByteArray klein2 = dateiInhalt(benutzer + QStringLiteral("/Daten/klein2.txt"));
    if (klein2.isEmpty() || klein2 != dateiInhalt(programm + QStringLiteral("/klein2.txt")))
        return ::testing::AssertionFailure() << "klein2.txt missing or torn";
    return ::testing::AssertionSuccess();
}
} // namespace

// The first start killed after any of its steps: the user's folder holds
// the mark that the first start is done only with everything else in place,
// and the next start completes what is missing. Each step runs, and is
// killed, in a child of its own.
TEST_F(Erststart, AbgebrochenerErststartWirdVomNaechstenVollendet) {
    // A first run without interruption collects the step names, so the loop below follows by
    // itself when a step is added or removed.
    std::vector<std::string> schritte;
    {
        QTemporaryDir ordner;
        einstellungenVorbereiten(ordner.filePath(QStringLiteral("Bruvanta")), programm,
                                 [&](const char* schritt) { schritte.emplace_back(schritt); });
        ASSERT_TRUE(eingerichtet(ordner.filePath(QStringLiteral("Bruvanta")), programm));
    }
    ASSERT_FALSE(schritte.empty());
    // The step that puts the settings file in place has to be the last, since that file carries
    // the mark. Anything done after it would be lost if the start were killed in between.
    EXPECT_EQ(schritte.back(), "bruvanta.ini");
    for (std::size_t k = 0; k < schritte.size(); ++k) {
        SCOPED_TRACE("killed after " + schritte[k]);
        QTemporaryDir ordner;
        const QString b = ordner.filePath(QStringLiteral("Bruvanta"));
        const int r = xvktest::imKindMitZeitgrenze(
            [&] {
                // Counts the steps already finished. With k = 0 the child dies in the first
                // report, with k = 1 in the second, each time after the step has been done.
                std::size_t n = 0;
                einstellungenVorbereiten(b, programm, [&](const char*) {
                    if (n++ == k) ::raise(SIGKILL);
                });
                return 0;
            },
            20000);
        // The helper reports death by a signal as 128 plus its number. A child that never reached
        // step k would return 0 and stop the test here.
        ASSERT_EQ(r, 128 + SIGKILL);
        const Einstellungsdatei datei(b + QStringLiteral("/bruvanta.ini"));
        std::int16_t wechsel = 99;
        platform::skipOnError([&] { wechsel = datei.ganzzahl(ini::WechselErststart); });
        // A mark in the file is allowed only if all the rest is complete. Without one the folder
        // may be in any state, and the next start has to finish it.
        if (wechsel != 99) {
            EXPECT_TRUE(eingerichtet(b, programm)) << "the mark came before the rest";
        }

        const auto e = einstellungenVorbereiten(b, programm);
        // The repaired start counts as a first start exactly when the mark was missing after the
        // kill.
        EXPECT_EQ(e.ersterStart, wechsel == 99);
        EXPECT_TRUE(eingerichtet(b, programm));
        EXPECT_FALSE(einstellungenVorbereiten(b, programm).ersterStart);
        // Hidden files are listed too, because the working copy begins with a dot. The folder
        // Daten does not appear, as only files are asked for.
        EXPECT_EQ(QDir(b).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("bruvanta.ini")});
    }
}

// A first start killed while it prepares its copy of the delivered file
// leaves the copy and the lock file of its write. The next start removes
// both, and only those of a process that is gone: a start running at the
// same time keeps its files, and a file of the user's that merely begins
// like ours stays.
TEST_F(Erststart, VerwaisteDateienEinesAbgebrochenenErststartsWerdenEntfernt) {
    const QString b = benutzer();
    ASSERT_TRUE(QDir().mkpath(b));
    // The working copy is named by this prefix plus the process number of the start that makes it,
    // and its lock adds ".lock". The number is what later tells a leftover from a file in use.
    const QString prefix = b + QStringLiteral("/.bruvanta.ini.erststart.");
    // What a start holds while it writes its copy, killed there.
    int tor[2];
    // The child sends its process number through this pipe, because the helper hands back just an
    // exit code and the test needs the number to build the file names.
    ASSERT_EQ(::pipe(tor), 0);
    const int r = xvktest::imKindMitZeitgrenze(
        [&] {
            const QString eigene = prefix + QString::number(::getpid());
            // A real lock and not an empty file, so that it names a process that will be dead.
            // SIGKILL runs no destructors, so the lock file stays behind as after a real kill.
            QLockFile sperre(eigene + QStringLiteral(".lock"));
            if (!sperre.tryLock(0) || !QFile::copy(programm + QStringLiteral("/bruvanta.ini"), eigene))
                return 1;
            const pid_t ich = ::getpid();
            // The number is sent after both files exist, so the parent learns it only if they were
            // made. Return values 1, 2 and 3 tell which step failed.
            if (::write(tor[1], &ich, sizeof ich) != sizeof ich) return 2;
            ::raise(SIGKILL);
            return 3;
        },
        10000);
    ::close(tor[1]);
    // The writing end was closed just before. If the child failed without sending, the read below
    // then ends with 0 and the assertion reports it, where an open end would make it wait for
    // ever.
    pid_t tot = 0;
    ASSERT_EQ(::read(tor[0], &tot, sizeof tot), ssize_t(sizeof tot));
    ::close(tor[0]);
    ASSERT_EQ(r, 128 + SIGKILL);
    const QString toteDateien[] = {prefix + QString::number(tot),
                                   prefix + QString::number(tot) + QStringLiteral(".lock")};
    for (const QString& f : toteDateien)
        ASSERT_TRUE(QFile::exists(f)) << f.toStdString();
    // Qt's own lock while it removes a stale lock, as a kill leaves it.
    const QString rmlock = prefix + QString::number(tot) + QStringLiteral(".lock.rmlock");
    ASSERT_TRUE(QFile(rmlock).open(QIODevice::WriteOnly));

    // A start that runs: its files stay.
    const pid_t lebend = ::fork();
    ASSERT_GE(lebend, 0);
    // The child does nothing but stay alive. It must leave through _exit: returning into the test
    // would run the destructors of the fixture copy and delete the temporary folder under the
    // parent.
    if (lebend == 0) {
        ::pause();
        ::_exit(0);
    }
    // The files are empty and no lock is held on them; what ties them to the waiting child is the
    // process number in their names.
    const QString lebendeDateien[] = {prefix + QString::number(lebend),
                                      prefix + QString::number(lebend) + QStringLiteral(".lock")};
    // Two near misses: the name of a dead copy with something added, and the prefix followed by a
    // word instead of a number. A clean-up by prefix alone would delete both.
    const QString eigeneDesBenutzers[] = {prefix + QString::number(tot) + QStringLiteral(".bak"),
                                          prefix + QStringLiteral("notizen")};
    // The list holds pointers to arrays, so both arrays must have the same length. A third name in
    // just one of them would no longer compile.
    for (const auto* liste : {&lebendeDateien, &eigeneDesBenutzers})
        for (const QString& f : *liste)
            ASSERT_TRUE(QFile(f).open(QIODevice::WriteOnly)) << f.toStdString();

    // Has to run while the waiting child is still alive. Killing the child first would turn its
    // files into leftovers as well.
    const auto e = einstellungenVorbereiten(b, programm);
    ::kill(lebend, SIGKILL);
    // Also collects the dead child, so that it does not remain as a zombie.
    EXPECT_EQ(xvktest::kindAbwarten(lebend, 5000), 128 + SIGKILL);
    EXPECT_TRUE(e.iniKopiert);
    EXPECT_TRUE(eingerichtet(b, programm));
    for (const QString& f : toteDateien)
        EXPECT_FALSE(QFile::exists(f)) << f.toStdString();
    EXPECT_FALSE(QFile::exists(rmlock));
    for (const auto* liste : {&lebendeDateien, &eigeneDesBenutzers})
        for (const QString& f : *liste)
            EXPECT_TRUE(QFile::exists(f)) << f.toStdString();
}

// Several copies of the program started at once on an empty folder (a
// desktop session restoring its windows): whichever finishes last, the file
// is the delivered one with every first-start key, and no copy of it is
// left. Each start pauses a little after every step, so they interleave.
TEST_F(Erststart, GleichzeitigeErststartsRichtenEineVollstaendigeDateiEin) {
    constexpr int Starts = 6;
    const QString b = benutzer();
    int tor[2];
    // Used as a starting gate and never written to. The children wait in a read until the last
    // copy of the writing end is closed, so they begin together although they were forked one
    // after another.
    ASSERT_EQ(::pipe(tor), 0);
    std::vector<pid_t> kinder;
    for (int i = 0; i < Starts; ++i) {
        SCOPED_TRACE(testing::Message() << "i " << i);
        const pid_t kind = ::fork();
        ASSERT_GE(kind, 0);
        // The child first closes its own copy of the writing end; keeping it would mean that it
        // waits for itself. Children forked earlier are not held up for long by later ones, since
        // those do the same.
        if (kind == 0) {
            ::close(tor[1]);
            char c;
            // The read returns 0 when the gate opens and so ends the loop. Just an interruption by
            // a signal makes it try again.
            while (::read(tor[0], &c, 1) < 0 && errno == EINTR) {
            }
            // The pause depends on the start and on the step, between 0 and 39 milliseconds. For
            // start 2 at its fourth step it is (14 + 39) % 40 = 13. Fixed values give the same
            // plan of pauses in each run.
            int n = 0;
            einstellungenVorbereiten(
                b, programm, [&](const char*) { ::usleep(useconds_t((i * 7 + n++ * 13) % 40) * 1000); });
            ::_exit(0);
        }
        kinder.push_back(kind);
    }
    ::close(tor[0]);
    ::close(tor[1]); // all go
    // Each child is given up to 20 seconds. A start that loses the race must also end normally,
    // not just the one whose file stays.
    for (const pid_t kind : kinder)
        EXPECT_EQ(xvktest::kindAbwarten(kind, 20000), 0) << "Kind " << kind;
    EXPECT_TRUE(eingerichtet(b, programm));
    // One visible result of six starts: no working copy and no lock file of any of them may
    // remain.
    EXPECT_EQ(QDir(b).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("bruvanta.ini")});
}

// A start after the first puts back what the first start placed and is gone
// (deleted by hand), and changes nothing while everything is in place.
TEST_F(Erststart, FehlendeDateienDesErststartsKommenZurueck) {
    // An ordinary first start, which the rest of the test damages step by step.
    einstellungenVorbereiten(benutzer(), programm);
    const QString klein2 = benutzer() + QStringLiteral("/Daten/klein2.txt");
    ASSERT_TRUE(QFile::remove(klein2));
    auto e = einstellungenVorbereiten(benutzer(), programm);
    // Putting a file back does not make it a first start: the mark in the settings file is
    // untouched, so the two results differ.
    EXPECT_FALSE(e.ersterStart);
    EXPECT_TRUE(e.klein2Kopiert);
    EXPECT_TRUE(eingerichtet(benutzer(), programm));

    // One step further than above: the folder is gone too, so it has to be made again before the
    // copy.
    ASSERT_TRUE(QDir(benutzer() + QStringLiteral("/Daten")).removeRecursively());
    e = einstellungenVorbereiten(benutzer(), programm);
    EXPECT_TRUE(e.klein2Kopiert);
    EXPECT_TRUE(eingerichtet(benutzer(), programm));

    // The user's own fine print stays, and a start with all in place
    // touches neither folder.
    ASSERT_TRUE(kleintextSchreiben(klein2, QStringLiteral("eigener Text")));
    // Taken after the fine print was changed and before the next start, so that any difference
    // comes from that start.
    const QByteArray iniVorher = dateiInhalt(benutzerIni());
    // Set up after all changes of the test itself, which would otherwise be counted. There is one
    // watcher for each of the two folders.
    xvktest::Ordnerbeobachter oben(benutzer());
    xvktest::Ordnerbeobachter daten(benutzer() + QStringLiteral("/Daten"));
    ASSERT_TRUE(oben.gueltig() && daten.gueltig());
    e = einstellungenVorbereiten(benutzer(), programm);
    EXPECT_FALSE(e.ersterStart);
    EXPECT_FALSE(e.klein2Kopiert);
    EXPECT_EQ(kleintextLesen(klein2), QStringLiteral("eigener Text"));
    EXPECT_EQ(dateiInhalt(benutzerIni()), iniVorher);
    // The lock file is included: with nothing to write, the start should not even create a lock.
    // Equal content alone would not show that a file was rewritten with the same bytes.
    for (const char* name : {"bruvanta.ini", "bruvanta.ini.lock"}) {
        EXPECT_EQ(oben.ersetzt(QString::fromLatin1(name)), 0) << name;
        EXPECT_EQ(oben.angelegt(QString::fromLatin1(name)), 0) << name;
        EXPECT_EQ(oben.geschrieben(QString::fromLatin1(name)), 0) << name;
    }
    EXPECT_EQ(daten.ersetzt(QStringLiteral("klein2.txt")), 0);
    EXPECT_EQ(daten.geschrieben(QStringLiteral("klein2.txt")), 0);
}

TEST_F(Erststart, NettofensterNimmtDieBenutzerdateiSolangeWarnenDaIst) {
    // The first start writes "Warnen", and that entry decides below which file is used.
    einstellungenVorbereiten(benutzer(), programm);
    rules::grundwerte().Einstellungsordner.clear();
    nettofensterEinstellungenFinden();
    EXPECT_EQ(rules::grundwerte().IniDatei, benutzerIni());

    // Without "Warnen" the program folder's file is used from then on.
    ASSERT_TRUE(
        platform::deleteProfileKey(benutzerIni(), QStringLiteral("Warnungen"), QStringLiteral("Warnen")));
    // Both folders are given here, so the outcome depends on the missing entry alone. The result
    // is kept in grundwerte(), in the folder as well as in the file path.
    nettofensterEinstellungenFinden(benutzer(), programm);
    EXPECT_EQ(rules::grundwerte().Einstellungsordner, programm);
    EXPECT_EQ(rules::grundwerte().IniDatei, programm + QStringLiteral("/bruvanta.ini"));
}

// A settings file that is there but cannot be read is no missing one: the
// delivered file does not replace it, and nothing is written into it.
TEST_F(Erststart, UnlesbareDateiBleibtWieSieIst) {
    for (const auto& art : xvktest::sonderdateien()) {
        // Never a link to a device: a faulty set-up would write over the device.
        if (QByteArray(art.name) != "FIFO" && QByteArray(art.name) != "folder") continue;
        SCOPED_TRACE(art.name);
        QTemporaryDir ordner;
        const QString ini = ordner.filePath(QStringLiteral("bruvanta.ini"));
        ASSERT_TRUE(art.anlegen(ini));
        struct stat vorher {};
        // lstat describes the directory entry without opening it, so a FIFO cannot block here and
        // a link would not be followed.
        ASSERT_EQ(::lstat(QFile::encodeName(ini).constData(), &vorher), 0);
        EXPECT_EQ(einstellungsdateiUnlesbar(ini), QString::fromUtf8(art.grund));
        // 1: a message, 2: the paths were not set.
        const int r = xvktest::imKindMitZeitgrenze(
            [&] {
                // Unexpected messages are let through and counted, so one of them shows up in the
                // exit value instead of stopping the child.
                xvktest::ScriptedDialogs dialoge;
                dialoge.allowUnqueued();
                // Opening a FIFO for reading waits until someone writes to it. That is why this
                // call runs in a child with a time limit, and a hang becomes a failed test.
                einstellungenVorbereiten(ordner.path(), programm);
                // The two signs are combined as bits, so 3 means that both went wrong.
                // grundwerte() has to be examined here, as changes made in the child do not reach
                // the parent.
                return (dialoge.messages().empty() ? 0 : 1) | (rules::grundwerte().IniDatei == ini ? 0 : 2);
            },
            5000);
        EXPECT_EQ(r, 0) << (r == xvktest::Zeitueberschreitung ? "hung" : "");
        struct stat nachher {};
        ASSERT_EQ(::lstat(QFile::encodeName(ini).constData(), &nachher), 0);
        // The same inode and mode mean that the entry was neither replaced by a new file nor
        // changed in kind.
        EXPECT_EQ(nachher.st_ino, vorher.st_ino);
        EXPECT_EQ(nachher.st_mode, vorher.st_mode);
    }
    // Above the limit, with a start password in it.
    const QString gross = benutzerIni();
    ASSERT_TRUE(QDir().mkpath(benutzer()));
    {
        QFile f(gross);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Passwort]\r\nPass=pbkdf2-sha256$1000$00$00\r\n");
        // 4 * 1048576 + 1 = 4194305 bytes of filler on top of the first two lines, so the file is
        // above the limit. The semicolons form a comment line, so the content would be valid if it
        // were read.
        f.write(QByteArray((qint64(4) << 20) + 1, ';'));
    }
    const qint64 groesse = QFileInfo(gross).size();
    EXPECT_TRUE(dateiInhalt(gross).isEmpty()); // not read
    EXPECT_EQ(einstellungsdateiUnlesbar(gross), QStringLiteral("zu groß (mehr als 4 MB)"));
    // The file reads as empty, yet it must not be taken for an empty or missing one: copying over
    // it or adding the keys would lose the user's content. The unchanged size shows that neither
    // happened.
    const auto e = einstellungenVorbereiten(benutzer(), programm);
    EXPECT_FALSE(e.iniKopiert);
    EXPECT_EQ(QFileInfo(gross).size(), groesse);
    EXPECT_TRUE(einstellungsdateiUnlesbarMeldung(gross, QStringLiteral("ist ein Ordner"))
                    .contains(QStringLiteral("„%1“").arg(gross)));
}

TEST(MitgelieferteDateien, EinstellungsdateiStartetNichtImmerWiederNeu) {
    // Reads the delivered file directly, without a first start, since it can also serve as the
    // settings file from the program folder.
    const Einstellungsdatei datei(datenVerzeichnis() + QStringLiteral("/bruvanta.ini"));
    // 99 would come out if the entry were missing or held that very number, and either would look
    // like a first start still to be done.
    EXPECT_NE(datei.ganzzahl(ini::WechselErststart), 99);
    EXPECT_NE(datei.ganzzahl(ini::WarnenOrt), 99);
    // The folder for profiles is the user's, written at the first start.
    EXPECT_EQ(datei.text(ini::Werteordner, QStringLiteral("fehlt")), QStringLiteral("fehlt"));
    // Both windows agree on the Land when the delivered file is in use.
    EXPECT_EQ(datei.ganzzahl(ini::LandVerdienst), platform::CInt(datei.text(ini::IniLeseliste[4])));
    // Every CR LF pair contains one LF, so equal counts mean that no line ends with a bare LF.
    const QByteArray roh = dateiInhalt(datenVerzeichnis() + QStringLiteral("/bruvanta.ini"));
    EXPECT_EQ(roh.count("\r\n"), roh.count("\n"));
}

TEST(MitgelieferteDateien, KleingedrucktesIstLesbarerDeutscherText) {
    const QString text = kleintextLesen(datenVerzeichnis() + QStringLiteral("/klein2.txt"));
    // A missing file would give an empty text, so the length check comes first and makes that case
    // plain.
    EXPECT_GT(text.size(), 100);
    EXPECT_TRUE(text.contains(QStringLiteral("Altersversorgung")));
    // Found only if the bytes were decoded with the right character set; the plain letters of the
    // word above would survive a wrong one.
    EXPECT_TRUE(text.contains(QStringLiteral("ä")));
}

// ---- Fine print ------------------------------------------------------------------

TEST(Kleingedrucktes, SchreibenUndLesen) {
    QTemporaryDir tmp;
    const QString pfad = tmp.filePath(QStringLiteral("klein.txt"));
    EXPECT_EQ(kleintextLesen(pfad), QString()); // missing file
    // The text contains a comma on purpose. It is stored as one field in double quotes, so the
    // comma belongs to the text, followed by CR LF and with one byte for the umlaut.
    ASSERT_TRUE(kleintextSchreiben(pfad, QStringLiteral("Alle Angaben ohne Gewähr, Stand 2026.")));
    EXPECT_EQ(dateiInhalt(pfad), QByteArray("\"Alle Angaben ohne Gew\xe4hr, Stand 2026.\"\r\n"));
    EXPECT_EQ(kleintextLesen(pfad), QStringLiteral("Alle Angaben ohne Gewähr, Stand 2026."));

    // A double quote would end the field early.
    ASSERT_TRUE(kleintextSchreiben(pfad, QStringLiteral("Tarif \"Plus\", netto")));
    // The double quotes were stored as single ones and are not turned back on reading, so text
    // with quotes does not come back exactly as it was given.
    EXPECT_EQ(kleintextLesen(pfad), QStringLiteral("Tarif 'Plus', netto"));

    // The missing folder is not created; the caller learns of it through the return value.
    EXPECT_FALSE(kleintextSchreiben(tmp.filePath(QStringLiteral("fehlt/klein.txt")), QStringLiteral("x")));
}

TEST(Kleingedrucktes, PfadeFolgenDemDatenordner) {
    // This test has no fixture, so it resets the shared values itself, before and after. Otherwise
    // the made-up folder would remain for the tests that follow.
    rules::grundwerte() = rules::Grundwerte{};
    rules::grundwerte().Datenordner = QStringLiteral("/home/b/.config/Bruvanta/Daten");
    EXPECT_EQ(kleinPfad(), QStringLiteral("/home/b/.config/Bruvanta/Daten/klein.txt"));
    EXPECT_EQ(klein2Pfad(), QStringLiteral("/home/b/.config/Bruvanta/Daten/klein2.txt"));
    rules::grundwerte() = rules::Grundwerte{};
    EXPECT_TRUE(
        kleingedrucktesStandard().startsWith(QStringLiteral("Die dargestellten Berechnungen basieren")));
    // Beginning, end and one umlaut-free middle phrase are checked instead of the full text, which
    // would catch a truncated or wrongly joined text without repeating it here.
    EXPECT_TRUE(kleingedrucktesStandard().endsWith(QStringLiteral("entfällt die Arbeitnehmersparzulage.")));
    EXPECT_TRUE(kleingedrucktesStandard().contains(QStringLiteral("Steuer- und Sozialversicherungswerte")));
}
