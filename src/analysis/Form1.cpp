#include "analysis/Form1.h"

#include "analysis/Rahmenfenster.h"
#include "platform/Dialoge.h"
#include "platform/EventLoop.h"
#include "platform/Numbers.h"
#include "platform/Zoom.h"
#include "rules/Hilfsroutinen.h"
#include "storage/Einstellungsdatei.h"

namespace analysis {

using namespace platform;

namespace {
constexpr int Breite = 4410;
constexpr int Hoehe = 4200;
constexpr int Rand = 120;
constexpr int Zeilenanfang = 1020;
constexpr int Zeilenhoehe = 255;
constexpr int Namensbreite = 3420;
constexpr int Anzahl = 8;
} // namespace

Form1::Form1(QWidget* parent) : Form(parent) {
    setCaption(QStringLiteral("Gesetzliche Krankenversicherungen ab 2015"));
    setBorderStyle(3);

    Bezeichnung1.move(Rand, 120, Breite - 2 * Rand, 840);
    Bezeichnung1.setBackStyle(0);
    Bezeichnung1.setWordWrap(true);
    Bezeichnung1.setAlignment(AlignCenter);
    for (int i = 0; i < Anzahl; ++i) {
        const int top = Zeilenanfang + i * Zeilenhoehe;
        Label& name = Kass.add(i, Parent(this));
        name.move(Rand, top, Namensbreite, Zeilenhoehe);
        name.setBorderStyle(1);
        Label& satz = Bei.add(i, Parent(this));
        satz.move(Rand + Namensbreite, top, Breite - 2 * Rand - Namensbreite, Zeilenhoehe);
        satz.setBorderStyle(1);
        satz.setAlignment(AlignCenter);
    }
    const int unten = Zeilenanfang + Anzahl * Zeilenhoehe;
    Bezeichnung2.move(Rand, unten + 90, Breite - 2 * Rand, 240);
    Bezeichnung2.setAlignment(AlignCenter);
    S.move(Breite - Rand - 1440, unten + 450, 1440, 375);
    Label1.move(Rand, unten + 525, 2400, 240);

    // A double click, as the note above the list says: a single click that
    // closed the list would leave the double click's second one to the
    // window below.
    Kass.onDblClick = [this](int i) { Kass_DblClick(i); };
    Bei.onDblClick = [this](int i) { Bei_DblClick(i); };
    S.onClick = [this] { S_Click(); };
    onActivate = [this] { Form_Activate(); };
    onUnload = [this](int& cancel) { Form_Unload(cancel); };
}

Form1::~Form1() = default;

void Form1::formLoad() {
    // The program always shows the note on the additional rates.
    Bezeichnung1.setCaption(
        QStringLiteral("Zusatzbeiträge nur für AN ab 2015! Werte ändern über Menü Info / Einstellungen / "
                       "GKV-Beiträge. Übernehmen Sie einen Zusatzbeitrag durch Doppelklick!"));
    kassenLesen();
    move(left(), top(), Breite, Hoehe);
    dialogVergroessern(*this, ActiveResize1);
    doEvents();
    rules::FormZentrieren(*this);
}

// Names and rates as the settings window stores them; a rate written with
// the other decimal separator is brought to the user's (the key's reader
// does it). Missing keys leave their rows empty.
void Form1::kassenLesen() {
    const storage::Einstellungsdatei datei;
    for (int i = 0; i < Anzahl; ++i) {
        Kass[i].setCaption(datei.text(storage::ini::Kasse[i]));
        Bei[i].setCaption(datei.text(storage::ini::Beitrag[i]));
    }
}

void Form1::Form_Activate() {
    obenHalten(*this);
    S.setFocus();
}

void Form1::Form_Unload(int&) {
    doEvents();
    hideForm();
    if (eingabefenster_) eingabefenster_->setVisible(true);
}

void Form1::Kass_DblClick(int index) {
    Bei_DblClick(index);
}

// An empty row or a rate of 0 takes nothing over. A rate the input window
// would refuse, or one that is no rate at all (an edited settings file), is
// refused here with a message, so neither the rate nor the insurer's name
// reaches the case.
void Form1::Bei_DblClick(int index) {
    const QString text = Bei[index].caption().trimmed();
    const auto zahl = parseNumber(text);
    const float x = zahl ? float(*zahl) : 0.0f;
    if (x > HoechsterZusatzbeitrag) {
        MsgBox(QStringLiteral("Zusatzbeitrag über 6% wird nicht akzeptiert!"), vbOKOnly);
    } else if (!text.isEmpty() && (!zahl || x < 0)) {
        MsgBox(
            QStringLiteral("Der Zusatzbeitrag „%1“ ist kein Prozentsatz von 0 bis 6! Bitte korrigieren Sie "
                           "ihn über Menü Info / Einstellungen / GKV-Beiträge.")
                .arg(text),
            vbOKOnly);
    } else if (x > 0 && uebernahme_) {
        uebernahme_(x, Kass[index].caption());
    }
    unload();
}

void Form1::S_Click() {
    unload();
}

void Form1Zeigen(platform::Form& eingabefenster, Kassenuebernahme uebernahme) {
    Form1& liste = platform::form<Form1>();
    liste.eingabefenster_ = &eingabefenster;
    liste.uebernahme_ = std::move(uebernahme);
    liste.showModal();
}

} // namespace analysis
