#include "net/shop/ApiBuyProduct.h"

#include "engine/base/Format.h"
#include "frame/routes/Routes.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiBuyProduct::ApiBuyProduct(int64_t productID, const std::string& token, int32_t count, int32_t index)
    : WebRequestPost(ApiUrl(engine::Format(URL, productID)), token, TimeoutSeconds, false) {
    const bool subscription = Routes::IsMembershipBenefit(Models::MembershipType::VOVIRE);
    AddField("isSubscription", subscription ? 1 : 0);
    AddField("amount", count);
    if (index != NoSelection) AddField("selection", index);
}

}  // namespace Tonvale::Api
