#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Vector.h"
#include "models/characters/Element.h"

namespace engine {
class Sprite;
struct Color;
}  // namespace engine

namespace Tonvale::Helper {

// A character (skin) key with an offset in UI units.
struct CharacterPortraitVecter {
    std::string CharacterKey;
    engine::Vector2 VectorPosition;
};

// Keys, names, colours and pictures of characters, and the built-in picture offsets.
class CharacterHelper {
public:
    // "character.{0}" with the second dot-separated part of the root character's key
    // ("rootcharacter.oruna" gives "character.oruna"); a key without a dot gives "character.".
    static std::string GetCharacterKeyFromRootCharacterKey(std::string_view rootCharacterKey);
    // The character's display name: the text of its character key.
    static std::string GetCharacterNameFromCharacterKey(std::string_view rootCharacterKey);
    // The display name without its colour tags.
    static std::string GetCharacterNameRemoveColor(std::string_view rootCharacterKey);
    // "sprite/element/{0}" with the element's name in lower case.
    static std::shared_ptr<engine::Sprite> GetCharacterElementSprite(Models::Element element);
    // The colour of "character_unique_color.{0}" with the root key; white when the text is no colour.
    static engine::Color GetCharacterUniqueColorFromRootCharacterKey(std::string_view rootCharacterKey);
    // The offset of the first row with the key (compared exactly), or (0, 0).
    static engine::Vector2 GetCollectionCharacterPortraitVector(std::string_view characterKey);
    static engine::Vector2 GetCharacterFaceVector(std::string_view characterKey);
    // Whether the profile's worn skin belongs to this character.
    static bool IsCharacterRepresentative(std::string_view rootCharacterKey);

    // The character word of a key: its second dot-separated part, empty without a dot.
    static std::string_view CharacterWord(std::string_view key);

    // The portrait offsets on the collection screen and the offsets that centre a face in close-ups.
    static const std::vector<CharacterPortraitVecter>& CollectionPortraitVectorList();
    static const std::vector<CharacterPortraitVecter>& CharacterFaceVectorList();
};

}  // namespace Tonvale::Helper
