#pragma once
#include <SDL.h>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/sdl/DamageRegions.h"
#include "platform/sdl/SdlBackdrop.h"
#include "platform/sdl/SdlPremixer.h"

namespace ll {

// A frame's drawing kept until its end and then sent to the SDL renderer. Drawn onto a
// canvas in memory, it is written straight into the canvas's pixels, less what later
// opaque fills hide (screens paint full-width panels over their background and shapes
// over their shadows, and every hidden pixel costs), and see-through copies that land
// on one plain colour are copied premixed. Coordinates are the renderer's pixels.
class SdlDrawList {
public:
    // The premixer keeps the pixels copied; it must outlive the list.
    explicit SdlDrawList(SdlPremixer& premixer) : premixer_(premixer) {}

    // A plain fill at whole pixels; opaque ones (alpha 255, no blending) hide what lies under them.
    void Fill(const SDL_Rect& rect, SDL_Color color, SDL_BlendMode blend);
    // A fill at fractional coordinates, drawn as SDL places it; it hides nothing.
    void FillAt(const SDL_FRect& rect, SDL_Color color, SDL_BlendMode blend);
    // A copy of part of pixels the premixer keeps, at their own size, blended at the alpha.
    // serial: the pixels' own number, never given to others (new pixels may get old ones' address).
    void Copy(const SDL_Surface* pixels, uint64_t serial, const SDL_Rect& from, int x, int y, Uint8 alpha);
    void Triangles(std::vector<SDL_Vertex> vertices);
    void Clear(SDL_Color color);
    void SetClip(const std::optional<SDL_Rect>& clip);
    bool Clipped() const;

    // Draws everything kept into the canvas and forgets it; what SDL draws itself (fractional
    // fills, triangles) goes through the renderer, whose target the canvas is. Given regions
    // (and a canvas that still holds the last flush), only the pixels inside them are drawn,
    // exactly as the whole frame would draw them.
    void Flush(SDL_Renderer* renderer, SDL_Surface* canvas, const DamageRegions* regions = nullptr);
    // Where what is kept can draw other pixels than the last flush drew: around each drawing
    // that differs from its place in the last flush, old and new (no region when none does).
    // When drawings came or went, around all those between the runs the two lists begin and
    // end with. False when a clear changed, which may change any pixel.
    bool ChangedSinceLastFlush(DamageRegions& regions) const;
    // Forgets what is kept without drawing it.
    void Discard();

private:
    enum class Kind { Fill, FillAt, Copy, Triangles, Clear };
    struct Command {
        Kind kind;
        SDL_Rect rect{};  // the pixels drawn (bounds for FillAt and Triangles)
        SDL_FRect at{};
        SDL_Rect from{};
        const SDL_Surface* pixels = nullptr;
        uint64_t serial = 0;
        SDL_Color color{};
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
        size_t vertices = 0;  // start in vertices_
        size_t vertexCount = 0;
        std::optional<SDL_Rect> clip;
        size_t shownFirst = 0;  // the parts left showing, in shown_
        size_t shownCount = 0;
        // What the command's clip leaves of a rectangle.
        SDL_Rect InClip(const SDL_Rect& r) const;
        bool Hides() const { return kind == Kind::Fill && color.a == 255 && blend == SDL_BLENDMODE_NONE; }
        bool Splits() const { return kind == Kind::Fill || kind == Kind::Copy; }
    };
    // Whether command i of what is kept is the same as command j of the last flush.
    bool SameAsFlushed(size_t i, size_t j) const;
    // Appends to shown_ the parts of a command's rect that no hider covers (nothing when
    // all is hidden) and notes where they lie.
    void Visible(Command& command, const SDL_Rect& rect, bool splits);
    // What a part of a drawing writes into the canvas, decided in the drawings' order (premixed or
    // blended, by what the backdrop says lies under it) and written once every drawing is decided.
    struct CanvasWrite {
        enum class Kind { Fill, Blend, Spans, Sdl };
        Kind kind = Kind::Fill;
        SDL_Rect to{};
        SDL_Color color{};  // Fill: the colour; Blend: the alpha
        const SDL_Surface* source = nullptr;
        int sx = 0;  // where to's top left lies in source
        int sy = 0;
        const std::vector<SurfacePixels::Span>* spans = nullptr;
        const Command* command = nullptr;  // Sdl: drawn by SDL, inside clip
        std::optional<SDL_Rect> clip;
    };
    CanvasWrite& Queue(CanvasWrite::Kind kind, const SDL_Rect& to);
    void Blend(const SDL_Surface* source, int sx, int sy, const SDL_Rect& to, Uint8 alpha);
    // A part of a drawing queued for the canvas; true when it noted itself on the backdrop.
    // sdlClip: where SDL may draw it, when SDL draws it.
    bool DrawOnCanvas(const Command& command, const SDL_Rect& part, const std::optional<SDL_Rect>& sdlClip);
    // A part of a copy (drawn: what its clip leaves of it), premixed when it lands on one
    // plain colour; true when it noted itself (a part that leaves one plain colour).
    bool CopyOnCanvas(const Command& command, const SDL_Rect& part, const SDL_Rect& drawn, const SdlPremixer::Kept& kept);
    // A whole, unclipped part of a large see-through copy, premixed tile by tile where a tile
    // lands on one plain colour and blended elsewhere.
    void CopyInTiles(const Command& command, const SDL_Rect& part, const SdlPremixer::Kept& kept);
    // Writes what is queued into the canvas a band of rows at a time, each band's writes in their order.
    void WriteInBands(SDL_Renderer* renderer, SDL_Surface* canvas);
    void DrawWithSdl(SDL_Renderer* renderer, const Command& command, const SDL_Rect& clip);
    // What a drawn part leaves on the canvas, for the copies after it.
    void Note(const Command& command, const SDL_Rect& part);

    SdlPremixer& premixer_;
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
    std::vector<CanvasWrite> writes_;
    std::vector<std::vector<uint32_t>> bands_;  // per band of rows, the writes that reach it
    SdlBackdrop backdrop_;
};

}  // namespace ll
