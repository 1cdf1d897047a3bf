#pragma once

#include <string>
#include <string_view>

namespace Tonvale::Helper {

// Stand-in until the characters feature lands: only the key rule the item pictures need.
class CharacterHelper {
public:
    // "character.{0}" with the second dot-separated part of the root character's key
    // ("rootcharacter.oruna" gives "character.oruna"); a key without a dot gives "character.".
    static std::string GetCharacterKeyFromRootCharacterKey(std::string_view rootCharacterKey);
};

}  // namespace Tonvale::Helper
