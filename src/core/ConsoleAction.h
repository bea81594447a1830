#pragma once
#include <functional>
#include <string>

namespace ll {

// Registers a console command that takes no arguments and answers nothing: a button press
// or one step of a rule, run by hand from the console or the headless driver.
void ConsoleAction(const std::string& name, std::function<void()> action);

}  // namespace ll
