/*
 * Resolves keys and ids to entries in the lists of the user passed in. A root key leads to a
 * catalogue character, that character's ID to the player's entry, and the entry's CurrentAwaken to
 * an awakening stage. A lookup without a match gives null, and the chained lookups pass it on.
 */
#include "features/characters/CharacterRecords.h"

#include "models/characters/CharacterAwaken.h"
#include "models/characters/CharacterCostSystem.h"
#include "models/characters/CharacterRewardSystem.h"
#include "models/characters/ConstellationCharacter.h"
#include "models/characters/UserConstellationCharacter.h"
#include "net/User.h"

namespace Tonvale::Helper::CharacterRecords {

const Models::ConstellationCharacter* CharacterOfRoot(const User& user, std::string_view rootCharacterKey) {
    return FirstOf(user.ConstellationCharacters,
                   [&](const Models::ConstellationCharacter& c) { return c.RootCharacterKey == rootCharacterKey; });
}

const Models::UserConstellationCharacter* OwnedOf(const User& user, int64_t constellationCharacterID) {
    return FirstOf(user.UserConstellationCharacters,
                   [&](const Models::UserConstellationCharacter& c) { return c.ConstellationCharacterID == constellationCharacterID; });
}

// Owned entries are matched by catalogue ID and not by root key, so the catalogue is searched
// first. An owned entry whose character is not in the catalogue is therefore not found.
const Models::UserConstellationCharacter* OwnedOfRoot(const User& user, std::string_view rootCharacterKey) {
    const Models::ConstellationCharacter* character = CharacterOfRoot(user, rootCharacterKey);
    return character ? OwnedOf(user, character->ID) : nullptr;
}

// Needs both parts of the match, since the number alone does not tell whose stage it is.
const Models::CharacterAwaken* AwakenOfRoot(const User& user, std::string_view rootCharacterKey, int64_t awakenNumber) {
    return FirstOf(user.CharacterAwakens, [&](const Models::CharacterAwaken& a) {
        return a.RootCharacterKey == rootCharacterKey && a.AwakenNumber == awakenNumber;
    });
}

// An owned CurrentAwaken of 2 picks the stage with this root key and AwakenNumber 2; null also
// when no such stage is listed.
const Models::CharacterAwaken* CurrentAwakenOfRoot(const User& user, std::string_view rootCharacterKey) {
    const Models::UserConstellationCharacter* owned = OwnedOfRoot(user, rootCharacterKey);
    return owned ? AwakenOfRoot(user, rootCharacterKey, owned->CurrentAwaken) : nullptr;
}

const Models::CharacterCostSystem* CostSystemOf(const User& user, int64_t id) {
    return FirstOf(user.CharacterCostSystems, [&](const Models::CharacterCostSystem& s) { return s.ID == id; });
}

const Models::CharacterRewardSystem* RewardSystemOf(const User& user, int64_t id) {
    return FirstOf(user.CharacterRewardSystems, [&](const Models::CharacterRewardSystem& s) { return s.ID == id; });
}

}  // namespace Tonvale::Helper::CharacterRecords
