#include "rules/BAVFoerderung.h"

#include "platform/Numbers.h"
#include "rules/BAVGrenzen.h"
#include "rules/Betragstexte.h"
#include "rules/Jahrescodes.h"
#include "rules/Jahrestabellen.h"

#include <algorithm>

namespace rules {

using platform::CCur;
using platform::Currency;

namespace {
Currency kleiner(Currency a, Currency b) {
    return std::min(a, b);
}
Currency nichtNegativ(Currency a) {
    return std::max(a, Currency{});
}
} // namespace

Currency BAVVierProzentBetrag(std::int16_t rechenjahr) {
    return CCur(BAVVierProzent(rechenjahr));
}

BAVFreiteile AltBAVFreiteile(std::int16_t altArt, Currency betrag, Currency zuschuss, Currency grenze,
                             Currency aufstockung) {
    BAVFreiteile t;
    switch (altArt) {
    case 0: // § 40b: flat-taxed, only the employer's part is SV-free
        t.svfrei = zuschuss;
        break;
    case 1:
    case 2:
    case 3:
        t.steuerfrei = kleiner(betrag, grenze + aufstockung);
        t.svfrei = kleiner(betrag, grenze);
        break;
    case 4: // Unterstützungskasse: tax-free whole; the employer's part SV-free on top of the limit
        t.steuerfrei = betrag;
        t.svfrei = betrag - zuschuss <= grenze ? betrag : grenze + zuschuss;
        break;
    default:
        break;
    }
    return t;
}

NeueBAVTeile NeueBAVFreiteile(const NeueBAVEingaben& e, Currency b) {
    NeueBAVTeile t;
    // § 3 Nr. 63 EStG and § 1 Abs. 1 Nr. 9 SvEV hold for the first employment only.
    if (e.klasse == 6) return t;
    const Currency l = e.grenze;
    const Currency a63 = e.aufstockung;
    if (e.wegNeu == 3) {
        // Unterstützungskasse: tax-free whole, funded up to the gross.
        t.steuerfrei = b;
        if (e.altArt == 4) {
            t.svfrei = e.mitZuschuss ? nichtNegativ(e.zuschuss + e.altZuschuss +
                                                    kleiner(b + e.altBetrag - e.zuschuss - e.altZuschuss, l) -
                                                    e.altSVFrei)
                                     : nichtNegativ(kleiner(b + e.altBetrag, l) - e.altSVFrei);
        } else {
            t.svfrei = e.mitZuschuss ? e.zuschuss + kleiner(b - e.zuschuss, l) : kleiner(b, l);
        }
        t.maxFoerderung = e.bruttoVorher;
        return t;
    }
    // § 3 Nr. 63 routes (and no route chosen)
    switch (e.altArt) {
    case 0: {
        // An old § 40b contract: up to 2017 it takes away the extra amount;
        // from 2018 its flat-taxed contributions lower the 8 % room instead.
        const Currency raum =
            e.jahr < jahr2018 ? l : l + CCur(BAVZusatzbetrag(e.jahr, true, e.altBetrag.toDouble()));
        t.steuerfrei = kleiner(b, raum);
        t.svfrei = kleiner(b, l);
        t.maxFoerderung = raum;
        break;
    }
    case 1:
    case 2:
    case 3: // a § 3 Nr. 63 contract uses up its part of both limits first
        t.steuerfrei = nichtNegativ(kleiner(b + e.altBetrag, l + a63) - e.altSteuerfrei);
        t.svfrei = nichtNegativ(kleiner(b + e.altBetrag, l) - e.altSVFrei);
        t.maxFoerderung = nichtNegativ(l + a63 - e.altSteuerfrei);
        break;
    case 4:
        t.steuerfrei = kleiner(b, l + a63);
        t.svfrei = kleiner(b, l);
        t.maxFoerderung = e.bruttoVorher;
        break;
    default:
        t.steuerfrei = kleiner(b, l + a63);
        t.svfrei = kleiner(b, l);
        t.maxFoerderung = l + a63;
        break;
    }
    return t;
}

float AGSVAnteilProzent(std::int16_t rechenjahr, float kvSatz, float kvZusatz, std::int16_t landgruppe,
                        std::int16_t land, bool gesetzlichKVPV) {
    const auto& t = jahrestabellen();
    const int k = rechenjahr - 91;
    // A year outside the tables counts with rates of 0.
    const auto satz = [k](const auto& tabelle) { return k >= 0 && k < TabellenJahre ? tabelle(k) : 0.0f; };
    const float pv = satz(t.PVSatzTabelle), rv = satz(t.RVSatzTabelle), av = satz(t.AVSatzTabelle);
    // From 2019 the employer pays half of the additional health rate too (§ 249 Abs. 1 SGB V).
    const float kv = rechenjahr >= jahr2019 ? kvSatz + kvZusatz : kvSatz;
    float x = (kv + pv + rv + av) / 2;
    if (landgruppe == 1 && land == 3) x = (kv + pv - 1 + rv + av) / 2; // Sachsen
    if (!gesetzlichKVPV) x = (rv + av) / 2;
    return float(Runden(double(x), 3));
}

Currency Pauschsteuer40b(Currency beitrag, float pauschKiStSatz) {
    const double t = platform::Int((beitrag * std::int64_t{20}).toDouble()) / 100;
    const double kirche = platform::Int(t * double(pauschKiStSatz)) / 100;
    const double soli = platform::Int(t * 5.5) / 100;
    return CCur(t) + CCur(kirche) + CCur(soli);
}

} // namespace rules
