// The VWL cost window: construction, load, the view toggle and its commands.
#include "scenarios/VWLKost.h"

#include "analysis/Analysewerte.h"
#include "analysis/Calculator.h"
#include "analysis/Form7.h"
#include "analysis/Rahmenfenster.h"
#include "analysis/Verdienst.h"
#include "platform/Errors.h"
#include "platform/EventLoop.h"
#include "platform/Numbers.h"
#include "platform/Zoom.h"
#include "rules/Betragstexte.h"
#include "rules/Grundwerte.h"
#include "rules/Hilfsroutinen.h"
#include "rules/Rechenjahr.h"
#include "scenarios/ErgebnisForm.h"
#include "scenarios/Fallkopf.h"
#include "scenarios/Szenarioergebnisse.h"

#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace scenarios {

using namespace platform;
using rules::BetragFormat;

namespace {
// Colour values here carry red in the lowest byte, so 0xC0FFFF reads as blue C0, green FF, red FF.
// The bare literals further down follow the same order: 0x0000C0 is a red and 0x008000 a green.
constexpr OleColor Hellgelb = 0xC0FFFF; // RGB 255, 255, 192
constexpr OleColor Hellcyan = 0xFFFFC0; // RGB 192, 255, 255
constexpr int Normalbreite = 7620;
constexpr int Normalhoehe = 9615;

// The position in this table is the row number used everywhere in the window: row i takes its
// caption from here and its amounts from entry i of the text arrays. Reordering it means changing
// the mapping in formLoad and the captions set in Command1_Click too.
const char* const ANZeilen[16] = {
    "Bruttoentgelt:",         "AG-VWL-Zuschuss:",     "Gesamtbrutto:",       "steuerpfl. Brutto:",
    "SV-pflichtiges Brutto:", "Lohnsteuer:",          "AN-Pauschalsteuern:", "Solidaritätszuschlag:",
    "Kirchensteuer:",         "Krankenversicherung:", "Rentenversicherung:", "Arbeitslosenversicherung:",
    "Pflegeversicherung:",    "Nettoentgelt:",        "Überweisung VWL:",    "Nettoauszahlung:"};

// Gives null while the results window is not loaded, so callers have to test the pointer before
// they use it.
ErgebnisForm* ergebnisfenster() {
    return windows().isLoaded<ErgebnisForm>() ? &form<ErgebnisForm>() : nullptr;
}
} // namespace

// The caption set here is provisional; formLoad replaces it with one that carries the program
// title and the file title.
VWLKost::VWLKost(QWidget* parent) : Form(parent) {
    setCaption(QStringLiteral(" - Kosten der VWL "));
    setBorderStyle(1);
    aufbauen();
    move(left(), top(), Normalbreite, Normalhoehe);
}

VWLKost::~VWLKost() = default;

