#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Geometry.h"

namespace ll {

class Label;
struct DailyDayData;

// One day's tile of the daily panel. It remembers where it was laid out, so that a presented tile finds
// its way back.
class DailyItemForm : public Component {
public:
    Object* collectButton = nullptr;
    Label* statText = nullptr;
    Label* moneyText = nullptr;
    Object* fadeCover = nullptr;
    Object* parrotMarker = nullptr;
    float AnimScale = 1.6F;

    void RememberLayout();
    Vec2 StartPosition() const { return startPosition_; }
    void Fill(const DailyDayData& day, int64_t money);
    void SetCollected(bool collected);
    bool IsPresented() const;

private:
    Vec2 startPosition_{};
};

}  // namespace ll
