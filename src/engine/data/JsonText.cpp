#include "engine/data/JsonText.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/Utf8.h"

namespace ll::JsonText {
namespace {

// ASCII bytes a string holds as they are: all but its end, an escape and control characters.
constexpr std::array<bool, 128> kPlainAscii = [] {
    std::array<bool, 128> plain{};
    for (int c = 0x20; c < 0x80; ++c) plain[c] = c != '"' && c != '\\';
    return plain;
}();

// The first byte at or after p that a plain ASCII run stops at, eight bytes a step where it can.
const char* SkipAsciiRun(const char* p, const char* end) {
    if constexpr (std::endian::native == std::endian::little) {
        constexpr uint64_t kOnes = 0x0101010101010101ULL;
        constexpr uint64_t kHigh = 0x8080808080808080ULL;
        while (end - p >= 8) {
            uint64_t word;
            std::memcpy(&word, p, 8);
            // The usual zero-byte test: a borrow can flag a byte above a true hit, never below,
            // so the lowest flag is exact.
            const uint64_t quote = word ^ (kOnes * '"');
            const uint64_t backslash = word ^ (kOnes * '\\');
            const uint64_t stops =
                (word | ((word - kOnes * 0x20) & ~word) | ((quote - kOnes) & ~quote) | ((backslash - kOnes) & ~backslash)) &
                kHigh;
            if (stops != 0) return p + (std::countr_zero(stops) >> 3);
            p += 8;
        }
    }
    while (p != end && static_cast<unsigned char>(*p) < 0x80 && kPlainAscii[static_cast<unsigned char>(*p)]) ++p;
    return p;
}

// The first byte at or after p that a string cannot take as it is: its end, an escape, a control
// character, or bytes that are not UTF-8. Texts in other scripts are mostly words of two-byte
// characters between spaces, so those are taken a character at a time and ASCII in eight-byte steps.
const char* SkipPlainRun(const char* p, const char* end) {
    for (;;) {
        p = SkipAsciiRun(p, end);
        while (p != end) {
            const auto lead = static_cast<unsigned char>(*p);
            if (lead < 0x80) {
                if (lead == ' ') break;
                if (!kPlainAscii[lead]) return p;
                ++p;
            } else if (lead >= 0xC2 && lead <= 0xDF && end - p >= 2 && Utf8::IsContinuation(p[1])) {
                p += 2;
            } else {
                const size_t length = Utf8::ValidLength(std::string_view(p, static_cast<size_t>(end - p)), 0);
                if (length == 0) return p;
                p += length;
            }
        }
        if (p == end) return p;
    }
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether a number that has no double is too large (rather than too small, which reads as zero):
// where its first significant digit stands, counted from the decimal point, plus its exponent.
bool IsTooLarge(const char* p, const char* end) {
    if (*p == '-') ++p;
    int64_t place = 0;
    bool significant = false;
    for (; p != end && IsDigit(*p); ++p) {
        significant = significant || *p != '0';
        if (significant) ++place;
    }
    if (p != end && *p == '.') {
        for (++p; p != end && IsDigit(*p); ++p) {
            if (significant) break;
            if (*p != '0')
                significant = true;
            else
                --place;
        }
        while (p != end && IsDigit(*p)) ++p;
    }
    int64_t exponent = 0;
    if (p != end && (*p == 'e' || *p == 'E')) {
        ++p;
        const bool negative = *p == '-';
        if (*p == '-' || *p == '+') ++p;
        for (; p != end && IsDigit(*p); ++p) exponent = std::min<int64_t>(exponent * 10 + (*p - '0'), 1'000'000'000);
        if (negative) exponent = -exponent;
    }
    return place + exponent > 0;
}

// Fills a document as the grammar meets its values; a member named twice keeps the later value.
class DocumentBuilder final {
public:
    nlohmann::json document;

    void Null() { Place(nullptr); }
    void Bool(bool value) { Place(value); }
    void Integer(int64_t value) { Place(value); }
    void Unsigned(uint64_t value) { Place(value); }
    void Float(double value) { Place(value); }
    void String(std::string_view text) { Place(std::string(text)); }
    void StartObject() { open_.push_back(&Place(nlohmann::json::value_t::object)); }
    void StartArray() { open_.push_back(&Place(nlohmann::json::value_t::array)); }
    void EndObject() { open_.pop_back(); }
    void EndArray() { open_.pop_back(); }
    void Key(std::string_view name) {
        auto& members = open_.back()->get_ref<nlohmann::json::object_t&>();
        auto it = members.lower_bound(name);
        if (it == members.end() || it->first != name) it = members.emplace_hint(it, std::string(name), nullptr);
        member_ = &it->second;
    }

private:
    // The value goes where the text puts it: the document, the end of the open array, or the member just named.
    template <class Value>
    nlohmann::json& Place(Value&& value) {
        if (open_.empty()) return document = nlohmann::json(std::forward<Value>(value));
        nlohmann::json& container = *open_.back();
        if (container.is_array()) {
            auto& elements = container.get_ref<nlohmann::json::array_t&>();
            return elements.emplace_back(std::forward<Value>(value));
        }
        return *member_ = nlohmann::json(std::forward<Value>(value));
    }

    std::vector<nlohmann::json*> open_;  // the containers not yet closed, outermost first
    nlohmann::json* member_ = nullptr;
};

// The grammar of a whole text, telling Sink each value as it is met.
template <class Sink>
class Grammar {
public:
    Grammar(std::string_view text, Sink& sink) : begin_(text.data()), at_(begin_), end_(begin_ + text.size()), sink_(sink) {}

    void Document() {
        // A byte-order mark is allowed only as the very first bytes, as editors write it.
        if (end_ - at_ >= 3 && std::memcmp(at_, "\xEF\xBB\xBF", 3) == 0) at_ += 3;
        SkipSpace();
        Value(0);
        SkipSpace();
        if (at_ != end_) Fail(at_, "expected the end of the text after the value, found " + Found());
    }

private:
    void SkipSpace() {
        while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
    }

    bool Next(char c) const { return at_ != end_ && *at_ == c; }

    void Value(int depth) {
        if (at_ == end_) Fail(at_, "expected a value, found " + Found());
        switch (*at_) {
            case '{': return Object(depth + 1);
            case '[': return Array(depth + 1);
            case '"': return sink_.String(ScanString());
            case 't': Word("true"); return sink_.Bool(true);
            case 'f': Word("false"); return sink_.Bool(false);
            case 'n': Word("null"); return sink_.Null();
            default:
                if (*at_ == '-' || IsDigit(*at_)) return Number();
                Fail(at_, "expected a value, found " + Found());
        }
    }

    void Open(int depth) {
        if (depth > kDeepest) Fail(at_, "values are nested deeper than " + std::to_string(kDeepest) + " levels");
        ++at_;
        SkipSpace();
    }

    // Steps over c and the space after it when c stands next.
    bool Take(char c) {
        if (!Next(c)) return false;
        ++at_;
        SkipSpace();
        return true;
    }

    void Object(int depth) {
        Open(depth);
        sink_.StartObject();
        Items('}', "a member", [&] {
            if (!Next('"')) Fail(at_, "expected a member name in double quotes, found " + Found());
            sink_.Key(ScanString());
            SkipSpace();
            if (!Take(':')) Fail(at_, "expected ':' after the member name, found " + Found());
            Value(depth);
        });
        sink_.EndObject();
    }

    void Array(int depth) {
        Open(depth);
        sink_.StartArray();
        Items(']', "an element", [&] { Value(depth); });
        sink_.EndArray();
    }

    // The members or elements of an open container, up to and over its closing bracket.
    template <class ReadItem>
    void Items(char closing, const char* item, ReadItem readItem) {
        if (Take(closing)) return;
        do {
            readItem();
            SkipSpace();
        } while (Take(','));
        if (!Take(closing)) Fail(at_, std::string("expected ',' or '") + closing + "' after " + item + ", found " + Found());
    }

    void Word(std::string_view word) {
        if (static_cast<size_t>(end_ - at_) < word.size() || std::memcmp(at_, word.data(), word.size()) != 0) {
            Fail(at_, "expected a value, found " + Found());
        }
        at_ += word.size();
    }

    // A string without escapes is handed over where it stands in the text; one with escapes is
    // decoded into scratch_.
    std::string_view ScanString() {
        const char* opening = at_++;
        const char* start = at_;
        at_ = SkipPlainRun(at_, end_);
        if (Next('"')) return {start, static_cast<size_t>(at_++ - start)};
        scratch_.assign(start, at_);
        for (;;) {
            if (at_ == end_) Fail(opening, "this text is not closed before the end");
            if (*at_ == '"') {
                ++at_;
                return scratch_;
            }
            if (*at_ != '\\') RefuseCharacter();
            Escape();
            const char* run = at_;
            at_ = SkipPlainRun(at_, end_);
            scratch_.append(run, at_);
        }
    }

    // A byte that stops a string's plain run and is neither its end nor an escape.
    [[noreturn]] void RefuseCharacter() const {
        const auto byte = static_cast<unsigned char>(*at_);
        if (byte >= 0x20) Fail(at_, "a text holds bytes that are not UTF-8");
        char code[8];
        std::snprintf(code, sizeof code, "U+%04X", byte);
        Fail(at_, std::string("a text holds the control character ") + code + "; write it as an escape");
    }

    void Escape() {
        const char* escape = at_++;
        if (at_ == end_) Fail(escape, "this escape is cut off by the end of the text");
        const char c = *at_++;
        switch (c) {
            case '"': scratch_ += '"'; return;
            case '\\': scratch_ += '\\'; return;
            case '/': scratch_ += '/'; return;
            case 'b': scratch_ += '\b'; return;
            case 'f': scratch_ += '\f'; return;
            case 'n': scratch_ += '\n'; return;
            case 'r': scratch_ += '\r'; return;
            case 't': scratch_ += '\t'; return;
            case 'u': break;
            default: Fail(escape, "unknown escape; expected one of \\\" \\\\ \\/ \\b \\f \\n \\r \\t \\uXXXX");
        }
        uint32_t code = HexCode(escape);
        if (code >= 0xDC00 && code <= 0xDFFF) Fail(escape, "a low surrogate \\uDC00…\\uDFFF must follow a high one");
        if (code >= 0xD800 && code <= 0xDBFF) {
            const char* second = at_;
            if (end_ - at_ < 2 || at_[0] != '\\' || at_[1] != 'u') {
                Fail(escape, "a high surrogate \\uD800…\\uDBFF must be followed by a low one \\uDC00…\\uDFFF");
            }
            at_ += 2;
            const uint32_t low = HexCode(second);
            if (low < 0xDC00 || low > 0xDFFF) {
                Fail(escape, "a high surrogate \\uD800…\\uDBFF must be followed by a low one \\uDC00…\\uDFFF");
            }
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        Utf8::Append(scratch_, code);
    }

    uint32_t HexCode(const char* escape) {
        uint32_t code = 0;
        for (int i = 0; i < 4; ++i, ++at_) {
            const char c = at_ == end_ ? '\0' : *at_;
            uint32_t digit = 0;
            if (IsDigit(c))
                digit = static_cast<uint32_t>(c - '0');
            else if (c >= 'a' && c <= 'f')
                digit = static_cast<uint32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                digit = static_cast<uint32_t>(c - 'A' + 10);
            else
                Fail(escape, "expected four hex digits after \\u");
            code = code * 16 + digit;
        }
        return code;
    }

    void Digits() {
        while (at_ != end_ && IsDigit(*at_)) ++at_;
    }

    void Number() {
        const char* start = at_;
        const bool negative = *at_ == '-';
        if (negative) ++at_;
        if (at_ == end_ || !IsDigit(*at_)) Fail(at_, "expected a digit after '-', found " + Found());
        if (*at_++ == '0') {
            if (at_ != end_ && IsDigit(*at_)) Fail(start, "a number cannot start with 0 followed by more digits");
        } else {
            Digits();
        }
        bool whole = true;
        if (Next('.')) {
            whole = false;
            ++at_;
            if (at_ == end_ || !IsDigit(*at_)) Fail(at_, "expected a digit after the decimal point, found " + Found());
            Digits();
        }
        if (Next('e') || Next('E')) {
            whole = false;
            ++at_;
            if (Next('+') || Next('-')) ++at_;
            if (at_ == end_ || !IsDigit(*at_)) Fail(at_, "expected a digit in the exponent, found " + Found());
            Digits();
        }
        // A whole number past its 64-bit type is kept as a double.
        if (whole && negative) {
            int64_t value = 0;
            if (std::from_chars(start, at_, value).ec == std::errc()) return sink_.Integer(value);
        } else if (whole) {
            uint64_t value = 0;
            if (std::from_chars(start, at_, value).ec == std::errc()) return sink_.Unsigned(value);
        }
        double value = 0;
        if (std::from_chars(start, at_, value).ec == std::errc()) return sink_.Float(value);
        if (IsTooLarge(start, at_)) {
            Fail(start, "number overflow: " + std::string(start, at_) + " is past the range of a double");
        }
        sink_.Float(negative ? -0.0 : 0.0);  // too small for a double, as a double rounds it
    }

    // What stands at the reader's place, for an error.
    std::string Found() const {
        if (at_ == end_) return "the end of the text";
        const auto byte = static_cast<unsigned char>(*at_);
        if (byte > 0x20 && byte < 0x7F) return std::string("'") + *at_ + "'";
        char text[16];
        std::snprintf(text, sizeof text, "byte 0x%02X", byte);
        return text;
    }

    [[noreturn]] void Fail(const char* where, const std::string& reason) const {
        int line = 1;
        int column = 1;
        for (const char* p = begin_; p != where; ++p) {
            if (*p == '\n') {
                ++line;
                column = 1;
            } else if (!Utf8::IsContinuation(*p)) {
                ++column;
            }
        }
        throw Error(line, column, reason);
    }

    const char* begin_;
    const char* at_;
    const char* end_;
    Sink& sink_;
    std::string scratch_;
};

}  // namespace

Error::Error(int line, int column, const std::string& reason)
    : std::runtime_error("line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + reason),
      line_(line),
      column_(column) {}

nlohmann::json Parse(std::string_view text) {
    DocumentBuilder builder;
    Grammar<DocumentBuilder>(text, builder).Document();
    return std::move(builder.document);
}

void Read(std::string_view text, Events& events) { Grammar<Events>(text, events).Document(); }

}  // namespace ll::JsonText
