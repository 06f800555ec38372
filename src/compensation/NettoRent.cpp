/*
 * Lets the consultant pick a marginal tax rate and shows at once what remains of the extra
 * pension. The rate index lives in the shared compensation values: a pick stores it there, and
 * nettoSetzen computes from it and writes the figure to the result record, the compensation window
 * and this window. laden remembers the opening state before it fills the list, and a cancel puts
 * that state back and computes again. laden therefore has to run before the window is shown.
 */
#include "compensation/NettoRent.h"

#include "analysis/Analysewerte.h"
#include "analysis/Fallaenderungen.h"
#include "analysis/Rahmenfenster.h"
#include "analysis/Verdienst.h"
#include "compensation/Ausgleich.h"
#include "compensation/AusgleichRechnen.h"
#include "platform/EventLoop.h"
#include "platform/Numbers.h"
#include "platform/Zoom.h"
#include "rules/Betragstexte.h"
#include "rules/Hilfsroutinen.h"
#include "rules/Rentenregeln.h"

namespace compensation {

using namespace platform;

namespace {
constexpr int Breite = 6870;
constexpr int Hoehe = 5595;
constexpr int Textbreite = 6500;
} // namespace

NettoRent::NettoRent(QWidget* parent) : Form(parent) {
    setCaption(QStringLiteral("Nettorente"));
    setBorderStyle(3);
    Label1.move(120, 120, Textbreite, 300);
    Label1.setFontBold(true);
    const QStringList zeilen = {QStringLiteral("Mehr-Rente brutto"), QStringLiteral("Mehr-Rente netto")};
    for (int i = 0; i < 2; ++i) {
        Label2.add(i, Parent(this), zeilen[i]).move(120, 540 + i * 330, 3000, 255);
        Label& w = Label3.add(i, Parent(this));
        // The bordered box starts 30 higher than its caption and is 30 taller, so both end on the
        // same line, at 795 in the first row.
        w.move(3240, 510 + i * 330, 1500, 285);
        w.setAlignment(AlignRight);
        w.setBorderStyle(1);
    }
    Label5.add(3, Parent(this), QStringLiteral("Angenommener Grenzsteuersatz:")).move(120, 1260, 2820, 255);
    GrenzSt.move(3000, 1215, 1000, 315);
    Label5.add(4, Parent(this), QStringLiteral("incl. Soli und ggf. KiSt")).move(4100, 1260, 2500, 255);
    Label5
        .add(2, Parent(this),
             QStringLiteral(
                 "Da die steuerliche Belastung von der Summe aller steuerpflichtigen Einkünfte (bei "
                 "Zusammenveranlagung beider Eheleute) abhängt, kann die Netto-Mehr-Rente nur aus dem "
                 "persönlichen Grenzsteuersatz abgeschätzt werden."))
        .move(120, 1680, Textbreite, 660);
    Label5.add(1, Parent(this)).move(120, 2400, Textbreite, 1080);
    Label5.add(0, Parent(this)).move(120, 3540, Textbreite, 660);
    for (int i : {0, 1, 2})
        Label5[i].setWordWrap(true);
    Krankenzeiger.move(1500, 4350, 1500, 375);
    Command2.move(3720, 4350, 1500, 375);
    Krankenzeiger.onClick = [this] { Krankenzeiger_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    // Escape cancels, as in the other dialogs.
    Command2.setCancel(true);
    GrenzSt.onClick = [this] { GrenzSt_Click(); };
    onActivate = [this] { Form_Activate(); };
    // The close box cancels like "&Abbrechen".
    onQueryUnload = [this](int&, int unloadMode) {
        // Both buttons unload the window themselves. A reset for every kind of unload would also
        // undo the pick that "&Schließen" keeps, hence the test for the close box.
        if (unloadMode == UnloadFormControlMenu) zuruecksetzen();
    };
    move(left(), top(), Breite, Hoehe);
}

NettoRent::~NettoRent() = default;

void NettoRent::laden(Ausgleich& a) {
    ausgleich_ = &a;
    auto& w = analysis::ausgleichswerte();
    // 1
    if (windows().isLoaded<analysis::Verdienst>()) setWindowIcon(form<analysis::Verdienst>().windowIcon());
    // Both values have to be saved before the list index is set below, because that runs
    // GrenzSt_Click, which writes the index and the changed mark.
    GrenzAlt = w.GrenzsteuerIndex;
    FallGeaendertAlt = analysis::programmwerte().FallGeaendert;
    // 2
    Label3[0].setCaption(a.MehrRenteTxt.text());
    // This figure lasts only until the pick below, which runs nettoSetzen and writes the caption
    // anew.
    Label3[1].setCaption(a.MehrRentNetto.text());
    // 3
    const int y = a.GesetzRenteTxT.text().toInt();
    // 4 (choosing the index runs the pick once, with the index unchanged)
    for (int i = 0; i < 12; ++i)
        GrenzSt.addItem(QString::number(5 * i) + QStringLiteral(" %"));
    {
        // The block ends the guard right after the program's own pick; later picks by the user
        // must mark the case as changed.
        const analysis::FallAenderungUebergehen fallBleibt;
        // The list position is the rate index itself, 0 to 11 for 0 % to 55 %. A stored index
        // outside that range shows as 0 %, and the pick then stores 0; GrenzAlt still holds the
        // former value for a cancel.
        GrenzSt.setListIndex(w.GrenzsteuerIndex >= 0 && w.GrenzsteuerIndex < 12 ? w.GrenzsteuerIndex : 0);
    }
    // 5, 6
    Label5[0].setCaption(
        QStringLiteral("Im eingestellten Renteneintrittsalter der gesetzlichen Rente, also ab dem Jahr ") +
        QString::number(y) + QStringLiteral(" wird Ihre gesetzliche Rente zu ") +
        str(rules::Besteuerungsanteil(y)) +
        QStringLiteral(
            " % steuerpflichtig. Ihre BAV-Rente ist wegen der vollständig nachgelagerten Besteuerung "
            "zu 100 % steuerpflichtig."));
    // 7
    if (analysis::falleingaben().Berufsstatus == 2)
        Label5[1].setCaption(QStringLiteral(
            "Da der nicht rentenversicherungspflichtige GS/GF als privat krankenversichert "
            "angenommen wird, erfolgt bei der BAV-Rente keine Berücksichtigung von Beiträgen zur "
            "gesetzlichen Krankenversicherung."));
    // 8
    move(left(), top(), Breite, Hoehe);
    // Enlarging comes before centring, because the centred position depends on the final size.
    analysis::dialogVergroessern(*this, ActiveResize1);
    doEvents();
    rules::FormUeberFormZentrieren(*this, a);
}

// Reads the index from the shared values and not from the list, so that a pick and a cancel can
// both use it. The caller must have stored the index first. Before laden has run there is no
// compensation window to write to, which the null test covers.
void NettoRent::nettoSetzen() {
    const auto& w = analysis::ausgleichswerte();
    const Mehrrente m = MehrrenteDesFalls(w.GrenzsteuerIndex);
    ausgleichsergebnis().NettoMehrrente = m.NettoMehrrente;
    if (ausgleich_) ausgleich_->MehrRentNetto.setText(rules::BetragFormat(m.NettoMehrrente));
    Label3[1].setCaption(rules::BetragFormat(m.NettoMehrrente));
    // The rates and allowance the figure rests on; the director free of
    // social insurance keeps the sentence on his private insurance.
    if (analysis::falleingaben().Berufsstatus != 2) Label5[1].setCaption(m.Saetze);
}

void NettoRent::GrenzSt_Click() {
    // Entry 7 of the list reads 35 % and is stored as index 7.
    analysis::ausgleichswerte().GrenzsteuerIndex = std::int16_t(GrenzSt.listIndex());
    // The rate is part of the case file.
    analysis::programmwerte().FallGeaendert = true;
    nettoSetzen();
}

// The index goes back first, as nettoSetzen computes from it. The list itself keeps the last pick,
// since both callers are closing the window. After several picks the result is still the state at
// opening.
void NettoRent::zuruecksetzen() {
    analysis::ausgleichswerte().GrenzsteuerIndex = GrenzAlt;
    analysis::programmwerte().FallGeaendert = FallGeaendertAlt;
    nettoSetzen();
}

void NettoRent::Command2_Click() {
    zuruecksetzen();
    unload();
}

void NettoRent::Krankenzeiger_Click() {
    // Nothing needs storing here: each pick has already written the rate and the figure.
    unload();
}

void NettoRent::Form_Activate() {
    analysis::obenHalten(*this);
}

void NettoRentZeigen(Ausgleich& ausgleich) {
    NettoRent& w = form<NettoRent>();
    w.laden(ausgleich);
    // The window is filled first because showModal returns only after it has been closed.
    w.showModal();
}

} // namespace compensation
