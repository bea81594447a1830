#include "platform/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "platform/render/PictureNames.h"
#include "platform/sdl/RectMath.h"
#include "platform/sdl/SdlDrawList.h"
#include "platform/sdl/SdlImage.h"
#include "platform/sdl/SdlPremixer.h"

namespace ll {
namespace {

constexpr size_t kMadeLimit = 2000;
// Animations that resize shadows or pictures make many.
constexpr int64_t kMadeBytes = 12 << 20;
// Every so often what no frame drew for a while goes, however little there is.
constexpr int64_t kSweepFrames = 120;
// Pictures as loaded: the menu's background alone is 8 MB, and a list of clothes shows a dozen others.
constexpr int64_t kPictureBytes = 4 << 20;
constexpr int64_t kKeepFrames = 600;
// Shadow edges are painted this long and cut to the length needed.
constexpr int kStripLength = 2048;
constexpr int kTileSize = 256;

// std::lround without the library call, for the coordinates and colours every drawing of every
// frame rounds: below 2^30 a float's fraction is exact, so halves go away from zero just the same.
int Round(float v) {
    if (!(std::fabs(v) < 1073741824.0F)) return static_cast<int>(std::lround(v));
    int whole = static_cast<int>(v);
    const float fraction = v - static_cast<float>(whole);
    if (fraction >= 0.5F)
        ++whole;
    else if (fraction <= -0.5F)
        --whole;
    return whole;
}

Uint8 Channel(float v) { return static_cast<Uint8>(Round(std::clamp(v, 0.0F, 1.0F) * 255.0F)); }
SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

// The parts of a kept texture's key, written after one another into a reused string:
// drawing a frame builds every key again and must allocate nothing for it. Numbers and
// colours go in as their bytes, of one width each: a key is only ever compared with others.
void Append(std::string& key, std::string_view part) {
    key += part;
    key += ' ';
}
template <class Number>
void AppendBytes(std::string& key, Number number) {
    char bytes[sizeof number];
    std::memcpy(bytes, &number, sizeof number);
    key.append(bytes, sizeof number);
}
void Append(std::string& key, int64_t number) { AppendBytes(key, number); }
void Append(std::string& key, int number) { AppendBytes(key, number); }
void Append(std::string& key, SDL_Color c) { AppendBytes(key, c); }

float Smooth(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0F, 1.0F);
    return t * t * (3.0F - 2.0F * t);
}

// A w × h surface in the colour, its alpha times coverage(x, y) at each pixel centre.
template <class Coverage>
SDL_Surface* Paint(int w, int h, SDL_Color color, Coverage coverage) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) throw std::runtime_error(std::string("Drawing failed: ") + SDL_GetError());
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < w; ++x) {
            const float a = coverage(static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F) * static_cast<float>(color.a);
            row[x] = SDL_MapRGBA(surface->format, color.r, color.g, color.b,
                                 static_cast<Uint8>(std::lround(std::clamp(a, 0.0F, 255.0F))));
        }
    }
    return surface;
}

// Whole pixels: pieces that meet at a snapped edge neither overlap nor leave a seam.
struct Snapped {
    int x0, y0, x1, y1;
    explicit Snapped(const Rect& r) : x0(Round(r.x)), y0(Round(r.y)), x1(Round(r.x + r.w)), y1(Round(r.y + r.h)) {}
    int W() const { return x1 - x0; }
    int H() const { return y1 - y0; }
};

// The smallest part of an ARGB picture holding every pixel that is not fully see-through
// (one pixel when there is none).
SDL_Rect VisiblePart(const SDL_Surface* surface) {
    int x0 = surface->w, y0 = surface->h, x1 = 0, y1 = 0;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            if ((row[x] & 0xFF000000U) == 0) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x + 1);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y + 1);
        }
    }
    if (x1 <= x0 || y1 <= y0) return {0, 0, 1, 1};
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SdlFonts& fonts, SDL_Surface& canvas)
    : renderer_(renderer),
      fonts_(fonts),
      canvas_(canvas),
      premixer_(std::make_unique<SdlPremixer>()),
      list_(std::make_unique<SdlDrawList>(*premixer_)),
      damage_(std::make_unique<DamageRegions>()) {}

SdlRenderer::~SdlRenderer() {
    for (auto& [name, picture] : pictures_) SDL_FreeSurface(picture.surface);
}

