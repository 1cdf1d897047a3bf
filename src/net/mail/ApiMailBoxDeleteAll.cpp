/*
 * Posts the bulk delete with no fields and a 30-second timeout.
 */
#include "net/mail/ApiMailBoxDeleteAll.h"

#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiMailBoxDeleteAll::ApiMailBoxDeleteAll(const std::string& token) : WebRequestPost(ApiUrl(URL), token, TimeoutSeconds, false) {}

}  // namespace Tonvale::Api
