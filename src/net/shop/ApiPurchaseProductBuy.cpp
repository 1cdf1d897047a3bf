/*
 * Posts a purchase for money and, after a successful reply, has the current user's item catalogue
 * read again. The refresh is a static method so that ApiPurchaseTrackExtremeUnlock can run the
 * same one.
 */
#include "net/shop/ApiPurchaseProductBuy.h"

#include <memory>

#include "engine/base/Format.h"
#include "frame/util/Global.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiPurchaseProductBuy::ApiPurchaseProductBuy(int64_t productID, int32_t amount, const std::string& token)
    : WebRequestPost(ApiUrl(engine::Format(URL, productID)), token, TimeoutSeconds, false) {
    AddField("amount", amount);
}

engine::Task<void> ApiPurchaseProductBuy::Finished() {
    if (!Response->IsSucceed) co_return;
    // Awaited, so this request does not finish before the catalogue read has ended.
    auto reread = UpdateItemsOfUser();
    co_await reread;
}

engine::Task<void> ApiPurchaseProductBuy::UpdateItemsOfUser() {
    // Held in the coroutine's frame, so the User outlives the suspended read; with no user there
    // is nothing to refresh.
    const std::shared_ptr<User> user = Global::User();
    if (!user) co_return;
    auto reread = user->UpdateItems();
    co_await reread;
}

}  // namespace Tonvale::Api
