#pragma once
#include <string>
#include <vector>

namespace ll {

// Splits a console line into words as a POSIX shell would, without expansion:
// single quotes keep everything, double quotes keep spaces and take \" and \\,
// a backslash outside quotes keeps the next character, '#' at a word's start
// begins a comment. Raises std::invalid_argument for an unclosed quote.
std::vector<std::string> SplitScriptWords(const std::string& line);

}  // namespace ll
