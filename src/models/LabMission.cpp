#include "models/LabMission.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

LabMission::LabMission(const JsonReader& node)
    : PackID(node.LongOr("PackPk")),
      Order(node.IntOr("order")) {}

}  // namespace Tonvale::Models
