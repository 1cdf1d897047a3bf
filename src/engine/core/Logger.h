#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Trace, Warning, Error };

// The engine's log: one line per call on standard error, or into a sink that tests install.
class Logger {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Trace(std::string_view message) { Write(LogLevel::Trace, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    // Lines below this level are dropped; Trace by default.
    static void SetMinimumLevel(LogLevel level);
    // Replaces standard error as the destination; an empty sink restores it.
    static void SetSink(Sink sink);
    static void Reset();
};

std::string_view ToString(LogLevel level);

}  // namespace engine
