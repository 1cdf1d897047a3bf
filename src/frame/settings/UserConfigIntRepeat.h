#pragma once

#include <cstdint>
#include <string>

#include "frame/settings/UserConfigInt.h"

namespace Tonvale::UserConfig {

// An integer setting that wraps what it stores by Repeat; reads are not wrapped.
class UserConfigIntRepeat : public UserConfigInt {
public:
    // Throws std::invalid_argument when repeat is 0.
    UserConfigIntRepeat(std::string key, int32_t defaultValue, int32_t repeat);

    const int32_t Repeat;

protected:
    // Repeat -1 stores 0; otherwise the remainder by Repeat, with the sign of value.
    void Store(const int32_t& value) override;
};

}  // namespace Tonvale::UserConfig
