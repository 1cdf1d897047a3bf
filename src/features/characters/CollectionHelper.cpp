/*
 * Works out what the collection screen and its badges show from the signed-in user's lists. Story
 * and connection states rest on ownership and on an awakening and reverse goal that
 * ConstellationHelper compares, though an unlocked item can open a story by itself. The badge
 * methods combine these states with a record of opened keys, a JSON object kept per account in a
 * user setting. Saving a key there ends the badge of that story or connection. Without a signed-in
 * user the states read as locked and the badges stay off.
 */
#include "features/characters/CollectionHelper.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/Logger.h"
#include "features/characters/CharacterHelper.h"
#include "features/characters/CharacterRecords.h"
#include "features/characters/ConstellationHelper.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "models/characters/CharacterAwaken.h"
#include "models/characters/CharacterConnection.h"
#include "models/characters/CharacterRewardSystem.h"
#include "models/characters/CharacterStory.h"
#include "models/characters/ConstellationCharacter.h"
#include "models/characters/UserConstellationCharacter.h"
#include "models/items/Item.h"
#include "net/User.h"

namespace Tonvale::Helper {

namespace {

using CharacterRecords::OwnedOf;
using CharacterRecords::OwnedOfRoot;

// Only the character ID is taken from the entry; the goal test looks the entry up again in the
// signed-in user's list.
bool GoalReached(const Models::UserConstellationCharacter& owned, int32_t goalAwaken, int32_t goalReverse) {
    return ConstellationHelper::IsConstellationReverseFromTarget(owned.ConstellationCharacterID, goalAwaken, goalReverse);
}

// The keys the signed-in player has opened, kept in the setting under the account's id; empty when
// nothing is stored (or what is stored does not read, with a log line).
nlohmann::ordered_json LoadShown(const UserConfig::UserConfigString& setting, const std::string& account) {
    const std::optional<std::string> text = UserConfigs::GetData(setting, account);
    if (!text) return nlohmann::ordered_json::object();
    // With exceptions turned off, text that is not JSON gives a discarded value instead of a
    // throw. That value is no object, so the test below catches it together with valid JSON of
    // another kind, such as an array.
    nlohmann::ordered_json shown = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (!shown.is_object()) {
        engine::Logger::Warning("setting \"" + setting.Key + "\" holds no dictionary for this account; reading it as empty");
        return nlohmann::ordered_json::object();
    }
    return shown;
}

// Reads and parses the stored text on each call, so callers in loops do better to test cheaper
// conditions first. Without a user nothing counts as opened.
bool IsShown(const UserConfig::UserConfigString& setting, const std::string& key) {
    const std::shared_ptr<User> user = Global::User();
    if (!user) return false;
    return LoadShown(setting, std::to_string(user->ID)).contains(key);
}

void SaveShown(UserConfig::UserConfigString& setting, const std::string& key) {
    const std::shared_ptr<User> user = Global::User();
    if (!user) return;
    const std::string account = std::to_string(user->ID);
    // The whole dictionary is loaded, extended and written back, because saving only the new key
    // would drop the ones opened earlier.
    nlohmann::ordered_json shown = LoadShown(setting, account);
    // A key already present needs no write, so opening the same story again leaves the setting
    // untouched.
    if (shown.contains(key)) return;
    shown[key] = true;
    UserConfigs::SaveData(setting, account, shown.dump());
}

}  // namespace

std::string CollectionHelper::GetUserConstellationCharacterSkin(const Models::ConstellationCharacter& character) {
    const std::shared_ptr<User> user = Global::User();
    // A null user takes the same path as a character that is not owned, and both end in the
    // default key below.
    if (const Models::UserConstellationCharacter* owned = user ? OwnedOf(*user, character.ID) : nullptr) return owned->CharacterSkinKey;
    return CharacterHelper::GetCharacterKeyFromRootCharacterKey(character.RootCharacterKey);
}

bool CollectionHelper::GetCharacterConstellationProgress(std::string_view rootCharacterKey, std::vector<int32_t>& expList, int32_t& level,
                                                         int32_t& listIndex, int32_t& lastExp, bool& isReverseReady) {
    return ConstellationHelper::ExpReturnLevel(rootCharacterKey, expList, level, listIndex, lastExp, isReverseReady);
}

// The checks run from the first thing the player lacks to the last: the character itself, then its
// partner, then the goal. With both characters missing the answer is thus NEED_UNLOCK, not
// NEED_CHARACTER.
CollectionConnectionState CollectionHelper::GetCollectionConnectionState(const Models::CharacterConnection& connection) {
    const std::shared_ptr<User> user = Global::User();
    const Models::UserConstellationCharacter* own = user ? OwnedOfRoot(*user, connection.RootCharacterKey) : nullptr;
    if (!own) return CollectionConnectionState::NEED_UNLOCK;
    // ConnectionKey is looked up as the root key of the partner character. The user can be
    // dereferenced here because a non-null own entry implies a user.
    if (!OwnedOfRoot(*user, connection.ConnectionKey)) return CollectionConnectionState::NEED_CHARACTER;
    return GoalReached(*own, connection.GoalAwaken, connection.GoalReverse) ? CollectionConnectionState::UNLOCK
                                                                             : CollectionConnectionState::NEED_REVERSE;
}

CollectionStoryState CollectionHelper::GetCollectionStoryState(const Models::CharacterStory& story) {
    const std::shared_ptr<User> user = Global::User();
    if (!user) return CollectionStoryState::NEED_UNLOCK;
    // The item route comes before the ownership test, so a story whose item is unlocked opens even
    // when the character is not owned. A missing or locked item is no refusal; the awakening goal
    // below can still open the story.
    if (story.HasStoryItem) {
        const Models::Item* item = FirstOf(user->Items, [&](const Models::Item& i) { return i.Key == story.StoryKey; });
        if (item && user->GetItemUnlocked(item->ItemID)) return CollectionStoryState::UNLOCK;
    }
    const Models::UserConstellationCharacter* owned = OwnedOfRoot(*user, story.RootCharacterKey);
    if (!owned) return CollectionStoryState::NEED_UNLOCK;
    return GoalReached(*owned, story.GoalAwaken, story.GoalReverse) ? CollectionStoryState::UNLOCK : CollectionStoryState::NEED_REVERSE;
}

// Walks the character's stages, joins each to its reward system by ID and stops at the first skill
// reward. "First" follows the order of the stage list, not the size of AwakenNumber, so the list
// order decides when several stages hold one.
void CollectionHelper::GetSkillNeedAwakenAndReverseValue(std::string_view rootCharacterKey, int32_t& awaken, int32_t& reverse) {
    // Both outputs are zeroed before any return, so a caller can read 0 and 0 as "no skill reward
    // found".
    awaken = reverse = 0;
    const std::shared_ptr<User> user = Global::User();
    if (!user || !user->CharacterAwakens || !user->CharacterRewardSystems) return;
    for (const Models::CharacterAwaken& stage : *user->CharacterAwakens) {
        if (stage.RootCharacterKey != rootCharacterKey) continue;
        for (const Models::CharacterRewardSystem& rewards : *user->CharacterRewardSystems) {
            if (rewards.ID != stage.CharacterRewardSystemPk) continue;
            for (size_t step = 0; step < rewards.RewardsForShow.size(); ++step) {
                for (const Models::RewardItem& reward : rewards.RewardsForShow[step]) {
                    const std::string_view key = reward.Key();
                    // Compares only the part before the first dot, so "skill.a" matches and
                    // "skillbook.a" does not. Without a dot find gives npos and the whole key is
                    // compared.
                    if (key.substr(0, key.find('.')) != SkillKey) continue;
                    awaken = static_cast<int32_t>(stage.AwakenNumber);
                    // Steps are counted from 1 for the caller: a skill in the first reward list,
                    // index 0, gives reverse 1.
                    reverse = static_cast<int32_t>(step + 1);
                    return;
                }
            }
        }
    }
}

bool CollectionHelper::IsCanReverse(std::string_view rootCharacterKey) { return ConstellationHelper::IsCanCharacterReverseBuy(rootCharacterKey); }

// Stops at the first character with something to show; guests get no badge at all.
bool CollectionHelper::IsNeedShowLobbyCollectionAlarm() {
    const std::shared_ptr<User> user = Global::User();
    if (!user || user->IsGuest || !user->ConstellationCharacters) return false;
    for (const Models::ConstellationCharacter& character : *user->ConstellationCharacters) {
        // The ownership test matters beyond speed: a story opened through its item reads as UNLOCK
        // without the character, and would otherwise raise the badge for a character the player
        // does not own.
        if (character.State != Models::StateType::RELEASED || !OwnedOf(*user, character.ID)) continue;
        if (IsConstellationCharacterShowAlarm(character)) return true;
    }
    return false;
}

// Any one reason is enough, and evaluation stops at the first that holds. The method does not test
// the character's own release state, which the lobby loop does before calling it.
bool CollectionHelper::IsConstellationCharacterShowAlarm(const Models::ConstellationCharacter& character) {
    return IsCanReverse(character.RootCharacterKey) || IsCollectionStoryShowAlarm(character) || IsCollectionConnectionShowAlarm(character);
}

// One released story that is open but not yet recorded as opened is enough. Stories are tied to
// the character by exact root key.
bool CollectionHelper::IsCollectionStoryShowAlarm(const Models::ConstellationCharacter& character) {
    const std::shared_ptr<User> user = Global::User();
    if (!user || !user->CharacterStories) return false;
    for (const Models::CharacterStory& story : *user->CharacterStories)
        if (story.RootCharacterKey == character.RootCharacterKey && story.State == Models::StateType::RELEASED &&
            IsConstellationStoryNotRead(story))
            return true;
    return false;
}

// Same scheme as for stories, over the connections whose RootCharacterKey is this character; the
// partner's side is not matched here.
bool CollectionHelper::IsCollectionConnectionShowAlarm(const Models::ConstellationCharacter& character) {
    const std::shared_ptr<User> user = Global::User();
    if (!user || !user->CharacterConnections) return false;
    for (const Models::CharacterConnection& connection : *user->CharacterConnections)
        if (connection.RootCharacterKey == character.RootCharacterKey && connection.State == Models::StateType::RELEASED &&
            IsConstellationConnectionNotRead(connection))
            return true;
    return false;
}

// The order keeps the stored record for last, so locked stories cost no parse. The state test also
// demands a user, so the false that IsShown gives without one cannot turn into an unread story.
bool CollectionHelper::IsConstellationStoryNotRead(const Models::CharacterStory& story) {
    return story.State == Models::StateType::RELEASED && GetCollectionStoryState(story) == CollectionStoryState::UNLOCK &&
           !IsShown(UserConfigs::ConstellationStory, story.StoryKey);
}

bool CollectionHelper::IsConstellationConnectionNotRead(const Models::CharacterConnection& connection) {
    // A connection becomes unread only once both characters are owned and the goal is met; until
    // then it raises no badge.
    return connection.State == Models::StateType::RELEASED &&
           GetCollectionConnectionState(connection) == CollectionConnectionState::UNLOCK &&
           !IsShown(UserConfigs::ConstellationConnection, connection.ConnectionKey);
}

void CollectionHelper::SaveStoryShown(const Models::CharacterStory& story) { SaveShown(UserConfigs::ConstellationStory, story.StoryKey); }

// Uses the same setting and key as IsConnectionShown and the unread test; the three must stay in
// step or an opened connection would keep its badge.
void CollectionHelper::SaveConnectionShown(const Models::CharacterConnection& connection) {
    SaveShown(UserConfigs::ConstellationConnection, connection.ConnectionKey);
}

bool CollectionHelper::IsStoryShown(const Models::CharacterStory& story) { return IsShown(UserConfigs::ConstellationStory, story.StoryKey); }

bool CollectionHelper::IsConnectionShown(const Models::CharacterConnection& connection) {
    return IsShown(UserConfigs::ConstellationConnection, connection.ConnectionKey);
}

}  // namespace Tonvale::Helper
