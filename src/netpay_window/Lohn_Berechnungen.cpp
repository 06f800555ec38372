// The menu "&Berechnungen" of the net-pay window with the commands that
// search a gross and the wage-tax tables.
#include "netpay_window/Lohn.h"
#include "netpay_window/TabSchau.h"
#include "platform/Windows.h"

#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace netpay_window {

void Lohn::berechnungsmenueAufbauen() {
    mnuTools = menuBar()->addMenu(QStringLiteral("&Berechnungen"));
    struct Eintrag {
        QAction& item;
        QKeySequence kuerzel;
        void (Lohn::*befehl)();
    };
    const Eintrag eintraege[] = {
        {mnuDirekt, QKeySequence(Qt::CTRL | Qt::Key_D), &Lohn::mnuDirekt_Click},
        {mnuVorweg, QKeySequence(Qt::CTRL | Qt::Key_F6), &Lohn::mnuVorweg_Click},
        {mnuneteur, QKeySequence(Qt::CTRL | Qt::Key_E), &Lohn::mnuneteur_Click},
        {mnupers, QKeySequence(Qt::CTRL | Qt::Key_J), &Lohn::mnupers_Click},
        {mnu_einnett, QKeySequence(Qt::CTRL | Qt::Key_F5), &Lohn::mnu_einnett_Click},
        {mnuTabelle, QKeySequence(Qt::CTRL | Qt::Key_T), &Lohn::mnuTabelle_Click},
    };
    for (const Eintrag& e : eintraege) {
        e.item.setShortcut(e.kuerzel);
        mnuTools->addAction(&e.item);
        // A command that arrives while a search runs is not taken.
        QObject::connect(&e.item, &QAction::triggered, this, [this, befehl = e.befehl] {
            if (!sucheLaeuft()) (this->*befehl)();
        });
    }
}

void Lohn::mnuTabelle_Click() {
    platform::form<TabSchau>().showModal();
}

} // namespace netpay_window
