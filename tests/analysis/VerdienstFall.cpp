#include "VerdienstFall.h"

#include "analysis/Analysewerte.h"
#include "analysis/Main.h"
#include "platform/Programmzustand.h"
#include "platform/TextCodec.h"
#include "platform/Windows.h"

#include <QDir>
#include <QFile>

namespace eingabetest {

void VerdienstFall::SetUp() {
    ASSERT_TRUE(ordner.isValid());
    alterXdg = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", ordner.path().toLocal8Bit());
    // The desktop's folder list names the documents folder.
    QFile ordnerliste(ordner.filePath(QStringLiteral("user-dirs.dirs")));
    ASSERT_TRUE(ordnerliste.open(QIODevice::WriteOnly));
    ordnerliste.write("XDG_DOCUMENTS_DIR=\"" + dokumentenordner().toUtf8() + "\"\n");
    ordnerliste.close();
    dialoge = std::make_unique<xvktest::ScriptedDialogs>();
    startumgebungSetzen();
}

void VerdienstFall::startumgebungSetzen() {
    auto& u = analysis::startumgebung();
    u.Heute = [this] { return heute; };
    u.Bildschirm = [this] { return bildschirm; };
    u.Programmende = [this] { ++programmEnden; };
    analysis::programmwerte().Programmtitel = analysis::programmtitelDerAusgabe(0);
}

void VerdienstFall::beenden() {
    platform::windows().unloadAll();
    platform::windows().flushUnloaded();
    dialoge.reset();
    platform::programmzustandZuruecksetzen();
    dialoge = std::make_unique<xvktest::ScriptedDialogs>();
    startumgebungSetzen();
}

void VerdienstFall::neuStarten() {
    beenden();
    v = &laden();
}

void VerdienstFall::TearDown() {
    platform::windows().unloadAll();
    platform::windows().flushUnloaded();
    dialoge.reset();
    qputenv("XDG_CONFIG_HOME", alterXdg);
}

QString VerdienstFall::dokumentenordner() const {
    return ordner.path() + QStringLiteral("/Dokumente");
}

QString VerdienstFall::einstellungsordner() const {
    return ordner.path() + QStringLiteral("/Bruvanta");
}

void VerdienstFall::einstellungen(const QString& inhalt) {
    QDir().mkpath(einstellungsordner() + QStringLiteral("/Daten"));
    QString text = inhalt;
    if (!text.contains(QStringLiteral("Wechsel=")))
        text.prepend(QStringLiteral("[Warnungen]\nWechsel=-1\nWarnen=0\n"));
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    QFile f(einstellungsordner() + QStringLiteral("/bruvanta.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(platform::encodeWindows1252(text));
}

QString VerdienstFall::einstellungsdatei() const {
    QFile f(einstellungsordner() + QStringLiteral("/bruvanta.ini"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return platform::decodeWindows1252(f.readAll());
}

analysis::Verdienst& VerdienstFall::laden() {
    return platform::form<analysis::Verdienst>();
}

} // namespace eingabetest
