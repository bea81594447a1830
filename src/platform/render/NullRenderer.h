#pragma once
#include "platform/render/Renderer.h"

namespace ll {

// Draws nothing: for runs without a screen that still walk the scene (benchmarks of the
// drawing walk itself). Text measures with the same estimate the engine uses headless.
class NullRenderer : public Renderer {
public:
    void BeginFrame(Color) override {}
    void EndFrame() override {}
    void FillRect(const Rect&, Color) override {}
    void FillRoundedRect(const Rect&, float, Color) override {}
    void DrawShadow(const Rect&, float, float, Color, bool) override {}
    void FillTriangles(const std::vector<Vec2>&, Color) override {}
    void DrawPicture(const std::string&, const Rect&, const Rect&, Color) override {}
    std::optional<Vec2> PictureSize(const std::string&) override { return std::nullopt; }
    void DrawText(const std::string&, Vec2, float, bool, Color) override {}
    Vec2 MeasureText(const std::string& text, float fontSize, bool bold) override;

protected:
    void ApplyClip(const std::optional<Rect>&) override {}
};

}  // namespace ll
