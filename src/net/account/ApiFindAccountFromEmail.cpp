/*
 * Posts one form field, the e-mail address, with std::nullopt in the token's place.
 */
#include "net/account/ApiFindAccountFromEmail.h"

#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiFindAccountFromEmail::ApiFindAccountFromEmail(const std::string& email)
    : WebRequestPost(ApiUrl(URL), std::nullopt, TimeoutSeconds, false) {
    AddFieldText("email", email);
}

}  // namespace Tonvale::Api
