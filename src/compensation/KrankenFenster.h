#pragma once
// Explanation of the sick pay before and after the conversion.
#include "compensation/Leistungsfenster.h"

namespace compensation {

class KrankenFenster : public Leistungsfenster {
    Q_OBJECT
public:
    explicit KrankenFenster(QWidget* parent = nullptr);
    void formLoad() override;
    platform::CommandButton& Krankenzeiger = schliessenKnopf();
};

} // namespace compensation
