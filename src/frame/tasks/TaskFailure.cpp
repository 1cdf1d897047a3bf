/*
 * Turns an exception thrown by an awaited task into one error line, with the exception's own text
 * when it derives from std::exception.
 */
#include "frame/tasks/TaskFailure.h"

#include <exception>

#include "engine/core/Logger.h"

namespace VodiVoza {

engine::Task<void> AwaitLoggingFailure(engine::Task<void> task, std::string what) {
    try {
        co_await task;
    } catch (const std::exception& e) {
        engine::Logger::Error(what + ": " + e.what());
    } catch (...) {
        engine::Logger::Error(what + " with a non-standard exception");
    }
}

}  // namespace VodiVoza