SdlRenderer::Texture SdlRenderer::FromSurface(SDL_Surface* surface, bool trim) {
    // Blending see-through pixels changes nothing but costs as much as any other.
    const SDL_Rect part = trim && surface->format->format == SDL_PIXELFORMAT_ARGB8888 ? VisiblePart(surface)
                                                                                      : SDL_Rect{0, 0, surface->w, surface->h};
    SDL_Surface* kept = surface;
    if (part.w != surface->w || part.h != surface->h) {
        kept = SDL_CreateRGBSurfaceWithFormatFrom(static_cast<Uint8*>(surface->pixels) + part.y * surface->pitch + part.x * 4,
                                                  part.w, part.h, 32, surface->pitch, SDL_PIXELFORMAT_ARGB8888);
    }
    // Only the kept part's own pixels stay.
    SDL_Surface* pixels = kept != surface && kept != nullptr ? SDL_ConvertSurface(kept, kept->format, 0) : surface;
    if (kept != surface) {
        SDL_FreeSurface(kept);
        SDL_FreeSurface(surface);
    }
    if (pixels == nullptr) throw std::runtime_error(std::string("Drawing failed: ") + SDL_GetError());
    premixer_->Keep(pixels);
    return Texture{pixels, part.w, part.h, frame_, ++serials_, part.x, part.y};
}

template <class... Parts>
const std::string& SdlRenderer::Key(const Parts&... parts) {
    key_.clear();
    (Append(key_, parts), ...);
    return key_;
}

template <class PaintFn>
const SdlRenderer::Texture& SdlRenderer::Made(const std::string& key, PaintFn paint, bool trim) {
    if (asking_ == asked_.size()) asked_.emplace_back();
    Asked& asked = asked_[asking_++];
    if (asked.texture == nullptr || asked.key != key) {
        auto found = made_.find(key);
        if (found == made_.end()) {
            found = made_.emplace(key, FromSurface(paint(), trim)).first;
            madeBytes_ += int64_t{found->second.w} * found->second.h * 4;
        }
        // The map's entries stay where they are until erased, however it grows.
        asked.key.assign(key);
        asked.texture = &found->second;
    }
    asked.texture->lastFrame = frame_;
    return *asked.texture;
}

void SdlRenderer::Copy(const Texture& texture, int sx, int sy, int w, int h, float x, float y, uint8_t alpha) {
    if (w <= 0 || h <= 0) return;
    list_->Copy(texture.pixels, texture.serial, {sx, sy, w, h}, Round(x), Round(y), alpha);
}

void SdlRenderer::CopyWhole(const Texture& texture, float x, float y, uint8_t alpha) {
    Copy(texture, 0, 0, texture.w, texture.h, x + static_cast<float>(texture.x), y + static_cast<float>(texture.y), alpha);
}

void SdlRenderer::BeginFrame(Color clear) {
    ++frame_;
    premixer_->NextFrame();
    list_->SetClip(std::nullopt);
    pendingClear_ = clear;
    asking_ = 0;
    const int64_t bytes = madeBytes_ + premixer_->Bytes();
    if (made_.size() > kMadeLimit || bytes > kMadeBytes || frame_ % kSweepFrames == 0) {
        for (Asked& asked : asked_) asked.texture = nullptr;
        // Over the memory budget, everything not drawn in the last frame goes.
        const int64_t keep = bytes > kMadeBytes ? 1 : kKeepFrames;
        std::erase_if(made_, [this, keep](auto& entry) {
            if (frame_ - entry.second.lastFrame <= keep) return false;
            madeBytes_ -= int64_t{entry.second.w} * entry.second.h * 4;
            premixer_->Forget(entry.second.pixels);
            return true;
        });
    }
}

void SdlRenderer::ClearIfNeeded(const Rect* opaqueFill) {
    if (!pendingClear_) return;
    // Screens start with a full-canvas background: the clear under it would be wasted work.
    const bool covered = opaqueFill != nullptr && !list_->Clipped() && opaqueFill->x <= 0.0F && opaqueFill->y <= 0.0F &&
                         opaqueFill->x + opaqueFill->w >= static_cast<float>(canvas_.w) &&
                         opaqueFill->y + opaqueFill->h >= static_cast<float>(canvas_.h);
    if (!covered) {
        const SDL_Color c = ToSdl(*pendingClear_);
        list_->Clear({c.r, c.g, c.b, 255});
    }
    pendingClear_.reset();
}

