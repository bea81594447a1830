/*
 * Splits tagged text into runs of one style, in a single pass that gathers characters in pending
 * and flushes them when a tag changes the style. Open colours sit on a stack and open bold tags in
 * a counter, so the two kinds may overlap without closing in order. Tags left open last to the end
 * of the text.
 */
#include "engine/ui/RichText.h"

#include <optional>

namespace ll {
namespace {

std::optional<Color> ParseHexColor(std::string_view hex, float baseAlpha) {
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    uint32_t value = 0;
    for (const char c : hex) {
        int digit = 0;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return std::nullopt;
        value = value * 16 + static_cast<uint32_t>(digit);
    }
    if (hex.size() == 6) return Color::Hex(value, baseAlpha);
    Color color = Color::Hex(value >> 8);
    // The last two digits scale the base alpha: 80 is 128 / 255, about 0.5, which over a base
    // alpha of 0.5 gives about 0.25.
    color.a = static_cast<float>(value & 0xFF) / 255.0F * baseAlpha;
    return color;
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, Color baseColor, bool baseBold, bool rich) {
    std::vector<TextRun> runs;
    ParseRichText(text, baseColor, baseBold, rich, runs);
    return runs;
}

// The text must not point into runs, whose strings are overwritten while it is still being read.
void ParseRichText(std::string_view text, Color baseColor, bool baseBold, bool rich, std::vector<TextRun>& runs) {
    // Runs are written over the ones already there, keeping their texts' room.
    size_t count = 0;
    const auto add = [&](std::string_view part, Color color, bool bold) {
        if (count == runs.size()) runs.emplace_back();
        TextRun& run = runs[count++];
        run.text.assign(part);
        run.color = color;
        run.bold = bold;
    };
    if (!rich) {
        if (!text.empty()) add(text, baseColor, baseBold);
        runs.resize(count);
        return;
    }
    static thread_local std::vector<Color> colors;
    static thread_local std::string pending;
    // The base colour stays at the bottom of the stack, since a closing tag pops only when a
    // second entry is there, so back() has an entry to read.
    colors.assign(1, baseColor);
    pending.clear();
    int boldDepth = 0;
    const auto flush = [&] {
        if (pending.empty()) return;
        const Color color = colors.back();
        const bool bold = baseBold || boldDepth > 0;
        // An empty pair of bold tags between a and c leaves the single run ac, because the style
        // is the same again.
        if (count > 0 && runs[count - 1].color == color && runs[count - 1].bold == bold) {
            runs[count - 1].text += pending;
        } else {
            add(pending, color, bold);
        }
        pending.clear();
    };
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            const size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                const std::string_view tag = text.substr(i + 1, close - i - 1);
                bool known = true;
                if (tag.starts_with("color=#")) {
                    if (const auto color = ParseHexColor(tag.substr(7), baseColor.a)) {
                        flush();
                        colors.push_back(*color);
                    } else {
                        known = false;
                    }
                } else if (tag == "/color" && colors.size() > 1) {
                    flush();
                    colors.pop_back();
                } else if (tag == "b") {
                    flush();
                    ++boldDepth;
                } else if (tag == "/b" && boldDepth > 0) {
                    flush();
                    --boldDepth;
                } else {
                    // Just the '<' is kept as text and the scan goes on from the next character,
                    // so a real tag ending at that same '>' is still found.
                    known = false;
                }
                if (known) {
                    // The loop's increment then steps past the '>'.
                    i = close;
                    continue;
                }
            }
        }
        pending += text[i];
    }
    flush();
    runs.resize(count);
}

}  // namespace ll
