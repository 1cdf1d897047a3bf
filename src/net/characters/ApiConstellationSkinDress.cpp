/*
 * Posts the skin's key to a URL holding the character's id. A successful reply gives a flag, kept
 * on this request, and a character record, passed to the current User.
 */
#include "net/characters/ApiConstellationSkinDress.h"

#include "engine/base/Format.h"
#include "frame/util/Global.h"
#include "models/characters/UserConstellationCharacter.h"
#include "models/json/JsonReader.h"
#include "net/ReplyRecords.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiConstellationSkinDress::ApiConstellationSkinDress(const std::string& characterSkinKey, int64_t CharacterID, const std::string& token)
    : WebRequestPost(ApiUrl(engine::Format(URL, CharacterID)), token, TimeoutSeconds, false) {
    AddFieldText("characterKey", characterSkinKey);
}

engine::Task<void> ApiConstellationSkinDress::Finished() {
    if (!Response->IsSucceed) co_return;
    const bool profileChanged = Response->Data().Bool("isProfileChanged", false);
    auto character = ReplyRecord<Models::UserConstellationCharacter>(*Response, "userConstellCharacter");
    // Set only once the character record has been read, so a record that does not read leaves the
    // flag false. It is set even without a current User.
    IsPrefileChanged = profileChanged;
    if (const std::shared_ptr<User> user = Global::User()) user->UpdateUserConstellationCharacter(std::move(*character));
}

}  // namespace Tonvale::Api
