#pragma once
// A fresh program-wide state for every test of the settings window, and the
// hidden load of Op in a chosen year.
#include "rules/RegelZustand.h"
#include "support/ScriptedDialogs.h"

#include "engine/Lohnwerte.h"
#include "netpay_window/Lohn.h"
#include "netpay_window/Lohnstart.h"
#include "platform/TextCodec.h"
#include "platform/Windows.h"
#include "rules/Hilfsroutinen.h"
#include "rules/Lohnsteuer.h"
#include "settings_window/BAVBetragDialog.h"
#include "settings_window/Op.h"
#include "settings_window/OpHilfen.h"
#include "storage/Einstellungsdatei.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace xvktest {

inline void frischerLohnzustand() {
    frischerRegelzustand();
    platform::programmzustandZuruecksetzen("engine::lohn");
    rules::BundeslaenderFuellen();
}

class OpFall : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ordner.isValid());
        alterXdg = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", ordner.path().toLocal8Bit());
        // A settings file of the test's own, without the start warnings.
        const QString einstellungsordner = storage::benutzerEinstellungsordner();
        ASSERT_TRUE(einstellungsordner.startsWith(ordner.path()));
        QDir().mkpath(einstellungsordner);
        QFile ini(storage::iniPfadIn(einstellungsordner));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(platform::encodeWindows1252(QStringLiteral("[Warnungen]\r\nWarnen=0\r\n")));
        ini.close();

        // As in the program: the net-pay window is loaded first, and its load
        // runs Op's hidden load through the registered callbacks. Its reset
        // of the values comes before the test's own state, not in the middle
        // of Op's load.
        rules::BundeslaenderFuellen();
        settings_window::OpAnLohnAnbinden();
        netpay_window::Lohn& l = platform::form<netpay_window::Lohn>();
        ASSERT_FALSE(geladen());

        frischerLohnzustand();
        // The fresh rules state forgets the window that shows their captions.
        rules::setLohnRegelAnzeige(&l);
        jahr(124, 1);
        rules::beitragswerte().KVSatz = 14.6f;
    }
    void TearDown() override {
        platform::setModalHook(nullptr);
        platform::windows().unloadAll();
        platform::windows().flushUnloaded();
        qputenv("XDG_CONFIG_HOME", alterXdg);
    }
    // Sets the calculation year (year - 1900) and month as the year switch does.
    static void jahr(int y, int m) {
        rules::grundwerte().Rechenmonat = std::int16_t(m);
        rules::SVWerteLaden();
        rules::Rechenjahrsetzen(std::int16_t(y));
    }
    // Op loaded hidden; it stays loaded for the test to look at.
    static settings_window::Op& laden() { return platform::form<settings_window::Op>(); }
    static void entladen() {
        platform::windows().unload<settings_window::Op>();
        platform::windows().flushUnloaded();
    }
    static bool geladen() { return platform::windows().isLoaded<settings_window::Op>(); }

    QTemporaryDir ordner;
    QByteArray alterXdg;
};

} // namespace xvktest
