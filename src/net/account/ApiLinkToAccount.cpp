/*
 * Posts the chosen id and password with the account's token, and after a successful reply marks
 * the current User, if there is one, as linked.
 */
#include "net/account/ApiLinkToAccount.h"

#include "frame/util/Global.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiLinkToAccount::ApiLinkToAccount(const std::string& id, const std::string& password, const std::string& token)
    : WebRequestPost(ApiUrl(URL), token, TimeoutSeconds, false) {
    AddFieldText("oAuthType", "local");
    AddFieldText("id", id);
    AddFieldText("pw", password);
}

engine::Task<void> ApiLinkToAccount::Finished() {
    if (!Response->IsSucceed) co_return;
    // Sets the flag alone; the User's id text is written by ApplyLinks, from a login or nickname
    // reply.
    if (const auto user = Global::User()) user->AccountLinked = true;
}

}  // namespace Tonvale::Api
