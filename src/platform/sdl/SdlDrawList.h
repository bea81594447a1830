#pragma once
#include <SDL.h>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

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
    explicit SdlDrawList(std::function<SDL_Texture*(SDL_Color)> solidTile) : solidTile_(std::move(solidTile)) {}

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
        bool Hides() const { return kind == Kind::Fill && color.a == 255 && blend == SDL_BLENDMODE_NONE; }
        bool Splits() const { return kind == Kind::Fill || kind == Kind::Copy; }
    };
    // The parts of a command's rect that no hider covers; nothing when all is hidden.
    static std::vector<SDL_Rect> Visible(const SDL_Rect& rect, const std::vector<SDL_Rect>& hiders, bool splits);
    void Draw(SDL_Renderer* renderer, const Command& command, const SDL_Rect& part, bool unscaled);

    std::function<SDL_Texture*(SDL_Color)> solidTile_;
    std::vector<Command> commands_;
    std::vector<SDL_Vertex> vertices_;
    std::optional<SDL_Rect> clip_;
};

}  // namespace ll
