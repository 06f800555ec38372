#pragma once
// What the small frame windows of the analysis share: the view settings they
// read when they open (enlarged view, zoom step, topmost), the opener code of
// the shared dialogs, the calculator's remembered place, the program's
// version and maker texts and its picture.
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

namespace platform {
class Form;
class ResizeScaler;
} // namespace platform

namespace analysis {

// The view settings the start reads from the settings file.
struct Fensteransicht {
    std::int16_t Fenstergross = 0;  // -1: the windows are shown enlarged
    std::int16_t Zoomstufe = 1;     // 0 ... 2, factor (Zoomstufe + 5) / 4
    std::int16_t VordergrundAn = 0; // 1: windows make themselves topmost when activated
    std::int16_t HintergrundAn = 0; // 1: the background window is on (and windows topmost)
};

// The input window keeps the settings; it registers how they are read. The
// frame windows need it: a missing registration is reported.
struct Rahmenanbindung {
    std::function<Fensteransicht()> Ansicht;
};

Rahmenanbindung& rahmenanbindung();

// The values of the frame windows that live for the whole run.
struct Rahmenwerte {
    // The window that opened a shared dialog: 1 input window, 2 module window,
    // 3 results window, 4 VWL cost window, 6 compensation window.
    std::int16_t AufrufFenster = 0;
    QPointer<platform::Form> Aufrufer;
    // The calculator's place in twips; -1000 both: not placed yet.
    int RechnerTop = -1000;
    int RechnerLeft = -1000;
};

Rahmenwerte& rahmenwerte();

// The view settings now (through the registration).
Fensteransicht ansicht();

// The enlargement of a small dialog: with the enlarged view on, its scaler is
// switched on and the inner area grows by (Zoomstufe + 5) / 4, first the width,
// then the height; the frame stays.
void dialogVergroessern(platform::Form& fenster, std::unique_ptr<platform::ResizeScaler>& scaler);

// Topmost, without move or resize, while either topmost setting is on.
void obenHalten(platform::Form& fenster);

// Centres the dialog over the window that opened it, on the screen when none
// is given.
void ueberAufruferZentrieren(platform::Form& fenster, platform::Form* aufrufer);

// The question before the end of the program ("Achtung!", Yes/No, No
// preselected); true on Yes. A changed case is offered for saving instead
// (FallAenderungenSichern); true when the program may end.
bool ProgrammBeendenBestaetigt();

// "Version 1.2.003": major and minor as they are, the revision in three digits.
QString Versionstext(int haupt, int neben, int revision);
// The program's own version.
QString Versionstext();

// The maker's notice, four lines separated by CR: notice, name, street, town.
QString Herstellervermerk();
// Name, postal address and web address in one line.
QString Herstellerzeile();
// The maker's web and e-mail addresses and the product page, as shown.
QString Herstellerseite();
QString Herstelleradresse();
QString Produktseite();

// The program's picture, drawn to the size asked for.
QPixmap Programmbild(int breite, int hoehe);

} // namespace analysis
