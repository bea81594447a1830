#pragma once
#include <algorithm>
#include <vector>

namespace ll::ListPositions {

// The record at a saved position; none for -1 or a position the list no longer has.
template <class T>
T* At(const std::vector<T*>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : nullptr;
}

// The position of a record in its list; -1 for none or a record of another list.
template <class T>
int IndexOf(const std::vector<T*>& list, const T* record) {
    if (record == nullptr) return -1;
    const auto it = std::find(list.begin(), list.end(), record);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// A stored position that no longer fits its list counts as none.
template <class T>
int Fitting(const std::vector<T*>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? index : -1;
}

}  // namespace ll::ListPositions
