#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace ll {

// Text from outside (typed, stored, migrated) is UTF-8 only after it went through here.
namespace Utf8 {

// Each byte sequence that is no UTF-8 (stray continuation bytes, cut sequences, overlong forms, surrogates,
// beyond U+10FFFF) replaced by U+FFFD; valid text comes back unchanged.
std::string Repaired(std::string_view text);
bool IsValid(std::string_view text);
// The length of the valid sequence at `at`, or 0 when the bytes there form none.
size_t ValidLength(std::string_view text, size_t at);
// The code point (at most U+10FFFF) in UTF-8 after the text.
void Append(std::string& text, char32_t code);
// A byte inside a code point, not at its start.
constexpr bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }
// Decodes the code point at `at` of valid text and moves `at` past it.
char32_t Next(std::string_view text, size_t& at);
// Of valid text: the number of code points, and the longest prefix of at most `limit` of them.
size_t CodePoints(std::string_view text);
std::string_view FirstCodePoints(std::string_view text, size_t limit);

}  // namespace Utf8
}  // namespace ll
