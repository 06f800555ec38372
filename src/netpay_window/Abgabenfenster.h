#pragma once
// The levy overview `Abgabenfenster` of the net-pay window: the month's taxes
// and contributions of the employee and the employer's contributions and
// levies, each for the regular pay, the one-off payment and together, and
// the contributions of both sides. The net-pay window fills it and shows it
// modally; the window itself only shows what it was given.
#include "platform/Controls.h"
#include "platform/Windows.h"

#include <memory>

namespace platform {
class ResizeScaler;
}

namespace netpay_window {

class Abgabenfenster : public platform::Form {
    Q_OBJECT
public:
    explicit Abgabenfenster(QWidget* parent = nullptr);
    ~Abgabenfenster() override;
    void formLoad() override;

    // Employee rows 0 ... 10: wage tax, solidarity surcharge, church tax,
    // taxes together, KV, RV, AV, PV, contributions together, flat-rate
    // taxes, chamber contribution.
    platform::Frame Arbeitnehmerrahmen{this, QStringLiteral("Arbeitnehmer")};
    platform::ControlArray<platform::Label> ANZeile;
    platform::ControlArray<platform::Label> MAN; // regular pay of the month
    platform::ControlArray<platform::Label> JAN; // one-off payment
    platform::ControlArray<platform::Label> SAN; // together
    // Employer rows 0 ... 9: KV, RV, AV, PV, contributions together,
    // flat-rate taxes, U1, U2, accident insurance, insolvency levy; then the
    // employer's totals.
    platform::Frame Arbeitgeberrahmen{this, QStringLiteral("Arbeitgeber")};
    platform::ControlArray<platform::Label> AGZeile;
    platform::ControlArray<platform::Label> MAG;
    platform::ControlArray<platform::Label> JAG;
    platform::ControlArray<platform::Label> SAG;
    platform::Label ALLM{Arbeitgeberrahmen};
    platform::Label ALLJ{Arbeitgeberrahmen};
    platform::Label ALLS{Arbeitgeberrahmen};
    // Contributions of both sides 0 ... 4: KV, RV, AV, PV, together.
    platform::Frame Gesamtrahmen{
        this, QStringLiteral("Sozialversicherungsbeiträge von Arbeitgeber und Arbeitnehmer")};
    platform::ControlArray<platform::Label> GesamtKopf;
    platform::ControlArray<platform::Label> Gigant;
    platform::CommandButton Schliessen{this, QStringLiteral("&Schließen")};

private:
    std::unique_ptr<platform::ResizeScaler> ActiveResize1;
};

} // namespace netpay_window
