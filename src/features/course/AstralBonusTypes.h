#pragma once

#include <cstdint>
#include <string>

namespace Tonvale {

// The ten astral bonuses of a course draw, by the index the server reports.
enum class AstralBonusType : int32_t {
    CHARACTER_EXP_150 = 0,
    CHARACTER_EXP_200 = 1,
    CHARACTER_EXP_250 = 2,
    ENERGY_200 = 3,
    ENERGY_250 = 4,
    DARKMATTER_1 = 5,
    DARKMATTER_2 = 6,
    DARKMATTER_3 = 7,
    DARKMATTER_4 = 8,
    DARKMATTER_5 = 9,
    END = 10,
};

// The same bonuses once the day's course plays have passed the threshold.
enum class AstralBonusOverType : int32_t {
    CHARACTER_EXP_300 = 0,
    CHARACTER_EXP_400 = 1,
    CHARACTER_EXP_550 = 2,
    ENERGY_400 = 3,
    ENERGY_500 = 4,
    DARKMATTER_2 = 5,
    DARKMATTER_4 = 6,
    DARKMATTER_6 = 7,
    DARKMATTER_8 = 8,
    DARKMATTER_10 = 9,
    END = 10,
};

// What one bonus slot shows; both empty for an index outside the table.
class AstralBonusInfo {
public:
    // The resource path of the icon sprite.
    std::string ItemKey;
    std::string ItemValueString;
};

}  // namespace Tonvale
