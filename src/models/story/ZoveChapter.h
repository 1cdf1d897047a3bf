#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "models/catalogue/StateType.h"
#include "models/items/RewardItem.h"

namespace Tonvale::Models {

class JsonReader;

// A story-mode chapter: its unlock price, the goals that complete it and its rewards.
class ZoveChapter {
public:
    // Sets nothing.
    ZoveChapter() = default;
    explicit ZoveChapter(const JsonReader& node);

    // "noahchapter.name.{0}", "noahchapter.description.{0}" and "noahchapter.blockeddescription.{0}" with
    // the chapter key.
    std::string Name() const;
    std::string Description() const;
    std::string BlockedDescription() const;

    int64_t ID = 0;
    std::string Key;
    // Display order.
    int32_t Order = 0;
    // Item key and amount of the unlock price.
    std::string UnlockMoneyType;
    int64_t UnlockPrice = 0;
    int64_t PackID = 0;
    std::vector<int64_t> Goals;
    std::vector<RewardItem> RewardItems;
    // Sent as a 32-bit integer.
    StateType State = StateType::UNRELEASED;
};

}  // namespace Tonvale::Models
