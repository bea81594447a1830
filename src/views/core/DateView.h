#pragma once
#include "engine/Component.h"
#include "engine/Geometry.h"

namespace ll {

class Label;
class Slider;

// The status bar's date, age, years left and age bar. Redrawn whenever the clock says the date
// or the length of the life may look different; any of the widgets may be missing.
class DateView : public Component {
public:
    Label* yearText = nullptr;
    Label* dayText = nullptr;
    Label* monthText = nullptr;
    Label* ageText = nullptr;
    Label* yearsLeftText = nullptr;
    Slider* ageBar = nullptr;
    // The colour of the years left once an offer lengthened the life.
    Color lengthenedColor = Color::White();

protected:
    void OnEnable() override;
    void Start() override { Show(); }

private:
    void Show();
};

}  // namespace ll
