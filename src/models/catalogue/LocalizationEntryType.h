#pragma once

#include <cstdint>

namespace Tonvale::Models {

// Whether a text file adds or removes entries.
enum class LocalizationEntryType : int32_t {
    ADD = 0,
    REMOVE = 1,
};

}  // namespace Tonvale::Models
