#include "models/events/TaskEventReward.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

TaskEventReward::TaskEventReward(const JsonReader&) {}

}  // namespace Tonvale::Models
