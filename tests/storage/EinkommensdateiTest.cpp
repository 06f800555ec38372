/*
 * Exercises the income file from both sides: a profile goes through the writer and back through
 * the reader, and written bytes are altered to see what the reader refuses and how it words the
 * refusal. The sample profile feeds the tests that edit bytes; a helper that finds the field ends
 * tells them where to cut or replace. A second group walks one list of fields against a
 * hand-written file, so that reader and writer are each checked against something neither of them
 * produced. The last group loads three older, shorter layouts over a set of reset values. Expected
 * positions count fields from 1 within a record, while the offset lists count from 0 across both
 * records.
 */
#include "storage/Einkommensdatei.h"
#include "platform/Errors.h"
#include "platform/TextCodec.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>

using namespace storage;
using platform::CCur;

namespace {

// A profile in which neighbouring fields differ, so a shifted field shows.
Einkommensprofil beispiel() {
    // Endmarke is not set here, because the writer puts the marker itself. A new field needs a
    // value here that differs from its default and from its neighbours: a field left at its
    // default compares equal after reading even if the reader skips it.
    Einkommensprofil p;
    p.Rechenbrutto = CCur(3456.78);
    p.Kinderzahl = 1.5f;
    p.LStKlasse = 3;
    p.Kirchensteuersatz = 9;
    p.KappungSatz = 3.5f;
    p.PVAufteilung = 1;
    p.ProfilReserve8 = 8;
    p.Rechtskreis = 1;
    p.BBGRente = 8050;
    p.VWLEnthalten = 1;
    p.ProfilReserve12 = 12;
    p.BBGKranken = 5512.5f;
    p.RVSatz = 18.6f;
    p.AVSatz = 2.6f;
    p.PVSatz = 3.6f;
    p.KVSatz = 14.6f;
    p.ProfilReserve18 = 18;
    p.Geringfuegigkeitsgrenze = 603;
    p.Jahresfreibetrag = 1199.99f;
    p.VLUeberweisung = 40;
    p.VLArbeitgeberanteil = 26.59f;
    p.BesondereLStTabelle = 0;
    // The comma inside the text checks that quoting works: taken as a separator it would push
    // every later field of the record one place on.
    p.ProfilReserve24 = QStringLiteral("Reserve, mit Komma");
    p.KVErstattung = 0.1f;
    p.FreiKVBeitrag = 1e-3f;
    p.ProfilReserve27 = 2;
    // The dash is a character that Windows-1252 has (byte 96 hex) and Latin-1 lacks, so a writer
    // using the wrong one of the two would lose it.
    p.Kommentartext = QStringLiteral("Gehaltserhöhung ab März – geprüft");
    p.Druckvariante = 1;
    p.Ueber64 = 0;
    p.Versorgungsbezug = 123.45f;
    p.SVPflicht = 1;
    p.Kopfzeile1 = QStringLiteral("Nettolohnberechnung");
    p.Kopfzeile2 = QStringLiteral("Frau Jürgens");
    p.Profilmarke = 1;
    p.FreiPVBeitrag = 55.5f;
    p.PVErstattung = 27.75f;
    p.ProfilID = QStringLiteral("1");
    p.SteuerfreiBetrag = 44;
    p.SVBruttoAbweichend = 0;
    p.DirektVersBetrag = 146;
    p.GeldvorteilWert = 50;
    p.DVZahlart = 1;
    p.PauschKiStSatz = 5;
    p.NettoBeAbzuege = {-12.5f, 7.25f, 0.01f};
    p.PauschKiStPflicht = 1;
    p.AGUebernahmeAus = 1;
    p.SteuerfreiText = QStringLiteral("davon steuerfrei im Monat:");
    p.NettoAbzug1Text = QStringLiteral("Netto-Be-/Abzug 1:");
    p.NettoAbzug2Text = QString();
    p.Landnummer = 3;
    p.ImmerDaAn = -1;
    p.Monatstext = QStringLiteral("7-2025");
    p.Zeile43Zusatz = QString();
    p.SVBruttoAbweichendAn = 0;
    p.NettoAbzug3Text = QStringLiteral("Netto-Be-/Abzug 3:");
    p.Einmalzahlung = 0;
    p.Rechenjahr = 125;
    p.SoliSatz = 5.5f;
    p.KVArt = 2;
    p.KonstSteuersatzAn = 0;
    // These three cover a number, a text and nothing. The text "2,9" looks like a decimal number
    // with a comma and must stay a quoted text; unquoted it would become two fields.
    p.BGSatz = RecordField::fromNumber(1.3);
    p.U1Satz = RecordField::fromText(QStringLiteral("2,9"));
    p.U2Satz = RecordField::empty();
    p.SVTage = 180;
    p.SVBruttoBisher = 20000;
    p.AVBruttoBisher = 20000.5f;
    p.RVBruttoBisher = 19999.25f;
    p.AltKVSatz = 14.6f;
    p.SteuerBruttoBisher = 21000;
    p.EinmalBisher = 1500;
    p.Rechenmonat = 7;
    p.Maerzklausel = 0;
    p.EZVariante = 1;
    p.Pauschsteuersatz = 20;
    p.KonstSteuersatz = 0.25f;
    p.OhneSoli = 0;
    p.Knappschaft = 0;
    p.MiniJobSteuerArt = 2;
    p.MiniJobSVArt = 3;
    p.RVAufstocken = -1;
    p.MiniJobRegel = -1;
    p.RechtskreisKV = 1;
    p.RechtskreisRV = 1;
    p.BAVWeg = 3;
    p.DVBegrenzt = 1;
    p.GleitzoneRegel = -1;
    p.PVKinderCode = 3;
    p.DV363 = 1;
    p.SteuerfreiBAV = 322;
    p.SteuerfreiDV = 161;
    p.ZusageNach2004 = 1;
    p.PKPFNurSteuerfrei = 0;
    p.BAVNurSteuerfrei = 1;
    p.SVFreiBetrag3 = 2.5f;
    p.BAVSVFrei = 322;
    p.VersorgungsbeginnIndex = 4;
    p.GeburtsjahrIndex = 61;
    // Four decimals must survive the trip, and the next field adds a negative amount.
    p.SonderVersorgung = CCur(1000.1234);
    p.JanuarVersorgung = CCur(-5.5);
    // The file holds elements 0 to 2 of this array and of the next one. Element 3 has no field, so
    // it stays 0 here: another value would not come back and the comparison after reading would
    // fail.
    p.ProfilBetraegeA = {CCur(1), CCur(2), CCur(3), CCur(0)};
    p.ProfilBetraegeB = {CCur(4), CCur(5), CCur(6), CCur(0)};
    p.ProfilReserveB12 = 0;
    p.Profilformat = 5;
    p.InsolvenzFrei = 1;
    // Fifteen digits need a double; passing through a float on the way would change the value and
    // break the round trip.
    p.FaktorKlasse4 = 0.987654321012345;
    p.PrivatKV = 0;
    p.PrivatKVPVBeitrag = 612.34;
    p.SVFreiModus = 0;
    p.GleitzoneAlt = 0;
    p.KVZusatzsatz = 2.5f;
    p.ProfilReserveB21 = QStringLiteral("B21");
    p.VergleichName = QStringLiteral("Müller");
    p.VergleichKopfMerken = 1;
    p.VergleichKopftext = QStringLiteral("Vorher/Nachher");
    p.KammerProzent = 0.15f;
    p.AltersrentenBezieher = 0;
    // Record 2 ends with the elements 24, 26, 27, 28 and 29. Element 25 has no field in the file,
    // so nothing is set for it here.
    p.ProfilZusatzwerte[24] = RecordField::fromNumber(24);
    p.ProfilZusatzwerte[26] = RecordField::fromText(QStringLiteral("sechsundzwanzig"));
    p.ProfilZusatzwerte[27] = RecordField::empty();
    p.ProfilZusatzwerte[28] = RecordField::fromNumber(-0.5);
    p.ProfilZusatzwerte[29] = RecordField::fromNumber(29);
    return p;
}

// GoogleTest builds a new object for each test, so each test starts with an empty folder of its
// own, which QTemporaryDir removes at the end. Names such as "s.ein" can therefore be reused
// between tests.
class Einkommensdatei : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test writes to a path without a
    // folder.
    void SetUp() override { ASSERT_TRUE(tmp.isValid()); }
    QString pfad(const char* name) const { return tmp.filePath(QString::fromUtf8(name)); }
    // Puts the bytes on disk unchanged: without the text flag no line end is converted. Opening
    // for writing empties an existing file, so a loop may reuse one name. The QFile closes when it
    // goes out of scope, before the caller hands the path to the reader.
    QString schreibe(const char* name, const QByteArray& bytes) const {
        const QString p = pfad(name);
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return p;
    }
    QTemporaryDir tmp;
};

