#pragma once
#include <cstring>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/JsonText.h"

namespace ll::testing {

// Equal as the game reads them: the same kind of value everywhere (an unsigned 1 is not a
// signed 1, -0.0 is not 0.0), the same members and elements.
inline bool SameJson(const nlohmann::json& a, const nlohmann::json& b) {
    if (a.type() != b.type()) return false;
    switch (a.type()) {
        case nlohmann::json::value_t::object: {
            if (a.size() != b.size()) return false;
            auto other = b.begin();
            for (auto it = a.begin(); it != a.end(); ++it, ++other) {
                if (it.key() != other.key() || !SameJson(it.value(), other.value())) return false;
            }
            return true;
        }
        case nlohmann::json::value_t::array:
            if (a.size() != b.size()) return false;
            for (size_t i = 0; i < a.size(); ++i) {
                if (!SameJson(a[i], b[i])) return false;
            }
            return true;
        case nlohmann::json::value_t::number_float: {
            const double x = a.get<double>();
            const double y = b.get<double>();
            return std::memcmp(&x, &y, sizeof x) == 0;
        }
        default: return a == b;
    }
}

// How deeply a document's containers nest, counted no further than limit.
inline int JsonDepth(const nlohmann::json& json, int limit) {
    if (!json.is_structured() || limit == 0) return 0;
    int deepest = 0;
    for (const auto& child : json) deepest = std::max(deepest, JsonDepth(child, limit - 1));
    return 1 + deepest;
}

// Both readers' results for one text: the document, or nullopt where the text is refused.
struct BothReadings {
    std::optional<nlohmann::json> reference;
    std::optional<nlohmann::json> ours;
    std::string ourError;

    explicit BothReadings(std::string_view text) : text_(text) {
        try {
            reference = nlohmann::json::parse(text);
        } catch (const nlohmann::json::exception&) {}
        try {
            ours = JsonText::Parse(text);
        } catch (const JsonText::Error& error) {
            ourError = error.what();
        }
    }

    // The readers agree, or ours refused what it refuses by design: containers nested past its
    // limit, and bytes after a NUL (which the reference takes for the end of the text).
    bool Agree() const {
        if (reference && ours) return SameJson(*reference, *ours);
        if (!reference) return !ours;
        if (JsonDepth(*reference, JsonText::kDeepest + 1) > JsonText::kDeepest) return true;
        const size_t nul = text_.find('\0');
        if (nul == std::string_view::npos) return false;
        try {
            return SameJson(*reference, JsonText::Parse(text_.substr(0, nul)));
        } catch (const JsonText::Error&) {
            return false;
        }
    }

private:
    std::string_view text_;
};

}  // namespace ll::testing