void SdlRenderer::EndFrame() {
    ClearIfNeeded(nullptr);
    // Only a renderer whose picture stays up (a window's) compares a frame with the last.
    lastChangesKnown_ = onlyChanges_ && !changed_ && list_->ChangedSinceLastFlush(*damage_);
    if (lastChangesKnown_) damage_->ClipTo({0, 0, canvas_.w, canvas_.h});
    frameShown_ = !lastChangesKnown_ || !damage_->Empty();
    lastChanges_.clear();
    if (!frameShown_) {
        list_->Discard();
        return;
    }
    changed_ = false;
    if (lastChangesKnown_) {
        for (const SDL_Rect& r : damage_->Regions()) {
            lastChanges_.push_back(
                {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h)});
        }
    }
    list_->Flush(renderer_, &canvas_, lastChangesKnown_ ? damage_.get() : nullptr);
}

void SdlRenderer::FillRect(const Rect& rect, Color color) {
    const SDL_Color c = ToSdl(color);
    if (c.a == 0 || rect.w <= 0.0F || rect.h <= 0.0F) return;
    ClearIfNeeded(c.a == 255 ? &rect : nullptr);
    const Snapped s(rect);
    const Rect whole{static_cast<float>(s.x0), static_cast<float>(s.y0), static_cast<float>(s.W()), static_cast<float>(s.H())};
    const bool onPixels = whole.x == rect.x && whole.y == rect.y && whole.w == rect.w && whole.h == rect.h;
    if (c.a < 255 && (onPixels || s.W() * s.H() > kTileSize * kTileSize / 4)) {
        // See-through areas (dimmed backgrounds, frosted panels, tinted bands) are copied
        // from a tile of the colour: the software renderer blends copies several times as
        // fast as fills, and one landing on a plain colour is premixed.
        const Texture& tile =
            Made(Key("tile", c), [&] { return Paint(kTileSize, kTileSize, c, [](float, float) { return 1.0F; }); });
        for (int y = s.y0; y < s.y1; y += kTileSize) {
            for (int x = s.x0; x < s.x1; x += kTileSize) {
                Copy(tile, 0, 0, std::min(kTileSize, s.x1 - x), std::min(kTileSize, s.y1 - y), static_cast<float>(x),
                     static_cast<float>(y));
            }
        }
        return;
    }
    // Opaque fills need no blending: their pixels are written straight.
    const SDL_BlendMode blend = c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (onPixels) {
        list_->Fill({s.x0, s.y0, s.W(), s.H()}, c, blend);
    } else {
        list_->FillAt({rect.x, rect.y, rect.w, rect.h}, c, blend);
    }
}

namespace {

// How much of a pixel at (x, y) of a disc's 2r × 2r square the disc covers: the anti-aliased
// edge of every round corner.
float DiscCoverage(float r, float x, float y) { return std::clamp(r - std::hypot(x - r, y - r) + 0.5F, 0.0F, 1.0F); }

// Which quarter of a 2 side × 2 side disc corner i (top left, top right, bottom left, bottom
// right) is cut from.
SDL_Point DiscPart(int i, int side) { return {i % 2 == 0 ? 0 : side, i < 2 ? 0 : side}; }

// Straight colour c at coverage ca (0 … 255) over straight colour s at sa, as one straight
// colour: drawn over anything, it comes out as s and then c drawn over it would.
Uint32 Over(SDL_Color c, int ca, SDL_Color s, int sa, const SDL_PixelFormat* format) {
    const int weight = sa * (255 - ca);  // s's share, times 255
    const int total = ca * 255 + weight;
    if (total == 0) return SDL_MapRGBA(format, 0, 0, 0, 0);
    const auto channel = [&](int cv, int sv) { return static_cast<Uint8>((cv * ca * 255 + sv * weight + total / 2) / total); };
    return SDL_MapRGBA(format, channel(c.r, s.r), channel(c.g, s.g), channel(c.b, s.b), static_cast<Uint8>((total + 127) / 255));
}

}  // namespace

// A rounded rectangle at whole pixels: its corner radius, and the side of the square next to
// each corner's centre where an opaque disc is solid (0 when the colour is see-through).
struct SdlRenderer::RoundedShape {
    RoundedShape(const Rect& rect, float radius, bool opaque)
        : s(rect),
          r(std::min({Round(radius), s.W() / 2, s.H() / 2})),
          inner(opaque && r > 0 ? static_cast<int>((static_cast<float>(r) - 0.5F) / std::numbers::sqrt2_v<float> + 0.5F) : 0) {}
    // Where corner i lands.
    SDL_Rect Corner(int i) const { return {i % 2 == 0 ? s.x0 : s.x1 - r, i < 2 ? s.y0 : s.y1 - r, r, r}; }
    Snapped s;
    int r;
    int inner;
};

