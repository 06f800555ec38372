/*
 * Holds the program-wide records of the analysis, one instance per struct type, and hands them out
 * by reference, so that a change made by one window is seen by the others. Each accessor is
 * registered under a name with the platform's start-state registry, through which a new start gets
 * fresh values. The remaining functions answer questions about date, screen and case folders, and
 * the date and screen ones ask the start environment record first, which lets a replacement set
 * there take effect at the next call.
 */
#include "analysis/Analysewerte.h"

#include "platform/Folders.h"
#include "platform/Geometry.h"
#include "platform/Programmzustand.h"
#include "rules/Geburtsdatum.h"
#include "rules/Grundwerte.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace analysis {

namespace {
// One static object per type, built at the first call. That makes the accessors usable during
// static initialisation, whatever the order of the source files. Two accessors for the same type
// would share one object.
template <class T> T& werte() {
    static T w;
    return w;
}
} // namespace

Falleingaben& falleingaben() {
    return werte<Falleingaben>();
}
// The constant exists for its initialiser, which registers the accessor as the program is loaded.
// A new record needs such a line too, or the reset passes it by.
[[maybe_unused]] const bool falleingabenRegistriert =
    platform::zustandBeimStart("analysis::falleingaben", falleingaben);
// The case keeps its year as year - 1900, so 126 is passed on as 2026; the month comes from the
// shared basic values, not from the case.
QString GeburtsdatumFehlerDesFalls(const QString& text) {
    return rules::GeburtsdatumFehler(text, falleingaben().Falljahr + 1900, rules::grundwerte().Rechenmonat);
}

Programmwerte& programmwerte() {
    return werte<Programmwerte>();
}
[[maybe_unused]] const bool programmwerteRegistriert =
    platform::zustandBeimStart("analysis::programmwerte", programmwerte);
XVKEinstellungen& xvkEinstellungen() {
    return werte<XVKEinstellungen>();
}
[[maybe_unused]] const bool xvkEinstellungenRegistriert =
    platform::zustandBeimStart("analysis::xvkEinstellungen", xvkEinstellungen);
Modulwerte& modulwerte() {
    return werte<Modulwerte>();
}
[[maybe_unused]] const bool modulwerteRegistriert =
    platform::zustandBeimStart("analysis::modulwerte", modulwerte);
Ausgleichswerte& ausgleichswerte() {
    return werte<Ausgleichswerte>();
}
[[maybe_unused]] const bool ausgleichswerteRegistriert =
    platform::zustandBeimStart("analysis::ausgleichswerte", ausgleichswerte);
Uebergabe& uebergabe() {
    return werte<Uebergabe>();
}
[[maybe_unused]] const bool uebergabeRegistriert =
    platform::zustandBeimStart("analysis::uebergabe", uebergabe);
Startumgebung& startumgebung() {
    return werte<Startumgebung>();
}
[[maybe_unused]] const bool startumgebungRegistriert =
    platform::zustandBeimStart("analysis::startumgebung", startumgebung);

QDate heute() {
    const auto& u = startumgebung();
    return u.Heute ? u.Heute() : QDate::currentDate();
}

QString Falldateiordner() {
    const QString ordner = platform::documentsFolder() + QStringLiteral("/Korvalis");
    platform::createFolder(ordner);
    return ordner;
}

// The converted path serves for the check alone; a remembered folder that still exists is returned
// as it was given. An empty text, a missing folder or a plain file leads to the default folder,
// which is created on the way.
QString Falldialogordner(const QString& gemerkt) {
    const QString ordner = platform::fileSystemPath(gemerkt);
    if (!ordner.isEmpty() && QFileInfo(ordner).isDir()) return gemerkt;
    return Falldateiordner();
}

// A replacement gives pixels directly, whereas the platform measures in twips and is divided down.
QSize bildschirmPixel() {
    const auto& u = startumgebung();
    if (u.Bildschirm) return u.Bildschirm();
    return QSize(platform::screenWidthTwips() / platform::TwipsPerPixel,
                 platform::screenHeightTwips() / platform::TwipsPerPixel);
}

// Goes through bildschirmPixel so that a replaced screen counts here too.
int bildschirmHoeheTwips() {
    return bildschirmPixel().height() * platform::TwipsPerPixel;
}

} // namespace analysis
