#pragma once
#include <SDL.h>

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/sdl/SurfacePixels.h"

namespace ll {

// Parts of see-through textures blended once onto a plain opaque colour, to be copied
// without blending wherever they land on that colour: text on a card, a round button on
// the background. The software renderer copies them at the speed of a plain copy.
class SdlPremixer {
public:
    explicit SdlPremixer(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlPremixer();
    SdlPremixer(const SdlPremixer&) = delete;
    SdlPremixer& operator=(const SdlPremixer&) = delete;

    // The pixels of a texture (taken over), so that its parts can be premixed.
    void Keep(SDL_Texture* texture, SDL_Surface* pixels);
    // Drops the texture's pixels and premixed parts: a later texture may get its address.
    void Forget(SDL_Texture* texture);
    struct Part {
        SDL_Texture* texture = nullptr;
        const SDL_Surface* pixels = nullptr;  // the texture's pixels
        // Set when every pixel of the part comes out in this one colour (a see-through
        // tile of one colour), so that what lies under later copies stays known.
        std::optional<SDL_Color> plain;
        // Per row, the columns that differ from the colour it was mixed onto: only they need writing.
        const std::vector<SurfacePixels::Span>* changed = nullptr;
    };
    // What is kept of a texture: its pixels and, when they are all the same, their one
    // colour (with its alpha).
    struct Kept {
        SDL_Surface* surface;
        std::optional<SDL_Color> plain;
    };
    // What is kept of the texture, or nullptr.
    const Kept* Find(SDL_Texture* texture) const;
    // The part of a kept texture blended onto the colour at the alpha, made once it is asked
    // for on two frames running (an alpha that changes every frame, as in a fade, is not worth
    // it); no texture until then.
    Part Premixed(SDL_Texture* texture, const Kept& kept, const SDL_Rect& from, SDL_Color under, Uint8 alpha);
    // Counts frames; parts unused for a while go.
    void NextFrame();
    int64_t Bytes() const { return bytes_; }

private:
    struct Key {
        SDL_Texture* texture;
        int x, y, w, h;
        Uint32 under;
        Uint8 alpha;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Mix {
        Part part;  // no texture yet: asked for once
        int64_t lastFrame = 0;
        std::vector<SurfacePixels::Span> changed;
    };
    void Drop(const Key& key, const Mix& mix);

    SDL_Renderer* renderer_;
    std::unordered_map<SDL_Texture*, Kept> pixels_;
    std::unordered_map<Key, Mix, KeyHash> mixes_;
    int64_t bytes_ = 0;
    int64_t frame_ = 0;
};

}  // namespace ll
