/*
 * Lets the console drive the phone screen: open a contact's chat, answer in it, go back, and read
 * whose chat is open. The screen is looked up when an entry runs, not when it is registered, so
 * registration needs no screen. Requests that can't be met end in a ConsoleError that says why.
 */
#include "views/phone/PhoneScreenConsole.h"

#include "engine/Console.h"
#include "phone/MobileController.h"
#include "views/phone/PhoneScreen.h"

namespace ll {
namespace {

// A screen can exist while its page is switched off, so being active in the hierarchy is tested as
// well.
PhoneScreen& Screen() {
    PhoneScreen* screen = PhoneScreen::Instance();
    if (screen == nullptr || !screen->GetObject().ActiveInHierarchy()) throw ConsoleError("the phone is not on screen");
    return *screen;
}

}  // namespace

void RegisterPhoneScreenConsole() {
    using Result = std::optional<std::string>;
    Console::Command("PhoneScreen.OpenChat", [](const std::vector<std::string>& args) -> Result {
        Console::ExpectArgs(args, 1, "PhoneScreen.OpenChat SAVEKEY");
        MobileUser* user = MobileController::Instance().FindUser(args[0]);
        if (user == nullptr) throw ConsoleError("no contact with the save key '" + args[0] + "'");
        // During the opening this is refused, since the opening ends in ShowList and would replace
        // the chat.
        if (!MobileController::Instance().isActive) throw ConsoleError("the phone is not open");
        Screen().ShowUser(*user);
        return std::nullopt;
    });
    Console::Command("PhoneScreen.ClickVariant", [](const std::vector<std::string>& args) -> Result {
        Console::ExpectArgs(args, 1, "PhoneScreen.ClickVariant A|B");
        if (args[0] != "A" && args[0] != "B") throw ConsoleError("an answer is A or B, not '" + args[0] + "'");
        PhoneScreen& screen = Screen();
        if (screen.currentUser == nullptr) throw ConsoleError("no chat is open");
        screen.ClickVariant(args[0] == "A" ? MobileEventChoise::A : MobileEventChoise::B);
        return std::nullopt;
    });
    Console::Action("PhoneScreen.ClickMenu", [] { Screen().ClickMenu(); });
    // Reading it without a screen or an open chat gives an empty string, not an error.
    Console::Value("PhoneScreen.CurrentUser", [] {
        const PhoneScreen* screen = PhoneScreen::Instance();
        return screen != nullptr && screen->currentUser != nullptr ? screen->currentUser->saveKey : std::string();
    });
}

}  // namespace ll
