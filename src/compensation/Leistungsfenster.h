#pragma once
// What the explanation windows of the compensation window share: a heading,
// a closing text, a close button, the enlarged view, the topmost setting;
// the three computing windows also a table of rows with the columns
// "vorher" and "nachher".
#include "platform/Controls.h"
#include "platform/Windows.h"

#include <memory>

namespace platform {
class ResizeScaler;
}

namespace compensation {

class Leistungsfenster : public platform::Form {
    Q_OBJECT
public:
    // `hoehe` is the outer height in twips; every window is 6420 wide.
    Leistungsfenster(const QString& titel, int hoehe, const QString& knopf, QWidget* parent = nullptr);
    ~Leistungsfenster() override;

    platform::Label Label1{this};
    platform::Label Label5{this};

    // The close button; each window names it as its designer did.
    platform::CommandButton& schliessenKnopf() { return Schliessen; }

protected:
    // The rows of a computing window: captions 0 ... zeilen - 1 with the
    // column headers above them.
    void tabelleAnlegen(int zeilen);
    // Value labels `wert` of both columns beside caption `zeile`.
    void wertSetzen(int wert, int zeile, const QString& vorher, const QString& nachher);
    // Places Label5 below the last row (or at `oben`) down to the button.
    void textPlatzieren(int oben);
    // Outer size, enlargement; the caller places the window afterwards.
    void groesseSetzen();

    platform::ControlArray<platform::Label> Label2;
    platform::Label Label3{this, QStringLiteral("vorher")};
    platform::Label Label4{this, QStringLiteral("nachher")};
    platform::ControlArray<platform::Label> Vorreihe;
    platform::ControlArray<platform::Label> Nachreihe;

    static constexpr int Breite = 6420;
    static constexpr int Rand = 180;
    static constexpr int ErsteZeile = 900;
    static constexpr int Zeilenhoehe = 285;

private:
    platform::CommandButton Schliessen;
    int hoehe_;
    std::unique_ptr<platform::ResizeScaler> ActiveResize1;

public:
    // The row values as shown (tests and the formula picture read them).
    const platform::ControlArray<platform::Label>& zeilen() const { return Label2; }
    const platform::ControlArray<platform::Label>& vorher() const { return Vorreihe; }
    const platform::ControlArray<platform::Label>& nachher() const { return Nachreihe; }
};

// "67,0 %": a rate as a fraction, in per cent with one decimal and at least
// two whole digits.
QString ErsatzrateText(float rate);

} // namespace compensation
