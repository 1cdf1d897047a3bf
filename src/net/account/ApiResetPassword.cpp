/*
 * Posts the old and new passwords, then puts the reply's token into the current User and the
 * stored settings.
 */
#include "net/account/ApiResetPassword.h"

#include "frame/util/Global.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiResetPassword::ApiResetPassword(const std::string& oldPw, const std::string& newPw, const std::string& token)
    : WebRequestPost(ApiUrl(URL), token, TimeoutSeconds, false) {
    AddFieldText("oldPw", oldPw);
    AddFieldText("newPw", newPw);
}

engine::Task<void> ApiResetPassword::Finished() {
    const std::optional<std::string> token = ReadToken(*Response);
    const auto user = Global::User();
    // A failed reply gives no token, and the User and the settings then keep the one they have.
    if (!token || !user) co_return;
    user->Token = *token;
    SaveUserTokenAndId(*user);
}

}  // namespace Tonvale::Api
