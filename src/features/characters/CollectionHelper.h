#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Tonvale::Models {
class CharacterConnection;
class CharacterStory;
class ConstellationCharacter;
}  // namespace Tonvale::Models

namespace Tonvale::Helper {

// Whether a story or a connection of a character can be opened, and if not, what it waits for.
enum class CollectionStoryState : int32_t { UNLOCK = 0, NEED_UNLOCK = 1, NEED_REVERSE = 2, NEED_CHARACTER = 3 };
enum class CollectionConnectionState : int32_t { UNLOCK = 0, NEED_UNLOCK = 1, NEED_REVERSE = 2, NEED_CHARACTER = 3 };

// The collection screen's rules over the account mirror: worn skins, progress, story and connection
// states, reverse readiness, badges, and the stories and connections the player has opened.
class CollectionHelper {
public:
    // The first key part of a skill reward.
    static constexpr std::string_view SkillKey = "skill";

    // The owned character's worn skin, or the character key of its root key when not owned.
    static std::string GetUserConstellationCharacterSkin(const Models::ConstellationCharacter& character);
    // The exp-to-level rule (ConstellationHelper::ExpReturnLevel); zeros and an empty list when not owned.
    static bool GetCharacterConstellationProgress(std::string_view rootCharacterKey, std::vector<int32_t>& expList, int32_t& level,
                                                  int32_t& listIndex, int32_t& lastExp, bool& isReverseReady);
    static CollectionConnectionState GetCollectionConnectionState(const Models::CharacterConnection& connection);
    static CollectionStoryState GetCollectionStoryState(const Models::CharacterStory& story);
    // The awakening and reverse step whose rewards first show the character's skill; both 0 when none do.
    static void GetSkillNeedAwakenAndReverseValue(std::string_view rootCharacterKey, int32_t& awaken, int32_t& reverse);
    // A step is open, its exp is full and the player holds every cost of it.
    static bool IsCanReverse(std::string_view rootCharacterKey);

    // Badges.
    static bool IsNeedShowLobbyCollectionAlarm();
    static bool IsConstellationCharacterShowAlarm(const Models::ConstellationCharacter& character);
    static bool IsCollectionStoryShowAlarm(const Models::ConstellationCharacter& character);
    static bool IsCollectionConnectionShowAlarm(const Models::ConstellationCharacter& character);
    static bool IsConstellationStoryNotRead(const Models::CharacterStory& story);
    static bool IsConstellationConnectionNotRead(const Models::CharacterConnection& connection);

    // Records that the player opened it, under the signed-in account; other accounts' records stay.
    static void SaveStoryShown(const Models::CharacterStory& story);
    static void SaveConnectionShown(const Models::CharacterConnection& connection);
    // Whether the signed-in account has opened it (its key is recorded).
    static bool IsStoryShown(const Models::CharacterStory& story);
    static bool IsConnectionShown(const Models::CharacterConnection& connection);
};

}  // namespace Tonvale::Helper
