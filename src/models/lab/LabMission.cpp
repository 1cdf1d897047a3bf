#include "models/LabMission.h"

#include "frame/Util.h"
#include "models/JsonReader.h"

namespace Tonvale::Models {

LabMission::LabMission(const JsonReader& node)
    : PackID(node.LongOr("PackPk")),
      Order(node.IntOr("order")),
      StoryCategory(Util::StoryCategoryStringToEnum(node.TextOr("storyCategory"))) {}

}  // namespace Tonvale::Models
