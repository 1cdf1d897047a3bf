/*
 * Builds an achievement from one JSON record, derives its sort key and its own reward from what
 * was read, and looks up its texts by key on request. The order of reads matters: State comes
 * before FirstOrder, and RewardItems before RewardKey and RewardAmount, because the later values
 * are taken from the earlier ones.
 */
#include "models/missions/Achievement.h"

#include "engine/base/Format.h"
#include "models/account/RecordQueries.h"
#include "models/json/JsonReader.h"

namespace Tonvale::Models {

namespace {

// Sent as 64-bit numbers and kept in the low 32 bits.
template <class E>
E AchievementEnumOf64(const JsonReader& node, std::string_view key, E fallback) {
    // The inner cast drops the high half, so 4294967297 (2^32 + 1) becomes 1. A number without a
    // named enumerator is kept as it is.
    return static_cast<E>(static_cast<int32_t>(node.Long(key, static_cast<int32_t>(fallback))));
}

// The two states that sort first are mapped by name, whatever their numbers in RewardState. Any
// other state keeps its number, so one numbered 4 becomes COMPLETED_STEPS.
Models::FirstOrder FirstOrderOf(RewardState state) {
    switch (state) {
        case RewardState::REWARD: return Models::FirstOrder::REWARD;
        case RewardState::PROCEEDING: return Models::FirstOrder::PROCEEDING;
        default: return static_cast<Models::FirstOrder>(state);
    }
}

}  // namespace

Achievement::Achievement(const JsonReader& node) {
    AchievementID = node.Id("pk");
    AchievementKey = node.Text("key");
    Category = node.Long("category");
    Goal = node.Count("goal");
    Current = node.Count("current");
    Order = node.Long("order");
    IsHidden = node.Long("isHidden");
    PackKey = node.Text("packKey");
    AchievementState = AchievementEnumOf64(node, "achievementState", Models::AchievementState::UNRELEASED);
    State = AchievementEnumOf64(node, "state", RewardState::REWARD);
    FirstOrder = FirstOrderOf(State);
    RewardItems = node.Records<RewardItem>("itemRewards");
    // Calling front() on an empty vector is undefined, so this check has to stay ahead of the two
    // reads below.
    if (RewardItems.empty()) JsonReader::Fail("itemRewards", "holds no reward");
    RewardKey = RewardItems.front().Key();
    RewardAmount = RewardItems.front().Value;
}

std::string Achievement::AchievementName() const {
    return RecordQueries::Localized(engine::Format("achievement.name.{0}", AchievementKey));
}

std::string Achievement::Description() const {
    return RecordQueries::Localized(engine::Format("achievement.description.{0}", AchievementKey));
}

std::string Achievement::Condition() const {
    return RecordQueries::Localized(engine::Format("achievement.condition.{0}", AchievementKey));
}

}  // namespace Tonvale::Models
