// The 240 reference cases of the official wage-tax program flow (2015-2026),
// run through the whole recalculation on the hidden net-pay window.
#include "LohnrechnenFall.h"
#include "support/LohnsteuerReferenz.h"

#include "engine/Lohnrechnen.h"
#include "engine/Lohnwerte.h"

#include <QString>

#include <cmath>
#include <vector>

namespace enginetest {
namespace {

struct Referenzfall {
    int zeile = 0;
    Fall fall;
    bool kirche = false;
    double lohnsteuer = 0, soli = 0, kistBemessung = 0, kirchensteuer9 = 0;
};

std::vector<Referenzfall> referenzLaden() {
    std::vector<Referenzfall> faelle;
    for (const auto& z : xvktest::lohnsteuerReferenz()) {
        Referenzfall r;
        r.zeile = z.zeile;
        r.fall.jahr = z.jahr;
        r.fall.monat = z.monat;
        r.fall.klasse = z.klasse;
        r.fall.brutto = z.brutto;
        r.fall.kinder = float(z.kinderfreibetraege);
        r.fall.kinderlos = z.kinderlos;
        r.fall.kvZusatz = float(z.kvZusatz);
        r.kirche = z.kirche;
        r.fall.kirche = r.kirche ? 9.0f : 0.0f;
        r.lohnsteuer = z.lohnsteuer;
        r.soli = z.soli;
        r.kistBemessung = z.kistBemessung;
        r.kirchensteuer9 = z.kirchensteuer9;
        faelle.push_back(r);
    }
    return faelle;
}

QString beschreibung(const Referenzfall& r) {
    return QStringLiteral("Zeile %1: %2/%3 Klasse %4 Brutto %5 Kinder %6 kinderlos %7 KV+ %8 Kirche %9")
        .arg(r.zeile)
        .arg(r.fall.monat)
        .arg(r.fall.jahr)
        .arg(r.fall.klasse)
        .arg(r.fall.brutto, 0, 'f', 2)
        .arg(r.fall.kinder)
        .arg(r.fall.kinderlos)
        .arg(r.fall.kvZusatz)
        .arg(r.kirche);
}

struct Ergebnis {
    double lohnsteuer, soli, kirchensteuer, bemessung;
};

// Known differences of the program's own rules from the official program flow.
enum class Abweichung {
    Keine,
    // 2022 before June: the program keeps the first 2022 values (basic
    // allowance 9984, employee allowance 1000) for January to May; the
    // official flow applies the raised values to the whole year.
    Jahr2022VorJuni,
    // The Vorsorgepauschale is rounded up to whole euros as soon as the
    // fraction reaches 0.001 (adding 0.999 and cutting); the official flow
    // cuts the health and care part to cents first. One euro a year.
    VorsorgeAufrundung,
    // Class V 10/2023: one euro a year less than the official flow. The
    // class V/VI rate 0.42 is a single-precision value (0.41999998...), so
    // the step 1 747 + 3 800 x 0.42 is cut to 3 342 instead of 3 343.
    Klasse5Jahr2023,
};

Abweichung bekannteAbweichung(int zeile) {
    switch (zeile) {
    case 14:
    case 20:
    case 25:
    case 35:
    case 172:
    case 188:
    case 207:
        return Abweichung::Jahr2022VorJuni;
    case 57:
        return Abweichung::VorsorgeAufrundung;
    case 50:
        return Abweichung::Klasse5Jahr2023;
    default:
        return Abweichung::Keine;
    }
}

bool gleich(const Ergebnis& e, const Referenzfall& r) {
    return std::abs(e.lohnsteuer - r.lohnsteuer) < 0.005 && std::abs(e.soli - r.soli) < 0.005 &&
           std::abs(e.kirchensteuer - r.kirchensteuer9) < 0.005 &&
           (!r.kirche || std::abs(e.bemessung - r.kistBemessung) < 0.005);
}

class ReferenzLohnsteuer : public LohnFixture {
protected:
    Ergebnis berechne(const Fall& fall) {
        alleWerteZuruecksetzen();
        rechne(fall);
        return {betrag(lohn->Steuern.caption()), betrag(lohn->SoliBei.caption()),
                betrag(lohn->KirchSteuer.caption()), engine::lohnergebnisse().Massstabsteuer};
    }
};

TEST_F(ReferenzLohnsteuer, AlleFaelleCentgenau) {
    const auto faelle = referenzLaden();
    ASSERT_EQ(faelle.size(), 240u) << "reference file missing or incomplete";
    for (const auto& r : faelle) {
        const Ergebnis e = berechne(r.fall);
        const std::string text = beschreibung(r).toStdString() + "\n  LSt " + std::to_string(e.lohnsteuer) +
                                 " / " + std::to_string(r.lohnsteuer) + ", Soli " + std::to_string(e.soli) +
                                 " / " + std::to_string(r.soli) + ", KiSt " +
                                 std::to_string(e.kirchensteuer) + " / " + std::to_string(r.kirchensteuer9);
        switch (bekannteAbweichung(r.zeile)) {
        case Abweichung::Keine:
            EXPECT_TRUE(gleich(e, r)) << text;
            break;
        case Abweichung::Jahr2022VorJuni: {
            // The same case from June on, with the raised values, agrees to the cent.
            EXPECT_FALSE(gleich(e, r)) << "no longer differs: " << text;
            Fall juni = r.fall;
            juni.monat = 6;
            EXPECT_TRUE(gleich(berechne(juni), r)) << "June 2022: " << text;
            break;
        }
        case Abweichung::VorsorgeAufrundung:
        case Abweichung::Klasse5Jahr2023:
            // One euro of annual tax, that is 8 or 9 cents a month.
            EXPECT_NEAR(e.lohnsteuer, r.lohnsteuer, 0.09) << text;
            EXPECT_FALSE(gleich(e, r)) << "no longer differs: " << text;
            break;
        }
    }
}

} // namespace
} // namespace enginetest
