#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ll {

// Reading a JSON text held whole in memory. Start-up reads every designer file and every
// text, so this reader takes plain runs of a string in one step instead of a character at
// a time. It accepts what the standard grammar accepts (an optional UTF-8 byte-order mark
// first), keeps a member named twice the last time, and types numbers as nlohmann::json
// does: a whole number that fits is unsigned when not negative and signed when negative,
// any other number a double.
namespace JsonText {

// Containers nested deeper than this are refused: data that deep is a fault, and refusing it
// keeps the reader's recursion far from the end of the stack.
constexpr int kDeepest = 512;

// A text that is not valid JSON. The message names the line and column (both from 1, the
// column counted in characters) and what was expected there.
class Error : public std::runtime_error {
public:
    Error(int line, int column, const std::string& reason);
    int Line() const { return line_; }
    int Column() const { return column_; }

private:
    int line_;
    int column_;
};

// What a reader is told as it meets the values of a text, in the order of the text. The texts
// handed over live only until the call returns.
class Events {
public:
    virtual ~Events() = default;
    virtual void Null() = 0;
    virtual void Bool(bool value) = 0;
    virtual void Integer(int64_t value) = 0;
    virtual void Unsigned(uint64_t value) = 0;
    virtual void Float(double value) = 0;
    virtual void String(std::string_view text) = 0;
    virtual void StartObject() = 0;
    virtual void Key(std::string_view name) = 0;
    virtual void EndObject() = 0;
    virtual void StartArray() = 0;
    virtual void EndArray() = 0;
};

// The whole text as a document; raises Error.
nlohmann::json Parse(std::string_view text);
// The text's values told to events as they are met; raises Error, after telling what came before the fault.
void Read(std::string_view text, Events& events);

}  // namespace JsonText
}  // namespace ll
