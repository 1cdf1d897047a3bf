#include "models/AllPlayerCoopPointGatheringEventInfo.h"

#include "engine/Clock.h"

namespace Tonvale::Models {

AllPlayerCoopPointGatheringEventInfo::AllPlayerCoopPointGatheringEventInfo(const JsonReader&)
    : LastUpdateTime(engine::Clock::UtcNow()) {}

}  // namespace Tonvale::Models
