#pragma once
// The mini-job options window that Op's button `Befehl2` opens: how a job at
// or below the low-earner limit is insured and taxed, whether the mini-job and
// transition-zone rules apply, the pension top-up and the 2012 zone rule.
// "OK" writes the engine's values, "Abbrechen" leaves them alone.
#include "platform/Controls.h"
#include "platform/Windows.h"

namespace settings_window {

class MiniJobOptionen : public platform::Form {
    Q_OBJECT
public:
    explicit MiniJobOptionen(QWidget* parent = nullptr);
    ~MiniJobOptionen() override;
    // Captions of the period and the current values.
    void formLoad() override;

    platform::Label Grenzen{this};
    platform::Label Zonengrenze{this};
    platform::Frame SVArtRahmen{this};
    platform::ControlArray<platform::OptionButton> SVArt;
    platform::Frame SteuerArtRahmen{this};
    platform::ControlArray<platform::OptionButton> SteuerArt;
    platform::CheckBox MiniJobRegelChk{this};
    platform::CheckBox GleitzoneRegelChk{this};
    platform::CheckBox RVAufstockenChk{this};
    platform::CheckBox GleitzoneAltChk{this};
    platform::CommandButton OK{this, QStringLiteral("OK")};
    platform::CommandButton Abbrechen{this, QStringLiteral("Abbrechen")};

    void OK_Click();
    void Abbrechen_Click();

    // The option index that is selected, -1 when none.
    static int gewaehlt(const platform::ControlArray<platform::OptionButton>& optionen);

private:
    void beschriften();
    void anordnen();
};

// Shows the window modally and returns when it has closed.
void MiniJobOptionenZeigen();

} // namespace settings_window
