#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// The player's received performer-level reward.
class UserPerformerLevelReward {
public:
    explicit UserPerformerLevelReward(const JsonReader& node);

    int32_t ID = 0;
};

}  // namespace Tonvale::Models
