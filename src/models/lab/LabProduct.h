#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "models/items/RewardItem.h"

namespace Tonvale::Models {

class JsonReader;

enum class LabProductState : int32_t {
    NOT_SELLING = 0,
    SELLING = 1,
    SELLING_UNLIMITED = 2,
};

// A research-lab product: the pack it researches, its prices and its rewards. Nothing writes its fields
// after construction.
class LabProduct {
public:
    explicit LabProduct(const JsonReader& node);

    // "labproduct.name.{0}" and "labproduct.description.{0}" with the product key.
    std::string Name() const;
    std::string Description() const;

    int64_t LabProductID = 0;
    std::string LabProductKey;
    // Display order.
    int64_t Order = 0;
    // Item key and amount of the price to report the researched product.
    std::string MoneyType;
    int64_t Price = 0;
    // Item key and amount of the price to buy it outright.
    std::string BuyMoneyType;
    int64_t BuyPrice = 0;
    // The pack being researched.
    int64_t PackID = 0;
    LabProductState State = LabProductState::NOT_SELLING;
    engine::DateTime OpenDate;
    engine::DateTime CloseDate;
    // The title pack when not sent.
    int64_t RequiredPackID = 0;
    std::vector<RewardItem> RewardItems;
    bool HasLinkedMelody = false;
    // Track ids, only with HasLinkedMelody.
    std::vector<int64_t> LinkedTracksIDs;
};

}  // namespace Tonvale::Models
