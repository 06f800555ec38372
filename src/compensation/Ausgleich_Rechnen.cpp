// The compensation window's figures: years and sums, capital, BAV pension,
// gross and net extra pension.
#include "analysis/Analysewerte.h"
#include "compensation/Ausgleich.h"
#include "compensation/AusgleichRechnen.h"
#include "compensation/LeistungsVergleich.h"
#include "platform/Dialoge.h"
#include "platform/Numbers.h"
#include "rules/Betragstexte.h"
#include "rules/Geburtsdatum.h"
#include "rules/Grundwerte.h"

namespace compensation {

using namespace platform;

namespace {
constexpr OleColor Gruen = 0x008000;
}

// Pension and gap are read from the shared result record, not passed in, so both must have been
// stored there before the call. Only the tax index is a parameter, which lets a caller try another
// rate on the same case.
Mehrrente MehrrenteDesFalls(std::int16_t grenzsteuerIndex) {
    const auto& f = analysis::falleingaben();
    const auto& e = ausgleichsergebnis();
    const auto& g = rules::grundwerte();
    MehrrenteEingaben m;
    m.BAVRenteMonat = e.BAVRenteMonat;
    m.Rentenluecke = e.Rentenluecke;
    m.GrenzsteuerIndex = grenzsteuerIndex;
    m.Berufsstatus = f.Berufsstatus;
    m.FallPrivatKV = f.FallPrivatKV;
    m.FallKVZusatz = f.FallKVZusatz;
    m.FallKinderlos = f.FallKinderlos;
    // The calculation year is stored as years since 1900: 124 becomes 2024.
    m.jahr = g.Rechenjahr + 1900;
    m.monat = g.Rechenmonat;
    return MehrrenteBerechnen(m);
}

// A birth date that yields no year (0) leaves the member as it was, so the last readable year
// stays in use.
std::int16_t Ausgleich::geburtsjahrNehmen() {
    if (const int jahr = rules::GeburtsjahrLesen(analysis::falleingaben().Geburtsdatumtext))
        Geburtsjahr = std::int16_t(jahr);
    return Geburtsjahr;
}

// Has to run before `Kapitalrechnen`, which takes the years and the sum of payments from the
// members set here. A start age that is not a number reads as 0 and leads to zero years and sums.
void Ausgleich::Jahreeinsetzen() {
    const auto& f = analysis::falleingaben();
    const auto& lv = leistungsvergleich();
    const int startalter = RenteMitCmb.text().toInt();
    const Laufzeit l =
        LaufzeitBerechnen(startalter, geburtsjahrNehmen(), f.Falljahr + 1900,
                          ausgleichsergebnis().RentenEintrittsalter, lv.BAVMonatsbeitrag, lv.NettoAufwand);
    RenteAbJahrTxt.setText(QString::number(l.RenteAbJahr));
    JahreBisBAVRente = l.JahreBisBAVRente;
    JahreBisGesetzRente = l.JahreBisGesetzRente;
    LaufzeitTxt.setText(QString::number(JahreBisBAVRente));
    Einzahlungssumme = l.Einzahlungssumme;
    EinzahlungenTxt.setText(rules::BetragFormat(Einzahlungssumme));
    NettoReinTxt.setText(rules::BetragFormat(l.NettoEinzahlungen));
}

void Ausgleich::Kapitalrechnen() {
    auto& a = analysis::ausgleichswerte();
    const auto& f = analysis::falleingaben();
    const auto& x = analysis::xvkEinstellungen();
    const auto& lv = leistungsvergleich();
    auto& e = ausgleichsergebnis();
    // 1
    const Currency kapital =
        KapitalBerechnen(lv.BAVMonatsbeitrag, KapitalZinsFaktor, JahreBisBAVRente, Einzahlungssumme);
    KapitalTxt.setText(rules::BetragFormat(kapital));
    // 2
    Schaetzung s;
    s.startalter = std::int16_t(RenteMitCmb.text().toInt());
    s.geburtsjahr = geburtsjahrNehmen();
    s.geschlecht = f.Geschlecht;
    s.unisex = x.UnisexAn != 0;
    s.mannProzent = x.UnisexMannProzent;
    s.frauProzent = x.UnisexFrauProzent;
    s.abschlag = a.RentMinAbschlag;
    // 3, 4
    Currency rente{};
    // `a.RentenZins` goes in by reference, so a rate below 2 is raised in the stored settings too.
    // Beyond the table the user gets the message and the pension stays zero; the steps below still
    // run and show the bare gap as a loss.
    if (a.RenteSchaetzen == 1) {
        const auto geschaetzt = BAVRenteSchaetzen(kapital, s, a.RentenZins);
        if (geschaetzt)
            rente = *geschaetzt;
        else
            MsgBox(RentenzinsZuHochMeldung(a.RentenZins), vbOKOnly, analysis::programmwerte().Programmtitel);
    } else {
        // The two amounts to cents, as the printout names them.
        rente = rules::Centbetrag(a.ProduktRenteMonat.toDouble()) +
                rules::Centbetrag(a.Ueberschussbeteiligung.toDouble());
    }
    // Stored before step 6, since `MehrrenteDesFalls` reads the pension from this record and would
    // otherwise work with the previous one.
    e.BAVRenteMonat = rente;
    BAVRenteTxt.setText(rules::BetragFormat(rente));
    // 5
    const Currency brutto = e.BAVRenteMonat - e.Rentenluecke;
    MehrRenteTxt.setText(rules::BetragFormat(brutto));
    // An exact balance of zero counts as covered and is shown in green.
    MehrRenteTxt.setForeColor(brutto >= Currency{} ? Gruen : ColorRed);
    // 6, 7: one rule for the net extra pension, shared with the net-pension window
    e.NettoMehrrente = MehrrenteDesFalls(a.GrenzsteuerIndex).NettoMehrrente;
    MehrRentNetto.setText(rules::BetragFormat(e.NettoMehrrente));
}

} // namespace compensation
