// Cost of driving a window through its controls: a value set from code with
// its handler, as the scenario run does up to 201 times per scenario.
#include "platform/Controls.h"

#include <QApplication>
#include <benchmark/benchmark.h>

using namespace platform;

static void ScrollBarValueWithHandler(benchmark::State& state) {
    QWidget host;
    ScrollBar bar(&host);
    bar.setMax(32000);
    int runs = 0;
    // The handler counts into a local, so every change pays for a real call through onChange.
    bar.onChange = [&] { ++runs; };
    int v = 0;
    for (auto _ : state) {
        // Alternates between 1000 and 2000, both below the maximum of 32000, so each pass sets a
        // value that differs from the last and cannot be dropped as unchanged. The first pass
        // turns 0 into 1000.
        v = v == 1000 ? 2000 : 1000;
        bar.setValue(v);
    }
    benchmark::DoNotOptimize(runs);
}
BENCHMARK(ScrollBarValueWithHandler);

static void PanelCaption(benchmark::State& state) {
    QWidget host;
    Panel3D panel(&host);
    int i = 0;
    for (auto _ : state)
        panel.setCaption(QString::number(++i & 1 ? 1234.5 : 987.25, 'f', 2) + "  €");
}
BENCHMARK(PanelCaption);

static void TextBoxText(benchmark::State& state) {
    QWidget host;
    TextBox box(&host);
    int i = 0;
    for (auto _ : state)
        box.setText(++i & 1 ? "1,08" : "0,95");
}
BENCHMARK(TextBoxText);

static void ComboListIndex(benchmark::State& state) {
    QWidget host;
    ComboBox combo(&host, ComboBox::DropDownList);
    // Thirty entries, 0 to 29, so that the indexes 3 and 17 chosen below both exist.
    for (int k = 0; k < 30; ++k)
        combo.addItem(QString::number(k));
    int i = 0;
    for (auto _ : state)
        combo.setListIndex(++i & 1 ? 3 : 17);
}
BENCHMARK(ComboListIndex);

int main(int argc, char** argv) {
    // Must precede the QApplication, which picks its platform plugin while it is constructed; the
    // host widgets in turn need the application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
