#include "analysis/InfoXVK.h"

#include "analysis/Rahmenfenster.h"
#include "platform/Desktop.h"
#include "platform/EventLoop.h"
#include "platform/Geometry.h"
#include "platform/Zoom.h"

#include <QApplication>
#include <QIcon>

namespace analysis {

using namespace platform;

namespace {
constexpr int Breite = 5115;
constexpr int Hoehe = 5505;
constexpr int Rand = 120;
constexpr int Symbol = 480; // the program's icon, 32 pixels
constexpr OleColor Linkfarbe = 0xC00000;

// The openers the box knows: it returns to them when it closes.
bool oeffnerBekannt(int aufrufFenster) {
    return aufrufFenster == 1 || aufrufFenster == 2;
}
} // namespace

InfoXVK::InfoXVK(QWidget* parent) : Form(parent) {
    setCaption(QStringLiteral("...über"));
    setBorderStyle(3);
    const int innen = Breite - 2 * Rand;

    Image2.move(2 * Rand, 120, Breite - 4 * Rand, 960);
    Image2.setBorderStyle(0);
    Label1.move(Rand, 1200, innen, 450);
    Label1.setAlignment(AlignCenter);
    Label1.setFontName(QStringLiteral("Arial"));
    Label1.setFontSize(13.5);
    Image1.move((Breite - Symbol) / 2, 1740, Symbol, Symbol);
    Image1.setBorderStyle(0);
    Label2.move(Rand, 2340, innen, 840);
    Label2.setAlignment(AlignCenter);
    Label2.setWordWrap(true);
    Label3.move(Rand, 3270, innen, 255);
    Label3.setAlignment(AlignCenter);
    for (int i = 0; i < 3; ++i) {
        Label& l = Link.add(i, Parent(this));
        l.move(Rand, 3690 + i * 270, innen, 240);
        l.setAlignment(AlignCenter);
        l.setForeColor(Linkfarbe);
    }
    Link[0].setCaption(Herstellerseite());
    Link[1].setCaption(Herstelleradresse());
    Link[2].setCaption(Produktseite());
    Command1.move((Breite - 1440) / 2, 4650, 1440, 375);

    Command1.onClick = [this] { Command1_Click(); };
    Link.onClick = [this](int i) { Link_Click(i); };
    Link.onMouseMove = [this](int i, int, int, float, float) { Link_MouseMove(i); };
    onMouseMove = [this](int, int, float, float) { LinksNichtUnterstreichen(); };
    onMouseDown = [this](int, int, float, float) { Form_MouseDown(); };
    for (Control* c : std::initializer_list<Control*>{&Image1, &Label2, &Label3})
        c->onMouseMove = [this](int, int, float, float) { LinksNichtUnterstreichen(); };
    onActivate = [this] { Form_Activate(); };
    onUnload = [this](int& cancel) { Form_Unload(cancel); };
}

InfoXVK::~InfoXVK() = default;

void InfoXVK::formLoad() {
    // 1: the title. The window shows the program's icon, which every window
    // without one of its own takes from the application.
    Label1.setCaption(QGuiApplication::applicationDisplayName());
    // 2: the links look like links.
    Link.forEach([](int, Label& l) { l.widget()->setCursor(Qt::PointingHandCursor); });
    // 3: the maker's notice; the pictures follow the enlargement below.
    Label2.setCaption(Herstellervermerk());
    // 4, 5
    Label3.setCaption(Versionstext());
    Link.forEach([](int, Label& l) { l.setFontUnderline(false); });
    // 6: size, enlarged when the view is.
    move(left(), top(), Breite, Hoehe);
    dialogVergroessern(*this, ActiveResize1);
    bilderSetzen();
    // 7
    doEvents();
    const auto& w = rahmenwerte();
    ueberAufruferZentrieren(*this, oeffnerBekannt(w.AufrufFenster) ? w.Aufrufer.data() : nullptr);
}

// The program's icon and the picture at the top, drawn to the size their
// places have (enlarged or not).
void InfoXVK::bilderSetzen() {
    const QIcon symbol = QApplication::windowIcon();
    const int seite = toPixels(Image1.width());
    Image1.setPicture(symbol.isNull() ? Programmbild(seite, seite) : symbol.pixmap(seite, seite));
    Image2.setPicture(Programmbild(toPixels(Image2.width()), toPixels(Image2.height())));
}

void InfoXVK::Form_Activate() {
    obenHalten(*this);
}

void InfoXVK::Form_Unload(int&) {
    hideForm();
    const auto& w = rahmenwerte();
    if (oeffnerBekannt(w.AufrufFenster) && w.Aufrufer) w.Aufrufer->setVisible(true);
}

void InfoXVK::Command1_Click() {
    hideForm();
    unload();
}

// Only the product page opens; the maker's addresses are for reading.
void InfoXVK::Link_Click(int index) {
    if (index == 2) openWebPage(QStringLiteral("https://") + Produktseite());
}

// The link under the mouse is underlined, the ones before it lose their
// underline; an already underlined one ends the walk.
void InfoXVK::Link_MouseMove(int index) {
    for (int i = 0; i < 3; ++i) {
        if (i == index) {
            if (Link[i].fontUnderline()) break;
            Link[i].setFontUnderline(true);
        } else {
            Link[i].setFontUnderline(false);
        }
    }
}

void InfoXVK::LinksNichtUnterstreichen() {
    Link.forEach([](int, Label& l) { l.setFontUnderline(false); });
}

void InfoXVK::Form_MouseDown() {
    Link[0].setFontUnderline(false);
    Link[1].setFontUnderline(false);
}

void InfoXVKZeigen(int aufrufFenster, platform::Form* aufrufer) {
    auto& w = rahmenwerte();
    w.AufrufFenster = std::int16_t(aufrufFenster);
    w.Aufrufer = aufrufer;
    platform::form<InfoXVK>().showModal();
}

} // namespace analysis
