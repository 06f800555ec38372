#include "rules/Rechenjahr.h"
#include "platform/Programmzustand.h"

#include "platform/Numbers.h"
#include "platform/ProfileFile.h"
#include "rules/Betragstexte.h"
#include "rules/Grundwerte.h"
#include "rules/Jahrestabellen.h"

#include <QDir>

#include <array>

namespace rules {

namespace {

constexpr float kUnveraendert = -1.0f; // the year leaves the value as it was
constexpr std::int16_t kKeinWechsel = 13;

// The values selected by year; amounts in DM to 2001, in euro from 2002.
// A value changing within the year has its later value and first month.
struct Jahreswerte {
    float grundfreibetrag;
    float grundfreibetragAb;
    std::int16_t grundfreibetragMonat;
    std::int16_t kinderFBHalb;
    std::int16_t kinderFBvor1996;
    float pvSatz;
    float pvSatzAb;
    std::int16_t pvMonat;
    float soliSatz;
    float jaegMonat; // 0: the health ceiling of the year (to 2002)
};

constexpr Jahreswerte einfach(float gfb, std::int16_t kfb, std::int16_t vor1996, float pv, float soli,
                              float jaeg) {
    return {gfb, gfb, kKeinWechsel, kfb, vor1996, pv, pv, kKeinWechsel, soli, jaeg};
}

constexpr int kErstesJahr = 92;
constexpr int kLetztesJahr = 126;

constexpr std::array<Jahreswerte, kLetztesJahr - kErstesJahr + 1> kJahreswerte = {
    einfach(5616, 2052, 1, 0, kUnveraendert, 0), // 1992: the surcharge follows the month rules
    einfach(5616, 2052, 1, 0, 0, 0),
    einfach(5616, 2052, 1, 0, 0, 0),
    einfach(5616, 2052, 1, 1, 7.5f, 0),
    einfach(12095, 3132, 0, kUnveraendert, 7.5f, 0), // 1996: the care rate comes from PVSatz1996
    einfach(12095, 3456, 0, 1.7f, 7.5f, 0),
    einfach(12365, 3456, 0, 1.7f, 5.5f, 0),
    einfach(13067, 3456, 0, 1.7f, 5.5f, 0),
    einfach(13499, 3456, 0, 1.7f, 5.5f, 0),
    einfach(14093, 3456, 0, 1.7f, 5.5f, 0),
    einfach(7235, 2904, 0, 1.7f, 5.5f, 0), // 2002
    einfach(7235, 2904, 0, 1.7f, 5.5f, 3825),
    einfach(7664, 2904, 0, 1.7f, 5.5f, 3862.5f),
    einfach(7664, 2904, 0, 1.7f, 5.5f, 3900),
    einfach(7664, 2904, 0, 1.7f, 5.5f, 3937.5f),
    einfach(7664, 2904, 0, 1.7f, 5.5f, 3975),
    {7664, 7664, kKeinWechsel, 2904, 0, 1.7f, 1.95f, 7, 5.5f, 4012.5f}, // 2008
    einfach(7834, 3012, 0, 1.95f, 5.5f, 4050),
    einfach(8004, 3504, 0, 1.95f, 5.5f, 4162.5f),
    einfach(8004, 3504, 0, 1.95f, 5.5f, 4125),
    einfach(8004, 3504, 0, 1.95f, 5.5f, 4237.5f),
    einfach(8130, 3504, 0, 2.05f, 5.5f, 4350),
    einfach(8354, 3504, 0, 2.05f, 5.5f, 4462.5f),
    einfach(8354, 3504, 0, 2.35f, 5.5f, 4575),
    einfach(8652, 3624, 0, 2.35f, 5.5f, 4687.5f),
    einfach(8820, 3678, 0, 2.55f, 5.5f, 4800),
    einfach(9000, 3714, 0, 2.55f, 5.5f, 4950),
    einfach(9168, 3810, 0, 3.05f, 5.5f, 5062.5f),
    einfach(9408, 3906, 0, 3.05f, 5.5f, 5212.5f),
    einfach(9744, 4194, 0, 3.05f, 5.5f, 5362.5f),
    {9984, 10347, 6, 4194, 0, 3.05f, 3.05f, kKeinWechsel, 5.5f, 5362.5f}, // 2022
    {10908, 10908, kKeinWechsel, 4476, 0, 3.05f, 3.4f, 7, 5.5f, 5550},    // 2023
    einfach(11604, 4656, 0, 3.4f, 5.5f, 5775),
    einfach(12096, 4800, 0, 3.6f, 5.5f, 6150),
    einfach(12348, 4878, 0, 3.6f, 5.5f, 6450), // 2026
};

const Jahreswerte& werteDesJahres(int jahr) {
    return kJahreswerte[static_cast<std::size_t>(jahr - kErstesJahr)];
}

float grundfreibetragIm(const Jahreswerte& w, int monat) {
    return monat >= w.grundfreibetragMonat ? w.grundfreibetragAb : w.grundfreibetrag;
}

float pvSatzIm(const Jahreswerte& w, int monat) {
    return monat >= w.pvMonat ? w.pvSatzAb : w.pvSatz;
}

// Health and care ceilings of a region; an eastern employee in Berlin pays on
// the western ceilings from 1995.
int krankenRegion(int region, int jahr) {
    if (region == 1 && jahr > 94) return jahreseingaben().Landnummer == 0 ? 0 : 1;
    return region;
}

LohnRegelAnzeige*& registrierteAnzeige() {
    static LohnRegelAnzeige* anzeige = nullptr;
    return anzeige;
}

} // namespace

Jahreseingaben& jahreseingaben() {
    static Jahreseingaben e;
    return e;
}
[[maybe_unused]] const bool jahreseingabenRegistriert =
    platform::zustandBeimStart("rules::jahreseingaben", jahreseingaben);

Jahresparameter& jahresparameter() {
    static Jahresparameter p;
    return p;
}
[[maybe_unused]] const bool jahresparameterRegistriert =
    platform::zustandBeimStart("rules::jahresparameter", jahresparameter);

Folgezeitraum& folgezeitraum() {
    static Folgezeitraum f;
    return f;
}
[[maybe_unused]] const bool folgezeitraumRegistriert =
    platform::zustandBeimStart("rules::folgezeitraum", folgezeitraum);

void setLohnRegelAnzeige(LohnRegelAnzeige* anzeige) {
    registrierteAnzeige() = anzeige;
}
LohnRegelAnzeige* lohnRegelAnzeige() {
    return registrierteAnzeige();
}

void Rechenjahrsetzen(std::int16_t jahr) {
    auto& g = grundwerte();
    auto& p = jahresparameter();
    const auto& e = jahreseingaben();
    const auto& t = jahrestabellen();
    const int y = jahr;
    const int i = y - 91;
    const int monat = g.Rechenmonat;

    g.Rechenjahr = jahr;
    const bool bekannt = y >= kErstesJahr && y <= kLetztesJahr;
    if (bekannt) {
        const Jahreswerte& w = werteDesJahres(y);
        p.GrundfreibetragWert = grundfreibetragIm(w, monat);
        p.KinderFBHalb = w.kinderFBHalb;
        p.KinderFBvor1996 = w.kinderFBvor1996;
        if (w.pvSatz != kUnveraendert) p.PVSatzMonat = pvSatzIm(w, monat);
        if (w.soliSatz != kUnveraendert) p.SoliSatz = w.soliSatz;
        if (y <= 94 && lohnRegelAnzeige()) lohnRegelAnzeige()->Bezeichnung21Schwarz();
        if (y >= 103) p.JAEGMonat = w.jaegMonat;
    }

    p.Pauschsteuersatz = t.PauschsteuerTabelle(i);
    if (y >= 101 && y <= 104)
        p.Pauschsteuersatz = 20;
    else if (y > 104)
        p.Pauschsteuersatz = e.DV363 != 0 ? 0 : 20;

    p.SonderausgabenPausch = y < 102 ? 108 : 36;

    p.RVSatz = t.RVSatzTabelle(i);
    if (y == 99) p.RVSatz = monat < 4 ? 20.3f : 19.5f;
    p.AVSatz = t.AVSatzTabelle(i);
    if (y == 96)
        p.PVSatz = e.PVSatz1996 != 0 ? e.PVSatz1996 : t.PVSatzTabelle(5);
    else
        p.PVSatz = t.PVSatzTabelle(i);
    p.KnappZuschlag = t.KnappZuschlagTabelle(i);

    p.BBGRente = t.BBGRentenTabelle(i, e.RechtskreisRV, e.Knappschaft);
    const int kv = krankenRegion(e.RechtskreisKV, y);
    p.BBGKranken = t.BBGKrankenTabelle(i, kv);
    p.BBGPflege = t.BBGPflegeTabelle(i, kv);
    p.BBGArbeitslos = t.BBGArbeitslosTabelle(i, e.RechtskreisRV);
    // Up to 2002 the compulsory-insurance limit is the year's health ceiling.
    if (bekannt && y < 103) p.JAEGMonat = p.BBGKranken;

    SVWerteLaden();

    p.Geringfuegigkeitsgrenze = t.GeringGrenzeTabelle(i, e.Rechtskreis, e.Knappschaft);
    if (y == 103 && monat > 3) p.Geringfuegigkeitsgrenze = 400;

    if (e.SVPflicht == 0) p.RVSatz = p.AVSatz = p.PVSatz = 0;
    if (e.AVFaktor == 0) p.AVSatz = 0;
    if (e.PVFaktor == 0) p.PVSatz = 0;
    if (e.RVFaktor == 0) p.RVSatz = 0;
    // Without a pension rate no Knappschaft extra rate either, whatever
    // factor a loaded file left for it.
    if (e.KnappFaktor == 0 || p.RVSatz == 0) p.KnappZuschlag = 0;
}

void WerteCashOrdnen(std::int16_t jahr, WerteCashAnzeige* anzeige) {
    // The tables of the month: some cells change within a year (the mini-job
    // limit from October 2022).
    SVWerteLaden();
    const auto& g = grundwerte();
    auto& p = jahresparameter();
    const auto& e = jahreseingaben();
    const auto& t = jahrestabellen();
    const int y = jahr;
    const int i = y - 91;

    if (y >= 106 && y <= 119) {
        const Jahreswerte& w = werteDesJahres(y);
        p.GrundfreibetragWert = grundfreibetragIm(w, g.Rechenmonat);
        p.KinderFBHalb = w.kinderFBHalb;
        p.KinderFBvor1996 = 0;
        p.SoliSatz = 5.5f;
        p.PVSatz = pvSatzIm(w, g.Rechenmonat);
    }
    p.Pauschsteuersatz = 20;
    p.SonderausgabenPausch = 36;

    p.BBGRente = t.BBGRentenTabelle(i, e.Rechtskreis, e.Knappschaft);
    const int kv = krankenRegion(e.Rechtskreis, y);
    p.BBGKranken = t.BBGKrankenTabelle(i, kv);
    p.BBGPflege = t.BBGPflegeTabelle(i, kv);
    p.BBGArbeitslos = t.BBGArbeitslosTabelle(i, e.Rechtskreis);

    if (anzeige) {
        anzeige->Label18Setzen(BetragFormat(static_cast<double>(p.BBGRente)));
        anzeige->Label21Setzen(BetragFormat(static_cast<double>(p.BBGKranken)));
        if (g.Rechenjahr >= 106 && g.Rechenjahr <= 126)
            anzeige->Label24Setzen(BetragFormat(static_cast<double>(werteDesJahres(g.Rechenjahr).jaegMonat)));
    }

    p.Geringfuegigkeitsgrenze = t.GeringGrenzeTabelle(i, e.Rechtskreis, e.Knappschaft);
}

float MinijobGrenze(std::int16_t jahr, std::int16_t monat, int rechtskreis) {
    return JahrestabellenDesMonats(monat).GeringGrenzeTabelle(jahr - 91, rechtskreis == 1 ? 1 : 0, 0);
}

void KommendesJahrLesen() {
    auto& g = grundwerte();
    auto& f = folgezeitraum();
    auto& t = jahrestabellen();

    g.IniDatei = QDir(g.Einstellungsordner).filePath(QStringLiteral("bruvanta.ini"));

    using namespace folge;

    // The settings hold at most six characters per value.
    std::array<QString, FolgeAnzahl> text;
    for (int k = 0; k < FolgeAnzahl; ++k) {
        text[k] = platform::readProfileString(g.IniDatei, QString::fromLatin1(folge::Abschnitt),
                                              QString::fromLatin1(folge::Schluessel[k].name),
                                              QString::fromLatin1(folge::Schluessel[k].vorgabe), 7);
        if (text[k].isEmpty()) text[k] = QStringLiteral("0");
    }

    // The next-period figures go into the 2007 slot. A value that is no
    // number ends the routine here; what was converted before stays.
    constexpr int s = 2007 - ErsterTabellenjahr;
    auto zahl = [&](int k) { return static_cast<float>(platform::toDouble(text[k])); };
    t.BBGKrankenTabelle(s, 0) = zahl(KVA);
    t.BBGPflegeTabelle(s, 0) = zahl(KVA);
    t.BBGKrankenTabelle(s, 1) = zahl(KVN);
    t.BBGPflegeTabelle(s, 1) = zahl(KVN);
    t.BBGRentenTabelle(s, 0, 0) = zahl(RVA);
    t.BBGArbeitslosTabelle(s, 0) = zahl(RVA);
    t.BBGRentenTabelle(s, 1, 0) = zahl(RVN);
    t.BBGArbeitslosTabelle(s, 1) = zahl(RVN);
    t.RVSatzTabelle(s) = zahl(RVB);
    t.AVSatzTabelle(s) = zahl(AVB);
    t.PVSatzTabelle(s) = zahl(PVB);
    t.GeringGrenzeTabelle(s, 0, 0) = zahl(GVA);
    t.GeringGrenzeTabelle(s, 0, 1) = zahl(KNAZUA);
    t.GeringGrenzeTabelle(s, 1, 0) = zahl(GVN);
    t.GeringGrenzeTabelle(s, 1, 1) = zahl(KNAZUN);
    f.FolgeKinderFBHalb = text[HKFB];
    f.FolgeKVSatz = text[KVB];
    f.FolgeFreiwKVBeitrag = text[FB];
    f.FolgeAGErstattungKV = text[AGE];
    f.FolgeFreiwPVBeitrag = text[FBP];
    f.FolgeAGErstattungPV = text[AGEP];
    f.FolgeSoliSatz = text[SOL];
    t.BBGRentenTabelle(s, 0, 1) = zahl(KNAPA);
    t.BBGRentenTabelle(s, 1, 1) = zahl(KNAPN);
    t.KnappZuschlagTabelle(s) = zahl(KNAZUP);

    // Chamber levy, through the shared scratch lists of keys and defaults.
    while (f.IniSchluessel.size() < 3)
        f.IniSchluessel.append(QString());
    while (f.IniVorgaben.size() < 3)
        f.IniVorgaben.append(QString());
    for (int k = 0; k < 3; ++k) {
        f.IniSchluessel[k] = QString::fromLatin1(kammer::Schluessel[k].name);
        f.IniVorgaben[k] = QString::fromLatin1(kammer::Schluessel[k].vorgabe);
    }
    float* ziele[3] = {&f.KammerProzentVorgabe, &f.KammerAbVorgabe, &f.KammerMaxVorgabe};
    for (int k = 0; k < 3; ++k) {
        QString wert = platform::readProfileString(g.IniDatei, QString::fromLatin1(kammer::Abschnitt),
                                                   f.IniSchluessel[k], f.IniVorgaben[k], 6);
        if (wert.isEmpty()) wert = QStringLiteral("0");
        *ziele[k] = static_cast<float>(platform::toDouble(wert));
    }
}

} // namespace rules
