/*
 * Fills one run of the initial information's members from the reply's data, from the player's
 * skins to the favourite tracks. Nearly every key goes through InitialInfoList, which wants an
 * array whose elements all read as records; the dark area record may be absent, and the favourites
 * are reduced to bare ids. Each result is stored as a shared list of const records, so a new read
 * swaps the whole list and never edits one that a screen still holds.
 */
#include "net/ApiGetInitialInfo.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "models/course/DarkAreaRecord.h"
#include "models/items/UserPlaySkin.h"
#include "models/items/UserStickerInfo.h"
#include "models/lab/LabMission.h"
#include "models/lab/LabProduct.h"
#include "models/lab/UserLabMission.h"
#include "models/lab/UserLabProduct.h"
#include "models/missions/Achievement.h"
#include "models/missions/Mission.h"
#include "models/story/UserZoveChapter.h"
#include "models/story/UserZovePart.h"
#include "models/story/UserZoveStage.h"
#include "models/story/ZoveChapter.h"
#include "models/story/ZovePart.h"
#include "models/story/ZoveStage.h"
#include "net/ApiGetInitialInfoReading.h"

namespace Tonvale::Api {

namespace {

using Models::JsonReader;

// Keeps just the "TrackPk" of each favourite, in the server's order and with duplicates left in.
// An empty array gives an empty list, not null.
Collection<int64_t> InitialInfoFavorites(const JsonReader& data) {
    if (!data.HasArray("userfavorites")) JsonReader::Fail("userfavorites", "is not an array");
    std::vector<int64_t> trackIds;
    const std::vector<JsonReader> elements = data.Elements("userfavorites");
    for (size_t i = 0; i < elements.size(); ++i) {
        const JsonReader& element = elements[i];
        // The scope carries the element's position, counted from 0, so a failure in the third
        // favourite is placed at "userfavorites[2]".
        trackIds.push_back(JsonReader::Scoped("userfavorites[" + std::to_string(i) + "]", [&] { return element.Long("TrackPk"); }));
    }
    return detail::InitialInfoShared(std::move(trackIds));
}

}  // namespace

// The required keys from "userPlaySkins" to "userfavorites".
void ApiGetInitialInfo::ReadProgressKeys(const Models::JsonReader& data) {
    using namespace detail;
    // The members are assigned one after another, so a key that fails its read leaves the ones
    // above it already replaced and the ones below it untouched.
    UserPlaySkins = InitialInfoList<Models::UserPlaySkin>(data, "userPlaySkins");
    // The reply's key for the stickers is "userPlayDecos"; it does not follow the member's name.
    UserStickerInfo = InitialInfoList<Models::UserStickerInfo>(data, "userPlayDecos");
    Achievements = InitialInfoList<Models::Achievement>(data, "achievements");
    Missions = InitialInfoList<Models::Mission>(data, "missions");
    LabProducts = InitialInfoList<Models::LabProduct>(data, "labProducts");
    UserLabProducts = InitialInfoList<Models::UserLabProduct>(data, "userLabProducts");
    LabMissions = InitialInfoList<Models::LabMission>(data, "labMissions");
    UserLabMissions = InitialInfoList<Models::UserLabMission>(data, "userLabMissions");
    // The one key here that may be absent, which leaves a null pointer that readers must test for;
    // a value that is present but no object fails the read.
    DarkAreaBestRecord = InitialInfoOptionalObject<Models::DarkAreaRecord>(data, "darkAreaBestRecord");
    ZoveChapters = InitialInfoList<Models::ZoveChapter>(data, "zoveChapters");
    UserZoveChapters = InitialInfoList<Models::UserZoveChapter>(data, "userZoveChapters");
    ZoveParts = InitialInfoList<Models::ZovePart>(data, "zoveParts");
    UserZoveParts = InitialInfoList<Models::UserZovePart>(data, "userZoveParts");
    ZoveStages = InitialInfoList<Models::ZoveStage>(data, "zoveStages");
    UserZoveStages = InitialInfoList<Models::UserZoveStage>(data, "userZoveStages");
    PlayListFavorites = InitialInfoFavorites(data);
}

}  // namespace Tonvale::Api
