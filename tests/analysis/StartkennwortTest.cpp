// The start password at program start: asked before any window shows and
// before the hand-over file is read, with and without a start file; a wrong
// entry or "Abbrechen" ends the program with nothing opened; a long salt
// verifies; a stored value with a huge iteration count is refused at once as
// an invalid setting.
#include "VerdienstFall.h"

#include "analysis/Analysewerte.h"
#include "analysis/Main.h"
#include "netpay_window/Lohn.h"
#include "netpay_window/Lohnstart.h"
#include "platform/Dialoge.h"
#include "platform/Windows.h"
#include "rules/Kennwort.h"
#include "support/Sonderdateien.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QPasswordDigestor>
#include <QWidget>

#include <functional>
#include <sys/stat.h>

namespace eingabetest {
namespace {

using analysis::Verdienst;

// A stored value made as the README's recipe makes it, with a salt of any length.
QString kennwortwert(const QString& kennwort, const QByteArray& salt, int iterationen) {
    const QByteArray hash = QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, kennwort.toUtf8(),
                                                               salt, iterationen, 32);
    return QStringLiteral("pbkdf2-sha256$%1$%2$%3")
        .arg(iterationen)
        .arg(QString::fromLatin1(salt.toHex()), QString::fromLatin1(hash.toHex()));
}

bool fensterSichtbar() {
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) return true;
    return false;
}

class Startkennwort : public VerdienstFall {
protected:
    void SetUp() override {
        VerdienstFall::SetUp();
        abfrageAnbinden();
    }
    // The question itself looks at what the program has done so far.
    void abfrageAnbinden() {
        // The hidden net-pay window goes without the settings window.
        netpay_window::lohnanbindung().OpVerstecktLaden = [] {};
        netpay_window::lohnanbindung().Passwortabfrage = [this] {
            ++gefragt;
            fensterVorDerFrage = platform::windows().isLoaded<Verdienst>() || fensterSichtbar();
            uebergabeVorDerFrage = !analysis::uebergabe().XMLName.isEmpty();
            return eingabe;
        };
    }
    // The program ends; the next start begins afresh on the same settings folder.
    void beenden() {
        VerdienstFall::beenden();
        abfrageAnbinden();
    }
    void kennwortSetzen(const QString& wert) {
        einstellungen(QStringLiteral("[Passwort]\nPass=") + wert + QStringLiteral("\n"));
    }
    QString eingabe;
    int gefragt = 0;
    bool fensterVorDerFrage = false, uebergabeVorDerFrage = false;
};

