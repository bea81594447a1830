#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "foundation/LifeHistory.h"
#include "history/TypicalLives.h"

namespace ll {

class Label;
class Object;

// A life's story drawn: money on a log scale, health and mood as lines, the main job's section as
// a band of colour along the bottom and, above the lines, an icon for each month that brought
// something (icons close together share one). Tapping an icon writes its sentence in the caption.
// The axes are in years of age. The geometry is worked out when the story or the chart's place
// changes, so a frame only hands it to the renderer.
class LifeChart : public Graphic {
public:
    // One icon above the lines: the months it stands for and what they brought.
    struct Marker {
        int month = 0;
        LifeMark mark = LifeMark::CareerStep;
        std::string sentence;
        Object* object = nullptr;
    };

    // The chart with its caption and its icons' holder, filling a box of the given size.
    // hintKey: the caption's text until an icon is tapped.
    static LifeChart& Build(Object& parent, const std::string& name, Vec2 size, const std::string& hintKey);

    void Show(LifeHistory history, std::vector<TypicalLives::AtAge> typical = {});
    const LifeHistory& Shown() const { return history_; }
    const std::vector<Marker>& Markers() const { return markers_; }
    // What tapping the marker does: its sentence in the caption.
    void Tell(size_t marker);

    void Draw(Renderer& renderer, const Rect& rect, Vec2 scale, float alpha) override;

private:
    struct Text {
        std::string text;
        Vec2 at;
        float size = 0.0F;
        Color color;
        bool bold = false;
    };
    struct Box {
        Rect rect;
        Color color;
    };
    // The plot's frame in the chart's own units.
    struct Frame {
        float left = 0, top = 0, right = 0, bottom = 0;
        int firstMonth = 0, lastMonth = 1;
        float lowDecade = 2, highDecade = 4;
        float X(int month) const;
        float MoneyY(double money) const;
        float StatY(float value) const;
    };

    Frame Plot() const;
    void PlaceMarkers();
    void Rebuild(Renderer& renderer, const Rect& rect);
    void AddLine(std::vector<Vec2>& into, float width);
    Vec2 ToCanvas(Vec2 local) const;

    LifeHistory history_;
    std::vector<TypicalLives::AtAge> typical_;
    std::vector<Marker> markers_;
    Label* caption_ = nullptr;
    Object* markerHolder_ = nullptr;
    std::string hintKey_;

    // Worked out for builtFor_; a frame at another place builds them again.
    Rect builtFor_{-1, -1, -1, -1};
    float unit_ = 1.0F;
    std::vector<Vec2> points_;
    std::vector<Vec2> money_, health_, mood_, typicalLine_;
    std::vector<Box> boxes_;
    std::vector<Text> texts_;
};

}  // namespace ll
