#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Tonvale::Models {
class ConstellationCharacter;
}

namespace Tonvale::Helper {

// Stand-in until the constellation lands: the rules other screens ask of it.
class ConstellationHelper {
public:
    // Stand-in: no character can take its reverse step until the reverse costs exist.
    static bool IsCanCharacterReverse(std::string_view /*rootCharacterKey*/) { return false; }

    // The catalogue's character of a root key, compared without case; false and null when none.
    static bool TryGetConstellationCharacter(std::string_view rootCharacterKey, const Models::ConstellationCharacter*& constellationCharacter);

    // The character's level table of its current reverse step and where its experience stands in it:
    // listIndex is the first threshold at or above the experience (0 when none); on a threshold the
    // level is listIndex + 1 with lastExp 0, at the last one lastExp is the last level's width and the
    // step is ready to reverse; otherwise level = listIndex and lastExp is the experience above the
    // previous threshold. False with an empty table when a record of the chain is missing.
    static bool ExpReturnLevel(std::string_view rootCharacterKey, std::vector<int32_t>& expList, int32_t& level,
                               int32_t& listIndex, int32_t& lastExp, bool& isReverseReady);

    // exp over the width of level listIndex.
    static float GetExpPercent(const std::vector<int32_t>& list, int32_t listIndex, int64_t exp);

    // The result character's expression for a rank: 0 for a guest or a character the player does not
    // own; stand-in: an owned character shows the rank's expression.
    static int32_t GetConstellationResultEmotion(std::string_view rootCharacterKey, int32_t result);
};

}  // namespace Tonvale::Helper
