#include "models/events/AllPlayerCoopPointGatheringEventInfo.h"

#include "engine/core/Clock.h"

namespace Tonvale::Models {

AllPlayerCoopPointGatheringEventInfo::AllPlayerCoopPointGatheringEventInfo(const JsonReader&)
    : LastUpdateTime(engine::Clock::UtcNow()) {}

}  // namespace Tonvale::Models
