#include "models/lab/LabMission.h"

#include "frame/util/Util.h"
#include "models/json/JsonReader.h"

namespace Tonvale::Models {

LabMission::LabMission(const JsonReader& node)
    : PackID(node.LongOr("PackPk")),
      Order(node.IntOr("order")),
      StoryCategory(Util::StoryCategoryStringToEnum(node.TextOr("storyCategory"))) {}

}  // namespace Tonvale::Models
