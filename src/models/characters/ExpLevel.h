#pragma once

#include <cstdint>
#include <vector>

#include "models/characters/ConstellationBelong.h"

namespace Tonvale::Models {

class JsonReader;

// An experience ladder of one constellation. No reply builds it, and its constructors set nothing.
class ExpLevel {
public:
    explicit ExpLevel(const JsonReader& node);
    explicit ExpLevel(const std::vector<int32_t>& needExp);

    ConstellationBelong Belong = ConstellationBelong();
    int32_t Order = 0;
    std::vector<int32_t> NeedExp;
};

}  // namespace Tonvale::Models
