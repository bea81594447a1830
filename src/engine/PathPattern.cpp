/*
 * Finds the first object whose path fits a pattern. The pattern is split once, then a depth-first
 * walk keeps the chain of objects down to the current one and tests the whole chain at each step.
 * Segments are views into the caller's text and hold only as long as it does.
 */
#include "engine/PathPattern.h"

#include <vector>

#include "engine/Object.h"

namespace ll::PathPattern {
namespace {

constexpr std::string_view AnyDepth = "**";

std::vector<std::string_view> Segments(std::string_view path) {
    std::vector<std::string_view> segments;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        if (!step.empty()) segments.push_back(step);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return segments;
}

bool Matches(const std::vector<std::string_view>& pattern, size_t p, const std::vector<const Object*>& path, size_t n) {
    if (p == pattern.size()) return n == path.size();
    if (pattern[p] == AnyDepth) {
        for (size_t skip = n; skip <= path.size(); ++skip) {
            if (Matches(pattern, p + 1, path, skip)) return true;
        }
        return false;
    }
    return n < path.size() && path[n]->Name() == pattern[p] && Matches(pattern, p + 1, path, n + 1);
}

struct Search {
    const std::vector<std::string_view>& pattern;
    const std::function<bool(const Object&)>& accept;
    std::vector<const Object*> path;

    Object* Below(Object& node) {
        for (const auto& child : node.Children()) {
            path.push_back(child.get());
            // An object that accept refuses still has its children searched.
            if (Matches(pattern, 0, path, 0) && accept(*child)) return child.get();
            if (Object* found = Below(*child)) return found;
            path.pop_back();
        }
        return nullptr;
    }
};

}  // namespace

bool HasWildcard(std::string_view path) {
    for (const std::string_view segment : Segments(path)) {
        if (segment == AnyDepth) return true;
    }
    return false;
}

Object* FindFirst(Object& root, std::string_view pattern, const std::function<bool(const Object&)>& accept) {
    const std::vector<std::string_view> segments = Segments(pattern);
    // A pattern with no names, such as "/", finds nothing, where Object::Find would return its
    // starting object.
    if (segments.empty()) return nullptr;
    Search search{segments, accept, {}};
    return search.Below(root);
}

}  // namespace ll::PathPattern
