#include "models/characters/Skill.h"

#include "engine/base/Format.h"
#include "frame/localisation/L.h"
#include "models/json/JsonReader.h"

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
