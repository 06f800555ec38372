// Time of one annual wage-tax computation over a spread of years, classes
// and wages, as the wage-tax table window and the scenario iterations call it.
#include "rules/Beitraege.h"
#include "rules/Grundwerte.h"
#include "rules/Jahrestabellen.h"
#include "rules/Lohnsteuer.h"
#include "rules/Rechenjahr.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

// Years are stored as year - 1900, so 126 means 2026.
struct Fall {
    std::int16_t jahr, monat, klasse;
    double lohn;
};

// Builds the full product of 16 years, 6 classes and 8 wages, 768 cases. The wage varies fastest,
// so the class changes every 8 cases and the year every 48. The month is 6 except in year 124,
// which is computed for month 12.
std::vector<Fall> faelle() {
    std::vector<Fall> v;
    const std::int16_t jahre[] = {92, 95, 96, 99, 100, 101, 102, 104, 105, 108, 110, 115, 119, 122, 124, 126};
    const double loehne[] = {9000, 18000, 27500, 41000, 56000, 78000, 120000, 310000};
    for (std::int16_t j : jahre)
        for (std::int16_t k = 1; k <= 6; ++k)
            for (double l : loehne)
                v.push_back({j, std::int16_t(j == 124 ? 12 : 6), k, l});
    return v;
}

void BM_Jahreslohnsteuer(benchmark::State& state) {
    // Clears the basic values first, so that the year set-up on the next line starts from
    // defaults.
    rules::grundwerte() = {};
    rules::Rechenjahrsetzen(126);
    rules::beitragswerte().KVSatz = 14.6f;
    rules::beitragswerte().KVZusatzsatz = 2.9f;
    const auto v = faelle();
    std::size_t i = 0;
    for (auto _ : state) {
        const Fall& f = v[i];
        // Wraps from case 767 to 0, so long runs repeat the same mix.
        i = (i + 1) % v.size();
        rules::grundwerte().Rechenjahr = f.jahr;
        rules::grundwerte().Rechenmonat = f.monat;
        rules::steuerwerte().LStKlasse = f.klasse;
        double lohn = f.lohn;
        benchmark::DoNotOptimize(rules::Jahreslohnsteuer(lohn, f.klasse, 0, f.jahr));
    }
    // One item per iteration, which makes the reported items per second the number of tax
    // computations.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Jahreslohnsteuer);

} // namespace

BENCHMARK_MAIN();
