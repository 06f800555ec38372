// The program's start as main.cpp runs it, up to the shown input window: the
// start routine in a fresh settings folder of the user (first-start set-up
// included), the load step of Verdienst and its first showing (offscreen).
#include "Fensterstart.h"
#include "analysis/Main.h"
#include "analysis/Verdienst.h"
#include "netpay_window/Lohn.h"
#include "netpay_window/Lohnstart.h"
#include "platform/Fonts.h"
#include "platform/Numbers.h"
#include "platform/Programmzustand.h"
#include "platform/Windows.h"
#include "settings_window/Op.h"

#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_StartBisZumEingabefenster(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto ordner = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", ordner->path().toLocal8Bit());
        platform::programmzustandZuruecksetzen();
        settings_window::OpAnLohnAnbinden();
        netpay_window::LohnObenAnbinden();
        state.ResumeTiming();

        if (!analysis::Main(QStringList{QStringLiteral("xvk")})) state.SkipWithError("Start abgebrochen");
        QCoreApplication::processEvents();

        state.PauseTiming();
        platform::windows().unloadAll();
        platform::windows().flushUnloaded();
        ordner.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartBisZumEingabefenster)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return benchstart::fensterAusfuehren(argc, argv);
}
