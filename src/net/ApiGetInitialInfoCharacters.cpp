/*
 * Reads the optional lists from the characters to the stickers, one key per member, after the
 * progress group and before the album group. A list that does not read ends the reading there: the
 * members above it are already filled, those below are not, and the caller is expected to discard
 * the lot. The order of the lines therefore decides which key an error names when several are bad.
 */
#include "net/ApiGetInitialInfo.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "models/characters/CharacterAwaken.h"
#include "models/characters/CharacterConnection.h"
#include "models/characters/CharacterCostSystem.h"
#include "models/characters/CharacterFavoriteSong.h"
#include "models/characters/CharacterLevelSystem.h"
#include "models/characters/CharacterRewardSystem.h"
#include "models/characters/CharacterStory.h"
#include "models/characters/ConstellationCharacter.h"
#include "models/characters/Skill.h"
#include "models/characters/UserCharacterAwaken.h"
#include "models/characters/UserConstellationCharacter.h"
#include "models/events/TaskEvent.h"
#include "models/gacha/Gacha.h"
#include "models/gacha/GachaAccumulativeItem.h"
#include "models/gacha/GachaBonusItem.h"
#include "models/gacha/GachaGradePercentage.h"
#include "models/gacha/GachaItem.h"
#include "models/gacha/GachaStepUp.h"
#include "models/gacha/UserGacha.h"
#include "models/items/ItemObtainCondition.h"
#include "models/items/Sticker.h"
#include "models/missions/BattlePass.h"
#include "models/missions/BattlePassRewardItem.h"
#include "models/missions/UserBattlePassRewardItem.h"
#include "models/notices/EventBanner.h"
#include "net/ApiGetInitialInfoReading.h"

namespace Tonvale::Api {

// The optional keys from "constellCharacters" to "stickers".
void ApiGetInitialInfo::ReadCharacterKeys(const Models::JsonReader& data) {
    using namespace detail;
    // The key shortens the word that the member and the type spell out. The compiler checks that
    // the element type fits the member but not the key, and since the key is optional, a
    // misspelled one gives an empty list and no error.
    ConstellationCharacters = InitialInfoOptionalList<Models::ConstellationCharacter>(data, "constellCharacters");
    CharacterAwakens = InitialInfoOptionalList<Models::CharacterAwaken>(data, "characterAwakens");
    CharacterConnections = InitialInfoOptionalList<Models::CharacterConnection>(data, "characterConnections");
    CharacterStories = InitialInfoOptionalList<Models::CharacterStory>(data, "characterStories");
    Skills = InitialInfoOptionalList<Models::Skill>(data, "skills");
    // The player's characters as a full list; single changes come under "newConstellCharacters" in
    // the envelope, and InitDefaultResponse upserts them into User one by one.
    UserConstellationCharacters = InitialInfoOptionalList<Models::UserConstellationCharacter>(data, "userConstellCharacters");
    // Works as a pair with "newCharacterAwakens" in the same way, so the copy into User has to
    // come before InitDefaultResponse or the full list would replace the newer records.
    UserCharacterAwakens = InitialInfoOptionalList<Models::UserCharacterAwaken>(data, "userCharacterAwakens");
    CharacterRewardSystems = InitialInfoOptionalList<Models::CharacterRewardSystem>(data, "characterRewardSystems");
    CharacterLevelSystems = InitialInfoOptionalList<Models::CharacterLevelSystem>(data, "characterLevelSystems");
    CharacterCostSystems = InitialInfoOptionalList<Models::CharacterCostSystem>(data, "characterCostSystems");
    CharacterFavoriteSongs = InitialInfoOptionalList<Models::CharacterFavoriteSong>(data, "characterFavoriteSongs");
    EventBanners = InitialInfoOptionalList<Models::EventBanner>(data, "eventBanners");
    TaskEvents = InitialInfoOptionalList<Models::TaskEvent>(data, "taskEvents");
    ItemObtainConditions = InitialInfoOptionalList<Models::ItemObtainCondition>(data, "itemObtainConditions");
    Gachas = InitialInfoOptionalList<Models::Gacha>(data, "gachas");
    GachaGradePercentages = InitialInfoOptionalList<Models::GachaGradePercentage>(data, "gachaGradePercentages");
    // The member is written with a small i, unlike its key and its type.
    Gachaitems = InitialInfoOptionalList<Models::GachaItem>(data, "gachaItems");
    GachaBonusItems = InitialInfoOptionalList<Models::GachaBonusItem>(data, "gachaBonusItems");
    // Only the reply's general list is read here; UserGachaAccumulativeItems stays none after this
    // request, so code that reads it must allow for that.
    GachaAccumulativeItems = InitialInfoOptionalList<Models::GachaAccumulativeItem>(data, "gachaAccumulativeItems");
    GachaStepUps = InitialInfoOptionalList<Models::GachaStepUp>(data, "gachaStepUps");
    UserGachas = InitialInfoOptionalList<Models::UserGacha>(data, "userGachas");
    BattlePasses = InitialInfoOptionalList<Models::BattlePass>(data, "battlePasses");
    BattlePassRewardItems = InitialInfoOptionalList<Models::BattlePassRewardItem>(data, "battlePassRewardItems");
    // Holds the player's side of the reward items read just above; the two lists are read
    // independently, so either can be empty while the other is not.
    UserBattlePassRewardItems = InitialInfoOptionalList<Models::UserBattlePassRewardItem>(data, "userBattlePassRewardItems");
    Stickers = InitialInfoOptionalList<Models::Sticker>(data, "stickers");
}

}  // namespace Tonvale::Api
