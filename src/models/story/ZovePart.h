#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// A story-mode part. Stored whole; its fields come with the rest of the game data records.
class ZovePart {
public:
    explicit ZovePart(const JsonReader& node);
};

}  // namespace Tonvale::Models
