// The menu "&Berechnungen" of the net-pay window: the commands that search a
// gross, the wage-tax tables, the BAV comparisons and extrapolations, the VWL
// conversion, the statistics and the calculator.
#include "netpay_window/Lohn.h"
#include "netpay_window/Lohnstart.h"
#include "netpay_window/TabSchau.h"
#include "netpay_window/Vergleichslauf.h"
#include "platform/Desktop.h"
#include "platform/Programmzustand.h"
#include "platform/Windows.h"

#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <functional>

namespace netpay_window {

// Meant to run once for a window, since another call would add a second menu to the bar. The
// actions are members of the window, and adding them to a menu does not hand over their ownership.
void Lohn::berechnungsmenueAufbauen() {
    mnuTools = menuBar()->addMenu(QStringLiteral("&Berechnungen"));
    mnuukasse[0].setText(QStringLiteral("&Hochrechnung AN-fin.. U-Kasse"));
    mnuukasse[1].setText(QStringLiteral("Hochrechnung LA&Z-Konto"));
    mnuLebensAZ.setText(QStringLiteral("Vergleich LAZ-&Konto (brutto)"));
    mnuLAZnetto.setText(QStringLiteral("Vergleich LAZ-Konto (gesamt)"));
    mnuAnfSteu.setText(QStringLiteral("&Anfangssteuersatz"));
    mnuAnfSteu.setCheckable(true);

    // A command that arrives while another one runs is not taken (a search
    // or series yields to the event queue; the searches also lock the window).
    auto verbinden = [this](QAction& item, QKeySequence kuerzel, std::function<void()> befehl) {
        // An empty key sequence leaves the action's shortcut as it is.
        if (!kuerzel.isEmpty()) item.setShortcut(kuerzel);
        platform::connectMenuCommand(item, this, [this, befehl = std::move(befehl)] {
            if (sucheLaeuft()) return;
            // The count stays raised for as long as the command runs, including any time it spends
            // in the event queue.
            ++befehlLaeuft_;
            try {
                befehl();
            } catch (...) {
                // Lowered here as well, since an exception skips the decrement below and the count
                // would stay raised after the command has ended.
                --befehlLaeuft_;
                throw;
            }
            --befehlLaeuft_;
        });
    };
    struct Eintrag {
        QAction* item; // nullptr: a separator
        QKeySequence kuerzel;
        void (Lohn::*befehl)();
    };
    const auto ctrl = Qt::CTRL;
    const auto ctrlShift = Qt::CTRL | Qt::SHIFT;
    // The order of the entries is the order in the menu, and a null item draws a separator, so a
    // new command needs only a row in the right place.
    const Eintrag eintraege[] = {
        {&mnuDirekt, QKeySequence(ctrl | Qt::Key_D), &Lohn::mnuDirekt_Click},
        {&mnuVorweg, QKeySequence(ctrl | Qt::Key_F6), &Lohn::mnuVorweg_Click},
        {&mnuneteur, QKeySequence(ctrl | Qt::Key_E), &Lohn::mnuneteur_Click},
        {&mnupers, QKeySequence(ctrl | Qt::Key_J), &Lohn::mnupers_Click},
        {&mnu_einnett, QKeySequence(ctrl | Qt::Key_F5), &Lohn::mnu_einnett_Click},
        {&mnuAnfSteu, QKeySequence(ctrl | Qt::Key_F12), &Lohn::mnuAnfSteu_Click},
        {nullptr, {}, nullptr},
        {&mnuTabelle, QKeySequence(ctrl | Qt::Key_T), &Lohn::mnuTabelle_Click},
        {&mnuerhoh, QKeySequence(Qt::SHIFT | Qt::Key_F8), &Lohn::mnuerhoh_Click},
        {nullptr, {}, nullptr},
        {&mnuvornach, QKeySequence(ctrlShift | Qt::Key_F1), &Lohn::mnuvornach_Click},
        {&mnualterver, QKeySequence(ctrl | Qt::Key_F2), &Lohn::mnualterver_Click},
        {&mnugenion, QKeySequence(ctrlShift | Qt::Key_F2), &Lohn::mnugenion_Click},
    };
    for (const Eintrag& e : eintraege) {
        if (!e.item) {
            mnuTools->addSeparator();
            continue;
        }
        mnuTools->addAction(e.item);
        // The member pointer is copied into the closure because the table is local and gone by the
        // time a command is chosen. The action itself is a member of the window and may be passed
        // by reference.
        verbinden(*e.item, e.kuerzel, [this, b = e.befehl] { (this->*b)(); });
    }
    // Index i ties together the action, its shortcut and the argument of the handler: 0 is
    // Ctrl+F3, 1 is Ctrl+Shift+F9.
    const QKeySequence ukasse[] = {QKeySequence(ctrl | Qt::Key_F3), QKeySequence(ctrlShift | Qt::Key_F9)};
    for (int i = 0; i < 2; ++i) {
        // i is captured by value, so each action keeps its own number after the loop has ended.
        mnuTools->addAction(&mnuukasse[std::size_t(i)]);
        verbinden(mnuukasse[std::size_t(i)], ukasse[i], [this, i] { mnuukasse_Click(i); });
    }
    mnuTools->addAction(&mnuLebensAZ);
    verbinden(mnuLebensAZ, QKeySequence(ctrlShift | Qt::Key_F11), [this] { mnuLebensAZ_Click(); });
    mnuTools->addAction(&mnuLAZnetto);
    verbinden(mnuLAZnetto, QKeySequence(ctrlShift | Qt::Key_F12), [this] { mnuLAZnetto_Click(); });
    mnuTools->addSeparator();

    // The window is given as parent and deletes the submenu, because QAction::setMenu does not
    // take ownership.
    auto* umwidmung = new QMenu(this);
    // The keys follow the order of mnuUmwid: Ctrl+Shift+K, for example, calls mnuUmwid_Click(1).
    const int umwidTasten[] = {Qt::Key_U, Qt::Key_K, Qt::Key_F, Qt::Key_D};
    for (int i = 0; i < 4; ++i) {
        umwidmung->addAction(&mnuUmwid[std::size_t(i)]);
        verbinden(mnuUmwid[std::size_t(i)], QKeySequence(ctrlShift | umwidTasten[i]),
                  [this, i] { mnuUmwid_Click(i); });
    }
    // This item only opens the submenu and gets no command; the four actions inside it were
    // connected above.
    mnuUmwidmung.setMenu(umwidmung);
    mnuTools->addAction(&mnuUmwidmung);
    mnuTools->addSeparator();
    mnuTools->addAction(&mnuStatistik);
    verbinden(mnuStatistik, QKeySequence(ctrlShift | Qt::Key_F7), [this] { mnuStatistik_Click(); });
    mnuTools->addSeparator();
    mnuTools->addAction(&mnuRechner);
    verbinden(mnuRechner, QKeySequence(ctrl | Qt::Key_R), [this] { mnuRechner_Click(); });
}

// Modal, so when chosen from the menu the command counts as running until the table window is
// closed.
void Lohn::mnuTabelle_Click() {
    platform::form<TabSchau>().showModal();
}

// Switches a mode, which is why berechnungsmenueAufbauen makes this item checkable.
void Lohn::mnuAnfSteu_Click() {
    Steuersatzmoduswechsel();
}

// Called through a function held in lohnanbindung(), so the code here does not depend on the
// window that shows the statistics.
void Lohn::mnuStatistik_Click() {
    platform::aufrufen(lohnanbindung().Historiensicht, "Lohnanbindung.Historiensicht");
}

// The desktop's calculator; a failure to start it is passed over.
// The program's own pocket calculator.
void Lohn::mnuRechner_Click() {
    // Goes through lohnanbindung() in the same way as the statistics.
    platform::aufrufen(lohnanbindung().Taschenrechner, "Lohnanbindung.Taschenrechner");
}

} // namespace netpay_window
