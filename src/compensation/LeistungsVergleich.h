#pragma once
// The benefit losses of a salary conversion: statutory benefits before
// (current pay, S0) and after (final scenario S3) the conversion, read from
// the results window's captions. One program-wide record; every click of
// "&Ausgleich" recomputes every field.
#include "platform/Currency.h"

#include <cstdint>

namespace compensation {

class Ergebnisanzeige;

struct LeistungsVergleich {
    using Currency = platform::Currency;
    // Pay liable to pension and unemployment insurance (capped) and its drop.
    Currency SVEntgeltVorher{}, SVEntgeltNachher{};
    Currency SVEntgeltMinderung{};
    // Unemployment benefit per day.
    Currency ALGBemessungVorher{}, ALGBemessungNachher{};
    Currency ALGPauschaleVorher{}, ALGPauschaleNachher{}; // flat deduction for insurance
    Currency ALGLohnsteuerVorher{}, ALGLohnsteuerNachher{};
    Currency ALGSoliVorher{}, ALGSoliNachher{};
    Currency ALGLeistungsentgeltVorher{}, ALGLeistungsentgeltNachher{};
    Currency ALGTagVorher{}, ALGTagNachher{};
    Currency ALGMonatVerlust{};
    // Sick pay.
    Currency KVEntgeltVorher{}, KVEntgeltNachher{};
    Currency KVEntgeltMinderung{};
    Currency KG70ProzentVorher{}, KG70ProzentNachher{};
    Currency KGBruttoTagVorher{}, KGBruttoTagNachher{};
    Currency KGRVAbzugVorher{}, KGRVAbzugNachher{};
    Currency KGAVAbzugVorher{}, KGAVAbzugNachher{};
    Currency KGPVAbzugVorher{}, KGPVAbzugNachher{};
    Currency KG90ProzentVorher{}, KG90ProzentNachher{};
    Currency NettoMonatVorher{}, NettoMonatNachher{};
    Currency KGZahlTagVorher{}, KGZahlTagNachher{};
    Currency KGTagVerlust{};
    // Parental benefit.
    Currency ElternNettoVorher{}, ElternNettoNachher{};
    float ElternErsatzrateVorher = 0, ElternErsatzrateNachher = 0;
    Currency ElterngeldVorher{}, ElterngeldNachher{};
    Currency ElternBasisVorher{}, ElternBasisNachher{};
    // The conversion itself.
    Currency BAVMonatsbeitrag{};
    Currency NettoAufwand{}; // monthly net cost to the employee
};

LeistungsVergleich& leistungsvergleich();

// Computes every field from the results window's captions. Returns false
// (and shows the birth-date field after the message) when the birth date is
// missing; the record is then left as it was.
bool LeistungsVergleichBerechnen(Ergebnisanzeige& ergebnis);

// The flat deduction for insurance from the daily assessment pay (21 % or
// 20 % of the year), to cents.
platform::Currency ALGSVPauschbetrag(platform::Currency bemessung, std::int16_t jahr);

} // namespace compensation
