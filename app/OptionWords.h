#pragma once
#include <charconv>
#include <stdexcept>
#include <string>
#include <vector>

namespace ll {

// The word after the option at `index`, which moves past it; std::invalid_argument when there is none.
inline const std::string& OptionValue(const std::vector<std::string>& args, size_t& index) {
    if (index + 1 >= args.size()) throw std::invalid_argument(args[index] + " needs a value");
    return args[++index];
}

// The whole number an option was given; std::invalid_argument naming the option otherwise.
template <class Number>
Number WholeNumber(const std::string& option, const std::string& text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::invalid_argument(option + " takes a whole number, not '" + text + "'");
    }
    return value;
}

}  // namespace ll
