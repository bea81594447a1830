#pragma once
#include <initializer_list>
#include <string>

namespace ll {

// A library mapped into the process only when first needed, so that runs which never
// play a sound or go online start without loading those libraries and all they pull in.
// Once mapped it stays until the process ends, as a linked one would: objects destroyed
// at exit may still call into it.
class SharedLibrary {
public:
    // Tries the names in turn; Loaded() tells whether one was found.
    explicit SharedLibrary(std::initializer_list<const char*> names);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    bool Loaded() const { return handle_ != nullptr; }
    // The named function, or nullptr (also when the library is missing).
    template <class F>
    F* Function(const char* name) const {
        return reinterpret_cast<F*>(Symbol(name));
    }
    // Fills each pointer with its function; false when the library or any of them is missing.
    template <class... F>
    bool Bind(std::pair<F**, const char*>... functions) const {
        return Loaded() && (... && ((*functions.first = Function<F>(functions.second)) != nullptr));
    }

private:
    void* Symbol(const char* name) const;
    void* handle_ = nullptr;
};

}  // namespace ll
