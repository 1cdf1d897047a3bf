#include "models/Skill.h"

#include "engine/Format.h"
#include "frame/L.h"
#include "models/JsonReader.h"

namespace Tonvale::Models {

Skill::Skill(const JsonReader& node) {
    ID = node.Long("pk");
    SkillItemKey = node.Text("skillItemKey");
    IsPassive = node.Flag("isPassive");
    SourceItemKey = node.Text("sourceItemKey");
    ConditionKey = node.Text("conditionKey");
}

std::string Skill::GetTitle() const { return L::Get(engine::Format("skill.title.{0}", ID)); }

std::string Skill::GetDescription() const { return L::Get(engine::Format("skill.description.{0}", ID)); }

}  // namespace Tonvale::Models
