#pragma once
// The case mix the recalculation benchmarks share: every year from 1992 to
// 2026 in every tax class, with a spread of months, gross amounts, children
// and church tax.
#include "Fensterstart.h"
#include "engine/Lohnwerte.h"
#include "netpay_window/Lohn.h"
#include "platform/Numbers.h"
#include "rules/Beitraege.h"
#include "rules/Grundwerte.h"
#include "rules/Kirchensteuer.h"
#include "rules/Lohnsteuer.h"
#include "rules/Rechenjahr.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace benchfaelle {

struct Fall {
    int jahr, monat, klasse;
    int brutto;
    float kinder, kirche;
};

inline std::vector<Fall> faelle() {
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

// The program-wide inputs of a case; the gross is the window's to take.
inline void setzeWerte(const Fall& f) {
    rules::grundwerte().Rechenjahr = std::int16_t(f.jahr - 1900);
    rules::grundwerte().Rechenmonat = std::int16_t(f.monat);
    rules::steuerwerte().LStKlasse = std::int16_t(f.klasse);
    rules::beitragswerte().KVSatz = 14.6f;
    engine::lohneingaben().Kinderzahl = f.kinder;
    engine::lohneingaben().Kirchensteuersatz = f.kirche;
}

// The hidden window as a series run drives it.
inline void vorbereiten(netpay_window::Lohn& lohn) {
    engine::lohneingaben().Serienlauf = 1;
    rules::jahreseingaben().Landnummer = 7;
    rules::Kirchenminipassung();
    lohn.KVPLUSCmb.setText(QStringLiteral("1,7"));
}

inline int ausfuehren(int argc, char** argv) {
    return benchstart::fensterAusfuehren(argc, argv);
}

} // namespace benchfaelle
