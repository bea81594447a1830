/*
 * Echoes a line to standard error when asked, then hands it to the sinks in order of their ids.
 * The sinks, the id counter and the echo flag share one function-local static, built on first use,
 * so other files' static initialisers can already log. A capture is itself a sink, held from its
 * constructor to its destructor.
 */
#include "engine/Log.h"

#include <algorithm>
#include <iostream>
#include <map>

namespace ll {
namespace {
struct LogState {
    std::map<int, Log::Sink> sinks;
    int nextId = 1;
    bool echo = false;
};
LogState& State() {
    static LogState state;
    return state;
}
const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    const std::string text(line);
    auto& state = State();
    if (state.echo) std::cerr << "[" << LevelName(level) << "] " << text << '\n';
    // A sink may remove itself while being told; walk a copy.
    const auto sinks = state.sinks;
    for (const auto& [id, sink] : sinks) sink(level, text);
}

int Log::AddSink(Sink sink) {
    auto& state = State();
    // Ids count up from 1 and are not reused, so removing an old id cannot drop a newer sink.
    const int id = state.nextId++;
    state.sinks.emplace(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) { State().sinks.erase(id); }
void Log::SetEcho(bool echo) { State().echo = echo; }
bool Log::Echo() { return State().echo; }

LogCapture::LogCapture() : id_(Log::AddSink([this](LogLevel, const std::string& line) { lines_.push_back(line); })) {}
LogCapture::~LogCapture() { Log::RemoveSink(id_); }

bool LogCapture::Contains(std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace ll
