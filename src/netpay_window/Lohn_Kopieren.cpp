// The menus "&Kopieren" and "&Fernsteuerung" of the net-pay window: results
// of the last recalculation as text on the clipboard, a picture of the
// window or of the pie chart, and a gross, tax class or child count taken
// from the clipboard. This desktop has no live data links between
// programs: a pasted value is taken over once, as if typed.
#include "engine/Lohnwerte.h"
#include "netpay_window/Lohn.h"
#include "netpay_window/Lohnstart.h"
#include "platform/Clipboard.h"
#include "platform/Dialoge.h"
#include "platform/Errors.h"
#include "platform/FileReplacement.h"
#include "platform/MousePointer.h"
#include "platform/Numbers.h"
#include "rules/Betragstexte.h"
#include "rules/Dialoghilfen.h"
#include "rules/Lohnsteuer.h"
#include "storage/Satzformat.h"

#include <QChartView>
#include <QDir>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>

namespace netpay_window {

namespace {

// The gross the window takes at most, as the direct entry does.
constexpr double Hoechstbrutto = 99999.99;
const QString Bruttotitel = QStringLiteral("Brutto-Einkommen");

// The scroll bars take 0 ... 30000 and 0 ... 100: a gross beyond them leaves
// them as they are. The whole units recalculate with the old cents, which
// writes Bruttowert: the cents come from the copy.
void reglerSetzen(Lohn& f, double brutto) {
    platform::skipOnError([&] { f.GeldEingabe.setValue(int(platform::Int(brutto))); });
    platform::skipOnError(
        [&] { f.PfgEingabe.setValue(platform::CInt((brutto - double(f.GeldEingabe.value())) * 100.0)); });
}

void textKopieren(const QString& text) {
    platform::clearClipboard();
    platform::setClipboardText(text);
}

} // namespace

void Lohn::kopierUndFernmenueAufbauen() {
    const auto ctrl = Qt::CTRL;
    const auto shift = Qt::SHIFT;
    auto eintrag = [this](QMenu* m, QAction& a, QKeySequence taste, std::function<void()> befehl) {
        m->addAction(&a);
        if (!taste.isEmpty()) a.setShortcut(taste);
        platform::connectMenuCommand(a, this, [befehl = std::move(befehl)] { befehl(); });
    };
    mnuZW = new QMenu(QStringLiteral("&Kopieren"), menuBar());
    menuBar()->insertMenu(mnuHilfe->menuAction(), mnuZW);
    eintrag(mnuZW, mnuFrei, QKeySequence(Qt::Key_F5), [this] { mnuFrei_Click(); });
    eintrag(mnuZW, mnuAbgabe, QKeySequence(Qt::Key_F6), [this] { mnuAbgabe_Click(); });
    eintrag(mnuZW, mnuBeides, QKeySequence(Qt::Key_F7), [this] { mnuBeides_Click(); });
    eintrag(mnuZW, mnuBR, QKeySequence(Qt::Key_F8), [this] { mnuBR_Click(); });
    eintrag(mnuZW, mnunet, QKeySequence(Qt::Key_F9), [this] { mnunet_Click(); });
    eintrag(mnuZW, mnuBW, QKeySequence(shift | Qt::Key_F9), [this] { mnuBW_Click(); });
    eintrag(mnuZW, mnulohnsteu, QKeySequence(ctrl | Qt::Key_F9), [this] { mnulohnsteu_Click(); });
    mnuZW->addSeparator();
    eintrag(mnuZW, mnugrafnehm, QKeySequence(ctrl | shift | Qt::Key_F3), [this] { mnugrafnehm_Click(); });
    eintrag(mnuZW, mnugrafspei, QKeySequence(ctrl | shift | Qt::Key_F4), [this] { mnugrafspei_Click(); });
    mnuZW->addSeparator();
    eintrag(mnuZW, mnuTortKop[0], {}, [this] { mnuTortKop_Click(0); });
    eintrag(mnuZW, mnuTortKop[1], {}, [this] { mnuTortKop_Click(1); });

    mnufern = new QMenu(QStringLiteral("&Fernsteuerung"), menuBar());
    menuBar()->insertMenu(mnuHilfe->menuAction(), mnufern);
    eintrag(mnufern, mnuDDE, QKeySequence(shift | Qt::Key_F1), [this] { mnuDDE_Click(); });
    eintrag(mnufern, mnuDDEStK, QKeySequence(shift | Qt::Key_F2), [this] { mnuDDEStK_Click(); });
    eintrag(mnufern, mnuDDEKind, QKeySequence(shift | Qt::Key_F3), [this] { mnuDDEKind_Click(); });
    // The copy items stay hidden: nothing in the window shows them.
    mnutrennz = mnufern->addSeparator();
    mnutrennz->setVisible(false);
    eintrag(mnufern, mnuDDELohn, QKeySequence(shift | Qt::Key_F4), [this] { DDEKopieren(SteuernDDE); });
    eintrag(mnufern, mnuDDESoli, QKeySequence(shift | Qt::Key_F5), [this] { DDEKopieren(DDESoli); });
    eintrag(mnufern, mnuDDEKi, QKeySequence(shift | Qt::Key_F6), [this] { DDEKopieren(DDEKi); });
    for (QAction* a : {&mnuDDELohn, &mnuDDESoli, &mnuDDEKi})
        a->setVisible(false);

    for (platform::TextBox* t : {&DDE, &DDEStK}) {
        t->move(0, 0, 100, 100);
        t->setVisible(false);
    }
    DDE.onChange = [this] { DDE_Change(); };
    DDEStK.onChange = [this] { DDEStK_Change(); };
}

// --- copy menu --------------------------------------------------------------------

void Lohn::mnuFrei_Click() {
    FreibetraegeTextBilden();
    textKopieren(FreibetraegeText);
}

void Lohn::mnuAbgabe_Click() {
    AbgabenTextBilden();
    textKopieren(AbgabenText);
}

void Lohn::mnuBeides_Click() {
    AbgabenTextBilden();
    FreibetraegeTextBilden();
    textKopieren(AbgabenText + FreibetraegeText);
}

void Lohn::mnuBR_Click() {
    textKopieren(BruttoEinkommen.caption() + QStringLiteral("\r\n") + NettoE.caption());
}

void Lohn::mnunet_Click() {
    textKopieren(NettoE.caption());
}

void Lohn::mnuBW_Click() {
    textKopieren(BruttoEinkommen.caption());
}

void Lohn::mnulohnsteu_Click() {
    textKopieren(platform::str(engine::lohnergebnisse().LohnsteuerWert));
}

// The window as it stands, menu bar included.
void Lohn::mnugrafnehm_Click() {
    platform::clearClipboard();
    platform::setClipboardImage(grab().toImage());
}

void Lohn::mnugrafspei_Click() {
    const QPixmap bild = grab();
    auto& ordner = lohnstartwerte().Grafikordner;
    const QString name =
        rules::DateiSpeichernDialog(this, QStringLiteral("Grafik speichern"), ordner, QString(),
                                    QStringLiteral("Bitmap-Dateien (*.bmp)|*.bmp|"), QStringLiteral("bmp"));
    if (name.isEmpty()) return;
    QString pfad = ordner;
    if (!pfad.endsWith(QLatin1Char('/')) && !pfad.endsWith(QDir::separator())) pfad += QLatin1Char('/');
    pfad += name;
    // Written aside and renamed: a failure leaves an older picture whole.
    QString grund;
    if (!platform::saveImageFile(bild.toImage(), pfad, "BMP", &grund))
        platform::MsgBox(storage::mitGrund(QStringLiteral("Die Grafik konnte nicht unter \"") +
                                               QDir::toNativeSeparators(pfad) +
                                               QStringLiteral("\" gespeichert werden."),
                                           grund),
                         platform::vbExclamation, QStringLiteral("Grafik speichern"));
}

// 0 as a picture, 1 as a vector picture.
void Lohn::mnuTortKop_Click(int index) {
    if (!RMChartX1) return;
    platform::clearClipboard();
    if (index == 0)
        platform::setClipboardImage(RMChartX1->grab().toImage());
    else
        platform::setClipboardSvg(platform::renderWidgetSvg(RMChartX1));
}

// --- remote control -----------------------------------------------------------------

// The clipboard's text into `ziel`, whose change handler runs when the text
// is new; a text equal to the box's runs `aenderung` instead, so the value is
// taken once either way. False when the clipboard holds no text.
bool Lohn::einfuegenAusZwischenablage(platform::TextBox& ziel, const std::function<void()>& aenderung) {
    const QString text = platform::clipboardText().trimmed();
    if (text.isEmpty()) return false;
    if (ziel.text() == text)
        aenderung();
    else
        ziel.setText(text);
    return true;
}

void Lohn::mnuDDE_Click() {
    einfuegenAusZwischenablage(DDE, [this] { DDE_Change(); });
}

void Lohn::mnuDDEStK_Click() {
    einfuegenAusZwischenablage(DDEStK, [this] { DDEStK_Change(); });
}

// The count goes beside "mehr": choosing that option first keeps it from
// writing the old count over the pasted one.
void Lohn::mnuDDEKind_Click() {
    if (platform::clipboardText().trimmed().isEmpty()) return;
    platform::skipOnError([&] { Kinder[9].setValue(true); });
    einfuegenAusZwischenablage(MehrKind, [this] { MehrKind_Change(); });
}

void Lohn::DDE_Change() {
    auto& e = engine::lohneingaben();
    const auto wert = platform::parseNumber(DDE.text());
    if (wert && *wert > Hoechstbrutto) {
        platform::MsgBox(QStringLiteral("Maximal ist Eingabe von ") + rules::BetragFormat(Hoechstbrutto) +
                             QStringLiteral(" möglich!!"),
                         platform::vbExclamation, Bruttotitel);
        return;
    }
    if (wert) e.Bruttowert = *wert;
    BruttoEinkommen.setCaption(rules::BetragFormat(e.Bruttowert));
    if (e.Bruttowert > 30000.99)
        platform::MsgBox(QStringLiteral("Bei Betätigung des Reglers springt der eingegebene Wert zurück!"),
                         platform::vbExclamation, Bruttotitel);
    reglerSetzen(*this, e.Bruttowert);
    Lohnrechnen();
    e.ProfilGeaendert = 1;
}

void Lohn::DDEStK_Change() {
    auto& klasse = rules::steuerwerte().LStKlasse;
    platform::skipOnError([&] { klasse = platform::CInt(DDEStK.text()); });
    if (klasse > 6) klasse = 6;
    if (klasse < 1) klasse = 1;
    if (Steuerklasse.exists(klasse)) Steuerklasse[klasse].setValue(true);
    Klassenfreibetraegesetzen();
}

void Lohn::DDEKopieren(platform::TextBox& quelle) {
    textKopieren(quelle.text());
}

} // namespace netpay_window
