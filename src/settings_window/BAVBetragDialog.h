#pragma once
// The BAV amount dialog `BAV`: one monthly employee-financed contribution for
// the Unterstützungskasse, a life-working-time account, a Pensionskasse or a
// Pensionsfonds, written into the BAV page of Op on acceptance.
#include "platform/Controls.h"
#include "platform/Windows.h"

namespace settings_window {

class Op;

class BAV : public platform::Form {
    Q_OBJECT
public:
    explicit BAV(QWidget* parent = nullptr);
    ~BAV() override;
    void formLoad() override;

    // The route as the text of the opening button's index ("0" ... "3").
    QString Tag;

    platform::ControlArray<platform::Label> Bezeichnung1;
    platform::TextBox BAVwert{this};
    platform::Label Label2{this, QStringLiteral("Zum Rücksetzen das Feld leer lassen und dann übernehmen!")};
    platform::Label Label1{
        this,
        QStringLiteral("Bitte beachten Sie selbst diese Grenzen bei einer ergänzenden Direktversicherung!")};
    platform::ControlArray<platform::CommandButton> Befehl1;

    void Befehl1_Click(int index);

private:
    void uebernehmen();
};

// Opens the dialog for the route of button `index` of Op's page 6 (0
// Unterstützungskasse, 1 life-working-time account, 2 Pensionskasse,
// 3 Pensionsfonds) and returns when it has closed.
void BAVBetragOeffnen(Op& op, int index);

} // namespace settings_window
