#pragma once
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace ll {

class Object;

// Runs the real scenes without a window, one console command per line.
// A failing command prints "line N: why" to the error stream and ends the run.
class HeadlessDriver {
public:
    // A command's handler prints what it reports to `out`.
    using Handler = std::function<void(const std::vector<std::string>& args, std::ostream& out)>;

    HeadlessDriver(std::ostream& out, std::ostream& err);
    // Returns the exit code: 0 when every line succeeded, 1 otherwise. A store that cannot be written
    // raises its PreferencesError instead.
    int Run(std::istream& script);
    // Runs one line; raises on failure.
    void Execute(const std::string& line);
    // Adds a command of the driver itself (as the drawing backend does for "screenshot").
    static void AddCommand(const std::string& name, Handler handler);
    // The object a command's PATH names; raises naming the path when nothing is there, or when it
    // is hidden and a shown one is asked for.
    static Object& FindByPath(const std::string& path);
    static Object& FindShown(const std::string& path);

private:
    void Frames(const std::vector<std::string>& args);
    void MoveClock(const std::vector<std::string>& args);
    void LoadScene(const std::vector<std::string>& args);
    void Tap(const std::vector<std::string>& args);
    void Type(const std::vector<std::string>& args);
    void PrintText(const std::vector<std::string>& args);
    void ExpectText(const std::vector<std::string>& args);
    void Pref(const std::vector<std::string>& args);
    void ExpectPref(const std::vector<std::string>& args);
    void Tree(const std::vector<std::string>& args);
    // The canvas point at the centre of an object, where a finger would tap it.
    void Where(const std::vector<std::string>& args);
    static std::map<std::string, Handler>& ExtraCommands();

    std::ostream& out_;
    std::ostream& err_;
};

}  // namespace ll
