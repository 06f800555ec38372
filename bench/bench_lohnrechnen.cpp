// One recalculation of the hidden net-pay window during a series run, over a
// spread of years, classes and gross amounts.
#include "Faelle.h"

namespace {

using namespace benchfaelle;

void BM_Lohnrechnen(benchmark::State& state) {
    netpay_window::Lohn lohn;
    vorbereiten(lohn);
    const auto alle = faelle();
    std::size_t i = 0;
    for (auto _ : state) {
        // Storing the inputs costs a few assignments; timing pauses would cost
        // more. The new gross runs the window's change handler, which
        // recalculates once, as the scenario run drives the window.
        const Fall& f = alle[i++ % alle.size()];
        setzeWerte(f);
        lohn.GeldEingabe.setValue(f.brutto);
        benchmark::DoNotOptimize(engine::lohnergebnisse().NettoWert);
    }
    // Must read 1: one recalculation per iteration.
    state.counters["Neuberechnungen"] =
        benchmark::Counter(double(lohn.Rechenlaeufe), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Lohnrechnen)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return benchfaelle::ausfuehren(argc, argv);
}
