#pragma once

#include <string>
#include <vector>

#include "frame/settings/UserConfig.h"

namespace Tonvale::UserConfig {

// A list of texts kept as one string joined with ","; reading splits at every "," and keeps empty pieces,
// so an item that holds "," reads back as several.
class UserConfigList : public UserConfig<std::vector<std::string>> {
public:
    UserConfigList(std::string key, std::vector<std::string> defaultValue)
        : UserConfig(std::move(key), std::move(defaultValue)) {}

    std::vector<std::string> Value() const override;

protected:
    void Store(const std::vector<std::string>& value) override;
};

}  // namespace Tonvale::UserConfig
