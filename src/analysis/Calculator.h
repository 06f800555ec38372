#pragma once
// The pocket calculator `Calculator`: four basic operations and percent on
// decimal numbers typed with its keys, the display copied to the clipboard.
// It exchanges no values with the analysis; only its place is remembered
// (Rahmenwerte::RechnerTop / RechnerLeft), so it reopens where it was closed.
#include "platform/Controls.h"
#include "platform/Windows.h"

#include <QAction>
#include <QPixmap>
#include <variant>

class QMenu;

namespace analysis {

class Calculator : public platform::Form {
    Q_OBJECT
public:
    explicit Calculator(QWidget* parent = nullptr);
    ~Calculator() override;
    void formLoad() override;

    platform::TextBox Readout{this};
    platform::ControlArray<platform::CommandButton> Number;
    platform::ControlArray<platform::CommandButton> Operator;
    platform::CommandButton Decimal{this, QStringLiteral(",")};
    platform::CommandButton Percent{this, QStringLiteral("%")};
    platform::CommandButton Cancel{this, QStringLiteral("C")};
    platform::CommandButton CancelEntry{this, QStringLiteral("CE")};
    platform::ControlArray<platform::CommandButton> Command1;
    QMenu* mnuBearbeiten = nullptr;
    QAction mnuKopieren{QStringLiteral("&Kopieren")};

    void Number_Click(int index);
    void Operator_Click(int index);
    void Decimal_Click();
    void Percent_Click();
    void Cancel_Click();
    void CancelEntry_Click();
    void Command1_Click(int index);
    void mnuKopieren_Click();
    void Form_Activate();
    void Form_Unload(int& cancel);

private:
    // The load steps, also run by C.
    void laden();
    // An operator key completing the pending operation (two operands taken).
    void ausrechnen();

    // First operand and running result: the display text as taken, or a result.
    std::variant<QString, double> ErsterWert;
    QString ZweiterWert;
    QString RechnerAnzeigeMerker;
    bool KommaGesetzt = false;
    int Operandenzahl = 0;
    QString LetzteEingabe; // "NONE", "NUMS", "OPS", "NEG", "CE"
    QString Rechenzeichen; // the pending operator's caption, "%" or " "
};

// The picture of the windows' calculator buttons: a small pocket calculator.
QPixmap Rechnerknopfbild();

// Shows the calculator modeless; one already open only comes to the front.
void CalculatorZeigen();

} // namespace analysis