// A soft shadow the shape of a rounded rectangle, at whole pixels: four corners cut from one
// disc, and four edges.
struct SdlRenderer::ShadowShape {
    ShadowShape(const Rect& rect, float radius, float blurUnits, bool underOpaque)
        : blur(std::max(1.0F, std::round(blurUnits))),
          s({rect.x - blur, rect.y - blur, rect.w + 2.0F * blur, rect.h + 2.0F * blur}),
          b(static_cast<int>(blur)),
          // The shape's radius plus the blur. The shadow fades from 2 × blur inside to nothing at the outside.
          corner(std::min({Round(std::max(0.0F, radius)) + b, s.W() / 2, s.H() / 2})),
          // Under an opaque shape the edges cover the part outside it (a blur wide) and no more,
          // the bottom one a blur further in, for a shape lifted above its shadow. Otherwise
          // they cover the whole fade and the inside is filled.
          edge(std::min(underOpaque ? b : 2 * b, corner)),
          thick(std::min(2 * b, s.H() / 2)),
          fc(static_cast<float>(corner)),
          start(std::max(0.0F, 1.0F - 2.0F * blur / fc)) {}
    bool Drawn() const { return s.W() > 0 && s.H() > 0 && corner > 0; }
    float Profile(float inward) const { return 1.0F - Smooth(start, 1.0F, (fc - inward) / fc); }
    // The shadow's strength at (x, y) of its disc's 2 corner × 2 corner square.
    float DiscAt(float x, float y) const { return Profile(fc - std::hypot(x - fc, y - fc)); }
    SDL_Rect Corner(int i) const { return {i % 2 == 0 ? s.x0 : s.x1 - corner, i < 2 ? s.y0 : s.y1 - corner, corner, corner}; }
    SDL_Rect Top() const { return {s.x0 + corner, s.y0, s.W() - 2 * corner, edge}; }
    SDL_Rect Bottom() const { return {s.x0 + corner, s.y1 - thick, s.W() - 2 * corner, thick}; }
    SDL_Rect Left() const { return {s.x0, s.y0 + corner, edge, s.H() - 2 * corner}; }
    SDL_Rect Right() const { return {s.x1 - edge, s.y0 + corner, edge, s.H() - 2 * corner}; }
    float blur;
    Snapped s;
    int b, corner, edge, thick;
    float fc, start;
};

const SdlRenderer::Texture& SdlRenderer::Disc(int r, SDL_Color c) {
    const float fr = static_cast<float>(r);
    return Made(Key("disc", r, c),
                [&] { return Paint(2 * r, 2 * r, c, [fr](float x, float y) { return DiscCoverage(fr, x, y); }); });
}

void SdlRenderer::RoundedCorner(const Texture& texture, int tx, int ty, const RoundedShape& shape, int i) {
    // A corner is the disc's quarter less its solid square: the rows beside the square, then
    // the rest of the square's rows.
    const SDL_Rect at = shape.Corner(i);
    const int r = shape.r;
    const int inner = shape.inner;
    const int rows = i >= 2 ? inner : 0;
    const int squareRows = i >= 2 ? 0 : r - inner;
    const int cols = i % 2 == 1 ? inner : 0;
    Copy(texture, tx, ty + rows, r, r - inner, static_cast<float>(at.x), static_cast<float>(at.y + rows));
    Copy(texture, tx + cols, ty + squareRows, r - inner, inner, static_cast<float>(at.x + cols),
         static_cast<float>(at.y + squareRows));
}

void SdlRenderer::RoundedBands(const RoundedShape& shape, Color color) {
    const Snapped& s = shape.s;
    const int r = shape.r;
    const int inner = shape.inner;
    const auto fill = [&](int x, int y, int w, int h) {
        if (w > 0 && h > 0)
            FillRect({static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)}, color);
    };
    // A full-height middle and two side bands between the corners, each reaching into the
    // corners' solid squares.
    fill(s.x0 + r, s.y0, s.W() - 2 * r, s.H());
    fill(s.x0, s.y0 + r, r - inner, s.H() - 2 * r);
    fill(s.x0 + r - inner, s.y0 + r - inner, inner, s.H() - 2 * (r - inner));
    fill(s.x1 - r + inner, s.y0 + r, r - inner, s.H() - 2 * r);
    fill(s.x1 - r, s.y0 + r - inner, inner, s.H() - 2 * (r - inner));
}

