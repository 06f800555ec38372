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
template <class T> T& registriert(const char* name) {
    static T werte;
    [[maybe_unused]] static const bool einmal = platform::zustandRegistrieren(name, werte);
    return werte;
}
} // namespace

Falleingaben& falleingaben() {
    return registriert<Falleingaben>("analysis::falleingaben");
}
QString GeburtsdatumFehlerDesFalls(const QString& text) {
    return rules::GeburtsdatumFehler(text, falleingaben().Falljahr + 1900, rules::grundwerte().Rechenmonat);
}

Programmwerte& programmwerte() {
    return registriert<Programmwerte>("analysis::programmwerte");
}
XVKEinstellungen& xvkEinstellungen() {
    return registriert<XVKEinstellungen>("analysis::xvkEinstellungen");
}
Modulwerte& modulwerte() {
    return registriert<Modulwerte>("analysis::modulwerte");
}
Ausgleichswerte& ausgleichswerte() {
    return registriert<Ausgleichswerte>("analysis::ausgleichswerte");
}
Uebergabe& uebergabe() {
    return registriert<Uebergabe>("analysis::uebergabe");
}
Startumgebung& startumgebung() {
    return registriert<Startumgebung>("analysis::startumgebung");
}

QDate heute() {
    const auto& u = startumgebung();
    return u.Heute ? u.Heute() : QDate::currentDate();
}

QString Falldateiordner() {
    const QString ordner = platform::documentsFolder() + QStringLiteral("/Korvalis");
    platform::createFolder(ordner);
    return ordner;
}

QString Falldialogordner(const QString& gemerkt) {
    const QString ordner = platform::fileSystemPath(gemerkt);
    if (!ordner.isEmpty() && QFileInfo(ordner).isDir()) return gemerkt;
    return Falldateiordner();
}

QSize bildschirmPixel() {
    const auto& u = startumgebung();
    if (u.Bildschirm) return u.Bildschirm();
    return QSize(platform::screenWidthTwips() / platform::TwipsPerPixel,
                 platform::screenHeightTwips() / platform::TwipsPerPixel);
}

int bildschirmHoeheTwips() {
    return bildschirmPixel().height() * platform::TwipsPerPixel;
}

} // namespace analysis
