#pragma once
#include <functional>
#include <string_view>

namespace ll {

class Object;

// Paths in which a "**" segment stands for any number of levels, zero included, so that a
// script can name a card by its own name ("**/Cloth03") without spelling the screens above it.
namespace PathPattern {

bool HasWildcard(std::string_view path);
// The first object below root, in tree order (a parent before its children, children in
// order), whose path from root matches the pattern and that accept takes.
Object* FindFirst(Object& root, std::string_view pattern, const std::function<bool(const Object&)>& accept);

}  // namespace PathPattern
}  // namespace ll
