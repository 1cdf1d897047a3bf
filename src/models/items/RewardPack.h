#pragma once

#include <cstdint>
#include <string>

namespace Tonvale::Models {

class JsonReader;

// A pack granted by a mail.
class RewardPack {
public:
    explicit RewardPack(const JsonReader& node);

    const std::string& Key() const { return key; }

    int64_t Value = 0;

private:
    std::string key;
};

}  // namespace Tonvale::Models
