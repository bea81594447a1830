/*
 * Feeds key presses and typed text into the game's input, and reports where the keyboard's focus
 * and the edited field are. The pressing commands go through Input, while the reporting ones only
 * read the state it leaves behind. Focus and editing are asked about separately, because one
 * concerns controls and the other text fields.
 */
#include "app/KeyCommands.h"

#include <array>
#include <ostream>
#include <utility>

#include "app/HeadlessDriver.h"
#include "engine/Console.h"
#include "engine/Input.h"
#include "engine/KeyboardFocus.h"
#include "engine/Object.h"
#include "engine/ui/InputField.h"

namespace ll {
namespace {

// The size must match the entries: a spare slot would hold a null name, which PressKey would then
// compare with a string. Names match exactly, including capitals.
constexpr std::array<std::pair<const char*, Key>, 12> kKeys{{
    {"Tab", Key::Tab},
    {"Shift+Tab", Key::BackTab},
    {"Enter", Key::Enter},
    {"Space", Key::Space},
    {"Up", Key::Up},
    {"Down", Key::Down},
    {"Left", Key::Left},
    {"Right", Key::Right},
    {"Backspace", Key::Backspace},
    {"Delete", Key::Delete},
    {"Home", Key::Home},
    {"End", Key::End},
}};

void PressKey(const std::vector<std::string>& args, std::ostream&) {
    Console::ExpectArgs(args, 1, "key NAME");
    // Escape is not in the table because it goes to the input's back action instead of being sent
    // as a key.
    if (args[0] == "Escape") {
        Input::Back();
        return;
    }
    for (const auto& [name, key] : kKeys) {
        if (args[0] == name) {
            Input::KeyPressed(key);
            return;
        }
    }
    throw ConsoleError("unknown key '" + args[0] +
                       "' (Tab, Shift+Tab, Enter, Space, Escape, Up, Down, Left, Right, "
                       "Backspace, Delete, Home, End)");
}

void PrintFocus(const std::vector<std::string>& args, std::ostream& out) {
    Console::ExpectArgs(args, 0, "focus");
    const Object* focused = KeyboardFocus::Focused();
    out << (focused != nullptr ? focused->Path() : std::string("none")) << '\n';
}

void PrintEditing(const std::vector<std::string>& args, std::ostream& out) {
    Console::ExpectArgs(args, 0, "editing");
    const InputField* field = InputField::Focused();
    if (field == nullptr) {
        out << "none\n";
        return;
    }
    out << field->GetObject().Path() << ' ' << field->CaretCharacters() << '\n';
}

void TabTo(const std::vector<std::string>& args, std::ostream& out) {
    Console::ExpectArgs(args, 1, "tab-to PATH");
    // A hidden target fails here, before any key is pressed.
    const Object& wanted = HeadlessDriver::FindShown(args[0]);
    std::vector<Object*> controls;
    KeyboardFocus::Reachable(controls);
    // One more than the controls: from a focus outside them the first press only enters the round.
    for (size_t presses = 1; presses <= controls.size() + 1; ++presses) {
        // Each press comes before its comparison, so the count is at least 1 even if the target
        // had the focus already. With 5 controls at most 6 presses are made, and a failed search
        // leaves the focus wherever they brought it.
        Input::KeyPressed(Key::Tab);
        if (KeyboardFocus::Focused() == &wanted) {
            out << presses << '\n';
            return;
        }
    }
    throw ConsoleError("Tab does not reach " + args[0]);
}

void TypeText(const std::vector<std::string>& args, std::ostream&) {
    Console::ExpectArgs(args, 1, "type-text TEXT");
    // Fails the line when no field is being edited, so that a script does not carry on as if its
    // text had been entered.
    if (InputField::Focused() == nullptr) throw ConsoleError("no text field takes the keyboard");
    Input::TextTyped(args[0]);
}

}  // namespace

void AddKeyCommands() {
    HeadlessDriver::AddCommand("key", PressKey);
    HeadlessDriver::AddCommand("focus", PrintFocus);
    HeadlessDriver::AddCommand("editing", PrintEditing);
    HeadlessDriver::AddCommand("tab-to", TabTo);
    HeadlessDriver::AddCommand("type-text", TypeText);
}

}  // namespace ll
