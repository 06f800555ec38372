// The input window as the program's main window: activation, the status
// line on the bare window area, the quit question with the unload of every
// window, and the enlarged view.
#include "analysis/Verdienst.h"

#include "analysis/Analysewerte.h"
#include "analysis/Calculator.h"
#include "analysis/Hintergrund.h"
#include "analysis/Rahmenfenster.h"
#include "platform/Dialoge.h"
#include "platform/Errors.h"
#include "platform/EventLoop.h"
#include "platform/Zoom.h"
#include "rules/Hilfsroutinen.h"
#include "storage/Einstellungsdatei.h"

#include <QCoreApplication>

namespace analysis {

using namespace platform;
namespace ini = storage::ini;

namespace {

// The windows of higher folders the input window closes with itself, named
// because their headers are out of its reach.
constexpr const char* Mitentladen[] = {"Lohn", "ErgebnisForm", "cafe"};

double zoomfaktor(int stufe) {
    return (stufe + 5) / 4.0;
}

} // namespace

// Every activation (also after each message box and on the way back from
// another window) keeps the field the user is in or clicked: without a
// window manager the activation after a dialog is the user's own click.
void Verdienst::Form_Activate() {
    const auto& x = xvkEinstellungen();
    if (x.VordergrundAn == 1 || x.HintergrundAn == 1) setTopmost(true);
}

// The first showing of the window, or of a case loaded while it was hidden,
// moves the focus to the start.
void Verdienst::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    if (startfokusOffen_) guardHandler([&] { startfokusSetzen(); });
}

// On a shown window at once, active or not.
void Verdienst::startfokusVormerken() {
    startfokusOffen_ = true;
    if (isVisible()) startfokusSetzen();
}

// The focus passes these controls in turn (their focus handlers run) and
// ends on the month.
void Verdienst::startfokusSetzen() {
    startfokusOffen_ = false;
    Combo4.setFocus();
    if (falleingaben().FallStKlasse < 5 && Combo2.enabled()) Combo2.setFocus();
    if (ZusKVCmb.visible()) ZusKVCmb.setFocus();
    StatusCash.setFocus();
    MonatCombo.setFocus();
}

void Verdienst::Form_MouseMove() {
    lblStatus.setCaption(QString());
    Label6.setForeColor(SysButtonText);
}

void Verdienst::Form_QueryUnload(int& cancel, int unloadMode) {
    if (unloadMode != UnloadFormControlMenu) return;
    if (!beendenBestaetigt()) cancel = 1;
}

bool Verdienst::beendenBestaetigt() {
    return ProgrammBeendenBestaetigt();
}

void Verdienst::Form_Unload() {
    // In this order: the background, the net-pay, results and module windows,
    // the calculator.
    windows().unload<Hintergrund>();
    for (const char* name : Mitentladen)
        windows().unloadNamed(QString::fromLatin1(name));
    windows().unload<Calculator>();
    // The settings are not written here; the last window gone ends the program.
    const auto& u = startumgebung();
    if (u.Programmende)
        u.Programmende();
    else
        QCoreApplication::exit(0);
}

void Verdienst::mnuende_Click() {
    Command1_Click(0);
}

void Verdienst::mnuFenster_Click() {
    auto& pw = programmwerte();
    mnuFenster.setChecked(!mnuFenster.isChecked());
    pw.Fenstergross = mnuFenster.isChecked() ? -1 : 0;
    storage::Einstellungsdatei().schreibenZahl(ini::Fenstergross, pw.Fenstergross);
    Fenstervergroessern();
}

void Verdienst::mnuvergr_Click(int index) {
    auto& pw = programmwerte();
    for (int i = 0; i < 3; ++i)
        mnuvergr[i].setChecked(i == index);
    pw.Zoomstufe = std::int16_t(index);
    storage::Einstellungsdatei().schreibenZahl(ini::Mass, index);
    Fenstervergroessern();
}

void Verdienst::Fenstervergroessern() {
    auto& pw = programmwerte();
    if (!ActiveResize1) ActiveResize1 = std::make_unique<ResizeScaler>(*this);
    if (!mnuFenster.isChecked()) {
        ActiveResize1->setEnabled(true);
        setHeight(Normalhoehe);
        setWidth(Normalbreite);
        doEvents();
        ActiveResize1->setEnabled(false);
        rules::FormZentrieren(*this);
        return;
    }
    // Lower the step while the window would be taller than the screen.
    const int bildschirm = bildschirmHoeheTwips();
    while (zoomfaktor(pw.Zoomstufe) * Normalhoehe > bildschirm) {
        MsgBox(QStringLiteral("Die Höhe des Fensters würde die Displayhöhe überschreiten, daher ist die "
                              "Vergrößerung nicht sinnvoll und wird nicht ausgeführt! Bitte andere Zoomstufe "
                              "auswählen!"),
               vbOKOnly);
        if (pw.Zoomstufe == 0) {
            // Not even the smallest step fits: the window stays at its normal size.
            mnuFenster.setChecked(false);
            pw.Fenstergross = 0;
            storage::Einstellungsdatei().schreibenZahl(ini::Fenstergross, 0);
            Fenstervergroessern();
            return;
        }
        --pw.Zoomstufe;
        if (pw.Zoomstufe > 0 && zoomfaktor(pw.Zoomstufe) * Normalhoehe > bildschirm) --pw.Zoomstufe;
        for (int i = 0; i < 3; ++i)
            mnuvergr[i].setChecked(i == pw.Zoomstufe);
        storage::Einstellungsdatei().schreibenZahl(ini::Mass, pw.Zoomstufe);
    }
    const double f = zoomfaktor(pw.Zoomstufe);
    ActiveResize1->setEnabled(true);
    setHeight(Normalhoehe);
    setWidth(Normalbreite);
    // The inner area grows by the factor, the border stays.
    setWidth(int(f * scaleWidth() + (width() - scaleWidth())));
    setHeight(int(f * scaleHeight() + (height() - scaleHeight())));
    ActiveResize1->setEnabled(false);
    doEvents();
    rules::FormZentrieren(*this);
}

} // namespace analysis
