// The settings file as a Windows editor saves it: "Unicode" (UTF-16 with its
// byte-order mark) is a warm start like any other, with the user's values; a
// file saved as UTF-8 stays UTF-8 when the start writes into it;
// UTF-16 without the mark is no text the program can read, so the start ends
// with the reason and the file stays as it is.
#include "VerdienstFall.h"

#include "analysis/Analysewerte.h"
#include "analysis/Main.h"
#include "platform/TextCodec.h"
#include "platform/Windows.h"
#include "support/VollerDatentraeger.h"

#include <QDir>
#include <QFile>

namespace eingabetest {
namespace {

// The platform's own UTF-16 writer, whose bytes the platform tests check.
QByteArray utf16(const QString& text, bool bigEndian, bool mark) {
    const QByteArray bytes = platform::encodeText(text, bigEndian ? platform::TextEncoding::Utf16BE
                                                                  : platform::TextEncoding::Utf16LE);
    return mark ? bytes : bytes.mid(2);
}

class Einstellungskodierung : public VerdienstFall {
protected:
    QString ini() const { return einstellungsordner() + QStringLiteral("/bruvanta.ini"); }
    void schreiben(const QByteArray& bytes) {
        QFile f(ini());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
};

TEST_F(Einstellungskodierung, Utf16MitMarkeIstEinWarmerStartMitDenWertenDesBenutzers) {
    // The file a first start leaves, with the user's interest rate.
    v = &laden();
    beenden();
    QString text = einstellungsdatei();
    ASSERT_TRUE(text.contains(QStringLiteral("Wechsel=")));
    ASSERT_FALSE(text.contains(QStringLiteral("BAVprozente=")));
    text.replace(QStringLiteral("[XVK]\r\n"), QStringLiteral("[XVK]\r\nBAVprozente=7\r\n"));
    for (const bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian ? "big endian" : "little endian");
        const QByteArray vorher = utf16(text, bigEndian, true);
        schreiben(vorher);
        v = &laden();
        EXPECT_FLOAT_EQ(analysis::xvkEinstellungen().StandardKapitalzins, 7.0f);
        EXPECT_TRUE(dialoge->messages().empty());
        // Nothing to add: the first-start step did not run.
        EXPECT_EQ(xvktest::dateiinhalt(ini()), vorher);
        beenden();
    }
}

// A file an editor saved as UTF-8, with its mark or without, that lacks the
// first start's keys: the start adds them and the file stays UTF-8 as it
// was, its own lines byte for byte.
TEST_F(Einstellungskodierung, Utf8BleibtBeimSchreibenUtf8) {
    const QString text = QStringLiteral("; Einstellungen für Köln, 5 €\r\n[XVK]\r\nBAVprozente=7\r\n");
    ASSERT_TRUE(QDir().mkpath(einstellungsordner()));
    for (const bool marke : {true, false}) {
        SCOPED_TRACE(marke ? "with mark" : "without mark");
        const QByteArray vorher = (marke ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + text.toUtf8();
        schreiben(vorher);
        v = &laden();
        EXPECT_FLOAT_EQ(analysis::xvkEinstellungen().StandardKapitalzins, 7.0f);
        beenden();
        const QByteArray nachher = xvktest::dateiinhalt(ini());
        EXPECT_TRUE(nachher.startsWith(vorher)) << nachher.left(60).toStdString();
        const QByteArray zusatz = nachher.mid(vorher.size());
        EXPECT_TRUE(zusatz.contains("Wechsel=")) << zusatz.toStdString();
        // What the start added is UTF-8 as well: the file reads whole.
        EXPECT_EQ((marke ? QByteArray("\xEF\xBB\xBF") : QByteArray()) +
                      QString::fromUtf8(nachher.mid(marke ? 3 : 0)).toUtf8(),
                  nachher);
        ASSERT_TRUE(QFile::remove(ini()));
    }
}

TEST_F(Einstellungskodierung, Utf16OhneMarkeBeendetDenStartMitDemGrund) {
    const QString text =
        QStringLiteral("[Warnungen]\r\nWechsel=-1\r\nWarnen=0\r\n[XVK]\r\nBAVprozente=7\r\n");
    ASSERT_TRUE(QDir().mkpath(einstellungsordner()));
    for (const bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian ? "big endian" : "little endian");
        const QByteArray vorher = utf16(text, bigEndian, false);
        schreiben(vorher);
        const auto schon = dialoge->messages().size();
        dialoge->answer(platform::vbOK);
        EXPECT_FALSE(analysis::Main({QStringLiteral("xvk")}));
        EXPECT_FALSE(platform::windows().isLoaded<analysis::Verdienst>());
        const auto m = dialoge->messages();
        ASSERT_EQ(m.size(), schon + 1);
        const QString& text = m.back().text;
        EXPECT_TRUE(text.startsWith(
            QStringLiteral("Die Einstellungsdatei „%1“ kann nicht gelesen werden!").arg(ini())))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("unbekannte Zeichenkodierung"))) << text.toStdString();
        EXPECT_EQ(xvktest::dateiinhalt(ini()), vorher);
    }
}

} // namespace
} // namespace eingabetest
