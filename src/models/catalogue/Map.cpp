/*
 * Reads a chart from its JSON record and decides whether it is released. For dark-moon charts the
 * answer also depends on the current user's unlocks and dark moons, so it can change while the
 * chart does not.
 */
#include "models/catalogue/Map.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/base/Format.h"
#include "models/account/RecordQueries.h"
#include "models/course/DarkMoon.h"
#include "models/json/JsonReader.h"
#include "net/User.h"

namespace Tonvale::Models {

Map::Map(const JsonReader& node) {
    mapID = node.Long("pk");
    trackID = node.Long("TrackPk");
    mapFileName = node.Text("mapFileName");
    mode = node.Byte("mode");
    difficulty = node.Byte("difficulty");
    // Charts whose item key the server leaves out are unlocked by the item named after their id.
    std::optional<std::string> itemKey = node.OptionalText("mapItemKey");
    // Needs mapID to be read already: a chart with id 42 and no item key gets "map.42".
    mapItemKey = itemKey ? std::move(*itemKey) : engine::Format("map.{0}", mapID);
    isSpeedChange = node.Bool("isSpeedChange");
    isDarkMoonChart = node.Bool("isDarkmoonChart", false);
    state = node.Enum("state", StateType::UNRELEASED);
}

bool Map::IsRelease() const {
    // Ordinary charts are settled by their state alone, without looking at the user.
    if (!isDarkMoonChart) return state == StateType::RELEASED || state == StateType::RELEASED_ADDITIONAL_BUY;
    if (state == StateType::UNRELEASED || state == StateType::DELETED) return false;
    if (RecordQueries::GetMapUnlock(mapID)) return true;
    const std::shared_ptr<User> user = RecordQueries::CurrentUser();
    if (!user) return false;
    // Either dark moon pointer may be null, so it is tested before its special chart is compared.
    const auto isSpecial = [this](const std::shared_ptr<DarkMoon>& darkMoon) { return darkMoon && darkMoon->SpecialMapID == mapID; };
    return isSpecial(user->DarkMoonMulti) || isSpecial(user->DarkMoonThumb);
}

}  // namespace Tonvale::Models
