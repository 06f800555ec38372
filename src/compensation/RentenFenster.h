#pragma once
// Explanation of how the BAV pension is estimated from the capital.
#include "compensation/Leistungsfenster.h"

namespace compensation {

class RentenFenster : public Leistungsfenster {
    Q_OBJECT
public:
    explicit RentenFenster(QWidget* parent = nullptr);
    void formLoad() override;
    platform::CommandButton& Command1 = schliessenKnopf();

    platform::Label Label2{this};
};

} // namespace compensation
