#pragma once
// Small routines shared by every window: month and Land names, file and
// registry look-ups, window placement and the topmost state of the net-pay
// window, selecting a text box's text.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace platform {
class Form;
class TextBox;
class TextEntry;
} // namespace platform

namespace rules {

struct Hilfswerte {
    // -1: the net-pay window stays above all windows, otherwise 0.
    std::int16_t LohnImVordergrund = 0;
    // 17 Land names, east at 0 ... 5, west at 6 ... 16 (BundeslaenderFuellen).
    QStringList Bundeslaender;
};

Hilfswerte& hilfswerte();

// "Januar" ... "Dezember"; any other number gives the empty text.
QString Monatsname(int monat);

// Fills hilfswerte().Bundeslaender; a Land is found at Landnummer in the
// eastern group and at Landnummer + 6 in the western group.
void BundeslaenderFuellen();

// Does nothing; the target of commands that are to have no effect.
void Leer();

// True when the path names an existing file (not a folder); false on any error.
bool DateiVorhanden(const QString& path);

// True when the screen has 96 logical pixels per inch.
bool Bildschirm96dpi();

// Root keys of RegistryLesen.
inline constexpr std::uint32_t HKEY_CLASSES_ROOT = 0x80000000u;
inline constexpr std::uint32_t HKEY_CURRENT_USER = 0x80000001u;
inline constexpr std::uint32_t HKEY_LOCAL_MACHINE = 0x80000002u;

// A string value of the settings store, or the default on any failure. The
// one value the program asks for is the user's application-data folder
// (HKEY_CURRENT_USER, "SOFTWARE\Microsoft\Windows\CurrentVersion\Explorer\Shell
// Folders", "AppData"), which is the XDG configuration folder here; key and
// value names are matched without regard to case.
QString RegistryLesen(std::uint32_t root, const QString& subkey, const QString& name,
                      const QString& standard = {});

// Window placement, in twips.
void FormZentrieren(platform::Form& fenster);
// Centres over the reference window; a negative left or top becomes 60.
void FormUeberFormZentrieren(platform::Form& fenster, const platform::Form& referenz);

// The net-pay window registers how its topmost state is set (and creates
// itself when needed). Without one registered, the two routines below do
// nothing. An empty function removes the registration.
using LohnObenSetzer = std::function<void(bool oben)>;
void LohnObenSetzerRegistrieren(LohnObenSetzer setzer);
// The net-pay window loses its topmost state.
void LohnNichtOben();
// Topmost when LohnImVordergrund is -1, otherwise not.
void LohnObenHalten();

// Selects the whole text of the box; returns 1.
int TextMarkieren(platform::TextEntry& box);

} // namespace rules
