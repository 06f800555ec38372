/*
 * Test fixtures that load the net-pay window against a settings folder in a temporary directory.
 * SetUp redirects XDG_CONFIG_HOME and turns the window's outward callbacks into counters, a test
 * may then write its settings file, and laden fetches the window from the registry. TearDown
 * unloads the window while the scripted dialogs and the redirected folder are still in place.
 */
#include "LohnLoadFall.h"

#include "LohnInputsFall.h"
#include "netpay_window/Lohndatei.h"
#include "netpay_window/Lohnstart.h"
#include "platform/TextCodec.h"
#include "platform/Windows.h"
#include "rules/Rechenjahr.h"

#include <QDir>
#include <QFile>

namespace lohntest {

namespace {

QString iniPfad(const QTemporaryDir& ordner) {
    return ordner.path() + QStringLiteral("/Bruvanta/bruvanta.ini");
}

} // namespace

void LohnLaden::SetUp() {
    ASSERT_TRUE(ordner.isValid());
    auto& a = netpay_window::lohnanbindung();
    a.OpVerstecktLaden = [this] {
        ++opLadungen;
        startfertigBeiOp.push_back(netpay_window::lohnfensterwerte().Startfertig);
    };
    a.OpBAVSeiteZeigen = [this] { ++bavSeiten; };
    a.ProgrammBeenden = [this] { ++programmEnden; };
    // Plenty of room for the enlarged layout unless a test says otherwise.
    a.Bildschirmhoehe = [] { return 30000; };
    alterXdg = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", ordner.path().toLocal8Bit());
    QDir().mkpath(ordner.path() + QStringLiteral("/Bruvanta"));
    dialoge = std::make_unique<xvktest::ScriptedDialogs>();
}

void LohnLaden::TearDown() {
    platform::windows().unload<netpay_window::Lohn>();
    platform::windows().flushUnloaded();
    dialoge.reset();
    qputenv("XDG_CONFIG_HOME", alterXdg);
}

void LohnLaden::einstellungen(const QString& inhalt) {
    QString text = inhalt;
    if (!text.contains(QStringLiteral("Warnen="))) text.prepend(QStringLiteral("[Warnungen]\nWarnen=0\n"));
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    QFile f(iniPfad(ordner));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(platform::encodeWindows1252(text));
}

void LohnGesteuert::SetUp() {
    LohnLaden::SetUp();
    // Has to be set before laden, because the load takes it over: with -1, OhneWarnungen ends up
    // as -1 whatever the file holds.
    netpay_window::lohnstartwerte().OhneWarnungenVorgabe = -1;
    lohn = &laden();
    steuerung.emplace(*lohn);
}

QString LohnLaden::einstellungsdatei() const {
    QFile f(iniPfad(ordner));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return platform::decodeWindows1252(f.readAll());
}

netpay_window::Lohn& LohnLaden::laden() {
    // A file the test has already written is kept; otherwise an empty text still yields the
    // Warnungen section.
    if (!QFile::exists(iniPfad(ordner))) einstellungen(QString());
    return platform::form<netpay_window::Lohn>();
}

} // namespace lohntest
