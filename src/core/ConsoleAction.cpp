/*
 * Wraps a plain action as a console command that rejects arguments before running it and returns
 * an empty optional.
 */
#include "core/ConsoleAction.h"

#include "engine/Console.h"

namespace ll {

void ConsoleAction(const std::string& name, std::function<void()> action) {
    Console::Command(name, [name, action = std::move(action)](const std::vector<std::string>& args) {
        Console::ExpectArgs(args, 0, name);
        action();
        return std::optional<std::string>();
    });
}

}  // namespace ll
