/*
 * Reads a hurdle mission from its JSON record and builds its title from the words
 * GetMissionTitleWords gives for its category, goal and targets.
 */
#include "models/missions/PerformerHurdleMission.h"

#include "engine/base/Format.h"
#include "models/account/RecordQueries.h"
#include "models/json/JsonReader.h"
#include "models/missions/MissionTitle.h"

namespace Tonvale::Models {

PerformerHurdleMission::PerformerHurdleMission(const JsonReader& node)
    : ID(node.Int("pk")),
      MissionCategory(node.Enum<Models::MissionCategory>("category")),
      Goal(node.Int("goal")),
      TargetIDs(node.LongList("targetPks")),
      RewardItem(node.Record<Models::RewardItem>("rewardItem")) {}

std::string PerformerHurdleMission::Title() const {
    const auto category = static_cast<int32_t>(MissionCategory);
    // Target 0 is only a filler here: this call serves for Action and Goal, and its Target word is
    // not used.
    const MissionTitleWords words = GetMissionTitleWords(0, category, Goal);
    if (TargetIDs.empty()) return engine::Format("{0} {1}", words.Action, words.Goal);
    std::string targets;
    for (const int64_t targetID : TargetIDs) {
        // A target without text leaves the list empty, so no "or" goes before the next one.
        if (!targets.empty()) targets += engine::Format(" {0} ", RecordQueries::Localized("word.or"));
        // Two targets with the texts "A" and "B" give "A", the localised "or" word between spaces,
        // then "B".
        targets += GetMissionTitleWords(targetID, category, Goal).Target;
    }
    // The stage-mode word goes once before the whole list, not before each album.
    if (MissionCategory == Models::MissionCategory::CLEAR_APPOINTED_ALBUM_COUNT)
        return engine::Format("{0} {1} {2} {3}", RecordQueries::Localized("missiontarget.stagemode"), targets, words.Action,
                              words.Goal);
    return engine::Format("{0} {1} {2}", targets, words.Action, words.Goal);
}

}  // namespace Tonvale::Models
