// The whole five-scenario run through the hidden net-pay window for a case
// with all modules on: the window already loaded (as a second click finds
// it), and a first run including the window's load.
#include "analysis/Analysewerte.h"
#include "analysis/Verdienst.h"
#include "engine/Lohnwerte.h"
#include "netpay_window/Lohn.h"
#include "netpay_window/Lohnstart.h"
#include "platform/Numbers.h"
#include "platform/Windows.h"
#include "scenarios/Szenarioergebnisse.h"
#include "scenarios/Szenariolauf.h"
#include "scenarios/cafe.h"
#include "settings_window/Op.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A case typed into both windows: VWL filled up, a Nettoverzicht, a fixed and
// a percentage subsidy.
scenarios::cafe& fallEingeben() {
    // The input window is filled before the module window. Both stay owned by the window registry,
    // so the returned reference holds only while the module window remains loaded.
    auto& v = platform::form<analysis::Verdienst>();
    v.Combo1.setListIndex(0);
    v.BruVer.setText(QStringLiteral("4100,10"));
    auto& c = platform::form<scenarios::cafe>();
    c.Text1.setText(QStringLiteral("40"));
    c.Text2.setText(QStringLiteral("13,29"));
    c.VWLChk.setValue(1);
    c.Text3.setText(QStringLiteral("100"));
    c.WandlungChk.setValue(1);
    c.AGZuschChk.setValue(1);
    c.Text5.setText(QStringLiteral("10"));
    c.Text6.setText(QStringLiteral("15"));
    c.Combo3.setListIndex(1);
    return c;
}

// One run as the user starts it, by the button. A total contribution of zero afterwards means
// nothing was computed, and the exception ends the benchmark instead of letting an empty run pass
// as a fast one.
void lauf(scenarios::cafe& c) {
    c.Command1[2].click();
    if (scenarios::szenarioergebnisse().BAVGesamtbeitrag == platform::Currency{})
        throw std::runtime_error("Szenariolauf ohne Ergebnis");
}

void BM_Szenariolauf(benchmark::State& state) {
    auto& c = fallEingeben();
    lauf(c); // loads the net-pay window
    auto& lohn = platform::form<netpay_window::Lohn>();
    // The starting count is taken after the warm-up run, so its recalculations stay out of the
    // counter.
    int laeufe = 0, vorher = lohn.Rechenlaeufe;
    for (auto _ : state) {
        lauf(c);
        ++laeufe;
    }
    // Recalculations per run: a count that goes from 200 to 2200 over ten runs reads 200.
    state.counters["Rechenlaeufe"] = double(lohn.Rechenlaeufe - vorher) / laeufe;
}
BENCHMARK(BM_Szenariolauf)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ErsterLaufMitLaden(benchmark::State& state) {
    auto& c = fallEingeben();
    for (auto _ : state) {
        // The net-pay window is unloaded at the start of each pass so that the run must load it
        // again. This happens with the clock running, so the result includes the unloading.
        platform::windows().unloadNamed(QStringLiteral("Lohn"));
        platform::windows().flushUnloaded();
        lauf(c);
    }
}
// A fixed 20 passes in place of a minimum time.
BENCHMARK(BM_ErsterLaufMitLaden)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Lives until main returns, so the settings stay in place for every benchmark and are deleted
    // afterwards.
    QTemporaryDir ordner;
    qputenv("XDG_CONFIG_HOME", ordner.path().toLocal8Bit());
    QDir().mkpath(ordner.path() + QStringLiteral("/Bruvanta/Daten"));
    QFile ini(ordner.path() + QStringLiteral("/Bruvanta/bruvanta.ini"));
    if (!ini.open(QIODevice::WriteOnly)) return 1;
    // Written before any window loads, so that the start finds the warnings switched off and no
    // message waits for a click nobody makes.
    ini.write("[Warnungen]\r\nWechsel=-1\r\nWarnen=0\r\n");
    ini.close();
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The case is typed with decimal commas, such as "4100,10" and "13,29", which need the German
    // number format to be read as amounts.
    platform::setNumberLocale(QLocale(QLocale::German, QLocale::Germany));
    auto& u = analysis::startumgebung();
    // A fixed day keeps the case and its results the same whenever the benchmark is run.
    u.Heute = [] { return QDate(2025, 5, 15); };
    u.Programmende = [] {};
    settings_window::OpAnLohnAnbinden();
    auto& a = netpay_window::lohnanbindung();
    a.ProgrammBeenden = [] {};
    a.Befehlszeile = [] { return QString(); };
    scenarios::ModulAnAnalyseAnbinden();
    // The run hands its results to a function that shows nothing, so the figures cover the
    // computation without a results window.
    scenarios::szenarioanbindung().ErgebnisZeigen = [](int, int) {};
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
