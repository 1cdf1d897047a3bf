#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale::Api {

// Buys `amount` of a product sold for money; no screen sends it. The item catalogue is read again after.
class ApiPurchaseProductBuy : public VodiVoza::WebRequestPost {
public:
    // {0}: the product id.
    static constexpr std::string_view URL = "/api/purchase/product/{0}";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiPurchaseProductBuy(int64_t productID, int32_t amount, const std::string& token);

    // Reads the current user's item catalogue again, as the purchases for money do after their reply.
    static engine::Task<void> UpdateItemsOfUser();

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
