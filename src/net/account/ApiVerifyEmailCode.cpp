/*
 * Posts the code and parses the successful reply into a UserReply, which then feeds two places:
 * this request's own result fields and the current User.
 */
#include "net/account/ApiVerifyEmailCode.h"

#include "frame/util/Global.h"
#include "models/json/JsonReader.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiVerifyEmailCode::ApiVerifyEmailCode(const std::string& emailCode, const std::string& token)
    : WebRequestPost(ApiUrl(URL), token, TimeoutSeconds, false) {
    AddFieldText("emailCode", emailCode);
}

engine::Task<void> ApiVerifyEmailCode::Finished() {
    if (!Response->IsSucceed) co_return;
    const UserReply reply = UserReply::Read(Response->Data(), true);
    // Runs before the User lookup, so the request has its results even when there is no current
    // User.
    reply.TakeAccountResults(*this);
    if (const auto user = Global::User()) {
        user->UserState = reply.UserState;
        user->Email = reply.Email;
        reply.ApplyLinks(*user);
    }
}

}  // namespace Tonvale::Api
