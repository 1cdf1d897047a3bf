#include "frame/util/Log.h"

#include "engine/core/Logger.h"

namespace Tonvale {

void Log::Trace(std::string_view text) { engine::Logger::Trace(text); }
void Log::Warning(std::string_view text) { engine::Logger::Warning(text); }
void Log::Error(std::string_view text) { engine::Logger::Error(text); }

}  // namespace Tonvale
