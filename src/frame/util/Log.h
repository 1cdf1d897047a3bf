#pragma once

#include <string_view>

#include "engine/base/Format.h"

namespace Tonvale {

// The client's log lines, passed to the engine's log as they are: no prefix, level tag or time is added.
// The format forms fill the composite format first and throw engine::FormatError on a bad one.
class Log {
public:
    // A developer's line, written only when the log's minimum level is Debug (the game's --verbose).
    static void Debug(std::string_view text);
    static bool IsDebugEnabled();
    static void Trace(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);

    template <class... Args>
        requires(sizeof...(Args) > 0)
    static void Trace(std::string_view format, const Args&... args) {
        Trace(engine::Format(format, args...));
    }
    template <class... Args>
        requires(sizeof...(Args) > 0)
    static void Warning(std::string_view format, const Args&... args) {
        Warning(engine::Format(format, args...));
    }
    template <class... Args>
        requires(sizeof...(Args) > 0)
    static void Error(std::string_view format, const Args&... args) {
        Error(engine::Format(format, args...));
    }
};

}  // namespace Tonvale
