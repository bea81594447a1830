#include "platform/sdl/SdlPremixer.h"

#include <functional>

#include "platform/sdl/SurfacePixels.h"

namespace ll {
namespace {

// Parts asked for once and never again, and parts of screens left, are let go past this many.
constexpr size_t kMixLimit = 2000;
constexpr int64_t kKeepFrames = 600;
// Over this many bytes, parts not used in the last frame go.
constexpr int64_t kMixBytes = 4 << 20;

}  // namespace

SdlPremixer::~SdlPremixer() {
    for (auto& [key, mix] : mixes_) Drop(key, mix);
    for (auto& [surface, kept] : pixels_) SDL_FreeSurface(kept.surface);
}

size_t SdlPremixer::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<const void*>()(k.pixels);
    for (const Uint32 v : {static_cast<Uint32>(k.x), static_cast<Uint32>(k.y), static_cast<Uint32>(k.w), static_cast<Uint32>(k.h),
                           k.under, Uint32{k.alpha}}) {
        h = (h * 1000003U) ^ v;
    }
    return h;
}

namespace {

// The one colour of a surface whose pixels are all the same.
std::optional<SDL_Color> OneColour(const SDL_Surface* surface) {
    const Uint32 first = *static_cast<const Uint32*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            if (row[x] != first) return std::nullopt;
        }
    }
    return SDL_Color{static_cast<Uint8>(first >> 16), static_cast<Uint8>(first >> 8), static_cast<Uint8>(first),
                     static_cast<Uint8>(first >> 24)};
}

}  // namespace

void SdlPremixer::Keep(SDL_Surface* pixels) {
    Forget(pixels);
    pixels_[pixels] = {pixels, OneColour(pixels)};
}

void SdlPremixer::Drop(const Key& key, const Mix& mix) {
    if (mix.part.pixels == nullptr) return;
    bytes_ -= int64_t{key.w} * key.h * 4;
    SDL_FreeSurface(const_cast<SDL_Surface*>(mix.part.pixels));
}

const SdlPremixer::Kept* SdlPremixer::Find(const SDL_Surface* pixels) const {
    const auto found = pixels_.find(pixels);
    return found != pixels_.end() ? &found->second : nullptr;
}

void SdlPremixer::Forget(const SDL_Surface* pixels) {
    std::erase_if(mixes_, [&](const auto& entry) {
        if (entry.first.pixels != pixels) return false;
        Drop(entry.first, entry.second);
        return true;
    });
    if (const auto found = pixels_.find(pixels); found != pixels_.end()) {
        SDL_FreeSurface(found->second.surface);
        pixels_.erase(found);
    }
}

SdlPremixer::Part SdlPremixer::Premixed(const Kept& kept, const SDL_Rect& from, SDL_Color under, Uint8 alpha) {
    const Key key{kept.surface, from.x, from.y, from.w, from.h, (Uint32{under.r} << 16) | (Uint32{under.g} << 8) | under.b,
                  alpha};
    auto [found, added] = mixes_.try_emplace(key, Mix{{}, frame_});
    Mix& mix = found->second;
    if (mix.part.pixels == nullptr && !added && mix.lastFrame == frame_ - 1) {
        // Blended as the copy it stands for would be: the pixels come out the same.
        SDL_Surface* mixed = SDL_CreateRGBSurfaceWithFormat(0, from.w, from.h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (mixed == nullptr) return {};
        SurfacePixels::Fill(mixed, {0, 0, from.w, from.h}, {under.r, under.g, under.b, 255});
        SurfacePixels::Copy(kept.surface, from.x, from.y, mixed, {0, 0, from.w, from.h}, alpha, true);
        if (kept.plain) {
            const Uint32 first = *static_cast<const Uint32*>(mixed->pixels);
            mix.part.plain =
                SDL_Color{static_cast<Uint8>(first >> 16), static_cast<Uint8>(first >> 8), static_cast<Uint8>(first), 255};
        }
        mix.part.pixels = mixed;
        mix.changed = SurfacePixels::Differing(mixed, 0xFF000000U | key.under);
        mix.part.changed = &mix.changed;
        bytes_ += int64_t{from.w} * from.h * 4;
    }
    mix.lastFrame = frame_;
    return mix.part;
}

void SdlPremixer::NextFrame() {
    ++frame_;
    const bool overCount = mixes_.size() > kMixLimit;
    if (!overCount && bytes_ <= kMixBytes) return;
    // Over the bytes, made parts not used in the last frame go; parts only asked for take a few
    // bytes each (a fade asks for one at every alpha) and go only over the count.
    const int64_t keepMade = bytes_ > kMixBytes ? 1 : kKeepFrames;
    std::erase_if(mixes_, [this, keepMade, overCount](const auto& entry) {
        const int64_t unused = frame_ - entry.second.lastFrame;
        if (entry.second.part.pixels != nullptr ? unused <= keepMade : !overCount || unused <= 1) return false;
        Drop(entry.first, entry.second);
        return true;
    });
}

}  // namespace ll
