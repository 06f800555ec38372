#include "analysis/Main.h"

#include "analysis/Analysewerte.h"
#include "analysis/Verdienst.h"
#include "netpay_window/Lohnstart.h"
#include "platform/Dialoge.h"
#include "platform/Errors.h"
#include "platform/EventLoop.h"
#include "platform/Folders.h"
#include "platform/Windows.h"
#include "storage/Einstellungsdatei.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>

namespace analysis {

namespace {

// The program's emblem in the title bars and at the top of the input window.
QIcon programmsymbol() {
    QPixmap bild(32, 32);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 128, 128));
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
    p.setPen(Qt::white);
    QFont schrift(QStringLiteral("Arial"));
    schrift.setBold(true);
    schrift.setPixelSize(20);
    p.setFont(schrift);
    p.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, QStringLiteral("€"));
    p.end();
    return QIcon(bild);
}

// The stored start password: from the user's settings file, or at the first
// start from the program's own, which the input window's load then copies.
QString startkennwortWert() {
    const QString eigene = storage::iniPfadIn(storage::benutzerEinstellungsordner());
    const QString datei =
        platform::fileExists(eigene) ? eigene : storage::iniPfadIn(platform::programFolder());
    QString wert;
    platform::skipOnError([&] { wert = storage::Einstellungsdatei(datei).text(storage::ini::PassGanz); });
    return wert;
}

} // namespace

QString programmtitelDerAusgabe(int xvkAusgabe) {
    return xvkAusgabe == 0 ? QStringLiteral("TQ BAV Korvalis") : QStringLiteral("XVK Korvalis");
}

QString uebergabedateiAus(const QStringList& argumente) {
    return argumente.size() > 1 ? argumente.at(1) : QString();
}

bool Main(const QStringList& argumente) {
    auto& pw = programmwerte();
    pw.XVKAusgabe = 0;
    pw.Programmtitel = programmtitelDerAusgabe(pw.XVKAusgabe);
    platform::doEvents();
    pw.Uebergabedatei = uebergabedateiAus(argumente);
    // Message boxes without a title of their own carry the program's title.
    // No display name of its own: the desktop would append it to captions
    // that begin with the program's name already.
    QCoreApplication::setApplicationName(pw.Programmtitel);
    QGuiApplication::setWindowIcon(programmsymbol());
    // The program ends through its own quit commands only: between two
    // windows of the road none may be shown, and a message closed then must
    // not end it as the last window.
    QGuiApplication::setQuitOnLastWindowClosed(false);

    // A settings file that cannot be read may hold a start password: nothing
    // opens without it, and the file is left for the user to look at.
    const QString einstellungen = storage::iniPfadIn(storage::benutzerEinstellungsordner());
    if (const QString grund = storage::einstellungsdateiUnlesbar(einstellungen); !grund.isEmpty()) {
        platform::MsgBox(storage::einstellungsdateiUnlesbarMeldung(einstellungen, grund),
                         platform::vbCritical, pw.Programmtitel);
        return false;
    }
    // The password before any window, and before the hand-over file is read.
    if (!netpay_window::StartkennwortPruefen(startkennwortWert(), true)) return false;

    // A run-time error of the input window's load step is reported, and the
    // window comes up with what its load did before it.
    platform::guardHandler([] { platform::form<Verdienst>(); });
    auto& verdienst = platform::form<Verdienst>();
    if (verdienst.abgebrochen()) {
        verdienst.unload();
        return false;
    }
    verdienst.showForm();
    return true;
}

} // namespace analysis
