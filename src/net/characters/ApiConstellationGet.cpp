#include "net/characters/ApiConstellationGet.h"

#include "models/characters/CharacterAwaken.h"
#include "models/characters/CharacterConnection.h"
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
    ConstellationCharacters = ReplyRecords<Models::ConstellationCharacter>(*Response, "constellCharacters");
    CharacterAwakens = ReplyRecords<Models::CharacterAwaken>(*Response, "characterAwakens");
    CharacterConnections = ReplyRecords<Models::CharacterConnection>(*Response, "characterConnections");
    CharacterStories = ReplyRecords<Models::CharacterStory>(*Response, "characterStories");
    Skills = ReplyRecords<Models::Skill>(*Response, "skills");
    UserConstellationCharacters = ReplyRecords<Models::UserConstellationCharacter>(*Response, "userConstellCharacters");
    UserCharacterAwakens = ReplyRecords<Models::UserCharacterAwaken>(*Response, "userCharacterAwakens");
}

}  // namespace Tonvale::Api