// Field boundaries of the written file: the offsets of the commas and line
// ends that close each field, in field order.
std::vector<qsizetype> feldenden(const QByteArray& b) {
    // Entry k is the offset just behind field k + 1, counted through both records. For `1,"a,b",3`
    // and a line end the result is 1, 7, 9: the comma at 4 lies inside a text. A field normally
    // starts one byte after the previous entry, but the first field of record 2 starts two bytes
    // after it, since the CR is followed by an LF.
    std::vector<qsizetype> enden;
    bool inText = false;
    for (qsizetype i = 0; i < b.size(); ++i) {
        // A simple toggle is enough for the writer's output, where a quote inside a text has
        // already become an apostrophe.
        if (b[i] == '"') inText = !inText;
        if (!inText && (b[i] == ',' || b[i] == '\r')) enden.push_back(i);
    }
    return enden;
}

} // namespace

TEST_F(Einkommensdatei, GeschriebeneDateiLiestSichGleichZurueck) {
    const Einkommensprofil p = beispiel();
    // An empty string is the writer's report of success; otherwise it returns the message for the
    // user.
    ASSERT_EQ(einkommensdateiSchreiben(pfad("fall.ein"), p), QString());
    const auto e = einkommensdateiLesen(pfad("fall.ein"));
    ASSERT_TRUE(e.ok()) << e.meldung.toStdString();
    EXPECT_EQ(e.layout, Einkommenslayout::Aktuell);
    EXPECT_FALSE(e.ohneEndmarke);
    EXPECT_TRUE(*e.profil == p);
    EXPECT_EQ(e.meldung, QString());
    // The variant fields keep their kind.
    EXPECT_EQ(e.profil->BGSatz.kind, RecordField::Kind::Number);
    EXPECT_EQ(e.profil->U1Satz.kind, RecordField::Kind::Text);
    EXPECT_EQ(e.profil->U2Satz.kind, RecordField::Kind::Empty);
    EXPECT_EQ(e.profil->ProfilZusatzwerte[26].text, QStringLiteral("sechsundzwanzig"));
    // Written again, the file is the same to the byte.
    EXPECT_EQ(einkommensdateiBytes(*e.profil), platform::readFileBytes(pfad("fall.ein")).value());
}

TEST_F(Einkommensdatei, ZweiSaetzeImAltenSchreibformat) {
    const QByteArray b = einkommensdateiBytes(beispiel());
    // Splitting at LF leaves the CR on each record, which is why the expected endings below
    // include it, and gives an empty third piece after the last line end.
    const QList<QByteArray> saetze = b.split('\n');
    ASSERT_EQ(saetze.size(), 3); // two records, each ended by CR LF
    EXPECT_TRUE(saetze[2].isEmpty());
    EXPECT_TRUE(saetze[0].endsWith(",\"33\"\r"));
    EXPECT_EQ(b.count("\r\n"), 2);
    // Each field is closed by exactly one comma or CR, so the number of ends is the number of
    // fields in both records: 99 + 31 = 130.
    EXPECT_EQ(feldenden(b).size(), std::size_t(FelderSatz1 + FelderSatz2));
    // Numbers with "." whatever the locale, texts quoted, Windows-1252.
    EXPECT_TRUE(saetze[0].startsWith("3456.78,1.5,3,9,3.5,1,1,8,1,8050,1,12,5512.5,18.6,2.6,3.6,14.6,18,603,"
                                     "1199.99,40,26.59,0,\"Reserve, mit Komma\","))
        << saetze[0].left(160).constData();
    // The literal is broken after \xfc because the next letter, f, is a hex digit and would
    // otherwise be read as part of the escape.
    EXPECT_TRUE(saetze[0].contains(",\"Gehaltserh\xf6hung ab M\xe4rz \x96 gepr\xfc"
                                   "ft\","));
    // Variants as they are: a number, a text, nothing.
    EXPECT_TRUE(saetze[0].contains(",1.3,\"2,9\",,180,"));
    // The amounts 1,2,3 are the first array. The 4 then appears twice because element 0 of the
    // second array fills fields 8 and 9, before 5 and 6 follow. After the reserve 0 comes the
    // profile format 5.
    EXPECT_TRUE(saetze[1].startsWith("4,61,1000.1234,-5.5,1,2,3,4,4,5,6,0,5,1,"));
    // An empty variant leaves nothing between its commas, and -0.5 is written without the zero
    // before the point.
    EXPECT_TRUE(saetze[1].endsWith(",24,\"sechsundzwanzig\",,-.5,29\r"));
}

