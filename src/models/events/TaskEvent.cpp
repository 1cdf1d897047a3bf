#include "models/events/TaskEvent.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

TaskEvent::TaskEvent(const JsonReader& node)
    : ID(node.IntOr("pk")) {}

}  // namespace Tonvale::Models
