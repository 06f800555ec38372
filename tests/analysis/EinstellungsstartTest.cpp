// The settings file at start: a start that has nothing to change leaves the
// file alone (no lock, no replacement, no message on a full disk); a first
// start writes what it adds in one go.
#include "VerdienstFall.h"
#include "support/Ordnerbeobachter.h"
#include "support/VollerDatentraeger.h"

#include "netpay_window/Lohn.h"
#include "platform/Windows.h"
#include "settings_window/Op.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

namespace eingabetest {
namespace {

struct Dateistand {
    ino_t inode = 0;
    qint64 geaendertNs = 0;
    bool operator==(const Dateistand&) const = default;
};

Dateistand stand(const QString& pfad) {
    struct stat sb {};
    if (::stat(QFile::encodeName(pfad).constData(), &sb) != 0) return {};
    return {sb.st_ino, qint64(sb.st_mtim.tv_sec) * 1000000000 + sb.st_mtim.tv_nsec};
}

class Einstellungsstart : public VerdienstFall {
protected:
    QString ini() const { return einstellungsordner() + QStringLiteral("/bruvanta.ini"); }
};

TEST_F(Einstellungsstart, ErsterStartSchreibtEinmalDerNaechsteGarNicht) {
    ASSERT_TRUE(QDir().mkpath(einstellungsordner()));
    {
        xvktest::Ordnerbeobachter beobachter(einstellungsordner());
        ASSERT_TRUE(beobachter.gueltig());
        v = &laden();
        EXPECT_EQ(beobachter.ersetzt(QStringLiteral("bruvanta.ini")), 1);
        EXPECT_EQ(beobachter.angelegt(QStringLiteral("bruvanta.ini.lock")), 1);
    }
    ASSERT_TRUE(einstellungsdatei().contains(QStringLiteral("Werteordner=")));

    // The file holds everything now: the next start, and the hidden net-pay
    // window's load, find nothing to change.
    beenden();
    const Dateistand vorher = stand(ini());
    xvktest::Ordnerbeobachter beobachter(einstellungsordner());
    ASSERT_TRUE(beobachter.gueltig());
    v = &laden();
    settings_window::OpAnLohnAnbinden();
    platform::form<netpay_window::Lohn>();
    EXPECT_EQ(beobachter.ersetzt(QStringLiteral("bruvanta.ini")), 0);
    EXPECT_EQ(beobachter.geschrieben(QStringLiteral("bruvanta.ini")), 0);
    EXPECT_EQ(beobachter.angelegt(QStringLiteral("bruvanta.ini.lock")), 0);
    EXPECT_EQ(stand(ini()), vorher);
    EXPECT_TRUE(dialoge->messages().empty());
}

// Where nothing is to be saved, a full disk has nothing to say.
TEST_F(Einstellungsstart, WarmerStartAufVollemDatentraegerMeldetNichts) {
    v = &laden();
    beenden();
    // A used file, larger than the disk lets any file grow.
    {
        QFile f(ini());
        ASSERT_TRUE(f.open(QIODevice::Append));
        for (int i = 0; i < 60; ++i)
            f.write("; Anmerkung des Beraters zu seinen Einstellungen\r\n");
    }
    const QByteArray vorher = xvktest::dateiinhalt(ini());
    ASSERT_GT(vorher.size(), 1000);
    const QStringList meldungen = xvktest::aufVollemDatentraeger(256, [&] {
        dialoge->allowUnqueued();
        laden();
        QStringList meldungen;
        for (const auto& m : dialoge->messages())
            meldungen << m.text;
        return meldungen;
    });
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(xvktest::dateiinhalt(ini()), vorher);
}

} // namespace
} // namespace eingabetest
