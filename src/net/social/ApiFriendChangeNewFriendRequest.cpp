/*
 * Posts to a fixed path with the token and no form fields; the call itself is the message.
 */
#include "net/social/ApiFriendChangeNewFriendRequest.h"

#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiFriendChangeNewFriendRequest::ApiFriendChangeNewFriendRequest(const std::string& token)
    : WebRequestPost(ApiUrl(URL), token, TimeoutSeconds, false) {}

}  // namespace Tonvale::Api
