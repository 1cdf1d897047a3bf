#pragma once

#include <cstdint>

namespace Tonvale::Models {

// The shop group a product is listed in (`Product::ProductGroupID`).
enum class ProductGroupType : int32_t {
    DIRODIVO = 1,
};

}  // namespace Tonvale::Models
