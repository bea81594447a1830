/*
 * Checks, repairs, builds and walks UTF-8 held in byte strings. ValidLength is the strict judge of
 * a single sequence, and IsValid and Repaired step through a text by its answers. Next, CodePoints
 * and FirstCodePoints go by the lead and continuation bits alone, so they need text that is
 * already valid. No state is kept: a position is a byte index.
 */
#include "platform/Utf8.h"

namespace ll::Utf8 {
namespace {
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
}  // namespace

// `at` must lie inside the text, because the lead byte is read before any bounds check.
size_t ValidLength(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return 1;
    size_t length = 0;
    char32_t cp = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        cp = lead & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is refused before its missing bytes could be read.
    if (at + length > text.size()) return 0;
    for (size_t k = 1; k < length; ++k) {
        if (!IsContinuation(text[at + k])) return 0;
        cp = (cp << 6) | (byte(at + k) & 0x3F);
    }
    // Indexed by length: the smallest code point that needs that many bytes. The bytes C0 80
    // decode to 0, below 0x80, and are refused as overlong.
    constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kShortest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return length;
}

// The branches follow the ranges of one to four bytes. U+20AC takes the third and becomes E2 82
// AC.
void Append(std::string& text, char32_t code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (code >> 18));
        text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::string Repaired(std::string_view text) {
    std::string repaired;
    repaired.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        if (const size_t length = ValidLength(text, at); length > 0) {
            repaired.append(text.substr(at, length));
            at += length;
            continue;
        }
        // One replacement for the broken lead and the continuation bytes that hang on it.
        repaired.append(kReplacement);
        // The unconditional step guarantees progress. E2 82 41 gives one U+FFFD, then 'A'.
        ++at;
        while (at < text.size() && IsContinuation(text[at])) ++at;
    }
    return repaired;
}

bool IsValid(std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        const size_t length = ValidLength(text, at);
        if (length == 0) return false;
        at += length;
    }
    return true;
}

char32_t Next(std::string_view text, size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const size_t length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : 4;
    // A cut sequence yields its lead byte and moves on by one, which keeps the loop below inside
    // the text.
    if (length == 1 || at + length > text.size()) {
        ++at;
        return lead;
    }
    // The mask keeps the lead's payload bits: for three bytes, 0x7F >> 3 is 0x0F.
    char32_t cp = lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[at + k]) & 0x3F);
    at += length;
    return cp;
}

size_t CodePoints(std::string_view text) {
    size_t count = 0;
    for (const char c : text) count += IsContinuation(c) ? 0 : 1;
    return count;
}

std::string_view FirstCodePoints(std::string_view text, size_t limit) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // Cutting only where a code point starts never splits one; a limit of 0 gives an empty
        // view.
        if (!IsContinuation(text[i]) && count++ == limit) return text.substr(0, i);
    }
    return text;
}

}  // namespace ll::Utf8
