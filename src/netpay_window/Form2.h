#pragma once
// The Info window `Form2` of the net-pay window: title, version and the
// calculation year in force, and on a tab strip the version, the program's
// files, the disclaimer and the aim and limits of the calculation. Shown
// modally; each opening loads it afresh, so it shows the year then in force.
#include "platform/Controls.h"
#include "platform/Windows.h"

#include <memory>

namespace platform {
class ResizeScaler;
}

namespace netpay_window {

class Form2 : public platform::Form {
    Q_OBJECT
public:
    explicit Form2(QWidget* parent = nullptr);
    ~Form2() override;
    void formLoad() override;

    platform::PictureBox Anzeige1{this};
    platform::Label Bezeichnung6{this};
    platform::Label Label2{this};
    platform::Label Label1{this};
    platform::Frame Frame3D1{this};
    platform::Label Bezeichnung4{Frame3D1};
    platform::TabStrip SSTab1{this, 4};
    platform::CommandButton Befehl1{this, QStringLiteral("&OK - Jetzt weiß ich Bescheid!")};
    std::unique_ptr<platform::ResizeScaler> ActiveResize1;

    // The text of a tab, lines broken by CR (character 13).
    static QString Tabtext(int tab);
    void SSTab1_Click();
};

// Shows the Info window modally and unloads it afterwards.
void Form2Zeigen();

} // namespace netpay_window
