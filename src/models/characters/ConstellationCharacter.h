#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "models/catalogue/StateType.h"
#include "models/characters/ConstellationBelong.h"
#include "models/characters/Element.h"
#include "models/items/RewardItem.h"

namespace Tonvale::Models {

class JsonReader;

// A collectable character of the catalogue, known by its id and its root item's key.
class ConstellationCharacter {
public:
    explicit ConstellationCharacter(const JsonReader& node);

    int64_t ID = 0;
    std::string RootCharacterKey;
    // The skin the character wears by default.
    std::string DefaultCharacterSkinKey;
    StateType State = StateType::UNRELEASED;
    int32_t Order = 0;
    ConstellationBelong Belong = ConstellationBelong::ORIGIN_OF_STAR;
    // The highest awakening stage released.
    int32_t ReleasedAwaken = 0;
    // Shown for unlocking the character, and granted for it.
    std::vector<RewardItem> RewardsForShow;
    std::vector<RewardItem> Rewards;
    Models::Element Element = Models::Element::NONE;
};

}  // namespace Tonvale::Models
