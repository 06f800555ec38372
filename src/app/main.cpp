// Program entry: the shared set-up of the application, the couplings that
// lower windows reach through registered functions, then the start routine,
// which shows the input window. The net-pay window is created hidden by the
// first scenario run, not here.
#include "analysis/Main.h"
#include "analysis/Calculator.h"
#include "analysis/Form1.h"
#include "analysis/Form7.h"
#include "comparisons/VornachmitVWL.h"
#include "compensation/Ergebnisadapter.h"
#include "netpay_window/Lohn.h"
#include "netpay_window/Lohnstart.h"
#include "platform/Dialoge.h"
#include "platform/EventLoop.h"
#include "platform/Folders.h"
#include "platform/Fonts.h"
#include "platform/Windows.h"
#include "scenarios/ErgebnisForm.h"
#include "scenarios/cafe.h"
#include "settings_window/Op.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    // Reports what escapes every handler's guard, and keeps the program running.
    platform::Application app(argc, argv);
    platform::installFontSubstitutes();
    if (!platform::installGermanDialogTexts())
        QTextStream(stderr) << "xvk: Qts deutsche Dialogtexte fehlen (Paket qt6-translations-l10n); "
                               "die Standarddialoge erscheinen englisch.\n";

    settings_window::OpAnLohnAnbinden();
    comparisons::VergleicheAnLohnAnbinden();
    netpay_window::LohnObenAnbinden();
    scenarios::ModulAnAnalyseAnbinden();
    scenarios::ErgebnisAnbinden();
    compensation::AusgleichAnbinden();
    auto& anbindung = netpay_window::lohnanbindung();
    // The net-pay window is a hidden helper of the analysis: when its load
    // gives up (settings error, refused start password) it unloads itself,
    // and the program goes on with the case as entered. The input and module
    // windows end the program.
    anbindung.ProgrammBeenden = [] {};
    // The hidden net-pay window gets no command line: the file named there is
    // the input window's hand-over file, not a data file of the net-pay window.
    anbindung.Befehlszeile = [] { return QString(); };
    // The net-pay window's "Drucker &wählen" opens the shared printer choice,
    // centred on the screen, with no analysis window to show again.
    anbindung.Druckerwahl = [] { analysis::Form7Zeigen(0, nullptr); };
    // The net-pay window's calculator is the program's own.
    anbindung.Taschenrechner = [] { analysis::CalculatorZeigen(); };
    // "&Abgaben und Vermögen" shows Op as it stands.
    anbindung.OpZeigen = [] { platform::form<settings_window::Op>().showModal(); };
    // The net-pay window's health panel opens the insurer list, which takes
    // the chosen additional rate into that window.
    anbindung.Kassenliste = [](platform::Form& fenster, std::function<void(float)> uebernahme) {
        analysis::Form1Zeigen(fenster, [uebernahme](float satz, const QString&) { uebernahme(satz); });
    };

    // The arguments as the system hands them over (Qt's own options taken out
    // by the application): a file name that is no UTF-8 still opens.
    if (!analysis::Main(platform::commandLineArguments(argc, argv))) return 1;
    return QApplication::exec();
}