// Places the controls at their unscaled design positions and wires the events. Amounts and header
// texts come later from formLoad, and ladenGroesse does the scaling.
void VWLKost::aufbauen() {
    KundenName.move(120, 90, 7300, 270);
    KundenName.setFontBold(true);
    KundenName.setFontSize(9.75);
    StKlasse.move(120, 420, 1900, 240);
    GKVsatz.move(2100, 420, 3000, 240);
    MonatStaff.move(5160, 420, 2280, 240);
    Kirchsatz.move(120, 690, 1900, 240);
    Bundland.move(2100, 690, 3000, 240);
    StFrLbl.move(120, 960, 3600, 240);
    StFreibetrVV.move(3780, 960, 3600, 240);
    // Both labels stay hidden until ladenKopf finds a positive amount for them.
    StFrLbl.setVisible(false);
    StFreibetrVV.setVisible(false);
    const char* alt[3] = {"es besteht bereits:", "AltBAV", "Beitrag:"};
    const int altLeft[3] = {120, 1680, 4440};
    const int altBreite[3] = {1500, 2700, 3000};
    for (int i = 0; i < 3; ++i) {
        Label& l = AltLbl.add(i, Parent(this), QString::fromUtf8(alt[i]));
        l.move(altLeft[i], 1230, altBreite[i], 240);
        l.setVisible(false);
    }
    SichtText.move(120, 1680, 2400, 270);
    SichtText.setFontBold(true);
    SichtText.setFontSize(9.75);
    SichtText.setForeColor(0x008000);
    KopfLbl.move(2640, 1560, 1860, 480);
    KopfLbl.setWordWrap(true);
    Label6a.move(4620, 1560, 1860, 240);
    Label23.move(4620, 1800, 1860, 240);
    for (Label* l : {&KopfLbl, &Label6a, &Label23}) {
        l->setAlignment(AlignCenter);
        l->setFontBold(true);
    }
    // Rows are 255 apart and 240 high. Row 15 starts at 2100 + 15 * 255 = 5925 and ends at 6165,
    // which leaves room for the difference line at 6300.
    for (int i = 0; i < 16; ++i) {
        const int top = 2100 + i * 255;
        Label1.add(i, Parent(this), QString::fromUtf8(ANZeilen[i])).move(120, top, 2460, 240);
        for (auto* spalte : {&Label2, &Label3}) {
            // The row number is only a placeholder caption; formLoad overwrites it in all 16 rows
            // of both columns.
            Label& z = spalte->add(i, Parent(this), QString::number(i));
            z.move(spalte == &Label2 ? 2640 : 4620, top, 1860, 240);
            z.setAlignment(AlignRight);
            z.setBorderStyle(1);
            // Rows 1 and 14 stand out because they hold the VWL grant and the VWL transfer. Row 14
            // means something else in the employer's view, so the toggle recolours that row and
            // leaves row 1 alone.
            z.setBackColor(i == 1 || i == 14 ? Hellcyan : Hellgelb);
            if (i == 15) z.setFontBold(true);
        }
    }
    LabelVerz.move(120, 6300, 2460, 240);
    LabelVerz.setFontBold(true);
    NettVerzi.move(4620, 6300, 1860, 240);
    NettVerzi.setAlignment(AlignRight);
    NettVerzi.setBorderStyle(1);
    NettVerzi.setFontBold(true);
    NettVerzi.setBackColor(0xC0E0FF);
    Label4.move(120, 6630, 7380, 240);
    Label4.setForeColor(0x0000C0);
    Label5.move(120, 6960, 7380, 900);
    Label5.setWordWrap(true);

    const char* knoepfe[3] = {"&Schließen", "&Drucken", "&AG-Sicht"};
    for (int i = 0; i < 3; ++i)
        Command1.add(i, Parent(this), QString::fromUtf8(knoepfe[i])).move(120 + i * 1380, 7980, 1300, 420);
    // The tag names the direction of the next click: "1" leads to the employer's view, "0" back to
    // the employee's. It starts at "1" because formLoad fills the columns with the employee's
    // texts.
    Command1[2].setTag(QStringLiteral("1"));
    Rech.move(4260, 7980, 450, 420);
    Rech.setPicture(analysis::Rechnerknopfbild());
    Command1[0].setHint(QStringLiteral("Schließt dieses Fenster"));
    Command1[1].setHint(QStringLiteral("Diese Übersicht drucken"));
    Command1[2].setHint(QStringLiteral("Umschalten zwischen AG- und AN-Sicht"));
    lblStatus.move(0, 8985, Normalbreite, 300);
    lblStatus.setAlignment(Panel3D::LeftMiddle);
    lblStatus.setTag(
        QStringLiteral("DBTTip:Bitte auch diese Hinweise beachten, die bei Bewegung der Maus über "
                       "einzelnen Bereichen erscheinen!"));
    setStatusPanel(&lblStatus);

    QMenu* drucker = menuBar()->addMenu(QStringLiteral("Drucker"));
    mnuDruckerw.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    drucker->addAction(&mnuDruckerw);

    onActivate = [this] { Form_Activate(); };
    onUnload = [this](int& cancel) { Form_Unload(cancel); };
    onMouseMove = [this](int, int, float, float) { showStatus(QString()); };
    Label5.onMouseMove = [this](int, int, float, float) { showStatus(QString()); };
    Command1.onClick = [this](int i) { Command1_Click(i); };
    Rech.onClick = [this] { Rech_Click(); };
    platform::connectMenuCommand(mnuDruckerw, this, [this] { mnuDruckerw_Click(); });
}

