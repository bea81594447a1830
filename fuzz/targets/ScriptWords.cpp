// The driver's script lines: split into words as a shell would, each word through the console's parsers,
// and the words as a command line.
#include <cstdint>
#include <string>
#include <vector>

#include "app/LaunchOptions.h"
#include "app/ScriptWords.h"
#include "engine/Console.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ll;
    const std::string line(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> words;
    try {
        words = SplitScriptWords(line);
    } catch (const std::invalid_argument&) {
        return 0;
    }
    for (const std::string& word : words) {
        const auto quietly = [&](auto parse) {
            try {
                parse(word);
            } catch (const ConsoleError&) {}
        };
        quietly(Console::ParseLong);
        quietly(Console::ParseInt);
        quietly(Console::ParseFloat);
        quietly(Console::ParseBool);
        quietly(Console::ParseDate);
    }
    try {
        LaunchOptions::Parse(words);
    } catch (const std::invalid_argument&) {}
    return 0;
}
