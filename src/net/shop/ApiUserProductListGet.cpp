/*
 * Fetches the player's purchase counts per product and stores them as one collection after a
 * successful reply.
 */
#include "net/shop/ApiUserProductListGet.h"

#include "models/shop/UserProduct.h"
#include "net/ReplyRecords.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiUserProductListGet::ApiUserProductListGet(const std::string& token) : WebRequestGet(ApiUrl(URL), token, TimeoutSeconds, false) {}

engine::Task<void> ApiUserProductListGet::Finished() {
    if (!Response->IsSucceed) co_return;
    // This key is all lower case, unlike "userMemberships" or "userPlaySkins", and must stay so to
    // match the reply.
    UserProducts = ReplyRecords<Models::UserProduct>(*Response, "userproducts");
}

}  // namespace Tonvale::Api
