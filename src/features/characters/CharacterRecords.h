#pragma once

#include <cstdint>
#include <string_view>

namespace Tonvale {
class User;
}
namespace Tonvale::Models {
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

}  // namespace Tonvale::Helper::CharacterRecords
