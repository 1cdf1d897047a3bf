/*
 * Builds the form post that the friend requests share: the derived class supplies the path, and
 * the other player's id goes in as a field.
 */
#include "net/social/ApiFriendRequestPost.h"

#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiFriendRequestPost::ApiFriendRequestPost(std::string_view path, int64_t friendUserID, const std::string& token)
    : WebRequestPost(ApiUrl(path), token, TimeoutSeconds, false) {
    AddField("friendUserPk", friendUserID);
}

}  // namespace Tonvale::Api
