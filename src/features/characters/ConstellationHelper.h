#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Tonvale::Models {
class ConstellationCharacter;
}

namespace Tonvale::Helper {

// The constellation map's rules: reverse readiness, the exp-to-level rule, character lookup and the
// result screens' emotion. Each reads the account mirror afresh.
class ConstellationHelper {
public:
    // "constellation.{0}.story.title.{1}" and "constellation.{0}.story.content.{1}" with the character
    // word and the story's order.
    static std::string GetConstellationStoryTitleKey(std::string_view characterKey, std::string_view index);
    static std::string GetConstellationStoryContentKey(std::string_view characterKey, std::string_view index);

    // The owned character has a further reverse step open in its current awakening.
    static bool IsCanCharacterReverse(std::string_view rootCharacterKey);
    // A step is open, its exp is full and the player holds every cost of it.
    static bool IsCanCharacterReverseBuy(std::string_view rootCharacterKey);

    // The level table of the owned character's current awakening and reverse step, and where its exp
    // stands in it: listIndex is the first threshold at or above the exp; on a threshold the level is
    // listIndex + 1 with lastExp 0; at or past the last one the level is the table's size, lastExp the
    // last level's width and the step is ready to reverse; otherwise level = listIndex and lastExp is the
    // exp above the previous threshold (0 before the first). False with zeros when a record is missing.
    static bool ExpReturnLevel(std::string_view rootCharacterKey, std::vector<int32_t>& expList, int32_t& level,
                               int32_t& listIndex, int32_t& lastExp, bool& isReverseReady);

    // The owned character of the id has reached the goal; false when not owned.
    static bool IsConstellationReverseFromTarget(int64_t constellationCharacterID, int32_t goalAwaken, int32_t goalReverse);

    // exp over the width of level listIndex; 0 for a width of 0 or an index outside the list.
    static float GetExpPercent(const std::vector<int32_t>& expList, int32_t listIndex, int64_t exp);

    // The catalogue's character of a root key, compared without case; false and null when none.
    static bool TryGetConstellationCharacter(std::string_view rootCharacterKey, const Models::ConstellationCharacter*& constellationCharacter);

    // The result character's expression for a score rank 0 to 9.
    static int32_t GetConstellationResultEmotion(std::string_view rootCharacterKey, int32_t rank);
};

}  // namespace Tonvale::Helper
