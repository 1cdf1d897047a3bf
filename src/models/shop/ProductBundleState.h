#pragma once

#include <cstdint>

namespace Tonvale::Models {

// Whether a product bundle is sold.
enum class ProductBundleState : int32_t {
    UNRELEASED = 0,
    RELEASED = 1,
};

}  // namespace Tonvale::Models
