#pragma once
// The list of statutory health insurers `Form1`: up to eight insurers with
// their additional rates from the settings file; a double click on a row
// takes its rate and name over into the input window and closes the list.
#include "platform/Controls.h"
#include "platform/Windows.h"

#include <functional>
#include <memory>

namespace platform {
class ResizeScaler;
}

namespace analysis {

// The highest additional rate the input window accepts, in per cent.
inline constexpr float HoechsterZusatzbeitrag = 6.0f;

// Takes a chosen insurer over into the input window, in this order: the
// case's additional rate (FallKVZusatz) := satz, the text of ZusKVCmb :=
// platform::str(satz) (its change handler checks and stores the rate), the
// text of GKVName := name. Only rates above 0 and at most 6 arrive here.
using Kassenuebernahme = std::function<void(float satz, const QString& name)>;

class Form1 : public platform::Form {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;
    void formLoad() override;

    platform::Label Bezeichnung1{this};
    platform::ControlArray<platform::Label> Kass;
    platform::ControlArray<platform::Label> Bei;
    platform::Label Label1{this, QStringLiteral("Angaben unverbindlich!")};
    platform::Label Bezeichnung2{this, QStringLiteral("ACHTUNG: Bitte halten Sie die Daten aktuell!")};
    platform::CommandButton S{this, QStringLiteral("&Schließen")};

    void Form_Activate();
    void Form_Unload(int& cancel);
    void Kass_DblClick(int index);
    void Bei_DblClick(int index);
    void S_Click();

private:
    friend void Form1Zeigen(platform::Form& eingabefenster, Kassenuebernahme uebernahme);
    void kassenLesen();
    QPointer<platform::Form> eingabefenster_;
    Kassenuebernahme uebernahme_;
    std::unique_ptr<platform::ResizeScaler> ActiveResize1;
};

// Shows the list modally for the input window; a row double-clicked is taken over
// through `uebernahme`. Returns when the list has closed.
void Form1Zeigen(platform::Form& eingabefenster, Kassenuebernahme uebernahme);

} // namespace analysis
