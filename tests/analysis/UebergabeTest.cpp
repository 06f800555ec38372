// The hand-over of externally supplied values: the file read into the
// record, the take-over into the input window with its defaults, a real file
// named on the command line, and files that cannot be used.
#include "VerdienstFall.h"

#include "analysis/Analysewerte.h"
#include "analysis/Main.h"
#include "analysis/Uebergabedatei.h"
#include "engine/Lohnwerte.h"
#include "platform/Dialoge.h"
#include "platform/Errors.h"
#include "platform/Folders.h"
#include "platform/TextCodec.h"
#include "platform/Windows.h"
#include "rules/Grundwerte.h"
#include "rules/Rechenjahr.h"
#include "support/RohOrdner.h"
#include "support/TestEnvironment.h"
#include "support/Zeitgrenze.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

namespace eingabetest {
namespace {

using analysis::falleingaben;
using analysis::uebergabe;
using platform::Currency;
using platform::vbOK;

// Returns the path whether or not the write worked, so a failure shows up later in the test that
// reads the file. An existing file of the same name in the folder is overwritten.
QString schreiben(const QTemporaryDir& ordner, const QString& name, const QByteArray& inhalt) {
    const QString pfad = ordner.filePath(name);
    // The file object is local, so its destructor flushes and closes the file on return. The bytes
    // are therefore on disk before a caller hands the path to the reader.
    QFile f(pfad);
    f.open(QIODevice::WriteOnly);
    f.write(inhalt);
    return pfad;
}

// The sample file's bytes.
QByteArray musterdatei() {
    // An unreadable sample gives an empty array instead of a failed assertion. The two helpers
    // below then find no tags and return an empty path, which their callers check before they
    // start the program.
    QFile f(xvktest::fixture(QStringLiteral("uebergabe.xml")));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The sample file with the element of that name, from its start tag to its
// end tag, replaced by `ersatz`, as "fall.xml" in the folder; empty when the
// sample lacks the element.
QString musterdateiMit(const QTemporaryDir& ordner, const QByteArray& name, const QByteArray& ersatz) {
    // Works on raw bytes, not on parsed XML. The first start tag of that name without attributes
    // is the one found, whatever its parent, so a name must be unique in the sample for the
    // intended element to be hit.
    QByteArray xml = musterdatei();
    const qsizetype von = xml.indexOf("<" + name + ">");
    const qsizetype bis = xml.indexOf("</" + name + ">");
    // Without this guard a missing tag, reported as -1, would go into the length below and cut out
    // an arbitrary stretch of the file.
    if (von < 0 || bis < von) return {};
    // The length runs to the end of the closing tag, which is the name plus the three characters
    // of "</" and ">". For <Brutto>3456,78</Brutto> at offset 0, `bis` is 15, so 15 + 6 + 3 - 0 =
    // 24 bytes go, tags included.
    xml.replace(von, bis + name.size() + 3 - von, ersatz);
    return schreiben(ordner, QStringLiteral("fall.xml"), xml);
}

// The sample file with the text of each named element replaced, as
// "fall.xml" in the folder; empty when the sample lacks one of them.
using Elementwerte = std::vector<std::pair<QByteArray, QByteArray>>;

// The values go in unescaped, so a caller who wants a literal "<" must write the entity himself,
// as the "&lt;leer&gt;" row further down does. The replacements run in the given order, and each
// search sees the text already changed by the earlier ones.
QString musterdateiMitWerten(const QTemporaryDir& ordner, const Elementwerte& werte) {
    QByteArray xml = musterdatei();
    for (const auto& [name, wert] : werte) {
        // Both offsets are taken anew for each pair, because a replacement of another length moves
        // everything behind it.
        const qsizetype von = xml.indexOf("<" + name + ">");
        const qsizetype bis = xml.indexOf("</" + name + ">");
        if (von < 0 || bis < von) return {};
        // Here the tags stay and only the text between them changes. It starts after the name and
        // its two brackets: for <Brutto>3456,78</Brutto> at offset 0 that is offset 8, with length
        // 15 - 0 - 6 - 2 = 7.
        xml.replace(von + name.size() + 2, bis - von - name.size() - 2, wert);
    }
    return schreiben(ordner, QStringLiteral("fall.xml"), xml);
}

// The message of a value that is no number or out of range.
QString wertMeldung(const QString& fehler, const QString& element, const QString& wertzeile,
                    const QString& datei) {
    // The tests compare this text for equality, so the wording, the quotation marks and the line
    // order (fault, element, value, file) must match the program's message to the character. A
    // changed message in the program has to be changed here too.
    return QStringLiteral("Beim Einlesen der XML Datei ist Fehler „") + fehler +
           QStringLiteral("“ aufgetreten!\nFehler im Knoten ") + element + QStringLiteral("\n") + wertzeile +
           QStringLiteral("\n") + datei;
}

// `wert` is the text as the program read it, after XML entities are resolved, not as it stands in
// the file.
QString keineZahlMeldung(const QString& element, const QString& wert, const QString& datei) {
    return wertMeldung(
        QStringLiteral("Knoten enthält keine Zahl"), element,
        QStringLiteral("Wert: „") + wert + QStringLiteral("“ (erwartet: eine Zahl wie 1.234,56)"), datei);
}

// `bereich` is the bare range, such as "0 bis 1"; the brackets and the word before it are added
// here. The value appears as written in the file, so "40.000" keeps its point.
QString ausserhalbMeldung(const QString& element, const QString& wert, const QString& bereich,
                          const QString& datei) {
    return wertMeldung(QStringLiteral("Zahl außerhalb des zulässigen Bereichs"), element,
                       QStringLiteral("Wert: „") + wert + QStringLiteral("“ (zulässig: ") + bereich +
                           QStringLiteral(")"),
                       datei);
}

// The sample file names a logo that does not exist, so a start that takes the sample over
// completely shows this message. Tests of valid values expect it as the one message.
const QString LogoMeldung = QStringLiteral("Der in der XML-Datei übergebene Pfad zur Logo-Datei "
                                           "existiert nicht,\nverwende die lokale Datei!");

// The reader returns an optional text: empty means success, a value is the message for the user.
// That is why success is asserted with FALSE here and in the tests below.
TEST(Uebergabedatei, ReadsEveryPathAndComposesTheName) {
    ASSERT_FALSE(analysis::uebergabedateiLesen(xvktest::fixture(QStringLiteral("uebergabe.xml"))));
    const auto& u = uebergabe();
    EXPECT_EQ(u.XMLName, QStringLiteral("Erika Muster, Beispiel GmbH"));
    // The record keeps the file's text as it is, decimal comma included. Conversion to numbers
    // comes later, in the take-over, which is why faulty numbers are tested there and not here.
    EXPECT_EQ(u.XMLWerte[4], QStringLiteral("3456,78"));
    EXPECT_EQ(u.XMLWerte[14], QStringLiteral("0"));
    EXPECT_EQ(u.XMLWerte[27], QStringLiteral("2024"));
    EXPECT_EQ(u.XMLWerte[30], QStringLiteral("/gibt/es/nicht/logo.png"));
    EXPECT_EQ(u.XMLWerte[33], QStringLiteral("780,5"));
    // The two arrays run in parallel: slot k holds the value of path k. The sample fills every
    // slot, so a path that no longer matches its element leaves a gap, and the failure prints that
    // path.
    for (int k = 0; k < analysis::XMLWerteAnzahl; ++k)
        EXPECT_FALSE(u.XMLWerte[std::size_t(k)].isEmpty()) << analysis::XMLPfade[std::size_t(k)];
}

// The full path decides, not the element name: the second Brutto, under Other, must not replace
// the 2000. An element that holds a child counts as having no text, so the 5 inside Steuerfreies
// is not picked up.
TEST(Uebergabedatei, AbsentElementsAndElementsWithChildrenAreEmpty) {
    QTemporaryDir ordner;
    const QString pfad = schreiben(ordner, QStringLiteral("teil.xml"),
                                   "<XML><Data><Person><Verdienst><Brutto>2000</Brutto>"
                                   "<Steuerfreies><x>5</x></Steuerfreies></Verdienst>"
                                   "<Personendaten><Nachname>Muster</Nachname></Personendaten></Person>"
                                   "<Other><Brutto>9</Brutto></Other></Data></XML>");
    ASSERT_FALSE(analysis::uebergabedateiLesen(pfad));
    const auto& u = uebergabe();
    EXPECT_EQ(u.XMLWerte[4], QStringLiteral("2000"));
    EXPECT_EQ(u.XMLWerte[5], QString());
    EXPECT_EQ(u.XMLWerte[7], QString());
    // With the surname alone the composed name has no leftover blank or comma from the absent
    // first name and company.
    EXPECT_EQ(u.XMLName, QStringLiteral("Muster"));
}

// The old name is put into the record first, so the last line can show that neither failed read
// touched it. The reader must therefore not write into the record before it knows that the whole
// file is sound.
TEST(Uebergabedatei, BrokenOrMissingFileIsReportedAndNothingTaken) {
    QTemporaryDir ordner;
    uebergabe().XMLName = QStringLiteral("bisher");
    // Brutto is never closed, so the reader meets the end tag of Verdienst while still inside
    // Brutto. The message must name that innermost open element with its whole path.
    const QString kaputt = schreiben(ordner, QStringLiteral("kaputt.xml"),
                                     "<XML><Data><Person><Verdienst><Brutto>2000</Verdienst>");
    const auto fehler = analysis::uebergabedateiLesen(kaputt);
    ASSERT_TRUE(fehler);
    EXPECT_TRUE(fehler->startsWith(
        QStringLiteral("Die Struktur der XML-Datei entspricht nicht den Vereinbarungen!")));
    EXPECT_TRUE(fehler->contains(QStringLiteral("Fehler im Knoten XML/Data/Person/Verdienst/Brutto")));
    EXPECT_TRUE(fehler->contains(kaputt));
    EXPECT_TRUE(fehler->endsWith(QStringLiteral("Die Datei wird nicht eingelesen!")));
    // A file that cannot be opened gets a different opening sentence from one with broken
    // structure, and its path stands on a line of its own.
    const QString fehltPfad = ordner.filePath(QStringLiteral("fehlt.xml"));
    const auto fehlt = analysis::uebergabedateiLesen(fehltPfad);
    ASSERT_TRUE(fehlt);
    EXPECT_TRUE(fehlt->startsWith(QStringLiteral("Beim Einlesen der XML Datei ist Fehler ")));
    EXPECT_TRUE(fehlt->contains(QStringLiteral("\n") + fehltPfad + QStringLiteral("\n")))
        << fehlt->toStdString();
    EXPECT_EQ(uebergabe().XMLName, QStringLiteral("bisher"));
}

// Nesting far beyond the format is refused at once, and reading costs the
// file's size, however deep or long-named its elements (the files stay below
// the 1 MB a hand-over file may have).
TEST(Uebergabedatei, DeepOrLongNamedFilesAreReadInLinearTime) {
    QTemporaryDir ordner;
    // Each level costs seven bytes, three for the start tag and four for the end tag, so 140000
    // levels come to 980000 bytes. The file is thus refused for its depth and not for its size.
    const int elemente = 140000;
    const QString tief = schreiben(ordner, QStringLiteral("tief.xml"),
                                   "<XML><Data>" + QByteArray("<a>").repeated(elemente) +
                                       QByteArray("</a>").repeated(elemente) + "</Data></XML>");
    // Within the nesting limit: 28 elements with long names around many
    // small ones (names far longer are refused by the XML reader itself).
    QByteArray auf, zu;
    // The end tags are prepended, so the element opened last is closed first. With XML and Data
    // above and the small element inside, the depth is 2 + 28 + 1 = 31, one below the limit.
    for (int i = 0; i < 28; ++i) {
        const QByteArray name = QByteArray(4000, 'N') + QByteArray::number(i);
        auf += "<" + name + ">";
        zu.prepend("</" + name + ">");
    }
    // The long names take about 224 KB and the 90000 small elements of eight bytes take 720 KB. A
    // reader that rebuilt the full path at each small element would copy some 112 KB every time,
    // about 10 GB in all, and miss the time limit. The surname at the end shows that reading got
    // through to the last element.
    const QString breit = schreiben(ordner, QStringLiteral("breit.xml"),
                                    "<XML><Data>" + auf + QByteArray("<a>1</a>").repeated(90000) + zu +
                                        "<Person><Personendaten><Nachname>Muster</Nachname>"
                                        "</Personendaten></Person></Data></XML>");
    // Guards the test itself: with longer names or more elements the file could pass the size
    // limit and be refused for that, and the timing would no longer be tested.
    ASSERT_LT(QFileInfo(breit).size(), platform::CaseFileLimit);
    // The checks return a number instead of using expectations: 0 means that all held, and 1 to 4
    // say which one failed. The limit of 20000 covers both reads together.
    const int r = xvktest::imKindMitZeitgrenze(
        [&] {
            // The deep file must fail on structure. The slash after the first small element in the
            // expected path shows that the reader had already gone further down when it gave up.
            const auto fehler = analysis::uebergabedateiLesen(tief);
            if (!fehler || !fehler->startsWith(QStringLiteral(
                               "Die Struktur der XML-Datei entspricht nicht den Vereinbarungen!")))
                return 1;
            if (!fehler->contains(QStringLiteral("Fehler im Knoten XML/Data/a/")) || !fehler->contains(tief))
                return 2;
            if (const auto f = analysis::uebergabedateiLesen(breit)) return 3;
            if (uebergabe().XMLName != QStringLiteral("Muster")) return 4;
            return 0;
        },
        20000);
    EXPECT_EQ(r, 0);
}

// XML and Data are the first two levels, so `tiefe` - 2 nested elements reach exactly `tiefe`.
// With 30 of them the depth is 32 and the file is read; with 31 it is 33 and a message comes back.
TEST(Uebergabedatei, NestingOfThirtyTwoLevelsIsTheLimit) {
    QTemporaryDir ordner;
    for (const int tiefe : {32, 33}) {
        SCOPED_TRACE(tiefe);
        // XML/Data/Person/Personendaten/Nachname are five levels.
        const QString pfad = schreiben(
            ordner, QStringLiteral("t%1.xml").arg(tiefe),
            "<XML><Data><Person><Personendaten><Nachname>Muster</Nachname></Personendaten></Person>" +
                QByteArray("<b>").repeated(tiefe - 2) + QByteArray("</b>").repeated(tiefe - 2) +
                "</Data></XML>");
        // The optional message is turned into a bool, so true means refused. One comparison covers
        // both sides of the limit.
        EXPECT_EQ(bool(analysis::uebergabedateiLesen(pfad)), tiefe > 32);
    }
}

// The take-over on a loaded window, with the record filled by the test.
class XMLNehmenFall : public VerdienstGeladen {
protected:
    // The base class must come first, since it loads the window. Only the record is filled here;
    // the case stays untouched until a test calls XMLNehmen, so each test can change single slots
    // before that.
    void SetUp() override {
        VerdienstGeladen::SetUp();
        ASSERT_FALSE(analysis::uebergabedateiLesen(xvktest::fixture(QStringLiteral("uebergabe.xml"))));
    }
    // Returns a reference into the program-wide record, so a test can overwrite or clear a slot,
    // and can also see what the take-over wrote back into it.
    auto& wert(int k) { return uebergabe().XMLWerte[std::size_t(k)]; }
};

// The flag works for a single call: the first take-over only resets it and leaves the case empty,
// the second one runs normally with the same record. The skipped call must not use up the record.
TEST_F(XMLNehmenFall, SkippedOnceWhenAskedTo) {
    uebergabe().XMLAuslassen = 1;
    v->XMLNehmen();
    EXPECT_EQ(uebergabe().XMLAuslassen, 0);
    EXPECT_EQ(falleingaben().FallBrutto, Currency{});
    v->XMLNehmen();
    EXPECT_EQ(falleingaben().FallBrutto, platform::CCur(3456.78));
}

// Clears or spoils slots that have a default. The gross becomes 0, the tax class 1, and month and
// year come from today. For the gross and the year a placeholder in angle brackets counts as
// missing, like an empty text.
TEST_F(XMLNehmenFall, MissingValuesTakeTheirDefaults) {
    wert(4) = QStringLiteral("<leer>");
    wert(7).clear();
    // The child allowances go in steps of one half from 0, so 1,5 is entry 3 of the list (0, 0,5,
    // 1, 1,5).
    wert(9) = QStringLiteral("1,5");
    wert(26).clear();
    wert(27) = QStringLiteral("<>");
    v->XMLNehmen();
    const auto& f = falleingaben();
    EXPECT_EQ(v->BruVer.text(), QStringLiteral("0"));
    EXPECT_EQ(wert(4), QStringLiteral("0")); // the record holds the default afterwards
    EXPECT_EQ(f.FallStKlasse, 1);
    EXPECT_EQ(v->Combo2.listIndex(), 3);
    // Child allowances force the childless tick off, whatever the file says.
    EXPECT_EQ(f.FallKinderlos, 0);
    EXPECT_EQ(v->PVP.value(), 0);
    EXPECT_EQ(rules::grundwerte().Rechenmonat, heute.month());
    // Years are kept as the distance from 1900 throughout the case, so 2024 is stored as 124.
    EXPECT_EQ(f.Falljahr, heute.year() - 1900);
}

// An empty slot 14 is no error. It ends as -1 in the list, where nothing is selected, and as -1 in
// the case, the same value a file may give outright, since BAV-Art accepts -1 to 4.
TEST_F(XMLNehmenFall, EmptyRouteTicksTheFlatTaxBoxOfTheEmployer) {
    wert(14).clear();
    wert(15) = QStringLiteral("0");
    wert(16) = QStringLiteral("0");
    wert(18) = QStringLiteral("0");
    // Slots 18 and 32 both say that the person is not privately or voluntarily insured, so the "1"
    // here has to be ignored. Setting it proves that the take-over drops the value instead of
    // merely finding a 0.
    wert(19) = QStringLiteral("1");
    wert(32) = QStringLiteral("0");
    v->XMLNehmen();
    const auto& f = falleingaben();
    EXPECT_EQ(v->Combo3.listIndex(), -1);
    EXPECT_EQ(f.AltBAVArt, -1);
    EXPECT_EQ(v->Check2.value(), 1);
    EXPECT_EQ(f.AltBAVPauschAN, 0);
    // Not privately or voluntarily insured: "immer" is not taken.
    EXPECT_EQ(v->Check5.value(), 0);
    EXPECT_EQ(f.IndividuellImmer, 0);
}

// Handed over as privately insured without "privat-freiwillig": the person
// is privately insured, so the typed mode his tick belongs to comes with it,
// and his amounts apply at every pay, as when the ticks are typed.
TEST_F(XMLNehmenFall, PrivatelyInsuredBringsTheTypedMode) {
    // One insurance flag is off and the other on, so the typed mode can only come from the second
    // one. The checks cover both the ticks in the window and the fields in the case, because the
    // two must agree after the take-over.
    wert(18) = QStringLiteral("0");
    wert(32) = QStringLiteral("1");
    v->XMLNehmen();
    const auto& f = falleingaben();
    EXPECT_EQ(f.FallPrivatKV, 1);
    EXPECT_EQ(v->privatchk.value(), 1);
    EXPECT_EQ(v->Check4.value(), 1);
    EXPECT_EQ(f.ZuschussAuto, 0);
    EXPECT_EQ(v->Check5.value(), 1);
    EXPECT_EQ(f.IndividuellImmer, 1);
}

// Shows the order of the take-over. Name, gross, status, tax class, tax allowance and child
// allowances come before the region and have defaults, so they are already set when the region,
// which has none, stops it.
TEST_F(XMLNehmenFall, AllValuesEmptyEndsAtTheRegionAsMissing) {
    for (auto& w : uebergabe().XMLWerte)
        w.clear();
    uebergabe().XMLName.clear();
    // The exception is caught by hand because its element is checked as well. A take-over that
    // returns normally has to be turned into a failure, or the test would pass without checking
    // the stop.
    try {
        v->XMLNehmen();
        ADD_FAILURE() << "the take-over went through";
    } catch (const analysis::UebergabewertFehlt& e) {
        EXPECT_EQ(e.knoten, QStringLiteral("XML/Data/Person/Steuerdaten/Bundeslandgruppe"));
    }
    // The window also remembers the element it was working on, and this must agree with the one
    // the exception carries.
    EXPECT_EQ(v->xmlKnoten(), QStringLiteral("XML/Data/Person/Steuerdaten/Bundeslandgruppe"));
    EXPECT_EQ(v->KundenName.text(), QString());
    EXPECT_EQ(v->BruVer.text(), QStringLiteral("0"));
    EXPECT_EQ(v->StatusCash.listIndex(), 0);
    EXPECT_EQ(v->Combo1.text(), QStringLiteral("1"));
    EXPECT_EQ(v->Text3.text(), QStringLiteral("0"));
    EXPECT_EQ(v->Combo2.listIndex(), 0);
}

// The program started with a file: every value lands in the case.
class UebergabeStart : public VerdienstFall {};

// The complete path from the command line to the case: the file is read, the window loaded, the
// values taken over and the window shown. Both the fields of the case and the texts of the boxes
// are checked, since a value can reach one without the other.
TEST_F(UebergabeStart, FileNamedOnTheCommandLineFillsTheCase) {
    // The answer has to be queued before the start, because the message comes up while Main is
    // still running.
    dialoge->answer(vbOK); // the handed-over logo does not exist
    ASSERT_TRUE(analysis::Main({QStringLiteral("xvk"), xvktest::fixture(QStringLiteral("uebergabe.xml"))}));
    auto& fenster = platform::form<analysis::Verdienst>();
    const auto& f = falleingaben();
    const auto& g = rules::grundwerte();
    EXPECT_EQ(fenster.KundenName.text(), QStringLiteral("Erika Muster, Beispiel GmbH"));
    EXPECT_EQ(f.FallBrutto, platform::CCur(3456.78));
    EXPECT_EQ(f.Berufsstatus, 0);
    EXPECT_EQ(f.SteuerfreieBezuege, Currency::fromUnits(120));
    EXPECT_EQ(f.FallGeldvorteil, platform::CCur(250.5));
    EXPECT_EQ(f.FallStKlasse, 4);
    // The tax allowance is the amount that may be negative; the sample uses -80 to show that the
    // sign survives.
    EXPECT_EQ(f.MonatsFreibetrag, Currency::fromUnits(-80));
    EXPECT_FLOAT_EQ(f.FallKinderFB, 1.5f);
    EXPECT_EQ(f.FallKinderlos, 0);
    EXPECT_EQ(rules::jahreseingaben().Rechtskreis, 1);
    EXPECT_EQ(rules::jahreseingaben().Landnummer, 3);
    EXPECT_EQ(f.PVSachsen, 2);
    EXPECT_EQ(f.Kirchensteuerpflicht, 1);
    EXPECT_FLOAT_EQ(engine::lohneingaben().Kirchensteuersatz, 9);
    EXPECT_EQ(f.AltBAVArt, 0);
    EXPECT_EQ(f.AltBAVBetrag, Currency::fromUnits(146));
    EXPECT_EQ(f.AltBAVZuschuss, Currency::fromUnits(46));
    EXPECT_EQ(f.AltBAVPauschAN, 0);
    EXPECT_EQ(f.ZuschussAuto, 0);
    EXPECT_EQ(f.IndividuellImmer, 1);
    EXPECT_EQ(fenster.Erstatt.text(), QStringLiteral("325,00"));
    EXPECT_EQ(fenster.ErstPflege.text(), QStringLiteral("60,00"));
    // The private tick, taken last, clears the two totals as a click would.
    EXPECT_EQ(fenster.FreiBeitrag.text(), QStringLiteral("0"));
    // The sample is a privately insured case, so the box for the private total must have become
    // visible. The last two values of the case, the private flag and its contribution, are checked
    // further down.
    EXPECT_TRUE(fenster.GesamtPKPV.visible());
    EXPECT_EQ(analysis::modulwerte().VWLGesamt, Currency::fromUnits(40));
    EXPECT_EQ(analysis::modulwerte().VWLAGZuschuss, platform::CCur(26.59));
    EXPECT_EQ(g.Rechenmonat, 7);
    EXPECT_EQ(f.Falljahr, 124);
    EXPECT_EQ(g.Rechenjahr, 124);
    EXPECT_EQ(fenster.GKVName.text(), QStringLiteral("Musterkasse"));
    EXPECT_DOUBLE_EQ(f.FallFaktor, 0.85);
    EXPECT_EQ(f.FallPrivatKV, 1);
    EXPECT_DOUBLE_EQ(f.FallPKPVBeitrag, 780.5);
    EXPECT_TRUE(fenster.isVisible());
    // The missing logo: the settings' logo is kept.
    ASSERT_EQ(dialoge->messages().size(), 1u);
    EXPECT_EQ(dialoge->messages()[0].text,
              QStringLiteral("Der in der XML-Datei übergebene Pfad zur Logo-Datei "
                             "existiert nicht,\nverwende die lokale Datei!"));
    // No logo is set in the settings of this test, so keeping the settings' logo means an empty
    // path, and the unusable path of the file must not appear here.
    EXPECT_EQ(analysis::xvkEinstellungen().Logodatei, QString());
}

// The settings name a logo as well, so the test shows which one wins. The sample's path is
// replaced by a file that exists, and no answer is queued, as no message is expected.
TEST_F(UebergabeStart, ExistingLogoWinsOverTheSettings) {
    QTemporaryDir bilder;
    // Three bytes are enough, as the start only has to find the file here; the content is no real
    // picture. The temporary folder must live until the end of the test, or the logo would be gone
    // before Main looks for it.
    const QString logo = schreiben(bilder, QStringLiteral("logo.png"), "png");
    QByteArray xml = musterdatei();
    ASSERT_FALSE(xml.isEmpty());
    xml.replace("/gibt/es/nicht/logo.png", logo.toUtf8());
    const QString datei = schreiben(bilder, QStringLiteral("fall.xml"), xml);
    einstellungen(QStringLiteral("[XVK]\nLogo=/eigen/logo.png\n"));
    ASSERT_TRUE(analysis::Main({QStringLiteral("xvk"), datei}));
    EXPECT_EQ(analysis::xvkEinstellungen().Logodatei, logo);
}

// A text in place of a number stops the take-over at that element, but not the program: Main still
// returns true and the window opens. The gross, taken earlier, stays in the case.
TEST_F(UebergabeStart, UnusableValueIsReportedAndTheStartGoesOn) {
    QTemporaryDir ordner2;
    const QString datei = schreiben(ordner2, QStringLiteral("fall.xml"),
                                    "<XML><Data><Person><Verdienst><Brutto>2500</Brutto></Verdienst>"
                                    "<Steuerdaten><Bundeslandgruppe>West</Bundeslandgruppe></Steuerdaten>"
                                    "</Person></Data></XML>");
    dialoge->answer(vbOK);
    ASSERT_TRUE(analysis::Main({QStringLiteral("xvk"), datei}));
    ASSERT_EQ(dialoge->messages().size(), 1u);
    EXPECT_EQ(dialoge->messages()[0].text.toStdString(),
              keineZahlMeldung(QStringLiteral("XML/Data/Person/Steuerdaten/Bundeslandgruppe"),
                               QStringLiteral("West"), datei)
                  .toStdString());
    // What came before the faulty value stays.
    EXPECT_EQ(falleingaben().FallBrutto, Currency::fromUnits(2500));
    EXPECT_TRUE(platform::form<analysis::Verdienst>().isVisible());
}

// The program started on the sample file with some element texts replaced.
class UebergabeMitWerten : public VerdienstFall {
protected:
    // The messages the start showed, each answered with OK, one per line
    // of "\n---\n" between them.
    std::string starten(const Elementwerte& werte, int meldungen = 1) {
        // Builds the file, queues one OK per expected message and runs the whole start. The path
        // is kept in a member because the expected messages contain it and are put together by the
        // test afterwards.
        datei = musterdateiMitWerten(ordner2, werte);
        EXPECT_FALSE(datei.isEmpty());
        for (int i = 0; i < meldungen; ++i)
            dialoge->answer(vbOK);
        EXPECT_TRUE(analysis::Main({QStringLiteral("xvk"), datei}));
        QStringList texte;
        for (const auto& m : dialoge->messages())
            texte << m.text;
        // All the messages go into one text, so comparing it with a single expected message also
        // proves that no second one was shown.
        return texte.join(QStringLiteral("\n---\n")).toStdString();
    }
    static QByteArray elementname(const char* element) {
        // Takes the part after the last slash: "XML/Data/Person/BAValt/BAV-Art" gives "BAV-Art",
        // the name the file helpers search for.
        return QString::fromLatin1(element).section(QLatin1Char('/'), -1).toLatin1();
    }
    // The folder belongs to the fixture, so the file outlives `starten` and is removed only when
    // the test ends.
    QTemporaryDir ordner2;
    QString datei;
};

// A case of a table over elements, named by the element and its row.
auto elementFallname = [](const auto& info) {
    // Test names may hold only letters, digits and underscores, so the hyphen of "BAV-Art" must
    // go. The row number keeps names unique where an element has several rows: the first two rows
    // of the range table become Bundeslandgruppe_0 and Bundeslandgruppe_1.
    return QString::fromLatin1(info.param.element)
               .section(QLatin1Char('/'), -1)
               .remove(QLatin1Char('-'))
               .toStdString() +
           "_" + std::to_string(info.index);
};

// A value no control takes: reported with its element, and nothing of the
// file reaches the case.
struct Ausserhalb {
    // The full path as the message prints it; the name to search for in the sample is derived from
    // its last part.
    const char* element;
    const char* wert;
    const char* bereich;           // as the message gives it
    const char* gezeigt = nullptr; // the value as the message shows it, when cut
};

// GoogleTest finds this overload through the type's namespace and prints the row with it.
// Otherwise a failing row would be shown as raw bytes.
void PrintTo(const Ausserhalb& a, std::ostream* os) {
    *os << a.element << " = " << a.wert;
}

// The fixture already descends from the GoogleTest base class, so only the parameter interface is
// added. Deriving from TestWithParam as well would bring in that base a second time.
class UebergabeAusserhalb : public UebergabeMitWerten, public ::testing::WithParamInterface<Ausserhalb> {};

// Ranges are checked before the first change. Name and gross come first in the take-over and are
// valid in most rows, yet both must still be empty. The sample's missing logo is not reported
// either, since the range message is the only text that comes back.
TEST_P(UebergabeAusserhalb, IsReportedAndNothingIsTaken) {
    const auto& p = GetParam();
    const std::string meldung = starten({{elementname(p.element), p.wert}});
    EXPECT_EQ(meldung, ausserhalbMeldung(QString::fromLatin1(p.element),
                                         QString::fromUtf8(p.gezeigt ? p.gezeigt : p.wert),
                                         QString::fromUtf8(p.bereich), datei)
                           .toStdString());
    const auto& f = falleingaben();
    const auto& g = rules::grundwerte();
    auto& fenster = platform::form<analysis::Verdienst>();
    EXPECT_EQ(fenster.KundenName.text(), QString());
    EXPECT_EQ(f.FallBrutto, Currency{});
    EXPECT_EQ(rules::jahreseingaben().Rechtskreis, 0);
    // The remaining checks show that the case keeps the values of a normal start: a church tax
    // rate, factor 1, and today's month and year in both places that hold the year.
    EXPECT_GT(f.KiStSatz, 0);
    EXPECT_DOUBLE_EQ(f.FallFaktor, 1.0);
    EXPECT_EQ(g.Rechenmonat, heute.month());
    EXPECT_EQ(g.Rechenjahr, heute.year() - 1900);
    EXPECT_EQ(f.Falljahr, g.Rechenjahr);
    EXPECT_TRUE(fenster.isVisible());
}

// These rows are well-formed German numbers that miss the range. Points group thousands, so
// "2.008" is the year 2008 and "40.000" is forty thousand. The check is strict at the edge:
// 99.999.999,991 fails although it would round to the highest amount, and 7,3 child allowances
// fail because halves make it 7,5.
INSTANTIATE_TEST_SUITE_P(
    Werte, UebergabeAusserhalb,
    ::testing::Values(
        Ausserhalb{"XML/Data/Person/Steuerdaten/Bundeslandgruppe", "2", "0 bis 1"},
        Ausserhalb{"XML/Data/Person/Steuerdaten/Bundeslandgruppe", "-1", "0 bis 1"},
        Ausserhalb{"XML/Data/Person/Steuerdaten/Bundeslandnummer", "6", "0 bis 5"}, // the east has six
        Ausserhalb{"XML/Data/Person/Steuerdaten/Faktor", "0", "über 0 bis 1"},
        Ausserhalb{"XML/Data/Person/Steuerdaten/Faktor", "-0,5", "über 0 bis 1"},
        Ausserhalb{"XML/Data/Person/Steuerdaten/Faktor", "1,2", "über 0 bis 1"},
        // The year box lists 2006 to 2026 and refuses the years before 2009.
        Ausserhalb{"XML/Data/Zeitpunkt/Jahr", "2030", "2009 bis 2026"},
        Ausserhalb{"XML/Data/Zeitpunkt/Jahr", "2007", "2009 bis 2026"},
        Ausserhalb{"XML/Data/Zeitpunkt/Jahr", "2008,4", "2009 bis 2026"},
        Ausserhalb{"XML/Data/Zeitpunkt/Jahr", "2026,6", "2009 bis 2026"},
        Ausserhalb{"XML/Data/Zeitpunkt/Monat", "13", "1 bis 12"},
        Ausserhalb{"XML/Data/Zeitpunkt/Monat", "0", "1 bis 12"},
        Ausserhalb{"XML/Data/Zeitpunkt/Monat", "99999", "1 bis 12"}, // beyond a 16-bit whole number
        Ausserhalb{"XML/Data/Person/Steuerdaten/Steuerklasse", "7", "1 bis 6"},
        Ausserhalb{"XML/Data/Person/Steuerdaten/Steuerklasse", "40.000", "1 bis 6"},
        Ausserhalb{"XML/Data/Person/Steuerdaten/Kinderfreibetr", "7,5", "0 bis 7"},
        Ausserhalb{"XML/Data/Person/Steuerdaten/Kinderfreibetr", "7,3", "0 bis 7"}, // to halves: 7,5
        Ausserhalb{"XML/Data/Person/Steuerdaten/Kinderfreibetr", "-0,5", "0 bis 7"},
        Ausserhalb{"XML/Data/Person/Steuerdaten/Steuerklasse", "0", "1 bis 6"},
        Ausserhalb{"XML/Data/Person/Steuerdaten/Steuerklasse", "6,6", "1 bis 6"},
        Ausserhalb{"XML/Data/Person/Personendaten/Berufsgruppe", "-1", "0 bis 2"},
        Ausserhalb{"XML/Data/Person/BAValt/BAV-Art", "-2", "-1 bis 4"},
        Ausserhalb{"XML/Data/Person/Steuerdaten/Kirchensteuerpflicht", "2", "0 bis 1"},
        Ausserhalb{"XML/Data/Person/Steuerdaten/kinderlos", "-1", "0 bis 1"},
        Ausserhalb{"XML/Data/Person/BAValt/PauschStAG", "2", "0 bis 1"},
        Ausserhalb{"XML/Data/Person/Krankenversicherung/privat-freiwillig", "3", "0 bis 1"},
        Ausserhalb{"XML/Data/Person/Krankenversicherung/immer", "2", "0 bis 1"},
        Ausserhalb{"XML/Data/Person/Steuerdaten/Bundeslandnummer", "-1", "0 bis 5"},
        Ausserhalb{"XML/Data/Person/Personendaten/Berufsgruppe", "3", "0 bis 2"},
        Ausserhalb{"XML/Data/Person/BAValt/BAV-Art", "5", "-1 bis 4"},
        Ausserhalb{"XML/Data/Person/Krankenversicherung/privatKV", "2", "0 bis 1"},
        // The module window's VWL boxes take what every amount box takes.
        Ausserhalb{"XML/Data/Person/VWL/gesamt", "-40", "0 bis 99.999.999,99"},
        Ausserhalb{"XML/Data/Person/VWL/gesamt", "100.000.000", "0 bis 99.999.999,99"},
        Ausserhalb{"XML/Data/Person/VWL/AG-Anteil", "1000000000000000", "0 bis 99.999.999,99"},
        // The amounts go as their boxes take them.
        Ausserhalb{"XML/Data/Person/Verdienst/Brutto", "30000,01", "0 bis 30.000"},
        Ausserhalb{"XML/Data/Person/Verdienst/Brutto", "30.000,01", "0 bis 30.000"},
        Ausserhalb{"XML/Data/Person/Verdienst/Brutto", "3.800.000", "0 bis 30.000"},
        Ausserhalb{"XML/Data/Person/Verdienst/Steuerfreies", "99.999.999,991", "0 bis 99.999.999,99"},
        Ausserhalb{"XML/Data/Person/Steuerdaten/Faktor", "1,0001", "über 0 bis 1"},
        Ausserhalb{"XML/Data/Zeitpunkt/Jahr", "2.008", "2009 bis 2026"},
        Ausserhalb{"XML/Data/Zeitpunkt/Jahr", "2.027", "2009 bis 2026"},
        Ausserhalb{"XML/Data/Person/Steuerdaten/Kinderfreibetr", "1.000", "0 bis 7"},
        Ausserhalb{"XML/Data/Person/Verdienst/Brutto", "-5", "0 bis 30.000"},
        Ausserhalb{"XML/Data/Person/Verdienst/Brutto",
                   "1000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
                   "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
                   "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
                   "00000000000000000000000000000000000000000000000000000000000000000000000",
                   "0 bis 30.000",
                   "100000000000000000000000000000000000000000000000000000000000…"}, // 1e330, beyond a double
        Ausserhalb{"XML/Data/Person/Verdienst/Steuerfreies", "-120", "0 bis 99.999.999,99"},
        Ausserhalb{"XML/Data/Person/Verdienst/GeldwerterVorteil", "100.000.000", "0 bis 99.999.999,99"},
        Ausserhalb{"XML/Data/Person/Steuerdaten/Steuerfreibetrag", "-100.000.000",
                   "-99.999.999,99 bis 99.999.999,99"},
        Ausserhalb{"XML/Data/Person/BAValt/Gesamtbetrag", "-146", "0 bis 99.999.999,99"},
        Ausserhalb{"XML/Data/Person/BAValt/BAVZuschuss", "1.000.000.000", "0 bis 99.999.999,99"},
        Ausserhalb{"XML/Data/Person/Krankenversicherung/KVgesamt", "-650", "0 bis 99.999.999,99"},
        Ausserhalb{"XML/Data/Person/Krankenversicherung/KVAG-Anteil", "-1", "0 bis 99.999.999,99"},
        Ausserhalb{"XML/Data/Person/Krankenversicherung/PVgesamt", "-0,01", "0 bis 99.999.999,99"},
        Ausserhalb{"XML/Data/Person/Krankenversicherung/PVAG-Anteil", "123456789", "0 bis 99.999.999,99"},
        Ausserhalb{"XML/Data/Person/Krankenversicherung/PKV-Beitrag", "-780,5", "0 bis 99.999.999,99"}),
    elementFallname);

// A text where the take-over reads a number: reported with its element, its
// value and the file; what came before it stays. Numbers are German text:
// a point stands only between groups of three digits.
struct KeineZahl {
    // For a plain value `wert` is both what goes into the file and what the message shows.
    // `gelesen` is set where the two differ, as with "&lt;leer&gt;", which the XML reader hands on
    // as "<leer>".
    const char* element;
    const char* wert;
    const char* gelesen = nullptr; // the value read, when the file escapes it
};

void PrintTo(const KeineZahl& k, std::ostream* os) {
    *os << k.element << " = " << k.wert;
}

class UebergabeKeineZahl : public UebergabeMitWerten, public ::testing::WithParamInterface<KeineZahl> {};

// The counterpart to the range test: a text that is no number is noticed only when the take-over
// reaches it, so the values in front of it are already in the case.
TEST_P(UebergabeKeineZahl, IsReportedWithElementValueAndFile) {
    const auto& p = GetParam();
    // The name is needed twice, for the replacement in the sample and for the decision below
    // whether the gross itself is the faulty value.
    const QByteArray name = elementname(p.element);
    // Without a logo, whose missing file the start would report after the take-over.
    const std::string meldung = starten({{name, p.wert}, {"Dynlogo", ""}});
    EXPECT_EQ(meldung, keineZahlMeldung(QString::fromLatin1(p.element),
                                        QString::fromUtf8(p.gelesen ? p.gelesen : p.wert), datei)
                           .toStdString());
    auto& fenster = platform::form<analysis::Verdienst>();
    // The name is taken first, the gross right after it.
    EXPECT_EQ(fenster.KundenName.text(), QStringLiteral("Erika Muster, Beispiel GmbH"));
    // If the gross is the bad value, it stays at zero. In the other rows it was taken before the
    // fault and must hold the sample's amount.
    EXPECT_EQ(falleingaben().FallBrutto, name == "Brutto" ? Currency{} : platform::CCur(3456.78));
    EXPECT_TRUE(fenster.isVisible());
}

// The rows cover what a general number parser might let through: exponents, hexadecimal, NaN and
// infinity, a decimal point instead of a comma, units behind the number, a blank as separator,
// doubled or trailing signs, and a comma without digits. "3456.78" fails because two digits follow
// the point, while "3.800" in the table of valid values is 3800.
INSTANTIATE_TEST_SUITE_P(
    Werte, UebergabeKeineZahl,
    ::testing::Values(
        KeineZahl{"XML/Data/Person/Verdienst/Brutto", "abc"},
        KeineZahl{"XML/Data/Person/Verdienst/Brutto", "3456.78"},
        KeineZahl{"XML/Data/Person/Verdienst/Brutto", "1e308"},
        KeineZahl{"XML/Data/Person/Verdienst/Brutto", "NaN"},
        KeineZahl{"XML/Data/Person/Personendaten/Berufsgruppe", "inf"},
        KeineZahl{"XML/Data/Person/Verdienst/Steuerfreies", "120.50"},
        KeineZahl{"XML/Data/Person/Verdienst/Steuerfreies", "&lt;leer&gt;", "<leer>"},
        KeineZahl{"XML/Data/Person/Verdienst/GeldwerterVorteil", "250,5 €"},
        KeineZahl{"XML/Data/Person/Steuerdaten/Steuerklasse", "vier"},
        KeineZahl{"XML/Data/Person/Steuerdaten/Steuerfreibetrag", "-"},
        KeineZahl{"XML/Data/Person/Steuerdaten/Kinderfreibetr", "1,5,0"},
        KeineZahl{"XML/Data/Person/Steuerdaten/Bundeslandgruppe", "Ost"},
        KeineZahl{"XML/Data/Person/Steuerdaten/Bundeslandnummer", "drei"},
        KeineZahl{"XML/Data/Person/Steuerdaten/Kirchensteuerpflicht", "ja"},
        KeineZahl{"XML/Data/Person/Steuerdaten/kinderlos", "0x1"},
        KeineZahl{"XML/Data/Person/BAValt/BAV-Art", "Direktversicherung"},
        KeineZahl{"XML/Data/Person/BAValt/Gesamtbetrag", "1.46"},
        KeineZahl{"XML/Data/Person/BAValt/BAVZuschuss", "46-"},
        KeineZahl{"XML/Data/Person/BAValt/PauschStAG", "wahr"},
        KeineZahl{"XML/Data/Person/Krankenversicherung/privat-freiwillig", "1.0"},
        KeineZahl{"XML/Data/Person/Krankenversicherung/immer", "--1"},
        KeineZahl{"XML/Data/Person/Krankenversicherung/KVgesamt", "650,00 EUR"},
        KeineZahl{"XML/Data/Person/Krankenversicherung/KVAG-Anteil", "1 000"},
        KeineZahl{"XML/Data/Person/Krankenversicherung/PVgesamt", "1.20,00"},
        KeineZahl{"XML/Data/Person/Krankenversicherung/PVAG-Anteil", ","},
        KeineZahl{"XML/Data/Person/VWL/gesamt", "40.5"}, KeineZahl{"XML/Data/Person/VWL/AG-Anteil", "+-26"},
        KeineZahl{"XML/Data/Zeitpunkt/Monat", "Juli"}, KeineZahl{"XML/Data/Zeitpunkt/Jahr", "2024.0"},
        KeineZahl{"XML/Data/Zeitpunkt/Jahr", "20.24"}, KeineZahl{"XML/Data/Person/Steuerdaten/Faktor", "NaN"},
        KeineZahl{"XML/Data/Person/Steuerdaten/Faktor", "0.85"},
        KeineZahl{"XML/Data/Person/Krankenversicherung/privatKV", "Infinity"},
        KeineZahl{"XML/Data/Person/Krankenversicherung/PKV-Beitrag", "1000.50"},
        // Points that do not stand between groups of three digits, in every kind of element.
        KeineZahl{"XML/Data/Person/Verdienst/Brutto", "1.0"},
        KeineZahl{"XML/Data/Person/Verdienst/Brutto", "0.5"},
        KeineZahl{"XML/Data/Person/Verdienst/Brutto", "120.50"},
        KeineZahl{"XML/Data/Person/Verdienst/Brutto", "1.2345"},
        KeineZahl{"XML/Data/Person/Verdienst/Brutto", ".5"},
        KeineZahl{"XML/Data/Person/Verdienst/Brutto", "1..000"},
        KeineZahl{"XML/Data/Person/Verdienst/Brutto", "3.800.00"},
        KeineZahl{"XML/Data/Person/Verdienst/GeldwerterVorteil", "1.2345"},
        KeineZahl{"XML/Data/Person/Steuerdaten/Steuerklasse", "1.0"},
        KeineZahl{"XML/Data/Person/Steuerdaten/Kinderfreibetr", "0.5"},
        KeineZahl{"XML/Data/Person/Steuerdaten/Steuerfreibetrag", "-.5"},
        KeineZahl{"XML/Data/Person/BAValt/BAV-Art", "1.0"},
        KeineZahl{"XML/Data/Person/Krankenversicherung/PVAG-Anteil", "1..000"},
        KeineZahl{"XML/Data/Person/VWL/AG-Anteil", "12.345.67"}, KeineZahl{"XML/Data/Zeitpunkt/Monat", "7.0"},
        KeineZahl{"XML/Data/Zeitpunkt/Jahr", "2.0240"}, KeineZahl{"XML/Data/Person/Steuerdaten/Faktor", ".5"},
        KeineZahl{"XML/Data/Person/Krankenversicherung/PKV-Beitrag", "780.50"}),
    elementFallname);

// What the file's format writes is taken as before: German numbers with
// thousands points, signs, whole numbers with decimals, empty amounts, and
// values the take-over does not read.
struct Gueltig {
    // The name becomes the test name unchanged, so it may hold only letters and digits. A plain
    // function pointer is enough for the check, as the lambdas capture nothing and read the
    // program-wide case or the window passed to them.
    const char* name;
    Elementwerte werte;
    void (*pruefen)(analysis::Verdienst&);
};

void PrintTo(const Gueltig& g, std::ostream* os) {
    *os << g.name;
}

class UebergabeGueltig : public UebergabeMitWerten, public ::testing::WithParamInterface<Gueltig> {};

// Each row replaces some texts of the sample and leaves the rest valid, so the take-over must run
// to its end. The check of the row itself comes last and looks only at what that row changed.
TEST_P(UebergabeGueltig, IsTakenOver) {
    // The handed-over logo does not exist, and is reported after the take-over.
    EXPECT_EQ(starten(GetParam().werte), LogoMeldung.toStdString());
    auto& fenster = platform::form<analysis::Verdienst>();
    // Taken to the end: the last value is there.
    EXPECT_DOUBLE_EQ(falleingaben().FallPKPVBeitrag, 780.5);
    GetParam().pruefen(fenster);
}

// The valid neighbours of the refused rows. Outer blanks and a plus sign are accepted, "3,4" as a
// tax class becomes 3, and 30.000 is the highest gross. "wahr" for PauschStAG passes with BAV-Art
// 1 because it is not read then; with the sample's own BAV-Art the same text is reported.
INSTANTIATE_TEST_SUITE_P(
    Werte, UebergabeGueltig,
    ::testing::Values(
        Gueltig{
            "BruttoMitTausenderpunkt",
            {{"Brutto", "30.000"}},
            [](analysis::Verdienst&) { EXPECT_EQ(falleingaben().FallBrutto, Currency::fromUnits(30000)); }},
        Gueltig{"BruttoMitPunktUndKomma",
                {{"Brutto", "1.234,56"}},
                [](analysis::Verdienst&) { EXPECT_EQ(falleingaben().FallBrutto, platform::CCur(1234.56)); }},
        Gueltig{"BruttoMitVorzeichenUndBlanks",
                {{"Brutto", " +2500,5 "}},
                [](analysis::Verdienst&) { EXPECT_EQ(falleingaben().FallBrutto, platform::CCur(2500.5)); }},
        Gueltig{"HoechsterFreibetragNegativ",
                {{"Steuerfreibetrag", "-99.999.999,99"}},
                [](analysis::Verdienst&) {
                    // The lower bound itself is still valid. The other amounts start at 0, so this
                    // is the row for a large negative number with two points.
                    EXPECT_EQ(falleingaben().MonatsFreibetrag, platform::CCur(-99999999.99));
                }},
        Gueltig{"SteuerklasseMitKomma",
                {{"Steuerklasse", "3,4"}},
                [](analysis::Verdienst&) { EXPECT_EQ(falleingaben().FallStKlasse, 3); }},
        Gueltig{"FaktorEins",
                {{"Faktor", "1"}},
                [](analysis::Verdienst&) { EXPECT_DOUBLE_EQ(falleingaben().FallFaktor, 1.0); }},
        Gueltig{"FaktorKlein",
                {{"Faktor", "0,001"}},
                [](analysis::Verdienst&) { EXPECT_DOUBLE_EQ(falleingaben().FallFaktor, 0.001); }},
        Gueltig{"LeereZuschlaege",
                {{"Steuerfreies", ""}},
                [](analysis::Verdienst& f) {
                    // An empty amount counts as 0 and is no error, in contrast to the region,
                    // whose empty element is reported as missing. The box shows a bare 0 without
                    // decimals.
                    EXPECT_EQ(f.FrZuschl.text(), QStringLiteral("0"));
                    EXPECT_EQ(falleingaben().SteuerfreieBezuege, Currency{});
                }},
        Gueltig{"PauschalsteuerOhne40bNichtGelesen",
                {{"BAV-Art", "1"}, {"PauschStAG", "wahr"}},
                [](analysis::Verdienst&) { EXPECT_EQ(falleingaben().AltBAVArt, 1); }},
        Gueltig{
            "BruttoDreitausendachthundert",
            {{"Brutto", "3.800"}},
            [](analysis::Verdienst&) { EXPECT_EQ(falleingaben().FallBrutto, Currency::fromUnits(3800)); }},
        Gueltig{
            "BruttoDreitausendachthundertMitCent",
            {{"Brutto", "3.800,00"}},
            [](analysis::Verdienst&) { EXPECT_EQ(falleingaben().FallBrutto, Currency::fromUnits(3800)); }},
        Gueltig{
            "BruttoAnDerGrenze",
            {{"Brutto", "30.000,00"}},
            [](analysis::Verdienst&) { EXPECT_EQ(falleingaben().FallBrutto, Currency::fromUnits(30000)); }},
        Gueltig{"ZuschlaegeZweiTausenderpunkte",
                {{"Steuerfreies", "12.345.678"}},
                [](analysis::Verdienst&) {
                    // Two points are fine when three digits follow each one; 12.345.678 is read as
                    // one whole number.
                    EXPECT_EQ(falleingaben().SteuerfreieBezuege, Currency::fromUnits(12345678));
                }},
        Gueltig{"HoechsterVorteil",
                {{"GeldwerterVorteil", "99.999.999,99"}},
                [](analysis::Verdienst&) {
                    // The upper bound belongs to the range, while one thousandth more is refused
                    // in the table above.
                    EXPECT_EQ(falleingaben().FallGeldvorteil, platform::CCur(99999999.99));
                }},
        Gueltig{"FaktorOhneNullVorDemKomma",
                {{"Faktor", ",5"}},
                [](analysis::Verdienst&) { EXPECT_DOUBLE_EQ(falleingaben().FallFaktor, 0.5); }},
        Gueltig{"BeitragMitTausenderpunkt",
                {{"PVAG-Anteil", "1.060,00"}},
                [](analysis::Verdienst& f) { EXPECT_EQ(f.ErstPflege.text(), QStringLiteral("1.060,00")); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The years the year box takes, 2009 to the last of its list, are taken
// over; the years before (2006 to 2008 stand in its list, but the box
// refuses them) and after it stop the take-over before anything changes,
// naming element, value, file and range, and the case keeps the start's
// year. The health rate would count before 2009 only: it is not read,
// whatever it is.
TEST_F(UebergabeStart, JahreWieDasJahresfeldSieNimmt) {
    // Runs past both ends of the list, so each edge is tested from both sides: 2008 against 2009,
    // and 2026 against 2027.
    for (int jahr = 2004; jahr <= 2028; ++jahr) {
        SCOPED_TRACE(jahr);
        // Each year needs a fresh start, since the case, the window and the messages are
        // program-wide and would carry over from the year before.
        beenden();
        QTemporaryDir ordner2;
        const QByteArray text = QByteArray::number(jahr);
        // The text "abc" for the health rate would be reported as no number if it were read. That
        // it causes no message for any year is the proof that it is left alone.
        const QString datei = musterdateiMitWerten(ordner2, {{"GKV-Beitrag", "abc"}, {"Jahr", text}});
        ASSERT_FALSE(datei.isEmpty());
        // One answer is right in both branches: a valid year brings the logo message, a refused
        // one the range message.
        dialoge->answer(vbOK);
        ASSERT_TRUE(analysis::Main({QStringLiteral("xvk"), datei}));
        QStringList meldungen;
        for (const auto& m : dialoge->messages())
            meldungen << m.text;
        const auto& f = falleingaben();
        auto& fenster = platform::form<analysis::Verdienst>();
        // A year taken over must appear in three places, the case, the calculation values and the
        // year box. The year 2009 is stored as 109 and shown as 2009.
        if (jahr >= 2009 && jahr <= 2026) {
            EXPECT_EQ(meldungen, QStringList{LogoMeldung});
            EXPECT_EQ(f.Falljahr, jahr - 1900);
            EXPECT_EQ(rules::grundwerte().Rechenjahr, jahr - 1900);
            EXPECT_EQ(fenster.JahrCombo.text(), QString::fromLatin1(text));
            EXPECT_EQ(rules::grundwerte().Rechenmonat, 7);
            EXPECT_DOUBLE_EQ(f.FallPKPVBeitrag, 780.5); // taken to the end
        } else {
            EXPECT_EQ(meldungen, QStringList{ausserhalbMeldung(QStringLiteral("XML/Data/Zeitpunkt/Jahr"),
                                                               QString::fromLatin1(text),
                                                               QStringLiteral("2009 bis 2026"), datei)});
            // After a refusal the window must look like a start without a file: today's year and
            // month, no name, no gross, although the sample has valid values for them.
            EXPECT_EQ(f.Falljahr, heute.year() - 1900);
            EXPECT_EQ(fenster.JahrCombo.text(), QString::number(heute.year()));
            EXPECT_EQ(rules::grundwerte().Rechenmonat, heute.month());
            EXPECT_EQ(fenster.KundenName.text(), QString());
            EXPECT_EQ(f.FallBrutto, Currency{});
        }
    }
}

// A file named in Latin-1, as older systems write names, opens and is taken over.
TEST_F(UebergabeStart, FileNamedWithBytesThatAreNoUtf8Opens) {
    // The byte 0xFC is "ü" in Latin-1 but not valid UTF-8. The hex escape ends at the "l" behind
    // it, which is no hex digit; a name with a letter from a to f there would need the literal
    // split.
    xvktest::RohOrdner ordner2;
    ASSERT_TRUE(ordner2.isValid());
    const QByteArray name = ordner2.nativePath() + "/M\xfcller.xml";
    {
        // The file is created with the system calls because they take the name as raw bytes. QFile
        // takes a QString and would encode the name again, so a different file could be written.
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        const QByteArray xml = musterdatei();
        ASSERT_EQ(::write(fd, xml.constData(), std::size_t(xml.size())), xml.size());
        ASSERT_EQ(::close(fd), 0);
    }
    // The raw arguments go through the program's own conversion, as at a real start. A ready-made
    // list of strings would skip the step under test. `name` must stay alive, because the array
    // only points into it.
    const char* argv[] = {"xvk", name.constData()};
    dialoge->answer(vbOK); // the handed-over logo does not exist
    ASSERT_TRUE(analysis::Main(platform::commandLineArguments(2, argv)));
    ASSERT_EQ(dialoge->messages().size(), 1u);
    EXPECT_EQ(dialoge->messages()[0].text, LogoMeldung);
    EXPECT_EQ(falleingaben().FallBrutto, platform::CCur(3456.78));
    EXPECT_DOUBLE_EQ(falleingaben().FallPKPVBeitrag, 780.5);
    EXPECT_EQ(platform::form<analysis::Verdienst>().KundenName.text(),
              QStringLiteral("Erika Muster, Beispiel GmbH"));
}

// Its messages show the name as it was meant.
TEST_F(UebergabeStart, MessageShowsANameThatIsNoUtf8Readably) {
    // Opening the file needs its exact bytes, while the user should read "Müller". The expected
    // text therefore uses the readable folder path, and the file is created through the native
    // one.
    xvktest::RohOrdner ordner2;
    ASSERT_TRUE(ordner2.isValid());
    const QByteArray name = ordner2.nativePath() + "/M\xfcller.xml";
    {
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        // The faulty gross is there only to provoke a message that contains the file name. The
        // file names no logo, so no second message can follow.
        const QByteArray xml =
            "<XML><Data><Person><Verdienst><Brutto>abc</Brutto></Verdienst></Person></Data></XML>";
        ASSERT_EQ(::write(fd, xml.constData(), std::size_t(xml.size())), xml.size());
        ASSERT_EQ(::close(fd), 0);
    }
    const char* argv[] = {"xvk", name.constData()};
    dialoge->answer(vbOK);
    ASSERT_TRUE(analysis::Main(platform::commandLineArguments(2, argv)));
    ASSERT_EQ(dialoge->messages().size(), 1u);
    EXPECT_EQ(dialoge->messages()[0].text.toStdString(),
              keineZahlMeldung(QStringLiteral("XML/Data/Person/Verdienst/Brutto"), QStringLiteral("abc"),
                               ordner2.path() + QStringLiteral("/Müller.xml"))
                  .toStdString());
}

// A value the take-over needs is left out or empty: reported as missing with
// its element, not as a run-time error; what came before stays.
struct Luecke {
    // The full path as the message must print it. The same four-part message is expected whether
    // the element is absent or empty, so the flag changes only the file and the test name.
    const char* element;
    bool leer; // an empty element rather than none
};

void PrintTo(const Luecke& l, std::ostream* os) {
    *os << l.element << (l.leer ? " leer" : " fehlt");
}

class UebergabeLuecke : public VerdienstFall, public ::testing::WithParamInterface<Luecke> {};

TEST_P(UebergabeLuecke, IsReportedAsMissingWithItsElement) {
    const QString element = QString::fromLatin1(GetParam().element);
    const QByteArray name = element.section(QLatin1Char('/'), -1).toLatin1();
    QTemporaryDir ordner2;
    // Replaces the whole element, tags included: with a self-closing tag of the same name for the
    // empty case, with nothing for the missing one.
    const QString datei = musterdateiMit(ordner2, name, GetParam().leer ? "<" + name + "/>" : QByteArray());
    ASSERT_FALSE(datei.isEmpty());
    dialoge->answer(vbOK);
    ASSERT_TRUE(analysis::Main({QStringLiteral("xvk"), datei}));
    ASSERT_EQ(dialoge->messages().size(), 1u);
    const QString text = dialoge->messages()[0].text;
    // This message has no line for the value, unlike the ones for bad numbers, since there is
    // nothing to show. The file follows directly after the element.
    EXPECT_EQ(text.toStdString(),
              (QStringLiteral("Beim Einlesen der XML Datei ist Fehler „Knoten fehlt oder ist leer“ "
                              "aufgetreten!\nFehler im Knoten ") +
               element + QStringLiteral("\n") + datei)
                  .toStdString());
    // Name and gross are read before each of the elements in the table, so they must have arrived
    // although the take-over stopped.
    EXPECT_EQ(platform::form<analysis::Verdienst>().KundenName.text(),
              QStringLiteral("Erika Muster, Beispiel GmbH"));
    EXPECT_EQ(falleingaben().FallBrutto, platform::CCur(3456.78));
    EXPECT_TRUE(platform::form<analysis::Verdienst>().isVisible());
}

// These elements have no default, unlike the gross or the tax class. PauschStAG is among them
// because the sample's BAV-Art makes the take-over read it; with BAV-Art 1 it is skipped, as a row
// of the valid values shows.
INSTANTIATE_TEST_SUITE_P(
    Werte, UebergabeLuecke,
    ::testing::Values(Luecke{"XML/Data/Person/Steuerdaten/Bundeslandgruppe", false},
                      Luecke{"XML/Data/Person/Steuerdaten/Kirchensteuerpflicht", true},
                      Luecke{"XML/Data/Person/BAValt/PauschStAG", true},
                      Luecke{"XML/Data/Person/VWL/gesamt", false}),
    [](const auto& info) {
        // The suffix keeps the names valid and tells the two kinds of gap apart, for example
        // Kirchensteuerpflicht_leer and gesamt_fehlt.
        return QString::fromLatin1(info.param.element).section(QLatin1Char('/'), -1).toStdString() +
               (info.param.leer ? "_leer" : "_fehlt");
    });

// The gross is absent too but falls back to its default, so the message must name the region and
// not the first gap in the file. It is the same stop as with an entirely empty record, here
// reached through the whole start.
TEST_F(UebergabeStart, FileWithOnlyANameTakesItAndNamesTheFirstMissingElement) {
    QTemporaryDir ordner2;
    const QString datei = schreiben(ordner2, QStringLiteral("fall.xml"),
                                    "<XML><Data><Person><Personendaten><Nachname>Muster</Nachname>"
                                    "</Personendaten></Person></Data></XML>");
    dialoge->answer(vbOK);
    ASSERT_TRUE(analysis::Main({QStringLiteral("xvk"), datei}));
    ASSERT_EQ(dialoge->messages().size(), 1u);
    const QString text = dialoge->messages()[0].text;
    EXPECT_TRUE(text.contains(QStringLiteral("„Knoten fehlt oder ist leer“"))) << text.toStdString();
    EXPECT_TRUE(text.contains(
        QStringLiteral("Fehler im Knoten XML/Data/Person/Steuerdaten/Bundeslandgruppe\n") + datei));
    EXPECT_EQ(platform::form<analysis::Verdienst>().KundenName.text(), QStringLiteral("Muster"));
    EXPECT_TRUE(platform::form<analysis::Verdienst>().isVisible());
}

// The same nesting as in the reader's own test, now through the start. The refusal must not end
// the program: Main returns true, and the window opens with an empty case after the message.
TEST_F(UebergabeStart, DeeplyNestedFileIsRefusedBeforeTheWindowShows) {
    QTemporaryDir ordner2;
    const QString datei = schreiben(ordner2, QStringLiteral("fall.xml"),
                                    "<XML><Data>" + QByteArray("<a>").repeated(140000) +
                                        QByteArray("</a>").repeated(140000) + "</Data></XML>");
    dialoge->answer(vbOK);
    ASSERT_TRUE(analysis::Main({QStringLiteral("xvk"), datei}));
    ASSERT_EQ(dialoge->messages().size(), 1u);
    EXPECT_TRUE(dialoge->messages()[0].text.startsWith(
        QStringLiteral("Die Struktur der XML-Datei entspricht nicht den Vereinbarungen!")));
    EXPECT_TRUE(dialoge->messages()[0].text.endsWith(QStringLiteral("Die Datei wird nicht eingelesen!")));
    EXPECT_EQ(falleingaben().FallBrutto, Currency{});
    EXPECT_TRUE(platform::form<analysis::Verdienst>().isVisible());
}

// Here the file simply ends with two elements open. The opening bracket straight after Data in the
// expected text makes sure that the path stops there and names no deeper element.
TEST_F(UebergabeStart, BrokenFileIsReportedWithItsName) {
    QTemporaryDir ordner2;
    const QString datei = schreiben(ordner2, QStringLiteral("fall.xml"), "<XML><Data>");
    dialoge->answer(vbOK);
    ASSERT_TRUE(analysis::Main({QStringLiteral("xvk"), datei}));
    ASSERT_EQ(dialoge->messages().size(), 1u);
    const QString text = dialoge->messages()[0].text;
    // The file ends inside the element Data.
    EXPECT_TRUE(text.contains(QStringLiteral("Fehler im Knoten XML/Data ("))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\n") + datei + QStringLiteral("\n"))) << text.toStdString();
    EXPECT_EQ(falleingaben().FallBrutto, Currency{});
}

// The first entry is the program itself, so the file is the second one; further arguments are
// ignored. A path with a blank arrives as one argument and must not be split. Without a second
// entry the result is empty, which means a start without a file.
TEST(Befehlszeile, FirstArgumentNamesTheFile) {
    EXPECT_EQ(analysis::uebergabedateiAus({QStringLiteral("xvk")}), QString());
    EXPECT_EQ(analysis::uebergabedateiAus(
                  {QStringLiteral("xvk"), QStringLiteral("/a b/fall.xml"), QStringLiteral("x")}),
              QStringLiteral("/a b/fall.xml"));
}

} // namespace
} // namespace eingabetest
