#include "platform/sdl/SdlDrawList.h"

#include "platform/sdl/RectMath.h"
#include "platform/sdl/SurfacePixels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace ll {
namespace {

// Each piece costs a call: a drawing is cut into at most this many.
constexpr size_t kMaxPieces = 16;
// Smaller opaque fills hide too little to be worth testing everything else against.
constexpr int kMinHider = 24;
// A large copy over ground of more than one colour is premixed in tiles of this side, where a
// tile lands on one (a big translucent circle partly behind a picture).
constexpr int kPremixTile = 64;
// The canvas is written this many rows at a time, every drawing's part in them in turn: 64 rows of
// a phone's canvas (a quarter of a megabyte) stay in the core's own cache while the drawings over
// one another read and write them, where a whole canvas goes out to memory between two drawings.
constexpr int kBandRows = 64;

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

using RectMath::Overlap;

// Rounded outwards with one spare pixel at the right and bottom: x 2.5 and width 3 give 2 and 6 -
// 2 + 1 = 5. Bounds that are too large only cost some speed, while bounds too small would leave
// drawn pixels out of the backdrop and the changed area.
SDL_Rect Bounds(const SDL_FRect& r) {
    const int x0 = static_cast<int>(std::floor(r.x));
    const int y0 = static_cast<int>(std::floor(r.y));
    return {x0, y0, static_cast<int>(std::ceil(r.x + r.w)) - x0 + 1, static_cast<int>(std::ceil(r.y + r.h)) - y0 + 1};
}

}  // namespace

SDL_Rect SdlDrawList::Command::InClip(const SDL_Rect& r) const { return clip ? Overlap(r, *clip) : r; }

void SdlDrawList::Fill(const SDL_Rect& rect, SDL_Color color, SDL_BlendMode blend) {
    Command command{Kind::Fill};
    command.rect = rect;
    command.color = color;
    command.blend = blend;
    // Each command carries its own copy of the clip, so a later SetClip touches only the commands
    // after it.
    command.clip = clip_;
    commands_.push_back(command);
}

void SdlDrawList::FillAt(const SDL_FRect& rect, SDL_Color color, SDL_BlendMode blend) {
    Command command{Kind::FillAt};
    // The bounds serve the hiding test, the backdrop and the changed area; the drawing itself uses
    // the fractional rectangle.
    command.rect = Bounds(rect);
    command.at = rect;
    command.color = color;
    command.blend = blend;
    command.clip = clip_;
    commands_.push_back(command);
}

void SdlDrawList::Copy(const SDL_Surface* pixels, uint64_t serial, const SDL_Rect& from, int x, int y, Uint8 alpha) {
    Command command{Kind::Copy};
    command.rect = {x, y, from.w, from.h};
    command.from = from;
    command.pixels = pixels;
    command.serial = serial;
    command.color = {255, 255, 255, alpha};
    command.clip = clip_;
    commands_.push_back(command);
}

void SdlDrawList::Triangles(std::vector<SDL_Vertex> vertices) {
    if (vertices.empty()) return;
    Command command{Kind::Triangles};
    float x0 = vertices.front().position.x, y0 = vertices.front().position.y, x1 = x0, y1 = y0;
    for (const SDL_Vertex& v : vertices) {
        x0 = std::min(x0, v.position.x);
        y0 = std::min(y0, v.position.y);
        x1 = std::max(x1, v.position.x);
        y1 = std::max(y1, v.position.y);
    }
    command.rect = Bounds({x0, y0, x1 - x0, y1 - y0});
    // An index and not a pointer, because vertices_ may move in memory as later drawings add to
    // it.
    command.vertices = vertices_.size();
    command.vertexCount = vertices.size();
    command.clip = clip_;
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    commands_.push_back(command);
}

void SdlDrawList::Clear(SDL_Color color) {
    Command command{Kind::Clear};
    command.color = color;
    command.clip = clip_;
    commands_.push_back(command);
}

void SdlDrawList::SetClip(const std::optional<SDL_Rect>& clip) { clip_ = clip; }

bool SdlDrawList::Clipped() const { return clip_.has_value(); }

