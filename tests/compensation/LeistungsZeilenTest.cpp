// Every figure of the benefit windows that is worked out from other shown
// figures equals what those shown figures give, to the cent: the rows of the
// unemployment, sick-pay and parental-benefit windows, the pension gap, the
// losses of the compensation window and the sentences of its printout. The
// checks read the shown texts back, as a consultant checking by hand would.
#include "AusgleichFall.h"
#include "Leistungsfall.h"

#include "analysis/Analysewerte.h"
#include "compensation/ALGZeigfenster.h"
#include "compensation/Detailfenster.h"
#include "compensation/ElternFst.h"
#include "compensation/KrankenFenster.h"
#include "compensation/LeistungsVergleich.h"
#include "compensation/RentLuecke.h"
#include "engine/Lohnwerte.h"
#include "platform/Windows.h"
#include "rules/Beitraege.h"
#include "rules/Betragstexte.h"
#include "rules/Grundwerte.h"
#include "support/PdfPrinter.h"

#include <QApplication>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <functional>

namespace ausgleichtest {
namespace {

using namespace compensation;

// A shown amount ("1.234,56  €") in cents.
std::int64_t cent(const QString& text) {
    return std::llround(rules::BetragLesen(text) * 100);
}

// A number inside a caption ("abzüglich 83,33 € (WK-Pauschale)", "65,0 %").
double zahlIn(const QString& text) {
    const auto m = QRegularExpression(QStringLiteral("-?[0-9.]*[0-9](,[0-9]+)?")).match(text);
    bool ok = false;
    const double x = QLocale(QLocale::German).toDouble(m.captured(0), &ok);
    EXPECT_TRUE(ok) << text.toStdString();
    return x;
}

// n / d to a whole number, halves up (n, d >= 0).
std::int64_t halbAuf(std::int64_t n, std::int64_t d) {
    return (2 * n + d) / (2 * d);
}

struct Fall {
    const char* name;
    int jahr, monat, klasse;
    float kinderFB;
    double sv0, netto0, sv3, netto3;
};

void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.name;
}

// Years 2010 to 2026, every class, pays with and without cents, below and
// above the ceilings; 2017 class V 3 200 with a conversion of 150 is the
// case whose rows did not add up (105,21 - 22,09 - 26,94 - 1,48 shown as
// 54,69).
const Fall faelle[] = {
    {"2017_V_3200", 2017, 5, 5, 0, 3200, 1851.37, 3050, 1787.92},
    {"2024_Dez_II_8200", 2024, 12, 2, 1, 8200, 4980.15, 8000, 4870.40},
    {"2023_V_3014", 2023, 9, 5, 0, 3014.74, 1659.85, 2914.74, 1608.23},
    {"2022_Aug_III_4321", 2022, 8, 3, 2, 4321.09, 3102.66, 4100.55, 2981.07},
    {"2019_IV_2345", 2019, 4, 4, 1, 2345.67, 1601.23, 2222.22, 1533.07},
    {"2026_I_1234", 2026, 3, 1, 0, 1234.56, 951.11, 1100, 870.05},
    {"2015_VI_6543", 2015, 6, 6, 0, 6543.21, 3377.70, 6300, 3270.33},
    {"2012_II_2999", 2012, 2, 2, 2, 2999.99, 2087.41, 2800, 1966.19},
    {"2020_IV_3850", 2020, 11, 4, 0, 3850.58, 2419.00, 3419.00, 2200.36},
    {"2026_I_9000", 2026, 1, 1, 0.5f, 9000, 5301.99, 8500, 5101.01},
    {"2010_I_1600", 2010, 5, 1, 0, 1600, 1188.88, 1480, 1110.31},
    {"2025_III_5555", 2025, 7, 3, 3, 5555.55, 4012.34, 5222.22, 3840.09},
};

class LeistungsZeilen : public AusgleichFall, public ::testing::WithParamInterface<Fall> {
protected:
    void SetUp() override {
        AusgleichFall::SetUp();
        const Fall& f = GetParam();
        testsupport::leistungsjahr(f.jahr, f.monat);
        auto& fe = analysis::falleingaben();
        fe.Geburtsdatumtext = QStringLiteral("15.03.1970");
        fe.FallStKlasse = std::int16_t(f.klasse);
        fe.FallKinderFB = f.kinderFB;
        fe.FallKinderlos = f.kinderFB > 0 ? 0 : 1;
        rules::beitragswerte().KVZusatzsatz = 1.3f;
        testsupport::leistungszeilen(ergebnis, f.sv0, f.netto0, f.sv3, f.netto3, 150, -(f.netto0 - f.netto3));
        ASSERT_TRUE(LeistungsVergleichBerechnen(ergebnis));
    }

