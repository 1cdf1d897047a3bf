/*
 * Buys one event product, named by the id in the path, and keeps the rewards and packs that a
 * successful reply lists.
 */
#include "net/shop/ApiBuyEventProduct.h"

#include "engine/base/Format.h"
#include "models/json/JsonReader.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiBuyEventProduct::ApiBuyEventProduct(int64_t productID, const std::string& token)
    : WebRequestPost(ApiUrl(engine::Format(URL, productID)), token, TimeoutSeconds, false) {}

engine::Task<void> ApiBuyEventProduct::Finished() {
    if (!Response->IsSucceed) co_return;
    const Models::JsonReader data = Response->Data();
    // Both lists are read into locals before either is stored, so a malformed "packs" does not
    // leave ProductItems filled on its own.
    auto items = data.Records<Models::RewardItem>("items");
    auto packs = data.Records<Models::ProductPack>("packs");
    ProductItems = std::move(items);
    Packs = std::move(packs);
}

}  // namespace Tonvale::Api
