#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/render/Renderer.h"
#include "platform/sdl/SdlFonts.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace ll {

// Draws through an SDL renderer (a window's or an offscreen surface's). Rounded boxes
// and shadows are nine-slice meshes over textures made here at start; text lines and
// pictures become textures once and are reused (white text, tinted when drawn).
class SdlRenderer : public Renderer {
public:
    // Neither is owned; both must outlive this renderer.
    SdlRenderer(SDL_Renderer* renderer, SdlFonts& fonts);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void BeginFrame(Color clear) override;
    void EndFrame() override;
    void FillRect(const Rect& rect, Color color) override;
    void FillRoundedRect(const Rect& rect, float radius, Color color) override;
    void DrawShadow(const Rect& rect, float radius, float blur, Color color) override;
    void FillTriangles(const std::vector<Vec2>& corners, Color color) override;
    void DrawPicture(const std::string& picture, const Rect& target, const Rect& source, Color tint) override;
    std::optional<Vec2> PictureSize(const std::string& picture) override;
    void DrawText(const std::string& text, Vec2 topLeft, float fontSize, bool bold, Color color) override;
    Vec2 MeasureText(const std::string& text, float fontSize, bool bold) override;

protected:
    void ApplyClip(const std::optional<Rect>& clip) override;

private:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int w = 0;
        int h = 0;
        int64_t lastFrame = 0;
    };
    // Raises std::runtime_error naming the file when an art picture is missing or unreadable.
    const Texture& Picture(const std::string& picture);
    Texture FromSurface(struct SDL_Surface* surface);
    void NineSlice(SDL_Texture* texture, const Rect& outer, float corner, Color color);
    SDL_Texture* ShadowTexture(float edge);
    SDL_Texture* DiscTexture(float radius);

    SDL_Renderer* renderer_;
    SdlFonts& fonts_;
    // Sharp discs of radius 4, 8, … 256 pixels: each corner uses the one nearest its size,
    // so its anti-aliased edge stays about a pixel wide at any radius.
    static constexpr int kDiscSizes = 7;
    std::array<SDL_Texture*, kDiscSizes> discs_{};
    static constexpr int kShadowSteps = 12;
    std::array<SDL_Texture*, kShadowSteps + 1> shadows_{};
    std::unordered_map<std::string, Texture> pictures_;
    std::unordered_map<std::string, Texture> texts_;
    int64_t frame_ = 0;
};

}  // namespace ll
