// The main road as a user walks it, from the program's start to the shown
// results window: the start routine in a fresh settings folder, the case
// typed into the input window, the hand-over to the module window, the
// modules switched on and "Ergebnis&darstellung -->" pressed (offscreen).
// The resident memory after the road is reported as a counter (MB).
#include "Fensterstart.h"
#include "analysis/Analysewerte.h"
#include "analysis/Main.h"
#include "analysis/Modulanbindung.h"
#include "analysis/Verdienst.h"
#include "netpay_window/Lohn.h"
#include "netpay_window/Lohnstart.h"
#include "platform/Fonts.h"
#include "platform/Numbers.h"
#include "platform/Programmzustand.h"
#include "platform/Windows.h"
#include "scenarios/ErgebnisForm.h"
#include "scenarios/cafe.h"
#include "settings_window/Op.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Takes the resident size from the VmRSS line of the process status, which Linux gives in kB:
// "VmRSS:  204800 kB" loses its six-character label, is trimmed and split at the blank, and 204800
// / 1024 gives 200 MB. Returns 0 when the file cannot be opened or has no such line.
double residentMB() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& zeile : f.readAll().split('\n'))
        if (zeile.startsWith("VmRSS:")) return zeile.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

void BM_StartBisZumErgebnisfenster(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        // Held by pointer so that the folder can be deleted inside the paused part of the same
        // pass; each pass thus starts without settings left by the one before.
        auto ordner = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", ordner->path().toLocal8Bit());
        // Comes before the hooks below, because the start environment is among the values this
        // reset covers and a Programmende set earlier would be lost.
        platform::programmzustandZuruecksetzen();
        settings_window::OpAnLohnAnbinden();
        netpay_window::LohnObenAnbinden();
        auto& a = netpay_window::lohnanbindung();
        a.ProgrammBeenden = [] {};
        a.Befehlszeile = [] { return QString(); };
        scenarios::ModulAnAnalyseAnbinden();
        scenarios::ErgebnisAnbinden();
        // A function that does nothing, not an empty one: an empty entry stands for the real end
        // of the program, and unloadAll below takes away the last window.
        analysis::startumgebung().Programmende = [] {};
        state.ResumeTiming();
        if (!analysis::Main(QStringList{QStringLiteral("xvk")})) state.SkipWithError("Start abgebrochen");
        auto& v = platform::form<analysis::Verdienst>();
        v.Combo1.setListIndex(0);
        v.BruVer.setText(QStringLiteral("4100,10"));
        analysis::modulanbindung().Zeigen(v.left(), v.top());
        auto& c = platform::form<scenarios::cafe>();
        c.Text1.setText(QStringLiteral("40"));
        c.Text2.setText(QStringLiteral("13,29"));
        c.VWLChk.setValue(1);
        c.Text3.setText(QStringLiteral("100"));
        c.WandlungChk.setValue(1);
        c.AGZuschChk.setValue(1);
        c.Text5.setText(QStringLiteral("10"));
        c.Combo3.setListIndex(1);
        c.Command1[2].click();
        // Lets the events queued by the click be handled within the timed part, before the results
        // window is checked.
        QCoreApplication::processEvents();
        // Asks whether the window is loaded first, since platform::form would itself load a
        // missing window and hide that the click opened none.
        if (!platform::windows().isLoaded<scenarios::ErgebnisForm>() ||
            !platform::form<scenarios::ErgebnisForm>().isVisible())
            state.SkipWithError("kein Ergebnisfenster");
        state.PauseTiming();
        // Read while the windows are still loaded, so the figure covers what the walk built up; a
        // later pass overwrites the value of an earlier one.
        state.counters["RSS_MB"] = residentMB();
        platform::windows().unloadAll();
        // Finishes the unloading before the settings folder is removed, and outside the timing.
        platform::windows().flushUnloaded();
        ordner.reset();
        state.ResumeTiming();
    }
}
// Three walks in each of five repetitions, 15 in all, of which just the aggregates are printed.
// The fixed count keeps the repetitions alike.
BENCHMARK(BM_StartBisZumErgebnisfenster)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return benchstart::fensterAusfuehren(argc, argv);
}
