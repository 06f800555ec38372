// The module window's inputs: module boxes, option groups, the route, the
// number boxes and the two buttons of the subsidy tab.
#include "scenarios/cafe.h"

#include "analysis/Analysewerte.h"
#include "analysis/Einstellungsbereiche.h"
#include "platform/Numbers.h"
#include "rules/Eingabefelder.h"
#include "storage/Einstellungsdatei.h"

namespace scenarios {

using namespace platform;

namespace {
constexpr OleColor Dunkelrot = 0x0000C0;

OleColor markierung(bool an) {
    return an ? Dunkelrot : SysButtonText;
}

// A typed amount; a text that is no number counts as 0.
Currency betrag(const TextBox& feld) {
    return CCur(parseNumber(feld.text()).value_or(0));
}

// Amounts shown without thousands separator and trailing zeros.
QString alsText(Currency c) {
    return str(c.toDouble());
}

void gruppeMarkieren(ControlArray<OptionButton>& gruppe) {
    gruppe.forEach([](int, OptionButton& o) { o.setForeColor(markierung(o.value())); });
}
} // namespace

void cafe::WandlungChk_Click() {
    auto& m = analysis::modulwerte();
    m.UmwandlungAktiv = std::int16_t(WandlungChk.value());
    const bool an = WandlungChk.value() == 1;
    WandlungChk.setForeColor(markierung(an));
    if (an) m.UmwandlungBetrag = betrag(Text3);
    Text3.setEnabled(an);
    Frame1.setEnabled(an);
    VerzichtOpt[0].setEnabled(an);
    VerzichtOpt[1].setEnabled(an);
}

void cafe::VWLChk_Click() {
    auto& m = analysis::modulwerte();
    m.VWLModulAktiv = std::int16_t(VWLChk.value());
    const bool an = VWLChk.value() == 1;
    VWLChk.setForeColor(markierung(an));
    VWLArt[0].setEnabled(an);
    VWLArt[1].setEnabled(an);
    m.VWLGesamt = betrag(Text1);
    m.VWLAGZuschuss = betrag(Text2);
}

void cafe::AGZuschChk_Click() {
    auto& m = analysis::modulwerte();
    const bool an = AGZuschChk.value() == 1;
    AGZuschChk.setForeColor(markierung(an));
    for (TextBox* feld : {&Text5, &Text6, &Text7})
        feld->setEnabled(an);
    ZuArt[0].setEnabled(an);
    ZuArt[1].setEnabled(an);
    Label15.setEnabled(an);
    Command2.setEnabled(an);
    Command3.setEnabled(an);
    ZuArt[m.AGZuschussBasis == 1 ? 1 : 0].setValue(true);
    m.AGZuschussAktiv = std::int16_t(AGZuschChk.value());
}

void cafe::VerzichtOpt_Click(int index) {
    analysis::modulwerte().UmwandlungBrutto = std::int16_t(index);
    gruppeMarkieren(VerzichtOpt);
}

void cafe::VWLArt_Click(int index) {
    analysis::modulwerte().VWLUebertragArt = std::int16_t(index);
    gruppeMarkieren(VWLArt);
}

void cafe::ZuArt_Click(int index) {
    analysis::modulwerte().AGZuschussBasis = std::int16_t(index);
    gruppeMarkieren(ZuArt);
}

void cafe::Combo3_Change() {
    analysis::modulwerte().BAVWegNeu = std::int16_t(Combo3.listIndex());
}

// A refused number box: its message, and the text from before the edit.
void cafe::Zahlfeld_Ablehnen(TextBox& feld) {
    // The share of the gross is a setting: its message is the one the start
    // checks the stored share with.
    if (&feld == &Text7) {
        const auto m = analysis::einstellungsbereich(storage::ini::AGanteilfix)->meldung(0);
        rules::EingabeAblehnen(feld, m.text, m.titel, m.symbol);
        return;
    }
    const std::pair<TextBox*, const char*> felder[] = {
        {&Text1, "den VWL-Gesamtbetrag"},  {&Text2, "den AG-Anteil der VWL"},
        {&Text3, "die Entgeltumwandlung"}, {&Text5, "den festen AG-Zuschuss"},
        {&Text6, "den AG-Zuschuss"},
    };
    for (const auto& [box, was] : felder)
        if (box == &feld)
            rules::EingabeAblehnen(feld,
                                   prozentfeld(feld) ? rules::ProzentfeldMeldung(QString::fromUtf8(was), 100)
                                                     : rules::BetragsfeldMeldung(QString::fromUtf8(was)),
                                   analysis::programmwerte().Programmtitel);
}

bool cafe::prozentfeld(const TextBox& feld) const {
    return &feld == &Text6 || &feld == &Text7;
}

// A text that is no number, or lies outside what the box stands for, is
// refused and the text from before the edit shown again: the box never
// shows what the run would not compute with.
void cafe::Zahlfeld_Change(TextBox& feld) {
    if (rules::LeerNull(feld)) return;
    auto& m = analysis::modulwerte();
    // The share of the gross takes what the start takes from the settings file.
    const analysis::Einstellungsbereich* anteil =
        &feld == &Text7 ? analysis::einstellungsbereich(storage::ini::AGanteilfix) : nullptr;
    const auto wert = anteil ? rules::Feldzahl(feld.text(), anteil->bis, {}, anteil->von)
                             : rules::Feldzahl(feld.text(), prozentfeld(feld) ? 100 : rules::Hoechstbetrag);
    if (!wert) {
        Zahlfeld_Ablehnen(feld);
        return;
    }
    if (&feld == &Text1 || &feld == &Text2) {
        (&feld == &Text1 ? m.VWLGesamt : m.VWLAGZuschuss) = CCur(*wert);
        Text4.setText(alsText(m.VWLGesamt - m.VWLAGZuschuss));
    } else if (&feld == &Text3) {
        m.UmwandlungBetrag = CCur(*wert);
    } else if (&feld == &Text5) {
        m.AGZuschussFix = CCur(*wert);
    } else if (&feld == &Text6) {
        m.AGZuschussProzent = *wert;
    } else if (&feld == &Text7) {
        m.AGAnteilProzent = float(*wert);
        storage::Einstellungsdatei().schreibenDezimal(storage::ini::AGanteilfix, m.AGAnteilProzent);
    }
}

// Text7 per cent of the gross, cut to whole cents.
void cafe::Command2_Click() {
    // The product in exact money, so that a whole cent is not lost to binary noise.
    const Currency prozent = CCur(parseNumber(Text7.text()).value_or(0));
    const Currency produkt = prozent * analysis::falleingaben().FallBrutto;
    Text5.setText(str(Int(produkt.toDouble()) / 100));
}

void cafe::Command3_Click() {
    Text6.setText(str(analysis::modulwerte().AGSVAnteilProzent));
}

} // namespace scenarios
