/*
 * Estimates what a BAV pension leaves net each month once the lost statutory pension, the marginal
 * tax and the contributions are counted. MehrrenteBerechnen taxes the difference of the two
 * pensions first and then, for those in statutory insurance, corrects it by the contributions on
 * each. The same rate record feeds the sum and the sentence built by saetzeText, so the wording
 * matches the figure. The sum runs in double and is rounded once, at the end.
 */
#include "compensation/Mehrrente.h"

#include "platform/Numbers.h"
#include "rules/Betragstexte.h"
#include "rules/Rentnerbeitraege.h"

#include <algorithm>

namespace compensation {

namespace {

QString prozent(float satz) {
    return platform::str(satz) + QStringLiteral(" %");
}

QString euro(double betrag) {
    return platform::formatFixed(betrag, 2, true) + QStringLiteral(" €");
}

QString satzMitZusatz(float grund, float zusatz, const QString& wort) {
    // Without a surcharge the sentence names the basic rate alone instead of "plus 0 %".
    if (zusatz == 0) return prozent(grund);
    return prozent(grund) + QStringLiteral(" plus ") + prozent(zusatz) + QLatin1Char(' ') + wort;
}

QString saetzeText(const rules::Rentnerbeitragssaetze& s, int jahr) {
    // The statutory pension bears half the general rate, the BAV pension the whole of it: a rate
    // of 14.6 without KVSonder gives 7.3 against 14.6.
    const float kvRenteGrund = s.KVAllgemein / 2 + s.KVSonder;
    const float kvRenteZusatz = s.KVZusatzRente;
    const float kvBAVGrund = s.KVAllgemein + s.KVSonder;
    QString t = QStringLiteral("Nach der Rechtslage ") + QString::number(jahr) +
                QStringLiteral(" trägt die gesetzliche Rente ") +
                satzMitZusatz(kvRenteGrund, kvRenteZusatz, QStringLiteral("Zusatzbeitrag")) +
                QStringLiteral(" zur Krankenversicherung und ") +
                satzMitZusatz(s.PVSatz, s.PVZuschlag, QStringLiteral("Zuschlag")) +
                QStringLiteral(" zur Pflegeversicherung, die BAV-Rente ") +
                satzMitZusatz(kvBAVGrund, s.KVZusatz, QStringLiteral("Zusatzbeitrag")) +
                QStringLiteral(" zur Krankenversicherung");
    if (s.Freibetrag > 0) t += QStringLiteral(" auf den Teil über dem Freibetrag von ") + euro(s.Freibetrag);
    t += QStringLiteral(" und ") + satzMitZusatz(s.PVSatz, s.PVZuschlag, QStringLiteral("Zuschlag")) +
         QStringLiteral(" zur Pflegeversicherung");
    if (s.Freibetrag > 0)
        t += QStringLiteral(", sobald sie ") + euro(s.Freibetrag) + QStringLiteral(" übersteigt");
    return t + QLatin1Char('.');
}

} // namespace

Mehrrente MehrrenteBerechnen(const MehrrenteEingaben& e) {
    const double bav = e.BAVRenteMonat.toDouble();
    const double luecke = e.Rentenluecke.toDouble();
    // Index 6 means 30 %: a BAV pension of 500 and a gap of 100 leave 400 * 0.7 = 280. If the gap
    // is the larger amount, n is negative and the tax softens the loss.
    const double g = 5.0 * e.GrenzsteuerIndex;
    // The marginal tax falls on the difference: the lost statutory pension
    // would have been taxed as well.
    double n = (bav - luecke) * (1 - g / 100);

    Mehrrente m;
    if (e.Berufsstatus >= 2 || e.FallPrivatKV == 1) {
        m.Saetze = e.Berufsstatus >= 2
                       ? QStringLiteral("Da der nicht rentenversicherungspflichtige GS/GF als privat "
                                        "krankenversichert angenommen wird, fallen auf die Renten keine "
                                        "Beiträge zur gesetzlichen Kranken- und Pflegeversicherung an.")
                       : QStringLiteral("Als privat Krankenversicherter zahlen Sie auf die Renten keine "
                                        "Beiträge zur gesetzlichen Kranken- und Pflegeversicherung.");
    } else {
        // The rules count years from 1900, so 2026 goes in as 126.
        const auto s = rules::RentnerBeitragssaetze(static_cast<std::int16_t>(e.jahr - 1900),
                                                    static_cast<std::int16_t>(e.monat), e.FallKVSatz,
                                                    e.FallKVZusatz, e.FallKinderlos == 1);
        // From 2020 health insurance spares the allowance; care insurance
        // takes the whole pension once it exceeds that amount.
        const double kvBasis = std::max(0.0, bav - s.Freibetrag);
        // With an allowance of 200, a pension of 200 pays nothing; one of 201 pays health
        // insurance on 1 but care insurance on all 201.
        const double pvBasis = bav > s.Freibetrag ? bav : 0.0;
        // The contributions on the lost statutory pension are added back because they fall away
        // with it; those on the BAV pension come off. Neither changes the taxed amount above.
        n += luecke * double(s.KVRente + s.PVRente) / 100 - kvBasis * double(s.KVVersorgung) / 100 -
             pvBasis * double(s.PVVersorgung) / 100;
        m.Saetze = saetzeText(s, e.jahr);
    }
    m.NettoMehrrente = rules::Centbetrag(n);
    return m;
}

} // namespace compensation