void SdlRenderer::FillRoundedRect(const Rect& rect, float radius, Color color) {
    const SDL_Color c = ToSdl(color);
    const RoundedShape shape(rect, radius, c.a == 255);
    if (c.a == 0 || shape.s.W() <= 0 || shape.s.H() <= 0) return;
    if (shape.r <= 0) {
        FillRect({static_cast<float>(shape.s.x0), static_cast<float>(shape.s.y0), static_cast<float>(shape.s.W()),
                  static_cast<float>(shape.s.H())},
                 color);
        return;
    }
    ClearIfNeeded(nullptr);
    // Four corners cut from one anti-aliased disc of exactly this radius. An opaque disc is
    // solid in a square next to its centre: that part of each corner is filled with the
    // bands instead of blended (the pixels come out the same). The corners go first: they
    // are told what plain colour they land on before the bands beside them are drawn (the
    // pieces do not overlap, so the order shows nowhere).
    const Texture& disc = Disc(shape.r, c);
    for (int i = 0; i < 4; ++i) {
        const SDL_Point part = DiscPart(i, shape.r);
        RoundedCorner(disc, part.x, part.y, shape, i);
    }
    RoundedBands(shape, color);
}

void SdlRenderer::FillRoundedRectOnShadow(const Rect& rect, float radius, Color color, const Rect& shadowRect, float blur,
                                          Color shadowColor) {
    const SDL_Color c = ToSdl(color);
    const SDL_Color sc = ToSdl(shadowColor);
    const RoundedShape shape(rect, radius, true);
    const ShadowShape shadow(shadowRect, radius, blur, true);
    // Each corner of the shape lies over the same corner of its shadow and nothing else of
    // it; otherwise the two are drawn one after the other.
    bool apart = c.a == 255 && sc.a > 0 && shape.r > 0 && shadow.Drawn();
    for (int i = 0; i < 4 && apart; ++i) {
        const SDL_Rect corner = shape.Corner(i);
        for (const SDL_Rect& edge : {shadow.Top(), shadow.Bottom(), shadow.Left(), shadow.Right()})
            apart = apart && !RectMath::Meet(corner, edge);
        for (int j = 0; j < 4; ++j) apart = apart && (j == i || !RectMath::Meet(corner, shadow.Corner(j)));
    }
    if (!apart) {
        Renderer::FillRoundedRectOnShadow(rect, radius, color, shadowRect, blur, shadowColor);
        return;
    }
    ClearIfNeeded(nullptr);
    // The shape's corners are blended onto their part of the shadow once, and the shadow is
    // not drawn under them: a corner then lands on the plain ground around the shape and is
    // premixed there, where drawn over the shadow it was blended every frame. Each corner
    // goes before the shadow around it, which it does not overlap: both are then told the
    // ground they land on is plain.
    const Texture& disc = ShadowDisc(shadow, sc);
    const float fr = static_cast<float>(shape.r);
    for (int i = 0; i < 4; ++i) {
        const SDL_Rect at = shape.Corner(i);
        const SDL_Rect under = shadow.Corner(i);
        const SDL_Point part = DiscPart(i, shape.r);
        const SDL_Point shadowPart = DiscPart(i, shadow.corner);
        const int dx = at.x - under.x;
        const int dy = at.y - under.y;
        const Texture& baked = Made(Key("disc on shadow", i, shape.r, c, shadow.corner, shadow.b, sc, dx, dy), [&] {
            SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, shape.r, shape.r, 32, SDL_PIXELFORMAT_ARGB8888);
            if (surface == nullptr) throw std::runtime_error(std::string("Drawing failed: ") + SDL_GetError());
            for (int y = 0; y < shape.r; ++y) {
                auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
                for (int x = 0; x < shape.r; ++x) {
                    const float coverage =
                        DiscCoverage(fr, static_cast<float>(part.x + x) + 0.5F, static_cast<float>(part.y + y) + 0.5F);
                    // The shadow's pixel here, as its disc is painted.
                    const int ux = dx + x;
                    const int uy = dy + y;
                    const bool onShadow = ux >= 0 && uy >= 0 && ux < shadow.corner && uy < shadow.corner;
                    const float strength = onShadow ? shadow.DiscAt(static_cast<float>(shadowPart.x + ux) + 0.5F,
                                                                    static_cast<float>(shadowPart.y + uy) + 0.5F)
                                                    : 0.0F;
                    row[x] = Over(c, Round(coverage * 255.0F), sc,
                                  Round(std::clamp(strength * static_cast<float>(sc.a), 0.0F, 255.0F)), surface->format);
                }
            }
            return surface;
        });
        RoundedCorner(baked, 0, 0, shape, i);
        CopyAround(disc, {shadowPart.x, shadowPart.y, under.w, under.h}, under, at);
    }
    ShadowEdges(shadow, sc);
    RoundedBands(shape, color);
}