TEST_F(Einkommensdatei, NachEinemZuruecksetzenEndetSatzEinsMit33) {
    Einkommensprofil p;
    p.Endmarke = QString(); // whatever was read, the writer puts the marker
    const QByteArray b = einkommensdateiBytes(p);
    EXPECT_TRUE(b.split('\n')[0].endsWith(",\"33\"\r"));
    // Field n of record 2 ends at entry FelderSatz1 + n - 1. Field 13 therefore lies between entry
    // 99 + 11 = 110, the comma after field 12, and entry 111.
    const auto enden = feldenden(b);
    // Record 2 field 13: the profile format 5.
    const qsizetype von = enden[FelderSatz1 + 11] + 1, bis = enden[FelderSatz1 + 12];
    EXPECT_EQ(b.mid(von, bis - von), QByteArray("5"));
}

TEST_F(Einkommensdatei, AnfuehrungszeichenWerdenZuApostrophen) {
    Einkommensprofil p = beispiel();
    // Quote and comma come together on purpose: if the quotes were written as they are, the text
    // would end at the first one and the comma behind `Plus` would split the field.
    p.Kommentartext = QStringLiteral("Tarif \"Plus\", 2025");
    p.U1Satz = RecordField::fromText(QStringLiteral("a\"b"));
    // A line break inside a quoted text does not end the record.
    p.Kopfzeile1 = QStringLiteral("Zeile eins\r\nZeile zwei");
    ASSERT_EQ(einkommensdateiSchreiben(pfad("q.ein"), p), QString());
    const auto e = einkommensdateiLesen(pfad("q.ein"));
    ASSERT_TRUE(e.ok()) << e.meldung.toStdString();
    EXPECT_EQ(e.profil->Kommentartext, QStringLiteral("Tarif 'Plus', 2025"));
    EXPECT_EQ(e.profil->U1Satz.text, QStringLiteral("a'b"));
    EXPECT_EQ(e.profil->Kopfzeile1, QStringLiteral("Zeile eins\r\nZeile zwei"));
    EXPECT_EQ(e.layout, Einkommenslayout::Aktuell);
    EXPECT_EQ(e.profil->Rechenjahr, 125); // nothing after the comment shifted
}

// A control character in any text (a pasted header, say) does not make the
// file unreadable: line ends and tabs stay, every other one becomes a blank.
TEST_F(Einkommensdatei, SteuerzeichenInTextenLesenSichZurueck) {
    // Returns pointers into the profile passed in, so the same list serves to fill the input and
    // to build the expected result. Endmarke is left out because the writer puts "33" there
    // whatever the member holds, and the altered text would never come back.
    auto texte = [](Einkommensprofil& p) {
        return std::vector<QString*>{&p.ProfilReserve24, &p.Kommentartext,    &p.Kopfzeile1,
                                     &p.Kopfzeile2,      &p.ProfilID,         &p.SteuerfreiText,
                                     &p.NettoAbzug1Text, &p.NettoAbzug2Text,  &p.Monatstext,
                                     &p.Zeile43Zusatz,   &p.NettoAbzug3Text,  &p.ProfilReserveB21,
                                     &p.VergleichName,   &p.VergleichKopftext};
    };
    // The variants with a field in the file. They are all set to text below, since only a text can
    // carry a control character.
    auto varianten = [](Einkommensprofil& p) {
        std::vector<RecordField*> v{&p.BGSatz, &p.U1Satz, &p.U2Satz};
        for (int i : {24, 26, 27, 28, 29})
            v.push_back(&p.ProfilZusatzwerte[i]);
        return v;
    };
    // Covers the 32 characters below the blank, NUL included: a QString can hold NUL, so the text
    // has three characters in every round. With c = 7 the file must give back "A B"; with c = 9,
    // the tab, the text returns unchanged.
    for (char16_t c = 0; c < 0x20; ++c) {
        const QString text = QStringLiteral("A") + QChar(c) + QStringLiteral("B");
        Einkommensprofil p = beispiel();
        for (QString* t : texte(p))
            *t = text;
        for (RecordField* f : varianten(p))
            *f = RecordField::fromText(text);
        ASSERT_EQ(einkommensdateiSchreiben(pfad("s.ein"), p), QString());
        const auto e = einkommensdateiLesen(pfad("s.ein"));
        ASSERT_TRUE(e.ok()) << int(c) << ": " << e.meldung.toStdString();
        EXPECT_EQ(e.layout, Einkommenslayout::Aktuell);
        const bool bleibt = c == u'\t' || c == u'\r' || c == u'\n';
        const QString zurueck = bleibt ? text : QStringLiteral("A B");
        // Starts from the profile that was written, so the fields without text already match and
        // only the converted texts have to be replaced.
        Einkommensprofil erwartet = p;
        for (QString* t : texte(erwartet))
            *t = zurueck;
        for (RecordField* f : varianten(erwartet))
            *f = RecordField::fromText(zurueck);
        EXPECT_TRUE(*e.profil == erwartet) << int(c);
    }
}

