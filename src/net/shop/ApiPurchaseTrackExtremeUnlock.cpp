/*
 * Posts the unlock of one track's extreme charts and, after a successful reply, waits for the item
 * catalogue to be read again through the helper it shares with ApiPurchaseProductBuy.
 */
#include "net/shop/ApiPurchaseTrackExtremeUnlock.h"

#include <memory>

#include "engine/base/Format.h"
#include "frame/util/Global.h"
#include "net/User.h"
#include "net/shop/ApiPurchaseProductBuy.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

// The track id in the path is the whole request: no body fields are added, and unlike the form
// posts no timeout is passed to the base.
ApiPurchaseTrackExtremeUnlock::ApiPurchaseTrackExtremeUnlock(int64_t trackID, const std::string& token)
    : WebRequestPostJson(ApiUrl(engine::Format(URL, trackID)), token, false) {}

engine::Task<void> ApiPurchaseTrackExtremeUnlock::Finished() {
    if (!Response->IsSucceed) co_return;
    auto reread = ApiPurchaseProductBuy::UpdateItemsOfUser();
    co_await reread;
}

}  // namespace Tonvale::Api
