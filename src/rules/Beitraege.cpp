#include "rules/Beitraege.h"
#include "platform/Programmzustand.h"

#include "platform/Numbers.h"
#include "rules/Betragstexte.h"
#include "rules/Grundwerte.h"
#include "rules/Jahrestabellen.h"
#include "rules/Rechenjahr.h"

namespace rules {

Beitragswerte& beitragswerte() {
    static Beitragswerte b;
    [[maybe_unused]] static const bool registriert = platform::zustandRegistrieren("rules::beitragswerte", b);
    return b;
}

double SVBeitragsanteil(platform::Currency lohn, float grenze, float satz) {
    const double basis =
        lohn.toDouble() < static_cast<double>(grenze) ? lohn.toDouble() : static_cast<double>(grenze);
    // Held as an amount of four decimals first (ties to even), then rounded
    // half up to cents; a negative rate gives the magnitude of its share.
    const platform::Currency anteil = platform::CCur(basis * static_cast<double>(satz) / 200.0);
    const double gerundet = Runden(anteil, 2);
    if (satz > 0) return gerundet;
    if (satz < 0) return -gerundet;
    return 0.0;
}

double ProzentVonGrenze(platform::Currency betrag, float grenze, float satz) {
    double x;
    if (betrag.toDouble() < static_cast<double>(grenze)) {
        x = platform::Int(betrag.toDouble() * static_cast<double>(satz)) / 100.0;
    } else {
        // on the ceiling the product stays in single precision
        const float produkt = grenze * satz;
        x = static_cast<float>(static_cast<float>(platform::Int(produkt)) / 100.0f);
    }
    return x < 0 ? 0.0 : x;
}

float PVKinderFaktor(std::int16_t code) {
    switch (code) {
    case 0:
        return 0.6f;
    case 3:
        return -0.25f;
    case 4:
        return -0.5f;
    case 5:
        return -0.75f;
    case 6:
        return -1.0f;
    default:
        return 0.0f;
    }
}

QString PVKinderText(float wert, std::int16_t jahr, std::int16_t monat) {
    if (jahr < 123) return {};
    // a single prints with at most seven significant digits
    const QString zahl = platform::str(QString::number(static_cast<double>(wert), 'g', 7).toDouble());
    const bool abJuli2023 = jahr > 123 || monat >= 7;
    if (wert > 0) return QStringLiteral(" PV-AN: + ") + zahl + QStringLiteral("%");
    if (wert < 0 && abJuli2023) return QStringLiteral(" PV-AN: ") + zahl + QStringLiteral("%");
    return {};
}

void PflegeBeitragRechnen(std::int16_t modus) {
    if (modus == 0) return;
    auto& b = beitragswerte();
    const auto& p = jahresparameter();
    const platform::Currency bbg = platform::CCur(static_cast<double>(p.BBGKranken));

    if (modus >= 1 && modus <= 3) {
        // From 2019 the employer also pays half of the additional rate.
        const int e = grundwerte().Rechenjahr > 118 ? 1 : 0;
        const float h1 = b.KVSatz + static_cast<float>(e) * b.KVZusatzsatz;
        const float h2 =
            static_cast<float>(static_cast<double>(b.KVSatz) + 0.9 * b.VorJahr2015 * b.KVSonderbeitrag +
                               static_cast<double>(1 - b.VorJahr2015) * b.KVZusatzsatz);
        const double s1 = SVBeitragsanteil(bbg, p.BBGKranken, h1);
        const double s2 = SVBeitragsanteil(bbg, p.BBGKranken, h2);
        const auto aufgerundet = [](double x) { return platform::Int(x + 0.99); };
        switch (modus) {
        case 1:
            b.KVErstattung = static_cast<float>(s1);
            b.FreiKVBeitrag = static_cast<float>(aufgerundet(2 * s2));
            break;
        case 2:
            b.KVErstattung = static_cast<float>(aufgerundet(2 * s1) / 2);
            b.FreiKVBeitrag = static_cast<float>(aufgerundet(2 * s2));
            break;
        default:
            b.KVErstattung = static_cast<float>(s1);
            b.FreiKVBeitrag = static_cast<float>(2 * s2);
            break;
        }
        if (b.KVSatz == 0) b.KVErstattung = b.FreiKVBeitrag = 0;
    }

    const float agSatz = p.PVSatz - static_cast<float>(b.PVAufteilung) + 1;
    b.PVErstattung = static_cast<float>(SVBeitragsanteil(bbg, p.BBGKranken, agSatz));
    const float anSatz = p.PVSatz + static_cast<float>(b.PVAufteilung - 1) +
                         static_cast<float>(2 * b.PVZuschlagAn * b.Ab2005) * b.PVZuschlag;
    const double anTeil = SVBeitragsanteil(bbg, p.BBGPflege, anSatz);
    b.FreiPVBeitrag = static_cast<float>(static_cast<double>(b.PVErstattung) + anTeil);
    if (p.PVSatz == 0) b.FreiPVBeitrag = 0;
}

float BAVBezugsgrenze(std::int16_t rechenjahr) {
    return jahrestabellen().BBGRentenTabelle(rechenjahr - 91, 0, 0);
}

} // namespace rules
