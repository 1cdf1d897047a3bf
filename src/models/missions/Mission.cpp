/*
 * Reads a catalogue mission from JSON and words it in two ways. Title takes ready words from
 * GetMissionTitleWords and joins them as the language asks, while ActionName and TargetName choose
 * their texts here, by a narrower test of the category.
 */
#include "models/missions/Mission.h"

#include "engine/base/Format.h"
#include "frame/routes/RecordRoutes.h"
#include "models/account/RecordQueries.h"
#include "models/catalogue/Track.h"
#include "models/json/JsonReader.h"
#include "models/missions/MissionTitle.h"
#include "net/User.h"

namespace Tonvale::Models {

namespace {

bool IsMissionCountCategory(Models::MissionCategory category) {
    const int32_t value = static_cast<int32_t>(category);
    // Both ends are included: 8 and 15 pass, 7 and 16 don't.
    return value >= 8 && value <= 15;
}

}  // namespace

Mission::Mission(const JsonReader& node) {
    MissionID = node.Id("pk");
    State = StateTypeFromInt(node.Int("state", 0));
    MissionType = node.Enum("periodType", Models::MissionType::DAILY);
    MissionCategory = node.Enum("category", Models::MissionCategory::FREE_PLAY);
    Goal = node.Count<int32_t>("goal");
    // Title passes this number on as the target of any category, so there a pack, album or
    // difficulty is looked up by it too.
    TrackID = node.Id("TrackPk", 0);
    RewardItems = node.Records<RewardItem>("itemRewards");
}

std::string Mission::Title() const {
    const MissionTitleWords words = GetMissionTitleWords(TrackID, static_cast<int32_t>(MissionCategory), Goal);
    const std::string language = Routes::SettingsLanguage();
    const bool unspaced = language == "jp" || language == "zh-chs" || language == "zh-cht";
    // Only the spaces between the three words go; a goal and its count word keep the one between
    // them.
    return engine::Format(unspaced ? "{0}{1}{2}" : "{0} {1} {2}", words.Target, words.Action, words.Goal);
}

std::string Mission::ActionName() const {
    // For category 101 this gives action text 0, where the action word in Title uses 101.
    const int32_t category = IsMissionCountCategory(MissionCategory) ? static_cast<int32_t>(MissionCategory) : 0;
    return RecordQueries::Localized(engine::Format("mission.action.{0}", category));
}

std::string Mission::TargetName() const {
    if (IsMissionCountCategory(MissionCategory)) return std::string();
    if (MissionCategory == Models::MissionCategory::CLEAR_APPOINTED_SONG) {
        const std::shared_ptr<User> user = RecordQueries::CurrentUser();
        const Track* track = user ? FirstOf(user->Tracks, [this](const Track& t) { return t.TrackID == TrackID; }) : nullptr;
        // The || binds tighter than the ?:, so a missing user, a missing track and an empty title
        // all give "err".
        return track == nullptr || track->Title.empty() ? std::string("err") : track->Title;
    }
    return RecordQueries::Localized(engine::Format("mission.target.{0}", static_cast<int32_t>(MissionCategory)));
}

}  // namespace Tonvale::Models