const SdlRenderer::Texture& SdlRenderer::ShadowDisc(const ShadowShape& shadow, SDL_Color c) {
    return Made(Key("shadow disc", shadow.corner, shadow.b, c), [&] {
        return Paint(2 * shadow.corner, 2 * shadow.corner, c, [&](float x, float y) { return shadow.DiscAt(x, y); });
    });
}

void SdlRenderer::CopyAround(const Texture& texture, const SDL_Rect& from, const SDL_Rect& at, const SDL_Rect& hole) {
    const auto piece = [&](const SDL_Rect& p) {
        Copy(texture, from.x + p.x - at.x, from.y + p.y - at.y, p.w, p.h, static_cast<float>(p.x), static_cast<float>(p.y));
    };
    const SDL_Rect o = RectMath::Overlap(at, hole);
    if (o.w <= 0)
        piece(at);
    else
        RectMath::Around(at, o, piece);
}

void SdlRenderer::ShadowEdges(const ShadowShape& shadow, SDL_Color c) {
    // Edges are painted a power of two long (so sizes that change a little share them) and cut.
    const auto length = [](int needed) {
        int painted = 64;
        while (painted < needed && painted < kStripLength) painted *= 2;
        return painted;
    };
    const Snapped& s = shadow.s;
    const int corner = shadow.corner;
    const int edge = shadow.edge;
    const int thick = shadow.thick;
    const int across = length(s.W() - 2 * corner);
    const int down = length(s.H() - 2 * corner);
    const Texture& top = Made(Key("shadow top", corner, shadow.b, c, edge, across),
                              [&] { return Paint(across, edge, c, [&](float, float y) { return shadow.Profile(y); }); });
    const Texture& bottom = Made(Key("shadow bottom", corner, shadow.b, c, thick, across), [&] {
        return Paint(across, thick, c, [&](float, float y) { return shadow.Profile(static_cast<float>(thick) - y); });
    });
    const Texture& left = Made(Key("shadow left", corner, shadow.b, c, edge, down),
                               [&] { return Paint(edge, down, c, [&](float x, float) { return shadow.Profile(x); }); });
    const Texture& right = Made(Key("shadow right", corner, shadow.b, c, edge, down), [&] {
        return Paint(edge, down, c, [&](float x, float) { return shadow.Profile(static_cast<float>(edge) - x); });
    });
    for (int x = s.x0 + corner; x < s.x1 - corner; x += across) {
        const int w = std::min(across, s.x1 - corner - x);
        Copy(top, 0, 0, w, edge, static_cast<float>(x), static_cast<float>(s.y0));
        Copy(bottom, 0, 0, w, thick, static_cast<float>(x), static_cast<float>(s.y1 - thick));
    }
    for (int y = s.y0 + corner; y < s.y1 - corner; y += down) {
        const int h = std::min(down, s.y1 - corner - y);
        Copy(left, 0, 0, edge, h, static_cast<float>(s.x0), static_cast<float>(y));
        Copy(right, 0, 0, edge, h, static_cast<float>(s.x1 - edge), static_cast<float>(y));
    }
}

void SdlRenderer::DrawShadow(const Rect& rect, float radius, float blur, Color color, bool underOpaque) {
    ClearIfNeeded(nullptr);
    const SDL_Color c = ToSdl(color);
    const ShadowShape shadow(rect, radius, blur, underOpaque);
    if (c.a == 0 || !shadow.Drawn()) return;
    const Texture& disc = ShadowDisc(shadow, c);
    for (int i = 0; i < 4; ++i) {
        const SDL_Rect at = shadow.Corner(i);
        const SDL_Point part = DiscPart(i, shadow.corner);
        Copy(disc, part.x, part.y, at.w, at.h, static_cast<float>(at.x), static_cast<float>(at.y));
    }
    ShadowEdges(shadow, c);
    if (underOpaque) return;
    // The inside, around which the corners and edges lie: a middle band and two side bands.
    const Snapped& s = shadow.s;
    const auto fill = [&](int x0, int y0, int x1, int y1) {
        if (x1 > x0 && y1 > y0) {
            FillRect({static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0), static_cast<float>(y1 - y0)},
                     color);
        }
    };
    fill(s.x0 + shadow.corner, s.y0 + shadow.edge, s.x1 - shadow.corner, s.y1 - shadow.thick);
    fill(s.x0 + shadow.edge, s.y0 + shadow.corner, s.x0 + shadow.corner, s.y1 - shadow.corner);
    fill(s.x1 - shadow.corner, s.y0 + shadow.corner, s.x1 - shadow.edge, s.y1 - shadow.corner);
}

