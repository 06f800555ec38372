#pragma once
// The results window as the compensation step sees it, and the click of its
// "&Ausgleich": the benefit losses, then the compensation window.
#include "compensation/Ergebnisanzeige.h"

#include <QPointer>

namespace scenarios {
class ErgebnisForm;
}

namespace compensation {

class ErgebnisFormAnzeige : public Ergebnisanzeige {
public:
    explicit ErgebnisFormAnzeige(scenarios::ErgebnisForm& form);

    QString spalteBisher(int zeile) const override;
    QString spalteNeu(int zeile) const override;
    QString nettoauswirkung() const override;
    QString kopfzeile(Kopf k) const override;
    bool kopfzeileSichtbar(Kopf k) const override;
    QImage logo() const override;
    float logoVerhaeltnis() const override;
    void geburtsdatumZeigen(bool sichtbar) override;
    int links() const override;
    int oben() const override;
    void verbergen() override;
    void zeigenBei(int left, int top) override;

private:
    // Empty once the results window is gone: every read then gives nothing.
    QPointer<scenarios::ErgebnisForm> form_;
};

// The click of the results window's "&Ausgleich" (registered at start).
void AusgleichKlick();

// Registers the compensation step with the results window. main.cpp calls it.
void AusgleichAnbinden();

} // namespace compensation
