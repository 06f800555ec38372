#pragma once
// The printer choice `Form7`: the installed printers, the current one
// preselected; "&OK" makes the chosen one the printer of every later printout.
#include "platform/Controls.h"
#include "platform/Windows.h"

namespace analysis {

class Form7 : public platform::Form {
    Q_OBJECT
public:
    explicit Form7(QWidget* parent = nullptr);
    ~Form7() override;
    void formLoad() override;

    platform::ComboBox cmbPrinters{this, platform::ComboBox::DropDownList};
    platform::CommandButton Command1{this, QStringLiteral("&OK")};
    platform::CommandButton Command2{this, QStringLiteral("&Abbrechen")};

    void Form_Activate();
    void Form_Unload(int& cancel);
    void Command1_Click();
    void Command2_Click();
};

// Shows the printer choice modally for the window that opened it
// (AufrufFenster 1 input, 2 module, 3 results, 4 VWL costs, 6 compensation
// window; any other code: no opener, centred on the screen). The results,
// VWL cost and compensation windows are shown again when it closes. Returns
// when it has closed. Without an installed printer it only says so and
// shows no choice.
void Form7Zeigen(int aufrufFenster, platform::Form* aufrufer);

} // namespace analysis