void SdlRenderer::FillTriangles(const std::vector<Vec2>& corners, Color color) {
    ClearIfNeeded(nullptr);
    const SDL_Color c = ToSdl(color);
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(corners.size());
    for (const Vec2& p : corners) vertices.push_back({{p.x, p.y}, c, {0.0F, 0.0F}});
    list_->Triangles(std::move(vertices));
}

SDL_Surface* SdlRenderer::Picture(const std::string& picture) {
    Loaded& kept = pictures_[picture];
    kept.lastUse = ++pictureUses_;
    if (kept.surface != nullptr) return kept.surface;
    const Pictures::Parsed parsed = Pictures::Parse(picture);
    SDL_Surface* loaded = nullptr;
    if (parsed.kind == Pictures::Kind::Emoji) {
        loaded = fonts_.RenderEmoji(std::string(parsed.value));
        if (loaded == nullptr) throw std::runtime_error("Emoji cannot be drawn: " + std::string(parsed.value));
    } else {
        Pictures::Validate(picture);
        const std::string file = Pictures::ArtFile(std::string(parsed.value)).string();
        const SdlImage* image = SdlImage::Get();
        loaded = image != nullptr ? image->Load(file.c_str()) : nullptr;
        if (loaded == nullptr) throw std::runtime_error("Unreadable picture file: " + file);
    }
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (surface == nullptr) throw std::runtime_error(std::string("Drawing failed: ") + SDL_GetError());
    kept = {surface, surface->w, surface->h, kept.lastUse};
    pictureBytes_ += int64_t{surface->w} * surface->h * 4;
    LetGoOfPictures(surface);
    return surface;
}

void SdlRenderer::LetGoOfPictures(const SDL_Surface* keep) {
    // The least recently used go until the rest fit.
    while (pictureBytes_ > kPictureBytes) {
        Loaded* oldest = nullptr;
        for (auto& [name, other] : pictures_) {
            if (other.surface != nullptr && other.surface != keep && (oldest == nullptr || other.lastUse < oldest->lastUse)) {
                oldest = &other;
            }
        }
        if (oldest == nullptr) break;
        pictureBytes_ -= int64_t{oldest->w} * oldest->h * 4;
        SDL_FreeSurface(oldest->surface);
        oldest->surface = nullptr;
    }
}

SDL_Surface* SdlRenderer::TakePicture(const std::string& picture) {
    SDL_Surface* surface = Picture(picture);
    Loaded& kept = pictures_[picture];
    pictureBytes_ -= int64_t{kept.w} * kept.h * 4;
    kept.surface = nullptr;
    return surface;
}

std::pair<int, int> SdlRenderer::PicturePixels(const std::string& picture) {
    if (const auto found = pictures_.find(picture); found != pictures_.end() && found->second.w > 0) {
        return {found->second.w, found->second.h};
    }
    const SDL_Surface* surface = Picture(picture);
    return {surface->w, surface->h};
}

std::optional<Vec2> SdlRenderer::PictureSize(const std::string& picture) {
    if (Pictures::Parse(picture).kind == Pictures::Kind::Box) return std::nullopt;
    const auto [w, h] = PicturePixels(picture);
    return Vec2{static_cast<float>(w), static_cast<float>(h)};
}

