/*
 * Fetches the constellation data in one request and splits it into eleven lists, some describing
 * the game's characters and some the player's own. Finished works in two passes: each list is
 * first read into a local, then all are moved into the members. The current User is not changed
 * here, so whoever sends the request has to pass the player's lists on.
 */
#include "net/characters/ApiConstellationGet.h"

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
#include "net/ReplyRecords.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiConstellationGet::ApiConstellationGet(const std::string& token) : WebRequestGet(ApiUrl(URL), token, TimeoutSeconds, false) {}

engine::Task<void> ApiConstellationGet::Finished() {
    if (!Response->IsSucceed) co_return;
    // Every list is read before any is kept, so a list that does not read leaves all of them unset.
    auto characters = ReplyRecords<Models::ConstellationCharacter>(*Response, "constellCharacters");
    // If "skills" fails to read, for example, the four lists before it exist only as locals and
    // are dropped, and the members keep their earlier values. A new list therefore has to be read
    // above the first move and stored below it.
    auto awakens = ReplyRecords<Models::CharacterAwaken>(*Response, "characterAwakens");
    auto connections = ReplyRecords<Models::CharacterConnection>(*Response, "characterConnections");
    auto stories = ReplyRecords<Models::CharacterStory>(*Response, "characterStories");
    auto skills = ReplyRecords<Models::Skill>(*Response, "skills");
    auto userCharacters = ReplyRecords<Models::UserConstellationCharacter>(*Response, "userConstellCharacters");
    auto userAwakens = ReplyRecords<Models::UserCharacterAwaken>(*Response, "userCharacterAwakens");
    auto rewardSystems = ReplyRecords<Models::CharacterRewardSystem>(*Response, "characterRewardSystems");
    auto levelSystems = ReplyRecords<Models::CharacterLevelSystem>(*Response, "characterLevelSystems");
    auto costSystems = ReplyRecords<Models::CharacterCostSystem>(*Response, "characterCostSystems");
    auto favoriteSongs = ReplyRecords<Models::CharacterFavoriteSong>(*Response, "characterFavoriteSong");
    // Nothing is parsed from here on; the moves just hand over what the locals hold.
    ConstellationCharacters = std::move(characters);
    CharacterAwakens = std::move(awakens);
    CharacterConnections = std::move(connections);
    CharacterStories = std::move(stories);
    Skills = std::move(skills);
    UserConstellationCharacters = std::move(userCharacters);
    UserCharacterAwakens = std::move(userAwakens);
    CharacterRewardSystems = std::move(rewardSystems);
    CharacterLevelSystems = std::move(levelSystems);
    CharacterCostSystems = std::move(costSystems);
    CharacterFavoriteSongs = std::move(favoriteSongs);
}

}  // namespace Tonvale::Api
