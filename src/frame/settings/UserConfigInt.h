/*
 * Specialises the shared setting base for 32-bit integers; Store stays protected and virtual, so a
 * subclass can adjust what gets written.
 */
#pragma once

#include <cstdint>
#include <string>

#include "frame/settings/UserConfig.h"

namespace Tonvale::UserConfig {

// A 32-bit integer setting.
class UserConfigInt : public UserConfig<int32_t> {
public:
    UserConfigInt(std::string key, int32_t defaultValue) : UserConfig(std::move(key), defaultValue) {}

    int32_t Value() const override;

protected:
    void Store(const int32_t& value) override;
};

}  // namespace Tonvale::UserConfig
