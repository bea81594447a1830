/*
 * Fills one static table of mixer function pointers on the first Get and gives later callers the
 * same answer, table or null.
 */
#include "platform/sdl/SdlMixer.h"

#include <utility>

#include "platform/SharedLibrary.h"

namespace ll {

const SdlMixer* SdlMixer::Get() {
    static const SharedLibrary library({"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"});
    // The initialiser runs once, so a failed binding is remembered as null and not tried again.
    static const SdlMixer* const mixer = [] {
        static SdlMixer m;
        const bool bound = library.Bind(
            std::pair{&m.Init, "Mix_Init"}, std::pair{&m.Quit, "Mix_Quit"}, std::pair{&m.OpenAudio, "Mix_OpenAudio"},
            std::pair{&m.CloseAudio, "Mix_CloseAudio"}, std::pair{&m.QuerySpec, "Mix_QuerySpec"},
            std::pair{&m.AllocateChannels, "Mix_AllocateChannels"}, std::pair{&m.LoadWAV_RW, "Mix_LoadWAV_RW"},
            std::pair{&m.FreeChunk, "Mix_FreeChunk"}, std::pair{&m.PlayChannelTimed, "Mix_PlayChannelTimed"},
            std::pair{&m.Volume, "Mix_Volume"}, std::pair{&m.Playing, "Mix_Playing"}, std::pair{&m.Pause, "Mix_Pause"},
            std::pair{&m.Resume, "Mix_Resume"}, std::pair{&m.HaltChannel, "Mix_HaltChannel"});
        // One null test by the caller thus covers all fourteen functions.
        return bound ? &m : nullptr;
    }();
    return mixer;
}

}  // namespace ll
