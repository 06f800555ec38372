#pragma once
// Explanation of the parental benefit before and after the conversion; the
// allowance, the income limit and the closing text follow the year.
#include "compensation/Leistungsfenster.h"

namespace compensation {

class ElternFst : public Leistungsfenster {
    Q_OBJECT
public:
    explicit ElternFst(QWidget* parent = nullptr);
    void formLoad() override;
    platform::CommandButton& Krankenzeiger = schliessenKnopf();
};

} // namespace compensation