// Prepares the texts of both views once, so that the toggle only swaps captions. The order
// matters: the row texts feed the differences, the differences feed the sentence in Label5, and
// the window is scaled before it is positioned.
void VWLKost::formLoad() {
    const auto& r = szenarioergebnisse();
    auto& pw = analysis::programmwerte();
    ErgebnisForm* ergebnis = ergebnisfenster();
    // 1 to 3
    if (windows().isLoaded<analysis::Verdienst>()) setWindowIcon(form<analysis::Verdienst>().windowIcon());
    setCaption(pw.Programmtitel + QStringLiteral(" - Kosten der VWL ") + pw.Titeldatei);
    // 4, 5
    for (int i = 0; i < 16; ++i) {
        const std::size_t k = std::size_t(i);
        // TexteBisher has four entries after index 1 that this window leaves out, so later rows
        // read four places further on: row 5 takes entry 9 and row 15 entry 19. TexteOhneVWL has
        // no such gap and is read by row number.
        ANTexteMit[k] = i < 2 ? r.TexteBisher[k] : r.TexteBisher[k + 4];
        ANTexteOhne[k] = r.TexteOhneVWL[k];
        // The employer's view shares the gross rows 0 to 4 with the employee's, and shows zero in
        // the tax rows 5 to 8, which are the employee's deductions.
        if (i <= 4) {
            AGTexteMit[k] = ANTexteMit[k];
            AGTexteOhne[k] = ANTexteOhne[k];
        } else if (i <= 8) {
            AGTexteMit[k] = AGTexteOhne[k] = BetragFormat(Currency{});
        } else {
            // From row 9 on, the employer's figures come from the Betraege arrays, while the Texte
            // arrays hold the employee's figures at the same indices. Entry 19 is thus the net
            // payout as text but the personnel cost as an amount; the two are not interchangeable.
            AGTexteMit[k] = BetragFormat(r.BetraegeBisher[k + 4]);
            AGTexteOhne[k] = BetragFormat(r.BetraegeOhneVWL[k]);
        }
        Label2[i].setCaption(ANTexteMit[k]);
        Label3[i].setCaption(ANTexteOhne[k]);
    }
    // 6, 7
    const Currency kosten = r.BetraegeBisher[19] - r.BetraegeOhneVWL[15];
    KostenDiffText = (kosten > Currency{} ? QStringLiteral("+") : QString()) + BetragFormat(kosten);
    // The payout difference is read back from the displayed texts. If a text cannot be read, the
    // assignment is skipped and AuszahlungDiff keeps its previous value. A negative result means
    // that the employee receives less with VWL.
    skipOnError([&] {
        AuszahlungDiff = CCur(rules::BetragLesen(ANTexteMit[15])) - CCur(rules::BetragLesen(ANTexteOhne[15]));
    });
    AuszahlungDiffText = BetragFormat(AuszahlungDiff);
    NettVerzi.setCaption(AuszahlungDiffText);
    // 8
    Label5.setCaption(ANSatz());
    // 9 to 16
    ladenKopf();
    // 17 to 19; the window opens where it was last closed, else over the results.
    ladenGroesse();
    doEvents();
    // The value -1000 in both coordinates means that no position has been stored. One differing
    // coordinate is enough for the stored position to be used.
    if (pw.VWLKostTop != -1000 || pw.VWLKostLeft != -1000)
        moveOnScreen(pw.VWLKostLeft, pw.VWLKostTop);
    else if (ergebnis)
        rules::FormUeberFormZentrieren(*this, *ergebnis);
    else
        rules::FormZentrieren(*this);
}

