#pragma once
// The net-pay window loaded as the program loads it, with the comparisons'
// entry points registered, in a settings folder of the test's own; a case is
// put in through the window's facade and the before/after comparison run
// with scripted answers.
#include "comparisons/Vornach2.h"
#include "comparisons/VornachmitVWL.h"
#include "engine/Lohnwerte.h"
#include "netpay_window/Lohn.h"
#include "netpay_window/LohnSteuerung.h"
#include "netpay_window/Lohnstart.h"
#include "netpay_window/Vergleichsergebnisse.h"
#include "support/ScriptedDialogs.h"

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include <ostream>

// Texts in failure messages as text.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace vergleichtest {

struct Fall {
    int jahr = 2025;
    int monat = 6;
    double brutto = 4000;
    float kvSatz = 14.6f;
    float kvZusatz = 2.5f;
    int klasse = 1;
};

class VergleichFall : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The case goes in through the window's controls.
    void fall(const Fall& f);
    // Runs the before/after comparison; `imFenster` sees the shown window
    // (and may close it; otherwise it is closed with "&Schließen").
    // Returns false when no window was shown.
    bool vergleichen(const std::function<void(comparisons::Vornach2&)>& imFenster = {});
    // The settings file of the test.
    QString iniPfad() const;
    void einstellung(const QString& abschnitt, const QString& schluessel, const QString& wert);

    netpay_window::Vergleichswerte& v() { return netpay_window::vergleichswerte(); }
    netpay_window::Ergebnisspalten& spalten() { return v().Vergleichsergebnisse; }

    std::unique_ptr<xvktest::ScriptedDialogs> dialoge;
    QTemporaryDir ordner;
    QByteArray alterXdg;
    netpay_window::Lohn* lohn = nullptr;
    std::optional<netpay_window::LohnSteuerung> steuerung;
};

// A money text as a number.
double wert(const QString& geldtext);

// The case as a command finds it: every engine input that a comparison sets,
// the year and health rates, the gross controls and the payout.
struct Fallstand {
    Fallstand();
    // Fails for every value that differs now, except the names in `bleibt`
    // (the inputs a command is meant to leave changed).
    void pruefen(const QStringList& bleibt = {}) const;

    engine::Lohneingaben e;
    std::int16_t jahr = 0;
    float kvSatz = 0, kvZusatz = 0;
    int geld = 0, pfg = 0;
    QString kvPlus, netto;
};

} // namespace vergleichtest
