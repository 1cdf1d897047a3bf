#pragma once

#include <string>

#include "frame/settings/UserConfig.h"

namespace Tonvale::UserConfig {

// A flag kept as the integer 1 (true) or 0 (false); any other stored integer reads false.
class UserConfigBool : public UserConfig<bool> {
public:
    UserConfigBool(std::string key, bool defaultValue) : UserConfig(std::move(key), defaultValue) {}

    bool Value() const override;

protected:
    void Store(const bool& value) override;
};

}  // namespace Tonvale::UserConfig
