/*
 * Chooses how the program runs and turns the result into an exit code. `simulate` as the first
 * argument is handed on before any options are parsed. Otherwise the options are parsed, help and
 * version are answered at once, the script is checked, and only then does the game start, either
 * in a window or driven by the script. Bad options or an unusable script give 2, and other
 * failures have codes of their own.
 */
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/AdsCommand.h"
#include "app/ExitCodes.h"
#include "app/GameStartup.h"
#include "app/HeadlessDriver.h"
#include "app/InspectCommands.h"
#include "app/KeyCommands.h"
#include "app/LaunchOptions.h"
#include "app/ScreenshotCommand.h"
#ifndef __EMSCRIPTEN__
#include "app/simulation/SimulateCommand.h"
#endif
#include "app/WindowLoop.h"
#include "engine/Engine.h"
#include "platform/BuildInfo.h"
#include "platform/PreferencesStore.h"

int main(int argc, char** argv) {
    using namespace ll;
    const std::vector<std::string> args(argv + 1, argv + argc);
#ifndef __EMSCRIPTEN__  // a page has no command line to simulate from, nor processes to simulate in
    if (!args.empty() && args.front() == "simulate") {
        // The word itself is left out: `simulate a b` passes on only `a` and `b`.
        return RunSimulate(std::vector<std::string>(args.begin() + 1, args.end()), std::cout, std::cerr);
    }
#endif
    LaunchOptions options;
    try {
        options = LaunchOptions::Parse(args);
    } catch (const std::invalid_argument& error) {
        std::cerr << "lifeladder: " << error.what() << '\n' << LaunchOptions::Usage() << '\n';
        return 2;
    }
    if (options.help) {
        std::cout << LaunchOptions::Usage() << '\n';
        return 0;
    }
    if (options.version) {
        const std::string build = BuildInfo::BuildNumber();
        std::cout << "lifeladder " << BuildInfo::Version() << " (build " << (build.empty() ? "unknown" : build) << ")\n";
        return 0;
    }
    // A script that cannot be read fails before anything starts: no store is opened for it.
    std::ifstream file;
    // No script, or `-`, means standard input. The file stream is declared outside the branch
    // because this pointer may refer to it until the driver has run.
    std::istream* script = &std::cin;
    if (options.script && *options.script != "-") {
        std::error_code ignored;
        // Some platforms open a folder as a stream without complaint, so it is ruled out first.
        // With the error code argument a failed check does not throw; it counts as no folder, and
        // the opening below decides.
        if (std::filesystem::is_directory(*options.script, ignored)) {
            std::cerr << "lifeladder: script " << *options.script << " is a folder, not a file\n";
            return 2;
        }
        file.open(*options.script);
        if (!file) {
            std::cerr << "lifeladder: script " << *options.script << " cannot be read\n";
            return 2;
        }
        script = &file;
    }
    try {
        StartGame(options);
        if (!options.headless) {
            const int code = RunWindow(options.speed);
            StopGame();
            return code;
        }
        Engine::Get().Step(1.0F / 60.0F);
        AddScreenshotCommand();
        AddInspectCommands();
        AddAdsCommand();
        AddKeyCommands();
        HeadlessDriver driver(std::cout, std::cerr);
        const int code = driver.Run(*script);
        StopGame();
        return code;
    } catch (const PreferencesError& error) {
        // Said once: shutting down must not try the store again and repeat the same failure.
        std::cerr << "lifeladder: " << error.what() << '\n';
        Engine::Reset();
        return ll::kExitStoreFailed;
    } catch (const std::exception& error) {
        std::cerr << "lifeladder: " << error.what() << '\n';
        Engine::Reset();  // the scene goes before the devices its objects use
        return 1;
    }
}
