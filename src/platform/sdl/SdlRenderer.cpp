#include "platform/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/render/PictureNames.h"

namespace ll {
namespace {

constexpr int kShadowDiscSize = 128;  // shadows are soft: a small texture serves every size
constexpr size_t kTextCacheLimit = 3000;
constexpr int64_t kTextKeepFrames = 600;

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0F, 1.0F) * 255.0F)); }
SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

// A white disc whose alpha is coverage(distance from the centre, in radii): the corner
// shape of every rounded box (a sharp anti-aliased edge) and of shadows (a soft one).
template <class Coverage>
SDL_Texture* MakeDisc(SDL_Renderer* renderer, int size, Coverage coverage) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) throw std::runtime_error(std::string("Drawing failed to start: ") + SDL_GetError());
    const float radius = static_cast<float>(size) / 2.0F;
    auto* pixels = static_cast<Uint8*>(surface->pixels);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = (static_cast<float>(x) + 0.5F - radius) / radius;
            const float dy = (static_cast<float>(y) + 0.5F - radius) / radius;
            Uint8* p = pixels + y * surface->pitch + x * 4;
            p[0] = p[1] = p[2] = 255;
            p[3] = Channel(coverage(std::sqrt(dx * dx + dy * dy), radius));
        }
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (texture == nullptr) throw std::runtime_error(std::string("Drawing failed to start: ") + SDL_GetError());
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

float Smooth(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0F, 1.0F);
    return t * t * (3.0F - 2.0F * t);
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SdlFonts& fonts) : renderer_(renderer), fonts_(fonts) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SDL_Texture* SdlRenderer::DiscTexture(float radius) {
    int index = 0;
    while (index + 1 < kDiscSizes && static_cast<float>(4 << index) < radius) ++index;
    SDL_Texture*& texture = discs_[static_cast<size_t>(index)];
    if (texture == nullptr) {
        texture = MakeDisc(renderer_, 8 << index, [](float d, float pixels) {
            return std::clamp((1.0F - d) * pixels + 0.5F, 0.0F, 1.0F);
        });
    }
    return texture;
}

SdlRenderer::~SdlRenderer() {
    for (SDL_Texture* disc : discs_) {
        if (disc != nullptr) SDL_DestroyTexture(disc);
    }
    for (SDL_Texture* shadow : shadows_) {
        if (shadow != nullptr) SDL_DestroyTexture(shadow);
    }
    for (auto& [name, picture] : pictures_) SDL_DestroyTexture(picture.texture);
    for (auto& [key, text] : texts_) SDL_DestroyTexture(text.texture);
}

SDL_Texture* SdlRenderer::ShadowTexture(float edge) {
    // edge: where the shape's outline lies, as a fraction of the shadow's corner; the
    // shadow darkens from twice the blur inside it and fades to nothing at the corner's end.
    const int step = std::clamp(static_cast<int>(std::lround(edge * kShadowSteps)), 0, kShadowSteps);
    SDL_Texture*& texture = shadows_[static_cast<size_t>(step)];
    if (texture == nullptr) {
        const float e = static_cast<float>(step) / kShadowSteps;
        const float start = std::max(0.0F, e - (1.0F - e));
        texture = MakeDisc(renderer_, kShadowDiscSize, [start](float d, float) { return 1.0F - Smooth(start, 1.0F, d); });
    }
    return texture;
}

void SdlRenderer::BeginFrame(Color clear) {
    ++frame_;
    const SDL_Color c = ToSdl(clear);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer_);
    if (texts_.size() > kTextCacheLimit) {
        std::erase_if(texts_, [this](auto& entry) {
            if (frame_ - entry.second.lastFrame < kTextKeepFrames) return false;
            SDL_DestroyTexture(entry.second.texture);
            return true;
        });
    }
}

void SdlRenderer::EndFrame() { SDL_RenderPresent(renderer_); }

void SdlRenderer::FillRect(const Rect& rect, Color color) {
    const SDL_Color c = ToSdl(color);
    if (c.a == 0) return;
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    const SDL_FRect r{rect.x, rect.y, rect.w, rect.h};
    SDL_RenderFillRectF(renderer_, &r);
}

void SdlRenderer::NineSlice(SDL_Texture* texture, const Rect& outer, float corner, Color color) {
    // Four columns and rows: corner, stretch, stretch, corner. The straight parts stretch
    // the texture's middle pixels (a band, not a line: some renderers copy axis-aligned
    // quads as blits and need a source at least a pixel wide).
    const float xs[4] = {outer.x, outer.x + corner, outer.x + outer.w - corner, outer.x + outer.w};
    const float ys[4] = {outer.y, outer.y + corner, outer.y + outer.h - corner, outer.y + outer.h};
    int size = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &size, nullptr);
    const float band = 1.0F / static_cast<float>(size);
    const float uv[4] = {0.0F, 0.5F - band, 0.5F + band, 1.0F};
    const SDL_Color c = ToSdl(color);
    SDL_Vertex vertices[16];
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            vertices[row * 4 + col] = {{xs[col], ys[row]}, c, {uv[col], uv[row]}};
        }
    }
    int indices[54];
    int n = 0;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const int a = row * 4 + col;
            for (const int i : {a, a + 1, a + 5, a, a + 5, a + 4}) indices[n++] = i;
        }
    }
    SDL_RenderGeometry(renderer_, texture, vertices, 16, indices, n);
}

