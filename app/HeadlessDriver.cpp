/*
 * Plays a script against the running engine: lines are read one at a time, split into words and
 * matched to a built-in command or to one that other code added by name. The built-in commands act
 * on the engine, the console entries, the stored preferences or the device clock, and print their
 * answers to the output stream. A failure travels up as an exception to the reading loop, which
 * reports it with the line number and ends the run. The engine has to be started beforehand, since
 * nothing here does it.
 */
#include "app/HeadlessDriver.h"

#include <cmath>
#include <istream>
#include <limits>
#include <ostream>

#include "app/ScriptWords.h"
#include "engine/Console.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PathPattern.h"
#include "engine/StringFormat.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "platform/DeviceClock.h"
#include "platform/PreferencesStore.h"

namespace ll {
namespace {

// The most frames a scene change may take: at 1/60 second each, 10 seconds of game time.
constexpr int kMaxSceneFrames = 600;

// Seconds the device clock moves by, from a frame or the clock command. A move longer
// than the whole calendar would overflow the clock's ticks instead of reaching its end.
float ParseClockMove(const std::string& text) {
    const float seconds = Console::ParseFloat(text);
    // The calendar's length in seconds, worked out in double because a float would round so large
    // a quotient.
    constexpr double kCalendarSeconds = static_cast<double>(DateTime::MaxTicks) / TimeSpan::TicksPerSecond;
    if (std::fabs(seconds) > kCalendarSeconds) throw ConsoleError(text + " seconds is more than the calendar holds");
    return seconds;
}

// The text an object shows: its own label or input field, else the first label below it.
const std::string& ShownText(const std::string& path) {
    // Hidden objects are accepted too, so a script can check a text before it appears.
    Object& object = HeadlessDriver::FindByPath(path);
    if (const Label* own = object.GetComponent<Label>()) return own->Text();
    if (const InputField* field = object.GetComponent<InputField>()) return field->Text();
    if (const Label* below = object.GetComponentInChildren<Label>()) return below->Text();
    throw ConsoleError(path + " shows no text");
}

void PrintTree(std::ostream& out, Object& object, int depth) {
    // An inactive object is left out together with everything below it. One that is merely
    // transparent is still printed.
    if (!object.ActiveSelf()) return;
    out << std::string(static_cast<size_t>(depth) * 2, ' ') << object.Name();
    if (const Label* label = object.GetComponent<Label>()) out << " \"" << label->Text() << "\"";
    if (object.IsInteractable()) out << " [tap]";
    out << '\n';
    for (const auto& child : object.Children()) PrintTree(out, *child, depth + 1);
}

// A script line the driver reads at most (room for a large stored value written by `pref`); the rest
// of a longer one is skipped unread, so that a runaway line costs neither memory nor time.
constexpr size_t kLongestLine = 1 << 20;

// A line over the limit has its own result, so that the loop in Run can fail on it instead of
// taking it for the script's end.
enum class LineRead { Line, TooLong, End };

LineRead ReadLine(std::istream& script, std::string& line) {
    line.clear();
    // The true keeps leading blanks in the line. The sentry also fails once an earlier call has
    // met the end of the stream, which is how reading stops.
    std::istream::sentry ready(script, true);
    if (!ready) return LineRead::End;
    std::streambuf& source = *script.rdbuf();
    for (;;) {
        // Held as an int so that the byte 0xFF, which arrives as 255, is not mistaken for the end
        // of the stream.
        const int next = source.sbumpc();
        if (next == std::char_traits<char>::eof()) {
            // Reading from the buffer directly leaves the stream's state untouched, so the end has
            // to be recorded by hand. A last line without a newline still counts as a line; the
            // next call then returns End.
            script.setstate(std::ios::eofbit);
            return line.empty() ? LineRead::End : LineRead::Line;
        }
        if (next == '\n') return LineRead::Line;
        // Tested after the newline and before the byte is added: a line of exactly 1048576 bytes
        // passes, and one byte more makes it too long.
        if (line.size() == kLongestLine) {
            script.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
            return LineRead::TooLong;
        }
        line.push_back(static_cast<char>(next));
    }
}

}  // namespace

// Only references are kept, so both streams must outlive the driver.
HeadlessDriver::HeadlessDriver(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}

std::map<std::string, HeadlessDriver::Handler>& HeadlessDriver::ExtraCommands() {
    // Created on first use and shared by all drivers, so commands can be added before any driver
    // exists.
    static std::map<std::string, Handler> commands;
    return commands;
}

// Adding a name again replaces its handler. A built-in command's name has no effect here, because
// Execute tries the built-in ones first.
void HeadlessDriver::AddCommand(const std::string& name, Handler handler) { ExtraCommands()[name] = std::move(handler); }

Object& HeadlessDriver::FindByPath(const std::string& path) {
    Object* object = Engine::Get().Find(path);
    if (object == nullptr) {
        throw ConsoleError(PathPattern::HasWildcard(path) ? "no object matches " + path : "no object at " + path);
    }
    return *object;
}

Object& HeadlessDriver::FindShown(const std::string& path) {
    Object& object = FindByPath(path);
    // An object is hidden when it or a parent is inactive, or when its combined alpha is zero; an
    // almost transparent one still counts as shown.
    if (!object.ActiveInHierarchy() || object.WorldAlpha() <= 0.0F) throw ConsoleError(path + " is hidden");
    return object;
}

int HeadlessDriver::Run(std::istream& script) {
    std::string line;
    int number = 0;
    for (LineRead read = ReadLine(script, line); read != LineRead::End; read = ReadLine(script, line)) {
        // Blank, comment and overlong lines are counted too, so the number matches the script as
        // an editor shows it.
        ++number;
        try {
            if (read == LineRead::TooLong) throw ConsoleError("longer than " + std::to_string(kLongestLine) + " bytes");
            Execute(line);
        } catch (const PreferencesError&) {
            throw;  // the store failing is no fault of the line: the run ends as any run whose store fails
        } catch (const std::exception& error) {
            err_ << "line " << number << ": " << error.what() << std::endl;
            return 1;
        }
        // A quit asked for by a command ends the run as a success, with the remaining lines
        // unread.
        if (Engine::Get().QuitRequested()) break;
    }
    return 0;
}

void HeadlessDriver::Execute(const std::string& line) {
    std::vector<std::string> words;
    try {
        words = SplitScriptWords(line);
    } catch (const std::invalid_argument& error) {
        // Turned into the error type that the other command failures use, so a caller of Execute
        // sees an unclosed quote as a ConsoleError.
        throw ConsoleError(error.what());
    }
    // A line that is empty or holds only a comment does nothing and succeeds.
    if (words.empty()) return;
    const std::string command = words.front();
    const std::vector<std::string> args(words.begin() + 1, words.end());

    if (command == "frames") {
        Frames(args);
    } else if (command == "clock") {
        MoveClock(args);
    } else if (command == "scene") {
        LoadScene(args);
    } else if (command == "tap") {
        Tap(args);
    } else if (command == "type") {
        Type(args);
    } else if (command == "text") {
        PrintText(args);
    } else if (command == "expect-text") {
        ExpectText(args);
    } else if (command == "get") {
        Console::ExpectArgs(args, 1, "get NAME");
        out_ << Console::Get(args[0]) << '\n';
    } else if (command == "set") {
        Console::ExpectArgs(args, 2, "set NAME VALUE");
        Console::Set(args[0], args[1]);
    } else if (command == "call") {
        if (args.empty()) throw ConsoleError("usage: call NAME [ARGS...]");
        // The words after the entry's name become its arguments. An entry that returns nothing
        // prints nothing, not even an empty line.
        const auto result = Console::Call(args[0], std::vector<std::string>(args.begin() + 1, args.end()));
        if (result) out_ << *result << '\n';
    } else if (command == "expect") {
        Console::ExpectArgs(args, 2, "expect NAME VALUE");
        const std::string actual = Console::Get(args[0]);
        // Compared as text, so the expected value must be spelled just as `get` prints it.
        if (actual != args[1]) throw ConsoleError(args[0] + " is " + actual + ", expected " + args[1]);
    } else if (command == "pref") {
        Pref(args);
    } else if (command == "expect-pref") {
        ExpectPref(args);
    } else if (command == "tree") {
        Tree(args);
    } else if (command == "where") {
        Where(args);
    } else if (command == "log") {
        Console::ExpectArgs(args, 1, "log on|off");
        if (args[0] != "on" && args[0] != "off") throw ConsoleError("usage: log on|off");
        Log::SetEcho(args[0] == "on");
    } else if (const auto extra = ExtraCommands().find(command); extra != ExtraCommands().end()) {
        extra->second(args, out_);
    } else {
        throw ConsoleError("unknown command '" + EscapedForLine(command) + "'");
    }
}

void HeadlessDriver::Frames(const std::vector<std::string>& args) {
    if (args.empty() || args.size() > 2) throw ConsoleError("usage: frames N [SECONDS]");
    const int count = Console::ParseInt(args[0]);
    if (count < 0) throw ConsoleError("frames takes a count of 0 or more");
    const float seconds = args.size() == 2 ? ParseClockMove(args[1]) : 1.0F / 60.0F;
    if (seconds < 0.0F) throw ConsoleError("frame seconds cannot be negative");
    // Stops early once the game asks to quit. For example, "frames 120 0.5" makes 120 steps of
    // half a second, 60 seconds in all, unless a quit cuts it short.
    for (int i = 0; i < count && !Engine::Get().QuitRequested(); ++i) Engine::Get().Step(seconds);
}

void HeadlessDriver::MoveClock(const std::vector<std::string>& args) {
    Console::ExpectArgs(args, 1, "clock +SECONDS | clock YYYY-MM-DDTHH:MM:SS");
    // Only a manual clock can be moved, so the command depends on which clock was installed at the
    // start.
    auto* manual = dynamic_cast<ManualClock*>(&Clock::Current());
    if (manual == nullptr) throw ConsoleError("the device clock is the system clock here");
    // The plus sign separates a move from a date: "+90" loses its sign and advances the clock by
    // 90 seconds, while a word without it is read as the moment to set.
    if (args[0].starts_with('+')) {
        manual->Advance(ParseClockMove(args[0].substr(1)));
    } else {
        manual->Set(Console::ParseDate(args[0]));
    }
}

void HeadlessDriver::LoadScene(const std::vector<std::string>& args) {
    Console::ExpectArgs(args, 1, "scene Menu|Game");
    if (!SceneBuilders::Has(args[0])) throw ConsoleError("unknown scene '" + args[0] + "'");
    Engine& engine = Engine::Get();
    engine.LoadScene(args[0]);
    // Both conditions are needed. When the scene asked for is already the active one, its name
    // matches from the outset, and only the pending load keeps the frames going until the reload
    // is done.
    for (int frame = 0; frame < kMaxSceneFrames && (engine.SceneLoadPending() || engine.ActiveSceneName() != args[0]); ++frame) {
        engine.Step(1.0F / 60.0F);
    }
    if (engine.ActiveSceneName() != args[0]) throw ConsoleError("scene " + args[0] + " did not load");
}

void HeadlessDriver::Tap(const std::vector<std::string>& args) {
    Console::ExpectArgs(args, 1, "tap PATH");
    Object& object = FindShown(args[0]);
    // A hidden object has already failed in FindShown, so this error means that the object is
    // visible but does not accept the tap.
    if (!Engine::Get().Tap(object)) throw ConsoleError(args[0] + " is not interactable");
}

void HeadlessDriver::Type(const std::vector<std::string>& args) {
    Console::ExpectArgs(args, 2, "type PATH TEXT");
    Object& object = FindByPath(args[0]);
    auto* field = object.GetComponent<InputField>();
    if (field == nullptr) throw ConsoleError(args[0] + " is no input field");
    // Typed as a player would: tap to focus, the keys, then the end of the edit.
    if (!Engine::Get().Tap(object) || !field->IsFocused()) throw ConsoleError(args[0] + " does not take typing");
    field->Insert(args[1]);
    field->EndEdit();
}

void HeadlessDriver::PrintText(const std::vector<std::string>& args) {
    Console::ExpectArgs(args, 1, "text PATH");
    out_ << ShownText(args[0]) << '\n';
}

void HeadlessDriver::ExpectText(const std::vector<std::string>& args) {
    Console::ExpectArgs(args, 2, "expect-text PATH TEXT");
    const std::string& text = ShownText(args[0]);
    if (text != args[1]) throw ConsoleError(args[0] + " shows '" + text + "', expected '" + args[1] + "'");
}

void HeadlessDriver::Pref(const std::vector<std::string>& args) {
    // Checked first because the verb is read from the first word just below.
    if (args.empty()) throw ConsoleError("usage: pref get|set-int|set-float|set-string|delete KEY [VALUE]");
    const std::string& verb = args[0];
    if (verb == "get" || verb == "delete") {
        Console::ExpectArgs(args, 2, "pref " + verb + " KEY");
        if (verb == "get") {
            out_ << Prefs::Current().Describe(args[1]) << '\n';
        } else {
            Prefs::DeleteKey(args[1]);
        }
        return;
    }
    // The count is checked before the verb is known: "pref bump KEY" fails on its usage, and only
    // "pref bump KEY 1" is told that the verb is unknown.
    Console::ExpectArgs(args, 3, "pref " + verb + " KEY VALUE");
    if (verb == "set-int") {
        Prefs::SetInt(args[1], Console::ParseInt(args[2]));
    } else if (verb == "set-float") {
        Prefs::SetFloat(args[1], Console::ParseFloat(args[2]));
    } else if (verb == "set-string") {
        Prefs::SetString(args[1], args[2]);
    } else {
        throw ConsoleError("unknown pref verb '" + verb + "'");
    }
}

void HeadlessDriver::ExpectPref(const std::vector<std::string>& args) {
    Console::ExpectArgs(args, 2, "expect-pref KEY VALUE");
    // The same description that `pref get` prints, so its output can be copied into a script as
    // the expected value.
    const std::string actual = Prefs::Current().Describe(args[0]);
    if (actual != args[1]) throw ConsoleError("pref " + args[0] + " is " + actual + ", expected " + args[1]);
}

void HeadlessDriver::Where(const std::vector<std::string>& args) {
    Console::ExpectArgs(args, 1, "where PATH");
    Object& object = FindShown(args[0]);
    // The engine answers with the reason why a finger could not reach the object, and an empty
    // text means that it can. Without this check the printed point might belong to something else.
    if (const std::string why = Engine::Get().OutOfReach(object); !why.empty()) throw ConsoleError(args[0] + " is " + why);
    const Vec2 centre = object.WorldRect().Center();
    // Rounded to whole canvas units, with halves going away from zero: a centre at 100.5 prints as
    // 101.
    out_ << std::lround(centre.x) << ' ' << std::lround(centre.y) << '\n';
}

void HeadlessDriver::Tree(const std::vector<std::string>& args) {
    if (args.size() > 1) throw ConsoleError("usage: tree [PATH]");
    Engine& engine = Engine::Get();
    if (args.empty()) {
        // With no active scene only the persistent objects are printed. The two roots themselves
        // are left out, so their children start without indentation.
        if (engine.ActiveScene() != nullptr) {
            for (const auto& child : engine.ActiveScene()->Root().Children()) PrintTree(out_, *child, 0);
        }
        for (const auto& child : engine.PersistentRoot().Children()) PrintTree(out_, *child, 0);
        return;
    }
    PrintTree(out_, FindByPath(args[0]), 0);
}

}  // namespace ll
