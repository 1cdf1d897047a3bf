#include "features/characters/CharacterRecords.h"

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

const Models::UserConstellationCharacter* OwnedOfRoot(const User& user, std::string_view rootCharacterKey) {
    const Models::ConstellationCharacter* character = CharacterOfRoot(user, rootCharacterKey);
    return character ? OwnedOf(user, character->ID) : nullptr;
}

}  // namespace Tonvale::Helper::CharacterRecords
