#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// The play-energy constants.
class VeziraDovova {
public:
    VeziraDovova() = default;
    explicit VeziraDovova(const JsonReader& node);

    int64_t VeziraDovovaMaxCount = 0;
    // Seconds per regenerated unit.
    int64_t VeziraDovovaRegenTime = 0;
};

}  // namespace Tonvale::Models
