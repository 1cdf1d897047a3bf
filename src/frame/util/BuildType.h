#pragma once

#include <cstdint>

namespace Tonvale {

// The build variants.
enum class BuildType : int32_t {
    PRODUCTION = 0,
    QA_MOBILE = 1,
    STAING_MOBILE_0 = 2,
    STAING_MOBILE_1 = 3,
    QA_PC = 4,
    FESTIVAL = 5,
};

}  // namespace Tonvale
