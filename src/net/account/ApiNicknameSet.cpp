/*
 * Posts the nickname, then copies the account in the reply to the request's results and its link
 * flags to the current User.
 */
#include "net/account/ApiNicknameSet.h"

#include "frame/util/Global.h"
#include "models/json/JsonReader.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiNicknameSet::ApiNicknameSet(const std::string& nickname, const std::string& token)
    : WebRequestPost(ApiUrl(URL), token, TimeoutSeconds, false) {
    AddFieldText("nickname", nickname);
}

engine::Task<void> ApiNicknameSet::Finished() {
    if (!Response->IsSucceed) co_return;
    // Read comes before both writes, so a failed read leaves them undone; false means the reply
    // needs no "email".
    const UserReply reply = UserReply::Read(Response->Data(), false);
    reply.TakeAccountResults(*this);
    if (const auto user = Global::User()) reply.ApplyLinks(*user);
}

}  // namespace Tonvale::Api