// Starts with the whole rectangle and lets each hider in turn cut the pieces left by those before
// it; pieces_ holds the current set and left_ collects the next one.
void SdlDrawList::Visible(Command& command, const SDL_Rect& rect, bool splits) {
    command.shownFirst = shown_.size();
    pieces_.assign(1, rect);
    for (const SDL_Rect& hider : hiders_) {
        // Most hiders lie elsewhere: they would leave every piece as it is.
        if (!RectMath::Meet(hider, rect)) continue;
        left_.clear();
        bool whole = false;
        for (const SDL_Rect& p : pieces_) {
            const SDL_Rect o = Overlap(p, hider);
            if (o.w <= 0 || o.h <= 0) {
                left_.push_back(p);
                continue;
            }
            // A command that cannot be split stays a single piece. It is dropped if one hider
            // covers it all; at the first hider that covers it only partly, it is kept whole and
            // the search ends.
            if (!splits && !Contains(hider, p)) {
                whole = true;
                break;
            }
            RectMath::Around(p, o, [this](const SDL_Rect& piece) { left_.push_back(piece); });
        }
        if (whole) {
            pieces_.assign(1, rect);
            break;
        }
        // Past the limit this hider is passed over: the pieces still hold all that shows.
        if (left_.size() > kMaxPieces) continue;
        pieces_.swap(left_);
        // Nothing shows any more: the count below becomes 0 and Flush skips the command.
        if (pieces_.empty()) break;
    }
    shown_.insert(shown_.end(), pieces_.begin(), pieces_.end());
    command.shownCount = shown_.size() - command.shownFirst;
}

bool SdlDrawList::DrawOnCanvas(const Command& command, const SDL_Rect& part, const std::optional<SDL_Rect>& sdlClip) {
    const SDL_Rect drawn = command.InClip(part);
    switch (command.kind) {
        case Kind::Clear: Queue(CanvasWrite::Kind::Fill, part).color = command.color; return false;
        case Kind::Fill: Queue(CanvasWrite::Kind::Fill, drawn).color = command.color; return false;
        case Kind::Copy: {
            const SdlPremixer::Kept* kept = premixer_.Find(command.pixels);
            return kept != nullptr && CopyOnCanvas(command, part, drawn, *kept);
        }
        case Kind::FillAt:
        case Kind::Triangles: {
            // SDL draws these itself, inside the clip the drawing had.
            auto& write = Queue(CanvasWrite::Kind::Sdl, sdlClip ? Overlap(command.rect, *sdlClip) : command.rect);
            write.command = &command;
            write.clip = sdlClip;
            return false;
        }
    }
    return false;
}

SdlDrawList::CanvasWrite& SdlDrawList::Queue(CanvasWrite::Kind kind, const SDL_Rect& to) {
    CanvasWrite& write = writes_.emplace_back();
    write.kind = kind;
    write.to = to;
    return write;
}

bool SdlDrawList::CopyOnCanvas(const Command& command, const SDL_Rect& part, const SDL_Rect& drawn,
                               const SdlPremixer::Kept& kept) {
    const int dx = drawn.x - command.rect.x;
    const int dy = drawn.y - command.rect.y;
    const auto& plain = kept.plain;
    // Premixed only where the whole part shows: a clipped part lands partly elsewhere.
    if (SDL_RectEquals(&drawn, &part) == SDL_TRUE) {
        if (const auto under = backdrop_.Under(part)) {
            const SdlPremixer::Part mixed = premixer_.Premixed(kept, command.from, *under, command.color.a);
            if (mixed.pixels != nullptr) {
                CanvasWrite& write = Queue(CanvasWrite::Kind::Spans, drawn);
                write.source = mixed.pixels;
                write.sx = dx;
                write.sy = dy;
                write.spans = mixed.changed;
                if (!mixed.plain) return false;
                backdrop_.Solid(part, *mixed.plain);
                return true;
            }
        } else if (!plain && part.w * part.h >= 4 * kPremixTile * kPremixTile) {
            CopyInTiles(command, part, kept);
            return false;
        }
    }
    // A see-through tile of one colour (a dimmed background) blends as a fill: nothing to read from it.
    if (plain) {
        const Uint32 x = Uint32{plain->a} * command.color.a + 128;
        Queue(CanvasWrite::Kind::Fill, drawn).color = {plain->r, plain->g, plain->b, static_cast<Uint8>((x + (x >> 8)) >> 8)};
        return false;
    }
    Blend(kept.surface, command.from.x + dx, command.from.y + dy, drawn, command.color.a);
    return false;
}

void SdlDrawList::Blend(const SDL_Surface* source, int sx, int sy, const SDL_Rect& to, Uint8 alpha) {
    CanvasWrite& write = Queue(CanvasWrite::Kind::Blend, to);
    write.source = source;
    write.sx = sx;
    write.sy = sy;
    write.color.a = alpha;
}

