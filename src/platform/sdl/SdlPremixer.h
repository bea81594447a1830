#pragma once
#include <SDL.h>

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/sdl/SurfacePixels.h"

namespace ll {

// The pixels of what the renderer made (texts, corners, shadow edges, pictures at their drawn
// size), and parts of them blended once onto a plain opaque colour, to be copied without
// blending wherever they land on that colour: text on a card, a round button on the background.
// Such a part is copied at the speed of a plain copy.
class SdlPremixer {
public:
    SdlPremixer() = default;
    ~SdlPremixer();
    SdlPremixer(const SdlPremixer&) = delete;
    SdlPremixer& operator=(const SdlPremixer&) = delete;

    // Pixels made to be copied (taken over), so that their parts can be premixed.
    void Keep(SDL_Surface* pixels);
    // Frees the pixels and their premixed parts: later pixels may get their address.
    void Forget(const SDL_Surface* pixels);
    struct Part {
        const SDL_Surface* pixels = nullptr;  // the part blended onto the colour; nothing until made
        // Set when every pixel of the part comes out in this one colour (a see-through
        // tile of one colour), so that what lies under later copies stays known.
        std::optional<SDL_Color> plain;
        // Per row, the columns that differ from the colour it was mixed onto: only they need writing.
        const std::vector<SurfacePixels::Span>* changed = nullptr;
    };
    // What is kept of pixels: them and, when they are all the same, their one colour (with its alpha).
    struct Kept {
        SDL_Surface* surface;
        std::optional<SDL_Color> plain;
    };
    // What is kept of the pixels, or nullptr.
    const Kept* Find(const SDL_Surface* pixels) const;
    // The part of kept pixels blended onto the colour at the alpha, made once it is asked for on
    // two frames running (an alpha that changes every frame, as in a fade, is not worth it);
    // no pixels until then.
    Part Premixed(const Kept& kept, const SDL_Rect& from, SDL_Color under, Uint8 alpha);
    // Counts frames; parts unused for a while go.
    void NextFrame();
    // What the premixed parts take.
    int64_t Bytes() const { return bytes_; }

private:
    struct Key {
        const SDL_Surface* pixels;
        int x, y, w, h;
        Uint32 under;
        Uint8 alpha;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Mix {
        Part part;  // no pixels yet: asked for once
        int64_t lastFrame = 0;
        std::vector<SurfacePixels::Span> changed;
    };
    void Drop(const Key& key, const Mix& mix);

    std::unordered_map<const SDL_Surface*, Kept> pixels_;
    std::unordered_map<Key, Mix, KeyHash> mixes_;
    int64_t bytes_ = 0;
    int64_t frame_ = 0;
};

}  // namespace ll
