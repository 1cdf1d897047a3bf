#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "models/items/ItemAmount.h"

namespace Tonvale::Models {

class JsonReader;

// A key and amount with what was gained and used of it: the cost lines of a few systems.
class UpdatedItem {
public:
    // The key from a text "moneyType", else from "key", else none; the amount from "amount", else "value".
    // "gainedAmounts", when it is an array, must hold at least the four shares of the breakdown.
    explicit UpdatedItem(const JsonReader& node);

    // No text when the node has neither key.
    const std::optional<std::string>& Key() const { return key; }

    int64_t Amount = 0;
    int64_t TotalGainedAmount = 0;
    int64_t UsedAmount = 0;
    int64_t RenewedDate = 0;
    Models::ItemAmount ItemAmount;

private:
    std::optional<std::string> key;
};

}  // namespace Tonvale::Models
