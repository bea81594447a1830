#pragma once
#include <string>

#include "engine/Singleton.h"

namespace ll {

// The kit's common part: its persistent object and the application's version string.
class KorvalinCommon : public Singleton<KorvalinCommon> {
public:
    static constexpr const char* TypeName = "KorvalinCommon";
    static constexpr const char* TemplateName = "[Korvalin] Common";

    // Creates the common object, reads the build number and logs the first kit line.
    // Raises std::runtime_error naming the file when the build number cannot be read.
    static KorvalinCommon& Create();
    // The application's version followed by the build number in brackets, e.g. "1.0 (12)".
    static const std::string& AppVersionString() { return appVersionString_; }

private:
    static inline std::string appVersionString_;
};

}  // namespace ll
