#pragma once
// The main() of the window benchmarks: an offscreen application with the
// program's font substitutes and German number texts.
#include "platform/Fonts.h"
#include "platform/Numbers.h"

#include <QApplication>
#include <QLocale>
#include <QString>
#include <benchmark/benchmark.h>

namespace benchstart {

inline int fensterAusfuehren(int argc, char** argv, const QString& programmname = {}) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!programmname.isEmpty()) QApplication::setApplicationName(programmname);
    platform::installFontSubstitutes();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    platform::setNumberLocale(QLocale(QLocale::German, QLocale::Germany));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace benchstart