TEST_F(Startkennwort, AskedBeforeAnyWindowWithAndWithoutAStartFile) {
    const QString wert = rules::KennwortCodieren(QStringLiteral("Geheim 7"), 1000);
    const QString startdatei = xvktest::fixture(QStringLiteral("uebergabe.xml"));
    const struct {
        const char* was;
        QStringList argumente;
        const char* eingabe;
        bool laeuft;
        bool meldung;
    } faelle[] = {
        {"right, no start file", {QStringLiteral("xvk")}, "Geheim 7", true, false},
        {"right, start file", {QStringLiteral("xvk"), startdatei}, "Geheim 7", true, false},
        {"wrong, no start file", {QStringLiteral("xvk")}, "geheim 7", false, true},
        {"wrong, start file", {QStringLiteral("xvk"), startdatei}, "Geheim", false, true},
        {"Abbrechen, no start file", {QStringLiteral("xvk")}, "", false, false},
        {"Abbrechen, start file", {QStringLiteral("xvk"), startdatei}, "", false, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        kennwortSetzen(wert);
        gefragt = 0;
        eingabe = QString::fromUtf8(f.eingabe);
        dialoge->allowUnqueued(); // the start file's missing logo is reported
        const bool gestartet = analysis::Main(f.argumente);
        EXPECT_EQ(gestartet, f.laeuft);
        EXPECT_EQ(gefragt, 1);
        EXPECT_FALSE(fensterVorDerFrage);
        EXPECT_FALSE(uebergabeVorDerFrage);
        EXPECT_EQ(platform::windows().isLoaded<Verdienst>(), f.laeuft);
        EXPECT_EQ(fensterSichtbar(), f.laeuft);
        const auto m = dialoge->messages();
        const bool falschGemeldet =
            !m.empty() &&
            m.front().text ==
                QStringLiteral("Das Paßwort ist falsch.\nSie sind nicht berechtigt, das Programm "
                               "zu nutzen!");
        EXPECT_EQ(falschGemeldet, f.meldung);
        if (!f.laeuft) {
            // Nothing opened: no case taken from the start file.
            EXPECT_TRUE(analysis::uebergabe().XMLName.isEmpty());
            EXPECT_EQ(m.size(), f.meldung ? 1u : 0u);
        } else {
            // The hidden net-pay window does not ask again.
            platform::form<netpay_window::Lohn>();
            EXPECT_EQ(gefragt, 1);
        }
        beenden();
    }
}

// The key is read whole: a salt longer than the old buffer still verifies.
TEST_F(Startkennwort, LongSaltVerifies) {
    const QString wert = kennwortwert(QStringLiteral("Geheim 7"), QByteArray(120, '\x5a'), 1000);
    ASSERT_GT(wert.size(), 300);
    kennwortSetzen(wert);
    eingabe = QStringLiteral("Geheim 7");
    EXPECT_TRUE(analysis::Main({QStringLiteral("xvk")}));
    EXPECT_EQ(gefragt, 1);
    EXPECT_TRUE(dialoge->messages().empty());
}

// A count above the bound is an invalid setting: said at once, no question,
// nothing opened.
TEST_F(Startkennwort, HugeIterationCountIsRefusedQuicklyAsAnInvalidSetting) {
    for (const char* anzahl : {"1000001", "10000000", "99999999999"}) {
        SCOPED_TRACE(anzahl);
        QString wert = rules::KennwortCodieren(QStringLiteral("Geheim 7"), 1000);
        wert.replace(QStringLiteral("$1000$"), QStringLiteral("$%1$").arg(QString::fromLatin1(anzahl)));
        kennwortSetzen(wert);
        gefragt = 0;
        dialoge->answer(platform::vbOK);
        QElapsedTimer uhr;
        uhr.start();
        EXPECT_FALSE(analysis::Main({QStringLiteral("xvk")}));
        // Ten million rounds take well over that; the margin is for a
        // loaded machine under the sanitizers.
        EXPECT_LT(uhr.elapsed(), 5000);
        EXPECT_EQ(gefragt, 0);
        ASSERT_EQ(dialoge->messages().size(), 1u);
        const auto m = dialoge->messages().front();
        EXPECT_EQ(m.title, QStringLiteral("Ungültige Einstellung"));
        EXPECT_TRUE(
            m.text.contains(QStringLiteral("verlangt %1 Iterationen, erlaubt sind höchstens 1.000.000")
                                .arg(QString::fromLatin1(anzahl))))
            << m.text.toStdString();
        EXPECT_FALSE(platform::windows().isLoaded<Verdienst>());
        beenden();
    }
    // The README's own count is fine.
    kennwortSetzen(rules::KennwortCodieren(QStringLiteral("Geheim 7")));
    eingabe = QStringLiteral("Geheim 7");
    EXPECT_TRUE(analysis::Main({QStringLiteral("xvk")}));
    EXPECT_EQ(gefragt, 1);
}

// A settings file that is there but cannot be read may hold a password the
// program cannot see: the start ends with a message naming the file and the
// reason, asks nothing, opens nothing, and leaves the file as it is.
TEST_F(Startkennwort, UnreadableSettingsFileEndsTheStart) {
    const QString ini = einstellungsordner() + QStringLiteral("/bruvanta.ini");
    const QString wert = rules::KennwortCodieren(QStringLiteral("Geheim 7"), 1000);
    const struct {
        const char* was;
        std::function<bool()> anlegen;
        const char* grund;
    } faelle[] = {
        {"FIFO", [&] { return ::mkfifo(QFile::encodeName(ini).constData(), 0600) == 0; },
         "keine gewöhnliche Datei"},
        {"folder", [&] { return QDir().mkpath(ini); }, "ist ein Ordner"},
        {"200 MB", [&] { return xvktest::duenneDatei(ini, qint64(200) << 20); }, "zu groß (mehr als 4 MB)"},
        {"password, padded beyond the limit",
         [&] {
             QFile f(ini);
             if (!f.open(QIODevice::WriteOnly)) return false;
             f.write("[Warnungen]\r\nWechsel=-1\r\nWarnen=0\r\n[Passwort]\r\nPass=" + wert.toLatin1() +
                     "\r\n");
             return f.write(QByteArray(qint64(4) << 20, ';')) > 0;
         },
         "zu groß (mehr als 4 MB)"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        ASSERT_TRUE(QDir().mkpath(einstellungsordner()));
        ASSERT_TRUE(f.anlegen());
        struct stat vorher {};
        ASSERT_EQ(::lstat(QFile::encodeName(ini).constData(), &vorher), 0);
        gefragt = 0;
        eingabe = QStringLiteral("Geheim 7");
        dialoge->answer(platform::vbOK);
        EXPECT_FALSE(analysis::Main({QStringLiteral("xvk")}));
        EXPECT_EQ(gefragt, 0);
        EXPECT_FALSE(platform::windows().isLoaded<Verdienst>());
        EXPECT_FALSE(fensterSichtbar());
        const auto m = dialoge->messages();
        ASSERT_EQ(m.size(), 1u);
        EXPECT_EQ(m[0].icon, platform::vbCritical);
        EXPECT_TRUE(m[0].text.startsWith(
            QStringLiteral("Die Einstellungsdatei „%1“ kann nicht gelesen werden!").arg(ini)))
            << m[0].text.toStdString();
        EXPECT_TRUE(m[0].text.contains(QStringLiteral("Grund: ") + QString::fromUtf8(f.grund)))
            << m[0].text.toStdString();
        struct stat nachher {};
        ASSERT_EQ(::lstat(QFile::encodeName(ini).constData(), &nachher), 0);
        EXPECT_EQ(nachher.st_ino, vorher.st_ino);
        EXPECT_EQ(nachher.st_mode, vorher.st_mode);
        EXPECT_EQ(nachher.st_size, vorher.st_size);
        beenden();
        QDir(ini).removeRecursively();
        QFile::remove(ini);
    }
}

} // namespace
} // namespace eingabetest
