#include "compensation/LeistungsVergleich.h"

#include "analysis/Analysewerte.h"
#include "compensation/Ergebnisanzeige.h"
#include "engine/Lohnwerte.h"
#include "platform/Dialoge.h"
#include "platform/Numbers.h"
#include "platform/Programmzustand.h"
#include "rules/Beitraege.h"
#include "rules/Betragstexte.h"
#include "rules/Grundwerte.h"
#include "rules/Jahrescodes.h"
#include "rules/Jahrestabellen.h"
#include "rules/Leistungsregeln.h"
#include "rules/Lohnsteuer.h"
#include "rules/Rechenjahr.h"
#include "rules/Tarif.h"
#include "rules/Vorsorgepauschale.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace compensation {

using platform::CCur;
using platform::Currency;
using platform::Int;

LeistungsVergleich& leistungsvergleich() {
    static LeistungsVergleich v;
    return v;
}
[[maybe_unused]] const bool leistungsvergleichRegistriert =
    platform::zustandBeimStart("compensation::leistungsvergleich", leistungsvergleich);

namespace {

// Rows of the results table in the employee view.
constexpr int ZeileSVBrutto = 8;
constexpr int ZeileNetto = 17;
constexpr int ZeileBAVBeitrag = 20;

Currency betrag(const QString& caption) {
    return CCur(rules::BetragLesen(caption));
}

// betrag x zaehler / nenner to cents, halves away from zero, exact in whole
// numbers: every figure the windows show is a cent amount, and the next one
// is computed from it as shown (§ 338 Abs. 1 SGB III rounds the same way).
Currency anteilInCent(Currency betrag, std::int64_t zaehler, std::int64_t nenner) {
    const std::int64_t n = betrag.raw() * zaehler;
    const std::int64_t d = nenner * (Currency::Scale / 100);
    const std::int64_t q = n / d, r = n % d;
    const std::int64_t cent = 2 * (r < 0 ? -r : r) >= d ? q + (n < 0 ? -1 : 1) : q;
    return Currency::fromRaw(cent * (Currency::Scale / 100));
}

// The flow of January while the benefit's wage tax is computed: the law
// takes the flow in force at the start of the year (§ 153 Abs. 1 Satz 2
// Nr. 2 SGB III), not a flow changed within it (June 2022, July 2023,
// December 2024).
class JanuarFlow {
public:
    JanuarFlow() : monat_(rules::grundwerte().Rechenmonat) { rules::grundwerte().Rechenmonat = 1; }
    ~JanuarFlow() { rules::grundwerte().Rechenmonat = monat_; }
    JanuarFlow(const JanuarFlow&) = delete;
    JanuarFlow& operator=(const JanuarFlow&) = delete;

private:
    std::int16_t monat_;
};

using LV = LeistungsVergleich;
using Feld = Currency LV::*;

// The fields of one side of the record: before (S0) or after (S3). Every
// step runs once for each side with the same rule.
struct Seite {
    Feld SVEntgelt, ALGBemessung, ALGPauschale, ALGLohnsteuer, ALGSoli, ALGLeistungsentgelt, ALGTag;
    Feld KVEntgelt, NettoMonat, KG70Prozent, KG90Prozent, KGBruttoTag, KGRVAbzug, KGAVAbzug, KGPVAbzug,
        KGZahlTag;
    Feld ElternNetto, ElternBasis, Elterngeld;
    float LV::*ElternErsatzrate;
};

constexpr Seite Vorher{&LV::SVEntgeltVorher,     &LV::ALGBemessungVorher,    &LV::ALGPauschaleVorher,
                       &LV::ALGLohnsteuerVorher, &LV::ALGSoliVorher,         &LV::ALGLeistungsentgeltVorher,
                       &LV::ALGTagVorher,        &LV::KVEntgeltVorher,       &LV::NettoMonatVorher,
                       &LV::KG70ProzentVorher,   &LV::KG90ProzentVorher,     &LV::KGBruttoTagVorher,
                       &LV::KGRVAbzugVorher,     &LV::KGAVAbzugVorher,       &LV::KGPVAbzugVorher,
                       &LV::KGZahlTagVorher,     &LV::ElternNettoVorher,     &LV::ElternBasisVorher,
                       &LV::ElterngeldVorher,    &LV::ElternErsatzrateVorher};
constexpr Seite Nachher{
    &LV::SVEntgeltNachher,     &LV::ALGBemessungNachher,    &LV::ALGPauschaleNachher,
    &LV::ALGLohnsteuerNachher, &LV::ALGSoliNachher,         &LV::ALGLeistungsentgeltNachher,
    &LV::ALGTagNachher,        &LV::KVEntgeltNachher,       &LV::NettoMonatNachher,
    &LV::KG70ProzentNachher,   &LV::KG90ProzentNachher,     &LV::KGBruttoTagNachher,
    &LV::KGRVAbzugNachher,     &LV::KGAVAbzugNachher,       &LV::KGPVAbzugNachher,
    &LV::KGZahlTagNachher,     &LV::ElternNettoNachher,     &LV::ElternBasisNachher,
    &LV::ElterngeldNachher,    &LV::ElternErsatzrateNachher};

// Unemployment benefit per day from the pay liable to insurance.
void ALGBerechnen(LV& v, const Seite& seite) {
    const auto& f = analysis::falleingaben();
    const std::int16_t rj = rules::grundwerte().Rechenjahr;
    const int klasse = f.FallStKlasse >= 1 && f.FallStKlasse <= 6 ? f.FallStKlasse : 1;
    const Currency svEntgelt = v.*seite.SVEntgelt;
    struct {
        Currency Bemessung, Lohnsteuer, Soli, Leistungsentgelt, Tag;
    } s;

    // The pay of the last twelve months as twelve times the month's pay, per
    // calendar day, to cents; the wage tax by the daily table (360 days) in
    // the flow of January of the year.
    s.Bemessung = anteilInCent(svEntgelt, 12, 365);
    const JanuarFlow januar;
    const std::int16_t tarifjahr = rules::ALGTarifjahr(rj);
    const double jahreslohn = Int(360 * s.Bemessung.toDouble());
    const std::int16_t faktor = klasse == 3 ? 2 : 1;
    double lohn = jahreslohn; // the routine may write back into it
    const Currency vp =
        CCur(rules::VorsorgepauschaleBerechnen(faktor, lohn, engine::lohneingaben().BesondereLStTabelle, rj));

    const float kinderHalb = float(rules::jahresparameter().KinderFBHalb);
    float anPausch = rules::ALGArbeitnehmerPauschbetrag(rj);
    float entlastung = 0;
    float sonderausgaben = 36;
    float kinder = 2 * f.FallKinderFB * kinderHalb;
    switch (klasse) {
    case 2:
        entlastung = rules::ALGEntlastungsbetragKlasse2(rj);
        break;
    case 3:
        if (rj < rules::jahr2010) sonderausgaben = 72;
        break;
    case 4:
        kinder = f.FallKinderFB * kinderHalb;
        break;
    case 5:
        if (rj < rules::jahr2010) sonderausgaben = 0;
        kinder = 0;
        break;
    case 6:
        anPausch = 0;
        sonderausgaben = 0;
        kinder = 0;
        break;
    default:
        break;
    }
    const Currency abzug = vp + CCur(anPausch) + CCur(entlastung) + CCur(sonderausgaben);
    const double zvE = Int((CCur(jahreslohn) - abzug).toDouble());
    const Currency abzugKinder = abzug + CCur(kinder);
    const double zvEKinder = Int((CCur(jahreslohn) - abzugKinder).toDouble());

    // The factor of the factor method belongs to class IV only (§ 39f EStG).
    const double faktorFall = klasse == 4 ? f.FallFaktor : 1.0;
    double faktorKl4 = faktorFall; // Grundtarif resets it before 2010
    double lst = 0;
    if (klasse == 3) {
        lst = Int(rules::Grundtarif(zvE / 2, tarifjahr, 0, faktorKl4) * 200 / 360) / 100;
    } else if (klasse >= 5) {
        double z = zvE;
        lst = Int(rules::LohnsteuerKlasse56(z, tarifjahr) * 100 / 360) / 100;
    } else {
        lst = Int(rules::Grundtarif(zvE, tarifjahr, 0, faktorKl4) * 100 / 360) / 100;
    }
    s.Lohnsteuer = CCur(lst);

    // The surcharge takes the tax with the child allowances, for class III on
    // the whole income; its exemption limit is doubled by the factor.
    double zK = zvEKinder;
    faktorKl4 = faktorFall;
    const Currency steuerSoli = CCur(klasse >= 5 ? rules::LohnsteuerKlasse56(zK, tarifjahr)
                                                 : rules::Grundtarif(zK, tarifjahr, 0, faktorKl4));
    const double soliJahr = rules::Solizuschlag(steuerSoli.toDouble(), faktor, 5.5f, rj) / 100;
    s.Soli = CCur(Int(soliJahr * 100 / 360) / 100);

    // Flat deduction and daily amount to cents, each from the cent amount
    // before it, so that the rows of the window add up as shown.
    const std::int64_t satzProzent = f.FallKinderFB > 0 ? 67 : 60;
    const Currency pauschale = ALGSVPauschbetrag(s.Bemessung, rj);
    s.Leistungsentgelt = s.Bemessung - pauschale - s.Lohnsteuer - s.Soli;
    s.Tag = anteilInCent(s.Leistungsentgelt, satzProzent, 100);
    v.*seite.ALGBemessung = s.Bemessung;
    v.*seite.ALGPauschale = pauschale;
    v.*seite.ALGLohnsteuer = s.Lohnsteuer;
    v.*seite.ALGSoli = s.Soli;
    v.*seite.ALGLeistungsentgelt = s.Leistungsentgelt;
    v.*seite.ALGTag = s.Tag;
}

// The employee's care share in per cent on the sick pay; sets the
// program-wide care rates of the year as the input window does.
float PflegeanteilKrankengeld() {
    const auto& g = rules::grundwerte();
    auto& f = analysis::falleingaben();
    auto& p = rules::jahresparameter();
    const auto& j = rules::jahreseingaben();
    if (g.Rechenjahr <= rules::jahr2023) {
        const auto saetze = rules::PVSaetzeAnalyse(g.Rechenjahr, g.Rechenmonat, f.FallPVKinderCode);
        p.PVSatz = saetze.PVSatz;
        f.PVKinderlosSatz = saetze.PVKinderlosSatz;
    }
    // The surcharge or discount this employee bears, from the case's own
    // children: not from a value another window may have left.
    float pa = rules::PVZuschlagDesArbeitnehmers(g.Rechenjahr, g.Rechenmonat, f.FallKinderlos == 1,
                                                 f.FallPVKinderCode) +
               p.PVSatz / 2;
    if (j.Rechtskreis == 1 && j.Landnummer == 3) pa += 0.5f; // Sachsen
    return pa;
}

// Sick pay per day: 70 % of the pay, at most 90 % of the net, a thirtieth.
// Each figure to cents, from the cent figures before it.
void KGBerechnen(LV& v, const Seite& seite) {
    v.*seite.KG70Prozent = anteilInCent(v.*seite.KVEntgelt, 70, 100);
    v.*seite.KG90Prozent = anteilInCent(v.*seite.NettoMonat, 90, 100);
    const Currency monat = std::min(v.*seite.KG70Prozent, v.*seite.KG90Prozent);
    v.*seite.KGBruttoTag = anteilInCent(monat, 1, 30);
}

// The employee's contributions on the sick pay and the amount paid. Each
// share exactly, rounded once half up to cents, so that a single rate such
// as 2.6 does not turn 1.365 into 1.36.
void KGAbzuegeBerechnen(LV& v, const Seite& seite, float pa) {
    const auto& p = rules::jahresparameter();
    constexpr float ohneGrenze = std::numeric_limits<float>::max();
    const Currency tag = v.*seite.KGBruttoTag;
    v.*seite.KGAVAbzug = CCur(rules::SVBeitragsanteil(tag, ohneGrenze, p.AVSatz));
    v.*seite.KGPVAbzug = CCur(rules::SVBeitragsanteil(tag, ohneGrenze, 2 * pa));
    v.*seite.KGRVAbzug = CCur(rules::SVBeitragsanteil(tag, ohneGrenze, p.RVSatz));
    v.*seite.KGZahlTag = tag - v.*seite.KGAVAbzug - v.*seite.KGPVAbzug - v.*seite.KGRVAbzug;
}

// Parental benefit per month from the net pay.
void ElterngeldBerechnen(LV& v, const Seite& seite) {
    const std::int16_t rj = rules::grundwerte().Rechenjahr;
    const Currency basis = std::min(v.*seite.ElternNetto - CCur(rules::ElterngeldWKAbzug(rj)),
                                    CCur(rules::ElterngeldBasisGrenze(rj)));
    const float rate = rules::ElterngeldErsatzrate(basis.toDouble(), rj);
    v.*seite.ElternBasis = basis;
    v.*seite.ElternErsatzrate = rate;
    // The rate in steps of 0.1 points, taken exactly; the benefit to cents.
    const std::int64_t promille = std::llround(double(rate) * 1000);
    v.*seite.Elterngeld =
        std::clamp(anteilInCent(basis, promille, 1000), CCur(rules::ElterngeldMindestbetrag),
                   CCur(rules::ElterngeldHoechstbetrag));
}

} // namespace

