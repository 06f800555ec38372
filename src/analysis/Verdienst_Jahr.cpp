// Calculation year, month and Land: the analysis year and the calculation
// year, the year-dependent defaults of the insurance block, the §3 Nr. 63
// top-up, and the church-tax, chamber-levy and care settings of the Land.
#include "analysis/Verdienst.h"

#include "analysis/Analysewerte.h"
#include "engine/Lohnwerte.h"
#include "platform/Dialoge.h"
#include "platform/Numbers.h"
#include "rules/BAVGrenzen.h"
#include "rules/Beitraege.h"
#include "rules/Grundwerte.h"
#include "rules/Hilfsroutinen.h"
#include "rules/Jahrescodes.h"
#include "rules/Jahrestabellen.h"
#include "rules/Kammerbeitrag.h"
#include "rules/Kirchensteuer.h"
#include "rules/Rechenjahr.h"
#include "rules/Versicherungsregeln.h"
#include "storage/Einstellungsdatei.h"
#include "storage/Wertebereiche.h"

namespace analysis {

using namespace platform;

namespace {

// Land numbers start again at 0 in each region, so 3 means Sachsen only together with Rechtskreis
// 1, and 10 means Schleswig-Holstein only outside it. Test the region along with the number.
constexpr std::int16_t Sachsen = 3;
constexpr std::int16_t SchleswigHolstein = 10;

// Returns a reference, so assignments through g() change the shared calculation year and month
// that the rules and the other handlers read.
auto& g() {
    return rules::grundwerte();
}

// The month counts only within 2023: June 2023 gives false and July true, while January 2024 is
// true despite its month 1. Earlier years give false as well.
bool ab2023Juli(int jahr, int monat) {
    return jahr > rules::jahr2023 || (jahr == rules::jahr2023 && monat >= 7);
}

} // namespace

// Derived from the length of the list, so it follows whatever years were filled in. Year codes
// count from 1900: a list starting at 106 (2006) with 21 entries ends at 126 (2026).
std::int16_t Verdienst::letztesListenjahr() const {
    return std::int16_t(ErstesListenjahr + JahrCombo.listCount() - 1);
}

void Verdienst::WerteCashOrdnen(std::int16_t jahr) {
    rules::WerteCashOrdnen(jahr, this);
}

void Verdienst::Label18Setzen(const QString& caption) {
    Label18.setCaption(caption);
}
void Verdienst::Label21Setzen(const QString& caption) {
    Label21.setCaption(caption);
}
void Verdienst::Label24Setzen(const QString& caption) {
    Label24.setCaption(caption);
}

// The flag chooses the closing sentence and nothing else. A caller passing true must put the month
// back to November itself, as the load step does after the message.
void Verdienst::Dez2015Hinweis(bool mitRueckstellung) {
    const QString anfang = QStringLiteral("Im Monat Dezember 2015 erfolgt gemäß gesetzlicher Vorgaben eine "
                                          "kumulierte Berücksichtigung der im Laufe "
                                          "des Jahres beschlossenen rückwirkenden ");
    const QString mitte = QStringLiteral(
        "Anhebung des steuerlichen Grundfreibetrages, des Kinderfreibetrages und des Entlastungsbetrages für "
        "Alleinerziehende (Korrekturberechnung der Monate 1 bis 11). Daher ist eine Lohnabrechnung aus dem "
        "Dezember 2015 nicht für in die Zukunft gerichtete Aussagen geeignet. ");
    const QString ende =
        mitRueckstellung
            ? QStringLiteral(
                  "Es wird jetzt auf den Monat November zurück gestellt. Nach einem weiteren Hinweis "
                  "(falls Sie in den Dezember wechseln) ist eine Basis-Berechnung für den Dezember "
                  "2015 jedoch durchaus möglich!")
            : QStringLiteral("Eine Basis-Berechnung für den Dezember 2015 jedoch durchaus möglich!");
    MsgBox(anfang + mitte + ende, vbInformation, QStringLiteral("Achtung!"));
}

// The monthly amount is a twelfth of the yearly one, so both are replaced together. Only the year
// enters, which is why the month handler has no need to call this.
void Verdienst::Aufstockung63Setzen(std::int16_t jahr) {
    auto& e = engine::lohneingaben();
    e.Aufstockung63Jahr = rules::Aufstockung63Jahr(jahr);
    e.Aufstockung63Monat = e.Aufstockung63Jahr / 12;
}

// Reads the shared year and month, so callers must store both first. The label shows for December
// 2024 alone and is hidden again on any other choice.
void Verdienst::Label10Setzen() {
    Label10.setVisible(g().Rechenjahr == rules::jahr2024 && g().Rechenmonat == 12);
}

// Before 2023 the care insurance knows only the childless surcharge
// (0.25 %, from 2022 0.35 %), no children count.
void Verdienst::pflegeOhneKinderzahl(int jahr) {
    // An equality test is enough because both callers pass only years before 2023. A later year
    // passed here would get the 0.25 rate.
    const bool ab2022 = jahr == rules::jahr2022;
    rules::beitragswerte().PVZuschlag = ab2022 ? 0.35f : 0.25f;
    PflegeKinderCmb.setVisible(false);
    PVP.setCaption(ab2022 ? QStringLiteral("PV-&Zuschlag 0,35% (kinderlos)")
                          : QStringLiteral("PV-&Zuschlag 0,25% (kinderlos)"));
}

void Verdienst::JahrCombo_Click() {
    auto& f = falleingaben();
    // 1
    f.FallKinderlos = std::int16_t(PVP.value());
    // The opposite of the childless box: ticked (1) gives 0, unticked gives 1.
    f.FallPVElternflag = f.FallKinderlos == 0 ? 1 : 0;
    // 2: years before 2009 are refused; the year in force comes back.
    const auto y = std::int16_t(JahrCombo.listIndex() + ErstesListenjahr);
    if (y < ErstesRechenjahr) {
        MsgBox(QStringLiteral("Jahre vor 2009 nicht mehr unterstützt!"), vbOKOnly, programmtitel());
        // Rechenjahr has not been touched yet, so it still holds the last accepted year. Returning
        // here leaves the rates and captions of that year in place.
        const std::int16_t vorher = g().Rechenjahr;
        f.Falljahr = vorher;
        JahrCombo.setListIndex(vorher - ErstesListenjahr);
        return;
    }
    // 3, 4
    f.Falljahr = y;
    // Case year and calculation year must stay equal: Label10Setzen reads this one, while
    // WerteCashOrdnen is given Falljahr. Both are set before any step that depends on the year.
    g().Rechenjahr = y;
    if (y == rules::jahr2015 && g().Rechenmonat == 12) Dez2015Hinweis(false);
    // 5
    Aufstockung63Setzen(y);
    // 6 - 8: the rate of the year; the scroll bar stays where it is.
    Null9.setVisible(true);
    HBildlauf1.setEnabled(false);
    f.FallKVSatz = rules::KVStandardsatz(y, g().Rechenmonat, false);
    if (y < rules::jahr2015) {
        HBildlauf1.setVisible(false);
        // Without an additional rate to choose, Null9 takes the place of the hidden box, slightly
        // below its top edge: a top of 1050 gives 1060 + 30 = 1090.
        Null9.move(ZusKVCmb.left(), int(ZusKVCmb.top() * 1.01) + 30);
        ZusKVCmb.setVisible(false);
        Label4.setVisible(false);
    } else {
        SatzKrankK.setVisible(true);
        Null9.setVisible(false);
        ZusKVCmb.setVisible(true);
        Label4.setVisible(true);
    }
    KVSatzFenster = f.FallKVSatz;
    SatzKrankK.setCaption(formatFixed(f.FallKVSatz, 1, false));
    durchschnittlichenZusatzsatzSetzen(y);
    // 9
    const bool ab2010 = y >= rules::jahr2010;
    FaktorLbl.setVisible(ab2010);
    FaktorTxt.setVisible(ab2010);
    // The factor can be edited only in tax class 4; in the other classes it stays visible but
    // locked.
    if (ab2010) FaktorTxt.setEnabled(f.FallStKlasse == 4);
    GesamtPKPV.setVisible(ab2010 && f.FallPrivatKV == 1);
    GesamtPVtxt.setVisible(ab2010 && f.FallPrivatKV == 1);
    // 10: care insurance by period.
    if (y < rules::jahr2023) {
        pflegeOhneKinderzahl(y);
    } else if (!ab2023Juli(y, g().Rechenmonat)) {
        f.PVKinderlosSatz = 0.35f;
        PVPBeschriftungVorzeichen(f.PVKinderlosSatz);
        // The code mirrors the childless box: 0 when it is ticked, 1 when it is not. A number of
        // children plays no part before July 2023.
        f.FallPVKinderCode = f.FallKinderlos == 0 ? 1 : 0;
        PflegeKinderCmb.setText(QStringLiteral("0"));
        PflegeKinderCmb.setVisible(false);
    } else if (f.FallKinderlos == 1) {
        PflegeKinderCmb.setText(QStringLiteral("0"));
        PflegeKinderCmb.setVisible(false);
        f.PVKinderlosSatz = 0.6f;
        PVP.setCaption(str(f.PVKinderlosSatz) + QStringLiteral("% Pflegevers.-AN"));
    } else {
        PflegeKinderCmb.setVisible(true);
        // With children the rate follows from the stored code, so FallPVKinderCode must be current
        // before this call.
        f.PVKinderlosSatz = rules::PVKinderFaktor(f.FallPVKinderCode);
        PVPBeschriftungVorzeichen(f.PVKinderlosSatz);
        // A positive rate is a surcharge, for which no number of children is asked, so the box
        // shown above is hidden again. Zero or a reduction leaves it visible.
        if (f.PVKinderlosSatz > 0) PflegeKinderCmb.setVisible(false);
    }
    // 11, 12
    Label10Setzen();
    WerteCashOrdnen(f.Falljahr);
    PKVZuschussRechnen(f.ZuschussAuto);
}

void Verdienst::MonatCombo_Click() {
    auto& f = falleingaben();
    // The list counts from 0, so index 6 is July, month 7.
    const int monat = MonatCombo.listIndex() + 1;
    g().Rechenmonat = std::int16_t(monat);
    const int j = g().Rechenjahr;
    if (j == rules::jahr2015 && monat == 12) Dez2015Hinweis(false);
    // 3: care insurance by period; from 2024 the month changes nothing.
    if (j >= rules::jahr2009 && j < rules::jahr2023) {
        pflegeOhneKinderzahl(j);
    } else if (j == rules::jahr2023) {
        if (ab2023Juli(f.Falljahr, monat)) {
            PflegeKinderCmb.setVisible(true);
            if (f.FallKinderlos == 1) {
                PflegeKinderCmb.setText(QStringLiteral("0"));
                PflegeKinderCmb.setVisible(false);
            }
            // The childless case also takes its rate from the code here, whereas the year handler
            // sets 0.6 directly.
            f.PVKinderlosSatz = rules::PVKinderFaktor(f.FallPVKinderCode);
            PVPBeschriftungVorzeichen(f.PVKinderlosSatz);
        } else {
            f.FallPVKinderCode = f.FallKinderlos == 0 ? 1 : 0;
            // As the year handler does: before July 2023 no count of
            // children, so none is left in the hidden box for a later month
            // to compute the care row with while the code says none.
            PflegeKinderCmb.setText(QStringLiteral("0"));
            PflegeKinderCmb.setVisible(false);
            f.PVKinderlosSatz = 0.35f;
            PVPBeschriftungVorzeichen(f.PVKinderlosSatz);
        }
    }
    // 4: the general health rate, from 2009.
    if (j >= rules::jahr2009) {
        const float satz = rules::KVStandardsatz(std::int16_t(j), std::int16_t(monat), false);
        f.FallKVSatz = satz;
        // The scroll bar works in tenths of a percent. Adding 0.5 before the cut rounds to the
        // nearest step, so 14.6 gives 146 even if the float product falls just short of it.
        HBildlauf1.setValue(int(satz * 10 + 0.5f));
        SatzKrankK.setCaption(formatFixed(f.FallKVSatz, 1, false));
    }
    // 5, 6
    Label10Setzen();
    KVSatzFenster = f.FallKVSatz;
    WerteCashOrdnen(f.Falljahr);
    PKVZuschussRechnen(f.ZuschussAuto);
}

// Landnummer counts within the region, but the names stand in one common list. The west therefore
// starts after the last eastern entry: with 5 as the highest eastern number, western number 2 is
// entry 8.
void Verdienst::LaenderListeFuellen() {
    const auto& je = rules::jahreseingaben();
    const QStringList& laender = rules::hilfswerte().Bundeslaender;
    Kombi1.clear();
    // The east's six Länder stand first in the list of all, then the west's.
    const int von = je.Rechtskreis == 1 ? 0 : storage::hoechsteLandnummer(1) + 1;
    const int bis = von + storage::hoechsteLandnummer(je.Rechtskreis);
    for (int i = von; i <= bis && i < laender.size(); ++i)
        Kombi1.addItem(laender[i]);
    // A number outside the list selects nothing here; Landgruppe_Click then corrects it to 0.
    if (je.Landnummer >= 0 && je.Landnummer < Kombi1.listCount()) Kombi1.setListIndex(je.Landnummer);
}

void Verdienst::Landgruppe_Click(int index) {
    auto& je = rules::jahreseingaben();
    auto& e = engine::lohneingaben();
    auto& f = falleingaben();
    je.Rechtskreis = std::int16_t(index);
    if (index == 1) {
        // The number is carried over when the region changes. A western 10 has no counterpart in
        // the east and is cut to 5, the last eastern Land.
        if (je.Landnummer > 5) je.Landnummer = 5;
        e.KammerProzent = e.KammerAb = e.KammerMax = 0;
    }
    LaenderListeFuellen();
    // A Land the list does not hold (a damaged settings file) becomes its first.
    if (je.Landnummer < 0 || je.Landnummer >= Kombi1.listCount()) je.Landnummer = 0;
    Kombi1.setListIndex(je.Landnummer);
    // Called explicitly so that the Land's rates are worked out for the new region even when the
    // index itself has not changed. It also stores the Land number in the settings, and the region
    // follows below.
    Kombi1_Click();
    WerteCashOrdnen(f.Falljahr);
    f.FallLandgruppe = je.Rechtskreis;
    storage::Einstellungsdatei().schreibenZahl(storage::ini::NeulandVerdienst, je.Rechtskreis);
}

void Verdienst::Kombi1_Click() {
    auto& je = rules::jahreseingaben();
    auto& e = engine::lohneingaben();
    auto& b = rules::beitragswerte();
    auto& f = falleingaben();
    je.Landnummer = std::int16_t(Kombi1.listIndex());
    // Needs the Land number just stored and the current year. The rate is kept in the case apart
    // from the member's own rate, which is derived from it further down.
    f.KiStSatz = rules::KirchensteuerDesLandes(je.Rechtskreis, je.Landnummer, g().Rechenjahr).KiStSatz;
    Landeseinstellungen(je.Rechtskreis, je.Landnummer, g().Rechenjahr);
    if (je.Rechtskreis == 1) b.PVAufteilung = je.Landnummer == Sachsen ? 2 : 1;
    // The value 2 marks Sachsen. Without the region test, the western Land numbered 3 would get it
    // too.
    f.PVSachsen = (je.Rechtskreis == 1 && je.Landnummer == Sachsen) ? 2 : 1;
    // The church-tax rate of a member follows the Land.
    e.Kirchensteuersatz = float(f.Kirchensteuerpflicht) * f.KiStSatz;
    rules::SVWerteLaden();
    WerteCashOrdnen(f.Falljahr);
    PKVZuschussRechnen(f.ZuschussAuto);
    f.FallLand = je.Landnummer;
    storage::Einstellungsdatei().schreibenZahl(storage::ini::LandVerdienst, je.Landnummer);
}

// Takes region, Land and year as arguments and touches no control, but writes its results into the
// shared engine inputs and tax values. Every branch sets all chamber and minimum values, so
// nothing of the Land chosen before remains.
void Landeseinstellungen(std::int16_t rechtskreis, std::int16_t landnummer, std::int16_t jahr) {
    auto& e = engine::lohneingaben();
    auto& s = rules::steuerpauschalen();
    const auto kirche = rules::KirchensteuerDesLandes(rechtskreis, landnummer, jahr);
    e.KappungSatz = kirche.KappungSatz;
    e.PauschKiStSatz = kirche.PauschKiStSatz;
    s.MindestKirchensteuer = kirche.MindestKirchensteuer;
    if (rechtskreis == 1) {
        // No chamber levy is calculated in the east. The zeros clear what a western Land may have
        // left behind.
        e.KammerProzent = e.KammerAb = e.KammerMax = 0;
        s.MiniKirWert = 0;
    } else {
        const auto kammer = rules::KammersaetzeFuerLand(rechtskreis, landnummer);
        e.KammerProzent = kammer.Prozent;
        e.KammerAb = kammer.Ab;
        e.KammerMax = kammer.Max;
        if (landnummer == SchleswigHolstein)
            s.MiniKirWert = 0.3;
        else
            s.MiniKirWert = 0;
    }
}

} // namespace analysis
