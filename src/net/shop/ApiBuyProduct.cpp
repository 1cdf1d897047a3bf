/*
 * Posts a shop purchase and keeps what a random product drew. The constructor fixes the path and
 * the form fields and remembers the product id for callers; Finished later reads the optional list
 * of drawn items.
 */
#include "net/shop/ApiBuyProduct.h"

#include "engine/base/Format.h"
#include "frame/routes/Routes.h"
#include "models/json/JsonReader.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiBuyProduct::ApiBuyProduct(int64_t productID, const std::string& token, int32_t count, int32_t index)
    : WebRequestPost(ApiUrl(engine::Format(URL, productID)), token, TimeoutSeconds, false), productID(productID) {
    // Looked up when the request is built, so a membership change after that does not alter the
    // field.
    const bool subscription = Routes::IsMembershipBenefit(Models::MembershipType::VOVIRE);
    AddField("isSubscription", subscription ? 1 : 0);
    AddField("amount", count);
    // Index 0 is a real choice and is sent; only -1 leaves the field out.
    if (index != NoSelection) AddField("selection", index);
}

engine::Task<void> ApiBuyProduct::Finished() {
    if (!Response->IsSucceed) co_return;
    const Models::JsonReader data = Response->Data();
    // Read whole before it is kept, so a malformed list fails the reply and keeps nothing.
    std::vector<Models::RewardItem> drawn;
    if (data.HasArray("randomItems")) drawn = data.Records<Models::RewardItem>("randomItems");
    RandomRewardItems = std::move(drawn);
}

}  // namespace Tonvale::Api
