// The tax side of one recalculation alone: stages 1 to 9 (year set-up to
// church tax), called directly on the hidden net-pay window, over the same
// case mix as the whole recalculation.
#include "Faelle.h"
#include "engine/Lohnrechnen.h"
#include "engine/Steuerstufen.h"

#include <chrono>
#include <utility>

namespace {

using namespace benchfaelle;

void BM_Steuerstufen(benchmark::State& state) {
    netpay_window::Lohn lohn;
    vorbereiten(lohn);
    const auto alle = faelle();
    // The gross goes into the window without its handlers, which would
    // recalculate everything.
    std::function<void()> ohne;
    std::size_t i = 0;
    for (auto _ : state) {
        const Fall& f = alle[i++ % alle.size()];
        setzeWerte(f);
        std::swap(ohne, lohn.GeldEingabe.onChange);
        lohn.GeldEingabe.setValue(f.brutto);
        std::swap(ohne, lohn.GeldEingabe.onChange);

        const auto start = std::chrono::steady_clock::now();
        engine::Jahresvorbereitung();
        engine::Steuerbrutto();
        engine::Kammerbeitrag();
        engine::Altersentlastung();
        engine::Direktversicherung();
        engine::ZuVersteuerndesEinkommen();
        engine::Steuerstufen();
        const auto ende = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(engine::lohnergebnisse().LohnsteuerWert);
        state.SetIterationTime(std::chrono::duration<double>(ende - start).count());
    }
    // Must read 0: the stages alone, no recalculation through the window.
    state.counters["Neuberechnungen"] =
        benchmark::Counter(double(lohn.Rechenlaeufe), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Steuerstufen)
    ->UseManualTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return benchfaelle::ausfuehren(argc, argv);
}
