#pragma once
// Explanation of how the capital of the new BAV is built up, with a picture
// of the formula.
#include "compensation/Leistungsfenster.h"

#include <QPixmap>

namespace compensation {

class Kapitalfenster : public Leistungsfenster {
    Q_OBJECT
public:
    explicit Kapitalfenster(QWidget* parent = nullptr);
    void formLoad() override;
    platform::CommandButton& Command1 = schliessenKnopf();

    platform::PictureBox Picture1{this};
    platform::Label Label2{this};
};

// The capital formula K_n = r x (12 / (q - 1) + 6,5) x (q^n - 1), drawn for
// a picture `hoehe` pixels high on a white ground.
QPixmap Kapitalformel(int hoehe);

} // namespace compensation
