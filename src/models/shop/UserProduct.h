#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// The player's purchase counts of one product.
class UserProduct {
public:
    explicit UserProduct(const JsonReader& node);

    int64_t ProductID() const { return productID; }
    int64_t BuyCount() const { return buyCount; }
    // Purchases within the current refresh period.
    int64_t PeriodicBuyCount() const { return periodicBuyCount; }

private:
    int64_t productID = 0;
    int64_t buyCount = 0;
    int64_t periodicBuyCount = 0;
};

}  // namespace Tonvale::Models
