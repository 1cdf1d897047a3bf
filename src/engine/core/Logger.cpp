/*
 * Filters log lines by a minimum level and hands them to a sink or to standard error; both
 * settings are shared by the whole program.
 */
#include "engine/core/Logger.h"

#include <cstdio>
#include <string>

namespace engine {

namespace {
LogLevel minimumLevel = LogLevel::Trace;
Logger::Sink sink;
}  // namespace

// A value outside the enum gives "?".
std::string_view ToString(LogLevel level) {
    switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Trace: return "trace";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}

void Logger::Write(LogLevel level, std::string_view message) {
    // Compares by the order in the enum, from Debug up to Error.
    if (level < minimumLevel) return;
    if (sink) {
        // A sink gets the bare message, without the level prefix or the newline.
        sink(level, message);
        return;
    }
    std::string line;
    // The longest frame, "[warning] " and the newline, takes 11 characters.
    line.reserve(message.size() + 12);
    line += '[';
    line += ToString(level);
    line += "] ";
    line += message;
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void Logger::SetMinimumLevel(LogLevel level) { minimumLevel = level; }
bool Logger::IsEnabled(LogLevel level) { return level >= minimumLevel; }
void Logger::SetSink(Sink newSink) { sink = std::move(newSink); }

void Logger::Reset() {
    minimumLevel = LogLevel::Trace;
    sink = nullptr;
}

}  // namespace engine
