/*
 * Posts an id and password as form fields, then keeps a successful reply's token in Token; putting
 * it into a User or the settings is left to the caller.
 */
#include "net/account/ApiGetToken.h"

#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiGetToken::ApiGetToken(const std::string& id, const std::string& password)
    : WebRequestPost(ApiUrl(URL), std::nullopt, TimeoutSeconds, false) {
    AddFieldText("oAuthType", "local");
    AddFieldText("id", id);
    AddFieldText("pw", password);
}

engine::Task<void> ApiGetToken::Finished() {
    Token = ReadToken(*Response);
    co_return;
}

}  // namespace Tonvale::Api
