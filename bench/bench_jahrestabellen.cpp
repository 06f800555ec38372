// The year tables are reloaded several times per recalculation and many times
// per scenario run: how long a load and a year switch take.
#include "rules/Grundwerte.h"
#include "rules/Jahrestabellen.h"
#include "rules/Rechenjahr.h"

#include <benchmark/benchmark.h>

static void BM_SVWerteLaden(benchmark::State& state) {
    rules::grundwerte().Rechenmonat = 7;
    for (auto _ : state) {
        rules::SVWerteLaden();
        benchmark::DoNotOptimize(rules::jahrestabellen());
    }
}
BENCHMARK(BM_SVWerteLaden);

static void BM_Rechenjahrsetzen(benchmark::State& state) {
    rules::grundwerte().Rechenmonat = 7;
    rules::SVWerteLaden();
    for (auto _ : state) {
        rules::Rechenjahrsetzen(126);
        benchmark::DoNotOptimize(rules::jahresparameter());
    }
}
BENCHMARK(BM_Rechenjahrsetzen);

BENCHMARK_MAIN();
