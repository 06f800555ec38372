#include "engine/Arbeitgeberkosten.h"

#include "engine/EinmalAnzeigen.h"
#include "engine/Einmalzahlung.h"
#include "engine/Lohnwerte.h"
#include "engine/Sozialversicherung.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "rules/Beitraege.h"
#include "rules/Betragstexte.h"
#include "rules/Grundwerte.h"
#include "rules/Jahrestabellen.h"
#include "rules/Lohnsteuer.h"
#include "rules/Rechenjahr.h"

namespace engine {

using platform::CCur;
using platform::Currency;

namespace {

double H(Currency lohn, float grenze, double satz) {
    return rules::SVBeitragsanteil(lohn, grenze, static_cast<float>(satz));
}

int sgn(double x) {
    return (x > 0) - (x < 0);
}

// A statement of this routine: a run-time error skips it.
template <class F> void anweisung(F&& f) {
    platform::skipOnError(std::forward<F>(f));
}

// The number of a bracketed panel caption: without its first and last character.
double klammerWert(int index) {
    const QString text = EinmalCaption(index);
    return platform::toDouble(text.mid(1, text.size() - 2));
}

} // namespace

float InsolvenzUmlagesatzDesJahres(std::int16_t jahr) {
    if (jahr <= 108) return 0;
    switch (jahr) {
    case 109:
        return 0.1f;
    case 110:
        return 0.41f;
    case 111:
        return 0;
    case 112:
        return 0.04f;
    case 113:
    case 114:
    case 115:
        return 0.15f;
    case 116:
        return 0.12f;
    case 117:
        return 0.09f;
    case 118:
    case 119:
    case 120:
        return 0.06f;
    case 121:
        return 0.12f;
    case 122:
        return 0.09f;
    case 123:
    case 124:
        return 0.06f;
    default:
        return 0.15f;
    }
}

void Arbeitgeberkosten() {
    auto& e = lohneingaben();
    auto& r = lohnergebnisse();
    const auto& jp = rules::jahresparameter();
    const auto& je = rules::jahreseingaben();
    auto& bw = rules::beitragswerte();
    const auto& t = rules::jahrestabellen();
    const auto& g = rules::grundwerte();
    const int y = g.Rechenjahr;
    const int i = y - 91; // slot of the calculation year
    const Currency W = r.SVBruttoMonat;
    const double w = W.toDouble();
    const double L = jp.Geringfuegigkeitsgrenze;
    const bool minijob = w <= L && e.MiniJobRegel != 0;
    const bool maerz = e.Maerzklausel != 0;
    const double Z = y >= 119 ? static_cast<double>(bw.KVZusatzsatz) : 0.0;
    // an employed pensioner 2017-2021 costs no employer AV share
    const bool rentnerOhneAV = y >= 117 && y <= 121 && e.Ueber64 == 1 && e.AltersrentenBezieher == 1;
    auto E = [&](float p, Currency brutto, double satz, float grenze, std::int16_t monate, float bisher) {
        return EinmalSVBeitrag(p, brutto, static_cast<float>(satz), grenze, monate, e.EZVariante, e.SVTage,
                               bisher);
    };

    // 1. insolvency levy rate
    anweisung([&] {
        const float satz = InsolvenzUmlagesatzDesJahres(static_cast<std::int16_t>(y));
        r.InsolvenzUmlagesatz = y <= 108 ? 0.0f : satz * static_cast<float>(1 - e.InsolvenzFrei);
    });

    // 2. switches
    const int kvRentner = sgn(bw.KVSatz) * e.Ueber64;
    const int rvAn = jp.RVSatz != 0, rvAus = jp.RVSatz == 0;
    const int avAn = jp.AVSatz != 0, avAus = jp.AVSatz == 0;

    // 3.
    anweisung([&] {
        if (EinmalCaption(0).isEmpty()) EinmalCaptionSetzen(0, QStringLiteral("0"));
    });

    // 4. employer rates; an employee over 64 without own RV or AV still
    // costs the employer half the table rate
    const int K = 2 * je.Knappschaft;
    anweisung([&] {
        r.AGSatzRV =
            static_cast<float>(K * static_cast<double>(jp.KnappZuschlag) + static_cast<double>(jp.RVSatz) +
                               (rvAus * kvRentner) * (K * static_cast<double>(t.KnappZuschlagTabelle(i)) +
                                                      static_cast<double>(t.RVSatzTabelle(i))));
    });
    anweisung([&] {
        const double vorjahr = K * static_cast<double>(t.KnappZuschlagTabelle(i - 1)) +
                               static_cast<double>(t.RVSatzTabelle(i - 1));
        r.AGSatzRVVorjahr = static_cast<float>(rvAn * vorjahr + (rvAus * kvRentner) * vorjahr);
    });
    anweisung([&] {
        r.AGSatzAV = static_cast<float>((avAus * kvRentner) * static_cast<double>(t.AVSatzTabelle(i)) +
                                        static_cast<double>(jp.AVSatz));
    });
    anweisung([&] {
        const double vorjahr = t.AVSatzTabelle(i - 1);
        r.AGSatzAVVorjahr = static_cast<float>(avAn * vorjahr + (avAus * kvRentner) * vorjahr);
    });

    // 5. the employee's shares for the overview
    anweisung([&] {
        if (r.KVBeitragAN >= 0) {
            r.ANAnteilKV = static_cast<float>(r.KVBeitragAN);
            r.ANAnteilPV = static_cast<float>(r.PVBeitragAN);
        } else {
            r.ANAnteilKV = 0;
            r.ANAnteilPV = 0;
        }
        r.ANAnteilRV = static_cast<float>(r.RVBeitragAN);
        r.ANAnteilAV = static_cast<float>(r.AVBeitragAN);
    });

    // The transition zone of October 2022 on. The pay must lie above the
    // low-earner limit itself: SVBruttoTatsaechlich is not written in a
    // mini-job month and may still hold an earlier zone month's pay.
    const double tatsaechlich = r.SVBruttoTatsaechlich.toDouble();
    const bool zone2022 = rules::abMonat(122, 10) && L < tatsaechlich &&
                          tatsaechlich <= static_cast<double>(r.GleitzoneObergrenze) &&
                          e.GleitzoneRegel != 0 && w > L;

    // 6. employer KV and PV of the month
    anweisung([&] {
        if (w > static_cast<double>(jp.BBGKranken) || e.ImmerDaAn == 1) {
            rules::PflegeBeitragRechnen(e.KVArt);
            r.AGAnteilPV = bw.PVErstattung;
            r.AGAnteilKV = bw.KVErstattung;
        } else {
            r.AGAnteilKV = static_cast<float>(H(W, jp.BBGKranken, static_cast<double>(bw.KVSatz) + Z));
            r.AGAnteilPV =
                static_cast<float>(H(W, jp.BBGPflege, static_cast<double>(jp.PVSatz) - bw.PVAufteilung + 1));
            if (zone2022) {
                r.AGAnteilKV = static_cast<float>(r.GleitzoneAGAnteilKV.toDouble());
                r.AGAnteilPV = static_cast<float>(r.GleitzoneAGAnteilPV.toDouble());
            }
        }
    });

    // 7. employer KV and PV on a one-off payment
    float P = e.Einmalzahlung;
    if (e.Einmalzahlung > 0) {
        const float A = static_cast<float>(1 - e.DVZahlart) * r.BAVBetrag;
        P = e.Einmalzahlung - A;
        const int F = 1 - e.ImmerDaAn;
        anweisung([&] {
            if (maerz)
                r.AGEinmalPV = static_cast<float>(
                    F * E(P, Currency{}, sgn(jp.PVSatz) * static_cast<double>(t.PVSatzTabelle(i - 1)),
                          t.BBGPflegeTabelle(i - 1, je.Rechtskreis), 12, e.SVBruttoBisher));
            else
                r.AGEinmalPV =
                    static_cast<float>(F * E(P, W, static_cast<double>(jp.PVSatz) - bw.PVAufteilung + 1,
                                             jp.BBGPflege, g.Rechenmonat, e.SVBruttoBisher));
        });
        anweisung([&] {
            if (maerz)
                r.AGEinmalKV = static_cast<float>(
                    F * E(P, Currency{}, sgn(bw.KVSatz) * static_cast<double>(e.AltKVSatz),
                          t.BBGKrankenTabelle(i - 1, je.Rechtskreis), 12, e.SVBruttoBisher));
            else
                r.AGEinmalKV = static_cast<float>(F * E(P, W, static_cast<double>(bw.KVSatz) + Z,
                                                        jp.BBGKranken, g.Rechenmonat, e.SVBruttoBisher));
        });
        anweisung([&] {
            r.AGAnteilPV += r.AGEinmalPV;
            r.AGAnteilKV += r.AGEinmalKV;
        });
    }

    // 8. employer RV and AV on a one-off payment (0 without one)
    anweisung([&] {
        if (maerz)
            r.AGEinmalRV = static_cast<float>(E(P, Currency{}, r.AGSatzRVVorjahr,
                                                t.BBGRentenTabelle(i - 1, je.Rechtskreis, je.Knappschaft), 12,
                                                e.RVBruttoBisher));
        else
            r.AGEinmalRV =
                static_cast<float>(E(P, W, r.AGSatzRV, jp.BBGRente, g.Rechenmonat, e.RVBruttoBisher));
    });
    anweisung([&] {
        if (maerz)
            r.AGEinmalAV =
                static_cast<float>(E(P, Currency{}, r.AGSatzAVVorjahr,
                                     t.BBGArbeitslosTabelle(i - 1, je.Rechtskreis), 12, e.AVBruttoBisher));
        else
            r.AGEinmalAV =
                static_cast<float>(E(P, W, r.AGSatzAV, jp.BBGArbeitslos, g.Rechenmonat, e.AVBruttoBisher));
    });

    // 9. employer RV and AV of the month
    anweisung([&] {
        if (y >= 105) {
            const Currency basis = W - CCur(static_cast<double>(rules::steuerwerte().Versorgungsbezug));
            r.AGAnteilRV = static_cast<float>(H(basis, jp.BBGRente, r.AGSatzRV) + r.AGEinmalRV);
            r.AGAnteilAV = static_cast<float>(H(basis, jp.BBGArbeitslos, r.AGSatzAV) + r.AGEinmalAV);
            if (zone2022) {
                r.AGAnteilRV = static_cast<float>(r.GleitzoneAGAnteilRV.toDouble());
                r.AGAnteilAV = static_cast<float>(r.GleitzoneAGAnteilAV.toDouble());
            }
            if (rentnerOhneAV) r.AGAnteilAV = 0;
        } else {
            r.AGAnteilRV = static_cast<float>(H(W, jp.BBGRente, r.AGSatzRV) + r.AGEinmalRV);
            r.AGAnteilAV = static_cast<float>(H(W, jp.BBGArbeitslos, r.AGSatzAV) + r.AGEinmalAV);
        }
    });

    // 10. mini jobs: the flat levies replace the employer shares
    if (minijob) {
        anweisung([&] {
            const bool ab072006 = rules::abMonat(106, 7);
            auto aufstockung = [&] {
                return static_cast<float>(RVAufstockung(W, jp.RVSatz, e.MiniJobSVArt, true));
            };
            auto ohneANBeitraege = [&] { r.ANAnteilAV = r.ANAnteilKV = r.ANAnteilPV = 0; };
            switch (e.MiniJobSVArt) {
            case 0:
                ohneANBeitraege();
                r.ANAnteilRV = e.RVAufstocken != 0 ? aufstockung() : 0.0f;
                r.AGAnteilRV = static_cast<float>(H(W, jp.BBGRente, ab072006 ? 30 : 24));
                r.AGAnteilKV = static_cast<float>(
                    H(W, jp.BBGKranken, ab072006 ? 26 : (rules::abMonat(103, 4) ? 22 : 20)));
                r.AGAnteilAV = r.AGAnteilPV = 0;
                break;
            case 1:
                ohneANBeitraege();
                if (e.RVAufstocken != 0) r.ANAnteilRV = aufstockung();
                r.AGAnteilRV = static_cast<float>(H(W, jp.BBGRente, ab072006 ? 30 : 24));
                r.AGAnteilKV = r.AGAnteilAV = r.AGAnteilPV = 0;
                break;
            case 2:
                r.ANAnteilAV = 0;
                r.AGAnteilAV = 0;
                break;
            case 3:
                ohneANBeitraege();
                r.ANAnteilRV = 0;
                r.AGAnteilRV =
                    static_cast<float>(2 * H(W, jp.BBGRente,
                                             static_cast<double>(jp.RVSatz) +
                                                 je.Knappschaft * static_cast<double>(jp.KnappZuschlag)));
                r.AGAnteilAV = static_cast<float>(2 * H(W, jp.BBGArbeitslos, jp.AVSatz));
                r.AGAnteilKV =
                    static_cast<float>(2 * H(W, jp.BBGKranken,
                                             rules::abMonat(105, 7) ? static_cast<double>(bw.KVSatz) + 0.9
                                                                    : static_cast<double>(bw.KVSatz)));
                r.AGAnteilPV = static_cast<float>(2 * H(W, jp.BBGPflege, jp.PVSatz));
                break;
            case 4:
                ohneANBeitraege();
                r.ANAnteilRV = 0;
                r.AGAnteilRV = r.AGAnteilAV = r.AGAnteilKV = r.AGAnteilPV = 0;
                r.AGEinmalRV = r.AGEinmalAV = 0;
                break;
            case 5:
                ohneANBeitraege();
                r.ANAnteilRV = e.RVAufstocken != 0 ? aufstockung() : 0.0f;
                r.AGAnteilRV = static_cast<float>(H(W, jp.BBGRente, 10));
                r.AGAnteilKV = static_cast<float>(H(W, jp.BBGKranken, 10));
                r.AGAnteilAV = r.AGAnteilPV = 0;
                break;
            default:
                break;
            }
        });
    }

    // 11. totals
    anweisung([&] {
        r.ANAnteilSumme = r.ANAnteilAV + r.ANAnteilRV + r.ANAnteilKV + r.ANAnteilPV;
        r.AGAnteilSumme = r.AGAnteilAV + r.AGAnteilRV + r.AGAnteilKV + r.AGAnteilPV;
        r.SVBeitragSumme = r.ANAnteilSumme + r.AGAnteilSumme;
        if (bw.FreiKVBeitrag == 0) r.SVBeitragSumme = r.SVBeitragSumme - bw.PVErstattung - bw.KVErstattung;
    });

    auto& u = r.EinmalUebersicht;
    if (e.EinmalKlammerAnsicht != -1) {
        // 12. one-off parts and levies as computed
        anweisung([&] {
            const bool ohne = e.Einmalzahlung == 0;
            u[0] = ohne ? 0.0f : r.EinmalLohnsteuer;
            u[1] = ohne ? 0.0f : r.EinmalSoli;
            u[2] = ohne ? 0.0f : r.EinmalKirchensteuer;
        });
        for (int k = 0; k < 4; ++k)
            anweisung([&] { u[3 + k] = static_cast<float>(platform::toDouble(EinmalCaption(4 + k))); });
        anweisung([&] { u[7] = r.AGEinmalRV; });
        anweisung([&] { u[8] = rentnerOhneAV ? 0.0f : r.AGEinmalAV; });
        anweisung([&] {
            if (e.Einmalzahlung > 0) {
                const float A = static_cast<float>(1 - e.DVZahlart) * r.BAVBetrag;
                r.UmlageU3Einmal = E(e.Einmalzahlung - A, W, 2 * static_cast<double>(r.InsolvenzUmlagesatz),
                                     jp.BBGRente, g.Rechenmonat, e.RVBruttoBisher);
            } else {
                r.UmlageU3Einmal = 0;
            }
            r.UmlageU1Einmal = 0;
            r.UmlageU2Einmal = 0;
        });
        anweisung([&] {
            r.BGBeitragEinmal = static_cast<double>(e.Einmalzahlung) * e.BGSatz / 100;
            r.KammerbeitragEinmal = e.KammerProzent * e.Einmalzahlung / 100;
        });
        if (e.Einmalzahlung == 0) {
            r.AGEinmalPV = 0;
            r.AGEinmalKV = 0;
        }
    } else {
        // 13. bracketed view: the panels hold the overview's values
        double E0 = 0;
        anweisung([&] { E0 = klammerWert(0); });
        for (int k = 0; k < 7; ++k)
            anweisung([&] { u[k] = static_cast<float>(klammerWert(k + 1)); });
        anweisung([&] { r.AGEinmalKV = static_cast<float>(klammerWert(4)); });
        {
            const Currency ohneEinmal = W - CCur(E0);
            anweisung([&] {
                r.AGEinmalPV = static_cast<float>(
                    r.AGAnteilPV -
                    H(ohneEinmal, jp.BBGPflege, static_cast<double>(jp.PVSatz) - bw.PVAufteilung + 1));
            });
            anweisung([&] {
                if (!minijob) {
                    u[7] = static_cast<float>(H(W, jp.BBGRente, r.AGSatzRV) -
                                              H(ohneEinmal, jp.BBGRente, r.AGSatzRV));
                    u[8] = rentnerOhneAV ? 0.0f
                                         : static_cast<float>(H(W, jp.BBGArbeitslos, r.AGSatzAV) -
                                                              H(ohneEinmal, jp.BBGArbeitslos, r.AGSatzAV));
                } else {
                    u[7] = 0;
                }
            });
            anweisung([&] {
                r.UmlageU2Einmal = 0;
                r.UmlageU1Einmal = 0;
                r.UmlageU3Einmal = E0 * static_cast<double>(r.InsolvenzUmlagesatz) / 100;
                r.BGBeitragEinmal = E0 * e.BGSatz / 100;
                r.KammerbeitragEinmal = static_cast<float>(E0 * static_cast<double>(e.KammerProzent) / 100);
            });
        }
    }

    // 14.
    r.GleitzoneObergrenze = GleitzoneObergrenzeDesMonats();

    // 15. levies U1, U2, U3 on the RV ceiling
    anweisung([&] {
        auto umlagen = [&](Currency B) {
            r.UmlageU1 = H(B, jp.BBGRente, 2 * e.U1Satz);
            r.UmlageU2 = H(B, jp.BBGRente, 2 * e.U2Satz);
            r.UmlageU3 = H(B, jp.BBGRente, 2 * static_cast<double>(r.InsolvenzUmlagesatz));
        };
        Currency B = W;
        if (L < w && w < static_cast<double>(r.GleitzoneObergrenze) && e.GleitzoneRegel != 0 &&
            rules::abMonat(103, 4))
            B = (e.RVAufstocken != 0 && e.MiniJobRegel != 0 && y < 120) ? W : r.GleitzoneBemessung;
        umlagen(B);
        if (e.KurzfristAn == 1) umlagen(W);
    });

    // 16. accident insurance
    anweisung([&] {
        const double grenze = static_cast<double>(e.BGGrenze) / 12;
        double basis;
        if (w + static_cast<double>(r.SteuerfreiSumme) > grenze) {
            basis = grenze;
        } else {
            basis = w + static_cast<double>(e.SteuerfreiBetrag) +
                    (1 - e.PKPFNurSteuerfrei) * static_cast<double>(e.SteuerfreiBAV) +
                    (1 - e.BAVNurSteuerfrei) * static_cast<double>(e.SteuerfreiDV);
            if (e.DVZahlart == 0 && e.DVBegrenzt == 1) basis += static_cast<double>(e.DirektVersBetrag);
        }
        r.BGBeitrag = platform::Int(basis * e.BGSatz) / 100;
    });

    // 17. employer flat-rate taxes
    anweisung([&] {
        const double Q =
            1 + static_cast<double>(e.PauschKiStSatz) / 100 + static_cast<double>(jp.SoliSatz) / 100;
        if ((minijob && e.MiniJobSteuerArt == 2) || jp.Pauschsteuersatz == 25) {
            r.AGPauschalsteuer = static_cast<float>((r.SteuerbruttoMonat.toDouble() - e.Einmalzahlung) *
                                                    jp.Pauschsteuersatz * Q / 100);
            r.AGPauschalsteuerEinmal = static_cast<float>(e.Einmalzahlung * jp.Pauschsteuersatz * Q / 100);
        } else if (e.DVZahlart == 1) {
            r.AGPauschalsteuer = static_cast<float>(1 - e.PauschsteuerAN) * r.PauschalsteuerGesamt;
            r.AGPauschalsteuerEinmal = 0;
        } else if (e.Einmalzahlung > 0) {
            r.AGPauschalsteuerEinmal = static_cast<float>(1 - e.PauschsteuerAN) * r.PauschalsteuerGesamt;
            r.AGPauschalsteuer = 0;
        } else {
            r.AGPauschalsteuer = static_cast<float>(1 - e.PauschsteuerAN) * r.PauschalsteuerGesamt;
            r.AGPauschalsteuerEinmal = 0;
        }
    });

    // 18. the 2 % flat tax of a mini job
    anweisung([&] {
        if (minijob && rules::abMonat(103, 4) && e.MiniJobSteuerArt == 0)
            r.AGPauschalsteuer = static_cast<float>(r.AGPauschalsteuer +
                                                    rules::Runden(r.SteuerbruttoMonat.toDouble() * 0.02, 2));
    });

    // 19.
    if (e.DVZahlart == 1) {
        r.PauschsteuerANLaufend = r.PauschsteuerANBetrag;
        r.PauschsteuerANEinmal = 0;
    } else {
        r.PauschsteuerANEinmal = r.PauschsteuerANBetrag;
        r.PauschsteuerANLaufend = 0;
    }
}

} // namespace engine
