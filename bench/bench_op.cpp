// The program start: the net-pay window's load, which loads the settings
// window Op hidden and unloads it again, and that hidden load on its own.
#include "netpay_window/Lohn.h"
#include "netpay_window/Lohnstart.h"
#include "platform/TextCodec.h"
#include "platform/Windows.h"
#include "settings_window/Op.h"
#include "storage/Einstellungsdatei.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void BM_LohnStart(benchmark::State& state) {
    for (auto _ : state) {
        auto& l = platform::form<netpay_window::Lohn>();
        benchmark::DoNotOptimize(&l);
        state.PauseTiming();
        platform::windows().unloadAll();
        platform::windows().flushUnloaded();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LohnStart)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_OpVersteckteLadung(benchmark::State& state) {
    platform::form<netpay_window::Lohn>();
    for (auto _ : state) {
        settings_window::OpVerstecktLaden();
        platform::windows().flushUnloaded();
    }
    platform::windows().unloadAll();
    platform::windows().flushUnloaded();
}
BENCHMARK(BM_OpVersteckteLadung)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir ordner;
    qputenv("XDG_CONFIG_HOME", ordner.path().toLocal8Bit());
    QApplication app(argc, argv);
    // A settings file without the start warnings, so no message waits.
    const QString einstellungsordner = storage::benutzerEinstellungsordner();
    QDir().mkpath(einstellungsordner);
    QFile ini(storage::iniPfadIn(einstellungsordner));
    if (ini.open(QIODevice::WriteOnly))
        ini.write(platform::encodeWindows1252(QStringLiteral("[Warnungen]\r\nWarnen=0\r\n")));
    ini.close();
    settings_window::OpAnLohnAnbinden();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
