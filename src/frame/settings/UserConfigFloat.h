/*
 * Specialises the shared setting base for floats: callers read through Value, while Store stays
 * protected as the write step.
 */
#pragma once

#include <string>

#include "frame/settings/UserConfig.h"

namespace Tonvale::UserConfig {

// A 32-bit float setting.
class UserConfigFloat : public UserConfig<float> {
public:
    UserConfigFloat(std::string key, float defaultValue) : UserConfig(std::move(key), defaultValue) {}

    float Value() const override;

protected:
    void Store(const float& value) override;
};

}  // namespace Tonvale::UserConfig