// Fills the header from the case inputs. Optional lines are only ever switched on here, so it
// relies on aufbauen having hidden them.
void VWLKost::ladenKopf() {
    const auto& f = analysis::falleingaben();
    Bundland.setCaption(Bundeslandname(Bundland.caption()));
    StKlasse.setCaption(Steuerklassentext());
    const QString satz = QStringLiteral("GKV-Beitragssatz: ") + formatFixed(double(f.FallKVSatz), 1, false);
    // The occupational status is tested before the private insurance flag and overrides it: status
    // 2 with Falljahr 109 gives "nicht SV-pflichtig" whatever FallPrivatKV says. Among statutory
    // cases, Falljahr 114 still shows the fixed 0,9 supplement, while 115 shows the supplement
    // entered for the case.
    if (f.Berufsstatus >= 2 && f.Falljahr >= 110)
        GKVsatz.setCaption(QStringLiteral("priv. KV (GS): ") + BetragFormat(f.FallPKPVBeitrag));
    else if (f.Berufsstatus >= 2)
        GKVsatz.setCaption(QStringLiteral("nicht SV-pflichtig"));
    else if (f.FallPrivatKV != 0 && f.Falljahr >= 110)
        GKVsatz.setCaption(QStringLiteral("priv. KV (GS): ") + BetragFormat(f.FallPKPVBeitrag));
    else if (f.FallPrivatKV != 0)
        GKVsatz.setCaption(QStringLiteral("priv. KV"));
    else if (f.Falljahr >= 115)
        GKVsatz.setCaption(satz + QStringLiteral("%+") + str(f.FallKVZusatz) + QStringLiteral("%"));
    else
        GKVsatz.setCaption(satz + QStringLiteral("%+0,9%"));
    Kirchsatz.setCaption(f.Kirchensteuerpflicht == 1
                             ? QStringLiteral("Kirchensteuersatz: ") +
                                   formatFixed(double(f.KiStSatz), 0, false) + QStringLiteral("%")
                             : QStringLiteral("nicht kirchensteuerpfl."));
    if (f.SteuerfreieBezuege > Currency{}) {
        StFrLbl.setCaption(QStringLiteral("steuerfr. Bezüge: ") + BetragFormat(f.SteuerfreieBezuege));
        StFrLbl.setVisible(true);
    }
    if (f.MonatsFreibetrag > Currency{}) {
        StFreibetrVV.setCaption(QStringLiteral("Steuerfreibetrag:  ") + BetragFormat(f.MonatsFreibetrag));
        StFreibetrVV.setVisible(true);
    }
    MonatStaff.setCaption(Monatstext());
    analysis::Verdienst* v =
        windows().isLoaded<analysis::Verdienst>() ? &form<analysis::Verdienst>() : nullptr;
    // Customer line and name of the existing BAV come from the controls of the Verdienst window.
    // When it is not loaded, the labels keep the captions they have.
    if (v) KundenName.setCaption(Kundenzeile(*v));
    if (f.AltBAVArt > -1) {
        for (int i = 0; i < 3; ++i)
            AltLbl[i].setVisible(true);
        if (v) AltLbl[1].setCaption(v->Combo3.text());
        AltLbl[2].setCaption(AltBAVBetragstext());
    }
}

// The window goes back to its design size first, because the enlargement is worked out from
// Normalhoehe. The status panel is placed last, as its position and width depend on the client
// area that results from the scaling.
void VWLKost::ladenGroesse() {
    move(left(), top(), Normalbreite, Normalhoehe);
    Zoomschritt = Vergroessern(*this, ActiveResize1, Normalhoehe);
    lblStatus.move(0, scaleHeight() - lblStatus.height(), scaleWidth(), lblStatus.height());
}

// The employee's share is the total less the employer's grant: 40 in total with a grant of 10
// gives 30. AuszahlungDiff has to be set before the call, since the second half of the sentence
// depends on it.
QString VWLKost::ANSatz() const {
    const auto& m = analysis::modulwerte();
    return QStringLiteral("Um den AN-Anteil von ") + BetragFormat(m.VWLGesamt - m.VWLAGZuschuss) +
           QStringLiteral(" als vermögenswirksame Leistung (zuzüglich ") + BetragFormat(m.VWLAGZuschuss) +
           QStringLiteral(" als AG-Zuschuss) einzahlen zu können, ") + aufbringenSatz();
}

// What the VWL cost the employee out of his payout, as an amount without its
// sign; an employer's part large enough raises the payout instead.
QString VWLKost::aufbringenSatz() const {
    // A difference of exactly zero takes the other branch and reads as a contribution of zero.
    if (AuszahlungDiff > Currency{})
        return QStringLiteral("muss der Arbeitnehmer nichts aufbringen, seine Auszahlung steigt um ") +
               BetragFormat(AuszahlungDiff) + QStringLiteral(".");
    return QStringLiteral("muss der Arbeitnehmer ") + BetragFormat(-AuszahlungDiff) +
           QStringLiteral(" aufbringen.");
}

