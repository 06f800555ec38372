// The searches of the menu "&Berechnungen": the gross for a wished net pay
// (also entered in euro in a DM year), the gross for given personnel costs,
// and the gross one-off payment for a wished net one (by the monthly pay for
// small amounts before 2006, else as a one-off payment).
#include "engine/EinmalAnzeigen.h"
#include "engine/Lohnwerte.h"
#include "netpay_window/Lohn.h"
#include "netpay_window/Vergleichslauf.h"
#include "platform/Dialoge.h"
#include "platform/Errors.h"
#include "platform/EventLoop.h"
#include "platform/MousePointer.h"
#include "platform/Numbers.h"
#include "rules/Beitraege.h"
#include "rules/Betragstexte.h"
#include "rules/Grundwerte.h"
#include "rules/Jahrescodes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>

namespace netpay_window {

namespace {

// The recalculation's results the one-off command compares: wage tax,
// surcharge, church tax, then the employee's KV, RV, AV and PV.
std::array<double, 7> abgabenwerte() {
    const auto& r = engine::lohnergebnisse();
    return {r.LohnsteuerWert, r.SoliBetrag,  r.Kirchensteuer, r.KVBeitragAN,
            r.RVBeitragAN,    r.AVBeitragAN, r.PVBeitragAN};
}

QString fixed(double wert) {
    return Festformat(wert);
}

const QString einstellungenGelten = QStringLiteral("\n\nEs gelten die momentanen Einstellungen!");

// Money compared in whole cents: a difference of doubles such as -0.0099999
// would pass for equal.
std::int64_t cent(double betrag) {
    return std::llround(betrag * 100);
}

// The highest gross the controls take: 30000 whole units and 99 cents.
constexpr std::int64_t hoechstesBrutto = 3000099;

// An amount in whole cents (from 0 to `grenze`) at which a value that rises
// with the amount reaches `ziel`; `wertBei` computes at an amount and gives
// the value in cents. From `start` by doubling steps to a bracket, then by
// halving to the cent where the value reaches the target. The value rises
// in a saw tooth (the tax grows in whole-euro steps of the annual wage), so
// where it jumps over the target there, a gross nearby may still meet it:
// the nearest such amount is taken, else the one found. Empty when even
// `grenze` stays below the target.
std::optional<std::int64_t> centsuche(std::int64_t start, std::int64_t ziel, std::int64_t grenze,
                                      const std::function<std::int64_t(std::int64_t)>& wertBei) {
    std::int64_t unten = start, oben = start;
    const std::int64_t wert = wertBei(start);
    if (wert == ziel) return start;
    if (wert > ziel) {
        for (std::int64_t schritt = std::max<std::int64_t>(wert - ziel, 1);; schritt *= 2) {
            if (oben == 0) return 0;
            unten = std::max<std::int64_t>(oben - schritt, 0);
            if (wertBei(unten) < ziel) break;
            oben = unten;
        }
    } else {
        for (std::int64_t schritt = std::max<std::int64_t>(ziel - wert, 1);; schritt *= 2) {
            if (unten >= grenze) return std::nullopt;
            oben = std::min(unten + schritt, grenze);
            if (wertBei(oben) >= ziel) break;
            unten = oben;
        }
    }
    while (oben - unten > 1) {
        const std::int64_t mitte = unten + (oben - unten) / 2;
        (wertBei(mitte) >= ziel ? oben : unten) = mitte;
    }
    if (wertBei(oben) == ziel) return oben;
    // Two euros either way cover several teeth of the saw.
    constexpr std::int64_t spanne = 200;
    for (std::int64_t d = 1; d <= spanne; ++d) {
        if (oben - d >= 0 && wertBei(oben - d) == ziel) return oben - d;
        if (oben + d <= grenze && wertBei(oben + d) == ziel) return oben + d;
    }
    return oben;
}

// Where no amount gives the target exactly, the user learns which one was taken.
// `was` names the target, %1 for its amount ("Das Nettoeinkommen von %1 ist").
void nichtGenauMelden(const QString& was, std::int64_t ziel, std::int64_t erreicht, const QString& wobei,
                      const QString& titel) {
    platform::setHourglass(false);
    platform::MsgBox(was.arg(rules::BetragFormat(double(ziel) / 100)) +
                         QStringLiteral(" nicht genau erreichbar!\nGewählt ist der nächsthöhere Wert ") +
                         rules::BetragFormat(double(erreicht) / 100) + wobei + QStringLiteral("."),
                     platform::vbInformation, titel);
}

} // namespace

void Lohn::mnuDirekt_Click() {
    Bruttoabfrage(1);
}

// The gross controls take the amount, whole units first; a value the scroll
// bars cannot take is passed over, as every failing step of the searches.
void Lohn::bruttoSetzen(double brutto) {
    platform::skipOnError([&] { GeldEingabe.setValue(int(platform::Int(brutto))); });
    platform::skipOnError(
        [&] { PfgEingabe.setValue(platform::CInt((brutto - double(GeldEingabe.value())) * 100.0)); });
    Lohnrechnen();
}

// A target of 0: the gross that pays just the VWL saving less the employer's share.
void Lohn::bruttoAusVL() {
    const auto& e = engine::lohneingaben();
    platform::skipOnError(
        [&] { GeldEingabe.setValue(platform::CInt(double(e.VLUeberweisung - e.VLArbeitgeberanteil))); });
    platform::skipOnError([&] { PfgEingabe.setValue(0); });
}

// Above the scroll bars' range: the warning, and the caller asks again.
bool Lohn::bruttoZuHoch(double brutto) {
    if (platform::Int(brutto) <= 30000) return false;
    platform::setHourglass(false);
    platform::MsgBox(QStringLiteral("Brutto-Einkommen liegt über ") + rules::BetragGanzFormat(30000.0) +
                         QStringLiteral("!"),
                     platform::vbExclamation, QStringLiteral("Berechnung nicht möglich"));
    return true;
}

std::int64_t Lohn::bruttoCent() const {
    return std::int64_t(GeldEingabe.value()) * 100 + PfgEingabe.value();
}

void Lohn::bruttoCentSetzen(std::int64_t brutto) {
    platform::skipOnError([&] { GeldEingabe.setValue(int(brutto / 100)); });
    platform::skipOnError([&] { PfgEingabe.setValue(int(brutto % 100)); });
    Lohnrechnen();
}

// Finishes a search in whole cents from the gross in the controls: a gross
// whose value (the net, the personnel costs) equals the target, or where no
// gross meets it the nearest one above it, with a word. False, after the
// warning, when no gross in range reaches it.
bool Lohn::bruttoAufCent(std::int64_t ziel, const std::function<double()>& wert, const QString& was,
                         const QString& titel) {
    const auto gefunden = centsuche(bruttoCent(), ziel, hoechstesBrutto, [&](std::int64_t brutto) {
        bruttoCentSetzen(brutto);
        platform::doEvents();
        return cent(wert());
    });
    if (!gefunden) {
        bruttoZuHoch(double(hoechstesBrutto) / 100 + 1);
        return false;
    }
    bruttoCentSetzen(*gefunden);
    if (const std::int64_t erreicht = cent(wert()); erreicht != ziel)
        nichtGenauMelden(was, ziel, erreicht,
                         QStringLiteral(" bei einem Brutto-Einkommen von ") +
                             rules::BetragFormat(double(*gefunden) / 100),
                         titel);
    return true;
}

// Corrects the gross by the whole net difference until the net equals the
// target in whole cents or the steps circle (the net rises in steps, in
// classes V and VI steeply); a search over whole cents then ends on a gross
// that gives the target. Empty when the gross would leave the scroll bars'
// range.
std::optional<double> Lohn::bruttoSuchen(double ziel) {
    auto& e = engine::lohneingaben();
    const auto& r = engine::lohnergebnisse();
    platform::setHourglass(true);
    e.ProfilGeaendert = 1;
    const std::int64_t zielCent = cent(ziel);
    std::set<std::int64_t> versucht;
    double brutto = ziel;
    for (int zaehler = 0; zaehler <= 100; ++zaehler) {
        if (bruttoZuHoch(brutto)) return std::nullopt;
        bruttoSetzen(brutto);
        if (cent(r.NettoWert) == zielCent || !versucht.insert(bruttoCent()).second) break;
        brutto -= r.NettoWert - ziel;
        platform::doEvents();
    }
    if (!bruttoAufCent(
            zielCent, [&] { return r.NettoWert; }, QStringLiteral("Das Nettoeinkommen von %1 ist"),
            QStringLiteral("Brutto für Wunschnetto")))
        return std::nullopt;
    return double(bruttoCent()) / 100;
}

void Lohn::mnuVorweg_Click() {
    auto& e = engine::lohneingaben();
    const auto& r = engine::lohnergebnisse();
    Suchsperre sperre(*this, sucheLaeuft_);
    const QString prompt = QStringLiteral("Geben Sie bitte das Nettoeinkommen in ") + Waehrungswort() +
                           QStringLiteral(" ein, \nzu dem Sie das Brutto-Einkommen berechnen möchten.") +
                           einstellungenGelten;
    const QString titel = QStringLiteral("Brutto für Wunschnetto");
    auto fragen = [&]() -> std::optional<double> {
        const auto n = ZahlErfragen(prompt, titel, fixed(r.NettoWert));
        if (!n || *n < 0) {
            e.NettoEinmalAktiv = 0;
            return std::nullopt;
        }
        return n;
    };

    std::optional<double> ziel;
    bool nullPruefen = true;
    if (NettoEuroLaeuft == -1) {
        ziel = platform::parseNumber(NettoEuroEingabe).value_or(0.0);
    } else if (Einmal[0].visible() && e.NettoEinmalAktiv != 0) {
        platform::MsgBox(QStringLiteral("Bitte zuerst Nettoeinmalzahlung auf Null setzen!"),
                         platform::vbCritical, QStringLiteral("Abbruch"));
        return;
    } else if (e.NettoEinmalAktiv != 0) {
        ziel = r.NettoWert + e.NettoEinmalBetrag;
        nullPruefen = false;
    } else if (e.Einmalzahlung > platform::Currency{}) {
        platform::MsgBox(QStringLiteral("Bitte zuerst normale Hochrechnung, dann Nettoeinmalzahlung!"),
                         platform::vbCritical, QStringLiteral("Abbruch"));
        return;
    } else {
        ziel = fragen();
        if (!ziel) return;
    }

    for (;;) {
        if (nullPruefen && *ziel == 0) {
            bruttoAusVL();
            return;
        }
        if (bruttoSuchen(*ziel)) break;
        // Too high for the scroll bars: a new target, asked as at the start.
        ziel = fragen();
        if (!ziel) return;
        nullPruefen = true;
    }
    platform::setHourglass(false);
    e.NettoEinmalAktiv = 0;
}

void Lohn::mnuneteur_Click() {
    const auto& r = engine::lohnergebnisse();
    const float kurs = rules::grundwerte().Eurokurs;
    const auto betrag = ZahlErfragen(
        QStringLiteral("Geben Sie bitte das Nettoeinkommen in Euro ein, \nzu dem Sie das Brutto-Einkommen "
                       "berechnen möchten.") +
            einstellungenGelten,
        QStringLiteral("Brutto aus Euro-Netto"), fixed(r.NettoWert / double(kurs)));
    if (!betrag || *betrag < 0) {
        NettoEuroLaeuft = 0;
        return;
    }
    NettoEuroLaeuft = -1;
    NettoEuroEingabe = fixed(*betrag * double(kurs));
    mnuVorweg_Click();
    NettoEuroLaeuft = 0;
}

// Lowers the gross by 2 % while the costs lie above the target, raises it
// by a factor that halves at every raise, and takes cent steps while the
// excess is below 0.02; stops when the costs equal the target in whole
// cents or after 101 recalculations; a search over whole cents then ends
// on a gross whose costs meet the target.
void Lohn::personalkostenSuchen(double kosten) {
    const auto& r = engine::lohnergebnisse();
    const QString prompt = QStringLiteral("Geben Sie bitte die Personalkosten ein, \nzu denen Sie das "
                                          "Brutto-Einkommen berechnen möchten.") +
                           einstellungenGelten;
    for (;;) {
        if (kosten == 0) {
            bruttoAusVL();
            return;
        }
        platform::setHourglass(true);
        Personalkostenfaktor = 0.02f;
        double brutto = kosten;
        bool zuHoch = false;
        for (int zaehler = 0; zaehler <= 100; ++zaehler) {
            if ((zuHoch = bruttoZuHoch(brutto))) break;
            bruttoSetzen(brutto);
            const double d = r.Personalkostenwert - kosten;
            if (cent(r.Personalkostenwert) == cent(kosten)) break;
            const double f = double(Personalkostenfaktor);
            if (d > 0 && d < 0.02) {
                brutto -= 0.01;
                continue;
            }
            if (d >= 0.02) {
                brutto *= 1 - f;
            } else {
                brutto /= 1 - f;
                Personalkostenfaktor /= 2;
            }
            platform::doEvents();
        }
        if (!zuHoch)
            zuHoch = !bruttoAufCent(
                cent(kosten), [&] { return r.Personalkostenwert; },
                QStringLiteral("Die Personalkosten von %1 sind"),
                QStringLiteral("Brutto aus Personalkosten"));
        if (!zuHoch) break;
        const auto neu =
            ZahlErfragen(prompt, QStringLiteral("Brutto aus Personalkosten"), QStringLiteral("0,00"));
        if (!neu || *neu < 0) break;
        kosten = *neu;
    }
    platform::setHourglass(false);
}

void Lohn::mnupers_Click() {
    Suchsperre sperre(*this, sucheLaeuft_);
    const auto kosten =
        ZahlErfragen(QStringLiteral("Geben Sie bitte die Personalkosten ein, \nzu denen Sie das "
                                    "Brutto-Einkommen berechnen möchten.") +
                         einstellungenGelten,
                     QStringLiteral("Brutto aus Personalkosten"), QStringLiteral("0,00"));
    if (!kosten || *kosten < 0) {
        platform::setHourglass(false);
        return;
    }
    personalkostenSuchen(*kosten);
}

// --- net one-off payment -------------------------------------------------------------

// The monthly method: the monthly gross rises until the net rises by the
// amount; the bracketed panels show what gross, taxes and contributions rose by.
void Lohn::einmalMonatlich(double betrag) {
    auto& e = engine::lohneingaben();
    const double bruttoVorher = double(GeldEingabe.value()) + double(PfgEingabe.value()) / 100.0;
    const auto vorher = abgabenwerte();
    e.NettoEinmalBetrag = betrag;
    mnuVorweg_Click();
    const double bruttoNachher = double(GeldEingabe.value()) + double(PfgEingabe.value()) / 100.0;
    const auto nachher = abgabenwerte();
    auto klammer = [](double d) { return QStringLiteral("(") + fixed(d) + QStringLiteral(")"); };
    for (int i = 0; i <= 7; ++i) {
        Einmal[i].setVisible(true);
        engine::einmalPanels().Sichtbar[std::size_t(i)] = true;
        engine::EinmalCaptionSetzen(
            i, klammer(i == 0 ? bruttoNachher - bruttoVorher
                              : nachher[std::size_t(i - 1)] - vorher[std::size_t(i - 1)]));
    }
}

// The pay of the year so far for the exact contribution share of a one-off
// payment, when none was given: the months before this one, or from January
// to March the whole previous year (the March clause).
void Lohn::einmalBisherSetzen() {
    auto& e = engine::lohneingaben();
    const auto& r = engine::lohnergebnisse();
    const int monat = rules::grundwerte().Rechenmonat;
    // Each product as the two-decimal text it would be typed as.
    auto betrag = [](double wert) {
        return platform::CCur(platform::parseNumber(fixed(wert)).value_or(0.0));
    };
    e.SteuerBruttoBisher = betrag((monat - 1) * r.SteuerbruttoMonat.toDouble());
    const double monatslohn = r.StpflMonatslohn.toDouble();
    if (monat >= 4) {
        const platform::Currency bisher = betrag((monat - 1) * monatslohn);
        e.SVBruttoBisher = e.AVBruttoBisher = e.RVBruttoBisher = bisher;
        e.SVTage = std::int16_t(30 * monat);
    } else {
        e.Maerzklausel = -1;
        const platform::Currency bisher = betrag(12 * monatslohn);
        e.SVBruttoBisher = e.AVBruttoBisher = e.RVBruttoBisher = bisher;
        e.SVTage = 360;
    }
    e.EZVariante = 1;
    e.AltKVSatz = rules::beitragswerte().KVSatz;
}

// The one-off method: the gross one-off payment, carried in whole cents, is
// corrected by the whole net error until the net rises by the amount to the
// cent or the steps circle; a search over whole cents then ends on a
// payment that does it, as for the gross from net.
void Lohn::einmalJahresweise(double betrag, double nettoVorher) {
    auto& e = engine::lohneingaben();
    const auto& r = engine::lohnergebnisse();
    e.NettoEinmalAktiv = 0;
    if (e.EZVariante == 0) einmalBisherSetzen();
    if (betrag < 0) {
        Lohnrechnen();
        platform::setHourglass(false);
        return;
    }
    if (betrag == 0) {
        e.EZVariante = 0;
        e.Einmalzahlung = {};
        Lohnrechnen();
        platform::setHourglass(false);
        return;
    }
    platform::setHourglass(true);
    e.ProfilGeaendert = 1;
    const std::int64_t ziel = cent(betrag);
    const std::int64_t vorher = cent(nettoVorher);
    auto anstiegBei = [&](std::int64_t einmal) {
        e.Einmalzahlung = platform::Currency::fromRaw(einmal * 100);
        Lohnrechnen();
        return cent(r.NettoWert) - vorher;
    };
    std::int64_t einmal = ziel;
    std::set<std::int64_t> versucht;
    for (int zaehler = 0; zaehler <= 50; ++zaehler) {
        const std::int64_t d = anstiegBei(einmal) - ziel;
        if (d == 0 || !versucht.insert(einmal).second) break;
        einmal = std::max<std::int64_t>(einmal - d, 0);
        platform::doEvents();
    }
    // The limit lies far beyond any amount the prompt takes.
    constexpr std::int64_t grenze = 100 * hoechstesBrutto;
    if (const auto gefunden = centsuche(einmal, ziel, grenze, [&](std::int64_t c) {
            platform::doEvents();
            return anstiegBei(c);
        })) {
        einmal = *gefunden;
        if (const std::int64_t erreicht = anstiegBei(einmal); erreicht != ziel)
            nichtGenauMelden(QStringLiteral("Die Nettoeinmalzahlung von %1 ist"), ziel, erreicht,
                             QStringLiteral(" bei einer Einmalzahlung von ") +
                                 rules::BetragFormat(double(einmal) / 100),
                             QStringLiteral("Nettoeinmalzahlung"));
    }
    e.Einmalzahlung = platform::Currency::fromRaw(einmal * 100);
    Lohnrechnen();
    platform::setHourglass(false);
}

void Lohn::mnu_einnett_Click() {
    auto& e = engine::lohneingaben();
    Suchsperre sperre(*this, sucheLaeuft_);
    e.NettoEinmalAktiv = -1;
    const double nettoVorher = engine::lohnergebnisse().NettoWert;
    const std::int16_t y = rules::grundwerte().Rechenjahr;
    const double grenze = y < rules::jahr2002 ? 225 : y <= rules::jahr2005 ? 115 : 0;
    const QString anfang = y < rules::jahr2006
                               ? QStringLiteral("Geben Sie bitte die Nettoeinmalzahlung ein \n(bis ") +
                                     rules::BetragGanzFormat(grenze) +
                                     QStringLiteral(" netto erfolgt Monatsberechnung!)")
                               : QStringLiteral("Geben Sie bitte die Nettoeinmalzahlung ein!");
    const QString titel = QStringLiteral("Nettoeinmalzahlung");
    std::optional<double> betrag;
    for (;;) {
        betrag = ZahlErfragen(anfang + QStringLiteral("\n\nBitte die momentanen Einstellungen beachten!\n"
                                                      "Sind Einstellungen für genaue Berechnung korrekt?"),
                              titel, QStringLiteral("0,00"));
        // Bounded as the typed gross is, so no amount overflows the money type.
        if (!betrag || *betrag <= hoechstEingabe) break;
        platform::MsgBox(hoechstEingabeText(), platform::vbCritical, titel);
    }
    if (!betrag) {
        // Cancelled: no net one-off payment is in force, so neither the next
        // gross-from-net nor the employer costs go by a stale one.
        e.NettoEinmalAktiv = 0;
        Lohnrechnen();
        platform::setHourglass(false);
        return;
    }
    NettoEinmalEingabe = *betrag;
    if (*betrag > 0 && *betrag <= grenze)
        einmalMonatlich(*betrag);
    else
        einmalJahresweise(*betrag, nettoVorher);
}

} // namespace netpay_window
