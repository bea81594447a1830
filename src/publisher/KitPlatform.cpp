#include "publisher/KitPlatform.h"

namespace ll {
namespace {
RuntimePlatform& CurrentPlatform() {
    static RuntimePlatform platform = RuntimePlatform::Desktop;
    return platform;
}
}  // namespace

RuntimePlatform KitPlatform::Current() { return CurrentPlatform(); }
void KitPlatform::Set(RuntimePlatform platform) { CurrentPlatform() = platform; }

}  // namespace ll
