#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/sdl/SdlFonts.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Rect;
struct SDL_Color;

namespace ll {

class DamageRegions;
class SdlDrawList;
class SdlPremixer;

// Draws frames straight into a canvas in memory (a window's or an offscreen picture's).
// Everything is fills and copies of pixels at their own size: round corners and shadow edges
// are painted here in their final colour and size and kept, texts too, so a frame stays cheap
// without a graphics card. Fractional fills and triangles go through SDL's software renderer.
class SdlRenderer : public Renderer {
public:
    // None is owned; all must outlive this renderer. canvas: a 32-bit ARGB surface, the
    // target of the software renderer.
    SdlRenderer(SDL_Renderer* renderer, SdlFonts& fonts, SDL_Surface& canvas);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void BeginFrame(Color clear) override;
    void EndFrame() override;
    void FillRect(const Rect& rect, Color color) override;
    void FillRoundedRect(const Rect& rect, float radius, Color color) override;
    void DrawShadow(const Rect& rect, float radius, float blur, Color color, bool underOpaque) override;
    void FillRoundedRectOnShadow(const Rect& rect, float radius, Color color, const Rect& shadow, float blur,
                                 Color shadowColor) override;
    void FillTriangles(const std::vector<Vec2>& corners, Color color) override;
    void DrawPicture(const std::string& picture, const Rect& target, const Rect& source, Color tint) override;
    std::optional<Vec2> PictureSize(const std::string& picture) override;
    void DrawText(const std::string& text, Vec2 topLeft, float fontSize, bool bold, Color color) override;
    Vec2 MeasureText(const std::string& text, float fontSize, bool bold) override;

    // For a canvas whose picture stays up (a window's): each frame is compared with the last
    // one shown and only the regions where their drawings differ are drawn again, to the
    // same pixels as drawing it whole; a frame that would draw nothing new is not shown.
    // Invalidate makes the next frame draw everything.
    void DrawOnlyChanges(bool only) { onlyChanges_ = only; }
    void Invalidate() { changed_ = true; }
    // Whether the last frame was drawn and shown.
    bool FrameShown() const { return frameShown_; }
    // Where the last frame shown can differ from the one before it, in the canvas's pixels:
    // regions that never overlap; nullptr when anywhere (always so unless only changes are drawn).
    const std::vector<Rect>* LastChanges() const { return lastChangesKnown_ ? &lastChanges_ : nullptr; }

protected:
    void ApplyClip(const std::optional<Rect>& clip) override;

private:
    // Pixels made once and copied from then on (the premixer holds them).
    struct Texture {
        SDL_Surface* pixels = nullptr;
        int w = 0;
        int h = 0;
        int64_t lastFrame = 0;
        uint64_t serial = 0;  // never reused, where the address may be
        // Where the kept part lies in the painted picture: see-through borders are cut off.
        int x = 0;
        int y = 0;
    };
    struct RoundedShape;
    struct ShadowShape;
    // The anti-aliased disc of radius r every round corner is cut from.
    const Texture& Disc(int r, SDL_Color c);
    // Corner i of a rounded shape from the quarter of texture at (tx, ty), less the solid
    // square the bands fill.
    void RoundedCorner(const Texture& texture, int tx, int ty, const RoundedShape& shape, int i);
    // The bands between a rounded shape's corners.
    void RoundedBands(const RoundedShape& shape, Color color);
    const Texture& ShadowDisc(const ShadowShape& shadow, SDL_Color c);
    void ShadowEdges(const ShadowShape& shadow, SDL_Color c);
    // The part from of texture, landing at at, less what falls inside hole.
    void CopyAround(const Texture& texture, const SDL_Rect& from, const SDL_Rect& at, const SDL_Rect& hole);
    // The picture as loaded. Raises std::runtime_error naming the file when an art picture
    // is missing or unreadable.
    SDL_Surface* Picture(const std::string& picture);
    // Loaded pictures go, least recently used first, until those left fit their bound; keep stays.
    void LetGoOfPictures(const SDL_Surface* keep);
    // The picture as loaded, given up by the pictures kept: the caller owns it.
    SDL_Surface* TakePicture(const std::string& picture);
    // The picture's size in pixels, loading it only the first time.
    std::pair<int, int> PicturePixels(const std::string& picture);
    // trim: cut off fully see-through borders (for textures only ever drawn whole, with CopyWhole).
    Texture FromSurface(SDL_Surface* surface, bool trim);
    // The key of a kept texture from its parts (texts, numbers, colours), in key_.
    template <class... Parts>
    const std::string& Key(const Parts&... parts);
    // A painted texture kept under a key, made by paint on first use.
    template <class Paint>
    const Texture& Made(const std::string& key, Paint paint, bool trim = false);
    // Clears to the frame's background unless this first drawing covers the whole canvas.
    void ClearIfNeeded(const Rect* opaqueFill);
    void DrawPlainText(const std::string& text, Vec2 topLeft, float fontSize, bool bold, Color color);
    void Copy(const Texture& texture, int sx, int sy, int w, int h, float x, float y, uint8_t alpha = 255);
    // A trimmed texture whose painted picture has its top left at a point.
    void CopyWhole(const Texture& texture, float x, float y, uint8_t alpha = 255);

    SDL_Renderer* renderer_;
    SdlFonts& fonts_;
    SDL_Surface& canvas_;
    // Pictures as loaded, kept within a bound in bytes: each is drawn from a copy made at its
    // drawn size, so its original is wanted again only for another size. Their sizes stay known.
    struct Loaded {
        SDL_Surface* surface = nullptr;  // nothing once let go
        int w = 0;
        int h = 0;
        int64_t lastUse = 0;
    };
    std::unordered_map<std::string, Loaded> pictures_;
    int64_t pictureBytes_ = 0;
    int64_t pictureUses_ = 0;
    // Texts, corners, shadow edges and pictures at their drawn sizes; dropped once unused for a while.
    std::unordered_map<std::string, Texture> made_;
    int64_t madeBytes_ = 0;
    // What the last frames asked made_ for, in the order asked: a frame asks for nearly the same
    // textures in the same order as the one before, so most keys are compared with one string
    // instead of hashed and looked up. Forgotten whenever made_ lets go of anything.
    struct Asked {
        std::string key;
        Texture* texture = nullptr;
    };
    std::vector<Asked> asked_;
    size_t asking_ = 0;
    std::string key_;
    // Texts split into text and emoji as drawn (texts repeat frame after frame), and the
    // picture name of the emoji being drawn.
    std::unordered_map<std::string, std::vector<SdlFonts::Segment>> segments_;
    std::string emojiPicture_;
    int64_t frame_ = 0;
    std::optional<Color> pendingClear_;
    bool onlyChanges_ = false;
    // The canvas no longer holds the last frame shown (a window uncovered or resized).
    bool changed_ = true;
    bool frameShown_ = false;
    uint64_t serials_ = 0;
    bool lastChangesKnown_ = false;
    std::vector<Rect> lastChanges_;
    std::unique_ptr<SdlPremixer> premixer_;
    std::unique_ptr<SdlDrawList> list_;
    std::unique_ptr<DamageRegions> damage_;
};

}  // namespace ll