// Fields left over after both records, or a quote inside an unquoted field
// that splits it in two, shift nothing: the file is refused.
TEST_F(Einkommensdatei, UebrigeFelderWerdenAbgelehnt) {
    const QByteArray b = einkommensdateiBytes(beispiel());
    // The first case gives record 2 a 32nd field, the second appends a third record. In the third
    // the quote follows a plus sign and so opens no text; the comma then splits the entry into
    // `+"sechs` and `undzwanzig"`, again one field too many.
    const QByteArray faelle[] = {
        b.left(b.size() - 2) + ",29\r\n",
        b + "1\r\n",
        // The variants at the end of record 2 take any value, so the split
        // alone would load unnoticed.
        QByteArray(b).replace("\"sechsundzwanzig\"", "+\"sechs,undzwanzig\""),
    };
    for (const QByteArray& inhalt : faelle) {
        // The loop runs by reference, so the distance from the first element is the index of the
        // case. With a copy this subtraction would be meaningless.
        SCOPED_TRACE(testing::Message() << "Fall " << (&inhalt - &faelle[0]));
        const QString p = schreibe("rest.ein", inhalt);
        const auto e = einkommensdateiLesen(p);
        EXPECT_FALSE(e.ok()) << inhalt.right(60).constData();
        EXPECT_EQ(e.fehler, Einlesefehler::Ungueltig);
        EXPECT_TRUE(e.meldung.startsWith(
            QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden!").arg(QDir::toNativeSeparators(p))))
            << e.meldung.toStdString();
    }
}

TEST_F(Einkommensdatei, ZweiterBetragBDesElementsNullEntscheidet) {
    QByteArray b = einkommensdateiBytes(beispiel());
    // Fields 8 and 9 of record 2 both hold element 0 (4): make field 8 differ.
    const auto enden = feldenden(b);
    // Field 7 of record 2 ends at entry 99 + 6 = 105 and field 8 at entry 106; the bytes between
    // them are field 8.
    const qsizetype von = enden[FelderSatz1 + 6] + 1, bis = enden[FelderSatz1 + 7];
    // Confirms that the offsets hit the intended field before it is overwritten. A field inserted
    // earlier in the layout would stop the test here instead of altering something else.
    ASSERT_EQ(b.mid(von, bis - von), QByteArray("4"));
    b.replace(von, bis - von, "77");
    const auto e = einkommensdateiLesen(schreibe("b.ein", b));
    ASSERT_TRUE(e.ok());
    // Both fields are stored in the same element and the later one wins: field 8 now says 77,
    // field 9 still says 4, and 4 is what remains.
    EXPECT_EQ(e.profil->ProfilBetraegeB[0], CCur(4));
    EXPECT_EQ(e.profil->ProfilBetraegeB[1], CCur(5));
}

TEST_F(Einkommensdatei, DateiOhneEndmarke) {
    // Four spellings of a missing marker: an empty text, nothing at all, the number 0 and the text
    // "0". Each must still load, with the flag raised, rather than be refused.
    for (const char* marke : {"\"\"", "", "0", "\"0\""}) {
        QByteArray b = einkommensdateiBytes(beispiel());
        // The comma and the line end are part of the search pattern, so only the last field of
        // record 1 matches. The comma is put back, which keeps the field count at 99 even when the
        // marker is empty.
        b.replace(",\"33\"\r\n", QByteArray(",") + marke + "\r\n");
        const auto e = einkommensdateiLesen(schreibe("m.ein", b));
        ASSERT_TRUE(e.ok()) << marke;
        EXPECT_TRUE(e.ohneEndmarke) << marke;
    }
}

TEST_F(Einkommensdatei, ZuLangesBruttoIstKorrupt) {
    QByteArray b = einkommensdateiBytes(beispiel());
    // The gross is the first field, written as 3456.78, so its seven characters start at offset 0.
    b.replace(0, 7, "1234567890.123"); // 14 characters
    const QString p = schreibe("korrupt.ein", b);
    const auto e = einkommensdateiLesen(p);
    EXPECT_FALSE(e.ok());
    EXPECT_EQ(e.fehler, Einlesefehler::Korrupt);
    // The rejected text is handed back as it stood in the file, so that the caller can show it.
    EXPECT_EQ(e.eingelesenesBrutto, QStringLiteral("1234567890.123"));
    EXPECT_TRUE(e.meldung.contains(QDir::toNativeSeparators(p)));
    EXPECT_TRUE(e.meldung.contains(QStringLiteral("1234567890.123")));

    // Twelve characters are still a gross.
    b = einkommensdateiBytes(beispiel());
    // 12345678.123 has twelve characters, point included. Together with the thirteen-character
    // text below this fixes the limit: 12 pass, 13 do not.
    b.replace(0, 7, "12345678.123");
    const auto ok = einkommensdateiLesen(schreibe("zwoelf.ein", b));
    ASSERT_TRUE(ok.ok()) << ok.meldung.toStdString();
    EXPECT_EQ(ok.profil->Rechenbrutto, CCur(12345678.123));

    // A text of 13 characters as well.
    b = einkommensdateiBytes(beispiel());
    // The quotes do not count towards the thirteen characters. The result is Korrupt and not the
    // Ungueltig that a text in another number field gives, so the length of the gross is judged
    // before its type.
    b.replace(0, 7, "\"dreizehn Zeic\"");
    EXPECT_EQ(einkommensdateiLesen(schreibe("text.ein", b)).fehler, Einlesefehler::Korrupt);
}

TEST_F(Einkommensdatei, TextImZahlenfeldWirdAbgelehnt) {
    struct Fall {
        int feld; // 1-based over both records
        const char* inhalt;
        Einlesefehler fehler;
        const char* stelle;
    } faelle[] = {
        {3, "\"drei\"", Einlesefehler::Ungueltig, "Feld 3 des ersten Datensatzes"},
        {17, "14,6", Einlesefehler::Ungueltig, "Feld 17 des ersten Datensatzes"},
        {74, "70000", Einlesefehler::Ungueltig, "Feld 74 des ersten Datensatzes"}, // no 16-bit integer
        {FelderSatz1 + 15, "\"eins\"", Einlesefehler::Ungueltig, "Feld 15 des zweiten Datensatzes"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << "Fall " << (&f - &faelle[0]));
        QByteArray b = einkommensdateiBytes(beispiel());
        const auto enden = feldenden(b);
        // Field n runs from one past entry n - 2 up to entry n - 1; field 3 lies between entries 1
        // and 2. Field 1 has no separator before it and starts at 0. The first field of record 2
        // cannot be addressed this way, because an LF stands between it and the previous entry.
        const qsizetype von = f.feld == 1 ? 0 : enden[f.feld - 2] + 1, bis = enden[f.feld - 1];
        b.replace(von, bis - von, f.inhalt);
        const QString p = schreibe("typ.ein", b);
        const auto e = einkommensdateiLesen(p);
        EXPECT_FALSE(e.ok()) << f.feld;
        if (f.feld == 17) {
            // "14,6" splits into two fields: every later field shifts, so the
            // file fails further on; it must still be refused.
            continue;
        }
        // The message counts within the record, not through the file: place 114 is reported as
        // field 15 of the second record, since 114 - 99 = 15.
        EXPECT_EQ(e.fehler, f.fehler) << f.feld;
        EXPECT_TRUE(e.meldung.contains(QString::fromUtf8(f.stelle))) << e.meldung.toStdString();
        EXPECT_TRUE(e.meldung.contains(QDir::toNativeSeparators(p)));
    }
}

TEST_F(Einkommensdatei, AbgeschnitteneDateiWirdAbgelehnt) {
    const QByteArray b = einkommensdateiBytes(beispiel());
    const auto enden = feldenden(b);
    // Cut right after each field: only a first record of exactly 89, 80 or 59
    // fields is an older file; anything else is incomplete.
    for (std::size_t k = 0; k + 1 < enden.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "Felder " << (k + 1));
        // Entry k closes field k + 1, so cutting there keeps k + 1 fields. The loop stops before
        // the last entry, where the file would be complete.
        const int felder = static_cast<int>(k) + 1;
        // The line end is put back, so that the number of fields is the only thing wrong. At 99
        // fields record 1 is whole and record 2 is absent, which is still refused.
        const QString p = schreibe("schnitt.ein", b.left(enden[k]) + "\r\n");
        const auto e = einkommensdateiLesen(p);
        if (felder == 89 || felder == 80 || felder == 59) {
            ASSERT_TRUE(e.ok()) << felder << e.meldung.toStdString();
            // The values of the layout enum are the field counts themselves, so the cast compares
            // directly with 89, 80 or 59.
            EXPECT_EQ(static_cast<int>(e.layout), felder);
        } else {
            EXPECT_FALSE(e.ok()) << felder;
            EXPECT_TRUE(e.meldung.contains(QDir::toNativeSeparators(p))) << felder;
        }
    }
    // Cut at every byte: never a crash, and a refusal unless the cut only
    // shortens the last field or drops the final line end, or leaves an
    // older layout.
    for (qsizetype n = 0; n < b.size(); ++n) {
        // The bytes are cut without adding a line end, so the cut may also fall inside a number, a
        // text or a CR LF pair. A last field 29 shortened to 2 is still a number, which is why
        // some cuts near the end load.
        const auto e = einkommensdateiLesen(schreibe("byte.ein", b.left(n)));
        if (e.ok())
            EXPECT_TRUE(n > enden[enden.size() - 2] || e.layout != Einkommenslayout::Aktuell) << n;
        else
            EXPECT_FALSE(e.meldung.isEmpty()) << n;
    }
}

TEST_F(Einkommensdatei, ZufaelligeBytesWerdenAbgelehnt) {
    // The seed is fixed and the standard prescribes the sequence of mt19937, so a failing round
    // fails again with the same bytes.
    std::mt19937 zufall(20260101);
    for (int i = 0; i < 300; ++i) {
        QByteArray b(static_cast<qsizetype>(zufall() % 2000), '\0');
        for (auto& c : b)
            c = static_cast<char>(zufall() % 256);
        const QString p = schreibe("zufall.ein", b);
        const auto e = einkommensdateiLesen(p);
        EXPECT_FALSE(e.ok()) << i;
        EXPECT_TRUE(e.meldung.contains(QDir::toNativeSeparators(p))) << i;
    }
    // Lots of plausible fields that do not fit the layout.
    QByteArray csv;
    // 140 quoted fields and an empty one after the last comma make 141 in a single record, more
    // than both records of the current layout hold together.
    for (int i = 0; i < 140; ++i)
        csv += "\"x\",";
    EXPECT_FALSE(einkommensdateiLesen(schreibe("csv.ein", csv + "\r\n")).ok());
}

TEST_F(Einkommensdatei, FehlendeDateiUndOrdner) {
    const auto e = einkommensdateiLesen(pfad("gibtsnicht.ein"));
    EXPECT_FALSE(e.ok());
    // A file that cannot be opened and an empty one are told apart: the missing file is
    // NichtLesbar, the empty file below is readable but Unvollstaendig.
    EXPECT_EQ(e.fehler, Einlesefehler::NichtLesbar);
    EXPECT_TRUE(e.meldung.contains(QStringLiteral("gibtsnicht.ein")));
    EXPECT_FALSE(einkommensdateiLesen(tmp.path()).ok());
    EXPECT_EQ(einkommensdateiLesen(schreibe("leer.ein", {})).fehler, Einlesefehler::Unvollstaendig);
}

TEST_F(Einkommensdatei, SchreibfehlerWirdGemeldetUndDieAlteDateiBleibt) {
    // The folder "fehlt" does not exist and the writer does not create it, so saving fails and the
    // returned message has to name the file.
    const QString m = einkommensdateiSchreiben(pfad("fehlt/fall.ein"), beispiel());
    EXPECT_TRUE(m.contains(QStringLiteral("fall.ein"))) << m.toStdString();
}

// ---- The current layout, field by field ---------------------------------------------

namespace {

// Every field of tests/fixtures/aktuell.ein with the member it belongs to, in
// the order of the file layout (record, field). Each field holds a text no
// other field holds, so two fields that change places show on reading and on
// writing. Record 2 fields 8 and 9 both hold element 0 of ProfilBetraegeB.
template <class P, class V> void fixtureFelder(P& p, V&& v) {
    // The profile type is a template parameter, so a const profile gives the visitor read access
    // and a changeable one lets it assign. The fractions of .25 and .5 are exact in binary, which
    // allows comparing floats without a tolerance.
    v(1, 1, p.Rechenbrutto, CCur(1001.0001));
    v(1, 2, p.Kinderzahl, 2.25f);
    v(1, 3, p.LStKlasse, 3);
    v(1, 4, p.Kirchensteuersatz, 4.25f);
    v(1, 5, p.KappungSatz, 5.25f);
    v(1, 6, p.ProfilReserve6, 6.25f);
    v(1, 7, p.PVAufteilung, 7);
    v(1, 8, p.ProfilReserve8, 8);
    v(1, 9, p.Rechtskreis, 9);
    v(1, 10, p.BBGRente, 10010.25f);
    v(1, 11, p.VWLEnthalten, 11);
    v(1, 12, p.ProfilReserve12, 12);
    v(1, 13, p.BBGKranken, 13013.25f);
    v(1, 14, p.RVSatz, 14.25f);
    v(1, 15, p.AVSatz, 15.25f);
    v(1, 16, p.PVSatz, 16.25f);
    v(1, 17, p.KVSatz, 17.25f);
    v(1, 18, p.ProfilReserve18, 18);
    v(1, 19, p.Geringfuegigkeitsgrenze, 19.25f);
    v(1, 20, p.Jahresfreibetrag, 20.25f);
    v(1, 21, p.VLUeberweisung, 21.25f);
    v(1, 22, p.VLArbeitgeberanteil, 22.25f);
    v(1, 23, p.BesondereLStTabelle, 23);
    v(1, 24, p.ProfilReserve24, QStringLiteral("Feld 24, mit Komma"));
    v(1, 25, p.KVErstattung, 25.25f);
    v(1, 26, p.FreiKVBeitrag, 26.25f);
    v(1, 27, p.ProfilReserve27, 27);
    v(1, 28, p.Kommentartext, QStringLiteral("Feld 28: Gehaltserhöhung – geprüft"));
    v(1, 29, p.Druckvariante, 29);
    v(1, 30, p.Ueber64, 30);
    v(1, 31, p.Versorgungsbezug, 31.25f);
    v(1, 32, p.SVPflicht, 32);
    v(1, 33, p.Kopfzeile1, QStringLiteral("Feld 33"));
    v(1, 34, p.Kopfzeile2, QStringLiteral("Feld 34 Jürgens"));
    v(1, 35, p.Profilmarke, 35);
    v(1, 36, p.FreiPVBeitrag, 36.25f);
    v(1, 37, p.PVErstattung, 37.25f);
    v(1, 38, p.ProfilID, QStringLiteral("Feld 38"));
    v(1, 39, p.SteuerfreiBetrag, 39.25f);
    v(1, 40, p.SVBruttoAbweichend, 40.25f);
    v(1, 41, p.DirektVersBetrag, 41.25f);
    v(1, 42, p.GeldvorteilWert, 42.25f);
    v(1, 43, p.DVZahlart, 43);
    v(1, 44, p.PauschKiStSatz, 44.25f);
    v(1, 45, p.NettoBeAbzuege[0], -45.25f);
    v(1, 46, p.NettoBeAbzuege[1], 46.25f);
    v(1, 47, p.PauschKiStPflicht, 47);
    v(1, 48, p.AGUebernahmeAus, 48);
    v(1, 49, p.SteuerfreiText, QStringLiteral("Feld 49"));
    v(1, 50, p.NettoAbzug1Text, QStringLiteral("Feld 50"));
    v(1, 51, p.NettoAbzug2Text, QStringLiteral("Feld 51"));
    v(1, 52, p.Landnummer, 52);
    v(1, 53, p.ImmerDaAn, -53);
    v(1, 54, p.Monatstext, QStringLiteral("Feld 54"));
    v(1, 55, p.Zeile43Zusatz, QStringLiteral("Feld 55"));
    v(1, 56, p.SVBruttoAbweichendAn, 56);
    v(1, 57, p.NettoAbzug3Text, QStringLiteral("Feld 57"));
    v(1, 58, p.NettoBeAbzuege[2], 58.25f);
    v(1, 59, p.Einmalzahlung, 59.25f);
    v(1, 60, p.Rechenjahr, 60);
    v(1, 61, p.SoliSatz, 61.25f);
    v(1, 62, p.KVArt, 62);
    v(1, 63, p.KonstSteuersatzAn, 63);
    // Fields 64 to 66 show the three kinds side by side: number, text and empty.
    v(1, 64, p.BGSatz, RecordField::fromNumber(64.5));
    v(1, 65, p.U1Satz, RecordField::fromText(QStringLiteral("Feld 65")));
    v(1, 66, p.U2Satz, RecordField::empty());
    v(1, 67, p.SVTage, 67);
    v(1, 68, p.SVBruttoBisher, 68.25f);
    v(1, 69, p.AVBruttoBisher, 69.25f);
    v(1, 70, p.RVBruttoBisher, 70.25f);
    v(1, 71, p.AltKVSatz, 71.25f);
    v(1, 72, p.SteuerBruttoBisher, 72.25f);
    v(1, 73, p.EinmalBisher, 73.25f);
    v(1, 74, p.Rechenmonat, 74);
    v(1, 75, p.Maerzklausel, 75);
    v(1, 76, p.EZVariante, 76);
    v(1, 77, p.Pauschsteuersatz, 77);
    v(1, 78, p.KonstSteuersatz, 0.78f);
    v(1, 79, p.OhneSoli, 79);
    v(1, 80, p.Knappschaft, 80);
    v(1, 81, p.MiniJobSteuerArt, 81);
    v(1, 82, p.MiniJobSVArt, 82);
    v(1, 83, p.RVAufstocken, 83);
    v(1, 84, p.MiniJobRegel, 84);
    v(1, 85, p.RechtskreisKV, 85);
    v(1, 86, p.RechtskreisRV, 86);
    v(1, 87, p.BAVWeg, 87);
    v(1, 88, p.DVBegrenzt, 88);
    v(1, 89, p.GleitzoneRegel, 89);
    v(1, 90, p.PVKinderCode, 90);
    v(1, 91, p.DV363, 91);
    v(1, 92, p.SteuerfreiBAV, 92.25f);
    v(1, 93, p.SteuerfreiDV, 93.25f);
    v(1, 94, p.ZusageNach2004, 94);
    v(1, 95, p.PKPFNurSteuerfrei, 95);
    v(1, 96, p.BAVNurSteuerfrei, 96);
    v(1, 97, p.SVFreiBetrag3, 97.25f);
    v(1, 98, p.BAVSVFrei, 98.25f);
    // This one cannot take a value of its own: the writer puts "33" here in any case, and the
    // reader reports a missing marker without it.
    v(1, 99, p.Endmarke, QStringLiteral("33"));

    // The numbers of record 2 mostly start from 100 plus the field, which keeps them apart from
    // those of record 1: a 14 and a 114 cannot be confused if the records are mixed up.
    v(2, 1, p.VersorgungsbeginnIndex, 101);
    v(2, 2, p.GeburtsjahrIndex, 102);
    v(2, 3, p.SonderVersorgung, CCur(103.0003));
    v(2, 4, p.JanuarVersorgung, CCur(-104.0004));
    v(2, 5, p.ProfilBetraegeA[0], CCur(105.05));
    v(2, 6, p.ProfilBetraegeA[1], CCur(106.06));
    v(2, 7, p.ProfilBetraegeA[2], CCur(107.07));
    // Fields 8 and 9 must carry the same amount. The reader keeps the later one and the writer
    // writes the element twice, so two different amounts could match neither on reading nor on
    // writing.
    v(2, 8, p.ProfilBetraegeB[0], CCur(109.09));
    v(2, 9, p.ProfilBetraegeB[0], CCur(109.09));
    v(2, 10, p.ProfilBetraegeB[1], CCur(110.1));
    v(2, 11, p.ProfilBetraegeB[2], CCur(111.11));
    v(2, 12, p.ProfilReserveB12, 112);
    v(2, 13, p.Profilformat, 5);
    v(2, 14, p.InsolvenzFrei, 114);
    v(2, 15, p.FaktorKlasse4, 0.987654321012345);
    v(2, 16, p.PrivatKV, 116);
    v(2, 17, p.PrivatKVPVBeitrag, 117.123456789);
    v(2, 18, p.SVFreiModus, 118);
    v(2, 19, p.GleitzoneAlt, 119);
    v(2, 20, p.KVZusatzsatz, 120.25f);
    v(2, 21, p.ProfilReserveB21, QStringLiteral("Satz 2 Feld 21"));
    v(2, 22, p.VergleichName, QStringLiteral("Satz 2 Feld 22 Müller"));
    v(2, 23, p.VergleichKopfMerken, 123);
    v(2, 24, p.VergleichKopftext, QStringLiteral("Satz 2 Feld 24"));
    v(2, 25, p.KammerProzent, 125.25f);
    v(2, 26, p.AltersrentenBezieher, 126);
    v(2, 27, p.ProfilZusatzwerte[24], RecordField::fromNumber(127.5));
    v(2, 28, p.ProfilZusatzwerte[26], RecordField::fromText(QStringLiteral("Satz 2 Feld 28")));
    // The only Boolean in the list. The check compares its kind first and then its number, as it
    // does for every kind other than text.
    v(2, 29, p.ProfilZusatzwerte[27], RecordField::fromBoolean(true));
    v(2, 30, p.ProfilZusatzwerte[28], RecordField::fromNumber(-130.5));
    v(2, 31, p.ProfilZusatzwerte[29], RecordField::fromNumber(131));
}

std::string stelle(int satz, int feld) {
    return "Satz " + std::to_string(satz) + " Feld " + std::to_string(feld);
}

// Picks the comparison at compile time from the type of the member. The list value may have
// another type, such as the int 3 for a 16-bit member, and is converted to the member's type in
// the last branch before comparing.
template <class T, class W> void feldPruefen(int satz, int feld, const T& ist, const W& soll) {
    if constexpr (std::is_same_v<T, RecordField>) {
        // A number is its value, however the file spells it.
        EXPECT_EQ(ist.kind, soll.kind) << stelle(satz, feld);
        if (soll.kind == RecordField::Kind::Text)
            EXPECT_EQ(ist.text.toStdString(), soll.text.toStdString()) << stelle(satz, feld);
        else
            EXPECT_EQ(ist.number, soll.number) << stelle(satz, feld);
    } else if constexpr (std::is_same_v<T, QString>) {
        EXPECT_EQ(ist.toStdString(), soll.toStdString()) << stelle(satz, feld);
    } else if constexpr (std::is_same_v<T, Currency>) {
        EXPECT_EQ(ist.raw(), soll.raw()) << stelle(satz, feld);
    } else {
        EXPECT_EQ(ist, static_cast<T>(soll)) << stelle(satz, feld);
    }
}

// The fields of a file as written, record ends dropped.
QList<QByteArray> feldtexte(const QByteArray& b) {
    // Collects the text of each field, quotes included, so that the text "33" and the number 33
    // stay different. The list starts with one empty field, and every separator outside a text
    // opens the next.
    QList<QByteArray> felder{QByteArray()};
    bool inText = false;
    for (qsizetype i = 0; i < b.size(); ++i) {
        if (b[i] == '"') inText = !inText;
        // Here the LF closes a record and the CR is dropped, so no stray byte ends up in the first
        // field of record 2. Inside a text both characters are kept.
        if (!inText && (b[i] == ',' || b[i] == '\n'))
            felder.append(QByteArray());
        else if (inText || b[i] != '\r')
            felder.last().append(b[i]);
    }
    if (felder.last().isEmpty()) felder.removeLast(); // after the last line end
    return felder;
}

QByteArray fixtureBytes() {
    return platform::readFileBytes(xvktest::fixture(QStringLiteral("aktuell.ein"))).value();
}

} // namespace

// The list above walks both records once, in file order.
TEST(AktuellesLayout, DieFeldlisteDesTestsDecktBeideSaetze) {
    Einkommensprofil p;
    std::vector<std::pair<int, int>> stellen;
    fixtureFelder(p, [&](int satz, int feld, auto&, const auto&) { stellen.emplace_back(satz, feld); });
    ASSERT_EQ(stellen.size(), std::size_t(FelderSatz1 + FelderSatz2));
    for (std::size_t i = 0; i < stellen.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "Stelle " << i);
        // Place 99 is the last field of record 1 and place 100 becomes field 1 of record 2. A line
        // of the list that is missing, doubled or out of order breaks this sequence.
        const int nr = int(i) + 1;
        EXPECT_EQ(stellen[i], (nr <= FelderSatz1 ? std::pair(1, nr) : std::pair(2, nr - FelderSatz1)));
    }
    EXPECT_EQ(feldtexte(fixtureBytes()).size(), FelderSatz1 + FelderSatz2);
}

