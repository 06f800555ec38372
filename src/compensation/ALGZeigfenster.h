#pragma once
// Explanation of the unemployment benefit before and after the conversion,
// row by row from the benefit-loss record.
#include "compensation/Leistungsfenster.h"

namespace compensation {

class ALGZeigfenster : public Leistungsfenster {
    Q_OBJECT
public:
    explicit ALGZeigfenster(QWidget* parent = nullptr);
    void formLoad() override;
    platform::CommandButton& Command1 = schliessenKnopf();
};

} // namespace compensation
