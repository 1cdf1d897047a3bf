#include "models/TaskEventReward.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

TaskEventReward::TaskEventReward(const JsonReader&) {}

}  // namespace Tonvale::Models