// Uses KostenDiffText as it stands, including its plus sign, so formLoad must have run before.
QString VWLKost::AGSatz() const {
    const auto& m = analysis::modulwerte();
    QString t = QStringLiteral("Wenn der Arbeitnehmer ") + BetragFormat(m.VWLGesamt - m.VWLAGZuschuss) +
                QStringLiteral(" als vermögenswirksame Leistung zahlt, und der Arbeitgeber noch ") +
                BetragFormat(m.VWLAGZuschuss) +
                QStringLiteral(" zuschießt, bewirkt dies eine Erhöhung der Personalkosten um ") +
                KostenDiffText + QStringLiteral(". ");
    // The part of the grant that reaches the employee is the total paid in less what his payout
    // drops. With a total of 40, a grant of 10 and a payout lower by 33, it is 40 + (-33) = 7.
    // Without a grant the sentence is left out.
    if (m.VWLAGZuschuss > Currency{})
        t += QStringLiteral("Der AG-Zuschuss in Höhe von ") + BetragFormat(m.VWLAGZuschuss) +
             QStringLiteral(" wirkt sich beim AN nur in Höhe von ") +
             BetragFormat(m.VWLGesamt + AuszahlungDiff) + QStringLiteral("  aus.");
    return t;
}

void VWLKost::Command1_Click(int index) {
    switch (index) {
    case 0:
        // The results window is brought up before this one unloads. The unload then runs
        // Form_Unload, which stores the position.
        hideForm();
        if (ErgebnisForm* e = ergebnisfenster()) e->showForm();
        unload(UnloadFromCode);
        break;
    case 1:
        KostDrucken();
        break;
    case 2: {
        // The tag is both state and switch: it is read here and reversed below, and a value other
        // than "0" or "1" leaves the window unchanged.
        const bool zumAG = Command1[2].tag() == QStringLiteral("1");
        if (!zumAG && Command1[2].tag() != QStringLiteral("0")) return;
        NettVerzi.setCaption(zumAG ? KostenDiffText : AuszahlungDiffText);
        Label2[14].setBackColor(zumAG ? Hellgelb : Hellcyan);
        Label3[14].setBackColor(zumAG ? Hellgelb : Hellcyan);
        for (int i = 0; i < 16; ++i) {
            Label2[i].setCaption(zumAG ? AGTexteMit[std::size_t(i)] : ANTexteMit[std::size_t(i)]);
            Label3[i].setCaption(zumAG ? AGTexteOhne[std::size_t(i)] : ANTexteOhne[std::size_t(i)]);
        }
        // The button names the view that the next click leads to, while SichtText names the one
        // now on display, so the two captions are always opposite.
        Command1[2].setCaption(zumAG ? QStringLiteral("AN-Sicht") : QStringLiteral("AG-Sicht"));
        Command1[2].setTag(zumAG ? QStringLiteral("0") : QStringLiteral("1"));
        SichtText.setCaption(zumAG ? QStringLiteral("AG-Sicht") : QStringLiteral("AN-Sicht"));
        SichtText.setForeColor(zumAG ? 0x0000C0 : 0x008000);
        // Only rows 13 to 15 mean something different to the employer; the captions of rows 0 to
        // 12 serve both views.
        Label1[13].setCaption(zumAG ? QStringLiteral("Pauschalsteuer-AG:") : QStringLiteral("Nettoentgelt:"));
        Label1[14].setCaption(zumAG ? QStringLiteral("AG-Zuschuss best. BAV:")
                                    : QStringLiteral("Überweisung VWL:"));
        Label1[15].setCaption(zumAG ? QStringLiteral("Personalkosten:") : QStringLiteral("Nettoauszahlung:"));
        Label5.setCaption(zumAG ? AGSatz() : ANSatz());
        break;
    }
    default:
        break;
    }
}

void VWLKost::Rech_Click() {
    analysis::CalculatorZeigen();
}

void VWLKost::mnuDruckerw_Click() {
    // The same number 4 goes into the shared frame values and into the call, and the two have to
    // agree.
    analysis::rahmenwerte().AufrufFenster = 4;
    analysis::Form7Zeigen(4, this);
}

void VWLKost::Form_Activate() {
    doEvents();
    // An error while keeping the window on top is skipped so that it cannot disturb the
    // activation.
    skipOnError([&] { analysis::obenHalten(*this); });
}

// Runs on every way of closing, not just the button. The position is stored first, so it is kept
// even when the early return below is taken. The cancel argument is ignored; closing is never
// refused here.
void VWLKost::Form_Unload(int&) {
    auto& pw = analysis::programmwerte();
    pw.VWLKostTop = top();
    pw.VWLKostLeft = left();
    hideForm();
    if (ErgebnisForm* e = ergebnisfenster()) {
        // Not while the results window itself is closing.
        if (ergebniswerte().ErgebnisOffen == 0) return;
        e->setFormWindowState(0);
        e->showForm();
    }
}

} // namespace scenarios
