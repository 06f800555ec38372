// The program's start as main.cpp runs it, up to the first shown window: the
// settings folder prepared in a fresh folder of the user, the settings window
// hooked in, the net-pay window created, loaded and shown (offscreen).
#include "Fensterstart.h"
#include "engine/Lohnwerte.h"
#include "netpay_window/Lohn.h"
#include "netpay_window/Lohndatei.h"
#include "netpay_window/Lohnstart.h"
#include "platform/Fonts.h"
#include "platform/Numbers.h"
#include "platform/Windows.h"
#include "rules/Beitraege.h"
#include "rules/Grundwerte.h"
#include "rules/Kirchensteuer.h"
#include "rules/Lohnsteuer.h"
#include "rules/Rechenjahr.h"
#include "settings_window/Op.h"
#include "storage/Einstellungsdatei.h"
#include "platform/Programmzustand.h"

#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A new run of the program: its program-wide values as they are at start.
void programmStand() {
    platform::programmzustandZuruecksetzen();
    rules::folgezeitraum() = {};
    netpay_window::lohnfensterwerte() = {};
    netpay_window::lohnstartwerte() = {};
    netpay_window::lohndateiwerte() = {};
}

void BM_StartBisZumFenster(benchmark::State& state) {
    double laeufe = 0, torten = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto ordner = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", ordner->path().toLocal8Bit());
        programmStand();
        state.ResumeTiming();

        storage::einstellungenVorbereiten();
        settings_window::OpAnLohnAnbinden();
        netpay_window::LohnObenAnbinden();
        auto& lohn = platform::form<netpay_window::Lohn>();
        lohn.showForm();
        QCoreApplication::processEvents();

        state.PauseTiming();
        laeufe += lohn.Rechenlaeufe;
        torten += lohn.Chartzeichnungen;
        platform::windows().unload<netpay_window::Lohn>();
        platform::windows().flushUnloaded();
        ordner.reset();
        state.ResumeTiming();
    }
    // From the window's creation to its first showing.
    state.counters["Neuberechnungen"] = laeufe / double(state.iterations());
    state.counters["Tortengrafiken"] = torten / double(state.iterations());
}
BENCHMARK(BM_StartBisZumFenster)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return benchstart::fensterAusfuehren(argc, argv, QStringLiteral("Bruvanta XVK"));
}
