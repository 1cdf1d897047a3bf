#pragma once

#include <cstdint>
#include <string_view>

namespace Tonvale {
class User;
}
namespace Tonvale::Models {
class CharacterAwaken;
class CharacterCostSystem;
class CharacterRewardSystem;
class ConstellationCharacter;
class UserConstellationCharacter;
}  // namespace Tonvale::Models

// The lookups the character rules share; each takes the first match in list order.
namespace Tonvale::Helper::CharacterRecords {

// The catalogue's character whose root key is this one, compared exactly.
const Models::ConstellationCharacter* CharacterOfRoot(const User& user, std::string_view rootCharacterKey);
// The player's entry of the character of this id; none when not owned.
const Models::UserConstellationCharacter* OwnedOf(const User& user, int64_t constellationCharacterID);
// The owned character of this root key; none when it is not in the catalogue or not owned.
const Models::UserConstellationCharacter* OwnedOfRoot(const User& user, std::string_view rootCharacterKey);
// The awakening stage of this root key and number.
const Models::CharacterAwaken* AwakenOfRoot(const User& user, std::string_view rootCharacterKey, int64_t awakenNumber);
// The owned character's current awakening stage; none when not owned.
const Models::CharacterAwaken* CurrentAwakenOfRoot(const User& user, std::string_view rootCharacterKey);
const Models::CharacterCostSystem* CostSystemOf(const User& user, int64_t id);
const Models::CharacterRewardSystem* RewardSystemOf(const User& user, int64_t id);

}  // namespace Tonvale::Helper::CharacterRecords
