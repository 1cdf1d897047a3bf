/*
 * Passes finished lines to the engine's logger, one level each; the formatting templates in the
 * header end in these same functions.
 */
#include "frame/util/Log.h"

#include "engine/core/Logger.h"

namespace Tonvale {

void Log::Debug(std::string_view text) { engine::Logger::Debug(text); }
bool Log::IsDebugEnabled() { return engine::Logger::IsEnabled(engine::LogLevel::Debug); }
void Log::Trace(std::string_view text) { engine::Logger::Trace(text); }
void Log::Warning(std::string_view text) { engine::Logger::Warning(text); }
void Log::Error(std::string_view text) { engine::Logger::Error(text); }

}  // namespace Tonvale
