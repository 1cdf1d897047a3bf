#pragma once

#include <functional>
#include <string_view>

namespace engine {

// Debug lines are a developer's: dropped unless the minimum level is lowered to them.
enum class LogLevel { Debug, Trace, Warning, Error };

// The engine's log: one line per call on standard error, or into a sink that tests install.
class Logger {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Trace(std::string_view message) { Write(LogLevel::Trace, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    // Lines below this level are dropped; Trace by default.
    static void SetMinimumLevel(LogLevel level);
    // Whether a line of `level` is written, so that a caller can skip building it.
    static bool IsEnabled(LogLevel level);
    // Replaces standard error as the destination; an empty sink restores it.
    static void SetSink(Sink sink);
    static void Reset();
};

std::string_view ToString(LogLevel level);

}  // namespace engine
