/*
 * Creates the kit's persistent common object and builds the version string from the build
 * information and the build number file.
 */
#include "publisher/KorvalinCommon.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/Object.h"
#include "platform/BuildInfo.h"
#include "publisher/KorvalinLogger.h"
#include "publisher/PublishingSettings.h"

namespace ll {
namespace {
std::string ReadBuildNumber() {
    const auto file = BuildInfo::BuildNumberFile();
    std::ifstream in(file);
    if (!in) throw std::runtime_error(file.string() + ": the build number is missing or cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    // Trimming drops the file's closing line break, so "12\n" becomes "12" and fits inside the
    // brackets of the version string.
    return Trim(text.str());
}
}  // namespace

KorvalinCommon& KorvalinCommon::Create() {
    Object& object = Engine::Get().PersistentRoot().AddChild(TemplateName);
    object.persistent = true;
    KorvalinCommon& common = object.AddComponent<KorvalinCommon>();
    // Set before the log line below, which prints it.
    appVersionString_ = BuildInfo::Version() + " (" + ReadBuildNumber() + ")";
    KorvalinLogger::Log("Starting app. Version: " + appVersionString_);
    return common;
}

}  // namespace ll
