#pragma once
#include <SDL.h>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/sdl/SdlBackdrop.h"
#include "platform/sdl/SdlPremixer.h"

namespace ll {

// A frame's drawing kept until its end and then sent to the SDL renderer, less what
// later opaque fills hide: screens paint full-width panels over their background and
// shapes over their shadows, and on the software renderer every hidden pixel costs.
// Coordinates are the renderer's pixels.
class SdlDrawList {
public:
    // Opaque fills are copied from a square of kSolidTile pixels in their colour, which
    // solidTile gives (copied without blending).
    static constexpr int kSolidTile = 256;
    // A copy of part of a see-through texture landing on one plain colour may be drawn
    // from premixed: the part already blended onto that colour at that alpha, copied
    // without blending (no texture: draw it blended).
    using Premixed = std::function<SdlPremixer::Part(SDL_Texture* texture, const SDL_Rect& from, SDL_Color under, Uint8 alpha)>;
    SdlDrawList(std::function<SDL_Texture*(SDL_Color)> solidTile, Premixed premixed)
        : solidTile_(std::move(solidTile)), premixed_(std::move(premixed)) {}

    // A plain fill at whole pixels; opaque ones (alpha 255, no blending) hide what lies under them.
    void Fill(const SDL_Rect& rect, SDL_Color color, SDL_BlendMode blend);
    // A fill at fractional coordinates, drawn as SDL places it; it hides nothing.
    void FillAt(const SDL_FRect& rect, SDL_Color color, SDL_BlendMode blend);
    // A copy of part of a texture at its own size, with the texture's alpha modulation.
    void Copy(SDL_Texture* texture, const SDL_Rect& from, int x, int y, Uint8 alpha);
    void Triangles(std::vector<SDL_Vertex> vertices);
    void Clear(SDL_Color color);
    void SetClip(const std::optional<SDL_Rect>& clip);
    bool Clipped() const;

    // Draws everything kept and forgets it. Only when the renderer's pixels are the
    // canvas's (unscaled) is what is hidden skipped and are opaque fills copied.
    void Flush(SDL_Renderer* renderer, bool unscaled);
    // Whether what is kept is exactly what the last flush drew.
    bool RepeatsLastFlush() const;
    // Forgets what is kept without drawing it.
    void Discard();

private:
    enum class Kind { Fill, FillAt, Copy, Triangles, Clear };
    struct Command {
        Kind kind;
        SDL_Rect rect{};  // the pixels drawn (bounds for FillAt and Triangles)
        SDL_FRect at{};
        SDL_Rect from{};
        SDL_Texture* texture = nullptr;
        SDL_Color color{};
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
        size_t vertices = 0;  // start in vertices_
        size_t vertexCount = 0;
        std::optional<SDL_Rect> clip;
        size_t shownFirst = 0;  // the parts left showing, in shown_
        size_t shownCount = 0;
        bool Hides() const { return kind == Kind::Fill && color.a == 255 && blend == SDL_BLENDMODE_NONE; }
        bool Splits() const { return kind == Kind::Fill || kind == Kind::Copy; }
    };
    // Appends to shown_ the parts of a command's rect that no hider covers (nothing when
    // all is hidden) and notes where they lie.
    void Visible(Command& command, const SDL_Rect& rect, bool splits);
    // True when it noted itself on the backdrop.
    bool Draw(SDL_Renderer* renderer, const Command& command, const SDL_Rect& part, bool unscaled);
    // A part of a copy, drawn premixed when it lands on one plain colour; then noted as
    // plain when it leaves one colour, and the rest noted by Note.
    bool DrawCopy(SDL_Renderer* renderer, const Command& command, const SDL_Rect& part, bool unscaled);
    // What a drawn part leaves on the canvas, for the copies after it.
    void Note(const Command& command, const SDL_Rect& part);

    std::function<SDL_Texture*(SDL_Color)> solidTile_;
    Premixed premixed_;
    std::vector<Command> commands_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<Command> flushed_;
    std::vector<SDL_Vertex> flushedVertices_;
    std::optional<SDL_Rect> clip_;
    // Kept from frame to frame so that a frame allocates nothing once warmed up.
    std::vector<SDL_Rect> shown_;
    std::vector<SDL_Rect> hiders_;
    std::vector<SDL_Rect> pieces_;
    std::vector<SDL_Rect> left_;
    SdlBackdrop backdrop_;
};

}  // namespace ll
