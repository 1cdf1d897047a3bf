/*
 * Fetches the shop's product list and stores the "products" records as one collection, leaving the
 * field untouched when the reply did not succeed.
 */
#include "net/shop/ApiProductListGet.h"

#include "models/shop/Product.h"
#include "net/ReplyRecords.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiProductListGet::ApiProductListGet(const std::string& token) : WebRequestGet(ApiUrl(URL), token, TimeoutSeconds, false) {}

engine::Task<void> ApiProductListGet::Finished() {
    if (!Response->IsSucceed) co_return;
    Products = ReplyRecords<Models::Product>(*Response, "products");
}

}  // namespace Tonvale::Api
