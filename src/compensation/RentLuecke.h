#pragma once
// The pension-gap window `RentLuecke` ("Rentenlücke"): how the drop of the
// pension-liable pay turns into fewer pension points a year and so into the
// pension gap of the compensation window. Shown modally from its "?" button.
#include "platform/Controls.h"
#include "platform/Windows.h"

#include <memory>

namespace platform {
class ResizeScaler;
}

namespace compensation {

class Ausgleich;

class RentLuecke : public platform::Form {
    Q_OBJECT
public:
    explicit RentLuecke(QWidget* parent = nullptr);
    ~RentLuecke() override;

    // Fills the figures from the compensation window and places the window
    // over it.
    void laden(Ausgleich& ausgleich);

    platform::Label Label1{this, QStringLiteral("Entstehung der Rentenlücke")};
    platform::Label Label3{this, QStringLiteral("vorher")};
    platform::Label Label4{this, QStringLiteral("nachher")};
    platform::ControlArray<platform::Label> Label2;
    platform::Label Vorreihe{this};
    platform::Label Nachreihe{this};
    platform::Label ReDiff{this};
    platform::Label RePu{this};
    platform::Label WartJahre{this};
    platform::Label ReWe{this};
    platform::Label ReFak{this};
    platform::Label Label6{this, QStringLiteral("Rente = Rentenpunkte*Rentenwert*Jahre*Rentenfaktor")};
    platform::Line Line1{this};
    platform::Label Label5{this};
    platform::CommandButton Command1{this, QStringLiteral("&Schließen")};

    void Form_Activate();
    void Command1_Click();

private:
    std::unique_ptr<platform::ResizeScaler> ActiveResize1;
};

void RentLueckeZeigen(Ausgleich& ausgleich);

} // namespace compensation
