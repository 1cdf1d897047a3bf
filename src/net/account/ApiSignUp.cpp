/*
 * Posts the id and password with no token, then hands the response to ReadToken whether or not it
 * succeeded.
 */
#include "net/account/ApiSignUp.h"

#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiSignUp::ApiSignUp(const std::string& id, const std::string& password)
    : WebRequestPost(ApiUrl(URL), std::nullopt, TimeoutSeconds, false) {
    AddFieldText("id", id);
    AddFieldText("pw", password);
}

engine::Task<void> ApiSignUp::Finished() {
    Token = ReadToken(*Response);
    co_return;
}

}  // namespace Tonvale::Api
