#include "models/TaskEvent.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

TaskEvent::TaskEvent(const JsonReader& node)
    : ID(node.IntOr("pk")) {}

}  // namespace Tonvale::Models