void SdlRenderer::DrawPicture(const std::string& picture, const Rect& target, const Rect& source, Color tint) {
    ClearIfNeeded(nullptr);
    const SDL_Color c = ToSdl(tint);
    const Snapped to(target);
    if (c.a == 0 || to.W() <= 0 || to.H() <= 0) return;
    // Not a structured binding: the browser's compiler cannot capture one in the lambda below.
    const std::pair<int, int> pixels = PicturePixels(picture);
    const int w = pixels.first;
    const int h = pixels.second;
    SDL_Rect from{Round(source.x * static_cast<float>(w)), Round(source.y * static_cast<float>(h)),
                  std::max(1, Round(source.w * static_cast<float>(w))), std::max(1, Round(source.h * static_cast<float>(h)))};
    // Scaled once, smoothly, to the drawn size and tint; from then on a plain copy.
    const Texture& sized = Made(
        Key("picture", picture, from.x, from.y, from.w, from.h, to.W(), to.H(), c),
        [&] {
            SDL_Surface* scaled = nullptr;
            if (from.x == 0 && from.y == 0 && from.w == w && from.h == h && to.W() == w && to.H() == h) {
                // Drawn whole at its own size (a screen's background): the pixels as loaded are the ones
                // drawn, and are not kept twice.
                scaled = TakePicture(picture);
            } else {
                SDL_Surface* original = Picture(picture);
                scaled = SDL_CreateRGBSurfaceWithFormat(0, to.W(), to.H(), 32, SDL_PIXELFORMAT_ARGB8888);
                if (scaled == nullptr || SDL_SoftStretchLinear(original, &from, scaled, nullptr) != 0) {
                    SDL_FreeSurface(scaled);
                    throw std::runtime_error(std::string("Drawing failed: ") + SDL_GetError());
                }
                // A picture larger than all the loaded ones may take goes as soon as it is drawn.
                LetGoOfPictures(nullptr);
            }
            if (c.r != 255 || c.g != 255 || c.b != 255 || c.a != 255) {
                for (int y = 0; y < scaled->h; ++y) {
                    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(scaled->pixels) + y * scaled->pitch);
                    for (int x = 0; x < scaled->w; ++x) {
                        Uint8 r = 0, g = 0, b = 0, a = 0;
                        SDL_GetRGBA(row[x], scaled->format, &r, &g, &b, &a);
                        row[x] = SDL_MapRGBA(scaled->format, static_cast<Uint8>(r * c.r / 255), static_cast<Uint8>(g * c.g / 255),
                                             static_cast<Uint8>(b * c.b / 255), static_cast<Uint8>(a * c.a / 255));
                    }
                }
            }
            return scaled;
        },
        true);
    CopyWhole(sized, static_cast<float>(to.x0), static_cast<float>(to.y0));
}

void SdlRenderer::DrawText(const std::string& text, Vec2 topLeft, float fontSize, bool bold, Color color) {
    if (text.empty() || ToSdl(color).a == 0) return;
    auto found = segments_.find(text);
    if (found == segments_.end()) {
        if (segments_.size() > kMadeLimit) segments_.clear();
        found = segments_.emplace(text, SdlFonts::Segments(text)).first;
    }
    const std::vector<SdlFonts::Segment>& segments = found->second;
    if (segments.size() == 1 && !segments.front().emoji) {
        DrawPlainText(text, topLeft, fontSize, bold, color);
        return;
    }
    const float lineHeight = fonts_.Measure("", fontSize, bold).y;
    float x = topLeft.x;
    for (const SdlFonts::Segment& segment : segments) {
        if (segment.emoji) {
            const Vec2 size = fonts_.EmojiSize(segment.text, fontSize);
            emojiPicture_.assign("emoji:");
            emojiPicture_ += segment.text;
            DrawPicture(emojiPicture_, {x, topLeft.y + (lineHeight - size.y) * 0.5F, size.x, size.y}, {0, 0, 1, 1},
                        Color::White().WithAlpha(color.a));
            x += size.x;
        } else {
            DrawPlainText(segment.text, {x, topLeft.y}, fontSize, bold, color);
            x += fonts_.Measure(segment.text, fontSize, bold).x;
        }
    }
}

void SdlRenderer::DrawPlainText(const std::string& text, Vec2 topLeft, float fontSize, bool bold, Color color) {
    ClearIfNeeded(nullptr);
    const SDL_Color c = ToSdl(color);
    // Made in its colour: tinting while copying would leave the software renderer's fast path.
    const Texture& texture = Made(
        Key("text", int64_t{Round(fontSize)}, bold ? "b" : "r", SDL_Color{c.r, c.g, c.b, 255}, text),
        [&] {
            return fonts_.RenderText(text, fontSize, bold, {c.r, c.g, c.b});
        },
        true);
    CopyWhole(texture, std::round(topLeft.x), std::round(topLeft.y), c.a);
}

Vec2 SdlRenderer::MeasureText(const std::string& text, float fontSize, bool bold) { return fonts_.Measure(text, fontSize, bold); }

void SdlRenderer::ApplyClip(const std::optional<Rect>& clip) {
    if (!clip) {
        list_->SetClip(std::nullopt);
        return;
    }
    const int x0 = static_cast<int>(std::floor(clip->x));
    const int y0 = static_cast<int>(std::floor(clip->y));
    const int x1 = static_cast<int>(std::ceil(clip->x + clip->w));
    const int y1 = static_cast<int>(std::ceil(clip->y + clip->h));
    list_->SetClip(SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)});
}

}  // namespace ll
