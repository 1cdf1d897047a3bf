#pragma once

#include <string>

#include "engine/core/Task.h"

namespace VodiVoza {

// Awaits `task`; a failure is logged with `what` in front and goes no further, so that the caller's
// counting after it still runs.
engine::Task<void> AwaitLoggingFailure(engine::Task<void> task, std::string what);

}  // namespace VodiVoza
