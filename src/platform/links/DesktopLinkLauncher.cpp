#include "platform/links/LinkOpener.h"
#include "platform/process/DetachedProcess.h"

namespace ll {

// The link is one argument of the opener, never a shell's command line.
bool LinkOpener::LaunchSystemOpener(const std::string& url) { return StartDetached({"xdg-open", url}); }

}  // namespace ll
