#pragma once
// The about box `InfoXVK`: program title, version, the maker's notice and
// three links, the last of which opens the product page.
#include "platform/Controls.h"
#include "platform/Windows.h"

#include <memory>

namespace platform {
class ResizeScaler;
}

namespace analysis {

class InfoXVK : public platform::Form {
    Q_OBJECT
public:
    explicit InfoXVK(QWidget* parent = nullptr);
    ~InfoXVK() override;
    void formLoad() override;

    platform::PictureBox Image2{this};
    platform::Label Label1{this};
    platform::PictureBox Image1{this};
    platform::Label Label2{this};
    platform::Label Label3{this};
    platform::ControlArray<platform::Label> Link;
    platform::CommandButton Command1{this, QStringLiteral("&Schließen")};

    void Form_Activate();
    void Form_Unload(int& cancel);
    void Command1_Click();
    void Link_Click(int index);
    void Link_MouseMove(int index);
    // The mouse over the form, Image1, Label2 or Label3.
    void LinksNichtUnterstreichen();
    // A mouse button pressed on the form.
    void Form_MouseDown();

private:
    void bilderSetzen();
    std::unique_ptr<platform::ResizeScaler> ActiveResize1;
};

// Shows the about box modally for the window that opened it (AufrufFenster
// 1 input window, 2 module window); closing it shows that window again.
void InfoXVKZeigen(int aufrufFenster, platform::Form* aufrufer);

} // namespace analysis
