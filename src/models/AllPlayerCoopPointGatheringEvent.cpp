#include "models/AllPlayerCoopPointGatheringEvent.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

AllPlayerCoopPointGatheringEvent::AllPlayerCoopPointGatheringEvent(const JsonReader& node)
    : EventID(node.IntOr("pk")) {}

}  // namespace Tonvale::Models
