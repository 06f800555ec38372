// The searches of the net-pay window's calculation menu: the gross for a
// wished net (also in euro in a DM year), for personnel costs, and the net
// one-off payment by the monthly pay or as a one-off payment.
#include "LohnLoadFall.h"

#include "../platform/UserInput.h"
#include "engine/Lohnwerte.h"
#include "netpay_window/LohnSteuerung.h"
#include "platform/MousePointer.h"
#include "platform/Numbers.h"
#include "rules/Betragstexte.h"
#include "rules/Grundwerte.h"

#include <cmath>
#include <map>

using netpay_window::LohnFeld;

namespace lohntest {
namespace {

class Bruttosuche : public LohnGesteuert {
protected:
    void SetUp() override {
        LohnGesteuert::SetUp();
        steuerung->serieBeginnen();
    }
    void fall(int jahr, double brutto, int monat = 6) {
        steuerung->fallUebergeben({.kvSatz = 14.6f, .jahr = jahr, .monat = monat, .kvZusatz = 1.7f});
        steuerung->steuerklasseWaehlen(1);
        steuerung->bruttoSetzen(platform::CCur(brutto), netpay_window::Bruttolauf::Weiterer);
    }
    void fall(int jahr, int monat, int klasse, float kvZusatz, double brutto) {
        steuerung->fallUebergeben({.kvSatz = 14.6f, .jahr = jahr, .monat = monat, .kvZusatz = kvZusatz});
        steuerung->steuerklasseWaehlen(klasse);
        steuerung->bruttoSetzen(platform::CCur(brutto), netpay_window::Bruttolauf::Weiterer);
    }
    static double netto() { return engine::lohnergebnisse().NettoWert; }
    static std::int64_t cent(double wert) { return std::llround(wert * 100); }
    // A value of the recalculation at another gross, in cents.
    std::int64_t wertBei(double gross, double (*wert)()) {
        steuerung->bruttoSetzen(platform::CCur(gross), netpay_window::Bruttolauf::Weiterer);
        return cent(wert());
    }
    // The message that a target cannot be met exactly, among the messages
    // from number `ab` on.
    bool nichtGenauGemeldet(const QString& titel, std::size_t ab) const {
        const auto meldungen = dialoge->messages();
        for (std::size_t i = ab; i < meldungen.size(); ++i)
            if (meldungen[i].title == titel && meldungen[i].icon == platform::vbInformation) return true;
        return false;
    }
    // The gross found meets the target; where it does not, the user was told,
    // the value lies above the target and no gross within two euros meets it.
    void landet(double ziel, double (*wert)(), const QString& titel, std::size_t meldungenVorher,
                const std::string& fall) {
        const double gefunden = brutto();
        const std::int64_t erreicht = cent(wert());
        const bool gemeldet = nichtGenauGemeldet(titel, meldungenVorher);
        EXPECT_EQ(gemeldet, erreicht != cent(ziel)) << fall << " gross " << gefunden;
        if (erreicht == cent(ziel)) return;
        EXPECT_GT(erreicht, cent(ziel)) << fall << " gross " << gefunden;
        for (int d = -200; d <= 200; ++d)
            ASSERT_NE(wertBei(gefunden + d / 100.0, wert), cent(ziel))
                << fall << " met at " << gefunden + d / 100.0;
    }
    double brutto() const { return lohn->GeldEingabe.value() + lohn->PfgEingabe.value() / 100.0; }
    static QString text(double wert) { return platform::formatFixed(wert, 2, false); }
};

TEST_F(Bruttosuche, GrossForAWishedNet) {
    for (int jahr : {2025, 1999}) {
        SCOPED_TRACE(testing::Message() << "jahr " << jahr);
        fall(jahr, 3000);
        const double ziel = netto() + 123.45;
        dialoge->answerText(QStringLiteral("abc")).answerText(text(ziel));
        lohn->mnuVorweg.trigger();
        ASSERT_EQ(dialoge->requests().size(), std::size_t(jahr == 2025 ? 2 : 4));
        const auto& frage = dialoge->requests().back();
        EXPECT_EQ(frage.title, QStringLiteral("Brutto für Wunschnetto"));
        EXPECT_EQ(frage.text,
                  QStringLiteral("Geben Sie bitte das Nettoeinkommen in ") +
                      (jahr == 2025 ? QStringLiteral("€") : QStringLiteral("DM")) +
                      QStringLiteral(" ein, \nzu dem Sie das Brutto-Einkommen berechnen möchten.\n\n"
                                     "Es gelten die momentanen Einstellungen!"));
        EXPECT_LT(std::abs(netto() - ziel), 0.01) << jahr;
        EXPECT_GT(brutto(), 3000);
        EXPECT_EQ(engine::lohneingaben().ProfilGeaendert, 1);
        EXPECT_FALSE(platform::hourglass());
        EXPECT_TRUE(lohn->isEnabled());
    }
}

// A wished net or personnel costs of 0 give the gross that pays the VWL
// saving less the employer's share; nothing is searched.
TEST_F(Bruttosuche, ZeroTargets) {
    fall(2025, 3000);
    auto& e = engine::lohneingaben();
    e.VLUeberweisung = platform::Currency::fromUnits(40);
    e.VLArbeitgeberanteil = platform::CCur(26.5);
    dialoge->answerText(QStringLiteral("0"));
    lohn->mnuVorweg.trigger();
    EXPECT_EQ(lohn->GeldEingabe.value(), 14); // 13.5 to the even whole number
    EXPECT_EQ(lohn->PfgEingabe.value(), 0);
    fall(2025, 3000);
    dialoge->answerText(QStringLiteral("0"));
    lohn->mnupers.trigger();
    EXPECT_EQ(lohn->GeldEingabe.value(), 14);
    EXPECT_EQ(lohn->PfgEingabe.value(), 0);
}

// The costs of a gross that exists are found again within 0.003.
TEST_F(Bruttosuche, GrossForPersonnelCosts) {
    fall(2025, 3456.78);
    const double ziel = engine::lohnergebnisse().Personalkostenwert;
    fall(2025, 2500);
    dialoge->answerText(text(ziel));
    lohn->mnupers.trigger();
    EXPECT_EQ(dialoge->requests().front().title, QStringLiteral("Brutto aus Personalkosten"));
    EXPECT_EQ(dialoge->requests().front().defaultText, QStringLiteral("0,00"));
    EXPECT_LT(std::abs(engine::lohnergebnisse().Personalkostenwert - ziel), 0.003);
    EXPECT_NEAR(brutto(), 3456.78, 0.005);
}

// A net that needs more than 30000 gross: the warning, and the question
// again; while the search runs the window takes no other command.
TEST_F(Bruttosuche, AboveTheScrollBarsRange) {
    fall(2025, 3000);
    struct Waehrend : platform::DialogResponder {
        netpay_window::Lohn* lohn;
        std::vector<platform::DialogRequest> fragen;
        bool gesperrt = false;
        platform::DialogAnswer respond(const platform::DialogRequest& r) override {
            fragen.push_back(r);
            if (r.kind == platform::DialogKind::Message) {
                gesperrt = !lohn->isEnabled() && lohn->sucheLaeuft();
                // A second command now is not taken: it would ask nothing.
                lohn->mnupers.trigger();
                return {platform::vbOK, true, {}, 0};
            }
            if (fragen.size() == 1) return {0, true, QStringLiteral("25000"), 0};
            return {0, false, {}, 0};
        }
    } antworten;
    antworten.lohn = lohn;
    auto* vorher = platform::setDialogResponder(&antworten);
    lohn->mnuVorweg.trigger();
    platform::setDialogResponder(vorher);
    ASSERT_EQ(antworten.fragen.size(), 3u);
    EXPECT_EQ(antworten.fragen[1].text, QStringLiteral("Brutto-Einkommen liegt über 30000  €!"));
    EXPECT_EQ(antworten.fragen[1].title, QStringLiteral("Berechnung nicht möglich"));
    EXPECT_EQ(antworten.fragen[1].icon, platform::vbExclamation);
    EXPECT_EQ(antworten.fragen[2].title, QStringLiteral("Brutto für Wunschnetto"));
    EXPECT_TRUE(antworten.gesperrt);
    EXPECT_TRUE(lohn->isEnabled());
    EXPECT_FALSE(platform::hourglass());
}

// The gross for a wished net ends on the cent, by every road to the
// command: in class I where a cent less was taken before, in classes V and
// VI where the whole-difference steps circle.
TEST_F(Bruttosuche, GrossFromNetLandsOnTheCent) {
    dialoge->allowUnqueued();
    enum class Weg { Menue, Knopf11, KlickAufNetto };
    struct Fall {
        int jahr, monat, klasse;
        float kvZusatz;
        double ziel;
        Weg weg;
    } faelle[] = {
        {2025, 6, 1, 2.5f, 1132.92, Weg::Menue},    {2024, 6, 5, 1.7f, 1911.40, Weg::Menue},
        {2025, 6, 6, 2.5f, 1619.47, Weg::Knopf11},  {2025, 6, 6, 2.5f, 1814.09, Weg::KlickAufNetto},
        {2024, 6, 6, 1.7f, 1619.47, Weg::Menue},    {2026, 3, 3, 2.9f, 2345.67, Weg::Menue},
        {2026, 11, 5, 2.9f, 2222.22, Weg::Knopf11},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "Fall " << (&f - &faelle[0]));
        fall(f.jahr, f.monat, f.klasse, f.kvZusatz, 3000);
        const std::size_t vorher = dialoge->requests().size(), meldungen = dialoge->messages().size();
        dialoge->answerText(text(f.ziel));
        switch (f.weg) {
        case Weg::Menue:
            lohn->mnuVorweg.trigger();
            break;
        case Weg::Knopf11:
            lohn->Button[11].setValue(true);
            break;
        case Weg::KlickAufNetto:
            xvktest::mouseClick(lohn->NettoE.widget());
            break;
        }
        ASSERT_GT(dialoge->requests().size(), vorher);
        EXPECT_EQ(dialoge->requests()[vorher].title, QStringLiteral("Brutto für Wunschnetto"));
        landet(f.ziel, &netto, QStringLiteral("Brutto für Wunschnetto"), meldungen,
               std::to_string(f.jahr) + " class " + std::to_string(f.klasse) + " target " +
                   std::to_string(f.ziel));
        EXPECT_FALSE(platform::hourglass());
    }
    // 2025, June, class I, in the transition zone: 1368.75 is the gross of
    // 1132.92 (employee base 1125.69: 96.25 + 104.69 + 14.63 + 20.26, no wage
    // tax); 1368.74 gives a cent less.
    fall(2025, 6, 1, 2.5f, 3000);
    dialoge->answerText(QStringLiteral("1132,92"));
    lohn->mnuVorweg.trigger();
    EXPECT_DOUBLE_EQ(brutto(), 1368.75);
}

// Where the value jumps over the target and no gross meets it, the nearest
// gross above is taken and the user is told: personnel costs rise by about
// 1.2 cents a cent, so some cent values no gross gives. Targets that some
// gross meets land exactly, in classes I and VI.
TEST_F(Bruttosuche, TargetsNoGrossMeetsExactly) {
    dialoge->allowUnqueued();
    auto kosten = [] { return engine::lohnergebnisse().Personalkostenwert; };
    fall(2026, 6, 1, 2.9f, 3000);
    // The costs of 2999.00 to 3001.00 rise with the gross; a cent value in
    // between that none of them gives is met by no gross at all.
    std::map<std::int64_t, double> erstesBrutto; // costs -> the first gross giving them
    for (int c = 299900; c <= 300100; ++c)
        erstesBrutto.emplace(wertBei(c / 100.0, +kosten), c / 100.0);
    std::int64_t luecke = 0;
    for (auto it = erstesBrutto.begin(); std::next(it) != erstesBrutto.end() && !luecke; ++it)
        if (std::next(it)->first - it->first > 1 && it->second > 2999.5) luecke = it->first + 1;
    ASSERT_NE(luecke, 0) << "the costs meet every cent";
    const double ziel = double(luecke) / 100;
    steuerung->bruttoSetzen(platform::CCur(2000), netpay_window::Bruttolauf::Weiterer);
    dialoge->answerText(text(ziel));
    lohn->mnupers.trigger();
    ASSERT_EQ(dialoge->messages().size(), 1u);
    EXPECT_EQ(dialoge->messages()[0].title, QStringLiteral("Brutto aus Personalkosten"));
    EXPECT_TRUE(dialoge->messages()[0].text.startsWith(QStringLiteral("Die Personalkosten von ") +
                                                       rules::BetragFormat(ziel) +
                                                       QStringLiteral(" sind nicht genau erreichbar!")))
        << dialoge->messages()[0].text.toStdString();
    EXPECT_DOUBLE_EQ(brutto(), erstesBrutto.upper_bound(luecke)->second);
    EXPECT_EQ(cent(kosten()), erstesBrutto.upper_bound(luecke)->first);

    for (int klasse : {1, 6}) {
        fall(2026, 6, klasse, 2.9f, 2500);
        const double ziel2 = kosten() + 777.77;
        const std::size_t meldungen = dialoge->messages().size();
        dialoge->answerText(text(ziel2));
        lohn->mnupers.trigger();
        landet(ziel2, +kosten, QStringLiteral("Brutto aus Personalkosten"), meldungen,
               "costs class " + std::to_string(klasse));
    }
}

// The net one-off payment: the net rises by the amount to the cent (the
// first three cases were a cent off before), or where no one-off payment
// meets it, by the next amount above, with a word.
TEST_F(Bruttosuche, NetOneOffPaymentLandsOnTheCent) {
    dialoge->allowUnqueued();
    auto& e = engine::lohneingaben();
    struct Fall {
        int jahr, monat;
        double betrag;
    } faelle[] = {{2024, 2, 1000}, {2025, 2, 50}, {2025, 6, 8000}, {2026, 11, 2345.67}};
    for (const Fall& f : faelle) {
        e.Einmalzahlung = platform::CCur(0);
        e.EZVariante = 0;
        fall(f.jahr, f.monat, 1, f.jahr == 2024 ? 1.7f : 2.5f, 3500);
        const double vorher = netto();
        const std::size_t meldungen = dialoge->messages().size();
        dialoge->answerText(text(f.betrag));
        lohn->mnu_einnett.trigger();
        const std::string name = std::to_string(f.jahr) + "/" + std::to_string(f.monat);
        const float einmal = float(e.Einmalzahlung.toDouble());
        const std::int64_t anstieg = cent(netto()) - cent(vorher);
        EXPECT_EQ(nichtGenauGemeldet(QStringLiteral("Nettoeinmalzahlung"), meldungen),
                  anstieg != cent(f.betrag))
            << name;
        EXPECT_GT(einmal, f.betrag) << name;
        if (anstieg == cent(f.betrag)) continue;
        // Not met: no one-off payment within two euros meets it.
        EXPECT_GT(anstieg, cent(f.betrag)) << name;
        for (int d = -200; d <= 200; ++d) {
            e.Einmalzahlung = platform::CCur(einmal + float(d) / 100);
            steuerung->rechnen();
            ASSERT_NE(cent(netto()) - cent(vorher), cent(f.betrag))
                << name << " met at " << e.Einmalzahlung.toDouble();
        }
    }
}

// An amount beyond what the gross prompt takes is refused with its message
// and asked again; nothing overflows.
TEST_F(Bruttosuche, NetOneOffPaymentBounded) {
    fall(2025, 3000);
    auto& e = engine::lohneingaben();
    e.Einmalzahlung = platform::CCur(0);
    const double vorher = netto();
    dialoge->answerText(QStringLiteral("1000000000000000000")).answer(platform::vbOK).cancel();
    lohn->mnu_einnett.trigger();
    ASSERT_EQ(dialoge->messages().size(), 1u);
    EXPECT_EQ(dialoge->messages()[0].text, QStringLiteral("Maximal ist Eingabe von ") +
                                               rules::BetragFormat(99999.99) + QStringLiteral(" möglich!!"));
    EXPECT_EQ(dialoge->messages()[0].title, QStringLiteral("Nettoeinmalzahlung"));
    EXPECT_EQ(dialoge->requests().back().title, QStringLiteral("Nettoeinmalzahlung"));
    EXPECT_EQ(e.Einmalzahlung, platform::Currency{});
    EXPECT_EQ(netto(), vorher);
    EXPECT_TRUE(lohn->isEnabled());
}

// In a DM year the net may be given in euro: the default is the net in
// euro, the search works in DM.
TEST_F(Bruttosuche, EuroNetInADMYear) {
    fall(2001, 5000);
    const double vorher = netto();
    dialoge->answerText(QStringLiteral("1500"));
    lohn->mnuneteur.trigger();
    const auto& frage = dialoge->requests().front();
    EXPECT_EQ(frage.title, QStringLiteral("Brutto aus Euro-Netto"));
    EXPECT_EQ(frage.defaultText, text(vorher / double(1.95583f)));
    EXPECT_LT(std::abs(netto() - 1500 * double(1.95583f)), 0.01);
    EXPECT_EQ(dialoge->requests().size(), 1u);
    EXPECT_EQ(lohn->NettoEuroLaeuft, 0);
}

TEST_F(Bruttosuche, RefusedWithAGrossOneOffPayment) {
    fall(2025, 3000);
    engine::lohneingaben().Einmalzahlung = platform::CCur(500);
    dialoge->answer(platform::vbOK);
    lohn->mnuVorweg.trigger();
    ASSERT_EQ(dialoge->messages().size(), 1u);
    EXPECT_EQ(dialoge->messages()[0].text,
              QStringLiteral("Bitte zuerst normale Hochrechnung, dann Nettoeinmalzahlung!"));
    EXPECT_EQ(dialoge->messages()[0].title, QStringLiteral("Abbruch"));
}

// 2001: up to 225 DM by the monthly pay (the bracketed rises), above as a
// one-off payment; 2006: always as a one-off payment.
TEST_F(Bruttosuche, NetOneOffPaymentMethods) {
    auto& e = engine::lohneingaben();
    struct Fall {
        int jahr;
        double betrag;
        bool monatlich;
    } faelle[] = {{2001, 200, true}, {2001, 226, false}, {2006, 100, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "Fall " << (&f - &faelle[0]));
        e.Einmalzahlung = platform::CCur(0);
        e.EZVariante = 0;
        fall(f.jahr, 4000);
        const double vorher = netto(), bruttoVorher = brutto();
        dialoge->answerText(text(f.betrag));
        lohn->mnu_einnett.trigger();
        const QString prompt = dialoge->requests().back().text;
        EXPECT_EQ(prompt.contains(QStringLiteral("netto erfolgt Monatsberechnung")), f.jahr < 2006) << f.jahr;
        if (f.jahr == 2001) {
            EXPECT_TRUE(prompt.startsWith(
                QStringLiteral("Geben Sie bitte die Nettoeinmalzahlung ein \n(bis 225 DM")));
        }
        EXPECT_EQ(e.NettoEinmalAktiv, 0);
        EXPECT_EQ(lohn->Einmal[0].visible(), true) << f.jahr << "/" << f.betrag;
        if (f.monatlich) {
            EXPECT_LT(std::abs(netto() - vorher - f.betrag), 0.01);
            EXPECT_EQ(e.Einmalzahlung, platform::Currency{});
            EXPECT_EQ(lohn->Einmal[0].caption(),
                      QStringLiteral("(") + text(brutto() - bruttoVorher) + QStringLiteral(")"));
            EXPECT_TRUE(lohn->Einmal[1].caption().startsWith(QLatin1Char('(')));
        } else {
            EXPECT_LT(std::abs(netto() - vorher - f.betrag), 0.003) << f.jahr;
            EXPECT_GT(e.Einmalzahlung.toDouble(), f.betrag);
            EXPECT_EQ(e.EZVariante, 1);
            EXPECT_EQ(brutto(), bruttoVorher);
        }
    }
    // 0 switches the one-off payment off again.
    dialoge->answerText(QStringLiteral("0"));
    lohn->mnu_einnett.trigger();
    EXPECT_EQ(e.EZVariante, 0);
    EXPECT_EQ(e.Einmalzahlung, platform::Currency{});
    EXPECT_FALSE(lohn->Einmal[0].visible());
}

// The pay of the year so far, when none was given: in February the whole
// previous year (March clause), in May the four months before.
TEST_F(Bruttosuche, YearSoFarOfAOneOffPayment) {
    auto& e = engine::lohneingaben();
    for (int monat : {2, 5}) {
        SCOPED_TRACE(testing::Message() << "monat " << monat);
        e.EZVariante = 0;
        e.Maerzklausel = 0;
        e.Einmalzahlung = platform::CCur(0);
        fall(2025, 3000, monat);
        const double lohnMonat = engine::lohnergebnisse().StpflMonatslohn.toDouble();
        dialoge->answerText(QStringLiteral("300"));
        lohn->mnu_einnett.trigger();
        EXPECT_EQ(e.Maerzklausel, monat == 2 ? -1 : 0);
        EXPECT_EQ(e.SVTage, monat == 2 ? 360 : 150);
        EXPECT_DOUBLE_EQ(e.SVBruttoBisher.toDouble(), rules::Runden((monat == 2 ? 12 : 4) * lohnMonat, 2));
        EXPECT_EQ(e.RVBruttoBisher, e.SVBruttoBisher);
        EXPECT_EQ(e.AVBruttoBisher, e.SVBruttoBisher);
    }
}

// Cancelling the prompt leaves no net one-off payment in force, so the next
// gross-from-net asks for its target.
TEST_F(Bruttosuche, CancelledOneOffPromptEndsTheHandOver) {
    fall(2003, 2000);
    dialoge->cancel();
    lohn->mnu_einnett.trigger();
    EXPECT_EQ(engine::lohneingaben().NettoEinmalAktiv, 0);
    dialoge->cancel();
    lohn->mnuVorweg.trigger();
    EXPECT_EQ(dialoge->requests().back().title, QStringLiteral("Brutto für Wunschnetto"));
    EXPECT_EQ(dialoge->requests().size(), 2u);
}

} // namespace
} // namespace lohntest
