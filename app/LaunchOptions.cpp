/*
 * Turns the command line into a LaunchOptions value in one pass from left to right, then checks
 * that the chosen options fit together. Options that take a value pull the next word through
 * OptionValue, which moves the shared index. A bad word, value or combination throws
 * std::invalid_argument, so a returned result has passed the checks unless help or version cut the
 * pass short.
 */
#include "app/LaunchOptions.h"

#include <charconv>
#include <stdexcept>

#include "app/OptionWords.h"

namespace ll {

const char* LaunchOptions::Usage() {
    return "usage: lifeladder [--headless --script FILE|-] [--data-dir DIR] [--seed N] "
           "[--clock YYYY-MM-DDTHH:MM:SS] [--log] [--editor] [--speed FACTOR]\n"
           "       lifeladder simulate [--help] [OPTIONS]   plays many lives headless (see its --help)\n"
           "       lifeladder --help | --version\n"
           "Without --headless the game opens its window. --headless runs the script's commands, one a line\n"
           "('-' reads standard input). --data-dir keeps the lives in DIR; --seed fixes the random source;\n"
           "--clock sets the device clock; --log echoes the game's log; --editor runs the kit as in the editor;\n"
           "--speed plays the window that many times faster than real time (automated plays).";
}

LaunchOptions LaunchOptions::Parse(const std::vector<std::string>& args) {
    LaunchOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Each call consumes a word: in "--seed 7 --log" the index goes from 0 to 1, and the loop
        // then continues at 2.
        const auto value = [&]() -> const std::string& { return OptionValue(args, i); };
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            // Returns at once, so later words and the combination checks are not looked at.
            return options;
        } else if (arg == "--version") {
            options.version = true;
            return options;
        } else if (arg == "--headless") {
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
            options.seed = WholeNumber<uint64_t>(arg, value());
        } else if (arg == "--clock") {
            // Kept in a variable because a second value() for the message would take the following
            // word.
            const std::string& text = value();
            options.clock = DateTime::Parse(text);
            if (!options.clock) throw std::invalid_argument("--clock takes YYYY-MM-DDTHH:MM:SS, not '" + text + "'");
        } else if (arg == "--speed") {
            const std::string& text = value();
            float speed = 0.0F;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), speed);
            // The end test refuses trailing text such as "2x", and the negated comparison also
            // refuses NaN.
            if (error != std::errc() || end != text.data() + text.size() || !(speed > 0.0F) || speed > 100.0F) {
                throw std::invalid_argument("--speed takes a factor above 0 and up to 100, not '" + text + "'");
            }
            options.speed = speed;
        } else {
            throw std::invalid_argument("unknown option '" + arg + "'");
        }
    }
    // Checked after the loop so that the options may come in any order.
    if (options.headless && !options.script) throw std::invalid_argument("--headless needs --script FILE (or -)");
    if (options.script && !options.headless) throw std::invalid_argument("--script goes with --headless");
    // A script sets the length of its own frames.
    if (options.headless && options.speed != 1.0F) throw std::invalid_argument("--speed goes with a window");
    return options;
}

}  // namespace ll
