#include "rules/Hilfsroutinen.h"
#include "platform/Programmzustand.h"

#include "platform/Controls.h"
#include "platform/Folders.h"
#include "platform/Geometry.h"
#include "platform/Windows.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace rules {

namespace {

LohnObenSetzer& lohnObenSetzer() {
    static LohnObenSetzer s;
    return s;
}
[[maybe_unused]] const bool lohnObenSetzerRegistriert =
    platform::zustandBeimStart("rules::lohnObenSetzer", lohnObenSetzer);

// Keeps a window from being placed off the top or left screen edge.
int nichtNegativ(int position) {
    return position < 0 ? 60 : position;
}

} // namespace

Hilfswerte& hilfswerte() {
    static Hilfswerte h;
    return h;
}
[[maybe_unused]] const bool hilfswerteRegistriert =
    platform::zustandBeimStart("rules::hilfswerte", hilfswerte);

QString Monatsname(int monat) {
    static const char16_t* const namen[] = {u"Januar",    u"Februar", u"März",     u"April",
                                            u"Mai",       u"Juni",    u"Juli",     u"August",
                                            u"September", u"Oktober", u"November", u"Dezember"};
    if (monat < 1 || monat > 12) return {};
    return QString::fromUtf16(namen[monat - 1]);
}

void BundeslaenderFuellen() {
    hilfswerte().Bundeslaender = {
        QStringLiteral("Berlin"),
        QStringLiteral("Brandenburg"),
        QStringLiteral("Mecklenburg-Vorpommern"),
        QStringLiteral("Sachsen"),
        QStringLiteral("Sachsen-Anhalt"),
        QStringLiteral("Thüringen"),
        QStringLiteral("Baden-Württemberg"),
        QStringLiteral("Bayern"),
        QStringLiteral("Berlin"),
        QStringLiteral("Bremen"),
        QStringLiteral("Hamburg"),
        QStringLiteral("Hessen"),
        QStringLiteral("Niedersachsen"),
        QStringLiteral("Nordrhein-Westfalen"),
        QStringLiteral("Rheinland-Pfalz"),
        QStringLiteral("Saarland"),
        QStringLiteral("Schleswig-Holstein"),
    };
}

void Leer() {}

bool DateiVorhanden(const QString& path) {
    if (path.isEmpty()) return false;
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

bool Bildschirm96dpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen && std::lround(screen->logicalDotsPerInchX()) == 96;
}

QString RegistryLesen(std::uint32_t root, const QString& subkey, const QString& name,
                      const QString& standard) {
    static const QString shellFolders =
        QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders");
    if (root == HKEY_CURRENT_USER && subkey.compare(shellFolders, Qt::CaseInsensitive) == 0 &&
        name.compare(QStringLiteral("AppData"), Qt::CaseInsensitive) == 0) {
        const QString ordner = platform::applicationDataFolder();
        if (!ordner.isEmpty()) return ordner;
    }
    return standard;
}

void FormZentrieren(platform::Form& fenster) {
    fenster.move((platform::screenWidthTwips() - fenster.width()) / 2,
                 (platform::screenHeightTwips() - fenster.height()) / 2);
}

void FormUeberFormZentrieren(platform::Form& fenster, const platform::Form& referenz) {
    const int left = referenz.left() + (referenz.width() - fenster.width()) / 2;
    const int top = referenz.top() + (referenz.height() - fenster.height()) / 2;
    fenster.move(nichtNegativ(left), nichtNegativ(top));
}

void LohnObenSetzerRegistrieren(LohnObenSetzer setzer) {
    lohnObenSetzer() = std::move(setzer);
}

void LohnNichtOben() {
    if (lohnObenSetzer()) lohnObenSetzer()(false);
}

void LohnObenHalten() {
    if (lohnObenSetzer()) lohnObenSetzer()(hilfswerte().LohnImVordergrund == -1);
}

int TextMarkieren(platform::TextEntry& box) {
    box.setSelStart(0);
    box.setSelLength(static_cast<int>(box.text().size()));
    return 1;
}

} // namespace rules
