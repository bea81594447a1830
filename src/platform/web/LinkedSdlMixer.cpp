#include "platform/sdl/SdlMixer.h"

namespace ll {

// The browser build links the mixer in: a page loads no libraries of its own.
const SdlMixer* SdlMixer::Get() {
    static const SdlMixer mixer{
        &Mix_Init,       &Mix_Quit,       &Mix_OpenAudio,        &Mix_CloseAudio, &Mix_QuerySpec, &Mix_AllocateChannels,
        &Mix_LoadWAV_RW, &Mix_FreeChunk,  &Mix_PlayChannelTimed, &Mix_Volume,     &Mix_Playing,   &Mix_Pause,
        &Mix_Resume,     &Mix_HaltChannel};
    return &mixer;
}

}  // namespace ll
