#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "models/items/RewardItem.h"
#include "models/items/RewardState.h"

namespace Tonvale::Models {

class JsonReader;

enum class AchievementState : int32_t { UNRELEASED = 0, RELEASED = 1, LEGACY = 2 };

// The sort key of an achievement: a waiting reward first, then one in progress, then the rest.
enum class FirstOrder : int32_t { REWARD = 0, PROCEEDING = 1, COMPLETED = 2, NEXT_STEPS = 3, COMPLETED_STEPS = 4 };

// An achievement with the player's progress on it.
class Achievement {
public:
    // Fails without a reward: the first reward is the achievement's own.
    explicit Achievement(const JsonReader& node);

    // The localised texts of the key.
    std::string AchievementName() const;
    std::string Description() const;
    std::string Condition() const;

    int64_t AchievementID = 0;
    std::string AchievementKey;
    int64_t Category = 0;
    // Key and value of the first of RewardItems.
    std::string RewardKey;
    int64_t RewardAmount = 0;
    int64_t Goal = 0;
    int64_t Current = 0;
    int64_t Order = 0;
    // 1 or more for a hidden achievement.
    int64_t IsHidden = 0;
    std::string PackKey;
    Models::AchievementState AchievementState = Models::AchievementState::UNRELEASED;
    RewardState State = RewardState::REWARD;
    Models::FirstOrder FirstOrder = Models::FirstOrder::REWARD;
    std::vector<RewardItem> RewardItems;
};

}  // namespace Tonvale::Models