    // Shows a detail window through `zeigen` and hands it to `pruefen`
    // while it is open.
    template <class W>
    void ansehen(const std::function<void()>& zeigen, const std::function<void(W&)>& pruefen) {
        int gezeigt = 0;
        platform::setModalHook([&](platform::Form& f) {
            auto* w = dynamic_cast<W*>(&f);
            ASSERT_NE(w, nullptr);
            ++gezeigt;
            QApplication::processEvents();
            pruefen(*w);
            w->unload();
        });
        zeigen();
        platform::setModalHook(nullptr);
        platform::windows().flushUnloaded();
        EXPECT_EQ(gezeigt, 1);
    }
};

TEST_P(LeistungsZeilen, ArbeitslosengeldZeilenGehenAuf) {
    oeffnen();
    ansehen<ALGZeigfenster>(
        [&] { ALGZeigfensterZeigen(*a); },
        [&](ALGZeigfenster& w) {
            const double pauschale = zahlIn(w.zeilen()[2].caption()); // "SV-Pauschale 21%"
            const double satz = zahlIn(w.zeilen()[6].caption());      // "davon  67% (mit Kindern)"
            for (const auto* spalte : {&w.vorher(), &w.nachher()}) {
                const char* seite = spalte == &w.vorher() ? "vorher" : "nachher";
                std::int64_t z[8];
                for (int i = 0; i < 8; ++i)
                    z[i] = cent((*spalte)[i].caption());
                EXPECT_EQ(z[1], halbAuf(12 * z[0], 365)) << seite << ": tägliches Bemessungsentgelt";
                EXPECT_EQ(z[2], halbAuf(z[1] * std::llround(pauschale), 100)) << seite << ": SV-Pauschale";
                EXPECT_EQ(z[5], z[1] - z[2] - z[3] - z[4]) << seite << ": tägliches Leistungsentgelt";
                EXPECT_EQ(z[6], halbAuf(z[5] * std::llround(satz), 100)) << seite << ": täglicher Zahlbetrag";
                EXPECT_EQ(z[7], 30 * z[6]) << seite << ": monatlicher Zahlbetrag";
            }
        });
}

TEST_P(LeistungsZeilen, KrankengeldZeilenGehenAuf) {
    oeffnen();
    ansehen<KrankenFenster>(
        [&] { KrankenFensterZeigen(*a); },
        [&](KrankenFenster& w) {
            for (const auto* spalte : {&w.vorher(), &w.nachher()}) {
                const char* seite = spalte == &w.vorher() ? "vorher" : "nachher";
                std::int64_t z[9];
                for (int i = 0; i < 9; ++i)
                    z[i] = cent((*spalte)[i].caption());
                EXPECT_EQ(z[1], halbAuf(70 * z[0], 100)) << seite << ": 70% vom Bruttoentgelt";
                EXPECT_EQ(z[3], halbAuf(std::min(z[1], z[2]), 30)) << seite << ": tägliches Krankengeld";
                EXPECT_EQ(z[7], z[3] - z[4] - z[5] - z[6]) << seite << ": täglicher Zahlbetrag";
                EXPECT_EQ(z[8], 30 * z[7]) << seite << ": monatlicher Zahlbetrag";
            }
            // 90 % of the net pay the results window shows
            EXPECT_EQ(cent(w.vorher()[2].caption()), halbAuf(90 * cent(ergebnis.bisher[17]), 100));
            EXPECT_EQ(cent(w.nachher()[2].caption()), halbAuf(90 * cent(ergebnis.neu[17]), 100));
        });
}

TEST_P(LeistungsZeilen, ElterngeldZeilenGehenAuf) {
    oeffnen();
    ansehen<ElternFst>(
        [&] { ElternFstZeigen(*a); },
        [&](ElternFst& w) {
            const auto abzug = std::llround(zahlIn(w.zeilen()[1].caption()) * 100); // "abzüglich 83,33 € ..."
            const auto grenze = std::llround(zahlIn(w.zeilen()[2].caption()) * 100); // "... max. 2769,23 €"
            for (const auto* spalte : {&w.vorher(), &w.nachher()}) {
                const char* seite = spalte == &w.vorher() ? "vorher" : "nachher";
                const std::int64_t netto = cent((*spalte)[0].caption());
                const std::int64_t basis = cent((*spalte)[1].caption());
                const auto promille = std::llround(zahlIn((*spalte)[2].caption()) * 10); // "65,0 %"
                EXPECT_EQ(basis, std::min(netto - abzug, grenze)) << seite << ": Basis";
                const std::int64_t betrag =
                    std::clamp(halbAuf(basis * promille, 1000), std::int64_t(30000), std::int64_t(180000));
                EXPECT_EQ(cent((*spalte)[3].caption()), betrag) << seite << ": monatliches Elterngeld";
            }
        });
}

// The losses of the compensation window are the differences of the shown
// amounts before and after; the year and 30 days are multiples of them; the
// gross extra pension is the BAV pension less the gap, and the gap is the
// shown points a year times the point's value times the years.
TEST_P(LeistungsZeilen, AusgleichsfensterAusDenGezeigtenBetraegen) {
    oeffnen();
    const auto& lv = leistungsvergleich();
    const auto F = [](platform::Currency c) { return cent(rules::BetragFormat(c)); };
    EXPECT_EQ(cent(a->sevText2.text()), F(lv.ALGTagVorher * 30) - F(lv.ALGTagNachher * 30)) << "ALG Monat";
    EXPECT_EQ(cent(a->sevText4.text()), 12 * cent(a->sevText2.text())) << "ALG Jahr";
    EXPECT_EQ(cent(a->sevText5.text()), F(lv.KGZahlTagVorher) - F(lv.KGZahlTagNachher)) << "KG Tag";
    EXPECT_EQ(cent(a->sevText6.text()), 30 * cent(a->sevText5.text())) << "KG 30 Tage";
    EXPECT_EQ(cent(a->sevText1.text()), F(lv.ElterngeldVorher) - F(lv.ElterngeldNachher))
        << "Elterngeld Monat";
    EXPECT_EQ(cent(a->sevText3.text()), 12 * cent(a->sevText1.text())) << "Elterngeld Jahr";
    EXPECT_EQ(cent(a->EinzahlungenTxt.text()), cent(a->BAVgesTxt.text()) * 12 * a->LaufzeitTxt.text().toInt())
        << "Einzahlungen";
    EXPECT_EQ(cent(a->MehrRenteTxt.text()), cent(a->BAVRenteTxt.text()) - cent(a->RentLueckTxt.text()))
        << "Mehr-Rente brutto";

    ansehen<RentLuecke>(
        [&] { RentLueckeZeigen(*a); },
        [&](RentLuecke& w) {
            const std::int64_t vorher = cent(w.Vorreihe.caption()), nachher = cent(w.Nachreihe.caption());
            EXPECT_EQ(cent(w.ReDiff.caption()), 12 * (nachher - vorher)) << "Differenz (Jahr)";
            EXPECT_EQ(vorher - nachher, -cent(a->AllesEffektTxt.text())) << "RV+AV";
            // points to five decimals, the point's value in cents, the years
            const auto punkte = std::llround(std::abs(zahlIn(w.RePu.caption())) * 100000);
            const std::int64_t jahre = w.WartJahre.caption().toInt();
            EXPECT_EQ(cent(a->RentLueckTxt.text()), halbAuf(punkte * cent(w.ReWe.caption()) * jahre, 100000))
                << "Rentenlücke = " << w.RePu.caption().toStdString() << " x "
                << w.ReWe.caption().toStdString() << " x " << jahre;
        });
}

// The printout says "statt A nur noch B und somit C weniger": A - B = C, and
// so on for every sentence that names a difference.
TEST_P(LeistungsZeilen, DruckAusDenGezeigtenBetraegen) {
    oeffnen();
    xvktest::PdfPrinter pdf;
    a->Command1[1].click();
    const QString seite = pdf.text().replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    ASSERT_FALSE(seite.isEmpty());
    // an amount as printed, its suffix's blanks run together
    const QString b = QStringLiteral("(-?[0-9.]+,[0-9]{2}) €");
    const auto betraege = [&](const QString& muster, int anzahl) {
        const auto m = QRegularExpression(muster.arg(b)).match(seite);
        std::vector<std::int64_t> werte;
        if (!m.hasMatch()) {
            ADD_FAILURE() << "nicht gedruckt: " << muster.toStdString() << "\n" << seite.toStdString();
            return std::vector<std::int64_t>(std::size_t(anzahl), 0);
        }
        for (int i = 1; i <= anzahl; ++i)
            werte.push_back(std::llround(zahlIn(m.captured(i)) * 100));
        return werte;
    };
    const auto alg =
        betraege(QStringLiteral("Arbeitslosengeld I statt %1 nur noch %1 und somit %1 weniger\\. "
                                "Pro Jahr wären dies dann %1 weniger"),
                 4);
    EXPECT_EQ(alg[0] - alg[1], alg[2]) << "Arbeitslosengeld";
    EXPECT_EQ(12 * alg[2], alg[3]) << "Arbeitslosengeld Jahr";
    const auto kg =
        betraege(QStringLiteral("verringert sich von %1 auf nunmehr %1 pro Monat\\..*? um %1\\."), 3);
    EXPECT_EQ(kg[0] - kg[1], kg[2]) << "Krankengeld";
    const auto eg =
        betraege(QStringLiteral("von ca\\. %1 auf nunmehr ca\\. %1\\..*? um ca\\. %1, pro Jahr wären "
                                "dies dann ca\\. %1\\."),
                 4);
    EXPECT_EQ(eg[0] - eg[1], eg[2]) << "Elterngeld";
    EXPECT_EQ(12 * eg[2], eg[3]) << "Elterngeld Jahr";
    const auto rente =
        betraege(QStringLiteral("Leibrente in Höhe von %1.*? um %1 pro Monat\\..*? pro Monat von %1!"), 3);
    EXPECT_EQ(rente[0] - rente[1], rente[2]) << "Brutto-Rentenplus";
}

INSTANTIATE_TEST_SUITE_P(Faelle, LeistungsZeilen, ::testing::ValuesIn(faelle),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace ausgleichtest
