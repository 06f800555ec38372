// Window size of the net-pay window: the menu bar, the 1.5x layout, the
// tax-class frame by year, the status line and toolbar strips, resize and
// unload.
#include "netpay_window/Lohn.h"
#include "netpay_window/Lohnstart.h"
#include "platform/Dialoge.h"
#include "platform/EventLoop.h"
#include "platform/Geometry.h"
#include "platform/Numbers.h"
#include "platform/Zoom.h"
#include "rules/Grundwerte.h"
#include "rules/Hilfsroutinen.h"
#include "storage/Einstellungsdatei.h"

#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <cmath>

namespace netpay_window {

namespace {

constexpr int Normalbreite = 9660;

double fensterfaktor(const QAction& gross) {
    return gross.isChecked() ? 1.5 : 1.0;
}

int mal(int twips, double f) {
    return static_cast<int>(std::lround(twips * f));
}

int bildschirmhoehe() {
    auto& a = lohnanbindung();
    return a.Bildschirmhoehe ? a.Bildschirmhoehe() : platform::screenHeightTwips();
}

} // namespace

QString Rechtsbuendig5(const QString& wert) {
    return wert.size() >= 5 ? wert : wert.rightJustified(5, QLatin1Char(' '));
}

QString Rechtsbuendig5(double wert) {
    return Rechtsbuendig5(platform::str(wert));
}

std::unique_ptr<platform::ResizeScaler> mitLohnVergroessern(platform::Form& fenster) {
    if (!platform::windows().isLoaded<Lohn>() || !platform::form<Lohn>().mnuFenstergross.isChecked())
        return {};
    fenster.setBorderStyle(2);
    auto skalierer = std::make_unique<platform::ResizeScaler>(fenster);
    skalierer->setEnabled(true);
    fenster.setWidth(static_cast<int>(fenster.width() - fenster.scaleWidth() + fenster.scaleWidth() * 1.5));
    fenster.setHeight(
        static_cast<int>(fenster.height() - fenster.scaleHeight() + fenster.scaleHeight() * 1.5));
    return skalierer;
}

void Lohn::menuepunkteBenennen() {
    auto benennen = [this](QAction& item, const char* name) {
        item.setObjectName(QString::fromLatin1(name));
        item.setParent(this);
    };
    // The items of an array share their name, as the controls of an array do.
    auto reihe = [&](auto& items, const char* name) {
        for (QAction& item : items)
            benennen(item, name);
    };
#define XVK_MENUEPUNKT(item) benennen(item, #item)
    XVK_MENUEPUNKT(mnuGKVWechsel);
    XVK_MENUEPUNKT(mnuLebensAZ);
    XVK_MENUEPUNKT(mnuLAZnetto);
    XVK_MENUEPUNKT(mnuFenstergross);
    XVK_MENUEPUNKT(mnuAnfSteu);
    XVK_MENUEPUNKT(mnuWarnung);
    XVK_MENUEPUNKT(mnuagukk);
    XVK_MENUEPUNKT(mnuLAZweg);
    XVK_MENUEPUNKT(mnuwechsel);
    XVK_MENUEPUNKT(mnuuhr);
    XVK_MENUEPUNKT(mnuTorte);
    XVK_MENUEPUNKT(mnuBanknote);
    XVK_MENUEPUNKT(mnuAbfrageZU);
    XVK_MENUEPUNKT(mnuFolgejahr);
    XVK_MENUEPUNKT(mnuVWLfrag);
    XVK_MENUEPUNKT(mnuStaffel);
    XVK_MENUEPUNKT(mnuFAQ);
    XVK_MENUEPUNKT(mnuUmwidmung);
    XVK_MENUEPUNKT(mnuneteur);
    XVK_MENUEPUNKT(mnuVorweg);
    XVK_MENUEPUNKT(mnualterver);
    XVK_MENUEPUNKT(mnugenion);
    XVK_MENUEPUNKT(mnuvornach);
    XVK_MENUEPUNKT(mnuStatus);
    XVK_MENUEPUNKT(mnu0Toolbar);
    XVK_MENUEPUNKT(mnuDirekt);
    XVK_MENUEPUNKT(mnupers);
    XVK_MENUEPUNKT(mnu_einnett);
    XVK_MENUEPUNKT(mnuTabelle);
    XVK_MENUEPUNKT(mnuerhoh);
    XVK_MENUEPUNKT(mnuStatistik);
    XVK_MENUEPUNKT(mnuRechner);
    XVK_MENUEPUNKT(mnuini);
    XVK_MENUEPUNKT(mnuOptions);
    XVK_MENUEPUNKT(mnuVers);
    XVK_MENUEPUNKT(mnuMehr);
    XVK_MENUEPUNKT(mnuKirche);
    XVK_MENUEPUNKT(mnuVermoegen);
    XVK_MENUEPUNKT(mnuEintrag);
    XVK_MENUEPUNKT(mnualter);
    XVK_MENUEPUNKT(mnusonst);
    XVK_MENUEPUNKT(mnusonst2);
    XVK_MENUEPUNKT(mnumerk);
    XVK_MENUEPUNKT(mnuTool);
    XVK_MENUEPUNKT(mnuvorder);
    XVK_MENUEPUNKT(mnueuzeich);
    XVK_MENUEPUNKT(mnuHilfe1);
    XVK_MENUEPUNKT(mnuLiesMich);
    XVK_MENUEPUNKT(mnuInfo);
    XVK_MENUEPUNKT(mnuhandbuch);
    XVK_MENUEPUNKT(mnuForum);
    XVK_MENUEPUNKT(mnuhomepage);
    XVK_MENUEPUNKT(mnuFrei);
    XVK_MENUEPUNKT(mnuAbgabe);
    XVK_MENUEPUNKT(mnuBeides);
    XVK_MENUEPUNKT(mnuBR);
    XVK_MENUEPUNKT(mnunet);
    XVK_MENUEPUNKT(mnuBW);
    XVK_MENUEPUNKT(mnulohnsteu);
    XVK_MENUEPUNKT(mnugrafnehm);
    XVK_MENUEPUNKT(mnugrafspei);
    XVK_MENUEPUNKT(mnuDDE);
    XVK_MENUEPUNKT(mnuDDEStK);
    XVK_MENUEPUNKT(mnuDDEKind);
    XVK_MENUEPUNKT(mnuDDELohn);
    XVK_MENUEPUNKT(mnuDDESoli);
    XVK_MENUEPUNKT(mnuDDEKi);
#undef XVK_MENUEPUNKT
    reihe(mnuukasse, "mnuukasse");
    reihe(mnuTortKop, "mnuTortKop");
    reihe(mnuDat, "mnuDat");
    reihe(mnuUmwid, "mnuUmwid");
    reihe(mnuFarben, "mnuFarben");
}

void Lohn::menueleisteAufbauen() {
    menuepunkteBenennen();
    werkzeugleisteAufbauen();
    const int innen = scaleHeight();
    MnuDatei = menuBar()->addMenu(QStringLiteral("&Datei"));
    // The export window is not part of this program: its item (8) and the
    // separator after it are not shown. The recent files stay hidden until
    // the list has entries.
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16})
        MnuDatei->addAction(&mnuDat[i]);
    mnuansicht = menuBar()->addMenu(QStringLiteral("&Ansicht"));
    mnuansicht->addAction(&mnuFenstergross);
    berechnungsmenueAufbauen();
    menuesErgaenzen();
    kopierUndFernmenueAufbauen();
    // The bar lies inside the outer height: the window grows by it, so the
    // whole layout stays visible.
    setHeight(height() - scaleHeight() + innen);
}