void SdlDrawList::CopyInTiles(const Command& command, const SDL_Rect& part, const SdlPremixer::Kept& kept) {
    // Tiles on a grid from the drawing's own corner, so that every frame asks for the same ones.
    const int x0 = command.rect.x + (part.x - command.rect.x) / kPremixTile * kPremixTile;
    const int y0 = command.rect.y + (part.y - command.rect.y) / kPremixTile * kPremixTile;
    for (int y = y0; y < part.y + part.h; y += kPremixTile) {
        for (int x = x0; x < part.x + part.w; x += kPremixTile) {
            const SDL_Rect tile = Overlap({x, y, kPremixTile, kPremixTile}, part);
            if (tile.w <= 0) continue;
            const SDL_Rect from{command.from.x + tile.x - command.rect.x, command.from.y + tile.y - command.rect.y, tile.w,
                                tile.h};
            if (const auto under = backdrop_.Under(tile)) {
                const SdlPremixer::Part mixed = premixer_.Premixed(kept, from, *under, command.color.a);
                if (mixed.pixels != nullptr) {
                    CanvasWrite& write = Queue(CanvasWrite::Kind::Spans, tile);
                    write.source = mixed.pixels;
                    write.spans = mixed.changed;
                    continue;
                }
            }
            Blend(kept.surface, from.x, from.y, tile, command.color.a);
        }
    }
}

void SdlDrawList::Note(const Command& command, const SDL_Rect& part) {
    switch (command.kind) {
        // Said of the whole canvas even when only regions are drawn: only what lies in them is asked.
        case Kind::Clear: backdrop_.Clear(command.color); break;
        case Kind::Fill: {
            const SDL_Rect drawn = command.InClip(part);
            if (command.Hides())
                backdrop_.Solid(drawn, command.color);
            else
                backdrop_.Mixed(drawn);
            break;
        }
        default: backdrop_.Mixed(command.InClip(part)); break;
    }
}

void SdlDrawList::Flush(SDL_Renderer* renderer, SDL_Surface* canvas, const DamageRegions* regions) {
    const SDL_Rect canvasRect{0, 0, canvas->w, canvas->h};
    const SDL_Rect bounds = regions != nullptr ? regions->Bounds() : canvasRect;
    // From the last drawing back, each is cut to what the opaque fills after it leave showing.
    shown_.clear();
    hiders_.clear();
    for (size_t i = commands_.size(); i-- > 0;) {
        Command& command = commands_[i];
        command.shownFirst = command.shownCount = 0;
        if (command.kind == Kind::Clear) {
            command.shownFirst = shown_.size();
            shown_.push_back(bounds);
            command.shownCount = 1;
            continue;
        }
        // Nothing outside the regions is drawn, so neither what a drawing nor what a hider covers there counts.
        const SDL_Rect drawn = regions != nullptr ? Overlap(command.InClip(command.rect), bounds) : command.InClip(command.rect);
        if (drawn.w <= 0 || drawn.h <= 0) continue;
        Visible(command, drawn, command.Splits());
        if (command.Hides() && drawn.w >= kMinHider && drawn.h >= kMinHider) {
            // Largest first: they hide the most within the limit on pieces.
            const auto area = [](const SDL_Rect& r) { return int64_t{r.w} * r.h; };
            hiders_.insert(std::upper_bound(hiders_.begin(), hiders_.end(), drawn,
                                            [&](const SDL_Rect& a, const SDL_Rect& b) { return area(a) > area(b); }),
                           drawn);
        }
    }
    if (regions != nullptr && backdrop_.Fits(canvas->w, canvas->h))
        backdrop_.Forget(bounds);
    else
        backdrop_.Reset(canvas->w, canvas->h);
    writes_.clear();
    const auto draw = [&](const Command& command, const SDL_Rect& part, const std::optional<SDL_Rect>& sdlClip) {
        if (!DrawOnCanvas(command, part, sdlClip)) Note(command, part);
    };
    for (const Command& command : commands_) {
        if (command.shownCount == 0) continue;
        for (size_t p = command.shownFirst; p < command.shownFirst + command.shownCount; ++p) {
            if (regions == nullptr) {
                draw(command, shown_[p], command.clip);
                continue;
            }
            // The regions never overlap: each pixel in them is drawn once, as the whole frame draws it.
            for (const SDL_Rect& region : regions->Regions()) {
                const SDL_Rect piece = Overlap(shown_[p], region);
                const SDL_Rect within = command.clip ? Overlap(*command.clip, region) : region;
                if (piece.w <= 0 || within.w <= 0) continue;
                draw(command, piece, within);
            }
        }
    }
    WriteInBands(renderer, canvas);
    flushed_.swap(commands_);
    flushedVertices_.swap(vertices_);
    Discard();
}

