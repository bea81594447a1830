#include "platform/http/AddressForLog.h"

namespace ll {

std::string AddressForLog(std::string_view url) {
    const size_t scheme = url.find("://");
    const size_t authority = scheme == std::string_view::npos ? 0 : scheme + 3;
    // The authority ends where the path, query or fragment begins; userinfo is whatever precedes its last '@'.
    const size_t end = url.find_first_of("/?#", authority);
    const std::string_view host = url.substr(authority, end == std::string_view::npos ? url.npos : end - authority);
    const size_t at = host.rfind('@');
    if (at == std::string_view::npos) return std::string(url);
    return std::string(url.substr(0, authority)) + std::string(url.substr(authority + at + 1));
}

}  // namespace ll
