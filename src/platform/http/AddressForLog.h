#pragma once
#include <string>
#include <string_view>

namespace ll {

// A web address as it may be written to a log or an error: without the "user:password@" part, which a
// setting may carry for the server but no log line may show.
std::string AddressForLog(std::string_view url);

}  // namespace ll
