/*
 * Posts to a URL holding the character's id, with no other fields, and passes the updated
 * character record of a successful reply to the current User.
 */
#include "net/characters/ApiConstellationReverse.h"

#include "engine/base/Format.h"
#include "frame/util/Global.h"
#include "models/characters/UserConstellationCharacter.h"
#include "net/ReplyRecords.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiConstellationReverse::ApiConstellationReverse(int64_t CharacterID, const std::string& token)
    : WebRequestPost(ApiUrl(engine::Format(URL, CharacterID)), token, TimeoutSeconds, false) {}

engine::Task<void> ApiConstellationReverse::Finished() {
    if (!Response->IsSucceed) co_return;
    auto character = ReplyRecord<Models::UserConstellationCharacter>(*Response, "userConstellCharacter");
    // The record is read before the User is looked up, so it is parsed even when nobody receives
    // it.
    if (const std::shared_ptr<User> user = Global::User()) user->UpdateUserConstellationCharacter(std::move(*character));
}

}  // namespace Tonvale::Api
