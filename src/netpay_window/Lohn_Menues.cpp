// The menus "&Einstellungen", "&Ansicht" and "&Hilfe" of the net-pay window:
// the settings pages, the look of the window, the questions and warnings of
// the comparisons, and the help material. Every ticked switch inverts its
// tick, copies it into its program-wide value and writes it to the settings
// file at once; the window's load reads the keys back.
#include "engine/Lohnwerte.h"
#include "netpay_window/Form2.h"
#include "netpay_window/Lohn.h"
#include "netpay_window/Lohnstart.h"
#include "platform/Desktop.h"
#include "platform/Dialoge.h"
#include "platform/Folders.h"
#include "platform/Numbers.h"
#include "platform/Programmzustand.h"
#include "rules/Betragstexte.h"
#include "rules/Grundwerte.h"
#include "rules/Hilfsroutinen.h"
#include "storage/Einstellungsdatei.h"

#include <QChartView>
#include <QDir>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <functional>

namespace netpay_window {

namespace ini = storage::ini;

namespace {

// The two web pages of the help menu; an empty address leaves its item out.
constexpr storage::Schluessel ForumAdresse{"Hilfe", "Forum", "", 1024};
constexpr storage::Schluessel HomepageAdresse{"Hilfe", "Homepage", "", 1024};

// Turns a tick into -1 or 0, the number form that most switches keep in their value and in the
// settings file.
std::int16_t haken(const QAction& a) {
    return a.isChecked() ? std::int16_t(-1) : std::int16_t(0);
}

// A ticked switch: its key, how a tick is written and the value it sets.
struct Schalter {
    // Points to an action that belongs to the window; the click handler keeps this pointer, so the
    // action must live as long as the connection.
    QAction* item;
    const storage::Schluessel* schluessel;
    // Applies to the stored value and the file alike. A ticked mnuagukk gives 1, a ticked
    // mnuwechsel gives -1.
    bool einsStattMinusEins; // "1"/"0" instead of "-1"/"0"
    // A function instead of a stored reference, so the program-wide value is looked up at the
    // moment of the click.
    std::function<std::int16_t&()> wert;
};

// Opens a file with the desktop's application; a missing file or a failed
// start is reported with the file's name.
bool dokumentOeffnen(const QString& pfad) {
    // Kept in a variable because the message below needs it to tell a file that is not there from
    // one that did not open.
    const bool da = platform::fileExists(pfad);
    if (da && platform::openDocument(pfad)) return true;
    platform::MsgBox(QStringLiteral("Die Datei \"") + QDir::toNativeSeparators(pfad) +
                         (da ? QStringLiteral("\" konnte nicht geöffnet werden.")
                             : QStringLiteral("\" ist nicht vorhanden.")),
                     platform::vbExclamation);
    return false;
}

// Looks for the file in the program folder. The result can be ignored, since dokumentOeffnen has
// already told the user about a failure.
void programmdateiOeffnen(const QString& name) {
    dokumentOeffnen(QDir(platform::programFolder()).filePath(name));
}

} // namespace

// mnuansicht must exist before this call: the settings menu is inserted in front of it and the
// view menu is rebuilt inside it.
void Lohn::menuesErgaenzen() {
    einstellungsmenueAufbauen();
    ansichtsmenueAufbauen();
    hilfemenueAufbauen();
    tastenVerbinden();
}

// A menu item whose click runs `befehl`; a ticked item keeps the tick for
// its handler to set.
static void anschliessen(Lohn* lohn, QAction& item, QKeySequence kuerzel, std::function<void()> befehl) {
    // An empty sequence leaves the action's shortcut as it is, so items can be connected without
    // one.
    if (!kuerzel.isEmpty()) item.setShortcut(kuerzel);
    platform::connectMenuCommand(item, lohn, [&item, befehl = std::move(befehl)] {
        // Qt flips a checkable action before it reports the click. Flipping it back lets the
        // handler see the state from before the click, so each handler has to set the new tick
        // itself. The direct calls from Bild1_MouseDown rely on the same convention.
        if (item.isCheckable()) item.setChecked(!item.isChecked());
        befehl();
    });
}

void Lohn::einstellungsmenueAufbauen() {
    mnuEinstellungen = new QMenu(QStringLiteral("&Einstellungen"), menuBar());
    // insertMenu places the new menu directly before the view menu.
    menuBar()->insertMenu(mnuansicht->menuAction(), mnuEinstellungen);
    const auto ctrl = Qt::CTRL;
    // The storage-locations window is not part of this program: no item.
    mnuEinstellungen->addAction(&mnuini);
    anschliessen(this, mnuini, QKeySequence(ctrl | Qt::Key_F1), [this] { mnuini_Click(); });
    mnuEinstellungen->addSeparator();
    mnuEinstellungen->addAction(&mnuOptions);
    anschliessen(this, mnuOptions, QKeySequence(ctrl | Qt::Key_A), [this] { mnuOptions_Click(); });
    // Each row gives the item, its key together with Ctrl, and the number of the button the item
    // stands for.
    const struct {
        QAction* item;
        int taste;
        int knopf;
    } seiten[] = {{&mnuVers, Qt::Key_V, 3},      {&mnuMehr, Qt::Key_M, 4},     {&mnuKirche, Qt::Key_K, 5},
                  {&mnuVermoegen, Qt::Key_B, 6}, {&mnuEintrag, Qt::Key_F, 14}, {&mnualter, Qt::Key_G, 13},
                  {&mnusonst, Qt::Key_L, 20},    {&mnusonst2, Qt::Key_I, 19}};
    for (const auto& s : seiten) {
        mnuEinstellungen->addAction(s.item);
        // The handler needs its own copy, because `s` refers to a local table that is gone when
        // the user clicks.
        const int knopf = s.knopf;
        // Number 14 has a handler of its own; the other pages are opened through knopfDruecken
        // with their number.
        if (knopf == 14)
            anschliessen(this, *s.item, QKeySequence(ctrl | s.taste), [this] { SonstFreiBetrag_Click(); });
        else
            anschliessen(this, *s.item, QKeySequence(ctrl | s.taste),
                         [this, knopf] { knopfDruecken(knopf); });
    }
    mnuEinstellungen->addSeparator();
    mnuEinstellungen->addAction(&mnumerk);
    anschliessen(this, mnumerk, QKeySequence(ctrl | Qt::Key_Y), [this] { mnumerk_Click(); });
}

void Lohn::ansichtsmenueAufbauen() {
    const auto ctrl = Qt::CTRL;
    const auto shift = Qt::SHIFT;
    QMenu* m = mnuansicht;
    // The menu is emptied first, so that the order of the addAction calls below is the order on
    // screen.
    m->clear();
    mnuWarnung.setText(QStringLiteral("ohne &Warnungen"));
    mnuagukk.setText(QStringLiteral("&AG-Effekt bei BAV nicht zeigen"));
    mnuLAZweg.setText(QStringLiteral("LAZ-Vergleich ausblenden"));
    mnuuhr.setText(QStringLiteral("&erweitert"));
    mnuBanknote.setText(QStringLiteral("Bank&note"));
    mnuVWLfrag.setText(QStringLiteral("Abfrage VWL-Auflösung Vorher/Nachher"));
    mnuAbfrageZU.setText(QStringLiteral("Abfrage AG-Zuschuß Vorher/Nachher"));
    mnuFolgejahr.setText(QStringLiteral("Abfrage für Folgejahr Vorher/Nachher"));
    // Must come before the setChecked calls, since Qt lets only checkable actions be checked.
    for (QAction* a :
         {&mnuvorder, &mnueuzeich, &mnuStatus, &mnu0Toolbar, &mnuuhr, &mnuTorte, &mnuBanknote, &mnuWarnung,
          &mnuagukk, &mnuLAZweg, &mnuwechsel, &mnuVWLfrag, &mnuAbfrageZU, &mnuGKVWechsel, &mnuFolgejahr})
        a->setCheckable(true);
    // Ticks that apply until the load of the window sets the stored values.
    mnuStatus.setChecked(true);
    mnu0Toolbar.setChecked(true);
    mnuuhr.setChecked(true);
    mnuBanknote.setChecked(true);
    mnuVWLfrag.setChecked(true);
    mnuAbfrageZU.setChecked(true);

    m->addAction(&mnuStatus);
    anschliessen(this, mnuStatus, QKeySequence(ctrl | Qt::Key_Z), [this] { mnuStatus_Click(); });
    m->addAction(&mnu0Toolbar);
    anschliessen(this, mnu0Toolbar, QKeySequence(Qt::Key_F2), [this] { SymbolleisteUmschalten(); });
    m->addSeparator();
    m->addAction(&mnuFenstergross);
    m->addSeparator();
    QMenu* oberflaeche = m->addMenu(QStringLiteral("Programmoberfläche"));
    oberflaeche->addAction(&mnuuhr);
    anschliessen(this, mnuuhr, {}, [this] { mnuuhr_Click(); });
    oberflaeche->addAction(&mnuTorte);
    anschliessen(this, mnuTorte, {}, [this] { mnuTorte_Click(); });
    oberflaeche->addAction(&mnuBanknote);
    anschliessen(this, mnuBanknote, {}, [this] { mnuBanknote_Click(); });
    // Nothing in the window shows the tooltip switch, the euro sign or the
    // following-year question.
    m->addAction(&mnuTool);
    mnuTool.setShortcut(QKeySequence(Qt::Key_F4));
    mnuTool.setVisible(false);
    m->addAction(&mnuvorder);
    anschliessen(this, mnuvorder, QKeySequence(Qt::Key_F3), [this] { mnuvorder_Click(); });
    m->addSeparator();
    m->addAction(&mnueuzeich);
    anschliessen(this, mnueuzeich, QKeySequence(ctrl | shift | Qt::Key_F5), [this] { mnueuzeich_Click(); });
    mnueuzeich.setVisible(false);

    // The position in this table is the number passed to schalterAnschliessen and also selects the
    // shortcut in `kuerzel`. The menu order is different (0, 1, 3, 4, 5, 6, 2), so a new switch
    // needs an entry at the same position in both tables and a call with its number.
    const Schalter schalter[] = {
        {&mnuwechsel, &ini::Wechsel, false,
         []() -> std::int16_t& { return lohnstartwerte().WechselAnpassen; }},
        {&mnuagukk, &ini::AG, true, []() -> std::int16_t& { return lohnstartwerte().AGEffektAus; }},
        {&mnuLAZweg, &ini::LAZ, true, []() -> std::int16_t& { return lohnfensterwerte().LAZAnzeige; }},
        {&mnuVWLfrag, &ini::VWLweg, false, []() -> std::int16_t& { return lohnstartwerte().VWLAbfrage; }},
        {&mnuAbfrageZU, &ini::Zuschuss, false,
         []() -> std::int16_t& { return lohnstartwerte().ZuschussAbfrage; }},
        {&mnuGKVWechsel, &ini::GKV, false, []() -> std::int16_t& { return lohnstartwerte().GKVAbfrage; }},
        {&mnuFolgejahr, &ini::Folgejahr, false,
         []() -> std::int16_t& { return lohnstartwerte().FolgejahrAbfrage; }},
    };
    // Runs parallel to `schalter`; the empty entry at position 3 means that mnuVWLfrag has no
    // shortcut.
    const QKeySequence kuerzel[] = {QKeySequence(ctrl | shift | Qt::Key_F6), QKeySequence(shift | Qt::Key_F7),
                                    QKeySequence(ctrl | shift | Qt::Key_F8), QKeySequence(),
                                    QKeySequence(ctrl | Qt::Key_F8),         QKeySequence(ctrl | Qt::Key_F11),
                                    QKeySequence(shift | Qt::Key_F11)};
    auto schalterAnschliessen = [&](int i) {
        // A copy that the click handler takes along, because the table ends with this method while
        // the handler stays connected.
        const Schalter s = schalter[i];
        anschliessen(this, *s.item, kuerzel[i], [this, s] {
            // Sets the new state after anschliessen has undone Qt's own flip. For an unticked item
            // the steps are ticked by Qt, unticked by anschliessen and ticked here.
            s.item->setChecked(!s.item->isChecked());
            const std::int16_t wert =
                s.einsStattMinusEins ? std::int16_t(s.item->isChecked() ? 1 : 0) : haken(*s.item);
            s.wert() = wert;
            storage::Einstellungsdatei().schreibenZahl(*s.schluessel, wert);
            // Runs after the new value has been stored, so the display can follow the changed
            // LAZAnzeige.
            if (s.item == &mnuLAZweg) LAZausblendentun();
        });
    };
    m->addAction(&mnuwechsel);
    schalterAnschliessen(0);
    m->addAction(&mnuWarnung);
    anschliessen(this, mnuWarnung, QKeySequence(ctrl | Qt::Key_F7), [this] { mnuWarnung_Click(); });
    m->addAction(&mnuagukk);
    schalterAnschliessen(1);
    m->addSeparator();
    m->addAction(&mnuVWLfrag);
    schalterAnschliessen(3);
    m->addAction(&mnuAbfrageZU);
    schalterAnschliessen(4);
    m->addAction(&mnuGKVWechsel);
    schalterAnschliessen(5);
    m->addAction(&mnuFolgejahr);
    schalterAnschliessen(6);
    mnuFolgejahr.setVisible(false);
    m->addAction(&mnuLAZweg);
    schalterAnschliessen(2);
    mnuLAZweg.setVisible(false);
    m->addSeparator();
    QMenu* farben = m->addMenu(QStringLiteral("&Farben"));
    // The six colour schemes share one handler, which receives the index as its own copy in each
    // connection.
    for (int i = 0; i < 6; ++i) {
        farben->addAction(&mnuFarben[std::size_t(i)]);
        anschliessen(this, mnuFarben[std::size_t(i)], {}, [this, i] { mnuFarben_Click(i); });
    }
}

void Lohn::hilfemenueAufbauen() {
    mnuHilfe = menuBar()->addMenu(QStringLiteral("&Hilfe"));
    // The FAQ window is not part of this program: its item is not shown.
    mnuFAQ.setVisible(false);
    mnuHilfe->addAction(&mnuFAQ);
    mnuHilfe->addAction(&mnuHilfe1);
    mnuHilfe1.setShortcut(QKeySequence(Qt::Key_F1));
    mnuHilfe1.setVisible(false);
    mnuHilfe->addAction(&mnuLiesMich);
    anschliessen(this, mnuLiesMich, QKeySequence(Qt::Key_F11), [this] { mnuLiesMich_Click(); });
    mnuHilfe->addAction(&mnuInfo);
    anschliessen(this, mnuInfo, QKeySequence(Qt::Key_F12), [this] { mnuInfo_Click(); });
    mnuHilfe->addAction(&mnuhandbuch);
    anschliessen(this, mnuhandbuch, {}, [this] { mnuhandbuch_Click(); });
    // The pointer is kept because webEintraegeZeigen shows or hides this separator together with
    // the two web items.
    mnuWebTrenner = mnuHilfe->addSeparator();
    mnuHilfe->addAction(&mnuForum);
    anschliessen(this, mnuForum, {}, [this] { mnuForum_Click(); });
    mnuHilfe->addAction(&mnuhomepage);
    anschliessen(this, mnuhomepage, QKeySequence(Qt::SHIFT | Qt::Key_F12), [this] { mnuhomepage_Click(); });
    // Shown once the load has found their addresses.
    mnuForum.setVisible(false);
    mnuhomepage.setVisible(false);
    mnuWebTrenner->setVisible(false);
}

// --- settings menu ----------------------------------------------------------------

// The start settings live in the user's settings file: it opens with the
// desktop's application for it.
void Lohn::mnuini_Click() {
    // The result is not needed: a file that is absent or does not open has already been reported.
    dokumentOeffnen(storage::Einstellungsdatei().pfad());
}

void Lohn::mnuOptions_Click() {
    platform::aufrufen(lohnanbindung().OpZeigen, "Lohnanbindung.OpZeigen");
    // Recalculates once the options call has returned, so that the figures shown match the
    // settings then in force.
    Lohnrechnen();
}

// Empties the list of remembered files in three places at once: in memory, in the menu and in the
// settings file. Clearing fewer would bring entries back on screen or at the next load.
void Lohn::mnumerk_Click() {
    auto& liste = lohnstartwerte().Dateiliste;
    const storage::Einstellungsdatei datei;
    // Entry 11 precedes the five file entries and is hidden with them.
    mnuDat[11].setVisible(false);
    // Three different offsets belong to one file: for i = 1 they are liste[1], mnuDat[12] and
    // ini::Datei[0]. Element 0 of the list is not touched.
    for (int i = 1; i <= 5; ++i) {
        liste[std::size_t(i)].clear();
        mnuDat[std::size_t(11 + i)].setVisible(false);
        datei.schreibenText(ini::Datei[i - 1], QString());
    }
}

// --- view menu ----------------------------------------------------------------------

void Lohn::mnuuhr_Click() {
    // Moves the cover to the left edge of Steuerklassenwahl before it is shown or taken away.
    Abdeckung.setLeft(Steuerklassenwahl.left());
    // Draws the chart before the cover changes, so that a current picture appears when the area is
    // uncovered.
    Chart_Zeigen();
    // The cover and the tick are inverted separately. They match only as long as they start out
    // matching, so code that changes one has to change the other as well.
    Abdeckung.setVisible(!Abdeckung.visible());
    mnuuhr.setChecked(!mnuuhr.isChecked());
    // Pie chart and banknote can be chosen only while the extended look is off, that is, while
    // their area is not covered.
    mnuTorte.setEnabled(!mnuuhr.isChecked());
    mnuBanknote.setEnabled(!mnuuhr.isChecked());
    // The state of this switch is stored under the key Freibetr.
    storage::Einstellungsdatei().schreibenZahl(ini::Freibetr, haken(mnuuhr));
}

void Lohn::mnuTorte_Click() {
    // The tick seen here is the one from before the click. Choosing the item that is already
    // active therefore does nothing, and its tick stays, as in a group of radio buttons.
    if (!mnuTorte.isChecked()) grafikWaehlen(true);
}

void Lohn::mnuBanknote_Click() {
    if (!mnuBanknote.isChecked()) grafikWaehlen(false);
}

// The pie chart or the banknote in the covered area, with the chart's copy
// items and its per-cent box.
void Lohn::grafikWaehlen(bool torte) {
    (torte ? mnuTorte : mnuBanknote).setChecked(true);
    // The chart object may not exist; the ticks, the copy items and the stored choice are set even
    // then.
    if (RMChartX1) RMChartX1->setVisible(torte);
    for (QAction& a : mnuTortKop)
        a.setEnabled(torte);
    Check1.setVisible(torte);
    (torte ? mnuBanknote : mnuTorte).setChecked(false);
    // Only the pie needs drawing, and this happens after its control has been made visible.
    if (torte) Chart_Zeigen();
    Abdeckung.setLeft(Steuerklassenwahl.left());
    // One key holds the choice between both pictures: -1 for the pie chart, 0 for the banknote.
    storage::Einstellungsdatei().schreibenZahl(ini::Torte, torte ? -1 : 0);
}

void Lohn::mnuvorder_Click() {
    mnuvorder.setChecked(!mnuvorder.isChecked());
    auto& h = rules::hilfswerte();
    // The tick is passed on to the shared value and to the window itself; this handler writes
    // nothing to the settings file.
    h.LohnImVordergrund = mnuvorder.isChecked() ? std::int16_t(-1) : std::int16_t(0);
    setTopmost(mnuvorder.isChecked());
}

void Lohn::mnueuzeich_Click() {
    auto& g = rules::grundwerte();
    const auto& e = engine::lohneingaben();
    mnueuzeich.setChecked(!mnueuzeich.isChecked());
    // Has to be set before the captions are renewed, because the unit text and the formatted
    // amounts below are to follow the new choice.
    g.EuroAlsText = haken(mnueuzeich);
    Klassenfreibetraegesetzen();
    VermLeistu.setCaption(rules::BetragFormat(double(e.VLUeberweisung)));
    VorteilsGeld.setCaption(rules::BetragFormat(double(e.GeldvorteilWert)));
    Bezeichnung25.setCaption(g.EuroAlsText != 0 ? QStringLiteral("EUR") : QStringLiteral("€"));
    // The gross is taken from its own caption, unlike the two amounts above, which come from the
    // inputs. A caption of three characters or fewer is left alone.
    const QString brutto = BruttoEinkommen.caption();
    if (brutto.size() > 3)
        BruttoEinkommen.setCaption(rules::BetragFormat(platform::toDouble(brutto.left(brutto.size() - 3))));
    SteuersatzmodusSetzen();
    storage::Einstellungsdatei().schreibenZahl(ini::Zeichen, g.EuroAlsText);
}

void Lohn::mnuWarnung_Click() {
    auto& e = engine::lohneingaben();
    // Remembered so that the file is written only if the answer changes something.
    const std::int16_t vorher = e.OhneWarnungen;
    const QString lf = QStringLiteral("\n");
    const int antwort =
        platform::MsgBox(QStringLiteral("Sie können bestimmte störende Warnhinweise des Programms") + lf +
                             QStringLiteral("(z. B. beim Programmstart) jetzt für immer abschalten.") + lf +
                             QStringLiteral("Sie lassen sich hier aber später wieder einschalten!") + lf +
                             lf + QStringLiteral("Dadurch werden Sie aber auch nicht mehr auf mögliche") +
                             lf + QStringLiteral("Fehler hingewiesen!") + lf + lf +
                             QStringLiteral("Sollen die Warnhinweise angezeigt werden?"),
                         platform::vbYesNo | platform::vbInformation, QStringLiteral("Wichtiger Hinweis"));
    // The tick follows the answer and is not simply inverted. The item reads "ohne Warnungen"
    // while the question asks whether to show them, so Yes removes the tick and gives 0, and No
    // sets it and gives -1.
    mnuWarnung.setChecked(antwort != platform::vbYes);
    e.OhneWarnungen = haken(mnuWarnung);
    if (e.OhneWarnungen != vorher) storage::Einstellungsdatei().schreibenZahl(ini::Warnen, e.OhneWarnungen);
}

// Takes an index from 0 to 5. The scheme is stored and assigned before the recalculation, so the
// results are shown again with the new colours in place.
void Lohn::mnuFarben_Click(int index) {
    auto& e = engine::lohneingaben();
    e.Farbschema = std::int16_t(index);
    Farben_zuweisen(index);
    Lohnrechnen();
    storage::Einstellungsdatei().schreibenZahl(ini::Auswahl, index);
    // Leaves exactly the chosen scheme ticked, also when the user picks the active one again.
    for (int i = 0; i < 6; ++i)
        mnuFarben[std::size_t(i)].setChecked(i == index);
}

// A plain left click leads to the pie chart and a plain right click to the banknote. Any other
// button, or a click with a modifier key, goes back to the extended look.
void Lohn::Bild1_MouseDown(int button, int shift) {
    if (shift == 0 && button == platform::LeftButton) {
        // The extended look is left first, because it covers the picture. With mnuuhr ticked and
        // the banknote active, a left click uncovers the area and then switches to the pie; if the
        // pie is already active, uncovering is enough.
        if (mnuuhr.isChecked()) mnuuhr_Click();
        if (!mnuTorte.isChecked()) mnuTorte_Click();
    } else if (shift == 0 && button == platform::RightButton) {
        if (mnuuhr.isChecked()) mnuuhr_Click();
        if (!mnuBanknote.isChecked()) mnuBanknote_Click();
    } else if (!mnuuhr.isChecked()) {
        // Called only while the extended look is off, since the handler inverts the state and
        // would otherwise switch it off.
        mnuuhr_Click();
    }
}

void Lohn::HG_Click() {
    // HG and DigZeit take turns: after each call exactly one of them is visible, whatever the
    // state was before.
    if (HG.visible()) {
        HG.setVisible(false);
        DigZeit.setVisible(true);
    } else {
        HG.setVisible(true);
        HG.setEnabled(true);
        DigZeit.setVisible(false);
    }
}

// --- help menu -----------------------------------------------------------------------

void Lohn::mnuLiesMich_Click() {
    programmdateiOeffnen(QStringLiteral("liesmich.txt"));
}

void Lohn::mnuhandbuch_Click() {
    programmdateiOeffnen(QStringLiteral("bruvanta.pdf"));
}

void Lohn::mnuForum_Click() {
    // Looked up at each click. An address of nothing but spaces counts as empty after trimming,
    // and the click then has no effect.
    const QString adresse = storage::Einstellungsdatei().text(ForumAdresse).trimmed();
    if (!adresse.isEmpty()) platform::openWebPage(adresse);
}

void Lohn::mnuhomepage_Click() {
    const QString adresse = storage::Einstellungsdatei().text(HomepageAdresse).trimmed();
    if (!adresse.isEmpty()) platform::openWebPage(adresse);
}

void Lohn::mnuInfo_Click() {
    Form2Zeigen();
}

// The web items show only with an address in the settings file.
void Lohn::webEintraegeZeigen() {
    // Uses the same trimmed test as the click handlers, so an item is shown exactly when a click
    // on it would have an address to open.
    const storage::Einstellungsdatei datei;
    mnuForum.setVisible(!datei.text(ForumAdresse).trimmed().isEmpty());
    mnuhomepage.setVisible(!datei.text(HomepageAdresse).trimmed().isEmpty());
    // The pointer is set in hilfemenueAufbauen, hence the test. QAction::isVisible gives the
    // action's own flag, so the result is right even while the menu is closed; one visible item is
    // enough to keep the separator.
    if (mnuWebTrenner) mnuWebTrenner->setVisible(mnuForum.isVisible() || mnuhomepage.isVisible());
}

} // namespace netpay_window
