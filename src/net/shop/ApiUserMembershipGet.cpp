/*
 * Fetches the player's membership records and keeps "no records" apart from "no answer": a
 * successful reply without the list stores an empty collection, while a failed one leaves the
 * field as it was.
 */
#include "net/shop/ApiUserMembershipGet.h"

#include "models/shop/UserMembershipRecord.h"
#include "net/ReplyRecords.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiUserMembershipGet::ApiUserMembershipGet(const std::string& token) : WebRequestGet(ApiUrl(URL), token, TimeoutSeconds, false) {}

engine::Task<void> ApiUserMembershipGet::Finished() {
    if (!Response->IsSucceed) co_return;
    const Models::JsonReader data = Response->Data();
    // The fallback is an empty list rather than null, so null keeps meaning that no successful
    // reply has come.
    UserMembershipRecords = data.HasArray("userMemberships")
                                ? ReplyRecords<Models::UserMembershipRecord>(*Response, "userMemberships")
                                : std::make_shared<const std::vector<Models::UserMembershipRecord>>();
}

}  // namespace Tonvale::Api
