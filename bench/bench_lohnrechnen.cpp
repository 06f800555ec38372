// One recalculation of the hidden net-pay window during a series run, over a
// spread of years, classes and gross amounts.
#include "engine/Lohnwerte.h"
#include "netpay_window/Lohn.h"
#include "platform/Numbers.h"
#include "rules/Beitraege.h"
#include "rules/Grundwerte.h"
#include "rules/Kirchensteuer.h"
#include "rules/Lohnsteuer.h"
#include "rules/Rechenjahr.h"

#include <QApplication>
#include <QLocale>
#include <benchmark/benchmark.h>

#include <vector>

namespace {

struct Fall {
    int jahr, monat, klasse;
    int brutto;
    float kinder, kirche;
};

std::vector<Fall> faelle() {
    std::vector<Fall> f;
    int i = 0;
    for (int jahr = 1992; jahr <= 2026; ++jahr)
        for (int klasse = 1; klasse <= 6; ++klasse) {
            ++i;
            f.push_back({jahr, 1 + i % 12, klasse, 450 + (i * 733) % 9000, float(i % 3) * 0.5f,
                         (i % 2) ? 9.0f : 0.0f});
        }
    return f;
}

void setze(netpay_window::Lohn& lohn, const Fall& f) {
    rules::grundwerte().Rechenjahr = std::int16_t(f.jahr - 1900);
    rules::grundwerte().Rechenmonat = std::int16_t(f.monat);
    rules::steuerwerte().LStKlasse = std::int16_t(f.klasse);
    rules::beitragswerte().KVSatz = 14.6f;
    engine::lohneingaben().Kinderzahl = f.kinder;
    engine::lohneingaben().Kirchensteuersatz = f.kirche;
    lohn.GeldEingabe.setValue(f.brutto);
}

void BM_Lohnrechnen(benchmark::State& state) {
    netpay_window::Lohn lohn;
    engine::lohneingaben().Serienlauf = 1;
    rules::jahreseingaben().Landnummer = 7;
    rules::Kirchenminipassung();
    lohn.KVPLUSCmb.setText(QStringLiteral("1,7"));
    const auto alle = faelle();
    std::size_t i = 0;
    for (auto _ : state) {
        // Storing the inputs costs a few assignments; timing pauses would cost
        // more. The new gross runs the window's change handler, which
        // recalculates once, as the scenario run drives the window.
        setze(lohn, alle[i++ % alle.size()]);
        benchmark::DoNotOptimize(engine::lohnergebnisse().NettoWert);
    }
    // Must read 1: one recalculation per iteration.
    state.counters["Neuberechnungen"] =
        benchmark::Counter(double(lohn.Rechenlaeufe), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Lohnrechnen)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    platform::setNumberLocale(QLocale(QLocale::German, QLocale::Germany));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
