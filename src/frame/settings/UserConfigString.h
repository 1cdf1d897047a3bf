#pragma once

#include <cstddef>
#include <string>

#include "frame/settings/UserConfig.h"

namespace Tonvale::UserConfig {

// A text setting. Writing null deletes the key, so the entry reads its default again.
class UserConfigString : public UserConfig<std::string> {
public:
    UserConfigString(std::string key, std::string defaultValue) : UserConfig(std::move(key), std::move(defaultValue)) {}

    std::string Value() const override;
    using UserConfig::SetValue;
    void SetValue(std::nullptr_t);
    void SetValue(const char* value) { SetValue(std::string(value)); }
    bool IsNullOrEmpty() const { return Value().empty(); }

protected:
    void Store(const std::string& value) override;
};

}  // namespace Tonvale::UserConfig