Currency ALGSVPauschbetrag(Currency bemessung, std::int16_t jahr) {
    return anteilInCent(bemessung, std::llround(double(rules::ALGSVPauschale(jahr)) * 100), 100);
}

bool LeistungsVergleichBerechnen(Ergebnisanzeige& ergebnis) {
    const auto& f = analysis::falleingaben();
    // Without a birth date the rule can pass, no figure is computed: the
    // results window shows its field for one.
    if (f.Geburtsdatumtext.isEmpty()) {
        platform::MsgBox(QStringLiteral("Kein Geburtsdatum angegeben!"));
        ergebnis.geburtsdatumZeigen(true);
        return false;
    }
    if (const QString fehler = analysis::GeburtsdatumFehlerDesFalls(f.Geburtsdatumtext); !fehler.isEmpty()) {
        platform::MsgBox(fehler, platform::vbOKOnly, analysis::programmwerte().Programmtitel);
        ergebnis.geburtsdatumZeigen(true);
        return false;
    }
    ergebnis.geburtsdatumZeigen(false);

    auto& v = leistungsvergleich();
    const auto& tab = rules::jahrestabellen();
    const std::int16_t region = rules::jahreseingaben().Rechtskreis;
    const bool svFrei = f.Berufsstatus == 2;
    // The privately insured gets no sick pay from the statutory insurance.
    const bool privat = svFrei || f.FallPrivatKV == 1;

    // Pay liable to pension and unemployment insurance, capped at the
    // general pension ceiling of the analysis year.
    const Currency capRV = CCur(double(tab.BBGRentenTabelle(f.Falljahr - 91, region, 0)));
    v.SVEntgeltVorher = std::min(betrag(ergebnis.spalteBisher(ZeileSVBrutto)), capRV);
    v.SVEntgeltNachher = std::min(betrag(ergebnis.spalteNeu(ZeileSVBrutto)), capRV);
    if (svFrei) v.SVEntgeltVorher = v.SVEntgeltNachher = Currency{};
    v.SVEntgeltMinderung = v.SVEntgeltVorher - v.SVEntgeltNachher;
    v.BAVMonatsbeitrag = betrag(ergebnis.spalteBisher(ZeileBAVBeitrag));
    v.NettoAufwand = -betrag(ergebnis.nettoauswirkung());

    ALGBerechnen(v, Vorher);
    ALGBerechnen(v, Nachher);
    v.ALGMonatVerlust = (v.ALGTagVorher - v.ALGTagNachher) * 30;

    // Pay liable to health insurance (the calculation year's ceiling) and
    // the net pay that limits the sick pay.
    const Currency capKV = CCur(double(tab.BBGKrankenTabelle(rules::grundwerte().Rechenjahr - 91, region)));
    v.KVEntgeltVorher = std::min(betrag(ergebnis.spalteBisher(ZeileSVBrutto)), capKV);
    v.NettoMonatVorher = betrag(ergebnis.spalteBisher(ZeileNetto));
    v.KVEntgeltNachher = std::min(betrag(ergebnis.spalteNeu(ZeileSVBrutto)), capKV);
    v.NettoMonatNachher = betrag(ergebnis.spalteNeu(ZeileNetto));
    if (privat)
        v.KVEntgeltVorher = v.NettoMonatVorher = v.KVEntgeltNachher = v.NettoMonatNachher = Currency{};

    KGBerechnen(v, Vorher);
    KGBerechnen(v, Nachher);
    v.KVEntgeltMinderung = v.KVEntgeltVorher - v.KVEntgeltNachher;
    const float pa = PflegeanteilKrankengeld();
    KGAbzuegeBerechnen(v, Vorher, pa);
    KGAbzuegeBerechnen(v, Nachher, pa);
    v.KGTagVerlust = v.KGZahlTagVorher - v.KGZahlTagNachher;

    // Parental benefit from the net pay rows, also for SV-free directors.
    v.ElternNettoVorher = betrag(ergebnis.spalteBisher(ZeileNetto));
    v.ElternNettoNachher = betrag(ergebnis.spalteNeu(ZeileNetto));
    ElterngeldBerechnen(v, Vorher);
    ElterngeldBerechnen(v, Nachher);
    return true;
}

} // namespace compensation
