#include "app/LaunchOptions.h"

#include <charconv>
#include <stdexcept>

namespace ll {

const char* LaunchOptions::Usage() {
    return "usage: lifeladder [--headless --script FILE|-] [--data-dir DIR] [--seed N] "
           "[--clock YYYY-MM-DDTHH:MM:SS] [--log] [--editor] [--speed FACTOR]";
}

LaunchOptions LaunchOptions::Parse(const std::vector<std::string>& args) {
    LaunchOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw std::invalid_argument(arg + " needs a value");
            return args[++i];
        };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--log") {
            options.log = true;
        } else if (arg == "--editor") {
            options.editor = true;
        } else if (arg == "--data-dir") {
            options.dataDir = value();
        } else if (arg == "--script") {
            options.script = value();
        } else if (arg == "--seed") {
            const std::string& text = value();
            uint64_t seed = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
            if (error != std::errc() || end != text.data() + text.size()) {
                throw std::invalid_argument("--seed takes a whole number, not '" + text + "'");
            }
            options.seed = seed;
        } else if (arg == "--clock") {
            const std::string& text = value();
            options.clock = DateTime::Parse(text);
            if (!options.clock) throw std::invalid_argument("--clock takes YYYY-MM-DDTHH:MM:SS, not '" + text + "'");
        } else if (arg == "--speed") {
            const std::string& text = value();
            float speed = 0.0F;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), speed);
            if (error != std::errc() || end != text.data() + text.size() || !(speed > 0.0F) || speed > 100.0F) {
                throw std::invalid_argument("--speed takes a factor above 0 and up to 100, not '" + text + "'");
            }
            options.speed = speed;
        } else {
            throw std::invalid_argument("unknown option '" + arg + "'");
        }
    }
    if (options.headless && !options.script) throw std::invalid_argument("--headless needs --script FILE (or -)");
    if (options.script && !options.headless) throw std::invalid_argument("--script goes with --headless");
    // A script sets the length of its own frames.
    if (options.headless && options.speed != 1.0F) throw std::invalid_argument("--speed goes with a window");
    return options;
}

}  // namespace ll
