#pragma once
#include <filesystem>
#include <string>

namespace ll::SoundFiles {

// Clips are named by file name without extension under one folder (assets/sounds of
// the source tree unless start-up points elsewhere); each is a .ogg or a .wav file.
void SetFolder(std::filesystem::path folder);
const std::filesystem::path& Folder();

// The clip's file; raises std::runtime_error with one line naming the file when neither
// form exists ("Missing sound file: …/name.ogg or .wav"). Start-up calls it for every
// clip its data names, so a missing file stops the game before it plays.
std::filesystem::path Require(const std::string& clip);

// Seconds of sound in the file, read from its header (WAV, or Ogg Vorbis: its last
// page's sample position). Raises std::runtime_error naming the file when it cannot tell.
float LengthOf(const std::filesystem::path& file);

}  // namespace ll::SoundFiles
