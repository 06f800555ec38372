#include "analysis/Rahmenfenster.h"

#include "analysis/Analysewerte.h"
#include "analysis/Dateibefehle.h"
#include "platform/Dialoge.h"
#include "platform/Programmzustand.h"
#include "platform/Windows.h"
#include "platform/Zoom.h"
#include "rules/Hilfsroutinen.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace analysis {

namespace {
// The program's version; kept equal to the project version in CMakeLists.txt.
constexpr int Hauptversion = 0;
constexpr int Nebenversion = 1;
constexpr int Revisionsnummer = 0;
} // namespace

Rahmenanbindung& rahmenanbindung() {
    static Rahmenanbindung a;
    return a;
}
[[maybe_unused]] const bool rahmenanbindungRegistriert =
    platform::zustandBeimStart("analysis::rahmenanbindung", rahmenanbindung);

Rahmenwerte& rahmenwerte() {
    static Rahmenwerte w;
    return w;
}
[[maybe_unused]] const bool rahmenwerteRegistriert =
    platform::zustandBeimStart("analysis::rahmenwerte", rahmenwerte);

Fensteransicht ansicht() {
    return platform::aufrufen(rahmenanbindung().Ansicht, "Rahmenanbindung.Ansicht");
}

void dialogVergroessern(platform::Form& fenster, std::unique_ptr<platform::ResizeScaler>& scaler) {
    const Fensteransicht a = ansicht();
    if (a.Fenstergross != -1) return;
    if (!scaler) scaler = std::make_unique<platform::ResizeScaler>(fenster);
    scaler->setEnabled(true);
    const double f = (a.Zoomstufe + 5) / 4.0;
    fenster.setWidth(int(f * fenster.scaleWidth() + (fenster.width() - fenster.scaleWidth())));
    fenster.setHeight(int(f * fenster.scaleHeight() + (fenster.height() - fenster.scaleHeight())));
}

void obenHalten(platform::Form& fenster) {
    const Fensteransicht a = ansicht();
    if (a.VordergrundAn == 1 || a.HintergrundAn == 1) fenster.setTopmost(true);
}

void ueberAufruferZentrieren(platform::Form& fenster, platform::Form* aufrufer) {
    if (aufrufer)
        rules::FormUeberFormZentrieren(fenster, *aufrufer);
    else
        rules::FormZentrieren(fenster);
}

bool ProgrammBeendenBestaetigt() {
    // A changed case: the question offers to save it instead.
    if (programmwerte().FallGeaendert)
        return FallAenderungenSichern(QApplication::activeWindow(), QStringLiteral("vor dem Beenden"));
    return platform::MsgBox(QStringLiteral("Möchten Sie das Programm beenden?"),
                            platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2,
                            QStringLiteral("Achtung!")) == platform::vbYes;
}

QString Versionstext(int haupt, int neben, int revision) {
    return QStringLiteral("Version %1.%2.%3").arg(haupt).arg(neben).arg(revision, 3, 10, QLatin1Char('0'));
}

QString Versionstext() {
    return Versionstext(Hauptversion, Nebenversion, Revisionsnummer);
}

// The maker of this program is a made-up one; its addresses lie in the
// reserved ".example" domain, so no link ever reaches a real site.
QString Herstellervermerk() {
    return QStringLiteral("Copyright © 2022 – alle Rechte vorbehalten\r"
                          "Bruvanta Software\r"
                          "Musterstraße 1\r"
                          "12345 Musterstadt");
}

QString Herstellerzeile() {
    return QStringLiteral("Bruvanta Software  ·  Musterstraße 1  ·  12345 Musterstadt  ·  ") +
           Herstellerseite();
}

QString Herstellerseite() {
    return QStringLiteral("www.bruvanta.example");
}

QString Herstelleradresse() {
    return QStringLiteral("info@bruvanta.example");
}

QString Produktseite() {
    return QStringLiteral("www.bruvanta.example/xvk");
}

// Rising columns on the program's teal: savings that grow.
QPixmap Programmbild(int breite, int hoehe) {
    QPixmap bild(breite, hoehe);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient verlauf(0, 0, breite, hoehe);
    verlauf.setColorAt(0, QColor(0, 128, 128));
    verlauf.setColorAt(1, QColor(0, 80, 96));
    const double rund = std::min(breite, hoehe) / 6.0;
    p.setPen(Qt::NoPen);
    p.setBrush(verlauf);
    p.drawRoundedRect(QRectF(0, 0, breite, hoehe), rund, rund);

    const double rand = std::min(breite, hoehe) / 6.0;
    const double boden = hoehe - rand;
    const double spalte = (std::min<double>(breite, hoehe * 1.2) - 2 * rand) / 3.0;
    const double links = (breite - 3 * spalte) / 2.0;
    const double hoehen[3] = {0.3, 0.5, 0.75};
    for (int i = 0; i < 3; ++i) {
        const double h = (hoehe - 2 * rand) * hoehen[i];
        p.setBrush(QColor(255, 255, 192 - 40 * i));
        p.drawRect(QRectF(links + i * spalte + spalte * 0.15, boden - h, spalte * 0.7, h));
    }
    QPainterPath pfeil;
    pfeil.moveTo(links, boden - (hoehe - 2 * rand) * 0.45);
    pfeil.lineTo(links + 3 * spalte, rand);
    p.setPen(QPen(QColor(255, 200, 0), std::max(1.5, hoehe / 20.0), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(pfeil);
    return bild;
}

} // namespace analysis
