#pragma once

#include <cstdint>
#include <string>

namespace Tonvale::Models {

class JsonReader;

// A condition of an album: a key naming what is counted and the value to reach.
class AlbumCondition {
public:
    explicit AlbumCondition(const JsonReader& node);

    int32_t ID = 0;
    int32_t AlbumID = 0;
    std::string ConditionKey;
    int32_t ConditionValue = 0;
};

}  // namespace Tonvale::Models
