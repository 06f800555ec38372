#pragma once
// The input window loaded as the program starts it, in a settings folder of
// the test's own, with the module window registered as main.cpp does; a case
// is typed into both windows' controls and the scenario run started with the
// module window's button.
#include "analysis/Verdienst.h"
#include "netpay_window/LohnSteuerung.h"
#include "scenarios/Szenarioergebnisse.h"
#include "scenarios/cafe.h"
#include "support/ScriptedDialogs.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace szenariotest {

// A case as the consultant enters it.
struct Fall {
    const char* name = "";
    double brutto = 3000;
    int klasse = 1;
    int altArt = -1; // existing BAV, -1 none
    double altBetrag = 0, altAG = 0;
    bool vwl = false;
    double vwlGesamt = 0, vwlAG = 0;
    int vwlArt = 0;
    bool umwandlung = false;
    double umwandlungBetrag = 0;
    int brutto1 = 0; // 1: Bruttoverzicht
    bool zuschuss = false;
    double zuschussFix = 0, zuschussProzent = 0;
    int zuschussBasis = 0;
    int weg = 1; // route of the new BAV
};

class SzenarioFall : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The machine and the later windows wired as main.cpp wires them.
    void anbinden();
    // Writes the user's settings file (CR LF, Windows-1252).
    void einstellungen(const QString& inhalt);
    QString einstellungsdatei() const;
    // Loads the input window, hands over to the module window (registered hook).
    void laden();
    // Types the case into the input and module windows.
    void eingeben(const Fall& f);
    // The run as "Ergebnis&darstellung -->" starts it; true when the results
    // window was asked for.
    bool rechnen();

    std::unique_ptr<xvktest::ScriptedDialogs> dialoge;
    QTemporaryDir ordner;
    QByteArray alterXdg;
    analysis::Verdienst* v = nullptr;
    scenarios::cafe* c = nullptr;
    int ergebnisGezeigt = 0;
};

// A money text as a number.
double wert(const QString& geldtext);

// Real cases several tests share (route Pensionskasse unless said).
// VWL, a net waiver and an employer subsidy.
Fall vollerFall();
// A gross waiver beside an existing Direktversicherung.
Fall bruttoverzichtMitAlterDV();
// The employer's VWL only transferred into the BAV.
Fall vwlNurUebertrag();

} // namespace szenariotest
