#include "rules/Statistikwerte.h"

#include <array>

namespace rules {

namespace {
constexpr std::array<float, StatistikJahre> kvSaetze{12.74f, 13.41f, 13.26f, 13.24f, 13.48f, 13.51f,
                                                     13.56f, 13.54f, 13.52f, 13.56f, 14.02f, 14.3f,
                                                     14.2f,  14.2f,  13.3f,  14.3f};
constexpr std::array<float, StatistikJahre> lohnindex{100.0f, 104.1f, 105.6f, 108.7f, 112.5f, 114.1f,
                                                      116.3f, 119.2f, 121.9f, 124.7f, 127.5f, 130.2f,
                                                      134.4f, 139.5f, 144.2f, 146.3f};
} // namespace

float HistorieKVSatz(int i, std::int16_t rechenmonat) {
    if (i == 13 && rechenmonat >= 7) return 13.3f;
    return kvSaetze.at(std::size_t(i));
}

float HistorieLohnindex(int i) {
    return lohnindex.at(std::size_t(i));
}

} // namespace rules
