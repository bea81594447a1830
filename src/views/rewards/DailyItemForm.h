#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Geometry.h"

namespace ll {

class Image;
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
    // The tile's frame and the tag above it that mark the day that comes next.
    Image* frame = nullptr;
    Object* nextMark = nullptr;
    float AnimScale = 1.6F;

    void RememberLayout();
    Vec2 StartPosition() const { return startPosition_; }
    void Fill(const DailyDayData& day, int64_t money);
    void SetCollected(bool collected);
    void SetNext(bool next);
    bool IsPresented() const;

private:
    Vec2 startPosition_{};
};

}  // namespace ll
