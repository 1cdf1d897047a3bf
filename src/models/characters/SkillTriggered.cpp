/*
 * Reads a triggered skill from a JSON node or takes it from separate values, and writes it back
 * under the same four field names.
 */
#include "models/characters/SkillTriggered.h"

#include "models/json/BodyJsonWriter.h"
#include "models/json/JsonReader.h"

namespace Tonvale::Models {

// Only trackPk has a fallback, 0, so it is the one field the node may leave out.
SkillTriggered::SkillTriggered(const JsonReader& node)
    : showSkillOnPopup(node.Bool("showSkillOnPopup")),
      skillItemKey(node.NullableText("skillItemKey")),
      trackPk(node.Int("trackPk", 0)),  // sent as a 32-bit number and widened
      option(node.Int("option")) {}

// Inside the parentheses skillItemKey means the parameter, so the move empties the argument and
// not the member.
SkillTriggered::SkillTriggered(bool skillShown, std::optional<std::string> skillItemKey, int64_t trackPk,
                               int32_t options)
    : showSkillOnPopup(skillShown), skillItemKey(std::move(skillItemKey)), trackPk(trackPk), option(options) {}

std::string SkillTriggered::ToJson() const {
    return BodyJsonWriter()
        .Bool("showSkillOnPopup", showSkillOnPopup)
        .Text("skillItemKey", skillItemKey)
        .Int("trackPk", trackPk)
        .Int("option", option)
        .ToString();
}

}  // namespace Tonvale::Models