// The size the window has now is what the next start takes: 0 enlarged,
// -1 normal. A refused enlargement is not remembered, so the next start
// does not try and refuse it again.
void Lohn::fenstergroesseMerken() {
    auto& s = lohnstartwerte();
    s.Lohnfenstergross = mnuFenstergross.isChecked() ? 0 : -1;
    storage::Einstellungsdatei().schreibenZahl(storage::ini::ProgrammGross, s.Lohnfenstergross);
}

void Lohn::mnuFenstergross_Click() {
    auto& s = lohnstartwerte();
    mnuFenstergross.setChecked(!mnuFenstergross.isChecked());

    if (!ActiveResize1) ActiveResize1 = std::make_shared<platform::ResizeScaler>(*this);
    if (mnuFenstergross.isChecked()) {
        if (height() * 1.5 > bildschirmhoehe()) {
            mnuFenstergross.setChecked(false);
            fenstergroesseMerken();
            platform::MsgBox(
                QStringLiteral("Die Höhe des Fensters würde die Monitorhöhe überschreiten, daher ist "
                               "die Vergrößerung nicht sinnvoll und wird nicht ausgeführt!"),
                platform::vbOKOnly);
            return;
        }
        setBorderStyle(2);
        ActiveResize1->setEnabled(true);
        setWidth(static_cast<int>(width() - scaleWidth() + scaleWidth() * 1.5));
        setHeight(static_cast<int>(height() - scaleHeight() + scaleHeight() * 1.5));
        platform::doEvents();
        Abdeckung.setLeft(Steuerklassenwahl.left());
        setBorderStyle(1);
        ActiveResize1->setEnabled(false);
        platform::doEvents();
        Leistenanpassen();
        platform::doEvents();
        ActiveResize1->setEnabled(true);
    } else {
        setHeight(s.Lohnfensterhoehe);
        setWidth(Normalbreite);
        platform::doEvents();
        Abdeckung.setLeft(Steuerklassenwahl.left());
        platform::doEvents();
        Leistenanpassen();
    }
    fenstergroesseMerken();
    rules::FormZentrieren(*this);
    Steuerklassenrahmensetzen();
    Chart_Zeigen();
    // The clock's box has its new size: dial and hands at once, not at the next tick.
    Zeit_Timer();
}

