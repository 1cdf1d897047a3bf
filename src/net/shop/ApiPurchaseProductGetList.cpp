/*
 * Fetches the products sold for money from a body that is itself a JSON array, and publishes them
 * as one immutable shared list.
 */
#include "net/shop/ApiPurchaseProductGetList.h"

#include <vector>

#include "models/json/JsonReader.h"
#include "models/shop/Product.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiPurchaseProductGetList::ApiPurchaseProductGetList(const std::string& token) : WebRequestGet(ApiUrl(URL), token, TimeoutSeconds, false) {
    // Goes together with Finished reading BodyJson() instead of Data(): this reply has no envelope
    // to take data from.
    PlainReply = true;
}

engine::Task<void> ApiPurchaseProductGetList::Finished() {
    if (!Response->IsSucceed) co_return;
    const Models::JsonReader body = Response->BodyJson();
    // An empty array passes and gives an empty list; an object in its place fails the reply.
    if (!body.IsArray()) Models::JsonReader::Fail("products", "is not an array");
    std::vector<Models::Product> products;
    products.reserve(body.Size());
    for (const Models::JsonReader& element : body.Each()) products.emplace_back(element);
    // Stored only after each element has become a Product, so one bad element leaves the field as
    // it was.
    Products = std::make_shared<const std::vector<Models::Product>>(std::move(products));
}

}  // namespace Tonvale::Api
