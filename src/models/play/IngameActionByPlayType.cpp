/*
 * Fills one stage action from a JSON record, key by key in the constructor, turning `state` and
 * `playType` into their enums and reading `targetPks` as an optional list.
 */
#include "models/play/IngameActionByPlayType.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

IngameActionByPlayType::IngameActionByPlayType(const JsonReader& node) {
    IngameActionID = node.Int("pk");
    MapID = node.Long("MapPk");
    State = node.Enum<IngameActionDecorationState>("state");
    IngameActionKey = node.Text("ingameActionKey");
    PlayType = node.Enum<Models::PlayType>("playType");
    IsTargetExist = node.Bool("isTargetExist");
    TargetIDs = node.OptionalLongList("targetPks");
}

}  // namespace Tonvale::Models