void Lohn::Steuerklassenrahmensetzen() {
    const double f = fensterfaktor(mnuFenstergross);
    const bool mitFaktor = rules::grundwerte().Rechenjahr >= 110;
    Faktorverf.setVisible(mitFaktor);
    Steuerklassenwahl.setWidth(mal(mitFaktor ? 1455 : 1330, f));
    // The options sit in the frame; when placed on the window itself they
    // carry the frame's offset.
    const bool imRahmen = Steuerklasse[5].widget()->parentWidget() == Steuerklassenwahl.widget();
    const int ox = imRahmen ? 0 : Steuerklassenwahl.left();
    const int oy = imRahmen ? 0 : Steuerklassenwahl.top();
    if (mitFaktor) {
        Steuerklasse[5].move(ox + mal(570, f), oy + mal(870, f));
        Steuerklasse[6].move(ox + mal(1020, f), oy + mal(870, f));
    } else {
        Steuerklasse[5].move(ox + mal(780, f), oy + mal(570, f));
        Steuerklasse[6].move(ox + mal(780, f), oy + mal(870, f));
    }
}

void Lohn::leistenHoehen(bool status, bool leiste) {
    const double f = fensterfaktor(mnuFenstergross);
    lblStatus.setVisible(status);
    Linie1.setVisible(leiste);
    picToolbar.setVisible(leiste);
    static constexpr int bild[2][2] = {{6630, 6240}, {6225, 5835}};     // [status][leiste]
    static constexpr int kommentar[2][2] = {{1500, 1110}, {1095, 705}}; // [status][leiste]
    Bild1.setHeight(mal(bild[status][leiste], f));
    Kommentar.setHeight(mal(kommentar[status][leiste], f));
}

void Lohn::Leistensetzen() {
    const auto& w = lohnstartwerte().IniWerte;
    const bool status = w[6] == QStringLiteral("1");
    const bool leiste = w[5] != QStringLiteral("0");
    mnuStatus.setChecked(status);
    mnu0Toolbar.setChecked(leiste);
    leistenHoehen(status, leiste);
}

void Lohn::Leistenanpassen() {
    const bool an = ActiveResize1 && ActiveResize1->enabled();
    if (an) ActiveResize1->setEnabled(false);
    leistenHoehen(mnuStatus.isChecked(), mnu0Toolbar.isChecked());
    if (an) ActiveResize1->setEnabled(true);
}

void Lohn::Form_Resize() {
    if (formWindowState() != 2) return;
    platform::doEvents();
    HG.setPicture(QPixmap());
    ZifferblattZeichnen();
}

void Lohn::Form_Unload(int& /*cancel*/) {
    auto& a = lohnanbindung();
    std::int16_t aus = 0;
    DateiablageSchalten(aus);
    if (a.DateiablageSchalten) a.DateiablageSchalten(aus);
    if (a.TabSchauEntladen) a.TabSchauEntladen();
    if (a.Vornach2Entladen) a.Vornach2Entladen();
    setVisible(false);
}

} // namespace netpay_window
