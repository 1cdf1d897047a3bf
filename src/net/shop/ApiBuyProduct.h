#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "models/items/RewardItem.h"
#include "net/WebRequest.h"

namespace Tonvale::Api {

// Buys `count` of a shop product; a product that offers a choice takes the chosen index. The items it
// gives reach the holdings through the reply's common keys. "isSubscription" tells the server what the
// client believes of the membership; the server decides the price from its own records.
class ApiBuyProduct : public VodiVoza::WebRequestPost {
public:
    // {0}: the product id.
    static constexpr std::string_view URL = "/api/buy/product/{0}";
    static constexpr int32_t TimeoutSeconds = 30;
    // No choice to send.
    static constexpr int32_t NoSelection = -1;

    ApiBuyProduct(int64_t productID, const std::string& token, int32_t count, int32_t index);

    int64_t ProductID() const { return productID; }

    // What a random product drew; empty when the reply names none.
    std::vector<Models::RewardItem> RandomRewardItems;

protected:
    engine::Task<void> Finished() override;

private:
    int64_t productID = 0;
};

}  // namespace Tonvale::Api
