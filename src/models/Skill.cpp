#include "models/Skill.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

Skill::Skill(const JsonReader& node) : SkillItemKey(node.Text("skillItemKey")) {}

}  // namespace Tonvale::Models