void SdlRenderer::FillRoundedRect(const Rect& rect, float radius, Color color) {
    if (rect.w <= 0.0F || rect.h <= 0.0F || color.a <= 0.0F) return;
    radius = std::min({radius, rect.w * 0.5F, rect.h * 0.5F});
    if (radius < 0.5F) {
        FillRect(rect, color);
        return;
    }
    NineSlice(DiscTexture(radius), rect, radius, color);
}

void SdlRenderer::DrawShadow(const Rect& rect, float radius, float blur, Color color) {
    if (rect.w <= 0.0F || rect.h <= 0.0F || color.a <= 0.0F) return;
    radius = std::min({radius, rect.w * 0.5F, rect.h * 0.5F});
    blur = std::max(blur, 1.0F);
    const float corner = radius + blur;
    const Rect outer{rect.x - blur, rect.y - blur, rect.w + 2.0F * blur, rect.h + 2.0F * blur};
    NineSlice(ShadowTexture(radius / corner), outer, corner, color);
}

void SdlRenderer::FillTriangles(const std::vector<Vec2>& corners, Color color) {
    const SDL_Color c = ToSdl(color);
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(corners.size());
    for (const Vec2& p : corners) vertices.push_back({{p.x, p.y}, c, {0.0F, 0.0F}});
    SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

SdlRenderer::Texture SdlRenderer::FromSurface(SDL_Surface* surface) {
    Texture texture{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h, frame_};
    SDL_FreeSurface(surface);
    if (texture.texture != nullptr) SDL_SetTextureBlendMode(texture.texture, SDL_BLENDMODE_BLEND);
    return texture;
}

const SdlRenderer::Texture& SdlRenderer::Picture(const std::string& picture) {
    if (const auto found = pictures_.find(picture); found != pictures_.end()) return found->second;
    const Pictures::Parsed parsed = Pictures::Parse(picture);
    SDL_Surface* surface = nullptr;
    if (parsed.kind == Pictures::Kind::Emoji) {
        surface = fonts_.RenderEmoji(parsed.value);
        if (surface == nullptr) throw std::runtime_error("Emoji cannot be drawn: " + parsed.value);
    } else {
        Pictures::Validate(picture);
        const std::string file = Pictures::ArtFile(parsed.value).string();
        surface = IMG_Load(file.c_str());
        if (surface == nullptr) throw std::runtime_error("Unreadable picture file: " + file);
    }
    Texture texture = FromSurface(surface);
    // Emoji and art are drawn much smaller than made: smooth scaling keeps them crisp.
    SDL_SetTextureScaleMode(texture.texture, SDL_ScaleModeLinear);
    return pictures_.emplace(picture, texture).first->second;
}

std::optional<Vec2> SdlRenderer::PictureSize(const std::string& picture) {
    if (Pictures::Parse(picture).kind == Pictures::Kind::Box) return std::nullopt;
    const Texture& texture = Picture(picture);
    return Vec2{static_cast<float>(texture.w), static_cast<float>(texture.h)};
}

void SdlRenderer::DrawPicture(const std::string& picture, const Rect& target, const Rect& source, Color tint) {
    const Texture& texture = Picture(picture);
    const SDL_Color c = ToSdl(tint);
    SDL_SetTextureColorMod(texture.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture.texture, c.a);
    const SDL_Rect from{static_cast<int>(std::lround(source.x * static_cast<float>(texture.w))),
                        static_cast<int>(std::lround(source.y * static_cast<float>(texture.h))),
                        std::max(1, static_cast<int>(std::lround(source.w * static_cast<float>(texture.w)))),
                        std::max(1, static_cast<int>(std::lround(source.h * static_cast<float>(texture.h))))};
    const SDL_FRect to{target.x, target.y, target.w, target.h};
    SDL_RenderCopyF(renderer_, texture.texture, &from, &to);
}

void SdlRenderer::DrawText(const std::string& text, Vec2 topLeft, float fontSize, bool bold, Color color) {
    if (text.empty() || color.a <= 0.0F) return;
    std::string key = text;
    key += '\x1f';
    key += std::to_string(std::lround(fontSize));
    key += bold ? 'b' : 'r';
    auto found = texts_.find(key);
    if (found == texts_.end()) {
        SDL_Surface* surface = fonts_.RenderText(text, fontSize, bold);
        if (surface == nullptr) return;
        found = texts_.emplace(std::move(key), FromSurface(surface)).first;
    }
    Texture& texture = found->second;
    texture.lastFrame = frame_;
    const SDL_Color c = ToSdl(color);
    SDL_SetTextureColorMod(texture.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture.texture, c.a);
    // Whole pixels: text blitted at fractions blurs on some renderers.
    const SDL_FRect to{std::round(topLeft.x), std::round(topLeft.y), static_cast<float>(texture.w),
                       static_cast<float>(texture.h)};
    SDL_RenderCopyF(renderer_, texture.texture, nullptr, &to);
}

Vec2 SdlRenderer::MeasureText(const std::string& text, float fontSize, bool bold) { return fonts_.Measure(text, fontSize, bold); }

void SdlRenderer::ApplyClip(const std::optional<Rect>& clip) {
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const int x0 = static_cast<int>(std::floor(clip->x));
    const int y0 = static_cast<int>(std::floor(clip->y));
    const int x1 = static_cast<int>(std::ceil(clip->x + clip->w));
    const int y1 = static_cast<int>(std::ceil(clip->y + clip->h));
    const SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    SDL_RenderSetClipRect(renderer_, &r);
}

}  // namespace ll