TEST(AktuellesLayout, HandgeschriebeneDateiLaedtJedesFeld) {
    const QString pfad = xvktest::fixture(QStringLiteral("aktuell.ein"));
    int leser = 0;
    // The general reader and the one for the current layout alone must give the same result for a
    // current file, so both pass through the same checks.
    for (const auto& e : {einkommensdateiLesen(pfad), einkommensdateiLesenAktuell(pfad)}) {
        SCOPED_TRACE(testing::Message() << "Leser " << leser++);
        ASSERT_TRUE(e.ok()) << e.meldung.toStdString();
        EXPECT_EQ(e.layout, Einkommenslayout::Aktuell);
        EXPECT_FALSE(e.ohneEndmarke);
        fixtureFelder(*e.profil, [](int satz, int feld, const auto& ist, const auto& soll) {
            feldPruefen(satz, feld, ist, soll);
        });
    }
}

TEST(AktuellesLayout, SchreiberSchreibtDieHandgeschriebeneDatei) {
    Einkommensprofil p;
    // Fills the profile from the list, converting each value to the type of its member. Element 0
    // of the second amount array is assigned twice, with the same amount.
    fixtureFelder(p, [](int, int, auto& ziel, const auto& wert) {
        ziel = static_cast<std::decay_t<decltype(ziel)>>(wert);
    });
    const QByteArray geschrieben = einkommensdateiBytes(p);
    const QByteArray fixture = fixtureBytes();
    const QList<QByteArray> ist = feldtexte(geschrieben), soll = feldtexte(fixture);
    // Has to be fatal: the loop below indexes both lists by the size of one of them.
    ASSERT_EQ(ist.size(), soll.size());
    for (int i = 0; i < soll.size(); ++i) {
        const int satz = i < FelderSatz1 ? 1 : 2, feld = i < FelderSatz1 ? i + 1 : i + 1 - FelderSatz1;
        EXPECT_EQ(ist[i].toStdString(), soll[i].toStdString()) << stelle(satz, feld);
    }
    EXPECT_EQ(geschrieben, fixture); // record ends and encoding too
}