void SdlDrawList::WriteInBands(SDL_Renderer* renderer, SDL_Surface* canvas) {
    // Each write goes to every band it reaches, in the order of the writes.
    const size_t count = static_cast<size_t>((canvas->h + kBandRows - 1) / kBandRows);
    if (bands_.size() < count) bands_.resize(count);
    for (size_t b = 0; b < count; ++b) bands_[b].clear();
    for (size_t i = 0; i < writes_.size(); ++i) {
        const SDL_Rect& to = writes_[i].to;
        if (to.w <= 0 || to.h <= 0) continue;
        const int first = std::max(to.y, 0) / kBandRows;
        const int last = std::min(to.y + to.h - 1, canvas->h - 1) / kBandRows;
        for (int b = first; b <= last; ++b) bands_[static_cast<size_t>(b)].push_back(static_cast<uint32_t>(i));
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    for (size_t b = 0; b < count; ++b) {
        const int top = static_cast<int>(b) * kBandRows;
        const SDL_Rect band{0, top, canvas->w, std::min(kBandRows, canvas->h - top)};
        for (const uint32_t i : bands_[b]) {
            const CanvasWrite& write = writes_[i];
            const SDL_Rect part = Overlap(write.to, band);
            if (part.w <= 0 || part.h <= 0) continue;
            const int sx = write.sx + part.x - write.to.x;
            const int sy = write.sy + part.y - write.to.y;
            switch (write.kind) {
                case CanvasWrite::Kind::Fill: SurfacePixels::Fill(canvas, part, write.color); break;
                case CanvasWrite::Kind::Blend:
                    SurfacePixels::Copy(write.source, sx, sy, canvas, part, write.color.a, true);
                    break;
                case CanvasWrite::Kind::Spans: SurfacePixels::CopySpans(write.source, *write.spans, sx, sy, canvas, part); break;
                case CanvasWrite::Kind::Sdl:
                    DrawWithSdl(renderer, *write.command, write.clip ? Overlap(*write.clip, band) : band);
                    break;
            }
        }
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

void SdlDrawList::DrawWithSdl(SDL_Renderer* renderer, const Command& command, const SDL_Rect& clip) {
    if (clip.w <= 0 || clip.h <= 0) return;
    SDL_RenderSetClipRect(renderer, &clip);
    if (command.kind == Kind::FillAt) {
        SDL_SetRenderDrawBlendMode(renderer, command.blend);
        SDL_SetRenderDrawColor(renderer, command.color.r, command.color.g, command.color.b, command.color.a);
        SDL_RenderFillRectF(renderer, &command.at);
    } else {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(renderer, nullptr, vertices_.data() + command.vertices, static_cast<int>(command.vertexCount), nullptr,
                           0);
    }
    // What SDL draws lands at once, before the next write made straight into the pixels.
    SDL_RenderFlush(renderer);
}

// The clip and the last flush's lists stay, so later drawings are still clipped and compared as
// before.
void SdlDrawList::Discard() {
    commands_.clear();
    vertices_.clear();
}

bool SdlDrawList::SameAsFlushed(size_t i, size_t j) const {
    const Command& a = commands_[i];
    const Command& b = flushed_[j];
    const bool same = a.kind == b.kind && SDL_RectEquals(&a.rect, &b.rect) == SDL_TRUE &&
                      SDL_FRectEquals(&a.at, &b.at) == SDL_TRUE && SDL_RectEquals(&a.from, &b.from) == SDL_TRUE &&
                      a.serial == b.serial && a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b &&
                      a.color.a == b.color.a && a.blend == b.blend && a.vertexCount == b.vertexCount &&
                      a.clip.has_value() == b.clip.has_value() && (!a.clip || SDL_RectEquals(&*a.clip, &*b.clip) == SDL_TRUE);
    return same && (a.vertexCount == 0 || std::memcmp(vertices_.data() + a.vertices, flushedVertices_.data() + b.vertices,
                                                      a.vertexCount * sizeof(SDL_Vertex)) == 0);
}

bool SdlDrawList::ChangedSinceLastFlush(DamageRegions& regions) const {
    regions.Clear();
    // A pixel no differing drawing touches is drawn by the same drawings over the same ground.
    // A clear reaches every pixel, whatever its bounds say.
    const auto add = [&regions](const Command& command) {
        if (command.kind == Kind::Clear) return false;
        regions.Add(command.InClip(command.rect));
        return true;
    };
    if (commands_.size() == flushed_.size()) {
        for (size_t i = 0; i < commands_.size(); ++i) {
            if (!SameAsFlushed(i, i) && (!add(commands_[i]) || !add(flushed_[i]))) return false;
        }
        return true;
    }
    // A bubble shown or a line of text split otherwise: the drawings before and after it are the same.
    const size_t shorter = std::min(commands_.size(), flushed_.size());
    size_t first = 0;
    while (first < shorter && SameAsFlushed(first, first)) ++first;
    size_t last = 0;
    while (last < shorter - first && SameAsFlushed(commands_.size() - 1 - last, flushed_.size() - 1 - last)) ++last;
    for (size_t i = first; i < commands_.size() - last; ++i) {
        if (!add(commands_[i])) return false;
    }
    for (size_t i = first; i < flushed_.size() - last; ++i) {
        if (!add(flushed_[i])) return false;
    }
    return true;
}

}  // namespace ll
