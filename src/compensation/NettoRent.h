#pragma once
// The net-pension window `NettoRent` ("Nettorente"): the net extra pension
// in retirement at a marginal tax rate the consultant picks. A pick writes
// the rate and the figure back into the compensation window; "&Schließen"
// keeps the last pick, "&Abbrechen", Escape and the close box bring back the
// rate and the changed mark the window opened with. Shown modally from its
// "?" button.
#include "platform/Controls.h"
#include "platform/Windows.h"

#include <cstdint>
#include <memory>

namespace platform {
class ResizeScaler;
}

namespace compensation {

class Ausgleich;

class NettoRent : public platform::Form {
    Q_OBJECT
public:
    explicit NettoRent(QWidget* parent = nullptr);
    ~NettoRent() override;

    void laden(Ausgleich& ausgleich);

    platform::Label Label1{this, QStringLiteral("Abschätzung des Effektes auf die Netto-Rente")};
    platform::ControlArray<platform::Label> Label2;
    platform::ControlArray<platform::Label> Label3;
    platform::ControlArray<platform::Label> Label5;
    platform::ComboBox GrenzSt{this, platform::ComboBox::DropDownList};
    platform::CommandButton Krankenzeiger{this, QStringLiteral("&Schließen")};
    platform::CommandButton Command2{this, QStringLiteral("&Abbrechen")};

    void Form_Activate();
    void GrenzSt_Click();
    void Krankenzeiger_Click();
    void Command2_Click();

    // The index in force when the window opened, and whether the case was
    // changed then: what a cancel brings back, however many picks came since.
    std::int16_t GrenzAlt = 0;
    bool FallGeaendertAlt = false;

private:
    // The net extra pension at the index in force, into the compensation
    // window and this window.
    void nettoSetzen();
    // Puts the rate and the mark of the opening back in force.
    void zuruecksetzen();
    Ausgleich* ausgleich_ = nullptr;
    std::unique_ptr<platform::ResizeScaler> ActiveResize1;
};

void NettoRentZeigen(Ausgleich& ausgleich);

} // namespace compensation