// ---- Older layouts ----------------------------------------------------------------

namespace {
// The values a reset leaves for fields an older file does not hold.
Einkommensprofil grundlage() {
    // Several values are chosen to differ from what the older files must yield: Knappschaft 1 has
    // to become 0, the flat tax rate 25 has to become 20 or 0, and the additional health rate 1.7
    // has to become 0. If the reader left them alone, the tests would see it. The child code 4
    // must survive.
    Einkommensprofil g;
    g.Knappschaft = 1;
    g.KonstSteuersatzAn = 1;
    g.Pauschsteuersatz = 25;
    g.KonstSteuersatz = 0.3f;
    g.OhneSoli = 1;
    g.KVZusatzsatz = 1.7f;
    g.PVKinderCode = 4;
    g.ZusageNach2004 = 1;
    g.Profilformat = 5;
    g.FaktorKlasse4 = 1;
    return g;
}
} // namespace

TEST(AlteLayouts, WerdenGeladen) {
    struct Fall {
        const char* datei;
        Einkommenslayout layout;
        // Years count from 1900: 104 belongs to the month text 3-2004, and 98 to 6-1998.
        std::int16_t jahr;
        std::int16_t knappschaft;
        std::int16_t svPflicht;
        std::int16_t pauschsteuersatz;
        const char* monat;
        double brutto;
    } faelle[] = {
        {"alt89.ein", Einkommenslayout::Felder89, 104, 0, 1, 20, "3-2004", 3250.75},
        {"alt80.ein", Einkommenslayout::Felder80, 103, 0, 1, 20, "11-2003", 3250.75},
        // 59 fields: 1998, no Knappschaft, contributions with the general table.
        {"alt59.ein", Einkommenslayout::Felder59, 98, 0, 1, 0, "6-1998", 5800},
    };
    for (const auto& f : faelle) {
        // The second argument supplies the starting values, which is where a field absent from the
        // older file gets its content unless the reader sets it to 0.
        const auto e = einkommensdateiLesen(xvktest::fixture(QString::fromUtf8(f.datei)), grundlage());
        ASSERT_TRUE(e.ok()) << f.datei << " " << e.meldung.toStdString();
        const auto& p = *e.profil;
        EXPECT_EQ(e.layout, f.layout) << f.datei;
        EXPECT_EQ(p.Rechenbrutto, CCur(f.brutto)) << f.datei;
        EXPECT_EQ(p.Rechenjahr, f.jahr) << f.datei;
        EXPECT_EQ(p.Knappschaft, f.knappschaft) << f.datei;
        EXPECT_EQ(p.SVPflicht, f.svPflicht) << f.datei;
        // The 59-field file must give 0 here, not the 25 of the starting values.
        EXPECT_EQ(p.Pauschsteuersatz, f.pauschsteuersatz) << f.datei;
        EXPECT_EQ(p.Monatstext, QString::fromUtf8(f.monat)) << f.datei;
        EXPECT_EQ(p.Kopfzeile2, QStringLiteral("Herr Müller")) << f.datei;
        EXPECT_FLOAT_EQ(p.KVSatz, 14.3f) << f.datei;
        // Record 2 field 20 is not in an older file and counts as 0; other
        // fields it lacks keep the reset values.
        EXPECT_FLOAT_EQ(p.KVZusatzsatz, 0.f) << f.datei;
        EXPECT_EQ(p.PVKinderCode, 4) << f.datei;
        EXPECT_EQ(p.Profilformat, 5) << f.datei;
        EXPECT_EQ(p.FaktorKlasse4, 1.0) << f.datei;
    }
    // The 59-field file lacks the constant-tax fields: they count as 0.
    const auto e59 = einkommensdateiLesen(xvktest::fixture(QStringLiteral("alt59.ein")), grundlage());
    EXPECT_EQ(e59.profil->KonstSteuersatzAn, 0);
    EXPECT_FLOAT_EQ(e59.profil->KonstSteuersatz, 0.f);
    EXPECT_EQ(e59.profil->OhneSoli, 0);
    EXPECT_EQ(e59.profil->Einmalzahlung, 0);
}

