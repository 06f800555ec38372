#pragma once
// The choice the print command asks before it prints: look at the report
// first, print it at once, or nothing. It sets Druckziel (9, 1 or 0).
#include "platform/Controls.h"
#include "platform/Windows.h"

#include <cstdint>

namespace netpay_window {

class Druckzielwahl : public platform::Form {
    Q_OBJECT
public:
    Druckzielwahl();

    platform::Label Frage{this, QStringLiteral("Möchten Sie den Bericht zuerst in der Vorschau ansehen?")};
    platform::CommandButton Vorschau{this, QStringLiteral("&Vorschau")};
    platform::CommandButton Drucken{this, QStringLiteral("&Drucken")};
    platform::CommandButton Abbrechen{this, QStringLiteral("Abbrechen")};

    void formLoad() override;

private:
    void waehlen(std::int16_t ziel);
};

} // namespace netpay_window
