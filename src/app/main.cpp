// Program entry. The analysis windows are not built yet; until they are, the
// program prepares its settings folder and opens the net-pay window with its
// own menus, so what exists can be used.
#include "comparisons/VornachmitVWL.h"
#include "netpay_window/Lohn.h"
#include "netpay_window/Lohnstart.h"
#include "platform/Dialoge.h"
#include "platform/Fonts.h"
#include "platform/Windows.h"
#include "settings_window/Op.h"
#include "storage/Einstellungsdatei.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Bruvanta XVK"));
    platform::installFontSubstitutes();
    if (!platform::installGermanDialogTexts())
        QTextStream(stderr) << "xvk: Qts deutsche Dialogtexte fehlen (Paket qt6-translations-l10n); "
                               "die Standarddialoge erscheinen englisch.\n";

    storage::einstellungenVorbereiten();
    settings_window::OpAnLohnAnbinden();
    comparisons::VergleicheAnLohnAnbinden();
    netpay_window::LohnObenAnbinden();
    auto& anbindung = netpay_window::lohnanbindung();
    anbindung.ProgrammBeenden = [] { QCoreApplication::exit(0); };
    anbindung.Befehlszeile = [] { return QCoreApplication::arguments().mid(1).join(QLatin1Char(' ')); };

    QTextStream(stderr)
        << "xvk: Eingabe- und Ergebnisfenster fehlen noch; es öffnet sich das Nettolohnfenster.\n";
    auto& lohn = platform::form<netpay_window::Lohn>();
    lohn.showForm();
    return QApplication::exec();
}
