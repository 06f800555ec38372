// The results window's commands: back, quit, print, the employer view, the
// VWL costs, copies, the chart choice and style, the picture format, saving,
// the printer choice, the calculator, the birth date, status texts and the
// closing of the window; the registration with the scenario run.
#include "scenarios/ErgebnisForm.h"

#include "analysis/Analysewerte.h"
#include "analysis/Calculator.h"
#include "analysis/Dateibefehle.h"
#include "analysis/Form7.h"
#include "analysis/Hintergrund.h"
#include "analysis/Rahmenfenster.h"
#include "analysis/Verdienst.h"
#include "engine/Lohnwerte.h"
#include "netpay_window/LohnSteuerung.h"
#include "platform/Dialoge.h"
#include "platform/Errors.h"
#include "platform/EventLoop.h"
#include "platform/Programmzustand.h"
#include "rules/Betragstexte.h"
#include "rules/Grundwerte.h"
#include "scenarios/Szenarioergebnisse.h"
#include "scenarios/VWLKost.h"
#include "scenarios/cafe.h"
#include "storage/Einstellungsdatei.h"

namespace scenarios {

using namespace platform;

namespace {

// Writes a single value at once, so a choice is kept even if the program later ends without the
// normal closing.
void einstellungSchreiben(const storage::Schluessel& s, int wert) {
    storage::Einstellungsdatei().schreibenZahl(s, wert);
}

} // namespace

void ErgebnisForm::Form_Activate() {
    // Failing to raise the window is not worth an error message, so it is skipped.
    skipOnError([&] { analysis::obenHalten(*this); });
}

void ErgebnisForm::Form_QueryUnload(int& cancel, int unloadMode) {
    // Only the window's own close command asks. Unloading from code passes through, since the quit
    // button has already asked by then.
    if (unloadMode != UnloadFormControlMenu) return;
    if (analysis::ProgrammBeendenBestaetigt())
        programmEnde_ = true;
    else
        cancel = 1;
}

// Clears up in a fixed order: the VWL window, the net-pay window, the stored position, and only
// then, if the program is to end, the remaining windows.
void ErgebnisForm::Form_Unload(int& cancel) {
    // The input window's unload closes this window too: the unload already
    // under way finishes it.
    if (entlaedt_) {
        cancel = 1;
        return;
    }
    // Has to be set before the input window is unloaded below, because that unload comes back here
    // and must find the flag.
    entlaedt_ = true;
    auto& pw = analysis::programmwerte();
    ergebniswerte().ErgebnisOffen = 0;
    skipOnError([] { windows().unload<VWLKost>(); });
    engine::lohneingaben().ProfilGeaendert = 0;
    // The next scenario run loads the net-pay window afresh.
    skipOnError([] { netpay_window::lohnEntladen(); });
    // The position is stored ahead of the branch, so it is kept both when going back and when
    // quitting.
    pw.ErgebnisTop = top();
    pw.ErgebnisLeft = left();
    if (!programmEnde_) return;
    // The end of the program: the input window closes the module, background
    // and calculator windows and ends the program.
    if (windows().isLoaded<analysis::Verdienst>()) {
        windows().unload<analysis::Verdienst>();
        return;
    }
    // Reached only without an input window, which would otherwise do this work; the windows are
    // then closed here by name.
    for (const char* name : {"cafe", "Hintergrund", "Calculator"})
        windows().unloadNamed(QString::fromLatin1(name));
}

// The index follows the order in which aufbauenUnten adds the buttons.
void ErgebnisForm::Command1_Click(int index) {
    switch (index) {
    case 0: {
        // Each step on its own: the way back works whatever fails.
        skipOnError([] {
            if (windows().isLoaded<VWLKost>()) form<VWLKost>().hideForm();
        });
        skipOnError([] { windows().unload<VWLKost>(); });
        // The input step is shown at this window's place before this one goes, so the screen is
        // not left empty. It takes over the position but keeps its own size.
        skipOnError([&] {
            cafe& c = form<cafe>();
            c.move(left(), top(), c.width(), c.height());
            c.showForm();
        });
        skipOnError([&] { unload(UnloadFromCode); });
        break;
    }
    case 1:
        if (analysis::ProgrammBeendenBestaetigt()) {
            // Set before the unload, which reads it. Without it only this window would close and
            // the program would run on.
            programmEnde_ = true;
            unload(UnloadFromCode);
        }
        break;
    case 2: {
        const auto& g = rules::grundwerte();
        // Year codes count from 1900, so 115 with month 12 is the December 2015 named in the
        // message. In any other month the question is not evaluated and printing starts at once.
        if (g.Rechenjahr == 115 && g.Rechenmonat == 12 &&
            MsgBox(QStringLiteral(
                       "Im Monat Dezember 2015 erfolgt gemäß gesetzlicher Vorgaben eine kumulierte "
                       "Berücksichtigung der im Laufe des Jahres beschlossenen rückwirkenden "
                       "Anhebung des steuerlichen Grundfreibetrages, des Kinderfreibetrages und des "
                       "Entlastungsbetrages für Alleinerziehende (Korrekturberechnung der Monate 1 bis "
                       "11). Daher ist eine Lohnabrechnung aus dem Dezember 2015 nicht für in die "
                       "Zukunft gerichtete Aussagen geeignet. Ausdruck und Verwendung im Rahmen einer "
                       "Beratung wird nicht empfohlen! Soll trotzdem gedruckt werden?"),
                   vbYesNo + vbInformation, QStringLiteral("Achtung!")) == vbNo)
            return;
        XVKDrucken();
        break;
    }
    case 3:
        ansichtUmschalten();
        break;
    case 4:
        doEvents();
        // Hidden, not unloaded: Form_Unload would close the VWL window as well and drop the
        // net-pay window.
        hideForm();
        form<VWLKost>().showForm();
        break;
    case 5:
        TabKopBAV();
        break;
    case 6:
        grafikKopieren();
        break;
    default:
        break;
    }
}

// Rows 0 to 8 are the same in both views; rows 9 to 19, the effect line and some captions change.
// AGSichtTexte has to be filled before the first switch, as its texts are shown unchecked.
void ErgebnisForm::ansichtUmschalten() {
    auto& w = ergebniswerte();
    ControlArray<Label>* spalten[4] = {&Label2, &Label3, &Label4, &Label5};
    const QString tag = Command1[3].tag();
    if (tag == QStringLiteral("1")) {
        Command2.setEnabled(false);
        // The employee texts exist only in the labels, so they are saved before the next loop
        // overwrites them. The way back reads them from here.
        for (int i = 9; i <= 19; ++i)
            for (int s = 0; s < 4; ++s)
                w.ANSichtTexte[std::size_t(s)][std::size_t(i)] = (*spalten[s])[i].caption();
        w.NettoWirkungText = NettVerzi.caption();
        for (int i = 9; i <= 19; ++i)
            for (int s = 0; s < 4; ++s)
                (*spalten[s])[i].setCaption(w.AGSichtTexte[std::size_t(s)][std::size_t(i)]);
        // The same cell now shows the difference in personnel costs, which is why its net text was
        // saved above.
        NettVerzi.setCaption(rules::BetragFormat(szenarioergebnisse().PersonalkostenDiff));
        Command1[3].setCaption(QStringLiteral("AN-&Sicht"));
        Command1[3].setTag(QStringLiteral("0"));
        SichtText.setCaption(QStringLiteral("AG-Sicht"));
        SichtText.setForeColor(0x0000C0);
        Label1[17].setCaption(QStringLiteral("Pauschalsteuer-AG:"));
        Label1[18].setCaption(QStringLiteral("AG-Zuschuss best. BAV:"));
        LabelVerz.setCaption(QStringLiteral("Personalkostenauswirkung:"));
        Label1[19].setCaption(QStringLiteral("Personalkosten:"));
    } else if (tag == QStringLiteral("0")) {
        // Ausgleich can be started from the employee view only; the other branch turns it off.
        Command2.setEnabled(true);
        for (int i = 9; i <= 19; ++i)
            for (int s = 0; s < 4; ++s)
                (*spalten[s])[i].setCaption(w.ANSichtTexte[std::size_t(s)][std::size_t(i)]);
        NettVerzi.setCaption(w.NettoWirkungText);
        Command1[3].setCaption(QStringLiteral("AG-&Sicht"));
        Command1[3].setTag(QStringLiteral("1"));
        SichtText.setCaption(QStringLiteral("AN-Sicht"));
        SichtText.setForeColor(0x008000);
        Label1[17].setCaption(QStringLiteral("Nettoentgelt:"));
        Label1[18].setCaption(QStringLiteral("Überweisung VWL:"));
        LabelVerz.setCaption(QStringLiteral("Nettoauswirkung:"));
        Label1[19].setCaption(QStringLiteral("Nettoauszahlung:"));
    }
}

void ErgebnisForm::Command2_Click() {
    // The step is reached through a registered callback, the same way ErgebnisAnbinden offers this
    // window to the scenario run.
    aufrufen(szenarioanbindung().Ausgleich, "Szenarioanbindung.Ausgleich");
}

void ErgebnisForm::SSOption1_Click(int index) {
    auto& w = ergebniswerte();
    GrafikBalkenstil = 0;
    const int oben = RMChartX1.top(), breite = RMChartX1.width(), hoehe = RMChartX1.height();
    // The box moves and scales with the window, so its present left edge replaces the value set at
    // construction.
    GrafikLinks = RMChartX1.left();
    // Stored before drawing. The handlers for the fill pattern and the style look here to find out
    // which chart to redraw.
    w.ErgebnisGrafikWahl = std::int16_t(index);
    if (index == 1 || index == 2) {
        RMChartX1.move(GrafikLinks, oben, breite, hoehe);
        if (index == 1)
            GrafikRWzeigen();
        else
            GrafikRW2zeigen();
        // Shown only after drawing, so the previous chart does not appear for a moment.
        RMChartX1.setVisible(true);
        kopfzeilenAnzeigen(true);
    } else if (index == 0) {
        RMChartX1.setVisible(false);
        kopfzeilenAnzeigen(false);
    }
    einstellungSchreiben(storage::ini::Grafik, w.ErgebnisGrafikWahl);
}

void ErgebnisForm::FuellerGF_Click() {
    auto& w = ergebniswerte();
    // Only a value of 1 counts as checked. With no chart chosen the setting is merely stored and
    // the function leaves before the box would be made visible.
    w.Fuellmuster = std::int16_t(FuellerGF.value() == 1 ? 1 : 0);
    if (w.ErgebnisGrafikWahl == 1)
        GrafikRWzeigen();
    else if (w.ErgebnisGrafikWahl == 2)
        GrafikRW2zeigen();
    else
        return;
    RMChartX1.setVisible(true);
}

void ErgebnisForm::RMChartX1_DblClick() {
    auto& w = ergebniswerte();
    // Steps through the styles 0 to 5 in a circle: 4 becomes 5, and 5 goes back to 0.
    w.ErgebnisGrafikStil = std::int16_t(w.ErgebnisGrafikStil == 5 ? 0 : w.ErgebnisGrafikStil + 1);
    einstellungSchreiben(storage::ini::Grafiktyp, w.ErgebnisGrafikStil);
    if (w.ErgebnisGrafikWahl == 1) GrafikRWzeigen();
    if (w.ErgebnisGrafikWahl == 2) GrafikRW2zeigen();
    RMChartX1.setVisible(true);
}

void ErgebnisForm::mnuBMP_Click(int index) {
    // Both checks are set explicitly, because a click on the checked entry would otherwise clear
    // it and leave neither format chosen.
    mnuBMP[0].setChecked(index == 0);
    mnuBMP[1].setChecked(index == 1);
    ergebniswerte().ErgebnisGrafikFormat = std::int16_t(index);
    einstellungSchreiben(storage::ini::Grafikformat, index);
}

void ErgebnisForm::mnuSpeich_Click() {
    analysis::BerechnungsfallSpeichernDialog(*this);
}

void ErgebnisForm::mnuDrW_Click() {
    analysis::rahmenwerte().AufrufFenster = 3;
    analysis::Form7Zeigen(3, this);
}

// Returns to the input step at the same place. programmEnde_ stays false, so Form_Unload stops
// after storing the position, and it also closes the VWL window.
void ErgebnisForm::mnuende_Click() {
    skipOnError([&] {
        cafe& c = form<cafe>();
        c.move(left(), top(), c.width(), c.height());
        c.showForm();
    });
    unload(UnloadFromCode);
}

void ErgebnisForm::Rech_Click() {
    analysis::CalculatorZeigen();
}

// Passes on each keystroke unchecked; the check waits until the field is left. The input window is
// updated only if loaded, since form<>() would otherwise load it.
void ErgebnisForm::Geburtsdatum_Change() {
    const QString text = Geburtsdatum.text();
    analysis::falleingaben().Geburtsdatumtext = text;
    if (windows().isLoaded<analysis::Verdienst>()) form<analysis::Verdienst>().Geburtsdatum.setText(text);
}

void ErgebnisForm::Geburtsdatum_LostFocus() {
    analysis::GeburtsdatumfeldVerlassen(Geburtsdatum);
}

void ErgebnisForm::Label3_MouseMove(int index) {
    QString t;
    switch (index) {
    case 2:
        t = QStringLiteral("ehemaliger Beitrag des AG zu VWL, jetzt als Beitrag zur BAV");
        break;
    case 3:
        t = QStringLiteral(
            "Zahlung des AN als Entgeltumwandlung ist nun möglich bei gleicher Nettoauszahlung");
        break;
    case 19:
        // The amounts are read from the cells at the moment of pointing, so the text matches what
        // the table shows.
        t = QStringLiteral("Gleiche Nettoauszahlung bei AG-VWL-Umwidmung von ") + Label3[2].caption() +
            QStringLiteral(" und AN-Entgeltumwandlung von ") + Label3[3].caption();
        break;
    case 20:
        t = Label3[20].caption() + QStringLiteral(" = ") + BeiVWLAG.caption() +
            QStringLiteral(" aus ehem. AG-Anteil an VWL sowie ") + BeiAGZusch.caption() +
            QStringLiteral(" als freiwilliger AG-Zuschuss");
        break;
    default:
        break;
    }
    // Rows without a text of their own pass an empty string, which clears the previous hint.
    showStatus(t);
}

// Only row 4, the contribution from the waiver, has a text in this column.
void ErgebnisForm::Label5_MouseMove(int index) {
    if (index != 4) {
        showStatus(QString());
        return;
    }
    // The employer view leaves the status line as it is.
    if (Command1[3].tag() != QStringLiteral("1")) return;
    const QString& netto = ergebniswerte().NettoWirkungText;
    // Only the start of the sentence depends on the gross conversion amount: with a nonzero amount
    // the payment is called a gross waiver. The net figure is the same in both.
    showStatus(analysis::modulwerte().UmwandlungBrutto != 0
                   ? QStringLiteral(
                         "Diese Bruttozahlung ist der Bruttoverzicht und bewirkt einen Nettoverzicht von ") +
                         netto
                   : QStringLiteral("Diese Bruttozahlung bewirkt einen Nettoverzicht von ") + netto);
}

void ErgebnisAnbinden() {
    szenarioanbindung().ErgebnisZeigen = [](int, int) {
        // A results window still open gives way to the new results.
        windows().unload<ErgebnisForm>();
        // The call is made for its effect: asking for the window loads it. The two arguments are
        // not needed.
        form<ErgebnisForm>();
    };
    analysis::hintergrundanbindung().ErgebnisForm = [] { return analysis::geladenesFenster<ErgebnisForm>(); };
}

} // namespace scenarios
