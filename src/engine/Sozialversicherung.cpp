#include "engine/Sozialversicherung.h"
#include "platform/Programmzustand.h"

#include "engine/LohnFenster.h"
#include "engine/Lohnrechnen.h"
#include "engine/Lohnwerte.h"
#include "rules/Beitraege.h"
#include "rules/Betragstexte.h"
#include "rules/Grundwerte.h"
#include "rules/Jahrestabellen.h"
#include "rules/Lohnsteuer.h"
#include "rules/Rechenjahr.h"

#include <algorithm>
#include <cmath>

namespace engine {

using platform::CCur;
using platform::Currency;

SVAnzeige& svAnzeige() {
    static SVAnzeige a;
    return a;
}
[[maybe_unused]] const bool svAnzeigeRegistriert = platform::zustandBeimStart("engine::svAnzeige", svAnzeige);

namespace {

// Half share of a total rate; the rate reaches the rule routine in single
// precision, as every caller hands it over.
double H(Currency lohn, float grenze, double satz) {
    return rules::SVBeitragsanteil(lohn, grenze, static_cast<float>(satz));
}

// Formula constants of the transition zone: lower limit G, upper limit OG and
// factor F of the period. Up to 2012 the slope 2 - F is a published constant
// of its own, kept as such (Faktor); later it follows from G, OG and F.
struct Gleitzonenwerte {
    double G, OG, F, Faktor;
};

Gleitzonenwerte gleitzonenwerteDesMonats() {
    const int y = rules::grundwerte().Rechenjahr;
    const int m = rules::grundwerte().Rechenmonat;
    switch (y) {
    case 103:
        return {400, 800, 0.5995, 1.4005};
    case 104:
    case 105:
        return {400, 800, 0.5952, 1.4048};
    case 106:
        return m < 7 ? Gleitzonenwerte{400, 800, 0.5967, 1.4033} : Gleitzonenwerte{400, 800, 0.716, 1.284};
    case 107:
        return {400, 800, 0.7673, 1.2327};
    case 108:
        return {400, 800, 0.7732, 1.2268};
    case 109:
        return {400, 800, 0.7472, 1.2528};
    case 110:
        return {400, 800, 0.7585, 1.2415};
    case 111:
        return {400, 800, 0.7435, 1.2565};
    case 112:
        return {400, 800, 0.7491, 1.2509};
    case 113:
    case 114:
        return {450, 850, 0.7605, 0};
    case 115:
        return {450, 850, 0.7585, 0};
    case 116:
        return {450, 850, 0.7547, 0};
    case 117:
        return {450, 850, 0.7509, 0};
    case 118:
        return {450, 850, 0.7547, 0};
    case 119:
        return m < 7 ? Gleitzonenwerte{450, 850, 0.7566, 0} : Gleitzonenwerte{450, 1300, 0.7566, 0};
    case 120:
        return {450, 1300, 0.7547, 0};
    case 121:
        return {450, 1300, 0.7509, 0};
    case 122:
        return m < 10 ? Gleitzonenwerte{450, 1300, 0.7509, 0} : Gleitzonenwerte{520, 1600, 0.7009, 0};
    case 123:
        return {520, 2000, 0.6922, 0};
    case 124:
        return {538, 2000, 0.6846, 0};
    case 125:
        return {556, 2000, 0.6683, 0};
    default:
        return {603, 2000, 0.6619, 0};
    }
}

// Step 1: the part of the tax-free BAV amounts on which contributions are due.
Currency steuerfreiAberSVpflichtig() {
    auto& e = lohneingaben();
    const auto& je = rules::jahreseingaben();
    const int y = rules::grundwerte().Rechenjahr;
    const bool pkpf = e.BAVWeg == 3 || e.BAVWeg == 4;

    if (pkpf && y < 105) {
        e.PKPFNurSteuerfrei = 0;
        e.BAVNurSteuerfrei = 0;
    }
    if (y < 102) return {};

    // 4 % of the general west pension ceiling, for every employee (§ 1 Abs. 1
    // Nr. 9 SvEV), Knappschaft members and the east included
    const Currency grenze4 = CCur(0.04 * static_cast<double>(rules::BAVBezugsgrenze(std::int16_t(y))));
    const Currency null{};
    const auto betrag = [](Currency c) { return c < Currency{} ? -c : c; };
    const Currency nb1 = betrag(e.NettoBeAbzuege[1]);
    Currency T{};
    if (pkpf) {
        if (e.PKPFNurSteuerfrei == 0) {
            if (y >= 105)
                T = e.SteuerfreiBAV + e.SteuerfreiDV - std::min(e.SteuerfreiBAV, grenze4);
            else
                T = e.SteuerfreiBAV - std::min(nb1, grenze4);
            T = std::max(T, null);
        } else if (e.BAVNurSteuerfrei == 0) {
            T = std::max(e.SteuerfreiBAV + e.SteuerfreiDV - std::min(e.SteuerfreiDV, grenze4), null);
        }
    } else if (e.BAVWeg == 1) {
        const Currency C =
            grenze4 >= betrag(e.NettoBeAbzuege[1] - e.AGZuschussBAV) ? nb1 : grenze4 + e.AGZuschussBAV;
        Currency D{};
        if (je.DV363 == 1 && e.DVZahlart == 1 && e.BAVNurSteuerfrei != 1) {
            D = e.DirektVersBetrag;
            if (e.DVBegrenzt == 1) D = std::min(D, grenze4);
        }
        T = std::max(e.SteuerfreiBAV + e.SteuerfreiDV - C - D, null);
    } else if (e.BAVWeg == 0 && je.DV363 == 1 && e.BAVNurSteuerfrei == 0 && e.DVZahlart == 1) {
        // may go below 0 and then lowers the SV gross
        T = e.SteuerfreiDV - std::min(e.DirektVersBetrag, grenze4);
    }
    return T;
}

// Step 2: the contribution-liable gross of the month.
Currency svBrutto(Currency T) {
    const auto& e = lohneingaben();
    const auto& r = lohnergebnisse();
    const auto& je = rules::jahreseingaben();
    const int y = rules::grundwerte().Rechenjahr;
    const bool abweichend = e.SVBruttoAbweichendAn != 0;
    const Currency vorgabe = e.SVBruttoAbweichend;

    Currency sv;
    if (abweichend)
        sv = vorgabe;
    else if (e.BAVWeg == 4 && y < 105)
        sv = r.StpflMonatslohn;
    else
        sv = r.StpflMonatslohn + T;

    if (e.DVZahlart == 0 && e.DVBegrenzt == 1) {
        const Currency ueber =
            std::max(e.DirektVersBetrag - Currency::fromUnits(e.Pauschal40bGrenze), Currency{});
        sv = abweichend ? vorgabe : sv + ueber;
    }
    if (y >= 105 && je.DV363 == 1 && e.BAVNurSteuerfrei == 1 && e.BAVWeg == 0 && e.DVZahlart == 1)
        sv = abweichend ? vorgabe : sv + e.SteuerfreiDV;
    return sv;
}

// Step 3: colour and underline of the contribution labels.
void grenzmarken(double w) {
    const auto& jp = rules::jahresparameter();
    const int y = rules::grundwerte().Rechenjahr;
    auto& a = svAnzeige();
    a.Bezeichnung7Grenze = w > static_cast<double>(jp.BBGKranken);
    a.Bezeichnung8Grenze = w > static_cast<double>(jp.BBGRente);
    a.Bezeichnung11Grenze = w > static_cast<double>(jp.BBGArbeitslos);
    a.Bezeichnung21Grenze = y >= 95 && w > static_cast<double>(jp.BBGPflege);
    const bool ueberJAEG = y >= 103 && w > static_cast<double>(jp.JAEGMonat);
    a.Bezeichnung7Unterstrichen = ueberJAEG;
    a.Bezeichnung21Unterstrichen = ueberJAEG;
}

// Health and care contributions under the normal rules, also of a mini job
// with ordinary contributions.
void kvpvNormal(Currency sv) {
    auto& e = lohneingaben();
    auto& r = lohnergebnisse();
    const auto& jp = rules::jahresparameter();
    auto& bw = rules::beitragswerte();
    const int y = rules::grundwerte().Rechenjahr;
    const int S = bw.KVSonderbeitrag, V = bw.VorJahr2015, d = y < 119 ? 1 : 2;
    const int P = bw.Ab2005 * bw.PVZuschlagAn;

    const double kN = static_cast<double>(bw.KVSatz) + 1.8 * S * V +
                      2.0 * (1 - V) * static_cast<double>(bw.KVZusatzsatz) / d;
    r.KVBeitragAN = H(sv, jp.BBGKranken, kN);
    r.PVBeitragAN = H(sv, jp.BBGPflege,
                      static_cast<double>(jp.PVSatz) + (bw.PVAufteilung - 1) +
                          2.0 * P * static_cast<double>(bw.PVZuschlag));
    if (bw.KVSatz == 0) r.KVBeitragAN = 0;
    if (jp.PVSatz == 0) r.PVBeitragAN = 0;

    // Voluntarily or privately insured: the typed or computed contributions.
    // Only pay above the compulsory-insurance limit frees from compulsory
    // insurance; between the ceiling and that limit the member stays compulsory.
    const double pflichtgrenze = std::max(jp.BBGKranken, jp.JAEGMonat);
    if (sv.toDouble() > pflichtgrenze || e.ImmerDaAn == 1) {
        rules::PflegeBeitragRechnen(e.KVArt);
        r.KVBeitragAN = static_cast<double>(bw.FreiKVBeitrag - bw.KVErstattung);
        r.PVBeitragAN = static_cast<double>(bw.FreiPVBeitrag - bw.PVErstattung);
    }
}

// Step 4a.
void minijob(Currency sv) {
    const auto& e = lohneingaben();
    auto& r = lohnergebnisse();
    const auto& jp = rules::jahresparameter();
    r.KVBeitragAN = r.RVBeitragAN = r.AVBeitragAN = r.PVBeitragAN = 0;
    switch (MiniJobSVArtInKraft()) {
    case 0:
    case 1:
    case 5:
        if (e.RVAufstocken != 0) r.RVBeitragAN = RVAufstockung(sv, jp.RVSatz, e.MiniJobSVArt, false);
        break;
    case 2:
        kvpvNormal(sv);
        r.RVBeitragAN = H(sv, jp.BBGRente, jp.RVSatz);
        break;
    default:
        // 3 (employer pays all) and 4 (free of contributions)
        break;
    }
}

// Step 4b.
void gleitzone(Currency sv) {
    const auto& e = lohneingaben();
    auto& r = lohnergebnisse();
    const auto& jp = rules::jahresparameter();
    const auto& je = rules::jahreseingaben();
    const auto& bw = rules::beitragswerte();
    const auto& t = rules::jahrestabellen();
    const int y = rules::grundwerte().Rechenjahr;

    r.GleitzoneEntgelt = sv;
    const Currency AE = sv;
    const double ae = AE.toDouble();
    const auto gz = gleitzonenwerteDesMonats();

    double be;
    if ((y == 113 || y == 114) && e.GleitzoneAlt == 1 && ae <= 450)
        be = gz.F * 400 + 1.2395 * (ae - 400); // the 2012 form
    else if (gz.Faktor != 0)
        be = gz.F * gz.G + gz.Faktor * (ae - gz.G);
    else
        be = gz.F * gz.G + (gz.OG / (gz.OG - gz.G) - gz.G / (gz.OG - gz.G) * gz.F) * (ae - gz.G);
    const Currency BE = rules::Centbetrag(be);

    const bool neueRegeln = rules::abMonat(122, 10);
    if (neueRegeln)
        r.GleitzoneANBasis =
            rules::Centbetrag(gz.OG / (gz.OG - gz.G) * (r.SVBruttoTatsaechlich.toDouble() - gz.G));
    r.GleitzoneBemessung = BE;
    r.SVBruttoMonat = BE;

    const int P = bw.Ab2005 * bw.PVZuschlagAn;
    const double pvSatz = jp.PVSatz;
    if (!neueRegeln) {
        const int S = bw.KVSonderbeitrag, V = bw.VorJahr2015;
        const double kB =
            static_cast<double>(bw.KVSatz) + 0.9 * S * V + (1 - V) * static_cast<double>(bw.KVZusatzsatz);
        const double kA = y < 119 ? static_cast<double>(bw.KVSatz)
                                  : static_cast<double>(bw.KVSatz) + static_cast<double>(bw.KVZusatzsatz);
        r.KVBeitragAN = 2 * H(BE, jp.BBGKranken, kB) - H(AE, jp.BBGKranken, kA);
        r.PVBeitragAN = 2 * H(BE, jp.BBGPflege, pvSatz + P * static_cast<double>(bw.PVZuschlag)) -
                        H(AE, jp.BBGPflege, pvSatz - (bw.PVAufteilung - 1));
        if (bw.KVSatz == 0) r.KVBeitragAN = 0;
        if (jp.PVSatz == 0) r.PVBeitragAN = 0;
        r.AVBeitragAN = 2 * H(BE, jp.BBGArbeitslos, jp.AVSatz) - H(AE, jp.BBGArbeitslos, jp.AVSatz);
        if (e.RVAufstocken != 0) {
            r.RVBeitragAN = H(AE, jp.BBGRente, jp.RVSatz);
        } else {
            r.RVBeitragAN = 2 * H(BE, jp.BBGRente, jp.RVSatz) - H(AE, jp.BBGRente, jp.RVSatz);
            // A Knappschaft member pays what the general insurance would ask
            // of him; the employer bears the rest of the Knappschaft rate on
            // the reduced base (in the general insurance that is his half on
            // the pay).
            const double rvGesamtsatz = static_cast<double>(jp.RVSatz) +
                                        je.Knappschaft * static_cast<double>(rules::KnappZuschlagInKraft());
            r.GleitzoneAGAnteilRV = CCur(2 * H(BE, jp.BBGRente, rvGesamtsatz) - r.RVBeitragAN);
        }
    } else {
        // From October 2022 the employee pays on his own base, the employer
        // the rest of the total contribution on the reduced base. Each branch
        // at the rate in force: without a health or a care rate neither the
        // additional health rate nor the care surcharge is due, so a branch
        // switched off leaves no total for the employer either.
        const Currency AN = r.GleitzoneANBasis;
        const double k = static_cast<double>(bw.KVSatz) + static_cast<double>(rules::KVZusatzsatzInKraft());
        const double Z = pvSatz == 0 ? 0.0 : static_cast<double>(bw.PVZuschlag);
        r.KVBeitragAN = H(AN, jp.BBGKranken, k);
        const double TK = 2 * H(BE, jp.BBGKranken, k);

        // The employee's care rate carries the Saxony split when the switch
        // says so. A childless surcharge is the employee's alone and taken at
        // its full rate on the reduced total base; a discount for children
        // lowers the employee's rate on his own base, rounded once.
        const double q = pvSatz == 0 ? 0.0 : pvSatz + (bw.PVAufteilung - 1);
        const double ohneZuschlag = H(AN, jp.BBGPflege, q);
        if (Z > 0)
            r.PVBeitragAN = ohneZuschlag + H(BE, jp.BBGPflege, 2 * P * Z);
        else
            r.PVBeitragAN = H(AN, jp.BBGPflege, q + 2 * P * Z);
        const double TP = 2 * H(BE, jp.BBGPflege, pvSatz) + (r.PVBeitragAN - ohneZuschlag);
        if (bw.KVSatz == 0) r.KVBeitragAN = 0;
        if (jp.PVSatz == 0) r.PVBeitragAN = 0;

        r.AVBeitragAN = H(AN, jp.BBGArbeitslos, jp.AVSatz);
        double TA = 2 * H(BE, jp.BBGArbeitslos, jp.AVSatz);
        // half the rate on the employee's base, rounded once; a Knappschaft
        // member pays what the general insurance would ask, the employer the
        // rest of the Knappschaft rate on the reduced base
        r.RVBeitragAN = H(AN, jp.BBGRente, jp.RVSatz);
        const double rvGesamtsatz = static_cast<double>(jp.RVSatz) +
                                    je.Knappschaft * static_cast<double>(rules::KnappZuschlagInKraft());
        double TR = 2 * H(BE, jp.BBGRente, rvGesamtsatz);
        r.GleitzoneAGAnteilRV = CCur(TR - r.RVBeitragAN);
        r.GleitzoneAGAnteilAV = CCur(TA - r.AVBeitragAN);
        // The employer's own shares for an employed old-age pensioner, as
        // outside the zone: only for an employee in social insurance (a
        // health rate in force), never for one free of it altogether.
        if (e.AltersrentenBezieher == 1 && !rules::OhneSozialversicherung() && bw.KVSatz != 0) {
            const int i = y - 91;
            TR = H(BE, jp.BBGRente, t.RVSatzTabelle(i));
            r.RVBeitragAN = 0;
            r.GleitzoneAGAnteilRV = CCur(TR);
            TA = H(BE, jp.BBGRente, t.AVSatzTabelle(i));
            r.AVBeitragAN = 0;
            r.GleitzoneAGAnteilAV = CCur(TA);
        }
        r.GleitzoneAGAnteilKV = CCur(TK - r.KVBeitragAN);
        r.GleitzoneAGAnteilPV = CCur(TP - r.PVBeitragAN);
    }

    r.SVBruttoMonat = r.SVBruttoTatsaechlich;
    // Saarland: the chamber levy follows the actual pay of the zone month
    if (y >= 104 && je.Rechtskreis == 0 && je.Landnummer == 9)
        r.KammerbeitragMonat = static_cast<float>(rules::ProzentVonGrenze(
            AE, static_cast<float>(0.75 * static_cast<double>(jp.BBGRente)), e.KammerProzent));
    r.SVBruttoMonat = r.GleitzoneEntgelt;
}

// Step 4c.
void normaleRegeln(Currency sv) {
    auto& r = lohnergebnisse();
    const auto& jp = rules::jahresparameter();
    const int y = rules::grundwerte().Rechenjahr;
    kvpvNormal(sv);
    const Currency basis =
        y < 105 ? sv : sv - CCur(static_cast<double>(rules::steuerwerte().Versorgungsbezug));
    r.RVBeitragAN = H(basis, jp.BBGRente, jp.RVSatz);
    r.AVBeitragAN = H(basis, jp.BBGArbeitslos, jp.AVSatz);
    r.GleitzoneBemessung = sv;
}

// Step 4d: the employer's contributions and levies on a LAZ deposit, at the
// employer's own rates: from 2019 half the additional health rate, and for a
// Knappschaft member the whole extra rate.
void lazKosten() {
    const auto& e = lohneingaben();
    auto& r = lohnergebnisse();
    const auto& jp = rules::jahresparameter();
    const auto& bw = rules::beitragswerte();
    if (e.BAVWeg != 2) {
        r.LAZKosten = 0;
        return;
    }
    const int y = rules::grundwerte().Rechenjahr;
    const double kv =
        static_cast<double>(bw.KVSatz) + (y >= 119 ? static_cast<double>(rules::KVZusatzsatzInKraft()) : 0.0);
    const double rv = static_cast<double>(jp.RVSatz) + 2.0 * rules::jahreseingaben().Knappschaft *
                                                           static_cast<double>(rules::KnappZuschlagInKraft());
    const Currency W = r.SVBruttoMonat;
    const Currency W2 = W - e.NettoBeAbzuege[1];
    const struct {
        float grenze;
        double satz;
    } paare[] = {
        {jp.BBGKranken, kv},         {jp.BBGPflege, rules::PVSatzArbeitgeber()},
        {jp.BBGRente, rv},           {jp.BBGArbeitslos, jp.AVSatz},
        {jp.BBGRente, 2 * e.U1Satz}, {jp.BBGRente, 2 * e.U2Satz},
    };
    double summe = 0;
    for (const auto& p : paare)
        summe += H(W2, p.grenze, p.satz) - H(W, p.grenze, p.satz);
    r.LAZKosten = summe;
}

// Step 5: the note on a mini job or a transition-zone month.
void gleittextSetzen(double w) {
    const auto& e = lohneingaben();
    auto& r = lohnergebnisse();
    const auto& jp = rules::jahresparameter();
    auto& a = svAnzeige();
    const int y = rules::grundwerte().Rechenjahr;
    const bool ab042003 = rules::abMonat(103, 4);
    const double L = jp.Geringfuegigkeitsgrenze;

    bool sichtbar = false;
    if (w <= L) {
        sichtbar = true;
        if (e.MiniJobRegel == 0)
            a.Gleittext = ab042003 ? QStringLiteral("Mini-Job nicht angewandt!")
                                   : QStringLiteral("geringf. Beschäft. nicht angew.!");
        else
            a.Gleittext =
                ab042003 ? QStringLiteral("Mini-Job") : QStringLiteral("geringfügige Beschäftigung");
    }

    r.GleitzoneObergrenze = GleitzoneObergrenzeDesMonats();
    rules::SVWerteLaden();
    const double O = r.GleitzoneObergrenze;

    if (w > L && w < O && ab042003) {
        sichtbar = true;
        if (e.GleitzoneRegel == 0)
            a.Gleittext = y >= 120 ? QStringLiteral("Übergangsber. nicht angewendet!")
                                   : QStringLiteral("Gleitzone nicht angewendet!");
        else
            // up to 2012 the zone had no caption of its own; it was the Gleitzone all the same
            a.Gleittext = y >= 120 ? QStringLiteral("Übergangsbereich") : QStringLiteral("Gleitzone");
    } else {
        if (w < L) {
            a.Gleittext =
                e.MiniJobRegel != 0 ? QStringLiteral("MiniJob") : QStringLiteral("MiniJob nicht angewendet");
            sichtbar = true;
        }
        if (ab042003) sichtbar = w < O;
    }
    if (w == 0) sichtbar = false;
    a.GleittextSichtbar = sichtbar;
}

void anzeigen(LohnFenster& f) {
    const auto& a = svAnzeige();
    const platform::OleColor grenzfarbe = f.Grenzfarbe ? f.Grenzfarbe() : platform::ColorBlack;
    auto farbe = [&](bool grenze) { return grenze ? grenzfarbe : platform::ColorBlack; };
    f.Bezeichnung7.setForeColor(farbe(a.Bezeichnung7Grenze));
    f.Bezeichnung8.setForeColor(farbe(a.Bezeichnung8Grenze));
    f.Bezeichnung11.setForeColor(farbe(a.Bezeichnung11Grenze));
    f.Bezeichnung21.setForeColor(farbe(a.Bezeichnung21Grenze));
    f.Bezeichnung7.setFontUnderline(a.Bezeichnung7Unterstrichen);
    f.Bezeichnung21.setFontUnderline(a.Bezeichnung21Unterstrichen);
    f.Gleittext.setCaption(a.Gleittext);
    f.Gleittext.setVisible(a.GleittextSichtbar);
    f.Gleitshape.setVisible(a.GleittextSichtbar);
}

} // namespace

float GleitzoneObergrenzeDesMonats() {
    if (!rules::abMonat(113, 1)) return 800;
    if (!rules::abMonat(119, 7)) return static_cast<float>(850 - 50 * lohneingaben().GleitzoneAlt);
    if (!rules::abMonat(122, 10)) return 1300;
    if (!rules::abMonat(123, 1)) return 1600;
    return 2000;
}

std::int16_t MiniJobSVArtInKraft() {
    return rules::OhneSozialversicherung() ? std::int16_t(4) : lohneingaben().MiniJobSVArt;
}

double RVAufstockung(Currency w, float r, std::int16_t art, bool uebersicht) {
    const double W = w.toDouble();
    const double R = r;
    const int y = rules::grundwerte().Rechenjahr;
    if (y < 102) {
        const double satz = (uebersicht && art == 5) ? 5 : 12;
        if (W > 300) return FormatRunden(W * (R - satz) / 100, 2);
        if (W > R * 3) return R * 3 - FormatRunden(W * (satz / 100), 2);
        return 0;
    }
    const bool ab2013 = y >= 113;
    const double mindestbasis = ab2013 ? 175 : 155;
    const double faktor = ab2013 ? 1.75 : 1.55;
    const double satz = art == 5 ? 5 : (rules::abMonat(106, 7) ? 15 : 12);
    if (uebersicht && !ab2013 && art == 1 && W <= R * 1.55) return 0;
    if (W > mindestbasis) return FormatRunden(W * (R - satz) / 100, 2);
    return R * faktor - FormatRunden(W * (satz / 100), 2);
}

void SozialversicherungAN() {
    const auto& e = lohneingaben();
    auto& r = lohnergebnisse();
    const auto& jp = rules::jahresparameter();

    const Currency T = steuerfreiAberSVpflichtig();
    const Currency sv = svBrutto(T);
    r.SVBruttoMonat = sv;
    const double w = sv.toDouble();
    grenzmarken(w);

    if (w <= static_cast<double>(jp.Geringfuegigkeitsgrenze) && e.MiniJobRegel != 0) {
        minijob(sv);
        // no LAZ deposit is reckoned on a mini job; an old value must not stay
        r.LAZKosten = 0;
    } else {
        r.GleitzoneObergrenze = GleitzoneObergrenzeDesMonats();
        r.SVBruttoTatsaechlich = sv;
        const bool zone = w > static_cast<double>(jp.Geringfuegigkeitsgrenze) &&
                          w <= static_cast<double>(r.GleitzoneObergrenze) && e.GleitzoneRegel != 0 &&
                          rules::abMonat(103, 4);
        if (zone) {
            gleitzone(sv);
            // Typed amounts that apply at every pay (a privately insured
            // employee) replace the zone's health and care shares too, as the
            // employer's side pays the subsidies.
            if (e.ImmerDaAn == 1) {
                rules::PflegeBeitragRechnen(e.KVArt);
                const auto& bw = rules::beitragswerte();
                r.KVBeitragAN = static_cast<double>(bw.FreiKVBeitrag - bw.KVErstattung);
                r.PVBeitragAN = static_cast<double>(bw.FreiPVBeitrag - bw.PVErstattung);
            }
        } else {
            normaleRegeln(sv);
        }
        lazKosten();
    }

    gleittextSetzen(r.SVBruttoMonat.toDouble());
    if (auto* f = lohnFenster()) anzeigen(*f);
}

} // namespace engine
