#pragma once

#include <cstdint>

namespace Tonvale::Models {

// The kind of a membership.
enum class MembershipType : int32_t {
    BASIC = 0,
    VOVIRE = 1,
};

}  // namespace Tonvale::Models
