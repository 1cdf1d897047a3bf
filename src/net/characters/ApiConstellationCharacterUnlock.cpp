/*
 * Posts to a URL built from the character's id, such as "/api/constellation/7/unlock" for id 7,
 * and passes the two records of a successful reply to the current User. The request keeps no
 * result of its own.
 */
#include "net/characters/ApiConstellationCharacterUnlock.h"

#include "engine/base/Format.h"
#include "frame/util/Global.h"
#include "models/characters/UserCharacterAwaken.h"
#include "models/characters/UserConstellationCharacter.h"
#include "net/ReplyRecords.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiConstellationCharacterUnlock::ApiConstellationCharacterUnlock(int64_t CharacterID, const std::string& token)
    : WebRequestPost(ApiUrl(engine::Format(URL, CharacterID)), token, TimeoutSeconds, false) {}

engine::Task<void> ApiConstellationCharacterUnlock::Finished() {
    if (!Response->IsSucceed) co_return;
    // Both records read before either is kept.
    auto character = ReplyRecord<Models::UserConstellationCharacter>(*Response, "userConstellCharacter");
    auto awaken = ReplyRecord<Models::UserCharacterAwaken>(*Response, "userCharacterAwaken");
    const std::shared_ptr<User> user = Global::User();
    // The records are dropped when there is no current User; the reply has still been read in full
    // by then.
    if (!user) co_return;
    user->UpdateUserConstellationCharacter(std::move(*character));
    user->UpdateUserCharaccterAwaken(std::move(*awaken));
}

}  // namespace Tonvale::Api
