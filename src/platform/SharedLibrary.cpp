/*
 * Opens the first library that loads from a list of names and looks up symbols in it.
 */
#include "platform/SharedLibrary.h"

#include <dlfcn.h>

namespace ll {

SharedLibrary::SharedLibrary(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        // RTLD_NOW resolves undefined symbols here, so a library that lacks some fails at once and
        // the next name is tried.
        handle_ = dlopen(name, RTLD_NOW | RTLD_LOCAL);
        if (handle_ != nullptr) return;
    }
}

void* SharedLibrary::Symbol(const char* name) const { return handle_ != nullptr ? dlsym(handle_, name) : nullptr; }

}  // namespace ll
