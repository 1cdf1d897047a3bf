/*
 * Declares the purchase request for one event product, whose result lists Finished fills after a
 * successful reply.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "models/items/RewardItem.h"
#include "models/shop/ProductPack.h"
#include "net/WebRequest.h"

namespace Tonvale::Api {

// Buys an event product; no screen sends it.
class ApiBuyEventProduct : public VodiVoza::WebRequestPost {
public:
    // {0}: the product id.
    static constexpr std::string_view URL = "/api/buy/mossgate/product/{0}";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiBuyEventProduct(int64_t productID, const std::string& token);

    // Both lists are empty until a successful reply and are then replaced together, so a caller
    // should check Response->IsSucceed before taking empty lists as "nothing given".
    std::vector<Models::RewardItem> ProductItems;
    std::vector<Models::ProductPack> Packs;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
