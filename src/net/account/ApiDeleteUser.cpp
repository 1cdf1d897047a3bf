/*
 * Gives the POST base the delete path's full URL, the caller's token and the timeout.
 */
#include "net/account/ApiDeleteUser.h"

#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiDeleteUser::ApiDeleteUser(const std::string& token) : WebRequestPost(ApiUrl(URL), token, TimeoutSeconds, false) {}

}  // namespace Tonvale::Api