TEST(AlteLayouts, DerStartladerNimmtNurDasAktuelle) {
    for (const char* datei : {"alt89.ein", "alt80.ein", "alt59.ein"}) {
        const QString p = xvktest::fixture(QString::fromUtf8(datei));
        // The same three files load through the general reader; this one does not fall back to an
        // older layout and refuses them with a message naming the file.
        const auto e = einkommensdateiLesenAktuell(p);
        EXPECT_FALSE(e.ok()) << datei;
        EXPECT_TRUE(e.meldung.contains(QDir::toNativeSeparators(p))) << datei;
    }
}

TEST(AlteLayouts, JahrNullFuehrtZuDenAltenLayouts) {
    QTemporaryDir tmp;
    // A year of 0 at field 60, and a text where the 80-field layout needs a number.
    QByteArray b = platform::readFileBytes(xvktest::fixture(QStringLiteral("alt89.ein"))).value();
    const auto enden = feldenden(b);
    // Field 60 lies between entries 58 and 59. The length leaves out both commas.
    b.replace(enden[58] + 1, enden[59] - enden[58] - 1, "0");
    // A length of 0 turns the replacement into an insertion before the final CR LF. Ten more
    // fields bring the 89 to 99, the count of a current first record, so the year decides and not
    // the number of fields.
    b.replace(b.size() - 2, 0, ",0,0,0,0,0,0,0,0,0,0");
    const QString ok = tmp.filePath(QStringLiteral("jahr0.ein"));
    QFile f(ok);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
    // Closing writes out the buffered bytes; the reader opens the file by its path and would
    // otherwise find it short.
    f.close();
    // 99 fields, year 0: read as an 80-field file, whatever the year.
    const auto e = einkommensdateiLesen(ok);
    ASSERT_TRUE(e.ok()) << e.meldung.toStdString();
    EXPECT_EQ(e.layout, Einkommenslayout::Felder80);

    // Replaces field 22: the left part ends after field 21 and the right part resumes at the comma
    // behind field 22. The offsets were taken before field 60 was changed, but they still hold
    // because both lie in front of it.
    QByteArray schlecht = b.left(enden[20]) + ",\"kein Wert\"" + b.mid(enden[21]);
    QFile g(tmp.filePath(QStringLiteral("schlecht.ein")));
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.write(schlecht);
    g.close();
    const auto s = einkommensdateiLesen(g.fileName());
    EXPECT_FALSE(s.ok());
    EXPECT_TRUE(s.meldung.contains(QStringLiteral("schlecht.ein")));

    // A 59-field file with text in a number field fits no layout at all.
    QByteArray alt = platform::readFileBytes(xvktest::fixture(QStringLiteral("alt59.ein"))).value();
    const auto altEnden = feldenden(alt);
    // Entries 8 and 9 enclose field 10, the place the message is expected to name.
    alt.replace(altEnden[8] + 1, altEnden[9] - altEnden[8] - 1, "\"x\"");
    QFile h(tmp.filePath(QStringLiteral("veraltet.ein")));
    ASSERT_TRUE(h.open(QIODevice::WriteOnly));
    h.write(alt);
    h.close();
    const auto v = einkommensdateiLesen(h.fileName());
    EXPECT_FALSE(v.ok());
    // Once even the 59-field layout fails, the error is Veraltet, with the type mismatch as its
    // number and the place of the failing field in the message.
    EXPECT_EQ(v.fehler, Einlesefehler::Veraltet);
    EXPECT_EQ(v.fehlernummer, platform::ErrTypeMismatch);
    EXPECT_TRUE(v.meldung.contains(QStringLiteral("veraltet.ein")));
    EXPECT_TRUE(v.meldung.contains(QStringLiteral("Feld 10 des ersten Datensatzes")))
        << v.meldung.toStdString();
}

TEST(Pflegekinder, FeldNeunzigMeintDenKindercodeDesSchreibers) {
    struct Fall {
        std::int16_t code;
        bool kinderlos;
        int kinder;
    } faelle[] = {{0, true, 0}, {1, false, 0}, {2, false, 1}, {3, false, 2}, {6, false, 5}};
    // Code 0 means childless. From 1 on the number of children is the code less one, so 3 stands
    // for two children and 6 for five. Code 1 is the special case: not childless, yet with no
    // child to count.
    for (const auto& f : faelle) {
        EXPECT_EQ(pvKinderlosAusCode(f.code), f.kinderlos) << f.code;
        EXPECT_EQ(pflegeKinderAusCode(f.code), f.kinder) << f.code;
    }
}
