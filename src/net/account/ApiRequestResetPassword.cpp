/*
 * Posts the account id and e-mail address as form fields; the optional token is moved on to the
 * base, so a guest's std::nullopt stays a missing token.
 */
#include "net/account/ApiRequestResetPassword.h"

#include <utility>

#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiRequestResetPassword::ApiRequestResetPassword(const std::string& account, const std::string& email,
                                                 std::optional<std::string> token)
    : WebRequestPost(ApiUrl(URL), std::move(token), TimeoutSeconds, false) {
    AddFieldText("id", account);
    AddFieldText("email", email);
}

}  // namespace Tonvale::Api
