/*
 * Exposes the localization controller to the console: the language as a value that can be read and
 * set, and two commands that look up a key or write the summary of a saved life.
 */
#include "shell/LocalizationRegistration.h"

#include "engine/Console.h"
#include "foundation/LocalizationController.h"
#include "shell/DeathText.h"

namespace ll {

void RegisterLocalization() {
    Console::Value(
        "LocalizationController.CurrentLanguage",
        [] { return std::string(LocalizationController::CurrentLanguage() == Language::en ? "en" : "ru"); },
        [](const std::string& v) {
            // Only the exact lower-case codes pass. Without this test any other word would select
            // Russian through the conditional below.
            if (v != "en" && v != "ru") throw ConsoleError("not a language: '" + v + "' (en or ru)");
            LocalizationController::SetCurrentLanguage(v == "en" ? Language::en : Language::ru);
        });
    Console::Command("LocalizationController.GetText", [](const std::vector<std::string>& args) -> std::optional<std::string> {
        Console::ExpectArgs(args, 1, "LocalizationController.GetText KEY");
        return LocalizationController::GetText(args[0]);
    });
    Console::Command("LocalizationController.DeathText", [](const std::vector<std::string>& args) -> std::optional<std::string> {
        Console::ExpectArgs(args, 1, "LocalizationController.DeathText SLOT");
        // The record is read anew on each call and may live on the stack, because DeathText
        // returns a finished string and keeps no pointer to it.
        const DeathData life = DeathData::Load(Console::ParseInt(args[0]));
        return LocalizationController::DeathText(&life);
    });
}

}  // namespace ll
