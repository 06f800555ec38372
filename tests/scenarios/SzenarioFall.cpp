/*
 * Drives complete scenario runs through the real windows, with the hooks for date, screen, program
 * end and results display replaced by test versions. SetUp writes the settings before laden
 * creates the windows; after that a test can repeat eingeben and rechnen, since the windows and
 * the result counter last until TearDown.
 */
#include "SzenarioFall.h"

#include "analysis/Analysewerte.h"
#include "analysis/Main.h"
#include "analysis/Modulanbindung.h"
#include "netpay_window/Lohnstart.h"
#include "platform/Numbers.h"
#include "platform/TextCodec.h"
#include "platform/Windows.h"
#include "rules/Betragstexte.h"
#include "settings_window/Op.h"

#include <QDir>
#include <QFile>

namespace szenariotest {

double wert(const QString& geldtext) {
    return rules::BetragLesen(geldtext);
}

void SzenarioFall::SetUp() {
    ASSERT_TRUE(ordner.isValid());
    alterXdg = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", ordner.path().toLocal8Bit());
    dialoge = std::make_unique<xvktest::ScriptedDialogs>();
    anbinden();
    einstellungen(QString());
}

void SzenarioFall::anbinden() {
    auto& u = analysis::startumgebung();
    // The fixed day keeps year-dependent amounts stable, such as the maximum of 322 + 322 that the
    // tests expect for 2025.
    u.Heute = [] { return QDate(2025, 5, 15); };
    u.Bildschirm = [] { return QSize(1920, 1080); };
    u.Programmende = [] {};
    analysis::programmwerte().Programmtitel = analysis::programmtitelDerAusgabe(0);
    settings_window::OpAnLohnAnbinden();
    auto& a = netpay_window::lohnanbindung();
    a.ProgrammBeenden = [] {};
    a.Bildschirmhoehe = [] { return 30000; };
    a.Befehlszeile = [] { return QString(); };
    scenarios::ModulAnAnalyseAnbinden();
    // Only counts the requests, so no results window opens; rechnen reads the counter.
    scenarios::szenarioanbindung().ErgebnisZeigen = [this](int, int) { ++ergebnisGezeigt; };
}

void SzenarioFall::TearDown() {
    // The windows go while the scripted dialogs and the temporary folder still exist. v and c must
    // not be used afterwards.
    platform::windows().unloadAll();
    platform::windows().flushUnloaded();
    dialoge.reset();
    qputenv("XDG_CONFIG_HOME", alterXdg);
}

void SzenarioFall::einstellungen(const QString& inhalt) {
    const QString ordnerPfad = ordner.path() + QStringLiteral("/Bruvanta");
    QDir().mkpath(ordnerPfad + QStringLiteral("/Daten"));
    // Each call replaces the whole file. Lines in inhalt without a section header of their own
    // would fall under [Warnungen].
    QString text = QStringLiteral("[Warnungen]\nWechsel=-1\nWarnen=0\n") + inhalt;
    // inhalt must use bare LF, because an existing CR LF would become CR CR LF.
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    QFile f(ordnerPfad + QStringLiteral("/bruvanta.ini"));
    // A failure leaves only this function; the caller carries on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(platform::encodeWindows1252(text));
}

QString SzenarioFall::einstellungsdatei() const {
    QFile f(ordner.path() + QStringLiteral("/Bruvanta/bruvanta.ini"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return platform::decodeWindows1252(f.readAll());
}

void SzenarioFall::laden() {
    v = &platform::form<analysis::Verdienst>();
    analysis::modulanbindung().Zeigen(v->left(), v->top());
    c = &platform::form<scenarios::cafe>();
}

void SzenarioFall::eingeben(const Fall& f) {
    // Tax classes count from 1 and list entries from 0, so class 3 selects entry 2.
    v->Combo1.setListIndex(f.klasse - 1);
    v->BruVer.setText(platform::str(f.brutto));
    // 0 is a real contract type, so only negative values mean none. In that case altAG and the
    // list choice keep what an earlier case typed.
    if (f.altArt >= 0) {
        v->BAValtges.setText(platform::str(f.altBetrag));
        v->BAValtAG.setText(platform::str(f.altAG));
        v->Combo3.setListIndex(f.altArt);
    } else {
        v->BAValtges.setText(QStringLiteral("0"));
    }
    c->Text1.setText(platform::str(f.vwlGesamt));
    c->Text2.setText(platform::str(f.vwlAG));
    c->VWLChk.setValue(f.vwl ? 1 : 0);
    c->VWLArt[f.vwlArt].setValue(true);
    c->Text3.setText(platform::str(f.umwandlungBetrag));
    c->WandlungChk.setValue(f.umwandlung ? 1 : 0);
    c->VerzichtOpt[f.brutto1].setValue(true);
    c->AGZuschChk.setValue(f.zuschuss ? 1 : 0);
    c->Text5.setText(platform::str(f.zuschussFix));
    c->Text6.setText(platform::str(f.zuschussProzent));
    c->ZuArt[f.zuschussBasis].setValue(true);
    c->Combo3.setListIndex(f.weg);
}

bool SzenarioFall::rechnen() {
    // The counter runs on across a test's runs, so only an increase counts: from 1 to 2 is a
    // success, while a refused run leaves it at 1.
    const int vorher = ergebnisGezeigt;
    c->Command1[2].click();
    return ergebnisGezeigt > vorher;
}

Fall vollerFall() {
    // The employee's VWL share is 40 - 13.29 = 26.71; brutto1 stays 0, which makes it a net
    // waiver.
    return {.name = "Nettoverzicht mit VWL und Zuschuss",
            .brutto = 4100.10,
            .vwl = true,
            .vwlGesamt = 40,
            .vwlAG = 13.29,
            .umwandlung = true,
            .umwandlungBetrag = 100,
            .zuschuss = true,
            .zuschussFix = 10,
            .zuschussProzent = 15,
            .zuschussBasis = 1};
}

Fall bruttoverzichtMitAlterDV() {
    return {.name = "Bruttoverzicht mit alter Direktversicherung",
            .brutto = 3900,
            .altArt = 1,
            .altBetrag = 100,
            .umwandlung = true,
            .umwandlungBetrag = 150,
            .brutto1 = 1};
}

Fall vwlNurUebertrag() {
    // The employer pays all 40, so the employee's share is 0. With vwlArt 1 the invariants test
    // skips comparing the S1 and S2 payouts with S0.
    return {.name = "VWL nur Übertrag",
            .brutto = 3200,
            .klasse = 3,
            .vwl = true,
            .vwlGesamt = 40,
            .vwlAG = 40,
            .vwlArt = 1};
}

} // namespace szenariotest
