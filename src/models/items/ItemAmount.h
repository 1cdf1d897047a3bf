#pragma once

#include <cstdint>
#include <vector>

namespace Tonvale::Models {

class JsonReader;

// The breakdown of an amount gained: the default share and the bonuses that came with it.
class ItemAmount {
public:
    ItemAmount() = default;
    // TotalAmount and DefalutAmount are `amount`, every other amount 0.
    explicit ItemAmount(int64_t amount) : TotalAmount(amount), DefalutAmount(amount) {}
    explicit ItemAmount(const JsonReader& node);

    // Default, system bonus, skill bonus and event bonus from the first four entries; the list must hold them.
    void SetItemAmount(const std::vector<int64_t>& amounts);
    // Sets the default share alone.
    void SetItemAmount(int64_t total) { DefalutAmount = total; }
    // Merges an equal reward: the total and the default share grow by `amount`.
    void AddAmount(int64_t amount) {
        TotalAmount += amount;
        DefalutAmount += amount;
    }

    int64_t TotalAmount = 0;
    int64_t DefalutAmount = 0;
    int64_t SkillBonusAmount = 0;
    int64_t SystemBonusAmount = 0;
    int64_t EventBonusAmount = 0;
    int64_t GainTypeAstralBoost = 0;
    int64_t TeamBonusTrackGainedAmount = 0;
    int64_t SuperBonusTrackGainedAmount = 0;
    int64_t RoyalPassGainedAmount = 0;
};

}  // namespace Tonvale::Models
